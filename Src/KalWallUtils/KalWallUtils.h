// Static helpers around the wall system that other object kinds and the cleanup itself call: read-only queries
// on the cleanup graphs (which sections, joints and walls meet where), the 2D predicates the joint cleanup
// asks of component outlines, the display questions of the plan cut, and the edits that act on walls around
// the cleanup (reconnection, temporary walls, cleanup radius overrides).
//
// Sides: true is the left side of a wall, looking along it. Graph coordinates are those of the cleanup graph
// (KalWallSystemGraph::inverseGraphMatrix takes them to the world). Queries answer false, null, -1 or an
// empty list when a wall is null, records no graph or does not open; none of them reports an error.
#pragma once

#include "Relations/KalObjectId.h"

#include "KalRmCStringArray.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <memory>
#include <vector>

class KalDbDispPropsWallPlan;
class KalDbWall;
class KalGeCompCurve2d;
class KalGePolyline2d;
class KalGeProfile;
class KalGeRing;
class KalWallConnection;
class KalWallJoint;
class KalWallPlanSection;
class KalWallSection;
class KalWallSectionComp;
class KalWallStyleComp;
class KalWallSystemGraph;
class ZyDbBlockTableRecord;
class ZyDbDatabase;
class ZyDbObject;
class ZyGeCurve2d;
class ZyGeCurve3d;
class ZyGeMatrix3d;

class KalWindowWallCornerInfo;

class KalWallUtils {
public:
    KalWallUtils() = delete;

    // Corner windows (KalWallUtilsCornerWindows.cpp). The kind of corner at a wall end: stored in no file,
    // ordered so that the greater of two is the wall's.
    enum CornerType : int {
        kNoCorner = 0,
        kArcWallCorner = 1,
        kStraightWallCorner = 2,
    };
    // Appends the corner windows of the walls joined to this one that turn onto it, each once.
    static void getConnectedCornerWindows(const KalDbWall* wall, std::vector<ZyDbObjectId>& ids);
    // Appends the wall's own corner windows, without looking for them in the list; true when any were appended.
    static bool getAnchoredCornerWindows(KalDbWall* wall, std::vector<ZyDbObjectId>& ids);
    // Appends the wall's windows that carry the corner-window flag; false only for a null wall.
    static bool getWindowsWithCornerWindowFlag(KalDbWall* wall, std::vector<ZyDbObjectId>& ids);
    // The corners at the wall's start and end, and the greater of the two; a curved wall is an arc corner
    // itself and leaves both ends as they were.
    static CornerType getValidWallCorner(KalDbWall* wall, CornerType& start, CornerType& end);
    // The corner at the start or end of the wall, in world coordinates, or null; the caller owns it.
    static std::unique_ptr<KalWindowWallCornerInfo> getWallCornerInfoWcs(KalDbWall* wall, bool atStart);
    // Where the centre lines of two straight walls meet (at the z of 0); for lines in one direction, the
    // joint at the first wall's start or end. False for a curved wall.
    static bool getConnectedWallCenterCurveJointPoint(const KalDbWall* wall, const KalDbWall* other, bool atStart,
                                                      ZyGePoint3d& point);
    // Lets the wall system tell the corner windows after a cleanup during a copy.
    static void addWallCleanupReactorUpdateCornerWindow();
    static bool getDoCornerWindowRegen() { return s_doCornerWindowRegen; }
    static void setDoCornerWindowRegen(bool regen) { s_doCornerWindowRegen = regen; }

