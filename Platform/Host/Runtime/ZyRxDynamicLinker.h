// The dynamic linker: loads modules into the process, keeps the list of them, finds their exports and enters
// services. It is the registry's "DynamicLinker".
//
// A module is known by its file name. It is loaded once per process: a second load, by the same name or of the
// same file under another name, is refused, because a module keeps process-wide singletons. Loading runs the
// class records that the module's static initialisers created, then sends it kAppInit; unloading sends
// kAppUnload, deletes the module's classes and unmaps it.
#pragma once

#include "ZyRxAppMessages.h"
#include "ZyRxRegistration.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZyRxService;

class ZyRxDynamicLinker final : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyRxDynamicLinker);

    ZyRxDynamicLinker();
    ZyRxDynamicLinker(const ZyRxDynamicLinker&) = delete;
    ZyRxDynamicLinker& operator=(const ZyRxDynamicLinker&) = delete;
    ~ZyRxDynamicLinker() override;

    // eOk; eAlreadyExists when the module is loaded already; eInvalidInput when the file does not load (see
    // lastError); eGeneralFailure when the module refuses kAppInit, after which it is unloaded again.
    [[nodiscard]] Hosk::ErrorStatus loadModule(const std::filesystem::path& file);

    // eOk; eKeyNotFound when no module of that file name is loaded; eGeneralFailure when it refuses kAppUnload
    // and stays loaded.
    [[nodiscard]] Hosk::ErrorStatus unloadModule(std::wstring_view moduleName);

    bool isModuleLoaded(std::wstring_view moduleName) const;
    // The file names of the loaded modules, in the order of loading.
    std::vector<std::wstring> loadedModules() const;

    // The address of an exported symbol of a loaded module; null when the module is not loaded or does not export
    // it, which callers of optional exports expect.
    void* getSymbolAddress(std::wstring_view moduleName, const char* symbol) const;

    // Sends the message to every loaded module that has an entry function, in the order of loading, and answers
    // kAppError when any of them did.
    ZyRx::AppResult broadcast(ZyRx::AppMessage message, void* packet);

    // Enters a service in "ServiceDictionary" and answers it; null, destroying the given service, when the name is
    // taken or the service is null.
    ZyRxService* registerService(std::wstring_view name, std::unique_ptr<ZyRxService> service);

    // Takes the service out of "ServiceDictionary" and hands it back; null when there is none of that name.
    std::unique_ptr<ZyRxService> unregisterService(std::wstring_view name);

    // A module hands its application object here while it initialises; the registration ends when that module is
    // unloaded. False for null or an application registered already.
    bool registerApplication(const void* application);
    bool isApplicationRegistered(const void* application) const;

    // The reason the last load failed, as the system's loader gave it.
    const std::string& lastError() const { return m_lastError; }

private:
    struct Module;
    std::vector<std::unique_ptr<Module>> m_modules;
    // Applications registered while no module was being initialised.
    std::vector<const void*> m_processApplications;
    Module* m_initialising = nullptr;
    std::string m_lastError;
};

// The registry's dynamic linker.
ZyRxDynamicLinker* zyrxDynamicLinker();
