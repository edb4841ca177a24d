// The plan outline of a swept component, for the straight and the curved wall: one ring per stretch where the
// sweep's profile meets the cut plane, between the two offsets of the stretch and along the whole wall,
// mitred as the sweep's ends are. A mitred end edge is hidden, since the sweep runs on into its neighbour.
#include "KalWall/KalImpWallArc.h"
#include "KalWall/KalImpWallLinear.h"

#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>
#include <memory>

namespace {

// Angles within this of 0 give square, visible ends.
constexpr double kSquareAngle = 1e-8;
// The markers of a component's outline: 1000 per component, then the local code of the edge.
constexpr std::int32_t kMarkersPerComponent = 1000;
constexpr std::int32_t kStartEdgeCode = 1000;
constexpr std::int32_t kEndEdgeCode = 1100;
constexpr std::int32_t kSecondSideCode = 1200;
constexpr std::int32_t kFirstSideCode = 1300;

// The tangent of a mitre angle, 0 for a square end.
double mitreSlope(double angle)
{
    return std::fabs(angle) <= kSquareAngle ? 0.0 : std::tan(angle);
}

void addEdge(KalGeRing& ring, std::unique_ptr<ZyGeCurve2d> curve, std::int32_t marker, bool visible)
{
    std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeCompSegment>(std::move(curve));
    static_cast<KalGeCompSegment&>(*segment).setGsMarker(marker);
    segment->setVisible(visible);
    static_cast<void>(ring.addSegment(segment, true));
}

// What a linear and an arc wall's swept plan share: the offset pairs where the sweep is cut at the elevation,
// the component's first marker, and the mitre slope and visibility of the sweep's start and end edges.
struct SweptPlanCut {
    ZyGeDoubleArray pairs;
    std::int32_t base = 0;
    double startSlope = 0.0;
    double endSlope = 0.0;
    bool startVisible = false;
    bool endVisible = false;

    // Two offsets at least bound a stretch.
    bool cutsAnything() const { return pairs.length() >= 2; }
};

// The sweep's status when it cannot be cut. When the cut finds a stretch, the profile is made anew, empty;
// otherwise it stays as it was.
Hosk::ErrorStatus cutSweep(const KalImpWall& wall, int componentIndex, double elevation, const KalDbWallStyle& style,
                           const KalWallCustomGeometrySweep& sweep, SweptPlanCut& cut,
                           std::unique_ptr<KalGeProfile>& profile)
{
    if (const Hosk::ErrorStatus status = sweep.getProfileParamsAtCutPlane(elevation, wall.dbWall(), &style, cut.pairs);
        status != Hosk::eOk) {
        return status;
    }
    if (!cut.cutsAnything()) {
        return Hosk::eOk;
    }
    profile = std::make_unique<KalGeProfile>();
    cut.base = kMarkersPerComponent * componentIndex;
    cut.startSlope = mitreSlope(sweep.startAngle());
    cut.endSlope = mitreSlope(sweep.endAngle());
    cut.startVisible = std::fabs(sweep.startAngle()) <= kSquareAngle;
    cut.endVisible = std::fabs(sweep.endAngle()) <= kSquareAngle;
    return Hosk::eOk;
}

} // namespace