    // Graph and connection queries (KalWallUtilsGraph.cpp).
    // The neighbour sections of the same wall (and reference placement) at the start and at the end joint.
    static void getConnectedWallSections(KalWallSection* section, KalWallSection*& previous, KalWallSection*& next);
    // The section, then its neighbours towards the start one after the other, then those towards the end.
    static bool getWallAllSectionsBySection(KalWallSection* section, std::vector<KalWallSection*>& sections);
    // The distinct joints at both ends of those sections.
    static bool getWallAllJointsBySection(KalWallSection* section, std::vector<KalWallJoint*>& joints);
    // The sections that stand for the wall's start and end; a section with bad height ranges is replaced by its
    // neighbour.
    static bool getWallStartAndEndSection(const KalDbWall* wall, KalWallSection*& start, KalWallSection*& end);
    static bool getWallStartAndEndJoint(const KalDbWall* wall, KalWallJoint*& start, KalWallJoint*& end);
    // The wall-curve parameters where its sections start and end, ascending and merged within the point
    // tolerance.
    static bool getWallSectionParams(KalDbWall* wall, ZyGeDoubleArray& params);
    static bool getWallSectionsByOrder(KalDbWall* wall, std::vector<KalWallSection*>& sections);
    static bool getWallJointsByOrder(KalDbWall* wall, std::vector<KalWallJoint*>& joints);
    static bool isStartOfMainWallGoodSection(const KalWallSection* section);
    static bool isEndOfMainWallGoodSection(const KalWallSection* section);
    // The walls at the joints of the wall's sections, the wall itself among them, each once.
    static void getConnectedWalls(ZyDbObjectId wallId, std::vector<ZyDbObjectId>& ids);
    // The one other wall meeting the wall at its start (or end), with both directions away from the joint in
    // world coordinates and whether each connection is its section's start.
    // The other wall comes with the block-reference path of the section through which it is seen.
    static bool getSingleConnectedWall(KalDbWall* wall, bool atStart, KalObjectId& other, ZyGeVector3d& thisDirection,
                                       ZyGeVector3d& otherDirection, bool& thisIsStart, bool& otherIsStart);
    static bool getSingleConnectedWall(KalDbWall* wall, bool atStart, ZyDbObjectId& other);
    static KalWallJoint* getClosestJointOfWall(KalDbWall* wall, const ZyGePoint3d& point);
    static bool isWallCornerAtLocation(KalDbWall* wall, const ZyGePoint3d& point);
    static bool getWallStartEndLocation(ZyDbObjectId wallId, bool atStart, ZyGePoint3d& point);
    static KalWallConnection* findWallConnectionFromJoint(const KalWallJoint* joint, ZyDbObjectId wallId);
    // Whether a height lies in [low, high) under the cleanup's rule: within the tolerance below low counts,
    // within the tolerance below high does not.
    static bool wallSectionCompExistsAt(double low, double high, double height, double tolerance);
    // The component's edge curve on a side, trimmed to where the cleanup leaves the component, in world
    // coordinates; new, or null.
    static std::unique_ptr<ZyGeCurve2d> getWallCleanedupCompCurveInWCS(KalDbWall* wall, int componentId, bool leftSide);
    static bool isReversedArcWall(const KalDbWall* wall);
    static bool isWallRequiresInitialProcessing(const KalDbWall* wall);
    // In place, through the plane z = 0; a curve that cannot be lifted is left alone.
    static void transformBy(ZyGeCurve2d* curve, const ZyGeMatrix3d& matrix);
    // The factor from inches to the drawing's linear unit; 1 without a drawing.
    static double inchScaleFactor(ZyDbDatabase* database);
    static void findAllWallsInBlockRec(const ZyDbBlockTableRecord* block, std::vector<ZyDbObjectId>& ids);
    // The walls of the working drawing's model space, last entity first.
    static void getAllWallsInHostDrawing(std::vector<ZyDbObjectId>& ids);
    // The plan of one cleanup section of its wall at the world elevation, with the openings cut (door and window
    // frames as asked) and the neighbours' outlines of higher priority taken away (KalWallUtilsSectionPlan.cpp).
    // The given wall stands in for a section's wall that does not open (as when it is open for write
    // elsewhere). With skipSelfIntersectingRings a component whose ring crosses itself is left uncut.
    // eInvalidInput without a section, a wall or its style.
    [[nodiscard]] static Hosk::ErrorStatus getWallSectionPlanView(KalWallPlanSection& plan,
                                                                  const KalWallSection* section, double cutElevation,
                                                                  bool cutDoorFrames, bool cutWindowFrames,
                                                                  KalDbWall* wall, bool skipSelfIntersectingRings);
    // Component intersection and touching tests (KalWallUtilsTouch.cpp). Extension segments are the
    // segments that prolong a component polyline beyond the wall's ends for the cleanup.
    // Whether a point where the component's polyline is cut may serve at its start side (or end side).
    static bool isValidWallCompIntersectionPoint(const KalWallSectionComp* component, const ZyGePoint2d& point,
                                                 const KalGePolyline2d* polyline, bool atStart);
    // Whether the point lies nearer to one of the component section's own two joints than to the wall's others.
    static bool isCompIntersectionPointOnCompJoints(const KalWallSectionComp* component, const ZyGePoint2d& point);
    static bool isWallSectionCompFromArcWall(const KalWallSectionComp* component);
    static bool getStartEndPointsOfCompPolylineWithoutExtension(const KalGePolyline2d* polyline, ZyGePoint2d& start,
                                                                ZyGePoint2d& end);
    // A copy without the extension segments at either end; null for null.
    static std::unique_ptr<KalGePolyline2d> getCompPolylineNoExtensioin(const KalGePolyline2d* polyline);
    // Whether the two polylines meet at an inner point of both without crossing there.
    static bool isTouchPointOfTwoKalGeCompCurve(const ZyGePoint2d& point, const KalGeCompCurve2d* first,
                                                const KalGeCompCurve2d* second);
    // The points where an end of a segment of one polyline lies on a segment of the other, each once, with
    // the segment indices and the parameters on both segments (0 and 1 for a segment's own start and end).
    static bool getTouchingPointsBetweenTwoPlines(const KalGeCompCurve2d* first, const KalGeCompCurve2d* second,
                                                  std::vector<int>& firstSegments, std::vector<int>& secondSegments,
                                                  std::vector<double>& firstParams, std::vector<double>& secondParams,
                                                  ZyGePoint2dArray& points);
    static bool isTwoCompCurvesIntersectOrTouch(const KalGeCompCurve2d* first, const KalGeCompCurve2d* second);
    // Whether the walls share a joint where their height ranges overlap or touch.
    static bool isTwoWallTrulyIntersected(KalDbWall* first, KalDbWall* second);
    // The closed ring between two parallel lines or concentric arcs, added to the profile; eInvalidInput, and
    // nothing added, when a curve has no ends or the ring does not close.
    [[nodiscard]] static Hosk::ErrorStatus
    createEnvelopeOfTwoParallelCurves(const ZyGeCurve2d* first, const ZyGeCurve2d* second, KalGeProfile& profile);

