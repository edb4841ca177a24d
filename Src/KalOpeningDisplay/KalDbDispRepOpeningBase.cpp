/*
 * Gives the plan displays of openings their common ground: the transforms around a draw, the node
 * snap points, the opening's position against the cut plane and the drawing of custom blocks.
 * preDraw pushes two transforms and postDraw pops two, and what a deriving class streams in
 * between is in the opening's own coordinates. The position is found by going from the opening to
 * its host wall and on to the wall's plan properties, which choose between the wall's own cut
 * plane and that of the view configuration. The class keeps no data between calls; what lasts
 * during a draw lies on the stream's stacks, so each push needs its pop on every way out.
 */
#include "KalOpeningDisplay/KalDbDispRepOpeningBase.h"

#include "App/QuintorAppDescription.h"
#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpening/KalElevationRange.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Anchors/KalDbAnchor.h"
#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamExtent.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalDbEntityKinds.h"
#include "Objects/KalFiling.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyDbPoint.h"
#include "ZyGeContext.h"

#include <cmath>
#include <optional>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr double kHalf = 0.5;
// Plan linework takes the plan appearance of its materials.
constexpr int kPlanMaterialGraphics = 1;
// A scale this small, or a fitted factor this small, counts as none.
constexpr double kNoScale = 1e-8;
// The layer whose points mark a block's extents for fitting.
constexpr const wchar_t* kExtentsLayer = L"defpoints";

// Scales each axis by its own factor about the origin.
ZyGeMatrix3d axisScaling(const ZyGeVector3d& factors)
{
    // Starting from the identity leaves the remaining entries without shear or shift. A factor of
    // -1 mirrors its axis, which drawCustomBlockGraphics relies on.
    ZyGeMatrix3d scaling = ZyGeMatrix3d::kIdentity;
    scaling(0, 0) = factors.x;
    scaling(1, 1) = factors.y;
    scaling(2, 2) = factors.z;
    return scaling;
}

// The host of the opening: its anchor's, else the first wall or grid assembly that lists it.
ZyDbObjectId hostOf(const KalDbGeo& opening)
{
    // The anchor comes back open and is closed here on the one path through this block, after the
    // host's id has been copied out. An anchor of another kind, or one whose reference is null,
    // falls through to the search in the relation graph.
    if (KalDbAnchor* anchor = opening.openAnchor()) {
        ZyDbObjectId host;
        if (const auto* toRef = KalDbAnchorToRef::cast(anchor)) {
            host = toRef->anchorToRefImp()->singleReferenceId();
        }
        opening.closeAnchor(anchor);
        if (!host.isNull()) {
            return host;
        }
    }
    // An opening that is not yet in a drawing is looked up in the working one.
    ZyDbDatabase* drawing =
        opening.database() != nullptr ? opening.database() : zydbHostApplicationServices()->workingDatabase();
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(drawing);
    if (graph == nullptr) {
        return ZyDbObjectId::kNull;
    }
    // The first referrer that opens and is a wall or grid assembly wins, so with several hosts the
    // graph's order decides. Referrers of other kinds are passed over.
    for (const KalObjReference& referrer : graph->getReferencesToMe(opening.objectId(), true)) {
        ZyDbObjectPointer<KalDbGeo> host(referrer.id, ZyDb::kForRead);
        if (host && (KalDbWall::cast(host.object()) != nullptr || KalDbGridAssembly::cast(host.object()) != nullptr)) {
            return referrer.id;
        }
    }
    return ZyDbObjectId::kNull;
}

