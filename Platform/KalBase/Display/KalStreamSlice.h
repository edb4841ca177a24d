// A stream that slices the bodies drawn by a plane: it collects them as KalStreamCollectBodies does and gives
// their section as a profile in the plane's own origin and axes, outer rings counter-clockwise. A plane that
// lies in a top or bottom face gives that face; a plane that misses gives no profile. Runs of cylinder facets
// come back as arcs, and the cut of a hidden face as invisible segments.
#pragma once

#include "Display/KalStreamCollectBodies.h"

#include "ZyGePlane.h"

#include <memory>

class KalGeProfile;

class KalStreamSlice : public KalStreamCollectBodies {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamSlice);

    KalStreamSlice(ZyDbDatabase* database, const ZyGePlane& plane);
    ~KalStreamSlice() override;

    const ZyGePlane& plane() const { return m_plane; }
    void setPlane(const ZyGePlane& plane) { m_plane = plane; }

    // Fills the profile of the section, or null when nothing was cut; false when the bodies cannot be united or
    // the modeler fails the slice.
    [[nodiscard]] bool getProfile(std::unique_ptr<KalGeProfile>& profile);

private:
    ZyGePlane m_plane;
};
