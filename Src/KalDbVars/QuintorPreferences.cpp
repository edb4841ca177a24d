/*
 * Answers and changes preferences through static calls, so that callers need not open or close the
 * settings record themselves. Settings kept in the drawing go mainly through query and store,
 * which open its record for one field and close it again. The wall graphics caches live in the
 * registry instead, and the three cleanup switches in KalQAFlagsFactory, where a static object
 * registers them. One group of wall and space getters returns constants, even where the matching
 * setter writes to the record. The setters return nothing, so a record that does not open leaves
 * the caller without notice.
 */
#include "KalDbVars/QuintorPreferences.h"

#include "App/QuintorApp.h"
#include "KalDbVars/KalDbVarsStrings.h"
#include "KalDbVars/KalVarsLookup.h"
#include "KalServices/QuintorServices.h"
#include "KalWallSystem/KalWsm.h"

#include "HoskString.h"
#include "Notifications/KalQAFlagsFactory.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeFunctions.h"
#include "Registry/KalRegistryInfo.h"

#include "ZyDbHostApplicationServices.h"

#include <type_traits>

namespace {

using Record = KalDbVarsQuintor;

// The fallbacks, answered for a drawing whose record does not open; plain numbers in every unit.
constexpr double kRoofThickness = 10.0;
constexpr double kHandrailHeight = 34.0;
constexpr double kGuardrailHeight = 42.0;
constexpr double kBottomrailHeight = 6.0;
constexpr double kUpperRiseLimit = 7.0;
constexpr double kLowerRiseLimit = 4.0;
constexpr double kUpperTreadLimit = 24.0;
constexpr double kLowerTreadLimit = 11.0;
// The optimal tread equals the lower tread limit and the optimal riser of 7.0 equals the upper
// rise limit. Changing a limit alone can push the optimum out of its range: an upper rise limit of
// 6.5 would leave 7.0 above it.
constexpr double kOptimalTreadLength = 11.0;
constexpr double kOptimalRiserHeight = 7.0;
// The enumerated settings are held as plain integers and cast to their KalStairEnum type in the
// getters.
constexpr std::int32_t kOsnapMode = 1;
constexpr std::int32_t kFlightLimitType = 0;
constexpr std::int32_t kTreadsPerFlight = 3;
constexpr double kHeightPerFlight = 21.0;
constexpr std::int32_t kAlignmentType = 0;
constexpr std::int32_t kSpiralConstraintType = 0;
// The two arcs are written in degrees, while their getters answer in radians: 270 becomes about
// 4.712 and 15 about 0.262.
constexpr double kSpiralArcTotalDegrees = 270.0;
constexpr double kSpiralArcPerTreadDegrees = 15.0;
constexpr double kSpiralRadius = 150.0;
constexpr double kHeadroomHeight = 144.0;
constexpr double kWallCleanupRadius = 14.0;
constexpr double kMaxAutoAdjacencyDist = 6.0;
constexpr double kAutosnapSearchRadius = 6.0;
constexpr double kSpaceMaximumGapSize = 12.0;

// The switches that walls ask before work that is then always done.
constexpr bool kNeverSkipWallWork = false;
// The fixed answer of cleanupModeJustified, which does not look into the record.
constexpr bool kAlwaysCleanUpOnJustificationLine = true;

// The quality switches of the wall cleanup, on until someone turns them off.
constexpr const wchar_t* kElevationCleanupFlag = L"WallElevationCleanup";
constexpr const wchar_t* kOpeningCleanupFlag = L"WallOpeningCleanup";
constexpr const wchar_t* kRoofFloorCleanupFlag = L"WallRoofFloorCleanup";
// Pairs a switch's name with the text shown for it. Both members point to string literals, so
// nothing here is owned or freed.
struct CleanupFlag {
    const wchar_t* name;
    const wchar_t* description;
};
// Registration and removal both walk this table, so a switch added here gets its callback and
// loses it again without further code. The names are separate constants because the getters and
// setters of the switches use them too.
constexpr CleanupFlag kCleanupFlags[] = {
    {kElevationCleanupFlag, L"Turn on/off wall elevation cleanup."},
    {kOpeningCleanupFlag, L"Turn on/off wall opening cleanup."},
    {kRoofFloorCleanupFlag, L"Turn on/off wall roof floor cleanup."},
};
// The walls of the working drawing are built again when one of them changes.
void regenerateWallsOnCleanupFlagChange()
{
    // The callback receives no arguments, neither the switch nor a drawing, so it asks the host
    // which drawing is the working one. Other open drawings are not rebuilt from here.
    const ZyDbDatabase* working = zydbHostApplicationServices()->workingDatabase();
    // The service is tested before wsm is called; without it, or without a working drawing, the
    // switch still changes but no wall is rebuilt.
    if (working == nullptr || QuintorServices::service() == nullptr) {
        return;
    }
    if (KalWsm* manager = QuintorServices::wsm(working)) {
        manager->updateAllWalls(false);
    }
}
// Ties the callbacks to the lifetime of one static object: the constructor registers them and the
// destructor takes them back. Copies are forbidden because the destructor of a copy would remove
// the callbacks while the first object still stands for them.
struct CleanupFlagsRegistration {
    CleanupFlagsRegistration()
    {
        for (const CleanupFlag& flag : kCleanupFlags) {
            // True is the value a switch starts with. The result is dropped, so the loop goes on
            // to the next switch whatever the registration answers.
            static_cast<void>(KalQAFlagsFactory::registerQAFlag(flag.name, true, regenerateWallsOnCleanupFlagChange,
                                                                flag.description));
        }
    }
    // The callback leaves with the module; the switches stay.
    ~CleanupFlagsRegistration()
    {
        // Otherwise the factory would keep a function pointer into a module that is gone, and a
        // later change of the switch would call through it.
        for (const CleanupFlag& flag : kCleanupFlags) {
            KalQAFlagsFactory::removeChangeCallback(flag.name);
        }
    }
    CleanupFlagsRegistration(const CleanupFlagsRegistration&) = delete;
    CleanupFlagsRegistration& operator=(const CleanupFlagsRegistration&) = delete;
};
// Nothing refers to this object by name; its construction and destruction are its whole use. The
// table it walks is constexpr and therefore ready before this constructor runs, whatever the order
// of the other static initialisers.
const CleanupFlagsRegistration kCleanupFlagsRegistration;

// Reads one field of the drawing's record; the fallback without a record.
template <class Value, class Getter>
Value query(ZyDbDatabase* database, Getter getter, Value fallback)
{
    // The fallback's type becomes the result's type, and readField casts the getter's answer to
    // it. A fallback must therefore have the type of its field: false for a switch, a double for a
    // length, an enumerator for an enumeration.
    return KalVarsLookup::readField<Record>(database, getter, fallback);
}

// Opens the record for write and sets one field; a stored value is saved as the user's default when asked.
template <class Setter, class Value>
void store(ZyDbDatabase* database, Setter setter, const Value& value, bool saveAsDefault, void (Record::*saver)() const)
{
    // From here on the record is open and has to reach the close at the end, so a step added in
    // between must not return early. When the record does not open, the value is dropped and the
    // user's default is left alone too.
    Record* record = Record::get(ZyDb::kForWrite, database, false);
    if (record == nullptr) {
        return;
    }
    // Two kinds of setter are served. A void one counts as having stored its value; one that
    // returns a status counts when it answers eOk. The choice is made at compile time, because a
    // void call cannot be compared with a status.
    bool stored = true;
    if constexpr (std::is_void_v<std::invoke_result_t<Setter, Record*, const Value&>>) {
        (record->*setter)(value);
    } else {
        stored = (record->*setter)(value) == Hosk::eOk;
    }
    // The saver takes no value, just the record, so it has to run after the setter and before the
    // close. Run earlier, it would meet the record with its old value. A value that the setter
    // refused does not become the user's default.
    if (saveAsDefault && stored) {
        (record->*saver)();
    }
    static_cast<void>(record->close());
}

// The graphics-cache switches: the user's value over the machine's over on.
bool cacheSwitch(const KalRmCString& name)
{
    // Without an application there is no registry section to ask, and the cache counts as on.
    const QuintorApp* application = QuintorApp::getApp();
    if (application == nullptr) {
        return true;
    }
    const KalRegistryInfo machine = KalRegistryInfo::forApplication(application, KalRegistryInfo::Root::kMachine);
    // Read first because the result is the default of the user's read. A machine value of false
    // with no user value gives false; a user value of true on top of it gives true; with neither
    // the answer is true.
    const bool machineValue = machine.getRegistryBool(QuintorPreferences::strPreferences(), name, true);
    KalRegistryInfo user = KalRegistryInfo::forApplication(application, KalRegistryInfo::Root::kUser);
    // Has to come before the read. setCacheSwitch makes the same call before it writes, so that
    // both work on the same profile's key; with the call in just one of them, a written value
    // would not be found again.
    user.setUseHoskCurrentProfileKey(true);
    return user.getRegistryBool(QuintorPreferences::strPreferencesApp(), name, machineValue);
}

void setCacheSwitch(const KalRmCString& name, bool cache, bool write)
{
    const QuintorApp* application = QuintorApp::getApp();
    // With write false the call has no effect whatever. The value is not held in memory either, so
    // cacheSwitch goes on answering what the registry says.
    if (!write || application == nullptr) {
        return;
    }
    KalRegistryInfo user = KalRegistryInfo::forApplication(application, KalRegistryInfo::Root::kUser);
    user.setUseHoskCurrentProfileKey(true);
    user.writeRegistryBool(QuintorPreferences::strPreferencesApp(), name, cache);
}

} // namespace

