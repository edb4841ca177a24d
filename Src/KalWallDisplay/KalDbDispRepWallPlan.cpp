/*
 * Draws a wall in plan: the cut components with their hatches and outlines, the shrink-wrap around
 * them, then the lines above and below the cut plane and any warnings. The passes share one hiding
 * profile in the draw data, which holds the outlines that later line work must not repeat, so
 * their order matters. A full draw first hides on the shrink-wrap and then on the cut components,
 * while a quick draw grows the profile as it goes through the style's components. Profiles go to
 * the stream through display component pushes that carry each component's material.
 */
#include "KalWallDisplay/KalDbDispRepWallPlan.h"

#include "App/QuintorAppDescription.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalPushedDisplayComponent.h"
#include "KalWallDisplay/KalWallPlanDrawSwitches.h"
#include "KalWallPlan/KalGeCompPline.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallUtils/KalWallUtils.h"

#include "App/KalAppMvk.h"
#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDispCompHatch.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalGeTol.h"
#include "Profiles/KalTol.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14732;
// Below this the stream's scale counts as none.
constexpr double kNoScale = 1e-8;

const KalDisplayRepRow planRow(L"KalDbDispRepWallPlan", {L"Plan"});

// Below this share of the edge's length, a pattern's lines run along the component's edge.
constexpr double kAlongEdgeRatio = 1e-9;

// Where a pattern starts for its component's edge, which runs along the wall's x axis at the offset: where
// the first family of lines lies at the offset's distance across them from the world's origin. So the same
// layer of walls that meet at a joint continues its pattern across the joint, while the layers of one wall, at
// other offsets, keep patterns of their own. Where those lines cross the edge the start slides along it; where
// they run along it, as in a wall that runs at the pattern's angle, the start moves across it from the wall's
// origin, and lies on the edge only when the edge is one of those lines.
ZyGePoint3d patternStartOnEdge(const ZyGiHatchPattern& pattern, const ZyGeMatrix3d& toWorld, double offset)
{
    // The fallback for a pattern that can't be aligned: the point of the edge at the wall's
    // origin, in the wall's coordinates as every result here.
    const ZyGePoint3d onEdge(0.0, offset, 0.0);
    if (pattern.lineFamilies.empty())
        return onEdge;
    // Only the first family decides the start; any others of the pattern move along with it.
    const ZyGiHatchLineFamily& family = pattern.lineFamilies.front();
    const double spacing = std::abs(family.offset.y);
    ZyGeVector3d normal = ZyGeVector3d::kZAxis;
    normal.transformBy(toWorld);
    ZyGeVector3d along = ZyGeVector3d::kXAxis;
    along.transformBy(toWorld);
    // Written as a negation so that a spacing that is not a number is refused too. A zero spacing
    // would break the remainder below, and a transform that flattens the normal or the edge
    // direction leaves no usable axes.
    if (!(spacing > 0.0) || normal.isZeroLength() || along.isZeroLength())
        return onEdge;
    // The hatch lays its lines out on the axes of its plane that the normal gives, and its lines pass through
    // the pattern's start at whole spacings across them; its family's base point moves every start alike.
    normal.normalize();
    const ZyGeVector3d uAxis = normal.perpVector();
    const ZyGeVector3d vAxis = normal.crossProduct(uAxis);
    const ZyGeVector3d across = uAxis * -std::sin(family.angle) + vAxis * std::cos(family.angle);
    // Not normalized, so this is how far the start moves across the lines in the world for each
    // unit along the wall's x axis. Dividing the world shift by it gives a distance in the wall's
    // own units, even under a scaled transform.
    const double crossing = along.dotProduct(across);
    ZyGePoint3d start = onEdge;
    start.transformBy(toWorld);
    // The remainder picks the nearest equivalent line, so the start moves by half a spacing at
    // most. For an unrotated wall at world y 3 with lines along x that are measured in +y, spacing
    // 10 and offset 2, the start lies at world y 5 and the shift is 2 - 5 = -3.
    const double shift = std::remainder(offset - (start - ZyGePoint3d::kOrigin).dotProduct(across), spacing);
    // Relative to the edge vector's length, so that the test doesn't depend on the scale; past it
    // the division can't blow up on a nearly parallel edge.
    if (std::abs(crossing) > kAlongEdgeRatio * along.length())
        return ZyGePoint3d(shift / crossing, offset, 0.0);
    ZyGeVector3d sideways = ZyGeVector3d::kYAxis;
    sideways.transformBy(toWorld);
    const double rising = sideways.dotProduct(across);
    // Neither wall axis leads across the lines, so no move within the plan can align them, and
    // dividing would give a huge or infinite start.
    if (std::abs(rising) <= kAlongEdgeRatio * sideways.length())
        return onEdge;
    // In the example above rising is 1, so the start is y 2 - 3 = -1 in the wall, which is world y
    // 2: the offset's distance from the world's origin, wherever the wall stands.
    return ZyGePoint3d(0.0, offset + shift / rising, 0.0);
}

