// The inside and outside outlines of an opening's frame: scaled for simple shapes, one exact and one offset for
// the others, cached by the first request that succeeds, and trimmed for corner windows.
#include "KalOpeningShapes/KalOpenShape.h"

#include "KalOpeningShapes/KalOpeningShapeStrings.h"
#include "KalOpeningShapes/KalShapeOutline.h"

#include "App/QuintorApp.h"
#include "Profiles/KalGeSegment2d.h"

#include "KalRmCString.h"
#include "ZyDbPrintSink.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeVector2d.h"

#include <cmath>

namespace {

// Restores the nested-computation flag on every way out.
class NestedComputation {
public:
    // The member initialiser saves the flag's value before the body raises it.
    explicit NestedComputation(bool& flag) : m_flag(flag), m_previous(flag) { m_flag = true; }
    // Puts back the saved value, not plain false, so a guard created while another is alive leaves
    // the flag raised until the outer one ends.
    ~NestedComputation() { m_flag = m_previous; }
    NestedComputation(const NestedComputation&) = delete;
    NestedComputation& operator=(const NestedComputation&) = delete;

private:
    bool& m_flag;
    bool m_previous;
};

} // namespace

// Yields the box that calculateShapeProfile fills. With a clear size of 900 by 2100 and a frame
// width of 50, the outside box is 1000 by 2200 at the origin, or 1000 by 2150 for a door, which
// has no frame below. The inside box stays 900 by 2100 and moves to (50, 50), or (50, 0) for a
// door.
void KalOpenShape::getFrameShapeCalculationParameters(bool inside, double& width, double& height, double& xOffset,
                                                      double& yOffset) const
{
    width = m_width;
    height = m_height;
    xOffset = 0.0;
    yOffset = 0.0;
    // Without a positive frame width, inside and outside share the same box at the origin.
    if (!(m_frameWidth > 0.0)) {
        return;
    }
    if (inside) {
        xOffset = m_frameWidth;
        yOffset = m_isDoor != 0 ? 0.0 : m_frameWidth;
    } else {
        width = m_width + 2.0 * m_frameWidth;
        height = m_isDoor != 0 ? m_height + m_frameWidth : m_height + 2.0 * m_frameWidth;
    }
}

// A failed build returns before the cache is filled, so the next call tries again. For simple
// shapes measureToOutsideFrame has no effect.
bool KalOpenShape::getFrameInsideProfile(KalGeProfile& profile, bool measureToOutsideFrame)
{
    if (m_insideFrameProfile != nullptr) {
        profile = *m_insideFrameProfile;
        return true;
    }
    // Read before the guard below raises the flag, since it must tell whether this call itself
    // runs inside another computation.
    const bool nestedOnEntry = m_nestedComputation;
    bool built = true;
    if (isSimpleShape()) {
        getFlatProfile(profile);
    } else {
        const NestedComputation nested(m_nestedComputation);
        built = getFrameInsideProfileForComplexShapes(profile, measureToOutsideFrame);
    }
    if (!built) {
        return false;
    }
    // Only the outermost request trims. An outside outline built on the way to the inside one
    // stays whole, so the offset does not treat the trim edge as a frame side.
    if (!nestedOnEntry) {
        trimAtWidth(profile);
    }
    m_insideFrameProfile = std::make_unique<KalGeProfile>(profile);
    return true;
}

bool KalOpenShape::getFrameOutsideProfile(KalGeProfile& profile, bool measureToOutsideFrame)
{
    if (m_outsideFrameProfile != nullptr) {
        profile = *m_outsideFrameProfile;
        return true;
    }
    const bool nestedOnEntry = m_nestedComputation;
    bool built = true;
    if (isSimpleShape()) {
        double width = 0.0;
        double height = 0.0;
        double xOffset = 0.0;
        double yOffset = 0.0;
        // Simple shapes are drawn again in the enlarged box instead of being offset.
        getFrameShapeCalculationParameters(false, width, height, xOffset, yOffset);
        calculateShapeProfile(width, height, xOffset, yOffset, profile);
    } else {
        const NestedComputation nested(m_nestedComputation);
        built = getFrameOutsideProfileForComplexShapes(profile, measureToOutsideFrame);
    }
    if (!built) {
        return false;
    }
    if (!nestedOnEntry) {
        trimAtWidth(profile);
    }
    m_outsideFrameProfile = std::make_unique<KalGeProfile>(profile);
    return true;
}

