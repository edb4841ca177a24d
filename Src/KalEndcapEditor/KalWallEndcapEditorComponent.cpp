/*
 * Carries the endcap of one wall component through an in-place edit. updateInplaceEditEntityData
 * cuts the wall in plan and puts the component's outline into the edit entity.
 * setInplaceEditingData and saveInplaceEditingDataDuringEditing read that outline back and store
 * it as a cap in the editor's new endcap style. saveFinalInplaceEditingData then copies the cap
 * from there to the target style, so the outline must have been taken into the new style first.
 * The component index picks the profile and cap in these steps, and the starting flag decides how
 * an outline is turned into cap coordinates.
 */
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"

#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"
#include "KalEndcapEditor/KalWallEndcapEditorParams.h"

#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include "Display/KalStreamHosk.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 40;
// The guide line overshoots each end of the cap's chord by this share of its length.
constexpr double kGuideOvershoot = 0.1;

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallEndcapEditorComponent, KalInplaceEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

ZYRX_DEFINE_MEMBERS(KalWallEndcapEditorParams, KalInplaceEditingParams, ZyRxClassSpec::shortForm(0).withConstructor());

KalWallEndcapEditorComponent::KalWallEndcapEditorComponent() = default;

// The profile backup is not carried over to the copy; copyFrom and the filing methods leave it out
// as well.
KalWallEndcapEditorComponent::KalWallEndcapEditorComponent(const KalWallEndcapEditorComponent& other)
    : KalInplaceEditorComponent(other), m_componentIndex(other.m_componentIndex),
      m_startingEndcap(other.m_startingEndcap), m_editPlaneHeight(other.m_editPlaneHeight)
{
}

KalWallEndcapEditorComponent::~KalWallEndcapEditorComponent() = default;

KalImpWallEndcapEditor* KalWallEndcapEditorComponent::editor() const
{
    return KalImpWallEndcapEditor::cast(parentEditor());
}

KalDbWall* KalWallEndcapEditorComponent::wall() const
{
    return KalDbWall::cast(parentEditorEntity());
}

// The index is kept in 16 bits, so callers have to pass a value from 0 to 65535.
Hosk::ErrorStatus KalWallEndcapEditorComponent::setComponentIndex(int index)
{
    const auto value = static_cast<std::uint16_t>(index);
    setField(m_componentIndex, value, desc(), kComponentIndexParam);
    return Hosk::eOk;
}

// A change within the point tolerance is ignored and leaves no record. Otherwise the change is
// recorded while the member still holds the old height, so the assignment has to come last.
void KalWallEndcapEditorComponent::setEditPlaneHeight(double height)
{
    if (std::fabs(height - m_editPlaneHeight) <= ZyGeContext::gTol.equalPoint()) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kEditPlaneHeightParam, desc());
    m_editPlaneHeight = height;
}

// Hands out a clone, so the caller may alter or keep it without touching the stored backup.
std::unique_ptr<KalGeProfile> KalWallEndcapEditorComponent::profileBackup() const
{
    return m_profileBackup != nullptr ? m_profileBackup->cloneProfile() : nullptr;
}

// Stores a clone, so the caller keeps its own profile; passing null clears the backup.
void KalWallEndcapEditorComponent::setProfileBackup(const KalGeProfile* profile)
{
    m_profileBackup = profile != nullptr ? profile->cloneProfile() : nullptr;
}

// Converts the outline from the edit profile's coordinates to those of a cap and stores it for
// this component. In cap coordinates the chord starts at the origin and runs up the Y axis, with X
// pointing outward. A capIndex of -1 means that the component has no cap in the style yet.
void KalWallEndcapEditorComponent::updateEndcapPolyline(KalDbEndcapStyle* style, int capIndex,
                                                        std::unique_ptr<KalGePolyline2d> polyline)
{
    if (style == nullptr || polyline == nullptr) {
        return;
    }
    // A starting cap is reversed first and then takes the opposite normal, so both kinds end with
    // X pointing outward. An end cap from (10,0) to (10,4) bulging to (11,2) and a starting cap
    // from (0,4) to (0,0) bulging to (-1,2) both put the bulge at (1,2).
    if (m_startingEndcap) {
        polyline->reverse();
    }
    const ZyGePoint2d start = polyline->startPoint();
    const ZyGeVector2d along = (polyline->endPoint() - start).normal();
    const ZyGeVector2d normal = ZyGeVector2d(-along.y, along.x).normal();
    const ZyGeVector2d outward = m_startingEndcap ? normal : -normal;
    polyline->transformBy(ZyGeMatrix2d::alignCoordSys(start, outward, along, ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis,
                                                      ZyGeVector2d::kYAxis));
    // The old cap goes before the new one is added, so the component does not end up with two.
    if (capIndex != -1) {
        static_cast<void>(style->removeCapAt(capIndex));
    }
    static_cast<void>(style->addCap(polyline, m_componentIndex));
}

