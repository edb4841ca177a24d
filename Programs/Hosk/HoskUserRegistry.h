// The user's registry file, read when hosk starts and written back when it ends, so that the defaults the module
// keeps in the registry outlast the run.
//
// The file is the one named by QUINTOR_REGISTRY, else quintor/registry.ini in the user's configuration folder
// (XDG_CONFIG_HOME, or .config in HOME). A missing file starts an empty tree. A file that does not read is left as
// it is: hosk says so, runs with an empty tree and does not write over it.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

class HoskUserRegistry {
public:
    explicit HoskUserRegistry(std::ostream& warnings);
    ~HoskUserRegistry();
    HoskUserRegistry(const HoskUserRegistry&) = delete;
    HoskUserRegistry& operator=(const HoskUserRegistry&) = delete;

    // The file in use, or none when no configuration folder is known.
    static std::optional<std::filesystem::path> location();

private:
    std::ostream& m_warnings;
    std::optional<std::filesystem::path> m_file; // none: nothing is written at the end
};
