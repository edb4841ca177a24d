#include "Display/KalDbDispRepConfig.h"

#include "Display/KalDisplaySettings.h"

#include "Notifications/KalNotificationMgr.h"
#include "Objects/KalFiling.h"

#include "ZyDbDatabase.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr auto kSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DISP_REP_CONFIG", L"")
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, kBirthVersion);
// A direction is three doubles in a file.
constexpr std::size_t kDirectionBytes = 3 * sizeof(double);

bool sameDirection(const ZyGeVector3d& a, const ZyGeVector3d& b)
{
    const ZyGeVector3d difference = a.normal() - b.normal();
    return std::sqrt(difference.lengthSqrd()) <= KalDbDispRepConfig::kDirectionTolerance;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepConfig, KalDbDictRecord, kSpec);

KalDbDispRepConfig::~KalDbDispRepConfig() = default;

template <class T>
void KalDbDispRepConfig::store(T& field, const T& value)
{
    assertReadEnabled();
    if (field == value)
        return;
    assertWriteEnabled();
    field = value;
}

double KalDbDispRepConfig::cutPlaneOffsetFromWcsZero() const
{
    assertReadEnabled();
    return m_cutPlane;
}

Hosk::ErrorStatus KalDbDispRepConfig::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const bool metric = database != nullptr && database->measurement() == ZyDb::kMetric;
    setCutPlaneOffsetFromWcsZero(metric ? kMetricDefaultCutPlane : kDefaultCutPlane);
    setCutPlaneAboveRange(metric ? kMetricDefaultAboveRange : kDefaultAboveRange);
    setCutPlaneBelowRange(metric ? kMetricDefaultBelowRange : kDefaultBelowRange);
    return Hosk::eOk;
}

void KalDbDispRepConfig::setCutPlaneOffsetFromWcsZero(double height)
{
    assertReadEnabled();
    if (m_cutPlane == height)
        return;
    store(m_cutPlane, height);
    KalNotificationMgr::instance().sendNotification(database(), kCutPlaneHeightChanged);
}

double KalDbDispRepConfig::cutPlaneAboveRange() const
{
    assertReadEnabled();
    return m_aboveRange;
}

void KalDbDispRepConfig::setCutPlaneAboveRange(double height)
{
    store(m_aboveRange, height);
}

double KalDbDispRepConfig::cutPlaneBelowRange() const
{
    assertReadEnabled();
    return m_belowRange;
}

void KalDbDispRepConfig::setCutPlaneBelowRange(double height)
{
    store(m_belowRange, height);
}

ZyDbObjectId KalDbDispRepConfig::defViewDepViewSet() const
{
    assertReadEnabled();
    return m_defaultSet;
}

void KalDbDispRepConfig::setDefViewDepViewSet(ZyDbObjectId viewSet)
{
    store(m_defaultSet, viewSet);
}

bool KalDbDispRepConfig::isViewDependent() const
{
    assertReadEnabled();
    return m_viewDependent;
}

void KalDbDispRepConfig::setIsViewDependent(bool viewDependent)
{
    store(m_viewDependent, viewDependent);
}

int KalDbDispRepConfig::viewDepViewSetCount() const
{
    assertReadEnabled();
    return static_cast<int>(m_entries.size());
}

bool KalDbDispRepConfig::getViewDepViewSetAt(int index, ViewDependentSet& entry) const
{
    if (index < 0 || index >= viewDepViewSetCount())
        return false;
    entry = m_entries[static_cast<std::size_t>(index)];
    return true;
}

int KalDbDispRepConfig::findViewDepViewSet(const ZyGeVector3d& direction) const
{
    assertReadEnabled();
    if (direction.isZeroLength())
        return -1;
    for (std::size_t index = 0; index < m_entries.size(); ++index)
        if (sameDirection(m_entries[index].direction, direction))
            return static_cast<int>(index);
    return -1;
}

Hosk::ErrorStatus KalDbDispRepConfig::setViewDepViewSet(const ZyGeVector3d& direction, ZyDbObjectId viewSet)
{
    if (direction.isZeroLength())
        return Hosk::eInvalidInput;
    const int index = findViewDepViewSet(direction);
    if (index >= 0 && m_entries[static_cast<std::size_t>(index)].viewSet == viewSet)
        return Hosk::eOk;
    assertWriteEnabled();
    if (index >= 0)
        m_entries[static_cast<std::size_t>(index)].viewSet = viewSet;
    else
        m_entries.push_back({direction.normal(), viewSet});
    return Hosk::eOk;
}

ZyDbObjectId KalDbDispRepConfig::resolveViewSet(const ZyGeVector3d& viewDirection) const
{
    if (isViewDependent()) {
        const int index = findViewDepViewSet(viewDirection);
        if (index >= 0 && !m_entries[static_cast<std::size_t>(index)].viewSet.isNull())
            return m_entries[static_cast<std::size_t>(index)].viewSet;
    }
    return defViewDepViewSet();
}

Hosk::ErrorStatus KalDbDispRepConfig::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer, [&] {
        filer->writeDouble(m_cutPlane);
        filer->writeDouble(m_aboveRange);
        filer->writeDouble(m_belowRange);
        filer->writeBool(m_viewDependent);
        filer->writeSoftPointerId(m_defaultSet);
        filer->writeUInt32(static_cast<std::uint32_t>(m_entries.size()));
        for (const ViewDependentSet& entry : m_entries) {
            filer->writeVector3d(entry.direction);
            filer->writeSoftPointerId(entry.viewSet);
        }
    });
}

Hosk::ErrorStatus KalDbDispRepConfig::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer, [&](std::int16_t) {
        filer->readDouble(&m_cutPlane);
        filer->readDouble(&m_aboveRange);
        filer->readDouble(&m_belowRange);
        filer->readBool(&m_viewDependent);
        filer->readSoftPointerId(&m_defaultSet);
        std::uint32_t count = 0;
        filer->readCount(&count, kDirectionBytes);
        m_entries.clear();
        for (std::uint32_t index = 0; index < count && filer->filerStatus() == Hosk::eOk; ++index) {
            ViewDependentSet entry;
            filer->readVector3d(&entry.direction);
            filer->readSoftPointerId(&entry.viewSet);
            m_entries.push_back(entry);
        }
    });
}

void KalDbDispRepConfig::subClose()
{
    KalDisplaySettings::noteClose(*this);
    KalDbDictRecord::subClose();
}
