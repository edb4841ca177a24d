// A drawing opened from its file for the length of one command.
#pragma once

#include <filesystem>
#include <memory>

class ZyDbDatabase;

class HoskDrawing {
public:
    // Throws HoskError naming the file and the cause when the drawing cannot be read.
    explicit HoskDrawing(const std::filesystem::path& file);
    ~HoskDrawing();
    HoskDrawing(const HoskDrawing&) = delete;
    HoskDrawing& operator=(const HoskDrawing&) = delete;

    ZyDbDatabase& database() const { return *m_database; }
    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::unique_ptr<ZyDbDatabase> m_database;
};
