// The module's settings of one drawing: the drawing-wide switches and default sizes of walls, doors and windows,
// roofs, railings, stairs, spaces and structural members. A drawing holds at most one, the entry
// "KAL_VARS_QUINTOR" of its "KAL_VARS" dictionary; get makes it with the drawing's standard values when missing.
//
// Lengths are in drawing units, angles in radians. Getters assert read. A setter stores, and so asserts write,
// only when the value really changes; a refused value (eOutOfRange) leaves the record as it is. The standard
// values come from built-in imperial or metric values, overridden by the machine's registry values, overridden
// by the user's; the saveDef operations write one setting as the user's default.
#pragma once

#include "Vars/KalDbVars.h"

#include "KalRmCString.h"

#include <cstdint>

class KalScaleInfo;

// The stair subsystem gives these stored codes their meaning; the record keeps and files them.
namespace KalStairEnum {
enum OSnapMode : std::int32_t;
enum FlightLimitType : std::int32_t;
enum UShapeAlignment : std::int32_t;
enum SpiralConstraintType : std::int32_t;
} // namespace KalStairEnum

class KalDbVarsQuintor : public KalDbVars {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbVarsQuintor);

    // The entry in "KAL_VARS", the same as the exchange name.
    static constexpr const wchar_t* kEntryName = L"KAL_VARS_QUINTOR";

    // Bits of the stored flags byte; the others carry no meaning and are filed as they stand.
    enum Flag : std::uint8_t {
        kRelaxedStairRuleInterpretation = 1,
        kUseBelowAndAbovePropertyForMember = 2,
        kSpaceAutoUpdateGeometry = 8,
    };

    KalDbVarsQuintor();
    ~KalDbVarsQuintor() override;

    // The record's id: the one the drawing's packet caches, else the dictionary's entry; null without a drawing
    // (null: the working drawing) or without a record.
    static ZyDbObjectId find(ZyDbDatabase* database = nullptr);
    // The record opened in the mode, made when missing; null without a drawing, without the module's services
    // or when it cannot be had. A read open refused because the record is open for write is retried for notify
    // when retryAsNotify is set. The caller closes it.
    static KalDbVarsQuintor* get(ZyDb::OpenMode mode, ZyDbDatabase* database = nullptr, bool retryAsNotify = false);

    // Doors and windows.
    bool doorMeasureToOutsideOfFrame() const;
    [[nodiscard]] Hosk::ErrorStatus setDoorMeasureToOutsideOfFrame(bool measure);
    bool windowMeasureToOutsideOfFrame() const;
    [[nodiscard]] Hosk::ErrorStatus setWindowMeasureToOutsideOfFrame(bool measure);

    // Walls. Turning never-clean-up-intersections on or off makes every wall of the drawing regenerate at the
    // record's close.
    bool wallNeverCleanupIntersections() const;
    [[nodiscard]] Hosk::ErrorStatus setWallNeverCleanupIntersections(bool never);
    bool wallNeverHatchComponents() const;
    [[nodiscard]] Hosk::ErrorStatus setWallNeverHatchComponents(bool never);
    bool wallNeverShrinkWrap() const;
    [[nodiscard]] Hosk::ErrorStatus setWallNeverShrinkWrap(bool never);
    bool wallNeverDoInterference() const;
    [[nodiscard]] Hosk::ErrorStatus setWallNeverDoInterference(bool never);
    bool wallDoNotDisplayAboveBelowCutPlane() const;
    [[nodiscard]] Hosk::ErrorStatus setWallDoNotDisplayAboveBelowCutPlane(bool doNot);
    bool wallDoNotCutOpeningsForWireframeDisplayReps() const;
    [[nodiscard]] Hosk::ErrorStatus setWallDoNotCutOpeningsForWireframeDisplayReps(bool doNot);
    bool wallDoNotDisplayOes() const;
    [[nodiscard]] Hosk::ErrorStatus setWallDoNotDisplayOes(bool doNot);
    // Walls clean up on their justification line, which is then their graph line.
    bool cleanupModeJustified() const;
    [[nodiscard]] Hosk::ErrorStatus setCleanupModeJustified(bool justified);
    // Walls autosnap when gripped, and when created.
    bool baselineAdjustModeGrips() const;
    [[nodiscard]] Hosk::ErrorStatus setBaselineAdjustModeGrips(bool adjust);
    bool baselineAdjustModeCreate() const;
    [[nodiscard]] Hosk::ErrorStatus setBaselineAdjustModeCreate(bool adjust);
    // At least 0.
    double wallCleanupRadius() const;
    [[nodiscard]] Hosk::ErrorStatus setWallCleanupRadius(double radius);
    // Above 0.
    double autosnapSearchRadius() const;
    [[nodiscard]] Hosk::ErrorStatus setAutosnapSearchRadius(double radius);

    // Roofs and railings; each above 0.
    double roofThickness() const;
    [[nodiscard]] Hosk::ErrorStatus setRoofThickness(double thickness);
    double railingHandrailHeight() const;
    [[nodiscard]] Hosk::ErrorStatus setRailingHandrailHeight(double height);
    double railingGuardrailHeight() const;
    [[nodiscard]] Hosk::ErrorStatus setRailingGuardrailHeight(double height);
    double railingBottomrailHeight() const;
    [[nodiscard]] Hosk::ErrorStatus setRailingBottomrailHeight(double height);

    // Stair rules: the limits and optimal sizes above 0.
    double stairUpperRiseLimit() const;
    [[nodiscard]] Hosk::ErrorStatus setStairUpperRiseLimit(double limit);
    double stairLowerRiseLimit() const;
    [[nodiscard]] Hosk::ErrorStatus setStairLowerRiseLimit(double limit);
    double stairUpperTreadLimit() const;
    [[nodiscard]] Hosk::ErrorStatus setStairUpperTreadLimit(double limit);
    double stairLowerTreadLimit() const;
    [[nodiscard]] Hosk::ErrorStatus setStairLowerTreadLimit(double limit);
    double stairOptimalTreadLength() const;
    [[nodiscard]] Hosk::ErrorStatus setStairOptimalTreadLength(double length);
    double stairOptimalRiserHeight() const;
    [[nodiscard]] Hosk::ErrorStatus setStairOptimalRiserHeight(double height);
    bool relaxedStairRuleInterpretation() const;
    void setRelaxedStairRuleInterpretation(bool relaxed);

    // Stair flights: counts at least 1, heights above 0.
    KalStairEnum::FlightLimitType stairMinFlightLimitType() const;
    [[nodiscard]] Hosk::ErrorStatus setStairMinFlightLimitType(KalStairEnum::FlightLimitType type);
    std::int32_t stairMinimumTreadsPerFlight() const;
    [[nodiscard]] Hosk::ErrorStatus setStairMinimumTreadsPerFlight(std::int32_t treads);
    double stairMinimumHeightPerFlight() const;
    [[nodiscard]] Hosk::ErrorStatus setStairMinimumHeightPerFlight(double height);
    KalStairEnum::FlightLimitType stairMaxFlightLimitType() const;
    [[nodiscard]] Hosk::ErrorStatus setStairMaxFlightLimitType(KalStairEnum::FlightLimitType type);
    std::int32_t stairMaximumTreadsPerFlight() const;
    [[nodiscard]] Hosk::ErrorStatus setStairMaximumTreadsPerFlight(std::int32_t treads);
    double stairMaximumHeightPerFlight() const;
    [[nodiscard]] Hosk::ErrorStatus setStairMaximumHeightPerFlight(double height);

    // Stair shapes: the offset, headroom and clearance at least 0; the radius and the angles above 0.
    KalStairEnum::UShapeAlignment stairUShapedAlignmentType() const;
    [[nodiscard]] Hosk::ErrorStatus setStairUShapedAlignmentType(KalStairEnum::UShapeAlignment type);
    double stairUShapedAlignmentOffset() const;
    [[nodiscard]] Hosk::ErrorStatus setStairUShapedAlignmentOffset(double offset);
    KalStairEnum::SpiralConstraintType stairSpiralArcConstraintType() const;
    [[nodiscard]] Hosk::ErrorStatus setStairSpiralArcConstraintType(KalStairEnum::SpiralConstraintType type);
    double stairSpiralArcTotal() const;
    [[nodiscard]] Hosk::ErrorStatus setStairSpiralArcTotal(double angle);
    double stairSpiralArcPerTread() const;
    [[nodiscard]] Hosk::ErrorStatus setStairSpiralArcPerTread(double angle);
    double stairSpiralRadius() const;
    [[nodiscard]] Hosk::ErrorStatus setStairSpiralRadius(double radius);
    double stairHeadroomHeight() const;
    [[nodiscard]] Hosk::ErrorStatus setStairHeadroomHeight(double height);
    double stairSideClearance() const;
    [[nodiscard]] Hosk::ErrorStatus setStairSideClearance(double clearance);

    // Stair display.
    bool stairPresentationFormat() const;
    [[nodiscard]] Hosk::ErrorStatus setStairPresentationFormat(bool presentation);
    KalStairEnum::OSnapMode stairOsnapMode() const;
    [[nodiscard]] Hosk::ErrorStatus setStairOsnapMode(KalStairEnum::OSnapMode mode);
    bool stairDisplayHeightAsRoughStoreyHeight() const;
    [[nodiscard]] Hosk::ErrorStatus setStairDisplayHeightAsRoughStoreyHeight(bool rough);

    // Spaces: the distances at least 0; the offset standard is the module name of a rule-based offset
    // standard, empty for none.
    bool autoDetectAdjacencies() const;
    [[nodiscard]] Hosk::ErrorStatus setAutoDetectAdjacencies(bool detect);
    bool displayAttachChangesWarnings() const;
    [[nodiscard]] Hosk::ErrorStatus setDisplayAttachChangesWarnings(bool display);
    double maxAutoAdjacencyDist() const;
    [[nodiscard]] Hosk::ErrorStatus setMaxAutoAdjacencyDist(double distance);
    bool spaceAutoUpdateGeometry() const;
    void setSpaceAutoUpdateGeometry(bool update);
    KalRmCString spaceOffsetStandard() const;
    [[nodiscard]] Hosk::ErrorStatus setSpaceOffsetStandard(const KalRmCString& moduleName);
    // Stores even an unchanged size.
    double spaceMaximumGapSize() const;
    [[nodiscard]] Hosk::ErrorStatus setSpaceMaximumGapSize(double size);

    // Structural members.
    bool useBelowAndAbovePropertyForMember() const;
    void setUseBelowAndAbovePropertyForMember(bool use);

    // Retired space-boundary settings: the queries answer 0 and the setters change nothing, whatever the record
    // holds; the stored values are only filed and saved.
    double spaceHeightOfSpaceAboveBoundary() const;
    [[nodiscard]] Hosk::ErrorStatus setSpaceHeightOfSpaceAboveBoundary(double height);
    double spaceFloorBoundaryThickness() const;
    [[nodiscard]] Hosk::ErrorStatus setSpaceFloorBoundaryThickness(double thickness);
    double spaceCeilingBoundaryThickness() const;
    [[nodiscard]] Hosk::ErrorStatus setSpaceCeilingBoundaryThickness(double thickness);

    // The drawing's standard values: built-in, machine, user (see KalDbVarsQuintorStandards.cpp).
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // Multiplies every length by the size of the scale's x factor, through its setter.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

    // Each writes one setting into the user's defaults.
    void saveDefAutosnapNewWalls() const;
    void saveDefAutosnapGrippedWalls() const;
    void saveDefUseJustificationLineAsGraphline() const;
    void saveDefWallNeverCleanupIntersections() const;
    void saveDefWallNeverHatchComponents() const;
    void saveDefWallNeverShrinkWrap() const;
    void saveDefWallNeverDoInterference() const;
    void saveDefWallDoNotDisplayAboveBelowCutPlane() const;
    void saveDefWallDoNotCutOpeningsForWireframeDisplayReps() const;
    void saveDefDoorMeasureToOutsideOfFrame() const;
    void saveDefWindowMeasureToOutsideOfFrame() const;
    void saveDefStairPresentationFormat() const;
    void saveDefStairDisplayHeightAsRoughStoreyHeight() const;
    void saveDefWallDoNotDisplayOes() const;
    void saveDefStairOsnapMode() const;
    void saveDefStairMinFlightLimitType() const;
    void saveDefStairMaxFlightLimitType() const;
    void saveDefStairMinimumTreadsPerFlight() const;
    void saveDefStairMaximumTreadsPerFlight() const;
    void saveDefStairUShapedAlignmentType() const;
    void saveDefStairSpiralArcConstraintType() const;
    void saveDefStairSpiralArcTotal() const;
    void saveDefStairSpiralArcPerTread() const;
    void saveDefWallCleanupRadius() const;
    void saveDefAutosnapSearchRadius() const;
    void saveDefRoofThickness() const;
    void saveDefRailingHandrailHeight() const;
    void saveDefRailingGuardrailHeight() const;
    void saveDefRailingBottomrailHeight() const;
    void saveDefStairUpperRiseLimit() const;
    void saveDefStairLowerRiseLimit() const;
    void saveDefStairUpperTreadLimit() const;
    void saveDefStairLowerTreadLimit() const;
    void saveDefStairOptimalTreadLength() const;
    void saveDefStairOptimalRiserHeight() const;
    void saveDefStairMinimumHeightPerFlight() const;
    void saveDefStairMaximumHeightPerFlight() const;
    void saveDefStairUShapedAlignmentOffset() const;
    void saveDefStairSpiralRadius() const;
    void saveDefStairHeadroomHeight() const;
    void saveDefStairSideClearance() const;
    void saveDefMaxAutoAdjacencyDist() const;
    void saveDefSpaceOffsetStandard() const;
    void saveDefSpaceMaximumGapSize() const;
    void saveDefStairRelaxedRuleInterpretation() const;
    void saveDefSpaceAutoUpdateGeometry() const;
    void saveDefAutoDetectAdjacencies() const;
    void saveDisplayAttachChangesWarnings() const;
    void saveDefSpaceHeightOfSpaceAboveBoundary() const;
    void saveDefSpaceFloorBoundaryThickness() const;
    void saveDefSpaceCeilingBoundaryThickness() const;

    // The defaults of a drawing for the two space distances, in its units: from its setup record's linear unit
    // when it has one (opened when mayOpen), else from its measurement.
    static double getConvertedMaxAutoAdjacency(ZyDbDatabase* database, bool mayOpen);
    static double getConvertedGapSize(ZyDbDatabase* database, bool mayOpen);

    // Records before version 60 kept the gap size in the xrecord "KAL_SPACE_MAX_GAPSIZE" of their extension
    // dictionary. eKeyNotFound without the dictionary or the entry, eWasErased for an erased entry.
    [[nodiscard]] Hosk::ErrorStatus getSpaceMaxGapSizeXRecord(ZyDbObjectId& id) const;
    // The size that entry holds, else the drawing's converted default.
    double getSpaceMaxGapSizeFromExtDict() const;
    // Erases the entry and takes it out of the extension dictionary.
    [[nodiscard]] Hosk::ErrorStatus removeSpaceMaxGapSizeFromExtDict();

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void onModified() override;
    void initStateFlags() override;

