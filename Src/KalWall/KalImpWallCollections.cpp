// The wall's owned arrays: adding, finding and removing modifiers, overrides, interference, merge records and
// custom geometry, each with the parameter change it records.
#include "KalWall/KalImpWall.h"

#include "KalOpening/KalDbOpeningBase.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"

#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "App/KalBaseServices.h"
#include "Objects/KalDbEntity.h"
#include "Objects/KalDbEntityKinds.h"
#include "Objects/KalDbObjectPointer.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbBlockReference.h"
#include "ZyDbOpen.h"
#include "ZyGeCurve2d.h"
#include "ZyRxDictionary.h"
#include "ZyRxSystemRegistry.h"

#include <optional>

// Adds, finds, removes and reorders the records in the wall's owned arrays. An edit that goes
// through checks its input, asserts that the parent is open for write, records the changed
// parameter and only then touches the array, so that a refused call leaves no change record.
// Removal by index funnels through this helper, except for custom geometry, whose parameter
// depends on the record itself. The adding methods take ownership through a moved pointer and
// refuse some records first. The mirroring methods at the middle reorder or flip records in place
// and record no parameter themselves.
Hosk::ErrorStatus KalImpWall::deleteRecordAt(KalImpArray& array, int index, Parameter parameter)
{
    if (index < 0 || index >= array.count()) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordWallChange(parameter);
    return array.deleteAt(index);
}

Hosk::ErrorStatus KalImpWall::removeWallModifierAt(int index)
{
    return deleteRecordAt(m_modifiers, index, kModifiersParam);
}

Hosk::ErrorStatus KalImpWall::removeInterferingEntityAt(int index)
{
    return deleteRecordAt(m_interference, index, kInterferenceParam);
}

Hosk::ErrorStatus KalImpWall::removeMergedWallAt(int index)
{
    return deleteRecordAt(m_mergers, index, kMergedWallsParam);
}

Hosk::ErrorStatus KalImpWall::removeWallCompOverrideAt(int index)
{
    return deleteRecordAt(m_compOverrides, index, kCompOverridesParam);
}

// An empty array gives eOk and records nothing. The first failure stops the loop, with the
// overrides behind the failing one already gone.
Hosk::ErrorStatus KalImpWall::removeAllWallCompOverrides()
{
    // From the last, one change record each, as removing them one by one would.
    for (int index = m_compOverrides.count() - 1; index >= 0; --index) {
        const Hosk::ErrorStatus status = removeWallCompOverrideAt(index);
        if (status != Hosk::eOk) {
            return status;
        }
    }
    return Hosk::eOk;
}

// Turns the order round by moving each element, from the last but one down to the first, to the
// end. With A, B, C: B moves and gives A, C, B, then A moves and gives C, B, A. The elements
// themselves stay unchanged.
void KalImpWall::reverseCompOverrides()
{
    const int count = m_compOverrides.count();
    if (count < 2) {
        return;
    }
    assertParentWriteEnabled();
    // The last element needs no move: once those before it have gone behind it, it stands first.
    // Going downwards keeps the lower indices valid while elements leave and return at the end.
    for (int index = count - 2; index >= 0; --index) {
        std::unique_ptr<KalImpObj> moved = m_compOverrides.removeAt(index);
        static_cast<void>(m_compOverrides.append(moved));
    }
}

Hosk::ErrorStatus KalDbWall::removeWallModifierAt(int index)
{
    return impAs<KalImpWall>()->removeWallModifierAt(index);
}

Hosk::ErrorStatus KalDbWall::removeInterferingEntityAt(int index)
{
    return impAs<KalImpWall>()->removeInterferingEntityAt(index);
}

Hosk::ErrorStatus KalDbWall::removeMergedWallAt(int index)
{
    return impAs<KalImpWall>()->removeMergedWallAt(index);
}

