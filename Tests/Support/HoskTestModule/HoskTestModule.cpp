// Answers every message. With HOSK_TEST_MODULE_REFUSE set in the environment it refuses to initialise, as a
// module does that cannot start; with HOSK_TEST_MODULE_WARN set it registers the warning entity's plan
// representation while it is loaded, which gives every drawing that hosk opens that representation's records.
#include "HoskTestModule/HoskWarningEntity.h"

#include "ZyRxAppMessages.h"

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) ZyRx::AppResult zyrxEntryPoint(ZyRx::AppMessage message, void*)
{
    if (message == ZyRx::kAppInit) {
        if (std::getenv("HOSK_TEST_MODULE_REFUSE") != nullptr)
            return ZyRx::kAppError;
        if (std::getenv("HOSK_TEST_MODULE_WARN") != nullptr)
            HoskWarningRep::registerInPlan();
    } else if (message == ZyRx::kAppUnload) {
        HoskWarningRep::unregister();
    }
    return ZyRx::kAppOk;
}
