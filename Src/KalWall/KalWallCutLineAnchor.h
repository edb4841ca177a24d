// One vertex of a wall's roof or floor line, seen from the side: a distance along the baseline and a height
// above the wall's location. Each is given as an offset whose type says what it counts from (the wall's
// start, end or midpoint, its bottom or its top, or a neighbour vertex), so that the line follows the wall
// when its length or base height changes.
#pragma once

#include "Objects/KalImpObj.h"

#include <cstdint>

class KalWallCutLineAnchor : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallCutLineAnchor);

    // What an offset counts from; stored. With L the wall's length and H its base height:
    enum OffsetType : std::int32_t {
        kFromStart = 0,         // distance = offset
        kFromEnd = 1,           // distance = L - offset
        kFromBottom = 2,        // height = offset
        kFromMidpoint = 3,      // distance = L / 2 + offset
        kFromPrevious = 4,      // previous vertex's distance + offset, or its height + offset
        kFromNext = 5,          // next vertex's distance - offset, or its height + offset
        kBetweenNeighbours = 6, // distance = mean of the neighbours' distances + offset
        kFromTop = 7,           // height = H + offset
    };
    // The parameter numbers that the anchor records.
    enum Parameter : std::int32_t {
        kSetParam = 0,
        kReverseParam = 1,
    };

    KalWallCutLineAnchor() = default;
    KalWallCutLineAnchor(double distOffset, OffsetType distType, double heightOffset, OffsetType heightType)
        : m_distOffset(distOffset), m_heightOffset(heightOffset), m_distOffsetType(distType),
          m_heightOffsetType(heightType)
    {
    }

    double distOffset() const { return m_distOffset; }
    double heightOffset() const { return m_heightOffset; }
    OffsetType distOffsetType() const { return m_distOffsetType; }
    OffsetType heightOffsetType() const { return m_heightOffsetType; }
    // Stores all four values as given; a type without meaning for its offset is kept, and ignored when the
    // line is evaluated.
    [[nodiscard]] Hosk::ErrorStatus set(double distOffset, OffsetType distType, double heightOffset,
                                        OffsetType heightType);
    // The same vertex on the wall running the other way: start and end, previous and next are exchanged, and
    // offsets from the midpoint change sign.
    void reverse();

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // Distances scale by the absolute x factor, heights by the absolute z factor.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    double m_distOffset = 0.0;
    double m_heightOffset = 0.0;
    OffsetType m_distOffsetType = kFromStart;
    OffsetType m_heightOffsetType = kFromTop;
};
