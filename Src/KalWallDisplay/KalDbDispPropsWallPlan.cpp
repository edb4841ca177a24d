/*
 * Keeps, edits, stores and lists what a wall needs to be drawn in plan. Two arrays own the display
 * components and are read by fixed index, while plain fields hold the cut elevation, the mitre
 * switches, the flag word and the additional elevations. A setter first compares, then calls
 * beginChange, then assigns, so an unchanged value records nothing. The filing pair must agree on
 * field order, and the reader brings older records up to the present layout. The list built for
 * display and findTheBoundaryIndex share one numbering of positions.
 */
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"

#include "App/QuintorApp.h"
#include "App/QuintorAppDescription.h"
#include "KalWallDisplay/KalWallDisplayStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Display/KalDispCompHatch.h"
#include "Notifications/KalNotificationMgr.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Registry/KalRegDefs.h"

#include "HoskFormat.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"
#include "ZyGePmfIO.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14669;
// Records before this version held no shrink-wrap hatch.
constexpr std::int16_t kShrinkWrapHatchVersion = 30;
// Records before this version held no additional cut planes and no by-material settings of the hatches.
constexpr std::int16_t kAdditionalCutPlanesVersion = 30;
// It also marks the records from which kAlwaysCutBelowOpeningsAbove is taken as stored;
// pmfInFields derives that bit for older ones.
constexpr std::int16_t kByMaterialVersion = 40;

// Keeps the earliest error of a chain. Both arguments are evaluated before the call, so a later
// step still runs after an earlier one has failed; only its status is dropped.
Hosk::ErrorStatus firstFailure(Hosk::ErrorStatus first, Hosk::ErrorStatus second)
{
    return first != Hosk::eOk ? first : second;
}

// Returns the hatch as the base pointer type that the arrays take, hidden until someone turns it
// on.
std::unique_ptr<KalImpObj> newHatch(bool byMaterial)
{
    auto hatch = std::make_unique<KalDispCompHatch>();
    static_cast<void>(hatch->setIsVisible(false));
    static_cast<void>(hatch->setByMaterial(byMaterial));
    static_cast<void>(hatch->setByMaterialDisplay(byMaterial));
    return hatch;
}