QuintorPreferences::~QuintorPreferences() = default;

KalRmCString QuintorPreferences::strPreferencesApp()
{
    const QuintorApp* application = QuintorApp::getApp();
    if (application == nullptr) {
        // cacheSwitch and setCacheSwitch return before they ask for this key when there is no
        // application, so they do not use the empty one.
        return KalRmCString();
    }
    KalRmCString key;
    // The temporary string behind str() lives until the end of this statement, long enough for
    // Format to copy its characters into the key.
    key.Format(L"%s\\%s", strPreferences().str(), application->appName());
    return key;
}

// Doors and windows.

bool QuintorPreferences::doorMeasureToOutsideOfFrame(ZyDbDatabase* database)
{
    return query(database, &Record::doorMeasureToOutsideOfFrame, false);
}
void QuintorPreferences::setDoorMeasureToOutsideOfFrame(ZyDbDatabase* database, bool measure, bool saveAsDefault)
{
    // The savers share one signature, so the compiler accepts the saver of a different field here.
    // A mismatched pair would store this setting and save another as the user's default; check
    // both names when copying such a call.
    store(database, &Record::setDoorMeasureToOutsideOfFrame, measure, saveAsDefault,
          &Record::saveDefDoorMeasureToOutsideOfFrame);
}
bool QuintorPreferences::windowMeasureToOutsideOfFrame(ZyDbDatabase* database)
{
    // The fallback is true here but false for doors: without a record, windows are measured to the
    // outside of the frame and doors are not.
    return query(database, &Record::windowMeasureToOutsideOfFrame, true);
}
void QuintorPreferences::setWindowMeasureToOutsideOfFrame(ZyDbDatabase* database, bool measure, bool saveAsDefault)
{
    store(database, &Record::setWindowMeasureToOutsideOfFrame, measure, saveAsDefault,
          &Record::saveDefWindowMeasureToOutsideOfFrame);
}

