// The construction of one wall section: its fields, the joints at its ends, one component set per height
// range with the two face lines of every component, their extensions, priorities and sides, and the
// connections that tie it to its joints.
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Profiles/KalGeCoordinateSystem.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyDbDatabase.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

// Parameter spans shorter than this give no section.
constexpr double kLeastParamSpan = 1e-8;
// The tangents inside a section are taken this fraction of its span away from its ends.
constexpr double kInnerTangentFraction = 1.0 / 20.0;
// Extensions reach this many wall widths: cleanups run along the justification line.
constexpr double kExtensionWidths = 3.0;
// A wall of no width is extended by this fraction of its length instead.
constexpr double kZeroWidthExtensionFraction = 0.25;
// Faces of more segments than this, extensions included, are shaped by modifiers.
constexpr int kPlainFaceSegments = 3;
// The gs markers of the extension segments: 1000 times the component index plus the face's code.
constexpr std::int32_t kMarkerPerComponent = 1000;
constexpr std::int32_t kFirstFaceExtensionCode = 200;
constexpr std::int32_t kSecondFaceExtensionCode = 300;
// Segment positions below this are stored on the extension segments.
constexpr std::int32_t kStoredPositionLimit = 8;

// The result has length one in each case: a missing derivative, or one no longer than the vector
// tolerance, gives the X axis, so no caller divides by zero.
ZyGeVector2d unitTangent(const ZyGeCurve2d& curve, double param)
{
    ZyGeVector2dArray derivatives;
    static_cast<void>(curve.evalPoint(param, 1, derivatives));
    ZyGeVector2d tangent = derivatives.isEmpty() ? ZyGeVector2d::kXAxis : derivatives[0];
    const double length = tangent.length();
    return length > ZyGeContext::gTol.equalVector() ? tangent / length : ZyGeVector2d::kXAxis;
}

// The unit direction of the polyline's first (or last) segment at its start (or end).
bool outlineDirection(const KalGePolyline2d& outline, bool atStart, ZyGeVector2d& direction)
{
    const KalGeSegment2d* segment = atStart ? outline.firstSegment() : outline.lastSegment();
    if (segment == nullptr || segment->curvePtr() == nullptr) {
        // On failure the direction is left untouched, which is why makeFace tests the result
        // before it takes the direction over.
        return false;
    }
    const ZyGeInterval interval = segment->curvePtr()->interval();
    // Both tangents follow the outline's own way, so the one at the start points into the wall and
    // the one at the end points out of it.
    direction = unitTangent(*segment->curvePtr(), atStart ? interval.lowerBound() : interval.upperBound());
    return true;
}

double angleBetween(const ZyGeVector2d& first, const ZyGeVector2d& second)
{
    // Rounding can carry the product of two unit vectors just past 1, where acos gives NaN and two
    // parallel directions would fail the comparison with the limit. Both vectors must have length
    // one.
    const double cosine = std::clamp(first.x * second.x + first.y * second.y, -1.0, 1.0);
    return std::acos(cosine);
}

// A parameter of the cleanup curve as a parameter of the wall's own curve: both run from the wall's start to
// its end over their intervals.
double wallParam(const ZyGeCurve2d& cleanup, const ZyGeCurve2d& own, double param)
{
    const ZyGeInterval from = cleanup.interval();
    const ZyGeInterval to = own.interval();
    const double span = from.upperBound() - from.lowerBound();
    // A cleanup curve without span would divide by zero below, so each parameter falls on the
    // start of the wall's curve.
    if (std::fabs(span) <= kLeastParamSpan) {
        return to.lowerBound();
    }
    // With a cleanup curve over 0 to 10 and an own curve over 0 to 5, parameter 4 lies 0.4 of the
    // way along and becomes 2.
    return to.lowerBound() + (param - from.lowerBound()) / span * (to.upperBound() - to.lowerBound());
}

// An extension of an arc face bends round its circle at most this far, so that it never runs back on itself.
constexpr double kLargestExtensionSweep = std::numbers::pi / 2.0;

