// The radial patterns of muntins: concentric arched bands around a hub, spokes fanning out of it and rows of
// bars in the straight part below the arch; the same for round-top window panes, with a quick drawing of its
// own.
#include "KalMuntins/KalMuntinsUtils.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>

namespace {

using HubCenter = KalMuntinsBlock::HubCenter;

// Spokes and the discs that cut them reach this many pane widths from the hub, beyond any pane.
constexpr double kSpokeReach = 4.0;
const double kCos45 = std::cos(KalAngle::kRad45);
const double kSin45 = std::sin(KalAngle::kRad45);

// One row of the hub table: where a quarter band starts and which way it is mirrored, where the spokes meet
// and the angle from which their fan opens.
struct HubRow {
    double quarterSignX;
    double quarterSignY;
    double fanStartAngle;
};
constexpr HubRow kHubRows[] = {
    {+1.0, +1.0, KalAngle::kRad0},   // bottom left
    {+1.0, -1.0, KalAngle::kRad270}, // top left
    {+1.0, +1.0, KalAngle::kRad180}, // top centre
    {-1.0, -1.0, KalAngle::kRad180}, // top right
    {-1.0, +1.0, KalAngle::kRad90},  // bottom right
    {+1.0, +1.0, KalAngle::kRad0},   // bottom centre
};

const HubRow& hubRow(HubCenter center)
{
    return kHubRows[center <= KalMuntinsBlock::kBottomCenter ? center : KalMuntinsBlock::kBottomLeft];
}

bool hubOnBottomEdge(HubCenter center)
{
    return center == KalMuntinsBlock::kBottomLeft || center == KalMuntinsBlock::kBottomRight ||
           center == KalMuntinsBlock::kBottomCenter;
}

bool hubOnLeftEdge(HubCenter center)
{
    return center == KalMuntinsBlock::kBottomLeft || center == KalMuntinsBlock::kTopLeft;
}

bool fanIsRotated(HubCenter center)
{
    return center != KalMuntinsBlock::kBottomLeft && center != KalMuntinsBlock::kBottomCenter;
}

bool hasBottomBar(KalArch::WindowType type)
{
    return type == KalArch::kWindowPicture || type == KalArch::kWindowSingleHung || type == KalArch::kWindowTransom ||
           type == KalArch::kWindowSingleCasement;
}

// Chains lines and three-point arcs into a ring, leaving out lines of no length (legs of a band that springs
// from its hub line).
class BandBuilder {
public:
    void line(const ZyGePoint2d& start, const ZyGePoint2d& end)
    {
        if (!start.isEqualTo(end)) {
            m_ring->insertSegmentAt(m_ring->count(),
                                    std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeLineSeg2d>(start, end)));
        }
    }
    void arc(const ZyGePoint2d& start, const ZyGePoint2d& middle, const ZyGePoint2d& end)
    {
        m_ring->insertSegmentAt(m_ring->count(),
                                std::make_unique<KalGeSegment2d>(std::make_unique<ZyGeCircArc2d>(start, middle, end)));
    }
    std::unique_ptr<KalGeRing> take() { return std::move(m_ring); }

private:
    std::unique_ptr<KalGeRing> m_ring = std::make_unique<KalGeRing>();
};

// Replaces the profile by the result of the operation when it gives one.
void replaceWhenMade(std::unique_ptr<KalGeProfile>& profile, std::unique_ptr<KalGeProfile> result)
{
    if (result != nullptr) {
        profile = std::move(result);
    }
}

} // namespace

KalMuntinsUtils::Fan KalMuntinsUtils::fan(bool half) const
{
    return half ? Fan{m_width / 2.0, KalAngle::kPi} : Fan{m_width, KalAngle::kHalfPi};
}

double KalMuntinsUtils::hubLineY(HubCenter center) const
{
    return hubOnBottomEdge(center) ? m_minY : m_maxY;
}