// Roofs and railings.

double QuintorPreferences::roofThickness(ZyDbDatabase* database)
{
    // A caller cannot tell the fallback from a stored 10.0, as nothing reports that the record did
    // not open.
    return query(database, &Record::roofThickness, kRoofThickness);
}
void QuintorPreferences::setRoofThickness(ZyDbDatabase* database, double thickness, bool saveAsDefault)
{
    store(database, &Record::setRoofThickness, thickness, saveAsDefault, &Record::saveDefRoofThickness);
}
double QuintorPreferences::railingHandrailHeight(ZyDbDatabase* database)
{
    return query(database, &Record::railingHandrailHeight, kHandrailHeight);
}
void QuintorPreferences::setRailingHandrailHeight(ZyDbDatabase* database, double height, bool saveAsDefault)
{
    store(database, &Record::setRailingHandrailHeight, height, saveAsDefault, &Record::saveDefRailingHandrailHeight);
}
double QuintorPreferences::railingGuardrailHeight(ZyDbDatabase* database)
{
    return query(database, &Record::railingGuardrailHeight, kGuardrailHeight);
}
void QuintorPreferences::setRailingGuardrailHeight(ZyDbDatabase* database, double height, bool saveAsDefault)
{
    store(database, &Record::setRailingGuardrailHeight, height, saveAsDefault, &Record::saveDefRailingGuardrailHeight);
}
double QuintorPreferences::railingBottomrailHeight(ZyDbDatabase* database)
{
    return query(database, &Record::railingBottomrailHeight, kBottomrailHeight);
}
void QuintorPreferences::setRailingBottomrailHeight(ZyDbDatabase* database, double height, bool saveAsDefault)
{
    store(database, &Record::setRailingBottomrailHeight, height, saveAsDefault,
          &Record::saveDefRailingBottomrailHeight);
}

// Stairs.

