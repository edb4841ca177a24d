/*
 * Reads and changes the overrides a wall carries on top of its style, for endcaps and cleanup
 * radii, and compares the anchor heights of a cut line. A wall keeps all its overrides in one
 * indexed list, so the helpers pick entries by class and then by location. The overloads that take
 * a wall id open the wall and pass it on; the setters among them take the drawing lock before
 * opening it for writing. Endcaps are exchanged as names, where the by-style text stands for
 * having no override.
 */
#include "KalUtilities/KalArch.h"

#include "KalUtilities/KalArchDrawingLock.h"
#include "KalUtilities/KalArchStrings.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallCutLineAnchor.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Objects/KalDbObjectPointer.h"

#include "ZyDbOpen.h"

#include <memory>

namespace {

constexpr std::int8_t kPlainText = 0;

// Compares as the by-style text is compared: each character folded to lower case, then in order.
bool equalsIgnoringCase(const KalRmCString& left, const KalRmCString& right)
{
    return left.CompareNoCase(right.str()) == 0;
}

template <class Override>
Override* overrideAt(const KalDbWall& wall, int index)
{
    // The list mixes override classes; callers take a null result to mean an entry of another kind
    // and skip it.
    return Override::cast(wall.getWallStyleOverrideAt(index));
}

// Removes every endcap override of the wall at the location, last first.
void removeEndcapOverrides(KalDbWall& wall, KalWallStyleEndcapOverride::EndcapLoc location)
{
    // Removing an entry moves the later ones down, so going backwards neither skips an entry nor
    // runs past the end.
    for (int index = wall.wallStyleOverrideCount() - 1; index >= 0; --index) {
        const KalWallStyleEndcapOverride* endcap = overrideAt<KalWallStyleEndcapOverride>(wall, index);
        if (endcap != nullptr && endcap->endcapLocation() == location) {
            static_cast<void>(wall.removeWallStyleOverrideAt(index));
        }
    }
}

// The index of the last cleanup-radius override at the joint, or -1.
int lastCleanupRadiusOverride(const KalDbWall& wall, KalWallCleanupRadiusOverride::JointLoc joint)
{
    for (int index = wall.wallStyleOverrideCount() - 1; index >= 0; --index) {
        const KalWallCleanupRadiusOverride* radius = overrideAt<KalWallCleanupRadiusOverride>(wall, index);
        if (radius != nullptr && radius->jointLocation() == joint) {
            return index;
        }
    }
    return -1;
}

} // namespace

KalRmCString KalArch::GetEndcapName(ZyDbObjectId wallId, KalWallStyleEndcapOverride::EndcapLoc location)
{
    KalDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        // A wall that cannot be opened is shown like one without an override.
        return GetEndcapByStyleName(false);
    }
    return GetEndcapName(wall.object(), location);
}

KalRmCString KalArch::GetEndcapName(const KalDbWall* wall, KalWallStyleEndcapOverride::EndcapLoc location)
{
    KalRmCString name = GetEndcapByStyleName(false);
    if (wall == nullptr) {
        return name;
    }
    // The loop does not stop at a match, so the last usable override at the location gives the
    // name. One whose style fails to open leaves the name found before it.
    for (int index = 0; index < wall->wallStyleOverrideCount(); ++index) {
        const KalWallStyleEndcapOverride* endcap = overrideAt<KalWallStyleEndcapOverride>(*wall, index);
        if (endcap == nullptr || endcap->endcapLocation() != location || endcap->endcapStyleId().isNull()) {
            continue;
        }
        KalDbObjectPointer<KalDbEndcapStyle> style(endcap->endcapStyleId(), ZyDb::kForRead);
        if (style.openStatus() == Hosk::eOk) {
            name = style->getName();
        }
    }
    return name;
}

bool KalArch::SetEndcap(ZyDbObjectId wallId, const KalRmCString& name, KalWallStyleEndcapOverride::EndcapLoc location)
{
    // The lock is declared before the wall pointer, so it is destroyed after it and is still held
    // when the wall is closed.
    const KalArchDrawingLock lock(wallId.database());
    if (!lock.locked()) {
        return false;
    }
    KalDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForWrite);
    if (wall.openStatus() != Hosk::eOk) {
        return false;
    }
    return applyEndcap(*wall.object(), wall->database(), name, location);
}

bool KalArch::SetEndcap(KalDbWall* wall, ZyDbDatabase* database, const KalRmCString& name,
                        KalWallStyleEndcapOverride::EndcapLoc location)
{
    if (wall == nullptr || database == nullptr) {
        return false;
    }
    // Taken here as well, since the caller brings an already open wall and applyEndcap does no
    // locking.
    const KalArchDrawingLock lock(database);
    if (!lock.locked()) {
        return false;
    }
    return applyEndcap(*wall, database, name, location);
}

