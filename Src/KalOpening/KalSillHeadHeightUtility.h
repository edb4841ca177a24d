// The sill (bottom) and head (top) heights of doors, windows and bare openings, read and written where they
// are kept: in the vertical placement of a curve anchor (a wall anchor), else in the Z of the location. Tags read
// them; editors set them and ask whether a selection shares them.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <vector>

class KalDbOpeningBase;

class KalSillHeadHeightUtility {
public:
    using HeightGetter = Hosk::ErrorStatus (*)(const KalDbOpeningBase*, double&);

    // eInvalidInput for a null opening; the sill is 0 then.
    [[nodiscard]] static Hosk::ErrorStatus getSillHeight(const KalDbOpeningBase* opening, double& sill);
    // The sill height plus the opening's height; a null opening leaves the value alone.
    [[nodiscard]] static Hosk::ErrorStatus getHeadHeight(const KalDbOpeningBase* opening, double& head);
    // Measured to the bottom (sill) or to the top (head) from the host's base. eInvalidInput for a null opening
    // or one without anchor; the anchor's refused upgrade is answered, and nothing changes then.
    [[nodiscard]] static Hosk::ErrorStatus putSillHeight(KalDbOpeningBase* opening, double sill);
    [[nodiscard]] static Hosk::ErrorStatus putHeadHeight(KalDbOpeningBase* opening, double head);

    // Whether the openings' heights differ; when they do not, the common one. No ids: false and 0. An opening
    // that cannot be opened or measured counts as differing.
    static bool sillHeadHeightVaries(const std::vector<ZyDbObjectId>& ids, HeightGetter getter, double& value);
    static bool sillHeightVaries(const std::vector<ZyDbObjectId>& ids, double& value);
    static bool headHeightVaries(const std::vector<ZyDbObjectId>& ids, double& value);

    // Which part of the opening its height is measured to (KalCurveAnchor::ZOffsetTo): the bottom without a
    // curve anchor, the middle for another anchor.
    static std::int32_t getVerticalAlignment(const KalDbOpeningBase* opening);
    // Measures the height to the part given, keeping the opening where it is.
    [[nodiscard]] static Hosk::ErrorStatus putVerticalAlignment(KalDbOpeningBase* opening, std::int32_t alignment);
    static bool isAnchored(const KalDbOpeningBase* opening);

private:
    [[nodiscard]] static Hosk::ErrorStatus putHeight(KalDbOpeningBase* opening, double height, bool toTop);
};
