/*
 * Holds the display properties of walls in schematic views: a baseline, a marker and a centre
 * line. All three live in one array, whose order is fixed by the constructor and relied on by the
 * reader when it adds to an older record. Resetting, copying and filing each handle the base class
 * and then hand the rest to that array. Since the array is the only state handled here, its own
 * filing is the whole stored format of this level.
 */
#include "KalWallDisplay/KalDbDispPropsWallSchem.h"

#include "App/QuintorAppDescription.h"
#include "KalWallDisplay/KalWallDisplayStrings.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14670;
// Records before this version had no centre line.
constexpr std::int16_t kCenterLineVersion = 40;

// Both statuses are already computed when this is called, so it chooses which error to report and
// does not stop the second step.
Hosk::ErrorStatus firstFailure(Hosk::ErrorStatus first, Hosk::ErrorStatus second)
{
    return first != Hosk::eOk ? first : second;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWallSchem, KalDbDispProps,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_WALL_SCHEM",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

// Fills the array up to kComponentCount, so that a new object has its components before any read
// or reset. They keep the defaults of KalDispCompEnt.
KalDbDispPropsWallSchem::KalDbDispPropsWallSchem()
{
    m_components.setParent(static_cast<KalDbServices*>(this));
    for (int index = 0; index < kComponentCount; ++index) {
        std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
        static_cast<void>(m_components.append(component));
    }
}

KalDbDispPropsWallSchem::~KalDbDispPropsWallSchem() = default;

std::wstring KalDbDispPropsWallSchem::baselineDispCompName()
{
    // Looked up once, on the first call, and kept in the static; the other two names do the same.
    static const std::wstring name = KalWallDisplay::text(kWallDispSchemBaseline);
    return name;
}

std::wstring KalDbDispPropsWallSchem::markerDispCompName()
{
    static const std::wstring name = KalWallDisplay::text(kWallDispSchemMarker);
    return name;
}

std::wstring KalDbDispPropsWallSchem::centerLineDispCompName()
{
    static const std::wstring name = KalWallDisplay::text(kWallDispSchemCenterLine);
    return name;
}

// Adds to both vectors in step, so that a name and its component share a position. Entries already
// in the vectors stay in front.
void KalDbDispPropsWallSchem::getDisplayComponents(std::vector<std::wstring>& names,
                                                   std::vector<const KalImpObj*>& components) const
{
    names.push_back(baselineDispCompName());
    components.push_back(baselineProps());
    names.push_back(markerDispCompName());
    components.push_back(markerProps());
    names.push_back(centerLineDispCompName());
    components.push_back(centerLineProps());
}

// The array is reset even if the base fails; the base's error is then the one returned.
Hosk::ErrorStatus KalDbDispPropsWallSchem::setToStandard(ZyDbDatabase* database)
{
    return firstFailure(KalDbDispProps::setToStandard(database), m_components.setToStandard(database));
}

Hosk::ErrorStatus KalDbDispPropsWallSchem::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    // An object not open for writing is left alone, and the call reports success.
    if (!isWriteEnabled())
        return Hosk::eOk;
    return firstFailure(KalDbDispProps::subSetDatabaseDefaults(database),
                        m_components.subSetDatabaseDefaults(database));
}

// Stops if the base copy fails. A source of another class, or the object itself, leaves the
// components untouched and still gives eOk.
Hosk::ErrorStatus KalDbDispPropsWallSchem::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    if (status != Hosk::eOk)
        return status;
    if (const auto* other = KalDbDispPropsWallSchem::cast(source); other != nullptr && other != this)
        return m_components.copyFrom(&other->m_components);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsWallSchem::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] { return m_components.pmfOutFields(filer); });
}

Hosk::ErrorStatus KalDbDispPropsWallSchem::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t version) {
        const Hosk::ErrorStatus status = m_components.pmfInFields(filer);
        // Returns before the conversion, so that no centre line is added to an array that was read
        // only in part.
        if (status != Hosk::eOk)
            return status;
        // The centre line goes behind the components that the record brought, so their positions
        // do not shift.
        if (version < kCenterLineVersion) {
            auto centerLine = std::make_unique<KalDispCompEnt>();
            static_cast<void>(centerLine->setToStandard(database()));
            static_cast<void>(centerLine->subSetDatabaseDefaults(database()));
            // Hidden after the standards and defaults have been applied, so that neither can leave
            // it visible and an older drawing does not start to show a line it never had.
            static_cast<void>(centerLine->setIsVisible(false));
            std::unique_ptr<KalImpObj> element = std::move(centerLine);
            static_cast<void>(m_components.append(element));
        }
        return filer->filerStatus();
    });
}
