// The panes of a window in 3D: the inside of its frame, cut by straight lines into the pieces that its sashes
// fill, and the transforms that stand a piece up in the window and move it as it opens.
//
// A piece lies in profile space: x to the right along the window, y up, its depth along +z. A cut keeps the part
// of the profile on the left of a directed line and leaves the profile whole, so several pieces can be cut from
// one profile. The edges that a cut makes are tagged with the side of the cut the piece lies on.
#pragma once

#include "KalOpeningShapes/KalOpenShape.h"

#include "Profiles/KalGeProfile.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include <cstdint>
#include <memory>

namespace KalWindowPanes {

constexpr double kHalf = 0.5;
constexpr double kFullPercent = 100.0;

// The segment positions that the edges of a cut take on each piece.
enum CutTag : std::int32_t {
    kCutEdge = 0,
    kRightOfCut = 4,
    kLeftOfCut = 5,
    kBelowCut = 6,
    kAboveCut = 7,
};

// The part of the profile above the line y, below it, left of the line x or right of it; null when the cut
// leaves nothing on that side.
std::unique_ptr<KalGeProfile> above(const KalGeProfile& profile, double y);
std::unique_ptr<KalGeProfile> below(const KalGeProfile& profile, double y);
std::unique_ptr<KalGeProfile> leftOf(const KalGeProfile& profile, double x);
std::unique_ptr<KalGeProfile> rightOf(const KalGeProfile& profile, double x);

// Stands a piece up: the turn by +90 degrees about x that takes (x, y, z) to (x, -z, y).
const ZyGeMatrix3d& upright();
ZyGeMatrix3d move(double x, double y, double z);
// Turns by the angle (radians) about an axis parallel to x or y through the point.
ZyGeMatrix3d aboutX(double angle, const ZyGePoint3d& through);
ZyGeMatrix3d aboutY(double angle, const ZyGePoint3d& through);

// The inside of the frame of the window being drawn, and the sizes that its panes are cut and placed by.
struct Frame {
    // One ring in profile space, the inside starting at `frame` on both axes.
    KalGeProfile inside;
    double frame = 0.0;    // f: the frame width where it counts, never negative
    double rawFrame = 0.0; // the frame width as stored
    double depth = 0.0;    // frame depth
    double sashWidth = 0.0;
    double sashDepth = 0.0;
    double percent = 0.0; // opening percent in effect
    double angle = 0.0;   // radians, of hinged and pivoting panes at the percent: a quarter turn when fully open
    double width = 0.0;   // W, inside the frame
    double height = 0.0;  // H, inside the frame
    double pseudoRise = 0.0;
    double straightTop = 0.0;    // t: the top of the straight part of the inside
    double straightMiddle = 0.0; // m: the middle of the straight part
    double rise = 0.0;           // of the window's shape
    double leafWidth = 0.0;      // the lower sash of the uneven hung types

    // The depths of the panes: hinged and pivoting ones centred in the frame, fixed hung and sliding ones in
    // front of its middle, moving hung and sliding ones behind it.
    ZyGeMatrix3d centred() const { return move(0.0, (depth + sashDepth) * kHalf, 0.0); }
    ZyGeMatrix3d fixedHung() const { return move(0.0, depth * kHalf, 0.0); }
    ZyGeMatrix3d slidingHung(double up) const { return move(0.0, depth * kHalf + sashDepth, up); }
    // Where an awning is cut into its fixed upper pane and its hinged lower one, by the proportions of the
    // window's shape: at half the height, below a round head or the rise, or at the frame for a custom shape.
    double awningCut(KalOpenShape::ShapeType shape) const;
    // Whether the inside reaches above its straight part, so that a hung or sliding window has a fixed head.
    bool hasHead() const;
};

} // namespace KalWindowPanes
