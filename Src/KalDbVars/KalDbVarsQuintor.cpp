/*
 * Holds a drawing's settings for walls, openings, roofs, railings, stairs and spaces, and reacts
 * when wall cleanup is switched on or off. The record is reached through find or get, which try
 * the id cached in the drawing's data packet first. Getters assert read access and return the
 * field, while most setters go through a few shared helpers that check the range and store the
 * value. The wall cleanup switch does more: its setter raises m_cleanupChanged, and onModified
 * later consumes that mark, deletes the wall graphs if cleanup is now off, and records the walls
 * for regeneration. The mark must therefore be raised before onModified runs.
 */
#include "KalDbVars/KalDbVarsQuintor.h"

#include "App/QuintorAppDescription.h"
#include "KalDbVars/KalVarsLookup.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallSystem/KalWsm.h"

#include "Relations/KalObjRelGraph.h"
#include "Utils/KalStatusReport.h"

#include "ZyGeContext.h"

#include <cmath>
#include <numbers>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14771;
constexpr int kNoDescriptionResource = -1;

// A new record's spiral: three quarters of a turn, a twenty-fourth of a turn per tread.
constexpr double kNewSpiralArcTotal = 1.5 * std::numbers::pi;
// In degrees the two angles are 270 and 15, so a new record's total arc holds exactly 18 treads.
// Changing one constant alone breaks that whole number.
constexpr double kNewSpiralArcPerTread = std::numbers::pi / 12.0;
// Two angles closer than this are the same, whatever the drawing's tolerance.
constexpr double kAngleThreshold = 1e-8;

} // namespace

// The entry name given to the class registration is the same constant that find passes to the
// dictionary search.
KAL_DEFINE_MEMBERS(KalDbVarsQuintor, KalDbVars,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, KalDbVarsQuintor::kEntryName,
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kNoDescriptionResource));

// The two spiral angles come from the constants above, since they are computed from pi. Of the
// switches packed into m_flags only the automatic update of space geometry starts on; assigning
// the whole byte leaves the other bits clear. Members not named here keep the initialisers of
// their declarations.
KalDbVarsQuintor::KalDbVarsQuintor()
    : KalDbVars(true), m_stairSpiralArcTotal(kNewSpiralArcTotal), m_stairSpiralArcPerTread(kNewSpiralArcPerTread),
      m_flags(kSpaceAutoUpdateGeometry)
{
}

KalDbVarsQuintor::~KalDbVarsQuintor() = default;

// Looks the record up without opening it. The cached id wins; the drawing's dictionary is searched
// only when there are no services, no packet or no cached id. A null id comes back when no drawing
// can be determined.
ZyDbObjectId KalDbVarsQuintor::find(ZyDbDatabase* database)
{
    database = KalVarsLookup::drawingOrWorking(database);
    if (database == nullptr) {
        return ZyDbObjectId::kNull;
    }
    // Missing services are not a failure here, because the dictionary search below does not need
    // them. In get the same condition ends the call with a null pointer.
    if (QuintorServices* services = QuintorServices::service(); services != nullptr) {
        const KalDatabaseDataQuintor* packet = services->getDatabaseData(database);
        if (packet != nullptr && !packet->cachedQuintorVarsId().isNull()) {
            return packet->cachedQuintorVarsId();
        }
    }
    // The id found this way is not written to the packet here; get is the one that hands the
    // lookup a setter for the cache.
    return KalDbVars::find(database, kEntryName);
}

// Opens the record in the given mode through the lookup shared by the settings records. Returns
// null when there is no drawing or no services, so callers must test the result.
KalDbVarsQuintor* KalDbVarsQuintor::get(ZyDb::OpenMode mode, ZyDbDatabase* database, bool retryAsNotify)
{
    database = KalVarsLookup::drawingOrWorking(database);
    QuintorServices* services = QuintorServices::service();
    if (database == nullptr || services == nullptr) {
        return nullptr;
    }
    KalDatabaseDataQuintor* packet = services->getDatabaseData(database);
    // The drawing may have no packet. The cached id is then null, and the lookup receives both the
    // null packet and the null id.
    const ZyDbObjectId cached = packet != nullptr ? packet->cachedQuintorVarsId() : ZyDbObjectId::kNull;
    // The cache setter travels as a member pointer, so the shared template can fill this record's
    // slot in the packet without knowing its name.
    return KalVarsLookup::get<KalDbVarsQuintor>(database, packet, cached,
                                                &KalDatabaseDataQuintor::setCachedQuintorVarsId, mode, retryAsNotify);
}

