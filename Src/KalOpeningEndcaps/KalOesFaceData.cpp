#include "KalOpeningEndcaps/KalOesFaceData.h"

#include "KalDoor/KalDbDoorStyle.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWindow/KalDbWindowStyle.h"

#include "Anchors/KalDbAnchor.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeProfile.h"

#include "Moldex/HostConversions.h"

#include "ZyGeCircArc3d.h"

#include <algorithm>

namespace {

// A straight wall's openings are cut this many wall widths deep, so that they go through it whatever their
// place across it.
constexpr double kStraightCutDepthWidths = 10.0;
// A curved wall's openings reach at most this share of the wall's radius through it.
constexpr double kCurvedCutDepthRadiusShare = 1.0 / 3.0;

double cutDepthFor(const KalDbWall& wall)
{
    if (wall.wallType() == KalImpWall::kStraightWall) {
        return kStraightCutDepthWidths * wall.width();
    }
    double depth = wall.width();
    if (wall.wallType() == KalImpWall::kCurvedWall) {
        // Sweeps stand out of a curved wall's faces by the width of their profiles.
        for (int index = 0; index < wall.customGeometryCount(); ++index) {
            const auto* sweep = KalWallCustomGeometrySweep::cast(wall.getCustomGeometryComponent(index));
            const KalDbObjectPointer<KalDbProfileDef> profile(sweep != nullptr ? sweep->profileId() : ZyDbObjectId(),
                                                              ZyDb::kForRead);
            ZyGePoint2d minimum;
            ZyGePoint2d maximum;
            if (profile.openStatus() == Hosk::eOk && profile->getExtents(minimum, maximum)) {
                depth += maximum.x - minimum.x;
            }
        }
        const std::unique_ptr<ZyGeCurve3d> base = wall.baseCurve();
        if (base != nullptr && base->type() == ZyGe::kCircArc3d) {
            depth = std::min(depth, static_cast<const ZyGeCircArc3d&>(*base).radius() * kCurvedCutDepthRadiusShare);
        }
    }
    return depth;
}

} // namespace

KalOesFaceData::KalOesFaceData() = default;

KalOesFaceData::KalOesFaceData(const KalDbGeo& opening, const KalDbWall& wall, bool anchorData)
    : openingId(opening.objectId()), openingClass(opening.isA())
{
    ZyGeMatrix3d wallEcs;
    wall.getEcs(wallEcs);
    const Moldex::Transf3d toWall = Moldex::toMoldex(wallEcs.inverse());
    const double depth = cutDepthFor(wall);
    const auto* base = KalDbOpeningBase::cast(&opening);
    if (base != nullptr) {
        const bool filler = KalDbOpenFiller::cast(&opening) != nullptr;
        if (filler) {
            styleId = opening.styleId();
        }
        cutBody = std::make_unique<Moldex::Body>();
        if (base->getCutBody(*cutBody, depth, true, filler ? wall.objectId() : ZyDbObjectId()) == Hosk::eOk) {
            cutBody->transform(toWall);
        } else {
            cutBody.reset();
        }
        if (const std::unique_ptr<KalOpenShape> shape = base->openShape()) {
            extractProfileFrom(*shape, opening);
        }
        extractShapeTypeFrom(opening);
    }
    if (!anchorData) {
        return;
    }
    opening.getEcs(openingEcs);
    anchorId = opening.anchorId();
    if (!anchorId.isNull()) {
        const ZyRxClass* anchorClass = anchorId.objectClass();
        if (anchorClass != KalDbAnchorOpeningBaseToWall::desc() &&
            anchorClass != KalDbAnchorWinAssemblyToWall::desc()) {
            return;
        }
    }
    extractAnchorData(opening);
    const KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(anchorId, ZyDb::kForRead);
    if (anchor.openStatus() == Hosk::eOk) {
        openingEndcapStyleId = anchor->openingEndcapStyleId();
    }
}

KalOesFaceData::~KalOesFaceData() = default;

void KalOesFaceData::extractProfileFrom(KalOpenShape& shape, const KalDbGeo& opening)
{
    profile = std::make_unique<KalGeProfile>();
    if (KalDbOpening::cast(&opening) != nullptr) {
        shape.getFlatProfile(*profile);
    } else {
        static_cast<void>(shape.getBodyCutProfile(*profile, measureToOutsideFrame(opening)));
    }
    shapeParameters = {shape.width(), shape.height(), shape.rise(), shape.frameWidth(), shape.frameDepth()};
    doorShape = shape.isDoor() != 0;
}

void KalOesFaceData::extractShapeTypeFrom(const KalDbGeo& opening)
{
    // Doors and windows take the shape of their styles; without a style the type stays as it was.
    if (const KalDbOpening* bare = KalDbOpening::cast(&opening)) {
        shapeType = bare->shapeType();
        return;
    }
    if (const KalDbObjectPointer<KalDbDoorStyle> doorStyle(styleId, ZyDb::kForRead);
        doorStyle.openStatus() == Hosk::eOk) {
        shapeType = doorStyle->doorShape();
    } else if (const KalDbObjectPointer<KalDbWindowStyle> windowStyle(styleId, ZyDb::kForRead);
               windowStyle.openStatus() == Hosk::eOk) {
        shapeType = windowStyle->windowShape();
    }
}

void KalOesFaceData::extractAnchorData(const KalDbGeo& /*opening*/)
{
    const KalDbObjectPointer<KalDbAnchorEntToCurve> anchor(anchorId, ZyDb::kForRead);
    if (anchor.openStatus() != Hosk::eOk) {
        return;
    }
    flipX = anchor->flipX();
    flipY = anchor->flipY();
    flipZ = anchor->flipZ();
    const KalAnchorToCurveY& across = anchor->curveImp()->anchorY();
    offsetType = across.offsetType();
    measureToType = across.measureTo();
    offsetDistance = across.distance();
}

bool KalOesFaceData::measureToOutsideFrame(const KalDbGeo& opening)
{
    const KalDbOpenFiller* filler = KalDbOpenFiller::cast(&opening);
    return filler != nullptr && filler->storingRoughDimensions();
}
