// A service: a process-wide object that a module enters in "ServiceDictionary" under its name, through the
// dynamic linker. Other modules that rely on it add a dependency; a service without dependencies is unloadable.
#pragma once

#include "ZyRxRegistration.h"

#include <string_view>

class ZyRxService : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyRxService);

    ZyRxService() = default;
    ZyRxService(const ZyRxService&) = delete;
    ZyRxService& operator=(const ZyRxService&) = delete;
    ~ZyRxService() override = default;

    void addDependency() { ++m_dependencies; }
    // False when there was no dependency to remove; the count never goes below zero.
    bool removeDependency();
    int dependencyCount() const { return m_dependencies; }
    bool unloadable() const { return m_dependencies == 0; }

private:
    int m_dependencies = 0;
};

// True when "ServiceDictionary" holds a service of that name.
bool zyrxServiceIsRegistered(std::wstring_view name);

// The service of that name, or null.
ZyRxService* zyrxService(std::wstring_view name);