std::unique_ptr<KalGeProfile> KalMuntinsUtils::fanDisc(bool half, double radius, double rotation,
                                                       const ZyGePoint2d& center)
{
    auto disc = std::make_unique<KalGeProfile>();
    if (half) {
        disc->createSemiCircle(radius, rotation, center);
    } else {
        disc->createQuarterCircle(radius, rotation, center);
    }
    return disc;
}

std::unique_ptr<KalGeProfile> KalMuntinsUtils::unitedSpokes(const ZyGePoint2d& hub, double startAngle,
                                                            double fanAngle) const
{
    std::unique_ptr<KalGeProfile> spokes;
    const double step = fanAngle / (m_spokes + 1);
    for (int k = 1; k <= m_spokes; ++k) {
        std::unique_ptr<KalGeProfile> spoke = bar(kSpokeReach * m_width, m_muntinWidth, startAngle + k * step, hub);
        if (spokes == nullptr) {
            spokes = std::move(spoke);
        } else {
            // A failed union keeps the spokes united so far.
            replaceWhenMade(spokes, spokes->unionWith(*spoke, kClipTolerance));
        }
    }
    return spokes;
}

std::unique_ptr<KalGeProfile>
KalMuntinsUtils::createRadialMuntinProfileWithExtendedHeight(double span, double height, double radius,
                                                             const ZyGeVector2d& origin, bool half, bool solid,
                                                             bool plain, HubCenter center) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double w = m_muntinWidth;
    if (std::fabs(span) <= tolerance || std::fabs(height) <= tolerance || w <= tolerance) {
        return nullptr;
    }
    // The legs run from the hub line to the spring line; the arc's centre lies on the spring line.
    const double legs = height - radius;
    // With a solid hub the band is filled: the inner arc or ring becomes the straight spring line.
    const bool filled = solid && !plain;
    BandBuilder band;
    bool mirrored = false;
    if (half) {
        const double k = center == KalMuntinsBlock::kBottomCenter ? 1.0 : -1.0;
        mirrored = k < 0.0;
        const double springing = k * legs;
        band.line({0.0, 0.0}, {w, 0.0});
        band.line({w, 0.0}, {w, springing});
        if (filled) {
            band.line({w, springing}, {span - w, springing});
        } else {
            band.arc({w, springing}, {span / 2.0, k * (height - w)}, {span - w, springing});
        }
        band.line({span - w, springing}, {span - w, 0.0});
        band.line({span - w, 0.0}, {span, 0.0});
        band.line({span, 0.0}, {span, springing});
        band.arc({span, springing}, {span / 2.0, k * height}, {0.0, springing});
        band.line({0.0, springing}, {0.0, 0.0});
    } else {
        const HubRow& row = hubRow(center);
        const double sx = row.quarterSignX;
        const double sy = row.quarterSignY;
        mirrored = center == KalMuntinsBlock::kTopLeft || center == KalMuntinsBlock::kBottomRight;
        const ZyGePoint2d innerFoot((span - w) * sx, 0.0);
        band.line(innerFoot, {span * sx, 0.0});
        band.line({span * sx, 0.0}, {span * sx, legs * sy});
        band.arc({span * sx, legs * sy}, {radius * kCos45 * sx, (legs + radius * kSin45) * sy}, {0.0, height * sy});
        if (filled) {
            band.line({0.0, height * sy}, {0.0, legs * sy});
            band.line({0.0, legs * sy}, {(span - w) * sx, legs * sy});
        } else {
            band.line({0.0, height * sy}, {0.0, (height - w) * sy});
            band.arc({0.0, (height - w) * sy}, {(radius - w) * kCos45 * sx, (legs + (radius - w) * kSin45) * sy},
                     {(span - w) * sx, legs * sy});
        }
        band.line({(span - w) * sx, legs * sy}, innerFoot);
    }
    std::unique_ptr<KalGeRing> ring = band.take();
    if (mirrored && ring->area() < 0.0) {
        ring->reverse();
    }
    ring->translateBy(origin);
    auto profile = std::make_unique<KalGeProfile>();
    static_cast<void>(profile->addRing(std::move(ring)));
    return profile;
}

