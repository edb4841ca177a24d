/*
 * Takes entities and loose geometry in local coordinates and turns them into world geometry for
 * the streamWcs overloads, which derived streams override. An entity draw runs inside a DrawScope,
 * picks display representations and lets them call back into the stream, with transforms,
 * properties, masks and markers held on stacks. Geometry is mapped by the top transform, cut by
 * the masks and passed on; the default streamWcs versions break arcs, bodies and shells down into
 * lines. A push that returns false has pushed nothing, so it must not be matched by a pop.
 */
#include "Display/KalStreamHosk.h"

#include "Display/KalDbDispRep.h"
#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDbDispRepSet.h"
#include "Display/KalDispComp.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalDispRepTData.h"
#include "Display/KalGiStreamSink.h"
#include "Display/KalStreamColorToPropsMap.h"
#include "Display/KalStreamMask.h"
#include "Objects/KalDbEntity.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "HoskUtf.h"
#include "ZyDb3dSolid.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbEntity.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyGeArrays.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCompositeCurve2d.h"
#include "ZyGeCompositeCurve3d.h"
#include "ZyGeInterval.h"
#include "ZyGiColorTable.h"

#include "ZyGiDrawContext.h"
#include "ZyGiViewport.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <utility>

ZYRX_DEFINE_MEMBERS(KalStreamHosk, ZyRxObject, ZyRxClassSpec::shortForm());

namespace {

// Two axis images count as equal in length and perpendicular when they agree to this fraction of their
// squared length.
constexpr double kSimilarityTolerance = 1e-9;
constexpr double kDefaultDeviation = 0.01;
constexpr int kMinimumArcChords = 4;

ZyGePoint3d mapPoint(const ZyGeMatrix3d& m, const ZyGePoint3d& p)
{
    return {m.entry[0][0] * p.x + m.entry[0][1] * p.y + m.entry[0][2] * p.z + m.entry[0][3],
            m.entry[1][0] * p.x + m.entry[1][1] * p.y + m.entry[1][2] * p.z + m.entry[1][3],
            m.entry[2][0] * p.x + m.entry[2][1] * p.y + m.entry[2][2] * p.z + m.entry[2][3]};
}

// Leaves out the translation column, so a direction turns and scales with the transform but does
// not move.
ZyGeVector3d mapVector(const ZyGeMatrix3d& m, const ZyGeVector3d& v)
{
    return {m.entry[0][0] * v.x + m.entry[0][1] * v.y + m.entry[0][2] * v.z,
            m.entry[1][0] * v.x + m.entry[1][1] * v.y + m.entry[1][2] * v.z,
            m.entry[2][0] * v.x + m.entry[2][1] * v.y + m.entry[2][2] * v.z};
}

// Lays a world hatch's pattern out in a piece's coordinate system: from the system's point at the pattern
// origin, with every line family turned by the angle the system's x axis makes with the hatch plane's first
// axis. A system that shows the plane from behind, as a mirror does, also reflects the pattern: its angles run
// the other way and each family's next line lies on the other side. The loops stay where they are.
void placePatternBy(ZyGiHatch& hatch, const ZyGeMatrix3d& coordSystem, const ZyGePoint3d& patternOrigin)
{
    // Done before the early return below, so the pattern origin moves even when the system gives
    // no direction to turn by.
    hatch.patternOrigin = mapPoint(coordSystem, patternOrigin);
    const ZyGeVector3d normal = hatch.normal.normal();
    const ZyGeVector3d uAxis = normal.perpVector();
    const ZyGeVector3d vAxis = normal.crossProduct(uAxis);
    const ZyGeVector3d xAxis = mapVector(coordSystem, ZyGeVector3d(1.0, 0.0, 0.0));
    const ZyGeVector3d yAxis = mapVector(coordSystem, ZyGeVector3d(0.0, 1.0, 0.0));
    const double alongU = xAxis.dotProduct(uAxis);
    const double alongV = xAxis.dotProduct(vAxis);
    // A system whose x axis stands on the hatch plane gives no direction in it.
    if (std::hypot(alongU, alongV) <= 1e-12 * std::sqrt(xAxis.lengthSqrd()))
        return;
    // The sign of the 2D cross product of both axes, seen in the hatch plane. With x = (1, 0) and
    // y = (0, -1) it is 1 * -1 - 0 * 0 = -1, so the system is a mirror image.
    const bool reflected = alongU * yAxis.dotProduct(vAxis) - alongV * yAxis.dotProduct(uAxis) < 0.0;
    const double turn = std::atan2(alongV, alongU);
    const double cosTurn = std::cos(turn);
    const double sinTurn = std::sin(turn);
    for (ZyGiHatchLineFamily& family : hatch.pattern.lineFamilies) {
        ZyGePoint2d base = family.basePoint;
        // The reflection has to come before the turn, since it is taken about the plane's first
        // axis. A mirrored family at 30 degrees in a system turned by 90 ends at -30 + 90 = 60
        // degrees. Without a mirror, the same turn takes a base point (1, 0) to (0, 1).
        if (reflected) {
            family.angle = -family.angle;
            base.y = -base.y;
            family.offset.y = -family.offset.y;
        }
        family.angle += turn;
        family.basePoint = ZyGePoint2d(base.x * cosTurn - base.y * sinTurn, base.x * sinTurn + base.y * cosTurn);
    }
}

template <class T>
bool popAbove(std::vector<T>& stack, std::size_t floor)
{
    // At the floor the pop is refused and reported, so a draw that pops once too often cannot
    // remove what its surroundings pushed.
    if (stack.size() <= floor)
        return false;
    stack.pop_back();
    return true;
}

template <class T>
void shrinkTo(std::vector<T>& stack, std::size_t depth)
{
    // Only ever shortens. A stack may already be below the recorded depth, as the transforms are
    // after setBaseXform, and a bare resize would then pad it with default elements.
    if (stack.size() > depth)
        stack.resize(depth);
}

} // namespace

// Records every stack, the insertion transform and the component name when an entity draw begins, and brings
// them back however the draw ends: a name that one entity gives its pieces never reaches the next entity's.
class KalStreamHosk::DrawScope {
public:
    explicit DrawScope(KalStreamHosk& stream)
        : m_stream(stream), m_depths(stream.depths()), m_floor(stream.m_floor), m_insertion(stream.m_insertionXform),
          m_discardedEdgeFaceMask(stream.m_discardedEdgeFaceMask), m_componentName(stream.m_componentName)
    {
        // The old floor was saved by the initialisers above, so it can now rise to the present
        // depths: the pops that follow stop at what was pushed before this draw.
        stream.m_floor = m_depths;
    }
    ~DrawScope()
    {
        // Entries the draw left behind are dropped here, which is why early returns in the drawing
        // methods need no pops of their own.
        m_stream.restoreDepths(m_depths);
        m_stream.m_floor = m_floor;
        m_stream.m_insertionXform = m_insertion;
        m_stream.m_discardedEdgeFaceMask = m_discardedEdgeFaceMask;
        m_stream.m_componentName = m_componentName;
    }
    DrawScope(const DrawScope&) = delete;
    DrawScope& operator=(const DrawScope&) = delete;

    // A representation's draw starts over from the depths the entity's draw reached, under the name in force
    // when the entity's draw began.
    void restart()
    {
        // The floor, not m_depths: by the time this is called it has been raised to include the
        // entity's own entry and its properties, and these must survive from one representation to
        // the next.
        m_stream.restoreDepths(m_stream.m_floor);
        m_stream.m_componentName = m_componentName;
    }

private:
    KalStreamHosk& m_stream;
    Depths m_depths;
    Depths m_floor;
    ZyGeMatrix3d m_insertion;
    std::uint32_t m_discardedEdgeFaceMask;
    std::string m_componentName;
};

