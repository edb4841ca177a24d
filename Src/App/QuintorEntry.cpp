// The module's attach and detach, and its exported entry points.
//
// The host's dynamic linker loads the module and sends kAppInit with the module's handle through zyrxEntryPoint;
// that message attaches the module, making its application object, before the base library's dispatcher runs
// the load hooks. kAppUnload runs the unload hooks and then detaches. A loader that calls QuintorInitialize and
// QuintorShutDown instead attaches and detaches through them.
#include "App/QuintorApp.h"

#include "HoskModule.h"
#include "ZyRxAppMessages.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

enum AttachReason : std::uint32_t { kDetach = 0, kAttach = 1 };

// A module file name fits in this many wide characters.
constexpr std::size_t kModuleNameCapacity = 256;

constexpr int kFailure = 0;
constexpr int kSuccess = 1;

std::unique_ptr<QuintorApp> ThisApp;
HoskModuleHandle hdllInstance = nullptr;
HoskExtensionModule QuintorDll;

HoskModuleHandle ownModuleHandle()
{
    std::array<wchar_t, kModuleNameCapacity> name{};
    if (GetCurrentModuleNameW(name.data(), name.size(), reinterpret_cast<const void*>(&ownModuleHandle)) == 0) {
        return nullptr;
    }
    return GetModuleHandle(name.data());
}

// An attach while attached keeps the application object, whose hooks may already have run.
int DllMain(HoskModuleHandle module, std::uint32_t reason, void* /*reserved*/)
{
    switch (reason) {
    case kAttach:
        hdllInstance = module;
        if (module == nullptr) {
            return kFailure;
        }
        QuintorDll = {1, module, nullptr};
        if (ThisApp == nullptr) {
            ThisApp = std::make_unique<QuintorApp>(module);
        }
        return kSuccess;
    case kDetach:
        QuintorDll = {};
        ThisApp.reset();
        hdllInstance = nullptr;
        return kSuccess;
    default:
        return kSuccess;
    }
}

} // namespace

QuintorApp* QuintorApp::getApp()
{
    return ThisApp.get();
}

extern "C" __attribute__((visibility("default"))) int QuintorInitialize()
{
    return DllMain(ownModuleHandle(), kAttach, nullptr);
}

extern "C" __attribute__((visibility("default"))) int QuintorShutDown()
{
    return DllMain(ownModuleHandle(), kDetach, nullptr);
}

extern "C" __attribute__((visibility("default"))) ZyRx::AppResult zyrxEntryPoint(ZyRx::AppMessage message, void* packet)
{
    if (message == ZyRx::kAppInit && ThisApp == nullptr && DllMain(packet, kAttach, nullptr) != kSuccess) {
        return ZyRx::kAppError;
    }
    if (ThisApp == nullptr) {
        return message == ZyRx::kAppUnload ? ZyRx::kAppOk : ZyRx::kAppError;
    }
    const ZyRx::AppResult result = ThisApp->entryPoint(message, packet);
    if (message == ZyRx::kAppInit && result != ZyRx::kAppOk) {
        // The linker unloads a module that refuses to start; what the hooks made is taken back first.
        static_cast<void>(ThisApp->entryPoint(ZyRx::kAppUnload, packet));
        DllMain(hdllInstance, kDetach, nullptr);
    }
    if (message == ZyRx::kAppUnload && result == ZyRx::kAppOk) {
        DllMain(hdllInstance, kDetach, nullptr);
    }
    return result;
}
