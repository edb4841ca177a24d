/*
 * Keeps one wall modifier's edit in step between three places: the modifier on the wall, the
 * temporary style that holds its shape during the edit, and the profile entity the user works on.
 * Shape travels two ways: copyEditedShapeIntoStyle reads the entity's profile back into the
 * temporary style, while replaceModifierPolyline writes a new shape into the style and rebuilds
 * the profile from the wall. Both depend on finding the wall's modifier by comparing it with
 * m_currentModifier, so the two have to change together. The edit ends either in
 * saveFinalInplaceEditingData, which copies the temporary style's shape into a lasting style, or
 * in discardInplaceEditingData, which puts a copy of m_oldModifier back on the wall.
 */
#include "KalWallEditors/KalWallModifierEditorSubComponent.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWallEditors/KalWallEditorsStrings.h"
#include "KalWallEditors/KalWallModifierEditor.h"
#include "KalWallEditors/KalWallModifierEditorComponent.h"
#include "KalWallEditors/KalWallModifierEditorParams.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Objects/KalArrayFiling.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbPrintSink.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeMatrix2d.h"

#include <algorithm>

namespace {

constexpr std::int16_t kBirthVersion = 40;

// A null source gives a null copy, so an unset modifier stays unset through the copy constructor
// and copyFrom.
std::unique_ptr<KalWallModifier> copyOf(const KalWallModifier* modifier)
{
    return modifier != nullptr ? std::make_unique<KalWallModifier>(*modifier) : nullptr;
}

// Null ids and ids already present are dropped, and the order of first appearance is kept:
// appending A, null, B, A leaves A, B.
void appendOnce(std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    if (!id.isNull() && std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

// A style's profile holds plain segments: the outline's markers belong to the wall's plan only.
std::unique_ptr<KalGePolyline2d> plainCopy(const KalGePolyline2d& polyline)
{
    auto copy = std::make_unique<KalGePolyline2d>();
    for (int index = 0; index < polyline.count(); ++index) {
        // Each segment is built anew and takes over the data of the outline's segment, so the copy
        // shares no segment object with the outline.
        std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeSegment2d>();
        static_cast<void>(segment->copyFrom(polyline.segmentAt(index)));
        static_cast<void>(copy->addSegment(segment, true));
    }
    return copy;
}

// The style's profile becomes a copy of the other style's.
Hosk::ErrorStatus copyDefinition(ZyDbObjectId from, ZyDbObjectId into)
{
    ZyDbObjectPointer<KalDbWallModStyle> source(from, ZyDb::kForRead);
    if (source.openStatus() != Hosk::eOk) {
        return source.openStatus();
    }
    ZyDbObjectPointer<KalDbWallModStyle> target(into, ZyDb::kForWrite);
    if (target.openStatus() != Hosk::eOk) {
        return target.openStatus();
    }
    const KalGePolyline2d* definition = source->componentModDef();
    // A source without a definition yields an empty polyline, so the target's earlier profile is
    // replaced in that case too.
    auto copy =
        definition != nullptr ? std::make_unique<KalGePolyline2d>(*definition) : std::make_unique<KalGePolyline2d>();
    return target->setComponentModDef(copy);
}

void mirrorAboutXAxis(KalGePolyline2d& polyline)
{
    // Flips the sign of y and leaves x alone: (3, 2) becomes (3, -2).
    polyline.transformBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(ZyGePoint2d::kOrigin, ZyGeVector2d::kXAxis)));
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallModifierEditorSubComponent, KalInplaceEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalWallModifierEditorSubComponent::KalWallModifierEditorSubComponent(const KalWallModifierEditorSubComponent& other)
    : KalInplaceEditorComponent(other), m_oldModifier(copyOf(other.m_oldModifier.get())),
      m_currentModifier(copyOf(other.m_currentModifier.get())), m_oldStyleId(other.m_oldStyleId),
      m_newStyleId(other.m_newStyleId), m_userDefinedStyleId(other.m_userDefinedStyleId),
      m_activeSubComponent(other.m_activeSubComponent), m_earlierNewStyleIds(other.m_earlierNewStyleIds),
      m_earlierUserDefinedStyleIds(other.m_earlierUserDefinedStyleIds), m_scaled(other.m_scaled)
{
    // The modifiers copied above are new objects, so they have to be given this sub-component as
    // their parent.
    adoptModifiers();
}

KalWallModifierEditorSubComponent::~KalWallModifierEditorSubComponent() = default;

// Has to run after either modifier pointer is replaced, because a newly assigned modifier does not
// yet have this object as its parent. Null modifiers are skipped, and setting the parent again on
// one already adopted changes nothing.
void KalWallModifierEditorSubComponent::adoptModifiers()
{
    for (KalWallModifier* modifier : {m_oldModifier.get(), m_currentModifier.get()}) {
        if (modifier != nullptr) {
            modifier->setParent(this);
        }
    }
}

void KalWallModifierEditorSubComponent::setOldWallModifier(std::unique_ptr<KalWallModifier> modifier)
{
    // If the caller wraps the very pointer held here, letting the argument go out of scope would
    // delete the object the member still owns, so ownership is released instead. Null passed while
    // the member is null also ends here, with no change recorded.
    if (modifier.get() == m_oldModifier.get()) {
        static_cast<void>(modifier.release());
        return;
    }
    assertParentWriteEnabled();
    // Recorded while the member still holds its earlier modifier, which the assignment below
    // destroys.
    recordParameterChanged(kOldModifierParam, desc());
    m_oldModifier = std::move(modifier);
    adoptModifiers();
}

void KalWallModifierEditorSubComponent::setCurrentWallModifier(std::unique_ptr<KalWallModifier> modifier)
{
    // As in setOldWallModifier, the argument must give up the pointer, or the modifier would be
    // deleted twice.
    if (modifier.get() == m_currentModifier.get()) {
        static_cast<void>(modifier.release());
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kCurrentModifierParam, desc());
    m_currentModifier = std::move(modifier);
    adoptModifiers();
}

void KalWallModifierEditorSubComponent::setOldWallModifierStyleId(ZyDbObjectId id)
{
    setField(m_oldStyleId, id, desc(), kOldStyleParam);
}

void KalWallModifierEditorSubComponent::setNewWallModifierStyleId(ZyDbObjectId id)
{
    setField(m_newStyleId, id, desc(), kNewStyleParam);
}

void KalWallModifierEditorSubComponent::setUserDefinedWallModifierStyleId(ZyDbObjectId id)
{
    setField(m_userDefinedStyleId, id, desc(), kUserDefinedStyleParam);
}

void KalWallModifierEditorSubComponent::setIsActiveSubComponent(bool active)
{
    setField(m_activeSubComponent, active, desc(), kActiveSubComponentParam);
}

void KalWallModifierEditorSubComponent::setIsScaled(bool scaled)
{
    setField(m_scaled, scaled, desc(), kScaledParam);
}

KalWallModifierEditorComponent* KalWallModifierEditorSubComponent::parentEditorComponent() const
{
    // The sub-component's parent is its component's array, whose parent is the component.
    KalImpObj* array = impParent();
    return array != nullptr ? KalWallModifierEditorComponent::cast(array->impParent()) : nullptr;
}

ZyDbObjectId KalWallModifierEditorSubComponent::parentEntityId() const
{
    const KalImpInplaceEditor* editor = parentEditor();
    return editor != nullptr ? editor->entityId() : ZyDbObjectId::kNull;
}

// Without a parent component the result is 0.0, which a caller cannot tell from a plane at height
// zero.
double KalWallModifierEditorSubComponent::editPlaneHeight() const
{
    const KalWallModifierEditorComponent* component = parentEditorComponent();
    return component != nullptr ? component->editPlaneHeight() : 0.0;
}

int KalWallModifierEditorSubComponent::subComponentIndex() const
{
    const KalWallModifierEditorComponent* component = parentEditorComponent();
    return component != nullptr ? component->subComponentIndex(this) : -1;
}

KalDbWall* KalWallModifierEditorSubComponent::wall() const
{
    const KalWallModifierEditorComponent* component = parentEditorComponent();
    return component != nullptr ? KalDbWall::cast(component->parentEditorEntity()) : nullptr;
}

ZyDbObjectId KalWallModifierEditorSubComponent::editEntityId() const
{
    const KalWallModifierEditorComponent* component = parentEditorComponent();
    return component != nullptr ? component->inplaceEditEntityId() : ZyDbObjectId::kNull;
}

// Two modifiers take part in the search: the old one supplies the component id that decides what
// is counted, the current one decides what matches. On success index is the position among all the
// wall's modifiers and number the zero-based rank among those of that component. With component
// ids 7, 3, 7, 7, an old modifier of component 7 and a match at the last position, index is 3 and
// number is 2. Without a match both are -1 and the result is null.
KalWallModifier* KalWallModifierEditorSubComponent::getWallModifierFromWall(const KalDbWall& wall, int& index,
                                                                            int& number) const
{
    index = -1;
    number = -1;
    if (m_oldModifier == nullptr) {
        return nullptr;
    }
    for (int position = 0; position < wall.wallModifierCount(); ++position) {
        KalWallModifier* modifier = wall.getWallModifierAt(position);
        if (modifier == nullptr || modifier->componentId() != m_oldModifier->componentId()) {
            continue;
        }
        ++number;
        if (KalWallModifierUtils::sameWallModifiers(modifier, m_currentModifier.get())) {
            index = position;
            return modifier;
        }
    }
    // The loop has counted modifiers that did not match, so the count is cleared; index is still
    // -1 at this point.
    number = -1;
    return nullptr;
}

// Turns a shape cut from the wall's outline back into the coordinates of a style's profile: the
// mirrorings are undone first, then the start is moved to the origin and the end onto the positive
// x axis. The polyline is changed in place, and stays as it is if either modifier is missing.
void KalWallModifierEditorSubComponent::modifyPolylineBasedOnModifierParams(KalGePolyline2d& polyline,
                                                                            KalWallModifier::FaceType face) const
{
    if (m_oldModifier == nullptr || m_currentModifier == nullptr) {
        return;
    }
    // A modifier on both faces is read on its left face, as the outline is found by its left-face code.
    const KalWallModifier::FaceType side = face == KalWallModifier::kBothFaces ? KalWallModifier::kLeftFace : face;
    if (side == KalWallModifier::kLeftFace) {
        // The wall laid the profile mirrored onto the left face, which the outline runs along backwards.
        if (!m_oldModifier->isMirroredY()) {
            // A modifier mirrored in y already cancels the mirroring of the left face, so for that
            // one the direction alone is turned.
            mirrorAboutXAxis(polyline);
        }
        polyline.reverse(false);
    } else if (side == KalWallModifier::kRightFace && m_currentModifier->isMirroredY()) {
        mirrorAboutXAxis(polyline);
    }
    if (m_oldModifier->isMirroredX()) {
        // Mirrored within its own span, as the wall mirrors the profile.
        const ZyGePoint2d start = polyline.isEmpty() ? ZyGePoint2d::kOrigin : polyline.startPoint();
        const ZyGePoint2d end = polyline.isEmpty() ? ZyGePoint2d::kOrigin : polyline.endPoint();
        // Shifting by the span before mirroring about the old end brings the shape back over its
        // own span. With start (0, 0) and end (4, 0), the point (1, 2) moves to (5, 2) and mirrors
        // to (3, 2), while the two ends trade places.
        polyline.translateBy(ZyGeVector2d(start.distanceTo(end), 0.0));
        polyline.transformBy(ZyGeMatrix2d::mirroring(ZyGeLine2d(end, ZyGeVector2d::kYAxis)));
        // Mirroring has swapped the ends, so the direction is turned to make the polyline start
        // where it did before.
        polyline.reverse(false);
    }
    if (polyline.isEmpty()) {
        return;
    }
    const ZyGePoint2d start = polyline.startPoint();
    const ZyGeVector2d chord = polyline.endPoint() - start;
    // When start and end coincide the chord gives no direction for an x axis, and normalising it
    // would be meaningless, so the shape is moved to the origin without being turned.
    if (chord.isZeroLength()) {
        polyline.translateBy(ZyGePoint2d::kOrigin - start);
        return;
    }
    // Unit axes keep lengths unchanged. A shape from (2, 1) to (2, 5) has the chord (0, 4), so its
    // start lands on (0, 0) and its end on (4, 0).
    const ZyGeVector2d xAxis = chord.normal();
    polyline.transformBy(ZyGeMatrix2d::alignCoordSys(start, xAxis, xAxis.perpVector(), ZyGePoint2d::kOrigin,
                                                     ZyGeVector2d::kXAxis, ZyGeVector2d::kYAxis));
}

// The caller's polyline is itself transformed on the way, so it must be a copy the caller can
// spare; the style receives a separate plain copy.
Hosk::ErrorStatus KalWallModifierEditorSubComponent::updateWallModifierPolyline(KalDbWallModStyle& style,
                                                                                KalGePolyline2d& polyline) const
{
    if (m_currentModifier == nullptr) {
        return Hosk::eInvalidInput;
    }
    modifyPolylineBasedOnModifierParams(polyline, m_currentModifier->appliesToFaces());
    std::unique_ptr<KalGePolyline2d> definition = plainCopy(polyline);
    return style.setComponentModDef(definition);
}

// Each failure on the way ends the method silently and leaves the style's profile as it was,
// because the style is opened for writing after the shape has been found.
void KalWallModifierEditorSubComponent::copyEditedShapeIntoStyle()
{
    const KalDbWall* edited = wall();
    if (edited == nullptr) {
        return;
    }
    ZyDbObjectPointer<KalDbEditInPlaceProfile> entity(editEntityId(), ZyDb::kForRead);
    if (entity.openStatus() != Hosk::eOk) {
        return;
    }
    int index = -1;
    int number = -1;
    // The rank, not the position, is what picks the shape out of the outline below.
    if (getWallModifierFromWall(*edited, index, number) == nullptr) {
        return;
    }
    std::unique_ptr<KalGePolyline2d> polyline =
        KalWallModifierUtils::getWallModifierPolyline(entity->baseProfilePtr(), number, m_currentModifier.get());
    if (polyline == nullptr) {
        return;
    }
    ZyDbObjectPointer<KalDbWallModStyle> style(m_newStyleId, ZyDb::kForWrite);
    if (style.openStatus() == Hosk::eOk) {
        static_cast<void>(updateWallModifierPolyline(*style.object(), *polyline));
    }
}

// Tries the new shape by writing it into the temporary style first, since the wall's profile is
// then computed from the modifier on that style. The result is true once the entity holds the new
// profile; if the profile is rejected or the entity cannot be opened, the style gets its former
// shape back.
bool KalWallModifierEditorSubComponent::replaceModifierPolyline(const KalGePolyline2d& polyline)
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return false;
    }
    assertParentWriteEnabled();
    int index = -1;
    int number = -1;
    if (getWallModifierFromWall(*edited, index, number) == nullptr) {
        return false;
    }
    // Declared outside the block below because they are needed after it: the profile for
    // comparison, the definition for going back.
    std::unique_ptr<KalGeProfile> keptProfile;
    std::unique_ptr<KalGePolyline2d> keptDefinition;
    {
        // The block closes both objects before the wall computes its profile and before they are
        // opened again further down, the entity for writing and the style for going back.
        ZyDbObjectPointer<KalDbWallModStyle> style(m_newStyleId, ZyDb::kForWrite);
        ZyDbObjectPointer<KalDbEditInPlaceProfile> entity(editEntityId(), ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk || entity.openStatus() != Hosk::eOk) {
            return false;
        }
        keptProfile = std::make_unique<KalGeProfile>(*entity->baseProfilePtr());
        const KalGePolyline2d* definition = style->componentModDef();
        // A style that had no definition is remembered as an empty polyline, which is also what
        // going back would store.
        keptDefinition = definition != nullptr ? std::make_unique<KalGePolyline2d>(*definition)
                                               : std::make_unique<KalGePolyline2d>();
        std::unique_ptr<KalGePolyline2d> replacement = plainCopy(polyline);
        if (style->setComponentModDef(replacement) != Hosk::eOk) {
            zyutPrintf(L"%s", QuintorApp::sStringFromResource(kModifierShapeRefused, 0).c_str());
            return false;
        }
    }
    const std::unique_ptr<KalGeProfile> profile = KalWallModifierUtils::getWallModifierProfile(
        edited, index, edited->getWallModifierAt(index), editPlaneHeight());
    // The order matters: the null test guards the calls after it. The last test compares with the
    // profile from before the change, to reject a result in which a modifier was missed.
    const bool accepted = profile != nullptr && profile->isValidProfile(false) &&
                          !KalWallModifierUtils::missedModifier(keptProfile.get(), profile.get());
    bool taken = false;
    if (accepted) {
        ZyDbObjectPointer<KalDbEditInPlaceProfile> entity(editEntityId(), ZyDb::kForWrite);
        if (entity.openStatus() == Hosk::eOk) {
            entity->setBaseProfile(*profile);
            taken = true;
        }
        edited->assertWriteEnabled();
    }
    // Reached both when the profile was rejected and when the entity could not be opened, so that
    // the style does not keep a shape the entity never received.
    if (!taken) {
        ZyDbObjectPointer<KalDbWallModStyle> style(m_newStyleId, ZyDb::kForWrite);
        if (style.openStatus() == Hosk::eOk) {
            static_cast<void>(style->setComponentModDef(keptDefinition));
        }
    }
    return taken;
}

