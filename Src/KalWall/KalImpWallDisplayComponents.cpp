// Which display components of a wall's display properties apply to the wall, and which style component a
// display component takes its material from. Names of display components are compared without case.
#include "KalWall/KalImpWall.h"

#include "KalWall/KalDbWall.h"

#include "App/QuintorApp.h"
#include "KalWallDisplay/KalDbDispPropsWall.h"
#include "KalWallDisplay/KalDbDispPropsWallGraph.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispPropsWallSchem.h"
#include "KalWallDisplay/KalDbDispRepWall.h"
#include "KalWallDisplay/KalDbDispRepWallModel.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "KalRmCString.h"

#include "ZyDbOpen.h"

#include <algorithm>

namespace {

// The name that stands for the shrink-wrap display components among the wall's material components.
constexpr std::int32_t kShrinkWrapMaterialName = 15369;
// The plan properties list the below and above cut plane and the two shrink-wrap components first, then
// twenty component boundaries, then twenty component hatches; the model properties the shrink-wrap body,
// then the boundaries.
constexpr int kPlanFixedEntries = 4;
constexpr int kPlanFirstHatchEntry = kPlanFixedEntries + KalDbDispPropsWall::kMaxBoundaryComponents;
constexpr int kModelFixedEntries = 1;
// What a display component without a material component of the wall answers.
constexpr Hosk::ErrorStatus kNoMaterialComponent = Hosk::eNotApplicable;

bool sameName(const std::wstring& first, const std::wstring& second)
{
    return KalRmCString(first).CompareNoCase(second) == 0;
}

std::wstring shrinkWrapMaterialName()
{
    return QuintorApp::sStringFromResource(kShrinkWrapMaterialName, 0).str();
}

// The display representation, which names its default properties and whether it is a plan or a model one.
struct OpenRepresentation {
    ZyDbObjectPointer<KalDbDispRepWall> pointer;
    bool plan = false;
    bool model = false;
    bool defaultProps = false;

    OpenRepresentation(ZyDbObjectId representationId, ZyDbObjectId propsId) : pointer(representationId, ZyDb::kForRead)
    {
        if (pointer) {
            plan = KalDbDispRepWallPlan::cast(pointer.object()) != nullptr;
            model = KalDbDispRepWallModel::cast(pointer.object()) != nullptr;
            defaultProps = pointer->defaultDisplayProps() == propsId;
        }
    }
};

// Whether one of the style component's display component names is the name: its boundary, and in plan its
// hatch. Properties of their own name their components after the style; the default ones by number.
bool namesComponent(const KalDbWallStyle& style, int index, const std::wstring& name, bool plan, bool defaultProps)
{
    const KalDbWallStyle* naming = defaultProps ? nullptr : &style;
    return sameName(KalDbDispPropsWall::boundaryDisplayComponentNameAt(naming, index), name) ||
           (plan && sameName(KalDbDispPropsWallPlan::hatchDisplayComponentNameAt(naming, index), name));
}

} // namespace

