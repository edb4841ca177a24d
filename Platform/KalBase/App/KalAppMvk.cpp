#include "App/KalAppMvk.h"

#include "Objects/KalDbEntity.h"
#include "Objects/KalDbObject.h"
#include "Objects/KalDbServices.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbObject.h"
#include "ZyDbOpen.h"
#include "ZyRxClass.h"
#include "ZyRxClassRecord.h"
#include "ZyRxDictionary.h"
#include "ZyRxEventReactor.h"
#include "ZyRxSystemRegistry.h"

namespace {

constexpr const wchar_t* kMachineRoot = L"Software\\";
constexpr const wchar_t* kPreferences = L"\\Preferences";

void updateObjects(const std::vector<ZyDbObjectId>& ids)
{
    for (const ZyDbObjectId id : ids) {
        ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead);
        if (auto* services = dynamic_cast<KalDbServices*>(object.object())) {
            services->recordForRegen();
        }
    }
}

// The objects that their readers marked as stored by an older release are promoted once the drawing is read,
// and listed with those the hooks changed.
void promoteMarkedObjects(ZyDbDatabase* database, std::vector<ZyDbObjectId>& promoted)
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(database);
    if (graph == nullptr) {
        return;
    }
    for (const ZyRxClass* base : {KalDbObject::desc(), KalDbEntity::desc()}) {
        for (const ZyDbObjectId id : graph->getObjectsOfType(base)) {
            {
                const ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead);
                const auto* services = dynamic_cast<const KalDbServices*>(object.object());
                if (services == nullptr || !services->needsPromoting()) {
                    continue;
                }
            }
            ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForWrite);
            auto* services = dynamic_cast<KalDbServices*>(object.object());
            if (services == nullptr) {
                continue;
            }
            services->setNeedsPromoting(false);
            if (services->promoteObject() == Hosk::eOk) {
                promoted.push_back(id);
            }
        }
    }
}

std::vector<const KalDisplayRepRow*>& displayRepTable()
{
    static std::vector<const KalDisplayRepRow*> rows;
    return rows;
}

} // namespace

KalDisplayRepRow::KalDisplayRepRow(std::wstring representationClassName, std::vector<std::wstring> setNames)
    : m_className(std::move(representationClassName)), m_setNames(std::move(setNames))
{
    displayRepTable().push_back(this);
}

KalDisplayRepRow::~KalDisplayRepRow()
{
    std::vector<const KalDisplayRepRow*>& rows = displayRepTable();
    std::erase(rows, this);
}

const std::vector<const KalDisplayRepRow*>& KalDisplayRepRow::table()
{
    return displayRepTable();
}

bool KalAppMvk::ClassNameLess::operator()(const ZyRxClass* left, const ZyRxClass* right) const
{
    return std::wstring_view(left->name()) < std::wstring_view(right->name());
}

void KalAppMvk::getDisplayRepRegistryInfo(DisplayRepRegistry& registry) const
{
    for (const KalDisplayRepRow* row : KalDisplayRepRow::table()) {
        const ZyRxClass* cls = ZyRxClass::cast(zyrxClassDictionary()->at(row->representationClassName()));
        if (cls == nullptr)
            continue;
        std::unique_ptr<KalRmCStringArray>& names = registry[cls];
        if (!names)
            names = std::make_unique<KalRmCStringArray>();
        for (const std::wstring& setName : row->setNames())
            names->addUnique(KalRmCString(setName));
    }
}

void KalAppMvk::registerViews() {}

void KalAppMvk::unRegisterViews() {}

// Runs the application's per-drawing hooks from the drawings' events, for as long as it is loaded.
class KalAppMvk::DrawingEvents : public ZyRxEventReactor {
public:
    explicit DrawingEvents(KalAppMvk& app) : m_app(app) { zyrxEvent()->addReactor(this); }
    void databaseConstructed(ZyDbDatabase* database) override { m_app.runStage(Stage::kInit, database); }
    void initialPmfFileOpenComplete(ZyDbDatabase* database) override { m_app.runStage(Stage::kPromote, database); }
    void databaseOpened(ZyDbDatabase* database, const std::wstring&) override
    {
        m_app.runStage(Stage::kPostInit, database);
    }
    void buildingModelComplete(ZyDbDatabase* database) override { m_app.runStage(Stage::kModelComplete, database); }
    void databaseToBeDestroyed(ZyDbDatabase* database) override { m_app.exitPmf(database); }
    void postEndDeepClone(ZyDbIdMapping& mapping) override
    {
        std::vector<ZyDbObjectId> toUpdate;
        m_app.postEndDeepClone(mapping, toUpdate);
        updateObjects(toUpdate);
    }

private:
    KalAppMvk& m_app;
};

ZYRX_DEFINE_MEMBERS(KalAppMvk, ZyRxObject, ZyRxClassSpec::shortForm(0));

KalAppMvk::KalAppMvk(std::wstring appName, void* moduleHandle)
    : m_appName(std::move(appName)), m_moduleHandle(moduleHandle)
{
}

KalAppMvk::~KalAppMvk() = default;

std::wstring KalAppMvk::appRegistryInfo() const
{
    return kMachineRoot + m_appName + kPreferences;
}

std::wstring KalAppMvk::userRegistryInfo() const
{
    return m_appName;
}

ZyRx::AppResult KalAppMvk::entryPoint(ZyRx::AppMessage message, void* packet)
{
    switch (message) {
    case ZyRx::kAppInit:
        if (packet != nullptr) {
            m_moduleHandle = packet;
        }
        zyrxRunClassRecords();
        if (registerServices() != Hosk::eOk || initApp() != Hosk::eOk) {
            return ZyRx::kAppError;
        }
        registerViews();
        m_events = std::make_unique<DrawingEvents>(*this);
        return ZyRx::kAppOk;
    case ZyRx::kAppUnload:
        m_events.reset();
        exitApp();
        unRegisterViews();
        unRegisterServices();
        return ZyRx::kAppOk;
    default:
        return ZyRx::kAppOk;
    }
}

void KalAppMvk::runStage(Stage stage, ZyDbDatabase* database)
{
    std::vector<ZyDbObjectId> toUpdate;
    switch (stage) {
    case Stage::kInit:
        initPmf(database, toUpdate);
        break;
    case Stage::kPromote:
        promoteDb(database, toUpdate);
        promoteMarkedObjects(database, toUpdate);
        break;
    case Stage::kPostInit:
        postInitDb(database, toUpdate);
        break;
    case Stage::kModelComplete:
        buildingModelCompleteNotify(database, toUpdate);
        break;
    }
    updateObjects(toUpdate);
}

Hosk::ErrorStatus KalAppMvk::registerServices()
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalAppMvk::initApp()
{
    return Hosk::eOk;
}

void KalAppMvk::exitApp() {}

void KalAppMvk::unRegisterServices() {}

void KalAppMvk::initPmf(ZyDbDatabase*, std::vector<ZyDbObjectId>&) {}

void KalAppMvk::promoteDb(ZyDbDatabase*, std::vector<ZyDbObjectId>&) {}

void KalAppMvk::postInitDb(ZyDbDatabase*, std::vector<ZyDbObjectId>&) {}

void KalAppMvk::buildingModelCompleteNotify(ZyDbDatabase*, std::vector<ZyDbObjectId>&) {}

void KalAppMvk::exitPmf(ZyDbDatabase*) {}

void KalAppMvk::postEndDeepClone(ZyDbIdMapping&, std::vector<ZyDbObjectId>&) {}
