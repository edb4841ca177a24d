// The openings that cut a wall's plan at an elevation, read once for the straight and the curved wall: each
// opening's plan cut profile in its own coordinates, the matrix that takes it into the wall's coordinates,
// its bottom and top, and the endcap styles of its two jambs.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePoint2d.h"

#include <memory>
#include <optional>
#include <vector>

class KalClippedWallSection;
class KalDbWallStyle;
class KalGePolyline2d;
class KalGeProfile;
class KalImpWall;

struct KalWallOpeningCut {
    ZyDbObjectId openingId;
    // The opening's place in the wall's list of openings.
    int listIndex = 0;
    // The plan cut profile in the opening's coordinates; toWall takes it into the wall's.
    std::unique_ptr<KalGeProfile> profile;
    ZyGeMatrix3d toWall;
    double bottom = 0.0;
    double top = 0.0;
    // The endcap styles of the jambs at the opening's start and end; null unless asked for.
    ZyDbObjectId startEndcapId;
    ZyDbObjectId endEndcapId;
};

// What the plan asks of the openings: the elevation of the plan and that of the display's cut plane, which
// openings count, whether door and window frames are cut, and whether the jambs take endcap styles.
struct KalWallOpeningCutRequest {
    double elevation = 0.0;
    double cutPlaneElevation = 0.0;
    bool includeCornerWindows = false;
    bool useOpeningEndcaps = false;
    bool cutDoorFrames = false;
    bool cutWindowFrames = false;
    bool alwaysCutBelow = false;
    bool alwaysCutBelowAbove = false;
    // The straight wall names itself to the opening's cut profile, the curved one does not.
    bool passWallId = false;
    // Cut through the whole rough opening, frames and all, whatever the opening's kind.
    bool wholeRoughOpening = false;
    // How far the cut profile reaches across the wall, in the widths that openingCutDepth gives.
    double depthInWidths = 1.0;
};

// The wall's openings that the request includes, in the order the wall lists them. transform takes world
// coordinates into the wall's. An opening that does not open is reported and left out, as is one of another
// kind or without a cut profile.
std::vector<KalWallOpeningCut> collectOpeningCuts(const KalImpWall& wall, const KalDbWallStyle& style,
                                                  const ZyGeMatrix3d& transform,
                                                  const KalWallOpeningCutRequest& request);

// The style's width for the wall's instance width, one unit where it is none: the depth that cut profiles
// reach across the wall.
double openingCutDepth(const KalImpWall& wall, const KalDbWallStyle& style);

// The extent along the wall of the outlines that its plan's pieces are cut from: the latest and earliest of
// their starts and of their ends, as x on a straight wall or angles on a curved one.
struct KalWallOutlineRange {
    double maxStart = 0.0;
    double minEnd = 0.0;
    double minStart = 0.0;
    double maxEnd = 0.0;
};

// Where an opening from one position to another cuts the outlines. An edge that is the opening's own jamb takes
// its endcap style and its cut; one that gives way to the outlines' first start or last end takes neither.
struct KalWallOpeningSpan {
    double from = 0.0;
    double to = 0.0;
    bool atOwnStart = false;
    bool atOwnEnd = false;
};

// The span an opening cuts from the outlines, none where it lies off them. Where their ends are staggered, as at
// a mitred corner or where a layer is cut back to a piece at the wall's far end, a jamb lying among their starts
// or among their ends is kept, so that the outlines reaching past it stay; only a jamb beyond every outline
// gives way to the outlines' own end. Positions closer than the tolerance are one.
std::optional<KalWallOpeningSpan> openingSpanOnOutlines(double from, double to, const KalWallOutlineRange& range,
                                                        double tolerance);

// A layer's closing at one end of the whole wall, from the face's end there to its twin's, with the corners between:
// the whole wall's own closing where it runs between exactly those two ends, the straight way between them where
// it does not or where there is no whole wall.
std::vector<ZyGePoint2d> layerClosingAtWallEnd(const KalClippedWallSection* whole, const KalGePolyline2d& face,
                                               const KalGePolyline2d& twin, int faceIndex, int twinIndex, bool atStart);
