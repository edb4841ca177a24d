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

    // Whether this end's straight section, ending on the straight bar that barEnd at the same joint belongs to,
    // leaves the bar steeply: one section's width out from the joint, its line rises across the bar by the bar's
    // width on the side the section leaves on. A bar drawn along its near face, or clear of it, asks a rise as from
    // the middle of a bar so thick, since the section's line leaves that face at once while its layers lie over the
    // bar as along a centred one. So does any bar whose near face lies nearer the joint than its middle, where the
    // section ends there alone, or beside other walls that close round the joint's point with it: the faces bounding
    // each two of them meet at or near the point, so that none of them carries the section's layers away from it, and
    // they lie over the bar as alone. Beside walls that do not, the rise asked is only that to a near face off the
    // point. Reaching the near face just there counts as clear, so that rounding does not decide by placement at the
    // angle where it does. A curved section or bar is never so judged.
    bool leavesStraightBarSteeply(const KalWallConnection& barEnd, bool alone) const;
    // Whether this end's section, ending on the straight bar that barEnd at the same joint belongs to, comes clear of
    // the bar at its far end: both edges of its strip there, at the section's widths, lie on or beyond the bar's near
    // face, on the side the section leaves the bar on. A curved section is judged by its strip at its far end alone.
    // Such a section, like one leaving the bar steeply, stands out of the bar as a stem; one that does neither lies
    // along the bar or on it.
    bool farEndClearsStraightBar(const KalWallConnection& barEnd) const;

    KalWallSection* section = nullptr;
    KalWallJoint* joint = nullptr;
    // True for the section's start.
    bool isStart = false;
    // The unit tangent at this end, pointing from the joint into the section; graph coordinates.
    ZyGeVector2d direction;

private:
    // Whether this end's section and every other wall ending at the joint on its side of the bar that barEnd
    // belongs to close round the joint's point: of each two, the steeper has no layer on its side away from the bar
    // and the shallower none on the bar's side, or so little that the faces bounding the two, a hair off the point,
    // meet within the bar no deeper across it from the point than its middle. The section leaves the bar towards
    // leaving.
    bool closesRoundThePointWithWallsBeside(const KalWallConnection& barEnd, const ZyGeVector2d& leaving) const;

    // Ascending world elevations at which the wall's layout changes at this end; the first and the last give
    // the vertical extent of the end.
    ZyGeDoubleArray m_elevationVariations;
};
