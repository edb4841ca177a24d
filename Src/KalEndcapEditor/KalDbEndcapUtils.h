// The 2D geometry of endcaps: the outline pieces that close a wall component at the wall's ends and at the
// jambs, sill and head of its openings. A class of static functions without state; every function works on
// objects that the caller passes and owns, and every polyline or profile it hands back is new and the caller's.
//
// Segment markers: the wall's plan gives each segment of a component outline the marker
// (component index + 1) * 1000 + kind, the kind being the marker modulo 1000 with truncating division (so a
// negative marker has a negative kind). Kinds 0 and 100 are the wall's starting and ending endcap (an unmarked
// segment has kind 0 too), 2 and 102 an opening endcap that starts or ends a piece of the component, any kind
// below 200 an endcap of some sort, and 200 and above a body segment (a face, modifier or override).
//
// The marker mode says how an endcap segment is told: when false by its kind (below 200), when true by any
// non-zero marker. Points coincide, and a distance is zero, within the global equal-point tolerance.
//
// The functions are spread over files by concern: segments and the endcap outlines of a plan
// (KalDbEndcapUtilsSegments.cpp), coordinate systems and the tests of new outlines
// (KalDbEndcapUtilsValidation.cpp), cut elevations (KalDbEndcapUtilsElevations.cpp), drawn polylines
// (KalDbEndcapUtilsConversion.cpp) and joining and trimming (KalDbEndcapUtilsJoining.cpp).
#pragma once

#include "KalEndcapEditor/KalEndcapLocation.h"

#include "HoskErrorStatus.h"

#include "ZyGeArrays.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix2d.h"
#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalDbWall;
class KalGeCompSegment;
class KalGePolyline2d;
class KalGeProfile;
class KalGeRing;
class KalGeSegment2d;
class KalWallPlanSection;
class ZyGeCircArc2d;

class KalDbEndcapUtils {
public:
    using EndcapLocation = KalEndcapLocations::EndcapLocation;
    using Polylines = std::vector<std::unique_ptr<KalGePolyline2d>>;
    using Profiles = std::vector<std::unique_ptr<KalGeProfile>>;

    // The kinds that the functions read from a marker.
    static constexpr std::int32_t kMarkerComponentStep = 1000;
    static constexpr std::int32_t kStartingWallEndcap = 0;
    static constexpr std::int32_t kEndingWallEndcap = 100;
    static constexpr std::int32_t kStartingOpeningEndcap = 2;
    static constexpr std::int32_t kEndingOpeningEndcap = 102;
    static constexpr std::int32_t kFirstBodyKind = 200;
    // A search for a least distance starts from this.
    static constexpr double kFarDistance = 1.0e15;

    static std::int32_t markerKind(std::int32_t marker) { return marker % kMarkerComponentStep; }

    // Segments and the endcap outlines of a plan.