    // Cut-plane display queries (KalWallUtilsCutPlane.cpp), from the wall plan display properties that apply
    // to the wall in the current viewport.
    static ZyDbObjectId getWallPlanViewDisplayPropsId(const KalDbWall* wall);
    // The properties' own cut elevation, which counts from the wall's base, or the configuration's world
    // height when the properties use the configuration's cut plane; 0 when neither can be had.
    static double getCutPlaneHeightForWall(const KalDbWall* wall);
    static bool isAboveCutPlaneVisible(const KalDbWall* wall);
    static bool isBelowCutPlaneVisible(const KalDbWall* wall);
    static bool isDisplayInnerInAboveCutPlane(const KalDbWall* wall);
    static bool isDisplayInnerInBelowCutPlane(const KalDbWall* wall);
    // A component shows above the cut when its top is over the cut plane, and below it when its bottom is
    // under the cut plane, each only while that display is visible.
    static bool isCompVisibleInAboveCutPlaneDisplay(const KalDbWall* wall, const KalWallStyleComp* component);
    static bool isCompVisibleInBelowCutPlaneDisplay(const KalDbWall* wall, const KalWallStyleComp* component);
    static bool isCompVisibleInAboveBelowCutPlaneDisplay(const KalDbWall* wall, const KalWallStyleComp* component);
    // Whether the component is the outermost on the side among those the cut plane cuts (and, when asked,
    // those shown above or below it).
    static bool isCompOutMostOnDisplayCutPlane(const KalDbWall* wall, int componentId, bool leftSide,
                                               bool includeAboveBelow);
    // The id of the style component reaching farthest to the side, the first of equals; -1 without components.
    static int getWallOutMostCompId(const KalDbWall* wall, bool leftSide);
    // The wall's outermost face curve on the side, in its own coordinates; new, or null.
    static std::unique_ptr<ZyGeCurve3d> getWallOutMostEdgeCurveInEcs(KalDbWall* wall, bool leftSide);
    // The component's outline between its two edges, in the wall's coordinates; new, or null.
    static std::unique_ptr<KalGeRing> getWallCompRawProfileInEcs(const KalDbWall* wall,
                                                                 const KalWallStyleComp* component);
    // Appends the cut elevation and then inserts, in order, every elevation at which the wall's plan must be cut
    // again: its height variations, the tops and bottoms of its openings and interfering entities, and the
    // additional cut planes of the properties. Elevations count from the wall's base; the transform takes world
    // points there.
    static void getAllCutElevations(ZyGeDoubleArray& elevations, const KalDbWall& wall, const ZyGeMatrix3d& transform,
                                    const KalDbDispPropsWallPlan* properties, bool onlyAboveCut, double cutElevation,
                                    bool withInterference);

