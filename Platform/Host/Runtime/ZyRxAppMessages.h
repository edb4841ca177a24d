// The messages that the host sends to a loaded module through its exported entry function
//
//     extern "C" ZyRx::AppResult zyrxEntryPoint(ZyRx::AppMessage message, void* packet);
//
// The values are fixed, since modules built apart from the host compare with them. The dynamic linker sends
// kAppInit after loading (the packet is the module's handle) and kAppUnload before unloading; a module that
// answers kAppError to either stays as it was. The other messages are sent by whoever owns the event, through
// ZyRxDynamicLinker::broadcast.
#pragma once

namespace ZyRx {

enum AppMessage : int {
    kAppInit = 0,
    kAppUnload = 1,
    kDrawingLoad = 2,
    kDrawingUnload = 3,
    kFunctionInvoke = 4,
    kConfigure = 5,
    kDrawingEnd = 6,
    kQuit = 7,
    kDrawingSave = 8,
    kDependency = 9,
    kNoDependency = 10,
    kOleUnload = 11,
    kPreQuit = 12,
    kDialogInit = 13,
    kDialogEnd = 14,
    kTabGroupInit = 15,
    kTabGroupEnd = 16,
};

enum AppResult : int {
    kAppOk = 0,
    kAppError = 3,
};

using EntryPoint = AppResult (*)(AppMessage message, void* packet);

inline constexpr const char* kEntryPointName = "zyrxEntryPoint";

} // namespace ZyRx
