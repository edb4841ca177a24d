// Cap outlines of a wall endcap style by the index of the wall component that they close.
#pragma once

#include "Profiles/KalGePolyline2d.h"

#include <cstdint>
#include <map>
#include <memory>

using KalOesCapMap = std::map<std::uint32_t, std::unique_ptr<KalGePolyline2d>>;
