// A segment of the outline that a window assembly lays its nested grids into: it also says on which edge of
// the assembly it lies, which decides the frame member that the grid puts along it.
#pragma once

#include "Profiles/KalGeSegment2d.h"

#include <cstdint>

class KalGeNestedGridSegment : public KalGeSegment2d {
public:
    KAL_DECLARE_MEMBERS(KalGeNestedGridSegment);

    // Stored values.
    enum EdgeLocation : std::int32_t {
        kTop = 0,
        kBottom = 1,
        kLeft = 2,
        kRight = 3,
    };

    KalGeNestedGridSegment() = default;
    // Adopts the curve, which may be null.
    KalGeNestedGridSegment(std::unique_ptr<ZyGeCurve2d> curve, EdgeLocation location);

    EdgeLocation edgeLocation() const { return m_edgeLocation; }
    void setEdgeLocation(EdgeLocation location);

    // Also from a plain segment, whose location is then left as it is.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    EdgeLocation m_edgeLocation = kBottom;
};
