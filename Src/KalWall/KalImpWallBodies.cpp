// The wall's solid model: one body per style component, built from the plan outlines band by band and then
// reshaped by the custom geometry, the roof and floor lines, the merged walls and the interfering entities;
// and the shrink-wrap body that unites them. Results are kept in the wall's graphics cache.
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalWallBodyStrings.h"
#include "KalWall/KalWallGraphicsCacheData.h"

#include "App/QuintorApp.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpeningEndcaps/KalWallBodyOpeningCutter.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallPlan/KalWallPlanStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "App/KalBaseServices.h"
#include "Modeler/KalMaterialUtils.h"
#include "Modeler/KalModelerUtils.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalGeTol.h"
#include "Relations/KalBlockRefTransform.h"
#include "Relations/KalObjRelGraph.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"
#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyRxDictionary.h"
#include "ZyRxSystemRegistry.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The point tolerance of every body operation of the wall.
constexpr double kBodyTolerance = 1e-6;
// The warning-cache flag that tells whether the last body request was answered from the cache.
constexpr int kBodyWarningCacheFlag = 1001;
// The margin of a body's box in units of the modeler's absolute epsilon.
constexpr double kBoxMarginInEpsilons = 10.0;
// An opening that interferes cuts this many wall widths deep.
constexpr double kOpeningCutDepthInWidths = 6.0;
// The extrusion direction code of a plan outline extruded upward, for the material marks.
constexpr int kExtrusionUpward = 2;

// The bits of the body cache key. The component-body key and its mask; then the bits of the shrink-wrap body.
enum BodyKeyBit : std::uint32_t {
    kKeySingleBody = 0x4,
    kKeySubtractMerges = 0x400,
    kKeyCutOpenings = 0x800,
    kKeySubtractInterference = 0x1000,
    kKeyBodyModifiers = 0x20000,
    kKeyOpeningEndcaps = 0x80000,
    // Bodies built in the merging mode of the plan view are another result.
    kKeyMergeComponents = 0x100000,
    kShrinkKeySubtractMerges = 0x2000,
    kShrinkKeyCutOpenings = 0x4000,
    kShrinkKeySubtractInterference = 0x8000,
    kShrinkKeyBodyModifiers = 0x10000,
};
constexpr std::uint32_t kComponentKeyMask = kKeySingleBody | kKeySubtractMerges | kKeyCutOpenings |
                                            kKeySubtractInterference | kKeyBodyModifiers | kKeyOpeningEndcaps |
                                            kKeyMergeComponents;
constexpr std::uint32_t kShrinkKeyMask = KalWallGraphicsCacheData::kShrinkWrapBodyFlag | kShrinkKeySubtractMerges |
                                         kShrinkKeyCutOpenings | kShrinkKeySubtractInterference |
                                         kShrinkKeyBodyModifiers;

std::uint32_t componentKey(const KalWallBodySwitches& switches)
{
    std::uint32_t key = 0;
    const std::pair<bool, BodyKeyBit> bits[] = {
        {switches.singleBody, kKeySingleBody},
        {switches.subtractMerges, kKeySubtractMerges},
        {switches.cutOpenings, kKeyCutOpenings},
        {switches.subtractInterference, kKeySubtractInterference},
        {switches.applyBodyModifiers, kKeyBodyModifiers},
        {switches.applyOpeningEndcaps, kKeyOpeningEndcaps},
        {switches.mergeComponents, kKeyMergeComponents},
    };
    for (const auto& [on, bit] : bits) {
        if (on) {
            key |= bit;
        }
    }
    return key;
}

std::uint32_t shrinkWrapKey(const KalWallShrinkWrapBodySwitches& switches)
{
    std::uint32_t key = KalWallGraphicsCacheData::kShrinkWrapBodyFlag;
    const std::pair<bool, BodyKeyBit> bits[] = {
        {switches.subtractMerges, kShrinkKeySubtractMerges},
        {switches.cutOpenings, kShrinkKeyCutOpenings},
        {switches.subtractInterference, kShrinkKeySubtractInterference},
        {switches.applyBodyModifiers, kShrinkKeyBodyModifiers},
    };
    for (const auto& [on, bit] : bits) {
        if (on) {
            key |= bit;
        }
    }
    return key;
}

std::unique_ptr<Moldex::Body> copyOf(const Moldex::Body* body)
{
    return body != nullptr ? std::make_unique<Moldex::Body>(*body) : nullptr;
}

// Restores the global point tolerance and closes the wall's style on every way out, a modeler error that
// reaches the caller included. The style is opened apart from the wall's own open style, which the plan
// views of the bands open and close in turn.
class BodyRequestScope {
public:
    explicit BodyRequestScope(const KalImpWall& wall)
        : m_savedPoint(ZyGeContext::gTol.equalPoint()), m_style(wall.styleId(), ZyDb::kForRead)
    {
    }
    ~BodyRequestScope() { ZyGeContext::gTol.setEqualPoint(m_savedPoint); }
    BodyRequestScope(const BodyRequestScope&) = delete;
    BodyRequestScope& operator=(const BodyRequestScope&) = delete;
    const KalDbWallStyle* style() const { return m_style.openStatus() == Hosk::eOk ? m_style.object() : nullptr; }

private:
    double m_savedPoint;
    ZyDbObjectPointer<KalDbWallStyle> m_style;
};

// Deletes a temporary cleanup graph of the wall on every way out, a modeler error that reaches the caller
// included; cleanupGraph, once the graph has served, does so earlier.
class TemporaryGraphScope {
public:
    TemporaryGraphScope(KalImpWall& wall, std::unique_ptr<KalWallSystemGraph>& graph) : m_wall(wall), m_graph(graph) {}
    ~TemporaryGraphScope() { m_wall.cleanupGraph(m_graph); }
    TemporaryGraphScope(const TemporaryGraphScope&) = delete;
    TemporaryGraphScope& operator=(const TemporaryGraphScope&) = delete;

private:
    KalImpWall& m_wall;
    std::unique_ptr<KalWallSystemGraph>& m_graph;
};