// The setter shapes.

Hosk::ErrorStatus KalDbVarsQuintor::setLength(double& field, double value, Bound bound)
{
    // The bound decides only about zero: kPositive refuses 0.0, kNotNegative accepts it, and both
    // refuse -1.0. A refused value returns before the write assertion, so the record is untouched.
    if (bound == Bound::kPositive ? value <= 0.0 : value < 0.0) {
        return Hosk::eOutOfRange;
    }
    // A difference within the current point tolerance counts as no change: the call succeeds, but
    // the old number stays and no write access is needed. With a tolerance of 0.001, setting
    // 100.0005 over 100.0 leaves 100.0, while 100.002 is stored. Callers should not expect to read
    // back exactly what they passed.
    if (std::abs(value - field) > ZyGeContext::gTol.equalPoint()) {
        assertWriteEnabled();
        field = value;
    }
    return Hosk::eOk;
}

// Angles are in radians and must be greater than zero. There is no upper limit, so a spiral of
// more than one turn, such as 3 * pi, is accepted. The comparison uses the fixed threshold,
// because the point tolerance is a length that a drawing may set far too coarse for angles.
Hosk::ErrorStatus KalDbVarsQuintor::setAngle(double& field, double angle)
{
    if (angle <= 0.0) {
        return Hosk::eOutOfRange;
    }
    if (std::abs(angle - field) > kAngleThreshold) {
        assertWriteEnabled();
        field = angle;
    }
    return Hosk::eOk;
}

// The result of setField is dropped because a switch has no value to refuse, so this returns eOk
// whether or not anything changed. A setter that must know about a change calls setField itself,
// as setWallNeverCleanupIntersections does.
Hosk::ErrorStatus KalDbVarsQuintor::setSwitch(bool& field, bool value)
{
    static_cast<void>(setField(field, value));
    return Hosk::eOk;
}

// Enumeration values arrive here converted to integers and are stored without a range check. The
// getters cast the number straight back, so a value outside the enumeration would be returned as
// it is.
Hosk::ErrorStatus KalDbVarsQuintor::setCode(std::int32_t& field, std::int32_t value)
{
    static_cast<void>(setField(field, value));
    return Hosk::eOk;
}

// The smallest count is 1; 0 and negative numbers return eOutOfRange and leave the field alone.
Hosk::ErrorStatus KalDbVarsQuintor::setCount(std::int32_t& field, std::int32_t count)
{
    if (count < 1) {
        return Hosk::eOutOfRange;
    }
    return setCode(field, count);
}

// Several switches share the byte m_flags. The new byte is built from the old one, so the other
// switches keep their state.
void KalDbVarsQuintor::setFlag(Flag bit, bool on)
{
    // The bit operators work on int, and the cast brings the result back to eight bits. With
    // m_flags at 3, switching off bit 2 gives 3 & ~2 = 1, and switching it on again gives 1 | 2 =
    // 3.
    const auto flags = static_cast<std::uint8_t>(on ? m_flags | bit : m_flags & ~bit);
    static_cast<void>(setField(m_flags, flags));
}

// Asserts read access itself, which is why the getters built on it do not.
bool KalDbVarsQuintor::flag(Flag bit) const
{
    assertReadEnabled();
    return (m_flags & bit) != 0;
}

// Doors and windows.

bool KalDbVarsQuintor::doorMeasureToOutsideOfFrame() const
{
    assertReadEnabled();
    return m_doorMeasureToOutsideOfFrame;
}
Hosk::ErrorStatus KalDbVarsQuintor::setDoorMeasureToOutsideOfFrame(bool measure)
{
    return setSwitch(m_doorMeasureToOutsideOfFrame, measure);
}
bool KalDbVarsQuintor::windowMeasureToOutsideOfFrame() const
{
    assertReadEnabled();
    return m_windowMeasureToOutsideOfFrame;
}
Hosk::ErrorStatus KalDbVarsQuintor::setWindowMeasureToOutsideOfFrame(bool measure)
{
    return setSwitch(m_windowMeasureToOutsideOfFrame, measure);
}

// Walls.

