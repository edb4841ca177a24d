// The static interface through which the module reads and changes its settings.
//
// Four kinds of setting pass through it:
// - drawing settings, fields of the drawing's settings record (KalDbVarsQuintor): each query opens the record,
//   reads one field and closes it, and answers a fixed fallback, the same in every unit, when the drawing has
//   no record that opens; each setter opens it for write, and when asked saves the value as the user's default;
// - switches that no drawing can change: their queries answer a constant, their setters still store;
// - the graphics-cache switches of walls, held in the registry only: the user's value over the machine's;
// - three process-wide quality switches of the wall cleanup, registered with the base library's flags.
// A null drawing stands for the host's working drawing. It also names the registry values of the settings.
#pragma once

#include "KalDbVars/KalDbVarsQuintor.h"

#include "HoskErrorStatus.h"
#include "KalRmCString.h"

#include <cstdint>

class ZyDbDatabase;

class QuintorPreferences {
public:
    QuintorPreferences() = default;
    virtual ~QuintorPreferences();

    // Doors and windows.
    static bool doorMeasureToOutsideOfFrame(ZyDbDatabase* database);
    static void setDoorMeasureToOutsideOfFrame(ZyDbDatabase* database, bool measure, bool saveAsDefault);
    static bool windowMeasureToOutsideOfFrame(ZyDbDatabase* database);
    static void setWindowMeasureToOutsideOfFrame(ZyDbDatabase* database, bool measure, bool saveAsDefault);

    // Roofs and railings.
    static double roofThickness(ZyDbDatabase* database);
    static void setRoofThickness(ZyDbDatabase* database, double thickness, bool saveAsDefault);
    static double railingHandrailHeight(ZyDbDatabase* database);
    static void setRailingHandrailHeight(ZyDbDatabase* database, double height, bool saveAsDefault);
    static double railingGuardrailHeight(ZyDbDatabase* database);
    static void setRailingGuardrailHeight(ZyDbDatabase* database, double height, bool saveAsDefault);
    static double railingBottomrailHeight(ZyDbDatabase* database);
    static void setRailingBottomrailHeight(ZyDbDatabase* database, double height, bool saveAsDefault);

