// The segment types of wall component outlines and their markers.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGeCompCurve2d.h"
#include "Profiles/KalGeSegment2d.h"

namespace {

using Utils = KalWallModifierUtils;

// The sub-code that each fixed type writes and reads back; the types that carry a number are handled apart.
struct FixedCode {
    int type;
    int subCode;
};
constexpr FixedCode kFixedCodes[] = {
    {Utils::kStartClosingEdge, 0},
    {Utils::kEndClosingEdge, 100},
    {Utils::kStartCleanupEndcap, 1},
    {Utils::kEndCleanupEndcap, 101},
    {Utils::kStartFreeEdge, 2},
    {Utils::kEndFreeEdge, 102},
    {Utils::kStartCode3, 3},
    {Utils::kEndCode103, 103},
    {Utils::kLeftFaceEdge, Utils::kLeftFaceCode},
    {Utils::kRightFaceEdge, Utils::kRightFaceCode},
};

// A type that names a number: the sub-code it writes for number 0, the range it reads back and what is taken
// off a sub-code to read the number.
struct NumberedCode {
    int type;
    int firstWritten;
    int firstRead;
    int lastRead;
    int readBase;
};
constexpr NumberedCode kNumberedCodes[] = {
    {Utils::kLeftModifier, Utils::kFirstLeftModifierCode, Utils::kFirstLeftModifierCode, Utils::kLastLeftModifierCode,
     Utils::kFirstLeftModifierCode},
    {Utils::kRightModifier, Utils::kFirstRightModifierCode, Utils::kFirstRightModifierCode,
     Utils::kLastRightModifierCode, Utils::kFirstRightModifierCode},
    // Overrides read back as sub-code minus 600 (500), so that the identifiers start at 1.
    {Utils::kLeftCompOverride, Utils::kLeftOverrideBase + 1, Utils::kLeftOverrideBase + 1, Utils::kLastLeftOverrideCode,
     Utils::kLeftOverrideBase},
    {Utils::kRightCompOverride, Utils::kRightOverrideBase + 1, Utils::kRightOverrideBase + 1,
     Utils::kLastRightOverrideCode, Utils::kRightOverrideBase},
    {Utils::kCode15, Utils::kCode15Base, Utils::kFirstCode15, Utils::kLastCode15, Utils::kCode15Base},
};

const KalGeCompSegment* compSegment(const KalGeSegment2d* segment)
{
    return segment != nullptr ? KalGeCompSegment::cast(segment) : nullptr;
}

} // namespace

std::int32_t KalWallModifierUtils::wallSegMarker(int type, int componentIndex, int number)
{
    if (type == kUninitialised) {
        return kUninitialisedMarker;
    }
    const std::int32_t componentBase = (componentIndex + 1) * kComponentMarkerStep;
    for (const FixedCode& code : kFixedCodes) {
        if (code.type == type) {
            return componentBase + code.subCode;
        }
    }
    for (const NumberedCode& code : kNumberedCodes) {
        if (code.type == type) {
            return componentBase + code.firstWritten + number;
        }
    }
    return 0;
}

Hosk::ErrorStatus KalWallModifierUtils::setWallSegType(KalGeSegment2d* segment, int type, int componentIndex,
                                                       int number)
{
    auto* target = segment != nullptr ? KalGeCompSegment::cast(segment) : nullptr;
    if (target == nullptr) {
        return Hosk::eInvalidInput;
    }
    target->setGsMarker(wallSegMarker(type, componentIndex, number));
    return Hosk::eOk;
}

int KalWallModifierUtils::getWallSegType(std::int32_t marker, int& componentIndex, int& number)
{
    componentIndex = marker / kComponentMarkerStep - 1;
    const int subCode = marker - (marker / kComponentMarkerStep) * kComponentMarkerStep;
    number = subCode;
    if (marker == kUninitialisedMarker) {
        return kUninitialised;
    }
    if (marker == 0) {
        return kNotWallSegment;
    }
    for (const FixedCode& code : kFixedCodes) {
        if (code.subCode == subCode) {
            number = 0;
            return code.type;
        }
    }
    for (const NumberedCode& code : kNumberedCodes) {
        if (subCode >= code.firstRead && subCode <= code.lastRead) {
            number = subCode - code.readBase;
            return code.type;
        }
    }
    return kNotWallSegment;
}

int KalWallModifierUtils::getWallSegType(std::int32_t marker)
{
    int componentIndex = 0;
    int number = 0;
    return getWallSegType(marker, componentIndex, number);
}

int KalWallModifierUtils::getWallSegType(const KalGeSegment2d* segment, int& componentIndex, int& number)
{
    const KalGeCompSegment* marked = compSegment(segment);
    if (marked == nullptr) {
        componentIndex = -1;
        number = 0;
        return kNotWallSegment;
    }
    return getWallSegType(marked->gsMarker(), componentIndex, number);
}

int KalWallModifierUtils::getWallSegType(const KalGeSegment2d* segment)
{
    int componentIndex = 0;
    int number = 0;
    return getWallSegType(segment, componentIndex, number);
}

bool KalWallModifierUtils::isWallCleanupOverrideSegment(const KalGeSegment2d* segment)
{
    // Read straight from the sub-code: no fixed code and no other numbered range reaches the overrides' ranges,
    // so this answers as the type would, without walking the tables for every edge of an outline.
    const KalGeCompSegment* marked = compSegment(segment);
    if (marked == nullptr) {
        return false;
    }
    const std::int32_t marker = marked->gsMarker();
    if (marker == kUninitialisedMarker || marker == 0) {
        return false;
    }
    const int subCode = marker - (marker / kComponentMarkerStep) * kComponentMarkerStep;
    return (subCode > kLeftOverrideBase && subCode <= kLastLeftOverrideCode) ||
           (subCode > kRightOverrideBase && subCode <= kLastRightOverrideCode);
}

bool KalWallModifierUtils::hasWallCleanupOverrideSegment(const KalGeCompCurve2d* polyline)
{
    return isCompCurveHasWcoSegment(polyline);
}

bool KalWallModifierUtils::isCompCurveHasWcoSegment(const KalGeCompCurve2d* curve)
{
    if (curve == nullptr) {
        return false;
    }
    for (int index = 0; index < curve->count(); ++index) {
        if (isWallCleanupOverrideSegment(curve->segmentAt(index))) {
            return true;
        }
    }
    return false;
}

bool KalWallModifierUtils::isWallPlanModifierSegment(const KalGeSegment2d* segment)
{
    const int type = getWallSegType(segment);
    return type == kLeftModifier || type == kRightModifier;
}

bool KalWallModifierUtils::isWallCleanupEndcapSegment(const KalGeSegment2d* segment)
{
    const int type = getWallSegType(segment);
    return type == kStartCleanupEndcap || type == kEndCleanupEndcap;
}

void KalWallModifierUtils::setSegPositionForWCOSegment(KalGeSegment2d* segment)
{
    if (segment == nullptr) {
        return;
    }
    const std::int32_t position =
        getWallSegType(segment) == kLeftCompOverride ? KalGeSegment2d::kPositionMinusX : KalGeSegment2d::kPositionPlusX;
    if (segment->position() != position) {
        segment->setPosition(position);
    }
}