bool KalDbVarsQuintor::wallNeverCleanupIntersections() const
{
    assertReadEnabled();
    return m_wallNeverCleanupIntersections;
}
Hosk::ErrorStatus KalDbVarsQuintor::setWallNeverCleanupIntersections(bool never)
{
    // The mark is raised only when setField reports true, so a call it answers with false causes
    // no regeneration of the walls. Going through setSwitch would lose that answer.
    if (setField(m_wallNeverCleanupIntersections, never)) {
        m_cleanupChanged = true;
    }
    return Hosk::eOk;
}
bool KalDbVarsQuintor::wallNeverHatchComponents() const
{
    assertReadEnabled();
    return m_wallNeverHatchComponents;
}
// Unlike the cleanup switch, this one and the wall switches after it do not raise
// m_cleanupChanged. onModified therefore does not regenerate the walls on their account.
Hosk::ErrorStatus KalDbVarsQuintor::setWallNeverHatchComponents(bool never)
{
    return setSwitch(m_wallNeverHatchComponents, never);
}
bool KalDbVarsQuintor::wallNeverShrinkWrap() const
{
    assertReadEnabled();
    return m_wallNeverShrinkWrap;
}
Hosk::ErrorStatus KalDbVarsQuintor::setWallNeverShrinkWrap(bool never)
{
    return setSwitch(m_wallNeverShrinkWrap, never);
}
bool KalDbVarsQuintor::wallNeverDoInterference() const
{
    assertReadEnabled();
    return m_wallNeverDoInterference;
}
Hosk::ErrorStatus KalDbVarsQuintor::setWallNeverDoInterference(bool never)
{
    return setSwitch(m_wallNeverDoInterference, never);
}
bool KalDbVarsQuintor::wallDoNotDisplayAboveBelowCutPlane() const
{
    assertReadEnabled();
    return m_wallDoNotDisplayAboveBelowCutPlane;
}
Hosk::ErrorStatus KalDbVarsQuintor::setWallDoNotDisplayAboveBelowCutPlane(bool doNot)
{
    return setSwitch(m_wallDoNotDisplayAboveBelowCutPlane, doNot);
}
bool KalDbVarsQuintor::wallDoNotCutOpeningsForWireframeDisplayReps() const
{
    assertReadEnabled();
    return m_wallDoNotCutOpeningsForWireframeDisplayReps;
}
Hosk::ErrorStatus KalDbVarsQuintor::setWallDoNotCutOpeningsForWireframeDisplayReps(bool doNot)
{
    return setSwitch(m_wallDoNotCutOpeningsForWireframeDisplayReps, doNot);
}
bool KalDbVarsQuintor::wallDoNotDisplayOes() const
{
    assertReadEnabled();
    return m_wallDoNotDisplayOes;
}
Hosk::ErrorStatus KalDbVarsQuintor::setWallDoNotDisplayOes(bool doNot)
{
    return setSwitch(m_wallDoNotDisplayOes, doNot);
}
bool KalDbVarsQuintor::cleanupModeJustified() const
{
    assertReadEnabled();
    return m_cleanupModeJustified;
}
Hosk::ErrorStatus KalDbVarsQuintor::setCleanupModeJustified(bool justified)
{
    return setSwitch(m_cleanupModeJustified, justified);
}
bool KalDbVarsQuintor::baselineAdjustModeGrips() const
{
    assertReadEnabled();
    return m_baselineAdjustModeGrips;
}
Hosk::ErrorStatus KalDbVarsQuintor::setBaselineAdjustModeGrips(bool adjust)
{
    return setSwitch(m_baselineAdjustModeGrips, adjust);
}
bool KalDbVarsQuintor::baselineAdjustModeCreate() const
{
    assertReadEnabled();
    return m_baselineAdjustModeCreate;
}
Hosk::ErrorStatus KalDbVarsQuintor::setBaselineAdjustModeCreate(bool adjust)
{
    return setSwitch(m_baselineAdjustModeCreate, adjust);
}
double KalDbVarsQuintor::wallCleanupRadius() const
{
    assertReadEnabled();
    return m_wallCleanupRadius;
}
// Zero is a valid radius here, while the autosnap search radius below must be greater than zero.
// Neither raises m_cleanupChanged, so a new radius alone does not make onModified regenerate
// walls.
Hosk::ErrorStatus KalDbVarsQuintor::setWallCleanupRadius(double radius)
{
    return setLength(m_wallCleanupRadius, radius, Bound::kNotNegative);
}
double KalDbVarsQuintor::autosnapSearchRadius() const
{
    assertReadEnabled();
    return m_autosnapSearchRadius;
}
Hosk::ErrorStatus KalDbVarsQuintor::setAutosnapSearchRadius(double radius)
{
    return setLength(m_autosnapSearchRadius, radius, Bound::kPositive);
}