// The push of a display component of the style component at the index, drawn by that component's material
// (after the wall's own assignments) with the kind; without a material past the end of the style.
KalDispCompPushPopData componentPush(const KalDispRepTDataWall& data, const KalDispCompEnt* displayComponent,
                                     int component, KalByMaterial::Type kind)
{
    KalDispCompPushPopData push(displayComponent, {});
    const auto index = static_cast<std::size_t>(component);
    // The sign is tested before the converted index is used, since a negative component would turn
    // into a huge one. The list of material infos may be shorter than the list of materials; then
    // the material goes in without its info.
    if (component >= 0 && index < data.componentMaterials.size())
        push.setMaterialDisplayCompData(data.componentMaterials[index], kind,
                                        index < data.componentMaterialInfos.size() ? &data.componentMaterialInfos[index]
                                                                                   : nullptr);
    return push;
}

// The same for the shrink-wrap.
KalDispCompPushPopData shrinkWrapPush(const KalDispRepTDataWall& data, const KalDispCompEnt* displayComponent,
                                      KalByMaterial::Type kind)
{
    return KalDispCompPushPopData(displayComponent, {}, data.shrinkWrapMaterial, kind, &data.shrinkWrapMaterialInfo);
}

// A component profile of the plan section with its style component.
struct OrderedProfile {
    int sectionIndex = 0;
    int component = 0;
};

// Lists the section's profiles in drawing order without touching the section. By priority the
// highest number comes first: priorities 200, 300, 200 at the indices 0, 1, 2 give the order 1, 0,
// 2. Otherwise the section's own order stays.
std::vector<OrderedProfile> orderProfiles(const KalWallPlanSection& section, const KalDbWallStyle* style,
                                          bool byPriority)
{
    std::vector<OrderedProfile> ordered;
    const auto priorityOf = [&](int component) {
        // A missing style or component counts as priority 0 and so sorts behind the positive ones.
        const KalWallStyleComp* styleComponent = style != nullptr ? style->getComponentAt(component) : nullptr;
        return styleComponent != nullptr ? styleComponent->priority() : 0;
    };
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = 0;
        // Entries without a profile are dropped here, which is why the drawing loop can use the
        // profiles it fetches by these indices without a null test.
        if (section.getProfileAt(index, component) == nullptr)
            continue;
        auto place = ordered.end();
        if (byPriority) {
            // Before the first entry of lower priority, so that equal priorities keep the section's order.
            place = std::find_if(ordered.begin(), ordered.end(), [&](const OrderedProfile& entry) {
                return priorityOf(entry.component) > priorityOf(component)
                           ? false
                           : priorityOf(entry.component) < priorityOf(component);
            });
        }
        ordered.insert(place, OrderedProfile{index, component});
    }
    return ordered;
}

// Measures how far the arc's middle rises above its chord, as a share of the chord, so that the
// result is independent of the drawing's size. A rise of 0.5 over a chord of 1000 gives 0.0005, a
// half circle gives 0.5.
bool isAlmostFlatArc(const KalGeSegment2d& segment)
{
    if (!segment.isArc())
        return false;
    const ZyGePoint2d start = segment.startPoint();
    const ZyGePoint2d end = segment.endPoint();
    const double chord = start.distanceTo(end);
    // A closed or nearly closed arc has almost no chord. It is anything but flat, and the division
    // below would fail on it.
    if (chord <= ZyGeContext::gTol.equalPoint())
        return false;
    const ZyGePoint2d chordMiddle = start + 0.5 * (end - start);
    return chordMiddle.distanceTo(segment.midPoint()) / chord <
           KalDbDispRepWallPlan::kFlatArcFactor * KalTol::sLooseUnitValue;
}

} // namespace

