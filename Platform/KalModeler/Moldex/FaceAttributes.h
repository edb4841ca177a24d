// What a face carries besides its geometry. Booleans, copies, transforms and filing keep these; pieces of a
// split face inherit them whole.
#pragma once

#include <cstdint>

namespace Moldex {

// Material marks: which side of its object a face shows. The values are fixed because callers store them.
enum MaterialMark : std::uint32_t {
    kMarkNone = 0,
    kMarkTop = 1,    // +Z
    kMarkBottom = 2, // -Z
    kMarkMinusY = 4,
    kMarkPlusY = 8,
    kMarkMinusX = 16, // also any other side
    kMarkPlusX = 32,
    kMarkMitre = 128,
};

// What the data slot holds; chosen by whoever sets it.
enum DataKind : std::int32_t {
    kDataPlainId = 0,
    kDataOffsetRecord = 1,
    kDataBoundaryMapId = 2,
    kDataFaceAttribute = 3,
};

// Face flags; the value is fixed because callers test it.
enum FaceFlag : std::uint32_t {
    kFaceConvex = 2,
};

struct FaceAttributes {
    std::uint32_t materialMark = kMarkNone;
    bool hidden = false;
    std::int16_t color = 0;
    std::int32_t sourceRing = 0;
    std::int32_t sourceSegment = 0;
    // An id, or a pointer the body does not own; pointers are not filed.
    std::uintptr_t data = 0;
    std::int32_t dataKind = kDataPlainId;
    std::uint32_t flags = 0;

    bool operator==(const FaceAttributes&) const = default;
};

} // namespace Moldex
