/*
 * Runs an in-place edit of a wall's roof and floor lines through a profile entity that the user
 * reshapes. The start keeps copies of the wall's lines, fills in a missing one, builds one closed
 * shape from both and turns it into the edit entity. While the edit runs, a save carries the
 * entity's profile into the wall's anchors, and an update carries the wall's lines the other way
 * into the entity. The end either drops lines that have become standard or puts the kept copies
 * back. Those copies belong to the component and are copied and filed with it.
 */
#include "KalWallEditors/KalCutLineEditorComponent.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWallEditors/KalWallEditorsStrings.h"

#include "InPlaceEdit/KalDbDispPropsEditInPlaceProfile.h"
#include "InPlaceEdit/KalDbDispRepEditInPlaceProfile.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalImpInplaceEditor.h"

#include "Display/KalDispComp.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Utils/KalEntityUtils.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "HoskString.h"
#include "ZyDbMText.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbSymbolTableRecord.h"

#include <algorithm>

namespace {

constexpr std::int16_t kBirthVersion = 40;
// The reference lines reach a tenth of the wall's length beyond its ends; outside a standard line they start
// a fiftieth beyond them.
constexpr double kReferenceReach = 0.1;
// On a wall 5000 long the gap is 100 and the reach 500, so beside a standard line each reference
// runs from 100 to 500 beyond either end.
constexpr double kReferenceGap = 0.02;
// The labels stand left of the references' start, a thirtieth of the length further out; they are as high as
// a sixteenth of the wall's base height, but never more than half the annotation scale.
constexpr double kLabelGap = 1.0 / 30.0;
constexpr double kLabelHeightPerBaseHeight = 0.0625;
constexpr double kLabelHeightPerAnnotationScale = 0.5;
// A label holds at most this many characters.
constexpr std::size_t kLabelLength = 255;

// Null stays null, because a missing line is itself a state that a discard has to restore. The
// parent is left to the caller: whoever keeps the copy in this component sets it afterwards.
std::unique_ptr<KalWallCutLine> copyOf(const KalWallCutLine* line)
{
    return line != nullptr ? std::make_unique<KalWallCutLine>(*line) : nullptr;
}

// Reads one line stored after its presence flag.
Hosk::ErrorStatus readLine(ZyDbPmfFiler* filer, std::unique_ptr<KalWallCutLine>& line, KalImpObj* parent)
{
    bool present = false;
    filer->readBool(&present);
    // The held line goes before the flag is looked at, so reading a record without a line also
    // clears one held from earlier. If the flag cannot be read, present stays false and the
    // filer's status reports the failure.
    line.reset();
    if (!present) {
        return filer->filerStatus();
    }
    line = std::make_unique<KalWallCutLine>();
    line->setParent(parent);
    return line->pmfInFields(filer);
}

// The flag goes out first and the line's fields follow only when there is a line. readLine depends
// on exactly this order.
Hosk::ErrorStatus writeLine(ZyDbPmfFiler* filer, const KalWallCutLine* line)
{
    filer->writeBoolean(line != nullptr);
    return line != nullptr ? line->pmfOutFields(filer) : filer->filerStatus();
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalCutLineEditorComponent, KalInplaceEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalCutLineEditorComponent::KalCutLineEditorComponent(const KalCutLineEditorComponent& other)
    : KalInplaceEditorComponent(other), m_oldRoofLine(copyOf(other.m_oldRoofLine.get())),
      m_oldFloorLine(copyOf(other.m_oldFloorLine.get()))
{
    // The copies belong to this component from here on, so it has to be their parent, as after
    // setOldRoofLine and setOldFloorLine.
    for (KalWallCutLine* line : {m_oldRoofLine.get(), m_oldFloorLine.get()}) {
        if (line != nullptr) {
            line->setParent(this);
        }
    }
}

KalCutLineEditorComponent::~KalCutLineEditorComponent() = default;

void KalCutLineEditorComponent::setOldRoofLine(std::unique_ptr<KalWallCutLine> line)
{
    // If the caller hands in the very line that is held, two owners point at one object. Releasing
    // the argument keeps its destructor from deleting the held line. Two nulls also end here, so
    // nothing is recorded when nothing changes.
    if (line.get() == m_oldRoofLine.get()) {
        static_cast<void>(line.release());
        return;
    }
    assertParentWriteEnabled();
    // The write check and the change record come while the old line is still held; only then is it
    // replaced and freed.
    recordParameterChanged(kOldRoofLineParam, desc());
    m_oldRoofLine = std::move(line);
    if (m_oldRoofLine != nullptr) {
        m_oldRoofLine->setParent(this);
    }
}

void KalCutLineEditorComponent::setOldFloorLine(std::unique_ptr<KalWallCutLine> line)
{
    // The same guard against double ownership as for the roof line.
    if (line.get() == m_oldFloorLine.get()) {
        static_cast<void>(line.release());
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kOldFloorLineParam, desc());
    m_oldFloorLine = std::move(line);
    if (m_oldFloorLine != nullptr) {
        m_oldFloorLine->setParent(this);
    }
}

KalDbWall* KalCutLineEditorComponent::wall() const
{
    // Null when the edited entity is not a wall. The editing steps then leave the lines alone and
    // return without an error of their own.
    return KalDbWall::cast(parentEditorEntity());
}

Hosk::ErrorStatus KalCutLineEditorComponent::setInplaceEditingData()
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    // The lines as they are come first, so that a start that stops early still discards to them.
    setOldRoofLine(copyOf(edited->roofLine()));
    setOldFloorLine(copyOf(edited->floorLine()));
    // Missing lines may be added only after the copies are taken. A later copy would hold the
    // added standard line, and a discard would leave it on a wall that had none.
    if (edited->roofLine() == nullptr) {
        auto line = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
        line->setWallParams(edited->baseHeight(), edited->length());
        if (const Hosk::ErrorStatus status = edited->setRoofLine(line); status != Hosk::eOk) {
            return status;
        }
    }
    if (edited->floorLine() == nullptr) {
        auto line = std::make_unique<KalWallCutLine>(KalWallCutLine::kFloorLine);
        line->setWallParams(edited->baseHeight(), edited->length());
        if (const Hosk::ErrorStatus status = edited->setFloorLine(line); status != Hosk::eOk) {
            return status;
        }
    }
    // The shape needs both lines, which the wall has by now, so null here means that they make no
    // valid ring.
    const std::unique_ptr<KalGeProfile> shape = createShapeProfile(edited);
    if (shape == nullptr) {
        return Hosk::eGeometryFailed;
    }
    ZyGeMatrix3d placement;
    calculateInplaceEditEntityEcs(edited, placement);
    ZyDbObjectId editEntityId;
    if (const Hosk::ErrorStatus status = KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(
            *shape, edited->database(), placement, editEntityId);
        status != Hosk::eOk) {
        return status;
    }
    ZyDbObjectPointer<KalDbEditInPlaceProfile> editEntity(editEntityId, ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    editEntity->setUsesInsertionPoint(false);
    editEntity->setEditingConstraint(kEditingConstraint);
    editEntity->setEditingContext(kEditingContext);
    // Later saves and updates open the edit entity by this id.
    setInplaceEditEntityId(editEntityId);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCutLineEditorComponent::saveInplaceEditingDataDuringEditing()
{
    // The base class saves first, and its failure keeps the wall's lines as they are.
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveInplaceEditingDataDuringEditing();
    KalDbWall* edited = wall();
    if (status != Hosk::eOk || edited == nullptr) {
        return status;
    }
    assertParentWriteEnabled();
    ZyDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForRead);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    // Both calls read the same ring; each picks out the run of segments with its own marker, so
    // neither disturbs the other's line.
    updateRoofLine(edited, editEntity->baseProfilePtr());
    updateFloorLine(edited, editEntity->baseProfilePtr());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCutLineEditorComponent::updateInplaceEditEntityData()
{
    KalDbWall* edited = wall();
    if (edited == nullptr || edited->roofLine() == nullptr || edited->floorLine() == nullptr) {
        return Hosk::eOk;
    }
    const std::unique_ptr<KalGeProfile> shape = createShapeProfile(edited);
    // Lines that make no valid ring are no error here: the edit goes on and the entity keeps the
    // profile it had.
    if (shape == nullptr) {
        return Hosk::eOk;
    }
    ZyGeMatrix3d placement;
    calculateInplaceEditEntityEcs(edited, placement);
    ZyDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    // The placement is set before the profile, so when it is refused the old profile stays too.
    if (const Hosk::ErrorStatus status = editEntity->setEcs(placement); status != Hosk::eOk) {
        return status;
    }
    editEntity->setBaseProfile(*shape);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCutLineEditorComponent::saveFinalInplaceEditingData(KalInplaceEditingParams* params)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveFinalInplaceEditingData(params);
    KalDbWall* edited = wall();
    if (status != Hosk::eOk || edited == nullptr) {
        return status;
    }
    assertParentWriteEnabled();
    // A wall keeps only the lines that differ from the standard ones.
    std::unique_ptr<KalWallCutLine> none;
    // Passing an empty pointer takes the line off the wall. The roof comes first, and an error
    // there returns before the floor line is touched.
    if (edited->roofLine() != nullptr && edited->roofLine()->isStandardCutLine()) {
        if (const Hosk::ErrorStatus removed = edited->setRoofLine(none); removed != Hosk::eOk) {
            return removed;
        }
    }
    if (edited->floorLine() != nullptr && edited->floorLine()->isStandardCutLine()) {
        return edited->setFloorLine(none);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCutLineEditorComponent::discardInplaceEditingData()
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    // The wall is given copies, so the component still holds the kept lines after the discard.
    std::unique_ptr<KalWallCutLine> roof = copyOf(m_oldRoofLine.get());
    std::unique_ptr<KalWallCutLine> floor = copyOf(m_oldFloorLine.get());
    const Hosk::ErrorStatus status = edited->setRoofLine(roof);
    // The floor line is put back even if the roof line failed. When both fail, the roof's error is
    // the one returned.
    const Hosk::ErrorStatus floorStatus = edited->setFloorLine(floor);
    return status != Hosk::eOk ? status : floorStatus;
}

void KalCutLineEditorComponent::drawAdditionalGraphics(KalStreamHosk* stream, const KalDispRepTData* drawData) const
{
    KalInplaceEditorComponent::drawAdditionalGraphics(stream, drawData);
    const KalImpInplaceEditor* editor = parentEditor();
    if (stream == nullptr || editor == nullptr) {
        return;
    }
    ZyDbObjectPointer<KalDbWall> edited(editor->entityId(), ZyDb::kForRead);
    if (edited.openStatus() != Hosk::eOk) {
        return;
    }
    // The edit profile's display has placed the stream in the shape's plane.
    const double length = edited->length();
    const double height = edited->baseHeight();
    const auto line = [&](double fromX, double toX, double y) {
        stream->stream(ZyGePoint3d(fromX, y, 0.0), ZyGePoint3d(toX, y, 0.0));
    };
    const auto reference = [&](const KalWallCutLine* cutLine, double y) {
        const double reach = length * kReferenceReach;
        // A missing line is treated like a standard one: the stretch along the wall itself stays
        // free.
        if (cutLine != nullptr && !cutLine->isStandardCutLine()) {
            line(-reach, length + reach, y);
        } else {
            line(-reach, -length * kReferenceGap, y);
            line(length + length * kReferenceGap, length + reach, y);
        }
    };
    // One text shows both labels in turn; a wall without height has none.
    ZyDbMText label;
    // With a base height of 3000 and an annotation scale of 100 the candidates are 187.5 and 50,
    // so the text is 50 high. At a scale of 500 they are 187.5 and 250, and the wall's height
    // decides.
    const double labelHeight =
        std::min(height * kLabelHeightPerBaseHeight,
                 kLabelHeightPerAnnotationScale * KalDbVarsPmfSetup::getAnnotationScale(edited->database()));
    // A refused height only suppresses the labels; the reference lines are drawn all the same.
    const bool labelled = label.setTextHeight(labelHeight) == Hosk::eOk;
    ZyDbObjectId textStyle;
    // If the drawing's standard text style is not found, the label keeps the style it was created
    // with.
    if (Kal::nameToSymbolId(ZyDbTextStyleTableRecord::desc(), HoskString::standard, edited->database(), textStyle) ==
        Hosk::eOk) {
        static_cast<void>(label.setTextStyle(textStyle));
    }
    static_cast<void>(label.setAttachment(ZyDb::kMiddleRight));
    static_cast<void>(label.setRotation(0.0));
    // The colour is taken over only when the draw data is that of an edit profile and carries
    // display properties; otherwise the label keeps its own.
    if (const auto* profileData = KalDispRepTDataEditInPlaceProfile::cast(drawData);
        profileData != nullptr && profileData->displayProps != nullptr) {
        static_cast<void>(label.setColorIndex(profileData->displayProps->entProps()->colorIndex()));
    }
    // For a length of 6000 this is -800, which is 200 left of the references' start at -600. The
    // text is attached at its middle right, so it ends here and grows away from the wall.
    const double labelX = -length * (kReferenceReach + kLabelGap);
    const auto labelAt = [&](int text, double y) {
        if (!labelled) {
            return;
        }
        std::wstring contents = QuintorApp::sStringFromResource(text, 0).str();
        // The minimum matters for short texts too, since resizing straight to the limit would pad
        // them with null characters.
        contents.resize(std::min(contents.size(), kLabelLength));
        static_cast<void>(label.setContents(contents));
        static_cast<void>(label.setLocation(ZyGePoint3d(labelX, y, 0.0)));
        stream->stream(&label, true);
    };
    reference(edited->floorLine(), 0.0);
    labelAt(kCutLineBaseLabel, 0.0);
    reference(edited->roofLine(), height);
    labelAt(kCutLineTopLabel, height);
}

Hosk::ErrorStatus KalCutLineEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::copyFrom(source);
    const KalCutLineEditorComponent* component = cast(source);
    // A base class error is passed on as it is, and a source of another class gives eInvalidInput.
    // In both cases the kept lines stay unchanged.
    if (status != Hosk::eOk || component == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_oldRoofLine = copyOf(component->m_oldRoofLine.get());
    m_oldFloorLine = copyOf(component->m_oldFloorLine.get());
    for (KalWallCutLine* line : {m_oldRoofLine.get(), m_oldFloorLine.get()}) {
        if (line != nullptr) {
            line->setParent(this);
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalCutLineEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalInplaceEditorComponent>(this, filer, [&] {
        // The roof line is written before the floor line, and pmfInFields must read them in that
        // order. An error in the first skips the second.
        const Hosk::ErrorStatus roof = writeLine(filer, m_oldRoofLine.get());
        return roof != Hosk::eOk ? roof : writeLine(filer, m_oldFloorLine.get());
    });
}

Hosk::ErrorStatus KalCutLineEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    // The version is not used: the two lines are read in the same layout whatever it is.
    return Kal::readFields<KalInplaceEditorComponent>(this, filer, [&](std::int16_t /*version*/) {
        const Hosk::ErrorStatus roof = readLine(filer, m_oldRoofLine, this);
        return roof != Hosk::eOk ? roof : readLine(filer, m_oldFloorLine, this);
    });
}
