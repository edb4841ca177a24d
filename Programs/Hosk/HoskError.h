// A failure that ends a run of hosk: the file it concerns and the cause, printed as one line on standard
// error, after which hosk exits with the status for unreadable or unwritable files.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

class HoskError : public std::runtime_error {
public:
    // Printed as "hosk: FILE: cause".
    HoskError(std::filesystem::path file, const std::string& cause);
    // For a message that names the file itself, as the drawing database's do: printed as "hosk: message".
    static HoskError withMessage(std::filesystem::path file, const std::string& message);

    const std::filesystem::path& file() const { return m_file; }
    std::string line() const;

private:
    HoskError(std::filesystem::path file, const std::string& text, bool namesFile);

    std::filesystem::path m_file;
    bool m_namesFile = false;
};

// The exit statuses of hosk.
enum HoskExitCode : int {
    kHoskSuccess = 0,
    kHoskAuditFoundErrors = 1,
    kHoskUsageOrFileError = 2,
};