// Shared by the two saving steps, which differ in whether the starting flag is worked out afresh.
// When no outline can be read, or the side cannot be told, the style keeps its present cap and the
// result is still eOk.
Hosk::ErrorStatus KalWallEndcapEditorComponent::takeCapFromOutline(bool setStartingFlag)
{
    const KalImpWallEndcapEditor* owner = editor();
    if (owner == nullptr || wall() == nullptr) {
        return Hosk::eInvalidInput;
    }
    KalDbObjectPointer<KalDbEndcapStyle> style(owner->newEndcapStyleId(), ZyDb::kForWrite);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    int capIndex = -1;
    if (!style->findCapIndexForComponent(m_componentIndex, capIndex)) {
        capIndex = -1;
    }
    const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForRead);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    const KalGeProfile* profile = editEntity->baseProfilePtr();
    std::unique_ptr<KalGePolyline2d> outline =
        KalDbEndcapUtils::getEndcapPolyline(profile, owner->editingOpeningEndcap());
    if (outline == nullptr) {
        return Hosk::eOk;
    }
    // The flag has to be settled before updateEndcapPolyline runs, because that method reads it to
    // choose the direction and normal.
    if (setStartingFlag) {
        bool starting = m_startingEndcap;
        if (!KalDbEndcapUtils::isStartingEndcap(profile, starting)) {
            return Hosk::eOk;
        }
        if (starting != m_startingEndcap) {
            setField(m_startingEndcap, starting, desc(), kStartingEndcapParam);
        }
    }
    updateEndcapPolyline(style.object(), capIndex, std::move(outline));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallEndcapEditorComponent::setInplaceEditingData()
{
    return takeCapFromOutline(true);
}

// The base class saves first, and its failure stops the cap from being taken. The starting flag
// stays as set earlier.
Hosk::ErrorStatus KalWallEndcapEditorComponent::saveInplaceEditingDataDuringEditing()
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveInplaceEditingDataDuringEditing();
    if (status != Hosk::eOk) {
        return status;
    }
    return takeCapFromOutline(false);
}

// Failing to get a plan view, or finding no endcap profiles in it, leaves the edit entity
// untouched and returns eOk. eInvalidInput is kept for a missing wall or editor.
Hosk::ErrorStatus KalWallEndcapEditorComponent::updateInplaceEditEntityData()
{
    KalDbWall* edited = wall();
    const KalImpWallEndcapEditor* owner = editor();
    if (edited == nullptr || owner == nullptr) {
        return Hosk::eInvalidInput;
    }
    const ZyGeMatrix3d ecs = edited->ecs();
    KalWallPlanSection section;
    KalWallPlanSwitches switches;
    switches.cutOpenings = true;
    switches.displayEndcaps = true;
    switches.cutDoorFrames = owner->cutDoorFrames();
    switches.cutWindowFrames = owner->cutWindowFrames();
    // Lower and upper height are the same, so the view is a cut at the edit plane alone.
    if (const Hosk::ErrorStatus status =
            edited->getWallPlanView(section, m_editPlaneHeight, m_editPlaneHeight, switches, nullptr);
        status != Hosk::eOk) {
        return Hosk::eOk;
    }
    KalDbEndcapUtils::Profiles profiles;
    std::vector<int> components;
    if (owner->editingOpeningEndcap()) {
        // The pick point is held in wall coordinates. It is transformed only to compare it with
        // the wall's start and end points, while the profile search gets the untransformed X and
        // Y. A pick equally far from both ends counts as nearer the start.
        ZyGePoint3d pick = owner->pickPoint();
        pick.transformBy(ecs);
        const bool nearerStart = pick.distanceTo(edited->startPoint()) <= pick.distanceTo(edited->endPoint());
        KalDbEndcapUtils::getOpeningEndcapProfiles(
            &section, profiles, components, ZyGePoint2d(owner->pickPoint().x, owner->pickPoint().y), nearerStart);
    } else {
        KalDbEndcapUtils::getWallEndcapProfiles(
            &section, *edited, owner->endcapLocation() == KalEndcapLocations::kWallStart, profiles, components);
    }
    if (profiles.empty()) {
        return Hosk::eOk;
    }
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    ecs.getCoordSystem(origin, xAxis, yAxis, zAxis);
    ZyGeMatrix3d placement;
    // The Z axis is brought to unit length so that the height is a true distance: with the origin
    // at (5,0,0), Z straight up and a height of 3, the edit plane lies at (5,0,3).
    placement.setCoordSystem(origin + zAxis.normal() * m_editPlaneHeight, xAxis, yAxis, zAxis);
    KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    static_cast<void>(editEntity->setEcs(placement));
    // The two lists run in parallel: components[i] names the owner of profiles[i]. If none belongs
    // to this component, the entity gets the new placement but keeps its profile.
    for (std::size_t index = 0; index < profiles.size(); ++index) {
        if (components[index] == m_componentIndex) {
            editEntity->setBaseProfile(*profiles[index]);
            break;
        }
    }
    return Hosk::eOk;
}

