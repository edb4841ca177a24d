// One standard size of a door, window or opening style: the width, height and rise that users pick from, and
// the leaf width of a door or the bottom-sash height of a window. Entries live in a standard-size list, which
// owns them; whether an entry belongs to a door style is known in memory only.
#pragma once

#include "Objects/KalImpObj.h"

#include <cstdint>

class KalStdSizeOpening : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalStdSizeOpening);

    // The parameter numbers that the setters record.
    enum Parameter : std::int32_t {
        kWidthParam = 0,
        kHeightParam = 1,
        kRiseParam = 2,
        kLeafParam = 3,
    };
    // A new entry's sizes, in any drawing unit.
    static constexpr double kDefaultWidth = 36.0;
    static constexpr double kDefaultHeight = 48.0;
    static constexpr double kDefaultRise = 12.0;
    static constexpr double kDefaultLeaf = 12.0;

    KalStdSizeOpening() = default;
    KalStdSizeOpening(double width, double height, double rise, double leaf);

    double width() const { return m_width; }
    double height() const { return m_height; }
    double rise() const { return m_rise; }
    // The leaf width of a door, or the bottom-sash height of a window.
    double leaf() const { return m_leaf; }
    bool isDoor() const { return m_isDoor; }

    // eInvalidInput for a width or height not above 0, or a negative rise or leaf.
    [[nodiscard]] Hosk::ErrorStatus setWidth(double width);
    [[nodiscard]] Hosk::ErrorStatus setHeight(double height);
    [[nodiscard]] Hosk::ErrorStatus setRise(double rise);
    [[nodiscard]] Hosk::ErrorStatus setLeaf(double leaf);
    // The four setters in order, stopping at the first refusal; the values set before it stay.
    [[nodiscard]] Hosk::ErrorStatus set(double width, double height, double rise, double leaf);
    void setIsDoor(bool isDoor) { m_isDoor = isDoor; }

    // All four sizes within the global point tolerance.
    bool operator==(const KalStdSizeOpening& other) const;

    // Copies the four sizes, not whether it is a door's.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    // The registry section "StdSizeOpening", by the drawing's units and whether the entry is a door's.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    double m_width = kDefaultWidth;
    double m_height = kDefaultHeight;
    double m_rise = kDefaultRise;
    double m_leaf = kDefaultLeaf;
    bool m_isDoor = false;
};