    static bool isEndcapSegment(const KalGeCompSegment& segment, bool markerMode);
    // The index of the first segment of an endcap run of the ring (walking forward from a body segment at 0,
    // or back from an endcap segment at 0), or -1 when the ring has no such run or holds a plain segment.
    static int getFirstEndcapSeg(const KalGeRing* ring, bool markerMode);
    // Whether the profile holds a wall or opening endcap segment; isStart then tells a starting one from an
    // ending one. A plain segment ends the search with false.
    static bool isStartingEndcap(const KalGeProfile* profile, bool& isStart);
    // Chains clones of the segments, appending at the end or putting in front, never reversing; segments that
    // never connect are left out. The list is emptied. Null for an empty list.
    static std::unique_ptr<KalGePolyline2d> groupPlineSegments(std::vector<const KalGeSegment2d*>& segments);
    // The chain of the profile's wall endcap segments, and also its opening endcap segments when asked; null
    // without any.
    static std::unique_ptr<KalGePolyline2d> getEndcapPolyline(const KalGeProfile* profile, bool openingEndcap);
    // One polyline per ring of every component that carries the wall endcap of the end, with its component.
    static void getWallEndcapPolylines(const KalWallPlanSection* section, bool atStart, Polylines& polylines,
                                       std::vector<int>& componentIndices);
    // At most one one-ring profile per component: a copy of its first ring that carries the endcap of the end,
    // with every other segment unmarked.
    static void getWallEndcapProfiles(const KalWallPlanSection* section, bool atStart, Profiles& profiles,
                                      std::vector<int>& componentIndices);
    // The same, taking at the end the ring nearest the wall's end point among those whose ending endcap
    // segments carry a component.
    static void getWallEndcapProfiles(const KalWallPlanSection* section, const KalDbWall& wall, bool atStart,
                                      Profiles& profiles, std::vector<int>& componentIndices);
    // Per component, the ring nearest the pick point and, of it, the opening endcap of the kind whose segment
    // lies nearest the pick point over all components seen so far. The flag is not used.
    static void getOpeningEndcapPolylines(const KalWallPlanSection* section, Polylines& polylines,
                                          std::vector<int>& componentIndices, const ZyGePoint2d& pickPoint,
                                          bool unused = false);
    static void getOpeningEndcapProfiles(const KalWallPlanSection* section, Profiles& profiles,
                                         std::vector<int>& componentIndices, const ZyGePoint2d& pickPoint,
                                         bool unused = false);
    // Removes the rings with fewer than two body segments, and those whose endcap segments do not form one
    // open run.
    static void filterOutIsolateEndcapRings(KalGeProfile& profile, bool markerMode);
    // Sets the result to whether, on the ring nearest p1 or p2, the point nearest p3 lies strictly nearer p1
    // than the point nearest p4 does. Nothing for a profile without rings.
    static void getEndcapPlineOrientation(const KalGeProfile* profile, const ZyGePoint2d& p1, const ZyGePoint2d& p2,
                                          const ZyGePoint2d& p3, const ZyGePoint2d& p4, bool& result);
    // The least distance from the point to a body segment (kind 200 and above) and its ring; false, with the
    // outputs unchanged, without body segments.
    static bool getMinDistanceFromProfile(const KalGeProfile* profile, const ZyGePoint2d& point, double& distance,
                                          int& ringIndex);
    // Appends, in ring order, every point where an endcap run of the ring meets a body run.
    static void collectJointPoints(const KalGeRing& ring, ZyGePoint2dArray& points, bool markerMode);
    // The joint points that the start and the end of a new outline connect to, with their distances; -1 and
    // -1.0 for an empty list. The points are expected in endcap coordinates, where an equal x means the same
    // depth along the wall.
    static void findConnectionPoints(const ZyGePoint2dArray& jointPoints, const ZyGePoint2d& start,
                                     const ZyGePoint2d& end, int& startIndex, double& startDistance, int& endIndex,
                                     double& endDistance);

    // Joining and trimming of endcap polylines.

    // The endcap polylines of the other components that end where the outline starts (before) and start where
    // it ends (after).
    static void getAdjacentPlines(const std::vector<const KalGeProfile*>& profiles, const KalGePolyline2d& outline,
                                  bool openingEndcap, bool markerMode, KalGePolyline2d& before, KalGePolyline2d& after);
    // Leaves in second the first polyline up to its first crossing with the second, followed by the second from
    // there to its end. eInvalidInput for a closed first polyline or a segment the result refuses.
    [[nodiscard]] static Hosk::ErrorStatus jointPolylines(KalGePolyline2d& first, KalGePolyline2d& second,
                                                          bool firstComesBefore);
    // Cuts the current segment at the point, puts the rest back in front of the walked polyline, cuts the other
    // polyline down to its part after the point and swaps the two polylines.
    [[nodiscard]] static Hosk::ErrorStatus splitAndJump(const ZyGePoint2d& point, bool atSegmentStart,
                                                        std::unique_ptr<KalGeSegment2d>& current,
                                                        KalGePolyline2d*& walked, KalGePolyline2d*& other);
    // Trims the polyline to the point when it lies on it, else extends it to the point by a straight segment
    // whose second mark is the connector mark; at its start or its end.
    static void addComplementSegment(const ZyGePoint2d& point, KalGePolyline2d& polyline, bool atStart,
                                     bool connectorMark);
    // Makes the polyline start exactly at the point, which lies on it.
    static void adjustThePolyline(const ZyGePoint2d& point, KalGePolyline2d& polyline);
    // Whether the second segment turns to the left of the first at the point; tangent is set when they leave
    // it in one direction with one curvature.
    static bool isGoingInside(const KalGeSegment2d& first, const KalGeSegment2d& second, const ZyGePoint2d& point,
                              bool& tangent);

    // Coordinate systems and the tests of new outlines.

    // A cap is well formed when it does not cross the chord between its ends and lies on the chord's right,
    // as cap outlines are drawn: from the chord's start, bulging towards +x, back to its end.
    static bool isWellFormedCap(const KalGePolyline2d& cap);
};