namespace {

// Calls the action with the ends of every edge of the shell that is visible or a silhouette; a silhouette
// has no viewer to turn away from in a stream of lines, so it counts as shown.
template <class Action>
void forEachShownEdge(const ZyGiShell& shell, Action action)
{
    std::size_t first = 0;
    for (const std::uint32_t size : shell.faceSizes) {
        for (std::uint32_t corner = 0; corner < size; ++corner) {
            const std::size_t edge = first + corner;
            if (!shell.edgeVisibility.empty() && shell.edgeVisibility[edge] == kZyGiInvisible)
                continue;
            // The modulo closes the face: with four corners, corner 3 pairs with (3 + 1) % 4 = 0.
            const std::size_t next = first + (corner + 1) % size;
            action(shell.vertices[shell.faceVertices[edge]], shell.vertices[shell.faceVertices[next]]);
        }
        // The corners of the faces follow one another in faceVertices, and edgeVisibility uses the
        // same index, so each face begins where the one before it ended. After faces of 4 and 3
        // corners the next starts at 7.
        first += size;
    }
}

// Calls the action with the world ends of each edge of the body that a stream of lines shows: each edge once,
// from the face met first; bridges never, edges between facets of one surface not at all, and those of faces
// whose edges are discarded only where they border a face that is shown.
template <class Discards, class Action>
void forEachDrawnEdge(const Moldex::Body& body, Discards discards, Action action)
{
    // An edge without a face counts as discarded, which also keeps the predicate from being called
    // on a null face.
    const auto discarded = [&](const Moldex::Edge* edge) { return edge->face() == nullptr || discards(*edge->face()); };
    std::set<std::pair<const Moldex::Edge*, const Moldex::Edge*>> drawn;
    for (const Moldex::Face* face = body.faceList(); face != nullptr; face = face->next()) {
        const Moldex::Edge* first = face->edgeLoop();
        const Moldex::Edge* edge = first;
        while (edge != nullptr) {
            if (!edge->isBridge() && !edge->isApprox()) {
                const Moldex::Edge* partner = edge->partner();
                // Ordering the two addresses gives an edge and its partner the same key, so
                // whichever side comes second is found in the set and skipped. An edge without a
                // partner pairs with itself. The pair refers to the variables edge and partner
                // instead of copying them, so it must be used before edge moves on.
                const auto key = std::minmax(edge, partner != nullptr ? partner : edge);
                const bool shown = !discarded(key.first) || !discarded(key.second);
                if (shown && drawn.insert(key).second) {
                    // The face on whose behalf the edge is drawn: this one, unless it gives no edges.
                    const Moldex::Face* owner = !discarded(edge) || partner == nullptr ? face : partner->face();
                    // The owner is not null here: a shown edge has at least one side that is not
                    // discarded, which implies a face, and the partner's face is taken just when
                    // this side is the discarded one.
                    action(Moldex::toHost(edge->startPoint()), Moldex::toHost(edge->endPoint()), *owner);
                }
            }
            edge = edge->next();
            // A closed loop comes back to its first edge, while an open chain runs out at null;
            // both end the walk.
            if (edge == first)
                break;
        }
    }
}

} // namespace

KalStreamHosk::KalStreamHosk(ZyDbDatabase* database)
    : m_database(database), m_transforms{ZyGeMatrix3d::kIdentity},
      m_insertionXform(ZyGeMatrix3d::kIdentity), m_properties{ZyGiProperties{}}
{
    // Taken once the first transform and the first properties are in place, so the floor covers
    // them and no pop can remove them.
    m_floor = depths();
}

KalStreamHosk::~KalStreamHosk() = default;

void KalStreamHosk::stream(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    const ZyGeMatrix3d& transform = currentXform();
    if (m_masks.empty())
        streamWcs(mapPoint(transform, start), mapPoint(transform, end));
    else
        streamClipped(mapPoint(transform, start), mapPoint(transform, end));
}

void KalStreamHosk::stream(const ZyGeCurve3d& curve)
{
    // Arcs go out as arcs so that a derived stream can keep them exact, chains are taken apart
    // curve by curve, and line segments go out as they are. Whatever matches none of these is
    // sampled into chords further down.
    if (curve.isKindOf(ZyGe::kCircArc3d)) {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(curve);
        ZyGiArc drawn;
        drawn.center = arc.center();
        drawn.normal = arc.normal();
        drawn.startVector = (arc.startPoint() - arc.center()).normal();
        drawn.radius = arc.radius();
        drawn.sweep = arc.endAng() - arc.startAng();
        stream(drawn);
        return;
    }
    if (curve.isKindOf(ZyGe::kCompositeCrv3d)) {
        const auto& chain = static_cast<const ZyGeCompositeCurve3d&>(curve);
        for (int index = 0; index < chain.numCurves(); ++index)
            stream(chain.curveAt(index));
        return;
    }
    if (curve.isKindOf(ZyGe::kLineSeg3d)) {
        ZyGePoint3d start;
        ZyGePoint3d end;
        if (curve.hasStartPoint(start) && curve.hasEndPoint(end))
            stream(start, end);
        return;
    }
    ZyGeInterval interval;
    curve.getInterval(interval);
    // An unbounded curve has no ends to sample between, so nothing is drawn for it.
    if (!interval.isBounded())
        return;
    ZyGePoint3dArray points;
    ZyGeDoubleArray params;
    curve.getSamplePoints(interval.lowerBound(), interval.upperBound(), deviationForFacets(), points, params);
    std::vector<ZyGePoint3d> chords;
    for (int index = 0; index < points.length(); ++index)
        chords.push_back(points[index]);
    // A single sample makes no line.
    if (chords.size() > 1)
        stream(chords, false, KalPointListType::kLines);
}

void KalStreamHosk::stream(const ZyGeCurve2d& curve)
{
    if (curve.isKindOf(ZyGe::kCompositeCrv2d)) {
        const auto& chain = static_cast<const ZyGeCompositeCurve2d&>(curve);
        for (int index = 0; index < chain.numCurves(); ++index)
            stream(chain.curveAt(index));
        return;
    }
    // Lifting into 3D reuses the dispatch of the 3D overload, so a flat arc stays an arc. Just the
    // curves that cannot be lifted are sampled here, in the plane z = 0.
    if (const std::unique_ptr<ZyGeCurve3d> lifted = Kal::get3dCurveFrom2d(curve)) {
        stream(*lifted);
        return;
    }
    ZyGeInterval interval;
    curve.getInterval(interval);
    if (!interval.isBounded())
        return;
    ZyGePoint2dArray points;
    ZyGeDoubleArray params;
    curve.getSamplePoints(interval.lowerBound(), interval.upperBound(), deviationForFacets(), points, params);
    std::vector<ZyGePoint3d> chords;
    for (int index = 0; index < points.length(); ++index)
        chords.emplace_back(points[index].x, points[index].y, 0.0);
    if (chords.size() > 1)
        stream(chords, false, KalPointListType::kLines);
}

void KalStreamHosk::stream(const KalGeSegment2d& segment)
{
    if (const ZyGeCurve2d* curve = segment.curvePtr())
        stream(*curve);
}

