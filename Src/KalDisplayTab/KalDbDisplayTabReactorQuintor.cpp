/*
 * Translates the names of a wall's display components between the drawing's generic form and the
 * form its style gives them. Both conversion overrides differ only in the direction they pass on
 * and end in convertDisplayComponentNameForWall, which opens the style and the display properties
 * and lets convertFamily look the name up by component index. The hatch lookup uses the same index
 * to get from a hatch to its outline. The single reactor is owned here while the manager is given
 * a plain pointer to it, so it has to be removed there before it is destroyed.
 */
#include "KalDisplayTab/KalDbDisplayTabReactorQuintor.h"

#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "KalRmCString.h"
#include "ZyDbOpen.h"

#include <array>
#include <memory>

ZYRX_DEFINE_MEMBERS(KalDbDisplayTabReactorQuintor, KalDbDisplayTabNotificationReactor,
                    ZyRxClassSpec::shortForm().withConstructor());

namespace {

using Direction = KalDbDisplayTabReactorQuintor::Direction;
// A name family: the name of the component at an index, given the style or, for the drawing default, none.
using NameAt = std::wstring (*)(const KalDbWallStyle* style, int index);

// Case is ignored, so a name stored in another case still finds its component.
bool sameName(const KalRmCString& name, const std::wstring& other)
{
    return name.CompareNoCase(other) == 0;
}

// Replaces the name by the target form of the first index whose source form it is; false when none is.
bool convertFamily(NameAt nameAt, const KalDbWallStyle& style, Direction direction, KalRmCString& name)
{
    // A null style asks for the drawing's generic names, so exactly one side is null in either
    // direction. Going to the override, a name equal to the generic name at index 2 becomes the
    // style's name at index 2.
    const KalDbWallStyle* source = direction == Direction::kToOverride ? nullptr : &style;
    const KalDbWallStyle* target = direction == Direction::kToOverride ? &style : nullptr;
    // The lowest matching index wins: if components 1 and 3 share a source name, the result is the
    // target name of 1. The bound is the style's component count, so a generic name beyond it
    // stays unconverted.
    for (int index = 0; index < style.numComponents(); ++index) {
        if (sameName(name, nameAt(source, index))) {
            name = KalRmCString(nameAt(target, index));
            return true;
        }
    }
    return false;
}

// The pointer is null until registerWithManager() and again after unregisterFromManager(), and
// registered() hands out that null.
std::unique_ptr<KalDbDisplayTabReactorQuintor>& theReactor()
{
    static std::unique_ptr<KalDbDisplayTabReactorQuintor> reactor;
    return reactor;
}

} // namespace

KalDbDisplayTabReactorQuintor::~KalDbDisplayTabReactorQuintor() = default;

void KalDbDisplayTabReactorQuintor::registerWithManager()
{
    // A second call keeps the present reactor; replacing it would destroy an object the manager
    // was given a pointer to.
    if (theReactor() != nullptr)
        return;
    theReactor() = std::make_unique<KalDbDisplayTabReactorQuintor>();
    KalDbDisplayTabNotificationManager::instance().addReactor(theReactor().get());
}

void KalDbDisplayTabReactorQuintor::unregisterFromManager()
{
    KalDbDisplayTabNotificationManager::instance().removeReactor(theReactor().get());
    theReactor().reset();
}

const KalDbDisplayTabReactorQuintor* KalDbDisplayTabReactorQuintor::registered()
{
    return theReactor().get();
}

bool KalDbDisplayTabReactorQuintor::convertDisplayComponentNameFromDrawingDefaultToOverride(const ZyDbEntity* entity,
                                                                                            ZyDbObjectId representation,
                                                                                            ZyDbObjectId properties,
                                                                                            KalRmCString& name) const
{
    return convertDisplayComponentName(entity, representation, properties, Direction::kToOverride, name);
}