    // Stairs.
    static double stairUpperRiseLimit(ZyDbDatabase* database);
    static void setStairUpperRiseLimit(ZyDbDatabase* database, double limit, bool saveAsDefault);
    static double stairLowerRiseLimit(ZyDbDatabase* database);
    static void setStairLowerRiseLimit(ZyDbDatabase* database, double limit, bool saveAsDefault);
    static double stairUpperTreadLimit(ZyDbDatabase* database);
    static void setStairUpperTreadLimit(ZyDbDatabase* database, double limit, bool saveAsDefault);
    static double stairLowerTreadLimit(ZyDbDatabase* database);
    static void setStairLowerTreadLimit(ZyDbDatabase* database, double limit, bool saveAsDefault);
    static double stairOptimalTreadLength(ZyDbDatabase* database);
    static void setStairOptimalTreadLength(ZyDbDatabase* database, double length, bool saveAsDefault);
    static double stairOptimalRiserHeight(ZyDbDatabase* database);
    static void setStairOptimalRiserHeight(ZyDbDatabase* database, double height, bool saveAsDefault);
    static bool stairPresentationFormat(ZyDbDatabase* database);
    static void setStairPresentationFormat(ZyDbDatabase* database, bool presentation, bool saveAsDefault);
    static KalStairEnum::OSnapMode stairOsnapMode(ZyDbDatabase* database);
    static void setStairOsnapMode(ZyDbDatabase* database, KalStairEnum::OSnapMode mode, bool saveAsDefault);
    static KalStairEnum::FlightLimitType stairMinFlightLimitType(ZyDbDatabase* database);
    static void setStairMinFlightLimitType(ZyDbDatabase* database, KalStairEnum::FlightLimitType type,
                                           bool saveAsDefault);
    static std::int32_t stairMinimumTreadsPerFlight(ZyDbDatabase* database);
    static void setStairMinimumTreadsPerFlight(ZyDbDatabase* database, std::int32_t treads, bool saveAsDefault);
    static double stairMinimumHeightPerFlight(ZyDbDatabase* database);
    static void setStairMinimumHeightPerFlight(ZyDbDatabase* database, double height, bool saveAsDefault);
    static KalStairEnum::FlightLimitType stairMaxFlightLimitType(ZyDbDatabase* database);
    static void setStairMaxFlightLimitType(ZyDbDatabase* database, KalStairEnum::FlightLimitType type,
                                           bool saveAsDefault);
    static std::int32_t stairMaximumTreadsPerFlight(ZyDbDatabase* database);
    static void setStairMaximumTreadsPerFlight(ZyDbDatabase* database, std::int32_t treads, bool saveAsDefault);
    static double stairMaximumHeightPerFlight(ZyDbDatabase* database);
    static void setStairMaximumHeightPerFlight(ZyDbDatabase* database, double height, bool saveAsDefault);
    static KalStairEnum::UShapeAlignment stairUShapedAlignmentType(ZyDbDatabase* database);
    static void setStairUShapedAlignmentType(ZyDbDatabase* database, KalStairEnum::UShapeAlignment type,
                                             bool saveAsDefault);
    static double stairUShapedAlignmentOffset(ZyDbDatabase* database);
    static void setStairUShapedAlignmentOffset(ZyDbDatabase* database, double offset, bool saveAsDefault);
    static KalStairEnum::SpiralConstraintType stairSpiralArcConstraintType(ZyDbDatabase* database);
    static void setStairSpiralArcConstraintType(ZyDbDatabase* database, KalStairEnum::SpiralConstraintType type,
                                                bool saveAsDefault);
    // Radians.
    static double stairSpiralArcTotal(ZyDbDatabase* database);
    static void setStairSpiralArcTotal(ZyDbDatabase* database, double angle, bool saveAsDefault);
    static double stairSpiralArcPerTread(ZyDbDatabase* database);
    static void setStairSpiralArcPerTread(ZyDbDatabase* database, double angle, bool saveAsDefault);
    static double stairSpiralRadius(ZyDbDatabase* database);
    static void setStairSpiralRadius(ZyDbDatabase* database, double radius, bool saveAsDefault);
    static double stairHeadroomHeight(ZyDbDatabase* database);
    static void setStairHeadroomHeight(ZyDbDatabase* database, double height, bool saveAsDefault);
    static double stairSideClearance(ZyDbDatabase* database);
    static void setStairSideClearance(ZyDbDatabase* database, double clearance, bool saveAsDefault);
    static bool stairDisplayHeightAsRoughStoreyHeight(ZyDbDatabase* database);
    static void setStairDisplayHeightAsRoughStoreyHeight(ZyDbDatabase* database, bool rough, bool saveAsDefault);
    static bool stairRelaxedRuleInterpretation(ZyDbDatabase* database);
    static void setStairRelaxedRuleInterpretation(ZyDbDatabase* database, bool relaxed, bool saveAsDefault);

    // Spaces. spaceAutoUpdateGeometry opens the record that find names, without making one and without a
    // retry, so it answers false while the record is open for write.
    static bool spaceAutoUpdateGeometry(ZyDbDatabase* database);
    static void setSpaceAutoUpdateGeometry(ZyDbDatabase* database, bool update, bool saveAsDefault);
    static bool autoDetectAdjacencies(ZyDbDatabase* database);
    static void setAutoDetectAdjacencies(ZyDbDatabase* database, bool detect, bool saveAsDefault);
    static double maxAutoAdjacencyDist(ZyDbDatabase* database);
    static void setMaxAutoAdjacencyDist(ZyDbDatabase* database, double distance, bool saveAsDefault);
    static double spaceMaximumGapSize(ZyDbDatabase* database);
    static void setSpaceMaximumGapSize(ZyDbDatabase* database, double size, bool saveAsDefault);
    // The module name of the drawing's rule-based space offset standard; empty for none.
    static KalRmCString spaceOffsetStandard(ZyDbDatabase* database);
    static void setSpaceOffsetStandard(ZyDbDatabase* database, const KalRmCString& moduleName, bool saveAsDefault);
    static bool isSpaceOffsetStandardAssigned(ZyDbDatabase* database);
    // The display name of the drawing's offset standard: the "none" text without one; the module's texts for
    // a standard that no offset manager is there to name, or that the manager does not know.
    [[nodiscard]] static Hosk::ErrorStatus spaceOffsetStandardName(ZyDbDatabase* database, KalRmCString& name);

