// Codes of the drawing database that callers pass and compare. Every value here is fixed: callers steer by
// them and some are stored in drawings.
#pragma once

#include <cstdint>

namespace ZyDb {

// How an object is opened. Read and notify opens are counted and nest; there is one write open at a time.
enum OpenMode : int {
    kForRead = 0,
    kForWrite = 1,
    kForNotify = 2,
};

// What a filer is for. Classes write different fields for different filers, so each kind is told apart.
enum FilerType : int {
    kFileFiler = 0,        // a drawing file
    kCopyFiler = 1,        // clone and copyFrom within memory
    kUndoFiler = 2,        // undo snapshots
    kBagFiler = 3,         // a list of items
    kIdXlateFiler = 4,     // id translation after a deep clone
    kDeepCloneFiler = 6,   // deep clone within a drawing
    kIdFiler = 7,          // collection of the ids an object refers to
    kWblockCloneFiler = 9, // clone into another drawing
};

// The kind of a reference, kept beside each id a filer carries. Owners are hard or soft owners of the
// object; pointers refer to objects they do not own. Hard references are followed by clones into another drawing.
enum ReferenceKind : std::uint8_t {
    kSoftPointerRef = 0,
    kHardPointerRef = 1,
    kSoftOwnershipRef = 2,
    kHardOwnershipRef = 3,
};

// The measurement system of a drawing.
enum MeasurementValue : int {
    kEnglish = 0,
    kMetric = 1,
};

// The linear unit of a drawing's coordinates. 24, 25, 30 and 31 are fixed by callers; the others are ours.
enum UnitsValue : int {
    kUnitsUndefined = 0,
    kUnitsMeters = 23,
    kUnitsCentimeters = 24,
    kUnitsMillimeters = 25,
    kUnitsFeet = 30,
    kUnitsInches = 31,
};

// How a drawing came to be in memory: opened in its own right, or attached to another as a reference.
enum DrawingType : int {
    kOwnDrawing = 0,
    kAttachedReference = 3,
    kOverlaidReference = 4,
};

// Colour indices with a meaning of their own.
enum ColorIndex : std::int16_t {
    kColorByBlock = 0,
    kColorByLayer = 256,
    kColorWhite = 7,
};

// The drawing-format versions of the host's releases. A class registers the version it first appeared in, and
// every object remembers the version it was born in (ZyDbObject::objectBirthVersion): an object made by this
// program is born in the current version, and one read from a file keeps the version that its record carries.
// Readers of older data test it, because an object born in an older release may lack the fields of a class
// level that came later. Stored in drawing files.
enum DwgVersion : std::int16_t {
    kDwgVersion21 = 21, // the oldest release whose classes are registered
    kDwgVersionCurrent = 31,
};

// The release number of a program whose drawings do not say which release saved them.
inline constexpr std::uint16_t kUnknownRelease = 32767;

// The nine kinds of symbol table a drawing has.
enum SymbolTableKind : int {
    kBlockTable = 0,
    kLayerTable,
    kLinetypeTable,
    kTextStyleTable,
    kDimStyleTable,
    kRegAppTable,
    kViewTable,
    kUcsTable,
    kViewportTable,
    kSymbolTableKindCount,
};

} // namespace ZyDb