// Whether a warning is one that building the bodies gives, told by its text, which every such warning ends
// with whatever component or opening its title names.
bool isBodyBuildWarning(const std::vector<std::wstring>& texts)
{
    if (texts.size() < 2) {
        return false;
    }
    for (const unsigned text :
         {kBodyModifierNotAddedText, kBodyModifierNotSubtractedText, kRoofFloorNotAppliedText, kOpeningsNotCutText}) {
        if (texts[1] == QuintorApp::sStringFromResource(text, 0).str()) {
            return true;
        }
    }
    return false;
}

// Runs a Boolean step of the modeler; on its error the body is put back as it was and false is answered.
template <class Step>
bool guardedStep(Moldex::Body& body, Step step)
{
    const Moldex::Body before = body;
    try {
        step(body);
        return true;
    } catch (const Moldex::ErrorCode& error) {
        KalModelerUtils::displayFailedBodyMsg(error);
        body = before;
        return false;
    }
}

// The style index of a record's component, or nothing when the style has no such component.
std::optional<int> componentIndexOf(const KalDbWallStyle& style, const KalWallCustomGeometry& record)
{
    int index = -1;
    if (!style.findComponent(record.componentId(), index) || index < 0 || index >= style.numComponents()) {
        return std::nullopt;
    }
    return index;
}

} // namespace

Hosk::ErrorStatus KalImpWall::getComponentBodies(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                                 const KalWallBodySwitches& switches)
{
    const KalDbWall* wall = dbWall();
    ZyDbDatabase* drawing = database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
    const double deviation = Kal::facetDeviation(drawing);
    const std::uint32_t key = componentKey(switches);
    if (KalWallGraphicsCacheData* cache = graphicsCache().get();
        cache != nullptr && !cache->bodies().empty() &&
        std::fabs(cache->facetDeviation() - deviation) <= ZyGeContext::gTol.equalPoint() &&
        (cache->bodyFlags() & kComponentKeyMask) == key) {
        const std::size_t count = cache->bodies().size() -
                                  ((cache->bodyFlags() & KalWallGraphicsCacheData::kShrinkWrapBodyFlag) != 0 ? 1 : 0);
        if (count > 0) {
            if (wall != nullptr) {
                wall->setWarningCacheFlag(true);
            }
            for (std::size_t index = 0; index < count; ++index) {
                bodies.push_back(copyOf(cache->bodies()[index].get()));
            }
            return Hosk::eOk;
        }
    }
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    wall->setWarningCacheFlag(false);
    // The warnings of building the bodies tell of the last build: a rebuild drops those of the one before and
    // adds again whatever still fails, so that a failure that has passed is no longer shown.
    wall->removeWarnings(isBodyBuildWarning);
    const BodyRequestScope scope(*this);
    const KalDbWallStyle* style = scope.style();
    if (style == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The components that custom geometry replaces are left out of the bands made from the plan.
    std::vector<int> replaced;
    getReplacedComponents(*style, replaced);
    ZyGeContext::gTol.setEqualPoint(kBodyTolerance);

    Hosk::ErrorStatus status = Hosk::eOk;
    if (switches.singleBody) {
        status = buildSingleBody(bodies, *style, replaced);
    } else {
        const KalGeTolOverride drawingTolerance(drawing);
        status = buildComponentBodies(bodies, *style, replaced, switches, drawing);
    }

    KalWallGraphicsCacheData* cache = graphicsCache().get();
    if (status == Hosk::eOk && switches.useCache && cache != nullptr) {
        cache->setBodyFlags((cache->bodyFlags() & ~kComponentKeyMask) | key);
        std::unique_ptr<Moldex::Body> shrinkWrap;
        auto& cached = cache->bodies();
        if ((cache->bodyFlags() & KalWallGraphicsCacheData::kShrinkWrapBodyFlag) != 0 && !cached.empty()) {
            shrinkWrap = std::move(cached.back());
        }
        cached.clear();
        for (const auto& body : bodies) {
            cached.push_back(copyOf(body.get()));
        }
        if ((cache->bodyFlags() & KalWallGraphicsCacheData::kShrinkWrapBodyFlag) != 0) {
            cached.push_back(std::move(shrinkWrap));
        }
        cache->setFacetDeviation(deviation);
    }
    return status;
}

Hosk::ErrorStatus KalImpWall::buildSingleBody(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                              const KalDbWallStyle& style, const std::vector<int>& replaced)
{
    auto body = std::make_unique<Moldex::Body>();
    Hosk::ErrorStatus status = Hosk::eOk;
    if (static_cast<int>(replaced.size()) != style.numComponents()) {
        getWallProfileBody(*body, false, style, 0.0);
    }
    for (int index = 0; index < customGeometryCount(); ++index) {
        const KalWallCustomGeometry* record = getCustomGeometryComponent(index);
        const std::optional<int> component =
            record != nullptr ? componentIndexOf(style, *record) : std::optional<int>();
        if (!component || record->operationType() == KalWallCustomGeometry::kSubtractive) {
            continue;
        }
        Moldex::Body custom;
        if (record->getBody(custom, dbWall(), &style) != Hosk::eOk) {
            continue;
        }
        try {
            *body += custom;
        } catch (const Moldex::ErrorCode& error) {
            KalModelerUtils::displayFailedBodyMsg(error);
            addWarningData(kBodyModifierNotAddedTitle, kBodyModifierNotAddedText, &style, *component);
            body->init();
            status = Hosk::eInvalidInput;
        }
    }
    if (body->vertexCount() == 0) {
        status = Hosk::eInvalidInput;
    }
    bodies.push_back(std::move(body));
    return status;
}

namespace {

// Unites the slabs of one component into its body; a slab whose union fails is left out.
std::unique_ptr<Moldex::Body> uniteSlabs(std::vector<std::unique_ptr<Moldex::Body>>& slabs, Hosk::ErrorStatus& status)
{
    if (slabs.empty()) {
        return nullptr;
    }
    if (slabs.size() == 1) {
        return std::move(slabs.front());
    }
    auto body = std::make_unique<Moldex::Body>();
    for (const auto& slab : slabs) {
        if (!guardedStep(*body, [&](Moldex::Body& united) { united += *slab; })) {
            status = Hosk::eInvalidInput;
        }
    }
    slabs.clear();
    return body;
}

// A ring encloses nothing when its mean width, its area over half its length, is within the tolerance: what the
// clip of a short section leaves of a component that the walls crossing it take whole, spikes out and back
// along the same lines or a hairline.
bool enclosesNothing(const KalGeRing& ring, double tolerance)
{
    return std::fabs(ring.area()) <= tolerance * 0.5 * ring.length();
}

// Arcs at joints of curved walls. Each slab facets its arcs on its own, and chords of one circle drawn between
// different points cross each other: where the outlines of two components, of one wall or of two walls at a
// joint, meet along an arc, the one on the arc's inner side then reaches over the other's chords. So there
// every outline with an arc on a circle takes a vertex at each point where an arc of that circle ends in
// any outline of the band, and all are faceted from one direction of the cleanup graph's plane; the chords
// of the two sides are then the same.
constexpr double kArcEndTolerance = 100.0 * kBodyTolerance;

const ZyGeCircArc2d* arcOf(const KalGeSegment2d& segment)
{
    return segment.isArc() ? static_cast<const ZyGeCircArc2d*>(segment.curvePtr()) : nullptr;
}

// A point where an arc ends, with its circle.
struct ArcEnd {
    ZyGePoint2d centre;
    double radius;
    ZyGePoint2d point;
};

bool onCircleOf(const ArcEnd& end, const ZyGeCircArc2d& arc)
{
    return end.centre.distanceTo(arc.center()) <= kArcEndTolerance &&
           std::fabs(end.radius - arc.radius()) <= kArcEndTolerance;
}

void collectArcEnds(const KalGeProfile& outline, std::vector<ArcEnd>& ends)
{
    for (const KalGeRing* ring : outline.rings()) {
        for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            if (const ZyGeCircArc2d* arc = arcOf(*segment)) {
                for (const ZyGePoint2d& point : {segment->startPoint(), segment->endPoint()}) {
                    const ArcEnd end{arc->center(), arc->radius(), point};
                    const bool known = std::any_of(ends.begin(), ends.end(), [&](const ArcEnd& other) {
                        return onCircleOf(other, *arc) && other.point.distanceTo(point) <= kArcEndTolerance;
                    });
                    if (!known) {
                        ends.push_back(end);
                    }
                }
            }
        }
    }
}

bool hasArc(const KalGeProfile& outline)
{
    for (const KalGeRing* ring : outline.rings()) {
        for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
            if (ring->segmentAt(index)->isArc()) {
                return true;
            }
        }
    }
    return false;
}