void KalStreamHosk::streamClipped(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    // Positions along the line run from 0 at its start to 1 at its end. The masks append their
    // crossings in whatever order they find them, hence the sort before neighbours are compared.
    std::vector<double> parameters{0.0, 1.0};
    for (const auto& mask : m_masks)
        mask->crossings(start, end, parameters);
    std::sort(parameters.begin(), parameters.end());
    const ZyGeVector3d along = end - start;
    // Pieces between neighbouring parameters are judged by their middles; neighbours that both stay join up.
    bool open = false;
    double pieceStart = 0.0;
    for (std::size_t index = 0; index + 1 < parameters.size(); ++index) {
        const double from = parameters[index];
        const double to = parameters[index + 1];
        // Two masks that cross the line at the same place give equal parameters; such a piece has
        // no length and would have no meaningful middle.
        if (to <= from)
            continue;
        const ZyGePoint3d middle = start + along * ((from + to) / 2.0);
        const bool hidden =
            std::any_of(m_masks.begin(), m_masks.end(), [&middle](const auto& mask) { return mask->hides(middle); });
        // With crossings at 0.25 and 0.75 the middles are 0.125, 0.5 and 0.875. If only 0.5 is
        // hidden, the line goes out as 0 to 0.25 and 0.75 to 1. If none is hidden, the piece
        // opened at 0 stays open and the line goes out once, whole.
        if (!hidden && !open) {
            open = true;
            pieceStart = from;
        } else if (hidden && open) {
            open = false;
            streamWcs(start + along * pieceStart, start + along * from);
        }
    }
    // The last visible piece has no hidden neighbour to close it, so it is closed here, at the
    // line's own end point.
    if (open)
        streamWcs(start + along * pieceStart, end);
}

void KalStreamHosk::pushMaskProfile(const KalImpMaskProfile& profile)
{
    // The mask is built with the transform in force now. It works in world coordinates from then
    // on, so transforms pushed later move the geometry but not the mask.
    m_masks.push_back(std::make_unique<KalStreamMaskProfile>(profile, currentXform()));
}

bool KalStreamHosk::popMaskProfile()
{
    // Profile and body masks share one stack, so this removes the latest mask of either kind.
    // Pushes and pops must therefore be nested properly.
    return popAbove(m_masks, m_floor.masks);
}

void KalStreamHosk::pushMaskBody(const Moldex::Body& body)
{
    m_masks.push_back(std::make_unique<KalStreamMaskBody>(body, currentXform()));
}

bool KalStreamHosk::popMaskBody()
{
    return popAbove(m_masks, m_floor.masks);
}

void KalStreamHosk::stream(std::span<const ZyGePoint3d> points, bool closed, KalPointListType, const ZyGeVector3d&)
{
    if (points.size() < 2)
        return;
    for (std::size_t index = 0; index + 1 < points.size(); ++index)
        stream(points[index], points[index + 1]);
    // Two points that are called closed would otherwise draw the same line a second time,
    // backwards.
    if (closed && points.size() > 2)
        stream(points.back(), points.front());
}

bool KalStreamHosk::transformIsSimilarity() const
{
    const ZyGeMatrix3d& m = currentXform();
    const ZyGeVector3d x = mapVector(m, {1, 0, 0});
    const ZyGeVector3d y = mapVector(m, {0, 1, 0});
    const ZyGeVector3d z = mapVector(m, {0, 0, 1});
    const double scale = x.lengthSqrd();
    // The tolerance follows the squared scale, so the test is the same for tiny and huge drawings.
    // A uniform scale of 2 gives 4, 4, 4 and passes. Scales of 2, 2, 1 give 4, 4, 1 and fail, even
    // for an arc lying in the xy plane, which then goes out as chords.
    const double tolerance = kSimilarityTolerance * scale;
    return std::abs(y.lengthSqrd() - scale) <= tolerance && std::abs(z.lengthSqrd() - scale) <= tolerance &&
           std::abs(x.dotProduct(y)) <= tolerance && std::abs(y.dotProduct(z)) <= tolerance &&
           std::abs(x.dotProduct(z)) <= tolerance;
}

void KalStreamHosk::stream(const ZyGiArc& arc)
{
    // Masks cut arcs as chords within the deviation.
    if (!m_masks.empty() || !transformIsSimilarity()) {
        streamTessellatedArc(arc);
        return;
    }
    // The arc turns from its start vector towards normal × start; mapping both axes and taking the normal
    // from their images keeps the turn under mirrors.
    const ZyGeMatrix3d& transform = currentXform();
    const ZyGeVector3d side = arc.normal.crossProduct(arc.startVector);
    const ZyGeVector3d mappedStart = mapVector(transform, arc.startVector);
    const ZyGeVector3d mappedSide = mapVector(transform, side);
    // The length of the mapped start vector stands for the scale only when that vector has unit
    // length. A transform that maps everything to zero passes the similarity test, as 0 <= 0, and
    // is stopped by the check that follows, before the division.
    const double scale = std::sqrt(mappedStart.lengthSqrd());
    if (!(scale > 0.0))
        return;
    ZyGiArc world;
    world.center = mapPoint(transform, arc.center);
    world.startVector = mappedStart / scale;
    // With start x, side y and a mirror of x, the images are -x and y, whose cross product is -z.
    // The sweep can then stay positive, because the turn runs the other way about the reversed
    // normal.
    world.normal = mappedStart.crossProduct(mappedSide).normal();
    world.radius = arc.radius * scale;
    world.sweep = arc.sweep;
    streamWcs(world);
}

void KalStreamHosk::streamTessellatedArc(const ZyGiArc& arc)
{
    // Chords within the deviation of the scaled arc: the largest axis scale bounds how far the chord's
    // middle can stray.
    const ZyGeMatrix3d& transform = currentXform();
    double scale = 0.0;
    for (const ZyGeVector3d axis : {ZyGeVector3d(1, 0, 0), ZyGeVector3d(0, 1, 0), ZyGeVector3d(0, 0, 1)})
        scale = std::max(scale, std::sqrt(mapVector(transform, axis).lengthSqrd()));
    const double radius = arc.radius * scale;
    const double sweep = std::min(std::abs(arc.sweep), 2.0 * std::numbers::pi);
    int chords = kMinimumArcChords;
    const double deviation = deviationForFacets();
    // Below this radius the argument of acos could leave its range, and the minimum number of
    // chords already stays close enough.
    if (radius > deviation) {
        // A chord spanning the angle a strays r (1 - cos(a / 2)) from its arc; solving for a gives
        // the largest step. With a radius of 1 and a deviation of 0.01 the step is about 0.283, so
        // a full turn needs 6.283 / 0.283 = 22.2, rounded up to 23 chords.
        const double step = 2.0 * std::acos(1.0 - deviation / radius);
        chords = std::max(chords, static_cast<int>(std::ceil(sweep / step)));
    }
    ZyGePoint3d previous = arc.pointAt(0.0);
    for (int chord = 1; chord <= chords; ++chord) {
        const ZyGePoint3d next = arc.pointAt(sweep * chord / chords);
        // The points are still local: this overload maps them and cuts them by the masks, so
        // neither may be done here as well.
        stream(previous, next);
        previous = next;
    }
}

void KalStreamHosk::stream(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius)
{
    ZyGiArc circle;
    circle.center = center;
    circle.normal = normal.normal();
    // A full circle may start anywhere, so an arbitrary direction perpendicular to the normal will
    // do.
    circle.startVector = circle.normal.perpVector();
    circle.radius = radius;
    circle.sweep = 2.0 * std::numbers::pi;
    stream(circle);
}

void KalStreamHosk::stream(const Moldex::Body& body)
{
    // Works on a copy, since both the transform and the cuts change the body in place. The
    // transform comes first because the masks are in world coordinates.
    Moldex::Body world(body);
    world.transform(Moldex::toMoldex(currentXform()));
    try {
        for (const auto& mask : m_masks)
            mask->cutBody(world);
    } catch (const Moldex::ErrorCode&) {
        // A mask that the modeler cannot take away from the body still hides what lies within it: the body,
        // as the masks before it left it, goes out as its edges, each cut where it passes into a mask.
        forEachDrawnEdge(
            world, [this](const Moldex::Face& face) { return discardsEdgesOf(face); },
            [this](const ZyGePoint3d& start, const ZyGePoint3d& end, const Moldex::Face&) {
                streamClipped(start, end);
            });
        return;
    }
    streamWcs(world);
}