    // Walls.
    static double wallCleanupRadius(ZyDbDatabase* database);
    static void setWallCleanupRadius(ZyDbDatabase* database, double radius, bool saveAsDefault);
    static bool sWallNeverDisplayOes(ZyDbDatabase* database);
    static void sSetWallNeverDisplayOes(ZyDbDatabase* database, bool never, bool apply, bool saveAsDefault);
    static bool baselineAdjustModeGrips(ZyDbDatabase* database);
    static void setBaselineAdjustModeGrips(ZyDbDatabase* database, bool adjust, bool saveAsDefault);
    static bool baselineAdjustModeCreate(ZyDbDatabase* database);
    static void setBaselineAdjustModeCreate(ZyDbDatabase* database, bool adjust, bool saveAsDefault);
    static double autosnapSearchRadius(ZyDbDatabase* database);
    static void setAutosnapSearchRadius(ZyDbDatabase* database, double radius, bool saveAsDefault);

    // Constant answers: cleanup, hatching, shrink-wrap, interference, the display above and below the cut plane
    // and the cutting of openings are always done, and walls always clean up on their justification line. The
    // setters store the record's field all the same; the gated ones only when apply is set.
    static bool wallNeverCleanupIntersections(ZyDbDatabase* database);
    static void setWallNeverCleanupIntersections(ZyDbDatabase* database, bool never, bool saveAsDefault);
    static bool wallNeverHatchComponents(ZyDbDatabase* database);
    static void setWallNeverHatchComponents(ZyDbDatabase* database, bool never, bool apply, bool saveAsDefault);
    static bool wallNeverShrinkWrap(ZyDbDatabase* database);
    static void setWallNeverShrinkWrap(ZyDbDatabase* database, bool never, bool apply, bool saveAsDefault);
    static bool wallNeverDoInterference(ZyDbDatabase* database);
    static void setWallNeverDoInterference(ZyDbDatabase* database, bool never, bool apply, bool saveAsDefault);
    static bool wallDoNotDisplayAboveBelowCutPlane(ZyDbDatabase* database);
    static void setWallDoNotDisplayAboveBelowCutPlane(ZyDbDatabase* database, bool doNot, bool apply,
                                                      bool saveAsDefault);
    static bool wallDoNotCutOpeningsForWireframeDisplayReps(ZyDbDatabase* database);
    static void setWallDoNotCutOpeningsForWireframeDisplayReps(ZyDbDatabase* database, bool doNot, bool apply,
                                                               bool saveAsDefault);
    static bool cleanupModeJustified(ZyDbDatabase* database);
    static void setCleanupModeJustified(ZyDbDatabase* database, bool justified, bool saveAsDefault);
    // Retired: 0 for every drawing; the setters do nothing.
    static double spaceHeightOfSpaceAboveBoundary(ZyDbDatabase* database);
    static void setSpaceHeightOfSpaceAboveBoundary(ZyDbDatabase* database, double height, bool saveAsDefault);
    static double spaceFloorBoundaryThickness(ZyDbDatabase* database);
    static void setSpaceFloorBoundaryThickness(ZyDbDatabase* database, double thickness, bool saveAsDefault);
    static double spaceCeilingBoundaryThickness(ZyDbDatabase* database);
    static void setSpaceCeilingBoundaryThickness(ZyDbDatabase* database, double thickness, bool saveAsDefault);

