// Static operations that the wall geometry, the wall cleanup and the component overrides share: the segment
// types that a wall component outline writes into its graphics-system markers, and the building, splicing,
// splitting and testing of component outline polylines.
//
// Markers: a wall outline segment carries (component index + 1) x 1000 + sub-code, the sub-code naming what
// made the edge (see SegmentType). Marker 0 is an unmarked segment, -1 one whose marker was never set.
// Component index and sub-code are read with division truncating toward zero.
//
// Every polyline, curve or array handed out is new and owned by the caller.
#pragma once

#include "KalWallModifier/KalWallModifier.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalDbWall;
class KalDbWallStyle;
class KalGeCompCurve2d;
class KalGePolyline2d;
class KalGeProfile;
class KalGeRing;
class KalGeSegment2d;
class KalWallCompOverride;
class KalWallJoint;
class KalWallStyleComp;
class ZyDbDatabase;
class ZyGeCurve2d;
class ZyGeCurve3d;

class KalWallModifierUtils {
public:
    // The kinds of wall outline segment, with the sub-codes they write and read back.
    enum SegmentType : int {
        kNotWallSegment = 0,     // marker 0, or a sub-code not listed
        kStartClosingEdge = 1,   // sub-code 0: closing edge at a section's start, at a joint with an endcap
        kEndClosingEdge = 2,     // 100: the same at the end
        kStartCleanupEndcap = 3, // 1: closing edge at the start, at a joint without endcap
        kEndCleanupEndcap = 4,   // 101
        kStartFreeEdge = 5,      // 2: closing edge at a start that is not at a joint
        kEndFreeEdge = 6,        // 102
        kStartCode3 = 7,         // 3
        kEndCode103 = 8,         // 103
        kLeftFaceEdge = 9,       // 300: component edge on face 0 (left)
        kRightFaceEdge = 10,     // 200: component edge on face 1 (right)
        kLeftModifier = 11,      // 301 + n, read 301 to 399: plan modifier n on face 0
        kRightModifier = 12,     // 201 + n, read 201 to 250: plan modifier n on face 1
        kLeftCompOverride = 13,  // 601 + n, read 601 to 699 as the override id sub-code - 600
        kRightCompOverride = 14, // 501 + n, read 501 to 599 as the override id sub-code - 500
        kCode15 = 15,            // 100 + n, read 400 to 499 as sub-code - 100
        kUninitialised = 16,     // marker -1
    };

    // A marker is (component index + 1) times this, plus the sub-code.
    static constexpr std::int32_t kComponentMarkerStep = 1000;
    static constexpr std::int32_t kUninitialisedMarker = -1;

    // Sub-codes of the marker table.
    static constexpr int kLeftFaceCode = 300;
    static constexpr int kRightFaceCode = 200;
    static constexpr int kFirstLeftModifierCode = 301;
    static constexpr int kLastLeftModifierCode = 399;
    static constexpr int kFirstRightModifierCode = 201;
    static constexpr int kLastRightModifierCode = 250;
    static constexpr int kLeftOverrideBase = 600;
    static constexpr int kLastLeftOverrideCode = 699;
    static constexpr int kRightOverrideBase = 500;
    static constexpr int kLastRightOverrideCode = 599;
    static constexpr int kCode15Base = 100;
    static constexpr int kFirstCode15 = 400;
    static constexpr int kLastCode15 = 499;

    // Segment types.
    // Writes the marker of the type; a type outside 1 to 16 writes 0, type 16 writes -1. eInvalidInput for a
    // segment that carries no marker (null or not a composite segment).
    [[nodiscard]] static Hosk::ErrorStatus setWallSegType(KalGeSegment2d* segment, int type, int componentIndex,
                                                          int number);
    static std::int32_t wallSegMarker(int type, int componentIndex, int number);
    // The component index is always marker / 1000 - 1; the number is 0 for types 1 to 10, the read-back number
    // for 11 to 15, and the sub-code otherwise.
    static int getWallSegType(std::int32_t marker, int& componentIndex, int& number);
    static int getWallSegType(std::int32_t marker);
    // A segment that is not composite is of type 0.
    static int getWallSegType(const KalGeSegment2d* segment, int& componentIndex, int& number);
    static int getWallSegType(const KalGeSegment2d* segment);
    static bool isWallCleanupOverrideSegment(const KalGeSegment2d* segment);
    static bool hasWallCleanupOverrideSegment(const KalGeCompCurve2d* polyline);
    static bool isWallPlanModifierSegment(const KalGeSegment2d* segment);
    static bool isWallCleanupEndcapSegment(const KalGeSegment2d* segment);
    // Position 4 (the start of the object) for a left override segment, 5 for every other.
    static void setSegPositionForWCOSegment(KalGeSegment2d* segment);

