// The module, loaded once from the benchmark program's own folder as the host loads it.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyRxDynamicLinker.h"

#include <filesystem>

namespace BenchModule {

inline bool loaded()
{
    static const bool isLoaded = [] {
        const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const Hosk::ErrorStatus status = zyrxDynamicLinker()->loadModule(folder / "KalQuintor.mvk");
        return status == Hosk::eOk || status == Hosk::eAlreadyExists;
    }();
    return isLoaded;
}

} // namespace BenchModule
