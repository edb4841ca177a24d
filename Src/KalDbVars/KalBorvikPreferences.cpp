/*
 * Gives static access to the preferences a drawing keeps in its KalDbVarsBorvik record. Each
 * getter and setter hands a pointer to a member of the record to one of two helpers, query for
 * reading and store for writing, which find the record. The list of styles is the exception: its
 * getter opens and closes the record itself. Nothing is cached here, so each call goes to the
 * drawing again. A setter can also save the value as the user's default while the record is still
 * open.
 */
#include "KalDbVars/KalBorvikPreferences.h"

#include "KalDbVars/KalDbVarsBorvik.h"
#include "KalDbVars/KalVarsLookup.h"
#include "KalDbVars/QuintorPreferences.h"

namespace {

using Record = KalDbVarsBorvik;

// Both zeros are fallbacks for a drawing without a record and are cast to the enumeration where
// they are used.
constexpr std::int32_t kNoUnit = 0;
constexpr std::int32_t kNoMarkMode = 0;

// Reads one field of the drawing's record; the fallback without a record.
template <class Value, class Getter>
Value query(ZyDbDatabase* database, Getter getter, Value fallback)
{
    // The lookup handles the record from here on, so the getters that use this helper have nothing
    // to close.
    return KalVarsLookup::readField<Record>(database, getter, fallback);
}

// Opens the record for write and sets one field; saves it as the user's default when asked, whatever the
// setter answered. Without a record nothing changes and the answer is eOk.
template <class Setter, class Value>
Hosk::ErrorStatus store(ZyDbDatabase* database, Setter setter, const Value& value, bool saveAsDefault,
                        void (Record::*saver)() const)
{
    // From here to the close the record is held open for write, so no return may be added in
    // between.
    Record* record = Record::get(ZyDb::kForWrite, database, false);
    if (record == nullptr) {
        return Hosk::eOk;
    }
    // The setter comes before the saver, so the saver sees the record as the setter left it.
    const Hosk::ErrorStatus status = (record->*setter)(value);
    // Both conditions are needed: a preference without a user default passes a null saver, and
    // calling through a null member pointer is undefined.
    if (saveAsDefault && saver != nullptr) {
        (record->*saver)();
    }
    // The status of the close is dropped; the caller learns only what the setter answered.
    static_cast<void>(record->close());
    return status;
}

} // namespace

// Delegates so that both preference classes answer with the same application name.
KalRmCString KalBorvikPreferences::strPreferencesApp()
{
    return QuintorPreferences::strPreferencesApp();
}

// False is also the answer for a drawing without a record, so a caller cannot tell the two cases
// apart.
bool KalBorvikPreferences::sLeadingDecimalSeparator(ZyDbDatabase* database)
{
    return query(database, &Record::leadingDecimalSeparator, false);
}
// An eOk does not prove that the value was stored, since a drawing without a record gives it too;
// this holds for every setter below.
Hosk::ErrorStatus KalBorvikPreferences::sSetLeadingDecimalSeparator(bool leading, ZyDbDatabase* database,
                                                                    bool saveAsDefault)
{
    return store(database, &Record::setLeadingDecimalSeparator, leading, saveAsDefault,
                 &Record::saveLeadingDecimalSeparator);
}

