// The dimension and annotation settings of a drawing: the texts that dimension labels and tags put before the
// sizes of openings, windows, doors and stair risers, the units into which those sizes are converted, the
// handling of dimension points, the marking of overridden dimension texts, the leading decimal separator and
// the host dimension styles that follow the drawing's scale.
//
// The entry "KALMX_VARS_BORVIK" of the drawing's "KAL_VARS" dictionary (its exchange name is "KAL_VARS_BORVIK"),
// made with the drawing's standard values when missing. Setters assert write on every call and refuse nothing.
#pragma once

#include "KalDbVars/KalBorvikPreferences.h"

#include "KalRmCString.h"
#include "Objects/KalScaleInfo.h"
#include "Vars/KalDbVars.h"

#include <array>
#include <cstdint>
#include <vector>

class KalDbVarsBorvik : public KalDbVars {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbVarsBorvik);

    static constexpr const wchar_t* kEntryName = L"KALMX_VARS_BORVIK";

    // The prefixed sizes, in their stored order.
    enum Prefix : int {
        kOpeningWidth,
        kOpeningHeight,
        kOpeningSillHeight,
        kOpeningHeadHeight,
        kWindowWidth,
        kWindowHeight,
        kWindowSillHeight,
        kWindowHeadHeight,
        kWindowRoughWidth,
        kWindowRoughHeight,
        kDoorWidth,
        kDoorHeight,
        kDoorSillHeight,
        kDoorHeadHeight,
        kDoorRoughWidth,
        kDoorRoughHeight,
        kStairRiser,
        kPrefixCount
    };

    KalDbVarsBorvik();
    ~KalDbVarsBorvik() override;

    // As KalDbVarsQuintor::find and get, with this record's cache in the drawing's packet.
    static ZyDbObjectId find(ZyDbDatabase* database = nullptr);
    static KalDbVarsBorvik* get(ZyDb::OpenMode mode, ZyDbDatabase* database = nullptr, bool retryAsNotify = false);

    bool leadingDecimalSeparator() const;
    [[nodiscard]] Hosk::ErrorStatus setLeadingDecimalSeparator(bool leading);

    KalRmCString prefix(Prefix which) const;
    [[nodiscard]] Hosk::ErrorStatus setPrefix(Prefix which, const KalRmCString& text);
    KalRmCString prefixOpeningWidth() const { return prefix(kOpeningWidth); }
    KalRmCString prefixOpeningHeight() const { return prefix(kOpeningHeight); }
    KalRmCString prefixOpeningSillHeight() const { return prefix(kOpeningSillHeight); }
    KalRmCString prefixOpeningHeadHeight() const { return prefix(kOpeningHeadHeight); }
    KalRmCString prefixWindowWidth() const { return prefix(kWindowWidth); }
    KalRmCString prefixWindowHeight() const { return prefix(kWindowHeight); }
    KalRmCString prefixWindowSillHeight() const { return prefix(kWindowSillHeight); }
    KalRmCString prefixWindowHeadHeight() const { return prefix(kWindowHeadHeight); }
    KalRmCString prefixWindowRoughWidth() const { return prefix(kWindowRoughWidth); }
    KalRmCString prefixWindowRoughHeight() const { return prefix(kWindowRoughHeight); }
    KalRmCString prefixDoorWidth() const { return prefix(kDoorWidth); }
    KalRmCString prefixDoorHeight() const { return prefix(kDoorHeight); }
    KalRmCString prefixDoorSillHeight() const { return prefix(kDoorSillHeight); }
    KalRmCString prefixDoorHeadHeight() const { return prefix(kDoorHeadHeight); }
    KalRmCString prefixDoorRoughWidth() const { return prefix(kDoorRoughWidth); }
    KalRmCString prefixDoorRoughHeight() const { return prefix(kDoorRoughHeight); }
    KalRmCString prefixStairRiser() const { return prefix(kStairRiser); }
    [[nodiscard]] Hosk::ErrorStatus setPrefixOpeningWidth(const KalRmCString& text)
    {
        return setPrefix(kOpeningWidth, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixOpeningHeight(const KalRmCString& text)
    {
        return setPrefix(kOpeningHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixOpeningSillHeight(const KalRmCString& text)
    {
        return setPrefix(kOpeningSillHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixOpeningHeadHeight(const KalRmCString& text)
    {
        return setPrefix(kOpeningHeadHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixWindowWidth(const KalRmCString& text)
    {
        return setPrefix(kWindowWidth, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixWindowHeight(const KalRmCString& text)
    {
        return setPrefix(kWindowHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixWindowSillHeight(const KalRmCString& text)
    {
        return setPrefix(kWindowSillHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixWindowHeadHeight(const KalRmCString& text)
    {
        return setPrefix(kWindowHeadHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixWindowRoughWidth(const KalRmCString& text)
    {
        return setPrefix(kWindowRoughWidth, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixWindowRoughHeight(const KalRmCString& text)
    {
        return setPrefix(kWindowRoughHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixDoorWidth(const KalRmCString& text) { return setPrefix(kDoorWidth, text); }
    [[nodiscard]] Hosk::ErrorStatus setPrefixDoorHeight(const KalRmCString& text)
    {
        return setPrefix(kDoorHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixDoorSillHeight(const KalRmCString& text)
    {
        return setPrefix(kDoorSillHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixDoorHeadHeight(const KalRmCString& text)
    {
        return setPrefix(kDoorHeadHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixDoorRoughWidth(const KalRmCString& text)
    {
        return setPrefix(kDoorRoughWidth, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixDoorRoughHeight(const KalRmCString& text)
    {
        return setPrefix(kDoorRoughHeight, text);
    }
    [[nodiscard]] Hosk::ErrorStatus setPrefixStairRiser(const KalRmCString& text)
    {
        return setPrefix(kStairRiser, text);
    }

    // The units in which tags show the sizes of each kind.
    KalUnit::BuiltinUnits targetUnitOpening() const;
    [[nodiscard]] Hosk::ErrorStatus setTargetUnitOpening(KalUnit::BuiltinUnits unit);
    KalUnit::BuiltinUnits targetUnitWindow() const;
    [[nodiscard]] Hosk::ErrorStatus setTargetUnitWindow(KalUnit::BuiltinUnits unit);
    KalUnit::BuiltinUnits targetUnitDoor() const;
    [[nodiscard]] Hosk::ErrorStatus setTargetUnitDoor(KalUnit::BuiltinUnits unit);
    KalUnit::BuiltinUnits targetUnitStair() const;
    [[nodiscard]] Hosk::ErrorStatus setTargetUnitStair(KalUnit::BuiltinUnits unit);

    bool immediateDimPointRemove() const;
    [[nodiscard]] Hosk::ErrorStatus setImmediateDimPointRemove(bool immediate);
    bool manualPointsAssociative() const;
    [[nodiscard]] Hosk::ErrorStatus setManualPointsAssociative(bool associative);
    KalBorvikPreferences::KalDimTextOverrideMarkMode dimTextOverrideMarkMode() const;
    [[nodiscard]] Hosk::ErrorStatus setDimTextOverrideMarkMode(KalBorvikPreferences::KalDimTextOverrideMarkMode mode);

    // The host dimension styles that follow the drawing's scale. eOutOfMemory when memory runs out. Adding a
    // listed style, or removing one that is not, changes nothing.
    [[nodiscard]] Hosk::ErrorStatus dimStylesToScale(std::vector<ZyDbObjectId>& styles) const;
    [[nodiscard]] Hosk::ErrorStatus setDimStylesToScale(const std::vector<ZyDbObjectId>& styles);
    [[nodiscard]] Hosk::ErrorStatus addDimStyleToScale(ZyDbObjectId style);
    [[nodiscard]] Hosk::ErrorStatus removeDimStyleToScale(ZyDbObjectId style);

    // Each writes one setting into the user's defaults.
    void saveLeadingDecimalSeparator() const;
    void savePrefix(Prefix which) const;
    void savePrefixOpeningWidth() const { savePrefix(kOpeningWidth); }
    void savePrefixOpeningHeight() const { savePrefix(kOpeningHeight); }
    void savePrefixOpeningSillHeight() const { savePrefix(kOpeningSillHeight); }
    void savePrefixOpeningHeadHeight() const { savePrefix(kOpeningHeadHeight); }
    void savePrefixWindowWidth() const { savePrefix(kWindowWidth); }
    void savePrefixWindowHeight() const { savePrefix(kWindowHeight); }
    void savePrefixWindowSillHeight() const { savePrefix(kWindowSillHeight); }
    void savePrefixWindowHeadHeight() const { savePrefix(kWindowHeadHeight); }
    void savePrefixWindowRoughWidth() const { savePrefix(kWindowRoughWidth); }
    void savePrefixWindowRoughHeight() const { savePrefix(kWindowRoughHeight); }
    void savePrefixDoorWidth() const { savePrefix(kDoorWidth); }
    void savePrefixDoorHeight() const { savePrefix(kDoorHeight); }
    void savePrefixDoorSillHeight() const { savePrefix(kDoorSillHeight); }
    void savePrefixDoorHeadHeight() const { savePrefix(kDoorHeadHeight); }
    void savePrefixDoorRoughWidth() const { savePrefix(kDoorRoughWidth); }
    void savePrefixDoorRoughHeight() const { savePrefix(kDoorRoughHeight); }
    void savePrefixStairRiser() const { savePrefix(kStairRiser); }
    void saveTargetUnitOpening() const;
    void saveTargetUnitWindow() const;
    void saveTargetUnitDoor() const;
    void saveTargetUnitStair() const;
    void saveImmediateDimPointRemove() const;
    void saveManualPointsAssociative() const;
    void saveDimTextOverrideMarkMode() const;

    // The writers of the user's defaults that the savers share.
    static void saveBorvikPreferencesBool(const ZyDbDatabase* database, const KalRmCString& name, bool value);
    static void saveBorvikPreferencesInt(const ZyDbDatabase* database, const KalRmCString& name, std::int32_t value);
    static void saveBorvikPreferencesString(const ZyDbDatabase* database, const KalRmCString& name,
                                            const KalRmCString& value);

    // Every setting but the mark mode from the registry; the style list emptied.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;

    // Older drawings kept the associativity of manual points in extended data of the application
    // "ManulPointsAssociative": the integer 1 meant off. It becomes the field and the extended data goes.
    // eNoDatabaseOrParent without a drawing, eNoExtendedData for extended data without an integer.
    [[nodiscard]] Hosk::ErrorStatus convertManualPointsExtendedData();
    void convertLegacyExtendData() override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // The stored version items that first carry a group of fields.
    static constexpr std::int16_t kLastSuperScriptVersion = 20;
    static constexpr std::int16_t kStylesVersion = 30;
    static constexpr std::int16_t kUnitsVersion = 40;
    static constexpr std::int16_t kManualPointsVersion = 70;
    static constexpr std::int32_t kNewMarkMode = 2;

    bool m_leadingDecimalSeparator = false;
    std::array<KalRmCString, kPrefixCount> m_prefixes;
    std::int32_t m_targetUnitOpening = 0;
    std::int32_t m_targetUnitWindow = 0;
    std::int32_t m_targetUnitDoor = 0;
    std::int32_t m_targetUnitStair = 0;
    bool m_immediateDimPointRemove = true;
    bool m_manualPointsAssociative = true;
    std::vector<ZyDbObjectId> m_dimStylesToScale;
    std::int32_t m_dimTextOverrideMarkMode = kNewMarkMode;
};