KalWallPlanVisibleEdge::KalWallPlanVisibleEdge(std::unique_ptr<KalGeSegment2d> segment, std::int32_t marker)
    : m_segment(std::move(segment)), m_marker(marker)
{
}

KalWallPlanVisibleEdge::~KalWallPlanVisibleEdge() = default;

ZYRX_DEFINE_MEMBERS(KalDispRepTDataWallPlan, KalDispRepTDataWall, ZyRxClassSpec::shortForm().withConstructor());

KalDispRepTDataWallPlan::~KalDispRepTDataWallPlan() = default;

KAL_DEFINE_MEMBERS(KalDbDispRepWallPlan, KalDbDispRepWall,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WALL_PLAN",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

KalDbDispRepWallPlan::~KalDbDispRepWallPlan() = default;

// The drawing methods cast the display properties to this class; for properties of another class
// the cast gives null and they take their paths for a draw without properties.
const ZyRxClass* KalDbDispRepWallPlan::displayPropsClass() const
{
    return KalDbDispPropsWallPlan::desc();
}

// Both drawing methods need this type for its hiding profile and draw nothing when handed other
// data.
const ZyRxClass* KalDbDispRepWallPlan::transientDataType() const
{
    return KalDispRepTDataWallPlan::desc();
}

Hosk::ErrorStatus KalDbDispRepWallPlan::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRepWall::preDraw(entity, stream, data);
    // Cleared only once the base has prepared the draw, so that a new draw never hides lines
    // against an outline left in the data.
    if (auto* planData = KalDispRepTDataWallPlan::cast(data); status == Hosk::eOk && planData != nullptr)
        planData->hidingProfile.reset();
    return status;
}

void KalDbDispRepWallPlan::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    // Released before the base finishes, and also when a drawing method returned early and left a
    // profile behind.
    if (auto* planData = KalDispRepTDataWallPlan::cast(data))
        planData->hidingProfile.reset();
    KalDbDispRepWall::postDraw(entity, stream, data);
}

// Draws the raw outlines of the style's components in style order, without hatches, section or
// shrink-wrap. Each drawn outline joins the hiding profile, so an edge shared by two neighbouring
// components is drawn with the first one only.
void KalDbDispRepWallPlan::drawQuick(KalDispRepTDataWall& wallData) const
{
    auto* data = KalDispRepTDataWallPlan::cast(&wallData);
    if (data == nullptr || data->wall == nullptr || data->stream == nullptr || data->style == nullptr)
        return;
    data->hidingProfile = std::make_unique<KalGeProfile>();
    if (data->stream->isDragging()) {
        // The baseline is drawn after the quick graphics; what lies on it is left to it.
        if (const std::unique_ptr<ZyGeCurve3d> base = data->wall->baseCurve(true)) {
            // If the baseline can't be flattened or its ring refuses the segment, the hiding
            // profile just starts empty and the outlines are drawn in full.
            if (std::unique_ptr<ZyGeCurve2d> flat = Kal::get2dCurveFrom3d(*base)) {
                auto ring = std::make_unique<KalGeRing>();
                auto segment = std::make_unique<KalGeSegment2d>(std::move(flat));
                if (ring->addSegment(segment) == Hosk::eOk)
                    static_cast<void>(data->hidingProfile->addRing(ring));
            }
        }
    }
    const auto* properties = KalDbDispPropsWallPlan::cast(data->displayProps);
    const KalDbWallStyle& style = *data->style;
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalDispCompEnt* boundary = properties != nullptr ? properties->componentBoundaryPropsAt(index) : nullptr;
        // Lives to the end of the loop's pass, so the component's display settings are in force
        // while its outline is drawn.
        const KalPushedDisplayComponent pushed(*data->stream,
                                               componentPush(*data, boundary, index, KalByMaterial::kLinework));
        // A component that isn't shown is skipped before its outline is computed and hides nothing
        // of the others. Without plan properties there is nothing to switch a component off, so
        // all are drawn.
        if (properties != nullptr && !pushed.shown())
            continue;
        std::unique_ptr<KalGeRing> outline =
            KalWallUtils::getWallCompRawProfileInEcs(data->wall, style.getComponentAt(index));
        if (outline == nullptr)
            continue;
        // Must come before the outline joins the hiding profile, or the component would hide its
        // own lines.
        drawComponent(*outline, false, true, *data, nullptr);
        static_cast<void>(data->hidingProfile->addRing(outline));
    }
    data->hidingProfile.reset();
}

