/*
 * Cuts profiles along level or upright lines and builds the transforms that place the pieces. The
 * four cuts share one helper and differ in the direction of the line and the tag of the new edges.
 * The source profile is not altered, and each piece belongs to the caller. The frame's own methods
 * work out where an awning is divided and whether a head is present.
 */
#include "KalWindowDisplay/KalWindowPanes.h"

#include "ZyGeContext.h"
#include "ZyGeVector2d.h"
#include "ZyGeVector3d.h"

#include <cmath>
#include <numbers>

namespace KalWindowPanes {

namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// The part of the profile on the left of the directed line, its new edges tagged; null when nothing is left.
std::unique_ptr<KalGeProfile> cut(const KalGeProfile& profile, const ZyGePoint2d& point, const ZyGeVector2d& direction,
                                  CutTag tag)
{
    std::unique_ptr<KalGeProfile> piece = profile.split(point, direction);
    // Slivers count as nothing, so callers see null and not a pane without area. The sign of the
    // area is ignored.
    if (piece == nullptr || piece->isEmpty() || std::fabs(piece->area()) <= ZyGeContext::gTol.equalPoint()) {
        return nullptr;
    }
    // Edges tagged by an earlier cut keep their tag, since just those at `kCutEdge` are changed: a
    // sash cut below the straight top and then above the middle carries both tags.
    piece->modifySegmentPositions(kCutEdge, tag);
    return piece;
}

} // namespace

std::unique_ptr<KalGeProfile> above(const KalGeProfile& profile, double y)
{
    // The kept side is on the left of the direction: along +x that is up, along -x down, along +y
    // towards smaller x and along -y towards larger x.
    return cut(profile, ZyGePoint2d(0.0, y), ZyGeVector2d(1.0, 0.0), kAboveCut);
}

std::unique_ptr<KalGeProfile> below(const KalGeProfile& profile, double y)
{
    return cut(profile, ZyGePoint2d(0.0, y), ZyGeVector2d(-1.0, 0.0), kBelowCut);
}

std::unique_ptr<KalGeProfile> leftOf(const KalGeProfile& profile, double x)
{
    return cut(profile, ZyGePoint2d(x, 0.0), ZyGeVector2d(0.0, 1.0), kLeftOfCut);
}

std::unique_ptr<KalGeProfile> rightOf(const KalGeProfile& profile, double x)
{
    return cut(profile, ZyGePoint2d(x, 0.0), ZyGeVector2d(0.0, -1.0), kRightOfCut);
}

const ZyGeMatrix3d& upright()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const ZyGeMatrix3d turn = ZyGeMatrix3d::rotation(kQuarterTurn, ZyGeVector3d::kXAxis);
    return turn;
}

ZyGeMatrix3d move(double x, double y, double z)
{
    return ZyGeMatrix3d::translation(ZyGeVector3d(x, y, z));
}

ZyGeMatrix3d aboutX(double angle, const ZyGePoint3d& through)
{
    return ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kXAxis, through);
}

ZyGeMatrix3d aboutY(double angle, const ZyGePoint3d& through)
{
    return ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kYAxis, through);
}

double Frame::awningCut(KalOpenShape::ShapeType shape) const
{
    switch (shape) {
    case KalOpenShape::kRound:
    case KalOpenShape::kHalfRound:
        // With a height of 60, a width of 30 and a frame of 2, this cuts at 47, a quarter round at
        // 32, an arch with a rise of 10 at 52 and a rectangle at 32.
        return height - width * kHalf + frame;
    case KalOpenShape::kQuarterRound:
        return height - width + frame;
    case KalOpenShape::kArched:
    case KalOpenShape::kTrapezoid:
    case KalOpenShape::kGothic:
    case KalOpenShape::kPeakPentagon:
        return height - rise + frame;
    case KalOpenShape::kCustom:
        // The inside starts at the frame, so nothing lies below this cut: the whole inside becomes
        // the fixed upper pane.
        return frame;
    case KalOpenShape::kRect:
    case KalOpenShape::kOval:
    case KalOpenShape::kIsocTriangle:
    case KalOpenShape::kRightTriangle:
    case KalOpenShape::kOctagon:
    case KalOpenShape::kHexagon:
    case KalOpenShape::kCircle:
        break;
    }
    return height * kHalf + frame;
}

bool Frame::hasHead() const
{
    return std::fabs(straightTop - height) > ZyGeContext::gTol.equalPoint();
}

} // namespace KalWindowPanes