void KalMuntinsUtils::getRadialPatternMuntinProfsWithExRectPattern(bool clip, bool plain, bool half, HubCenter center,
                                                                   Profiles& profiles) const
{
    const double w = m_muntinWidth;
    const double hubRadius = m_hubRadius;
    const Fan fanOfPane = fan(half);
    const double fanRadius = fanOfPane.radius;
    const double hubLine = hubLineY(center);
    const double bandOriginX = hubOnLeftEdge(center) ? m_minX : m_maxX;
    const double centerX = (m_minX + m_maxX) / 2.0;

    // The concentric lites of the fan, each as wide radially as the others.
    if (m_columns > 0) {
        const double span = plain ? fanRadius : fanRadius - hubRadius;
        const double lite = (span - (m_columns - 1) * w) / m_columns;
        const double step = lite + w;
        const double firstHeight = plain ? m_height - fanRadius : m_height - fanRadius + hubRadius;
        const double firstSpan = plain ? 0.0 : (half ? 2.0 * hubRadius : hubRadius);
        if (step > w) {
            for (int k = 1; k < m_columns; ++k) {
                const double bandSpan = half ? firstSpan + 2.0 * k * step : firstSpan + k * step;
                const ZyGeVector2d origin(half ? centerX - bandSpan / 2.0 : bandOriginX, hubLine);
                emit(createRadialMuntinProfileWithExtendedHeight(bandSpan, firstHeight + k * step,
                                                                 half ? bandSpan / 2.0 : bandSpan, origin, half, false,
                                                                 plain, center),
                     clip, profiles);
            }
        }
    }
    if (!plain) {
        const double bandHeight = m_height - fanRadius + hubRadius;
        const ZyGeVector2d origin(half ? centerX - hubRadius : bandOriginX, hubLine);
        emit(createRadialMuntinProfileWithExtendedHeight(half ? 2.0 * hubRadius : hubRadius, bandHeight, hubRadius,
                                                         origin, half, m_hubStyle == KalMuntinsBlock::kSolidHub, plain,
                                                         center),
             clip, profiles);
    }
    // Rows in the straight part, from the hub line towards the spring line.
    if (m_rows > 0) {
        const bool upwards = hubOnBottomEdge(center);
        const double start = upwards ? m_minY - w / 2.0 : m_maxY + w / 2.0;
        const double pitch = (m_height - fanRadius - m_rows * w) / m_rows + w;
        for (int k = 1; k <= m_rows; ++k) {
            const double y = upwards ? start + k * pitch : start - k * pitch;
            emit(bar(m_width, w, 0.0, ZyGePoint2d(centerX, y)), clip, profiles);
        }
    }
    if (m_spokes <= 0) {
        return;
    }
    // The spokes meet on the spring line: in the middle for a half fan, at the pane's side for a quarter.
    const HubRow& row = hubRow(center);
    ZyGePoint2d hub;
    if (half) {
        hub.set(centerX,
                center == KalMuntinsBlock::kTopCenter ? m_minY + m_width / 2.0 : m_minY + m_height - m_width / 2.0);
    } else {
        const bool right = center == KalMuntinsBlock::kTopRight || center == KalMuntinsBlock::kBottomRight;
        const bool top = center == KalMuntinsBlock::kTopLeft || center == KalMuntinsBlock::kTopRight;
        hub.set(right ? m_maxX : m_minX, top ? m_minY + m_width : m_minY + m_height - m_width);
    }
    const double rotation = fanIsRotated(center) ? row.fanStartAngle : 0.0;
    std::unique_ptr<KalGeProfile> spokes = unitedSpokes(hub, row.fanStartAngle, fanOfPane.angle);
    // Cut to the fan, then to the pane; a failed fan cut leaves the spokes whole.
    const std::unique_ptr<KalGeProfile> fanCut = fanDisc(half, kSpokeReach * m_width, rotation, hub);
    if (std::unique_ptr<KalGeProfile> inFan = spokes->intersectWith(*fanCut, kClipTolerance)) {
        spokes = std::move(inFan);
        replaceWhenMade(spokes, clipped(*spokes));
    }
    if (!plain) {
        const auto hubDisc = [&](double radius) -> std::unique_ptr<KalGeProfile> {
            std::unique_ptr<KalGeProfile> disc = fanDisc(half, radius, rotation, hub);
            return clip ? clipped(*disc) : std::move(disc);
        };
        if (std::unique_ptr<KalGeProfile> disc = hubDisc(hubRadius)) {
            replaceWhenMade(spokes, spokes->unionWith(*disc, kClipTolerance));
        }
        if (m_hubStyle != KalMuntinsBlock::kSolidHub) {
            // What is left is a hub ring one muntin wide, with the spokes inside it removed.
            if (std::unique_ptr<KalGeProfile> inner = hubDisc(hubRadius - w)) {
                replaceWhenMade(spokes, spokes->subtractProfile(*inner, kClipTolerance));
            }
        }
    }
    profiles.push_back(std::move(spokes));
}

