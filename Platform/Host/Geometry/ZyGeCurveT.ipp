#pragma once

// Private to the library: the template members that the curve classes instantiate for their own use.

#include <algorithm>
#include <cmath>

#include "ZyGeCurveT.h"

template <class S>
template <class DistanceFunction>
double ZyGeCurveT<S>::nearestParamBy(const DistanceFunction& distance) const
{
    constexpr int kSpans = 64;
    constexpr int kIterations = 100;
    const ZyGeInterval range = interval();
    const double lower = range.isBoundedBelow() ? range.lowerBound() : (range.isBoundedAbove() ? range.upperBound() - 1.0 : 0.0);
    const double upper = range.isBoundedAbove() ? range.upperBound() : lower + 1.0;
    const double span = (upper - lower) / kSpans;
    int best = 0;
    double bestDistance = HUGE_VAL;
    for (int index = 0; index <= kSpans; ++index) {
        const double value = distance(index == kSpans ? upper : lower + span * index);
        if (value < bestDistance) {
            bestDistance = value;
            best = index;
        }
    }
    double low = lower + span * std::max(best - 1, 0);
    double high = best + 1 >= kSpans ? upper : lower + span * (best + 1);
    const double ratio = 0.5 * (std::sqrt(5.0) - 1.0);
    for (int iteration = 0; iteration < kIterations && high > low; ++iteration) {
        const double a = high - ratio * (high - low);
        const double b = low + ratio * (high - low);
        if (distance(a) < distance(b))
            high = b;
        else
            low = a;
    }
    const double refined = 0.5 * (low + high);
    // An end may still be nearer than the refined point.
    if (distance(lower) < distance(refined) && best <= 1)
        return lower;
    if (distance(upper) < distance(refined) && best + 1 >= kSpans)
        return upper;
    return refined;
}