// The style in use comes first, followed by those that saveAsNewDuringEditing has set aside.
void KalWallModifierEditorSubComponent::getNewWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
{
    appendOnce(ids, m_newStyleId);
    for (const ZyDbObjectId id : m_earlierNewStyleIds) {
        appendOnce(ids, id);
    }
}

void KalWallModifierEditorSubComponent::getUserDefinedWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
{
    // While no save-as style is set, the earlier ones are not reported either.
    if (m_userDefinedStyleId.isNull()) {
        return;
    }
    appendOnce(ids, m_userDefinedStyleId);
    for (const ZyDbObjectId id : m_earlierUserDefinedStyleIds) {
        appendOnce(ids, id);
    }
}

// Unlike getNewWallModifierStyles this appends without filtering, so a null current id, or ids
// already in the list, go through to the caller.
void KalWallModifierEditorSubComponent::getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const
{
    ids.push_back(m_newStyleId);
    ids.insert(ids.end(), m_earlierNewStyleIds.begin(), m_earlierNewStyleIds.end());
}

// The point need not lie on the curve: it is first replaced by the closest point on it, and the
// tangent there is the first derivative.
double KalWallModifierEditorSubComponent::getAngleAtPoint(const ZyGeCurve3d& curve, const ZyGePoint3d& point)
{
    const double param = curve.paramOf(curve.closestPointTo(point));
    ZyGeVector3dArray derivatives;
    static_cast<void>(curve.evalPoint(param, 1, derivatives));
    return ZyGeVector3d::kXAxis.angleTo(derivatives[0], ZyGeVector3d::kXAxis);
}

