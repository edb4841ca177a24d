// Endcap edits at an opening: the opening's anchor is pointed at a temporary copy of its opening endcap style
// whose endcap at the edited edge is the temporary endcap style; a save writes the edited caps into the chosen
// endcap style and assigns it to the opening endcap style (a new one when asked by name), a discard points the
// anchor back at what it named before.
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"

#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"
#include "KalEndcapEditor/KalWallEndcapEditorParams.h"
#include "KalEndcapEditor/KalWriteToRead.h"

#include "KalDoor/KalDbDoor.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesu.h"
#include "KalOpeningEndcaps/KalWallBodyOpeningCutter.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWindow/KalDbWindow.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"

#include "ZyDbOpen.h"

#include <cwctype>

namespace {

// Erases a temporary record of the edit.
void purge(ZyDbObjectId id)
{
    // A null id counts as nothing to erase, so a failure path can pass an id that was never filled
    // in. A record that does not open or is already erased is passed over too, and no status comes
    // back, so callers cannot tell whether the record went.
    if (id.isNull()) {
        return;
    }
    ZyDbObjectPointer<ZyDbObject> record(id, ZyDb::kForWrite);
    if (record.openStatus() == Hosk::eOk && !record->isErased()) {
        static_cast<void>(record->erase());
    }
}

// Lowers and compares one character at a time, so "Jamb A" matches "JAMB A". The length check
// comes first and keeps the index inside both strings; two empty names match. The lowering follows
// the current C locale.
bool sameNameIgnoringCase(const std::wstring& first, const std::wstring& second)
{
    if (first.size() != second.size()) {
        return false;
    }
    for (std::size_t index = 0; index < first.size(); ++index) {
        if (std::towlower(first[index]) != std::towlower(second[index])) {
            return false;
        }
    }
    return true;
}

} // namespace

// Changes one edge of the style record itself, so whatever else refers to that record takes the
// change too. Setup therefore passes the temporary copy, and a save passes the style that is to be
// kept.
Hosk::ErrorStatus KalImpWallEndcapEditor::sApplyEndcapToOes(ZyDbObjectId endcapStyleId, ZyDbObjectId oesId,
                                                            EndcapLocation location)
{
    if (endcapStyleId.isNull() || oesId.isNull()) {
        return Hosk::eNullObjectId;
    }
    KalDbObjectPointer<KalDbOpeningEndcapStyle> style(oesId, ZyDb::kForWrite);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    switch (location) {
    case KalEndcapLocations::kOpeningStart:
        return style->setStartingEndcapId(endcapStyleId);
    case KalEndcapLocations::kOpeningEnd:
        return style->setEndingEndcapId(endcapStyleId);
    case KalEndcapLocations::kOpeningSill:
        return style->setSillEndcapId(endcapStyleId);
    case KalEndcapLocations::kOpeningHead:
        return style->setHeadEndcapId(endcapStyleId);
    // A location that is not an edge of an opening, such as a wall end, changes nothing and still
    // counts as success.
    default:
        return Hosk::eOk;
    }
}

// Reaches the anchor through the opening and swaps the style it names. A null oesId is passed on
// unchecked, and `previous` is written only once the anchor is open, so after an earlier failure
// it still holds the caller's value.
Hosk::ErrorStatus KalImpWallEndcapEditor::sSetOesOverride(ZyDbObjectId openingId, ZyDbObjectId oesId,
                                                          ZyDbObjectId& previous)
{
    ZyDbObjectId anchorId;
    {
        const KalDbObjectPointer<KalDbGeo> opening(openingId, ZyDb::kForRead);
        if (opening.openStatus() != Hosk::eOk) {
            return opening.openStatus();
        }
        // Only the id leaves this block: the opening is closed again before its anchor is opened
        // for writing.
        anchorId = opening->anchorId();
    }
    KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(anchorId, ZyDb::kForWrite);
    if (anchor.openStatus() != Hosk::eOk) {
        return anchor.openStatus();
    }
    previous = anchor->openingEndcapStyleId();
    return anchor->setOpeningEndcapStyleId(oesId);
}