double QuintorPreferences::stairUpperRiseLimit(ZyDbDatabase* database)
{
    return query(database, &Record::stairUpperRiseLimit, kUpperRiseLimit);
}
void QuintorPreferences::setStairUpperRiseLimit(ZyDbDatabase* database, double limit, bool saveAsDefault)
{
    // The upper and lower limits are set by separate calls, and neither call compares them here.
    // To move both limits a caller makes two calls, and the record is opened and closed for each.
    store(database, &Record::setStairUpperRiseLimit, limit, saveAsDefault, &Record::saveDefStairUpperRiseLimit);
}
double QuintorPreferences::stairLowerRiseLimit(ZyDbDatabase* database)
{
    return query(database, &Record::stairLowerRiseLimit, kLowerRiseLimit);
}
void QuintorPreferences::setStairLowerRiseLimit(ZyDbDatabase* database, double limit, bool saveAsDefault)
{
    store(database, &Record::setStairLowerRiseLimit, limit, saveAsDefault, &Record::saveDefStairLowerRiseLimit);
}
double QuintorPreferences::stairUpperTreadLimit(ZyDbDatabase* database)
{
    return query(database, &Record::stairUpperTreadLimit, kUpperTreadLimit);
}
void QuintorPreferences::setStairUpperTreadLimit(ZyDbDatabase* database, double limit, bool saveAsDefault)
{
    store(database, &Record::setStairUpperTreadLimit, limit, saveAsDefault, &Record::saveDefStairUpperTreadLimit);
}
double QuintorPreferences::stairLowerTreadLimit(ZyDbDatabase* database)
{
    return query(database, &Record::stairLowerTreadLimit, kLowerTreadLimit);
}
void QuintorPreferences::setStairLowerTreadLimit(ZyDbDatabase* database, double limit, bool saveAsDefault)
{
    store(database, &Record::setStairLowerTreadLimit, limit, saveAsDefault, &Record::saveDefStairLowerTreadLimit);
}
double QuintorPreferences::stairOptimalTreadLength(ZyDbDatabase* database)
{
    return query(database, &Record::stairOptimalTreadLength, kOptimalTreadLength);
}
void QuintorPreferences::setStairOptimalTreadLength(ZyDbDatabase* database, double length, bool saveAsDefault)
{
    store(database, &Record::setStairOptimalTreadLength, length, saveAsDefault,
          &Record::saveDefStairOptimalTreadLength);
}
double QuintorPreferences::stairOptimalRiserHeight(ZyDbDatabase* database)
{
    return query(database, &Record::stairOptimalRiserHeight, kOptimalRiserHeight);
}
void QuintorPreferences::setStairOptimalRiserHeight(ZyDbDatabase* database, double height, bool saveAsDefault)
{
    store(database, &Record::setStairOptimalRiserHeight, height, saveAsDefault,
          &Record::saveDefStairOptimalRiserHeight);
}
bool QuintorPreferences::stairPresentationFormat(ZyDbDatabase* database)
{
    return query(database, &Record::stairPresentationFormat, false);
}
void QuintorPreferences::setStairPresentationFormat(ZyDbDatabase* database, bool presentation, bool saveAsDefault)
{
    store(database, &Record::setStairPresentationFormat, presentation, saveAsDefault,
          &Record::saveDefStairPresentationFormat);
}
KalStairEnum::OSnapMode QuintorPreferences::stairOsnapMode(ZyDbDatabase* database)
{
    // The cast makes the fallback an OSnapMode, so query returns the enumeration itself and the
    // caller needs no cast.
    return query(database, &Record::stairOsnapMode, static_cast<KalStairEnum::OSnapMode>(kOsnapMode));
}
void QuintorPreferences::setStairOsnapMode(ZyDbDatabase* database, KalStairEnum::OSnapMode mode, bool saveAsDefault)
{
    store(database, &Record::setStairOsnapMode, mode, saveAsDefault, &Record::saveDefStairOsnapMode);
}
KalStairEnum::FlightLimitType QuintorPreferences::stairMinFlightLimitType(ZyDbDatabase* database)
{
    // The minimum and maximum limit types share one fallback, so changing the constant changes
    // both getters.
    return query(database, &Record::stairMinFlightLimitType,
                 static_cast<KalStairEnum::FlightLimitType>(kFlightLimitType));
}
void QuintorPreferences::setStairMinFlightLimitType(ZyDbDatabase* database, KalStairEnum::FlightLimitType type,
                                                    bool saveAsDefault)
{
    store(database, &Record::setStairMinFlightLimitType, type, saveAsDefault, &Record::saveDefStairMinFlightLimitType);
}
std::int32_t QuintorPreferences::stairMinimumTreadsPerFlight(ZyDbDatabase* database)
{
    return query(database, &Record::stairMinimumTreadsPerFlight, kTreadsPerFlight);
}
void QuintorPreferences::setStairMinimumTreadsPerFlight(ZyDbDatabase* database, std::int32_t treads, bool saveAsDefault)
{
    store(database, &Record::setStairMinimumTreadsPerFlight, treads, saveAsDefault,
          &Record::saveDefStairMinimumTreadsPerFlight);
}
double QuintorPreferences::stairMinimumHeightPerFlight(ZyDbDatabase* database)
{
    return query(database, &Record::stairMinimumHeightPerFlight, kHeightPerFlight);
}
void QuintorPreferences::setStairMinimumHeightPerFlight(ZyDbDatabase* database, double height, bool saveAsDefault)
{
    store(database, &Record::setStairMinimumHeightPerFlight, height, saveAsDefault,
          &Record::saveDefStairMinimumHeightPerFlight);
}
KalStairEnum::FlightLimitType QuintorPreferences::stairMaxFlightLimitType(ZyDbDatabase* database)
{
    return query(database, &Record::stairMaxFlightLimitType,
                 static_cast<KalStairEnum::FlightLimitType>(kFlightLimitType));
}
void QuintorPreferences::setStairMaxFlightLimitType(ZyDbDatabase* database, KalStairEnum::FlightLimitType type,
                                                    bool saveAsDefault)
{
    store(database, &Record::setStairMaxFlightLimitType, type, saveAsDefault, &Record::saveDefStairMaxFlightLimitType);
}
std::int32_t QuintorPreferences::stairMaximumTreadsPerFlight(ZyDbDatabase* database)
{
    // The same 3 as the minimum's fallback: without a record the two tread limits meet, and a
    // flight held to both would have exactly three treads.
    return query(database, &Record::stairMaximumTreadsPerFlight, kTreadsPerFlight);
}
void QuintorPreferences::setStairMaximumTreadsPerFlight(ZyDbDatabase* database, std::int32_t treads, bool saveAsDefault)
{
    store(database, &Record::setStairMaximumTreadsPerFlight, treads, saveAsDefault,
          &Record::saveDefStairMaximumTreadsPerFlight);
}
double QuintorPreferences::stairMaximumHeightPerFlight(ZyDbDatabase* database)
{
    // Shared with the minimum height in the same way, so both limits answer 21.0 without a record.
    return query(database, &Record::stairMaximumHeightPerFlight, kHeightPerFlight);
}
void QuintorPreferences::setStairMaximumHeightPerFlight(ZyDbDatabase* database, double height, bool saveAsDefault)
{
    store(database, &Record::setStairMaximumHeightPerFlight, height, saveAsDefault,
          &Record::saveDefStairMaximumHeightPerFlight);
}
KalStairEnum::UShapeAlignment QuintorPreferences::stairUShapedAlignmentType(ZyDbDatabase* database)
{
    return query(database, &Record::stairUShapedAlignmentType,
                 static_cast<KalStairEnum::UShapeAlignment>(kAlignmentType));
}
void QuintorPreferences::setStairUShapedAlignmentType(ZyDbDatabase* database, KalStairEnum::UShapeAlignment type,
                                                      bool saveAsDefault)
{
    store(database, &Record::setStairUShapedAlignmentType, type, saveAsDefault,
          &Record::saveDefStairUShapedAlignmentType);
}
double QuintorPreferences::stairUShapedAlignmentOffset(ZyDbDatabase* database)
{
    // Must be written 0.0 and not 0. An integer literal would make query work in int, and a stored
    // offset of 2.75 would come back as 2.
    return query(database, &Record::stairUShapedAlignmentOffset, 0.0);
}
void QuintorPreferences::setStairUShapedAlignmentOffset(ZyDbDatabase* database, double offset, bool saveAsDefault)
{
    store(database, &Record::setStairUShapedAlignmentOffset, offset, saveAsDefault,
          &Record::saveDefStairUShapedAlignmentOffset);
}
KalStairEnum::SpiralConstraintType QuintorPreferences::stairSpiralArcConstraintType(ZyDbDatabase* database)
{
    return query(database, &Record::stairSpiralArcConstraintType,
                 static_cast<KalStairEnum::SpiralConstraintType>(kSpiralConstraintType));
}
void QuintorPreferences::setStairSpiralArcConstraintType(ZyDbDatabase* database,
                                                         KalStairEnum::SpiralConstraintType type, bool saveAsDefault)
{
    store(database, &Record::setStairSpiralArcConstraintType, type, saveAsDefault,
          &Record::saveDefStairSpiralArcConstraintType);
}
double QuintorPreferences::stairSpiralArcTotal(ZyDbDatabase* database)
{
    // Converted here, because the getter's callers expect radians whether or not the record opens.
    return query(database, &Record::stairSpiralArcTotal, Kal::degreesToRadians(kSpiralArcTotalDegrees));
}
void QuintorPreferences::setStairSpiralArcTotal(ZyDbDatabase* database, double angle, bool saveAsDefault)
{
    // The angle is passed on unconverted, so it must be given in radians: three quarters of a turn
    // is about 4.712, not 270.
    store(database, &Record::setStairSpiralArcTotal, angle, saveAsDefault, &Record::saveDefStairSpiralArcTotal);
}
double QuintorPreferences::stairSpiralArcPerTread(ZyDbDatabase* database)
{
    // With the fallback total this gives 270 / 15 = 18 treads.
    return query(database, &Record::stairSpiralArcPerTread, Kal::degreesToRadians(kSpiralArcPerTreadDegrees));
}
void QuintorPreferences::setStairSpiralArcPerTread(ZyDbDatabase* database, double angle, bool saveAsDefault)
{
    store(database, &Record::setStairSpiralArcPerTread, angle, saveAsDefault, &Record::saveDefStairSpiralArcPerTread);
}
double QuintorPreferences::stairSpiralRadius(ZyDbDatabase* database)
{
    return query(database, &Record::stairSpiralRadius, kSpiralRadius);
}
void QuintorPreferences::setStairSpiralRadius(ZyDbDatabase* database, double radius, bool saveAsDefault)
{
    store(database, &Record::setStairSpiralRadius, radius, saveAsDefault, &Record::saveDefStairSpiralRadius);
}
double QuintorPreferences::stairHeadroomHeight(ZyDbDatabase* database)
{
    return query(database, &Record::stairHeadroomHeight, kHeadroomHeight);
}
void QuintorPreferences::setStairHeadroomHeight(ZyDbDatabase* database, double height, bool saveAsDefault)
{
    store(database, &Record::setStairHeadroomHeight, height, saveAsDefault, &Record::saveDefStairHeadroomHeight);
}
double QuintorPreferences::stairSideClearance(ZyDbDatabase* database)
{
    return query(database, &Record::stairSideClearance, 0.0);
}
void QuintorPreferences::setStairSideClearance(ZyDbDatabase* database, double clearance, bool saveAsDefault)
{
    store(database, &Record::setStairSideClearance, clearance, saveAsDefault, &Record::saveDefStairSideClearance);
}
bool QuintorPreferences::stairDisplayHeightAsRoughStoreyHeight(ZyDbDatabase* database)
{
    return query(database, &Record::stairDisplayHeightAsRoughStoreyHeight, false);
}
void QuintorPreferences::setStairDisplayHeightAsRoughStoreyHeight(ZyDbDatabase* database, bool rough,
                                                                  bool saveAsDefault)
{
    store(database, &Record::setStairDisplayHeightAsRoughStoreyHeight, rough, saveAsDefault,
          &Record::saveDefStairDisplayHeightAsRoughStoreyHeight);
}
bool QuintorPreferences::stairRelaxedRuleInterpretation(ZyDbDatabase* database)
{
    // The record's getter and setter order the words differently from this class, while its saver
    // uses this class's order. A search for the name used here finds the saver but not the other
    // two.
    return query(database, &Record::relaxedStairRuleInterpretation, false);
}
void QuintorPreferences::setStairRelaxedRuleInterpretation(ZyDbDatabase* database, bool relaxed, bool saveAsDefault)
{
    store(database, &Record::setRelaxedStairRuleInterpretation, relaxed, saveAsDefault,
          &Record::saveDefStairRelaxedRuleInterpretation);
}

