// The kinds that a content record and its blocks carry. Their meanings belong to the modules that create and
// insert content; the module stores them as 32-bit values and knows only the values that new records get.
#pragma once

#include <cstdint>

struct KalContentType {
    enum Type : std::int32_t {
        kNewBlockType = 0,  // what a new block of a record is
        kNewRecordType = 3, // what a new record is
    };
};

struct KalAdditionalScaling {
    enum Type : std::int32_t { kNone = 0 };
};

struct KalAttributeTextStyle {
    enum Type : std::int32_t { kAsDefined = 0 };
};

struct KalAttributeTextAngle {
    enum Type : std::int32_t { kAsDefined = 0 };
};

struct KalContentAnchor {
    enum Type : std::int32_t { kNone = 0 };
};
