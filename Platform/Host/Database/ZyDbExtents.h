#pragma once

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include <algorithm>

// An axis-aligned box in world coordinates, as an entity reports its extents. A new box is empty and takes
// the first point it is given as both corners.
class ZyDbExtents {
public:
    ZyDbExtents() = default;
    ZyDbExtents(const ZyGePoint3d& minPoint, const ZyGePoint3d& maxPoint) { set(minPoint, maxPoint); }

    bool isEmpty() const { return mEmpty; }
    const ZyGePoint3d& minPoint() const { return mMin; }
    const ZyGePoint3d& maxPoint() const { return mMax; }

    // The box of the two corners, in any order.
    void set(const ZyGePoint3d& first, const ZyGePoint3d& second)
    {
        mEmpty = true;
        addPoint(first);
        addPoint(second);
    }
    void addPoint(const ZyGePoint3d& point)
    {
        if (mEmpty) {
            mMin = mMax = point;
            mEmpty = false;
            return;
        }
        mMin.set(std::min(mMin.x, point.x), std::min(mMin.y, point.y), std::min(mMin.z, point.z));
        mMax.set(std::max(mMax.x, point.x), std::max(mMax.y, point.y), std::max(mMax.z, point.z));
    }
    void addExt(const ZyDbExtents& other)
    {
        if (other.mEmpty)
            return;
        addPoint(other.mMin);
        addPoint(other.mMax);
    }
    // The box of the eight transformed corners, which holds the transformed contents.
    void transformBy(const ZyGeMatrix3d& matrix)
    {
        if (mEmpty)
            return;
        const ZyGePoint3d low = mMin;
        const ZyGePoint3d high = mMax;
        mEmpty = true;
        constexpr int kCorners = 8;
        for (int corner = 0; corner < kCorners; ++corner) {
            ZyGePoint3d point((corner & 1) ? high.x : low.x, (corner & 2) ? high.y : low.y,
                              (corner & 4) ? high.z : low.z);
            addPoint(point.transformBy(matrix));
        }
    }

private:
    ZyGePoint3d mMin;
    ZyGePoint3d mMax;
    bool mEmpty = true;
};
