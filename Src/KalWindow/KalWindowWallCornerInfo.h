// The corner that a corner window turns: the window's own wall (the current wall) and the one wall that meets
// it at the end the window runs past (the connected wall). Points and directions are in the window's
// coordinates unless a field says otherwise; lengths are drawing units, angles radians about +Z.
//
// The window builds it and keeps it until its caches are cleared; callers get a constant pointer and never
// delete it. The wall utilities build the same record for a wall end, in world coordinates.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

class KalWindowWallCornerInfo {
public:
    KalWindowWallCornerInfo() = default;
    KalWindowWallCornerInfo(const KalWindowWallCornerInfo&) = default;
    KalWindowWallCornerInfo& operator=(const KalWindowWallCornerInfo&) = default;
    virtual ~KalWindowWallCornerInfo() = default;

    // The corner lies at the start of the current wall.
    bool cornerAtWallStart = false;
    // The corner lies on the side of the window's local origin; the legs are swapped then.
    bool cornerAtWindowStart = false;
    // Where the centre curves of the two walls meet, at the window's elevation.
    ZyGePoint3d cornerPoint;
    // The directions in which each wall leaves the joint.
    ZyGeVector3d currentWallDirection;
    ZyGeVector3d connectedWallDirection;
    // Whether each wall meets the joint with its start.
    bool currentWallJoinsAtStart = false;
    bool connectedWallJoinsAtStart = false;
    // From the current wall's direction to the connected wall's, in [0, 2 pi).
    double cornerAngle = 0.0;
    // The rotation by (cornerAngle - pi) about Z through the corner point: it carries what lies on the current
    // wall onto the connected wall. The second is the same rotation in world coordinates.
    ZyGeMatrix3d connectedWallTransform;
    ZyGeMatrix3d connectedWallTransformWcs;
    ZyDbObjectId currentWallId;
    ZyDbObjectId connectedWallId;
    double currentWallWidth = 0.0;
    double connectedWallWidth = 0.0;
    // How much of the window's rough width lies along each wall.
    double currentLegLength = 0.0;
    double connectedLegLength = 0.0;
    // The legs are split along the bisector of the corner angle.
    bool useAngularBisectorSplit = true;
};