// First of the prefix getters, which differ only in the accessor they pass. Without a record the
// answer is a default-constructed string, not an error.
KalRmCString KalBorvikPreferences::sPrefixOpeningWidth(ZyDbDatabase* database)
{
    return query(database, &Record::prefixOpeningWidth, KalRmCString());
}
// In each prefix setter the setter and saver must name the same field; a mismatched pair would
// compile, since all the prefixes have the same types.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixOpeningWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                               bool saveAsDefault)
{
    return store(database, &Record::setPrefixOpeningWidth, text, saveAsDefault, &Record::savePrefixOpeningWidth);
}
KalRmCString KalBorvikPreferences::sPrefixOpeningHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixOpeningHeight, KalRmCString());
}
// The text reaches the record's setter as given; no trimming or checking happens on this side.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixOpeningHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                bool saveAsDefault)
{
    return store(database, &Record::setPrefixOpeningHeight, text, saveAsDefault, &Record::savePrefixOpeningHeight);
}
KalRmCString KalBorvikPreferences::sPrefixOpeningSillHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixOpeningSillHeight, KalRmCString());
}
// Any refusal of the text is the record's to make, and its status comes back unchanged.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixOpeningSillHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                    bool saveAsDefault)
{
    return store(database, &Record::setPrefixOpeningSillHeight, text, saveAsDefault,
                 &Record::savePrefixOpeningSillHeight);
}
KalRmCString KalBorvikPreferences::sPrefixOpeningHeadHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixOpeningHeadHeight, KalRmCString());
}
// Last of the four opening prefixes: width, height, sill height and head height. Openings have no
// rough sizes, unlike windows and doors.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixOpeningHeadHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                    bool saveAsDefault)
{
    return store(database, &Record::setPrefixOpeningHeadHeight, text, saveAsDefault,
                 &Record::savePrefixOpeningHeadHeight);
}
// Windows have their own accessors throughout; nothing here falls back from a window prefix to the
// opening one.
KalRmCString KalBorvikPreferences::sPrefixWindowWidth(ZyDbDatabase* database)
{
    return query(database, &Record::prefixWindowWidth, KalRmCString());
}
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixWindowWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                              bool saveAsDefault)
{
    return store(database, &Record::setPrefixWindowWidth, text, saveAsDefault, &Record::savePrefixWindowWidth);
}
KalRmCString KalBorvikPreferences::sPrefixWindowHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixWindowHeight, KalRmCString());
}
// With saveAsDefault false only the drawing's record is written; with true the saver runs as well,
// after the drawing's value is set.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixWindowHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                               bool saveAsDefault)
{
    return store(database, &Record::setPrefixWindowHeight, text, saveAsDefault, &Record::savePrefixWindowHeight);
}
KalRmCString KalBorvikPreferences::sPrefixWindowSillHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixWindowSillHeight, KalRmCString());
}
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixWindowSillHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                   bool saveAsDefault)
{
    return store(database, &Record::setPrefixWindowSillHeight, text, saveAsDefault,
                 &Record::savePrefixWindowSillHeight);
}
// Returned by value, so the text stays usable after the record is closed.
KalRmCString KalBorvikPreferences::sPrefixWindowHeadHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixWindowHeadHeight, KalRmCString());
}
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixWindowHeadHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                   bool saveAsDefault)
{
    return store(database, &Record::setPrefixWindowHeadHeight, text, saveAsDefault,
                 &Record::savePrefixWindowHeadHeight);
}
KalRmCString KalBorvikPreferences::sPrefixWindowRoughWidth(ZyDbDatabase* database)
{
    return query(database, &Record::prefixWindowRoughWidth, KalRmCString());
}
// The rough sizes follow the same path as the plain ones; setting one does not derive or adjust
// the other here.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixWindowRoughWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                                   bool saveAsDefault)
{
    return store(database, &Record::setPrefixWindowRoughWidth, text, saveAsDefault,
                 &Record::savePrefixWindowRoughWidth);
}
KalRmCString KalBorvikPreferences::sPrefixWindowRoughHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixWindowRoughHeight, KalRmCString());
}
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixWindowRoughHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                    bool saveAsDefault)
{
    return store(database, &Record::setPrefixWindowRoughHeight, text, saveAsDefault,
                 &Record::savePrefixWindowRoughHeight);
}
// The door prefixes mirror the six of windows, so a change to how one group is handled usually
// concerns the other.
KalRmCString KalBorvikPreferences::sPrefixDoorWidth(ZyDbDatabase* database)
{
    return query(database, &Record::prefixDoorWidth, KalRmCString());
}
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixDoorWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                            bool saveAsDefault)
{
    return store(database, &Record::setPrefixDoorWidth, text, saveAsDefault, &Record::savePrefixDoorWidth);
}
KalRmCString KalBorvikPreferences::sPrefixDoorHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixDoorHeight, KalRmCString());
}
// The reference to the text is used only during the call; this class keeps no copy of it.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixDoorHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                             bool saveAsDefault)
{
    return store(database, &Record::setPrefixDoorHeight, text, saveAsDefault, &Record::savePrefixDoorHeight);
}
KalRmCString KalBorvikPreferences::sPrefixDoorSillHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixDoorSillHeight, KalRmCString());
}
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixDoorSillHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                 bool saveAsDefault)
{
    return store(database, &Record::setPrefixDoorSillHeight, text, saveAsDefault, &Record::savePrefixDoorSillHeight);
}
KalRmCString KalBorvikPreferences::sPrefixDoorHeadHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixDoorHeadHeight, KalRmCString());
}
// The saver takes no argument: it works from the record, not from the text passed here.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixDoorHeadHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                 bool saveAsDefault)
{
    return store(database, &Record::setPrefixDoorHeadHeight, text, saveAsDefault, &Record::savePrefixDoorHeadHeight);
}
KalRmCString KalBorvikPreferences::sPrefixDoorRoughWidth(ZyDbDatabase* database)
{
    return query(database, &Record::prefixDoorRoughWidth, KalRmCString());
}
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixDoorRoughWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                                 bool saveAsDefault)
{
    return store(database, &Record::setPrefixDoorRoughWidth, text, saveAsDefault, &Record::savePrefixDoorRoughWidth);
}
// Reads through the same helper as the rest, so asking for a prefix does not create a record in
// this code.
KalRmCString KalBorvikPreferences::sPrefixDoorRoughHeight(ZyDbDatabase* database)
{
    return query(database, &Record::prefixDoorRoughHeight, KalRmCString());
}
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixDoorRoughHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                  bool saveAsDefault)
{
    return store(database, &Record::setPrefixDoorRoughHeight, text, saveAsDefault, &Record::savePrefixDoorRoughHeight);
}
KalRmCString KalBorvikPreferences::sPrefixStairRiser(ZyDbDatabase* database)
{
    return query(database, &Record::prefixStairRiser, KalRmCString());
}
// Stairs have this one prefix only, without widths or heights.
Hosk::ErrorStatus KalBorvikPreferences::sSetPrefixStairRiser(const KalRmCString& text, ZyDbDatabase* database,
                                                             bool saveAsDefault)
{
    return store(database, &Record::setPrefixStairRiser, text, saveAsDefault, &Record::savePrefixStairRiser);
}