// Where a curved wall runs on through a joint, its face goes on there along its circle, as the next piece of the
// wall: the face's extension at that end follows the circle instead of the tangent, so that whatever is cut
// against it beyond the end meets the face where it really lies. A face whose end segment is not an arc keeps
// its straight extension.
void bendExtensionOntoArc(KalGePolyline2d& polyline, bool atStart)
{
    // One extension at each end and at least one body segment between them. The extensions must
    // already be in place, since the first and last segments are taken for them.
    constexpr int kBodyAndExtensions = 3;
    if (polyline.count() < kBodyAndExtensions) {
        return;
    }
    KalGeSegment2d* extension = atStart ? polyline.firstSegment() : polyline.lastSegment();
    const KalGeSegment2d* body = polyline.segmentAt(atStart ? 1 : polyline.count() - 2);
    if (!body->isArc() || body->curvePtr() == nullptr) {
        return;
    }
    const auto& arc = static_cast<const ZyGeCircArc2d&>(*body->curvePtr());
    const double radius = arc.radius();
    // The sweep below is a length divided by this radius.
    if (radius <= ZyGeContext::gTol.equalPoint()) {
        return;
    }
    const ZyGePoint2d centre = arc.center();
    const ZyGePoint2d attached = atStart ? body->startPoint() : body->endPoint();
    // The way the extension leaves the body, from the straight extension that was built along the tangent.
    const ZyGeVector2d outward =
        atStart ? extension->startPoint() - extension->endPoint() : extension->endPoint() - extension->startPoint();
    const ZyGeVector2d radial = attached - centre;
    // The sign of the cross product tells which way round the circle the extension leaves. With
    // the centre at the origin, the body ending at (5, 0) and the extension leaving along (0, 3),
    // it is 15, so the turn is anticlockwise.
    const double turn = radial.x * outward.y - radial.y * outward.x >= 0.0 ? 1.0 : -1.0;
    // The arc is as long as the straight extension was, up to the cap: length 3 on radius 5 sweeps
    // 0.6 radians, while length 6 on radius 2 would sweep 3 and is held to a quarter turn.
    const double sweep = std::min(outward.length() / radius, kLargestExtensionSweep) * turn;
    const double from = std::atan2(radial.y, radial.x);
    const auto onCircle = [&](double angle) {
        return centre + ZyGeVector2d(std::cos(angle), std::sin(angle)) * radius;
    };
    // The arc is built through three points, and the one at half the sweep settles which way round
    // the circle it goes.
    const ZyGePoint2d middle = onCircle(from + sweep / 2.0);
    const ZyGePoint2d free = onCircle(from + sweep);
    // The extension runs along the polyline's way: into the body at the start, out of it at the end.
    auto bent = atStart ? std::make_unique<ZyGeCircArc2d>(free, middle, attached)
                        : std::make_unique<ZyGeCircArc2d>(attached, middle, free);
    extension->setCurve(std::move(bent));
}

// What makeFace hands over for one face. A null outline means that the wall has no such face here.
// The outline and the origin curve are moved out by fill, so an input serves for one face only.
struct FaceInput {
    std::unique_ptr<KalGePolyline2d> outline;
    std::unique_ptr<ZyGeCurve2d> origin;
    std::int32_t marker = 0;
    std::int32_t position = 0;
};

} // namespace

// Adds one straight segment before the polyline and one after it, so a body segment's index grows
// by one and the body then runs from 1 to count - 2. Both directions must point away from the
// body: from a start at (0, 0), direction (-1, 0) and length 3 give a segment from (-3, 0) to (0,
// 0), which still runs the polyline's way.
void KalWallSystemGraph::appendPolylineExtensions(KalGePolyline2d& polyline, const ZyGeVector2d& startDirection,
                                                  const ZyGeVector2d& endDirection, double startLength,
                                                  double endLength, std::int32_t marker, std::int32_t position)
{
    // Both ends are read before the first insertion, after which the first segment is an
    // extension. An empty polyline gets both extensions from the origin.
    const ZyGePoint2d start = polyline.isEmpty() ? ZyGePoint2d::kOrigin : polyline.firstSegment()->startPoint();
    const ZyGePoint2d end = polyline.isEmpty() ? ZyGePoint2d::kOrigin : polyline.lastSegment()->endPoint();
    const auto extension = [&](const ZyGePoint2d& from, const ZyGePoint2d& to) {
        auto segment = std::make_unique<KalGeCompSegment>(from, to);
        segment->setGsMarker(marker);
        if (position < kStoredPositionLimit) {
            segment->setPosition(position);
        }
        return segment;
    };
    polyline.insertSegmentAt(0, extension(start + startDirection * startLength, start));
    std::unique_ptr<KalGeSegment2d> last = extension(end, end + endDirection * endLength);
    polyline.insertSegmentAt(polyline.count(), std::move(last));
}