    // Building polylines. The flag appends when true and prepends when false.
    // A marked line from one point to the other, skipped when they coincide.
    static void addLineSegToPolyline(KalGeCompCurve2d* polyline, const ZyGePoint2d& from, const ZyGePoint2d& to,
                                     std::int32_t marker, bool append);
    // The line between the curve's points at two parameters, skipped when they differ by at most 1e-8.
    static void addLineSegToPolyline(KalGeCompCurve2d* polyline, const ZyGeCurve2d* curve, double fromParam,
                                     double toParam, std::int32_t marker, bool append);
    // The arc through the points of a circular arc at two parameters and their mean.
    static void addArcSegToPolyline(KalGeCompCurve2d* polyline, const ZyGeCurve2d* curve, double fromParam,
                                    double toParam, std::int32_t marker, bool append);
    // When both ends of the modifier run lie on the target, the target becomes its part before the run, a copy
    // of the run and its part after it; otherwise, or when a transfer fails, it is left as it was.
    static void addPlanModPlineToPolyline(const KalGeCompCurve2d* modifierPolyline, KalGeCompCurve2d* target);

    // Centre curves.
    // The unbounded line through a line segment, or the full circle of an arc (reference -Y, counter-clockwise,
    // its parameter reversed when asked); null for other curves.
    static std::unique_ptr<ZyGeCurve2d> getExtendCenterCurve(const ZyGeCurve2d* curve, bool reversed);
    // The parameter on the curve of the point of its unbounded extension nearest the point.
    static double parameterOnCenterCurve(const ZyGeCurve2d* curve, bool reversed, const ZyGePoint2d& point);
    // Offsets in place in the XY plane: positive to the right of a line, outward for an arc.
    static void offsetCurve(ZyGeCurve2d* curve, double distance);
    static void offsetCurve(ZyGeCurve3d* curve, double distance);
    // The least parameter on the curve of a segment start's nearest point on the projection curve and the
    // greatest of a segment end's; both 0 for an empty polyline.
    static void getMinMaxParamOnCurve(const KalGeCompCurve2d* polyline, const ZyGeCurve2d* paramCurve,
                                      const ZyGeCurve2d* projectionCurve, double& minimum, double& maximum);
    // The point nearest the given one, the earlier on ties; the origin for no points.
    static ZyGePoint2d getClosestPointTo(const ZyGePoint2dArray& points, const ZyGePoint2d& point);
    // Keeps the part after (clipPolylineBefore) or before (clipPolylineAfter) the position; nothing when that
    // part is empty.
    static void clipPolylineBefore(KalGeCompCurve2d* polyline, int segmentIndex, double param);
    static void clipPolylineAfter(KalGeCompCurve2d* polyline, int segmentIndex, double param);

    // Cut a component polyline across the wall at a parameter of its centre curve, keeping the part after
    // (before) the cut, but never cutting an override run whose range overlaps [from, to] by at least half of
    // either: that run stays whole. No change where the cross line misses the polyline.
    static void clipWallCompPolylineStartPart(const KalDbWall* wall, KalGeCompCurve2d* polyline, double param,
                                              const ZyGeCurve2d* centreCurve, double from, double to);
    static void clipWallCompPolylineEndPart(const KalDbWall* wall, KalGeCompCurve2d* polyline, double param,
                                            const ZyGeCurve2d* centreCurve, double from, double to);

