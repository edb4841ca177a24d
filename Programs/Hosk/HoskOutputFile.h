// A file that appears whole or not at all. Everything is written to a temporary file beside the target,
// which replaces the target only when commit succeeds; a run that fails, or throws, leaves the target as it
// was and removes the temporary file.
#pragma once

#include <filesystem>
#include <string_view>

class HoskOutputFile {
public:
    // Creates the temporary file; throws HoskError naming the target when its folder cannot take it.
    explicit HoskOutputFile(std::filesystem::path target);
    ~HoskOutputFile();
    HoskOutputFile(const HoskOutputFile&) = delete;
    HoskOutputFile& operator=(const HoskOutputFile&) = delete;

    // Where a writer that opens files itself (a drawing's save) should write.
    const std::filesystem::path& temporaryPath() const { return m_temporary; }

    // Throws HoskError naming the target when the bytes cannot be written.
    void write(std::string_view bytes);
    // Flushes the file to the disk and moves it over the target; throws HoskError naming the target.
    void commit();

private:
    void discard();

    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    int m_descriptor = -1;
    bool m_committed = false;
};
