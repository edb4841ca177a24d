/*
 * Does for the nominal display of a door what KalDbDispPropsDoor does for the others, with shorter
 * lists: no stop and no glass. The lists and flags are held by the base class, and an arrow head
 * size and offset are kept beside them. Component names, registry defaults and the arrow head
 * audit are borrowed from KalDbDispPropsDoor, so a change there shows here too. Reading completes
 * lists from older versions before the object is used, and the write order has to match the read
 * order.
 */
#include "KalDoorDisplay/KalDbDispPropsDoorNominal.h"

#include "App/QuintorAppDescription.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 2;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Versions 1 and 2 stored the main list alone (version 1 one component short); 3 to 19 were never written;
// the arrow sizes came with the cut-plane lists.
constexpr std::int16_t kListOnlyVersion = 2;

using KalOpeningDisplay::appendStandardComponent;

// Four plain components in the main list, three in each cut-plane list.
constexpr KalDbDispPropsFillerLists::NewComponent kPlainComponent{.byMaterial = false, .applicable = true};
// Each position needs its own entry. If kComponentCount grew without one, the code would still
// compile and the new position would get the struct's defaults instead of kPlainComponent.
constexpr KalDbDispPropsFillerLists::NewComponent kMainComponents[KalDbDispPropsDoorNominal::kComponentCount] = {
    kPlainComponent, kPlainComponent, kPlainComponent, kPlainComponent};

// The cut-plane count is passed separately because it is smaller than the main one: the arrow has
// no counterpart above or below the cut plane.
const KalDbDispPropsFillerLists::Layout kLayout = KalDbDispPropsFillerLists::listsLayout<KalDbDispPropsDoorNominal>(
    kMainComponents, KalDbDispPropsDoorNominal::kCutPlaneComponentCount);

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsDoorNominal, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_DOOR_NOMINAL", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsDoorNominalName, -1));

KalDbDispPropsDoorNominal::KalDbDispPropsDoorNominal() : KalDbDispPropsFillerLists(kLayout) {}

KalDbDispPropsDoorNominal::~KalDbDispPropsDoorNominal() = default;

