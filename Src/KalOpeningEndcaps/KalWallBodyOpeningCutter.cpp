/*
 * Passes a cutting run on to the implementation object and turns its wall-coordinate results into
 * drawing coordinates for the caller. The cut works on the caller's component bodies, while the
 * queries read the per-opening results that the endcap cut leaves behind. Those queries therefore
 * find nothing before that cut, and nothing after a plain one. Points come in through the inverse
 * of the wall's matrix, and curves, bodies and centres go out through the matrix itself. What goes
 * out is a copy, so the stored results stay in wall coordinates for the next query.
 */
#include "KalOpeningEndcaps/KalWallBodyOpeningCutter.h"

#include "KalOpeningEndcaps/KalOesCutOpeningData.h"
#include "KalOpeningEndcaps/KalOesEndcapProxy.h"
#include "KalOpeningEndcaps/KalOesFaceData.h"
#include "KalOpeningEndcaps/KalOesWallData.h"
#include "KalOpeningEndcaps/KalWallBodyOpeningCutterImp.h"

#include "Moldex/HostConversions.h"

#include "ZyGeCurve3d.h"

#include <limits>

// Gathers the wall and opening data but cuts nothing yet. The vector of component bodies has to
// outlive the cutter, which works on it in place.
KalWallBodyOpeningCutter::KalWallBodyOpeningCutter(ComponentBodies& componentBodies, bool applyEndcaps,
                                                   const std::vector<ZyDbObjectId>& openingIds, const KalDbWall* wall,
                                                   const Moldex::Body* clipBody, const Moldex::Body* upperClipBody,
                                                   const Moldex::Body* lowerClipBody, bool curvedClipping,
                                                   bool useCache)
    : m_imp(std::make_unique<KalWallBodyOpeningCutterImp>(componentBodies, applyEndcaps, openingIds, wall, clipBody,
                                                          upperClipBody, lowerClipBody, curvedClipping, useCache))
{
}

// Defaulted here and not in the header, because the unique_ptr needs the complete implementation
// type to delete it.
KalWallBodyOpeningCutter::~KalWallBodyOpeningCutter() = default;

bool KalWallBodyOpeningCutter::wallHasOpenings() const
{
    return m_imp->wallHasOpenings();
}

Hosk::ErrorStatus KalWallBodyOpeningCutter::createWallOpenings()
{
    return m_imp->applyEndcaps() ? m_imp->cutAndApplyEndcaps() : m_imp->cutAndDoNotApplyEndcaps();
}

Hosk::ErrorStatus KalWallBodyOpeningCutter::cutAndApplyEndcaps()
{
    return m_imp->cutAndApplyEndcaps();
}

Hosk::ErrorStatus KalWallBodyOpeningCutter::cutAndDoNotApplyEndcaps()
{
    return m_imp->cutAndDoNotApplyEndcaps();
}

// Looks among the results of the endcap cut, not among the ids given to the constructor. After a
// plain cut it is false even where wallHasOpenings is true.
bool KalWallBodyOpeningCutter::isOpeningInWall(ZyDbObjectId openingId) const
{
    return m_imp->find(openingId) != nullptr;
}