// The side being measured is exact and the other is offset from it. Asking for the outside with
// true takes its exact branch, which never asks for the inside again, so the two methods cannot
// recurse endlessly.
bool KalOpenShape::getFrameInsideProfileForComplexShapes(KalGeProfile& profile, bool measureToOutsideFrame)
{
    if (!measureToOutsideFrame) {
        getFlatProfile(profile);
        return true;
    }
    KalGeProfile outside;
    if (!getFrameOutsideProfile(outside, true)) {
        return false;
    }
    return offsetFrameProfile(outside, true, profile);
}

bool KalOpenShape::getFrameOutsideProfileForComplexShapes(KalGeProfile& profile, bool measureToOutsideFrame)
{
    if (measureToOutsideFrame) {
        double width = 0.0;
        double height = 0.0;
        double xOffset = 0.0;
        double yOffset = 0.0;
        getFrameShapeCalculationParameters(false, width, height, xOffset, yOffset);
        calculateShapeProfile(width, height, xOffset, yOffset, profile);
        return true;
    }
    KalGeProfile clear;
    getFlatProfile(clear);
    return offsetFrameProfile(clear, false, profile);
}

// Moves each outer ring by the frame width and appends the outcome to result. For a door with a
// frame width of 50, an outside of 1000 by 2150 offset inwards becomes 900 by 2100, because both
// jambs and the head move but the sill does not.
bool KalOpenShape::offsetFrameProfile(const KalGeProfile& source, bool inwards, KalGeProfile& result) const
{
    // A positive distance grows a counter-clockwise ring.
    const double distance = inwards ? -std::fabs(m_frameWidth) : std::fabs(m_frameWidth);
    for (const auto& ring : source.rings()) {
        // A negative area marks a clockwise ring, a hole, which keeps its size.
        if (ring->area() < 0.0) {
            static_cast<void>(result.addRing(ring->cloneRing()));
            continue;
        }
        std::vector<double> distances;
        distances.reserve(static_cast<std::size_t>(ring->count()));
        for (int index = 0; index < ring->count(); ++index) {
            // One distance per segment, in segment order.
            distances.push_back(m_isDoor != 0 && KalShapeOutline::liesOnSill(*ring->segmentAt(index)) ? 0.0 : distance);
        }
        std::vector<std::unique_ptr<KalGeRing>> offsetRings;
        const Hosk::ErrorStatus status = ring->offsetNonuniform(distances, offsetRings);
        if (status != Hosk::eOk || offsetRings.empty()) {
            zyutPrintText(KalRmCString(GetQuintorAppName(), kFrameOffsetFailed).str());
            // A ring that cannot be offset is reported and left out; the remaining rings are still
            // processed.
            continue;
        }
        for (std::unique_ptr<KalGeRing>& offsetRing : offsetRings) {
            static_cast<void>(result.addRing(offsetRing));
        }
    }
    // An outline that fails as a whole is still accepted when each ring is valid by itself; a
    // single invalid ring empties the result and fails the call.
    if (result.isValidProfile(false)) {
        return result.count() > 0;
    }
    for (const auto& ring : result.rings()) {
        if (!ring->isValidRing()) {
            result.removeAllRings();
            return false;
        }
    }
    return true;
}

void KalOpenShape::trimAtWidth(KalGeProfile& profile) const
{
    const double trim = std::fabs(m_trimWidth);
    // Zero or a width within tolerance means no trim.
    if (!(trim > ZyGeContext::gTol.equalPoint())) {
        return;
    }
    // The part on the left of the upward line through the trim width is kept; a negative width turns the line
    // round and keeps the part beyond it.
    const ZyGeVector2d direction = m_trimWidth < 0.0 ? ZyGeVector2d(0.0, -1.0) : ZyGeVector2d(0.0, 1.0);
    std::unique_ptr<KalGeProfile> kept = profile.split(ZyGePoint2d(trim, 0.0), direction);
    // When the split yields nothing, the profile stays untrimmed.
    if (kept != nullptr) {
        profile = *kept;
    }
}

// The wall is cut to the frame's outside outline, so the hole has room for the frame as well as
// the clear opening.
bool KalOpenShape::getBodyCutProfile(KalGeProfile& profile, bool measureToOutsideFrame)
{
    if (!getFrameOutsideProfile(profile, measureToOutsideFrame)) {
        return false;
    }
    KalShapeOutline::removeHolesOfSeveralRings(profile);
    return true;
}