void KalStreamHosk::stream(const Moldex::Body& body, const KalStreamColorToPropsMap* colorMap)
{
    if (colorMap == nullptr || colorMap->isEmpty()) {
        stream(body);
        return;
    }
    Moldex::Body world(body);
    // The cutting repeats that of the overload without colours, but here the outcome is kept in a
    // flag, so that the streaming itself runs outside the try block and an error code thrown there
    // is not mistaken for a failed cut.
    world.transform(Moldex::toMoldex(currentXform()));
    bool cut = true;
    try {
        for (const auto& mask : m_masks)
            mask->cutBody(world);
    } catch (const Moldex::ErrorCode&) {
        cut = false;
    }
    if (cut) {
        streamWcs(world, colorMap);
        return;
    }
    // As for a body without colours, a mask that the modeler cannot take away still hides what lies within it.
    streamColoredEdges(world, *colorMap,
                       [this](const ZyGePoint3d& start, const ZyGePoint3d& end) { streamClipped(start, end); });
}

void KalStreamHosk::streamColoredEdges(const Moldex::Body& body, const KalStreamColorToPropsMap& colorMap,
                                       const std::function<void(const ZyGePoint3d&, const ZyGePoint3d&)>& line)
{
    // Each edge belongs to one colour, that of the face it is drawn for; the colours then go out one by one
    // under their components, those without an entry first and under the current properties.
    std::map<std::int16_t, std::vector<std::pair<ZyGePoint3d, ZyGePoint3d>>> byColor;
    forEachDrawnEdge(
        body, [this](const Moldex::Face& face) { return discardsEdgesOf(face); },
        [&](const ZyGePoint3d& start, const ZyGePoint3d& end, const Moldex::Face& face) {
            // Edges are gathered first and sent later, because the walk meets the colours in mixed
            // order and each colour needs its properties pushed just once.
            byColor[face.color()].emplace_back(start, end);
        });
    for (const auto& [color, edges] : byColor) {
        // Colours that the map knows are left for the second loop; sending them here too would
        // draw them twice.
        if (colorMap.find(color) != nullptr)
            continue;
        for (const auto& [start, end] : edges)
            line(start, end);
    }
    for (const auto& [color, entry] : colorMap.entries()) {
        const auto found = byColor.find(color);
        // When the component is invisible, not applicable or on a filtered layer, the push fails
        // and all edges of that colour are left out.
        if (found == byColor.end() || !pushDisplayProps(entry.component, entry.componentName))
            continue;
        for (const auto& [start, end] : found->second)
            line(start, end);
        // Undoes the push in the loop's condition, so that the next colour starts from the
        // surrounding properties and not from this colour's.
        static_cast<void>(popDisplayProps());
    }
}

void KalStreamHosk::stream(const ZyGiShell& shell)
{
    if (!shell.isValid())
        return;
    // Under masks the shell goes out as separate lines. The vertices are passed on unmapped, since
    // the line overload applies the transform before it clips.
    if (!m_masks.empty()) {
        forEachShownEdge(shell, [this](const ZyGePoint3d& start, const ZyGePoint3d& end) { stream(start, end); });
        return;
    }
    const ZyGeMatrix3d& transform = currentXform();
    ZyGiShell world = shell;
    for (ZyGePoint3d& vertex : world.vertices)
        vertex = mapPoint(transform, vertex);
    streamWcs(world);
}

void KalStreamHosk::streamText(const ZyGiText& text)
{
    const ZyGeMatrix3d& transform = currentXform();
    ZyGiText world = text;
    world.position = mapPoint(transform, text.position);
    const ZyGeVector3d direction = mapVector(transform, text.direction);
    const ZyGeVector3d up = mapVector(transform, text.normal.crossProduct(text.direction));
    // The height grows as the up direction is stretched, not as the text direction is. For a unit
    // direction along x and a transform that scales y by 3, up has length 3 and a height of 2
    // becomes 6.
    world.height = text.height * std::sqrt(up.lengthSqrd() / std::max(text.direction.lengthSqrd(), 1.0));
    world.direction = direction.normal();
    world.normal = direction.crossProduct(up).normal();
    // Glyphs cannot be cut, so a text is left out where a mask hides its insertion point.
    if (std::any_of(m_masks.begin(), m_masks.end(), [&](const auto& mask) { return mask->hides(world.position); }))
        return;
    streamWcs(world);
}

void KalStreamHosk::streamHatch(const ZyGiHatch& hatch)
{
    const ZyGeMatrix3d& transform = currentXform();
    ZyGiHatch world = hatch;
    world.patternOrigin = mapPoint(transform, hatch.patternOrigin);
    const ZyGeVector3d normal = mapVector(transform, hatch.normal);
    // A transform that flattens the normal to nothing leaves no direction to normalise, so the
    // local normal is kept.
    world.normal = normal.isZeroLength() ? hatch.normal : normal.normal();
    const bool mirrored = transform.det() < 0.0;
    for (ZyGiHatchLoop& loop : world.loops) {
        for (ZyGePoint3d& vertex : loop.vertices)
            vertex = mapPoint(transform, vertex);
        // A mirror turns counter-clockwise bulges clockwise about the mapped normal.
        if (mirrored)
            for (double& bulge : loop.bulges)
                bulge = -bulge;
    }
    // Replaces the pattern origin set above. The local origin is passed because the stored system
    // already contains the transform that was current when it was pushed; handing over the mapped
    // one would apply that transform twice.
    if (!m_subObjectCoordSystems.empty())
        placePatternBy(world, m_subObjectCoordSystems.back(), hatch.patternOrigin);
    // Comes after the loops are mapped, as the masks are in world coordinates. A false result
    // means that there is nothing left to send.
    if (!KalStreamMasks::clipHatch(world, m_masks, deviationForFacets()))
        return;
    streamWcs(world);
}

void KalStreamHosk::streamHatch(std::span<const ZyGePoint3d> points, std::span<const double> bulges,
                                const ZyGiHatchPattern& pattern)
{
    ZyGiHatch hatch;
    hatch.pattern = pattern;
    ZyGiHatchLoop loop;
    loop.vertices.assign(points.begin(), points.end());
    loop.bulges.assign(bulges.begin(), bulges.end());
    hatch.loops.push_back(std::move(loop));
    // The points are given in the entity's own coordinate system, so that system is pushed around
    // the call. Without a current entity the identity is used and they count as local coordinates.
    ZyGeMatrix3d ecs = ZyGeMatrix3d::kIdentity;
    if (ent() != nullptr)
        ent()->getEcs(ecs);
    pushXform(ecs);
    streamHatch(hatch);
    static_cast<void>(popXform());
}

void KalStreamHosk::streamHatch(const KalGeProfile& profile, const ZyGiHatchPattern& pattern,
                                const ZyGePoint3d& patternOrigin)
{
    ZyGiHatch hatch;
    hatch.pattern = pattern;
    hatch.patternOrigin = patternOrigin;
    for (const auto& ring : profile.rings()) {
        ZyGiHatchLoop loop;
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            const ZyGePoint2d start = segment->startPoint();
            loop.vertices.emplace_back(start.x, start.y, 0.0);
            // Each bulge belongs to the segment that starts at the vertex of the same index. A
            // ring of four segments thus gives four vertices and four bulges, the last bulge
            // shaping the segment back to the first vertex.
            loop.bulges.push_back(segment->bulge());
        }
        if (!loop.vertices.empty())
            hatch.loops.push_back(std::move(loop));
    }
    if (!hatch.loops.empty())
        streamHatch(hatch);
}

