// The services through which modules call into one another by name (KalModuleDependenceService), one per
// module, kept under the module's application name from its start-up to its shut-down.
#pragma once

#include <map>
#include <memory>
#include <string>

class KalModuleDependenceService;

class KalModuleDependenceMgr {
public:
    static KalModuleDependenceMgr& instance();

    // Keeps the service under the name; false, leaving it with the caller, for no service or a name taken.
    bool addModuleDependence(const std::wstring& module, std::unique_ptr<KalModuleDependenceService>& service);
    // Deletes the service kept under the name; false when there is none.
    bool removeModuleDependence(const std::wstring& module);
    // The service of the module; null while that module is not started.
    KalModuleDependenceService* moduleDependence(const std::wstring& module) const;

private:
    KalModuleDependenceMgr() = default;

    std::map<std::wstring, std::unique_ptr<KalModuleDependenceService>> m_services;
};