// The plan display properties with which the stream draws the wall; null when it draws it with none.
ZyDbObjectId wallPlanPropertiesOf(const KalDbWall& wall, const KalStreamHosk& stream)
{
    // Goes through the representations in the stream's order and takes the first whose properties
    // for the wall or its style open as wall plan properties. Those with properties of another
    // class fail to open as this type and are skipped. The id is answered, not the open object, so
    // the caller opens it again.
    for (const ZyDbObjectId representationId : stream.representationsFor(wall)) {
        ZyDbObjectPointer<KalDbDispRep> representation(representationId, ZyDb::kForRead);
        if (!representation) {
            continue;
        }
        const ZyDbObjectId propertiesId = representation->getDisplayPropsId({wall.objectId(), wall.styleId()});
        ZyDbObjectPointer<KalDbDispPropsWallPlan> properties(propertiesId, ZyDb::kForRead);
        if (properties) {
            return propertiesId;
        }
    }
    return ZyDbObjectId::kNull;
}

// The size of the block's contents along each axis: the box of its points on "defpoints" when there are two or
// more, else the box of what it draws.
std::optional<ZyGeVector3d> blockExtents(const ZyDbBlockTableRecord& record, const KalStreamHosk& stream)
{
    ZyDbExtents marked;
    int markers = 0;
    for (ZyDbBlockTableRecordIterator entities(&record); !entities.done(); entities.step()) {
        ZyDbObjectPointer<ZyDbPoint> point(entities.getEntityId(), ZyDb::kForRead);
        // Only point entities count. Opening any other entity as a point fails and leaves the
        // pointer empty, which the first half of the test catches.
        if (point && point->layer() == kExtentsLayer) {
            marked.addPoint(point->position());
            ++markers;
        }
    }
    // One point alone has no size. Two at (0, 0, 0) and (1000, 200, 0) give extents of 1000 by 200
    // by 0.
    constexpr int kEnoughMarkers = 2;
    if (markers >= kEnoughMarkers) {
        return marked.maxPoint() - marked.minPoint();
    }
    KalStreamExtent extents(stream.database());
    // A block that holds the opening would otherwise measure itself without end.
    extents.appendBlockRefStack(stream);
    // The measuring stream takes over the configuration and set of the drawing stream, so that
    // what is measured is what this view would show.
    if (!stream.viewConfig().isNull()) {
        extents.pushViewConfig(stream.viewConfig());
    }
    if (!stream.viewSet().isNull()) {
        extents.pushViewSet(stream.viewSet());
    }
    // A temporary reference at the origin, never added to the drawing, gives the extents in the
    // block's own units.
    const ZyDbBlockReference reference(ZyGePoint3d::kOrigin, record.objectId());
    extents.streamBlock(&reference, false);
    // A block that draws nothing has no box. The caller turns the empty answer into zero extents,
    // which leaves the block unscaled.
    if (extents.isEmpty()) {
        return std::nullopt;
    }
    return extents.maxPoint() - extents.minPoint();
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepOpeningBase, KalDbDispRep,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_OPENINGBASE",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepOpeningBaseName, -1));

KalDbDispRepOpeningBase::~KalDbDispRepOpeningBase() = default;

// Both pushes come after the checks, so a failure leaves this level with nothing pushed. postDraw
// takes off exactly two transforms; a deriving class that pushes more has to pop its own.
Hosk::ErrorStatus KalDbDispRepOpeningBase::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                   KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRep::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalDbOpeningBase* opening = KalDbOpeningBase::cast(entity);
    if (opening == nullptr) {
        return Hosk::eInvalidInput;
    }
    // A later push acts first: the opening's own system, then the projection in the world.
    stream.pushXform(ZyGeMatrix3d::translation(getProjectionVector(*opening)));
    stream.pushXform(opening->ecs());
    return Hosk::eOk;
}

bool KalDbDispRepOpeningBase::hasReliableGsMarkers() const
{
    return false;
}

int KalDbDispRepOpeningBase::materialGraphicsType() const
{
    assertReadEnabled();
    return kPlanMaterialGraphics;
}