// The cast gives the fallback the enumeration's type, which is also the result type. Zero is
// returned as the enumeration's value 0, so callers must be ready for it when the drawing has no
// record.
KalUnit::BuiltinUnits KalBorvikPreferences::sTargetUnitOpening(ZyDbDatabase* database)
{
    return query(database, &Record::targetUnitOpening, static_cast<KalUnit::BuiltinUnits>(kNoUnit));
}
// Only the unit is handed on; no stored length is converted here.
Hosk::ErrorStatus KalBorvikPreferences::sSetTargetUnitOpening(KalUnit::BuiltinUnits unit, ZyDbDatabase* database,
                                                              bool saveAsDefault)
{
    return store(database, &Record::setTargetUnitOpening, unit, saveAsDefault, &Record::saveTargetUnitOpening);
}
KalUnit::BuiltinUnits KalBorvikPreferences::sTargetUnitWindow(ZyDbDatabase* database)
{
    return query(database, &Record::targetUnitWindow, static_cast<KalUnit::BuiltinUnits>(kNoUnit));
}
// Opening, window, door and stair each have a separate unit, so a change meant for all four takes
// four calls.
Hosk::ErrorStatus KalBorvikPreferences::sSetTargetUnitWindow(KalUnit::BuiltinUnits unit, ZyDbDatabase* database,
                                                             bool saveAsDefault)
{
    return store(database, &Record::setTargetUnitWindow, unit, saveAsDefault, &Record::saveTargetUnitWindow);
}
KalUnit::BuiltinUnits KalBorvikPreferences::sTargetUnitDoor(ZyDbDatabase* database)
{
    return query(database, &Record::targetUnitDoor, static_cast<KalUnit::BuiltinUnits>(kNoUnit));
}
// The unit is not checked for being a length unit before it is handed on.
Hosk::ErrorStatus KalBorvikPreferences::sSetTargetUnitDoor(KalUnit::BuiltinUnits unit, ZyDbDatabase* database,
                                                           bool saveAsDefault)
{
    return store(database, &Record::setTargetUnitDoor, unit, saveAsDefault, &Record::saveTargetUnitDoor);
}
KalUnit::BuiltinUnits KalBorvikPreferences::sTargetUnitStair(ZyDbDatabase* database)
{
    return query(database, &Record::targetUnitStair, static_cast<KalUnit::BuiltinUnits>(kNoUnit));
}
// As with the prefixes, setter and saver must be changed together, because the four units share
// one type and a mix-up would compile.
Hosk::ErrorStatus KalBorvikPreferences::sSetTargetUnitStair(KalUnit::BuiltinUnits unit, ZyDbDatabase* database,
                                                            bool saveAsDefault)
{
    return store(database, &Record::setTargetUnitStair, unit, saveAsDefault, &Record::saveTargetUnitStair);
}

