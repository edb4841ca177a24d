/*
 * Keeps how far a door or window is open, its leaf width and its rough-size flag, and works out
 * sizes, outline and cutting body from them. Width and height are stored once; the flag says
 * whether the frame is already counted in them, and the size methods add or subtract the frame to
 * suit. The cutting body is built from openShape(), and a frame depth can be taken from the host
 * wall through the anchor. Standard sizes and scaling pass through the checking setters, while
 * copying and reading fill the fields directly.
 */
#include "KalOpening/KalImpOpenFiller.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalWall/KalDbWall.h"

#include "App/QuintorApp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Overrides/KalOverride.h"
#include "Registry/KalRegDefs.h"
#include "Relations/KalObjReferenceMap.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <cmath>

KAL_DEFINE_MEMBERS(KalImpOpenFiller, KalImpOpeningBase,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent).withVersions(KalVersion::kCurrent, 1));

namespace {

// Records of version 40 and older store the open percent as a whole number.
constexpr std::int16_t kLastWholePercentVersion = 40;
// The body that cuts a door or window reaches far through the wall: eight wall widths and a quarter of the
// shape's width.
constexpr double kCutDepthPerWallWidth = 8.0;
constexpr double kCutDepthPerShapeWidth = 0.25;
constexpr double kHalf = 0.5;

} // namespace

