// A module as the host sees one: classes registered by its static initialisers (the child before its parent),
// a service entered when it initialises and removed when it unloads, and one exported query.
#include "ZyRxDynamicLinker.h"
#include "ZyRxRegistration.h"
#include "ZyRxService.h"

namespace {

int initMessages = 0;
int unloadMessages = 0;
constexpr wchar_t kServiceName[] = L"RuntimeTestModuleService";

} // namespace

class ModuleBase : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ModuleBase);
};

class ModuleLeaf : public ModuleBase {
public:
    ZYRX_DECLARE_MEMBERS(ModuleLeaf);
};

ZYRX_DEFINE_MEMBERS(ModuleLeaf, ModuleBase, ZyRxClassSpec::shortForm(70).withConstructor());
ZYRX_DEFINE_MEMBERS(ModuleBase, ZyRxObject, ZyRxClassSpec::shortForm());

extern "C" ZyRx::AppResult zyrxEntryPoint(ZyRx::AppMessage message, void* /*packet*/)
{
    switch (message) {
    case ZyRx::kAppInit:
        ++initMessages;
        (void)zyrxDynamicLinker()->registerApplication(&initMessages);
        if (zyrxDynamicLinker()->registerService(kServiceName, std::make_unique<ZyRxService>()) == nullptr)
            return ZyRx::kAppError;
        return ZyRx::kAppOk;
    case ZyRx::kAppUnload:
        ++unloadMessages;
        return zyrxDynamicLinker()->unregisterService(kServiceName) != nullptr ? ZyRx::kAppOk : ZyRx::kAppError;
    default:
        return ZyRx::kAppOk;
    }
}

// How many initialisation messages this copy of the module has had.
extern "C" int runtimeTestModuleInitCount()
{
    return initMessages;
}
