// Streams that collect the curves of one selection marker, for object snaps and intersections: a curve is
// kept when it is drawn under the marker, and every curve is kept for the marker 0, which means everything,
// or when the entity's markers, or those of the representation drawing it, are not reliable.
#pragma once

#include "Display/KalStreamCurves.h"

#include <cstdint>
#include <vector>

class KalStreamMarkedCurves : public KalStreamCurves {
public:
    KalStreamMarkedCurves(ZyDbDatabase* database, std::int64_t marker);

    std::int64_t selectionMarker() const { return m_marker; }
    bool hasReliableGsMarkers() const { return m_reliableMarkers; }
    void setHasReliableGsMarkers(bool reliable) { m_reliableMarkers = reliable; }

    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override;
    void streamWcs(const ZyGiArc& arc) override;
    using KalStreamCurves::streamWcs;

private:
    bool keeps() const;

    std::int64_t m_marker;
    bool m_reliableMarkers = true;
};

class KalStreamOSnap : public KalStreamMarkedCurves {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamOSnap);

    KalStreamOSnap(ZyDbDatabase* database, std::int64_t gsSelectionMark)
        : KalStreamMarkedCurves(database, gsSelectionMark)
    {
    }
    std::int64_t gsSelectionMark() const { return selectionMarker(); }

    // The curves' end points, middles and arc centres, in the order drawn.
    std::vector<ZyGePoint3d> endPoints() const;
    std::vector<ZyGePoint3d> midPoints() const;
    std::vector<ZyGePoint3d> centers() const;
};

class KalStreamIntersect : public KalStreamMarkedCurves {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamIntersect);

    KalStreamIntersect(ZyDbDatabase* database, std::int64_t gsSelectionMarker)
        : KalStreamMarkedCurves(database, gsSelectionMarker)
    {
    }
    std::int64_t gsSelectionMarker() const { return selectionMarker(); }
};
