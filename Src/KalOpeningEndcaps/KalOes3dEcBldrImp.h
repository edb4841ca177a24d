// The steps of the endcap builders, shared by straight and curved walls.
//
// Caps lie in cap coordinates (x along the wall, out of the component towards the opening; y across the wall);
// a cap's profile body is one face in the plane z = 0 of those coordinates.
#pragma once

#include "KalOpeningEndcaps/KalOesCaps.h"

#include "Moldex/Body.h"
#include "Moldex/Interval3d.h"
#include "Moldex/Plane.h"

#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <utility>

class KalDbWall;
class KalDbWallStyle;
class KalOesCutOpeningData;
class KalOesEndcapProxy;
class KalOesSegment3d;
class KalModelerPolyline;
class KalWallStyleComp;
class ZyDbDatabase;
class ZyGeCurve3d;

class KalOes3dEcBldrImp {
public:
    using ProfileBodies = std::map<std::uint32_t, std::unique_ptr<Moldex::Body>>;
    using CapSpans = std::map<std::uint32_t, std::pair<ZyGePoint2d, ZyGePoint2d>>;
    // By component index: its edge offset and width on the wall, both made non-negative.
    using ComponentData = std::unordered_map<std::uint32_t, std::pair<double, double>>;

    // The layout of an edge of a straight wall, and of every edge but the vertical jambs of a curved one:
    // each component's cap scaled to the component's width and placed at its offset. True when a component
    // got a body.
    static bool convertAndLayoutEndcaps(const KalOesSegment3d& segment, const KalDbWallStyle& style,
                                        ProfileBodies& bodies, double& minimumOffset, ZyDbDatabase* database,
                                        double instanceWidth, const KalDbWall& wall, bool& noApplicableCaps,
                                        KalOesCutOpeningData& cut, CapSpans& spans);
    // Sweeps the laid-out caps along the edge into the rings and the clearance into the clearing body; false
    // when a modeler step failed or a mitre plane could not be found.
    static bool extrudeProfiles(KalOesCutOpeningData& cut, const KalOesEndcapProxy& proxy,
                                const KalOesSegment3d& segment, const ProfileBodies& bodies, double minimumOffset,
                                ZyDbDatabase* database, const KalDbWall& wall, const ZyGePoint3d& referencePoint,
                                int mitreType, const CapSpans& spans, bool noApplicableCaps);

    // The horizontal planes that cut the sweep of a component that ends within the edge's height range.
    static bool needLimitPlane(std::uint32_t component, const KalDbWall& wall, const KalDbWallStyle& style,
                               const KalOesSegment3d& segment, Moldex::Plane& top, Moldex::Plane& bottom);
    static bool isComponentApplicable(const KalOesSegment3d& segment, const KalWallStyleComp& component,
                                      const KalDbWall& wall);
    // The ids of the wall's components along which a sweep of custom geometry runs.
    static std::set<std::uint16_t> collectSweepedComponents(const KalDbWall& wall);
    static void getExtrusionPath(const ZyGeCurve3d& curve, KalModelerPolyline& path);
    static std::unique_ptr<ZyGeCurve3d> extendedCurve(const ZyGeCurve3d& curve);
    static Moldex::Interval3d getBoundBlock(const ProfileBodies& bodies);
    static Moldex::Interval3d getBoundBlock(const KalOesCapMap& caps);
    static Moldex::Interval3d getBoundBlockClip(const ProfileBodies& bodies, const CapSpans& spans);
    static std::unique_ptr<Moldex::Body> boundBlockToMoldexProfile(const Moldex::Interval3d& box);
    static std::unique_ptr<Moldex::Body> plineToMoldexProfile(const KalGePolyline2d* outline, double facetDeviation,
                                                              int maxFacets);
    // The cap of a component that has none in a style whose caps are not well formed: a square end, one unit
    // across.
    static std::unique_ptr<KalGePolyline2d> defaultCap();
    // Adds legs of the length back along the wall at both ends of a cap that is not well formed, so that its
    // outline encloses an area.
    static void updateUnwellFormedPline(double length, KalGePolyline2d& outline);
    static bool isValidEndcapProfile(const KalGePolyline2d& outline);
    static void adjustOffsetAndWidth(double& offset, double& width);

    // Curved walls.
    static void extractWallStyleData(const KalDbWallStyle& style, double instanceWidth, ComponentData& data);
    static std::vector<std::pair<std::uint32_t, std::pair<double, double>>>
    reorderWallStyleData(const ComponentData& data);
    static bool lessByOffset(const std::pair<std::uint32_t, std::pair<double, double>>& a,
                             const std::pair<std::uint32_t, std::pair<double, double>>& b)
    {
        return a.second.first < b.second.first;
    }
    static double calcScale(double lateral, double depth, double outerRadius, double innerRadius, double capHeight,
                            double start, int& counter);
    static double calcTrueDistance(const ZyGePoint2d& center, double outerRadius, double innerRadius, double shift);
};