void KalMuntinsUtils::getRadialPatternMuntinProfilesForRoundTop(bool plain, bool half, KalArch::WindowType windowType,
                                                                Profiles& profiles) const
{
    const double w = m_muntinWidth;
    const Fan fanOfPane = fan(half);
    const ZyGePoint2d hub(half ? (m_minX + m_maxX) / 2.0 : m_minX, m_minY);
    std::unique_ptr<KalGeProfile> spokes;
    if (m_spokes > 0) {
        spokes = unitedSpokes(hub, 0.0, fanOfPane.angle);
        replaceWhenMade(spokes, clipped(*spokes));
    }
    if (!plain) {
        std::unique_ptr<KalGeProfile> disc = fanDisc(half, m_hubRadius, 0.0, hub);
        std::unique_ptr<KalGeProfile> inner =
            m_hubStyle == KalMuntinsBlock::kOpenHub ? fanDisc(half, m_hubRadius - w, 0.0, hub) : nullptr;
        if (spokes != nullptr) {
            replaceWhenMade(spokes, spokes->unionWith(*disc, kClipTolerance));
            if (inner != nullptr) {
                replaceWhenMade(spokes, spokes->subtractProfile(*inner, kClipTolerance));
            }
            profiles.push_back(std::move(spokes));
        } else if (inner != nullptr) {
            if (std::unique_ptr<KalGeProfile> ring = disc->subtractProfile(*inner, kClipTolerance)) {
                profiles.push_back(std::move(ring));
            }
        } else {
            profiles.push_back(std::move(disc));
        }
    } else if (spokes != nullptr) {
        profiles.push_back(std::move(spokes));
    }
    // Rings between the lites, all lites equally wide; they are not clipped.
    if (m_columns > 0) {
        const double start = plain ? 0.0 : m_hubRadius;
        const double lite = (fanOfPane.radius - start - (m_columns - 1) * w) / m_columns;
        for (int k = 1; k < m_columns; ++k) {
            const double radius = start + lite + w / 2.0 + (k - 1) * (lite + w);
            auto ring = std::make_unique<KalGeProfile>();
            if (half) {
                ring->createSemiCircularRing(radius, w, 0.0, hub);
            } else {
                ring->createQuarterCircularRing(radius, w, 0.0, hub);
            }
            profiles.push_back(std::move(ring));
        }
    }
    if (hasBottomBar(windowType)) {
        emit(bar(m_width, w, 0.0, ZyGePoint2d((m_minX + m_maxX) / 2.0, m_minY + w)), true, profiles);
    }
}

