// The geometry and the life of corner windows: a window whose rough width runs past the end of its wall (the
// current wall) onto the one wall that meets it there (the connected wall), one leg in each.
//
// Conventions. Points and directions are in the window's coordinates (x along the window, y across the wall,
// z up) unless a name says otherwise. A wall direction leaves the corner along its wall. Angles are compared
// with kAngleTolerance, lengths and parallelism with the global tolerance. Every function fails softly: false,
// null or 0.0, and the caller draws or changes nothing. Objects handed out are new and the caller's.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalDbWindow;
class KalGeProfile;
class KalStreamHosk;
class KalWindowWallCornerInfo;
class ZyGeLineSeg2d;

namespace Moldex {
class Body;
}

class KalWindowUtils {
public:
    static constexpr double kAngleTolerance = 1e-8;
    // The outline that one leg of a corner window is split from, in multiples of the window's rough width
    // (reaching one width before its start and two past it) and of the depth (five each way): large enough to
    // hold the whole window on either side of the corner.
    static constexpr double kCutProfileWidthsBefore = 1.0;
    static constexpr double kCutProfileWidthsAfter = 2.0;
    static constexpr double kCutProfileDepthsEachWay = 5.0;
    // A trim-mask body reaches one window height below the window and two above it.
    static constexpr double kMaskBodyHeights = 3.0;

    // The ends A and B of the mitre between the two leg bands, of depths d1 and d2 about the wall directions
    // u1 and u2 from the corner point. Parallel directions give the line straight across the first band.
    static bool getSplitPointsOfCornerWindow(const ZyGePoint3d& corner, const ZyGeVector3d& currentDirection,
                                             const ZyGeVector3d& connectedDirection, double currentDepth,
                                             double connectedDepth, ZyGePoint3d& splitA, ZyGePoint3d& splitB);
    static bool getSplitPointsOfCornerWindow(const KalWindowWallCornerInfo& info, ZyGePoint3d& splitA,
                                             ZyGePoint3d& splitB);

    // How far each band's faces reach past the corner point along its wall, for bands of the depths: half the
    // depth over the tangent of the mitre's angle with the wall, 0 for a mitre square or parallel to it.
    static bool getWallCornerExtendedLength(const ZyGePoint3d& corner, const ZyGeVector3d& currentDirection,
                                            const ZyGeVector3d& connectedDirection, double currentDepth,
                                            double connectedDepth, double& currentExtension,
                                            double& connectedExtension);
    // The same for the walls of the corner (their widths with useDepthOfWall, else the depth for both).
    static bool getWallCornerExtendedLength(const KalWindowWallCornerInfo& info, bool useDepthOfWall, double depth,
                                            double& currentExtension, double& connectedExtension);

    // The extensions of the sashes of a butt-glazed corner: the sash depth on the thinner wall, and on the other
    // the sash depth grown by the ratio of the wall widths.
    static bool getExtendedSashWidthForButtGlazing(const ZyGePoint3d& corner, const ZyGeVector3d& currentDirection,
                                                   const ZyGeVector3d& connectedDirection, double currentWallWidth,
                                                   double connectedWallWidth, double sashDepth,
                                                   double& currentExtension, double& connectedExtension);

    // Leg widths and widths along the centre lines, each the other with the walls' corner extensions added
    // (addExtension) or taken off.
    static bool getCornerWindowCenterWidthsFromLegWidths(const KalWindowWallCornerInfo& info, bool addExtension,
                                                         double currentLeg, double connectedLeg, double& currentCentre,
                                                         double& connectedCentre);
    static bool getCornerWindowLegWidthsFromCenterWidths(const KalWindowWallCornerInfo& info, bool addExtension,
                                                         double currentCentre, double connectedCentre,
                                                         double& currentLeg, double& connectedLeg, bool useDepthOfWall,
                                                         double depth);

    // The physical legs of stored leg widths under a measure type (the window's CornerWindowMeasureType): the
    // corner extensions of walls of the widths added, kept or taken off.
    static bool getCornerWindowPhysicalLegWidths(const ZyGeVector3d& currentDirection,
                                                 const ZyGeVector3d& connectedDirection, std::int32_t measureType,
                                                 double currentWallWidth, double connectedWallWidth, double currentLeg,
                                                 double connectedLeg, double& currentPhysical,
                                                 double& connectedPhysical);

    // The bisector of the corner from the corner point, directed so that a profile split by it (the part on
    // its left is kept) keeps the leg on the current wall (onCurrentWall) or the connected one; reversed keeps
    // the other side.
    static std::unique_ptr<ZyGeLineSeg2d> getSplitLineOfCornerWindow(const KalWindowWallCornerInfo& info,
                                                                     bool onCurrentWall, bool reversed);

