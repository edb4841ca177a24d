// The wall's owned arrays: adding, finding and removing modifiers, overrides, interference, merge records and
// custom geometry, each with the parameter change it records.
#include "KalWall/KalImpWall.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"

#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalWallStyleOverride.h"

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

void KalImpWall::reverseCompOverrides()
{
    const int count = m_compOverrides.count();
    if (count < 2) {
        return;
    }
    assertParentWriteEnabled();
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

void KalImpWall::mirrorSubObjects()
{
    for (KalWallCutLine* line : {m_floorLine.get(), m_roofLine.get()}) {
        if (line != nullptr) {
            line->reverseAnchors();
        }
    }
    for (int index = 0; index < m_styleOverrides.count(); ++index) {
        KalImpObj* element = m_styleOverrides.at(index);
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
    reverseModifierOrder();
}

void KalImpWall::reverseModifierOrder()
{
    if (m_modifiers.count() > 1) {
        assertParentWriteEnabled();
    }
    for (int low = 0, high = m_modifiers.count() - 1; low < high; ++low, --high) {
        static_cast<void>(m_modifiers.swap(low, high));
    }
}