// Splits each arc where an arc of its circle ends inside it.
void splitArcsAtEnds(KalGeProfile& outline, const std::vector<ArcEnd>& ends)
{
    for (KalGeRing* ring : outline.rings()) {
        for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
            for (const ArcEnd& end : ends) {
                KalGeSegment2d* segment = ring->segmentAt(index);
                const ZyGeCircArc2d* arc = arcOf(*segment);
                if (arc == nullptr || !onCircleOf(end, *arc)) {
                    continue;
                }
                // The first piece stays at this index and is tried against the other ends; the rest comes next.
                if (std::unique_ptr<KalGeSegment2d> rest = segment->split(end.point, kArcEndTolerance)) {
                    ring->insertSegmentAt(index + 1, std::move(rest));
                }
            }
        }
    }
}

// How the arcs of a section's slabs are faceted: turned into the graph's directions for the extrusion and
// back, and with vertices where the band's arcs end. A slab without arcs is extruded as it stands.
struct ArcFacets {
    ZyGeMatrix3d toGraph;
    ZyGeMatrix3d fromGraph;
    std::vector<ArcEnd> ends;
};

// The turn (and mirror) about Z that takes the wall's directions into those of the graph; none when the two
// differ otherwise too, in scale or in what is up, where arcs would not stay arcs or slabs not stand upright.
ZyGeMatrix3d directionsIntoGraph(const ZyGeMatrix3d& graphToWall)
{
    ZyGeMatrix3d turn = graphToWall.inverse();
    turn.setTranslation(ZyGeVector3d::kIdentity);
    const ZyGeVector3d x(turn(0, 0), turn(1, 0), turn(2, 0));
    const ZyGeVector3d y(turn(0, 1), turn(1, 1), turn(2, 1));
    constexpr double kOrthonormal = 1e-9;
    if (std::fabs(x.length() - 1.0) > kOrthonormal || std::fabs(y.length() - 1.0) > kOrthonormal ||
        std::fabs(x.dotProduct(y)) > kOrthonormal || std::fabs(turn(2, 0)) > kOrthonormal ||
        std::fabs(turn(2, 1)) > kOrthonormal || std::fabs(turn(0, 2)) > kOrthonormal ||
        std::fabs(turn(1, 2)) > kOrthonormal || std::fabs(turn(2, 2) - 1.0) > kOrthonormal) {
        return ZyGeMatrix3d();
    }
    return turn;
}

// The extrusion of a profile, through the graph's directions when its arcs are matched.
void extrudeProfile(const KalGeProfile& profile, const ZyGeVector3d& height, double deviation, int maxFacets,
                    const ArcFacets* facets, Moldex::Body& slab)
{
    if (facets == nullptr || !hasArc(profile)) {
        static_cast<void>(profile.getExtrusion(slab, height, deviation, maxFacets));
        return;
    }
    KalGeProfile turned(profile);
    turned.transformBy(facets->toGraph);
    turned.consistentlyOrientRings();
    static_cast<void>(turned.getExtrusion(slab, height, deviation, maxFacets));
    if (slab.vertexCount() > 0) {
        slab.transform(Moldex::toMoldex(facets->fromGraph));
    }
}