// Falls back to false, so a drawing without a record behaves as if the option were off.
bool KalBorvikPreferences::sImmediateDimPointRemove(ZyDbDatabase* database)
{
    return query(database, &Record::immediateDimPointRemove, false);
}
Hosk::ErrorStatus KalBorvikPreferences::sSetImmediateDimPointRemove(bool immediate, ZyDbDatabase* database,
                                                                    bool saveAsDefault)
{
    return store(database, &Record::setImmediateDimPointRemove, immediate, saveAsDefault,
                 &Record::saveImmediateDimPointRemove);
}
bool KalBorvikPreferences::sManualPointsAssociative(ZyDbDatabase* database)
{
    return query(database, &Record::manualPointsAssociative, false);
}
// Stores the switch only; points that exist already are not visited here.
Hosk::ErrorStatus KalBorvikPreferences::sSetManualPointsAssociative(bool associative, ZyDbDatabase* database,
                                                                    bool saveAsDefault)
{
    return store(database, &Record::setManualPointsAssociative, associative, saveAsDefault,
                 &Record::saveManualPointsAssociative);
}
// Cannot use query, because the record's accessor fills a list passed to it and answers with a
// status instead of returning the value.
std::vector<ZyDbObjectId> KalBorvikPreferences::sStylesToScale(ZyDbDatabase* database)
{
    std::vector<ZyDbObjectId> styles;
    Record* record = Record::get(ZyDb::kForRead, database, false);
    // The close belongs inside this test: there is something to close only if a record was found.
    if (record != nullptr) {
        // The status is dropped, so a failed read looks to the caller like whatever the list then
        // holds, which is empty if nothing was added.
        static_cast<void>(record->dimStylesToScale(styles));
        static_cast<void>(record->close());
    }
    return styles;
}
// The caller's wish to save a default has no effect: the list is kept with the drawing alone.
Hosk::ErrorStatus KalBorvikPreferences::sSetStylesToScale(const std::vector<ZyDbObjectId>& styles,
                                                          ZyDbDatabase* database, bool /*saveAsDefault*/)
{
    // The null saver matches the false before it; either one is enough to keep store from saving a
    // default.
    return store(database, &Record::setDimStylesToScale, styles, false, nullptr);
}
// The return type needs the class name in front because it stands before the method's scope
// begins; inside the body the short name is enough.
KalBorvikPreferences::KalDimTextOverrideMarkMode KalBorvikPreferences::sDimTextOverrideMarkMode(ZyDbDatabase* database)
{
    return query(database, &Record::dimTextOverrideMarkMode, static_cast<KalDimTextOverrideMarkMode>(kNoMarkMode));
}
Hosk::ErrorStatus KalBorvikPreferences::sSetDimTextOverrideMarkMode(KalDimTextOverrideMarkMode mode,
                                                                    ZyDbDatabase* database, bool saveAsDefault)
{
    // The mode is passed on as it is, without a check that it is one of the enumeration's named
    // values.
    return store(database, &Record::setDimTextOverrideMarkMode, mode, saveAsDefault,
                 &Record::saveDimTextOverrideMarkMode);
}