void KalStreamHosk::streamByMaterialHatch(const KalDispCompEnt* component, const KalGeProfile& profile,
                                          const ZyGiHatchPattern& pattern, const ZyGePoint3d& patternOrigin)
{
    // A component that is not to be drawn has pushed nothing, so returning here keeps the pop
    // below matched to a push.
    if (!pushDisplayProps(component))
        return;
    streamHatch(profile, pattern, patternOrigin);
    static_cast<void>(popDisplayProps());
}

// Where the default breakdown ends: arcs, bodies and shells that a derived stream does not handle
// itself arrive here as lines. A stream that overrides just this overload still receives all of
// them.
void KalStreamHosk::streamWcs(const ZyGePoint3d&, const ZyGePoint3d&) {}

void KalStreamHosk::streamWcs(const ZyGiArc& arc)
{
    // Chords within the deviation, in world coordinates.
    const double sweep = std::min(std::abs(arc.sweep), 2.0 * std::numbers::pi);
    int chords = kMinimumArcChords;
    const double deviation = deviationForFacets();
    // The same chord rule as in streamTessellatedArc, without a scale because the radius is
    // already a world length. With a radius of 100 and a deviation of 0.01 the step is about
    // 0.0283, so a full turn takes 223 chords.
    if (arc.radius > deviation)
        chords = std::max(chords, static_cast<int>(std::ceil(sweep / (2.0 * std::acos(1.0 - deviation / arc.radius)))));
    ZyGePoint3d previous = arc.pointAt(0.0);
    for (int chord = 1; chord <= chords; ++chord) {
        const ZyGePoint3d next = arc.pointAt(sweep * chord / chords);
        streamWcs(previous, next);
        previous = next;
    }
}

bool KalStreamHosk::discardsEdgesOf(const Moldex::Face& face) const
{
    // The two bits are independent: either one that is set and fits the face is enough. An edge is
    // still drawn when the face on its other side is kept, as forEachDrawnEdge looks at both
    // sides.
    if ((m_discardedEdgeFaceMask & kDiscardHiddenFaces) != 0 && face.isHidden())
        return true;
    return (m_discardedEdgeFaceMask & kDiscardMitreFaces) != 0 && (face.materialMark() & Moldex::kMarkMitre) != 0;
}

void KalStreamHosk::streamWcs(const Moldex::Body& body)
{
    forEachDrawnEdge(
        body, [this](const Moldex::Face& face) { return discardsEdgesOf(face); },
        [this](const ZyGePoint3d& start, const ZyGePoint3d& end, const Moldex::Face&) { streamWcs(start, end); });
}

void KalStreamHosk::streamWcs(const Moldex::Body& body, const KalStreamColorToPropsMap* colorMap)
{
    if (colorMap == nullptr || colorMap->isEmpty()) {
        streamWcs(body);
        return;
    }
    streamColoredEdges(body, *colorMap,
                       [this](const ZyGePoint3d& start, const ZyGePoint3d& end) { streamWcs(start, end); });
}

void KalStreamHosk::streamWcs(const ZyGiShell& shell)
{
    forEachShownEdge(shell, [this](const ZyGePoint3d& start, const ZyGePoint3d& end) { streamWcs(start, end); });
}

// Texts and hatches have no breakdown into lines here, so a stream that does not override these
// two overloads leaves them out.
void KalStreamHosk::streamWcs(const ZyGiText&) {}

void KalStreamHosk::streamWcs(const ZyGiHatch&) {}

void KalStreamHosk::pushXform(const ZyGeMatrix3d& transform)
{
    // The new transform is applied to points first and the surrounding ones after it. With a move
    // by 10 along x on the stack and a scale of 2 pushed, x = 1 becomes 2 and then 12.
    m_transforms.push_back(m_transforms.back() * transform);
}

bool KalStreamHosk::popXform()
{
    // The bottom entry stays whatever the floor says, because pushXform reads back() without
    // checking for an empty stack.
    return popAbove(m_transforms, std::max<std::size_t>(m_floor.transforms, 1));
}

void KalStreamHosk::setBaseXform(const ZyGeMatrix3d& transform)
{
    // Discards every pushed transform, not just the bottom one, so pushes made before this call
    // must not be popped after it.
    m_transforms.assign(1, transform);
    m_insertionXform = transform;
}

ZyGeMatrix3d KalStreamHosk::inverseXform() const
{
    return currentXform().inverse();
}

void KalStreamHosk::pushEnt(const ZyDbEntity* entity)
{
    m_entities.push_back({entity, {}, false});
}

bool KalStreamHosk::popEnt()
{
    return popAbove(m_entities, m_floor.entities);
}

void KalStreamHosk::pushViewSet(ZyDbObjectId viewSet)
{
    // An entry holds either a set or a list of representations. The null id written by the other
    // overload is what tells representationsFor to use the list.
    m_viewSets.push_back({viewSet, {}});
    viewSetPushed(m_viewSets.size() == 1);
}

void KalStreamHosk::pushViewSet(std::vector<ZyDbObjectId> representations)
{
    m_viewSets.push_back({ZyDbObjectId::kNull, std::move(representations)});
    viewSetPushed(m_viewSets.size() == 1);
}

void KalStreamHosk::viewSetPushed(bool) {}

void KalStreamHosk::pushViewConfig(ZyDbObjectId configuration)
{
    m_viewConfigs.push_back(configuration);
}

bool KalStreamHosk::popViewConfig()
{
    return popAbove(m_viewConfigs, m_floor.viewConfigs);
}

bool KalStreamHosk::popViewSet()
{
    return popAbove(m_viewSets, m_floor.viewSets);
}

void KalStreamHosk::setViewDir(const ZyGeVector3d& direction)
{
    // A zero vector cannot be normalised, so it is ignored and the previous direction stays in
    // force.
    if (!direction.isZeroLength())
        m_viewDirection = direction.normal();
}

void KalStreamHosk::pushSubObjectCoordSystem(const ZyGeMatrix3d& coordSystem)
{
    // Stored together with the transform current at this moment, so later transform pushes and
    // pops leave it where it is.
    m_subObjectCoordSystems.push_back(currentXform() * coordSystem);
}

bool KalStreamHosk::popSubObjectCoordSystem()
{
    return popAbove(m_subObjectCoordSystems, m_floor.subObjectCoordSystems);
}

std::optional<ZyGeMatrix3d> KalStreamHosk::subObjectCoordSystem() const
{
    if (m_subObjectCoordSystems.empty())
        return std::nullopt;
    return m_subObjectCoordSystems.back();
}

void KalStreamHosk::pushGsMarker(std::int64_t marker)
{
    m_markers.push_back(marker);
}

bool KalStreamHosk::popGsMarker()
{
    return popAbove(m_markers, m_floor.markers);
}

void KalStreamHosk::pushGsMarkerTag(const ZyGiMarkerTag& tag)
{
    m_markerTags.push_back(tag);
}

void KalStreamHosk::popGsMarkerTagsTo(std::size_t depth)
{
    // The caller names the depth it wants back, but the floor wins when it is higher: tags pushed
    // outside the running draw stay.
    shrinkTo(m_markerTags, std::max(depth, m_floor.markerTags));
}

void KalStreamHosk::pushResolved(const ZyGiProperties& properties)
{
    // Every property push in this file ends here with a complete set of values. The single-value
    // pushes copy the top entry and change one field, so popping one entry undoes exactly one
    // push.
    m_properties.push_back(properties);
}