// An object that is not yet in a drawing has a null database, so the host's working database
// stands in for it.
ZyDbDatabase* drawingOrWorking(ZyDbDatabase* database)
{
    return database != nullptr ? database : zydbHostApplicationServices()->workingDatabase();
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWallPlan, KalDbDispPropsWall,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_WALL_PLAN",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

// Builds both arrays in full so that the index constants hold from the start. The order of the
// appends is the layout: hatches 0 to 19 belong to the style components and 20 to the shrink-wrap,
// while the cut plane array holds below, above and shrink-wrap at 0, 1 and 2.
KalDbDispPropsWallPlan::KalDbDispPropsWallPlan()
{
    m_hatches.setParent(static_cast<KalDbServices*>(this));
    m_cutPlaneComponents.setParent(static_cast<KalDbServices*>(this));
    for (int index = 0; index < kHatchCount; ++index) {
        std::unique_ptr<KalImpObj> hatch = newHatch(true);
        static_cast<void>(m_hatches.append(hatch));
    }
    std::unique_ptr<KalImpObj> below = std::make_unique<KalDispCompEnt>();
    // Held by its own type until its visibility is set, then moved into a base pointer for the
    // append. Of the three cut plane components, only the one below is left with its default
    // visibility.
    auto above = std::make_unique<KalDispCompEnt>();
    static_cast<void>(above->setIsVisible(false));
    std::unique_ptr<KalImpObj> shrinkWrap = newByMaterialComponent();
    static_cast<void>(static_cast<KalDispCompEnt&>(*shrinkWrap).setIsVisible(false));
    std::unique_ptr<KalImpObj> aboveElement = std::move(above);
    static_cast<void>(m_cutPlaneComponents.append(below));
    static_cast<void>(m_cutPlaneComponents.append(aboveElement));
    static_cast<void>(m_cutPlaneComponents.append(shrinkWrap));
    for (int index = 0; index < kMaxBoundaryComponents; ++index)
        m_mitreJoints.append(0);
}

KalDbDispPropsWallPlan::~KalDbDispPropsWallPlan() = default;

// Must run before the field is altered: it asserts write access and records which parameter
// changes. The setters call it only once they know that the value differs, so setting an equal
// value needs no more than read access.
void KalDbDispPropsWallPlan::beginChange(Parameter parameter)
{
    assertWriteEnabled();
    recordParameterChanged(parameter, desc());
}

double KalDbDispPropsWallPlan::cutPlaneElevation() const
{
    assertReadEnabled();
    return m_cutPlaneElevation;
}

Hosk::ErrorStatus KalDbDispPropsWallPlan::setCutPlaneElevation(double elevation)
{
    // The comparison is exact, without a tolerance, so even a tiny difference counts as a change
    // and is announced.
    if (cutPlaneElevation() == elevation)
        return Hosk::eOk;
    beginChange(kCutPlaneElevationParam);
    m_cutPlaneElevation = elevation;
    // Sent after the assignment, so that a listener reading the elevation gets the new value.
    KalNotificationMgr::instance().sendNotification(database(), kCutPlaneChangedNotification);
    return Hosk::eOk;
}

// An index outside the array answers false rather than failing, whereas the setter reports
// eInvalidInput for it. The limit is the array's own length, which starts at twenty but can be
// replaced by a read or a copy.
bool KalDbDispPropsWallPlan::mitreComponentJointAt(int index) const
{
    assertReadEnabled();
    return index >= 0 && index < m_mitreJoints.length() && m_mitreJoints[index] != 0;
}

Hosk::ErrorStatus KalDbDispPropsWallPlan::setMitreComponentJointAt(int index, bool mitre)
{
    assertReadEnabled();
    if (index < 0 || index >= m_mitreJoints.length())
        return Hosk::eInvalidInput;
    if (mitreComponentJointAt(index) == mitre)
        return Hosk::eOk;
    beginChange(kMitreJointParam);
    m_mitreJoints[index] = mitre ? 1 : 0;
    return Hosk::eOk;
}

const ZyArray<double>& KalDbDispPropsWallPlan::additionalCutPlaneArray() const
{
    assertReadEnabled();
    return m_additionalCutPlanes;
}

// Takes the whole list at once. It does not touch kEnableAdditionalCutPlanes, which is switched
// separately.
Hosk::ErrorStatus KalDbDispPropsWallPlan::setAdditionalCutPlaneArray(const ZyArray<double>& elevations)
{
    if (additionalCutPlaneArray() == elevations)
        return Hosk::eOk;
    beginChange(kAdditionalCutPlanesParam);
    m_additionalCutPlanes = elevations;
    return Hosk::eOk;
}

std::uint16_t KalDbDispPropsWallPlan::flags() const
{
    assertReadEnabled();
    return m_flags;
}

// Changes one bit and leaves the others alone. The arithmetic happens in int and is cast back to
// the 16-bit word: switching off 0x0040 in 0x0041 leaves 0x0001.
Hosk::ErrorStatus KalDbDispPropsWallPlan::setFlag(Flag flag, bool on, Parameter parameter)
{
    if (hasFlag(flag) == on)
        return Hosk::eOk;
    beginChange(parameter);
    m_flags = static_cast<std::uint16_t>(on ? (m_flags | flag) : (m_flags & ~flag));
    return Hosk::eOk;
}

// The parameter number cannot be worked out from the bit, so each setter here names both. For
// instance, kComponentDrawOrderByPriority is bit 0x0020 with parameter 8, while
// kAlwaysCutBelowOpenings is bit 0x0040 with parameter 7.
Hosk::ErrorStatus KalDbDispPropsWallPlan::setDisplayInnerLinesAbove(bool on)
{
    return setFlag(kDisplayInnerLinesAbove, on, kDisplayInnerLinesAboveParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setDisplayInnerLinesBelow(bool on)
{
    return setFlag(kDisplayInnerLinesBelow, on, kDisplayInnerLinesBelowParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setDoNotDisplayEndcaps(bool on)
{
    return setFlag(kDoNotDisplayEndcaps, on, kDoNotDisplayEndcapsParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setDoNotCutDoorFrames(bool on)
{
    return setFlag(kDoNotCutDoorFrames, on, kDoNotCutDoorFramesParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setDoNotCutWindowFrames(bool on)
{
    return setFlag(kDoNotCutWindowFrames, on, kDoNotCutWindowFramesParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setComponentDrawOrderByPriority(bool on)
{
    return setFlag(kComponentDrawOrderByPriority, on, kComponentDrawOrderByPriorityParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setAlwaysCutBelowOpenings(bool on)
{
    return setFlag(kAlwaysCutBelowOpenings, on, kAlwaysCutBelowOpeningsParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setDoTrueBodyCut(bool on)
{
    return setFlag(kDoTrueBodyCut, on, kDoTrueBodyCutParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setEnableAdditionalCutPlanes(bool on)
{
    return setFlag(kEnableAdditionalCutPlanes, on, kEnableAdditionalCutPlanesParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setDisableAutomaticCutplanes(bool on)
{
    return setFlag(kDisableAutomaticCutplanes, on, kDisableAutomaticCutplanesParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setUseConfigCutPlane(bool on)
{
    return setFlag(kUseConfigCutPlane, on, kUseConfigCutPlaneParam);
}
Hosk::ErrorStatus KalDbDispPropsWallPlan::setAlwaysCutBelowOpeningsAbove(bool on)
{
    return setFlag(kAlwaysCutBelowOpeningsAbove, on, kAlwaysCutBelowOpeningsAboveParam);
}

KalDispCompHatch* KalDbDispPropsWallPlan::componentHatchPropsAt(int index) const
{
    // The limit is the number of component hatches, not the array's size, so index 20 gives null
    // here; the shrink-wrap hatch has its own accessor.
    if (index < 0 || index >= kMaxBoundaryComponents)
        return nullptr;
    return m_hatches.atAs<KalDispCompHatch>(index);
}

KalDispCompHatch* KalDbDispPropsWallPlan::shrinkWrapHatchProps() const
{
    return m_hatches.atAs<KalDispCompHatch>(kShrinkWrapHatchIndex);
}

KalDispCompEnt* KalDbDispPropsWallPlan::belowCutPlaneProps() const
{
    return m_cutPlaneComponents.atAs<KalDispCompEnt>(kBelowCutPlaneIndex);
}

KalDispCompEnt* KalDbDispPropsWallPlan::aboveCutPlaneProps() const
{
    return m_cutPlaneComponents.atAs<KalDispCompEnt>(kAboveCutPlaneIndex);
}

KalDispCompEnt* KalDbDispPropsWallPlan::shrinkWrapProps() const
{
    return m_cutPlaneComponents.atAs<KalDispCompEnt>(kShrinkWrapIndex);
}

std::wstring KalDbDispPropsWallPlan::belowCutPlaneDispCompName()
{
    // The text is looked up on the first call and kept in the static; later calls return copies of
    // it. The three name functions that follow work the same way.
    static const std::wstring name = KalWallDisplay::text(kWallDispLinesBelowCutPlane);
    return name;
}

std::wstring KalDbDispPropsWallPlan::aboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWallDisplay::text(kWallDispLinesAboveCutPlane);
    return name;
}

std::wstring KalDbDispPropsWallPlan::shrinkwrapDispCompName()
{
    static const std::wstring name = KalWallDisplay::text(kWallDispShrinkWrap);
    return name;
}

std::wstring KalDbDispPropsWallPlan::shrinkwrapHatchDispCompName()
{
    static const std::wstring name = KalWallDisplay::text(kWallDispShrinkWrapHatch);
    return name;
}

// Names are numbered from one while indexes start at zero, so index 0 shows as 1. Without a style,
// or without a component at that index, the name carries the number alone.
std::wstring KalDbDispPropsWallPlan::hatchDisplayComponentNameAt(const KalDbWallStyle* style, int index)
{
    const KalWallStyleComp* component = style != nullptr ? style->getComponentAt(index) : nullptr;
    if (component != nullptr)
        return Hosk::format(KalWallDisplay::text(kWallDispHatchNamed), index + 1, component->name().str());
    return Hosk::format(KalWallDisplay::text(kWallDispHatchNumbered), index + 1);
}

// Adds to the two vectors in step, so that a name and its component share a position. The vectors
// are not cleared; positions match findTheBoundaryIndex only if they come in empty. The first four
// entries must stay as many as kFixedListEntries.
void KalDbDispPropsWallPlan::getDisplayComponents(std::vector<std::wstring>& names,
                                                  std::vector<const KalImpObj*>& components) const
{
    names.push_back(belowCutPlaneDispCompName());
    components.push_back(belowCutPlaneProps());
    names.push_back(aboveCutPlaneDispCompName());
    components.push_back(aboveCutPlaneProps());
    names.push_back(shrinkwrapDispCompName());
    components.push_back(shrinkWrapProps());
    names.push_back(shrinkwrapHatchDispCompName());
    components.push_back(shrinkWrapHatchProps());

    // The boundaries as the wall properties list them, without their shrink-wrap body.
    std::vector<std::wstring> wallNames;
    std::vector<const KalImpObj*> wallComponents;
    KalDbDispPropsWall::getDisplayComponents(wallNames, wallComponents);
    // Skipping the first entry relies on the wall's list starting with its shrink-wrap body, which
    // this class has already listed as its own component.
    names.insert(names.end(), wallNames.begin() + 1, wallNames.end());
    components.insert(components.end(), wallComponents.begin() + 1, wallComponents.end());

    // The style comes back open and is closed at the end, after its last use for the hatch names.
    // It may be null, in which case all twenty hatches are listed under numbered names.
    KalDbWallStyle* style = getWallStylePtr();
    const int count =
        style != nullptr ? std::min(style->numComponents(), kMaxBoundaryComponents) : kMaxBoundaryComponents;
    for (int index = 0; index < count; ++index) {
        names.push_back(hatchDisplayComponentNameAt(style, index));
        components.push_back(componentHatchPropsAt(index));
    }
    if (style != nullptr)
        static_cast<void>(style->close());
}

// Turns a list position into a style component index, or -1 for the fixed entries, a missing style
// or a style with no components. With three components, positions 4, 5 and 6 give 0, 1 and 2,
// position 7 starts again at 0, and position 8 gives (8 - 4) % 3 = 1.
int KalDbDispPropsWallPlan::findTheBoundaryIndex(int position, const KalDbWallStyle* style, bool allComponents) const
{
    if (position < kFixedListEntries || style == nullptr)
        return -1;
    int count = style->numComponents();
    if (!allComponents)
        count = std::min(count, kMaxBoundaryComponents);
    // Also keeps the remainder below from dividing by zero.
    if (count <= 0)
        return -1;
    return (position - kFixedListEntries) % count;
}

// The new hatch lands at kShrinkWrapHatchIndex only if the array holds exactly the twenty
// component hatches when this is called.
void KalDbDispPropsWallPlan::appendShrinkWrapHatch()
{
    ZyDbDatabase* drawing = drawingOrWorking(database());
    auto hatch = std::make_unique<KalDispCompHatch>();
    static_cast<void>(hatch->setToStandard(drawing));
    static_cast<void>(hatch->subSetDatabaseDefaults(drawing));
    // Set last, so that the hatch ends up hidden whatever the standards and defaults above have
    // chosen.
    static_cast<void>(hatch->setIsVisible(false));
    std::unique_ptr<KalImpObj> element = std::move(hatch);
    static_cast<void>(m_hatches.append(element));
}

// Does its work once: the marker bit is cleared first, so a second call returns at the top. A
// count of exactly twenty means that the shrink-wrap hatch is absent; with 21 nothing is added.
void KalDbDispPropsWallPlan::postTqfInFix()
{
    if (!hasFlag(kNeedsTqfFix))
        return;
    assertWriteEnabled();
    m_flags = static_cast<std::uint16_t>(m_flags & ~kNeedsTqfFix);
    if (m_hatches.count() == kMaxBoundaryComponents)
        appendShrinkWrapHatch();
}

// Resets the base and both arrays, and returns the first failure among those three. The later
// settings do not affect the status.
Hosk::ErrorStatus KalDbDispPropsWallPlan::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispPropsWall::setToStandard(database);
    status = firstFailure(status, m_hatches.setToStandard(database));
    status = firstFailure(status, m_cutPlaneComponents.setToStandard(database));
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    // Only the fallback for a registry without the value: 42 for an imperial drawing, 1400 for a
    // metric one.
    const double standard = defaults.isImperial() ? kImperialCutElevation : kMetricCutElevation;
    static_cast<void>(setCutPlaneElevation(defaults.getDouble(kCutElevationValue, standard)));
    static_cast<void>(setAlwaysCutBelowOpenings(true));
    static_cast<void>(setUseConfigCutPlane(false));
    // Comes after the reset of the hatch array, so that this setting has the last word. The loop
    // covers the component hatches and leaves out the shrink-wrap hatch.
    for (int index = 0; index < kMaxBoundaryComponents; ++index) {
        if (KalDispCompHatch* hatch = componentHatchPropsAt(index))
            static_cast<void>(hatch->setByMaterial(true));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWallPlan::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    // Without write access nothing is changed, and the call still counts as a success.
    if (!isWriteEnabled())
        return Hosk::eOk;
    Hosk::ErrorStatus status = KalDbDispPropsWall::subSetDatabaseDefaults(database);
    status = firstFailure(status, m_hatches.subSetDatabaseDefaults(database));
    return firstFailure(status, m_cutPlaneComponents.subSetDatabaseDefaults(database));
}

Hosk::ErrorStatus KalDbDispPropsWallPlan::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDbDispPropsWall::scaleBy(scale);
    if (status != Hosk::eOk)
        return status;
    // A mirroring scale has a negative factor; the absolute value keeps the elevation from
    // changing sign. With a factor of -2, an elevation of 42 becomes 84.
    const double factor = std::abs(scale.zFactor());
    static_cast<void>(setCutPlaneElevation(cutPlaneElevation() * factor));
    // The additional cut planes are elevations too; left unscaled they would be wrong after a change of units.
    ZyArray<double> elevations = additionalCutPlaneArray();
    // Works on a copy and hands it to the setter, so that the change is recorded; a factor of 1
    // leaves the list equal and records nothing.
    for (int index = 0; index < elevations.length(); ++index)
        elevations[index] *= factor;
    static_cast<void>(setAdditionalCutPlaneArray(elevations));
    return m_hatches.scaleBy(scale);
}

// Passes through the base and both arrays and returns eOk whatever they answer.
Hosk::ErrorStatus KalDbDispPropsWallPlan::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDbDispPropsWall::audit(info));
    static_cast<void>(m_cutPlaneComponents.audit(info));
    static_cast<void>(m_hatches.audit(info));
    return Hosk::eOk;
}

// The base part is copied first. If that fails, or the source is of another class or this very
// object, the fields here stay as they are. The plain fields are assigned directly, without the
// setters, so no cut plane notification goes out from here.
Hosk::ErrorStatus KalDbDispPropsWallPlan::copyFrom(const ZyRxObject* source)
{
    Hosk::ErrorStatus status = KalDbDispPropsWall::copyFrom(source);
    const auto* other = KalDbDispPropsWallPlan::cast(source);
    if (status != Hosk::eOk || other == nullptr || other == this)
        return status;
    status = firstFailure(m_hatches.copyFrom(&other->m_hatches),
                          m_cutPlaneComponents.copyFrom(&other->m_cutPlaneComponents));
    m_cutPlaneElevation = other->m_cutPlaneElevation;
    m_flags = other->m_flags;
    m_mitreJoints = other->m_mitreJoints;
    m_additionalCutPlanes = other->m_additionalCutPlanes;
    return status;
}

// The order of these writes is the stored format, and pmfInFields must read in the same order. A
// new field needs a version test on the reading side.
Hosk::ErrorStatus KalDbDispPropsWallPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsWall>(this, filer, [&] {
        Hosk::ErrorStatus status = m_hatches.pmfOutFields(filer);
        status = firstFailure(status, m_cutPlaneComponents.pmfOutFields(filer));
        filer->writeDouble(m_cutPlaneElevation);
        status = firstFailure(status, ZyGePmfIO::outFields(filer, m_mitreJoints));
        filer->writeUInt16(m_flags);
        // The list is stored only while its flag is on. The flag word has to come before it,
        // because the reader decides from that bit whether a list follows.
        if ((m_flags & kEnableAdditionalCutPlanes) != 0)
            status = firstFailure(status, ZyGePmfIO::outFields(filer, m_additionalCutPlanes));
        return status;
    });
}

Hosk::ErrorStatus KalDbDispPropsWallPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsWall>(this, filer, [&](std::int16_t version) {
        Hosk::ErrorStatus status = m_hatches.pmfInFields(filer);
        status = firstFailure(status, m_cutPlaneComponents.pmfInFields(filer));
        filer->readDouble(&m_cutPlaneElevation);
        status = firstFailure(status, ZyGePmfIO::inFields(filer, m_mitreJoints));
        filer->readUInt16(&m_flags);
        // Both tests are needed: an older record can have the bit set without a list behind it,
        // and reading one there would consume the fields that follow.
        if ((m_flags & kEnableAdditionalCutPlanes) != 0 && version >= kAdditionalCutPlanesVersion)
            status = firstFailure(status, ZyGePmfIO::inFields(filer, m_additionalCutPlanes));
        // The conversions below rely on complete arrays, so a failed read ends here.
        if (status != Hosk::eOk)
            return status;
        // Must come before the by-material step, whose loop runs to the current count and so
        // covers the hatch added here. A version 20 record goes through both conversions, a
        // version 35 record only through the second.
        if (version < kShrinkWrapHatchVersion)
            appendShrinkWrapHatch();
        if (version < kByMaterialVersion) {
            for (int index = 0; index < m_hatches.count(); ++index) {
                if (auto* hatch = m_hatches.atAs<KalDispCompHatch>(index))
                    static_cast<void>(hatch->setByMaterial(true));
            }
            if (KalDispCompEnt* shrinkWrap = shrinkWrapProps())
                static_cast<void>(shrinkWrap->setByMaterial(true));
            // Older records had one switch for both cases, so the bit for above follows the other
            // one: 0x0040 becomes 0x1040, and 0x1000 alone becomes 0.
            const bool below = (m_flags & kAlwaysCutBelowOpenings) != 0;
            m_flags = static_cast<std::uint16_t>(below ? (m_flags | kAlwaysCutBelowOpeningsAbove)
                                                       : (m_flags & ~kAlwaysCutBelowOpeningsAbove));
        }
        // The results of the plain reads are not checked one by one; a failure among them surfaces
        // through the filer's status.
        return filer->filerStatus();
    });
}
