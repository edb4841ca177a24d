// Keeping the records that name style components by identifier (priority overrides, modifiers, component
// overrides, custom geometry) in line with the wall's style after the style was edited or replaced, and the
// warnings that the wall gives about its components.
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"

#include "App/QuintorApp.h"

#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Display/KalDbEntityWarningData.h"

#include "KalRmCString.h"
#include "ZyDbOpen.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace {

// The scores by which a component of the new style that has the old one's name is chosen: the same type
// outweighs everything else, then the material, the priority and the identifier.
constexpr int kSameTypeScore = 10000;
constexpr int kSameMaterialScore = 1000;
constexpr int kSamePriorityScore = 100;
constexpr int kSameIdScore = 10;

// One kind of record that names a component: how many there are, and how to read, change and remove the
// component of the one at an index. A null identifier means the record at that index is of no concern.
struct ComponentRecords {
    std::function<int()> count;
    std::function<std::optional<std::uint16_t>(int)> componentId;
    std::function<void(int, std::uint16_t)> setComponentId;
    std::function<void(int)> remove;
};

std::vector<ComponentRecords> componentRecords(KalImpWall& wall)
{
    return {
        {[&wall] { return wall.wallStyleOverrideCount(); },
         [&wall](int index) -> std::optional<std::uint16_t> {
             const auto* priority = KalWallStylePriorityOverride::cast(wall.getWallStyleOverrideAt(index));
             return priority != nullptr ? std::optional<std::uint16_t>(priority->componentId()) : std::nullopt;
         },
         [&wall](int index, std::uint16_t id) {
             KalWallStylePriorityOverride::cast(wall.getWallStyleOverrideAt(index))->setComponentId(id);
         },
         [&wall](int index) { static_cast<void>(wall.deleteWallStyleOverrideAt(index)); }},
        {[&wall] { return wall.wallModifierCount(); },
         [&wall](int index) -> std::optional<std::uint16_t> {
             const KalWallModifier* modifier = wall.getWallModifierAt(index);
             return modifier != nullptr ? std::optional<std::uint16_t>(modifier->componentId()) : std::nullopt;
         },
         [&wall](int index, std::uint16_t id) { wall.getWallModifierAt(index)->setComponentId(id); },
         [&wall](int index) { static_cast<void>(wall.removeWallModifierAt(index)); }},
        {[&wall] { return wall.wallCompOverrideCount(); },
         [&wall](int index) -> std::optional<std::uint16_t> {
             const KalWallCompOverride* compOverride = wall.getWallCompOverrideAt(index);
             return compOverride != nullptr ? std::optional<std::uint16_t>(compOverride->componentId()) : std::nullopt;
         },
         [&wall](int index, std::uint16_t id) { wall.getWallCompOverrideAt(index)->setComponentId(id); },
         [&wall](int index) { static_cast<void>(wall.removeWallCompOverrideAt(index)); }},
        {[&wall] { return wall.customGeometryCount(); },
         [&wall](int index) -> std::optional<std::uint16_t> {
             const KalWallCustomGeometry* record = wall.getCustomGeometryComponent(index);
             return record != nullptr ? std::optional<std::uint16_t>(record->componentId()) : std::nullopt;
         },
         [&wall](int index, std::uint16_t id) { wall.getCustomGeometryComponent(index)->setComponentId(id); },
         [&wall](int index) { static_cast<void>(wall.removeCustomGeometryComponentAt(index)); }},
    };
}

// The index in the new style of the component that an old component becomes, or nothing.
std::optional<int> mappedComponent(const KalDbWallStyle& previous, int previousIndex, const KalDbWallStyle& current)
{
    const KalWallStyleComp* old = previous.getComponentAt(previousIndex);
    if (old == nullptr) {
        return std::nullopt;
    }
    const int previousCount = previous.numComponents();
    const int currentCount = current.numComponents();
    if (previousCount == 1 && currentCount == 1) {
        return 0;
    }
    std::optional<int> best;
    int bestScore = -1;
    for (int index = 0; index < currentCount; ++index) {
        const KalWallStyleComp* candidate = current.getComponentAt(index);
        if (candidate == nullptr || candidate->name().CompareNoCase(old->name().str()) != 0) {
            continue;
        }
        const int score = (candidate->componentType() == old->componentType() ? kSameTypeScore : 0) +
                          (candidate->materialId() == old->materialId() ? kSameMaterialScore : 0) +
                          (candidate->priority() == old->priority() ? kSamePriorityScore : 0) +
                          (candidate->id() == old->id() ? kSameIdScore : 0);
        if (score > bestScore) {
            best = index;
            bestScore = score;
        }
    }
    if (best) {
        return best;
    }
    // By position: the first half of the old style stays in the first half of the new, the second half is
    // counted from the end.
    const int previousHalf = previousCount / 2;
    const int currentHalf = currentCount / 2;
    const int target = previousIndex < previousHalf
                           ? (previousIndex < currentHalf ? previousIndex : std::max(currentHalf - 1, 0))
                           : std::max(currentCount + previousIndex - previousCount, currentHalf);
    return target < currentCount ? std::optional<int>(target) : std::nullopt;
}

} // namespace

