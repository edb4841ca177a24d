// The bodies of an opening's shape: the cut in its wall, the frame, the stop and leaves with their glass. Each
// is extruded flat from its outline, its faces marked for materials, and stood up about the X axis.
#include "KalOpeningShapes/KalOpenShape.h"

#include "KalOpeningShapes/KalOpeningShapeStrings.h"
#include "KalOpeningShapes/KalShapeOutline.h"

#include "App/QuintorApp.h"
#include "Modeler/KalMaterialUtils.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "ZyDbPrintSink.h"
#include "ZyGeContext.h"
#include "ZyGeVector2d.h"
#include "ZyGeVector3d.h"

#include <cmath>

namespace {

// The extruded faces are marked as those of an object extruded along its Y axis, looking down -Z.
constexpr int kMarkingDirection = 1;
const ZyGeVector3d kMarkingVector(0.0, 0.0, -1.0);
// Profile extrusions follow arcs with the modeler's own facets; rings take no deviation.
constexpr double kProfileDeviation = -1.0;
constexpr double kRingDeviation = 0.0;

bool exceedsTolerance(double value)
{
    return std::fabs(value) > ZyGeContext::gTol.equalPoint();
}

// Outline's Y becomes world Z; an extrusion along +Z ends along -Y.
void standUp(Moldex::Body& body)
{
    body.rotate(KalAngle::kRad90, Moldex::Vector3d::kXDir);
}

// The prism of the outline along Z, its faces marked; false with the body empty when the outline does not
// extrude.
bool extrudeMarked(const KalGeProfile& outline, double length, Moldex::Body& body)
{
    if (outline.getExtrusion(body, ZyGeVector3d(0.0, 0.0, length), kProfileDeviation, KalOpenShape::kMaximumFacets,
                             false) != Hosk::eOk) {
        return false;
    }
    KalMaterialUtils::markExtrusionFacesForMaterials(outline, kMarkingVector, kMarkingDirection, body);
    return true;
}

// body minus the other; a modeler failure leaves the body as it was and reports nothing more than false.
bool subtract(Moldex::Body& body, const Moldex::Body& other)
{
    try {
        body -= other;
        return true;
    } catch (const Moldex::ErrorCode&) {
        return false;
    }
}

} // namespace

void KalOpenShape::getBodyCut(Moldex::Body& body, double depth, bool measureToOutsideFrame)
{
    KalGeProfile outline;
    if (!getBodyCutProfile(outline, measureToOutsideFrame)) {
        return;
    }
    outline.mirrorSegmentPositions();
    Moldex::Body cut;
    if (!extrudeMarked(outline, depth, cut)) {
        return;
    }
    standUp(cut);
    body = std::move(cut);
}

void KalOpenShape::getBodyFrame(Moldex::Body& body, bool measureToOutsideFrame)
{
    if (!exceedsTolerance(m_frameWidth) || !exceedsTolerance(m_frameDepth)) {
        return;
    }
    KalGeProfile inside;
    KalGeProfile outside;
    if (!getFrameInsideProfile(inside, measureToOutsideFrame) ||
        !getFrameOutsideProfile(outside, measureToOutsideFrame)) {
        return;
    }
    KalShapeOutline::removeHolesOfSeveralRings(inside);
    KalShapeOutline::removeHolesOfSeveralRings(outside);
    inside.mirrorSegmentPositions();
    Moldex::Body opening;
    Moldex::Body frame;
    if (!extrudeMarked(inside, -m_frameDepth, opening) || !extrudeMarked(outside, -m_frameDepth, frame) ||
        !subtract(frame, opening)) {
        return;
    }
    standUp(frame);
    body = std::move(frame);
}

void KalOpenShape::getBodyStop(Moldex::Body& body, double stopWidth, double stopDepth, bool measureToOutsideFrame)
{
    if (!exceedsTolerance(stopWidth) || !exceedsTolerance(stopDepth)) {
        return;
    }
    KalGeProfile inside;
    if (!getFrameInsideProfile(inside, measureToOutsideFrame)) {
        return;
    }
    KalShapeOutline::removeHolesOfSeveralRings(inside);
    // The stop is the band stopWidth wide just inside the frame; a door has none along its sill.
    KalGeProfile band;
    for (const auto& ring : inside.rings()) {
        std::vector<double> distances;
        for (int index = 0; index < ring->count(); ++index) {
            distances.push_back(m_isDoor != 0 && KalShapeOutline::liesOnSill(*ring->segmentAt(index)) ? 0.0
                                                                                                      : -stopWidth);
        }
        std::vector<std::unique_ptr<KalGeRing>> offsetRings;
        if (ring->offsetNonuniform(distances, offsetRings) != Hosk::eOk || offsetRings.empty()) {
            zyutPrintText(KalRmCString(GetQuintorAppName(), kStopOffsetFailed).str());
            continue;
        }
        for (std::unique_ptr<KalGeRing>& offsetRing : offsetRings) {
            static_cast<void>(band.addRing(offsetRing));
        }
    }
    Moldex::Body stop;
    if (!extrudeMarked(inside, -stopDepth, stop)) {
        return;
    }
    band.mirrorSegmentPositions();
    Moldex::Body clear;
    if (!band.isEmpty() && extrudeMarked(band, -stopDepth, clear) && !subtract(stop, clear)) {
        return;
    }
    standUp(stop);
    body = std::move(stop);
}

