/*
 * Places an opening in its wall and keeps the opening endcap style that goes with it. The
 * placement itself is the base class's work; the code here decides whether the opening is held
 * within the wall's curve and treats corner windows apart, both when a location is set and when
 * the coordinate system is updated. Reading branches on the record's version: a newer record gives
 * one opening endcap style, an older one a pair of jamb styles that is passed to the drawing's
 * migration cache. The window assembly anchor adds no fields and leaves its filing and auditing to
 * the opening anchor.
 */
#include "KalOpening/KalImpAnchorOpeningBaseToWall.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesMigration.h"
#include "KalWallUtils/KalWallUtils.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowUtils.h"

#include "App/QuintorApp.h"

#include "Objects/KalFiling.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalAuditReport.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"

#include "KalRmCString.h"
#include "ZyDbAuditInfo.h"

#include "ZyDbPmfFiler.h"

KAL_DEFINE_MEMBERS(
    KalImpAnchorOpeningBaseToWall, KalImpAnchorEntToWall,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

constexpr std::int16_t kWinAssemblyBirthVersion = 30;
// Up to this version an anchor kept the wall endcap styles of its jambs instead of an opening endcap style.
constexpr std::int16_t kLastTwoEndcapVersion = 30;

} // namespace

KAL_DEFINE_MEMBERS(KalImpAnchorWinAssemblyToWall, KalImpAnchorOpeningBaseToWall,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kWinAssemblyBirthVersion));

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::setOpeningEndcapStyleId(ZyDbObjectId id)
{
    // An unchanged id leaves before the write check, so it records no change.
    if (id == m_openingEndcapStyleId) {
        return Hosk::eOk;
    }
    // The write check and both change records come while the field still holds the old id. The
    // references count as modified because getReferencedObjects() names this style.
    assertParentWriteEnabled();
    recordParameterChanged(kOpeningEndcapStyleParam, KalDbAnchorOpeningBaseToWall::desc(), 0);
    recordParentReferencesModified();
    m_openingEndcapStyleId = id;
    return Hosk::eOk;
}

bool KalImpAnchorOpeningBaseToWall::isCornerWindowOnWall(const KalEcsData& data) const
{
    if (curveId().isNull() || referencedCurve() == nullptr || data.entity == nullptr) {
        return false;
    }
    // The cast gives null for a door or a bare opening, which therefore answers false.
    const KalImpWindow* window = KalImpWindow::cast(data.entity->impAsIs<KalImpGeo>());
    return window != nullptr && window->getCornerWindowFlag();
}

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::setLocation(const ZyGePoint3d& location, KalEcsData& data)
{
    // Settled once, before anything moves, and used for both placements below. A door on a bounded
    // anchor gives true; a corner window on its wall gives false whatever the switch says.
    const bool keepInside = m_wallCurveBounded && !isCornerWindowOnWall(data);
    KalDbWindow* window = KalDbWindow::cast(data.entity);
    if (window == nullptr || !window->getCornerWindowFlag()) {
        return KalImpAnchorEntToWall::setLocation(location, data, keepInside);
    }
    // How far the window lies from the wall end at its corner, which a move keeps.
    double fromCorner = 0.0;
    ZyGePoint3d cornerEnd;
    // Measured before the base call, which may move the opening to another wall and so change
    // curveId(). Without a wall or a known wall end the distance stays 0.
    if (isCornerWindowOnWall(data) &&
        KalWallUtils::getWallStartEndLocation(curveId(), window->isCornerAtWallStart(), cornerEnd)) {
        fromCorner = cornerEnd.distanceTo(window->location());
    }
    Hosk::ErrorStatus status = KalImpAnchorEntToWall::setLocation(location, data, keepInside);
    // Asked again because the placement may have changed the wall; curveId() below names the
    // present one.
    if (isCornerWindowOnWall(data)) {
        // Brings the window's coordinate system up to date, so that direction() on the next line
        // belongs to the new placement.
        static_cast<void>(window->updateEcs(false));
        ZyGePoint3d moved = location + window->direction() * fromCorner;
        // With location (1000, 0, 0), direction (1, 0, 0) and a distance of 300, the point tried
        // is (1300, 0, 0). The window is placed a second time only when the helper answers true,
        // and that status then replaces the first.
        if (KalWindowUtils::updateCornerWindowAfterRelocation(window, curveId(), moved)) {
            status = KalImpAnchorEntToWall::setLocation(moved, data, keepInside);
        }
    }
    return status;
}

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::updateEcs(KalEcsData& data) const
{
    if (!isCornerWindowOnWall(data)) {
        return KalImpAnchorEntToWall::updateEcs(data);
    }
    // The setting is transient: it is put back on every way out.
    auto* self = const_cast<KalImpAnchorOpeningBaseToWall*>(this);
    // The present value is saved rather than taken to be true, so an anchor that was not
    // constrained before stays that way.
    const bool constrained = constrainInsideCurve();
    self->setConstrainInsideCurve(false);
    const Hosk::ErrorStatus status = KalImpAnchorEntToWall::updateEcs(data);
    self->setConstrainInsideCurve(constrained);
    return status;
}