// Unlike the quick draw this also works without a style: priorities then count as 0 and hatches
// keep the plain origin. The steps run from hatch to cut to shrink-wrap to the lines above and
// below, because each hiding profile must be in place before the lines it hides.
void KalDbDispRepWallPlan::drawFull(KalDispRepTDataWall& wallData) const
{
    auto* data = KalDispRepTDataWallPlan::cast(&wallData);
    if (data == nullptr || data->wall == nullptr || data->stream == nullptr)
        return;
    const auto* properties = KalDbDispPropsWallPlan::cast(data->displayProps);
    // In force until the method returns, so all passes compare geometry with the same tolerance.
    const KalGeTolOverride tolerance(kDrawTolerance);
    const CutPlane cut = cutPlaneElevation(properties, *data);
    // The plan is asked for at several elevations, each time with the neighbours' outlines at both ends.
    const KalSectionCompSet::CutProfilesScope neighbourOutlines;
    const KalWallPlanProfiles::CrossingTestScope crossingTests;

    std::unique_ptr<KalGeProfile> shrinkWrap;
    bool shrinkWrapHidden = true;
    Hosk::ErrorStatus status = getShrinkWrapProfile(*data, cut.elevation, shrinkWrap, shrinkWrapHidden);
    // The components leave out lines on the shrink-wrap only if its outline is really drawn. If
    // just its hatch is shown, their boundaries have to appear in full.
    const bool hideOnShrinkWrap = !shrinkWrapHidden && shrinkWrap != nullptr;
    // A copy, since the original is still needed for the hatch and for the outline after the cut
    // components.
    if (hideOnShrinkWrap && !shrinkWrap->isEmpty())
        data->hidingProfile = shrinkWrap->cloneProfile();
    if (shrinkWrap != nullptr && properties != nullptr) {
        if (const KalDispCompHatch* hatch = properties->shrinkWrapHatchProps())
            data->stream->streamByMaterialHatch(shrinkWrapPush(*data, hatch, KalByMaterial::kHatch), *shrinkWrap);
    }

    KalGeProfile cutProfile;
    KalGeProfile errors;
    std::vector<int> polylineComponents;
    const Hosk::ErrorStatus cutStatus =
        drawAtCutPlane(*data, cut.elevation, hideOnShrinkWrap, cutProfile, polylineComponents, errors);
    // A later failure replaces an earlier one, but a later success never clears it, so the
    // warnings at the end still learn of it.
    if (cutStatus != Hosk::eOk)
        status = cutStatus;
    drawShrinkWrap(*data, shrinkWrap.get());
    shrinkWrap.reset();
    // From here on the cut outlines hide instead of the shrink-wrap, so lines above or below that
    // coincide with a cut edge aren't drawn over it. When the cut plane misses the wall the
    // profile is empty and hides nothing.
    data->hidingProfile = std::make_unique<KalGeProfile>();
    data->hidingProfile->transferRingsFrom(cutProfile);
    const Hosk::ErrorStatus linesStatus = drawAboveBelowCutPlane(*data, cut, polylineComponents);
    if (linesStatus != Hosk::eOk)
        status = linesStatus;
    data->hidingProfile.reset();
    drawWarnings(*data, status, errors);
}

