// Static access to the dimension and annotation settings of a drawing, held in its record KalDbVarsBorvik.
// Each query opens the record, reads one field and closes it, and answers a fallback when the drawing has no
// record that opens; each setter opens it for write, sets one field and, when asked, saves the value as the
// user's default whatever the record's setter answered. A null drawing stands for the working drawing. It also
// names the registry values of the settings.
#pragma once

#include "HoskErrorStatus.h"
#include "KalRmCString.h"
#include "Objects/KalScaleInfo.h"
#include "ZyDbObjectId.h"

#include <vector>

class ZyDbDatabase;

// Holds no state: every value lives in the record of one drawing, so two open drawings can answer
// differently. The user's default is a separate copy in the registry.
// KalDbVarsBorvik::setToStandard reads it when a record is given its standard values, so saving a
// default doesn't by itself alter records that already exist.
class KalBorvikPreferences {
public:
    // How the dimension display marks a text that the user has overridden; the display gives the stored codes
    // their meaning.
    enum KalDimTextOverrideMarkMode : int;

    KalBorvikPreferences() = delete;

    // The standard value is false when the registry holds no default for it.
    static bool sLeadingDecimalSeparator(ZyDbDatabase* database);
    // With saveAsDefault true, the default is written even if the record's setter reports an
    // error, so an error status does not prove that the registry is unchanged. The value then
    // affects later calls of setToStandard, not just this drawing.
    [[nodiscard]] static Hosk::ErrorStatus sSetLeadingDecimalSeparator(bool leading, ZyDbDatabase* database,
                                                                       bool saveAsDefault);
    // The text comes back by value, so it stays usable after the record is closed. The seventeen
    // prefixes share one array in the record, indexed by KalDbVarsBorvik::Prefix. The four for
    // openings take the places 0 to 3, in the order declared here.
    static KalRmCString sPrefixOpeningWidth(ZyDbDatabase* database);
    // An empty text is a valid prefix and also the standard one. The record stores the text as
    // given, without trimming it or adding a separator, so any blank wanted between prefix and
    // number has to be part of the text.
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixOpeningWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                                  bool saveAsDefault);
    static KalRmCString sPrefixOpeningHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixOpeningHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                   bool saveAsDefault);
    static KalRmCString sPrefixOpeningSillHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixOpeningSillHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                       bool saveAsDefault);
    static KalRmCString sPrefixOpeningHeadHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixOpeningHeadHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                       bool saveAsDefault);
    // The window prefixes take the places 4 to 9 of the record's array. The drawing stores the
    // array by position and without names, so a prefix inserted in the middle would shift the
    // texts of existing drawings: a new one before this would make the stored window width be read
    // as the new prefix.
    static KalRmCString sPrefixWindowWidth(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixWindowWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                                 bool saveAsDefault);
    static KalRmCString sPrefixWindowHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixWindowHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                  bool saveAsDefault);
    static KalRmCString sPrefixWindowSillHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixWindowSillHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                      bool saveAsDefault);
    static KalRmCString sPrefixWindowHeadHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixWindowHeadHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                      bool saveAsDefault);
    // Windows and doors have a separate pair of prefixes for rough sizes; plain openings have
    // none. That is why the opening group has four entries and these two groups have six each.
    static KalRmCString sPrefixWindowRoughWidth(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixWindowRoughWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                                      bool saveAsDefault);
    static KalRmCString sPrefixWindowRoughHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixWindowRoughHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                       bool saveAsDefault);
    // The door prefixes take the places 10 to 15, in the same inner order as those of the windows:
    // a window prefix and its door counterpart lie six places apart, such as sill height at 6 and
    // 12.
    static KalRmCString sPrefixDoorWidth(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixDoorWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                               bool saveAsDefault);
    static KalRmCString sPrefixDoorHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixDoorHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                bool saveAsDefault);
    static KalRmCString sPrefixDoorSillHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixDoorSillHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                    bool saveAsDefault);
    static KalRmCString sPrefixDoorHeadHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixDoorHeadHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                    bool saveAsDefault);
    static KalRmCString sPrefixDoorRoughWidth(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixDoorRoughWidth(const KalRmCString& text, ZyDbDatabase* database,
                                                                    bool saveAsDefault);
    static KalRmCString sPrefixDoorRoughHeight(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixDoorRoughHeight(const KalRmCString& text, ZyDbDatabase* database,
                                                                     bool saveAsDefault);
    // The single stair prefix is the last entry, place 16.
    static KalRmCString sPrefixStairRiser(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetPrefixStairRiser(const KalRmCString& text, ZyDbDatabase* database,
                                                                bool saveAsDefault);

    // The value 0 stands for the drawing's own unit and is the standard when the registry names no
    // other. The four target units are independent of each other, so changing the one for windows
    // leaves doors, stairs and plain openings as they are.
    static KalUnit::BuiltinUnits sTargetUnitOpening(ZyDbDatabase* database);
    // The record writes the unit to the drawing as a 16-bit number, so a unit value has to lie
    // between -32768 and 32767 to be read back unchanged.
    [[nodiscard]] static Hosk::ErrorStatus sSetTargetUnitOpening(KalUnit::BuiltinUnits unit, ZyDbDatabase* database,
                                                                 bool saveAsDefault);
    static KalUnit::BuiltinUnits sTargetUnitWindow(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetTargetUnitWindow(KalUnit::BuiltinUnits unit, ZyDbDatabase* database,
                                                                bool saveAsDefault);
    static KalUnit::BuiltinUnits sTargetUnitDoor(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetTargetUnitDoor(KalUnit::BuiltinUnits unit, ZyDbDatabase* database,
                                                              bool saveAsDefault);
    static KalUnit::BuiltinUnits sTargetUnitStair(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetTargetUnitStair(KalUnit::BuiltinUnits unit, ZyDbDatabase* database,
                                                               bool saveAsDefault);

    // Standard value false. Drawings stored before this field existed do not carry it, and reading
    // them leaves the record's current value in place.
    static bool sImmediateDimPointRemove(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetImmediateDimPointRemove(bool immediate, ZyDbDatabase* database,
                                                                       bool saveAsDefault);
    // Older drawings kept this setting in extended data instead of a field.
    // KalDbVarsBorvik::convertLegacyExtendData moves it into the record, where the number 1 means
    // not associative and any other number means associative.
    static bool sManualPointsAssociative(ZyDbDatabase* database);
    [[nodiscard]] static Hosk::ErrorStatus sSetManualPointsAssociative(bool associative, ZyDbDatabase* database,
                                                                       bool saveAsDefault);
    // The styles to scale have no user default: the save flag is ignored.
    static std::vector<ZyDbObjectId> sStylesToScale(ZyDbDatabase* database);
    // Replaces the whole list; an empty vector clears it. The record keeps its own copy of the ids
    // and reports eOutOfMemory if that copy can't be allocated. The ids belong to one drawing,
    // which is why the list is left out when the record is cloned and why it has no place among
    // the user's defaults.
    [[nodiscard]] static Hosk::ErrorStatus sSetStylesToScale(const std::vector<ZyDbObjectId>& styles,
                                                             ZyDbDatabase* database, bool saveAsDefault);
    // The enumeration is declared with the fixed type int and without its values, which is enough
    // to pass it by value here. Code that needs the named values must include their definition.
    static KalDimTextOverrideMarkMode sDimTextOverrideMarkMode(ZyDbDatabase* database);
    // As with the target units, the mode is stored in 16 bits. Drawings from before the field
    // existed are read with the record's constant kNewMarkMode.
    [[nodiscard]] static Hosk::ErrorStatus sSetDimTextOverrideMarkMode(KalDimTextOverrideMarkMode mode,
                                                                       ZyDbDatabase* database, bool saveAsDefault);

    // The registry section and the user's key below it, those of QuintorPreferences, and the value names of the
    // settings.
    static KalRmCString strPreferences() { return L"Preferences"; }
    static KalRmCString strPreferencesApp();
    // The same name serves for saving a default and for reading it back in setToStandard. Changing
    // the text would cut users off from the values they have already saved, and the fallback would
    // be used instead.
    static KalRmCString sStrLeadingDecimalSeparator() { return L"LeadingDecimalSeparator"; }
    // The prefix names have to remain static functions without parameters that return
    // KalRmCString, because KalDbVarsBorvik.cpp keeps their addresses in a table and picks the
    // name by the index of the prefix.
    static KalRmCString sStrPrefixOpeningWidth() { return L"PrefixOpeningWidth"; }
    static KalRmCString sStrPrefixOpeningHeight() { return L"PrefixOpeningHeight"; }
    static KalRmCString sStrPrefixOpeningSillHeight() { return L"PrefixOpeningSillHeight"; }
    static KalRmCString sStrPrefixOpeningHeadHeight() { return L"PrefixOpeningHeadHeight"; }
    static KalRmCString sStrPrefixWindowWidth() { return L"PrefixWindowWidth"; }
    static KalRmCString sStrPrefixWindowHeight() { return L"PrefixWindowHeight"; }
    static KalRmCString sStrPrefixWindowSillHeight() { return L"PrefixWindowSillHeight"; }
    static KalRmCString sStrPrefixWindowHeadHeight() { return L"PrefixWindowHeadHeight"; }
    static KalRmCString sStrPrefixWindowRoughWidth() { return L"PrefixWindowRoughWidth"; }
    static KalRmCString sStrPrefixWindowRoughHeight() { return L"PrefixWindowRoughHeight"; }
    static KalRmCString sStrPrefixDoorWidth() { return L"PrefixDoorWidth"; }
    static KalRmCString sStrPrefixDoorHeight() { return L"PrefixDoorHeight"; }
    static KalRmCString sStrPrefixDoorSillHeight() { return L"PrefixDoorSillHeight"; }
    static KalRmCString sStrPrefixDoorHeadHeight() { return L"PrefixDoorHeadHeight"; }
    static KalRmCString sStrPrefixDoorRoughWidth() { return L"PrefixDoorRoughWidth"; }
    static KalRmCString sStrPrefixDoorRoughHeight() { return L"PrefixDoorRoughHeight"; }
    static KalRmCString sStrPrefixStairRiser() { return L"PrefixStairRiser"; }
    // The units are saved as integers, so the numbers behind KalUnit::BuiltinUnits are part of the
    // stored format and can't be renumbered freely.
    static KalRmCString sStrTargetUnitOpening() { return L"TargetUnitOpening"; }
    static KalRmCString sStrTargetUnitWindow() { return L"TargetUnitWindow"; }
    static KalRmCString sStrTargetUnitDoor() { return L"TargetUnitDoor"; }
    static KalRmCString sStrTargetUnitStair() { return L"TargetUnitStair"; }
    static KalRmCString sStrImmediateDimPointRemove() { return L"ImmediateDimPointRemove"; }
    // The stored name keeps the spelling of the releases that wrote it.
    static KalRmCString sStrManualPointsAssociative() { return L"ManulPointsAssociative"; }
    static KalRmCString sStrStylesToScale() { return L"StylesToScale"; }
    static KalRmCString sStrDimTextOverrideMarkMode() { return L"DimTextOverrideMarkMode"; }
};
