// Cuts a wall's openings out of its component bodies and, when asked, wraps the components around each
// opening's jambs, sill and head as the opening's endcap style prescribes. It lives for one cutting run: built,
// cut once, asked about the openings' edges, destroyed.
//
// The component bodies stay the caller's; the cutter changes them in place and drops (nulls) a component whose
// body a modeler failure spoiled. The queries take and answer drawing coordinates.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGePoint3d.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class KalDbWall;
class KalWallBodyOpeningCutterImp;
class ZyGeCurve3d;

namespace Moldex {
class Body;
}

class KalWallBodyOpeningCutter {
public:
    using ComponentBodies = std::vector<std::unique_ptr<Moldex::Body>>;
    using BodyMap = std::map<std::uint32_t, std::unique_ptr<Moldex::Body>>;

    KalWallBodyOpeningCutter(ComponentBodies& componentBodies, bool applyEndcaps,
                             const std::vector<ZyDbObjectId>& openingIds, const KalDbWall* wall,
                             const Moldex::Body* clipBody, const Moldex::Body* upperClipBody,
                             const Moldex::Body* lowerClipBody, bool curvedClipping, bool useCache);
    ~KalWallBodyOpeningCutter();
    KalWallBodyOpeningCutter(const KalWallBodyOpeningCutter&) = delete;
    KalWallBodyOpeningCutter& operator=(const KalWallBodyOpeningCutter&) = delete;

    bool wallHasOpenings() const;
    // The cut with endcaps when the cutter was built to apply them, else the plain one.
    [[nodiscard]] Hosk::ErrorStatus createWallOpenings();
    // eGeometryFailed when some opening could not be cut at all; eInvalidInput when a component lost its body.
    [[nodiscard]] Hosk::ErrorStatus cutAndApplyEndcaps();
    // eInvalidInput when a component lost its body to a modeler failure.
    [[nodiscard]] Hosk::ErrorStatus cutAndDoNotApplyEndcaps();

    bool isOpeningInWall(ZyDbObjectId openingId) const;
    // A copy of the opening's edge nearest the point; with a position, among the edges of that position first.
    std::unique_ptr<ZyGeCurve3d> nearestOpeningSeg(ZyDbObjectId openingId, const ZyGePoint3d& point) const;
    std::unique_ptr<ZyGeCurve3d> nearestOpeningSeg(ZyDbObjectId openingId, const ZyGePoint3d& point,
                                                   const int& position) const;
    int nearestOpeningSegPos(ZyDbObjectId openingId, const ZyGePoint3d& point) const;
    ZyDbObjectId nearestOpeningSegEndcap(ZyDbObjectId openingId, const ZyGePoint3d& point) const;
    ZyDbObjectId nearestOpeningSegEndcap(ZyDbObjectId openingId, const ZyGePoint3d& point, const int& position) const;
    // Adds copies of the opening's endcap rings, by component; an index already in the map keeps its body.
    void endcapsBodiesForOpening(ZyDbObjectId openingId, BodyMap& bodies) const;
    void getWallCompBodies(BodyMap& bodies) const;
    ZyDbObjectId nearestOpening(const ZyGePoint3d& point) const;
    ZyGePoint3d openingCentroid(ZyDbObjectId openingId) const;
    double complementLength(ZyDbObjectId openingId) const;

private:
    std::unique_ptr<KalWallBodyOpeningCutterImp> m_imp;
};
