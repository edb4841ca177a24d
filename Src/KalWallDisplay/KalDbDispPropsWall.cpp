/*
 * Holds the display components shared by the wall views in one ordered array whose positions carry
 * the meaning: the warning first, then the boundaries, then the shrink-wrap body. The constructor
 * builds that order, the accessors rely on it, and pmfInFields brings older records up to it.
 * Filing, auditing, copying and defaults run through the base class and then the array. To list or
 * name the boundaries, the code finds the wall style by walking up the ownership chain from these
 * properties.
 */
#include "KalWallDisplay/KalDbDispPropsWall.h"

#include "App/QuintorAppDescription.h"
#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalWallDisplayStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Objects/KalFiling.h"

#include "HoskFormat.h"

#include <algorithm>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14671;
// Records before this version had no shrink-wrap body component.
constexpr std::int16_t kShrinkWrapVersion = 30;
// Records before this version did not say which components may take their appearance from materials.
constexpr std::int16_t kByMaterialVersion = 40;
// The default colour index of the defect warning: red.
constexpr std::int16_t kWarningColor = 1;

// Keeps the earlier of two failures. Both arguments are evaluated before the call, so a step
// passed as the second argument runs even when the first one failed.
Hosk::ErrorStatus firstFailure(Hosk::ErrorStatus first, Hosk::ErrorStatus second)
{
    return first != Hosk::eOk ? first : second;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWall, KalDbDispProps,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_WALL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

// Sets both by-material flags, which a plain KalDispCompEnt is not given here; the constructor
// uses it for the boundaries and the body but not for the warning.
std::unique_ptr<KalImpObj> KalDbDispPropsWall::newByMaterialComponent()
{
    auto component = std::make_unique<KalDispCompEnt>();
    static_cast<void>(component->setByMaterial(true));
    static_cast<void>(component->setByMaterialDisplay(true));
    return component;
}

KalDbDispPropsWall::KalDbDispPropsWall()
{
    // The array gets its parent before the first component is appended.
    m_components.setParent(static_cast<KalDbServices*>(this));
    std::unique_ptr<KalImpObj> warning = std::make_unique<KalDispCompEnt>();
    static_cast<void>(m_components.append(warning));
    // Index 0 is the warning, so the loop fills 1 to 21: twenty boundaries at 1 to 20 and the
    // shrink-wrap body at 21, which makes 22 components.
    for (int index = 1; index < kComponentCount; ++index) {
        std::unique_ptr<KalImpObj> component = newByMaterialComponent();
        static_cast<void>(m_components.append(component));
    }
}

KalDbDispPropsWall::~KalDbDispPropsWall() = default;

KalDispCompEnt* KalDbDispPropsWall::warningComponentProps() const
{
    return componentAt(kWarningIndex);
}

KalDispCompEnt* KalDbDispPropsWall::componentBoundaryPropsAt(int index) const
{
    // The range test keeps the neighbours out: without it, index -1 would yield the warning at 0
    // and index 20 the shrink-wrap body at 21.
    if (index < 0 || index >= kMaxBoundaryComponents)
        return nullptr;
    return componentAt(index + 1);
}

KalDispCompEnt* KalDbDispPropsWall::shrinkWrapBodyProps() const
{
    return componentAt(kShrinkWrapBodyIndex);
}

std::wstring KalDbDispPropsWall::defectWarningDisplayCompName()
{
    // The text is fetched on the first call and kept for the life of the process, so a later
    // change of the resource text is not picked up.
    static const std::wstring name = KalWallDisplay::text(kWallDispDefectWarning);
    return name;
}

std::wstring KalDbDispPropsWall::shrinkwrapBodyDisplayCompName()
{
    static const std::wstring name = KalWallDisplay::text(kWallDispShrinkWrapBody);
    return name;
}

// The name shows a number counted from 1, so index 0 reads as 1. Without a style, or when the
// style has no component at the index, the name has the number alone.
std::wstring KalDbDispPropsWall::boundaryDisplayComponentNameAt(const KalDbWallStyle* style, int index)
{
    const KalWallStyleComp* component = style != nullptr ? style->getComponentAt(index) : nullptr;
    if (component != nullptr)
        return Hosk::format(KalWallDisplay::text(kWallDispBoundaryNamed), index + 1, component->name().str());
    return Hosk::format(KalWallDisplay::text(kWallDispBoundaryNumbered), index + 1);
}

KalDbWallStyle* KalDbDispPropsWall::getWallStylePtr() const
{
    // The properties lie in the overrides dictionary of their owner: properties, dictionary, owner.
    ZyDbObject* dictionary = nullptr;
    if (zydbOpenZyDbObject(dictionary, ownerId(), ZyDb::kForRead) != Hosk::eOk)
        return nullptr;
    // The owner's id is taken before the dictionary is closed, since the pointer must not be used
    // afterwards.
    const ZyDbObjectId ownerOfDictionary = dictionary->ownerId();
    static_cast<void>(dictionary->close());
    ZyDbObject* owner = nullptr;
    if (zydbOpenZyDbObject(owner, ownerOfDictionary, ZyDb::kForRead) != Hosk::eOk)
        return nullptr;
    // When the owner is the style itself, it is returned still open, and that open is the one the
    // caller closes.
    if (auto* style = KalDbWallStyle::cast(owner))
        return style;
    KalDbWallStyle* style = nullptr;
    // For a wall, the style is opened on its own and the wall is closed below, so the caller again
    // has just one object to close. The style stays null if the owner is no wall or the open
    // fails.
    if (const auto* wall = KalDbWall::cast(owner))
        static_cast<void>(zydbOpenObject(style, wall->styleId(), ZyDb::kForRead));
    static_cast<void>(owner->close());
    return style;
}

void KalDbDispPropsWall::getDisplayComponents(std::vector<std::wstring>& names,
                                              std::vector<const KalImpObj*>& components) const
{
    names.push_back(shrinkwrapBodyDisplayCompName());
    components.push_back(shrinkWrapBodyProps());
    KalDbWallStyle* style = getWallStylePtr();
    // A style with 3 components lists 3 boundaries and one with 25 lists 20. Without a style, the
    // count is the array's less the warning and the body: 22 - 2 = 20.
    const int count =
        style != nullptr ? std::min(style->numComponents(), kMaxBoundaryComponents) : m_components.count() - 2;
    for (int index = 0; index < count; ++index) {
        names.push_back(boundaryDisplayComponentNameAt(style, index));
        components.push_back(componentAt(index + 1));
    }
    // Closed only after the loop, because the boundary names are read from the style.
    if (style != nullptr)
        static_cast<void>(style->close());
}

// This base version maps no position to a style component; a derived view overrides it to give its
// own mapping.
int KalDbDispPropsWall::findTheBoundaryIndex(int, const KalDbWallStyle*, bool) const
{
    return -1;
}

Hosk::ErrorStatus KalDbDispPropsWall::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispProps::setToStandard(database);
    status = firstFailure(status, m_components.setToStandard(database));
    // The wall's own settings follow the array's reset, which could otherwise overwrite them. The
    // warning gets a fixed colour instead of its material's, and the body starts out hidden.
    if (KalDispCompEnt* warning = warningComponentProps()) {
        static_cast<void>(warning->setByMaterial(false));
        static_cast<void>(warning->setColorIndex(kWarningColor));
    }
    for (int index = 0; index < kMaxBoundaryComponents; ++index) {
        if (KalDispCompEnt* boundary = componentBoundaryPropsAt(index))
            static_cast<void>(boundary->setByMaterial(true));
    }
    if (KalDispCompEnt* body = shrinkWrapBodyProps()) {
        static_cast<void>(body->setIsVisible(false));
        static_cast<void>(body->setByMaterial(true));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWall::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    // Properties not open for write are left alone, and this counts as success.
    if (!isWriteEnabled())
        return Hosk::eOk;
    return firstFailure(KalDbDispProps::subSetDatabaseDefaults(database),
                        m_components.subSetDatabaseDefaults(database));
}

Hosk::ErrorStatus KalDbDispPropsWall::audit(ZyDbAuditInfo* info)
{
    // Both audits run whatever the other returns; their results are dropped and the answer is eOk.
    static_cast<void>(KalDbDispProps::audit(info));
    static_cast<void>(m_components.audit(info));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsWall::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    if (status != Hosk::eOk)
        return status;
    // A source of another class that the base accepted still gives eOk, with only the base part
    // copied. Copying from itself leaves the array untouched.
    if (const auto* other = KalDbDispPropsWall::cast(source); other != nullptr && other != this)
        return m_components.copyFrom(&other->m_components);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] { return m_components.pmfOutFields(filer); });
}

Hosk::ErrorStatus KalDbDispPropsWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t version) {
        const Hosk::ErrorStatus status = m_components.pmfInFields(filer);
        if (status != Hosk::eOk)
            return status;
        // The body is appended at the end, so it lands at its index 21 when the record supplied
        // the warning and twenty boundaries.
        if (version < kShrinkWrapVersion) {
            auto body = std::make_unique<KalDispCompEnt>();
            static_cast<void>(body->setToStandard(database()));
            static_cast<void>(body->subSetDatabaseDefaults(database()));
            static_cast<void>(body->setIsVisible(false));
            std::unique_ptr<KalImpObj> element = std::move(body);
            static_cast<void>(m_components.append(element));
        }
        // Runs after the body is appended so that the new component is covered too. A record of
        // version 25 takes both steps, one of version 35 only this one, and one of version 40
        // neither.
        if (version < kByMaterialVersion) {
            for (int index = 0; index < m_components.count(); ++index) {
                if (KalDispCompEnt* component = componentAt(index))
                    static_cast<void>(component->setByMaterial(index != kWarningIndex));
            }
        }
        return filer->filerStatus();
    });
}
