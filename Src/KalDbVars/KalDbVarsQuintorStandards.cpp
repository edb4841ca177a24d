// The standard values of the module's settings record, the saving of a setting as the user's default, and the
// scaling of its lengths (see KalVarsRegistry.h for the layers of a standard value).
#include "KalDbVars/KalDbVarsQuintor.h"

#include "KalDbVars/KalVarsRegistry.h"
#include "KalDbVars/QuintorPreferences.h"

#include "Objects/KalScaleInfo.h"

#include <cmath>
#include <numbers>

namespace {

using KalVarsRegistry::BuiltInLength;

constexpr BuiltInLength kAutosnapSearchRadius{6.0, 75.0};
constexpr BuiltInLength kRoofThickness{10.0, 250.0};
constexpr BuiltInLength kHandrailHeight{34.0, 900.0};
constexpr BuiltInLength kGuardrailHeight{42.0, 1070.0};
constexpr BuiltInLength kBottomrailHeight{6.0, 100.0};
// In both columns the upper limit stays above the lower one: 7 over 4 and 200 over 140 for the
// rise, 24 over 11 and 370 over 250 for the tread. The optimal values below have to stay inside
// these ranges; in the first column they sit on the edge, the tread of 11 being the lower limit
// and the rise of 7 the upper.
constexpr BuiltInLength kUpperRiseLimit{7.0, 200.0};
constexpr BuiltInLength kLowerRiseLimit{4.0, 140.0};
constexpr BuiltInLength kUpperTreadLimit{24.0, 370.0};
constexpr BuiltInLength kLowerTreadLimit{11.0, 250.0};
constexpr BuiltInLength kOptimalTreadLength{11.0, 270.0};
constexpr BuiltInLength kOptimalRiserHeight{7.0, 180.0};
// The flight heights match the standard tread counts below at the optimal rise: 3 x 7 = 21 and 3 x
// 180 = 540 for the minimum, 15 x 7 = 105 and 15 x 180 = 2700 for the maximum. Nothing computes
// them, so a new optimal rise or tread count means working these figures out again by hand.
constexpr BuiltInLength kMinimumHeightPerFlight{21.0, 540.0};
constexpr BuiltInLength kMaximumHeightPerFlight{105.0, 2700.0};
constexpr BuiltInLength kSpiralRadius{150.0, 3000.0};
constexpr BuiltInLength kHeadroomHeight{84.0, 2100.0};
constexpr BuiltInLength kMaxAutoAdjacencyDist{12.0, 250.0};
constexpr BuiltInLength kSpaceMaximumGapSize{12.0, 300.0};
// Zero in both columns, for the lengths that have no built-in size: the wall cleanup radius, the
// alignment offset of U-shaped stairs and the stair side clearance.
constexpr BuiltInLength kNoLength{0.0, 0.0};

// Enumerated settings keep their built-in value as a plain integer, because that is the form in
// which they are read and saved; setToStandard casts to the enumeration just before it calls the
// setter.
constexpr std::int32_t kStandardOsnapMode = 1;
constexpr std::int32_t kStandardFlightLimitType = 0;
constexpr std::int32_t kStandardMinimumTreads = 3;
constexpr std::int32_t kStandardMaximumTreads = 15;
constexpr std::int32_t kStandardAlignmentType = 0;
constexpr std::int32_t kStandardSpiralConstraintType = 0;
// Angles are in radians: 1.5 pi is 270 degrees and pi / 12 is 15 degrees, so the two standards
// together describe a spiral of 270 / 15 = 18 treads.
constexpr double kStandardSpiralArcTotal = 1.5 * std::numbers::pi;
constexpr double kStandardSpiralArcPerTread = std::numbers::pi / 12.0;

} // namespace