// Null when the opening has no result or no edge with a curve.
std::unique_ptr<ZyGeCurve3d> KalWallBodyOpeningCutter::nearestOpeningSeg(ZyDbObjectId openingId,
                                                                         const ZyGePoint3d& point) const
{
    const KalOesSegment3d* segment = m_imp->nearestSegment(openingId, point, nullptr);
    if (segment == nullptr || segment->curve() == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve3d> copy = segment->curve()->copyCurve();
    copy->transformBy(m_imp->wallData().wallEcs());
    return copy;
}

// When the opening has no edge at the position, the nearest edge of another position is returned,
// so a result does not prove that the position exists.
std::unique_ptr<ZyGeCurve3d>
KalWallBodyOpeningCutter::nearestOpeningSeg(ZyDbObjectId openingId, const ZyGePoint3d& point, const int& position) const
{
    const KalOesSegment3d* segment = m_imp->nearestSegment(openingId, point, &position);
    if (segment == nullptr || segment->curve() == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve3d> copy = segment->curve()->copyCurve();
    copy->transformBy(m_imp->wallData().wallEcs());
    return copy;
}

// Answers 0 when no edge is found.
int KalWallBodyOpeningCutter::nearestOpeningSegPos(ZyDbObjectId openingId, const ZyGePoint3d& point) const
{
    const KalOesSegment3d* segment = m_imp->nearestSegment(openingId, point, nullptr);
    return segment != nullptr ? segment->segmentPosition() : 0;
}

// A null id covers both an opening without a found edge and an edge to which no endcap was
// assigned.
ZyDbObjectId KalWallBodyOpeningCutter::nearestOpeningSegEndcap(ZyDbObjectId openingId, const ZyGePoint3d& point) const
{
    const KalOesSegment3d* segment = m_imp->nearestSegment(openingId, point, nullptr);
    return segment != nullptr && segment->endcapProxy() != nullptr ? segment->endcapProxy()->endcapStyleId
                                                                   : ZyDbObjectId();
}

ZyDbObjectId KalWallBodyOpeningCutter::nearestOpeningSegEndcap(ZyDbObjectId openingId, const ZyGePoint3d& point,
                                                               const int& position) const
{
    const KalOesSegment3d* segment = m_imp->nearestSegment(openingId, point, &position);
    return segment != nullptr && segment->endcapProxy() != nullptr ? segment->endcapProxy()->endcapStyleId
                                                                   : ZyDbObjectId();
}

// Rings are stored in coordinates of their own: the ring transform takes them to the wall, then
// the wall's matrix to the drawing. An unknown opening leaves the map as it was.
void KalWallBodyOpeningCutter::endcapsBodiesForOpening(ZyDbObjectId openingId, BodyMap& bodies) const
{
    const KalOesCutOpeningData* cut = m_imp->find(openingId);
    if (cut == nullptr) {
        return;
    }
    // Only the copies made here move into drawing coordinates: what the caller had stays as it was.
    const Moldex::Transf3d toWorld = Moldex::toMoldex(m_imp->wallData().wallEcs() * cut->ringTransform());
    for (const auto& [component, ring] : cut->ringBodies()) {
        if (ring != nullptr && !bodies.contains(component)) {
            auto copy = std::make_unique<Moldex::Body>(*ring);
            copy->transform(toWorld);
            bodies[component] = std::move(copy);
        }
    }
}

// Keys are indexes into the component vector, and a component without a body gets no entry: with
// the second of three dropped, the keys are 0 and 2. Bodies already in the map are kept.
void KalWallBodyOpeningCutter::getWallCompBodies(BodyMap& bodies) const
{
    const Moldex::Transf3d toWorld = Moldex::toMoldex(m_imp->wallData().wallEcs());
    const ComponentBodies& components = m_imp->wallData().componentBodies();
    for (std::size_t index = 0; index < components.size(); ++index) {
        const auto component = static_cast<std::uint32_t>(index);
        if (components[index] != nullptr && !bodies.contains(component)) {
            auto copy = std::make_unique<Moldex::Body>(*components[index]);
            copy->transform(toWorld);
            bodies[component] = std::move(copy);
        }
    }
}

// Measures to the edges and not to the area inside, so a point in the middle of a large opening
// can be nearer to a small neighbour. On equal distances the opening cut first wins, and without
// any edge the id is null.
ZyDbObjectId KalWallBodyOpeningCutter::nearestOpening(const ZyGePoint3d& point) const
{
    const ZyGePoint3d local = ZyGePoint3d(point).transformBy(m_imp->wallData().wallEcs().inverse());
    ZyDbObjectId nearest;
    double best = std::numeric_limits<double>::max();
    for (const auto& cut : m_imp->cutOpeningData()) {
        if (cut->sweepProfile() == nullptr) {
            continue;
        }
        for (const auto& segment : cut->sweepProfile()->segments()) {
            if (segment->curve() == nullptr) {
                continue;
            }
            const double distance = segment->curve()->distanceTo(local);
            if (distance < best) {
                best = distance;
                nearest = cut->faceData() != nullptr ? cut->faceData()->openingId : ZyDbObjectId();
            }
        }
    }
    return nearest;
}

// The middle of the box around the edges, not a centre of area: a box from (0, 0, 0) to (4, 0, 2)
// gives (2, 0, 1) before the move to the drawing. Without edges the result is the wall's own
// origin, which can't be told from a real centre there.
ZyGePoint3d KalWallBodyOpeningCutter::openingCentroid(ZyDbObjectId openingId) const
{
    const KalOesCutOpeningData* cut = m_imp->find(openingId);
    ZyGePoint3d center = ZyGePoint3d::kOrigin;
    if (cut != nullptr && cut->sweepProfile() != nullptr && !cut->sweepProfile()->segments().empty()) {
        ZyGePoint3d lowest;
        ZyGePoint3d highest;
        cut->sweepProfile()->boundBlock().getMinMaxPoints(lowest, highest);
        center = lowest + (highest - lowest) / 2.0;
    }
    return center.transformBy(m_imp->wallData().wallEcs());
}

// 0.0 also stands for an opening without a result.
double KalWallBodyOpeningCutter::complementLength(ZyDbObjectId openingId) const
{
    const KalOesCutOpeningData* cut = m_imp->find(openingId);
    return cut != nullptr ? cut->complementLength() : 0.0;
}