    // Splitting.
    // Splits the segment at the parameter: false within 1e-8 of its ends.
    static bool splitSegmentOnCompCurve(KalGeCompCurve2d* curve, int segmentIndex, double param);
    static bool splitSegmentOnCompCurve(KalGeCompCurve2d* curve, const ZyGePoint2d& point);
    // Segment k starts at the point afterwards, a clone running from its old start to the point before it.
    static void addVertexOnRing(KalGeRing* ring, int segmentIndex, const ZyGePoint2d& point);
    // Splits the polyline at the point when it lies inside it.
    static void brokenPlineWithPointOnIt(KalGeCompCurve2d* polyline, const ZyGePoint2d& point);

    // Stripping the ends.
    // Of a polyline that crosses itself, the segments at either end up to the last one hit by another, never
    // passing a component override segment.
    static void removeSelfIntersectedSegmentsFromEnds(KalGeCompCurve2d* polyline);
    // The leading and trailing segments that are not component override segments, when there is one.
    static void removeStartEndNonWCOSegmentsInWallCompPline(KalGeCompCurve2d* polyline);

    // Containment.
    static bool isZyGeCurve2dInZyGeCurve2d(const ZyGeCurve2d* inner, const ZyGeCurve2d* outer);
    static bool isKalGeSegment2dInZyGeCurve2d(const KalGeSegment2d* segment, const ZyGeCurve2d* curve);
    static bool isCurveInAnotherCurve(const KalGeCompCurve2d* curve, const ZyGeCurve2d* outer);
    static bool isCompCurveHasWcoSegment(const KalGeCompCurve2d* curve);
    // Whether a cleaned-up outline holds override segments that count: it leaves the component curve, or an
    // override segment is hidden, or it has more than one segment.
    static bool isWallCompCleanedUpPlineHasWCO(const KalGeCompCurve2d* polyline, const ZyGeCurve2d* componentCurve);

    // Plan modifiers and their styles.
    // The same modifier for the editors: component, style, faces, both mirrors, the placement along the baseline
    // and both elevations agree (distances within the point tolerance); width, depth and the other flags are not
    // compared. False when either is null.
    static bool sameWallModifiers(const KalWallModifier* first, const KalWallModifier* second);
    // Sorts the wall's modifiers by their start along the baseline, keeping the order among equal starts.
    static void rearrangeWallModifiers(KalDbWall* wall);
    // Scales the style's outline to the modifier's width and depth, by the factors the modifier's own outline
    // takes, whenever either size differs; the open status of the style when it does not open for write.
    [[nodiscard]] static Hosk::ErrorStatus scaleModifier(const KalWallModifier* modifier, ZyDbObjectId styleId);
    // Lays the polyline along the X axis from its start to its end, and gives the width and depth of its box;
    // true when either differs from the given ones by more than the point tolerance.
    static bool modifyExtents(KalGePolyline2d* polyline, double width, double depth, double& newWidth,
                              double& newDepth);

    // Plan modifier outlines. The modifier numbered n among its component's modifiers marks its segments with
    // the sub-code 301 + n on the left face and 201 + n on the right; both faces give both, the left first.
    // Lookups use the first code and the profile's first ring.
    static void getGsMarkersForWallModifier(int number, const KalWallModifier* modifier, std::vector<int>& markers);
    // The modifier's segments chained into one polyline; null when it has none.
    static std::unique_ptr<KalGePolyline2d> getWallModifierPolyline(const KalGeProfile* profile, int number,
                                                                    const KalWallModifier* modifier);
    static std::unique_ptr<KalGePolyline2d> getWallModifierPolyline(const KalGeProfile* profile, int subCode);
    // Where the modifier leaves the component's plain edge (sub-code 0) and rejoins it, along its face, with the
    // index of its first segment and of the segment after its last; false unless both are found.
    static bool getWallModifierStartAndEndPoint(const KalGeProfile* profile, int number,
                                                const KalWallModifier* modifier, ZyGePoint2d& start, int& startIndex,
                                                ZyGePoint2d& end, int& endIndex);
    // The centre of the box of the modifier's segments; false when it has none.
    static bool getWallModifierBoundingBoxCenter(const KalGeProfile* profile, int number,
                                                 const KalWallModifier* modifier, ZyGePoint2d& center);
    // Whether a modifier disappeared or appeared between two outlines of a component: true when either is
    // missing, false when their first rings have as many segments, else whether they hold different numbers of
    // modifier codes.
    static bool missedModifier(const KalGeProfile* before, const KalGeProfile* after);

