#include "KalUtilities/KalArch.h"

#include "KalUtilities/KalArchDrawingLock.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"

#include "Anchors/KalDbAnchorPointer.h"
#include "Objects/KalDbObjectPointer.h"

#include <optional>

namespace {

// Gives the anchor the style under write; false when the anchor cannot be written.
bool setAnchorStyle(KalDbAnchorOpeningBaseToWall& anchor, ZyDbObjectId style)
{
    const Hosk::ErrorStatus upgraded = anchor.upgradeOpen();
    if (upgraded != Hosk::eOk && upgraded != Hosk::eWasOpenForWrite) {
        return false;
    }
    return anchor.setOpeningEndcapStyleId(style) == Hosk::eOk;
}

// The style of that name given to the opening's anchor, which is closed again on return; no answer when the
// opening has no anchor at all.
std::optional<bool> applyOpeningEndcap(const KalDbOpeningBase& opening, const KalRmCString& name)
{
    const KalDbAnchorPointer<KalDbAnchorOpeningBaseToWall> anchor(opening);
    if (anchor.openStatus() == Hosk::eNullObjectId) {
        return std::nullopt;
    }
    if (!anchor) {
        return false;
    }
    KalDictOpeningEndcapStyle styles(opening.database());
    if (!styles.isValid(false, false)) {
        return false;
    }
    ZyDbObjectId style;
    if (styles.getRecordList().GetMatchFor(name.str(), style)) {
        return setAnchorStyle(*anchor.object(), style);
    }
    // Unlike a wall's, the by-style name of openings counts only as it is written.
    if (name.str() == KalArch::GetEndcapByStyleName(true).str()) {
        return setAnchorStyle(*anchor.object(), ZyDbObjectId::kNull);
    }
    return false;
}

} // namespace

KalRmCString KalArch::GetEndcapName(const KalDbOpeningBase* opening)
{
    // Only an anchor of exactly this class keeps the style for the opening: the anchors derived from it keep
    // the styles of other objects.
    if (opening == nullptr || opening->anchorId().isNull() ||
        opening->anchorId().objectClass() != KalDbAnchorOpeningBaseToWall::desc()) {
        return KalRmCString();
    }
    KalRmCString name = GetEndcapByStyleName(true);
    const KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(opening->anchorId(), ZyDb::kForRead);
    if (anchor.openStatus() != Hosk::eOk) {
        return KalRmCString();
    }
    if (anchor->openingEndcapStyleId().isNull()) {
        return name;
    }
    const KalDbObjectPointer<KalDbOpeningEndcapStyle> style(anchor->openingEndcapStyleId(), ZyDb::kForRead);
    if (style.openStatus() == Hosk::eOk) {
        name = style->getName();
    }
    return name;
}

bool KalArch::SetEndcap(KalDbOpeningBase* opening, ZyDbDatabase* database, const KalRmCString& name)
{
    if (database == nullptr) {
        return false;
    }
    const KalArchDrawingLock lock(database);
    if (!lock.locked() || opening == nullptr || !opening->isWriteEnabled()) {
        return false;
    }
    const std::optional<bool> applied = applyOpeningEndcap(*opening, name);
    if (!applied.has_value()) {
        return false;
    }
    // The anchor's place may have been taken while it was open, so the opening takes it again.
    opening->setEcsDirty();
    static_cast<void>(opening->updateEcs(false));
    return *applied;
}
