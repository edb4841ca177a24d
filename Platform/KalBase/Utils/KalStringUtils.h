// Numbers as the texts that descriptions and summaries show.
#pragma once

#include <string>

namespace Kal {

// The shortest general form with six significant digits: 2, 0.5, -3.25, 1e+06.
std::wstring doubleToStr(double value);

} // namespace Kal