    // Reconnection and cleanup radius overrides (KalWallUtilsReconnect.cpp).
    // The results of extendWallToWall.
    enum ExtendResult : int {
        kStartMoved = 0,
        kEndMoved = 1,
        kNotExtended = 2,
    };
    // Records the wall's end connections for a later delayedReconnectWall, once per wall, unless reconnection is
    // suspended.
    static void recordWallForDelayReconnect(KalDbWall* wall, bool dontUpdateMainWall);
    // Reconnects every recorded wall, last recorded first, and forgets the records.
    static void delayReconnectWall();
    static void disableWallAutoReconnect();
    static void enableWallAutoReconnect();
    static bool hasWallNeedToBeReconnected();
    // Moves the wall's end farther from the pick point to where its reference line meets the target's (the
    // meeting nearer the target point when there are two); kNotExtended, with nothing changed, when a wall or
    // style does not open, the lines do not meet or the wall refuses the new end.
    static int extendWallToWall(ZyDbObjectId wallId, const ZyGePoint3d& pickPoint, ZyDbObjectId targetId,
                                const ZyGePoint3d& targetPoint);
    // The cleanup radius at the wall's start (or end), in the override of that end, made when missing.
    [[nodiscard]] static Hosk::ErrorStatus setWallStartCleanupRadiusOverride(KalDbWall* wall, double radius,
                                                                             bool atStart);

    // Walls in no drawing (KalWallUtilsTempWalls.cpp). A preview wall stands for the drawing's wall ids[i]; one
    // that carries that id as its non-resident id is read through its own pointer by the cleanup.
    // Cleans the walls up with each other in a new graph of their own, which the manager of the first wall's
    // drawing (else the working drawing's) holds; the graph is null when there is no manager.
    static void cleanupTempWalls(const std::vector<KalDbWall*>& walls, const std::vector<ZyDbObjectId>& ids,
                                 double unused, KalWallSystemGraph*& graph);
    // The walls' cleaned-up plan outlines in world coordinates, in their order; the graph is gone afterwards and
    // the walls record none.
    static void getTempWallsCleanupProfiles(const std::vector<KalDbWall*>& walls, const std::vector<ZyDbObjectId>& ids,
                                            double cutElevation, std::vector<std::unique_ptr<KalGeProfile>>& profiles);
    // The wall's plan outline at the cut elevation, in world coordinates; new.
    static std::unique_ptr<KalGeProfile> getWallProfileAtCutPlane(KalDbWall* wall, double cutElevation);

    // External-reference blocks changed by an undo (KalWallUtilsXrefUpdates.cpp).
    // Takes the block's reference walls out of the host's graphs and places them again.
    static void updateXrefWallCleanupOnXRefBlock(ZyDbObjectId blockId);
    // The command-end callback: updates the blocks recorded in the working drawing and forgets them.
    static void updateRecordedXrefBlocksWallCleanup();
    // The modified notification of the drawing's reactor: records a reference block that is being undone.
    static void updateXrefWallCleanupWhileXRefBlockIsUnDoing(const ZyDbDatabase* database, const ZyDbObject* object);
    static void addCommandEndCallbackForXrefBlocksWallCleanupUpdate();
    static void removeCommandEndCallbackForXrefBlocksWallCleanupUpdate();
    // The titles of the cleanup warnings.
    static KalRmCStringArray getCleanupWarningMessages();

    // The joint's location in world coordinates.
    static ZyGePoint3d jointLocationInWorld(const KalWallJoint& joint);

private:
    static inline bool s_doCornerWindowRegen = true;
};