// Spaces.

bool QuintorPreferences::spaceAutoUpdateGeometry(ZyDbDatabase* database)
{
    // Goes through find and the record's id instead of query. A drawing without a record is
    // answered with false straight away, and Record::get is not called.
    const ZyDbObjectId id = Record::find(database);
    if (id.isNull()) {
        return false;
    }
    const KalDbObjectPointer<Record> record(id, ZyDb::kForRead);
    // The status has to be tested first: the record may be used through the pointer after a
    // successful open, and the && stops before the getter otherwise. A failed open therefore reads
    // as false, like a missing record.
    return record.openStatus() == Hosk::eOk && record->spaceAutoUpdateGeometry();
}
void QuintorPreferences::setSpaceAutoUpdateGeometry(ZyDbDatabase* database, bool update, bool saveAsDefault)
{
    store(database, &Record::setSpaceAutoUpdateGeometry, update, saveAsDefault,
          &Record::saveDefSpaceAutoUpdateGeometry);
}
bool QuintorPreferences::autoDetectAdjacencies(ZyDbDatabase* database)
{
    return query(database, &Record::autoDetectAdjacencies, false);
}
void QuintorPreferences::setAutoDetectAdjacencies(ZyDbDatabase* database, bool detect, bool saveAsDefault)
{
    store(database, &Record::setAutoDetectAdjacencies, detect, saveAsDefault, &Record::saveDefAutoDetectAdjacencies);
}
double QuintorPreferences::maxAutoAdjacencyDist(ZyDbDatabase* database)
{
    return query(database, &Record::maxAutoAdjacencyDist, kMaxAutoAdjacencyDist);
}
void QuintorPreferences::setMaxAutoAdjacencyDist(ZyDbDatabase* database, double distance, bool saveAsDefault)
{
    store(database, &Record::setMaxAutoAdjacencyDist, distance, saveAsDefault, &Record::saveDefMaxAutoAdjacencyDist);
}
double QuintorPreferences::spaceMaximumGapSize(ZyDbDatabase* database)
{
    return query(database, &Record::spaceMaximumGapSize, kSpaceMaximumGapSize);
}
void QuintorPreferences::setSpaceMaximumGapSize(ZyDbDatabase* database, double size, bool saveAsDefault)
{
    store(database, &Record::setSpaceMaximumGapSize, size, saveAsDefault, &Record::saveDefSpaceMaximumGapSize);
}
KalRmCString QuintorPreferences::spaceOffsetStandard(ZyDbDatabase* database)
{
    // Answers a drawing without a record before query gets to call Record::get.
    if (Record::find(database).isNull()) {
        return KalRmCString();
    }
    // readField copies the text into its own value before it closes the record, so the string
    // returned does not depend on the record staying open.
    return query(database, &Record::spaceOffsetStandard, KalRmCString());
}
void QuintorPreferences::setSpaceOffsetStandard(ZyDbDatabase* database, const KalRmCString& moduleName,
                                                bool saveAsDefault)
{
    store(database, &Record::setSpaceOffsetStandard, moduleName, saveAsDefault, &Record::saveDefSpaceOffsetStandard);
}
bool QuintorPreferences::isSpaceOffsetStandardAssigned(ZyDbDatabase* database)
{
    // Assigned means a name that is not empty. A missing record, one that does not open and an
    // empty stored name therefore all give false.
    return !spaceOffsetStandard(database).IsEmpty();
}
// Fills the name with a text for display, not with the stored module name: the host's word for
// none, or a fixed resource text when a standard is assigned. Both ways return eOk, so the status
// does not tell whether there is a standard; isSpaceOffsetStandardAssigned does.
Hosk::ErrorStatus QuintorPreferences::spaceOffsetStandardName(ZyDbDatabase* database, KalRmCString& name)
{
    if (!isSpaceOffsetStandardAssigned(database)) {
        name = KalRmCString(HoskString::none);
        return Hosk::eOk;
    }
    // No offset standard manager is ever loaded, so a named standard cannot be looked up.
    name = QuintorApp::sStringFromResource(kSpaceOffsetStandardsUnavailable, 0);
    return Hosk::eOk;
}