// Gives the cut plane in the wall's own coordinates, from the properties or from the view's
// display configuration. Without properties, without a configuration, or when it can't be opened,
// the default cut plane is returned.
KalDbDispRepWallPlan::CutPlane KalDbDispRepWallPlan::cutPlaneElevation(const KalDbDispPropsWallPlan* properties,
                                                                       const KalDispRepTDataWall& data) const
{
    CutPlane cut;
    if (properties == nullptr)
        return cut;
    // The properties' own elevation already counts from the wall, so it needs no conversion, and
    // the range limits keep their defaults.
    if (!properties->useConfigCutPlane()) {
        cut.elevation = properties->cutPlaneElevation();
        return cut;
    }
    const KalStreamHosk& stream = *data.stream;
    KalDbDispRepConfig* configuration = nullptr;
    if (stream.viewConfig().isNull())
        return cut;
    if (zydbOpenObject(configuration, stream.viewConfig(), ZyDb::kForRead) != Hosk::eOk)
        return cut;
    cut.fromConfiguration = true;
    const double scale = (stream.currentXform() * data.ecsInverse).scale();
    double offset = configuration->cutPlaneOffsetFromWcsZero();
    // The ranges are stored as elevations and turned into distances from the cut here: a cut at
    // 1000 with the range from 0 to 2000 gives 1000 above and 1000 below.
    double above = configuration->cutPlaneAboveRange() - offset;
    double below = offset - configuration->cutPlaneBelowRange();
    // The configuration of a referenced drawing counts in that drawing's units.
    if (configuration->database() != zydbHostApplicationServices()->workingDatabase()) {
        offset *= scale;
        above *= scale;
        below *= scale;
    }
    // Everything needed has been copied into local values by now, so the configuration needn't
    // stay open during the drawing.
    static_cast<void>(configuration->close());
    // The wall's location where the showing drawing has it: the stream's transform without the wall's own
    // coordinate system, which the draw has pushed.
    ZyGePoint3d location = data.wall->location();
    location.transformBy(stream.currentXform() * data.ecsInverse);
    // World heights become heights above the wall's location. With the cut at 1000, both distances
    // 1000 and the wall at z 300, the cut is 700 and the limits are 1700 and -300.
    cut.elevation = offset - location.z;
    cut.aboveLimit = cut.elevation + above;
    cut.belowLimit = cut.elevation - below;
    // Back from the showing drawing's units to the wall's: at scale 2 the 700, 1700 and -300
    // become 350, 850 and -150. With hardly any scale the values stay undivided rather than run
    // off to infinity.
    if (std::abs(scale) > kNoScale) {
        cut.elevation /= scale;
        cut.aboveLimit /= scale;
        cut.belowLimit /= scale;
    }
    return cut;
}

