// The component outlines that the plan modifier editor shows and checks: a component's plan at one elevation
// with only its modifier edges marked, worked out on a scratch copy of the wall when modifiers are to be left
// out or put in, and the edge of a component without modifiers that a modifier is laid along.
#include "KalWall/KalDbWall.h"
#include "KalWallModifier/KalScratchWall.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbOpen.h"

#include <algorithm>

namespace {

using Utils = KalWallModifierUtils;

// Drops the component part of the marker: two steps plus 5 gives 5, so the checks below hold for
// every component.
int subCodeOf(std::int32_t marker)
{
    return marker - (marker / Utils::kComponentMarkerStep) * Utils::kComponentMarkerStep;
}

// Only the plan modifier edges keep their markers: every other segment of the first ring is unmarked.
void keepModifierMarkers(KalGeProfile& profile)
{
    if (profile.count() == 0) {
        return;
    }
    KalGeRing* ring = profile.ringAt(0);
    for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
        KalGeCompSegment* segment = KalGeCompSegment::cast(ring->segmentAt(index));
        if (segment == nullptr) {
            continue;
        }
        const int code = subCodeOf(segment->gsMarker());
        // One span covers the right and left modifier codes; the code of the left face itself lies
        // inside it and is taken out.
        const bool modifierCode = code >= Utils::kFirstRightModifierCode && code <= Utils::kLastLeftModifierCode &&
                                  code != Utils::kLeftFaceCode;
        if (!modifierCode) {
            // Face codes have to go as well, not just stay unused: getWallModifierStartAndEndPoint
            // finds a modifier's ends by neighbours with sub-code 0, and an edge still carrying
            // its face code would not count as one.
            segment->setGsMarker(0);
        }
    }
}

// The index in the wall's style of the component that the modifier lies on, or -1.
int componentIndexOf(const KalDbWall& wall, const KalWallModifier& modifier)
{
    ZyDbObjectPointer<KalDbWallStyle> style(wall.wallImp()->styleId(), ZyDb::kForRead);
    int index = -1;
    // The open status is tested first, so a style that did not open is never searched.
    if (style.openStatus() != Hosk::eOk || !style->findComponent(modifier.componentId(), index)) {
        return -1;
    }
    return index;
}

void removeModifiersIf(KalDbWall& wall, auto&& remove)
{
    // Runs from the last index down, so a removal shifts only modifiers already visited and the
    // predicate sees the indices as they were at the start. Of four modifiers, removing 3 leaves 1
    // in its place; going upwards, removing 1 would turn 3 into 2.
    for (int index = wall.wallModifierCount() - 1; index >= 0; --index) {
        if (remove(index, wall.getWallModifierAt(index))) {
            static_cast<void>(wall.removeWallModifierAt(index));
        }
    }
}

void removeCustomGeometry(KalDbWall& wall)
{
    // Counts down for the same reason: entries still to be removed keep their index.
    for (int index = wall.customGeometryCount() - 1; index >= 0; --index) {
        static_cast<void>(wall.removeCustomGeometryComponentAt(index));
    }
}

bool addCopyOf(KalDbWall& wall, const KalWallModifier& modifier)
{
    // The wall is handed a copy, so the modifier passed in stays with its owner.
    auto copy = std::make_unique<KalWallModifier>(modifier);
    return wall.addWallModifier(copy) == Hosk::eOk;
}

// A scratch copy of the wall for a modifier, with the index of the modifier's component in the style; null when
// the style has no such component or the wall does not copy.
std::unique_ptr<KalDbWall> scratchFor(KalDbWall* wall, const KalWallModifier* modifier, int& componentIndex)
{
    componentIndex = wall != nullptr && modifier != nullptr ? componentIndexOf(*wall, *modifier) : -1;
    // The component is checked before the wall is copied, so a modifier whose component is not in
    // the style costs no copy.
    return componentIndex >= 0 ? Kal::scratchWallCopy(*wall) : nullptr;
}

// The wall's plan at the elevation with every option off, as the geometry without extras shows it.
bool plainPlanView(KalDbWall& wall, double elevation, KalWallPlanSection& section)
{
    return wall.getWallPlanView(section, elevation, elevation, KalWallPlanSwitches(), nullptr) == Hosk::eOk;
}

} // namespace