bool KalStreamHosk::pushProperties(const ZyGiProperties& properties)
{
    pushResolved(properties);
    return true;
}

bool KalStreamHosk::pushProperties(const ZyDbEntity* entity)
{
    if (entity == nullptr)
        return false;
    ZyGiProperties resolved;
    // Copied before resolving, as the values that properties set by block take. They are offered
    // only inside a block; at top level there is no reference to inherit from, and null is passed
    // instead.
    const ZyGiProperties byBlock = m_properties.back();
    const ZyDbLayerFilter filter{m_filterFrozenLayers, m_filterOffLayers};
    if (!zydbResolveDrawProperties(*entity, m_blockPath.empty() ? nullptr : &byBlock, filter, resolved))
        return false;
    pushResolved(resolved);
    return true;
}

void KalStreamHosk::pushLayer(ZyDbObjectId layer)
{
    ZyGiProperties properties = m_properties.back();
    properties.layer = layer.asRaw();
    pushResolved(properties);
}

void KalStreamHosk::pushColor(const ZyGiColor& color)
{
    ZyGiProperties properties = m_properties.back();
    properties.color = color;
    pushResolved(properties);
}

void KalStreamHosk::pushLinetype(const std::string& name)
{
    ZyGiProperties properties = m_properties.back();
    // The dashes come from the record of that name in the drawing drawn; a name it lacks draws continuous.
    properties.lineType = ZyGiLineType{name, {}};
    ZyDbDatabase* drawing = drawingFor(ent());
    if (drawing != nullptr) {
        ZyDbObjectPointer<ZyDbSymbolTable> linetypes(drawing->linetypeTableId(), ZyDb::kForRead);
        ZyDbObjectId linetypeId;
        if (linetypes.openStatus() == Hosk::eOk && linetypes->getAt(Hosk::fromUtf8(name), linetypeId) == Hosk::eOk)
            properties.lineType.dashes = zydbLineType(linetypeId).dashes;
    }
    pushResolved(properties);
}

void KalStreamHosk::pushLineTypeScale(double scale)
{
    ZyGiProperties properties = m_properties.back();
    properties.lineTypeScale = scale;
    pushResolved(properties);
}

void KalStreamHosk::pushLineWeight(std::int32_t weight)
{
    ZyGiProperties properties = m_properties.back();
    properties.lineWeight = weight;
    pushResolved(properties);
}

void KalStreamHosk::pushFillType(ZyGiFillType fill)
{
    ZyGiProperties properties = m_properties.back();
    properties.fillType = fill;
    pushResolved(properties);
}

bool KalStreamHosk::pushDisplayProps(const KalDispCompEnt* component, const std::string& componentName)
{
    if (component == nullptr || !component->isVisible() || !component->isApplicable())
        return false;
    return pushAppearance(*component, componentName);
}

bool KalStreamHosk::isVisible(const KalDispCompEnt* component) const
{
    if (component == nullptr || !component->isVisible() || !component->isApplicable())
        return false;
    const ZyDbObjectId layerId = component->layer();
    ZyDbObjectPointer<ZyDbLayerTableRecord> layer(layerId, ZyDb::kForRead);
    // A layer that cannot be opened hides nothing: the component then counts as visible, and
    // pushAppearance likewise goes on without the layer.
    return layer.openStatus() != Hosk::eOk || !filtersLayer(*layer.object());
}

bool KalStreamHosk::filtersLayer(const ZyDbLayerTableRecord& layer) const
{
    // Layer zero stands for the entity's own layer, which the entity's draw has already let through.
    if (layer.database() != nullptr && layer.database()->layerZero() == layer.objectId())
        return false;
    return (m_filterOffLayers && layer.isOff()) || (m_filterFrozenLayers && layer.isFrozen());
}

bool KalStreamHosk::pushAppearance(const KalDispCompEnt& appearance, const std::string& componentName)
{
    const KalDispCompEnt* component = &appearance;
    ZyGiProperties properties = m_properties.back();
    const ZyDbObjectId layerId = component->layer();
    ZyDbObjectPointer<ZyDbLayerTableRecord> layer(layerId, ZyDb::kForRead);
    const bool isLayerZero =
        layer.openStatus() == Hosk::eOk && layer->database() != nullptr && layer->database()->layerZero() == layerId;
    // For layer zero, or a layer that cannot be opened, the surrounding layer and its name stay as
    // they are.
    if (layer.openStatus() == Hosk::eOk && !isLayerZero) {
        if (filtersLayer(*layer.object()))
            return false;
        properties.layer = layerId.asRaw();
        properties.layerName = Hosk::toUtf8(layer->getName());
    }
    if (component->colorIndex() != KalDispComp::kInheritedColor)
        properties.color = ZyGiColorTable::color(component->colorIndex());
    // A component's line type by block keeps the one around it, and by layer takes its own layer's (the one
    // around it when it names none); null inherits.
    const ZyDbObjectId linetypeId = component->linetype();
    ZyDbDatabase* linetypeDrawing = linetypeId.database();
    if (linetypeDrawing != nullptr && linetypeId == linetypeDrawing->byLayerLinetype()) {
        // The component's own layer gives the line type only when it was also taken over above, so
        // layer and line type do not come from different sources.
        if (layer.openStatus() == Hosk::eOk && !isLayerZero)
            properties.lineType = zydbLineType(layer->linetypeObjectId());
    } else if (linetypeDrawing == nullptr || linetypeId != linetypeDrawing->byBlockLinetype()) {
        ZyGiLineType lineType = zydbLineType(linetypeId);
        if (!lineType.name.empty())
            properties.lineType = std::move(lineType);
    }
    // Unlike colour, line type and weight, the scale has no value that inherits: the component's
    // replaces the surrounding one each time.
    properties.lineTypeScale = component->linetypeScale();
    // Negative weights are not real widths; they leave the surrounding weight in place, while 0 is
    // taken as a weight.
    if (component->lineWeight() >= 0)
        properties.lineWeight = component->lineWeight();
    if (streamAcceptsComponentAndStyleInfo() && !componentName.empty())
        properties.componentName = componentName;
    pushResolved(properties);
    return true;
}

bool KalStreamHosk::popProperties()
{
    return popAbove(m_properties, std::max<std::size_t>(m_floor.properties, 1));
}

ZyGiProperties KalStreamHosk::properties() const
{
    // Works on a copy of the top entry and fills in what is kept outside the property stack: block
    // path, marker, tags and names. The stacked entries stay without these, so they cannot go
    // stale when a marker or block changes.
    ZyGiProperties properties = m_properties.back();
    properties.blockPath.clear();
    for (const ZyDbObjectId reference : m_blockPath)
        properties.blockPath.push_back(reference.asRaw());
    properties.marker = gsMarker();
    properties.markerTags = m_markerTags;
    // A name set through setComponentName takes precedence over one that came with a component's
    // appearance; an empty name leaves the latter.
    if (!m_componentName.empty())
        properties.componentName = m_componentName;
    if (!m_entities.empty() && !m_entities.back().styleName.empty()) {
        const std::wstring& style = m_entities.back().styleName;
        properties.styleName.assign(style.begin(), style.end());
    }
    return properties;
}

bool KalStreamHosk::isDragging() const
{
    return false;
}

bool KalStreamHosk::regenAbort() const
{
    // streamBlock asks this before each entity of a block, so an override that returns true leaves
    // out the rest of the block but lets the entity in progress finish.
    return false;
}

bool KalStreamHosk::liveSectionRequired() const
{
    return false;
}

bool KalStreamHosk::applySurfaceHatching() const
{
    return false;
}

bool KalStreamHosk::backfaceCullSurfaceHatching() const
{
    return false;
}

