// One end of a wall section at a joint of the cleanup graph. The joint owns its connections; the section
// points to the two that hold its ends.
#pragma once

#include "ZyGeArrays.h"
#include "ZyGeVector2d.h"

class KalWallJoint;
class KalWallSection;

class KalWallConnection {
public:
    KalWallConnection() = default;
    KalWallConnection(const KalWallConnection&) = delete;
    KalWallConnection& operator=(const KalWallConnection&) = delete;
    ~KalWallConnection() = default;

    // Inserts the elevation in ascending order, unless one lies within the global point tolerance of it.
    void insertElevationVariation(double elevation);
    // Inserts every elevation of this end into the array under the same rule: the union of several ends.
    void getElevationVariations(ZyGeDoubleArray& elevations) const;
    const ZyGeDoubleArray& elevationVariations() const { return m_elevationVariations; }

    KalWallSection* section = nullptr;
    KalWallJoint* joint = nullptr;
    // True for the section's start.
    bool isStart = false;
    // The unit tangent at this end, pointing from the joint into the section; graph coordinates.
    ZyGeVector2d direction;

private:
    // Ascending world elevations at which the wall's layout changes at this end; the first and the last give
    // the vertical extent of the end.
    ZyGeDoubleArray m_elevationVariations;
};