std::unique_ptr<KalGeProfile> KalWallModifierUtils::getWallModifierProfile(KalDbWall* wall, int componentIndex,
                                                                           double elevation)
{
    if (wall == nullptr) {
        return nullptr;
    }
    KalWallPlanSection section;
    if (wall->getPlanViewForInPlaceEditor(section, elevation, elevation) != Hosk::eOk) {
        return nullptr;
    }
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        // Reset on each pass, so that an index from the previous profile cannot pass for this
        // one's.
        int component = -1;
        const KalGeProfile* profile = section.getProfileAt(index, component);
        if (component != componentIndex || profile == nullptr) {
            continue;
        }
        // The profile comes from the local section, so the caller gets a copy, and the markers are
        // cleared on that copy only. The first profile of the component wins.
        auto copy = std::make_unique<KalGeProfile>(*profile);
        keepModifierMarkers(*copy);
        return copy;
    }
    return nullptr;
}

std::unique_ptr<KalGeProfile> KalWallModifierUtils::getWallModifierProfile(KalDbWall* wall, int modifierIndex,
                                                                           const KalWallModifier* modifier,
                                                                           double elevation)
{
    int componentIndex = -1;
    const std::unique_ptr<KalDbWall> scratch = scratchFor(wall, modifier, componentIndex);
    if (scratch == nullptr) {
        return nullptr;
    }
    // An index outside the list, such as -1 for a modifier not yet on the wall, removes nothing.
    // This must come before the filter below, which shifts indices: with components 10, 20, 10, 10
    // and index 2, dropping the 20 first would make index 2 mean the last modifier.
    if (modifierIndex >= 0 && modifierIndex < scratch->wallModifierCount()) {
        static_cast<void>(scratch->removeWallModifierAt(modifierIndex));
    }
    // Modifiers of the same component stay, so the outline shows the edited one together with its
    // neighbours.
    removeModifiersIf(*scratch, [&](int, const KalWallModifier* other) {
        return other == nullptr || other->componentId() != modifier->componentId();
    });
    removeCustomGeometry(*scratch);
    // The given modifier takes the place of the one removed above, with its current values; if the
    // wall refuses it, there is no outline to show.
    if (!addCopyOf(*scratch, *modifier)) {
        return nullptr;
    }
    return getWallModifierProfile(scratch.get(), componentIndex, elevation);
}

std::unique_ptr<KalGeProfile>
KalWallModifierUtils::getWallModifierProfile(KalDbWall* wall, const std::vector<int>& modifierIndices,
                                             const std::vector<const KalWallModifier*>& modifiers, double elevation)
{
    if (wall == nullptr || modifiers.empty() || modifiers.front() == nullptr) {
        return nullptr;
    }
    int componentIndex = -1;
    // One modifier that is null or without a component in the style fails the whole call. The
    // modifiers are expected to share one component: the index kept is the last one's, while the
    // filter below goes by the first one's id.
    for (const KalWallModifier* modifier : modifiers) {
        componentIndex = modifier != nullptr ? componentIndexOf(*wall, *modifier) : -1;
        if (componentIndex < 0) {
            return nullptr;
        }
    }
    const std::unique_ptr<KalDbWall> scratch = Kal::scratchWallCopy(*wall);
    if (scratch == nullptr) {
        return nullptr;
    }
    std::vector<int> removed(modifierIndices);
    // Sorted because binary_search needs it. The indices 5, 1, 1 become 1, 5; on a wall with three
    // modifiers only 1 is then removed, and 5 matches nothing.
    std::sort(removed.begin(), removed.end());
    removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
    // The indices refer to the wall's full list, so this pass has to run before the one by
    // component.
    removeModifiersIf(*scratch, [&](int index, const KalWallModifier*) {
        return std::binary_search(removed.begin(), removed.end(), index);
    });
    const std::uint16_t componentId = modifiers.front()->componentId();
    removeModifiersIf(*scratch, [&](int, const KalWallModifier* other) {
        return other == nullptr || other->componentId() != componentId;
    });
    for (const KalWallModifier* modifier : modifiers) {
        // The pointers were all tested for null in the first loop.
        if (!addCopyOf(*scratch, *modifier)) {
            return nullptr;
        }
    }
    return getWallModifierProfile(scratch.get(), componentIndex, elevation);
}

