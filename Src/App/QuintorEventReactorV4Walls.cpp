// Walls of drawings from before release 4 named the style components of their priority overrides and
// modifiers by name, and those of their custom geometry by position; this release names them by identifier.
// Once the drawing is read, each name becomes the identifiers of the components of that name.
#include "App/QuintorEventReactor.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Objects/KalDbObjectPointer.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The identifiers of the style's components of the name, compared without regard to case, in style order.
std::vector<std::uint16_t> componentsNamed(const KalDbWallStyle& style, const KalRmCString& name)
{
    std::vector<std::uint16_t> ids;
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalWallStyleComp* component = style.getComponentAt(index);
        if (component != nullptr && component->name().CompareNoCase(name.str()) == 0) {
            ids.push_back(component->id());
        }
    }
    return ids;
}

// One record that names a component becomes one per component of that name: the record itself for the first,
// copies for the others; a name that no component has removes the record.
template <class Record, class Remove, class Add>
void splitByComponentName(Record& record, const KalDbWallStyle& style, Remove remove, Add add)
{
    const std::vector<std::uint16_t> ids = componentsNamed(style, record.compName());
    if (ids.empty()) {
        remove();
        return;
    }
    record.setComponentId(ids.front());
    for (std::size_t i = 1; i < ids.size(); ++i) {
        auto copy = std::make_unique<Record>();
        if (copy->copyFrom(&record) != Hosk::eOk) {
            continue;
        }
        copy->setComponentId(ids[i]);
        add(std::move(copy));
    }
}

void updatePriorityOverrides(KalDbWall& wall, const KalDbWallStyle& style)
{
    for (int index = wall.wallStyleOverrideCount() - 1; index >= 0; --index) {
        auto* priority = KalWallStylePriorityOverride::cast(wall.getWallStyleOverrideAt(index));
        if (priority == nullptr) {
            continue;
        }
        splitByComponentName(
            *priority, style, [&] { static_cast<void>(wall.removeWallStyleOverrideAt(index)); },
            [&](std::unique_ptr<KalWallStylePriorityOverride> copy) {
                std::unique_ptr<KalWallStyleOverride> added = std::move(copy);
                static_cast<void>(wall.addWallStyleOverride(added));
            });
    }
}

void updateModifiers(KalDbWall& wall, const KalDbWallStyle& style)
{
    for (int index = wall.wallModifierCount() - 1; index >= 0; --index) {
        KalWallModifier* modifier = wall.getWallModifierAt(index);
        if (modifier == nullptr) {
            continue;
        }
        splitByComponentName(
            *modifier, style, [&] { static_cast<void>(wall.removeWallModifierAt(index)); },
            [&](std::unique_ptr<KalWallModifier> copy) { static_cast<void>(wall.addWallModifier(copy)); });
    }
}

// Custom geometry of those drawings named its component by position in the style: a position that the style
// no longer has removes the record, every other becomes the identifier of the component there.
void updateCustomGeometry(KalDbWall& wall, const KalDbWallStyle& style)
{
    for (int index = wall.customGeometryCount() - 1; index >= 0; --index) {
        KalWallCustomGeometry* record = wall.getCustomGeometryComponent(index);
        if (record == nullptr) {
            continue;
        }
        const KalWallStyleComp* component =
            record->componentIndex() < style.numComponents() ? style.getComponentAt(record->componentIndex()) : nullptr;
        if (component == nullptr) {
            static_cast<void>(wall.removeCustomGeometryComponentAt(index));
        } else {
            record->setComponentId(component->id());
        }
    }
}

} // namespace

void QuintorEventReactor::v4WallPostProcessing(ZyDbDatabase* database)
{
    KalDatabaseDataQuintor* packet = database != nullptr ? KalDatabaseDataQuintor::instance(database) : nullptr;
    if (packet == nullptr) {
        return;
    }
    for (const ZyDbObjectId id : packet->v4WallUpdateRequired().ids()) {
        KalDbObjectPointer<KalDbWall> wall(id, ZyDb::kForWrite);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        if (const KalDbWallStyle* style = wall->openWallStyle()) {
            updatePriorityOverrides(*wall.object(), *style);
            updateModifiers(*wall.object(), *style);
            updateCustomGeometry(*wall.object(), *style);
            wall->closeWallStyle();
        }
        // The update is no edit: the wall system meets the wall when its cleanup after open runs.
        wall->setOneTimeNoWsmUpdate(true);
    }
    packet->v4WallUpdateRequired().clear();
}
