// Codes of entities, blocks and clones that callers pass and compare. The values are fixed: callers steer by
// them and some are stored in drawings.
#pragma once

#include <cstdint>

namespace ZyDb {

enum Visibility : std::uint8_t {
    kVisible = 0,
    kInvisible = 1,
};

// A line weight in hundredths of a millimetre, or one of the inheriting values.
enum LineWeight : std::int16_t {
    kLnWt000 = 0,
    kLnWt025 = 25,
    kLnWt050 = 50,
    kLnWt100 = 100,
    kLnWt200 = 200,
    kLnWtByLayer = -1,
    kLnWtByBlock = -2,
    kLnWtByLwDefault = -3,
};

// Which curves intersectWith extends: neither, the receiver, the argument, or both.
enum Intersect : int {
    kOnBothOperands = 0,
    kExtendThis = 1,
    kExtendArg = 2,
    kExtendBoth = 3,
};

// What getPlane found: the curve lies in one plane, on a line (any plane through it), or in none.
enum Planarity : int {
    kNonPlanar = 0,
    kPlanar = 1,
    kLinear = 2,
};

// Object snap modes that callers ask entities for.
enum OsnapMode : int {
    kOsModeEnd = 1,
    kOsModeMid = 2,
    kOsModeCen = 3,
    kOsModeNode = 4,
};

// Where a multiline text hangs from its insertion point, in rows from top left to bottom right.
enum AttachmentPoint : int {
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9,
};

// The purpose of a deep clone, as an id mapping reports it.
enum DeepCloneType : int {
    kDcCopy = 0,
    kDcExplode = 1,
    kDcBlock = 2,
    kDcXrefBind = 3,
    kDcInsert = 6,
    kDcWblock = 7,
    kDcObjects = 8,
    kDcXrefInsert = 9,
    kDcInsertCopy = 10,
    kDcWblkObjects = 11,
};

// The stages of a reference operation, in the order in which they are announced.
enum XrefActivity : int {
    kXrefActivityBegin = 0,
    kXrefActivityPrepare = 2,
    kXrefActivityBeforeOldDatabaseGoes = 3,
    kXrefActivityDone = 4,
    kXrefActivityAborted = 6,
};

} // namespace ZyDb