    // The rectangle that legs are split from: three widths long and ten depths across.
    static std::unique_ptr<KalGeProfile> getExtendedWindowCutProfile(double width, double depth);
    // The plan outline of the corner frame: a piece of the frame band on each wall, cut at the bisector.
    static std::unique_ptr<KalGeProfile> getCornerFrameProfile(const KalDbWindow* window,
                                                               const KalWindowWallCornerInfo& info,
                                                               double cornerFrameWidth, bool useDepthOfWall);
    // That outline standing the window's rough height; false when the extrusion fails.
    static bool getCornerFrameBody(const KalDbWindow* window, const KalWindowWallCornerInfo& info,
                                   double cornerFrameWidth, Moldex::Body& body, bool useDepthOfWall);
    // What masks the part of a leg beyond the bisector.
    static std::unique_ptr<KalGeProfile> getCornerWindowMaskProfile(const KalDbWindow* window,
                                                                    const KalWindowWallCornerInfo& info,
                                                                    bool onCurrentWall, bool useDepthOfWall);
    // That mask as a body through the window's height; false without a mask outline or when the extrusion
    // fails, so that no mask is used.
    static bool getTrimMaskBodyForCornerWindow(const KalDbWindow* window, const KalWindowWallCornerInfo& info,
                                               bool onCurrentWall, bool useDepthOfWall, Moldex::Body& body);
    // How far along its wall the window's corner moves because the middle of its frame lies off the wall's
    // centre line; 0.0 when the window has no wall.
    static double getWindowYOffsetExtLengthOnCurrentWall(const KalDbWindow* window,
                                                         const KalWindowWallCornerInfo& info);
    // The plan outline of the frame band round the corner, in world coordinates; null for a window that is no
    // corner window.
    static std::unique_ptr<KalGeProfile> getCornerWindowProfileOnWall(const KalDbWindow* window);
    // The window's stretch along the wall, in world coordinates: for a corner window the leg on that wall.
    [[nodiscard]] static Hosk::ErrorStatus getWindowStartEnd(const KalDbWindow* window, ZyDbObjectId wallId,
                                                             ZyGePoint3d& start, ZyGePoint3d& end);
    // The wall that the window's anchor names; null without one.
    static void getAnchoredWallId(const KalDbWindow* window, ZyDbObjectId& id);

    // Masks on a stream whose entity is a window; true exactly when one was pushed, which the caller pops.
    static bool pushCornerFrameMaskProfileForCornerWindow(KalStreamHosk& stream, const KalWindowWallCornerInfo& info,
                                                          double cornerFrameWidth, bool useDepthOfWall);
    static bool pushTrimMaskProfileForCornerWindow(KalStreamHosk& stream, const KalWindowWallCornerInfo& info,
                                                   bool onCurrentWall, bool useDepthOfWall);
    static bool pushTrimMaskBodyForCornerWindow(KalStreamHosk& stream, const KalWindowWallCornerInfo& info,
                                                bool onCurrentWall, bool useDepthOfWall);

    // Whether either wall of the corner is curved; false when either does not open.
    static bool turnsOntoCurvedWall(const KalWindowWallCornerInfo& info);
    // False only while the window's wall still waits for its first processing after a read.
    static bool isCornerWindowReadyForDrawing(const KalDbWindow* window);
    // Erases the window when the working drawing lists it as an invalid corner window.
    static void cleanupInvalidCornerWindow(const KalDbWindow* window);
    // Places the corner-flagged windows of the walls again; erases those that cannot be placed and those that
    // turn onto a curved wall.
    static void regenCornerWindows(const std::vector<ZyDbObjectId>& wallIds);
    static void regenCornerWindowForCleanupedWalls();
    // The location that puts the window's corner on the corner of its walls; it also sets the window's width
    // from its legs. False, leaving the location, when any step fails.
    static bool calculateCornerWindowLocation(KalDbWindow* window, ZyGePoint3d& location);
    // While a copy or a move places a corner window on a wall: its corner goes to the wall end nearer the
    // location, which is then corrected.
    static bool updateCornerWindowAfterRelocation(KalDbWindow* window, ZyDbObjectId wallId, ZyGePoint3d& location);

    // Whether a window that leaves its wall is measured against the wall's width rather than its own width:
    // the setting of the window factory extension registered on the window class; without one the setter does
    // nothing and the getter answers false.
    static void setForceWindowCenterCurveProximity(bool force);
    static bool forceWindowCenterCurveProximity();
};