// Fills the record by asking one reader for each setting by name, with a built-in value as the
// fallback, and passing the answer to the setter. The names are the ones under which the saveDef
// methods below write, so a setting has to use the same name in both places or a saved default
// would not be found again.
Hosk::ErrorStatus KalDbVarsQuintor::setToStandard(ZyDbDatabase* drawing)
{
    // The base class goes first, and its failure ends the call before any setting below has been
    // touched.
    if (const Hosk::ErrorStatus status = KalDbVars::setToStandard(drawing); status != Hosk::eOk) {
        return status;
    }
    using Names = QuintorPreferences;
    using namespace KalStairEnum;
    // One reader serves the whole function, so all the settings are looked up for the same
    // drawing.
    const KalVarsRegistry::StandardReader read(drawing);
    // A value that its setter refuses leaves the one the record had.
    static_cast<void>(setBaselineAdjustModeCreate(read.boolean(Names::strAutosnapNewWalls(), true)));
    static_cast<void>(setBaselineAdjustModeGrips(read.boolean(Names::strAutosnapGrippedWalls(), true)));
    static_cast<void>(setCleanupModeJustified(read.boolean(Names::strUseJustificationLineAsGraphline(), true)));
    static_cast<void>(setWallNeverCleanupIntersections(read.boolean(Names::strWallNeverCleanupIntersections(), false)));
    static_cast<void>(setWallNeverHatchComponents(read.boolean(Names::strWallNeverHatchComponents(), false)));
    static_cast<void>(setWallNeverShrinkWrap(read.boolean(Names::strWallNeverShrinkWrap(), false)));
    static_cast<void>(setWallNeverDoInterference(read.boolean(Names::strWallNeverDoInterference(), false)));
    static_cast<void>(
        setWallDoNotDisplayAboveBelowCutPlane(read.boolean(Names::strWallDoNotDisplayAboveBelowCutPlane(), false)));
    static_cast<void>(setWallDoNotCutOpeningsForWireframeDisplayReps(
        read.boolean(Names::strWallDoNotCutOpeningsForWireframeDisplayReps(), false)));
    static_cast<void>(setDoorMeasureToOutsideOfFrame(read.boolean(Names::strDoorMeasureToOutsideOfFrame(), false)));
    // The built-in answers for the two frame settings differ: windows measure to the outside of
    // the frame, doors do not.
    static_cast<void>(setWindowMeasureToOutsideOfFrame(read.boolean(Names::strWindowMeasureToOutsideOfFrame(), true)));
    static_cast<void>(setStairPresentationFormat(read.boolean(Names::strStairPresentationFormat(), false)));
    static_cast<void>(setStairDisplayHeightAsRoughStoreyHeight(
        read.boolean(Names::strStairDisplayHeightAsRoughStoreyHeight(), false)));
    static_cast<void>(setWallDoNotDisplayOes(read.boolean(Names::strWallDoNotDisplayOes(), false)));
    // The cast does not check the number it is given. An integer that matches no enumerator still
    // reaches the setter, and whether it is kept is decided there.
    static_cast<void>(
        setStairOsnapMode(static_cast<OSnapMode>(read.integer(Names::strStairOsnapMode(), kStandardOsnapMode))));
    static_cast<void>(setStairMinFlightLimitType(
        static_cast<FlightLimitType>(read.integer(Names::strStairMinFlightLimitType(), kStandardFlightLimitType))));
    static_cast<void>(setStairMaxFlightLimitType(
        static_cast<FlightLimitType>(read.integer(Names::strStairMaxFlightLimitType(), kStandardFlightLimitType))));
    static_cast<void>(
        setStairMinimumTreadsPerFlight(read.integer(Names::strStairMinimumTreadsPerFlight(), kStandardMinimumTreads)));
    static_cast<void>(
        setStairMaximumTreadsPerFlight(read.integer(Names::strStairMaximumTreadsPerFlight(), kStandardMaximumTreads)));
    static_cast<void>(setStairUShapedAlignmentType(
        static_cast<UShapeAlignment>(read.integer(Names::strStairUShapedAlignmentType(), kStandardAlignmentType))));
    static_cast<void>(setStairSpiralArcConstraintType(static_cast<SpiralConstraintType>(
        read.integer(Names::strStairSpiralArcConstraintType(), kStandardSpiralConstraintType))));
    // Angles are read as plain reals with a single fallback, since a radian does not depend on the
    // drawing's unit of length.
    static_cast<void>(setStairSpiralArcTotal(read.real(Names::strStairSpiralArcTotal(), kStandardSpiralArcTotal)));
    static_cast<void>(
        setStairSpiralArcPerTread(read.real(Names::strStairSpiralArcPerTread(), kStandardSpiralArcPerTread)));
    // From here on the fallback is a pair of numbers, and read.length settles on the one length
    // that the setter receives. Handing over a bare number would lose the choice between the two
    // columns.
    static_cast<void>(setWallCleanupRadius(read.length(Names::strWallCleanupRadius(), kNoLength)));
    static_cast<void>(setAutosnapSearchRadius(read.length(Names::strAutosnapSearchRadius(), kAutosnapSearchRadius)));
    static_cast<void>(setRoofThickness(read.length(Names::strRoofThickness(), kRoofThickness)));
    static_cast<void>(setRailingHandrailHeight(read.length(Names::strRailingHandrailHeight(), kHandrailHeight)));
    static_cast<void>(setRailingGuardrailHeight(read.length(Names::strRailingGuardrailHeight(), kGuardrailHeight)));
    static_cast<void>(setRailingBottomrailHeight(read.length(Names::strRailingBottomrailHeight(), kBottomrailHeight)));
    static_cast<void>(setStairUpperRiseLimit(read.length(Names::strStairUpperRiseLimit(), kUpperRiseLimit)));
    static_cast<void>(setStairLowerRiseLimit(read.length(Names::strStairLowerRiseLimit(), kLowerRiseLimit)));
    static_cast<void>(setStairUpperTreadLimit(read.length(Names::strStairUpperTreadLimit(), kUpperTreadLimit)));
    static_cast<void>(setStairLowerTreadLimit(read.length(Names::strStairLowerTreadLimit(), kLowerTreadLimit)));
    static_cast<void>(
        setStairOptimalTreadLength(read.length(Names::strStairOptimalTreadLength(), kOptimalTreadLength)));
    static_cast<void>(
        setStairOptimalRiserHeight(read.length(Names::strStairOptimalRiserHeight(), kOptimalRiserHeight)));
    static_cast<void>(
        setStairMinimumHeightPerFlight(read.length(Names::strStairMinimumHeightPerFlight(), kMinimumHeightPerFlight)));
    static_cast<void>(
        setStairMaximumHeightPerFlight(read.length(Names::strStairMaximumHeightPerFlight(), kMaximumHeightPerFlight)));
    static_cast<void>(setStairUShapedAlignmentOffset(read.length(Names::strStairUShapedAlignmentOffset(), kNoLength)));
    static_cast<void>(setStairSpiralRadius(read.length(Names::strStairSpiralRadius(), kSpiralRadius)));
    static_cast<void>(setStairHeadroomHeight(read.length(Names::strStairHeadroomHeight(), kHeadroomHeight)));
    static_cast<void>(setStairSideClearance(read.length(Names::strStairSideClearance(), kNoLength)));
    static_cast<void>(setMaxAutoAdjacencyDist(read.length(Names::strMaxAutoAdjacencyDist(), kMaxAutoAdjacencyDist)));
    // The one text among the settings. It has a single fallback, a default-constructed string, as
    // a name has no unit.
    static_cast<void>(setSpaceOffsetStandard(read.text(Names::strSpaceOffsetStandard(), KalRmCString())));
    static_cast<void>(setSpaceMaximumGapSize(read.length(Names::strSpaceMaximumGapSize(), kSpaceMaximumGapSize)));
    // Success here means that the base class succeeded and every setting was offered to its
    // setter; the setters' own answers were dropped, so a refused value does not show in the
    // result.
    return Hosk::eOk;
}

