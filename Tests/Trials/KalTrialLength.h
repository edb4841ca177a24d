// How long a trial runs. CI runs each briefly; QUINTOR_TRIAL_LENGTH asks for a longer run, e.g. 50000.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

inline int trialLength(int brief)
{
    const char* asked = std::getenv("QUINTOR_TRIAL_LENGTH");
    if (asked == nullptr)
        return brief;
    const long length = std::strtol(asked, nullptr, 10);
    return length > 0 ? static_cast<int>(length) : brief;
}

// The seed of a trial: fixed, so that a failure can be replayed; QUINTOR_TRIAL_SEED picks another.
inline std::uint64_t trialSeed(std::uint64_t fixed)
{
    const char* asked = std::getenv("QUINTOR_TRIAL_SEED");
    return asked == nullptr ? fixed : std::strtoull(asked, nullptr, 10);
}