// Answers points for the node mode alone; for the other modes it adds none and still succeeds.
// Openings with a frame get the four corners of their box and its centre, others the two ends and
// the middle of their width.
Hosk::ErrorStatus KalDbDispRepOpeningBase::getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                                 std::int64_t, const ZyGePoint3d&, const ZyGePoint3d&,
                                                                 const ZyGeMatrix3d&,
                                                                 std::vector<ZyGePoint3d>& snapPoints) const
{
    Hosk::ErrorStatus status = Hosk::eOk;
    const KalDbOpeningBase* opening = nodeSnapOpening(entity, mode, status);
    if (opening == nullptr)
        return status;
    if (const auto* filler = KalDbOpenFiller::cast(opening)) {
        // The frame's box, inside the frame when the filler stores its nominal size.
        const double roughWidth = filler->roughWidth();
        const double depth = filler->frameDepth();
        const double frame = filler->storingRoughDimensions() ? 0.0 : filler->frameWidth();
        // With a rough width of 1000, a frame of 50 and a depth of 100, the corners lie at x = 50
        // and x = 950, y = 0 and y = 100, and the centre at (500, 50). When the filler stores
        // rough dimensions the inset is 0 and the corners move to x = 0 and x = 1000. The centre
        // is the same either way.
        appendInWorld(*opening,
                      {ZyGePoint3d(frame, 0, 0), ZyGePoint3d(roughWidth - frame, depth, 0),
                       ZyGePoint3d(frame, depth, 0), ZyGePoint3d(roughWidth - frame, 0, 0),
                       ZyGePoint3d(roughWidth * kHalf, depth * kHalf, 0)},
                      snapPoints);
        return Hosk::eOk;
    }
    const double width = opening->width();
    appendInWorld(*opening, {ZyGePoint3d(0, 0, 0), ZyGePoint3d(width, 0, 0), ZyGePoint3d(width * kHalf, 0, 0)},
                  snapPoints);
    return Hosk::eOk;
}

// A null answer has two meanings that only the status tells apart: eOk for a mode other than node,
// where there is nothing to do, and eInvalidInput for node mode on an entity that is no opening.
// Callers must pass the status on when they get null.
const KalDbOpeningBase* KalDbDispRepOpeningBase::nodeSnapOpening(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                                 Hosk::ErrorStatus& status)
{
    const KalDbOpeningBase* opening = mode == ZyDb::kOsModeNode ? KalDbOpeningBase::cast(entity) : nullptr;
    status = mode == ZyDb::kOsModeNode && opening == nullptr ? Hosk::eInvalidInput : Hosk::eOk;
    return opening;
}

// Applies the opening's coordinate system but not the projection that preDraw adds, so the points
// lie at the opening's true elevation.
void KalDbDispRepOpeningBase::appendInWorld(const KalDbOpeningBase& opening, std::initializer_list<ZyGePoint3d> points,
                                            std::vector<ZyGePoint3d>& snapPoints)
{
    ZyGeMatrix3d ecs;
    opening.getEcs(ecs);
    // Taken by value because transformBy changes the point in place and the elements of an
    // initializer list are constant.
    for (ZyGePoint3d point : points)
        snapPoints.push_back(point.transformBy(ecs));
}

// Pops under the same test on the entity as preDraw used for its pushes, and before the base
// finishes, so the base sees the stack as it left it.
void KalDbDispRepOpeningBase::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    if (KalDbOpeningBase::cast(entity) != nullptr) {
        stream.popXform();
        stream.popXform();
    }
    KalDbDispRep::postDraw(entity, stream, data);
}

// The identity of a vector is the zero vector, so the translation in preDraw moves nothing unless
// a deriving class overrides this.
ZyGeVector3d KalDbDispRepOpeningBase::getProjectionVector(const KalDbOpeningBase&) const
{
    return ZyGeVector3d::kIdentity;
}

void KalDbDispRepOpeningBase::setR15DispPropDefaults(KalDbDispPropsOpeningBase*) const {}

