/*
 * Keeps one sample wall and one anchored opening per drawing and lends them to that drawing's
 * engines through maps keyed by database pointer. Constructing an engine only counts it; init then
 * creates the samples if their ids are null, opens them, puts the endcap style on the opening's
 * anchor and scales everything from the wall's width. setOes, setWs and draw report
 * eNotInitialised until the samples are open. The count decides who may restyle the wall: an
 * engine that is alone opens it for writing, a later one borrows the owner's pointers. The
 * destructor lowers the count, and the last engine clears the samples' ids.
 */
#include "KalOpeningEndcaps/KalOesViewerEngine.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesEndcapProxy.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "App/KalBaseServices.h"
#include "Display/KalDbDispRep.h"
#include "Display/KalDrawShapeDefectSign.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalDbObjectPointer.h"
#include "Relations/KalObjRelGraph.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalNoUndoScope.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"

#include <algorithm>
#include <map>

namespace {

// The first sample wall, before the engine sizes it to the wall style: along +X from the origin.
constexpr double kFirstSampleLength = 3.0;
constexpr double kFirstAnchorOffset = 1.0;
// The anchor measures the sill from the wall's base to the opening's bottom, and along the wall from its start.
constexpr std::int32_t kFromWallBase = 0;
constexpr std::int32_t kToOpeningBottom = 2;
constexpr std::int32_t kFromWallStart = 0;
constexpr double kDefectSignSize = 5.0;

// Both ids are null until sCreateSampleEntitiesFor has added the objects, and a null id is what
// makes it create one.
struct SampleEntities {
    ZyDbObjectId wall;
    ZyDbObjectId opening;
};

// What every engine shares, by drawing: the sample objects and the engines alive.
struct SharedData {
    std::map<const ZyDbDatabase*, SampleEntities> samples;
    std::map<const ZyDbDatabase*, std::uint32_t> engines;
    // The samples as the engine that owns them for writing holds them open: the drawing opens an object open
    // for write to nobody else, so later engines read them through these.
    std::map<const ZyDbDatabase*, std::pair<KalDbWall*, KalDbOpening*>> owned;
};

// The maps are made at the first call, so they exist before an engine counts itself, even one
// constructed during static initialisation.
SharedData& shared()
{
    static SharedData data;
    return data;
}

// Used twice: for a first placement when the opening is created, and again once the wall's width
// is known.
void setAnchorPlacement(KalDbAnchorEntToCurve& anchor, double along, double sill)
{
    anchor.anchorZ().setDistance(sill);
    anchor.anchorZ().setOffsetTo(kToOpeningBottom);
    anchor.anchorZ().setOffsetFrom(kFromWallBase);
    anchor.anchorX().setOffsetType(kFromWallStart);
    anchor.anchorX().setDistance(along);
}

std::wstring layerKeyOf(const KalDbWall& wall)
{
    std::wstring key;
    wall.getLayerKey(key);
    return key;
}

std::wstring layerKeyOf(const KalDbOpening& opening)
{
    std::wstring key;
    opening.getLayerKey(key);
    return key;
}

} // namespace

KalOesViewerEngine::KalOesViewerEngine(ZyDbObjectId openingEndcapStyleId, ZyDbObjectId wallStyleId,
                                       ZyDbDatabase* database)
    : m_openingEndcapStyleId(openingEndcapStyleId), m_wallStyleId(wallStyleId), m_database(database)
{
    // Counted from construction, not from init: an engine that has opened nothing yet already
    // keeps the next one from being the only engine.
    ++shared().engines[m_database];
}

