// The straight-sided shapes: rectangle, trapezoid, peaked pentagon, two triangles, octagon and hexagon. Each is
// a list of vertices in ring order and the position of the edge that leaves each vertex.
#include "KalOpeningShapes/KalOpenShapes.h"

#include "KalOpeningShapes/KalShapeOutline.h"

#include "Objects/KalRegistration.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Positions name the frame member an edge belongs to, not its slope. Slanted edges therefore share
// a position with a straight neighbour, and one position may appear on several edges of a ring.
constexpr std::int32_t kSill = KalGeSegment2d::kPositionBottom;
constexpr std::int32_t kStartJamb = KalGeSegment2d::kPositionMinusX;
constexpr std::int32_t kEndJamb = KalGeSegment2d::kPositionPlusX;
constexpr std::int32_t kHead = KalGeSegment2d::kPositionTop;

// The legs of the 45-degree corners of a regular octagon in a square of side 1: 1 / (1 + sqrt 2) * sqrt 1/2,
// as the decimals that stored shapes were built with.
constexpr double kOctagonCornerDivisor = 2.414213562373;
// Applied in calculateShapeProfile as side / divisor * factor, which comes to about 0.2929 of the
// side. Changing the digits would move the vertices of every octagon against those already built.
constexpr double kOctagonCornerFactor = 0.7071067811865;
// tan 30 degrees: the horizontal leg of a 60-degree hexagon corner per unit of half height.
constexpr double kHexagonCornerFactor = 0.5773502691896;
// The share of the height that a repair gives a rise that is too small, and one that is too large.
constexpr double kRepairedRiseShare = 0.25;
// For a height of 100, a missing rise becomes 25 and an excessive one becomes 80.
constexpr double kRepairedLargeRiseShare = 0.8;

using Vertex = std::pair<double, double>;

// The closed polygon through the vertices (relative to the offsets), edge i taking positions[i].
void addPolygon(KalGeProfile& profile, double xOffset, double yOffset, std::initializer_list<Vertex> vertices,
                std::initializer_list<std::int32_t> positions)
{
    // The offsets are added once here, so the vertex lists below can be written as if the
    // lower-left corner of the box were at (0, 0).
    std::vector<ZyGePoint2d> points;
    for (const Vertex& vertex : vertices) {
        points.emplace_back(xOffset + vertex.first, yOffset + vertex.second);
    }
    KalShapeOutline::RingBuilder ring;
    std::size_t index = 0;
    // One position per vertex is required. With four vertices, edge 3 runs from point 3 to point
    // (3 + 1) % 4 = 0 and closes the ring; a shorter position list would leave the ring open, a
    // longer one would read past the last point.
    for (const std::int32_t position : positions) {
        ring.line(points[index], points[(index + 1) % points.size()], position);
        ++index;
    }
    ring.finish(profile);
}

bool riseBelowHeight(double width, double height, double rise)
{
    // The rise must stay more than the tolerance below the height, since the shapes put a vertex
    // at height - rise. With height 10 and rise 10 that vertex would fall on the sill and the jamb
    // below it would have no length.
    return width > 0.0 && height > 0.0 && rise > 0.0 && rise < height - KalTol::sLoose;
}

} // namespace

// The constructor registered with each class is what createShapeObject reaches through desc() and
// create(). A class registered without it could not be created by its type and would end up as a
// rectangle.
ZYRX_DEFINE_MEMBERS(KalOpenRect, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenTrapezoid, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenPeakPentagon, KalOpenShape,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenIsocTriangle, KalOpenShape,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenRightTriangle, KalOpenShape,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenOctagon, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalOpenHexagon, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

void KalOpenRect::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                        KalGeProfile& profile) const
{
    // Counterclockwise from the lower-left corner, the order that the other polygons here follow
    // too. The position lists depend on it: edge 0 is the bottom, edge 1 the right side.
    addPolygon(profile, xOffset, yOffset, {{0.0, 0.0}, {width, 0.0}, {width, height}, {0.0, height}},
               {kSill, kEndJamb, kHead, kStartJamb});
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenRect);

bool KalOpenTrapezoid::shapeIsValid() const
{
    return riseBelowHeight(width(), height(), rise());
}

void KalOpenTrapezoid::getValidShapeParams(double& width, double& height, double& rise) const
{
    // The base goes first because both rise repairs multiply the height, which must be above 0 by
    // then. A height of 0 with a rise of 0 becomes height 36 and rise 9.
    KalOpenShape::getValidShapeParams(width, height, rise);
    if (rise <= KalTol::sLoose) {
        rise = height * kRepairedRiseShare;
    }
    // This also catches a rise equal to the height: 12 over a height of 10 becomes 8, and so does
    // 10.
    if (height <= rise) {
        rise = kRepairedLargeRiseShare * height;
    }
}

