/*
 * Wraps a curve and keeps its end points and unit tangents cached beside it. Whatever changes the
 * curve here recomputes the cache at once, so the getters never have to evaluate the curve. The
 * neighbours are plain pointers that the segment itself never follows.
 */
#include "KalOpeningEndcaps/KalOesSegment3d.h"

#include "Profiles/KalGeCurveEnds.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeLinearEnt3d.h"
#include "ZyGeMatrix3d.h"

KalOesSegment3d::KalOesSegment3d(std::unique_ptr<ZyGeCurve3d> curve) : m_curve(std::move(curve))
{
    calcCachedValues();
}

// Position, endcap and neighbours stay, so an edge can change its shape within a linked chain. A
// null curve resets the ends to the origin and the tangents to zero.
void KalOesSegment3d::setCurve(std::unique_ptr<ZyGeCurve3d> curve)
{
    if (curve.get() != m_curve.get()) {
        m_curve = std::move(curve);
    }
    calcCachedValues();
}

Hosk::ErrorStatus KalOesSegment3d::copyFrom(const KalOesSegment3d& other)
{
    if (other.m_curve == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (&other != this) {
        m_curve = other.m_curve->copyCurve();
        // The cached values belong to the same curve and are taken over without evaluating it
        // again. The endcap proxy is not owned, so only its pointer is copied.
        m_startPoint = other.m_startPoint;
        m_endPoint = other.m_endPoint;
        m_startDir = other.m_startDir;
        m_endDir = other.m_endDir;
        m_endcapProxy = other.m_endcapProxy;
        m_segmentPosition = other.m_segmentPosition;
    }
    // The old neighbours belong to another chain; whoever holds the copy links it again. This also
    // happens when a segment is copied onto itself.
    m_next = nullptr;
    m_prev = nullptr;
    return Hosk::eOk;
}

void KalOesSegment3d::transformBy(const ZyGeMatrix3d& transform)
{
    if (m_curve != nullptr) {
        m_curve->transformBy(transform);
    }
    calcCachedValues();
}

void KalOesSegment3d::reverse()
{
    if (m_curve != nullptr) {
        m_curve->reverseParam();
    }
    // Start and end swap and both tangents turn round, since all four are read from the reversed
    // curve.
    calcCachedValues();
}

bool KalOesSegment3d::isLine() const
{
    return m_curve != nullptr && m_curve->type() == ZyGe::kLineSeg3d;
}

ZyGeBoundBlock3d KalOesSegment3d::boundBlock() const
{
    return m_curve != nullptr ? m_curve->orthoBoundBlock() : ZyGeBoundBlock3d();
}

void KalOesSegment3d::getSamplePoints(ZyGePoint3dArray& points, double deviation) const
{
    if (m_curve == nullptr) {
        return;
    }
    double start = 0.0;
    double end = 0.0;
    KalGe::getStartAndEndPar(*m_curve, start, end);
    ZyGeDoubleArray params;
    m_curve->getSamplePoints(start, end, deviation, points, params);
}

void KalOesSegment3d::getSampleParams(ZyGeDoubleArray& params, double deviation) const
{
    if (m_curve == nullptr) {
        return;
    }
    double start = 0.0;
    double end = 0.0;
    KalGe::getStartAndEndPar(*m_curve, start, end);
    ZyGePoint3dArray points;
    m_curve->getSamplePoints(start, end, deviation, points, params);
}

bool KalOesSegment3d::intersectWith(const ZyGeLinearEnt3d& line, ZyGePoint3dArray& points) const
{
    // The comparison covers the whole array, including points the caller brought along, so a
    // corner shared by two segments is listed once. The answer is still true when the point was
    // already known.
    const auto addOnce = [&points](const ZyGePoint3d& point) {
        for (const ZyGePoint3d& known : points) {
            if (known.isEqualTo(point)) {
                return;
            }
        }
        points.append(point);
    };
    if (m_curve == nullptr) {
        return false;
    }
    if (m_curve->type() == ZyGe::kLineSeg3d) {
        ZyGePoint3d point;
        if (!static_cast<const ZyGeLineSeg3d&>(*m_curve).intersectWith(line, point)) {
            return false;
        }
        addOnce(point);
        return true;
    }
    if (m_curve->type() == ZyGe::kCircArc3d) {
        int count = 0;
        ZyGePoint3d first;
        ZyGePoint3d second;
        if (!static_cast<const ZyGeCircArc3d&>(*m_curve).intersectWith(line, count, first, second)) {
            return false;
        }
        // A line can meet an arc in one point or two, and only as many of the two results as
        // counted are filled in.
        if (count > 0) {
            addOnce(first);
        }
        if (count > 1) {
            addOnce(second);
        }
        return true;
    }
    return false;
}

void KalOesSegment3d::calcCachedValues()
{
    // Without a curve the values fall back to fixed ones, so nothing remains of a curve that was
    // there before.
    if (m_curve == nullptr) {
        m_startPoint = ZyGePoint3d::kOrigin;
        m_endPoint = ZyGePoint3d::kOrigin;
        m_startDir = ZyGeVector3d();
        m_endDir = ZyGeVector3d();
        return;
    }
    double start = 0.0;
    double end = 0.0;
    KalGe::getStartAndEndPar(*m_curve, start, end);
    // The tangent follows the curve from its start to its end, whichever way its parameter runs.
    const double sense = end >= start ? 1.0 : -1.0;
    ZyGeVector3dArray derivatives;
    m_startPoint = m_curve->evalPoint(start, 1, derivatives);
    // A parameter running from 5 down to 2 gives a sense of -1, which turns the derivative into
    // the direction of travel.
    m_startDir = derivatives.isEmpty() ? ZyGeVector3d() : (derivatives[0] * sense).normal();
    // The array is emptied so that the test for the end tangent cannot be met by the derivative
    // left from the start.
    derivatives.setLogicalLength(0);
    m_endPoint = m_curve->evalPoint(end, 1, derivatives);
    m_endDir = derivatives.isEmpty() ? ZyGeVector3d() : (derivatives[0] * sense).normal();
}