KalOesViewerEngine::~KalOesViewerEngine()
{
    // The count is lowered before the test for a null database, because the constructor counts
    // such engines too, under the null key.
    std::uint32_t& count = shared().engines[m_database];
    count = count > 0 ? count - 1 : 0;
    const bool last = count == 0;
    if (last) {
        shared().engines.erase(m_database);
    }
    if (m_database == nullptr) {
        return;
    }
    const KalNoUndoScope noUndo(*m_database);
    // isInitialized guards the two dereferences below.
    const bool eraseSamples = last && isInitialized();
    if (eraseSamples) {
        SampleEntities& samples = shared().samples[m_database];
        // The shared id is cleared only if it still names this engine's object. The next engine
        // then finds a null id and creates a new sample.
        if (samples.wall == m_wall->objectId()) {
            samples.wall = ZyDbObjectId();
        }
        if (samples.opening == m_opening->objectId()) {
            samples.opening = ZyDbObjectId();
        }
    }
    // Closing borrowed pointers here would close the objects under the engine that opened them.
    if (m_borrowed) {
        return;
    }
    // The entry goes before the objects are closed, so that openSampleEntities cannot lend out
    // closed objects. An engine whose wall is not the recorded one leaves the entry alone.
    const auto owner = shared().owned.find(m_database);
    if (owner != shared().owned.end() && owner->second.first == m_wall) {
        shared().owned.erase(owner);
    }
    // The two pointers are tested one by one, since a failed open can leave the wall set and the
    // opening null.
    if (m_opening != nullptr) {
        sCloseAndErase(m_opening, eraseSamples);
    }
    if (m_wall != nullptr) {
        sCloseAndErase(m_wall, eraseSamples);
    }
}

bool KalOesViewerEngine::isOnlyEngine() const
{
    const auto found = shared().engines.find(m_database);
    return found != shared().engines.end() && found->second == 1;
}

Hosk::ErrorStatus KalOesViewerEngine::init()
{
    if (m_database == nullptr) {
        return Hosk::eNotInitialised;
    }
    const KalNoUndoScope noUndo(*m_database);
    Hosk::ErrorStatus status = sCreateSampleEntitiesFor(m_database);
    if (status != Hosk::eOk) {
        return status;
    }
    status = openSampleEntities(isOnlyEngine());
    // A later engine stops here: it shows the samples with the styles and sizes they already
    // carry, and its own two style ids are not applied.
    if (status != Hosk::eOk || !isOnlyEngine()) {
        return status;
    }
    // A null endcap style id gives eNotInitialised here, and init then ends before the samples are
    // sized.
    status = setAnchorOverride();
    return status != Hosk::eOk ? status : adjustSampleDimensionsToWallstyle();
}

// Fills m_wall and m_opening in one of three ways: by borrowing the owner's pointers, by opening
// for read when no owner is recorded, or by opening for write and becoming the owner.
Hosk::ErrorStatus KalOesViewerEngine::openSampleEntities(bool forWrite)
{
    const SampleEntities& samples = shared().samples[m_database];
    const auto owner = shared().owned.find(m_database);
    if (!forWrite && owner != shared().owned.end()) {
        m_wall = owner->second.first;
        m_opening = owner->second.second;
        m_borrowed = true;
        return Hosk::eOk;
    }
    constexpr bool kOpenErased = true;
    Hosk::ErrorStatus status = KalDbWall::open(m_wall, samples.wall, ZyDb::kForRead, kOpenErased);
    if (status != Hosk::eOk) {
        m_wall = nullptr;
        return status;
    }
    status = KalDbOpening::open(m_opening, samples.opening, ZyDb::kForRead, kOpenErased);
    if (status != Hosk::eOk) {
        m_opening = nullptr;
        return status;
    }
    if (!forWrite) {
        return Hosk::eOk;
    }
    // erase(false) brings each object back and needs the write access gained just before it. An
    // object that was already open for write counts as upgraded.
    for (ZyDbObject* sample : {static_cast<ZyDbObject*>(m_wall), static_cast<ZyDbObject*>(m_opening)}) {
        status = sample->upgradeOpen();
        if (status != Hosk::eOk && status != Hosk::eWasOpenForWrite) {
            return status;
        }
        status = sample->erase(false);
        if (status != Hosk::eOk) {
            return status;
        }
    }
    // Recorded only once both objects are writable and no longer erased; from here on later
    // engines borrow this pair.
    shared().owned[m_database] = {m_wall, m_opening};
    return m_wall->setStyleId(m_wallStyleId);
}