Hosk::ErrorStatus KalImpOpenFiller::setOpenPercent(double percent)
{
    // NaN needs its own test because it compares false with both limits and would pass them. 0 and
    // 100 themselves are accepted.
    if (std::isnan(percent) || percent < 0.0 || percent > kFullyOpen) {
        return Hosk::eInvalidInput;
    }
    if (percent != m_openPercent) {
        assertParentWriteEnabled();
        // Recorded with the default change flags, whereas the leaf width and the rough-size switch
        // pass 0.
        recordParameterChanged(kOpenPercentParam, KalDbOpenFiller::desc());
        m_openPercent = percent;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpenFiller::setLeafWidth(double width)
{
    // Zero is accepted and is also the initial value.
    if (std::isnan(width) || width < 0.0) {
        return Hosk::eInvalidInput;
    }
    if (width != m_leafWidth) {
        assertParentWriteEnabled();
        recordParameterChanged(kLeafWidthParam, KalDbOpenFiller::desc(), 0);
        m_leafWidth = width;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpenFiller::setStoringRoughDimensions(bool rough)
{
    assertParentWriteEnabled();
    recordParameterChanged(kRoughSizesParam, KalDbOpenFiller::desc(), 0);
    // Only the rough-size bit changes: 0x0006 becomes 0x0007 and goes back to 0x0006. Width and
    // height keep their numbers and change their meaning: with width 900 and frame 50,
    // roughWidth() drops from 1000 to 900 when the flag is set.
    m_flags = static_cast<std::uint16_t>(rough ? m_flags | kStoresRoughSizes : m_flags & ~kStoresRoughSizes);
    return Hosk::eOk;
}

KalDbObject* KalImpOpenFiller::openStyle(ZyDb::OpenMode) const
{
    return nullptr;
}

Hosk::ErrorStatus KalImpOpenFiller::getMaterialLocations(std::vector<std::int32_t>& locations,
                                                         std::vector<ZyDbObjectId>& ids) const
{
    // Both lists grow by one entry, so their indexes stay paired; what they already hold is kept.
    locations.push_back(KalMaterialLocation::kStyle);
    ids.push_back(styleId());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpenFiller::setStyleId(ZyDbObjectId)
{
    return Hosk::eNotImplemented;
}

double KalImpOpenFiller::countedFrame() const
{
    // A frame width of -5 counts as 0; otherwise the rough size would come out smaller than the
    // nominal one.
    return std::max(frameWidth(), 0.0);
}

double KalImpOpenFiller::roughWidth() const
{
    // The frame stands at both jambs: nominal 900 with a frame of 50 gives 1000. A stored rough
    // width is returned as it is.
    return storingRoughDimensions() ? width() : width() + 2.0 * countedFrame();
}

double KalImpOpenFiller::roughHeight() const
{
    const double frame = countedFrame();
    // The head always counts, the sill only when the frame runs along it. With a frame of 50, a
    // nominal 1200 with a sill frame gives 1300, and a nominal 2100 without one gives 2150.
    return storingRoughDimensions() ? height() : height() + frame + (hasFrameOnBottom() ? frame : 0.0);
}

double KalImpOpenFiller::innerWidth() const
{
    // The reverse of roughWidth(): a stored rough 1000 with a frame of 50 leaves 900, and a
    // nominal width is already the inner one.
    return storingRoughDimensions() ? width() - 2.0 * countedFrame() : width();
}

double KalImpOpenFiller::innerHeight() const
{
    const double frame = countedFrame();
    // Takes off what roughHeight() adds, so a rough 1300 with a sill frame of 50 gives 1200 again.
    return storingRoughDimensions() ? height() - frame - (hasFrameOnBottom() ? frame : 0.0) : height();
}

void KalImpOpenFiller::setStandardSizes(ZyDbDatabase* database, const wchar_t* section, const StandardSizes& standard)
{
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), section);
    const bool imperial = defaults.isImperial();
    // The fallback is picked by the same imperial test for each length, so one set of sizes never
    // mixes the two kinds of default.
    const auto length = [&](const wchar_t* name, const UnitDefault& fallback) {
        return defaults.getUnitDependentDouble(name, fallback.pick(imperial), true);
    };
    // Each status is dropped so that one refused value does not stop the rest: an open percent of
    // 150 is turned down, and the width and the others are still set.
    static_cast<void>(setOpenPercent(defaults.getInt(L"OpenPercent", standard.openPercent)));
    static_cast<void>(setWidth(length(L"Width", standard.width)));
    static_cast<void>(setHeight(length(L"Height", standard.height)));
    static_cast<void>(setRise(length(L"Rise", standard.rise)));
    static_cast<void>(setLeafWidth(length(L"Leaf", standard.leaf)));
}

std::unique_ptr<KalOpenShape> KalImpOpenFiller::styleShape(KalOpenShape::ShapeType shapeType,
                                                           ZyDbObjectId customShapeId, double width, double height,
                                                           double rise, double frameWidth, double frameDepth) const
{
    constexpr double kNoTrim = 0.0;
    // The shape builder's switch between a door's outline, with no frame along its sill, and a window's.
    const signed char isDoor = hasFrameOnBottom() ? 0 : 1;
    std::unique_ptr<KalOpenShape> shape =
        KalOpenShape::createShapeObject(shapeType, width, height, rise, frameWidth, frameDepth, isDoor, kNoTrim);
    // For any other shape the cast gives null, and customShapeId is ignored.
    if (auto* custom = KalOpenCustom::cast(shape.get())) {
        custom->setFromId(customShapeId);
    }
    return shape;
}

std::unique_ptr<KalOpenShape> KalImpOpenFiller::openShape() const
{
    // The shape, frame and custom profile come from a door or window style; with any other style, or none, the
    // shape is a plain rectangle of the stored size without a frame.
    constexpr double kNoFrame = 0.0;
    constexpr double kNoTrim = 0.0;
    constexpr signed char kNotDoor = 0;
    // Width and height go in as stored, with no conversion between rough and nominal.
    return KalOpenShape::createShapeObject(KalOpenShape::kRect, width(), height(), rise(), kNoFrame, kNoFrame, kNotDoor,
                                           kNoTrim);
}

Hosk::ErrorStatus KalImpOpenFiller::getCutBody(Moldex::Body& body, double depth, bool inWorld, ZyDbObjectId) const
{
    const std::unique_ptr<KalOpenShape> shape = openShape();
    // Without a shape there is nothing to cut: the body is left as it came, and the status is
    // still eOk.
    if (shape == nullptr) {
        return Hosk::eOk;
    }
    // A depth of 200 and a shape 900 wide give 1600 + 225 = 1825.
    const double cutDepth = kCutDepthPerWallWidth * depth + kCutDepthPerShapeWidth * shape->width();
    shape->getBodyCut(body, cutDepth, storingRoughDimensions());
    if (inWorld) {
        // Takes the same cutDepth as the body was built with, so the two have to change together.
        placeCutBody(body, cutDepth);
    }
    return Hosk::eOk;
}

void KalImpOpenFiller::getFrameDepthFromWallWidth(const KalDbWall& wall, double sillElevation, double& depth) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    depth = wall.widthAtElevation(sillElevation);
    // Compared by tolerance, as a computed width may miss zero by a little. With the sill at 900
    // and a height of 1200, the elevations tried are 900, 1500 and 2100; if all three give
    // nothing, depth ends up with the last answer.
    if (std::fabs(depth) <= tolerance) {
        depth = wall.widthAtElevation(sillElevation + height() * kHalf);
    }
    if (std::fabs(depth) <= tolerance) {
        depth = wall.widthAtElevation(sillElevation + height());
    }
}

void KalImpOpenFiller::getFramDepthFromOwnerObject(const ZyRxClass*, const KalDbAnchor* anchor, double& depth) const
{
    // Grid assemblies, the other kind of host, are not part of this module yet.
    const auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor);
    // An anchor of another kind leaves depth as the caller set it, and so does a wall that cannot
    // be opened.
    if (wallAnchor == nullptr) {
        return;
    }
    ZyDbObjectPointer<KalDbWall> wall(wallAnchor->impAsIs<KalImpAnchorOpeningBaseToWall>()->curveId(), ZyDb::kForRead);
    if (!wall) {
        return;
    }
    // The stored placement, not a pending one: placing the filler asks its anchor for the filler's box, and the
    // box asks this depth, so going through the placement here would never end.
    ZyGePoint3d location = ZyGePoint3d::kOrigin;
    // The filler's origin goes to world coordinates first and then into the wall's, so z becomes
    // the sill's height above the wall's origin. For an upright wall based at 3000, a filler at
    // 3900 asks for the width at 900.
    location.transformBy(ecs());
    location.transformBy(wall->getEcsInverse());
    getFrameDepthFromWallWidth(*wall.object(), location.z, depth);
}

Hosk::ErrorStatus KalImpOpenFiller::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpOpeningBase::copyFrom(source);
    const KalImpOpenFiller* filler = cast(source);
    if (status != Hosk::eOk || filler == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_openPercent = filler->m_openPercent;
    m_leafWidth = filler->m_leafWidth;
    // The whole word is copied, including bits that have no name here.
    m_flags = filler->m_flags;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpenFiller::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpOpeningBase>(this, filer, [&] {
        // The order is percent, leaf width, flags, and pmfInFields() has to read them in the same
        // order.
        filer->writeDouble(m_openPercent);
        filer->writeDouble(m_leafWidth);
        filer->writeUInt16(m_flags);
    });
}

Hosk::ErrorStatus KalImpOpenFiller::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpOpeningBase>(this, filer, [&](std::int16_t version) {
        // Version 41 reads a double, version 40 a 16-bit whole number, so 75 becomes 75.0. The two
        // differ in size, and the wrong branch would spoil the leaf width and flags read next.
        if (version > kLastWholePercentVersion) {
            filer->readDouble(&m_openPercent);
        } else {
            std::uint16_t percent = 0;
            filer->readUInt16(&percent);
            m_openPercent = percent;
        }
        filer->readDouble(&m_leafWidth);
        filer->readUInt16(&m_flags);
    });
}

