#include "KalWallModifier/KalScratchWall.h"

#include "KalWall/KalDbWall.h"

namespace Kal {

std::unique_ptr<KalDbWall> scratchWallCopy(const KalDbWall& wall)
{
    // Without an implementation of its own, the copy takes the straight or curved one of the wall.
    auto copy = std::make_unique<KalDbWall>(true);
    if (copy->copyFrom(&wall) != Hosk::eOk || copy->wallImp() == nullptr || copy->setDontCleanup(true) != Hosk::eOk) {
        return nullptr;
    }
    return copy;
}

} // namespace Kal
