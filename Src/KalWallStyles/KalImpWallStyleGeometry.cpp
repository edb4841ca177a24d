// The faces and widths of a wall style, and its outermost components.
#include "KalWallStyles/KalImpWallStyle.h"

#include "KalWall/KalDbWall.h"

#include <algorithm>
#include <optional>

namespace {

// The running span of the components that a filter lets through; empty while none did.
struct FaceSpan {
    std::optional<double> low;
    std::optional<double> high;

    void add(double componentLow, double componentHigh)
    {
        low = low.has_value() ? std::min(*low, componentLow) : componentLow;
        high = high.has_value() ? std::max(*high, componentHigh) : componentHigh;
    }
    double right() const { return low.value_or(0.0); }
    double left() const { return high.value_or(0.0); }
    double width() const { return low.has_value() ? *high - *low : 0.0; }
};

template <class Filter>
FaceSpan spanOf(const KalImpWallStyle& style, double instanceWidth, Filter accepts)
{
    FaceSpan span;
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalWallStyleComp* component = style.getComponentAt(index);
        if (component == nullptr || !accepts(*component)) {
            continue;
        }
        double low = 0.0;
        double high = 0.0;
        component->position()->span(instanceWidth, low, high);
        span.add(low, high);
    }
    return span;
}

FaceSpan allComponents(const KalImpWallStyle& style, double instanceWidth)
{
    return spanOf(style, instanceWidth, [](const KalWallStyleComp&) { return true; });
}

FaceSpan withPriority(const KalImpWallStyle& style, std::int32_t priority, double instanceWidth)
{
    return spanOf(style, instanceWidth,
                  [priority](const KalWallStyleComp& component) { return component.priority() == priority; });
}

FaceSpan atElevation(const KalImpWallStyle& style, double instanceWidth, const KalWallHeights& heights, double z)
{
    return spanOf(style, instanceWidth,
                  [&](const KalWallStyleComp& component) { return component.position()->existsAtHeight(z, heights); });
}

} // namespace

double KalImpWallStyle::rightFaceOffset(double instanceWidth) const
{
    return allComponents(*this, instanceWidth).right();
}

double KalImpWallStyle::leftFaceOffset(double instanceWidth) const
{
    return allComponents(*this, instanceWidth).left();
}

double KalImpWallStyle::width(double instanceWidth) const
{
    return allComponents(*this, instanceWidth).width();
}

double KalImpWallStyle::rightFaceOffset(std::int32_t priority, double instanceWidth) const
{
    return withPriority(*this, priority, instanceWidth).right();
}

double KalImpWallStyle::leftFaceOffset(std::int32_t priority, double instanceWidth) const
{
    return withPriority(*this, priority, instanceWidth).left();
}

double KalImpWallStyle::width(std::int32_t priority, double instanceWidth) const
{
    return withPriority(*this, priority, instanceWidth).width();
}

double KalImpWallStyle::rightFaceOffsetAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const
{
    return atElevation(*this, instanceWidth, heights, z).right();
}

double KalImpWallStyle::leftFaceOffsetAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const
{
    return atElevation(*this, instanceWidth, heights, z).left();
}

double KalImpWallStyle::widthAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const
{
    return atElevation(*this, instanceWidth, heights, z).width();
}

double KalImpWallStyle::rightFaceOffsetAtElevation(const KalDbWall* wall, double z) const
{
    return wall != nullptr ? rightFaceOffsetAtElevation(wall->instanceWidth(), wall->wallImp()->heights(), z) : 0.0;
}

double KalImpWallStyle::leftFaceOffsetAtElevation(const KalDbWall* wall, double z) const
{
    return wall != nullptr ? leftFaceOffsetAtElevation(wall->instanceWidth(), wall->wallImp()->heights(), z) : 0.0;
}

double KalImpWallStyle::widthAtElevation(const KalDbWall* wall, double z) const
{
    return wall != nullptr ? widthAtElevation(wall->instanceWidth(), wall->wallImp()->heights(), z) : 0.0;
}

void KalImpWallStyle::getOutermostComponents(int& right, int& left, double z, const KalDbWall* wall,
                                             bool elevationOnly) const
{
    right = 0;
    left = 0;
    if (wall != nullptr) {
        getOutermostComponents(right, left, z, wall->instanceWidth(), wall->wallImp()->heights(), elevationOnly);
    }
}

void KalImpWallStyle::getOutermostComponents(int& right, int& left, double z, double instanceWidth,
                                             const KalWallHeights& heights, bool elevationOnly) const
{
    right = 0;
    left = 0;
    std::optional<double> lowest;
    std::optional<double> highest;
    for (int index = 0; index < numComponents(); ++index) {
        const KalWallStyleComp* component = getComponentAt(index);
        if (component == nullptr || (elevationOnly && !component->position()->existsAtHeight(z, heights))) {
            continue;
        }
        double low = 0.0;
        double high = 0.0;
        component->position()->span(instanceWidth, low, high);
        // Strict comparisons: a tie keeps the earlier component.
        if (!lowest.has_value() || low < *lowest) {
            lowest = low;
            right = index;
        }
        if (!highest.has_value() || high > *highest) {
            highest = high;
            left = index;
        }
    }
}

bool KalImpWallStyle::hasInstanceWidth() const
{
    for (int index = 0; index < numComponents(); ++index) {
        const KalWallStyleComp* component = getComponentAt(index);
        if (component != nullptr && component->position()->dependsOnWallInstanceWidth()) {
            return true;
        }
    }
    return false;
}