// Finds how far the opening must move along the host's z axis to reach the host's base plane. An
// opening 900 above that base gives the host's z direction times -900. Without an anchor, with an
// anchor of another kind, or when the host does not open, the answer is the zero vector and the
// opening stays where it is.
ZyGeVector3d KalDbDispRepOpeningBase::projectionOntoHostBase(const KalDbOpeningBase& opening)
{
    KalDbAnchor* anchor = opening.openAnchor();
    if (anchor == nullptr) {
        return ZyGeVector3d::kIdentity;
    }
    ZyGeVector3d projection = ZyGeVector3d::kIdentity;
    if (const auto* toRef = KalDbAnchorToRef::cast(anchor)) {
        ZyDbObjectPointer<KalDbGeo> host(toRef->anchorToRefImp()->singleReferenceId(), ZyDb::kForRead);
        if (host) {
            ZyGePoint3d local = opening.location();
            // The elevation has to be read in the host's own system, since the host may stand at
            // any height or be tilted in the world.
            local.transformBy(host->getEcsInverse());
            projection = host->zDir() * -local.z;
        }
    }
    // All paths after the null check meet here, so the anchor opened above is closed exactly once.
    opening.closeAnchor(anchor);
    return projection;
}

// Only the option to show always accepts a hidden position; the others each ask for one exact
// position. An option outside the four listed values is not shown.
bool KalDbDispRepOpeningBase::displayCustomBlock(const KalCustomOpeningBlock& block,
                                                 Kal::EntityPositionWithRespectToCutPlane position)
{
    switch (block.displayOption()) {
    case Kal::kDisplayAlways:
        return true;
    case Kal::kDisplayWhenCut:
        return position == Kal::kPositionCut;
    case Kal::kDisplayWhenAbove:
        return position == Kal::kPositionAbove;
    case Kal::kDisplayWhenBelow:
        return position == Kal::kPositionBelow;
    }
    return false;
}

// Falls back to the cut position whenever the host wall or its plan properties cannot be had, so
// that an opening without this context is still drawn. The properties then decide which cut plane
// is used.
Kal::EntityPositionWithRespectToCutPlane
KalDbDispRepOpeningBase::getOpeningPositionWithRespectToCutPlane(const KalDbGeo& opening, const KalStreamHosk& stream,
                                                                 double height)
{
    const ZyGePoint3d location = opening.location();
    const ZyDbObjectId hostId = hostOf(opening);
    // A grid assembly is placed by its own plan display properties, whose library is not part of this
    // system; without them, as without a host, the opening counts as cut.
    ZyDbObjectPointer<KalDbWall> wall(hostId, ZyDb::kForRead);
    if (!wall) {
        return Kal::kPositionCut;
    }
    const ZyDbObjectId propertiesId = wallPlanPropertiesOf(*wall.object(), stream);
    ZyDbObjectPointer<KalDbDispPropsWallPlan> properties(propertiesId, ZyDb::kForRead);
    if (!properties) {
        return Kal::kPositionCut;
    }
    // Here the cut plane belongs to the view, so the wall is no longer needed and the opening's
    // world location is compared directly.
    if (properties->useConfigCutPlane()) {
        return getOpeningPositionWithRespectToCutPlaneFromViewConfig(stream, location, height);
    }
    // The method called next opens both objects again from their ids, so neither is kept open here
    // across the call.
    properties.close();
    wall.close();
    return getOpeningPositionWithRespectToCutPlaneFromParentEntity(hostId, propertiesId, height, location);
}