// The slab of one plan outline through a band: extruded upward from the band's bottom, cleaned once when the
// outline as it stands gives no solid, and tried once more without the rings that enclose nothing, as drawn or
// as faceted. Null when none gives one; `empty` tells that every ring enclosed nothing as drawn, so that the
// component has no material here.
std::unique_ptr<Moldex::Body> extrudeOutline(const KalGeProfile& outline, double bottom, double top, double deviation,
                                             int maxFacets, const ArcFacets* facets, bool& empty)
{
    empty = false;
    const auto prepared = [&]() {
        auto profile = std::make_unique<KalGeProfile>(outline);
        profile->joinColinearSegments();
        if (facets != nullptr) {
            splitArcsAtEnds(*profile, facets->ends);
        }
        return profile;
    };
    std::unique_ptr<KalGeProfile> profile = prepared();
    if (profile->rings().empty()) {
        return nullptr;
    }
    profile->consistentlyOrientRings();
    const ZyGeVector3d height(0.0, 0.0, top - bottom);
    auto slab = std::make_unique<Moldex::Body>();
    extrudeProfile(*profile, height, deviation, maxFacets, facets, *slab);
    if (slab->vertexCount() == 0) {
        if (std::unique_ptr<KalGeProfile> cleaned = profile->offsetUniform(0.0)) {
            profile = std::move(cleaned);
            slab->init();
            extrudeProfile(*profile, height, deviation, maxFacets, facets, *slab);
        }
    }
    if (slab->vertexCount() == 0) {
        profile = prepared();
        const int ringCount = profile->count();
        bool droppedHairline = false;
        for (int index = ringCount - 1; index >= 0; --index) {
            // A ring thinner than the facet deviation encloses nothing once faceted, as a hairline between a
            // short closing line and the arc it cuts off does, and gives the extrusion nothing to hold; but a
            // component left with rings of such a kind alone does not count as having no material.
            const KalGeRing& ring = *profile->ringAt(index);
            if (enclosesNothing(ring, kBodyTolerance)) {
                profile->removeRingAt(index);
            } else if (enclosesNothing(ring, deviation)) {
                profile->removeRingAt(index);
                droppedHairline = true;
            }
        }
        empty = profile->count() == 0 && !droppedHairline;
        if (profile->count() == 0 || profile->count() == ringCount) {
            return nullptr;
        }
        profile->consistentlyOrientRings();
        slab->init();
        extrudeProfile(*profile, height, deviation, maxFacets, facets, *slab);
    }
    if (slab->vertexCount() == 0) {
        return nullptr;
    }
    KalMaterialUtils::markExtrusionFacesForMaterials(*profile, height, kExtrusionUpward, *slab);
    slab->translate(Moldex::Vector3d(0.0, 0.0, bottom));
    return slab;
}

// The outlines of one component through consecutive bands of a section, extruded as one slab, with the ends
// of the arcs of all those bands.
struct BandRun {
    std::vector<std::unique_ptr<KalGeProfile>> outlines;
    double bottom = 0.0;
    double top = 0.0;
    std::vector<ArcEnd> arcEnds;
};

bool isArcSection(const KalWallSection& section)
{
    return section.baseCurve() != nullptr && section.baseCurve()->isKindOf(ZyGe::kCircArc2d);
}

// Whether arcs may meet at the section's joints: the wall or one of the walls there is curved.
bool meetsAlongArcs(const KalWallSection& section, bool curvedWall)
{
    if (curvedWall) {
        return true;
    }
    for (const bool atStart : {true, false}) {
        const KalWallJoint* joint = section.joint(atStart);
        for (int index = 0; joint != nullptr && index < joint->connectionCount(); ++index) {
            const KalWallSection* other = joint->wallConnection(index)->section;
            if (other != nullptr && other != &section && isArcSection(*other)) {
                return true;
            }
        }
    }
    return false;
}

// While the neighbours' plans are made, the wall's sections hand the wall out as it is open here: a
// neighbour's plan takes this wall's outlines at the joint, and this wall would not open again while it is
// open for write.
class HandOutWall {
public:
    HandOutWall(const std::vector<KalWallSection*>& sections, const KalDbWall* wall)
    {
        for (KalWallSection* section : sections) {
            if (section->transientWall == nullptr) {
                section->transientWall = const_cast<KalDbWall*>(wall);
                m_sections.push_back(section);
            }
        }
    }
    ~HandOutWall()
    {
        for (KalWallSection* section : m_sections) {
            section->transientWall = nullptr;
        }
    }
    HandOutWall(const HandOutWall&) = delete;
    HandOutWall& operator=(const HandOutWall&) = delete;

private:
    std::vector<KalWallSection*> m_sections;
};

// The ends of the arcs of the plan of a section of another wall, or of another section of this one, at the
// elevation (from this wall's bottom), in this wall's coordinates.
void collectSectionArcEnds(const KalImpWall& wall, const KalWallSection& section, const KalImpWall& imp,
                           const KalDbWallStyle& style, const KalWallSection& other, double elevation,
                           const KalGeTol& tolerance, const KalWallPlanSwitches& switches, std::vector<ArcEnd>& ends)
{
    std::vector<int> replaced;
    imp.getReplacedComponents(style, replaced);
    KalWallPlanSection plan;
    static_cast<void>(imp.getSectionPlanView(plan, other, elevation + wall.bottomElevation() - imp.bottomElevation(),
                                             KalImpWall::SectionPlanOpenings(), style,
                                             imp.startingEndcapStyleId(&style), imp.endingEndcapStyleId(&style),
                                             replaced, tolerance, switches, nullptr, false, true, false));
    const ZyGeMatrix3d intoThisWall =
        section.graphToWallMatrix(wall.getEcsInverse()) * other.graphToWallMatrix(imp.getEcsInverse()).inverse();
    for (int entry = 0; entry < plan.componentProfileCount(); ++entry) {
        int component = -1;
        if (const KalGeProfile* outline = plan.getProfileAt(entry, component)) {
            KalGeProfile placed(*outline);
            placed.transformBy(intoThisWall);
            collectArcEnds(placed, ends);
        }
    }
}

// The same for a section at one of the section's joints. A wall that does not open, or whose style does not,
// gives none.
void collectNeighbourArcEnds(const KalImpWall& wall, const KalDbWallStyle& wallStyle, const KalWallSection& section,
                             const KalWallSection& other, double elevation, const KalGeTol& tolerance,
                             const KalWallPlanSwitches& switches, std::vector<ArcEnd>& ends)
{
    if (other.wallId == section.wallId && other.transientWall == section.transientWall) {
        collectSectionArcEnds(wall, section, wall, wallStyle, other, elevation, tolerance, switches, ends);
        return;
    }
    const KalSectionWallPointer otherWall(other);
    if (otherWall.openStatus() != Hosk::eOk || otherWall == nullptr) {
        return;
    }
    const KalImpWall* imp = otherWall->wallImp();
    const ZyDbObjectPointer<KalDbWallStyle> style(imp->styleId(), ZyDb::kForRead);
    if (style.openStatus() == Hosk::eOk) {
        collectSectionArcEnds(wall, section, *imp, *style.object(), other, elevation, tolerance, switches, ends);
    }
}

