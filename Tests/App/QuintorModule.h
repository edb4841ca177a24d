// The module loaded once for the tests of this program, through the dynamic linker as the host loads it.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyRxDynamicLinker.h"

#include <cstdlib>
#include <filesystem>

namespace QuintorModule {

inline constexpr const wchar_t* kFileName = L"KalQuintor.mvk";

inline Hosk::ErrorStatus load()
{
    const char* folder = std::getenv("QUINTOR_MODULE_DIR");
    if (folder == nullptr) {
        return Hosk::eKeyNotFound;
    }
    return zyrxDynamicLinker()->loadModule(std::filesystem::path(folder) / kFileName);
}

// The status of the first load of the program.
inline Hosk::ErrorStatus loaded()
{
    static const Hosk::ErrorStatus status = load();
    return status;
}

} // namespace QuintorModule