bool KalStreamHosk::convert3dSolidsToBodies() const
{
    return false;
}

bool KalStreamHosk::streamEditorSymbolsAndMarkers() const
{
    // Also decides whether drawWithRepresentation shows the broken symbol after a failed preDraw.
    return false;
}

bool KalStreamHosk::streamAcceptsComponentAndStyleInfo() const
{
    // While this is false, setComponentName and setStyleName do nothing and pushAppearance drops
    // the component name, so a stream that wants names has to override it.
    return false;
}

double KalStreamHosk::deviationForFacets() const
{
    // The largest distance between a curve and its chords. An override has to stay above zero,
    // since the chord counts divide by a step that shrinks to nothing along with it.
    return kDefaultDeviation;
}

void KalStreamHosk::setComponentName(const std::string& name)
{
    if (streamAcceptsComponentAndStyleInfo())
        m_componentName = name;
}

void KalStreamHosk::setStyleName(const std::wstring& name, bool overridden)
{
    if (!streamAcceptsComponentAndStyleInfo() || m_entities.empty())
        return;
    // Kept in the entity's entry, so the style goes away with that entry and does not reach the
    // entity drawn next.
    m_entities.back().styleName = name;
    m_entities.back().styleOverridden = overridden;
}

std::wstring KalStreamHosk::styleName() const
{
    return m_entities.empty() ? std::wstring() : m_entities.back().styleName;
}

bool KalStreamHosk::isStyleNameOverridden() const
{
    return !m_entities.empty() && m_entities.back().styleOverridden;
}

KalStreamHosk::Depths KalStreamHosk::depths() const
{
    // The values are matched to the fields of Depths by position, so both orders must change
    // together. The block records need no value of their own, because streamBlock pushes them in
    // step with the block path.
    return {m_transforms.size(),
            m_entities.size(),
            m_viewSets.size(),
            m_markers.size(),
            m_properties.size(),
            m_blockPath.size(),
            m_representations.size(),
            m_masks.size(),
            m_viewConfigs.size(),
            m_markerTags.size(),
            m_subObjectCoordSystems.size()};
}

void KalStreamHosk::restoreDepths(const Depths& depths)
{
    // Transforms and properties keep at least one entry, because their tops are read without a
    // check.
    shrinkTo(m_transforms, std::max<std::size_t>(depths.transforms, 1));
    shrinkTo(m_entities, depths.entities);
    shrinkTo(m_viewSets, depths.viewSets);
    shrinkTo(m_markers, depths.markers);
    shrinkTo(m_properties, std::max<std::size_t>(depths.properties, 1));
    shrinkTo(m_blockPath, depths.blockPath);
    // Uses the depth of the block path on purpose: both stacks grow together in streamBlock and
    // must have the same length.
    shrinkTo(m_blockRecords, depths.blockPath);
    shrinkTo(m_representations, depths.representations);
    shrinkTo(m_viewConfigs, depths.viewConfigs);
    shrinkTo(m_markerTags, depths.markerTags);
    shrinkTo(m_subObjectCoordSystems, depths.subObjectCoordSystems);
    while (m_masks.size() > depths.masks)
        m_masks.pop_back();
}

std::vector<ZyDbObjectId> KalStreamHosk::representationsFor(const ZyDbEntity& entity) const
{
    ZyDbObjectId setId;
    // A pushed view set overrides the view configuration. If it came as a list, the list is
    // filtered by class right here; otherwise the set, pushed or resolved, is opened and chooses
    // for itself. A set that cannot be opened yields no representations, and the entity draws
    // nothing.
    if (!m_viewSets.empty()) {
        const ViewSetEntry& top = m_viewSets.back();
        if (top.set.isNull())
            return representationsServing(top.representations, entity.isA());
        setId = top.set;
    } else {
        setId = resolvedViewSet(entity);
    }
    ZyDbObjectPointer<KalDbDispRepSet> set(setId, ZyDb::kForRead);
    if (set.openStatus() != Hosk::eOk)
        return {};
    std::vector<ZyDbObjectId> representations = set->worksWith(entity.isA());
    // An entity of another drawing, seen through a reference, draws with that drawing's own representations,
    // so that its overrides and properties, which name them, apply; one that drawing lacks stays as it is.
    ZyDbDatabase* entityDrawing = entity.database();
    // The set's own drawing is compared, not the stream's, since it is that drawing's
    // representations that need exchanging.
    if (entityDrawing != nullptr && entityDrawing != setId.database()) {
        for (ZyDbObjectId& representation : representations) {
            ZyDbObjectId mapped;
            if (KalDispRepMgr::instance().getViewIdFromXref(representation, entityDrawing, mapped) == Hosk::eOk)
                representation = mapped;
        }
    }
    return representations;
}

ZyDbDatabase* KalStreamHosk::drawingFor(const ZyDbEntity* entity) const
{
    // The database given to the stream comes first, then the entity's own, and the application's
    // working database only when neither exists.
    if (m_database != nullptr)
        return m_database;
    if (entity != nullptr && entity->database() != nullptr)
        return entity->database();
    return zydbHostApplicationServices()->workingDatabase();
}

ZyDbObjectId KalStreamHosk::resolvedViewSet(const ZyDbEntity& entity) const
{
    ZyDbObjectId configId = viewConfig();
    if (configId.isNull()) {
        // A viewport that names no configuration shows the drawing's standard one, as it does on screen.
        configId = KalDispRepMgr::instance().viewConfigIdForCurrentVport(drawingFor(&entity));
    }
    ZyDbObjectPointer<KalDbDispRepConfig> configuration(configId, ZyDb::kForRead);
    if (configuration.openStatus() != Hosk::eOk)
        return ZyDbObjectId::kNull;
    // The same configuration may name different sets for different directions, so a setViewDir
    // call has to come before the draw it is meant for.
    return configuration->resolveViewSet(m_viewDirection);
}

std::vector<ZyDbObjectId> KalStreamHosk::representationsServing(const std::vector<ZyDbObjectId>& representations,
                                                                const ZyRxClass* entityClass)
{
    if (entityClass == nullptr)
        return {};
    // Only the representations of the nearest ancestor class that the list serves draw the entity, so that a
    // door, which derives from a class with a plan representation of its own, is drawn by the door's alone.
    std::vector<std::pair<ZyDbObjectId, const ZyRxClass*>> serving;
    for (const ZyDbObjectId id : representations) {
        if (id.isErased())
            continue;
        ZyDbObjectPointer<KalDbDispRep> representation(id, ZyDb::kForRead);
        if (representation.openStatus() != Hosk::eOk)
            continue;
        const ZyRxClass* worksWith = representation->worksWith();
        // The class is remembered beside the id, so the search for the nearest one below need not
        // open the representations again.
        if (entityClass->isDerivedFrom(worksWith))
            serving.emplace_back(id, worksWith);
    }
    // All classes collected are ancestors of the entity's class or that class itself, so they can
    // be ranked by derivation. If B derives from A and the entity's class from B, representations
    // for A and B both serve; B replaces A as nearest, and those for A are dropped. Several
    // representations for B are all kept, in list order.
    const ZyRxClass* nearest = nullptr;
    for (const auto& [id, worksWith] : serving)
        if (nearest == nullptr || worksWith->isDerivedFrom(nearest))
            nearest = worksWith;
    std::vector<ZyDbObjectId> found;
    for (const auto& [id, worksWith] : serving)
        if (worksWith == nearest)
            found.push_back(id);
    return found;
}

