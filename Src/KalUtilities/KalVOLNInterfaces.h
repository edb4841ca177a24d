// The regional interfaces' answers for copying a style and making a dictionary style, for when no regional
// module answers for itself: nothing is copied and no style is made. A regional module that is loaded gives
// its own answers; the module's callers reach these through the classes below.
#pragma once

#include "ZyDbObjectId.h"

class KalDbDictRecord;
class ZyDbDatabase;
class ZyRxClass;

// Copying the regional data of one style record to another.
class KalVOLNIfStyleCopy {
public:
    // What the copy answers when nothing was copied.
    static constexpr int kNothingCopied = 1;

    static int copyFromStyle(const ZyRxClass* cls, const KalDbDictRecord* source, KalDbDictRecord* target);
};

// Copying, and also making the regional dictionary style of a drawing.
class KalVOLNIfDictStyle : public KalVOLNIfStyleCopy {
public:
    // The style made; the null id, as no style is made.
    static ZyDbObjectId createDictStyle(const ZyRxClass* cls, ZyDbDatabase* database);
};

class KalVOLNIfAreas : public KalVOLNIfDictStyle {};
class KalVOLNIfShadow : public KalVOLNIfDictStyle {};
class KalVOLNIfGaebExport : public KalVOLNIfDictStyle {};
class KalVOLNIfD2Utilities : public KalVOLNIfDictStyle {};
// The window interface makes no dictionary style of its own.
class KalVOLNIfWindow : public KalVOLNIfStyleCopy {};
