/*
 * Starts and ends the in-place editing of the custom outline of a door, window or bare opening.
 * The start copies the profile, and for doors and windows the style too, points the object at the
 * copies and keeps the old ids, sizes and position. The paths for the three classes meet in
 * setInplaceEditingCommonData, which fits the copied outline to the object and appends the
 * component that carries both profile ids. Discarding puts the kept values back, while saving
 * restores only the style, so the start must have run before either.
 */
#include "KalOpening/KalOpeningShapeProfileEditor.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpening/KalOpeningShapeProfileEditorComponent.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"

#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalDbProfileDef.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

// Read at each call, so that a change of the global tolerance takes effect at once.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// The two overloads give setUpStyledObject one name for getters that are named differently in the
// two style classes.
KalOpenShape::ShapeType shapeOf(const KalDbDoorStyle& style)
{
    return style.doorShape();
}

KalOpenShape::ShapeType shapeOf(const KalDbWindowStyle& style)
{
    return style.windowShape();
}

// An object that cannot be opened for writing is left where it is, and the caller is not told.
void eraseObject(ZyDbObjectId id)
{
    ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForWrite);
    if (object.openStatus() == Hosk::eOk) {
        static_cast<void>(object->erase());
    }
}

// The start of a door or window of the custom shape: temporary copies of its style and of the style's custom
// shape, the copy of the style taking the copy of the shape, and the object taking the copy of the style.
template <class Style, class Dictionary>
Hosk::ErrorStatus setUpStyledObject(KalImpOpeningShapeProfileEditor& editor, KalDbOpeningBase& object)
{
    const ZyDbObjectId oldStyle = object.styleId();
    if (oldStyle.isNull()) {
        return Hosk::eNullObjectId;
    }
    ZyDbObjectId oldProfile;
    {
        // The block ends the read access to the old style before the helpers below copy from it. A
        // style whose shape is not custom has no outline to edit and is refused.
        ZyDbObjectPointer<Style> style(oldStyle, ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk || shapeOf(*style.object()) != KalOpenShape::kCustom) {
            return Hosk::eInvalidInput;
        }
        oldProfile = style->customShapeId();
    }
    ZyDbObjectId newProfile;
    // The null test comes first, so the copying helper is never asked to copy from a null id.
    if (oldProfile.isNull() ||
        KalInplaceEditorUtils::createNewInplaceEditProfileDefFromOldProfileDef(oldProfile, newProfile) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    // The dictionary is that of the old style's own database, so the style copy is entered in the
    // drawing the object's style comes from.
    Dictionary dictionary(oldStyle.database());
    ZyDbObjectId newStyle;
    if (KalInplaceEditorUtils::createNewInplaceEditDictEntryFromOldDictEntry(oldStyle, dictionary, newStyle) !=
        Hosk::eOk) {
        // Nothing names the copy of the shape yet: it goes, so that the drawing stays as it was.
        eraseObject(newProfile);
        return Hosk::eInvalidInput;
    }
    {
        // The copied style still names the old profile until this step. The block gives up the
        // write access before the object takes the style.
        ZyDbObjectPointer<Style> style(newStyle, ZyDb::kForWrite);
        if (style.openStatus() == Hosk::eOk) {
            static_cast<void>(style->setCustomShapeId(newProfile));
        }
    }
    // The object changes over only after both copies exist, so the earlier failing returns leave
    // its style untouched.
    static_cast<void>(object.setStyleId(newStyle));
    return editor.setInplaceEditingCommonData(oldStyle, newStyle, oldProfile, newProfile, object.width(),
                                              object.height());
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpOpeningShapeProfileEditor, KalImpProfileDefEditor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KAL_DEFINE_MEMBERS(KalDbOpeningShapeProfileEditor, KalDbProfileDefEditor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_OPENING_SHAPE_PROFILE_EDITOR", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

// Write access is needed only for a real change: passing the id already held works without it.
Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setOldStyleId(const ZyDbObjectId& id)
{
    if (id != m_oldStyleId) {
        assertParentWriteEnabled();
        m_oldStyleId = id;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setNewStyleId(const ZyDbObjectId& id)
{
    if (id != m_newStyleId) {
        assertParentWriteEnabled();
        m_newStyleId = id;
    }
    return Hosk::eOk;
}

// There is no range check, unlike for the sizes of an opening, because anchor offsets share this
// helper and may be negative. A NaN makes the comparison false and leaves the field as it was.
Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setSize(double& field, double value)
{
    if (std::fabs(value - field) > pointTolerance()) {
        assertParentWriteEnabled();
        field = value;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setOldWidth(double width)
{
    return setSize(m_oldWidth, width);
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setOldHeight(double height)
{
    return setSize(m_oldHeight, height);
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setOldAnchorXOffset(double offset)
{
    return setSize(m_oldXOffset, offset);
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setOldAnchorZOffset(double offset)
{
    return setSize(m_oldZOffset, offset);
}

// Finds the path by the class of the edited entity. An entity of any other class, or none at all,
// gives eInvalidInput before anything is copied.
Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setInplaceEditingData()
{
    if (entity() == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (KalDbWindow::cast(entity()) != nullptr) {
        return setInplaceEditingDataForWindow();
    }
    if (KalDbDoor::cast(entity()) != nullptr) {
        return setInplaceEditingDataForDoor();
    }
    if (KalDbOpening::cast(entity()) != nullptr) {
        return setInplaceEditingDataForOpening();
    }
    return Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setInplaceEditingDataForWindow()
{
    KalDbWindow* window = KalDbWindow::cast(entity());
    return window != nullptr ? setUpStyledObject<KalDbWindowStyle, KalDictWindowStyle>(*this, *window)
                             : Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setInplaceEditingDataForDoor()
{
    KalDbDoor* door = KalDbDoor::cast(entity());
    return door != nullptr ? setUpStyledObject<KalDbDoorStyle, KalDictDoorStyle>(*this, *door) : Hosk::eInvalidInput;
}

// A bare opening names its profile itself, so there is no style to copy and only the outline gets
// a temporary twin.
Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setInplaceEditingDataForOpening()
{
    KalDbOpening* opening = KalDbOpening::cast(entity());
    if (opening == nullptr || opening->shapeType() != KalOpenShape::kCustom || opening->customShapeId().isNull()) {
        return Hosk::eInvalidInput;
    }
    const ZyDbObjectId oldProfile = opening->customShapeId();
    ZyDbObjectId newProfile;
    if (KalInplaceEditorUtils::createNewInplaceEditProfileDefFromOldProfileDef(oldProfile, newProfile) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    // From here on the opening shows the copy. The old id was read beforehand, as this call
    // overwrites it, and goes into the component so that discarding can find it.
    static_cast<void>(opening->setCustomShapeId(newProfile));
    // The null style ids stand for an object without a style copy, and getTemporaryStyleIds skips
    // a null new id.
    return setInplaceEditingCommonData(ZyDbObjectId::kNull, ZyDbObjectId::kNull, oldProfile, newProfile,
                                       opening->width(), opening->height());
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::setInplaceEditingCommonData(ZyDbObjectId oldStyleId,
                                                                               ZyDbObjectId newStyleId,
                                                                               ZyDbObjectId oldProfileId,
                                                                               ZyDbObjectId newProfileId, double width,
                                                                               double height)
{
    // None of these setters has a failing return, so their results carry nothing to act on.
    static_cast<void>(setOldStyleId(oldStyleId));
    static_cast<void>(setNewStyleId(newStyleId));
    static_cast<void>(setOldWidth(width));
    static_cast<void>(setOldHeight(height));
    // The position must be noted before editing starts, since discarding returns the object to it.
    setInplaceEditingCommonDataForAnchors();
    // The copy of the shape takes the object's size, so that the outline shows as the object does.
    bool scaled = false;
    {
        // The block closes the profile copy before the component is made. If the copy cannot be
        // opened or has no extents, the editing goes on with the outline unscaled.
        ZyDbObjectPointer<KalDbProfileDef> definition(newProfileId, ZyDb::kForWrite);
        ZyGePoint2d minimum;
        ZyGePoint2d maximum;
        if (definition.openStatus() == Hosk::eOk && definition->getExtents(minimum, maximum)) {
            const double definedWidth = maximum.x - minimum.x;
            const double definedHeight = maximum.y - minimum.y;
            // Both sizes are divisors below, so an outline that is flat in either direction is not
            // scaled at all.
            const bool sized = definedWidth > pointTolerance() && definedHeight > pointTolerance();
            if (sized && (std::fabs(definedWidth - width) > pointTolerance() ||
                          std::fabs(definedHeight - height) > pointTolerance())) {
                // The factors are independent, so the outline may be stretched: one of 1 by 2 for
                // an object of 36 by 84 is scaled by 36 in X and 42 in Y.
                definition->scale(width / definedWidth, height / definedHeight);
                scaled = true;
            }
        }
    }
    auto component = std::make_unique<KalOpeningShapeProfileEditorComponent>();
    component->setOldProfileId(oldProfileId);
    component->setNewProfileId(newProfileId);
    // True only when the factors were applied, not when the outline already had the object's size.
    component->setIsScaled(scaled);
    std::unique_ptr<KalInplaceEditorComponent> appended = std::move(component);
    return appendInplaceEditorComponent(appended);
}

// Notes where the object stands in the form that discarding needs: as offsets along the wall for a
// wall anchor, as a point otherwise.
void KalImpOpeningShapeProfileEditor::setInplaceEditingCommonDataForAnchors()
{
    const KalDbGeo* object = KalDbGeo::cast(entity());
    if (object == nullptr) {
        return;
    }
    KalDbAnchor* anchor = object->openAnchor();
    if (const auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor); wallAnchor != nullptr) {
        static_cast<void>(setOldAnchorXOffset(wallAnchor->openingAnchorImp()->anchorX().distance()));
        static_cast<void>(setOldAnchorZOffset(wallAnchor->openingAnchorImp()->anchorZ().distance()));
        // Clears a point left from an earlier start, so that a wall-hosted object keeps only its
        // offsets.
        m_oldLocation.reset();
    } else {
        // This branch also serves an object without an anchor, and the offsets then keep their
        // earlier values.
        m_oldLocation = object->location();
    }
    object->closeAnchor(anchor);
}

// An entity that cannot carry a style is left alone. For the others the reference to the temporary
// style ends here.
void KalImpOpeningShapeProfileEditor::setToOldStyle()
{
    KalDbOpenFiller* filler = KalDbOpenFiller::cast(entity());
    if (filler == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    static_cast<void>(filler->setStyleId(m_oldStyleId));
}

// In contrast to discarding, the object's sizes, offsets and profile stay as the editing left
// them.
Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::saveFinalInplaceEditingData(KalInplaceEditingParams* /*params*/)
{
    setToOldStyle();
    return Hosk::eOk;
}

// Undoes the start step by step: the style, then the position, the sizes and, for a bare opening,
// the profile. A step that fails does not stop the ones after it, and the result is eOk.
Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::discardInplaceEditingData()
{
    setToOldStyle();
    KalDbOpeningBase* object = KalDbOpeningBase::cast(entity());
    if (object == nullptr) {
        return Hosk::eOk;
    }
    KalDbAnchor* anchor = object->openAnchor();
    auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor);
    // The anchor has to be raised to write access before its offsets can change. If that is
    // refused, the offsets stay and the rest is still restored.
    if (wallAnchor != nullptr && wallAnchor->upgradeOpen() == Hosk::eOk) {
        wallAnchor->openingAnchorImp()->anchorX().setDistance(m_oldXOffset);
        wallAnchor->openingAnchorImp()->anchorZ().setDistance(m_oldZOffset);
    }
    // After this the wall anchor pointer is only compared with null and must not be followed.
    object->closeAnchor(anchor);
    // Without a wall anchor the edit moved the object itself.
    if (wallAnchor == nullptr && m_oldLocation) {
        static_cast<void>(object->setLocation(*m_oldLocation));
    }
    static_cast<void>(object->setWidth(m_oldWidth));
    static_cast<void>(object->setHeight(m_oldHeight));
    if (KalDbOpening* opening = KalDbOpening::cast(object); opening != nullptr) {
        // The old profile id is held by the first component and not by a field here. Without such
        // a component the opening keeps the profile it has.
        if (const auto* component = KalProfileDefEditorComponent::cast(getInplaceEditorComponentAt(0));
            component != nullptr) {
            static_cast<void>(opening->setCustomShapeId(component->oldProfileId()));
        }
    }
    return Hosk::eOk;
}

// Adds to the caller's list and does not clear it. The search keeps an id that is already listed
// from being entered twice.
void KalImpOpeningShapeProfileEditor::getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const
{
    if (!m_newStyleId.isNull() && std::find(ids.begin(), ids.end(), m_newStyleId) == ids.end()) {
        ids.push_back(m_newStyleId);
    }
    KalImpProfileDefEditor::getTemporaryStyleIds(ids);
}

// The base part is copied before the source's class is tested, so a source of another class can
// end in eInvalidInput with that part already changed.
Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpProfileDefEditor::copyFrom(source);
    const KalImpOpeningShapeProfileEditor* other = cast(source);
    if (status != Hosk::eOk || other == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    // Plain assignment, without the tolerance of the setters, makes the copy exact.
    m_oldStyleId = other->m_oldStyleId;
    m_newStyleId = other->m_newStyleId;
    m_oldWidth = other->m_oldWidth;
    m_oldHeight = other->m_oldHeight;
    m_oldXOffset = other->m_oldXOffset;
    m_oldZOffset = other->m_oldZOffset;
    m_oldLocation = other->m_oldLocation;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The two style ids come before the four numbers, and pmfInFields must read them in the same
    // order.
    return Kal::writeFields<KalImpProfileDefEditor>(this, filer, [&] {
        filer->writeHardPointerId(m_oldStyleId);
        filer->writeHardPointerId(m_newStyleId);
        filer->writeDouble(m_oldWidth);
        filer->writeDouble(m_oldHeight);
        filer->writeDouble(m_oldXOffset);
        filer->writeDouble(m_oldZOffset);
    });
}

Hosk::ErrorStatus KalImpOpeningShapeProfileEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    // The fields are filled directly, so what was stored comes back unchanged even when it differs
    // from the present value by less than the tolerance.
    return Kal::readFields<KalImpProfileDefEditor>(this, filer, [&](std::int16_t /*version*/) {
        filer->readHardPointerId(&m_oldStyleId);
        filer->readHardPointerId(&m_newStyleId);
        filer->readDouble(&m_oldWidth);
        filer->readDouble(&m_oldHeight);
        filer->readDouble(&m_oldXOffset);
        filer->readDouble(&m_oldZOffset);
    });
}

// The editing data lives in the implementation object handed over here, and the database class
// adds no values of its own when it is written or read.
KalDbOpeningShapeProfileEditor::KalDbOpeningShapeProfileEditor() : KalDbProfileDefEditor(true)
{
    setImp(std::make_unique<KalImpOpeningShapeProfileEditor>());
}

Hosk::ErrorStatus KalDbOpeningShapeProfileEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbProfileDefEditor>(this, filer);
}

Hosk::ErrorStatus KalDbOpeningShapeProfileEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbProfileDefEditor>(this, filer);
}
