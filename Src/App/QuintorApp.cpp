/*
 * Hooks the module's classes, services, callbacks and display views into the base library and the
 * host, and takes them out again on unload. registerServices and initApp return early when the
 * services or the classes cannot be registered; the later steps of initApp do not affect its
 * result. exitApp walks the same class tables as initApp, so a class added to a table is handled
 * on both sides. The registry filled by registerViews stays in m_displayRepRegistry, which
 * unRegisterViews walks. Resource texts pass through sStringFromResource, which looks them up
 * under the name given by getModuleName.
 */
#include "App/QuintorApp.h"

#include "App/QuintorAppStrings.h"
#include "App/QuintorClassIds.h"
#include "App/QuintorClasses.h"
#include "KalDisplayTab/KalDbDisplayTabReactorQuintor.h"
#include "KalDoor/KalDbDoor.h"
#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpening/KalDbOpening.h"
#include "KalServices/KalQuintorDependence.h"
#include "KalServices/KalStructureBaseServices.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallUtils/KalWallUtils.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowProtocolExtensions.h"

#include "App/KalBaseServices.h"
#include "App/KalModuleDependenceMgr.h"
#include "Classifications/KalClassificationAppliesToManager.h"
#include "Constraints/KalConstraintUtils.h"
#include "Display/KalDispRepMgr.h"
#include "HoskModule.h"
#include "Notifications/KalListener.h"
#include "ZyDbEditor.h"
#include "ZyRxDynamicLinker.h"

#include <memory>
#include <stdexcept>

namespace {

// The wall reconnection waits for every other delayed function of the constraint evaluation.
constexpr int kReconnectWallPriority = 2147483647;

using ClassOfModule = ZyRxClass* (*)();

// The classes whose objects classifications apply to, in the order they are registered and taken back.
constexpr ClassOfModule kClassificationTargets[] = {&KalDbDoor::desc, &KalDbOpening::desc, &KalDbWall::desc,
                                                    &KalDbWindow::desc};
// The classes whose geometry properties the base library's listener watches.
constexpr ClassOfModule kGeometryPropertiesClasses[] = {&KalDbDoor::desc, &KalDbWall::desc, &KalDbWindow::desc,
                                                        &KalDbOpening::desc, &KalDbOpenFiller::desc};

// The modules that this one needs loaded before it, and the one it loads late, on first use.
constexpr const wchar_t* kRequiredModules[] = {L"KalBaseEx70", L"KalProjectBase70"};
constexpr const wchar_t* kDelayLoadModules[] = {L"KalSolidModeler70"};

constexpr std::int8_t kPlainText = 0;

} // namespace

// The host never makes the application object itself: the module's attach does.
ZYRX_DEFINE_MEMBERS(QuintorApp, KalAppMvk, ZyRxClassSpec::shortForm(0));

QuintorApp::QuintorApp(void* moduleHandle) : KalAppMvk(kAppName, moduleHandle) {}

QuintorApp::~QuintorApp() = default;

QuintorApp* GetQuintorApp()
{
    return QuintorApp::getApp();
}

const std::wstring& QuintorApp::getModuleName()
{
    // The static copy answers while no application object is attached, so text lookups have a
    // module name even then.
    static const std::wstring name(kAppName);
    return getApp() != nullptr ? getApp()->appName() : name;
}

const wchar_t* GetQuintorAppName()
{
    return QuintorApp::getModuleName().c_str();
}

KalRmCString QuintorApp::sStringFromResource(int number, std::int8_t flag)
{
    return KalRmCString(GetQuintorAppName(), number, flag);
}

void QuintorApp::sStringFromResource(int number, std::wstring& text, std::int8_t flag)
{
    const KalRmCString loaded = sStringFromResource(number, flag);
    // An equal text is left unassigned, so pointers into the caller's string stay valid when
    // nothing changed.
    if (loaded.str() != text) {
        text = loaded.str();
    }
}

void QuintorApp::throwRuntimeException(const std::wstring& message)
{
    // std::runtime_error takes only narrow text, hence the conversion.
    throw std::runtime_error(ConvertUTF32ToAnsii(message.c_str()));
}

KalRmCString QuintorApp::getComponentName() const
{
    return sStringFromResource(kQuintorComponentName, kPlainText);
}

KalDatabaseDataMgrDictionary* QuintorApp::databaseDataManager() const
{
    QuintorServices* services = QuintorServices::service();
    return services == nullptr ? nullptr : services->databaseDataManager();
}

void QuintorApp::getRequiredModules(std::vector<std::wstring>& modules) const
{
    modules.insert(modules.end(), std::begin(kRequiredModules), std::end(kRequiredModules));
}

void QuintorApp::getRequiredNonKalDelayLoadModules(std::vector<std::wstring>& modules) const
{
    modules.insert(modules.end(), std::begin(kDelayLoadModules), std::end(kDelayLoadModules));
}

Hosk::ErrorStatus QuintorApp::registerServices()
{
    // Without the base library's service nothing is registered, and the caller gets eNullPointer.
    if (KalBaseServices::service() == nullptr) {
        return Hosk::eNullPointer;
    }
    if (const Hosk::ErrorStatus status = QuintorServices::registerService(this); status != Hosk::eOk) {
        return status;
    }
    // Reached only once QuintorServices is registered; unRegisterServices takes the two back in
    // reverse order.
    return KalStructureBaseServices::registerService(this);
}

