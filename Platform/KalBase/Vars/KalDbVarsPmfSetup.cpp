#include "Vars/KalDbVarsPmfSetup.h"

#include "Notifications/KalNotificationMgr.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeFacets.h"

#include "ZyDbDatabase.h"

#include <cmath>

KAL_DEFINE_MEMBERS(KalDbVarsPmfSetup, KalDbVars,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_VARS_PMFSETUP", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, 1));

KalDbVarsPmfSetup::KalDbVarsPmfSetup() = default;

ZyDbObjectId KalDbVarsPmfSetup::find(ZyDbDatabase* database)
{
    return KalDbVars::find(database, kKey);
}

KalDbVarsPmfSetup* KalDbVarsPmfSetup::get(ZyDbDatabase* database, ZyDb::OpenMode mode)
{
    return static_cast<KalDbVarsPmfSetup*>(KalDbVars::get(database, kKey, desc(), mode));
}

double KalDbVarsPmfSetup::facetDeviation() const
{
    assertReadEnabled();
    return m_facetDeviation;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setFacetDeviation(double deviation)
{
    if (!std::isfinite(deviation) || deviation <= 0.0) {
        return Hosk::eInvalidInput;
    }
    assertWriteEnabled();
    m_facetDeviation = deviation;
    return Hosk::eOk;
}

std::int32_t KalDbVarsPmfSetup::maxFacets() const
{
    assertReadEnabled();
    return m_maxFacets;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setMaxFacets(std::int32_t maxFacets)
{
    if (maxFacets < Kal::kMinimumFacetsPerCircle) {
        return Hosk::eInvalidInput;
    }
    assertWriteEnabled();
    m_maxFacets = maxFacets;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setToStandard(ZyDbDatabase* database)
{
    static_cast<void>(database);
    assertWriteEnabled();
    m_facetDeviation = kStandardFacetDeviation;
    m_maxFacets = kStandardMaxFacets;
    return Hosk::eOk;
}

void KalDbVarsPmfSetup::onModified()
{
    // Compared exactly: any change at all may leave bodies built at the old deviation in a cache.
    if (m_facetDeviation != m_announcedDeviation) {
        m_announcedDeviation = m_facetDeviation;
        KalNotificationMgr::instance().sendNotification(database(), kFacetDeviationChanged);
    }
}

Hosk::ErrorStatus KalDbVarsPmfSetup::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbVars>(this, filer, [&](std::int16_t) {
        filer->readDouble(&m_facetDeviation);
        filer->readInt32(&m_maxFacets);
        // Undo brings back an older deviation, which its commit announces; a file read is what listeners see
        // from the start.
        if (filer->filerType() != ZyDb::kUndoFiler) {
            m_announcedDeviation = m_facetDeviation;
        }
    });
}

Hosk::ErrorStatus KalDbVarsPmfSetup::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbVars>(this, filer, [&] {
        filer->writeDouble(m_facetDeviation);
        filer->writeInt32(m_maxFacets);
    });
}