// Walls.

double QuintorPreferences::wallCleanupRadius(ZyDbDatabase* database)
{
    return query(database, &Record::wallCleanupRadius, kWallCleanupRadius);
}
void QuintorPreferences::setWallCleanupRadius(ZyDbDatabase* database, double radius, bool saveAsDefault)
{
    store(database, &Record::setWallCleanupRadius, radius, saveAsDefault, &Record::saveDefWallCleanupRadius);
}
bool QuintorPreferences::sWallNeverDisplayOes(ZyDbDatabase* database)
{
    // Read from the record, unlike the fixed answers of the other wall switches further down, so
    // what the setter stores comes back here.
    return query(database, &Record::wallDoNotDisplayOes, false);
}
void QuintorPreferences::sSetWallNeverDisplayOes(ZyDbDatabase* database, bool never, bool apply, bool saveAsDefault)
{
    // With apply false nothing happens, even when saveAsDefault is true: neither the drawing's
    // value nor the user's default changes.
    if (apply) {
        store(database, &Record::setWallDoNotDisplayOes, never, saveAsDefault, &Record::saveDefWallDoNotDisplayOes);
    }
}
bool QuintorPreferences::baselineAdjustModeGrips(ZyDbDatabase* database)
{
    return query(database, &Record::baselineAdjustModeGrips, false);
}
void QuintorPreferences::setBaselineAdjustModeGrips(ZyDbDatabase* database, bool adjust, bool saveAsDefault)
{
    // The saver is named after autosnap and not after the setting. Gripped walls belong to this
    // setting and new walls to setBaselineAdjustModeCreate; exchanging the two savers would still
    // compile.
    store(database, &Record::setBaselineAdjustModeGrips, adjust, saveAsDefault, &Record::saveDefAutosnapGrippedWalls);
}
bool QuintorPreferences::baselineAdjustModeCreate(ZyDbDatabase* database)
{
    return query(database, &Record::baselineAdjustModeCreate, false);
}
void QuintorPreferences::setBaselineAdjustModeCreate(ZyDbDatabase* database, bool adjust, bool saveAsDefault)
{
    store(database, &Record::setBaselineAdjustModeCreate, adjust, saveAsDefault, &Record::saveDefAutosnapNewWalls);
}
double QuintorPreferences::autosnapSearchRadius(ZyDbDatabase* database)
{
    return query(database, &Record::autosnapSearchRadius, kAutosnapSearchRadius);
}
void QuintorPreferences::setAutosnapSearchRadius(ZyDbDatabase* database, double radius, bool saveAsDefault)
{
    store(database, &Record::setAutosnapSearchRadius, radius, saveAsDefault, &Record::saveDefAutosnapSearchRadius);
}