// Roofs and railings.

double KalDbVarsQuintor::roofThickness() const
{
    assertReadEnabled();
    return m_roofThickness;
}
Hosk::ErrorStatus KalDbVarsQuintor::setRoofThickness(double thickness)
{
    return setLength(m_roofThickness, thickness, Bound::kPositive);
}
double KalDbVarsQuintor::railingHandrailHeight() const
{
    assertReadEnabled();
    return m_railingHandrailHeight;
}
// Each railing height is checked only against zero. The handrail, guardrail and bottom rail
// heights are not compared with one another.
Hosk::ErrorStatus KalDbVarsQuintor::setRailingHandrailHeight(double height)
{
    return setLength(m_railingHandrailHeight, height, Bound::kPositive);
}
double KalDbVarsQuintor::railingGuardrailHeight() const
{
    assertReadEnabled();
    return m_railingGuardrailHeight;
}
Hosk::ErrorStatus KalDbVarsQuintor::setRailingGuardrailHeight(double height)
{
    return setLength(m_railingGuardrailHeight, height, Bound::kPositive);
}
double KalDbVarsQuintor::railingBottomrailHeight() const
{
    assertReadEnabled();
    return m_railingBottomrailHeight;
}
Hosk::ErrorStatus KalDbVarsQuintor::setRailingBottomrailHeight(double height)
{
    return setLength(m_railingBottomrailHeight, height, Bound::kPositive);
}

// Stair rules.