// Multiplies the lengths of the record by the size of the scale. The settings treated here are
// exactly those that setToStandard reads with read.length, so a new length belongs in both
// functions. Flags, modes, tread counts, angles and the offset standard's name are left alone: a
// tread of 15 degrees is still 15 degrees in a drawing twice as large.
Hosk::ErrorStatus KalDbVarsQuintor::scaleBy(const KalScaleInfo& scale)
{
    // If the base class fails, none of the lengths below has been scaled yet.
    if (const Hosk::ErrorStatus status = KalDbVars::scaleBy(scale); status != Hosk::eOk) {
        return status;
    }
    // The absolute value keeps lengths from turning negative under a mirroring scale: a factor of
    // -1 leaves a thickness of 250 at 250, and -2 makes it 500. The x factor alone is used, so a
    // scale that differs between the axes is judged by x.
    const double factor = std::abs(scale.xFactor());
    // Each line takes the present value from the field and writes it back through the setter, so
    // the setter's checks also apply to scaled values. The effect adds up: two calls with a factor
    // of 2 turn 12 into 24 and then 48.
    static_cast<void>(setMaxAutoAdjacencyDist(m_maxAutoAdjacencyDist * factor));
    static_cast<void>(setRoofThickness(m_roofThickness * factor));
    static_cast<void>(setRailingHandrailHeight(m_railingHandrailHeight * factor));
    static_cast<void>(setRailingGuardrailHeight(m_railingGuardrailHeight * factor));
    static_cast<void>(setRailingBottomrailHeight(m_railingBottomrailHeight * factor));
    static_cast<void>(setStairUpperRiseLimit(m_stairUpperRiseLimit * factor));
    static_cast<void>(setStairLowerRiseLimit(m_stairLowerRiseLimit * factor));
    static_cast<void>(setStairUpperTreadLimit(m_stairUpperTreadLimit * factor));
    static_cast<void>(setStairLowerTreadLimit(m_stairLowerTreadLimit * factor));
    static_cast<void>(setWallCleanupRadius(m_wallCleanupRadius * factor));
    static_cast<void>(setAutosnapSearchRadius(m_autosnapSearchRadius * factor));
    static_cast<void>(setStairOptimalTreadLength(m_stairOptimalTreadLength * factor));
    static_cast<void>(setStairOptimalRiserHeight(m_stairOptimalRiserHeight * factor));
    static_cast<void>(setStairMinimumHeightPerFlight(m_stairMinimumHeightPerFlight * factor));
    static_cast<void>(setStairMaximumHeightPerFlight(m_stairMaximumHeightPerFlight * factor));
    static_cast<void>(setStairUShapedAlignmentOffset(m_stairUShapedAlignmentOffset * factor));
    static_cast<void>(setStairSpiralRadius(m_stairSpiralRadius * factor));
    static_cast<void>(setStairHeadroomHeight(m_stairHeadroomHeight * factor));
    static_cast<void>(setStairSideClearance(m_stairSideClearance * factor));
    static_cast<void>(setSpaceMaximumGapSize(m_spaceMaximumGapSize * factor));
    return Hosk::eOk;
}

