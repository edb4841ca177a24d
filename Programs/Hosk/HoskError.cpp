/*
 * Holds a failure's cause, flattened to one line, with the file it concerns; line() puts the path
 * in front unless the message already names it.
 */
#include "HoskError.h"

#include <algorithm>

namespace {

// One line, whatever the cause's text holds.
std::string singleLine(std::string text)
{
    // Each character is replaced on its own, so a CR LF pair becomes two spaces.
    std::replace(text.begin(), text.end(), '\n', ' ');
    std::replace(text.begin(), text.end(), '\r', ' ');
    return text;
}

} // namespace

HoskError::HoskError(std::filesystem::path file, const std::string& cause) : HoskError(std::move(file), cause, false) {}

HoskError::HoskError(std::filesystem::path file, const std::string& text, bool namesFile)
    : std::runtime_error(singleLine(text)), m_file(std::move(file)), m_namesFile(namesFile)
{
}

HoskError HoskError::withMessage(std::filesystem::path file, const std::string& message)
{
    return HoskError(std::move(file), message, true);
}

std::string HoskError::line() const
{
    return m_namesFile ? "hosk: " + std::string(what()) : "hosk: " + m_file.string() + ": " + what();
}