Hosk::ErrorStatus KalImpWall::getObjectMaterialComponentNameForDisplayComp(ZyDbObjectId dispRepId,
                                                                           ZyDbObjectId dispPropsId,
                                                                           const std::wstring& displayCompName,
                                                                           std::wstring& materialCompName) const
{
    const OpenRepresentation representation(dispRepId, dispPropsId);
    if (!representation.pointer) {
        return representation.pointer.openStatus();
    }
    if (!representation.plan && !representation.model) {
        return kNoMaterialComponent;
    }
    const bool shrinkWrap = representation.plan
                                ? sameName(displayCompName, KalDbDispPropsWallPlan::shrinkwrapDispCompName()) ||
                                      sameName(displayCompName, KalDbDispPropsWallPlan::shrinkwrapHatchDispCompName())
                                : sameName(displayCompName, KalDbDispPropsWall::shrinkwrapBodyDisplayCompName());
    if (shrinkWrap) {
        materialCompName = shrinkWrapMaterialName();
        return Hosk::eOk;
    }
    if (sameName(displayCompName, KalDbDispPropsWall::defectWarningDisplayCompName())) {
        return kNoMaterialComponent;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    if (!style) {
        return style.openStatus();
    }
    for (int index = 0; index < style->numComponents(); ++index) {
        const KalWallStyleComp* component = style->getComponentAt(index);
        if (component != nullptr &&
            namesComponent(*style.object(), index, displayCompName, representation.plan, representation.defaultProps)) {
            materialCompName = component->name().str();
            return Hosk::eOk;
        }
    }
    return kNoMaterialComponent;
}

Hosk::ErrorStatus KalImpWall::getObjectMaterialComponentIdForDisplayComp(ZyDbObjectId dispRepId,
                                                                         ZyDbObjectId dispPropsId,
                                                                         const std::wstring& displayCompName,
                                                                         std::uint16_t& componentId) const
{
    const OpenRepresentation representation(dispRepId, dispPropsId);
    if (!representation.pointer) {
        return representation.pointer.openStatus();
    }
    if (!representation.plan && !representation.model) {
        return kNoMaterialComponent;
    }
    if (sameName(displayCompName, KalDbDispPropsWall::defectWarningDisplayCompName()) ||
        (representation.plan && (sameName(displayCompName, KalDbDispPropsWallPlan::belowCutPlaneDispCompName()) ||
                                 sameName(displayCompName, KalDbDispPropsWallPlan::aboveCutPlaneDispCompName())))) {
        return kNoMaterialComponent;
    }
    // The shrink-wrap components take the material of the style component of that name, if any.
    const bool shrinkWrap = representation.plan
                                ? sameName(displayCompName, KalDbDispPropsWallPlan::shrinkwrapDispCompName()) ||
                                      sameName(displayCompName, KalDbDispPropsWallPlan::shrinkwrapHatchDispCompName())
                                : sameName(displayCompName, KalDbDispPropsWallPlan::shrinkwrapDispCompName());
    const std::wstring target = shrinkWrap ? shrinkWrapMaterialName() : std::wstring();
    const ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    if (!style) {
        return style.openStatus();
    }
    // An empty target names no component: a component without a name must not stand for every display
    // component.
    for (int index = 0; index < style->numComponents(); ++index) {
        const KalWallStyleComp* component = style->getComponentAt(index);
        if (component == nullptr) {
            continue;
        }
        if ((!target.empty() && sameName(component->name().str(), target)) ||
            namesComponent(*style.object(), index, displayCompName, representation.plan, representation.defaultProps)) {
            componentId = component->id();
            return Hosk::eOk;
        }
    }
    return kNoMaterialComponent;
}

void KalImpWall::getApplicableDisplayComponents(ZyDbObjectId dispRepId, const KalDbDispProps* dispProps,
                                                std::vector<const KalImpObj*>& components,
                                                std::vector<std::wstring>& names) const
{
    if (dispProps == nullptr) {
        return;
    }
    const ZyDbObjectPointer<KalDbDispRepWall> representation(dispRepId, ZyDb::kForRead);
    if (!representation) {
        return;
    }
    const auto baseAnswer = [&]() { dispProps->getApplicableDisplayComponents(names, components); };
    if (KalDbDispPropsWallSchem::cast(dispProps) != nullptr || KalDbDispPropsWallGraph::cast(dispProps) != nullptr ||
        representation->defaultDisplayProps() != dispProps->objectId()) {
        baseAnswer();
        return;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    if (!style) {
        return;
    }
    // Properties of another kind (a section's, say) would be answered by the display-tab notifications, which
    // this host has none of.
    const bool wallProps = KalDbDispPropsWall::cast(dispProps) != nullptr;
    if (!wallProps) {
        return;
    }
    const int count = std::min(style->numComponents(), KalDbDispPropsWall::kMaxBoundaryComponents);
    std::vector<std::wstring> allNames;
    std::vector<const KalImpObj*> all;
    dispProps->getApplicableDisplayComponents(allNames, all);
    const auto take = [&](int from, int to) {
        for (int index = from; index < to; ++index) {
            names.push_back(allNames[static_cast<std::size_t>(index)]);
            components.push_back(all[static_cast<std::size_t>(index)]);
        }
    };
    const int available = static_cast<int>(allNames.size());
    if (KalDbDispRepWallPlan::cast(representation.object()) != nullptr) {
        if (KalDbDispPropsWallPlan::cast(dispProps) == nullptr || available < count + kPlanFirstHatchEntry) {
            take(0, available);
            return;
        }
        take(0, kPlanFixedEntries + count);
        take(kPlanFirstHatchEntry, kPlanFirstHatchEntry + count);
        return;
    }
    if (KalDbDispRepWallModel::cast(representation.object()) != nullptr) {
        if (available < count + kModelFixedEntries) {
            take(0, available);
            return;
        }
        take(0, kModelFixedEntries + count);
        return;
    }
    take(0, available);
}
