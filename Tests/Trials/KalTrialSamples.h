// The drawings the trials work on: the sample house, and the catalogue with every door type, window type,
// opening shape and kind of joint. Each is made as its sample program makes it.
#pragma once

#include "Catalogue.h"
#include "House.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct TrialSample {
    const char* name;
    void (*make)(House&);
    // How many rounds a brief run (CI) takes of it; the catalogue is larger, so it takes fewer.
    int briefRounds;
};

// A failing trial names its sample, not the bytes of the parameter.
inline void PrintTo(const TrialSample& sample, std::ostream* out)
{
    *out << sample.name;
}

inline std::string trialSampleName(const testing::TestParamInfo<TrialSample>& info)
{
    return info.param.name;
}