bool KalDbDisplayTabReactorQuintor::convertDisplayComponentNameFromOverrideToDrawingDefault(const ZyDbEntity* entity,
                                                                                            ZyDbObjectId representation,
                                                                                            ZyDbObjectId properties,
                                                                                            KalRmCString& name) const
{
    return convertDisplayComponentName(entity, representation, properties, Direction::kToDrawingDefault, name);
}

bool KalDbDisplayTabReactorQuintor::convertDisplayComponentName(const ZyDbEntity* entity, ZyDbObjectId,
                                                                ZyDbObjectId properties, Direction direction,
                                                                KalRmCString& name)
{
    if (const auto* wall = KalDbWall::cast(entity))
        return convertDisplayComponentNameForWall(*wall, properties, direction, name);
    return false;
}

bool KalDbDisplayTabReactorQuintor::convertDisplayComponentNameForWall(const KalDbWall& wall, ZyDbObjectId properties,
                                                                       Direction direction, KalRmCString& name)
{
    const ZyDbObjectPointer<KalDbWallStyle> style(wall.styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk)
        return false;
    // From here on the result is true even when the name stays as it was: true tells that the wall
    // was handled, not that a name was replaced.
    if (properties.isNull())
        return true;
    const ZyDbObjectPointer<KalDbDispPropsWall> wallProperties(properties, ZyDb::kForRead);
    if (wallProperties.openStatus() != Hosk::eOk)
        return true;
    // Boundary names go first, and hatch names are tried only when no boundary name matched, so a
    // name just converted is not converted a second time. A name found in neither family is no
    // failure, hence the dropped result.
    if (KalDbDispPropsWallPlan::cast(wallProperties.object()) != nullptr) {
        if (!convertFamily(&KalDbDispPropsWall::boundaryDisplayComponentNameAt, *style, direction, name))
            static_cast<void>(
                convertFamily(&KalDbDispPropsWallPlan::hatchDisplayComponentNameAt, *style, direction, name));
    } else if (KalDbDispPropsWallModel::cast(wallProperties.object()) != nullptr) {
        static_cast<void>(convertFamily(&KalDbDispPropsWall::boundaryDisplayComponentNameAt, *style, direction, name));
    }
    return true;
}

bool KalDbDisplayTabReactorQuintor::getOutlineDispCompForHatchComp(const ZyDbEntity* entity,
                                                                   ZyDbObjectId representation, ZyDbObjectId properties,
                                                                   const KalRmCString& hatchName,
                                                                   KalRmCString& outlineName) const
{
    const auto* wall = KalDbWall::cast(entity);
    if (wall == nullptr || representation.isNull() || properties.isNull())
        return false;
    {
        // Opened only to check the classes, as the names come from static functions; other kinds
        // of properties or representation end here. The block lets both go before the style is
        // opened.
        const ZyDbObjectPointer<KalDbDispPropsWallPlan> planProperties(properties, ZyDb::kForRead);
        const ZyDbObjectPointer<KalDbDispRepWallPlan> planRepresentation(representation, ZyDb::kForRead);
        if (planProperties.openStatus() != Hosk::eOk || planRepresentation.openStatus() != Hosk::eOk)
            return false;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk)
        return false;
    // The drawing's names (no style) before the style's own.
    const std::array<const KalDbWallStyle*, 2> namingStyles = {nullptr, style.object()};
    // The index is the outer loop, so the style's name at index 0 beats the drawing's name at
    // index 1. The outline name comes in the same form, drawing or style, as the hatch name that
    // matched.
    for (int index = 0; index < style->numComponents(); ++index) {
        for (const KalDbWallStyle* namingStyle : namingStyles) {
            if (sameName(hatchName, KalDbDispPropsWallPlan::hatchDisplayComponentNameAt(namingStyle, index))) {
                outlineName = KalRmCString(KalDbDispPropsWall::boundaryDisplayComponentNameAt(namingStyle, index));
                return true;
            }
        }
    }
    return false;
}
