#include "KalUtilities/KalsGeCurve3dArray.h"

#include "ZyGeContext.h"
#include "ZyGeCurve3d.h"
#include "ZyGeInterval.h"

#include <cmath>

namespace {

ZyGeInterval intervalOf(const ZyGeCurve3d& curve)
{
    ZyGeInterval interval(KalsGeCurve3dArray::kIntervalTolerance);
    curve.getInterval(interval);
    return interval;
}

double lengthTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

double curveLength(const ZyGeCurve3d& curve)
{
    const ZyGeInterval interval = intervalOf(curve);
    return curve.length(interval.lowerBound(), interval.upperBound(), lengthTolerance());
}

bool isNear(double param, double end)
{
    return std::fabs(param - end) <= KalsGeCurve3dArray::kEndParamTolerance;
}

bool notFound(int& index)
{
    index = -1;
    return false;
}

} // namespace

KalsGeCurve3dArray::KalsGeCurve3dArray() = default;
KalsGeCurve3dArray::KalsGeCurve3dArray(KalsGeCurve3dArray&&) noexcept = default;
KalsGeCurve3dArray& KalsGeCurve3dArray::operator=(KalsGeCurve3dArray&&) noexcept = default;
KalsGeCurve3dArray::~KalsGeCurve3dArray() = default;

void KalsGeCurve3dArray::append(std::unique_ptr<ZyGeCurve3d> curve)
{
    if (curve != nullptr) {
        m_curves.push_back(std::move(curve));
    }
}

bool KalsGeCurve3dArray::getParamAtLength(const KalsGeCurve3dArray& curves, double length, int& index, double& param,
                                          bool preferLater, bool fromStart)
{
    if (curves.isEmpty() || length < -lengthTolerance()) {
        return notFound(index);
    }
    const int count = static_cast<int>(curves.length());
    double total = 0.0;
    if (fromStart) {
        for (int i = 0; i < count; ++i) {
            const ZyGeCurve3d& curve = *curves.at(static_cast<std::size_t>(i));
            total += curveLength(curve);
            if (total < length) {
                continue;
            }
            const ZyGeInterval interval = intervalOf(curve);
            param = curve.paramAtLength(interval.upperBound(), total - length, false, lengthTolerance());
            index = i;
            if (preferLater && i + 1 < count && isNear(param, interval.upperBound())) {
                index = i + 1;
                param = intervalOf(*curves.at(static_cast<std::size_t>(index))).lowerBound();
            }
            return true;
        }
        return notFound(index);
    }
    for (int i = count - 1; i >= 0; --i) {
        const ZyGeCurve3d& curve = *curves.at(static_cast<std::size_t>(i));
        total += curveLength(curve);
        if (total < length) {
            continue;
        }
        const ZyGeInterval interval = intervalOf(curve);
        param = curve.paramAtLength(interval.lowerBound(), total - length, true, lengthTolerance());
        index = i;
        if (!preferLater && i > 0 && isNear(param, interval.lowerBound())) {
            index = i - 1;
            param = intervalOf(*curves.at(static_cast<std::size_t>(index))).upperBound();
        }
        return true;
    }
    return notFound(index);
}

Hosk::ErrorStatus KalsGeCurve3dArray::adjustEnds(KalsGeCurve3dArray& curves, double startDistance, double endDistance)
{
    if (curves.isEmpty()) {
        return Hosk::eInvalidInput;
    }
    ZyGeCurve3d& first = *curves.m_curves.front();
    ZyGeInterval interval = intervalOf(first);
    const double newStart = first.paramAtLength(interval.lowerBound(), startDistance, true, lengthTolerance());
    static_cast<void>(first.setInterval(interval.set(newStart, interval.upperBound())));

    // With one curve this measures the interval that the start change left.
    ZyGeCurve3d& last = *curves.m_curves.back();
    interval = intervalOf(last);
    const double newEnd =
        last.paramAtLength(interval.lowerBound(), curveLength(last) + endDistance, true, lengthTolerance());
    static_cast<void>(last.setInterval(interval.set(interval.lowerBound(), newEnd)));
    return Hosk::eOk;
}

bool KalsGeCurve3dArray::copyFrom(const KalsGeCurve3dArray& source)
{
    std::vector<std::unique_ptr<ZyGeCurve3d>> copies;
    copies.reserve(source.m_curves.size());
    for (const std::unique_ptr<ZyGeCurve3d>& curve : source.m_curves) {
        std::unique_ptr<ZyGeEntity3d> copy = curve->copy();
        if (copy == nullptr || !copy->isKindOf(ZyGe::kCurve3d)) {
            return false;
        }
        auto* curveCopy = dynamic_cast<ZyGeCurve3d*>(copy.get());
        if (curveCopy == nullptr) {
            return false;
        }
        // The copy passes from the entity's owner to the curve's.
        static_cast<void>(copy.release());
        copies.emplace_back(curveCopy);
    }
    m_curves = std::move(copies);
    return true;
}

void KalsGeCurve3dArray::cleanCurvesOut(KalsGeCurve3dArray& curves)
{
    curves.m_curves.clear();
}
