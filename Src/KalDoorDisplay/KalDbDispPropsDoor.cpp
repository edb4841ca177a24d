/*
 * Keeps, files and upgrades the settings that decide how a door is drawn. The components sit in
 * lists of the base class and are reached by index; this class adds the two arrow sizes, which
 * setToStandard() takes from the registry, scaleBy() scales and copyFrom() copies. pmfOutFields()
 * and pmfInFields() handle the same fields in the same order and must change together. For older
 * versions the reader then adds what the drawing did not store, in steps whose order matters. The
 * nominal door properties share the component names, the registry defaults and the arrow head
 * audit found here.
 */
#include "KalDoorDisplay/KalDbDispPropsDoor.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDoorStrings.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "App/QuintorApp.h"
#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Registry/KalRegDefs.h"

#include "HoskFormat.h"
#include "KalRmCString.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Version 1 stored one component fewer; versions up to 39 had no arrow, no cut-plane lists and no muntins, and
// kept the opening percent in a byte until version 59.
constexpr std::int16_t kMuntinsVersion = 40;
// The nominal door properties read their arrow sizes from this section too, through
// standardArrowSizes().
constexpr const wchar_t* kRegistrySection = L"DispPropsDoor";
// These four are the defaults handed to the registry lookup, one pair for each unit system. In
// both pairs the offset is twice the head: 3 and 6, 80 and 160.
constexpr double kImperialArrowHead = 3.0;
constexpr double kMetricArrowHead = 80.0;
constexpr double kImperialArrowOffset = 6.0;
constexpr double kMetricArrowOffset = 160.0;

// Only looks the text up. The caching is done by the function-local statics of the callers.
std::wstring cachedText(int string)
{
    return KalDoorDisplay::text(string);
}

using KalOpeningDisplay::appendStandardComponent;
using KalOpeningDisplay::firstFailure;

// Panel, frame, stop and glass may take their appearance from the style's materials; swing and arrow do not.
constexpr KalDbDispPropsOpenFiller::NewComponent kMainComponents[KalDbDispPropsDoor::kComponentCount] = {
    {.byMaterial = true, .applicable = true}, {.byMaterial = true, .applicable = true},
    {.byMaterial = true, .applicable = true}, {.byMaterial = false, .applicable = true},
    {.byMaterial = true, .applicable = true}, {.byMaterial = false, .applicable = true},
};

// One layout serves all objects of the class; the constructor hands it to the base.
const KalDbDispPropsOpenFiller::Layout kLayout =
    KalDbDispPropsOpenFiller::fillerLayout<KalDbDispPropsDoor, KalDbDispRepDoorPlan>(kMainComponents);

} // namespace

