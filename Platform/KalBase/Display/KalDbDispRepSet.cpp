#include "Display/KalDbDispRepSet.h"

#include "Display/KalDisplaySettings.h"

#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "ZyDbOpen.h"
#include "ZyRxClass.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr auto kSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DISP_REP_SET", L"")
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, kBirthVersion);

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepSet, KalDbDictRecord, kSpec);

KalDbDispRepSet::~KalDbDispRepSet() = default;

int KalDbDispRepSet::viewCount() const
{
    assertReadEnabled();
    return static_cast<int>(m_views.size());
}

ZyDbObjectId KalDbDispRepSet::getViewAt(int index) const
{
    assertReadEnabled();
    return index >= 0 && index < viewCount() ? m_views[static_cast<std::size_t>(index)] : ZyDbObjectId::kNull;
}

int KalDbDispRepSet::findView(ZyDbObjectId representation) const
{
    assertReadEnabled();
    const auto found = std::find(m_views.begin(), m_views.end(), representation);
    return found == m_views.end() ? -1 : static_cast<int>(found - m_views.begin());
}

Hosk::ErrorStatus KalDbDispRepSet::appendView(ZyDbObjectId representation)
{
    if (representation.isNull())
        return Hosk::eInvalidInput;
    if (findView(representation) >= 0)
        return Hosk::eDuplicateKey;
    assertWriteEnabled();
    m_views.push_back(representation);
    changed();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRepSet::removeViewAt(int index)
{
    if (index < 0 || index >= viewCount())
        return Hosk::eOutOfRange;
    assertWriteEnabled();
    m_views.erase(m_views.begin() + index);
    changed();
    return Hosk::eOk;
}

bool KalDbDispRepSet::getStandardFlag() const
{
    assertReadEnabled();
    return m_standard;
}

void KalDbDispRepSet::setStandardFlag(bool standard)
{
    if (getStandardFlag() == standard)
        return;
    assertWriteEnabled();
    m_standard = standard;
}

void KalDbDispRepSet::changed()
{
    m_viewsByClass.clear();
}

std::vector<ZyDbObjectId> KalDbDispRepSet::worksWith(const ZyRxClass* entityClass) const
{
    assertReadEnabled();
    if (entityClass == nullptr)
        return {};
    auto cached = m_viewsByClass.find(entityClass);
    if (cached == m_viewsByClass.end())
        cached = m_viewsByClass.emplace(entityClass, KalStreamHosk::representationsServing(m_views, entityClass)).first;
    // A member erased since the table was made is skipped; undoing the erase brings it back.
    std::vector<ZyDbObjectId> live;
    for (const ZyDbObjectId id : cached->second)
        if (!id.isErased())
            live.push_back(id);
    return live;
}

Hosk::ErrorStatus KalDbDispRepSet::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDictRecord>(this, filer, [&] {
        filer->writeBool(m_standard);
        filer->writeUInt32(static_cast<std::uint32_t>(m_views.size()));
        for (const ZyDbObjectId id : m_views)
            filer->writeSoftPointerId(id);
    });
}

Hosk::ErrorStatus KalDbDispRepSet::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer, [&](std::int16_t) -> Hosk::ErrorStatus {
        filer->readBool(&m_standard);
        std::uint32_t count = 0;
        filer->readCount(&count, 0);
        // Ids travel beside the bytes, so the count is checked against them.
        if (filer->filerStatus() == Hosk::eOk && count > filer->idsRemaining())
            return Hosk::eEndOfData;
        m_views.clear();
        for (std::uint32_t index = 0; index < count && filer->filerStatus() == Hosk::eOk; ++index) {
            ZyDbObjectId id;
            filer->readSoftPointerId(&id);
            m_views.push_back(id);
        }
        changed();
        return Hosk::eOk;
    });
}

void KalDbDispRepSet::subClose()
{
    KalDisplaySettings::noteClose(*this);
    KalDbDictRecord::subClose();
}
