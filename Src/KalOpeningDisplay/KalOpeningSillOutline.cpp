/*
 * Works out how much wall lies behind and in front of an opening's frame, and draws a sill or
 * threshold as separate line segments. The measuring opens the opening's anchor and closes it
 * again on both ways out. The drawing pushes display properties and pops them after the last edge.
 * The two functions share no state; a distance from the first has the meaning of toFace in the
 * second.
 */
#include "KalOpeningDisplay/KalOpeningSillOutline.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalWall/KalDbWall.h"

#include "Anchors/KalDbAnchor.h"
#include "Display/KalStreamHosk.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <array>
#include <cmath>
#include <utility>
#include <vector>

bool KalOpeningSillOutline::distancesToWallFaces(const KalDbOpeningBase& opening, ZyDbObjectId wallId,
                                                 double frameDepth, double& toBack, double& toFront)
{
    toBack = 0.0;
    toFront = 0.0;
    KalDbAnchor* anchor = opening.openAnchor();
    const auto* toCurve = KalDbAnchorEntToCurve::cast(anchor);
    if (toCurve == nullptr) {
        opening.closeAnchor(anchor);
        return false;
    }
    double width = 0.0;
    // For a wall the width is taken at the opening's own height, so the location first goes into
    // the wall's coordinates. For other curves wallId plays no part.
    if (KalDbAnchorOpeningBaseToWall::cast(anchor) != nullptr) {
        ZyDbObjectPointer<KalDbWall> wall(wallId.isNull() ? toCurve->curveId() : wallId, ZyDb::kForRead);
        if (wall) {
            ZyGePoint3d location = opening.location();
            location.transformBy(wall->getEcsInverse());
            width = wall->widthAtElevation(location.z);
        }
    } else {
        width = toCurve->curveImp()->curveWidth(toCurve->openReferencedCurve());
    }
    const double offset = toCurve->curveImp()->anchorY().calcYOffset(width, frameDepth, 0.0);
    // Together the two make up the wall width less the frame depth: width 10, depth 4 and offset 0
    // give 1 behind and 5 in front, offset -2 gives 3 and 3.
    toBack = width / 2.0 - frameDepth - offset;
    toFront = width / 2.0 + offset;
    if (toCurve->flipY()) {
        std::swap(toBack, toFront);
    }
    // A frame that stands out of the wall gives a negative distance, which counts as no wall:
    // width 4, depth 6 and offset -3 give -1 on both sides, so both become 0.
    toBack = std::max(toBack, 0.0);
    toFront = std::max(toFront, 0.0);
    opening.closeAnchor(anchor);
    return true;
}

void KalOpeningSillOutline::draw(KalStreamHosk& stream, const KalDispCompEnt* component, const std::wstring& name,
                                 const KalDbOpeningBase& opening, double faceY, double toFace, double extension,
                                 double depth, double sign, bool anchored)
{
    if (component == nullptr || !stream.pushDisplayProps(component, std::string(name.begin(), name.end()))) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    ZyGePoint3d start(0, faceY, 0);
    double narrowing = 0.0;
    const double reach = toFace + depth;
    // An outline that does not reach out of the wall starts inside the jambs; its outer corners stay.
    if (reach <= tolerance) {
        // With frame width 2, extension 1 and rough width 10, the start moves to x = 2 and the
        // extension grows to 3, so the outer corners still fall at x = -1 and x = 11.
        const double frameWidth = opening.frameWidth();
        start.x += frameWidth;
        extension += frameWidth;
        narrowing = 2.0 * frameWidth;
    }
    double band = toFace;
    double nosing = depth;
    // Without an extension the band and the nosing lie on one line, and a negative depth would run
    // back over the band. One edge of the net length replaces them: toFace 3 and depth -1 give
    // band 0 and nosing 2.
    if (std::fabs(extension) <= tolerance && depth < 0.0) {
        band = 0.0;
        nosing = reach;
    }
    const ZyGeVector3d across(0, sign, 0);
    const ZyGeVector3d along(1, 0, 0);
    const ZyGePoint3d p1 = start + across * band;
    const ZyGePoint3d p2 = p1 - along * extension;
    const ZyGePoint3d p3 = p2 + across * nosing;
    const ZyGePoint3d p4 = p3 + along * (2.0 * extension + opening.roughWidth() - narrowing);
    const ZyGePoint3d p5 = p4 - across * nosing;
    const ZyGePoint3d p6 = p5 - along * extension;
    const ZyGePoint3d p7 = p6 - across * band;
    const bool throughWall = !anchored;
    const bool alongFace = !(anchored && extension > tolerance);
    // Each corner with whether the edge that leads to it shows.
    const std::array<std::pair<ZyGePoint3d, bool>, 8> corners = {{{start, false},
                                                                  {p1, throughWall},
                                                                  {p2, alongFace},
                                                                  {p3, true},
                                                                  {p4, true},
                                                                  {p5, true},
                                                                  {p6, alongFace},
                                                                  {p7, throughWall}}};
    // Corners that coincide with the one before are dropped together with their flag, so that no
    // edge of zero length is streamed.
    std::vector<std::pair<ZyGePoint3d, bool>> kept;
    for (const auto& corner : corners) {
        if (kept.empty() || !corner.first.isEqualTo(kept.back().first)) {
            kept.push_back(corner);
        }
    }
    for (std::size_t index = 1; index < kept.size(); ++index) {
        if (kept[index].second) {
            stream.stream(kept[index - 1].first, kept[index].first);
        }
    }
    stream.popDisplayProps();
}