// Reports success even if no shape could be copied, since copyEditedShapeIntoStyle returns no
// status.
Hosk::ErrorStatus KalWallModifierEditorSubComponent::setInplaceEditingData()
{
    if (wall() == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    copyEditedShapeIntoStyle();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallModifierEditorSubComponent::saveInplaceEditingDataDuringEditing()
{
    // An inactive sub-component reports success, so that it does not stop a save that concerns
    // another one.
    if (!m_activeSubComponent) {
        return Hosk::eOk;
    }
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveInplaceEditingDataDuringEditing();
    if (status != Hosk::eOk) {
        return status;
    }
    if (wall() != nullptr && KalImpWallModifierEditor::cast(parentEditor()) != nullptr) {
        return setInplaceEditingData();
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallModifierEditorSubComponent::discardInplaceEditingData()
{
    KalDbWall* edited = wall();
    if (edited == nullptr || m_oldModifier == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    // The wall's modifier that this sub-component made: the one like its current modifier or, failing that,
    // the one like it on the save-as style.
    int found = -1;
    int number = -1;
    // The second search is needed after a final save: saveFinalInplaceEditingData moves the wall's
    // modifier to the save-as style but leaves m_currentModifier on the temporary one, so the two
    // no longer match.
    if (getWallModifierFromWall(*edited, found, number) == nullptr && !m_userDefinedStyleId.isNull() &&
        m_currentModifier != nullptr) {
        // Works on a local copy, so m_currentModifier keeps its own style whatever the search
        // finds.
        KalWallModifier onSaveAsStyle(*m_currentModifier);
        if (onSaveAsStyle.setModifierStyleId(m_userDefinedStyleId) == Hosk::eOk) {
            for (int index = 0; index < edited->wallModifierCount() && found < 0; ++index) {
                if (KalWallModifierUtils::sameWallModifiers(edited->getWallModifierAt(index), &onSaveAsStyle)) {
                    found = index;
                }
            }
        }
    }
    // A failed removal returns before the old modifier is added, which keeps the wall from
    // carrying both. If nothing was found, the old modifier is still added.
    if (found >= 0) {
        if (const Hosk::ErrorStatus status = edited->removeWallModifierAt(found); status != Hosk::eOk) {
            return status;
        }
    }
    // The wall is given a copy, and m_oldModifier stays here for later comparisons.
    std::unique_ptr<KalWallModifier> restored = copyOf(m_oldModifier.get());
    return edited->addWallModifier(restored);
}

// Settles the lasting style first, then copies the temporary style's shape into it and moves the
// wall's modifier over. The style is the one requested, else one created from the old style for a
// scaled modifier, else a save-as style already set, and failing those the old style itself.
Hosk::ErrorStatus KalWallModifierEditorSubComponent::saveFinalInplaceEditingData(KalInplaceEditingParams* params)
{
    if (!m_activeSubComponent) {
        return Hosk::eOk;
    }
    if (const Hosk::ErrorStatus status = KalInplaceEditorComponent::saveFinalInplaceEditingData(params);
        status != Hosk::eOk) {
        return status;
    }
    // A request that names this sub-component's temporary style chooses the style to save into; one that
    // names another leaves this one to save as without a request, so that its modifier never keeps a
    // temporary style that the end of the edit erases.
    const KalWallModifierEditorParams* request = KalWallModifierEditorParams::cast(params);
    if (request != nullptr && request->editedStyleId() == m_newStyleId && !request->targetStyleId().isNull()) {
        setUserDefinedWallModifierStyleId(request->targetStyleId());
    } else if (m_scaled && m_userDefinedStyleId.isNull()) {
        // The shape fits this modifier only: the style it came from keeps its profile for the others.
        KalDictWallModStyle dictionary(m_oldStyleId.database());
        ZyDbObjectId created;
        if (dictionary.isValid() &&
            KalInplaceEditorUtils::createNewDictEntryFromOldDictEntry(m_oldStyleId, dictionary, created) == Hosk::eOk) {
            setUserDefinedWallModifierStyleId(created);
        }
    }
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eOk;
    }
    int index = -1;
    int number = -1;
    KalWallModifier* modifier = getWallModifierFromWall(*edited, index, number);
    const ZyDbObjectId target = !m_userDefinedStyleId.isNull() ? m_userDefinedStyleId : m_oldStyleId;
    // The modifier is tested first, so no lasting style is overwritten when the wall has no
    // matching modifier. If the copy fails, the modifier stays on the style it has.
    if (modifier == nullptr || copyDefinition(m_newStyleId, target) != Hosk::eOk) {
        return Hosk::eOk;
    }
    return modifier->setModifierStyleId(target);
}

// Saves the shape into the requested style and carries on editing on a fresh temporary style made
// from it. Starting on T1 with no save-as style, saving to S1 leaves T2 in use, S1 as save-as
// style and T1 set aside; saving next to S2 leaves T3 in use, S2 as save-as style, and T1, T2 and
// S1 set aside.
Hosk::ErrorStatus KalWallModifierEditorSubComponent::saveAsNewDuringEditing(KalInplaceEditingParams* params)
{
    const KalWallModifierEditorParams* request = KalWallModifierEditorParams::cast(params);
    if (request == nullptr || !m_activeSubComponent) {
        return Hosk::eInvalidInput;
    }
    // The shape must reach the target before the fresh style is created from it, or editing would
    // go on with the target's former shape. A failure here or in the creation below returns before
    // any member has changed.
    if (const Hosk::ErrorStatus status = copyDefinition(m_newStyleId, request->targetStyleId()); status != Hosk::eOk) {
        return status;
    }
    KalDictWallModStyle dictionary(m_newStyleId.database());
    ZyDbObjectId fresh;
    if (const Hosk::ErrorStatus status = KalInplaceEditorUtils::createNewInplaceEditDictEntryFromOldDictEntry(
            request->targetStyleId(), dictionary, fresh);
        status != Hosk::eOk) {
        return status;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kEarlierStylesParam, desc());
    // The id in use is set aside before the setter overwrites it; the save-as id below follows the
    // same order.
    appendOnce(m_earlierNewStyleIds, m_newStyleId);
    setNewWallModifierStyleId(fresh);
    appendOnce(m_earlierUserDefinedStyleIds, m_userDefinedStyleId);
    setUserDefinedWallModifierStyleId(request->targetStyleId());
    if (KalDbWall* edited = wall(); edited != nullptr) {
        // The position comes from the request, not from a search through getWallModifierFromWall.
        if (KalWallModifier* modifier = edited->getWallModifierAt(request->wallModifierIndex()); modifier != nullptr) {
            static_cast<void>(modifier->setModifierStyleId(fresh));
        }
    }
    // Has to follow the wall's modifier onto the fresh style, because later searches recognise
    // that modifier by comparing it with this one.
    if (m_currentModifier != nullptr) {
        static_cast<void>(m_currentModifier->setModifierStyleId(fresh));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallModifierEditorSubComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::copyFrom(source);
    const KalWallModifierEditorSubComponent* other = cast(source);
    if (status != Hosk::eOk || other == nullptr) {
        // A failure of the base class takes precedence; a source of another type gives
        // eInvalidInput, by which time the base part has already been copied.
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_oldModifier = copyOf(other->m_oldModifier.get());
    m_currentModifier = copyOf(other->m_currentModifier.get());
    adoptModifiers();
    m_oldStyleId = other->m_oldStyleId;
    m_newStyleId = other->m_newStyleId;
    m_userDefinedStyleId = other->m_userDefinedStyleId;
    m_activeSubComponent = other->m_activeSubComponent;
    m_earlierNewStyleIds = other->m_earlierNewStyleIds;
    m_earlierUserDefinedStyleIds = other->m_earlierUserDefinedStyleIds;
    m_scaled = other->m_scaled;
    return Hosk::eOk;
}

// The order of the writes is the record's layout, and pmfInFields has to read the same items in
// the same order with the matching calls: the active flag goes through writeBoolean, the scaled
// flag through writeBool.
Hosk::ErrorStatus KalWallModifierEditorSubComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalInplaceEditorComponent>(this, filer, [&] {
        filer->writeBoolean(m_activeSubComponent);
        filer->writeHardPointerId(m_oldStyleId);
        filer->writeHardPointerId(m_newStyleId);
        filer->writeHardPointerId(m_userDefinedStyleId);
        // The modifiers' own fields follow without a class item; a missing one writes those of an empty one,
        // so that the record always reads back.
        const KalWallModifier empty;
        for (const KalWallModifier* modifier : {m_oldModifier.get(), m_currentModifier.get()}) {
            if (const Hosk::ErrorStatus status = (modifier != nullptr ? *modifier : empty).pmfOutFields(filer);
                status != Hosk::eOk) {
                return status;
            }
        }
        static_cast<void>(Kal::pmfWriteHardPointers(filer, m_earlierNewStyleIds));
        static_cast<void>(Kal::pmfWriteHardPointers(filer, m_earlierUserDefinedStyleIds));
        filer->writeBool(m_scaled);
        return filer->filerStatus();
    });
}

// The version is ignored, so the same fields are read for each version the class accepts.
Hosk::ErrorStatus KalWallModifierEditorSubComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalInplaceEditorComponent>(this, filer, [&](std::int16_t /*version*/) {
        filer->readBoolean(&m_activeSubComponent);
        filer->readHardPointerId(&m_oldStyleId);
        filer->readHardPointerId(&m_newStyleId);
        filer->readHardPointerId(&m_userDefinedStyleId);
        // Both modifiers are created whatever was saved, so one that was null when written comes
        // back as an empty modifier, not as null.
        m_oldModifier = std::make_unique<KalWallModifier>();
        m_currentModifier = std::make_unique<KalWallModifier>();
        adoptModifiers();
        for (KalWallModifier* modifier : {m_oldModifier.get(), m_currentModifier.get()}) {
            if (const Hosk::ErrorStatus status = modifier->pmfInFields(filer); status != Hosk::eOk) {
                return status;
            }
        }
        static_cast<void>(Kal::pmfReadHardPointers(filer, m_earlierNewStyleIds));
        static_cast<void>(Kal::pmfReadHardPointers(filer, m_earlierUserDefinedStyleIds));
        filer->readBool(&m_scaled);
        return filer->filerStatus();
    });
}