Hosk::ErrorStatus KalOesViewerEngine::setOes(ZyDbObjectId openingEndcapStyleId)
{
    m_openingEndcapStyleId = openingEndcapStyleId;
    if (m_database == nullptr) {
        return Hosk::eNotInitialised;
    }
    const KalNoUndoScope noUndo(*m_database);
    return setAnchorOverride();
}

// The style goes on the anchor itself, where it comes before the wall style's default for
// openings. The anchor is opened for write by this call alone, so an engine that borrows the
// samples can use it too, and the change shows in the other engines of the drawing.
Hosk::ErrorStatus KalOesViewerEngine::setAnchorOverride()
{
    if (!isInitialized() || m_openingEndcapStyleId.isNull()) {
        return Hosk::eNotInitialised;
    }
    KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(m_opening->anchorId(), ZyDb::kForWrite);
    if (anchor.openStatus() != Hosk::eOk) {
        return anchor.openStatus();
    }
    return anchor->setOpeningEndcapStyleId(m_openingEndcapStyleId);
}

Hosk::ErrorStatus KalOesViewerEngine::adjustSampleDimensionsToWallstyle()
{
    if (!isInitialized()) {
        return Hosk::eNotInitialised;
    }
    // The width is read after the wall style was set, because it is the unit of the measures
    // below. A width of 0.2 gives a wall 3.0 long and 1.3 high, and an opening 1.0 wide and 0.8
    // high with its sill at 0.3, which leaves 0.2 of wall above it.
    const double width = m_wall->width();
    for (ZyDbObject* sample : {static_cast<ZyDbObject*>(m_opening), static_cast<ZyDbObject*>(m_wall)}) {
        const Hosk::ErrorStatus upgraded = sample->isWriteEnabled() ? Hosk::eOk : sample->upgradeOpen();
        if (upgraded != Hosk::eOk && upgraded != Hosk::eWasOpenForWrite) {
            return upgraded;
        }
    }
    Hosk::ErrorStatus status =
        m_wall->set(ZyGePoint3d::kOrigin, ZyGePoint3d(sampleWallLength() * width, 0.0, 0.0), ZyGeVector3d::kZAxis);
    if (status == Hosk::eOk) {
        status = m_wall->setBaseHeight(sampleWallHeight() * width);
    }
    if (status == Hosk::eOk) {
        status = m_opening->setWidth(sampleOpeningWidth() * width);
    }
    if (status == Hosk::eOk) {
        status = m_opening->setHeight(sampleOpeningHeight() * width);
    }
    if (status != Hosk::eOk) {
        return status;
    }
    {
        KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(m_opening->anchorId(), ZyDb::kForWrite);
        // An anchor that does not open keeps its old placement, and the sizing goes on without an
        // error.
        if (anchor.openStatus() == Hosk::eOk) {
            setAnchorPlacement(*anchor.object(), sampleAnchorXPos() * width, sampleAnchorZPos() * width);
        }
    }
    // Erasing the wall around the opening's move makes both regenerate with their new sizes.
    const ZyDbObjectId wallId = m_wall->objectId();
    static_cast<void>(m_wall->erase(true));
    static_cast<void>(m_wall->close());
    m_wall = nullptr;
    // The last argument lets the open accept an erased object: the wall is still erased here and
    // stays so while the opening is updated.
    status = KalDbWall::open(m_wall, wallId, ZyDb::kForWrite, true);
    static_cast<void>(m_opening->updateEcs(true));
    if (status != Hosk::eOk) {
        m_wall = nullptr;
        // The recorded wall pointer belongs to a closed object now, so the pair must not be lent
        // any more.
        shared().owned.erase(m_database);
        return status;
    }
    // The reopened wall may have another address than the closed one, so the shared pair is
    // written again.
    shared().owned[m_database] = {m_wall, m_opening};
    return m_wall->erase(false);
}