    // The outline of the component at the index in the wall's plan for in-place editors at the elevation, with
    // only its plan modifier segments marked; null when the plan fails or has no outline of that component.
    static std::unique_ptr<KalGeProfile> getWallModifierProfile(KalDbWall* wall, int componentIndex, double elevation);
    // The same on a scratch copy of the wall whose modifier at the index is replaced by the given one, with the
    // modifiers of other components and the custom geometry taken out.
    static std::unique_ptr<KalGeProfile> getWallModifierProfile(KalDbWall* wall, int modifierIndex,
                                                                const KalWallModifier* modifier, double elevation);
    // The same for several modifiers of one component, replacing those at the indices; custom geometry stays.
    static std::unique_ptr<KalGeProfile> getWallModifierProfile(KalDbWall* wall,
                                                                const std::vector<int>& modifierIndices,
                                                                const std::vector<const KalWallModifier*>& modifiers,
                                                                double elevation);
    // The outline of the modifier's component on a scratch copy without modifiers and custom geometry, in the
    // wall's plan with every option off; its markers are left as the plan made them.
    static std::unique_ptr<KalGeProfile>
    getWallComponentProfileFromWallWithNoModifiers(KalDbWall* wall, const KalWallModifier* modifier, double elevation);
    // The edge of that outline on the modifier's face that a modifier near the point lies along: the nearest
    // segment when it is on that face, else the last segment of the face.
    static std::unique_ptr<ZyGeCurve2d> getConstraintCurveForWallModifier(KalDbWall* wall,
                                                                          const KalWallModifier* modifier,
                                                                          double elevation, const ZyGePoint2d& point);
    // Whether every component outline of the wall's plan at the elevation (each elevation) is a valid profile.
    static bool validComponentProfiles(KalDbWall* wall, double elevation);
    static bool validComponentProfiles(KalDbWall* wall, const std::vector<double>& elevations);

    // Whether the wall's style reads the same from either end: its components pair off from the outside in
    // with equal priorities, names, heights and widths, placed symmetrically about the style's middle.
    static bool hasSymmetricWallStyle(KalDbWall* wall);
    // The component's two edges in the wall's frame: first its edge on face 1, then its edge on face 0.
    static void appendComponentCurves(const KalDbWall* wall, const KalWallStyleComp* component,
                                      const KalDbWallStyle* style, std::vector<std::unique_ptr<ZyGeCurve2d>>& curves);
    // The edge of the component nearest the point, with the face it belongs to; null without a style or
    // component.
    static std::unique_ptr<ZyGeCurve2d> getClosestComponentCurve(KalDbWall* wall, std::uint16_t componentId,
                                                                 const ZyGePoint2d& point,
                                                                 KalWallModifier::FaceType& face);

    // Equality of outlines, segment by segment: kinds, markers, visibility, ends and, for arcs, midpoints.
    static bool isTwoKalGeCompCurve2dEqual(const KalGeCompCurve2d* first, const KalGeCompCurve2d* second);
    // Profiles of equal rings, each compared from the start point of the first one's ring.
    static bool isTwoProfilesEqual(const KalGeProfile* first, const KalGeProfile* second);

    // Cleaning a component outline that the user edited, ring by ring.
    // Joins neighbours on one unbounded curve with equal visibility and marker, neither an override segment.
    static void joinColinearSegmentsInWallCompProfile(KalGeProfile* profile);
    // Removes pieces that fold back along the segment before them.
    static void joinOverlappingSegmentsInWallCompProfile(KalGeProfile* profile);
    // Makes each run of cleanup endcap segments of one kind a single straight segment.
    static void joinContinuousCleanupEndcapSegmentsInWallCompProfile(KalGeProfile* profile);
    // Gives each run of unmarked (-1) segments the marker of its neighbours or, between plain and endcap
    // segments, the reference's override marker; true only for a profile of one ring whose runs all got one.
    static bool setGSMarkerForUninitializedSegmentsInWallCompProfile(KalGeProfile* profile,
                                                                     const KalGeProfile* reference);
    // Replaces every plain segment by a marked copy; eInvalidInput for an empty slot, which is skipped.
    [[nodiscard]] static Hosk::ErrorStatus convertKalGeSegment2dToKalGeCompSegInProfile(KalGeProfile* profile);
    // One valid counter-clockwise ring of three or more marked segments where two differently marked ones meet.
    static bool isValidComponentOverrideProfile(const KalGeProfile* profile);