// Saving a setting as the user's default.

namespace {

using KalVarsRegistry::userSection;

// The four helpers differ only in the form in which the value is stored. Each looks up the user's
// section for the drawing afresh and returns nothing, so callers get no word on whether the write
// succeeded.
void saveBool(const ZyDbDatabase* drawing, const KalRmCString& name, bool value)
{
    userSection(drawing).writeBool(name, value);
}
// Also takes the enumerated settings, whose enumerators are stored as their numbers. Renumbering
// an enumeration would change the meaning of defaults that users have already saved.
void saveInt(const ZyDbDatabase* drawing, const KalRmCString& name, std::int32_t value)
{
    userSection(drawing).writeInt(name, value);
}
// Stores radians as they are, matching the plain real that setToStandard reads back for the spiral
// angles.
void saveAngle(const ZyDbDatabase* drawing, const KalRmCString& name, double radians)
{
    userSection(drawing).writeDouble(name, radians);
}
// A length goes through the unit-dependent writer, the counterpart of read.length. With the plain
// double writer that saveAngle uses, 900 would be stored with nothing to tell which unit it was
// meant in.
void saveLength(const ZyDbDatabase* drawing, const KalRmCString& name, double length)
{
    userSection(drawing).writeUnitDependentDouble(name, length, true);
}

} // namespace