bool sameOutlines(const std::vector<std::unique_ptr<KalGeProfile>>& first,
                  const std::vector<std::unique_ptr<KalGeProfile>>& second)
{
    if (first.size() != second.size()) {
        return false;
    }
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (!first[index]->isEqualTo(*second[index])) {
            return false;
        }
    }
    return true;
}

} // namespace

Hosk::ErrorStatus KalImpWall::buildComponentBodies(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                                   const KalDbWallStyle& style, const std::vector<int>& replaced,
                                                   const KalWallBodySwitches& switches, ZyDbDatabase* drawing)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    double deviation = 0.0;
    int maxFacets = 0;
    Kal::getFacetDeviationAndMaxFacets(drawing, deviation, maxFacets);
    const int componentCount = style.numComponents();

    // Slabs: each section of the wall's cleanup graph cut into bands at every height where its plan changes,
    // each band's outlines extruded through it, so that every component starts and stops at band boundaries.
    // A neighbour that ends lower changes the cleanup at its joint there, so its heights bound bands too.
    std::unique_ptr<KalWallSystemGraph> temporaryGraph;
    const TemporaryGraphScope graphScope(*this, temporaryGraph);
    std::vector<KalWallSection*> sections;
    if (const KalWallSystemGraph* graph = getGraph(temporaryGraph, style)) {
        getWallSectionsFromWsm(*graph, sections);
    }
    const KalGeTol tolerance(drawing, kBodyTolerance, kBodyTolerance);
    const ZyDbObjectId startEndcapId = startingEndcapStyleId(&style);
    const ZyDbObjectId endEndcapId = endingEndcapStyleId(&style);
    KalWallPlanSwitches planSwitches;
    planSwitches.mergeComponents = switches.mergeComponents;
    std::vector<std::vector<std::unique_ptr<Moldex::Body>>> slabs(static_cast<std::size_t>(componentCount));
    for (const KalWallSection* section : sections) {
        ZyGeDoubleArray heights;
        getAllHeightsForSection(*section, heights);
        getDefinedHeightVariations(heights, style);
        // In a curved wall every later slab of a component takes over the arc facets of its first one in the
        // section, so that the slabs meet facet to facet where they are united.
        const bool matchArcFacets = wallType() == kCurvedWall && heights.length() > 2;
        // Where arcs meet, of this wall's components or at its joints, their slabs share their chords.
        std::optional<ArcFacets> arcFacets;
        if (meetsAlongArcs(*section, wallType() == kCurvedWall)) {
            arcFacets.emplace();
            arcFacets->toGraph = directionsIntoGraph(section->graphToWallMatrix(getEcsInverse()));
            arcFacets->fromGraph = arcFacets->toGraph.inverse();
        }
        std::vector<const Moldex::Body*> firstSlabs(static_cast<std::size_t>(componentCount), nullptr);
        // A component whose outlines stay the same from one band to the next runs on through both in one
        // slab: a height where only other components change (or where a neighbour once changed) is no edge of
        // this one, and each extra union is one more chance for the modeler to fail on faces that coincide.
        std::vector<BandRun> runs(static_cast<std::size_t>(componentCount));
        const auto extrudeRun = [&](int component, BandRun& run) {
            if (arcFacets) {
                arcFacets->ends = std::move(run.arcEnds);
            }
            for (const auto& outline : run.outlines) {
                bool empty = false;
                std::unique_ptr<Moldex::Body> slab = extrudeOutline(*outline, run.bottom, run.top, deviation, maxFacets,
                                                                    arcFacets ? &*arcFacets : nullptr, empty);
                if (slab == nullptr) {
                    if (!empty) {
                        status = Hosk::eInvalidInput;
                    }
                    continue;
                }
                const Moldex::Body*& firstSlab = firstSlabs[static_cast<std::size_t>(component)];
                if (matchArcFacets && firstSlab == nullptr) {
                    firstSlab = slab.get();
                } else if (matchArcFacets) {
                    slab->makeArcTessellationsInExtrusionsCoincide(*firstSlab,
                                                                   Moldex::Vector3d(0.0, 0.0, run.top - run.bottom));
                }
                slabs[static_cast<std::size_t>(component)].push_back(std::move(slab));
            }
            run.outlines.clear();
            run.arcEnds.clear();
        };
        for (int band = 0; band + 1 < heights.length(); ++band) {
            const double bottom = heights[band];
            const double top = heights[band + 1];
            KalWallPlanSection plan;
            static_cast<void>(getSectionPlanView(plan, *section, bottom, SectionPlanOpenings(), style, startEndcapId,
                                                 endEndcapId, replaced, tolerance, planSwitches, nullptr, true, true,
                                                 false));
            std::vector<std::vector<std::unique_ptr<KalGeProfile>>> outlines(static_cast<std::size_t>(componentCount));
            for (int entry = 0; entry < plan.componentProfileCount(); ++entry) {
                int component = -1;
                const KalGeProfile* outline = plan.getProfileAt(entry, component);
                if (outline == nullptr || component < 0 || component >= componentCount) {
                    continue;
                }
                outlines[static_cast<std::size_t>(component)].push_back(std::make_unique<KalGeProfile>(*outline));
            }
            // The ends of the band's arcs: of all this section's components, and of the neighbours there.
            std::vector<ArcEnd> bandArcEnds;
            if (arcFacets) {
                for (const auto& componentOutlines : outlines) {
                    for (const auto& outline : componentOutlines) {
                        collectArcEnds(*outline, bandArcEnds);
                    }
                }
            }
            // A straight wall follows a neighbour's arc only where its own outlines have arcs.
            if (arcFacets && (wallType() == kCurvedWall || !bandArcEnds.empty())) {
                const HandOutWall handOut(sections, dbWall());
                for (const bool atStart : {true, false}) {
                    const KalWallJoint* joint = section->joint(atStart);
                    for (int index = 0; joint != nullptr && index < joint->connectionCount(); ++index) {
                        const KalWallSection* other = joint->wallConnection(index)->section;
                        if (other != nullptr && other != section &&
                            (wallType() == kCurvedWall || isArcSection(*other))) {
                            collectNeighbourArcEnds(*this, style, *section, *other, 0.5 * (bottom + top), tolerance,
                                                    planSwitches, bandArcEnds);
                        }
                    }
                }
            }
            for (int component = 0; component < componentCount; ++component) {
                BandRun& run = runs[static_cast<std::size_t>(component)];
                auto& current = outlines[static_cast<std::size_t>(component)];
                if (!run.outlines.empty() && sameOutlines(run.outlines, current)) {
                    run.top = top;
                } else {
                    extrudeRun(component, run);
                    run.outlines = std::move(current);
                    run.bottom = bottom;
                    run.top = top;
                }
                run.arcEnds.insert(run.arcEnds.end(), bandArcEnds.begin(), bandArcEnds.end());
            }
        }
        for (int component = 0; component < componentCount; ++component) {
            extrudeRun(component, runs[static_cast<std::size_t>(component)]);
        }
    }
    for (auto& componentSlabs : slabs) {
        bodies.push_back(uniteSlabs(componentSlabs, status));
    }

    // Replacements: the custom geometry that takes the place of a component. A sweep that follows the roof
    // and floor lines takes its place before they cut; every other sweep and replacement after them.
    int replacements = 0;
    std::vector<std::pair<const KalWallCustomGeometry*, int>> setAside;
    const auto replace = [&](const KalWallCustomGeometry& record, int component) {
        auto body = std::make_unique<Moldex::Body>();
        static_cast<void>(record.getBody(*body, dbWall(), &style));
        bodies[static_cast<std::size_t>(component)] = std::move(body);
        ++replacements;
    };
    if (switches.applyBodyModifiers) {
        for (int index = 0; index < customGeometryCount(); ++index) {
            const KalWallCustomGeometry* record = getCustomGeometryComponent(index);
            const std::optional<int> component =
                record != nullptr ? componentIndexOf(style, *record) : std::optional<int>();
            if (!component) {
                continue;
            }
            const auto* sweep = KalWallCustomGeometrySweep::cast(record);
            if (sweep != nullptr && sweep->applyWallCutLine()) {
                replace(*record, *component);
            } else if (sweep != nullptr || record->operationType() == KalWallCustomGeometry::kReplace) {
                setAside.emplace_back(record, *component);
            }
        }
    }
    ClipBodies clips;
    applyRoofFloorLines(bodies, style, deviation, maxFacets, clips, status);
    cleanupGraph(temporaryGraph);
    for (const auto& [record, component] : setAside) {
        replace(*record, component);
    }
    // Built from nothing, with the replacements asked for and none made.
    if (switches.applyBodyModifiers && sections.empty() && replacements == 0) {
        status = Hosk::eInvalidInput;
    }
    if (switches.applyBodyModifiers) {
        applyCustomGeometry(bodies, style, KalWallCustomGeometry::kAdditiveCutByOpenings, status);
    }
    if (switches.cutOpenings) {
        cutOpenings(bodies, switches.applyOpeningEndcaps, clips, status);
    }
    if (switches.applyBodyModifiers) {
        applyCustomGeometry(bodies, style, KalWallCustomGeometry::kAdditive, status);
    }
    if (switches.subtractMerges) {
        subtractDirectMergedWalls(bodies, style, status);
        subtractIndirectMergedWalls(bodies, style, status);
    }
    if (status == Hosk::eOk && switches.subtractInterference) {
        std::vector<std::unique_ptr<Moldex::Body>> interference;
        std::vector<std::int32_t> effects;
        getInterferenceBodies(interference, effects);
        for (const auto& cutter : interference) {
            for (auto& body : bodies) {
                if (body != nullptr && !guardedStep(*body, [&](Moldex::Body& cut) { cut -= *cutter; })) {
                    status = Hosk::eInvalidInput;
                }
            }
        }
    }
    return status;
}