// Copies this component's cap from the editor's new style to the target; caps of other components
// are not touched. The target is the style named in the parameters, or the old endcap style when
// the parameters are of another type or carry a null id.
Hosk::ErrorStatus KalWallEndcapEditorComponent::saveFinalInplaceEditingData(KalInplaceEditingParams* params)
{
    const KalImpWallEndcapEditor* owner = editor();
    if (owner == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalDbObjectPointer<KalDbEndcapStyle> temporary(owner->newEndcapStyleId(), ZyDb::kForRead);
    if (temporary.openStatus() != Hosk::eOk) {
        return temporary.openStatus();
    }
    const auto* endcapParams = KalWallEndcapEditorParams::cast(params);
    const ZyDbObjectId targetId = endcapParams != nullptr && !endcapParams->targetId.isNull()
                                      ? endcapParams->targetId
                                      : owner->oldEndcapStyleId();
    KalDbObjectPointer<KalDbEndcapStyle> target(targetId, ZyDb::kForWrite);
    if (target.openStatus() != Hosk::eOk) {
        return target.openStatus();
    }
    int capIndex = -1;
    // Checked before anything is removed from the target, so a component without a temporary cap
    // leaves the target's cap in place.
    if (!temporary->findCapIndexForComponent(m_componentIndex, capIndex) || temporary->getCapAt(capIndex) == nullptr) {
        return Hosk::eOk;
    }
    int oldCap = -1;
    if (target->findCapIndexForComponent(m_componentIndex, oldCap)) {
        static_cast<void>(target->removeCapAt(oldCap));
    }
    // The temporary style is open for reading and keeps its own cap, so the target is given a
    // copy.
    std::unique_ptr<KalGePolyline2d> copy = std::make_unique<KalGePolyline2d>(*temporary->getCapAt(capIndex));
    return target->addCap(copy, m_componentIndex);
}

// If the style cannot be opened or holds no cap for the component, the method returns early and
// the component stays active.
void KalWallEndcapEditorComponent::handleInplaceEditEntityErase()
{
    const KalImpWallEndcapEditor* owner = editor();
    if (owner == nullptr) {
        return;
    }
    {
        KalDbObjectPointer<KalDbEndcapStyle> style(owner->newEndcapStyleId(), ZyDb::kForWrite);
        int capIndex = -1;
        if (style.openStatus() != Hosk::eOk || !style->findCapIndexForComponent(m_componentIndex, capIndex) ||
            style->getCapAt(capIndex) == nullptr) {
            return;
        }
        // The component ends square: its cap becomes the straight chord of the same length.
        const KalGePolyline2d* cap = style->getCapAt(capIndex);
        // The chord takes its two points from the old cap, so it must be built before
        // updateEndcapPolyline removes that cap. A chord from (0,0) to (0,4) comes out the same
        // for either value of the starting flag, so a cap already in cap coordinates can pass
        // through again.
        auto chord = std::make_unique<KalGePolyline2d>();
        chord->insertSegmentAt(0, std::make_unique<KalGeSegment2d>(cap->startPoint(), cap->endPoint()));
        updateEndcapPolyline(style.object(), capIndex, std::move(chord));
    }
    assertParentWriteEnabled();
    setConsiderAfterErasingInPlaceEditEntity(false);
    setIsActiveComponent(false);
}

// Draws a guide line along the chord of the current outline, in the plane of the edit profile at Z
// 0. Nothing is drawn while the entity cannot be opened or gives no outline.
void KalWallEndcapEditorComponent::drawAdditionalGraphics(KalStreamHosk* stream) const
{
    const KalImpWallEndcapEditor* owner = editor();
    if (stream == nullptr || owner == nullptr) {
        return;
    }
    const KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(inplaceEditEntityId(), ZyDb::kForRead);
    if (editEntity.openStatus() != Hosk::eOk) {
        return;
    }
    const std::unique_ptr<KalGePolyline2d> outline =
        KalDbEndcapUtils::getEndcapPolyline(editEntity->baseProfilePtr(), owner->editingOpeningEndcap());
    if (outline == nullptr) {
        return;
    }
    const ZyGePoint2d start = outline->startPoint();
    const double length = start.distanceTo(outline->endPoint());
    const ZyGeVector2d along = (outline->endPoint() - start).normal();
    // For a chord from (0,0) to (10,0) the line runs from (-1,0) to (11,0). Both ends are measured
    // from the start point, hence the 1.0 added for the far one.
    const ZyGePoint2d from = start - along * (kGuideOvershoot * length);
    const ZyGePoint2d to = start + along * ((1.0 + kGuideOvershoot) * length);
    stream->stream(ZyGePoint3d(from.x, from.y, 0.0), ZyGePoint3d(to.x, to.y, 0.0));
}

void KalWallEndcapEditorComponent::drawAdditionalGraphics(KalStreamHosk* stream, const KalDispRepTData*) const
{
    drawAdditionalGraphics(stream);
}

// Without an editor, id keeps the value the caller gave it, so the caller should set it
// beforehand.
void KalWallEndcapEditorComponent::dictionaryEntryInInplaceEditMode(ZyDbObjectId& id, bool& several) const
{
    several = false;
    if (const KalImpWallEndcapEditor* owner = editor()) {
        id = owner->oldEndcapStyleId();
    }
}

// The dictionary is opened on the database that holds the old endcap style. The result is null
// without an editor or when the dictionary reports itself invalid.
std::unique_ptr<KalDict> KalWallEndcapEditorComponent::dictionaryForDictionaryEntryInInplaceEditMode() const
{
    const KalImpWallEndcapEditor* owner = editor();
    if (owner == nullptr) {
        return nullptr;
    }
    auto dictionary = std::make_unique<KalDictEndcapStyle>(owner->oldEndcapStyleId().database());
    return dictionary->isValid(false, false) ? std::move(dictionary) : nullptr;
}

const ZyRxClass* KalWallEndcapEditorComponent::dictionaryEntryClass() const
{
    return KalDbEndcapStyle::desc();
}

// The base part is copied before the source's class is checked, so eInvalidInput can come back
// with the base fields already changed.
Hosk::ErrorStatus KalWallEndcapEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalWallEndcapEditorComponent* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_componentIndex = other->m_componentIndex;
    m_startingEndcap = other->m_startingEndcap;
    m_editPlaneHeight = other->m_editPlaneHeight;
    return Hosk::eOk;
}

// The order of index, starting flag and height is the stored layout; pmfInFields has to read them
// in the same order.
Hosk::ErrorStatus KalWallEndcapEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalInplaceEditorComponent>(this, filer, [&] {
        filer->writeUInt16(m_componentIndex);
        filer->writeBool(m_startingEndcap);
        filer->writeDouble(m_editPlaneHeight);
    });
}

Hosk::ErrorStatus KalWallEndcapEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalInplaceEditorComponent>(this, filer, [&](std::int16_t /*version*/) {
        // Reading starts from the current index, and write access to the parent is asserted only
        // when the stored index differs from it.
        std::uint16_t index = m_componentIndex;
        filer->readUInt16(&index);
        if (index != m_componentIndex) {
            assertParentWriteEnabled();
            m_componentIndex = index;
        }
        filer->readBool(&m_startingEndcap);
        filer->readDouble(&m_editPlaneHeight);
    });
}