// This and the methods below share one pattern: take the value that this record holds now, through
// its query, and write it under the setting's name for the record's own database. The record is
// not changed, which is why they are const. Some names differ from the record's wording, as
// autosnap does here from the baseline adjust mode; setToStandard makes the same pairing.
void KalDbVarsQuintor::saveDefAutosnapNewWalls() const
{
    saveBool(database(), QuintorPreferences::strAutosnapNewWalls(), baselineAdjustModeCreate());
}
void KalDbVarsQuintor::saveDefAutosnapGrippedWalls() const
{
    saveBool(database(), QuintorPreferences::strAutosnapGrippedWalls(), baselineAdjustModeGrips());
}
// The stored name speaks of the graphline while the record calls the setting its cleanup mode;
// both stand for one flag, and true means justified.
void KalDbVarsQuintor::saveDefUseJustificationLineAsGraphline() const
{
    saveBool(database(), QuintorPreferences::strUseJustificationLineAsGraphline(), cleanupModeJustified());
}
void KalDbVarsQuintor::saveDefWallNeverCleanupIntersections() const
{
    saveBool(database(), QuintorPreferences::strWallNeverCleanupIntersections(), wallNeverCleanupIntersections());
}
void KalDbVarsQuintor::saveDefWallNeverHatchComponents() const
{
    saveBool(database(), QuintorPreferences::strWallNeverHatchComponents(), wallNeverHatchComponents());
}
void KalDbVarsQuintor::saveDefWallNeverShrinkWrap() const
{
    saveBool(database(), QuintorPreferences::strWallNeverShrinkWrap(), wallNeverShrinkWrap());
}
void KalDbVarsQuintor::saveDefWallNeverDoInterference() const
{
    saveBool(database(), QuintorPreferences::strWallNeverDoInterference(), wallNeverDoInterference());
}
void KalDbVarsQuintor::saveDefWallDoNotDisplayAboveBelowCutPlane() const
{
    saveBool(database(), QuintorPreferences::strWallDoNotDisplayAboveBelowCutPlane(),
             wallDoNotDisplayAboveBelowCutPlane());
}
void KalDbVarsQuintor::saveDefWallDoNotCutOpeningsForWireframeDisplayReps() const
{
    saveBool(database(), QuintorPreferences::strWallDoNotCutOpeningsForWireframeDisplayReps(),
             wallDoNotCutOpeningsForWireframeDisplayReps());
}
void KalDbVarsQuintor::saveDefDoorMeasureToOutsideOfFrame() const
{
    saveBool(database(), QuintorPreferences::strDoorMeasureToOutsideOfFrame(), doorMeasureToOutsideOfFrame());
}
void KalDbVarsQuintor::saveDefWindowMeasureToOutsideOfFrame() const
{
    saveBool(database(), QuintorPreferences::strWindowMeasureToOutsideOfFrame(), windowMeasureToOutsideOfFrame());
}
void KalDbVarsQuintor::saveDefStairPresentationFormat() const
{
    saveBool(database(), QuintorPreferences::strStairPresentationFormat(), stairPresentationFormat());
}
void KalDbVarsQuintor::saveDefStairDisplayHeightAsRoughStoreyHeight() const
{
    saveBool(database(), QuintorPreferences::strStairDisplayHeightAsRoughStoreyHeight(),
             stairDisplayHeightAsRoughStoreyHeight());
}
void KalDbVarsQuintor::saveDefWallDoNotDisplayOes() const
{
    saveBool(database(), QuintorPreferences::strWallDoNotDisplayOes(), wallDoNotDisplayOes());
}
// The modes and limit types are written as integers because setToStandard reads them with
// read.integer and casts them back.
void KalDbVarsQuintor::saveDefStairOsnapMode() const
{
    saveInt(database(), QuintorPreferences::strStairOsnapMode(), stairOsnapMode());
}
void KalDbVarsQuintor::saveDefStairMinFlightLimitType() const
{
    saveInt(database(), QuintorPreferences::strStairMinFlightLimitType(), stairMinFlightLimitType());
}
void KalDbVarsQuintor::saveDefStairMaxFlightLimitType() const
{
    saveInt(database(), QuintorPreferences::strStairMaxFlightLimitType(), stairMaxFlightLimitType());
}
// Saves the count alone. The flight heights are settings of their own, with their own save
// methods, and do not follow when a tread count changes.
void KalDbVarsQuintor::saveDefStairMinimumTreadsPerFlight() const
{
    saveInt(database(), QuintorPreferences::strStairMinimumTreadsPerFlight(), stairMinimumTreadsPerFlight());
}
void KalDbVarsQuintor::saveDefStairMaximumTreadsPerFlight() const
{
    saveInt(database(), QuintorPreferences::strStairMaximumTreadsPerFlight(), stairMaximumTreadsPerFlight());
}
void KalDbVarsQuintor::saveDefStairUShapedAlignmentType() const
{
    saveInt(database(), QuintorPreferences::strStairUShapedAlignmentType(), stairUShapedAlignmentType());
}
void KalDbVarsQuintor::saveDefStairSpiralArcConstraintType() const
{
    saveInt(database(), QuintorPreferences::strStairSpiralArcConstraintType(), stairSpiralArcConstraintType());
}
// Angles must go through saveAngle: the unit-dependent form used for lengths would treat radians
// as a distance.
void KalDbVarsQuintor::saveDefStairSpiralArcTotal() const
{
    saveAngle(database(), QuintorPreferences::strStairSpiralArcTotal(), stairSpiralArcTotal());
}
void KalDbVarsQuintor::saveDefStairSpiralArcPerTread() const
{
    saveAngle(database(), QuintorPreferences::strStairSpiralArcPerTread(), stairSpiralArcPerTread());
}
// From here the values are lengths, written in the form that read.length expects. What is saved is
// the current value, including any scaling that scaleBy has applied to it.
void KalDbVarsQuintor::saveDefWallCleanupRadius() const
{
    saveLength(database(), QuintorPreferences::strWallCleanupRadius(), wallCleanupRadius());
}
void KalDbVarsQuintor::saveDefAutosnapSearchRadius() const
{
    saveLength(database(), QuintorPreferences::strAutosnapSearchRadius(), autosnapSearchRadius());
}
void KalDbVarsQuintor::saveDefRoofThickness() const
{
    saveLength(database(), QuintorPreferences::strRoofThickness(), roofThickness());
}
void KalDbVarsQuintor::saveDefRailingHandrailHeight() const
{
    saveLength(database(), QuintorPreferences::strRailingHandrailHeight(), railingHandrailHeight());
}
void KalDbVarsQuintor::saveDefRailingGuardrailHeight() const
{
    saveLength(database(), QuintorPreferences::strRailingGuardrailHeight(), railingGuardrailHeight());
}
void KalDbVarsQuintor::saveDefRailingBottomrailHeight() const
{
    saveLength(database(), QuintorPreferences::strRailingBottomrailHeight(), railingBottomrailHeight());
}
// Each limit is saved by itself, so saving the upper rise limit leaves the user's stored lower
// limit as it was.
void KalDbVarsQuintor::saveDefStairUpperRiseLimit() const
{
    saveLength(database(), QuintorPreferences::strStairUpperRiseLimit(), stairUpperRiseLimit());
}
void KalDbVarsQuintor::saveDefStairLowerRiseLimit() const
{
    saveLength(database(), QuintorPreferences::strStairLowerRiseLimit(), stairLowerRiseLimit());
}
void KalDbVarsQuintor::saveDefStairUpperTreadLimit() const
{
    saveLength(database(), QuintorPreferences::strStairUpperTreadLimit(), stairUpperTreadLimit());
}
void KalDbVarsQuintor::saveDefStairLowerTreadLimit() const
{
    saveLength(database(), QuintorPreferences::strStairLowerTreadLimit(), stairLowerTreadLimit());
}
void KalDbVarsQuintor::saveDefStairOptimalTreadLength() const
{
    saveLength(database(), QuintorPreferences::strStairOptimalTreadLength(), stairOptimalTreadLength());
}
void KalDbVarsQuintor::saveDefStairOptimalRiserHeight() const
{
    saveLength(database(), QuintorPreferences::strStairOptimalRiserHeight(), stairOptimalRiserHeight());
}
void KalDbVarsQuintor::saveDefStairMinimumHeightPerFlight() const
{
    saveLength(database(), QuintorPreferences::strStairMinimumHeightPerFlight(), stairMinimumHeightPerFlight());
}
void KalDbVarsQuintor::saveDefStairMaximumHeightPerFlight() const
{
    saveLength(database(), QuintorPreferences::strStairMaximumHeightPerFlight(), stairMaximumHeightPerFlight());
}
void KalDbVarsQuintor::saveDefStairUShapedAlignmentOffset() const
{
    saveLength(database(), QuintorPreferences::strStairUShapedAlignmentOffset(), stairUShapedAlignmentOffset());
}
void KalDbVarsQuintor::saveDefStairSpiralRadius() const
{
    saveLength(database(), QuintorPreferences::strStairSpiralRadius(), stairSpiralRadius());
}
void KalDbVarsQuintor::saveDefStairHeadroomHeight() const
{
    saveLength(database(), QuintorPreferences::strStairHeadroomHeight(), stairHeadroomHeight());
}
void KalDbVarsQuintor::saveDefStairSideClearance() const
{
    saveLength(database(), QuintorPreferences::strStairSideClearance(), stairSideClearance());
}
void KalDbVarsQuintor::saveDefMaxAutoAdjacencyDist() const
{
    saveLength(database(), QuintorPreferences::strMaxAutoAdjacencyDist(), maxAutoAdjacencyDist());
}
// Writes to the user's section directly, because this is the only text setting and no helper
// exists for strings.
void KalDbVarsQuintor::saveDefSpaceOffsetStandard() const
{
    userSection(database()).writeString(QuintorPreferences::strSpaceOffsetStandard(), spaceOffsetStandard());
}
void KalDbVarsQuintor::saveDefSpaceMaximumGapSize() const
{
    saveLength(database(), QuintorPreferences::strSpaceMaximumGapSize(), spaceMaximumGapSize());
}
// The words of the stored name and of the query stand in a different order, but they mean the same
// flag.
void KalDbVarsQuintor::saveDefStairRelaxedRuleInterpretation() const
{
    saveBool(database(), QuintorPreferences::strStairRelaxedRuleInterpretation(), relaxedStairRuleInterpretation());
}
void KalDbVarsQuintor::saveDefSpaceAutoUpdateGeometry() const
{
    saveBool(database(), QuintorPreferences::strSpaceAutoUpdateGeometry(), spaceAutoUpdateGeometry());
}
void KalDbVarsQuintor::saveDefAutoDetectAdjacencies() const
{
    saveBool(database(), QuintorPreferences::strAutoDetectAdjacencies(), autoDetectAdjacencies());
}
// Works like the saveDef methods although its name lacks the "Def".
void KalDbVarsQuintor::saveDisplayAttachChangesWarnings() const
{
    saveBool(database(), QuintorPreferences::strDisplayAttachChangesWarnings(), displayAttachChangesWarnings());
}
// The retired values are saved as the record holds them, though their queries answer 0.
void KalDbVarsQuintor::saveDefSpaceHeightOfSpaceAboveBoundary() const
{
    // The field is read directly, so the check for read access has to be made here. Going through
    // the query instead would store 0 in place of the number held, say 12, and the old value would
    // be lost from the user's defaults.
    assertReadEnabled();
    saveLength(database(), QuintorPreferences::strSpaceHeightOfSpaceAboveBoundary(),
               m_retiredHeightOfSpaceAboveBoundary);
}
void KalDbVarsQuintor::saveDefSpaceFloorBoundaryThickness() const
{
    assertReadEnabled();
    saveLength(database(), QuintorPreferences::strSpaceFloorBoundaryThickness(), m_retiredFloorBoundaryThickness);
}
void KalDbVarsQuintor::saveDefSpaceCeilingBoundaryThickness() const
{
    // As with the two values above, direct access to the field calls for its own read check.
    assertReadEnabled();
    saveLength(database(), QuintorPreferences::strSpaceCeilingBoundaryThickness(), m_retiredCeilingBoundaryThickness);
}