void KalImpWall::validateWallStyleSpecificData()
{
    assertParentWriteEnabled();
    if (wallModifierCount() == 0 && wallStyleOverrideCount() == 0 && wallCompOverrideCount() == 0 &&
        customGeometryCount() == 0) {
        m_previousStyleId = ZyDbObjectId();
        return;
    }
    const ZyDbObjectPointer<KalDbWallStyle> current(m_styleId, ZyDb::kForRead);
    if (current.openStatus() != Hosk::eOk) {
        return;
    }
    const KalDbWallStyle& style = *current.object();
    const std::vector<ComponentRecords> records = componentRecords(*this);

    if (m_previousStyleId.isNull()) {
        // The style itself was edited: what names a component it no longer has goes.
        for (const ComponentRecords& kind : records) {
            for (int index = kind.count() - 1; index >= 0; --index) {
                int found = -1;
                const std::optional<std::uint16_t> id = kind.componentId(index);
                if (id && !style.findComponent(*id, found)) {
                    kind.remove(index);
                }
            }
        }
        return;
    }

    // The style was replaced: each old component maps to one of the new style, or to none.
    const ZyDbObjectPointer<KalDbWallStyle> previous(m_previousStyleId, ZyDb::kForRead);
    m_previousStyleId = ZyDbObjectId();
    if (previous.openStatus() != Hosk::eOk) {
        return;
    }
    std::vector<std::pair<std::uint16_t, std::optional<std::uint16_t>>> map;
    for (int index = 0; index < previous->numComponents(); ++index) {
        const KalWallStyleComp* old = previous->getComponentAt(index);
        if (old == nullptr) {
            continue;
        }
        const std::optional<int> target = mappedComponent(*previous.object(), index, style);
        const KalWallStyleComp* mapped = target ? style.getComponentAt(*target) : nullptr;
        map.emplace_back(old->id(), mapped != nullptr ? std::optional<std::uint16_t>(mapped->id()) : std::nullopt);
    }
    for (const ComponentRecords& kind : records) {
        for (int index = kind.count() - 1; index >= 0; --index) {
            const std::optional<std::uint16_t> id = kind.componentId(index);
            if (!id) {
                continue;
            }
            const auto entry =
                std::find_if(map.begin(), map.end(), [&](const auto& pair) { return pair.first == *id; });
            if (entry != map.end() && entry->second) {
                kind.setComponentId(index, *entry->second);
            } else {
                kind.remove(index);
            }
        }
    }
}

void KalImpWall::addWarningData(unsigned titleNumber, unsigned textNumber, const KalDbWallStyle* style,
                                int componentIndex) const
{
    const KalDbWall* wall = dbWall();
    if (wall == nullptr || style == nullptr || componentIndex < 0 || componentIndex >= style->numComponents()) {
        return;
    }
    const KalWallStyleComp* component = style->getComponentAt(componentIndex);
    if (component == nullptr) {
        return;
    }
    KalRmCString title;
    title.FormatMessage(KalRmCString(GetQuintorAppName(), static_cast<int>(titleNumber)).str(), componentIndex + 1,
                        component->name().str());
    const KalRmCString text(GetQuintorAppName(), static_cast<int>(textNumber));
    addWallWarning({title.str(), text.str()});
}

void KalImpWall::addWallWarning(const std::vector<std::wstring>& texts) const
{
    const KalDbWall* wall = dbWall();
    if (wall == nullptr) {
        return;
    }
    // At the wall's midpoint in its own coordinates, seen through the block references that show it.
    ZyGePoint3d point = midPoint();
    point.transformBy(getEcsInverse());
    KalDbEntityWarningData* warning = wall->addWarningData(texts, point);
    if (warning != nullptr && !currentBlockRefId().isNull()) {
        warning->blockPath.insert(warning->blockPath.end(), blockRefPath().begin(), blockRefPath().end());
    }
}
