// Measuring along a chain and cutting parts of it.
#include "Profiles/KalGeCompCurve2d.h"

#include "Profiles/KalGeCurveOps.h"

#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The signed length of the curve's carrier from its start parameter to param.
double lengthInto(const ZyGeCurve2d& curve, double param)
{
    const double lower = curve.interval().lowerBound();
    const double measured = curve.length(std::min(lower, param), std::max(lower, param));
    return param >= lower ? measured : -measured;
}

} // namespace

bool KalGeCompCurve2d::getParamAtLength(double length, int& index, double& param, bool startingSegment,
                                        bool fromStart) const
{
    if (isEmpty() || hasEmptySlot()) {
        return false;
    }
    const double tolerance = pointTolerance();
    const double total = this->length();
    double along = fromStart ? length : total - length;
    if (along < -tolerance || along > total + tolerance) {
        return false;
    }
    along = std::clamp(along, 0.0, total);
    const int last = count() - 1;
    const bool closed = closesItself() && isClosed();
    if (along <= tolerance && !startingSegment && closed) {
        index = last;
        param = segmentAt(last)->curvePtr()->interval().upperBound();
        return true;
    }
    double reached = 0.0;
    for (int current = 0; current <= last; ++current) {
        const ZyGeCurve2d* curve = segmentAt(current)->curvePtr();
        if (curve == nullptr) {
            continue;
        }
        const double segmentEnd = reached + curve->length();
        if (along <= segmentEnd + tolerance) {
            const ZyGeInterval interval = curve->interval();
            if (std::abs(along - reached) <= tolerance && (startingSegment || current == 0)) {
                index = current;
                param = interval.lowerBound();
            } else if (std::abs(along - segmentEnd) <= tolerance) {
                if (startingSegment && current < last) {
                    index = current + 1;
                    param = segmentAt(index)->curvePtr()->interval().lowerBound();
                } else if (startingSegment && closed) {
                    index = 0;
                    param = firstSegment()->curvePtr()->interval().lowerBound();
                } else {
                    index = current;
                    param = interval.upperBound();
                }
            } else {
                index = current;
                param = curve->paramAtLength(interval.lowerBound(), along - reached);
            }
            return true;
        }
        reached = segmentEnd;
    }
    return false;
}

double KalGeCompCurve2d::lengthToParam(int index, double param, bool fromStart) const
{
    double along = 0.0;
    for (int current = 0; current < index && current < count(); ++current) {
        if (const KalGeSegment2d* segment = segmentAt(current)) {
            along += segment->length();
        }
    }
    if (const KalGeSegment2d* segment = segmentAt(index); segment != nullptr && segment->curvePtr() != nullptr) {
        along += lengthInto(*segment->curvePtr(), param);
    }
    return fromStart ? along : length() - along;
}

bool KalGeCompCurve2d::getParamAtPoint(const ZyGePoint2d& point, int& index, double& param) const
{
    for (int current = 0; current < count(); ++current) {
        const KalGeSegment2d* segment = segmentAt(current);
        const ZyGeCurve2d* curve = segment != nullptr ? segment->curvePtr() : nullptr;
        if (curve != nullptr && curve->isOn(point, param)) {
            index = current;
            return true;
        }
    }
    return false;
}

bool KalGeCompCurve2d::lengthToPoint(const ZyGePoint2d& point, double& length, bool fromStart) const
{
    int index = 0;
    double param = 0.0;
    if (!getParamAtPoint(point, index, param)) {
        return false;
    }
    length = lengthToParam(index, param, fromStart);
    return true;
}

void KalGeCompCurve2d::getClosestParamTo(const ZyGePoint2d& point, int& index, double& param) const
{
    double nearest = std::numeric_limits<double>::infinity();
    for (int current = 0; current < count(); ++current) {
        const KalGeSegment2d* segment = segmentAt(current);
        const ZyGeCurve2d* curve = segment != nullptr ? segment->curvePtr() : nullptr;
        if (curve == nullptr) {
            continue;
        }
        const ZyGePoint2d closest = curve->closestPointTo(point);
        const double distance = closest.distanceTo(point);
        if (distance < nearest) {
            nearest = distance;
            index = current;
            param = curve->paramOf(closest);
        }
    }
}

double KalGeCompCurve2d::closestLengthToPoint(const ZyGePoint2d& point) const
{
    int index = 0;
    double param = 0.0;
    getClosestParamTo(point, index, param);
    return lengthToParam(index, param);
}