void KalOpenTrapezoid::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                             KalGeProfile& profile) const
{
    // The rise comes from the stored parameters while width and height come from the caller, so
    // the drop of the head stays the same at any size asked for. With rise 20, a height of 80
    // gives a right side of 60 and a height of 84 one of 64.
    addPolygon(profile, xOffset, yOffset, {{0.0, 0.0}, {width, 0.0}, {width, height - rise()}, {0.0, height}},
               {kSill, kEndJamb, kHead, kStartJamb});
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenTrapezoid);

bool KalOpenPeakPentagon::shapeIsValid() const
{
    return riseBelowHeight(width(), height(), rise());
}

void KalOpenPeakPentagon::getValidShapeParams(double& width, double& height, double& rise) const
{
    // The height has to be repaired before the rise is taken as a share of it, as in the
    // trapezoid.
    KalOpenShape::getValidShapeParams(width, height, rise);
    if (rise <= KalTol::sLoose) {
        rise = height * kRepairedRiseShare;
    }
    // Unlike the trapezoid's, this repair lets a rise equal to the height stand.
    if (height < rise) {
        rise = kRepairedLargeRiseShare * height;
    }
}

void KalOpenPeakPentagon::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                                KalGeProfile& profile) const
{
    // The height at which the jambs end and the two sloping head edges start. Width 40, height 100
    // and rise 25 give jambs up to 75 and the peak at (20, 100).
    const double springing = height - rise();
    addPolygon(profile, xOffset, yOffset,
               {{0.0, 0.0}, {width, 0.0}, {width, springing}, {width / 2.0, height}, {0.0, springing}},
               {kSill, kEndJamb, kHead, kHead, kStartJamb});
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenPeakPentagon);

void KalOpenIsocTriangle::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                                KalGeProfile& profile) const
{
    // No edge is a head: the two slopes meet at the apex and count as the jambs of their sides.
    addPolygon(profile, xOffset, yOffset, {{0.0, 0.0}, {width, 0.0}, {width / 2.0, height}},
               {kSill, kEndJamb, kStartJamb});
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenIsocTriangle);

void KalOpenRightTriangle::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                                 KalGeProfile& profile) const
{
    // The right angle is at the lower left. The slope from (width, 0) to (0, height) counts as the
    // end jamb, and there is no head.
    addPolygon(profile, xOffset, yOffset, {{0.0, 0.0}, {width, 0.0}, {0.0, height}}, {kSill, kEndJamb, kStartJamb});
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenRightTriangle);

void KalOpenOctagon::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                           KalGeProfile& profile) const
{
    // The smaller side sets the corner, so two corners always fit along either side. A box of 100
    // by 60 gives a corner of about 17.57: the slanted edges and the vertical sides are then about
    // 24.85 long, while the bottom and top stretch to about 64.85.
    const double corner = std::min(width, height) / kOctagonCornerDivisor * kOctagonCornerFactor;
    addPolygon(profile, xOffset, yOffset,
               {{corner, 0.0},
                {width - corner, 0.0},
                {width, corner},
                {width, height - corner},
                {width - corner, height},
                {corner, height},
                {0.0, height - corner},
                {0.0, corner}},
               {kSill, kSill, kEndJamb, kHead, kHead, kHead, kStartJamb, kSill});
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenOctagon);

void KalOpenHexagon::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                           KalGeProfile& profile) const
{
    // Half of the smaller side is where the two pointed ends have their tips: a y value in the
    // wide branch, an x value in the other.
    const double half = std::min(width, height) / 2.0;
    const double leg = kHexagonCornerFactor * half;
    // A wide box points left and right, and both slopes at an end count as that side's jamb. A box
    // of 100 by 60 has half 30 and leg about 17.32, so the sill runs from 17.32 to 82.68.
    if (width > height) {
        addPolygon(profile, xOffset, yOffset,
                   {{leg, 0.0}, {width - leg, 0.0}, {width, half}, {width - leg, height}, {leg, height}, {0.0, half}},
                   {kSill, kEndJamb, kEndJamb, kHead, kStartJamb, kStartJamb});
    } else {
        // A tall or square box points down and up: the lower slopes count as sill and the upper
        // ones as head, leaving the vertical sides as jambs.
        addPolygon(profile, xOffset, yOffset,
                   {{half, 0.0}, {width, leg}, {width, height - leg}, {half, height}, {0.0, height - leg}, {0.0, leg}},
                   {kSill, kEndJamb, kHead, kHead, kStartJamb, kSill});
    }
}

KAL_DEFINE_STANDARD_ASSEMBLY_PROFILE(KalOpenHexagon);
