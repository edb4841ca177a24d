/*
 * Redraws one status line in place. m_shownPercent holds the last percentage printed, -1 before
 * the first, so even 0% is printed once and the destructor clears only a line that was drawn.
 */
#include "HoskProgress.h"

#include <cstdio>

#include <unistd.h>

namespace {

constexpr int kFullPercent = 100;
// Returns the cursor to the start of the line and clears it.
constexpr const char* kClearLine = "\r\033[K";

} // namespace

HoskProgress::HoskProgress(std::string task, std::size_t total)
    : m_task(std::move(task)), m_total(total), m_isShown(isatty(STDERR_FILENO) == 1)
{
}

HoskProgress::~HoskProgress()
{
    if (m_isShown && m_shownPercent >= 0) {
        std::fputs(kClearLine, stderr);
        std::fflush(stderr);
    }
}

void HoskProgress::update(std::size_t done)
{
    if (!m_isShown || m_total == 0)
        return;
    // Rounds down, so 199 of 200 shows 99%; a count past the total shows 100%.
    const int percent = static_cast<int>(done >= m_total ? kFullPercent : done * kFullPercent / m_total);
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    std::fprintf(stderr, "%s%s: %d%% (%zu of %zu)", kClearLine, m_task.c_str(), percent, done, m_total);
    std::fflush(stderr);
}