// Makes the copy first and points the anchor at it afterwards, so the anchor does not name a
// record before it exists. Once the copy is made, the outcome is either a copy in use with its id
// in newId, or an error with the copy erased and newId null.
Hosk::ErrorStatus KalImpWallEndcapEditor::sBuildOesOverride(ZyDbObjectId openingId, ZyDbObjectId oesId,
                                                            ZyDbObjectId& newId)
{
    ZyDbObjectId anchorId;
    {
        const KalDbObjectPointer<KalDbGeo> opening(openingId, ZyDb::kForRead);
        if (opening.openStatus() != Hosk::eOk) {
            return opening.openStatus();
        }
        anchorId = opening->anchorId();
    }
    KalDictOpeningEndcapStyle dictionary(oesId.database());
    if (const Hosk::ErrorStatus status =
            KalInplaceEditorUtils::createNewInplaceEditDictEntryFromOldDictEntry(oesId, dictionary, newId);
        status != Hosk::eOk) {
        return status;
    }
    KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(anchorId, ZyDb::kForWrite);
    // An anchor that does not open leaves no use for the copy; its status is the answer.
    Hosk::ErrorStatus status = anchor.openStatus();
    if (status == Hosk::eOk) {
        status = anchor->setOpeningEndcapStyleId(newId);
    }
    if (status != Hosk::eOk) {
        purge(newId);
        newId = ZyDbObjectId::kNull;
    }
    return status;
}

// Takes the temporary style off the anchor and then erases it, in that order, so that the anchor
// is not left naming an erased record. Setup calls this when it fails, and both saving and
// discarding call it to end the edit.
Hosk::ErrorStatus KalImpWallEndcapEditor::restoreOesState()
{
    ZyDbObjectId current;
    const Hosk::ErrorStatus status = sSetOesOverride(m_openingId, m_oesOverrideBeforeEditing, current);
    // The comparison protects the style that was there before. With A before the edit and the copy
    // T, the first call puts A back and erases T; a second call finds A on the anchor and erases
    // nothing. The same holds when setup failed before a copy reached the anchor.
    if (status == Hosk::eOk && !current.isNull() && current != m_oesOverrideBeforeEditing) {
        const KalWriteToRead editorDowngraded(dbParent());
        const KalWriteToRead wallDowngraded(entity());
        purge(current);
    }
    return status;
}