Hosk::ErrorStatus KalOesViewerEngine::setWs(ZyDbObjectId wallStyleId)
{
    m_wallStyleId = wallStyleId;
    if (m_database == nullptr) {
        return Hosk::eNotInitialised;
    }
    const KalNoUndoScope noUndo(*m_database);
    return setWallStyle();
}

Hosk::ErrorStatus KalOesViewerEngine::setWallStyle()
{
    if (!isInitialized()) {
        return Hosk::eNotInitialised;
    }
    // While other engines live the style id is only remembered and the call still returns eOk; the
    // wall keeps the style and size they draw with.
    if (!isOnlyEngine()) {
        return Hosk::eOk;
    }
    const Hosk::ErrorStatus status = m_wall->setStyleId(m_wallStyleId);
    return status != Hosk::eOk ? status : adjustSampleDimensionsToWallstyle();
}

Hosk::ErrorStatus KalOesViewerEngine::draw(KalStreamHosk* stream)
{
    if (!isInitialized() || stream == nullptr) {
        if (stream != nullptr) {
            KalDrawShapeDefectSign::draw(*stream, ZyGePoint3d::kOrigin, kDefectSignSize);
        }
        return Hosk::eNotInitialised;
    }
    // The switch is a static of KalDbDispRep, not a setting of this stream, so it is turned on
    // again right after the wall is streamed.
    KalDbDispRep::setWarningSymbolsVisibility(false);
    stream->stream(m_wall, true);
    KalDbDispRep::setWarningSymbolsVisibility(true);
    return Hosk::eOk;
}

ZyDbObjectId KalOesViewerEngine::sGetBestWallstyleFromRelGraph(const KalDbOpeningEndcapStyle& style)
{
    KalObjRelGraph* graph = KalBaseServices::objRelGraph(style.database());
    if (graph == nullptr) {
        return {};
    }
    // Opening each reference as a wall style filters out objects of other kinds; the first that
    // opens is returned.
    for (const KalObjReference& reference : graph->getReferencesToMe(style.objectId(), true)) {
        const KalDbObjectPointer<KalDbWallStyle> wallStyle(reference.id, ZyDb::kForRead);
        if (wallStyle.openStatus() == Hosk::eOk) {
            return reference.id;
        }
    }
    return {};
}

void KalOesViewerEngine::sGetEcWithHighestCapCount(const KalDbOpeningEndcapStyle& style, KalOesCapMap& caps)
{
    std::size_t most = 0;
    const KalOesEndcapProxy* chosen = nullptr;
    // The proxies are kept to the end because chosen points to one of them. Each has its own
    // allocation, so growth of the vector does not move it.
    std::vector<std::unique_ptr<KalOesEndcapProxy>> proxies;
    for (const ZyDbObjectId& id :
         {style.startingEndcapId(), style.endingEndcapId(), style.sillEndcapId(), style.headEndcapId()}) {
        proxies.push_back(std::make_unique<KalOesEndcapProxy>(id));
        // With 2, 4, 4 and 1 caps the ending endcap is chosen. If none has a cap, the caller's map
        // is left untouched.
        if (proxies.back()->caps().size() > most) {
            most = proxies.back()->caps().size();
            chosen = proxies.back().get();
        }
    }
    if (chosen != nullptr) {
        chosen->getCaps(caps);
    }
}

ZyDbObjectId KalOesViewerEngine::sBestWallStyleFor(const KalDbOpeningEndcapStyle& style)
{
    // A style that is not in a drawing has no database, so the working one supplies the
    // candidates.
    ZyDbDatabase* database =
        style.database() != nullptr ? style.database() : zydbHostApplicationServices()->workingDatabase();
    const ZyDbObjectId referring = sGetBestWallstyleFromRelGraph(style);
    if (!referring.isNull()) {
        return referring;
    }
    KalOesCapMap caps;
    sGetEcWithHighestCapCount(style, caps);
    ZyDbObjectId best;
    if (!caps.empty()) {
        // The number of components asked for is the map's last key, not its size, so gaps in the
        // keys count too.
        const std::uint32_t needed = caps.rbegin()->first;
        KalDictWallStyle dictionary(database);
        if (dictionary.isValid()) {
            for (const auto& [name, id] : dictionary.getRecordList()) {
                const KalDbObjectPointer<KalDbWallStyle> wallStyle(id, ZyDb::kForRead);
                if (wallStyle.openStatus() != Hosk::eOk) {
                    continue;
                }
                // Assigned before the test, so that a style with too few components remains as the
                // fallback. When 4 are needed, styles with 2, 5 and 6 components give the one with
                // 5, and styles with 2 and 3 give the one with 3.
                best = id;
                if (static_cast<std::uint32_t>(wallStyle->numComponents()) >= needed) {
                    break;
                }
            }
        }
    }
    return best.isNull() ? KalDictWallStyle::getStandardWallStyle(database) : best;
}