Hosk::ErrorStatus KalDbWall::removeWallCompOverrideAt(int index)
{
    return impAs<KalImpWall>()->removeWallCompOverrideAt(index);
}

// Swaps start and end in the records that are tied to an end or a direction of the wall: cut
// lines, style overrides, modifiers, component overrides and sweeps. The component overrides are
// mirrored one by one here, but their array order is left alone; reverseCompOverrides is the
// separate step for that.
void KalImpWall::mirrorSubObjects()
{
    // Either line may be absent, hence the null test inside the loop.
    for (KalWallCutLine* line : {m_floorLine.get(), m_roofLine.get()}) {
        if (line != nullptr) {
            line->reverseAnchors();
        }
    }
    for (int index = 0; index < m_styleOverrides.count(); ++index) {
        KalImpObj* element = m_styleOverrides.at(index);
        // Three kinds of style override name an end of the wall, and each is moved to the other
        // end. An override of another kind matches no cast and stays as it is.
        if (auto* endcap = KalWallStyleEndcapOverride::cast(element)) {
            static_cast<void>(endcap->setEndcapLocation(KalWallStyleOverride::otherEnd(endcap->endcapLocation())));
        } else if (auto* priority = KalWallStylePriorityOverride::cast(element)) {
            static_cast<void>(
                priority->setPriorityLocation(KalWallStyleOverride::otherEnd(priority->priorityLocation())));
        } else if (auto* radius = KalWallCleanupRadiusOverride::cast(element)) {
            static_cast<void>(radius->setJointLocation(KalWallStyleOverride::otherEnd(radius->jointLocation())));
        }
    }
    for (int index = 0; index < m_modifiers.count(); ++index) {
        if (KalWallModifier* modifier = m_modifiers.atAs<KalWallModifier>(index)) {
            modifier->reverseParams(false);
        }
    }
    // The array order stands for the order along the centre curve, as addWallModifier sets it up,
    // so it is turned round together with the parameters.
    reverseModifierOrder();
    // The outlines of component overrides keep their place in the world on the mirrored wall.
    for (int index = 0; index < m_compOverrides.count(); ++index) {
        if (KalWallCompOverride* override = getWallCompOverrideAt(index)) {
            override->mirrorParams();
        }
    }
    reverseSweepEnds();
}

// Exchanges the two end angles of each sweep, so that a start of 30 and an end of 45 become 45 and
// 30. Custom geometry of other kinds is passed over.
void KalImpWall::reverseSweepEnds()
{
    for (int index = 0; index < m_customGeometry.count(); ++index) {
        if (auto* sweep = KalWallCustomGeometrySweep::cast(m_customGeometry.at(index))) {
            // Held in a local because the next call overwrites the start angle before it has been
            // copied to the end.
            const double start = sweep->startAngle();
            sweep->setStartAngle(sweep->endAngle());
            sweep->setEndAngle(start);
        }
    }
}

// Swaps pairs from the outside inwards. With five modifiers, 0 trades with 4 and 1 with 3, while 2
// stays in the middle.
void KalImpWall::reverseModifierOrder()
{
    // With none or one there is nothing to swap, so the wall need not be open for write.
    if (m_modifiers.count() > 1) {
        assertParentWriteEnabled();
    }
    for (int low = 0, high = m_modifiers.count() - 1; low < high; ++low, --high) {
        static_cast<void>(m_modifiers.swap(low, high));
    }
}

// The array keeps ownership of what this returns, so the pointer must not outlive the element's
// removal. Callers test it for null. The other getters by index work the same way.
KalWallModifier* KalImpWall::getWallModifierAt(int index) const
{
    return m_modifiers.atAs<KalWallModifier>(index);
}

