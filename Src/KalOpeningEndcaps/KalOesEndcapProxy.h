// The caps of one wall endcap style, read once for a cutting run into plain outlines by component index, with
// the style's return offset and the extent of the caps laid out one after the other across the wall.
#pragma once

#include "KalOpeningEndcaps/KalOesCaps.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGeBoundBlock2d.h"

class KalStreamHosk;

class KalOesEndcapProxy {
public:
    // Reads the style; one that does not open gives a proxy without caps.
    explicit KalOesEndcapProxy(ZyDbObjectId endcapStyleId);
    KalOesEndcapProxy(const KalOesEndcapProxy&) = delete;
    KalOesEndcapProxy& operator=(const KalOesEndcapProxy&) = delete;

    // Reads the style again; the open's status when it fails, eInvalidInput when two caps name one
    // component (the first is kept).
    [[nodiscard]] Hosk::ErrorStatus set(ZyDbObjectId endcapStyleId);
    // Adds a copy of every cap whose component the map does not hold yet.
    void getCaps(KalOesCapMap& caps) const;
    const KalOesCapMap& caps() const { return m_caps; }
    // Streams the caps in component order.
    void draw(KalStreamHosk& stream) const;
    // The straight distance between the outline's ends; 0 for an empty one.
    static double ecPlineHeight(const KalGePolyline2d& outline);

    double returnOffset = 0.0;
    ZyGeBoundBlock2d extents;
    ZyDbObjectId endcapStyleId;

private:
    KalOesCapMap m_caps;
};
