// A copy of a wall outside the drawing, to work out what a changed wall would show while the wall itself
// stays as it is. Its cleanup is off, so that it is drawn on its own, with free ends.
#pragma once

#include <memory>

class KalDbWall;

namespace Kal {

// Null when the wall does not copy.
std::unique_ptr<KalDbWall> scratchWallCopy(const KalDbWall& wall);

} // namespace Kal