void KalImpWall::cutOpenings(std::vector<std::unique_ptr<Moldex::Body>>& bodies, bool applyEndcaps,
                             const ClipBodies& clips, Hosk::ErrorStatus& status) const
{
    const KalDbWall* wall = dbWall();
    std::vector<ZyDbObjectId> openings;
    if (wall != nullptr) {
        wall->getOpeningsFor(openings, true);
    }
    if (openings.empty()) {
        return;
    }
    // The endcaps are trimmed by the same roof and floor clip bodies as the wall.
    constexpr bool kUseCache = true;
    KalWallBodyOpeningCutter cutter(bodies, applyEndcaps, openings, wall, clips.straight.get(), clips.upper.get(),
                                    clips.lower.get(), clips.arcClipped, kUseCache);
    const Hosk::ErrorStatus cut = cutter.createWallOpenings();
    if (cut != Hosk::eOk) {
        addWallWarning({QuintorApp::sStringFromResource(kOpeningsNotCutTitle, 0).str(),
                        QuintorApp::sStringFromResource(kOpeningsNotCutText, 0).str()});
        status = cut;
    }
}

void KalImpWall::applyRoofFloorLines(std::vector<std::unique_ptr<Moldex::Body>>& bodies, const KalDbWallStyle& style,
                                     double deviation, int maxFacets, ClipBodies& clips,
                                     Hosk::ErrorStatus& status) const
{
    if (roofLine() == nullptr && floorLine() == nullptr) {
        return;
    }
    if (const auto* curved = KalImpWallArc::cast(this)) {
        clips.upper = std::make_unique<Moldex::Body>();
        clips.lower = std::make_unique<Moldex::Body>();
        curved->getUpperAndLowerClipBodies(*clips.upper, *clips.lower, style, deviation, maxFacets);
        for (auto& body : bodies) {
            if (body == nullptr) {
                continue;
            }
            bool clipped = true;
            for (const Moldex::Body* clip : {clips.upper.get(), clips.lower.get()}) {
                if (clip->isEmpty()) {
                    continue;
                }
                // A failed subtraction leaves the body as the modeler left it.
                try {
                    *body -= *clip;
                } catch (const Moldex::ErrorCode& error) {
                    KalModelerUtils::displayFailedBodyMsg(error);
                    status = Hosk::eInvalidInput;
                    clipped = false;
                }
            }
            clips.arcClipped = clips.arcClipped || clipped;
        }
        return;
    }
    if (wallType() != kStraightWall) {
        return;
    }
    // The clip body reaches across every body of the wall.
    double lowest = Moldex::kMaxReal;
    double highest = Moldex::kMinReal;
    for (const auto& body : bodies) {
        if (body != nullptr && body->vertexCount() > 0) {
            const Moldex::Interval3d box = body->interval(kBoxMarginInEpsilons * Moldex::gEpsAbs);
            lowest = std::min(lowest, box.lower.y);
            highest = std::max(highest, box.upper.y);
        }
    }
    if (lowest > highest) {
        return;
    }
    clips.straight = std::make_unique<Moldex::Body>();
    getWallProfileBody(*clips.straight, true, style, highest - lowest);
    if (clips.straight->vertexCount() == 0) {
        addWallWarning({QuintorApp::sStringFromResource(kRoofFloorNotAppliedTitle, 0).str(),
                        QuintorApp::sStringFromResource(kRoofFloorNotAppliedText, 0).str(), kWallCleanupWarningHelpId});
        return;
    }
    for (auto& body : bodies) {
        if (body != nullptr && !guardedStep(*body, [&](Moldex::Body& clipped) { clipped *= *clips.straight; })) {
            status = Hosk::eInvalidInput;
        }
    }
}