// Draws what the plane at the cut meets and hands two results to the caller: the rings of the cut
// profiles, moved out of the section, and the components that appear as polylines. The pass for
// the lines above and below needs both.
Hosk::ErrorStatus KalDbDispRepWallPlan::drawAtCutPlane(KalDispRepTDataWallPlan& data, double cut, bool hide,
                                                       KalGeProfile& cutProfile, std::vector<int>& polylineComponents,
                                                       KalGeProfile& errors) const
{
    KalDbWall& wall = *data.wall;
    double lowest = 0.0;
    double highest = 0.0;
    wall.getMinAndMaxHeight(lowest, highest);
    // A plane exactly at the lowest or highest point still cuts. Missing the wall is no error; the
    // outputs just stay as they came.
    if (cut < lowest || cut > highest)
        return Hosk::eOk;
    const auto* properties = KalDbDispPropsWallPlan::cast(data.displayProps);
    const KalWallPlanDrawSwitches planSwitches = KalWallPlanDrawSwitches::of(properties);
    KalWallPlanSection section;
    // The same elevation serves as both bounds, so the view is a single slice. A failure doesn't
    // stop the drawing: whatever the section holds is still shown, and the status is returned at
    // the end for the warnings.
    const Hosk::ErrorStatus status = wall.getWallPlanView(section, cut, cut, planSwitches.planView(true), &errors);

    std::vector<OrderedProfile> ordered = orderProfiles(section, data.style, planSwitches.orderByPriority);
    const KalImpWall* imp = wall.wallImp();
    // A mirrored wall has its components on swapped sides, so the section's order is turned round
    // for it. An order by priority doesn't depend on the sides and is left alone.
    if (!planSwitches.orderByPriority && imp->isMirroredPlacement())
        std::reverse(ordered.begin(), ordered.end());

    // These stand in for components for which the properties have no entry, so that they are still
    // drawn, by their material.
    KalDispCompEnt fallbackBoundary;
    static_cast<void>(fallbackBoundary.setByMaterial(true));
    static_cast<void>(fallbackBoundary.setByMaterialDisplay(true));
    KalDispCompHatch fallbackHatch;
    static_cast<void>(fallbackHatch.setByMaterial(true));
    static_cast<void>(fallbackHatch.setByMaterialDisplay(true));
    // The component edge offsets, computed at the first hatch that needs them.
    ZyGeDoubleArray componentOffsets;

    for (const OrderedProfile& entry : ordered) {
        int component = 0;
        KalGeProfile* profile = section.getProfileAt(entry.sectionIndex, component);
        // Without properties there are plain outlines only: no hatch, no polylines, and nothing
        // moved to the cut profile, so these rings won't hide the lines above and below.
        if (properties == nullptr) {
            for (const auto& ring : profile->rings())
                drawComponent(*ring, false, hide, data);
            continue;
        }
        const KalDispCompHatch* hatch = properties->componentHatchPropsAt(component);
        if (hatch == nullptr)
            hatch = &fallbackHatch;
        if (hatch->isVisible()) {
            // A material's pattern starts at its component's edge, so that layers of one material do not
            // continue each other's pattern.
            const KalDispCompPushPopData hatchData = componentPush(data, hatch, component, KalByMaterial::kHatch);
            ZyGePoint3d patternOrigin = ZyGePoint3d::kOrigin;
            if (hatch->byMaterial() && data.style != nullptr) {
                if (componentOffsets.length() == 0)
                    imp->getComponentYOffsets(*data.style, componentOffsets);
                // Components outside the computed offsets keep the world origin as their pattern's
                // start.
                if (component >= 0 && component < componentOffsets.length())
                    patternOrigin = patternStartOnEdge(KalStreamHosk::hatchPatternOf(hatchData),
                                                       data.stream->currentXform(), componentOffsets[component]);
            }
            if (KalWallPlanDisplay::isProfileHasAlmostFlatArcs(profile)) {
                // Only the hatch gets the straightened copy; the boundary below is still drawn
                // from the true arcs.
                std::unique_ptr<KalGeProfile> straightened = profile->cloneProfile();
                KalWallPlanDisplay::replaceFlatArcsInProfile(*straightened);
                data.stream->streamByMaterialHatch(hatchData, *straightened, patternOrigin);
            } else {
                data.stream->streamByMaterialHatch(hatchData, *profile, patternOrigin);
            }
        }
        const KalDispCompEnt* boundary = properties->componentBoundaryPropsAt(component);
        if (boundary == nullptr)
            boundary = &fallbackBoundary;
        const KalPushedDisplayComponent pushed(*data.stream,
                                               componentPush(data, boundary, component, KalByMaterial::kLinework));
        // Taken from the back, so that removing a ring doesn't shift the ones still to come. The
        // hatch must be streamed before this, because the profile is empty afterwards.
        for (int ring = profile->count() - 1; ring >= 0; --ring) {
            std::unique_ptr<KalGeRing> taken = profile->popRingAt(ring);
            // For a component that mitres its joints, the segments marked invisible are drawn as
            // well.
            if (pushed.shown())
                drawComponent(*taken, properties->mitreComponentJointAt(component), hide, data);
            // Done for components with a hidden boundary too: they were cut all the same, so lines
            // above and below that coincide with their edges stay hidden.
            static_cast<void>(cutProfile.addRing(taken));
        }
    }

    if (properties != nullptr) {
        for (int index = 0; index < section.componentPlineCount(); ++index) {
            const KalGeCompPline* pline = section.getComponentPlineAt(index);
            // Each component is listed once, in order of first appearance: polylines of the
            // components 2, 0, 2 give the list 2, 0. The loop below then pushes component 2 once
            // for both of its polylines.
            if (pline != nullptr && std::find(polylineComponents.begin(), polylineComponents.end(),
                                              pline->componentIndex()) == polylineComponents.end())
                polylineComponents.push_back(pline->componentIndex());
        }
        for (const int component : polylineComponents) {
            const KalDispCompEnt* boundary = properties->componentBoundaryPropsAt(component);
            const KalPushedDisplayComponent pushed(
                *data.stream, componentPush(data, boundary != nullptr ? boundary : &fallbackBoundary, component,
                                            KalByMaterial::kLinework));
            if (!pushed.shown())
                continue;
            for (int index = 0; index < section.componentPlineCount(); ++index) {
                const KalGeCompPline* pline = section.getComponentPlineAt(index);
                // Polylines are drawn without hiding, even where they run along the shrink-wrap.
                if (pline != nullptr && pline->componentIndex() == component)
                    drawComponent(*pline, false, false, data);
            }
        }
    }
    return status;
}

