// A run of names made from one base name by numbering it: the base name itself, then "Base (2)", "Base (3)"
// and on, up to the last count. Each step gives a text distinct from every earlier one, so callers that want a
// free name advance until the text is not taken.
#pragma once

#include "KalRmCString.h"

#include <cstdint>

class KalIncrementingString {
public:
    // How the number is written after the base name.
    enum FormatStyle : int {
        kBlankBracketed = 0, // "Base (n)"
    };

    KalIncrementingString(KalRmCString baseName, FormatStyle style, std::uint32_t firstCount, std::uint32_t lastCount);

    // The text of the current step.
    const KalRmCString& current() const { return m_current; }
    // How many steps were taken from the base name.
    std::uint64_t position() const { return m_position; }
    // False once the last count has been given out; advancing then changes nothing.
    bool canAdvance() const;
    KalIncrementingString& operator++();
    // Takes that many steps at once.
    void advance(std::uint64_t steps);

private:
    void makeCurrent();

    KalRmCString m_baseName;
    FormatStyle m_style;
    std::uint32_t m_firstCount;
    std::uint32_t m_lastCount;
    std::uint64_t m_position = 0;
    KalRmCString m_current;
};