double KalDbVarsQuintor::stairUpperRiseLimit() const
{
    assertReadEnabled();
    return m_stairUpperRiseLimit;
}
// The rise and tread limits are checked one at a time, so they can be set in any order. An upper
// limit below the lower one is accepted, and the optimal tread and riser need not lie between
// their limits. Code that reads them cannot rely on that order.
Hosk::ErrorStatus KalDbVarsQuintor::setStairUpperRiseLimit(double limit)
{
    return setLength(m_stairUpperRiseLimit, limit, Bound::kPositive);
}
double KalDbVarsQuintor::stairLowerRiseLimit() const
{
    assertReadEnabled();
    return m_stairLowerRiseLimit;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairLowerRiseLimit(double limit)
{
    return setLength(m_stairLowerRiseLimit, limit, Bound::kPositive);
}
double KalDbVarsQuintor::stairUpperTreadLimit() const
{
    assertReadEnabled();
    return m_stairUpperTreadLimit;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairUpperTreadLimit(double limit)
{
    return setLength(m_stairUpperTreadLimit, limit, Bound::kPositive);
}
double KalDbVarsQuintor::stairLowerTreadLimit() const
{
    assertReadEnabled();
    return m_stairLowerTreadLimit;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairLowerTreadLimit(double limit)
{
    return setLength(m_stairLowerTreadLimit, limit, Bound::kPositive);
}
double KalDbVarsQuintor::stairOptimalTreadLength() const
{
    assertReadEnabled();
    return m_stairOptimalTreadLength;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairOptimalTreadLength(double length)
{
    return setLength(m_stairOptimalTreadLength, length, Bound::kPositive);
}
double KalDbVarsQuintor::stairOptimalRiserHeight() const
{
    assertReadEnabled();
    return m_stairOptimalRiserHeight;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairOptimalRiserHeight(double height)
{
    return setLength(m_stairOptimalRiserHeight, height, Bound::kPositive);
}
bool KalDbVarsQuintor::relaxedStairRuleInterpretation() const
{
    return flag(kRelaxedStairRuleInterpretation);
}
// Returns nothing, as setFlag has no value to refuse; the same holds for the other switches kept
// in m_flags.
void KalDbVarsQuintor::setRelaxedStairRuleInterpretation(bool relaxed)
{
    setFlag(kRelaxedStairRuleInterpretation, relaxed);
}

// Stair flights.

KalStairEnum::FlightLimitType KalDbVarsQuintor::stairMinFlightLimitType() const
{
    assertReadEnabled();
    // The field is a plain 32-bit integer, and the enumeration exists only at the interface. The
    // other stair types and the snap mode are kept in the same way.
    return static_cast<KalStairEnum::FlightLimitType>(m_stairMinFlightLimitType);
}
// Only the type is stored. The tread count and the height of the flight limit are separate fields
// and keep their values when the type changes.
Hosk::ErrorStatus KalDbVarsQuintor::setStairMinFlightLimitType(KalStairEnum::FlightLimitType type)
{
    return setCode(m_stairMinFlightLimitType, type);
}
std::int32_t KalDbVarsQuintor::stairMinimumTreadsPerFlight() const
{
    assertReadEnabled();
    return m_stairMinimumTreadsPerFlight;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairMinimumTreadsPerFlight(std::int32_t treads)
{
    return setCount(m_stairMinimumTreadsPerFlight, treads);
}
double KalDbVarsQuintor::stairMinimumHeightPerFlight() const
{
    assertReadEnabled();
    return m_stairMinimumHeightPerFlight;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairMinimumHeightPerFlight(double height)
{
    return setLength(m_stairMinimumHeightPerFlight, height, Bound::kPositive);
}
KalStairEnum::FlightLimitType KalDbVarsQuintor::stairMaxFlightLimitType() const
{
    assertReadEnabled();
    return static_cast<KalStairEnum::FlightLimitType>(m_stairMaxFlightLimitType);
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairMaxFlightLimitType(KalStairEnum::FlightLimitType type)
{
    return setCode(m_stairMaxFlightLimitType, type);
}
std::int32_t KalDbVarsQuintor::stairMaximumTreadsPerFlight() const
{
    assertReadEnabled();
    return m_stairMaximumTreadsPerFlight;
}
// The count is not compared with the minimum per flight, so a maximum of 3 is accepted beside a
// minimum of 5.
Hosk::ErrorStatus KalDbVarsQuintor::setStairMaximumTreadsPerFlight(std::int32_t treads)
{
    return setCount(m_stairMaximumTreadsPerFlight, treads);
}
double KalDbVarsQuintor::stairMaximumHeightPerFlight() const
{
    assertReadEnabled();
    return m_stairMaximumHeightPerFlight;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairMaximumHeightPerFlight(double height)
{
    return setLength(m_stairMaximumHeightPerFlight, height, Bound::kPositive);
}

// Stair shapes.

KalStairEnum::UShapeAlignment KalDbVarsQuintor::stairUShapedAlignmentType() const
{
    assertReadEnabled();
    return static_cast<KalStairEnum::UShapeAlignment>(m_stairUShapedAlignmentType);
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairUShapedAlignmentType(KalStairEnum::UShapeAlignment type)
{
    return setCode(m_stairUShapedAlignmentType, type);
}
double KalDbVarsQuintor::stairUShapedAlignmentOffset() const
{
    assertReadEnabled();
    return m_stairUShapedAlignmentOffset;
}
// The offset may be zero but not negative.
Hosk::ErrorStatus KalDbVarsQuintor::setStairUShapedAlignmentOffset(double offset)
{
    return setLength(m_stairUShapedAlignmentOffset, offset, Bound::kNotNegative);
}
KalStairEnum::SpiralConstraintType KalDbVarsQuintor::stairSpiralArcConstraintType() const
{
    assertReadEnabled();
    return static_cast<KalStairEnum::SpiralConstraintType>(m_stairSpiralArcConstraintType);
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairSpiralArcConstraintType(KalStairEnum::SpiralConstraintType type)
{
    return setCode(m_stairSpiralArcConstraintType, type);
}
double KalDbVarsQuintor::stairSpiralArcTotal() const
{
    assertReadEnabled();
    return m_stairSpiralArcTotal;
}
// Setting the total arc leaves the arc per tread, the radius and the constraint type as they are.
// Nothing here reconciles them: a total of 180 degrees beside 15 degrees per tread is simply
// stored, given in radians.
Hosk::ErrorStatus KalDbVarsQuintor::setStairSpiralArcTotal(double angle)
{
    return setAngle(m_stairSpiralArcTotal, angle);
}
double KalDbVarsQuintor::stairSpiralArcPerTread() const
{
    assertReadEnabled();
    return m_stairSpiralArcPerTread;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairSpiralArcPerTread(double angle)
{
    return setAngle(m_stairSpiralArcPerTread, angle);
}
double KalDbVarsQuintor::stairSpiralRadius() const
{
    assertReadEnabled();
    return m_stairSpiralRadius;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairSpiralRadius(double radius)
{
    return setLength(m_stairSpiralRadius, radius, Bound::kPositive);
}
double KalDbVarsQuintor::stairHeadroomHeight() const
{
    assertReadEnabled();
    return m_stairHeadroomHeight;
}
// Zero is accepted for the headroom and for the side clearance below, in contrast to the spiral
// radius above.
Hosk::ErrorStatus KalDbVarsQuintor::setStairHeadroomHeight(double height)
{
    return setLength(m_stairHeadroomHeight, height, Bound::kNotNegative);
}
double KalDbVarsQuintor::stairSideClearance() const
{
    assertReadEnabled();
    return m_stairSideClearance;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairSideClearance(double clearance)
{
    return setLength(m_stairSideClearance, clearance, Bound::kNotNegative);
}

// Stair display.

bool KalDbVarsQuintor::stairPresentationFormat() const
{
    assertReadEnabled();
    return m_stairPresentationFormat;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairPresentationFormat(bool presentation)
{
    return setSwitch(m_stairPresentationFormat, presentation);
}
KalStairEnum::OSnapMode KalDbVarsQuintor::stairOsnapMode() const
{
    assertReadEnabled();
    return static_cast<KalStairEnum::OSnapMode>(m_stairOsnapMode);
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairOsnapMode(KalStairEnum::OSnapMode mode)
{
    return setCode(m_stairOsnapMode, mode);
}
bool KalDbVarsQuintor::stairDisplayHeightAsRoughStoreyHeight() const
{
    assertReadEnabled();
    return m_stairDisplayHeightAsRoughStoreyHeight;
}
Hosk::ErrorStatus KalDbVarsQuintor::setStairDisplayHeightAsRoughStoreyHeight(bool rough)
{
    return setSwitch(m_stairDisplayHeightAsRoughStoreyHeight, rough);
}

// Spaces.

bool KalDbVarsQuintor::autoDetectAdjacencies() const
{
    assertReadEnabled();
    return m_autoDetectAdjacencies;
}
Hosk::ErrorStatus KalDbVarsQuintor::setAutoDetectAdjacencies(bool detect)
{
    return setSwitch(m_autoDetectAdjacencies, detect);
}
bool KalDbVarsQuintor::displayAttachChangesWarnings() const
{
    assertReadEnabled();
    return m_displayAttachChangesWarnings;
}
Hosk::ErrorStatus KalDbVarsQuintor::setDisplayAttachChangesWarnings(bool display)
{
    return setSwitch(m_displayAttachChangesWarnings, display);
}
double KalDbVarsQuintor::maxAutoAdjacencyDist() const
{
    assertReadEnabled();
    return m_maxAutoAdjacencyDist;
}
// A distance of zero is accepted; a negative one returns eOutOfRange.
Hosk::ErrorStatus KalDbVarsQuintor::setMaxAutoAdjacencyDist(double distance)
{
    return setLength(m_maxAutoAdjacencyDist, distance, Bound::kNotNegative);
}
bool KalDbVarsQuintor::spaceAutoUpdateGeometry() const
{
    return flag(kSpaceAutoUpdateGeometry);
}
void KalDbVarsQuintor::setSpaceAutoUpdateGeometry(bool update)
{
    setFlag(kSpaceAutoUpdateGeometry, update);
}
KalRmCString KalDbVarsQuintor::spaceOffsetStandard() const
{
    assertReadEnabled();
    return m_spaceOffsetStandard;
}
// The module name is not checked, so an empty or unknown one is stored too, and the call returns
// eOk.
Hosk::ErrorStatus KalDbVarsQuintor::setSpaceOffsetStandard(const KalRmCString& moduleName)
{
    // A copy first: the caller may pass the record's own string.
    const KalRmCString name = moduleName;
    static_cast<void>(setField(m_spaceOffsetStandard, name));
    return Hosk::eOk;
}
double KalDbVarsQuintor::spaceMaximumGapSize() const
{
    assertReadEnabled();
    return m_spaceMaximumGapSize;
}
// Does not go through setLength: there is no comparison with the stored size. Each accepted call
// asserts write access and assigns, even when the size is the same, and a difference below the
// point tolerance is kept exactly. Zero is accepted, and a negative size is refused before the
// assertion.
Hosk::ErrorStatus KalDbVarsQuintor::setSpaceMaximumGapSize(double size)
{
    if (size < 0.0) {
        return Hosk::eOutOfRange;
    }
    assertWriteEnabled();
    m_spaceMaximumGapSize = size;
    return Hosk::eOk;
}

// Structural members.

bool KalDbVarsQuintor::useBelowAndAbovePropertyForMember() const
{
    return flag(kUseBelowAndAbovePropertyForMember);
}
void KalDbVarsQuintor::setUseBelowAndAbovePropertyForMember(bool use)
{
    setFlag(kUseBelowAndAbovePropertyForMember, use);
}

// Retired settings.

double KalDbVarsQuintor::spaceHeightOfSpaceAboveBoundary() const
{
    // Nothing is stored for this setting, yet the getter still asserts read access like the
    // others, so it needs a record open for reading. The two other retired getters do the same.
    assertReadEnabled();
    return 0.0;
}
// Accepts any height, stores nothing and does not assert write access. The call succeeds even when
// the record is open only for reading, and the getter goes on returning 0.0. The setters of the
// two boundary thicknesses below behave alike.
Hosk::ErrorStatus KalDbVarsQuintor::setSpaceHeightOfSpaceAboveBoundary(double /*height*/)
{
    return Hosk::eOk;
}
double KalDbVarsQuintor::spaceFloorBoundaryThickness() const
{
    assertReadEnabled();
    return 0.0;
}
Hosk::ErrorStatus KalDbVarsQuintor::setSpaceFloorBoundaryThickness(double /*thickness*/)
{
    return Hosk::eOk;
}
double KalDbVarsQuintor::spaceCeilingBoundaryThickness() const
{
    assertReadEnabled();
    return 0.0;
}
Hosk::ErrorStatus KalDbVarsQuintor::setSpaceCeilingBoundaryThickness(double /*thickness*/)
{
    return Hosk::eOk;
}

// The reaction to a change.

void KalDbVarsQuintor::onModified()
{
    // While the record is open for notification the method returns with the mark still raised, so
    // a later call can do the work. Without the mark a change to some other setting ends here and
    // costs no pass over the walls.
    if (isOpenForNotify() || !m_cleanupChanged) {
        return;
    }
    // Cleared before the work starts, so that a further onModified during it returns at the test
    // above instead of repeating everything.
    m_cleanupChanged = false;
    // The graphs are deleted only when cleanup has just been switched off, that is, when the
    // setting is now true. Switching cleanup back on skips this and only regenerates the walls.
    // Without a manager the deletion is left out, but the walls are still told.
    if (wallNeverCleanupIntersections()) {
        if (KalWsm* manager = QuintorServices::wsm(database())) {
            manager->deleteGraphs();
        }
    }
    // Comes after the deletion, so the walls are recorded once the old graphs are gone.
    regenerateWalls();
}

// Takes the walls from the drawing's relation graph and records each one that can be opened for
// regeneration. Without a graph there is nothing to go through and it returns quietly.
void KalDbVarsQuintor::regenerateWalls() const
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database());
    if (graph == nullptr) {
        return;
    }
    for (const ZyDbObjectId id : graph->getObjectsOfType(KalDbWall::desc(), false, true)) {
        KalDbWall* wall = nullptr;
        const Hosk::ErrorStatus status = KalDbWall::open(wall, id, ZyDb::kForRead);
        // The graph can still list a wall that has been erased. That is expected, so it is passed
        // over without an alert, unlike the other failures below.
        if (status == Hosk::eWasErased) {
            continue;
        }
        if (status != Hosk::eOk) {
            // The other walls are still told.
            Kal::rxErrorAlert(status);
            continue;
        }
        wall->recordForRegen();
        // Each wall opened above must be closed before the next one, or it would stay open for
        // reading and block a later opening for write.
        static_cast<void>(wall->close());
    }
}

// Drops a pending mark. onModified then does nothing for the walls until the cleanup switch
// changes again.
void KalDbVarsQuintor::initStateFlags()
{
    m_cleanupChanged = false;
}