// The constant answers.

bool QuintorPreferences::wallNeverCleanupIntersections(ZyDbDatabase* /*database*/)
{
    // The drawing is not opened. A true written by the setter below may stay in the record and in
    // the user's default, but this answer remains false.
    return kNeverSkipWallWork;
}
void QuintorPreferences::setWallNeverCleanupIntersections(ZyDbDatabase* database, bool never, bool saveAsDefault)
{
    // Takes no apply flag, unlike the setters for hatching, shrink wrap and interference, so the
    // value goes to the record without a condition.
    store(database, &Record::setWallNeverCleanupIntersections, never, saveAsDefault,
          &Record::saveDefWallNeverCleanupIntersections);
}
bool QuintorPreferences::wallNeverHatchComponents(ZyDbDatabase* /*database*/)
{
    return kNeverSkipWallWork;
}
void QuintorPreferences::setWallNeverHatchComponents(ZyDbDatabase* database, bool never, bool apply, bool saveAsDefault)
{
    // Apply stands before saveAsDefault, and both are bool, so exchanged arguments compile. True
    // then false changes the drawing and leaves the default alone; false then true does nothing.
    if (apply) {
        store(database, &Record::setWallNeverHatchComponents, never, saveAsDefault,
              &Record::saveDefWallNeverHatchComponents);
    }
}
bool QuintorPreferences::wallNeverShrinkWrap(ZyDbDatabase* /*database*/)
{
    return kNeverSkipWallWork;
}
void QuintorPreferences::setWallNeverShrinkWrap(ZyDbDatabase* database, bool never, bool apply, bool saveAsDefault)
{
    if (apply) {
        store(database, &Record::setWallNeverShrinkWrap, never, saveAsDefault, &Record::saveDefWallNeverShrinkWrap);
    }
}
bool QuintorPreferences::wallNeverDoInterference(ZyDbDatabase* /*database*/)
{
    return kNeverSkipWallWork;
}
void QuintorPreferences::setWallNeverDoInterference(ZyDbDatabase* database, bool never, bool apply, bool saveAsDefault)
{
    if (apply) {
        store(database, &Record::setWallNeverDoInterference, never, saveAsDefault,
              &Record::saveDefWallNeverDoInterference);
    }
}
bool QuintorPreferences::wallDoNotDisplayAboveBelowCutPlane(ZyDbDatabase* /*database*/)
{
    // False means that the parts above and below the cut plane are displayed, for every drawing
    // and whatever its record holds.
    return kNeverSkipWallWork;
}
void QuintorPreferences::setWallDoNotDisplayAboveBelowCutPlane(ZyDbDatabase* database, bool doNot, bool apply,
                                                               bool saveAsDefault)
{
    if (apply) {
        store(database, &Record::setWallDoNotDisplayAboveBelowCutPlane, doNot, saveAsDefault,
              &Record::saveDefWallDoNotDisplayAboveBelowCutPlane);
    }
}
bool QuintorPreferences::wallDoNotCutOpeningsForWireframeDisplayReps(ZyDbDatabase* /*database*/)
{
    // The negative name makes false the working answer: openings are cut for wireframe display
    // reps too.
    return kNeverSkipWallWork;
}
void QuintorPreferences::setWallDoNotCutOpeningsForWireframeDisplayReps(ZyDbDatabase* database, bool doNot, bool apply,
                                                                        bool saveAsDefault)
{
    if (apply) {
        store(database, &Record::setWallDoNotCutOpeningsForWireframeDisplayReps, doNot, saveAsDefault,
              &Record::saveDefWallDoNotCutOpeningsForWireframeDisplayReps);
    }
}
bool QuintorPreferences::cleanupModeJustified(ZyDbDatabase* /*database*/)
{
    // Fixed to true, where the other fixed wall switches are false, because this name is a
    // positive one. Clearing the setting in the record does not change the answer.
    return kAlwaysCleanUpOnJustificationLine;
}
void QuintorPreferences::setCleanupModeJustified(ZyDbDatabase* database, bool justified, bool saveAsDefault)
{
    // Here too the saver's name differs from the setting's: it speaks of the justification line as
    // graphline.
    store(database, &Record::setCleanupModeJustified, justified, saveAsDefault,
          &Record::saveDefUseJustificationLineAsGraphline);
}
double QuintorPreferences::spaceHeightOfSpaceAboveBoundary(ZyDbDatabase* /*database*/)
{
    // The three space measures from here to the ceiling thickness have no storage behind them.
    // Their getters give 0.0 without opening a record.
    return 0.0;
}
void QuintorPreferences::setSpaceHeightOfSpaceAboveBoundary(ZyDbDatabase* /*database*/, double /*height*/,
                                                            bool /*saveAsDefault*/)
{
}
double QuintorPreferences::spaceFloorBoundaryThickness(ZyDbDatabase* /*database*/)
{
    return 0.0;
}
void QuintorPreferences::setSpaceFloorBoundaryThickness(ZyDbDatabase* /*database*/, double /*thickness*/,
                                                        bool /*saveAsDefault*/)
{
}
double QuintorPreferences::spaceCeilingBoundaryThickness(ZyDbDatabase* /*database*/)
{
    return 0.0;
}
void QuintorPreferences::setSpaceCeilingBoundaryThickness(ZyDbDatabase* /*database*/, double /*thickness*/,
                                                          bool /*saveAsDefault*/)
{
}

