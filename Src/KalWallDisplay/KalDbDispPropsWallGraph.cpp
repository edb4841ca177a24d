/*
 * Manages the three display components of the wall graph view, kept in an array in the fixed order
 * radius, edge, override marker. Construction fills the three places, and the accessors find them
 * by index. Reading a record whose list is short appends a marker derived from the edge component
 * just read. Defaults, audit, copying and filing go through the base class and then the array.
 */
#include "KalWallDisplay/KalDbDispPropsWallGraph.h"

#include "App/QuintorAppDescription.h"
#include "KalWallDisplay/KalWallDisplayStrings.h"

#include "Objects/KalFiling.h"

#include "ZyDbHostApplicationServices.h"

namespace {

constexpr std::int16_t kBirthVersion = 30;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 15652;

// Returns the earlier failure; since both arguments are already evaluated, the second step is
// carried out even if the first failed.
Hosk::ErrorStatus firstFailure(Hosk::ErrorStatus first, Hosk::ErrorStatus second)
{
    return first != Hosk::eOk ? first : second;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWallGraph, KalDbDispProps,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_WALL_GRAPH",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

KalDbDispPropsWallGraph::KalDbDispPropsWallGraph()
{
    // The parent is set before the components are appended, as they are reached through this
    // object.
    m_components.setParent(static_cast<KalDbServices*>(this));
    for (int index = 0; index < kComponentCount; ++index) {
        std::unique_ptr<KalImpObj> component = std::make_unique<KalDispCompEnt>();
        static_cast<void>(m_components.append(component));
    }
}

KalDbDispPropsWallGraph::~KalDbDispPropsWallGraph() = default;

std::wstring KalDbDispPropsWallGraph::radiusDispCompName()
{
    // Fetched once on first use and then reused, as are the two names below.
    static const std::wstring name = KalWallDisplay::text(kWallDispGraphRadius);
    return name;
}

std::wstring KalDbDispPropsWallGraph::edgeDispCompName()
{
    static const std::wstring name = KalWallDisplay::text(kWallDispGraphEdge);
    return name;
}

std::wstring KalDbDispPropsWallGraph::wcoDispCompName()
{
    static const std::wstring name = KalWallDisplay::text(kWallDispGraphOverrideMarker);
    return name;
}

std::unique_ptr<KalDispCompEnt> KalDbDispPropsWallGraph::newDefaultWcoProps() const
{
    auto component = std::make_unique<KalDispCompEnt>();
    const KalDispCompEnt* edge = edgeProps();
    // The marker stays plain when there is no edge to copy, or when neither these properties nor
    // the application has a database at hand. The working database is consulted only if these
    // properties have none.
    if (edge == nullptr || (database() == nullptr && zydbHostApplicationServices()->workingDatabase() == nullptr))
        return component;
    // The copy comes first and the colour second; the other way round, the edge's colour would
    // replace the marker's.
    static_cast<void>(component->copyFrom(edge));
    static_cast<void>(component->setColorIndex(kOverrideMarkerColor));
    return component;
}

void KalDbDispPropsWallGraph::getDisplayComponents(std::vector<std::wstring>& names,
                                                   std::vector<const KalImpObj*>& components) const
{
    // Names and components are pushed in pairs so that the two lists stay parallel. The entries
    // follow the array order, and the base class is called last, so whatever it adds comes after
    // these three.
    names.push_back(radiusDispCompName());
    components.push_back(radiusProps());
    names.push_back(edgeDispCompName());
    components.push_back(edgeProps());
    names.push_back(wcoDispCompName());
    components.push_back(wcoProps());
    KalDbDispProps::getDisplayComponents(names, components);
}

Hosk::ErrorStatus KalDbDispPropsWallGraph::setToStandard(ZyDbDatabase* database)
{
    // The array is reset even when the base class reports a failure, and that failure is the one
    // returned.
    return firstFailure(KalDbDispProps::setToStandard(database), m_components.setToStandard(database));
}

Hosk::ErrorStatus KalDbDispPropsWallGraph::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    // Without write access nothing is changed and eOk is returned.
    if (!isWriteEnabled())
        return Hosk::eOk;
    return firstFailure(KalDbDispProps::subSetDatabaseDefaults(database),
                        m_components.subSetDatabaseDefaults(database));
}

Hosk::ErrorStatus KalDbDispPropsWallGraph::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDbDispProps::audit(info));
    static_cast<void>(m_components.audit(info));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsWallGraph::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispProps::copyFrom(source);
    if (status != Hosk::eOk)
        return status;
    // The array is copied only from another object of this class; for a source of a different
    // class the base part alone is taken.
    if (const auto* other = KalDbDispPropsWallGraph::cast(source); other != nullptr && other != this)
        return m_components.copyFrom(&other->m_components);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsWallGraph::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] { return m_components.pmfOutFields(filer); });
}

Hosk::ErrorStatus KalDbDispPropsWallGraph::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t) {
        const Hosk::ErrorStatus status = m_components.pmfInFields(filer);
        if (status != Hosk::eOk)
            return status;
        // The list's length decides here, not the record's version. A list of two, radius and
        // edge, gets the marker at index 2 and then has the full three. This has to follow the
        // array's read, because newDefaultWcoProps copies the edge component from it.
        if (m_components.count() < kComponentCount) {
            std::unique_ptr<KalImpObj> marker = newDefaultWcoProps();
            static_cast<void>(m_components.append(marker));
        }
        return filer->filerStatus();
    });
}