// Records no change, since the pair is not among the fields that pmfOutFields() writes.
void KalImpAnchorOpeningBaseToWall::clearLegacyEndcapStyleIds()
{
    m_legacyStartEndcapStyleId = ZyDbObjectId::kNull;
    m_legacyEndEndcapStyleId = ZyDbObjectId::kNull;
}

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpAnchorEntToWall::copyFrom(source);
    const KalImpAnchorOpeningBaseToWall* anchor = cast(source);
    // A failure of the base copy is passed on as it is; a source of another class gives
    // eInvalidInput.
    if (status != Hosk::eOk || anchor == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    // The bounded switch belongs to the placement running now, not to the anchor's data.
    m_openingEndcapStyleId = anchor->m_openingEndcapStyleId;
    return Hosk::eOk;
}

void KalImpAnchorOpeningBaseToWall::getReferencedObjects(KalObjReferenceMap& references) const
{
    if (!m_openingEndcapStyleId.isNull()) {
        references.add(m_openingEndcapStyleId);
    }
    KalImpAnchorEntToWall::getReferencedObjects(references);
}

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // One id is written, and pmfInVandry() has to read exactly that back.
    return Kal::writeFields<KalImpAnchorEntToWall>(this, filer,
                                                   [&] { filer->writeHardPointerId(m_openingEndcapStyleId); });
}

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpAnchorEntToWall>(this, filer, [&](std::int16_t version) {
        // Version 31 reads one id, version 30 reads two. The wrong branch would leave the filer
        // out of step for whatever follows.
        return version > kLastTwoEndcapVersion ? pmfInVandry(filer) : pmfInTobrask(filer);
    });
}

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::pmfInTobrask(ZyDbPmfFiler* filer)
{
    filer->readHardPointerId(&m_legacyStartEndcapStyleId);
    filer->readHardPointerId(&m_legacyEndEndcapStyleId);
    // The pair becomes an opening endcap style once the drawing is read.
    if (filer->filerType() == ZyDb::kFileFiler && dbParent() != nullptr && filer->database() != nullptr) {
        // Reached only with a parent and a drawing, as both are dereferenced here, and only when a
        // file is read. Other filers, such as the one for undo, just fill the two fields.
        KalOesMigrationCache::instance()
            .pmfValue(filer->database())
            .insert(*dbParent(), m_legacyStartEndcapStyleId, m_legacyEndEndcapStyleId);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::pmfInVandry(ZyDbPmfFiler* filer)
{
    filer->readHardPointerId(&m_openingEndcapStyleId);
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpAnchorOpeningBaseToWall::audit(ZyDbAuditInfo* info)
{
    // The base audit's status is dropped, so the answer speaks for the endcap style alone.
    static_cast<void>(KalImpAnchorEntToWall::audit(info));
    if (dbParent() == nullptr || info == nullptr) {
        return Hosk::eOk;
    }
    // A null id is sound: the wall style's default applies then.
    const Hosk::ErrorStatus status =
        Kal::verifySymbolReference(m_openingEndcapStyleId, KalDbOpeningEndcapStyle::desc(), true, false);
    if (status == Hosk::eOk) {
        return Hosk::eOk;
    }
    Kal::printAuditError(info, nullptr, KalRmCString(GetQuintorAppName(), kEndcapStyleAuditLabel).str(),
                         Kal::rxErrorStr(status), L"", L"");
    info->errorsFound(1);
    // The error is counted whether or not it is repaired. A repair resets the style to null, yet
    // the status returned is still that of the error found.
    if (info->fixErrors()) {
        static_cast<void>(setOpeningEndcapStyleId(ZyDbObjectId::kNull));
        info->errorsFixed(1);
    }
    return status;
}

Hosk::ErrorStatus KalImpAnchorWinAssemblyToWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // No fields of its own go out. One added here must be read at the same place in pmfInFields().
    return Kal::writeFields<KalImpAnchorOpeningBaseToWall>(this, filer);
}

Hosk::ErrorStatus KalImpAnchorWinAssemblyToWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpAnchorOpeningBaseToWall>(this, filer);
}

Hosk::ErrorStatus KalImpAnchorWinAssemblyToWall::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalImpAnchorOpeningBaseToWall::audit(info));
    // Answers eOk even when the opening anchor's audit found a bad style; that finding reaches the
    // caller through the counts in info.
    return Hosk::eOk;
}