    // The wall graphics caches, on unless the registry turns them off. A setter writes the user's value when
    // write is set; the second flag has no meaning.
    static bool cacheWallCutPlaneGraphics();
    static void setCacheWallCutPlaneGraphics(bool cache, bool unused, bool write);
    static bool cacheWallAboveBelowGraphics();
    static void setCacheWallAboveBelowGraphics(bool cache, bool unused, bool write);
    static bool cacheWallModelGraphics();
    static void setCacheWallModelGraphics(bool cache, bool unused, bool write);
    static bool cacheWallShrinkWrapGraphics();
    static void setCacheWallShrinkWrapGraphics(bool cache, bool unused, bool write);

    // The process-wide quality switches of the wall cleanup; of the setters' three flags only the first counts.
    static bool useElevationWallCleanUpFix();
    static void setUseElevationWallCleanUpFix(bool use);
    static bool enableOpeningCleanUp();
    static void setEnableOpeningCleanUp(bool enable, bool unused, bool unusedToo);
    static bool enableRoofFloorLineCleanUp();
    static void setEnableRoofFloorLineCleanUp(bool enable, bool unused, bool unusedToo);

    // The registry section of the settings, and the user's key below it: "Preferences\<application name>",
    // empty without the module's application object.
    static KalRmCString strPreferences() { return L"Preferences"; }
    static KalRmCString strPreferencesApp();
    static KalRmCString strUseElevationWallCleanUpFix() { return L"EnableElevationCleanUp"; }
    static KalRmCString strSpaceOffsetStandard() { return L"SpaceOffsetStandardDLLName"; }
    // The value names of the settings.
    static KalRmCString strCacheWallCutPlaneGraphics() { return L"CacheWallCutPlaneGraphics"; }
    static KalRmCString strCacheWallAboveBelowGraphics() { return L"CacheWallAboveBelowGraphics"; }
    static KalRmCString strCacheWallModelGraphics() { return L"CacheWallModelGraphics"; }
    static KalRmCString strCacheWallShrinkWrapGraphics() { return L"CacheWallShrinkWrapGraphics"; }
    static KalRmCString strDoorMeasureToOutsideOfFrame() { return L"DoorMeasureToOutsideOfFrame"; }
    static KalRmCString strWindowMeasureToOutsideOfFrame() { return L"WindowMeasureToOutsideOfFrame"; }
    static KalRmCString strRoofThickness() { return L"RoofThickness"; }
    static KalRmCString strSpaceHeightOfSpaceAboveBoundary() { return L"SpaceHeightOfSpaceAboveBoundary"; }
    static KalRmCString strSpaceFloorBoundaryThickness() { return L"SpaceFloorBoundaryThickness"; }
    static KalRmCString strSpaceCeilingBoundaryThickness() { return L"SpaceCeilingBoundaryThickness"; }
    static KalRmCString strRailingHandrailHeight() { return L"RailingHandrailHeight"; }
    static KalRmCString strRailingGuardrailHeight() { return L"RailingGuardrailHeight"; }
    static KalRmCString strRailingBottomrailHeight() { return L"RailingBottomrailHeight"; }
    static KalRmCString strStairUpperRiseLimit() { return L"StairUpperRiseLimit"; }
    static KalRmCString strStairLowerRiseLimit() { return L"StairLowerRiseLimit"; }
    static KalRmCString strStairUpperTreadLimit() { return L"StairUpperTreadLimit"; }
    static KalRmCString strStairLowerTreadLimit() { return L"StairLowerTreadLimit"; }
    static KalRmCString strStairOptimalTreadLength() { return L"StairOptimalTreadLength"; }
    static KalRmCString strStairOptimalRiserHeight() { return L"StairOptimalRiserHeight"; }
    static KalRmCString strStairPresentationFormat() { return L"StairPresentationFormat"; }
    static KalRmCString strStairOsnapMode() { return L"StairOsnapMode"; }
    static KalRmCString strStairMinFlightLimitType() { return L"StairMinFlightLimitType"; }
    static KalRmCString strStairMinimumTreadsPerFlight() { return L"StairMinimumTreadsPerFlight"; }
    static KalRmCString strStairMinimumHeightPerFlight() { return L"StairMinimumHeightPerFlight"; }
    static KalRmCString strStairMaxFlightLimitType() { return L"StairMaxFlightLimitType"; }
    static KalRmCString strStairMaximumTreadsPerFlight() { return L"StairMaximumTreadsPerFlight"; }
    static KalRmCString strStairMaximumHeightPerFlight() { return L"StairMaximumHeightPerFlight"; }
    static KalRmCString strStairUShapedAlignmentType() { return L"StairUShapedAlignmentType"; }
    static KalRmCString strStairUShapedAlignmentOffset() { return L"StairUShapedAlignmentOffset"; }
    static KalRmCString strStairSpiralArcConstraintType() { return L"StairSpiralArcConstraintType"; }
    static KalRmCString strStairSpiralArcTotal() { return L"StairSpiralArcTotal"; }
    static KalRmCString strStairSpiralArcPerTread() { return L"StairSpiralArcPerTread"; }
    static KalRmCString strStairSpiralRadius() { return L"StairSpiralRadius"; }
    static KalRmCString strStairHeadroomHeight() { return L"StairHeadroomHeight"; }
    static KalRmCString strStairSideClearance() { return L"StairSideClearance"; }
    static KalRmCString strStairDisplayHeightAsRoughStoreyHeight() { return L"StairDisplayHeightAsRoughStoreyHeight"; }
    static KalRmCString strStairRelaxedRuleInterpretation() { return L"StairRelaxedRuleInterpretation"; }
    static KalRmCString strWallCleanupRadius() { return L"WallCleanupRadius"; }
    static KalRmCString strWallNeverCleanupIntersections() { return L"WallNeverCleanupIntersections"; }
    static KalRmCString strWallNeverHatchComponents() { return L"WallNeverHatchComponents"; }
    static KalRmCString strWallNeverShrinkWrap() { return L"WallNeverShrinkWrap"; }
    static KalRmCString strWallNeverDoInterference() { return L"WallNeverDoInterference"; }
    static KalRmCString strWallDoNotDisplayAboveBelowCutPlane() { return L"WallDoNotDisplayAboveBelowCutPlane"; }
    static KalRmCString strWallDoNotCutOpeningsForWireframeDisplayReps()
    {
        return L"WallDoNotCutOpeningsForWireframeDisplayReps";
    }
    static KalRmCString strAutosnapSearchRadius() { return L"AutosnapSearchRadius"; }
    static KalRmCString strAutosnapNewWalls() { return L"AutosnapNewWalls"; }
    static KalRmCString strAutoDetectAdjacencies() { return L"AutoDetectAdjacencies"; }
    static KalRmCString strDisplayAttachChangesWarnings() { return L"DisplayAttachChangesWarnings"; }
    static KalRmCString strMaxAutoAdjacencyDist() { return L"MaxAutoAdjacencyDist"; }
    static KalRmCString strAutosnapGrippedWalls() { return L"AutosnapGrippedWalls"; }
    static KalRmCString strUseJustificationLineAsGraphline() { return L"UseJustificationLineAsGraphline"; }
    static KalRmCString strSpaceAutoUpdateGeometry() { return L"SpaceAutoUpdateGeometry"; }
    static KalRmCString strSpaceMaximumGapSize() { return L"SpaceMaximumGapSize"; }
    static KalRmCString strWallDoNotDisplayOes() { return L"WallDoNotDisplayOes"; }
    static KalRmCString strEnableOpeningCleanUp() { return L"EnableOpeningCleanUp"; }
    static KalRmCString strEnableRoofFloorLineCleanUp() { return L"EnableRoofFloorLineCleanUp"; }
};
