// Runs the built hosk with arguments and collects its exit status, standard output and standard error.
#pragma once

#include <filesystem>
#include <string>

struct HoskRun {
    int status = -1;
    std::string out;
    std::string err;
};

namespace HoskRunner {

// The folder with hosk and the modules, as the build gives it to the tests.
std::filesystem::path binFolder();
std::filesystem::path testModule();
// A fresh, empty folder for one test's files.
std::filesystem::path scratchFolder(const std::string& name);
// Runs hosk with the arguments, each quoted for the shell; extraEnvironment is prefixed as is.
HoskRun run(const std::string& arguments, const std::string& extraEnvironment = "");
std::string quoted(const std::filesystem::path& path);

} // namespace HoskRunner