void KalImpWall::applyCustomGeometry(std::vector<std::unique_ptr<Moldex::Body>>& bodies, const KalDbWallStyle& style,
                                     std::int32_t stage, Hosk::ErrorStatus& status) const
{
    for (int index = 0; index < customGeometryCount(); ++index) {
        const KalWallCustomGeometry* record = getCustomGeometryComponent(index);
        const std::optional<int> component =
            record != nullptr ? componentIndexOf(style, *record) : std::optional<int>();
        if (!component) {
            continue;
        }
        const KalWallCustomGeometry::OperationType operation = record->operationType();
        // The additions that openings cut come first; the plain additions and the subtractions after them,
        // in the order of the records.
        const bool inStage =
            stage == KalWallCustomGeometry::kAdditiveCutByOpenings
                ? operation == KalWallCustomGeometry::kAdditiveCutByOpenings
                : operation == KalWallCustomGeometry::kAdditive || operation == KalWallCustomGeometry::kSubtractive;
        if (!inStage) {
            continue;
        }
        std::unique_ptr<Moldex::Body>& target = bodies[static_cast<std::size_t>(*component)];
        if (operation == KalWallCustomGeometry::kSubtractive && target == nullptr) {
            continue;
        }
        Moldex::Body custom;
        if (record->getBody(custom, dbWall(), &style) != Hosk::eOk) {
            continue;
        }
        if (target == nullptr) {
            target = std::make_unique<Moldex::Body>();
        }
        if (operation == KalWallCustomGeometry::kSubtractive) {
            if (!guardedStep(*target, [&](Moldex::Body& cut) { cut -= custom; })) {
                addWarningData(kBodyModifierNotSubtractedTitle, kBodyModifierNotSubtractedText, &style, *component);
                status = Hosk::eInvalidInput;
            }
        } else if (!guardedStep(*target, [&](Moldex::Body& united) { united += custom; })) {
            addWarningData(kBodyModifierNotAddedTitle, kBodyModifierNotAddedText, &style, *component);
            status = Hosk::eInvalidInput;
        }
    }
}

void KalImpWall::subtractMergedWall(std::vector<std::unique_ptr<Moldex::Body>>& bodies, const KalDbWallStyle& style,
                                    KalDbWall& other, bool strictlyHigher, Hosk::ErrorStatus& status) const
{
    const ZyDbObjectPointer<KalDbWallStyle> otherStyle(other.styleId(), ZyDb::kForRead);
    if (otherStyle.openStatus() != Hosk::eOk) {
        return;
    }
    KalWallBodySwitches otherSwitches;
    otherSwitches.applyBodyModifiers = true;
    otherSwitches.applyOpeningEndcaps = true;
    std::vector<std::unique_ptr<Moldex::Body>> otherBodies;
    if (other.getComponentBodies(otherBodies, otherSwitches) != Hosk::eOk) {
        return;
    }
    const Moldex::Transf3d toThisWall = Moldex::toMoldex(getEcsInverse() * other.wallImp()->ecs());
    for (std::size_t otherIndex = 0; otherIndex < otherBodies.size(); ++otherIndex) {
        Moldex::Body* otherBody = otherBodies[otherIndex].get();
        const KalWallStyleComp* otherComponent = otherStyle->getComponentAt(static_cast<int>(otherIndex));
        if (otherBody == nullptr || otherComponent == nullptr) {
            continue;
        }
        otherBody->transform(toThisWall);
        for (std::size_t index = 0; index < bodies.size(); ++index) {
            const KalWallStyleComp* component = style.getComponentAt(static_cast<int>(index));
            if (bodies[index] == nullptr || component == nullptr) {
                continue;
            }
            // The merging wall loses to the merged one at equal priority; the merged one only to a higher one.
            const bool cut = strictlyHigher ? otherComponent->priority() < component->priority()
                                            : otherComponent->priority() <= component->priority();
            if (cut && !guardedStep(*bodies[index], [&](Moldex::Body& body) { body -= *otherBody; })) {
                status = Hosk::eInvalidInput;
            }
        }
    }
}

void KalImpWall::subtractDirectMergedWalls(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                           const KalDbWallStyle& style, Hosk::ErrorStatus& status) const
{
    for (int index = 0; index < mergedWallCount(); ++index) {
        const KalWallMergeInfo* record = getMergedWallAt(index);
        if (record == nullptr) {
            continue;
        }
        KalDbObjectPointer<KalDbWall> merged(record->wallId(), ZyDb::kForRead);
        if (merged.openStatus() == Hosk::eOk) {
            subtractMergedWall(bodies, style, *merged.object(), false, status);
        }
    }
}