// Compares the opening's range from bottom to top with the wall's cut plane in the wall's own
// coordinates. With the cut at 1000, an opening from 900 to 2100 is cut, while one from 1500 to
// 2100 lies above. Outside the cut it counts as above or below when the automatic cut planes are
// on; otherwise an additional plane on the same side must meet it, or it is hidden.
Kal::EntityPositionWithRespectToCutPlane
KalDbDispRepOpeningBase::getOpeningPositionWithRespectToCutPlaneFromParentEntity(ZyDbObjectId hostId,
                                                                                 ZyDbObjectId planPropertiesId,
                                                                                 double height,
                                                                                 const ZyGePoint3d& location)
{
    ZyDbObjectPointer<KalDbGeo> host(hostId, ZyDb::kForRead);
    ZyDbObjectPointer<KalDbDispPropsWallPlan> properties(planPropertiesId, ZyDb::kForRead);
    if (!host || !properties) {
        return Kal::kPositionCut;
    }
    const double cut = properties->cutPlaneElevation();
    const bool automatic = !properties->disableAutomaticCutplanes();
    std::vector<double> additional;
    // The additional planes matter only when the automatic ones are off. If they are not enabled
    // either, the list stays empty and an opening that misses the main plane is hidden.
    if (!automatic && properties->enableAdditionalCutPlanes()) {
        const ZyArray<double>& planes = properties->additionalCutPlaneArray();
        for (int index = 0; index < planes.length(); ++index) {
            additional.push_back(planes[index]);
        }
    }
    ZyGePoint3d local = location;
    // The location is in world coordinates while the cut plane is measured from the wall, so the
    // point is brought into the wall's system before its z is used.
    local.transformBy(host->getEcsInverse());
    const double bottom = local.z;
    const double top = bottom + height;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (KalElevationRange::meets(cut, bottom, top, tolerance)) {
        return Kal::kPositionCut;
    }
    // Looks at the planes on one side of the main cut only. With the cut at 1000 and a further
    // plane at 2000, an opening from 1800 to 2300 is met from above and shown; a plane at 500
    // would not count for it.
    const auto anyMeets = [&](bool above) {
        for (const double plane : additional) {
            if ((above ? plane > cut : plane < cut) && KalElevationRange::meets(plane, bottom, top, tolerance)) {
                return true;
            }
        }
        return false;
    };
    // The range no longer meets the cut plane at this point, so its bottom alone tells on which
    // side it lies.
    if (bottom > cut) {
        return automatic || anyMeets(true) ? Kal::kPositionAbove : Kal::kPositionHidden;
    }
    return automatic || anyMeets(false) ? Kal::kPositionBelow : Kal::kPositionHidden;
}

// Classifies the opening against the cut plane and displayed range of the view configuration.
// Unlike the search through the wall, a configuration that cannot be opened hides the opening
// instead of counting it as cut.
Kal::EntityPositionWithRespectToCutPlane KalDbDispRepOpeningBase::getOpeningPositionWithRespectToCutPlaneFromViewConfig(
    const KalStreamHosk& stream, const ZyGePoint3d& location, double height)
{
    ZyDbObjectId configId = stream.viewConfig();
    ZyDbDatabase* working = zydbHostApplicationServices()->workingDatabase();
    if (configId.isNull()) {
        // A viewport that names no configuration shows the drawing's standard one.
        ZyDbDatabase* drawing = stream.database() != nullptr ? stream.database() : working;
        configId = KalDispRepMgr::instance().viewConfigIdForCurrentVport(drawing);
    }
    ZyDbObjectPointer<KalDbDispRepConfig> configuration(configId, ZyDb::kForRead);
    if (!configuration) {
        return Kal::kPositionHidden;
    }
    // The configuration of the drawing on show measures in its world: the opening is seen through the block
    // references that draw it, and their scale.
    const bool onShow = configuration->database() == working;
    const ZyGeMatrix3d& toWorld = stream.insertionXform();
    double scale = 1.0;
    if (onShow) {
        scale = std::fabs(toWorld.scale());
        // A scale of nearly zero would blow up the divisions below, so it is replaced by 1.
        if (scale <= kNoScale) {
            scale = 1.0;
        }
    }
    // World elevations are divided by the scale because the opening's height is in its own units.
    // With a scale of 2, a cut at 2000 becomes 1000 and a location at 1800 becomes 900, so a
    // height of 1200 gives a range from 900 to 2100, which is cut. Upper and lower are used as
    // elevations in the same measure as the cut, not as distances from it.
    const double cut = configuration->cutPlaneOffsetFromWcsZero() / scale;
    const double upper = configuration->cutPlaneAboveRange() / scale;
    const double lower = configuration->cutPlaneBelowRange() / scale;
    ZyGePoint3d point = location;
    if (onShow) {
        point.transformBy(toWorld);
    }
    const double bottom = point.z / scale;
    const double top = bottom + height;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The displayed range comes first: what lies outside it is not shown at all.
    if (lower > top || bottom > upper) {
        return Kal::kPositionHidden;
    }
    if (KalElevationRange::meets(cut, bottom, top, tolerance)) {
        return Kal::kPositionCut;
    }
    // The strict comparison leaves out a bottom that lies exactly on the upper limit; the second
    // half takes it in, so such an opening counts as above.
    if ((cut < bottom && bottom < upper) || std::fabs(bottom - upper) <= tolerance) {
        return Kal::kPositionAbove;
    }
    // The same for the other side: a top that just touches the lower limit counts as below.
    if ((lower < top && top < cut) || std::fabs(top - lower) <= tolerance) {
        return Kal::kPositionBelow;
    }
    return Kal::kPositionHidden;
}