// Streams a ring or polyline segment by segment, each under its own selection marker. With hiding
// on, only the parts that don't coincide with the hiding profile are drawn. The optional lists
// collect the drawn edges and, in place of drawing, the component segments.
void KalDbDispRepWallPlan::drawComponent(const KalGeCompCurve2d& curve, bool drawHidden, bool hideCoincident,
                                         KalDispRepTDataWall& data, KalWallVisibleEdgeList* drawn,
                                         SegmentList* componentSegments) const
{
    KalStreamHosk& stream = *data.stream;
    for (int index = 0; index < curve.count(); ++index) {
        const KalGeSegment2d* segment = curve.segmentAt(index);
        if (segment == nullptr)
            continue;
        const auto* compSegment = KalGeCompSegment::cast(segment);
        // Comes before the visibility test, so invisible component segments are collected as well.
        // Segments that aren't component segments go on to be drawn even when a list is given.
        if (componentSegments != nullptr && compSegment != nullptr) {
            componentSegments->push_back(segment->cloneSegment());
            continue;
        }
        if (!segment->isVisible() && !drawHidden)
            continue;
        // A segment of another class carries no marker of its own and gets the shared one for
        // foreign segments.
        const std::int32_t marker = compSegment != nullptr ? compSegment->gsMarker() : kForeignSegmentMarker;
        if (hideCoincident) {
            drawVisibleSegments(*segment, data, marker, drawn);
            continue;
        }
        // Each push needs its pop in the same pass, or the marker would carry over to whatever is
        // streamed next.
        stream.pushGsMarker(marker);
        segment->stream(stream);
        static_cast<void>(stream.popGsMarker());
        // Copies the segment, because the curve keeps its own and may be gone before the list is.
        if (drawn != nullptr)
            drawn->push_back(std::make_unique<KalWallPlanVisibleEdge>(segment->cloneSegment(), marker));
    }
}

// Computes the shrink-wrap only when its outline or its hatch will show. With a shown outline the
// profile is null if nothing was found, so the caller then draws the component boundaries in full;
// with only the hatch shown an empty profile can come back.
Hosk::ErrorStatus KalDbDispRepWallPlan::getShrinkWrapProfile(KalDispRepTDataWall& data, double cut,
                                                             std::unique_ptr<KalGeProfile>& profile, bool& hidden) const
{
    profile.reset();
    const auto* properties = KalDbDispPropsWallPlan::cast(data.displayProps);
    const KalDispCompEnt* outline = properties != nullptr ? properties->shrinkWrapProps() : nullptr;
    const KalDispCompHatch* hatch = properties != nullptr ? properties->shrinkWrapHatchProps() : nullptr;
    // Hidden also where the stream filters the component's layer: the component boundaries must then show.
    hidden = !data.stream->isVisible(outline);
    const bool hatchShown = hatch != nullptr && hatch->isVisible();
    if (hidden && !hatchShown)
        return Hosk::eOk;
    profile = std::make_unique<KalGeProfile>();
    const Hosk::ErrorStatus status =
        data.wall->getWallShrinkWrap(*profile, cut, KalWallPlanDrawSwitches::of(properties).shrinkWrap(true));
    if (!hidden && profile->isEmpty())
        profile.reset();
    return status;
}