Hosk::ErrorStatus KalImpWallLinear::getSweptComponentPlanView(int componentIndex, double elevation,
                                                              const KalDbWallStyle& style,
                                                              const KalWallCustomGeometrySweep& sweep,
                                                              std::unique_ptr<KalGeProfile>& profile) const
{
    SweptPlanCut cut;
    if (const Hosk::ErrorStatus status = cutSweep(*this, componentIndex, elevation, style, sweep, cut, profile);
        status != Hosk::eOk || !cut.cutsAnything()) {
        return status;
    }
    const double wallLength = length();
    for (int index = 0; index + 1 < cut.pairs.length(); index += 2) {
        const double first = cut.pairs[index];
        const double second = cut.pairs[index + 1];
        const ZyGePoint2d a(-first * cut.startSlope, first);
        const ZyGePoint2d b(-second * cut.startSlope, second);
        const ZyGePoint2d c(wallLength + second * cut.endSlope, second);
        const ZyGePoint2d d(wallLength + first * cut.endSlope, first);
        auto ring = std::make_unique<KalGeRing>();
        addEdge(*ring, std::make_unique<ZyGeLineSeg2d>(a, b), cut.base + kStartEdgeCode, cut.startVisible);
        addEdge(*ring, std::make_unique<ZyGeLineSeg2d>(b, c), cut.base + kSecondSideCode, true);
        addEdge(*ring, std::make_unique<ZyGeLineSeg2d>(c, d), cut.base + kEndEdgeCode, cut.endVisible);
        addEdge(*ring, std::make_unique<ZyGeLineSeg2d>(d, a), cut.base + kFirstSideCode, true);
        static_cast<void>(profile->addRing(ring));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallArc::getSweptComponentPlanView(int componentIndex, double elevation,
                                                           const KalDbWallStyle& style,
                                                           const KalWallCustomGeometrySweep& sweep,
                                                           std::unique_ptr<KalGeProfile>& profile) const
{
    SweptPlanCut cut;
    if (const Hosk::ErrorStatus status = cutSweep(*this, componentIndex, elevation, style, sweep, cut, profile);
        status != Hosk::eOk || !cut.cutsAnything()) {
        return status;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The side arc at an offset to the wall's left: towards the centre unless the wall runs against its arc,
    // lengthened at each end as the mitre there asks. The wall starts at the stored arc's start unless it is
    // reversed.
    const auto sideArc = [&](double offset) {
        ZyGeCircArc2d arc(ZyGePoint2d(0.0, m_radius), m_reversed ? m_radius + offset : m_radius - offset, 0.0,
                          m_sweepAngle, -ZyGeVector2d::kYAxis);
        const double atStoredStart = offset * (m_reversed ? cut.endSlope : cut.startSlope);
        const double atStoredEnd = offset * (m_reversed ? cut.startSlope : cut.endSlope);
        double from = arc.startAng();
        double to = arc.endAng();
        if (atStoredStart != 0.0) {
            from = arc.paramAtLength(from, atStoredStart, false, tolerance);
        }
        if (atStoredEnd != 0.0) {
            to = arc.paramAtLength(to, atStoredEnd, true, tolerance);
        }
        arc.setAngles(from, to);
        return arc;
    };
    for (int index = 0; index + 1 < cut.pairs.length(); index += 2) {
        const ZyGeCircArc2d first = sideArc(cut.pairs[index]);
        const ZyGeCircArc2d second = sideArc(cut.pairs[index + 1]);
        auto ring = std::make_unique<KalGeRing>();
        // The stored arc's start is the wall's start unless the wall is reversed.
        const bool storedStartVisible = m_reversed ? cut.endVisible : cut.startVisible;
        const bool storedEndVisible = m_reversed ? cut.startVisible : cut.endVisible;
        const ZyGeCircArc2d& outgoing = m_reversed ? first : second;
        const ZyGeCircArc2d& returning = m_reversed ? second : first;
        const std::int32_t outgoingCode = m_reversed ? kFirstSideCode : kSecondSideCode;
        const std::int32_t returningCode = m_reversed ? kSecondSideCode : kFirstSideCode;
        addEdge(*ring, std::make_unique<ZyGeLineSeg2d>(returning.startPoint(), outgoing.startPoint()),
                cut.base + kStartEdgeCode, storedStartVisible);
        addEdge(*ring, std::make_unique<ZyGeCircArc2d>(outgoing), cut.base + outgoingCode, true);
        addEdge(*ring, std::make_unique<ZyGeLineSeg2d>(outgoing.endPoint(), returning.endPoint()),
                cut.base + kEndEdgeCode, storedEndVisible);
        auto back = std::make_unique<ZyGeCircArc2d>(returning);
        back->reverseParam();
        addEdge(*ring, std::move(back), cut.base + returningCode, true);
        static_cast<void>(profile->addRing(ring));
    }
    return Hosk::eOk;
}
