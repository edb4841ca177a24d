// The start of a plan modifier edit: the components at the first modifier's elevation, then, one pass at a
// time, at the elevations of the modifiers that are not yet edited, until every modifier is edited or counted
// as left out.
#include "KalWallEditors/KalWallModifierEditor.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWallEditors/KalWallEditorsStrings.h"
#include "KalWallEditors/KalWallModifierEditorComponent.h"
#include "KalWallModifier/KalScratchWall.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbOpen.h"
#include "ZyDbPrintSink.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The editing context of the edit profiles: the outline of a wall component with its plan modifiers.
constexpr std::int32_t kModifierEditingContext = 1;

// Read at each call and not kept, because the tolerance is a global value that can change while
// the program runs.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// A start of 0 and an end of 2400 give 1200. The middle of a modifier whose start is not above its
// end lies in its own range, so a pass aimed at that middle finds at least this modifier through
// liesAt.
double middleOf(const KalWallModifier& modifier, const KalWallHeights& heights)
{
    return (modifier.startElevation()->actualHeight(heights) + modifier.endElevation()->actualHeight(heights)) * 0.5;
}

// Whether the elevation lies in the modifier's range, both ends included.
bool liesAt(const KalWallModifier& modifier, const KalWallHeights& heights, double elevation)
{
    // The start has to be the lower end. For a range of 1000 to 2000, an elevation of 2000 plus
    // half the tolerance still counts, so modifiers that meet at a level are both found there.
    return modifier.startElevation()->actualHeight(heights) <= elevation + pointTolerance() &&
           elevation <= modifier.endElevation()->actualHeight(heights) + pointTolerance();
}

void reportLeftOut()
{
    // The text goes in as an argument and not as the format, so a percent sign in the resource
    // string is printed as it stands.
    zyutPrintf(L"%s", QuintorApp::sStringFromResource(kModifiersLeftOut, 0).c_str());
}

// An entity that cannot be opened for writing is left as it is, without a message.
void eraseEntity(ZyDbObjectId id)
{
    ZyDbObjectPointer<ZyDbObject> entity(id, ZyDb::kForWrite);
    if (entity.openStatus() == Hosk::eOk) {
        static_cast<void>(entity->erase());
    }
}

} // namespace

// What the passes of a start share: the wall, its style and placement, a scratch copy of the wall that shows
// one component's modifiers at a time, and the temporary styles made so far for actual-size modifiers.
struct KalImpWallModifierEditor::Setup {
    // The wall and the style are held by reference, so a Setup must not outlive the caller's open
    // style. The scratch copy may be null; both callers test it before they use any method that
    // needs it.
    Setup(KalDbWall& edited, const KalDbWallStyle& wallStyle)
        : wall(edited), style(wallStyle), heights(edited.wallImp()->heights()), scratch(Kal::scratchWallCopy(edited)),
          dictionary(edited.database())
    {
        edited.getEcs(wallEcs);
    }

    // The scratch wall holds all of the component's modifiers and nothing else of the kind, so that each
    // modifier's number in the outline is its position among them, as the sub-components count it.
    void showComponent(std::uint16_t componentId, bool dropCustomGeometry)
    {
        while (scratch->wallModifierCount() > 0) {
            static_cast<void>(scratch->removeWallModifierAt(scratch->wallModifierCount() - 1));
        }
        // Goes from the last custom geometry down to 0, so a removal does not shift those still to
        // come. When the geometry is to be kept, the index starts at -1 and the loop does not run.
        for (int index = dropCustomGeometry ? scratch->customGeometryCount() - 1 : -1; index >= 0; --index) {
            static_cast<void>(scratch->removeCustomGeometryComponentAt(index));
        }
        for (int index = 0; index < wall.wallModifierCount(); ++index) {
            if (const KalWallModifier* modifier = wall.getWallModifierAt(index);
                modifier != nullptr && modifier->componentId() == componentId) {
                auto copy = std::make_unique<KalWallModifier>(*modifier);
                static_cast<void>(scratch->addWallModifier(copy));
            }
        }
    }