// Returns a section owned by the graph, or null when the piece gives none: too short, no curve,
// both ends on one joint, or turned down by a joint. Up to appendSection the section belongs to
// this method and an early return simply discards it; after that a failure has to take it out of
// the graph again. A null joint is looked up by location, and made if none is found.
KalWallSection* KalWallSystemGraph::addWallSection(KalDbWall& wall, const KalDbWallStyle& style,
                                                   const ZyGeCurve2d& curve, double startParam, double endParam,
                                                   bool cleanup, KalWallJoint* startJoint, KalWallJoint* endJoint,
                                                   bool startOfMainWall, bool endOfMainWall)
{
    if (std::fabs(startParam - endParam) <= kLeastParamSpan) {
        return nullptr;
    }
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    KalImpWall* implementation = wall.wallImp();
    // The wall's heights count from its own base, while the section, its joints and its
    // connections use elevations with this bottom added: a height of 3000 on a bottom of 100 is
    // elevation 3100.
    const double bottom = implementation->bottomElevation();
    const ZyGePoint2d startPoint = curve.evalPoint(startParam);
    const ZyGePoint2d endPoint = curve.evalPoint(endParam);
    // The straight distance between the ends, not the length along the curve: a curved piece that
    // bends back towards its start counts as short.
    const double chord = startPoint.distanceTo(endPoint);
    const double instanceWidth = wall.instanceWidth();
    double startRadius = wall.cleanupRadius();
    double endRadius = startRadius;

    auto made = std::make_unique<KalWallSection>(this);
    // The raw pointer stays good after ownership moves to the graph, as the section itself does
    // not move in memory.
    KalWallSection* section = made.get();
    section->wallId = wall.objectId();
    section->wallStyleId = style.objectId();
    section->setBaseCurve(Kal::getCurveBetweenParams(curve, startParam, endParam));
    section->setParentCurveIsClosed(curve.isClosed());
    section->modifierCount = wall.wallModifierCount();
    section->startParameter = startParam;
    section->endParameter = endParam;
    section->hasFloorOrRoofLine = wall.floorLine() != nullptr || wall.roofLine() != nullptr;
    section->mergedWallIds = mergedWallIdsOf(wall);
    const std::vector<std::uint16_t> replacedIds = replacedComponentIdsOf(wall);
    const auto* arc = dynamic_cast<const KalImpWallArc*>(implementation);
    section->reversedArc = arc != nullptr && arc->isReversed();
    // A wall held in memory only (no id) is read through the section's pointer.
    if (wall.objectId().isNull()) {
        section->transientWall = &wall;
    }
    double lowest = 0.0;
    double highest = 0.0;
    implementation->getMinAndMaxHeight(lowest, highest);
    section->bottomElevation = lowest + bottom;
    section->topElevation = highest + bottom;
    if (!implementation->currentBlockRefId().isNull()) {
        section->setIsInsert(true);
        section->blockReferenceId = implementation->currentBlockRefId();
        section->referencePath = implementation->blockRefPath();
        section->blockTransform = implementation->placementTransform();
    }
    // A wall of a reference drawing remembers that drawing's block in the showing drawing.
    if (wall.database() != nullptr && wall.database() != m_database) {
        section->xrefBlockId = wall.database()->xrefBlockId();
    }
    const bool rightHanded = !section->isBlkInsertMatrixMirrored();
    double rightOffset = 0.0;
    double leftOffset = 0.0;
    // The widths lie to the left and right of the section's way along its base curve. A curved wall gives its
    // face offsets outward from the centre, which for an anticlockwise arc is its right, so the wall's offsets
    // across its way are taken instead, whichever way round the arc runs.
    implementation->KalImpWall::calculateRightAndLeftOffsets(style, rightOffset, leftOffset);
    // With a left offset of 200 and a right offset of -100 the widths are 200 and 100. A mirrored
    // insert exchanges the sides and gives 100 and 200, both still positive.
    section->leftWidth = rightHanded ? leftOffset : -rightOffset;
    section->rightWidth = rightHanded ? -rightOffset : leftOffset;
    if (section->baseCurve() == nullptr) {
        return nullptr;
    }
    section->setStartOfMainWall(startOfMainWall);
    // Only the wall's own ends take the radii set for its start and end; an end where the wall is
    // merely divided keeps the general cleanup radius.
    if (startOfMainWall) {
        startRadius = wall.startCleanupRadius();
    }
    section->setEndOfMainWall(endOfMainWall);
    if (endOfMainWall) {
        endRadius = wall.endCleanupRadius();
    }
    if (section->isInsert()) {
        // A radius of 50 in a block placed at scale 2 counts as 100. The scaling must come before
        // the radii are stored and compared with the chord.
        startRadius *= section->blockTransform.scale();
        endRadius *= section->blockTransform.scale();
    }
    section->startRadius = startRadius;
    section->endRadius = endRadius;
    // A piece no longer than the larger radius is dropped, since that radius at one end would take
    // in the other: a chord of 100 with radii 80 and 120 gives no section. Walls without an id and
    // walls that do not clean up keep even such short pieces.
    if (!wall.objectId().isNull() && !wall.dontCleanup()) {
        const double larger = std::max(startRadius, endRadius);
        if (std::fabs(chord - larger) <= pointTolerance || chord < larger) {
            return nullptr;
        }
    }
    // A wall that does not clean up still gets its joints and connections; the flag goes with
    // them, and its radius then replaces no existing joint.
    const bool effectiveCleanup = cleanup && !wall.dontCleanup();
    // Further joints reported by the lookup are collected here and merged into the chosen joint
    // once the section is connected. The lists stay empty for joints given by the caller.
    std::vector<KalWallJoint*> startOthers;
    std::vector<KalWallJoint*> endOthers;
    if (startJoint == nullptr) {
        startJoint = jointAtLocation(startPoint, section->bottomElevation, section->topElevation, startOthers);
    }
    if (endJoint == nullptr) {
        endJoint = jointAtLocation(endPoint, section->bottomElevation, section->topElevation, endOthers);
    }
    // A section cannot begin and end at one joint. Two null joints also compare equal but are let
    // through, because each end then gets a new joint below.
    if (startJoint != nullptr && startJoint == endJoint) {
        return nullptr;
    }

    // Parameters from 0 to 10 give a step of 0.5, so the inner tangents are taken at 0.5 and 9.5.
    // On a curve they show which way the wall bends off from the joint; they serve the
    // connections, while the tangents at the very ends serve the face extensions.
    const double step = (endParam - startParam) * kInnerTangentFraction;
    const ZyGeVector2d startInner = unitTangent(curve, startParam + step);
    const ZyGeVector2d endInner = unitTangent(curve, endParam - step);
    const ZyGeVector2d startTangent = unitTangent(curve, startParam);
    const ZyGeVector2d endTangent = unitTangent(curve, endParam);

    // The elevations at which the wall's make-up changes, gathered from the style, the floor and
    // roof lines and the openings. Each neighbouring pair becomes one component set, so the order
    // matters.
    ZyGeDoubleArray heights;
    {
        ZyGeDoubleArray defined;
        implementation->getDefinedHeightVariations(defined, style);
        for (int index = 0; index < defined.length(); ++index) {
            static_cast<void>(Kal::insertParamInOrder(heights, defined[index] + bottom, pointTolerance));
        }
    }
    const std::unique_ptr<ZyGeCurve2d> centre = implementation->ecsCenterCurve(style);
    if (centre == nullptr) {
        return nullptr;
    }
    // The wall's own curve may run over another interval than the curve given, so questions put to
    // the wall from here on use these two parameters and not startParam and endParam.
    const double ownStart = wallParam(curve, *centre, startParam);
    const double ownEnd = wallParam(curve, *centre, endParam);
    {
        ZyGeDoubleArray lineHeights;
        implementation->getSectionFloorRoofLinesHeightVariations(ownStart, ownEnd, lineHeights);
        for (int index = 0; index < lineHeights.length(); ++index) {
            static_cast<void>(Kal::insertParamInOrder(heights, lineHeights[index], pointTolerance));
        }
    }
    getSectionOpeningHeightVariations(wall, ownStart, ownEnd, startJoint, endJoint, style, true, heights);

    // The factors are multiplied so that the wall's ecs stands innermost, then the placement of an
    // insert, then the graph's matrix. Another order would place the faces wrongly.
    ZyGeMatrix3d ecs;
    implementation->getEcs(ecs);
    ZyGeMatrix3d toGraph = m_graphMatrix;
    if (section->isInsert()) {
        toGraph = toGraph * section->blockTransform;
    }
    toGraph = toGraph * ecs;
    // A width of 200 at scale 1 gives extensions of 600. A wall without width and 4000 long gives
    // 1000, and so 3000. The scale is needed because the extensions are added to outlines already
    // in graph coordinates.
    double extension = wall.width();
    if (std::fabs(extension) <= pointTolerance) {
        extension = wall.length() * kZeroWidthExtensionFraction;
    }
    extension *= kExtensionWidths * toGraph.scale();

    // Ends at which the wall goes on into its next piece.
    const bool runsOnAtStart = !startOfMainWall || curve.isClosed();
    const bool runsOnAtEnd = !endOfMainWall || curve.isClosed();

    const KalWallHeights wallHeights = implementation->heights();
    // Heights 0, 1000 and 3000 make two ranges. Fewer than two heights make none, and the section
    // is then joined without any component set.
    for (int level = 0; level + 1 < heights.length(); ++level) {
        const double low = heights[level];
        const double high = heights[level + 1];
        auto set = std::make_unique<KalSectionCompSet>();
        set->setHeightRange(low, high);
        // Back to a height above the wall's base, as the style and the wall expect it. Components
        // and faces are read at the bottom of the range, and the openings below at its middle,
        // clear of both limits.
        const double elevation = low - bottom;
        // Midway between the wall's two faces: offsets of 200 and -100 give 50, and a face with an
        // offset below 50 later counts as lying on the right half.
        double centreOffset =
            (style.leftFaceOffsetAtElevation(&wall, elevation) + style.rightFaceOffsetAtElevation(&wall, elevation)) /
            2.0;
        if (!rightHanded) {
            centreOffset = -centreOffset;
        }
        setOpeningParamsInCompSet(wall, style, *centre, *section->baseCurve(), (low + high) / 2.0, ownStart, ownEnd,
                                  toGraph, *set);
        // How many faces hold each priority at either end, and the priorities in the order they
        // were first met. markHalves needs the full counts, so it runs after all faces are made.
        std::map<int, int> startCounts;
        std::map<int, int> endCounts;
        std::vector<int> startOrder;
        std::vector<int> endOrder;
        const auto count = [](std::map<int, int>& counts, std::vector<int>& order, int value) {
            if (counts[value]++ == 0) {
                order.push_back(value);
            }
        };
        // Gathered in a pass of its own, because the edge test below compares each component with
        // all others present at this height.
        std::vector<int> existing;
        for (int component = 0; component < style.numComponents(); ++component) {
            const KalWallStyleComp* styleComponent = style.getComponentAt(component);
            // A component that custom geometry replaces has no faces to clean up.
            if (styleComponent != nullptr && styleComponent->position()->existsAtHeight(elevation, wallHeights) &&
                std::find(replacedIds.begin(), replacedIds.end(), styleComponent->id()) == replacedIds.end()) {
                existing.push_back(component);
            }
        }
        for (const int component : existing) {
            const KalWallStyleComp* styleComponent = style.getComponentAt(component);
            const KalWallStyleCompPos* position = styleComponent->position();
            const auto makeFace = [&](bool leftSide, std::int32_t code, std::int32_t segmentPosition) {
                FaceInput input;
                input.outline = wall.getComponentPline(component, leftSide, style, ownStart, ownEnd, elevation);
                if (input.outline == nullptr) {
                    return input;
                }
                // The outline must be in graph coordinates before it is extended, as the tangents
                // and the extension length already are.
                input.outline->transformBy(toGraph);
                ZyGeVector2d startDirection = startTangent;
                ZyGeVector2d endDirection = endTangent;
                int index = 0;
                double param = 0.0;
                // An outline of one segment is extended along the wall's tangents. One of several
                // segments may end at a slant, and its own end direction is then taken instead.
                if (input.outline->count() > 1 &&
                    input.outline->getParamAtPoint(input.outline->startPoint(), index, param) &&
                    input.outline->getParamAtPoint(input.outline->endPoint(), index, param)) {
                    ZyGeVector2d direction;
                    // An end segment square to the wall or running back, such as the side of a
                    // recess, would send the extension across the wall; the wall's tangent is kept
                    // there.
                    const double limit = std::numbers::pi / 2.0 - KalTol::sLoose;
                    if (outlineDirection(*input.outline, true, direction) &&
                        angleBetween(direction, startTangent) < limit) {
                        startDirection = direction;
                    }
                    if (outlineDirection(*input.outline, false, direction) &&
                        angleBetween(direction, endTangent) < limit) {
                        endDirection = direction;
                    }
                }
                // Component 0 gets 1200 for its first face and 1300 for its second, component 2
                // gets 3200 and 3300.
                input.marker = kMarkerPerComponent * component + kMarkerPerComponent + code;
                input.position = segmentPosition;
                // The start direction points into the wall and is turned round to lead out of it.
                // The bending below replaces the straight extensions made here, so it has to
                // follow.
                appendPolylineExtensions(*input.outline, -startDirection, endDirection, extension, extension,
                                         input.marker, segmentPosition);
                if (runsOnAtStart) {
                    bendExtensionOntoArc(*input.outline, true);
                }
                if (runsOnAtEnd) {
                    bendExtensionOntoArc(*input.outline, false);
                }
                input.origin = KalImpWall::transformCurve(
                    wall.getWallCompCurveInECS(styleComponent->id(), leftSide).get(), toGraph);
                return input;
            };
            FaceInput first = makeFace(false, kFirstFaceExtensionCode, KalGeSegment2d::kPositionMinusY);
            // Without its first face a component is left out altogether, and its second face is
            // not asked for.
            if (first.outline == nullptr) {
                continue;
            }
            int startPriority = KalWallSectionComp::kDefaultPriority;
            int endPriority = KalWallSectionComp::kDefaultPriority;
            int middlePriority = KalWallSectionComp::kDefaultPriority;
            if (wall.getComponentPriorities(component, startPriority, endPriority, middlePriority, &style)) {
                section->setHasPriorityOverrides(true);
            }
            // Set where the component has one priority at both ends and another component present
            // here has that same priority in the style.
            bool edge = false;
            if (startPriority == endPriority) {
                for (const int other : existing) {
                    if (other != component && style.getComponentAt(other)->priority() == startPriority) {
                        edge = true;
                    }
                }
            }
            double offset = position->edgeOffset(instanceWidth);
            if (!rightHanded) {
                offset = -offset;
            }
            double width = position->width(instanceWidth);
            // A negative width is measured the other way, so the offset moves to the band's lower
            // edge: offset 100 and width -30 give faces at 70 and 100. In a mirrored insert the
            // same component gives -70 and -100, its exact mirror image.
            if (width < 0.0) {
                if (!rightHanded) {
                    width = -width;
                }
                offset += width;
            }
            const auto fill = [&](KalWallSectionComp& face, FaceInput& input, bool rightPart, double crossOffset) {
                face.styleComponentIndex = component;
                face.styleComponentId = styleComponent->id();
                face.setRightPart(rightPart);
                // The segments must be counted before the outline is moved away on the next line,
                // and the override edge can be asked for only after setPolyline has looked for it.
                face.setHasModifier(input.outline->count() > kPlainFaceSegments);
                face.setPolyline(std::move(input.outline));
                face.setHasCompOverride(face.polylineHasOverrideEdge());
                face.setOriginCompCurve(std::move(input.origin));
                // The start and end priorities hold at the wall's own ends; where the wall is
                // divided, the middle priority applies.
                face.startPriority = startOfMainWall ? startPriority : middlePriority;
                face.endPriority = endOfMainWall ? endPriority : middlePriority;
                face.setIsEdgeComponent(edge);
                face.crossOffset = crossOffset;
                face.setOnRightWallHalfByLocation(centreOffset > crossOffset);
                count(startCounts, startOrder, face.startPriority);
                count(endCounts, endOrder, face.endPriority);
            };
            auto faceA = std::make_unique<KalWallSectionComp>();
            fill(*faceA, first, rightHanded, offset);
            KalWallSectionComp* a = faceA.get();
            set->appendComponent(std::move(faceA));
            // A component thinner than the tolerance has both faces on one line, so it keeps a
            // single face without a twin.
            if (std::fabs(width) <= pointTolerance) {
                a->setSingleLine(true);
                continue;
            }
            FaceInput second = makeFace(true, kSecondFaceExtensionCode, KalGeSegment2d::kPositionPlusY);
            if (second.outline == nullptr) {
                a->setSingleLine(true);
                continue;
            }
            auto faceB = std::make_unique<KalWallSectionComp>();
            fill(*faceB, second, !rightHanded, rightHanded ? offset + std::fabs(width) : offset - std::fabs(width));
            // Each face points to the other without owning it; the set owns both.
            faceB->twin = a;
            a->twin = faceB.get();
            set->appendComponent(std::move(faceB));
        }
        // Of the faces that share a priority, the half with the smaller offsets counts as the right half.
        const auto markHalves = [&](const std::map<int, int>& counts, const std::vector<int>& order, bool atStart) {
            for (const int value : order) {
                // Half of the faces, rounded down but at least one, are marked: 2 of 4, 1 of 3,
                // and a lone face too. The marks go to the first faces with that priority in the
                // set's order.
                int marks = std::max(1, counts.at(value) / 2);
                for (int index = 0; index < set->componentCount() && marks > 0; ++index) {
                    KalWallSectionComp* face = set->component(index);
                    if (face->priorityAt(atStart) != value) {
                        continue;
                    }
                    if (atStart) {
                        face->setStartOnRightWallHalfByPriority(true);
                    } else {
                        face->setEndOnRightWallHalfByPriority(true);
                    }
                    --marks;
                }
            }
        };
        markHalves(startCounts, startOrder, true);
        markHalves(endCounts, endOrder, false);
        // A range in which no component has a face adds no set, so a section may have fewer sets
        // than ranges.
        if (set->componentCount() > 0) {
            section->appendComponentSet(std::move(set));
        }
    }

    appendSection(std::move(made));
    // A joint whose radius is smaller than this wall's is not enough: a wall of radius 100 at a
    // joint of radius 50 asks for one of its own radius. Walls that do not clean up take any joint
    // found.
    if (startJoint == nullptr || (effectiveCleanup && startRadius > startJoint->radius() + KalTol::sLoose)) {
        startJoint = insertJoint(startPoint, section, startRadius, effectiveCleanup);
    }
    if (endJoint == nullptr || (effectiveCleanup && endRadius > endJoint->radius() + KalTol::sLoose)) {
        endJoint = insertJoint(endPoint, section, endRadius, effectiveCleanup);
    }
    const auto connectionAt = [&](bool atStart) {
        auto connection = std::make_unique<KalWallConnection>();
        connection->section = section;
        connection->isStart = atStart;
        // Both directions lead from the joint into the wall, so the tangent at the end is
        // reversed.
        connection->direction = atStart ? startInner : -endInner;
        double low = 0.0;
        double high = 0.0;
        wall.getElevationsAtParam(*centre, atStart ? ownStart : ownEnd, low, high, true, false);
        // These two come from the wall and still need its bottom added; the heights that follow
        // already include it.
        connection->insertElevationVariation(low + bottom);
        connection->insertElevationVariation(high + bottom);
        for (int index = 0; index < heights.length(); ++index) {
            connection->insertElevationVariation(heights[index]);
        }
        return connection;
    };
    auto startConnection = connectionAt(true);
    auto endConnection = connectionAt(false);
    // The section's pointers are set before the connections are handed over to the joints, which
    // own them from then on.
    section->startConnection = startConnection.get();
    section->endConnection = endConnection.get();
    int result = startJoint->appendWallConnection(std::move(startConnection), effectiveCleanup, this);
    if (result == KalWallJoint::kAppended) {
        result = endJoint->appendWallConnection(std::move(endConnection), effectiveCleanup, this);
    } else {
        // The end connection was never handed over and is destroyed when this method returns, so
        // the section must not go on pointing to it.
        section->endConnection = nullptr;
    }
    // Compares addresses only, so a joint that the graph no longer holds is not read through its
    // pointer.
    const auto inGraph = [this](const KalWallJoint* joint) {
        return std::any_of(m_joints.begin(), m_joints.end(),
                           [joint](const auto& entry) { return entry.get() == joint; });
    };
    if (inGraph(startJoint)) {
        startJoint->mergeJoints(startOthers);
    }
    if (inGraph(endJoint)) {
        endJoint->mergeJoints(endOthers);
    }
    // The section is already gone, so it must neither be touched nor removed a second time.
    if (result == KalWallJoint::kSectionRemoved) {
        return nullptr;
    }
    if (result == KalWallJoint::kAppended) {
        section->updateBoundingBox();
        // The wall's list merely refers to the section, which the graph owns.
        implementation->sectionList().push_back(section);
        return section;
    }
    // Any other result leaves the section in the graph without both its connections, so it is
    // taken out before null is returned.
    removeSectionFromGraph(section, true, false);
    return nullptr;
}
