#include "ZyRxSystemRegistry.h"

#include "ZyRxDictionary.h"
#include "ZyRxDynamicLinker.h"
#include "ZyRxRuntimeState.h"

#include <memory>

namespace ZyRx::detail {

namespace {

RuntimeState* buildState()
{
    // Deliberately never deleted: see the header.
    auto* runtime = new RuntimeState;
    auto classes = std::make_unique<ZyRxDictionary>();
    auto services = std::make_unique<ZyRxDictionary>();
    auto linker = std::make_unique<ZyRxDynamicLinker>();
    runtime->classes = classes.get();
    runtime->services = services.get();
    runtime->linker = linker.get();
    (void)runtime->registry.atPut(kClassDictionary, std::move(classes));
    (void)runtime->registry.atPut(kServiceDictionary, std::move(services));
    (void)runtime->registry.atPut(kDynamicLinker, std::move(linker));
    registerSystemClasses(*runtime);
    return runtime;
}

} // namespace

RuntimeState& state()
{
    static RuntimeState* const runtime = buildState();
    return *runtime;
}

} // namespace ZyRx::detail

ZyRxDictionary* zyrxSysRegistry()
{
    return &ZyRx::detail::state().registry;
}

ZyRxDictionary* zyrxClassDictionary()
{
    return ZyRx::detail::state().classes;
}

ZyRxDictionary* zyrxServiceDictionary()
{
    return ZyRx::detail::state().services;
}

ZyRxObject* zyrxSysRegistryAt(std::wstring_view name)
{
    return zyrxSysRegistry()->at(name);
}

ZyRxDynamicLinker* zyrxDynamicLinker()
{
    return ZyRx::detail::state().linker;
}
