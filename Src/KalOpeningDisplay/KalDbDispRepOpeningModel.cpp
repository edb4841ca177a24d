/*
 * Draws a bare opening in the model in two independent steps: the flat profile of its shape, stood
 * upright, then its custom blocks in a box as deep as the wall is wide. The settings come from the
 * properties in the draw data, and the outline is drawn even when there are none. The wall's width
 * is not kept anywhere; it is looked up through the opening's anchor when blocks are to be drawn.
 * Node snaps are worked out apart from the drawing, from width, height and normal.
 */
#include "KalOpeningDisplay/KalDbDispRepOpeningModel.h"

#include "App/QuintorAppDescription.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningDisplay/KalDbDispPropsOpening.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalWall/KalDbWall.h"

#include "App/KalAppMvk.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeProfile.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbOpen.h"

#include <numbers>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Older drawings did not mark the model display's own properties.
constexpr std::int16_t kMarkedOwnerVersion = 40;
constexpr double kHalf = 0.5;
// Bodies take the model appearance of their materials.
constexpr int kModelMaterialGraphics = 2;

const KalDisplayRepRow modelRow(L"KalDbDispRepOpeningModel", {L"Model"});

// The width of the wall that holds the opening; 0 in no wall.
double wallWidthOf(const KalDbOpening& opening)
{
    // The anchor stays open until closeAnchor below, so a return added in between would leave it
    // open.
    KalDbAnchor* anchor = opening.openAnchor();
    if (anchor == nullptr) {
        return 0.0;
    }
    double width = 0.0;
    // Another kind of anchor leaves the width at 0, the same answer as no anchor.
    if (const auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor)) {
        ZyDbObjectPointer<KalDbWall> wall(wallAnchor->impAsIs<KalImpAnchorOpeningBaseToWall>()->curveId(),
                                          ZyDb::kForRead);
        if (wall) {
            width = wall->width();
        } else {
            // A wall that cannot be opened is reported, and the drawing goes on with a width of 0.
            Kal::rxErrorMsg(wall.openStatus());
        }
    }
    opening.closeAnchor(anchor);
    return width;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepOpeningModel, KalDbDispRepOpening,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_OPENING_MODEL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepOpeningModelName, -1));

KalDbDispRepOpeningModel::~KalDbDispRepOpeningModel() = default;

ZyGeVector3d KalDbDispRepOpeningModel::getProjectionVector(const KalDbOpeningBase&) const
{
    // For a vector the identity is the additive one, (0, 0, 0), so the projection moves nothing.
    return ZyGeVector3d::kIdentity;
}

void KalDbDispRepOpeningModel::setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const
{
    // Properties of another class are left as they are.
    if (auto* opening = KalDbDispPropsOpening::cast(properties)) {
        opening->setOwnedByModelDispRep(true);
        opening->deleteDetailDisplayComponentsNotApplicable();
    }
}

// False is returned only for an entity that is no KalDbOpening; a missing shape, refused
// properties or a lack of blocks still gives true. Every push on the stream is matched by a pop
// before the blocks are reached.
bool KalDbDispRepOpeningModel::draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    const KalDbOpening* opening = KalDbOpening::cast(entity);
    if (opening == nullptr) {
        return false;
    }
    // Draw data that is null or of another class ends as null properties: the outline is still
    // drawn, but no blocks are.
    const auto* drawData = KalDispRepTDataOpening::cast(data);
    const KalDbDispPropsOpening* properties = drawData != nullptr ? drawData->displayProps : nullptr;
    const KalDispCompEnt* outline = properties != nullptr ? properties->openingProps() : nullptr;
    // Without an outline component the outline takes the stream's current properties.
    const bool pushed = outline != nullptr && stream.pushDisplayProps(outline);
    // When there is an outline component but its push is refused, only the outline is skipped. The
    // pop below depends on the push having succeeded, not on the component being there.
    if (outline == nullptr || pushed) {
        const std::unique_ptr<KalOpenShape> shape = opening->openShape();
        if (shape != nullptr) {
            KalGeProfile flat;
            shape->getFlatProfile(flat);
            // Stands the outline up: its Y becomes the opening's Z.
            stream.pushXform(ZyGeMatrix3d::rotation(std::numbers::pi / 2.0, ZyGeVector3d::kXAxis));
            // With the rotation in force, a profile point (900, 2100, 0) is drawn at (900, 0,
            // 2100).
            flat.streamAsCurves(stream);
            stream.popXform();
        }
        if (pushed) {
            stream.popDisplayProps();
        }
    }
    // The null test has to stay first, since the other two read the properties. Leaving here also
    // spares opening the anchor and the wall when there is no block to draw.
    if (properties == nullptr || properties->disableCustomBlocks() || properties->customBlockCount() == 0) {
        return true;
    }
    const double wallWidth = wallWidthOf(*opening);
    // For a wall 200 wide the blocks are moved by -100 in y; in no wall both this move and the
    // box's y size are 0.
    const ZyGeMatrix3d toFace = ZyGeMatrix3d::translation(ZyGeVector3d(0, -wallWidth * kHalf, 0));
    // In the model every block shows, whatever its display option.
    const KalGsMarkerPushPopCustomBlockInfo customBlocks(stream, false);
    for (int index = 0; index < properties->customBlockCount(); ++index) {
        if (const KalCustomOpeningBlock* block = properties->customBlockAt(index)) {
            drawCustomBlockGraphics(stream, *block, opening->width(), wallWidth, opening->height(), &toFace);
        }
    }
    return true;
}

int KalDbDispRepOpeningModel::materialGraphicsType() const
{
    assertReadEnabled();
    return kModelMaterialGraphics;
}

Hosk::ErrorStatus KalDbDispRepOpeningModel::getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                                  std::int64_t, const ZyGePoint3d&, const ZyGePoint3d&,
                                                                  const ZyGeMatrix3d&,
                                                                  std::vector<ZyGePoint3d>& snapPoints) const
{
    Hosk::ErrorStatus status = Hosk::eOk;
    const KalDbOpeningBase* opening = nodeSnapOpening(entity, mode, status);
    if (opening == nullptr)
        return status;
    // Added below to points already in world coordinates, so it must not go through appendInWorld
    // as well.
    const ZyGeVector3d up = opening->height() * opening->normal();
    // The list may already hold points: with three in it, left is 3 and the new corners are at 3
    // and 4.
    const std::size_t left = snapPoints.size();
    appendInWorld(*opening, {ZyGePoint3d(0, 0, 0), ZyGePoint3d(opening->width(), 0, 0)}, snapPoints);
    // Copies rather than references, because the push_back calls below may move the vector's
    // storage.
    const ZyGePoint3d bottomLeft = snapPoints[left];
    const ZyGePoint3d bottomRight = snapPoints[left + 1];
    snapPoints.push_back(bottomLeft + up);
    snapPoints.push_back(bottomRight + up);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRepOpeningModel::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepOpening>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepOpeningModel::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepOpening>(this, filer, [&](std::int16_t version) {
        // Data of version 39 is marked below; from version 40 on the properties are left alone.
        if (version >= kMarkedOwnerVersion) {
            return;
        }
        ZyDbObjectPointer<KalDbDispPropsOpening> properties(defaultDisplayProps(), ZyDb::kForRead);
        // Opened for read first and upgraded only when the mark is missing, so marked properties
        // are never opened for write here. If the open or the upgrade fails, the mark stays unset
        // and reading carries on.
        if (properties && !properties->ownedByModelDispRep() && properties->upgradeOpen() == Hosk::eOk) {
            properties->setOwnedByModelDispRep(true);
        }
    });
}
