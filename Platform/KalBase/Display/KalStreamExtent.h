// A stream that measures the world extents of what is drawn: exact for lines and arcs, the vertices for
// bodies, the base point for text and the boundary for hatches. The extents may be read in the middle of a
// draw; empty extents have their minimum above their maximum.
#pragma once

#include "Display/KalStreamHosk.h"

#include "ZyGePoint3d.h"

#include <vector>

class KalStreamExtent : public KalStreamHosk {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamExtent);

    explicit KalStreamExtent(ZyDbDatabase* database = nullptr);

    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override;
    void streamWcs(const ZyGiArc& arc) override;
    void streamWcs(const Moldex::Body& body) override;
    // The body goes whole; its colours are not this stream's concern.
    void streamWcs(const Moldex::Body& body, const KalStreamColorToPropsMap*) override { streamWcs(body); }
    void streamWcs(const ZyGiText& text) override;
    void streamWcs(const ZyGiHatch& hatch) override;

    bool isEmpty() const { return m_min.x > m_max.x; }
    const ZyGePoint3d& minPoint() const { return m_min; }
    const ZyGePoint3d& maxPoint() const { return m_max; }
    void reset();
    // The block path of the first entity that added to the extents.
    const std::vector<ZyDbObjectId>& getEntBlockRefPath() const { return m_firstBlockPath; }

private:
    void addPoint(const ZyGePoint3d& point);

    ZyGePoint3d m_min;
    ZyGePoint3d m_max;
    std::vector<ZyDbObjectId> m_firstBlockPath;
};
