/*
 * Holds a position in a run of names and rebuilds the current text whenever the position changes.
 * Position 0 is the bare base name, so the run has one position more than it has counts.
 */
#include "Utils/KalIncrementingString.h"

#include <algorithm>
#include <string>

// A last count below the first is raised to it, so m_lastCount - m_firstCount cannot wrap below
// zero.
KalIncrementingString::KalIncrementingString(KalRmCString baseName, FormatStyle style, std::uint32_t firstCount,
                                             std::uint32_t lastCount)
    : m_baseName(std::move(baseName)), m_style(style), m_firstCount(firstCount),
      m_lastCount(std::max(firstCount, lastCount))
{
    makeCurrent();
}

bool KalIncrementingString::canAdvance() const
{
    // Position p > 0 carries the count m_firstCount + p - 1.
    return m_position < static_cast<std::uint64_t>(m_lastCount - m_firstCount) + 1;
}

KalIncrementingString& KalIncrementingString::operator++()
{
    advance(1);
    return *this;
}

void KalIncrementingString::advance(std::uint64_t steps)
{
    const std::uint64_t lastPosition = static_cast<std::uint64_t>(m_lastCount - m_firstCount) + 1;
    // Steps are compared with what is left, since m_position + steps could overflow. With counts 2
    // to 4 the last position is 3; five steps from position 1 exceed the two left and stop at 3,
    // "Base (4)".
    const std::uint64_t target = steps > lastPosition - m_position ? lastPosition : m_position + steps;
    if (target == m_position) {
        return;
    }
    m_position = target;
    makeCurrent();
}

void KalIncrementingString::makeCurrent()
{
    if (m_position == 0) {
        m_current = m_baseName;
        return;
    }
    const std::uint64_t count = m_firstCount + m_position - 1;
    switch (m_style) {
    case kBlankBracketed:
        m_current = m_baseName + L" (" + std::to_wstring(count) + L")";
        break;
    }
}
