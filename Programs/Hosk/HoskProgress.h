// Progress of long work on standard error, shown only when standard error is a terminal, so that logs and
// pipes see nothing but the results.
#pragma once

#include <cstddef>
#include <string>

class HoskProgress {
public:
    HoskProgress(std::string task, std::size_t total);
    ~HoskProgress();
    HoskProgress(const HoskProgress&) = delete;
    HoskProgress& operator=(const HoskProgress&) = delete;

    // Reports that this many items are done; the line is redrawn only when the whole percentage changes.
    void update(std::size_t done);

private:
    std::string m_task;
    std::size_t m_total;
    int m_shownPercent = -1;
    bool m_isShown;
};