// The indexes are this class's own, not those of KalDbDispPropsDoor, whose list also holds stop
// and glass. The same index finds the same part in the main and both cut-plane lists.
KalDispCompEnt* KalDbDispPropsDoorNominal::doorProps() const
{
    return mainComponent(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::swingProps() const
{
    return mainComponent(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::frameProps() const
{
    return mainComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::arrowProps() const
{
    return mainComponent(kArrowIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::doorPropsAboveCutPlane() const
{
    return aboveComponent(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::swingPropsAboveCutPlane() const
{
    return aboveComponent(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::framePropsAboveCutPlane() const
{
    return aboveComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::doorPropsBelowCutPlane() const
{
    return belowComponent(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::swingPropsBelowCutPlane() const
{
    return belowComponent(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoorNominal::framePropsBelowCutPlane() const
{
    return belowComponent(kFrameIndex);
}

bool KalDbDispPropsDoorNominal::drawSwingAsLine() const
{
    assertReadEnabled();
    return (fillerFlags() & kDrawSwingAsLine) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::setDrawSwingAsLine(bool asLine)
{
    return setFillerFlag(kDrawSwingAsLine, asLine, kDrawSwingAsLineParam);
}

double KalDbDispPropsDoorNominal::arrowHead() const
{
    assertReadEnabled();
    return m_arrowHead;
}

double KalDbDispPropsDoorNominal::arrowOffset() const
{
    assertReadEnabled();
    return m_arrowOffset;
}

ZyDbDatabase* KalDbDispPropsDoorNominal::defaultsDatabase() const
{
    return database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
}

// Adds ten entries of its own, four main and three for each cut-plane list, whichever display owns
// the properties. A component missing from its list is still entered, as a null pointer, so a
// reader of the vector must allow for null.
void KalDbDispPropsDoorNominal::getDisplayComponents(std::vector<std::wstring>& names,
                                                     std::vector<const KalImpObj*>& components) const
{
    // Pushes to both vectors together, which keeps each name at the same position as its
    // component.
    const auto add = [&](std::wstring name, const KalImpObj* component) {
        names.push_back(std::move(name));
        components.push_back(component);
    };
    add(KalDbDispPropsDoor::panelDispCompName(), doorProps());
    add(KalDbDispPropsDoor::frameDispCompName(), frameProps());
    add(KalDbDispPropsDoor::swingDispCompName(), swingProps());
    add(KalDbDispPropsDoor::directionDispCompName(), arrowProps());
    add(KalDbDispPropsDoor::panelAboveCutPlaneDispCompName(), doorPropsAboveCutPlane());
    add(KalDbDispPropsDoor::frameAboveCutPlaneDispCompName(), framePropsAboveCutPlane());
    add(KalDbDispPropsDoor::swingAboveCutPlaneDispCompName(), swingPropsAboveCutPlane());
    add(KalDbDispPropsDoor::panelBelowCutPlaneDispCompName(), doorPropsBelowCutPlane());
    add(KalDbDispPropsDoor::frameBelowCutPlaneDispCompName(), framePropsBelowCutPlane());
    add(KalDbDispPropsDoor::swingBelowCutPlaneDispCompName(), swingPropsBelowCutPlane());
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

// As with the other door properties, the arrow sizes are reset even if the base reports a failure,
// and the base's status is returned.
Hosk::ErrorStatus KalDbDispPropsDoorNominal::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalDbDispPropsFillerLists::setToStandard(database);
    KalDbDispPropsDoor::standardArrowSizes(database, m_arrowHead, m_arrowOffset);
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::scaleBy(const KalScaleInfo& scale)
{
    // Calls the opening base directly and scales the lists in a separate step below. A failure
    // here returns before the lists or the arrow sizes are touched.
    const Hosk::ErrorStatus status = KalDbDispPropsOpeningBase::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    static_cast<void>(scaleLists(scale));
    // Absolute factors keep the sizes from changing sign: a pure mirroring with factors -1 and 1
    // leaves a head of 80 and an offset of 160 unchanged.
    m_arrowHead *= std::fabs(scale.xFactor());
    m_arrowOffset *= std::fabs(scale.yFactor());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDbDispPropsFillerLists::audit(info));
    // The label is the nominal one, so the audit's message tells these properties from the
    // ordinary door's.
    KalDbDispPropsDoor::auditArrowHead(info, kNominalArrowHeadAuditLabel, m_arrowHead, *this);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsFillerLists::copyFrom(source);
    const KalDbDispPropsDoorNominal* other = cast(source);
    // The sizes are taken only from another object of this class. A KalDbDispPropsDoor as source
    // casts to null, although it has arrow sizes too.
    if (status == Hosk::eOk && other != nullptr && other != this) {
        m_arrowHead = other->m_arrowHead;
        m_arrowOffset = other->m_arrowOffset;
    }
    return status;
}

// Completes a list from a drawing without arrow or cut-plane components. The arrow is appended
// last, so the main list must already hold the other three; the arrow sizes are then set from the
// defaults and both cut-plane lists are made anew.
void KalDbDispPropsDoorNominal::upgradeFromOlderVersion()
{
    ZyDbDatabase* drawing = defaultsDatabase();
    appendStandardComponent(mainComponents(), drawing, false);
    KalDbDispPropsDoor::standardArrowSizes(drawing, m_arrowHead, m_arrowOffset);
    addAboveAndBelowDisplayComponents();
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] {
        // The lists and flags come first, then head and offset, the order in which pmfInFields()
        // reads them back.
        const Hosk::ErrorStatus status = writeListsAndFlags(filer);
        filer->writeDouble(m_arrowHead);
        filer->writeDouble(m_arrowOffset);
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsDoorNominal::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        // Versions 1 and 2 pass, 3 to 19 are refused before a field is read, and from
        // kFlagsVersion on they pass again.
        if (version < kFirstVersion || (version > kListOnlyVersion && version < kFlagsVersion)) {
            return Hosk::eVersionTooNew;
        }
        const Hosk::ErrorStatus status = readListsAndFlags(filer, version);
        // A version 1 list holds two components. This append makes it three, as in version 2, and
        // upgradeFromOlderVersion() then adds the fourth; the order of the two decides which index
        // each gets.
        if (version == kFirstVersion) {
            appendStandardComponent(mainComponents(), defaultsDatabase(), true);
        }
        // Returns without reading the arrow sizes, because these versions stored none and the
        // reads would take data that follows.
        if (version < kCutPlaneVersion) {
            upgradeFromOlderVersion();
            return status;
        }
        filer->readDouble(&m_arrowHead);
        filer->readDouble(&m_arrowOffset);
        return status;
    });
}