    std::unique_ptr<KalGeProfile> outline(int componentIndex, double elevation) const
    {
        // Shows whatever the scratch wall holds now, so showComponent has to have run for the same
        // component first; otherwise the outline would carry the modifiers of the one before.
        return KalWallModifierUtils::getWallModifierProfile(scratch.get(), componentIndex, elevation);
    }

    // The modifiers of the component whose range holds the elevation, in wall order.
    std::vector<KalWallModifier*> modifiersAt(std::uint16_t componentId, double elevation) const
    {
        // The pointers lead to the wall's own modifiers and not to copies: addComponent changes
        // the wall through them. They hold only as long as the wall's list is not altered.
        std::vector<KalWallModifier*> found;
        for (int index = 0; index < wall.wallModifierCount(); ++index) {
            KalWallModifier* modifier = wall.getWallModifierAt(index);
            if (modifier != nullptr && modifier->componentId() == componentId &&
                liesAt(*modifier, heights, elevation)) {
                found.push_back(modifier);
            }
        }
        return found;
    }

    KalDbWall& wall;
    const KalDbWallStyle& style;
    KalWallHeights heights;
    ZyGeMatrix3d wallEcs;
    std::unique_ptr<KalDbWall> scratch;
    KalDictWallModStyle dictionary;
    // The styles of actual-size modifiers and their temporary copies, index for index.
    std::vector<ZyDbObjectId> oldStyles;
    std::vector<ZyDbObjectId> newStyles;
    int missed = 0;
};