void KalOpenShape::getBodyObject(KalGeProfile& profile, Moldex::Body& body, double depth, double glassThickness,
                                 KalGeProfile* outProfile, GlassBodies* glassBodies) const
{
    Moldex::Body leaf;
    if (extrudeMarked(profile, depth, leaf)) {
        standUp(leaf);
        body = std::move(leaf);
    }
    if (glassBodies != nullptr) {
        for (const auto& ring : profile.rings()) {
            if (ring->area() >= 0.0) {
                continue;
            }
            if (glassThickness <= depth) {
                for (int index = 0; index < ring->count(); ++index) {
                    ring->segmentAt(index)->setPosition(KalGeSegment2d::kPositionInner);
                }
            }
            auto glass = std::make_unique<Moldex::Body>();
            if (!ring->getExtrusion(*glass, ZyGeVector3d(0.0, 0.0, glassThickness), kRingDeviation, kMaximumFacets)) {
                continue;
            }
            KalGeProfile lite;
            static_cast<void>(lite.addRing(ring->cloneRing()));
            lite.mirrorSegmentPositions();
            KalMaterialUtils::markExtrusionFacesForMaterials(lite, kMarkingVector, kMarkingDirection, *glass);
            standUp(*glass);
            // In the middle of the leaf's depth.
            glass->translate(Moldex::Vector3d(0.0, -(depth / 2.0 - glassThickness / 2.0), 0.0));
            glassBodies->push_back(std::move(glass));
        }
    }
    if (outProfile != nullptr) {
        outProfile->transferRingsFrom(profile);
    }
}

void KalOpenShape::getBodyObject(Moldex::Body& body, double depth, double glassThickness, KalGeProfile* outProfile,
                                 GlassBodies* glassBodies) const
{
    KalGeProfile clear;
    getFlatProfile(clear);
    getBodyObject(clear, body, depth, glassThickness, outProfile, glassBodies);
}

void KalOpenShape::getBodyObject(Moldex::Body& body, double depth, double glassThickness, KalGeProfile* outProfile,
                                 GlassBodies* glassBodies, bool measureToOutsideFrame)
{
    KalGeProfile inside;
    if (!getFrameInsideProfile(inside, measureToOutsideFrame)) {
        return;
    }
    getBodyObject(inside, body, depth, glassThickness, outProfile, glassBodies);
}

void KalOpenShape::getBodyObjectSection(KalGeProfile& profile, Moldex::Body& body, double depth, double glassThickness,
                                        double startFraction, double endFraction, KalGeProfile* outProfile,
                                        GlassBodies* glassBodies) const
{
    const double frame = positiveFrameWidth();
    const double startX = m_width * startFraction + frame;
    const double endX = m_width * endFraction + frame;
    // Downwards through the start keeps what lies beyond it, upwards through the end what lies before it.
    std::unique_ptr<KalGeProfile> afterStart;
    if (startFraction > 0.0) {
        afterStart = profile.split(ZyGePoint2d(startX, 0.0), ZyGeVector2d(0.0, -1.0));
    }
    const KalGeProfile& beforeEndSource = afterStart != nullptr ? *afterStart : profile;
    std::unique_ptr<KalGeProfile> beforeEnd;
    if (endFraction < 1.0) {
        beforeEnd = beforeEndSource.split(ZyGePoint2d(endX, 0.0), ZyGeVector2d(0.0, 1.0));
    }
    KalGeProfile piece = beforeEnd != nullptr ? *beforeEnd : beforeEndSource;
    getBodyObject(piece, body, depth, glassThickness, outProfile, glassBodies);
}

void KalOpenShape::getBodyObjectSection(Moldex::Body& body, double depth, double glassThickness, double startFraction,
                                        double endFraction, KalGeProfile* outProfile, GlassBodies* glassBodies) const
{
    KalGeProfile clear;
    getFlatProfile(clear);
    getBodyObjectSection(clear, body, depth, glassThickness, startFraction, endFraction, outProfile, glassBodies);
}

void KalOpenShape::getBodyObjectSection(Moldex::Body& body, double depth, double glassThickness, double startFraction,
                                        double endFraction, KalGeProfile* outProfile, GlassBodies* glassBodies,
                                        bool measureToOutsideFrame)
{
    KalGeProfile inside;
    if (!getFrameInsideProfile(inside, measureToOutsideFrame)) {
        return;
    }
    getBodyObjectSection(inside, body, depth, glassThickness, startFraction, endFraction, outProfile, glassBodies);
}