// Each half runs only while its id is null, so a repeated call creates nothing twice, and one that
// failed at the opening resumes there with the wall kept. The wall comes first because the
// opening's anchor needs its id.
Hosk::ErrorStatus KalOesViewerEngine::sCreateSampleEntitiesFor(ZyDbDatabase* database)
{
    if (database == nullptr) {
        return Hosk::eNotInitialised;
    }
    SampleEntities& samples = shared().samples[database];
    if (samples.wall.isNull()) {
        auto wall = std::make_unique<KalDbWall>();
        static_cast<void>(wall->initializeStandardsAndDefaults(database));
        static_cast<void>(wall->setStyleId(KalDictWallStyle::getStandardWallStyle(database)));
        static_cast<void>(
            wall->set(ZyGePoint3d::kOrigin, ZyGePoint3d(kFirstSampleLength, 0.0, 0.0), ZyGeVector3d::kZAxis));
        static_cast<void>(wall->setDontCleanup(true));
        // The raw pointer is kept because ownership moves to the base-class pointer below, while
        // the object is still finished and closed through its own type.
        KalDbWall* added = wall.get();
        std::unique_ptr<ZyDbEntity> entity = std::move(wall);
        ZyDbObjectId id;
        const Hosk::ErrorStatus status = Kal::addToModelSpace(entity, database, id);
        if (status != Hosk::eOk) {
            return status;
        }
        static_cast<void>(Kal::setLayer(added, layerKeyOf(*added)));
        samples.wall = id;
        static_cast<void>(added->erase(true));
        static_cast<void>(added->close());
    }
    if (samples.opening.isNull()) {
        auto opening = std::make_unique<KalDbOpening>();
        static_cast<void>(opening->initializeStandardsAndDefaults(database));
        KalDbOpening* added = opening.get();
        std::unique_ptr<ZyDbEntity> entity = std::move(opening);
        ZyDbObjectId id;
        const Hosk::ErrorStatus status = Kal::addToModelSpace(entity, database, id);
        if (status != Hosk::eOk) {
            return status;
        }
        static_cast<void>(Kal::setLayer(added, layerKeyOf(*added)));
        samples.opening = id;
        // Held as the base type that setAnchor takes, with a typed pointer beside it for the
        // placement and the wall's id; that pointer is used only before the anchor is handed over.
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
        setAnchorPlacement(*wallAnchor, kFirstAnchorOffset, kFirstAnchorOffset);
        wallAnchor->setCurveId(samples.wall);
        static_cast<void>(added->setAnchor(anchor));
        static_cast<void>(added->erase(true));
        static_cast<void>(added->close());
    }
    return Hosk::eOk;
}

void KalOesViewerEngine::sCloseAndErase(ZyDbObject* object, bool erase)
{
    if (object == nullptr) {
        return;
    }
    if (erase) {
        // A refused upgrade only skips the erase; the close below still runs, so that no open is
        // left behind.
        const Hosk::ErrorStatus upgraded = object->isWriteEnabled() ? Hosk::eOk : object->upgradeOpen();
        if (upgraded == Hosk::eOk || upgraded == Hosk::eWasOpenForWrite) {
            static_cast<void>(object->erase(true));
        }
    }
    static_cast<void>(object->close());
}
