// The Quintor module as hosk loads it: through the runtime's dynamic linker, which opens the shared library
// and enters it through its exported entry function. hosk links against no class of the module.
#pragma once

#include <filesystem>
#include <optional>

class HoskModule {
public:
    static constexpr const char* kModuleFileName = "KalQuintor.mvk";

    // The module named on the command line, else KalQuintor.mvk in the running program's own folder.
    static std::filesystem::path locate(const std::optional<std::filesystem::path>& requested);

    // Loads the module; throws HoskError naming the module and the cause.
    explicit HoskModule(const std::filesystem::path& file);
    // Sends the module its unload message and unmaps it.
    ~HoskModule();
    HoskModule(const HoskModule&) = delete;
    HoskModule& operator=(const HoskModule&) = delete;

private:
    std::filesystem::path m_file;
};
