// The registry in an ini file, so that user defaults outlast the process.
//
// Each key that holds values is one section named by its path from the root: "[Machine\Software\App]" or
// "[Users\Default\Software\App]"; each value is one "name=text" line. Text is UTF-8. The characters that the ini
// syntax reserves (";", "#", "[", "]", "=", ":", "\", "%"), control characters and spaces at either end are written
// as "%" and two hex digits. A long value is split over continuation lines, indented and marked "%+", so that no
// line exceeds what the ini reader takes. An empty value name is written "%@". Keys without values are not
// written.
//
// Writing goes to a temporary file that is synced and then renamed over the target, so a failed write leaves the
// former file as it was. Reading builds a new tree and takes it only when the whole file was read; a failed read
// leaves the registry as it was. Both answer false and give the reason on failure.
#pragma once

#include <filesystem>
#include <string>

namespace Hosk {

class Registry;

bool writeRegistryIni(const Registry& registry, const std::filesystem::path& file, std::string& error);
bool readRegistryIni(Registry& registry, const std::filesystem::path& file, std::string& error);

} // namespace Hosk