    // Where two composite curves meet, touching ends included, each point once, with its segment indices and
    // parameters on both.
    static bool intersectCompCurves(const KalGeCompCurve2d* first, const KalGeCompCurve2d* second,
                                    ZyGePoint2dArray& points, std::vector<int>& firstSegments,
                                    ZyGeDoubleArray& firstParams, std::vector<int>& secondSegments,
                                    ZyGeDoubleArray& secondParams);
    // Whether the first curve crosses the second at the point rather than touching it there.
    static bool isCrossIntersectionPoint(const ZyGePoint2d& point, const KalGeCompCurve2d* first,
                                         const KalGeCompCurve2d* second);

    // Removing component overrides whose wall end no longer meets another wall (KalWallCompOverrideRemoval.cpp).
    // What a removal entry takes of an override.
    enum OverrideRemoval : int {
        kRemoveStartPart = 0,
        kRemoveEndPart = 1,
        kRemoveWhole = 2,
    };
    // Removes the override, found among the wall's by identity; eKeyNotFound when it is not one of them.
    [[nodiscard]] static Hosk::ErrorStatus removeWallCompOverride(KalDbWall* wall,
                                                                  const KalWallCompOverride* wcoOverride);
    // Cuts the start part (or the end part) off the override, keeping what runs along its component's face
    // up to the other end; an override not edited at that other end, or one of which nothing would be left, is
    // removed whole. True when it was removed whole. The wall must be open for write.
    static bool removeWallCompOverride(KalDbWall* wall, const KalDbWallStyle* style, KalWallCompOverride* wcoOverride,
                                       bool startPart);
    // The overrides edited at the ends of the walls that meet at the joint, cut back at those ends.
    static void removeWallCompOverrideAtJoint(const KalWallJoint* joint);
    // After a command: each wall that a cleanup touched, once, loses the overrides at its ends that meet no
    // other wall any more; a wall free at both ends, or in no cleanup graph, loses all of them.
    static void removeWcosWithoutWallJointConditionAfterCommandEnded(ZyDbDatabase* database);

    // The process-wide cleanup reactor that records, in each drawing's data, the walls its cleanups touched
    // (KalWallCleanupReactorRecordWalls.cpp); resetCleanupedWalls empties the working drawing's record.
    static void registerWallCleanupReactorRecordCleanedUpWallIds();
    static void unRegisterWallCleanupReactorRecordCleanedUpWallIds();
    static void resetCleanupedWalls();
    // Whether some wall of the working drawing has a component override.
    static bool hasWallCleanupOverrideInHostDrawing();

    // The joint cleanup edit that runs in the working drawing (KalWallCleanupEditState.cpp).
    // The editor of the edit, or null when none runs or the edit is of another kind.
    static ZyDbObjectId getWallCleanupInPlaceEditorId();
    static bool isInWallCleanupInPlaceEdit();
    // The joint it edits, looked up in the edited wall's present graph; null without one.
    static KalWallJoint* activeWallJointInCleanupEIP();
    // Whether the joint is the edited one, or either holds the other's location.
    static bool isActiveWallJointInCleanupEIP(const KalWallJoint* joint);
    // A copy of the edit entity's profile with its cleanup endcap segments shown (or hidden); null when the
    // entity does not open.
    static std::unique_ptr<KalGeProfile> getNewProfileAfterWCOEIPProfileSelected(ZyDbObjectId editEntityId);
    static std::unique_ptr<KalGeProfile> getNewProfileAfterWCOEIPProfileUnselected(ZyDbObjectId editEntityId);
    // Show or hide, on every edit profile display properties of the working drawing, the edges that edit
    // profiles mark invisible, or their hatch. Properties that do not open are passed over.
    static void showEIPProfileInvisibleEdges(bool show);
    static void showEIPProfileHatch(bool show);
    // Whether the first of those properties shows them; false when there are none or they do not open.
    static bool isEIPProfileInvisibleEdgesVisible();
    static bool isEIPProfileHatchVisible();
};