std::unique_ptr<KalGeProfile>
KalWallModifierUtils::getWallComponentProfileFromWallWithNoModifiers(KalDbWall* wall, const KalWallModifier* modifier,
                                                                     double elevation)
{
    int componentIndex = -1;
    const std::unique_ptr<KalDbWall> scratch = scratchFor(wall, modifier, componentIndex);
    if (scratch == nullptr) {
        return nullptr;
    }
    // With modifiers and custom geometry gone, what is left is the component's own outline. Its
    // markers are kept, unlike in getWallModifierProfile, because
    // getConstraintCurveForWallModifier reads the face codes from them.
    removeModifiersIf(*scratch, [](int, const KalWallModifier*) { return true; });
    removeCustomGeometry(*scratch);
    KalWallPlanSection section;
    if (!plainPlanView(*scratch, elevation, section)) {
        return nullptr;
    }
    const KalGeProfile* found = nullptr;
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        const KalGeProfile* profile = section.getProfileAt(index, component);
        if (component == componentIndex && profile != nullptr) {
            // There is no break, so the last profile of the component wins. The pointer leads into
            // the section and is copied before the section ends.
            found = profile;
        }
    }
    return found != nullptr ? std::make_unique<KalGeProfile>(*found) : nullptr;
}

std::unique_ptr<ZyGeCurve2d> KalWallModifierUtils::getConstraintCurveForWallModifier(KalDbWall* wall,
                                                                                     const KalWallModifier* modifier,
                                                                                     double elevation,
                                                                                     const ZyGePoint2d& point)
{
    const std::unique_ptr<KalGeProfile> profile =
        getWallComponentProfileFromWallWithNoModifiers(wall, modifier, elevation);
    // A profile comes back only for a modifier that is not null, so the code below may read the
    // modifier without a test of its own.
    if (profile == nullptr) {
        return nullptr;
    }
    int ringIndex = -1;
    int segmentIndex = -1;
    double param = 0.0;
    // The indices start at -1, so a search that sets nothing is turned away by the range checks.
    // The ring found need not be the first.
    profile->getClosestParamTo(point, ringIndex, segmentIndex, param);
    const KalGeRing* ring = ringIndex >= 0 && ringIndex < profile->count() ? profile->ringAt(ringIndex) : nullptr;
    if (ring == nullptr || segmentIndex < 0 || segmentIndex >= ring->count()) {
        return nullptr;
    }
    // The edge of the modifier's face: the closest segment when it is one, else the last of that face.
    const int faceCode = modifier->appliesToFaces() == KalWallModifier::kRightFace ? kRightFaceCode : kLeftFaceCode;
    // A modifier on both faces is matched against the left face's code, as only kRightFace selects
    // the right one.
    const auto faceCodeOf = [&](int index) {
        const KalGeCompSegment* segment = KalGeCompSegment::cast(ring->segmentAt(index));
        return segment != nullptr ? subCodeOf(segment->gsMarker()) : 0;
    };
    int chosen = -1;
    if (faceCodeOf(segmentIndex) == faceCode) {
        chosen = segmentIndex;
    } else {
        // Runs to the end without a break: with the face's code on segments 1 and 4 and the point
        // closest to segment 2, segment 4 is chosen.
        for (int index = 0; index < ring->count(); ++index) {
            if (faceCodeOf(index) == faceCode) {
                chosen = index;
            }
        }
    }
    const KalGeSegment2d* segment = chosen >= 0 ? ring->segmentAt(chosen) : nullptr;
    // The curve is copied because the profile that holds it ends with this call. Null also comes
    // back when no segment of the ring has the face's code.
    return segment != nullptr && segment->curvePtr() != nullptr ? segment->curvePtr()->copyCurve() : nullptr;
}

bool KalWallModifierUtils::validComponentProfiles(KalDbWall* wall, double elevation)
{
    if (wall == nullptr) {
        return false;
    }
    KalWallPlanSection section;
    // This looks at the wall as it stands, modifiers included, and not at a scratch copy.
    if (!plainPlanView(*wall, elevation, section)) {
        return false;
    }
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        const KalGeProfile* profile = section.getProfileAt(index, component);
        // Missing profiles are passed over, so a section without any profile counts as valid.
        if (profile != nullptr && !profile->isValidProfile(false)) {
            return false;
        }
    }
    return true;
}

bool KalWallModifierUtils::validComponentProfiles(KalDbWall* wall, const std::vector<double>& elevations)
{
    // Stops at the first elevation that fails. An empty list gives true, even for a null wall,
    // since the wall is then never looked at.
    return std::all_of(elevations.begin(), elevations.end(),
                       [&](double elevation) { return validComponentProfiles(wall, elevation); });
}
