// The placement that a path of block references gives to the objects it reaches.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"

#include <vector>

namespace Kal {

// The transform from the innermost block's coordinates into those of the drawing that holds the outermost
// reference: each reference's block transform after its block's origin is taken off, outermost first. The
// identity for an empty path; a reference or block that cannot be read ends the product there.
ZyGeMatrix3d modelToWorldTransform(const std::vector<ZyDbObjectId>& path);

} // namespace Kal