// While a check refuses the modifier, the caller still owns it. Once it is moved for insertion,
// the caller's pointer is null.
Hosk::ErrorStatus KalImpWall::addWallModifier(std::unique_ptr<KalWallModifier>& modifier)
{
    if (modifier == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (dbWall() == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    // The centre curve depends on the wall's style, so without a readable style no position can be
    // worked out and the modifier is refused before anything is changed.
    ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    if (!style) {
        return Hosk::eInvalidInput;
    }
    // Kept sorted by start parameter along the centre curve; equal starts keep their order of adding.
    const std::unique_ptr<ZyGeCurve2d> center = ecsCenterCurve(*style);
    double start = 0.0;
    double end = 0.0;
    modifier->getBaselineParams(center.get(), start, end);
    // Stays at the end unless a modifier with a later start is found.
    int position = m_modifiers.count();
    for (int index = 0; index < m_modifiers.count(); ++index) {
        const KalWallModifier* existing = m_modifiers.atAs<KalWallModifier>(index);
        double existingStart = 0.0;
        double existingEnd = 0.0;
        if (existing != nullptr) {
            existing->getBaselineParams(center.get(), existingStart, existingEnd);
        }
        // The strict comparison places a new modifier behind those with the same start. Among
        // starts 2, 5, 5 and 9, a new 5 stops at the 9 and goes in at index 3. A null element is
        // skipped, since it has no start to compare.
        if (existing != nullptr && existingStart > start) {
            position = index;
            break;
        }
    }
    assertParentWriteEnabled();
    recordWallChange(kModifiersParam);
    std::unique_ptr<KalImpObj> element = std::move(modifier);
    return m_modifiers.insertAt(position, element);
}

KalWallCompOverride* KalImpWall::getWallCompOverrideAt(int index) const
{
    return m_compOverrides.atAs<KalWallCompOverride>(index);
}

// Searches from the front and returns the first override with that id. The index is written in
// either case: the position found, or -1 together with a null result.
KalWallCompOverride* KalImpWall::getWallCompOverrideByWcoId(std::int32_t wcoId, int& index) const
{
    for (int position = 0; position < m_compOverrides.count(); ++position) {
        KalWallCompOverride* compOverride = m_compOverrides.atAs<KalWallCompOverride>(position);
        if (compOverride != nullptr && compOverride->wcoId() == wcoId) {
            index = position;
            return compOverride;
        }
    }
    index = -1;
    return nullptr;
}

KalWallInterference* KalImpWall::getInterferingEntityAt(int index) const
{
    return m_interference.atAs<KalWallInterference>(index);
}

// Refuses a null record, a second record for the same entity, the wall itself and, with some
// exceptions, entities that depend on the wall. Entity ids alone decide what counts as a
// duplicate; the block reference path is not compared.
Hosk::ErrorStatus KalImpWall::addInterferingEntity(std::unique_ptr<KalWallInterference>& record)
{
    if (record == nullptr) {
        return Hosk::eInvalidInput;
    }
    const ZyDbObjectId entityId = record->entityId();
    for (int index = 0; index < m_interference.count(); ++index) {
        const KalWallInterference* existing = m_interference.atAs<KalWallInterference>(index);
        if (existing != nullptr && existing->entityId() == entityId) {
            return Hosk::eDuplicateEntry;
        }
    }
    const ZyDbObject* wall = dbParent();
    // Without a parent, or with one that has no id yet, this is null, and both the test against
    // the wall itself and the dependency test are skipped.
    const ZyDbObjectId wallId = wall != nullptr ? wall->objectId() : ZyDbObjectId();
    if (!wallId.isNull() && entityId == wallId) {
        return Hosk::eInvalidInput;
    }
    // An entity that depends on the wall cannot cut it, unless it is an opening in it or a block reference that
    // shows it.
    KalObjRelGraph* graph = KalBaseServices::objRelGraph(entityId.database());
    ZyDbObjectPointer<KalDbEntity> entity(entityId, ZyDb::kForRead);
    if (graph != nullptr && entity && !wallId.isNull()) {
        // Worked out before the close below, because the kind can be read only while the entity is
        // open. An entity that cannot be opened skips the whole dependency test and is accepted.
        const bool mayDepend = KalDbOpeningBase::cast(entity.object()) != nullptr ||
                               KalDbBlockRef::cast(entity.object()) != nullptr ||
                               ZyDbBlockReference::cast(entity.object()) != nullptr;
        entity.close();
        for (const KalObjReference& reference : graph->getReferencesFromMe(entityId, true)) {
            if (reference.id == wallId && !mayDepend) {
                return Hosk::eInvalidInput;
            }
        }
    }
    assertParentWriteEnabled();
    recordWallChange(kInterferenceParam);
    std::unique_ptr<KalImpObj> element = std::move(record);
    return m_interference.append(element);
}

// Both the entity and its block reference path must match, and only the first such record goes. If
// none matches, the result is eInvalidInput and no change is recorded, though the parent must be
// open for write even then.
Hosk::ErrorStatus KalImpWall::removeInterferingEntity(ZyDbObjectId entityId,
                                                      const std::vector<ZyDbObjectId>& blockRefPath)
{
    assertParentWriteEnabled();
    for (int index = 0; index < m_interference.count(); ++index) {
        const KalWallInterference* record = m_interference.atAs<KalWallInterference>(index);
        // Declared inside the loop so that each record fills an empty path. A record whose path
        // cannot be read counts as no match.
        std::vector<ZyDbObjectId> path;
        if (record == nullptr || record->entityId() != entityId || record->entityBlockRefPath(path) != Hosk::eOk ||
            path != blockRefPath) {
            continue;
        }
        recordWallChange(kInterferenceParam);
        return m_interference.deleteAt(index);
    }
    return Hosk::eInvalidInput;
}

KalWallMergeInfo* KalImpWall::getMergedWallAt(int index) const
{
    return m_mergers.atAs<KalWallMergeInfo>(index);
}

Hosk::ErrorStatus KalImpWall::addMergedWall(std::unique_ptr<KalWallMergeInfo>& record)
{
    if (record == nullptr) {
        return Hosk::eInvalidInput;
    }
    const ZyDbObjectId mergedId = record->wallId();
    for (int index = 0; index < m_mergers.count(); ++index) {
        const KalWallMergeInfo* existing = m_mergers.atAs<KalWallMergeInfo>(index);
        if (existing == nullptr) {
            continue;
        }
        if (existing->wallId() == mergedId) {
            return Hosk::eDuplicateEntry;
        }
        // The walls merged before are redrawn with the new one.
        KalDbObjectPointer<KalDbWall> merged(existing->wallId(), ZyDb::kForWrite);
        // A merged wall that cannot be opened for write is passed over and does not stop the new
        // merge.
        if (merged.openStatus() == Hosk::eOk) {
            merged->assertWriteEnabled(true, true);
        }
    }
    const ZyDbObject* wall = dbParent();
    if (wall != nullptr && mergedId == wall->objectId()) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordWallChange(kMergedWallsParam);
    std::unique_ptr<KalImpObj> element = std::move(record);
    return m_mergers.append(element);
}

// Stopping at the first match is enough, because addMergedWall refuses a second record of the same
// wall.
Hosk::ErrorStatus KalImpWall::removeMergedWall(ZyDbObjectId wallId)
{
    assertParentWriteEnabled();
    for (int index = 0; index < m_mergers.count(); ++index) {
        const KalWallMergeInfo* record = m_mergers.atAs<KalWallMergeInfo>(index);
        if (record != nullptr && record->wallId() == wallId) {
            recordWallChange(kMergedWallsParam);
            return m_mergers.deleteAt(index);
        }
    }
    return Hosk::eInvalidInput;
}

KalWallCustomGeometry* KalImpWall::getCustomGeometryComponent(int index) const
{
    return m_customGeometry.atAs<KalWallCustomGeometry>(index);
}

namespace {

// The wall parameter that a custom geometry record's kind changes: sweeps and body modifiers each have one;
// a record of any other kind changes none. Looked up by the class's runtime name, so that the wall needs none
// of the record classes' headers.
std::optional<KalImpWall::Parameter> customGeometryParameter(const KalWallCustomGeometry& record)
{
    struct Kind {
        const wchar_t* className;
        KalImpWall::Parameter parameter;
    };
    // A new kind of record that changes a wall parameter needs a row here; otherwise it is added
    // and removed without a change record. The first matching row wins.
    static constexpr Kind kKinds[] = {
        {L"KalWallCustomGeometrySweep", KalImpWall::kSweepsParam},
        {L"KalWallCustomGeometryBody", KalImpWall::kBodyModifiersParam},
    };
    for (const Kind& kind : kKinds) {
        // A class that is not registered under this name gives null, and its row is passed over.
        // The isKindOf test also accepts classes derived from the named one.
        const ZyRxClass* cls = ZyRxClass::cast(zyrxClassDictionary()->at(kind.className));
        if (cls != nullptr && record.isKindOf(cls)) {
            return kind.parameter;
        }
    }
    return std::nullopt;
}

} // namespace

Hosk::ErrorStatus KalImpWall::addCustomGeometryComponent(std::unique_ptr<KalWallCustomGeometry>& record)
{
    if (record == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Only replacements are limited to one per component; records with other operations are
    // appended beside those already there.
    if (record->operationType() == KalWallCustomGeometry::kReplace) {
        // A component has at most one replacement: the new one takes the place of the old.
        for (int index = 0; index < m_customGeometry.count(); ++index) {
            const KalWallCustomGeometry* existing = m_customGeometry.atAs<KalWallCustomGeometry>(index);
            if (existing != nullptr && existing->operationType() == KalWallCustomGeometry::kReplace &&
                existing->componentId() == record->componentId()) {
                // The loop must end after this call, since it shortens the array and frees the
                // element that `existing` points to. The removal records its own change, and the
                // new record is appended at the end, not at the freed index.
                static_cast<void>(removeCustomGeometryComponentAt(index));
                break;
            }
        }
    }
    assertParentWriteEnabled();
    // Must come before the move below, which leaves `record` null.
    if (const auto parameter = customGeometryParameter(*record)) {
        recordWallChange(*parameter);
    }
    std::unique_ptr<KalImpObj> element = std::move(record);
    return m_customGeometry.append(element);
}

// Finding no record at the index counts as success, unlike deleteRecordAt, which answers a bad
// index with eInvalidInput.
Hosk::ErrorStatus KalImpWall::removeCustomGeometryComponentAt(int index)
{
    const KalWallCustomGeometry* record = m_customGeometry.atAs<KalWallCustomGeometry>(index);
    if (record == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    // Read from the record while it still exists; the deletion below destroys it.
    if (const auto parameter = customGeometryParameter(*record)) {
        recordWallChange(*parameter);
    }
    static_cast<void>(m_customGeometry.deleteAt(index));
    return Hosk::eOk;
}

// Appends to `replaced` without clearing it, in the order of the records. The records hold
// component ids while the result holds indices in the given style: if the style has ids 10, 20 and
// 30 in that order, a replacement of 20 adds 1.
void KalImpWall::getReplacedComponents(const KalDbWallStyle& style, std::vector<int>& replaced) const
{
    for (int index = 0; index < customGeometryCount(); ++index) {
        const KalWallCustomGeometry* record = getCustomGeometryComponent(index);
        int component = -1;
        // Ids that this style does not know are left out, and the range test keeps each index
        // added valid for the style's components.
        if (record != nullptr && record->operationType() == KalWallCustomGeometry::kReplace &&
            style.findComponent(record->componentId(), component) && component >= 0 &&
            component < style.numComponents()) {
            replaced.push_back(component);
        }
    }
}
