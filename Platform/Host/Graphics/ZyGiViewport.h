// The current viewport of a drawing. It has no window: it only holds what decides how entities are shown,
// the display configuration and the view direction. The direction points from the model at the viewer, so a
// plan looks down along -Z with the direction (0, 0, 1).
#pragma once

#include "ZyGiTypes.h"

#include "ZyGeVector3d.h"

class ZyGiViewport {
public:
    ZyGiObjectId displayConfiguration() const { return m_displayConfiguration; }
    void setDisplayConfiguration(ZyGiObjectId configuration) { m_displayConfiguration = configuration; }

    const ZyGeVector3d& viewDirection() const { return m_viewDirection; }
    // A zero vector is refused and leaves the direction as it was; others are stored as unit vectors.
    bool setViewDirection(const ZyGeVector3d& direction);

private:
    ZyGiObjectId m_displayConfiguration = kZyGiNullId;
    ZyGeVector3d m_viewDirection{0.0, 0.0, 1.0};
};
