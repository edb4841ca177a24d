#include "App/KalModuleDependenceMgr.h"

#include "App/KalModuleDependenceService.h"

KalModuleDependenceMgr& KalModuleDependenceMgr::instance()
{
    static KalModuleDependenceMgr manager;
    return manager;
}

bool KalModuleDependenceMgr::addModuleDependence(const std::wstring& module,
                                                 std::unique_ptr<KalModuleDependenceService>& service)
{
    if (service == nullptr || m_services.contains(module)) {
        return false;
    }
    m_services.emplace(module, std::move(service));
    return true;
}

bool KalModuleDependenceMgr::removeModuleDependence(const std::wstring& module)
{
    return m_services.erase(module) > 0;
}

KalModuleDependenceService* KalModuleDependenceMgr::moduleDependence(const std::wstring& module) const
{
    const auto found = m_services.find(module);
    return found == m_services.end() ? nullptr : found->second.get();
}
