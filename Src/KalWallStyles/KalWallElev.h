// A height given relative to a wall: an offset from the wall's location, its base height, its highest or its
// lowest point. Wall style components, component overrides and modifiers say with two of these where they
// start and end vertically, so that they follow the wall when its height or its roof and floor lines change.
//
// The height that a record gives is always clamped to the wall's range from its lowest to its highest point.
#pragma once

#include "Objects/KalImpObj.h"

#include <cstdint>
#include <string>

// The heights of one wall that its elevation records are measured against, above the wall's location.
struct KalWallHeights {
    double baseHeight = 0.0;
    double lowest = 0.0;
    double highest = 0.0;
};

class KalWallElev : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallElev);

    // What the offset is measured from; stored.
    enum ElevationType : std::int32_t {
        kAbsolute = 0,
        kFromBaseHeight = 1,
        kFromTop = 2,
        kFromBottom = 3,
    };
    // The parameter numbers that the setters record.
    enum Parameter : std::int32_t {
        kElevationTypeParam = 0,
        kElevationOffsetParam = 1,
    };

    KalWallElev() = default;
    KalWallElev(ElevationType type, double offset) : m_offset(offset), m_type(type) {}

    ElevationType elevationType() const { return m_type; }
    double elevationOffset() const { return m_offset; }
    // eInvalidInput for a type above kFromBottom.
    [[nodiscard]] Hosk::ErrorStatus setElevationType(ElevationType type);
    // An offset within the global equal-point tolerance of the current one is no change.
    void setElevationOffset(double offset);

    // The height above the wall's location, clamped between the lowest and the highest height.
    double actualHeight(double baseHeight, double lowest, double highest) const;
    double actualHeight(const KalWallHeights& heights) const
    {
        return actualHeight(heights.baseHeight, heights.lowest, heights.highest);
    }
    // A readable text: the offset and what it is measured from.
    void getDescription(std::wstring& text) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // The offset is a height: it scales by the absolute z factor.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    double m_offset = 0.0;
    ElevationType m_type = kFromBottom;
};
