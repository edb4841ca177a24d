// The drawing's dictionary of display sets, and the names of the standard ones.
#pragma once

#include "Dictionaries/KalDict.h"

class KalDictDispRepSet : public KalDict {
public:
    ZYRX_DECLARE_MEMBERS(KalDictDispRepSet);

    static constexpr const wchar_t* dictName = L"KAL_DISP_REP_SETS";
    static constexpr const wchar_t* kPlanName = L"Plan";
    static constexpr const wchar_t* kReflectedName = L"Reflected";
    static constexpr const wchar_t* kElevationName = L"Elevation";
    static const wchar_t* standardModelName() { return L"Model"; }
    static const wchar_t* standardModelHighDetailName() { return L"Model High Detail"; }

    explicit KalDictDispRepSet(ZyDbDatabase* database);

    bool exists(const std::wstring& name) { return has(name); }
    // The standard set of the name, or null when the drawing has none of that name.
    ZyDbObjectId getStandardViewSet(const std::wstring& name);
};
