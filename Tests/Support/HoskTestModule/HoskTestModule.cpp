// Answers every message; with HOSK_TEST_MODULE_REFUSE set in the environment it refuses to initialise, as a
// module does that cannot start.
#include "ZyRxAppMessages.h"

#include <cstdlib>

extern "C" __attribute__((visibility("default"))) ZyRx::AppResult zyrxEntryPoint(ZyRx::AppMessage message, void*)
{
    if (message == ZyRx::kAppInit && std::getenv("HOSK_TEST_MODULE_REFUSE") != nullptr)
        return ZyRx::kAppError;
    return ZyRx::kAppOk;
}