// Draws the visible component segments of the outline and skips segments of other classes. The
// caller may pass a profile that was made for the hatch alone; the test of the pushed component
// then keeps its outline from being drawn.
void KalDbDispRepWallPlan::drawShrinkWrap(KalDispRepTDataWall& data, const KalGeProfile* profile) const
{
    const auto* properties = KalDbDispPropsWallPlan::cast(data.displayProps);
    if (profile == nullptr || properties == nullptr)
        return;
    const KalPushedDisplayComponent pushed(
        *data.stream, shrinkWrapPush(data, properties->shrinkWrapProps(), KalByMaterial::kLinework));
    if (!pushed.shown())
        return;
    for (const auto& ring : profile->rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            const auto* segment = KalGeCompSegment::cast(ring->segmentAt(index));
            if (segment == nullptr || !segment->isVisible())
                continue;
            data.stream->pushGsMarker(segment->gsMarker());
            segment->stream(*data.stream);
            static_cast<void>(data.stream->popGsMarker());
        }
    }
}

// Called even when everything succeeded; the status covers the draw as a whole, while the profile
// holds the errors gathered from the cut.
void KalDbDispRepWallPlan::drawWarnings(KalDispRepTDataWall& data, Hosk::ErrorStatus status,
                                        const KalGeProfile& errors) const
{
    addAllSectionsBadWarning(data, status);
    drawWallWarnings(data, &errors);
}

Hosk::ErrorStatus KalDbDispRepWallPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepWall>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWallPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWall>(this, filer);
}

// Lets the caller avoid copying a profile when no arc needs straightening. A null profile has
// none.
bool KalWallPlanDisplay::isProfileHasAlmostFlatArcs(const KalGeProfile* profile)
{
    if (profile == nullptr)
        return false;
    for (const auto& ring : profile->rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            if (const KalGeSegment2d* segment = ring->segmentAt(index); segment != nullptr && isAlmostFlatArc(*segment))
                return true;
        }
    }
    return false;
}

// Changes the profile in place, so callers that still need the arcs must pass a copy. It uses the
// same test as the check above, so after it that check finds nothing more.
void KalWallPlanDisplay::replaceFlatArcsInProfile(KalGeProfile& profile)
{
    for (const auto& ring : profile.rings()) {
        for (int index = 0; index < ring->count(); ++index) {
            KalGeSegment2d* segment = ring->segmentAt(index);
            // Only the curve is exchanged; the new line keeps both end points, so the ring stays
            // connected to its neighbouring segments.
            if (segment != nullptr && isAlmostFlatArc(*segment))
                segment->setCurve(std::make_unique<ZyGeLineSeg2d>(segment->startPoint(), segment->endPoint()));
        }
    }
}

// Streams the profile one island at a time, an outer ring with the holes that follow it. Ring
// areas of 100, -10, -5 and 40 give two fills: the first three rings together, then the last.
// Holes must therefore come right after their outer ring. The rings are only borrowed and return
// to the profile in their order.
void KalWallPlanDisplay::streamSolidFill(KalStreamHosk& stream, const KalDispCompHatch& hatch, KalGeProfile& profile)
{
    KalGeProfile island;
    // Streams the gathered rings and gives them back to the profile, which also empties the island
    // for the next one. With nothing gathered, as before the first ring, it does nothing.
    const auto streamIsland = [&] {
        if (island.isEmpty())
            return;
        stream.streamByMaterialHatch(&hatch, island, hatch.pattern());
        profile.transferRingsFrom(island);
    };
    KalGeProfile remaining;
    // The profile has to be emptied first, since the finished islands are put back into it while
    // the loop still runs.
    remaining.transferRingsFrom(profile);
    while (!remaining.isEmpty()) {
        std::unique_ptr<KalGeRing> ring = remaining.popRingAt(0);
        // A ring that isn't a hole starts a new island, so the one gathered so far is finished
        // first; a negative area marks a hole, which stays with the current island.
        if (ring->area() >= 0.0)
            streamIsland();
        static_cast<void>(island.addRing(ring));
    }
    // The last island has no ring after it to set it off; without this call it would be neither
    // filled nor returned to the profile.
    streamIsland();
}