void KalImpWall::subtractIndirectMergedWalls(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                             const KalDbWallStyle& style, Hosk::ErrorStatus& status) const
{
    const ZyDbObject* wall = dbParent();
    KalObjRelGraph* graph = wall != nullptr ? KalBaseServices::objRelGraph(wall->database()) : nullptr;
    if (graph == nullptr) {
        return;
    }
    for (const KalObjReference& reference : graph->getReferencesToMe(wall->objectId())) {
        KalDbObjectPointer<KalDbWall> merging(reference.id, ZyDb::kForRead);
        if (merging.openStatus() != Hosk::eOk) {
            continue;
        }
        bool namesThisWall = false;
        for (int index = 0; index < merging->mergedWallCount() && !namesThisWall; ++index) {
            const KalWallMergeInfo* record = merging->getMergedWallAt(index);
            namesThisWall = record != nullptr && record->wallId() == wall->objectId();
        }
        if (namesThisWall) {
            subtractMergedWall(bodies, style, *merging.object(), true, status);
        }
    }
}

void KalImpWall::getInterferenceBodies(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                       std::vector<std::int32_t>& effects) const
{
    const ZyGeMatrix3d toWall = getEcsInverse();
    for (int index = 0; index < interferingEntityCount(); ++index) {
        const KalWallInterference* record = getInterferingEntityAt(index);
        auto body = std::make_unique<Moldex::Body>();
        if (record == nullptr || record->body(*body) != Hosk::eOk) {
            continue;
        }
        addOpeningCutBody(*record, *body);
        if (body->vertexCount() == 0) {
            continue;
        }
        body->transform(Moldex::toMoldex(toWall));
        bodies.push_back(std::move(body));
        effects.push_back(record->shrinkWrapEffect());
    }
}

void KalImpWall::addOpeningCutBody(const KalWallInterference& record, Moldex::Body& body) const
{
    const KalDbObjectPointer<KalDbOpeningBase> opening(record.entityId(), ZyDb::kForRead);
    if (opening.openStatus() != Hosk::eOk) {
        return;
    }
    // The opening cuts as deep as several walls of this width, so that it goes through whatever it meets.
    double depth = 0.0;
    if (const ZyDbObjectPointer<KalDbWallStyle> style(styleId(), ZyDb::kForRead); style.openStatus() == Hosk::eOk) {
        depth = style->width(instanceWidth());
    }
    if (std::fabs(depth) <= ZyGeContext::gTol.equalPoint()) {
        depth = 1.0;
    }
    Moldex::Body cut;
    if (opening->getCutBody(cut, kOpeningCutDepthInWidths * depth, true, ZyDbObjectId()) != Hosk::eOk) {
        return;
    }
    std::vector<ZyDbObjectId> path;
    if (record.entityBlockRefPath(path) == Hosk::eOk && !path.empty()) {
        cut.transform(Moldex::toMoldex(Kal::modelToWorldTransform(path)));
    }
    // A failed union leaves the record's body as the modeler left it; it is still used.
    try {
        body += cut;
    } catch (const Moldex::ErrorCode& error) {
        KalModelerUtils::displayFailedBodyMsg(error);
    }
}

void KalImpWall::setGsMarkersOnBody(const KalGeRing& ring, Moldex::Body& body)
{
    const ZyGeTol& tolerance = ZyGeContext::gTol;
    for (Moldex::Face* face = body.faceList(); face != nullptr; face = face->next()) {
        Moldex::Edge* edge = face->edgeLoop();
        for (int index = 0; index < face->edgeCount() && edge != nullptr; ++index, edge = edge->next()) {
            if (edge->color() != Moldex::kEdgeColorNone) {
                continue;
            }
            const ZyGePoint2d from = Kal::point3dTo2d(Moldex::toHost(edge->startPoint()));
            const ZyGePoint2d to = Kal::point3dTo2d(Moldex::toHost(edge->endPoint()));
            const bool vertical = from.isEqualTo(to, tolerance);
            std::int32_t marker = 0;
            for (int segmentIndex = 0; segmentIndex < ring.count(); ++segmentIndex) {
                const auto* segment = KalGeCompSegment::cast(ring.segmentAt(segmentIndex));
                if (segment != nullptr && segment->isOn(from, tolerance) &&
                    (vertical || segment->isOn(to, tolerance))) {
                    marker = segment->gsMarker();
                    break;
                }
            }
            edge->setColor(marker, false);
        }
    }
}

Hosk::ErrorStatus KalImpWall::getShrinkWrapBody(Moldex::Body& body, const KalWallShrinkWrapBodySwitches& switches)
{
    ZyDbDatabase* drawing = database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
    const double deviation = Kal::facetDeviation(drawing);
    const std::uint32_t key = shrinkWrapKey(switches);
    KalWallGraphicsCacheData* cache = graphicsCache().get();
    if (cache != nullptr && !cache->bodies().empty() &&
        std::fabs(cache->facetDeviation() - deviation) <= ZyGeContext::gTol.equalPoint() &&
        (cache->bodyFlags() & kShrinkKeyMask) == key && cache->bodies().back() != nullptr) {
        body = *cache->bodies().back();
        return Hosk::eOk;
    }
    KalWallBodySwitches componentSwitches;
    componentSwitches.useCache = switches.useCache && cache != nullptr;
    componentSwitches.subtractMerges = switches.subtractMerges;
    componentSwitches.cutOpenings = switches.cutOpenings;
    componentSwitches.subtractInterference = switches.subtractInterference;
    componentSwitches.applyBodyModifiers = switches.applyBodyModifiers;
    componentSwitches.applyOpeningEndcaps = true;
    std::vector<std::unique_ptr<Moldex::Body>> components;
    const Hosk::ErrorStatus status = getComponentBodies(components, componentSwitches);
    if (status != Hosk::eOk) {
        return status;
    }
    Moldex::Body united = body;
    for (const auto& component : components) {
        if (component == nullptr) {
            continue;
        }
        // A component that cannot be united leaves the body incomplete: the request fails and caches nothing.
        if (!guardedStep(united, [&](Moldex::Body& result) { result += *component; })) {
            return Hosk::eInvalidInput;
        }
    }
    body = std::move(united);
    cache = graphicsCache().get();
    if (switches.useCache && cache != nullptr) {
        auto& cached = cache->bodies();
        if ((cache->bodyFlags() & KalWallGraphicsCacheData::kShrinkWrapBodyFlag) != 0 && !cached.empty()) {
            cached.pop_back();
        }
        cache->setBodyFlags((cache->bodyFlags() & ~kShrinkKeyMask) | key);
        cached.push_back(std::make_unique<Moldex::Body>(body));
    }
    return Hosk::eOk;
}