// The parent named here is KalDbDispPropsOpeningBase, not the direct C++ base
// KalDbDispPropsOpenFiller. The filing functions name the same class in writeFields and
// readFields, so the three places have to agree.
KAL_DEFINE_MEMBERS(KalDbDispPropsDoor, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_DOOR",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsDoorName, -1));

// The arrow sizes start at the header's 0.05 and 0.1 and stay so until setToStandard(), copyFrom()
// or a read replaces them.
KalDbDispPropsDoor::KalDbDispPropsDoor() : KalDbDispPropsOpenFiller(kLayout) {}

KalDbDispPropsDoor::~KalDbDispPropsDoor() = default;

// This accessor and those after it differ only in the list and the index. One index means the same
// part in all three lists, so kPanelIndex finds the panel above and below the cut plane as well.
KalDispCompEnt* KalDbDispPropsDoor::doorProps() const
{
    return mainComponent(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::frameProps() const
{
    return mainComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::stopProps() const
{
    return mainComponent(kStopIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::swingProps() const
{
    return mainComponent(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::glassProps() const
{
    return mainComponent(kGlassIndex);
}

// Index 5 is the last of the list. While an older drawing is being read the list ends before it,
// until addArrowComponentForPreR4Drawings() appends the arrow.
KalDispCompEnt* KalDbDispPropsDoor::arrowProps() const
{
    return mainComponent(kArrowIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::doorPropsAboveCutPlane() const
{
    return aboveComponent(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::framePropsAboveCutPlane() const
{
    return aboveComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::stopPropsAboveCutPlane() const
{
    return aboveComponent(kStopIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::swingPropsAboveCutPlane() const
{
    return aboveComponent(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::doorPropsBelowCutPlane() const
{
    return belowComponent(kPanelIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::framePropsBelowCutPlane() const
{
    return belowComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::stopPropsBelowCutPlane() const
{
    return belowComponent(kStopIndex);
}

KalDispCompEnt* KalDbDispPropsDoor::swingPropsBelowCutPlane() const
{
    return belowComponent(kSwingIndex);
}

// The text is looked up on the first call and kept for the life of the module, so a later change
// of the text source is not seen. Each caller gets its own copy. The other name functions work the
// same way.
std::wstring KalDbDispPropsDoor::panelDispCompName()
{
    static const std::wstring name = cachedText(kPanelName);
    return name;
}

std::wstring KalDbDispPropsDoor::frameDispCompName()
{
    static const std::wstring name = cachedText(kFrameComponentName);
    return name;
}

std::wstring KalDbDispPropsDoor::stopDispCompName()
{
    static const std::wstring name = cachedText(kStopComponentName);
    return name;
}

std::wstring KalDbDispPropsDoor::swingDispCompName()
{
    static const std::wstring name = cachedText(kSwingName);
    return name;
}

std::wstring KalDbDispPropsDoor::glassDispCompName()
{
    static const std::wstring name = cachedText(kGlassComponentName);
    return name;
}

std::wstring KalDbDispPropsDoor::directionDispCompName()
{
    static const std::wstring name = cachedText(kDirectionName);
    return name;
}

std::wstring KalDbDispPropsDoor::panelAboveCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kPanelAboveCutPlaneName);
    return name;
}

// The text comes from KalOpeningDisplay, not through cachedText(), which asks KalDoorDisplay. The
// same holds for the frame below the cut plane; the identifier and the function that looks it up
// must be kept paired.
std::wstring KalDbDispPropsDoor::frameAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::stopAboveCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kStopAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::swingAboveCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kSwingAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::panelBelowCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kPanelBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::frameBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::stopBelowCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kStopBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoor::swingBelowCutPlaneDispCompName()
{
    static const std::wstring name = cachedText(kSwingBelowCutPlaneName);
    return name;
}

bool KalDbDispPropsDoor::drawSwingAsLine() const
{
    assertReadEnabled();
    return (fillerFlags() & kDrawSwingAsLine) != 0;
}

Hosk::ErrorStatus KalDbDispPropsDoor::setDrawSwingAsLine(bool asLine)
{
    return setFillerFlag(kDrawSwingAsLine, asLine, kDrawSwingAsLineParam);
}

// The status of the change is dropped, so a caller can tell whether it took effect only by testing
// kOwnedByModelDispRep in the returned flags.
std::uint8_t KalDbDispPropsDoor::setOwnedByModelDispRep(bool owned)
{
    static_cast<void>(setFillerFlag(kOwnedByModelDispRep, owned, kOwnedByModelDispRepParam));
    return fillerFlags();
}

double KalDbDispPropsDoor::arrowHead() const
{
    assertReadEnabled();
    return m_arrowHead;
}

double KalDbDispPropsDoor::arrowOffset() const
{
    assertReadEnabled();
    return m_arrowOffset;
}

ZyDbDatabase* KalDbDispPropsDoor::defaultsDatabase() const
{
    return database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
}

// Offers 5 components of its own, or 14 when a plan display owns the properties: the arrow and two
// cut-plane sets of four make the other 9. Glass has no cut-plane counterpart. The base class adds
// its entries last, so the door's own come first in both vectors.
void KalDbDispPropsDoor::getDisplayComponents(std::vector<std::wstring>& names,
                                              std::vector<const KalImpObj*>& components) const
{
    listComponent(names, components, panelDispCompName(), doorProps());
    listComponent(names, components, frameDispCompName(), frameProps());
    listComponent(names, components, stopDispCompName(), stopProps());
    listComponent(names, components, swingDispCompName(), swingProps());
    listComponent(names, components, glassDispCompName(), glassProps());
    if (ownedByPlanDisplay()) {
        listComponent(names, components, directionDispCompName(), arrowProps());
        listComponent(names, components, panelAboveCutPlaneDispCompName(), doorPropsAboveCutPlane());
        listComponent(names, components, frameAboveCutPlaneDispCompName(), framePropsAboveCutPlane());
        listComponent(names, components, stopAboveCutPlaneDispCompName(), stopPropsAboveCutPlane());
        listComponent(names, components, swingAboveCutPlaneDispCompName(), swingPropsAboveCutPlane());
        listComponent(names, components, panelBelowCutPlaneDispCompName(), doorPropsBelowCutPlane());
        listComponent(names, components, frameBelowCutPlaneDispCompName(), framePropsBelowCutPlane());
        listComponent(names, components, stopBelowCutPlaneDispCompName(), stopPropsBelowCutPlane());
        listComponent(names, components, swingBelowCutPlaneDispCompName(), swingPropsBelowCutPlane());
    }
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

// The drawing's unit system picks which constant is offered as the default for each registry
// value. The results go into the caller's variables, which lets the nominal door properties fill
// their own members with it.
void KalDbDispPropsDoor::standardArrowSizes(ZyDbDatabase* database, double& arrowHead, double& arrowOffset)
{
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    arrowHead =
        defaults.getUnitDependentDouble(L"ArrowHeadSize", imperial ? kImperialArrowHead : kMetricArrowHead, true);
    arrowOffset =
        defaults.getUnitDependentDouble(L"ArrowOffset", imperial ? kImperialArrowOffset : kMetricArrowOffset, true);
}

// Does nothing without an audit or when the size is 0 or more. The test is written so that a NaN,
// which compares false, goes on to be reported like a negative size.
void KalDbDispPropsDoor::auditArrowHead(ZyDbAuditInfo* info, int label, double& arrowHead, KalDbObject& owner)
{
    if (info == nullptr || arrowHead >= 0.0) {
        return;
    }
    info->printError(KalDoorDisplay::text(label), Hosk::format(L"%f", arrowHead),
                     KalOpeningDisplay::text(kValueOutOfRange), Hosk::format(L"%f", 0.0));
    // Counted as found even when the audit only reports; the count of fixed errors rises only in
    // the branch below.
    info->errorsFound(1);
    if (info->fixErrors()) {
        // The size is a reference to a member of the owner, so the owner must be open for writing
        // before it changes.
        owner.assertWriteEnabled();
        arrowHead = 0.0;
        info->errorsFixed(1);
    }
}

// The arrow sizes are reset even when the base reports a failure; the status returned is the
// base's.
Hosk::ErrorStatus KalDbDispPropsDoor::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpenFiller::setToStandard(database);
    standardArrowSizes(database, m_arrowHead, m_arrowOffset);
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoor::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpenFiller::scaleBy(scale);
    // A failure in the base leaves both arrow sizes as they were.
    if (status != Hosk::eOk) {
        return status;
    }
    // The head follows the x factor and the offset the y factor. Absolute values keep a mirroring
    // scale from turning the sizes negative: with factors -2 and 1, a head of 3 becomes 6 and an
    // offset of 6 stays 6. A negative head would be reported by the audit.
    m_arrowHead *= std::fabs(scale.xFactor());
    m_arrowOffset *= std::fabs(scale.yFactor());
    return Hosk::eOk;
}

// The result is eOk whatever the base answers; problems with the arrow head reach the caller
// through the audit info.
Hosk::ErrorStatus KalDbDispPropsDoor::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDbDispPropsOpenFiller::audit(info));
    auditArrowHead(info, kArrowHeadAuditLabel, m_arrowHead, *this);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsDoor::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsOpenFiller::copyFrom(source);
    const KalDbDispPropsDoor* other = cast(source);
    // A source of another class casts to null. The base may still accept it, and the arrow sizes
    // here then keep their values.
    if (status == Hosk::eOk && other != nullptr && other != this) {
        m_arrowHead = other->m_arrowHead;
        m_arrowOffset = other->m_arrowOffset;
    }
    return status;
}

// The component is appended, so the list must already reach up to the glass for the arrow to land
// at index 5. The sizes come from the defaults because those versions stored none.
void KalDbDispPropsDoor::addArrowComponentForPreR4Drawings()
{
    appendStandardComponent(mainComponents(), defaultsDatabase(), false);
    standardArrowSizes(defaultsDatabase(), m_arrowHead, m_arrowOffset);
}

// Swing and arrow are left out, in line with kMainComponents. Statuses are dropped, so one
// component that refuses the change does not stop the read.
void KalDbDispPropsDoor::setDisplayCompsByMaterialForOldVersions()
{
    for (KalDispCompEnt* component : {frameProps(), stopProps(), doorProps(), glassProps()}) {
        if (component != nullptr) {
            static_cast<void>(component->setByMaterial(true));
        }
    }
    for (KalMuntinsBlock* block : muntinsBlocks().as<KalMuntinsBlock>()) {
        if (block != nullptr) {
            static_cast<void>(block->setByMaterial(true));
        }
    }
}

void KalDbDispPropsDoor::setOwnerTypeForOldVersions()
{
    // Without a known owning class there is nothing to decide from, and the flags stay as they
    // were read.
    if (getOwningDispRepClass() == nullptr) {
        return;
    }
    const std::uint8_t flags = fillerFlags();
    // Only the ownership bit changes: flags of 0x01 keep the swing-as-line bit whether the model
    // bit is cleared for a plan display or set for another owner. The operators work on int, hence
    // the cast back.
    setFillerFlags(
        static_cast<std::uint8_t>(ownedByPlanDisplay() ? flags & ~kOwnedByModelDispRep : flags | kOwnedByModelDispRep));
}

// Only notes the object's id with the drawing's data; nothing is upgraded here. It asks the
// object's own drawing, not defaultsDatabase(), because the id belongs to that drawing. When there
// is no such data, nothing is noted.
void KalDbDispPropsDoor::appendDisplayPropsForUpgrade() const
{
    if (KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database())) {
        data->appendV4DoorDispPropsUpdateRequired(objectId());
    }
}

Hosk::ErrorStatus KalDbDispPropsDoor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] {
        // The arrow sizes follow the filler's fields even when writing those reports a failure.
        // The status returned is that of the filler's fields.
        const Hosk::ErrorStatus status = writeFillerFields(filer);
        filer->writeDouble(m_arrowHead);
        filer->writeDouble(m_arrowOffset);
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsDoor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        // Refused before any field of this class is read.
        if (version < kFirstVersion) {
            return Hosk::eVersionTooNew;
        }
        const Hosk::ErrorStatus status = readFillerFields(filer, version, kMuntinsVersion);
        // The glass has to be appended before the arrow. A version 1 list holds four components,
        // so the glass takes index 4 here and the arrow index 5 further down; swapped, the
        // accessors would return the wrong parts.
        if (version == kFirstVersion) {
            appendStandardComponent(mainComponents(), defaultsDatabase(), true);
        }
        // From this version on the drawing stores the arrow sizes, and they are read even after a
        // failed status. Older drawings skip this branch, since two reads there would consume data
        // that belongs to whatever follows.
        if (version >= kCutPlaneVersion) {
            filer->readDouble(&m_arrowHead);
            filer->readDouble(&m_arrowOffset);
            return status;
        }
        addArrowComponentForPreR4Drawings();
        // Runs after the appends, so that glassProps() also finds the glass just added to a
        // version 1 list.
        setDisplayCompsByMaterialForOldVersions();
        setOwnerTypeForOldVersions();
        // Only a read from a drawing file notes the object for the later update; the same fields
        // read through another kind of filer do not.
        if (filer->filerType() == ZyDb::kFileFiler) {
            appendDisplayPropsForUpgrade();
        }
        return status;
    });
}