bool KalArch::applyEndcap(KalDbWall& wall, ZyDbDatabase* database, const KalRmCString& name,
                          KalWallStyleEndcapOverride::EndcapLoc location)
{
    // Choosing the by-style text means removing the override. Case is ignored, so "by style" works
    // as well as "By Style".
    if (equalsIgnoringCase(name, GetEndcapByStyleName(false))) {
        removeEndcapOverrides(wall, location);
        return true;
    }
    // The dictionary is asked before anything changes, so that a failure leaves the wall as it was.
    KalDictEndcapStyle styles(database);
    if (!styles.isValid(false, false)) {
        return false;
    }
    // Old overrides go before the name is looked up, so an unknown name also ends with none at
    // this location and still returns true.
    removeEndcapOverrides(wall, location);
    ZyDbObjectId style;
    if (!styles.getRecordList().GetMatchFor(name.str(), style) || style.isNull()) {
        // A name that no style has leaves the style's endcap in force.
        return true;
    }
    auto endcap = std::make_unique<KalWallStyleEndcapOverride>();
    if (endcap->setEndcapLocation(location) != Hosk::eOk || endcap->setEndcapStyleId(style) != Hosk::eOk) {
        return true;
    }
    // Ownership moves to a pointer of the base class, the type under which the wall keeps its
    // overrides.
    std::unique_ptr<KalWallStyleOverride> added = std::move(endcap);
    static_cast<void>(wall.addWallStyleOverride(added));
    return true;
}

bool KalArch::GetOverrideCleanupRadiusState(ZyDbObjectId wallId, KalWallCleanupRadiusOverride::JointLoc joint)
{
    KalDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    return wall.openStatus() == Hosk::eOk && GetOverrideCleanupRadiusState(wall.object(), joint);
}

bool KalArch::GetOverrideCleanupRadiusState(const KalDbWall* wall, KalWallCleanupRadiusOverride::JointLoc joint)
{
    // The state is whether an override exists at the joint; its radius plays no part.
    return wall != nullptr && lastCleanupRadiusOverride(*wall, joint) >= 0;
}

void KalArch::SetOverrideCleanupRadiusState(ZyDbObjectId wallId, bool on, KalWallCleanupRadiusOverride::JointLoc joint)
{
    const KalArchDrawingLock lock(wallId.database());
    if (!lock.locked()) {
        return;
    }
    // Opened for writing only under the lock. If either step fails, the wall stays unchanged and
    // the caller gets no sign of it.
    KalDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForWrite);
    if (wall.openStatus() == Hosk::eOk) {
        SetOverrideCleanupRadiusState(wall.object(), on, joint);
    }
}

// Takes no drawing lock itself; the overload with the id holds one around this call.
void KalArch::SetOverrideCleanupRadiusState(KalDbWall* wall, bool on, KalWallCleanupRadiusOverride::JointLoc joint)
{
    if (wall == nullptr) {
        return;
    }
    const int existing = lastCleanupRadiusOverride(*wall, joint);
    if (!on) {
        if (existing >= 0) {
            static_cast<void>(wall->removeWallStyleOverrideAt(existing));
        }
        return;
    }
    // Switching on what is already on changes nothing, so a radius set earlier is kept and no
    // second override is added.
    if (existing >= 0) {
        return;
    }
    auto radius = std::make_unique<KalWallCleanupRadiusOverride>();
    // A new override starts with radius 0.0. If the location or the radius is refused, nothing is
    // added.
    if (radius->setJointLocation(joint) != Hosk::eOk || radius->setCleanupRadius(0.0) != Hosk::eOk) {
        return;
    }
    std::unique_ptr<KalWallStyleOverride> added = std::move(radius);
    static_cast<void>(wall->addWallStyleOverride(added));
}

bool KalArch::areCutLineAnchorHeightsTheSame(const KalWallCutLine* cutLine)
{
    // With no cut line, or fewer than two anchors, there is nothing to differ, so the answer is
    // true.
    if (cutLine == nullptr || cutLine->numAnchors() < 2) {
        return true;
    }
    const KalWallCutLineAnchor* first = cutLine->getAnchorAt(0);
    for (int index = 1; index < cutLine->numAnchors(); ++index) {
        const KalWallCutLineAnchor* anchor = cutLine->getAnchorAt(index);
        // Exact: a height a rounding error off is another height.
        if (first == nullptr || anchor == nullptr || anchor->heightOffset() != first->heightOffset()) {
            return false;
        }
    }
    return true;
}