// The wall graphics caches.

bool QuintorPreferences::cacheWallCutPlaneGraphics()
{
    // The cache switches take no drawing, since their value comes from the registry and is the
    // same whichever drawing is open.
    return cacheSwitch(strCacheWallCutPlaneGraphics());
}
// The third argument decides whether anything happens, and the second has no effect: a call with
// false, true, false leaves the registry as it was.
void QuintorPreferences::setCacheWallCutPlaneGraphics(bool cache, bool /*unused*/, bool write)
{
    setCacheSwitch(strCacheWallCutPlaneGraphics(), cache, write);
}
bool QuintorPreferences::cacheWallAboveBelowGraphics()
{
    return cacheSwitch(strCacheWallAboveBelowGraphics());
}
void QuintorPreferences::setCacheWallAboveBelowGraphics(bool cache, bool /*unused*/, bool write)
{
    // Getter and setter take the value's name from the same function, which keeps them on one
    // registry value. The cut plane, model and shrink wrap switches are built alike.
    setCacheSwitch(strCacheWallAboveBelowGraphics(), cache, write);
}
bool QuintorPreferences::cacheWallModelGraphics()
{
    return cacheSwitch(strCacheWallModelGraphics());
}
void QuintorPreferences::setCacheWallModelGraphics(bool cache, bool /*unused*/, bool write)
{
    setCacheSwitch(strCacheWallModelGraphics(), cache, write);
}
bool QuintorPreferences::cacheWallShrinkWrapGraphics()
{
    return cacheSwitch(strCacheWallShrinkWrapGraphics());
}
void QuintorPreferences::setCacheWallShrinkWrapGraphics(bool cache, bool /*unused*/, bool write)
{
    setCacheSwitch(strCacheWallShrinkWrapGraphics(), cache, write);
}

// The quality switches.

bool QuintorPreferences::useElevationWallCleanUpFix()
{
    // The factory is asked by name alone, so the answer does not depend on a drawing or its
    // record.
    return KalQAFlagsFactory::getQAFlag(kElevationCleanupFlag);
}
void QuintorPreferences::setUseElevationWallCleanUpFix(bool use)
{
    // Changing the switch runs the callback registered above, so this short call can rebuild the
    // walls of the whole working drawing.
    KalQAFlagsFactory::setQAFlag(kElevationCleanupFlag, use);
}
bool QuintorPreferences::enableOpeningCleanUp()
{
    return KalQAFlagsFactory::getQAFlag(kOpeningCleanupFlag);
}
// The two trailing flags are ignored, so they cannot hold the change back as the write flag of the
// cache setters does.
void QuintorPreferences::setEnableOpeningCleanUp(bool enable, bool /*unused*/, bool /*unusedToo*/)
{
    KalQAFlagsFactory::setQAFlag(kOpeningCleanupFlag, enable);
}
bool QuintorPreferences::enableRoofFloorLineCleanUp()
{
    return KalQAFlagsFactory::getQAFlag(kRoofFloorCleanupFlag);
}
void QuintorPreferences::setEnableRoofFloorLineCleanUp(bool enable, bool /*unused*/, bool /*unusedToo*/)
{
    // The name must be the constant listed in the registration table; under another spelling the
    // switch would have no callback and the walls would keep their old cleanup.
    KalQAFlagsFactory::setQAFlag(kRoofFloorCleanupFlag, enable);
}
