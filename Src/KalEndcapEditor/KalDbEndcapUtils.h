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

#include "ZyDbObjectId.h"
#include "ZyGeArrays.h"
#include "ZyGeInterval.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix2d.h"
#include "ZyGePoint2d.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class KalDbEndcapStyle;
class KalDbGeo;
class KalDbWall;
class KalDbWallStyle;
class KalGeCompSegment;
class KalGePolyline2d;
class KalGeProfile;
class KalGeRing;
class KalGeSegment2d;
class KalWallPlanSection;
class ZyDbDatabase;
class ZyDbPolyline;
class ZyGeCircArc2d;
class ZyGeCurve2d;
class ZyGeCurve3d;
class ZyGeMatrix3d;
class ZyGePoint3d;

namespace Moldex {
class Body;
}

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

    // Coordinate systems and the tests of new outlines. Points with negative x in an endcap coordinate system
    // lie inside the wall piece that the endcap closes; its X axis points out of the component and its Y axis
    // is X turned a quarter counter-clockwise.

    // True for the wall's start and an opening's ending jamb: the endcap closes the start of a wall piece.
    static bool isAtStartEnd(EndcapLocation location);
    // The system of an endcap outline, in the outline's coordinates: Y along its chord, X on the chord's right,
    // the outline's start at x = offset. eInvalidInput, with the matrix unchanged, for a chord of no length.
    [[nodiscard]] static Hosk::ErrorStatus calculateEndcapEcs(double offset, const KalGePolyline2d& polyline,
                                                              ZyGeMatrix2d& ecs);
    // The system at the wall's start or end or at an opening's jamb, in the wall's coordinates. eInvalidInput
    // for the sill and head; the opening's end points' failure is passed on; an opening that cannot be opened
    // leaves the default frame at the origin.
    [[nodiscard]] static Hosk::ErrorStatus computeEndcapEcs(const KalDbWall& wall, ZyDbObjectId openingId,
                                                            EndcapLocation location, ZyGeMatrix2d& ecs);
    // The same for a wall named by its id; the open's status when it does not open as a wall.
    [[nodiscard]] static Hosk::ErrorStatus computeEndcapEcs(ZyDbObjectId wallId, ZyDbObjectId openingId,
                                                            EndcapLocation location, ZyGeMatrix2d& ecs);
    // On a curved wall: X along the arc's travel at the point and Y to its left. eInvalidInput at the centre.
    [[nodiscard]] static Hosk::ErrorStatus computeAxisOnArc(const ZyGeCircArc2d& arc, const ZyGePoint2d& point,
                                                            ZyGeVector2d& xAxis, ZyGeVector2d& yAxis);
    // Where the opening's cut outline, taken into the wall's coordinates, meets the wall's base curve: the
    // meeting of least and of greatest parameter. eInvalidInput without an outline or a meeting.
    [[nodiscard]] static Hosk::ErrorStatus getOpeningEndPoints(const KalDbGeo& opening, const ZyGeCurve2d& baseCurve,
                                                               double depth, const ZyGeMatrix3d& wallEcsInverse,
                                                               ZyGePoint2d& first, ZyGePoint2d& last);
    // Whether the outline may replace the endcap of the component profile at the index: it must start and end
    // on the edited ring's sides or base line (or on a neighbouring component's endcap, which the two flags
    // report) and must not stay on one side of the component. reachesIn reports an outline that reaches
    // inside the wall piece, which a curved wall refuses.
    static bool isValidPolyline(const std::vector<const KalGeProfile*>& profiles, const KalGePolyline2d& outline,
                                const ZyGeMatrix2d& ecs, int profileIndex, bool arcWall, bool markerMode,
                                bool& reachesIn, bool& startOnNeighbour, bool& endOnNeighbour);
    // The side lines along X through the ring's two connection points to the outline's ends, and the base
    // line across them through the first. False, with the lines unchanged, for a ring without joint points.
    static bool getTestingLines(const KalGeRing& ring, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                const ZyGeVector2d& xAxis, ZyGeLine2d& sideLine1, ZyGeLine2d& sideLine2,
                                ZyGeLine2d& baseLine, bool markerMode);
    // The ring whose body segments lie nearest an end of the outline, with the distances and the nearest
    // segments of that ring; -1 when no ring has a body segment.
    static void findClosestRing(const KalGeProfile& profile, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                double& startDistance, double& endDistance, int& ringIndex,
                                const KalGeCompSegment*& startSegment, const KalGeCompSegment*& endSegment,
                                bool markerMode);
    static void findClosestRing(const KalGeProfile& profile, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                int& ringIndex, bool markerMode);
    // The distances from the outline's ends to the ring's body segments (0 on one, else to the nearer end of
    // one), -1.0 without body segments.
    static void distanceBetweenRingAndPline(const KalGeRing& ring, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                            double& startDistance, double& endDistance,
                                            const KalGeCompSegment*& startSegment, const KalGeCompSegment*& endSegment,
                                            bool markerMode);
    // Whether the outline from start to end stays on one side of the component, judged from the side lines.
    static bool isOnSameSideOfComp(const KalGeRing& ring, const ZyGePoint2d& start, const ZyGePoint2d& end,
                                   const ZyGeLine2d& sideLine1, const ZyGeLine2d& sideLine2, bool markerMode);
    // Whether the segment crosses the ring along the line, away from the segment's ends.
    static bool isIntersectWith(const ZyGeLineSeg2d& segment, const KalGeRing& ring, const ZyGeLine2d& line,
                                bool markerMode);
    static bool isPointOnEndcapSeg(const KalGeRing& ring, const ZyGePoint2d& point, bool markerMode);
    // Whether the point lies deeper inside the wall piece than half the component's extent behind the endcap.
    static bool isOverHalfLengthIn(const KalGeProfile& profile, const ZyGeMatrix2d& ecs, const ZyGePoint2d& point);
    // A cap is well formed when it does not cross the chord between its ends and lies on the chord's right,
    // as cap outlines are drawn: from the chord's start, bulging towards +x, back to its end.
    static bool isWellFormedCap(const KalGePolyline2d& cap);
    // Whether the endcap's ends moved between the two profiles; false when either has no endcap.
    static bool isControlLineMoved(const KalGeProfile& before, const KalGeProfile& after, bool openingEndcap);
    // The longest cap of the style on a wall of the width: each cap's length scaled from its width to that of
    // its component. Caps of no width, or of components the wall style lacks, are skipped.
    static double endcapLength(double wallWidth, const KalDbWallStyle& wallStyle, const KalDbEndcapStyle& endcapStyle);
    // The messages of endcap editing, through the module's editor services.
    static void showEndcapPositionMoveErrorMsg();
    static void showEndcapWallDisplayErrorMsg();

    // Cut elevations and component ranges. Elevations are measured above the wall's location, as the wall's
    // components give them.

    // The middle of the component's height range on the wall; 0.0 when the style or the component is missing.
    static void getWallCutPlaneElevation(const KalDbWall* wall, int componentIndex, double& elevation);
    // Appends, for each component that no elevation in the list cuts yet, the middle of its range.
    static void getWallCutPlaneElevations(const KalDbWall* wall, ZyGeDoubleArray& elevations);
    // At an opening: keeps only the elevations within the height of its frame (below its top) and appends, for
    // each component that the frame reaches and no elevation cuts, the middle of their overlap.
    static void getWallCutPlaneElevations(const KalDbWall* wall, ZyDbObjectId openingId, bool measureToFrame,
                                          ZyGeDoubleArray& elevations);
    // One range per style component that has a position, in style order.
    static void getWallCompElevRanges(const KalDbWall& wall, const KalDbWallStyle& style,
                                      std::vector<ZyGeInterval>& ranges);
    // Whether a plan cut at the world elevation passes through the wall: from its bottom up to, not including,
    // its top.
    static bool isCutPlaneTouchWall(double elevation, KalDbWall& wall);
    // Whether the wall's plan display cuts door and window frames, from the display properties that the
    // current viewport's (or, with allViews, the first) wall plan representation uses for it. The flags are
    // left alone when none is found.
    static void getWallCutPlaneParameters(const KalDbWall* wall, bool& cutDoorFrames, bool& cutWindowFrames,
                                          bool allViews);
    // Switches the endcap display of wall model or plan display properties on or off; false when nothing was
    // written.
    static bool turnOnEndcapDisplay(ZyDbObjectId displayPropsId, bool on);
    // The sections of the bodies by the plane across the base curve at its point nearest the given one, its
    // normal pointing out of the wall; the plane's coordinate system goes to section. Keys already in the
    // output keep their entry.
    static void getBodyProfiles(ZyDbDatabase* database, const std::map<unsigned, const Moldex::Body*>& bodies,
                                const ZyGeCurve3d& baseCurve, const ZyGePoint3d& point, ZyGeMatrix3d& section,
                                std::map<unsigned, std::unique_ptr<KalGeProfile>>& profiles);

    // Drawn polylines. The definition position of a cap: its start at the origin, its chord along +Y and the
    // cap on the +X side; with flip, the same mirrored across half the chord.

    // The host polyline's segments (the closing one of a closed polyline left out) in the transform's plane; a
    // segment drawn with a width is invisible. Null for a polyline without vertices.
    static std::unique_ptr<KalGePolyline2d> convertDbPlineToEndcapGePline(const ZyDbPolyline* polyline,
                                                                          const ZyGeMatrix3d& transform);
    // How far the cap reaches beyond its base segment's line on the outer (right) side.
    static void calculateReturnOffset(const KalGeSegment2d* baseSegment, const KalGePolyline2d* polyline,
                                      double& offset);
    // The drawn cap in definition position, turned to run along the ring's base segment or, without one, to
    // bulge to the right of its chord. The return offset is written only when a base segment is found.
    static std::unique_ptr<KalGePolyline2d> convertDbPlineToEndcapDefPline(const KalGeProfile* profile, int ringIndex,
                                                                           const ZyDbPolyline* polyline,
                                                                           const ZyGeMatrix3d& transform, bool flip,
                                                                           double& returnOffset);
    // The drawn cap fitted to the ring's joint points (trimmed to them or joined to them by connectors marked
    // with the second mark) and in definition position; the control line runs between its ends in profile
    // coordinates. A cap that starts behind the ring's joint point is refused with a message when asked, or
    // else fitted at a new insertion line. Null when nothing usable results.
    static std::unique_ptr<KalGePolyline2d>
    convertDbPlineToEndcapDefPline(const KalGeProfile* profile, int ringIndex, const ZyDbPolyline* polyline,
                                   const ZyGeMatrix3d& transform, bool flip, bool showMessage, bool& reachesBehind,
                                   ZyGeLineSeg2d& controlLine, const ZyGeMatrix2d& ecs);
    static void moveIntoDefinitionPosition(KalGePolyline2d& cap, bool flip);
    // The ring's joint points, each moved no deeper than the insertion line through the point (in endcap
    // coordinates) along Y, onto an arc face where the face is one.
    static void collectJointPoints(const KalGeRing& ring, const ZyGePoint2d& insertionPoint, const ZyGeMatrix2d& ecs,
                                   ZyGePoint2dArray& points, bool markerMode);
    static void adjustConnectPoint(const KalGeSegment2d* bodySegment, const ZyGeMatrix2d& ecs,
                                   const ZyGeMatrix2d& inverse, const ZyGeLine2d& insertionLine,
                                   const ZyGePoint2d& insertionPoint, ZyGePoint2d& jointPoint);
    // The arc's meeting with the line nearest the insertion point; the result is unchanged when they miss.
    static void getNewInsertionPointOnArc(const ZyGeCircArc2d& arc, const ZyGeLine2d& line,
                                          const ZyGePoint2d& insertionPoint, ZyGePoint2d& result);
    // Where a cap that reaches inside the wall piece meets the ring's faces at its deepest end, when an
    // endcap may start there.
    static bool findNewInsertionPosition(const KalGeRing& ring, const KalGePolyline2d& polyline,
                                         const ZyGeMatrix2d& inverseEcs, ZyGePoint2d& insertionPoint, bool markerMode);
    // Appends the point when it lies on a face of the ring, away from the face's junction with an endcap.
    static void getInsertionPoints(const ZyGePoint2d& point, const KalGeRing& ring, ZyGePoint2dArray& points,
                                   bool markerMode);
    // Whether the converted polyline meets the ring.
    static bool dbPolylineTouchComponent(const KalGeRing* ring, const ZyDbPolyline* polyline,
                                         const ZyGeMatrix3d& transform);
};