// Cuts the wall bodies to find which endcap style lies at the picked edge, copies that style and
// the opening endcap style, joins the two copies, and then builds the edit entities. m_oldOesId
// must already be set, which setInplaceEditingDataForOpening does just before calling.
Hosk::ErrorStatus KalImpWallEndcapEditor::setInplaceEditingDataForOpeningEndcaps(KalDbWall& wall)
{
    std::vector<ZyDbObjectId> openings;
    wall.getOpeningsFor(openings, true);
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    KalWallBodySwitches switches;
    switches.applyBodyModifiers = true;
    switches.applyOpeningEndcaps = true;
    if (const Hosk::ErrorStatus status = wall.getComponentBodies(bodies, switches); status != Hosk::eOk) {
        return status;
    }
    // The cut has to run before the cutter is asked for the nearest endcap. The cutter is used
    // once more by setInplaceEditingDataForOpEcAll, so it and the bodies and openings handed to it
    // live until the end of the method.
    KalWallBodyOpeningCutter cutter(bodies, true, openings, &wall, nullptr, nullptr, nullptr, false, false);
    if (const Hosk::ErrorStatus status = cutter.cutAndApplyEndcaps(); status != Hosk::eOk) {
        return status;
    }
    bool flip = false;
    {
        const KalDbObjectPointer<KalDbGeo> opening(m_openingId, ZyDb::kForRead);
        if (opening.openStatus() == Hosk::eOk) {
            const KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(opening->anchorId(), ZyDb::kForRead);
            flip = anchor.openStatus() == Hosk::eOk && anchor->flipX();
        }
    }
    int position = KalGeSegment2d::kPositionNone;
    // A flipped anchor swaps the jambs: the start edge is at kPositionMinusX unflipped and at the
    // next value when flipped, and the end edge is the reverse. This relies on the two sides
    // having consecutive values. If the opening or its anchor did not open, the edge is taken as
    // unflipped.
    switch (m_location) {
    case KalEndcapLocations::kOpeningStart:
        position = KalGeSegment2d::kPositionMinusX + (flip ? 1 : 0);
        break;
    case KalEndcapLocations::kOpeningEnd:
        position = KalGeSegment2d::kPositionMinusX + (flip ? 0 : 1);
        break;
    case KalEndcapLocations::kOpeningSill:
        position = KalGeSegment2d::kPositionBottom;
        break;
    case KalEndcapLocations::kOpeningHead:
        position = KalGeSegment2d::kPositionTop;
        break;
    default:
        break;
    }
    // The pick point is kept in the wall's own coordinates, and the cutter is given a copy carried
    // through the wall's ecs. m_pickPoint itself must stay as it is, because the plan section is
    // searched with its x and y directly.
    ZyGePoint3d pick = m_pickPoint;
    pick.transformBy(wall.ecs());
    m_oldEndcapStyleId = cutter.nearestOpeningSegEndcap(m_openingId, pick, position);
    KalDictEndcapStyle endcaps(m_oldEndcapStyleId.database());
    ZyDbObjectId temporary;
    Hosk::ErrorStatus status =
        KalInplaceEditorUtils::createNewInplaceEditDictEntryFromOldDictEntry(m_oldEndcapStyleId, endcaps, temporary);
    if (status == Hosk::eOk) {
        // Recorded before the opening endcap style is copied, because the step that joins the two
        // copies takes the endcap from the member.
        setNewEndcapStyleId(temporary);
        ZyDbObjectId temporaryOes;
        status = sBuildOesOverride(m_openingId, m_oldOesId, temporaryOes);
        if (status == Hosk::eOk) {
            status = sApplyEndcapToOes(m_newEndcapStyleId, temporaryOes, m_location);
        }
    }
    if (status == Hosk::eOk) {
        // A horizontal cut passes through the jambs but does not outline a sill or a head, so only
        // a jamb edited in plan view takes the plan path.
        const bool jamb =
            m_location == KalEndcapLocations::kOpeningStart || m_location == KalEndcapLocations::kOpeningEnd;
        status = jamb && m_planView ? setInplaceEditingDataForOpEcStartEnd(wall)
                                    : setInplaceEditingDataForOpEcAll(wall, cutter, position);
    }
    // A failure in any step since the endcap copy puts the anchor back. The temporary endcap style
    // is not erased here; getTemporaryStyleIds still lists it.
    if (status != Hosk::eOk) {
        static_cast<void>(restoreOesState());
    }
    return status;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::setInplaceEditingDataForOpEcStartEnd(KalDbWall& wall)
{
    KalWallPlanSection section;
    if (const Hosk::ErrorStatus status = planAt(wall, m_cutElevation, section, true); status != Hosk::eOk) {
        KalDbEndcapUtils::showEndcapWallDisplayErrorMsg();
        return status;
    }
    KalDbEndcapUtils::Profiles profiles;
    std::vector<int> components;
    KalDbEndcapUtils::getOpeningEndcapProfiles(&section, profiles, components,
                                               ZyGePoint2d(m_pickPoint.x, m_pickPoint.y), true);
    const ZyGeMatrix3d placement = placementAt(wall, m_cutElevation);
    for (std::size_t index = 0; index < profiles.size(); ++index) {
        if (const Hosk::ErrorStatus status = setUpInplaceEditEntity(
                *profiles[index], static_cast<std::uint16_t>(components[index]), wall.database(), placement);
            status != Hosk::eOk) {
            return status;
        }
    }
    // One pass deals with the first missing component, and perhaps with others found at the same
    // height, so it repeats until the counts agree. A pass that adds nothing ends the loop, since
    // the next one would start from the same state and the loop would not end.
    while (missedWallComponents()) {
        const int before = inplaceEditorComponentCount();
        if (const Hosk::ErrorStatus status = setInplaceEditingDataForMissedComponents(); status != Hosk::eOk) {
            return status;
        }
        if (inplaceEditorComponentCount() == before) {
            break;
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::setInplaceEditingDataForOpening(KalDbWall& wall)
{
    {
        KalDbWallStyle* style = wall.openWallStyle();
        const KalDbObjectPointer<KalDbGeo> opening(m_openingId, ZyDb::kForRead);
        if (style == nullptr || opening.openStatus() != Hosk::eOk) {
            // The wall style stays open until closeWallStyle, so this exit closes it as well when
            // it is the opening that failed to open.
            wall.closeWallStyle();
            return Hosk::eNullPointer;
        }
        ZyDbObjectId oesId;
        KalOesu::FrameDefLocation source = KalOesu::kInWallStyle;
        const Hosk::ErrorStatus status = KalOesu::getOpeningEndcapStyle(opening.object(), style, oesId, source);
        wall.closeWallStyle();
        if (status != Hosk::eOk) {
            return status;
        }
        // The style in force is the one to copy, wherever it was found. Only a style found on the
        // anchor is also noted as the override to go back to; one that comes from the wall style
        // leaves the anchor without an override to restore.
        m_oldOesId = oesId;
        if (source == KalOesu::kOnAnchor) {
            m_oesOverrideBeforeEditing = oesId;
            m_opEndcapFromOverride = true;
        }
    }
    return setInplaceEditingDataForOpeningEndcaps(wall);
}

Hosk::ErrorStatus KalImpWallEndcapEditor::saveFinalInplaceEditingDataForOpening(KalInplaceEditingParams* params)
{
    // The temporary style has to leave the anchor before the style in force is looked up below.
    // Otherwise the lookup could answer with the copy, and the save would go into a record that is
    // about to disappear. Without endcap parameters, putting the anchor back is all that is done.
    const Hosk::ErrorStatus restored = restoreOesState();
    const auto* endcapParams = KalWallEndcapEditorParams::cast(params);
    if (endcapParams == nullptr) {
        return restored;
    }
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eNullPointer;
    }
    const ZyDbObjectPointer<ZyDbObject> opening(m_openingId, ZyDb::kForRead);
    if (opening.openStatus() != Hosk::eOk) {
        return opening.openStatus();
    }
    ZyDbObjectId oesId;
    KalOesu::FrameDefLocation source = KalOesu::kInWallStyle;
    {
        KalDbWallStyle* style = edited->openWallStyle();
        if (style == nullptr) {
            return Hosk::eNullPointer;
        }
        const Hosk::ErrorStatus status =
            KalOesu::getOpeningEndcapStyle(KalDbGeo::cast(opening.object()), style, oesId, source);
        edited->closeWallStyle();
        if (status != Hosk::eOk) {
            return status;
        }
    }
    std::wstring currentName;
    {
        const KalDbObjectPointer<KalDbOpeningEndcapStyle> current(oesId, ZyDb::kForRead);
        if (current.openStatus() != Hosk::eOk) {
            return current.openStatus();
        }
        currentName = current->getName();
    }
    // A name that differs by more than case asks for a new style. With the same name the existing
    // record is edited in place, which also reaches other users of that style.
    if (!sameNameIgnoringCase(currentName, endcapParams->styleName.str())) {
        KalDictOpeningEndcapStyle dictionary(edited->database());
        if (!dictionary.isValid(false, false)) {
            return Hosk::eInvalidInput;
        }
        std::unique_ptr<KalDbDictRecord> record = std::make_unique<KalDbOpeningEndcapStyle>();
        static_cast<void>(record->impAs<KalImpObj>()->initializeStandardsAndDefaults(edited->database()));
        // addNewRecord takes the owning pointer by reference, so this plain pointer is kept to
        // fill and close the record afterwards. It must not be used after the close.
        KalDbDictRecord* added = record.get();
        ZyDbObjectId newId;
        if (const Hosk::ErrorStatus status = dictionary.addNewRecord(endcapParams->styleName.str(), record, newId);
            status != Hosk::eOk) {
            return status;
        }
        const KalDbObjectPointer<KalDbOpeningEndcapStyle> current(oesId, ZyDb::kForRead);
        const Hosk::ErrorStatus copied =
            current.openStatus() == Hosk::eOk ? added->copyFrom(current.object()) : current.openStatus();
        // Closed before the check because purge opens the same record again by its id for writing.
        static_cast<void>(added->close());
        if (copied != Hosk::eOk) {
            purge(newId);
            return copied;
        }
        oesId = newId;
    }
    // Without asOverride the style becomes the wall style's default for this kind of opening, so
    // its effect is not limited to the edited one. A style that was in force from the anchor
    // leaves the wall style's defaults alone.
    if (!endcapParams->asOverride) {
        if (source != KalOesu::kOnAnchor) {
            KalDbObjectPointer<KalDbWallStyle> style(edited->wallImp()->styleId(), ZyDb::kForWrite);
            if (style.openStatus() != Hosk::eOk) {
                return style.openStatus();
            }
            Hosk::ErrorStatus status = Hosk::eOk;
            if (KalDbOpening::cast(opening.object()) != nullptr) {
                status = style->setDefaultOpeningOpeningEndcapStyle(oesId);
            } else if (KalDbDoor::cast(opening.object()) != nullptr) {
                status = style->setDefaultDoorOpeningEndcapStyle(oesId);
            } else if (KalDbWindow::cast(opening.object()) != nullptr) {
                status = style->setDefaultWindowOpeningEndcapStyle(oesId);
            }
            if (status != Hosk::eOk) {
                return status;
            }
        }
    } else {
        // The earlier value is not needed here, because restoreOesState has already taken the
        // temporary style off the anchor.
        ZyDbObjectId previous;
        if (const Hosk::ErrorStatus status = sSetOesOverride(m_openingId, oesId, previous); status != Hosk::eOk) {
            return status;
        }
    }
    // Without a chosen target the endcap style that was picked for editing is used. One save can
    // set several edges: with the start and end locations listed, both jambs of the opening endcap
    // style get the same target.
    const ZyDbObjectId targetId = !endcapParams->targetId.isNull() ? endcapParams->targetId : m_oldEndcapStyleId;
    Hosk::ErrorStatus result = Hosk::eOk;
    for (const EndcapLocation location : endcapParams->locations) {
        result = sApplyEndcapToOes(targetId, oesId, location);
    }
    return result;
}

// Brings erased outlines back when the erase was cancelled. It depends on the ids that
// handleInplaceEditEntityErase collected, in the order they were erased.
Hosk::ErrorStatus KalImpWallEndcapEditor::postEraseEntities()
{
    if ((m_eraseFlags & kEraseEntityCancelled) != 0 && !m_erasedEditEntities.empty()) {
        // Nothing is brought back while some component is still active, as the endcap then still
        // has an outline to edit.
        if (activeInplaceEditorComponentCount() == 0) {
            for (std::size_t index = 0; index < m_erasedEditEntities.size(); ++index) {
                const ZyDbObjectId erased = m_erasedEditEntities[index];
                KalInplaceEditorComponent* component = getInplaceEditorComponentAt(findInplaceEditorComponent(erased));
                if (component == nullptr) {
                    continue;
                }
                component->setIsActiveComponent(true);
                component->setConsiderAfterErasingInPlaceEditEntity(true);
                // The last argument lets an erased entity be opened; erase(false) then takes the
                // erasure back.
                KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(erased, ZyDb::kForWrite, true);
                if (editEntity.openStatus() != Hosk::eOk) {
                    continue;
                }
                static_cast<void>(editEntity->erase(false));
                // The caps are rebuilt once, at the last id, when the components reached before it
                // have been made active again. The outline is copied first, so the update works on
                // a profile of its own.
                if (index + 1 == m_erasedEditEntities.size()) {
                    const KalGeProfile restored(*editEntity->baseProfilePtr());
                    KalDbObjectPointer<KalDbEndcapStyle> style(m_newEndcapStyleId, ZyDb::kForWrite);
                    if (style.openStatus() == Hosk::eOk) {
                        static_cast<void>(updateAllEndcapComponents(*style.object(), restored, false));
                        style->setReturnOffset(style->returnOffset() - largestCapLength(*style.object()));
                    }
                }
            }
        }
    }
    // Flag and list are cleared on every call, cancelled or not, so ids from one erase do not turn
    // up in the next.
    m_eraseFlags &= static_cast<std::uint8_t>(~kEraseEntityCancelled);
    m_erasedEditEntities.clear();
    return Hosk::eOk;
}
