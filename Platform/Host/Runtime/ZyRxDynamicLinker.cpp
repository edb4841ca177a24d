#include "ZyRxDynamicLinker.h"

#include "HoskUtf.h"
#include "ZyRxClassRecord.h"
#include "ZyRxDictionary.h"
#include "ZyRxRuntimeState.h"
#include "ZyRxService.h"

#include <algorithm>
#include <dlfcn.h>

ZYRX_DEFINE_MEMBERS(ZyRxDynamicLinker, ZyRxObject, ZyRxClassSpec::shortForm());

struct ZyRxDynamicLinker::Module {
    std::wstring name;
    void* handle = nullptr;
    ZyRx::EntryPoint entry = nullptr;
    std::vector<const void*> applications;
};

namespace {

// Sets the module whose static initialisers run, so that the class records they build know their module, and
// puts the former one back at the end of the scope.
class LoadingModuleScope {
public:
    explicit LoadingModuleScope(std::wstring name) : m_previous(std::move(ZyRx::detail::state().loadingModule))
    {
        ZyRx::detail::state().loadingModule = std::move(name);
    }
    LoadingModuleScope(const LoadingModuleScope&) = delete;
    LoadingModuleScope& operator=(const LoadingModuleScope&) = delete;
    ~LoadingModuleScope() { ZyRx::detail::state().loadingModule = std::move(m_previous); }

private:
    std::wstring m_previous;
};

std::string loaderError()
{
    const char* text = dlerror();
    return text == nullptr ? std::string("unknown loader error") : std::string(text);
}

} // namespace

ZyRxDynamicLinker::ZyRxDynamicLinker() = default;

ZyRxDynamicLinker::~ZyRxDynamicLinker() = default;

Hosk::ErrorStatus ZyRxDynamicLinker::loadModule(const std::filesystem::path& file)
{
    m_lastError.clear();
    const std::wstring name = Hosk::fromUtf8(file.filename().string());
    if (isModuleLoaded(name))
        return Hosk::eAlreadyExists;

    LoadingModuleScope loading(name);
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        m_lastError = loaderError();
        return Hosk::eInvalidInput;
    }
    // The same file under another name: the system hands out the handle it has, and the module stays single.
    const bool sameFile =
        std::any_of(m_modules.begin(), m_modules.end(),
                    [handle](const std::unique_ptr<Module>& module) { return module->handle == handle; });
    if (sameFile) {
        dlclose(handle);
        return Hosk::eAlreadyExists;
    }

    zyrxRunClassRecords();
    auto module = std::make_unique<Module>();
    module->name = name;
    module->handle = handle;
    module->entry = reinterpret_cast<ZyRx::EntryPoint>(dlsym(handle, ZyRx::kEntryPointName));
    Module* loaded = module.get();
    m_modules.push_back(std::move(module));

    if (loaded->entry != nullptr) {
        Module* outer = m_initialising;
        m_initialising = loaded;
        const ZyRx::AppResult result = loaded->entry(ZyRx::kAppInit, handle);
        m_initialising = outer;
        if (result != ZyRx::kAppOk) {
            zyrxDeleteModuleClasses(name);
            m_modules.pop_back();
            dlclose(handle);
            return Hosk::eGeneralFailure;
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyRxDynamicLinker::unloadModule(std::wstring_view moduleName)
{
    auto found = std::find_if(m_modules.begin(), m_modules.end(), [moduleName](const std::unique_ptr<Module>& module) {
        return module->name == moduleName;
    });
    if (found == m_modules.end())
        return Hosk::eKeyNotFound;
    Module* module = found->get();
    if (module->entry != nullptr && module->entry(ZyRx::kAppUnload, module->handle) != ZyRx::kAppOk)
        return Hosk::eGeneralFailure;

    // The classes go while the module's code is still mapped, for the destructors of their extensions.
    zyrxDeleteModuleClasses(module->name);
    void* handle = module->handle;
    found = std::find_if(m_modules.begin(), m_modules.end(),
                         [module](const std::unique_ptr<Module>& entry) { return entry.get() == module; });
    m_modules.erase(found);
    dlclose(handle);
    return Hosk::eOk;
}

bool ZyRxDynamicLinker::isModuleLoaded(std::wstring_view moduleName) const
{
    return std::any_of(m_modules.begin(), m_modules.end(),
                       [moduleName](const std::unique_ptr<Module>& module) { return module->name == moduleName; });
}

std::vector<std::wstring> ZyRxDynamicLinker::loadedModules() const
{
    std::vector<std::wstring> names;
    names.reserve(m_modules.size());
    for (const auto& module : m_modules)
        names.push_back(module->name);
    return names;
}

void* ZyRxDynamicLinker::getSymbolAddress(std::wstring_view moduleName, const char* symbol) const
{
    if (symbol == nullptr)
        return nullptr;
    for (const auto& module : m_modules) {
        if (module->name == moduleName)
            return dlsym(module->handle, symbol);
    }
    return nullptr;
}

ZyRx::AppResult ZyRxDynamicLinker::broadcast(ZyRx::AppMessage message, void* packet)
{
    // A module may load or unload others while it handles the message; the walk goes over the handles taken
    // before it began and skips those that are gone.
    std::vector<void*> handles;
    for (const auto& module : m_modules)
        handles.push_back(module->handle);
    ZyRx::AppResult overall = ZyRx::kAppOk;
    for (void* handle : handles) {
        auto found = std::find_if(m_modules.begin(), m_modules.end(),
                                  [handle](const std::unique_ptr<Module>& module) { return module->handle == handle; });
        if (found == m_modules.end() || (*found)->entry == nullptr)
            continue;
        if ((*found)->entry(message, packet) != ZyRx::kAppOk)
            overall = ZyRx::kAppError;
    }
    return overall;
}

ZyRxService* ZyRxDynamicLinker::registerService(std::wstring_view name, std::unique_ptr<ZyRxService> service)
{
    ZyRxDictionary* services = ZyRx::detail::state().services;
    if (service == nullptr || name.empty() || services->has(name))
        return nullptr;
    ZyRxService* entered = service.get();
    (void)services->atPut(name, std::move(service));
    return entered;
}

std::unique_ptr<ZyRxService> ZyRxDynamicLinker::unregisterService(std::wstring_view name)
{
    ZyRxDictionary* services = ZyRx::detail::state().services;
    if (ZyRxService::cast(services->at(name)) == nullptr)
        return nullptr;
    std::unique_ptr<ZyRxObject> entry = services->remove(name);
    return std::unique_ptr<ZyRxService>(static_cast<ZyRxService*>(entry.release()));
}

bool ZyRxDynamicLinker::registerApplication(const void* application)
{
    if (application == nullptr || isApplicationRegistered(application))
        return false;
    if (m_initialising != nullptr)
        m_initialising->applications.push_back(application);
    else
        m_processApplications.push_back(application);
    return true;
}

bool ZyRxDynamicLinker::isApplicationRegistered(const void* application) const
{
    if (std::find(m_processApplications.begin(), m_processApplications.end(), application) !=
        m_processApplications.end())
        return true;
    return std::any_of(m_modules.begin(), m_modules.end(), [application](const std::unique_ptr<Module>& module) {
        return std::find(module->applications.begin(), module->applications.end(), application) !=
               module->applications.end();
    });
}
