// One curve of an opening's outline in space, as the endcap engine sweeps along it: the curve with its cached
// ends and unit tangents, the edge of the opening it stands for (a segment position: 4 start jamb, 5 end jamb,
// 6 head, 7 sill, 0 unspecified), the wall endcap it was given and its neighbours in the closed chain.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyGeArrays.h"
#include "ZyGeBoundBlock3d.h"
#include "ZyGeCurve3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <memory>

class KalOesEndcapProxy;
class ZyGeLinearEnt3d;
class ZyGeMatrix3d;

class KalOesSegment3d {
public:
    KalOesSegment3d() = default;
    explicit KalOesSegment3d(std::unique_ptr<ZyGeCurve3d> curve);
    KalOesSegment3d(const KalOesSegment3d&) = delete;
    KalOesSegment3d& operator=(const KalOesSegment3d&) = delete;

    const ZyGeCurve3d* curve() const { return m_curve.get(); }
    void setCurve(std::unique_ptr<ZyGeCurve3d> curve);
    // Copies the curve, ends, tangents, endcap and position, not the neighbours; eInvalidInput when the other
    // segment has no curve.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const KalOesSegment3d& other);

    void transformBy(const ZyGeMatrix3d& transform);
    // Runs the curve the other way.
    void reverse();

    const ZyGePoint3d& startPoint() const { return m_startPoint; }
    const ZyGePoint3d& endPoint() const { return m_endPoint; }
    const ZyGeVector3d& startDir() const { return m_startDir; }
    const ZyGeVector3d& endDir() const { return m_endDir; }
    bool isLine() const;

    ZyGeBoundBlock3d boundBlock() const;
    void getSamplePoints(ZyGePoint3dArray& points, double deviation) const;
    void getSampleParams(ZyGeDoubleArray& params, double deviation) const;
    // Appends where the line meets a straight or arc segment, each point once; false for other curves and
    // when the line misses.
    bool intersectWith(const ZyGeLinearEnt3d& line, ZyGePoint3dArray& points) const;

    KalOesEndcapProxy* endcapProxy() const { return m_endcapProxy; }
    void setEndcapProxy(KalOesEndcapProxy* proxy) { m_endcapProxy = proxy; }
    int segmentPosition() const { return m_segmentPosition; }
    void setSegmentPosition(int position) { m_segmentPosition = position; }

    KalOesSegment3d* next() const { return m_next; }
    KalOesSegment3d* prev() const { return m_prev; }
    void setNext(KalOesSegment3d* next) { m_next = next; }
    void setPrev(KalOesSegment3d* prev) { m_prev = prev; }

private:
    void calcCachedValues();

    std::unique_ptr<ZyGeCurve3d> m_curve;
    ZyGePoint3d m_startPoint;
    ZyGePoint3d m_endPoint;
    ZyGeVector3d m_startDir;
    ZyGeVector3d m_endDir;
    KalOesEndcapProxy* m_endcapProxy = nullptr; // owned by the endcap cache of the cutting run
    int m_segmentPosition = 0;
    KalOesSegment3d* m_next = nullptr; // kept valid by the profile that holds both
    KalOesSegment3d* m_prev = nullptr;
};