Hosk::ErrorStatus QuintorApp::initApp()
{
    // The host knows the module's application by this pointer until the module is unloaded.
    static_cast<void>(zyrxDynamicLinker()->registerApplication(this));
    // Comes before the class tables are walked; on failure no class id, listener entry or callback
    // has been registered yet.
    if (const Hosk::ErrorStatus status = registerQuintorClasses(); status != Hosk::eOk) {
        return status;
    }
    registerClassIds();
    if (KalClassificationAppliesToManager* classifications = KalClassificationAppliesToManager::instance()) {
        // The table holds functions, not descriptors, so each descriptor is fetched here, after
        // the classes are registered, and not during static initialisation.
        for (const ClassOfModule target : kClassificationTargets)
            static_cast<void>(classifications->registerClass(target()));
    }
    if (KalListener* listener = KalBaseServices::geometryPropertiesListener()) {
        for (const ClassOfModule watched : kGeometryPropertiesClasses)
            static_cast<void>(listener->addClassToNotify(watched()));
    }
    // The host reports the end of an undo and of in-place reference editing here.
    ZyDbEditor::instance().setReferenceEventHandler(&QuintorApp::updateOnXrefEvents);
    // Other modules reach this one by method name through the manager, which keeps the service.
    if (KalModuleDependenceMgr* dependences = KalBaseServices::moduleDependenceMgr()) {
        // If the manager does not take the object over, this pointer destroys it at the end of the
        // block.
        std::unique_ptr<KalModuleDependenceService> dependence = std::make_unique<KalQuintorDependence>();
        // The name is the key: exitApp removes the service by the same kAppName.
        static_cast<void>(dependences->addModuleDependence(kAppName, dependence));
    }
    // Walls whose baselines the evaluation changed are reconnected to their neighbours at its end.
    KalConstraintUtils::addDelayCallbackFunc(&KalWallUtils::delayReconnectWall, kReconnectWallPriority);
    KalWindowFactoryBySubTypePE::registerOnWindow();
    KalWallUtils::addCommandEndCallbackForXrefBlocksWallCleanupUpdate();
    KalWallUtils::addWallCleanupReactorUpdateCornerWindow();
    KalWallModifierUtils::registerWallCleanupReactorRecordCleanedUpWallIds();
    KalAnchorWindowPE::registerOnWindow();
    KalDbDisplayTabReactorQuintor::registerWithManager();
    // A missing manager is skipped and discarded statuses are not looked at, so once the classes
    // are registered the result is eOk.
    return Hosk::eOk;
}

void QuintorApp::exitApp()
{
    // The classes go with the module, so the listener must not keep them.
    if (KalListener* listener = KalBaseServices::geometryPropertiesListener()) {
        for (const ClassOfModule watched : kGeometryPropertiesClasses)
            static_cast<void>(listener->removeClassToNotify(watched()));
    }
    if (KalClassificationAppliesToManager* classifications = KalClassificationAppliesToManager::instance()) {
        for (const ClassOfModule target : kClassificationTargets)
            static_cast<void>(classifications->unregisterClass(target()));
    }
    // The manager is fetched anew and may be null here, in which case there is nothing to remove
    // from.
    if (KalModuleDependenceMgr* dependences = KalBaseServices::moduleDependenceMgr()) {
        static_cast<void>(dependences->removeModuleDependence(kAppName));
    }
    // The callback is identified by its function address, so this must name the same function that
    // initApp added. Left in place, it would point into code that goes away with the module.
    static_cast<void>(KalConstraintUtils::removeDelayCallbackFunc(&KalWallUtils::delayReconnectWall));
    KalWallUtils::removeCommandEndCallbackForXrefBlocksWallCleanupUpdate();
    KalWallModifierUtils::unRegisterWallCleanupReactorRecordCleanedUpWallIds();
    // Null detaches updateOnXrefEvents, so the host holds no pointer into the module after
    // unloading.
    ZyDbEditor::instance().setReferenceEventHandler(nullptr);
    KalWindowFactoryBySubTypePE::unregisterFromWindow();
    KalAnchorWindowPE::unregisterFromWindow();
    KalDbDisplayTabReactorQuintor::unregisterFromManager();
    // The class ids go last, after the listener and the managers have let go of the classes;
    // initApp registers them before those.
    unregisterClassIds();
}

void QuintorApp::registerViews()
{
    // Filled into the member rather than a local, because unRegisterViews needs the same entries
    // later.
    getDisplayRepRegistryInfo(m_displayRepRegistry);
    for (const auto& [representationClass, viewNames] : m_displayRepRegistry) {
        // Built afresh for each class, so one class's view names do not carry over to the next.
        // Every entry must have a non-null viewNames, as it is dereferenced unchecked.
        std::vector<std::wstring> names;
        for (const KalRmCString& name : *viewNames)
            names.push_back(name.str());
        KalDispRepMgr::registerView(representationClass, names);
    }
}

void QuintorApp::unRegisterViews()
{
    // Only the class is needed to take a view back. If registerViews has not run, the registry is
    // empty and the loop does nothing.
    for (const auto& entry : m_displayRepRegistry)
        KalDispRepMgr::unregisterView(entry.first);
    // Clearing makes a second call harmless and lets a later registerViews start from an empty
    // registry.
    m_displayRepRegistry.clear();
}

void QuintorApp::unRegisterServices()
{
    // Reverse of registerServices, so the structure services go while QuintorServices is still
    // registered.
    KalStructureBaseServices::unRegisterService(this);
    QuintorServices::unRegisterService(this);
}
