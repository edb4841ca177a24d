// A folder of its own for the files of one test, removed with everything in it at the end of the test.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

class KalTempFolder {
public:
    KalTempFolder()
    {
        static std::atomic<int> counter{0};
        m_path = std::filesystem::path(testing::TempDir()) /
                 ("quintor-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_path);
    }
    KalTempFolder(const KalTempFolder&) = delete;
    KalTempFolder& operator=(const KalTempFolder&) = delete;
    ~KalTempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    std::filesystem::path operator/(const char* name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};