Hosk::ErrorStatus KalImpOpenFiller::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpOpeningBase::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    // Without a frame, rough and nominal sizes are equal, so the rough label appears only for a
    // positive frame width.
    const bool rough = storingRoughDimensions() && frameWidth() > 0.0;
    summary.add(kSizesShownLabel, KalRmCString(GetQuintorAppName(), rough ? kRoughSizes : kNominalSizes).str());
    // The cast cuts off the fraction: 62.7 is shown as 62.
    summary.add(kOpenPercentLabel, static_cast<std::int32_t>(m_openPercent));
    summary.add(kLeafWidthLabel, m_leafWidth);
    if (styleSummaryLabel() != 0) {
        summary.add(styleSummaryLabel(), styleId().handle().toText());
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpenFiller::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpOpeningBase::subSetDatabaseDefaults(database);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* filler = KalDbOpenFiller::cast(dbParent());
    const Hosk::ErrorStatus bounds =
        filler != nullptr ? filler->ensureCanBoundSpaces(KalOverrideCanBoundSpaces::kAsStyleSays) : Hosk::eOk;
    // A style already chosen is kept, and a failure of the step before ends the method with its
    // status.
    if (bounds != Hosk::eOk || !styleId().isNull()) {
        return bounds;
    }
    const ZyDbObjectId standard = standardStyleId(database);
    // setStyleId() of this class answers eNotImplemented, but it is not reached from here while
    // standardStyleId() gives null, as it does at this level.
    return standard.isNull() ? Hosk::eOk : setStyleId(standard);
}

void KalImpOpenFiller::getReferencedObjects(KalObjReferenceMap& references) const
{
    references.add(styleId());
    KalImpOpeningBase::getReferencedObjects(references);
}

Hosk::ErrorStatus KalImpOpenFiller::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpOpeningBase::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // The factor's sign is dropped because setLeafWidth() refuses negative widths: 600 scaled by
    // -2 becomes 1200.
    return setLeafWidth(m_leafWidth * std::fabs(scale.xFactor()));
}