// There are two kinds of failure. A missing outline or a failed conversion raises the missed count
// and leaves the status at eOk, so the callers go on with the next component. An entity that does
// not open or a component that cannot be appended sets the status, and that ends the pass. The
// callers look at the status and not at the returned flag.
bool KalImpWallModifierEditor::addComponent(Setup& setup, int componentIndex, std::uint16_t componentId,
                                            double elevation, const std::vector<KalWallModifier*>& edited,
                                            Hosk::ErrorStatus& status)
{
    status = Hosk::eOk;
    const std::unique_ptr<KalGeProfile> outline = setup.outline(componentIndex, elevation);
    if (outline == nullptr) {
        ++setup.missed;
        return false;
    }
    ZyDbObjectId entityId;
    if (KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(
            *outline, setup.wall.database(), KalWallModifierEditorComponent::editPlane(setup.wallEcs, elevation),
            entityId) != Hosk::eOk) {
        ++setup.missed;
        return false;
    }
    {
        // The block ends the write access, so that eraseEntity can open the same entity again
        // further down.
        ZyDbObjectPointer<KalDbEditInPlaceProfile> entity(entityId, ZyDb::kForWrite);
        if (entity.openStatus() != Hosk::eOk) {
            status = Hosk::eInvalidInput;
            return false;
        }
        entity->setUsesInsertionPoint(false);
        entity->setEditingContext(kModifierEditingContext);
    }
    auto component = std::make_unique<KalWallModifierEditorComponent>();
    component->setInplaceEditEntityId(entityId);
    component->setEditPlaneHeight(elevation);
    component->setWallStyleCompId(componentId);
    for (KalWallModifier* modifier : edited) {
        // The style and the size flag are read first, because the modifier itself is switched to
        // the temporary style before this round ends.
        const ZyDbObjectId oldStyle = modifier->modifierStyleId();
        const bool actualSize = modifier->useActualSize();
        ZyDbObjectId newStyle;
        if (actualSize) {
            // Actual-size modifiers of one style share one temporary copy, so an edit of the shape
            // reaches all of them. If the first with style A gets the copy A1, the second finds A
            // in the old styles and takes A1 from the same position in the new ones.
            if (const auto known = std::find(setup.oldStyles.begin(), setup.oldStyles.end(), oldStyle);
                known != setup.oldStyles.end()) {
                newStyle = setup.newStyles[static_cast<std::size_t>(known - setup.oldStyles.begin())];
            }
        }
        // Null here means that no copy can be shared: the modifier is scaled, or it is the first
        // actual-size one with this style.
        if (newStyle.isNull()) {
            if (KalInplaceEditorUtils::createNewInplaceEditDictEntryFromOldDictEntry(oldStyle, setup.dictionary,
                                                                                     newStyle) != Hosk::eOk) {
                // Left out, and counted so, so that the passes end.
                ++setup.missed;
                continue;
            }
            if (actualSize) {
                setup.oldStyles.push_back(oldStyle);
                setup.newStyles.push_back(newStyle);
            } else {
                // The copy is scaled for this one modifier, which is why the pair is not entered
                // in the lists for others to share. It has to happen before the modifier is
                // switched to the temporary style below.
                static_cast<void>(KalWallModifierUtils::scaleModifier(modifier, newStyle));
            }
        }
        auto subComponent = std::make_unique<KalWallModifierEditorSubComponent>();
        subComponent->setOldWallModifierStyleId(oldStyle);
        subComponent->setNewWallModifierStyleId(newStyle);
        subComponent->setIsScaled(!actualSize);
        // Copied before the two setters below switch the wall's modifier to the temporary style.
        subComponent->setOldWallModifier(std::make_unique<KalWallModifier>(*modifier));
        // The current modifier gets the same style and size flag as the wall's modifier does
        // below, which keeps the two alike for the later matching.
        auto current = std::make_unique<KalWallModifier>(*modifier);
        static_cast<void>(current->setModifierStyleId(newStyle));
        current->setUseActualSize(true);
        subComponent->setCurrentWallModifier(std::move(current));
        // The wall shows the temporary style from now on, at the size it was scaled to.
        static_cast<void>(modifier->setModifierStyleId(newStyle));
        modifier->setUseActualSize(true);
        static_cast<void>(component->appendInplaceEditorSubComponent(subComponent));
    }
    // This happens when no style copy could be made for any of the modifiers. The status stays
    // eOk, and the component is destroyed on return without having reached the editor.
    if (component->inplaceEditorSubComponentCount() == 0) {
        // Nothing of it is edited: its outline must not stay in the drawing.
        eraseEntity(entityId);
        return true;
    }
    // The append takes a pointer to the base class by reference, so ownership moves to a variable
    // of that type first.
    std::unique_ptr<KalInplaceEditorComponent> appended = std::move(component);
    status = appendInplaceEditorComponent(appended);
    return status == Hosk::eOk;
}