void KalMuntinsUtils::drawWindowTopPaneRadialPatternMuntinsQuick(KalStreamHosk* stream, bool plain,
                                                                 KalOpenShape::ShapeType paneShape,
                                                                 KalArch::WindowType windowType, Levels levels) const
{
    if (m_spokes == 0 && m_columns < 2) {
        return;
    }
    const double w = m_muntinWidth;
    const bool half = paneShape == KalOpenShape::kRound || paneShape == KalOpenShape::kHalfRound;
    const Fan fanOfPane = fan(half);
    const ZyGePoint2d hub(half ? (m_minX + m_maxX) / 2.0 : m_minX, m_minY);
    const double span = plain ? fanOfPane.radius : fanOfPane.radius - m_hubRadius;
    const double pitch = m_columns > 0 ? span / m_columns : 0.0;
    const auto drawArc = [&](double radius) {
        ZyGePoint3d center(hub.x, hub.y, 0.0);
        ZyGeCircArc3d arc(center, ZyGeVector3d::kZAxis, ZyGeVector3d::kXAxis, radius, 0.0, fanOfPane.angle);
        drawMuntinArc(arc, center, levels, stream, false);
    };
    // The hub's outer edge, which also ends the spokes.
    const ZyGeCircArc2d hubEdge(hub, m_hubRadius + w / 2.0, 0.0, fanOfPane.angle);
    if (!plain) {
        drawArc(m_hubRadius + w / 2.0);
        if (m_hubStyle == KalMuntinsBlock::kOpenHub) {
            drawArc(m_hubRadius - w / 2.0);
        }
    }
    if (m_columns >= 2) {
        double radius = plain ? 0.0 : m_hubRadius - w / 2.0;
        for (int k = 1; k < m_columns; ++k) {
            radius += pitch;
            drawArc(radius - w / 2.0);
            drawArc(radius + w / 2.0);
        }
    }
    for (int k = 1; k <= m_spokes; ++k) {
        const double angle = k * fanOfPane.angle / (m_spokes + 1);
        const ZyGePoint2d outer = hub + ZyGeVector2d(std::cos(angle), std::sin(angle)) * fanOfPane.radius;
        const ZyGePoint2d opposite =
            hub + ZyGeVector2d(std::cos(angle + KalAngle::kPi), std::sin(angle + KalAngle::kPi)) * fanOfPane.radius;
        const ZyGeVector2d along = (opposite - outer).normal();
        const ZyGeVector2d across = along.perpVector() * (w / 2.0);
        for (const ZyGeVector2d& side : {across, -across}) {
            const ZyGeLineSeg2d edge(outer + side, opposite + side);
            std::vector<ZyGeLineSeg2d> pieces;
            clipMuntinLineSegment(edge, m_pane, pieces);
            for (const ZyGeLineSeg2d& piece : pieces) {
                ZyGePoint2d end = piece.endPoint();
                if (!plain) {
                    // A spoke with a hub stops at the hub's edge; one that misses the edge is drawn whole.
                    int count = 0;
                    ZyGePoint2d first;
                    ZyGePoint2d second;
                    if (hubEdge.intersectWith(edge, count, first, second) && count > 0) {
                        end = first;
                    }
                }
                drawMuntinLine(piece.startPoint(), end, levels, stream, false);
            }
        }
    }
    if (hasBottomBar(windowType)) {
        drawMuntinLine(ZyGePoint2d(m_minX, m_minY), ZyGePoint2d(m_maxX, m_minY), levels, stream, false);
        std::vector<ZyGeLineSeg2d> pieces;
        clipMuntinLineSegment(ZyGeLineSeg2d(ZyGePoint2d(m_minX, m_minY - w), ZyGePoint2d(m_maxX, m_minY - w)), m_pane,
                              pieces);
        for (const ZyGeLineSeg2d& piece : pieces) {
            drawMuntinLine(piece.startPoint(), piece.endPoint(), levels, stream, false);
        }
    }
}