void KalStreamHosk::stream(const ZyDbEntity* entity, bool pushEntityProperties)
{
    if (entity == nullptr)
        return;
    // Goes before the DrawScope because streamBlock opens its own; block references are not drawn
    // through representations here.
    if (const auto* reference = ZyDbBlockReference::cast(entity)) {
        streamBlock(reference, pushEntityProperties);
        return;
    }
    DrawScope scope(*this);
    // Taken before the draw pushes anything of its own, so it remains the transform under which
    // the entity was met. DrawScope brings back the outer entity's value afterwards.
    m_insertionXform = currentXform();
    pushEnt(entity);
    // Without resolved properties, for instance on a filtered layer, the entity is not drawn; the
    // scope takes its entry off the stack again.
    if (pushEntityProperties && !pushProperties(entity))
        return;
    if (KalDbEntity::cast(entity) == nullptr) {
        streamHostEntity(*entity);
        return;
    }
    // Each representation starts from the same depths; the first one's pushes never reach the second.
    m_floor = depths();
    // With the floor now above the entity's entry and its properties, a representation can pop
    // neither of them, and restart comes back to exactly this state.
    for (const ZyDbObjectId representation : representationsFor(*entity)) {
        scope.restart();
        drawWithRepresentation(*entity, representation);
    }
}

void KalStreamHosk::drawWithRepresentation(const ZyDbEntity& entity, ZyDbObjectId representationId)
{
    ZyDbObjectPointer<KalDbDispRep> representation(representationId, ZyDb::kForRead);
    if (representation.openStatus() != Hosk::eOk)
        return;
    const KalDbDispRep* rep = representation.object();
    std::unique_ptr<KalDispRepTData> data = rep->createTransientData();
    // Not popped here: the restart before the next representation, or the end of the entity's
    // DrawScope, takes it off.
    m_representations.push_back(rep);
    // postDraw runs however the draw ends, since a failed preDraw may leave objects open.
    struct PostDraw {
        const KalDbDispRep* rep;
        const ZyDbEntity* entity;
        KalStreamHosk* stream;
        KalDispRepTData* data;
        // Declared after the data and the opened representation, so it is destroyed before them,
        // and postDraw can still use both. The stacks have not been unwound yet either.
        ~PostDraw() { rep->postDraw(entity, *stream, data); }
    } postDraw{rep, &entity, this, data.get()};
    const Hosk::ErrorStatus status = rep->preDraw(&entity, *this, data.get());
    // Asked only after a successful preDraw, because the sharable is made from the data that
    // preDraw was handed.
    if (status == Hosk::eOk && m_geometryShareEnabled) {
        if (const KalGiDispRepSharable* sharable = rep->getDispRepSharable(data.get()))
            recordSharable(*sharable);
    }
    // eSkipDraw is a wish to draw nothing and gives no symbol. Any other failure shows the broken
    // symbol, provided the stream takes editor symbols.
    if (status == Hosk::eOk)
        static_cast<void>(rep->draw(&entity, *this, data.get()));
    else if (status != Hosk::eSkipDraw && streamEditorSymbolsAndMarkers())
        // Before unwinding: the symbol relies on what the failed preDraw left pushed.
        rep->drawBrokenSymbol(&entity, *this, data.get());
}

void KalStreamHosk::recordSharable(const KalGiSharable& sharable)
{
    SharedPiece piece;
    piece.entity = ent() != nullptr ? ent()->objectId() : ZyDbObjectId::kNull;
    piece.sharableClass = sharable.isA();
    piece.name = sharable.name();
    piece.shareMethod = sharable.getShareMethod();
    sharable.getDependentVariables(piece.variables);
    sharable.getDependentObjects(piece.dependentObjects);
    // A value is recorded only if the piece depends on it. A piece shared across viewports,
    // directions or display systems leaves the matching field at its default, so that pieces
    // differing only there can be told to be the same.
    if (!sharable.isViewportShare())
        piece.viewConfig = viewConfig();
    if (!sharable.isViewDirShare())
        piece.viewDirection = viewDir();
    if (!sharable.isDisplaySystemShare())
        piece.viewSet = viewSet();
    m_sharedPieces.push_back(std::move(piece));
}

void KalStreamHosk::streamHostEntity(const ZyDbEntity& entity)
{
    if (const auto* solid = ZyDb3dSolid::cast(&entity)) {
        // A solid without a body is left out, and does not fall through to the general draw below.
        if (!solid->isNull())
            stream(solid->body());
        return;
    }
    KalGiStreamSink sink(*this);
    ZyGiViewport viewport;
    // The entity's draw may depend on the viewer, so the temporary viewport is given the stream's
    // view direction before the draw begins.
    static_cast<void>(viewport.setViewDirection(m_viewDirection));
    ZyGiDrawContext context(sink, viewport);
    context.pushModelTransform(currentXform());
    entity.draw(context);
}

std::vector<ZyDbObjectId> KalStreamHosk::blockRefStack() const
{
    // Ordered from the outside in: blocks taken over from another stream come before those this
    // stream entered itself.
    std::vector<ZyDbObjectId> stack = m_enclosingBlockRecords;
    stack.insert(stack.end(), m_blockRecords.begin(), m_blockRecords.end());
    return stack;
}

void KalStreamHosk::appendBlockRefStack(const KalStreamHosk& other)
{
    const std::vector<ZyDbObjectId> entered = other.blockRefStack();
    // Kept apart from m_blockRecords, whose length has to match the block path when restoreDepths
    // shortens both. Entries added here are not removed when a draw ends.
    m_enclosingBlockRecords.insert(m_enclosingBlockRecords.end(), entered.begin(), entered.end());
}

void KalStreamHosk::streamBlock(const ZyDbBlockReference* reference, bool pushEntityProperties)
{
    if (reference == nullptr)
        return;
    const ZyDbObjectId self = reference->objectId();
    const ZyDbObjectId record = reference->blockTableRecord();
    // A block that holds a reference to itself, even through other blocks or through the draw of another
    // stream that took over this one's block stack, is not entered again.
    const auto isEntered = [&record](const std::vector<ZyDbObjectId>& records) {
        return std::find(records.begin(), records.end(), record) != records.end();
    };
    // Compares block records, not references, so two references to one block side by side are both
    // drawn: the first one's record has left the stack when the second begins. A block A that
    // contains B, which contains A, stops at the second A.
    if (isEntered(m_blockRecords) || isEntered(m_enclosingBlockRecords))
        return;
    DrawScope scope(*this);
    m_insertionXform = currentXform();
    pushEnt(reference);
    if (pushEntityProperties && !pushProperties(reference))
        return;
    ZyGePoint3d blockOrigin;
    std::vector<ZyDbObjectId> entityIds;
    {
        // Opened in a scope of its own, so the block is closed again before its entities are
        // drawn; only the origin and the ids are carried out.
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(reference->blockTableRecord(), ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk)
            return;
        blockOrigin = block->origin();
        entityIds = block->entityIds();
    }
    // The block's origin is moved to zero first, then the reference places it. With an origin at x
    // = 5 and a reference that moves by 100, a point at x = 6 goes to 1 and then to 101.
    pushXform(reference->blockTransform() * ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - blockOrigin));
    // Comes after the reference's own properties are resolved: at top level they must still see an
    // empty path, while the entities inside must find one, so that their by-block values come from
    // the reference.
    m_blockPath.push_back(self);
    m_blockRecords.push_back(record);
    for (const ZyDbObjectId entityId : entityIds) {
        if (regenAbort())
            break;
        if (entityId.isErased())
            continue;
        // An entity that cannot be opened is passed over, and the rest of the block is still
        // drawn.
        ZyDbObjectPointer<ZyDbEntity> entity(entityId, ZyDb::kForRead);
        if (entity.openStatus() == Hosk::eOk)
            stream(entity.object(), true);
    }
}