private:
    // The stored version items that first carry a group of fields.
    static constexpr std::int16_t kStairVersion = 30;
    static constexpr std::int16_t kFlightMaximumVersion = 40;
    static constexpr std::int16_t kFlagsVersion = 41;
    static constexpr std::int16_t kSpaceVersion = 50;
    static constexpr std::int16_t kGapSizeVersion = 60;

    // The setter shapes of the settings: what a value must be, and when a new one counts as a change.
    enum class Bound { kPositive, kNotNegative };
    [[nodiscard]] Hosk::ErrorStatus setLength(double& field, double value, Bound bound);
    [[nodiscard]] Hosk::ErrorStatus setAngle(double& field, double angle);
    [[nodiscard]] Hosk::ErrorStatus setSwitch(bool& field, bool value);
    [[nodiscard]] Hosk::ErrorStatus setCode(std::int32_t& field, std::int32_t value);
    [[nodiscard]] Hosk::ErrorStatus setCount(std::int32_t& field, std::int32_t count);
    void setFlag(Flag flag, bool on);
    bool flag(Flag flag) const;

    // Every wall of the drawing draws itself again, after the intersection-cleanup switch changed.
    void regenerateWalls() const;

    // The values a drawing without stair rows takes for them, in its linear unit.
    void deriveStairSizesFromUnits();
    void readStairRows(ZyDbPmfFiler* filer);
    void writeStairRows(ZyDbPmfFiler* filer) const;

    std::int32_t m_reserved = 1;
    bool m_doorMeasureToOutsideOfFrame = false;
    bool m_windowMeasureToOutsideOfFrame = true;
    bool m_wallNeverCleanupIntersections = false;
    bool m_wallNeverHatchComponents = false;
    bool m_wallNeverShrinkWrap = false;
    bool m_wallNeverDoInterference = false;
    bool m_wallDoNotDisplayAboveBelowCutPlane = false;
    bool m_wallDoNotCutOpeningsForWireframeDisplayReps = false;
    // Set when the intersection-cleanup switch changed since the walls last heard of it; never filed.
    bool m_cleanupChanged = false;
    bool m_wallDoNotDisplayOes = false;
    double m_roofThickness = 10.0;
    double m_retiredHeightOfSpaceAboveBoundary = 16.0;
    double m_retiredFloorBoundaryThickness = 6.0;
    double m_retiredCeilingBoundaryThickness = 2.0;
    double m_railingHandrailHeight = 34.0;
    double m_railingGuardrailHeight = 42.0;
    double m_railingBottomrailHeight = 6.0;
    double m_stairUpperRiseLimit = 7.0;
    double m_stairLowerRiseLimit = 4.0;
    double m_stairUpperTreadLimit = 24.0;
    double m_stairLowerTreadLimit = 11.0;
    double m_wallCleanupRadius = 14.0;
    double m_stairOptimalTreadLength = 11.0;
    double m_stairOptimalRiserHeight = 7.0;
    bool m_stairPresentationFormat = false;
    std::int32_t m_stairOsnapMode = 1;
    std::int32_t m_stairMinFlightLimitType = 1;
    std::int32_t m_stairMinimumTreadsPerFlight = 3;
    double m_stairMinimumHeightPerFlight = 21.0;
    std::int32_t m_stairUShapedAlignmentType = 0;
    double m_stairUShapedAlignmentOffset = 0.0;
    std::int32_t m_stairSpiralArcConstraintType = 0;
    double m_stairSpiralArcTotal;
    double m_stairSpiralArcPerTread;
    double m_stairSpiralRadius = 150.0;
    double m_stairHeadroomHeight = 84.0;
    double m_stairSideClearance = 0.0;
    bool m_stairDisplayHeightAsRoughStoreyHeight = false;
    double m_autosnapSearchRadius = 14.0;
    bool m_cleanupModeJustified = false;
    bool m_baselineAdjustModeGrips = false;
    bool m_baselineAdjustModeCreate = false;
    std::int32_t m_stairMaxFlightLimitType = 0;
    std::int32_t m_stairMaximumTreadsPerFlight = 15;
    double m_stairMaximumHeightPerFlight = 105.0;
    bool m_autoDetectAdjacencies = false;
    bool m_displayAttachChangesWarnings = false;
    double m_maxAutoAdjacencyDist = 12.0;
    std::uint8_t m_flags = 0;
    KalRmCString m_spaceOffsetStandard;
    double m_spaceMaximumGapSize = 12.0;
};