double KalGeCompCurve2d::getMinimumDistanceTo(const ZyGePoint2d& point) const
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const KalGeSegment2d* segment : segments()) {
        if (segment != nullptr && segment->curvePtr() != nullptr) {
            nearest = std::min(nearest, segment->curvePtr()->distanceTo(point));
        }
    }
    return nearest;
}

ZyGePoint2d KalGeCompCurve2d::pointAtParam(int index, double param) const
{
    const KalGeSegment2d* segment = segmentAt(index);
    return segment != nullptr && segment->curvePtr() != nullptr ? segment->curvePtr()->evalPoint(param)
                                                                : ZyGePoint2d::kOrigin;
}

ZyGeVector2d KalGeCompCurve2d::directionAtParam(int index, double param) const
{
    const KalGeSegment2d* segment = segmentAt(index);
    if (segment == nullptr || segment->curvePtr() == nullptr) {
        return ZyGeVector2d::kIdentity;
    }
    ZyGeVector2dArray derivatives;
    segment->curvePtr()->evalPoint(param, 1, derivatives);
    return derivatives.length() > 0 ? derivatives[0] : ZyGeVector2d::kIdentity;
}

void KalGeCompCurve2d::appendPiece(KalGeCompCurve2d& target, int index, double fromInto, double toInto) const
{
    const KalGeSegment2d* source = segmentAt(index);
    std::unique_ptr<KalGeSegment2d> piece = source->cloneSegment();
    ZyGeCurve2d* curve = piece->curvePtr();
    const double lower = curve->interval().lowerBound();
    curve->setInterval(ZyGeInterval(curve->paramAtLength(lower, fromInto), curve->paramAtLength(lower, toInto)));
    KalGeCurveOps::putLineOnUnitInterval(*curve);
    target.insertSegmentAt(target.count(), std::move(piece));
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::getBetween(double fromLength, double toLength) const
{
    if (isEmpty() || hasEmptySlot()) {
        return nullptr;
    }
    const double tolerance = pointTolerance();
    const double total = length();
    if (fromLength > toLength) {
        if (!closesItself()) {
            return nullptr;
        }
        std::unique_ptr<KalGeCompCurve2d> wrapped = getBetween(fromLength, total);
        std::unique_ptr<KalGeCompCurve2d> head = getBetween(0.0, toLength);
        if (wrapped == nullptr) {
            return head;
        }
        if (head != nullptr) {
            static_cast<void>(wrapped->transferSegmentsFrom(*head));
        }
        return wrapped;
    }
    if (toLength - fromLength <= tolerance) {
        return nullptr;
    }
    std::unique_ptr<KalGeCompCurve2d> part = getNewOpenCompCurve();
    const int last = count() - 1;
    double reached = 0.0;
    for (int index = 0; index <= last; ++index) {
        const double segmentLength = segmentAt(index)->length();
        const double segmentEnd = reached + segmentLength;
        // The end segments reach beyond the chain's ends, so that lengths outside it extend them.
        const double from = index == 0 ? std::min(fromLength, reached) : reached;
        const double to = index == last ? std::max(toLength, segmentEnd) : segmentEnd;
        const double pieceFrom = std::max(fromLength, from);
        const double pieceTo = std::min(toLength, to);
        if (pieceTo - pieceFrom > tolerance) {
            appendPiece(*part, index, pieceFrom - reached, pieceTo - reached);
        }
        reached = segmentEnd;
    }
    return part->isEmpty() ? nullptr : std::move(part);
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::getBefore(double length) const
{
    const double tolerance = pointTolerance();
    if (length < -tolerance || length > this->length() + tolerance) {
        return nullptr;
    }
    return getBetween(0.0, std::min(length, this->length()));
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::getAfter(double length) const
{
    const double tolerance = pointTolerance();
    const double total = this->length();
    if (length < -tolerance || length > total + tolerance) {
        return nullptr;
    }
    return getBetween(std::max(length, 0.0), total);
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::getBetween(const ZyGePoint2d& from, const ZyGePoint2d& to) const
{
    double fromLength = 0.0;
    double toLength = 0.0;
    if (!lengthToPoint(from, fromLength) || !lengthToPoint(to, toLength)) {
        return nullptr;
    }
    return getBetween(fromLength, toLength);
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::getBefore(const ZyGePoint2d& point) const
{
    double along = 0.0;
    return lengthToPoint(point, along) ? getBefore(along) : nullptr;
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::getAfter(const ZyGePoint2d& point) const
{
    double along = 0.0;
    return lengthToPoint(point, along) ? getAfter(along) : nullptr;
}