// Works in two stages: one pass over all style components, starting from the middle of the wall's
// first modifier, then further passes for modifiers at other heights. The first modifier has to
// exist, as it sets the starting elevation.
Hosk::ErrorStatus KalImpWallModifierEditor::setInplaceEditingData()
{
    KalDbWall* wall = KalDbWall::cast(entity());
    if (wall == nullptr || wall->wallModifierCount() == 0 || wall->getWallModifierAt(0) == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    // Stays open for reading until the method returns, because the Setup below refers to it.
    ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    {
        // The scratch wall and the style lists live only for the first pass; each later pass
        // builds a Setup of its own.
        Setup setup(*wall, *style.object());
        if (setup.scratch == nullptr) {
            return Hosk::eInvalidInput;
        }
        // If the first modifier runs from 0 to 1000, the elevation is 500. A modifier from 2000 to
        // 3000 is not found here and waits for a later pass at 2500.
        double elevation = middleOf(*wall->getWallModifierAt(0), setup.heights);
        for (int componentIndex = 0; componentIndex < style->numComponents(); ++componentIndex) {
            const KalWallStyleComp* styleComponent = style->getComponentAt(componentIndex);
            if (styleComponent == nullptr) {
                continue;
            }
            const std::uint16_t componentId = styleComponent->id();
            const std::vector<KalWallModifier*> edited = setup.modifiersAt(componentId, elevation);
            if (edited.empty()) {
                continue;
            }
            setup.showComponent(componentId, true);
            // A trial only: addComponent takes the outline again at the elevation that results.
            // For a component from 0 to 1000 and an elevation of 1800, the trial gives way to 500.
            // If the outline is null there too, addComponent counts it as missed.
            if (setup.outline(componentIndex, elevation) == nullptr) {
                // The component may not reach the elevation: it is edited in its own middle, and so is every
                // component after it.
                const KalWallStyleCompPos& position = *styleComponent->position();
                const double middle = (position.bottomElevation().actualHeight(setup.heights) +
                                       position.topElevation().actualHeight(setup.heights)) *
                                      0.5;
                if (std::fabs(middle - elevation) > pointTolerance()) {
                    elevation = middle;
                }
            }
            Hosk::ErrorStatus status = Hosk::eOk;
            static_cast<void>(addComponent(setup, componentIndex, componentId, elevation, edited, status));
            if (status != Hosk::eOk) {
                return Hosk::eInvalidInput;
            }
        }
        // The first pass has to be complete: anything left out ends the start here, while the
        // later passes carry their count on to the end.
        if (setup.missed > 0) {
            reportLeftOut();
            return Hosk::eInvalidInput;
        }
    }
    int missed = 0;
    while (missedWallModifiers(missed)) {
        // Edited and left-out modifiers together measure the progress; a pass that raises neither
        // would otherwise repeat without end.
        const int before = inplaceEditorSubComponentCount() + missed;
        if (const Hosk::ErrorStatus status = setInplaceEditingDataForMissedModifiers(missed); status != Hosk::eOk) {
            return status;
        }
        // With five modifiers of which four are edited, a pass that adds nothing finds 4 before
        // and 4 after, so missed becomes 5 - 4 = 1 and the sum reaches the five of the wall.
        if (inplaceEditorSubComponentCount() + missed == before) {
            // A pass that found nothing more to edit leaves the rest out, so that the passes end.
            missed = wall->wallModifierCount() - inplaceEditorSubComponentCount();
        }
    }
    if (missed > 0) {
        reportLeftOut();
    }
    // Leaving out a single modifier already makes the start fail, even though components were
    // built for the others; they are not taken back here.
    return inplaceEditorComponentCount() == 0 || missed > 0 ? Hosk::eInvalidInput : Hosk::eOk;
}

// Makes at most one pass per call, at the middle of the first modifier in wall order that is not
// covered. The caller repeats it, as that pass may cover other modifiers too.
Hosk::ErrorStatus KalImpWallModifierEditor::setInplaceEditingDataForMissedModifiers(int& missed)
{
    const KalDbWall* wall = KalDbWall::cast(entity());
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    std::vector<ZyDbObjectId> newStyles;
    getNewWallModifierStyles(newStyles);
    for (int index = 0; index < wall->wallModifierCount(); ++index) {
        const KalWallModifier* modifier = wall->getWallModifierAt(index);
        if (modifier == nullptr) {
            continue;
        }
        int componentIndex = -1;
        int subComponentIndex = -1;
        // addComponent gives an edited modifier its temporary style, so a style outside the new
        // ones settles the matter without a search. As actual-size modifiers can share such a
        // style, a matching sub-component is asked for as well.
        const bool covered =
            std::find(newStyles.begin(), newStyles.end(), modifier->modifierStyleId()) != newStyles.end() &&
            getMatchForModifier(modifier, componentIndex, subComponentIndex);
        if (!covered) {
            return addInplaceEditComponentsAtLevel(middleOf(*modifier, wall->wallImp()->heights()), missed);
        }
    }
    // With every modifier covered, nothing is added and the missed count stays as it was, which
    // the caller sees as a pass without progress.
    return Hosk::eOk;
}

// Adds components at a single elevation for the modifiers that do not yet have a temporary style.
// Those at other heights are left for another call.
Hosk::ErrorStatus KalImpWallModifierEditor::addInplaceEditComponentsAtLevel(double elevation, int& missed)
{
    KalDbWall* wall = KalDbWall::cast(entity());
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    std::vector<ZyDbObjectId> newStyles;
    getNewWallModifierStyles(newStyles);
    // Expects a modifier that is not null: the loop below tests for that first, and modifiersAt
    // returns no null. The styles are those from before this pass; the ones it makes are not
    // added.
    const auto isCovered = [&](const KalWallModifier* modifier) {
        return std::find(newStyles.begin(), newStyles.end(), modifier->modifierStyleId()) != newStyles.end();
    };
    // Each component id is entered once: uncovered modifiers on components 3, 5, 3 give 3, 5.
    std::vector<std::uint16_t> componentIds;
    for (int index = 0; index < wall->wallModifierCount(); ++index) {
        const KalWallModifier* modifier = wall->getWallModifierAt(index);
        if (modifier != nullptr && !isCovered(modifier) &&
            std::find(componentIds.begin(), componentIds.end(), modifier->componentId()) == componentIds.end()) {
            componentIds.push_back(modifier->componentId());
        }
    }
    // Without an uncovered modifier there is nothing to do at any elevation, so the call is
    // refused before a scratch wall is built.
    if (componentIds.empty()) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    Setup setup(*wall, *style.object());
    if (setup.scratch == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Actual-size modifiers share the temporary styles made for their styles in earlier passes.
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        // Scaled sub-components are passed over, since their style fits one modifier only. The
        // same pair may be entered more than once; the search in addComponent then takes the
        // first.
        const KalWallModifierEditorComponent* component = modifierComponentAt(index);
        for (int sub = 0; component != nullptr && sub < component->inplaceEditorSubComponentCount(); ++sub) {
            const KalWallModifierEditorSubComponent* subComponent = component->getInplaceEditorSubComponentAt(sub);
            if (subComponent != nullptr && !subComponent->isScaled()) {
                setup.oldStyles.push_back(subComponent->oldWallModifierStyleId());
                setup.newStyles.push_back(subComponent->newWallModifierStyleId());
            }
        }
    }
    for (int componentIndex = 0; componentIndex < style->numComponents(); ++componentIndex) {
        const KalWallStyleComp* styleComponent = style->getComponentAt(componentIndex);
        if (styleComponent == nullptr ||
            std::find(componentIds.begin(), componentIds.end(), styleComponent->id()) == componentIds.end()) {
            continue;
        }
        std::vector<KalWallModifier*> uncovered = setup.modifiersAt(styleComponent->id(), elevation);
        // Modifiers edited in earlier passes may span this elevation too. They are taken out so
        // that they do not get a second sub-component; if none remain, the component's uncovered
        // ones lie at other heights.
        std::erase_if(uncovered, isCovered);
        if (uncovered.empty()) {
            continue;
        }
        // The scratch wall still gets all of the component's modifiers, the edited ones too, so
        // the outline is complete; only the uncovered ones become sub-components. The custom
        // geometry stays, unlike in the first pass.
        setup.showComponent(styleComponent->id(), false);
        Hosk::ErrorStatus status = Hosk::eOk;
        // The elevation is not moved to the component's middle here: a component without an
        // outline at this level is counted as missed.
        static_cast<void>(addComponent(setup, componentIndex, styleComponent->id(), elevation, uncovered, status));
        if (status != Hosk::eOk) {
            return Hosk::eInvalidInput;
        }
    }
    // Reached only when the pass has gone through all components, so a pass that ends with an
    // error leaves the caller's count unchanged.
    missed += setup.missed;
    return Hosk::eOk;
}