// Draws one block in a box of the given sizes whose origin is that of the current system, moved by
// the optional transform. The transforms are pushed from the outside in: the caller's, the
// insertion point, the fit and the mirror. A later push acts first on the block's points, so
// changing this order changes where the block lands.
void KalDbDispRepOpeningBase::drawCustomBlockGraphics(KalStreamHosk& stream, const KalCustomOpeningBlock& block,
                                                      double sizeX, double sizeY, double sizeZ,
                                                      const ZyGeMatrix3d* transform) const
{
    // The push is tried last, so this return leaves nothing on the stream. Each return after it
    // has to pop the display properties.
    if (block.blockId().isNull() || !stream.pushDisplayProps(&block)) {
        return;
    }
    ZyDbObjectPointer<ZyDbBlockTableRecord> record(block.blockId(), ZyDb::kForRead);
    if (!record) {
        stream.popDisplayProps();
        return;
    }
    if (stream.streamAcceptsComponentAndStyleInfo()) {
        const std::wstring name = Hosk::format(KalOpeningDisplay::text(kCustomBlockComponentFormat), record->getName());
        stream.setComponentName(std::string(name.begin(), name.end()));
    }
    // Counts the transforms pushed, since the optional ones make the number vary from one to four.
    // Each new push needs its increment, or the loop at the end leaves the stack out of balance.
    int pushed = 0;
    if (transform != nullptr) {
        stream.pushXform(*transform);
        ++pushed;
    }
    // Corner windows, which place blocks by their two legs, come with windows.
    ZyGeVector3d insertion = block.offsetVector();
    // The chosen insertion point adds the full size, half of it or nothing to the block's offset
    // on each axis. In a box 1000 wide, a centred block with an offset of 50 is placed at x = 550.
    insertion.z += block.zInsertionPoint() == KalCustomOpeningBlock::kZTop      ? sizeZ
                   : block.zInsertionPoint() == KalCustomOpeningBlock::kZMiddle ? sizeZ * kHalf
                                                                                : 0.0;
    insertion.x += block.xInsertionPoint() == KalCustomOpeningBlock::kRight    ? sizeX
                   : block.xInsertionPoint() == KalCustomOpeningBlock::kCenter ? sizeX * kHalf
                                                                               : 0.0;
    insertion.y += block.yInsertionPoint() == KalCustomOpeningBlock::kTop      ? sizeY
                   : block.yInsertionPoint() == KalCustomOpeningBlock::kCenter ? sizeY * kHalf
                                                                               : 0.0;
    stream.pushXform(ZyGeMatrix3d::translation(insertion));
    ++pushed;

    const bool fits = block.scaleToFitX() || block.scaleToFitY() || block.scaleToFitZ();
    const bool mirrors = block.flipX() || block.flipY() || block.flipZ();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (fits || mirrors) {
        // Extents that cannot be measured count as zero, and the tolerance tests below then keep
        // the factors at 1.
        const ZyGeVector3d extents = blockExtents(*record.object(), stream).value_or(ZyGeVector3d::kIdentity);
        if (fits) {
            double factorX = 1.0;
            double factorY = 1.0;
            double factorZ = 1.0;
            if (block.scaleToFitX() && std::fabs(extents.x) > tolerance) {
                // A block 250 wide in a box of 1000 gets a factor of 4. An axis without extent
                // keeps 1, which also avoids a division by zero.
                factorX = sizeX / extents.x;
            }
            if (block.scaleToFitY() && std::fabs(extents.y) > tolerance) {
                factorY = sizeY / extents.y;
            }
            if (block.scaleToFitZ() && std::fabs(extents.z) > tolerance) {
                factorZ = sizeZ / extents.z;
            }
            // When both axes are to fit, x wins: factors of 4 and 2 become 4 and 4. The z factor
            // does not take part in the lock.
            if (block.lockXYRatio()) {
                if (block.scaleToFitX()) {
                    factorY = factorX;
                } else if (block.scaleToFitY()) {
                    factorX = factorY;
                }
            }
            for (double* factor : {&factorX, &factorY, &factorZ}) {
                // A box side of 0, such as the height in plan, gives a factor of 0 that would
                // flatten the block and make the transform impossible to invert. Such a factor is
                // set back to 1.
                if (std::fabs(*factor) <= kNoScale) {
                    *factor = 1.0;
                }
            }
            // Pushed after the insertion, so it scales the block about its own origin and leaves
            // the offset at full size.
            stream.pushXform(axisScaling(ZyGeVector3d(factorX, factorY, factorZ)));
            ++pushed;
        }
        if (mirrors) {
            // A point maps to factor times coordinate plus shift; an axis of no size is not mirrored.
            const auto axis = [&](bool flip, double size, double& factor, double& shift) {
                // Mirrored in a size of 1000, a coordinate of 200 goes to 800: -1 times 200 plus
                // 1000. Without a mirror the factor 1 and shift 0 leave it alone.
                const bool mirrored = flip && size > tolerance;
                factor = mirrored ? -1.0 : 1.0;
                shift = mirrored ? size : 0.0;
            };
            ZyGeVector3d factors;
            ZyGeVector3d shifts;
            axis(block.flipX(), sizeX, factors.x, shifts.x);
            axis(block.flipY(), sizeY, factors.y, shifts.y);
            axis(block.flipZ(), sizeZ, factors.z, shifts.z);
            // The right-hand matrix acts first, so a point is turned about the origin and then
            // shifted back by the size. Swapping the two would mirror the shift as well.
            stream.pushXform(ZyGeMatrix3d::translation(shifts) * axisScaling(factors));
            ++pushed;
        }
    }
    // The reference stands at the origin because the pushed transforms already hold the whole
    // placement.
    const ZyDbBlockReference reference(ZyGePoint3d::kOrigin, block.blockId());
    // The name and extents have been taken by now, so the record need not stay open while the
    // stream draws the block.
    record.close();
    stream.streamBlock(&reference, false);
    // The transforms come off before the display properties, in the reverse order of the pushes,
    // and the stream is left as it was found.
    for (; pushed > 0; --pushed) {
        stream.popXform();
    }
    stream.popDisplayProps();
}

// This level has no data members, so nothing but the object and the filer is handed on. A field
// added here needs its matching read in pmfInFields.
Hosk::ErrorStatus KalDbDispRepOpeningBase::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRep>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepOpeningBase::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRep>(this, filer);
}
