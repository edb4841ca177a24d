/*
 * Turns the custom shape of a door, a window or a bare opening into an outline to edit, and
 * carries the edits back to that object. The start and later refreshes share one path, which picks
 * a branch by the object's class, builds the outline at the object's size and stands it up in the
 * object's plane. A change runs the other way: extents are measured, the base class takes the
 * change, then size and position follow. The final save settles which definition holds the result
 * and hands its id to the old style or the bare opening. Steps that need the object quit quietly
 * without one.
 */
#include "KalOpening/KalOpeningShapeProfileEditorComponent.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpening/KalOpeningShapeProfileEditor.h"
#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"

#include "Anchors/KalCurveAnchorRules.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "InPlaceEdit/KalProfileDefEditorParams.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbOpen.h"

#include <numbers>

namespace {

constexpr std::int16_t kBirthVersion = 40;
// No trim around the outline that the user edits.
constexpr double kNoTrim = 0.0;

// The profile definition that the style gives as its custom shape.
template <class Style>
ZyDbObjectId customShapeOf(ZyDbObjectId styleId)
{
    ZyDbObjectPointer<Style> style(styleId, ZyDb::kForRead);
    // A style that can't be opened gives the null id instead of an error; shapeIsValid in
    // showCustomShape then decides whether an outline is shown.
    return style.openStatus() == Hosk::eOk ? style->customShapeId() : ZyDbObjectId::kNull;
}

// How far the anchor's offset moves so that the edge it measures to stays where it was, along one axis: to the
// centre, the lower or the upper edge, measured from the other side when the anchor is flipped.
double anchorShift(std::int32_t measure, bool flipped, double oldLow, double oldHigh, double newLow, double newHigh,
                   std::int32_t toCentre, std::int32_t toLow, std::int32_t toHigh)
{
    if (measure == toCentre) {
        // Half of a one-sided growth: 0 to 30 becoming 0 to 40 moves the centre from 15 to 20, so
        // the shift is 5, or -5 when flipped.
        const double shift = (newLow + newHigh) / 2.0 - (oldLow + oldHigh) / 2.0;
        return flipped ? -shift : shift;
    }
    if (measure == toLow) {
        // Flipping swaps the edge as well as the sign. When 0 to 30 becomes 0 to 40, the unflipped
        // anchor shifts by 0 and the flipped one by -10.
        return flipped ? -(newHigh - oldHigh) : newLow - oldLow;
    }
    if (measure == toHigh) {
        // The mirror of the case above: the same growth gives 10 unflipped and 0 flipped.
        return flipped ? -(newLow - oldLow) : newHigh - oldHigh;
    }
    // Another kind of measure leaves the anchor as it is, since the caller adds this to the
    // distance.
    return 0.0;
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalOpeningShapeProfileEditorComponent, KalProfileDefEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalDbOpeningBase* KalOpeningShapeProfileEditorComponent::opening() const
{
    return KalDbOpeningBase::cast(parentEditorEntity());
}

Hosk::ErrorStatus KalOpeningShapeProfileEditorComponent::setInplaceEditingData()
{
    // The status stays eOk even if no outline could be built, as this call returns nothing.
    computeInplaceEditDataFromEntity();
    setTranslateByInsertionPoint(false);
    setUsesProfileInsertionPoint(false);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalOpeningShapeProfileEditorComponent::updateInplaceEditEntityData()
{
    // Rebuilds outline and placement from the object's present size; the insertion point flags of
    // the start aren't touched.
    computeInplaceEditDataFromEntity();
    return Hosk::eOk;
}

bool KalOpeningShapeProfileEditorComponent::getLocationDistance(double& distance) const
{
    distance = 0.0;
    return true;
}

void KalOpeningShapeProfileEditorComponent::computeInplaceEditDataFromEntity()
{
    KalDbOpeningBase* object = opening();
    if (object == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    if (KalDbWindow::cast(object) != nullptr) {
        computeInplaceEditDataFromWindow();
    } else if (KalDbDoor::cast(object) != nullptr) {
        computeInplaceEditDataFromDoor();
    } else if (KalDbOpening::cast(object) != nullptr) {
        computeInplaceEditDataFromOpening();
    }
    // Stood up on the object: the outline's y runs up the object's height.
    ZyGeMatrix3d ecs;
    object->getEcs(ecs);
    // The turn maps an outline point (x, y, 0) to (x, 0, y), so a corner at (30, 80) lands at x
    // 30, z 80 of the object. It stands on the right of the product to act before the object's own
    // matrix; swapped, it would turn about the world's x axis.
    setProfileEcs(ecs * ZyGeMatrix3d::rotation(std::numbers::pi / 2.0, ZyGeVector3d::kXAxis, ZyGePoint3d::kOrigin));
}

void KalOpeningShapeProfileEditorComponent::computeInplaceEditDataFromWindow()
{
    // Cast again because this method is public and can be called without the class test of
    // computeInplaceEditDataFromEntity.
    const KalDbWindow* window = KalDbWindow::cast(opening());
    if (window == nullptr) {
        return;
    }
    const double frame = window->frameWidth();
    const bool rough = window->storingRoughDimensions() && frame > 0.0;
    // Stored rough sizes include the frame on both sides, so it comes off before the shape is
    // built: 40 wide with a frame of 2 gives a shape 36 wide, shown by its outside outline.
    // Otherwise nothing comes off and the inside outline is shown.
    const double reduction = rough ? 2.0 * frame : 0.0;
    showCustomShape(customShapeOf<KalDbWindowStyle>(window->styleId()), window->width() - reduction,
                    window->height() - reduction, window->rise(), frame, window->frameDepth(), false, rough, false);
}

void KalOpeningShapeProfileEditorComponent::computeInplaceEditDataFromDoor()
{
    const KalDbDoor* door = KalDbDoor::cast(opening());
    if (door == nullptr) {
        return;
    }
    const double frame = door->frameWidth();
    // With rough sizes of 40 by 90 and a frame of 2 the shape is 36 by 88: two frame widths off
    // the width, one off the height.
    const bool rough = door->storingRoughDimensions() && frame > 0.0;
    // A door has no frame along its bottom.
    showCustomShape(customShapeOf<KalDbDoorStyle>(door->styleId()), door->width() - (rough ? 2.0 * frame : 0.0),
                    door->height() - (rough ? frame : 0.0), door->rise(), frame, door->frameDepth(), true, rough,
                    false);
}

void KalOpeningShapeProfileEditorComponent::computeInplaceEditDataFromOpening()
{
    const KalDbOpening* bare = KalDbOpening::cast(opening());
    if (bare == nullptr) {
        return;
    }
    // The profile comes from the object itself, not from a style, and the size goes in unreduced
    // as there is no frame.
    showCustomShape(bare->customShapeId(), bare->width(), bare->height(), bare->rise(), 0.0, 0.0, false, false, true);
}

void KalOpeningShapeProfileEditorComponent::showCustomShape(ZyDbObjectId profileId, double width, double height,
                                                            double rise, double frameWidth, double frameDepth,
                                                            bool isDoor, bool frameOutside, bool flat)
{
    std::unique_ptr<KalOpenShape> shape = KalOpenShape::createShapeObject(
        KalOpenShape::kCustom, width, height, rise, frameWidth, frameDepth, isDoor ? 1 : 0, kNoTrim);
    // Only a view into the shape, which the unique_ptr above goes on owning until the method
    // returns.
    KalOpenCustom* custom = KalOpenCustom::cast(shape.get());
    if (custom == nullptr) {
        return;
    }
    custom->setFromId(profileId);
    // An invalid shape leaves before setProfile, so the outline set earlier stays in place.
    if (!custom->shapeIsValid()) {
        return;
    }
    auto outline = std::make_unique<KalGeProfile>();
    if (flat) {
        custom->getFlatProfile(*outline);
    } else if (frameOutside) {
        static_cast<void>(custom->getFrameOutsideProfile(*outline, true));
    } else {
        static_cast<void>(custom->getFrameInsideProfile(*outline, false));
    }
    setProfile(std::move(outline));
}

Hosk::ErrorStatus KalOpeningShapeProfileEditorComponent::saveInplaceEditingDataDuringEditing()
{
    KalDbOpeningBase* object = opening();
    if (object == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    ZyGePoint2d oldMinimum;
    ZyGePoint2d oldMaximum;
    ZyGePoint2d newMinimum;
    ZyGePoint2d newMaximum;
    // Old and new extents are both taken before updateEditingChanges runs; a failure in either
    // call returns before the object's size or position is touched.
    if (const Hosk::ErrorStatus status = calculateNewProfileExtents(oldMinimum, oldMaximum, newMinimum, newMaximum);
        status != Hosk::eOk) {
        return status;
    }
    if (const Hosk::ErrorStatus status = updateEditingChanges(); status != Hosk::eOk) {
        return status;
    }
    // The object takes the outline's size; a size it refuses leaves it as it is.
    static_cast<void>(object->setWidth(newMaximum.x - newMinimum.x));
    static_cast<void>(object->setHeight(newMaximum.y - newMinimum.y));
    keepUnchangedEdges(*object, oldMinimum, oldMaximum, newMinimum, newMaximum);
    return Hosk::eOk;
}

void KalOpeningShapeProfileEditorComponent::keepUnchangedEdges(KalDbOpeningBase& object, const ZyGePoint2d& oldMinimum,
                                                               const ZyGePoint2d& oldMaximum,
                                                               const ZyGePoint2d& newMinimum,
                                                               const ZyGePoint2d& newMaximum)
{
    KalDbAnchor* anchor = object.openAnchor();
    auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor);
    // The distances can be changed only once the anchor is open for write. No wall anchor, or a
    // refused upgrade, leads to moving the object instead.
    if (wallAnchor != nullptr && wallAnchor->upgradeOpen() == Hosk::eOk) {
        KalImpAnchorOpeningBaseToWall* placement = wallAnchor->openingAnchorImp();
        // The outline's x drives the distance along the wall and its y the distance in height,
        // each with its own measure and flip.
        KalAnchorToCurveX& along = placement->anchorX();
        along.setDistance(along.distance() +
                          anchorShift(along.measureTo(), placement->flipX(), oldMinimum.x, oldMaximum.x, newMinimum.x,
                                      newMaximum.x, KalCurveAnchor::kMeasureToCentre, KalCurveAnchor::kMeasureToMinimum,
                                      KalCurveAnchor::kMeasureToMaximum));
        KalAnchorToCurveZ& up = placement->anchorZ();
        up.setDistance(up.distance() + anchorShift(up.offsetTo(), placement->flipZ(), oldMinimum.y, oldMaximum.y,
                                                   newMinimum.y, newMaximum.y, KalCurveAnchor::kZToMiddle,
                                                   KalCurveAnchor::kZToBottom, KalCurveAnchor::kZToTop));
        // Pairs with openAnchor; this path returns early and so needs its own close.
        object.closeAnchor(anchor);
        return;
    }
    object.closeAnchor(anchor);
    // Without a wall anchor the object moves so that the outline's lower left corner stays where it was.
    ZyGeMatrix3d ecs;
    object.getEcs(ecs);
    // The step is in the object's own axes, with the outline's y as z, and the matrix then takes
    // it to a point in the drawing. If the minimum goes from (0, 0) to (-5, 0), the object moves 5
    // back along its x axis; growth at the top or right alone gives a step of zero.
    ZyGePoint3d location(newMinimum.x - oldMinimum.x, 0.0, newMinimum.y - oldMinimum.y);
    static_cast<void>(object.setLocation(location.transformBy(ecs)));
}

Hosk::ErrorStatus KalOpeningShapeProfileEditorComponent::saveFinalInplaceEditingChanges(KalInplaceEditingParams* params)
{
    KalDbOpeningBase* object = opening();
    if (object == nullptr) {
        return Hosk::eOk;
    }
    // A copy scaled to this object never goes back into the definition it came from, which others use at
    // their own size: it goes into a new one.
    Hosk::ErrorStatus status = Hosk::eOk;
    ZyDbObjectId fresh;
    // A request from the caller takes precedence: a new definition is made only when none was
    // passed and the copy is scaled.
    if (isScaled() && params == nullptr &&
        KalInplaceEditorUtils::createNewProfileDefFromOldProfileDef(oldProfileId(), fresh) == Hosk::eOk) {
        KalProfileDefEditorParams request(oldProfileId(), fresh);
        status = KalProfileDefEditorComponent::saveFinalInplaceEditingChanges(&request);
    } else {
        status = KalProfileDefEditorComponent::saveFinalInplaceEditingChanges(params);
    }
    // Has to be read after the base class has saved; with no saved id the old definition stays the
    // shape.
    const ZyDbObjectId finalProfile = !savedProfileId().isNull() ? savedProfileId() : oldProfileId();
    const KalImpOpeningShapeProfileEditor* editor = KalImpOpeningShapeProfileEditor::cast(parentEditor());
    if (editor == nullptr) {
        return status;
    }
    assertParentWriteEnabled();
    if (KalDbOpening* bare = KalDbOpening::cast(object); bare != nullptr) {
        static_cast<void>(bare->setCustomShapeId(finalProfile));
    } else if (KalDbWindow::cast(object) != nullptr) {
        // Goes to the style from before the edit, not to the one the object uses now, which is a
        // temporary copy while the edit runs.
        ZyDbObjectPointer<KalDbWindowStyle> style(editor->oldStyleId(), ZyDb::kForWrite);
        if (style.openStatus() == Hosk::eOk) {
            static_cast<void>(style->setCustomShapeId(finalProfile));
        }
    } else if (KalDbDoor::cast(object) != nullptr) {
        ZyDbObjectPointer<KalDbDoorStyle> style(editor->oldStyleId(), ZyDb::kForWrite);
        if (style.openStatus() == Hosk::eOk) {
            static_cast<void>(style->setCustomShapeId(finalProfile));
        }
    }
    return status;
}

Hosk::ErrorStatus KalOpeningShapeProfileEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalProfileDefEditorComponent::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    // The class adds no fields, so the base copy is the whole copy. This test only sets the
    // status, after the base part has been taken over.
    return cast(source) != nullptr ? Hosk::eOk : Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalOpeningShapeProfileEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Files the base class's fields under this class; a field added here must be read in
    // pmfInFields in the same order.
    return Kal::writeFields<KalProfileDefEditorComponent>(this, filer);
}

Hosk::ErrorStatus KalOpeningShapeProfileEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalProfileDefEditorComponent>(this, filer);
}
