/*
 * Works out which opening endcap style, and through it which start and end endcaps, an opening in
 * a wall takes, and makes new opening endcap styles out of a pair of endcaps. The full lookup asks
 * the opening's anchor first, then the wall style's default for the opening's class, and last, for
 * reference drawings, the migration cache; the default lookups ask the wall style alone. Results
 * come back through reference parameters beside a status, and the code keeps no state of its own
 * between calls. The geometry tests at the end work on cap polylines without opening a database
 * object.
 */
#include "KalOpeningEndcaps/KalOesu.h"

#include "KalDoor/KalDbDoor.h"
#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalOesMigration.h"
#include "KalOpeningEndcaps/KalOpeningEndcapStrings.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWindow/KalDbWindow.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbDatabase.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>

namespace {

// The first free number of a repeated name.
constexpr int kFirstRepeat = 2;

ZyDbObjectId defaultFor(const KalDbWallStyle& style, const KalDbGeo& opening, bool& known)
{
    return KalOesu::defaultForClass(style, opening.isA(), known);
}

} // namespace

// `known` tells two null results apart: false means the class is none of the three kinds, true
// with a null id means the wall style has no default set for that kind. The tests run window,
// door, opening, and the first match wins, so a class that satisfies more than one takes the
// earlier default.
ZyDbObjectId KalOesu::defaultForClass(const KalDbWallStyle& style, const ZyRxClass* openingClass, bool& known)
{
    known = true;
    if (openingClass == nullptr) {
        known = false;
    } else if (openingClass->isDerivedFrom(KalDbWindow::desc())) {
        return style.defaultWindowOpeningEndcapStyle();
    } else if (openingClass->isDerivedFrom(KalDbDoor::desc())) {
        return style.defaultDoorOpeningEndcapStyle();
    } else if (openingClass->isDerivedFrom(KalDbOpening::desc())) {
        return style.defaultOpeningOpeningEndcapStyle();
    } else {
        known = false;
    }
    return ZyDbObjectId();
}

// A style set on the anchor overrides the wall style. `location` tells the caller which of the two
// was asked last, even on failure: it is kInWallStyle when neither gave a style, and stays
// kOnAnchor when an argument is null.
Hosk::ErrorStatus KalOesu::getOpeningEndcapStyle(const KalDbGeo* opening, const KalDbWallStyle* style, ZyDbObjectId& id,
                                                 FrameDefLocation& location)
{
    location = kOnAnchor;
    id = ZyDbObjectId();
    if (opening == nullptr || style == nullptr) {
        return Hosk::eGeometryFailed;
    }
    // An anchor that cannot be opened is no error: the id stays null and the wall style's default
    // is tried, just as for an anchor without a style of its own.
    const KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(opening->anchorId(), ZyDb::kForRead);
    if (anchor.openStatus() == Hosk::eOk) {
        id = anchor->openingEndcapStyleId();
    }
    if (id.isNull()) {
        location = kInWallStyle;
        bool known = false;
        // `known` is not looked at here, so an unsupported class and a missing default both end as
        // eNoOpeningEndcapStyle.
        id = defaultFor(*style, *opening, known);
    }
    return id.isNull() ? Hosk::eNoOpeningEndcapStyle : Hosk::eOk;
}

// `start` and `end` are written only when the result is eOk. A style that was found but cannot be
// opened returns its open status at once; the migration cache is asked only when no style was
// found.
Hosk::ErrorStatus KalOesu::getStartAndEndEndcap(const KalDbGeo* opening, const KalDbWallStyle* style,
                                                ZyDbObjectId& start, ZyDbObjectId& end, FrameDefLocation& location)
{
    ZyDbObjectId id;
    const Hosk::ErrorStatus found = getOpeningEndcapStyle(opening, style, id, location);
    if (found == Hosk::eOk) {
        const KalDbObjectPointer<KalDbOpeningEndcapStyle> oes(id, ZyDb::kForRead);
        if (oes.openStatus() != Hosk::eOk) {
            return oes.openStatus();
        }
        start = oes->startingEndcapId();
        end = oes->endingEndcapId();
        return Hosk::eOk;
    }
    // An opening of a reference drawing takes the pair that the migration of older drawings keeps for it.
    const KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(
        opening != nullptr ? opening->anchorId() : ZyDbObjectId(), ZyDb::kForRead);
    if (anchor.openStatus() != Hosk::eOk) {
        return found;
    }
    const ZyDbDatabase* styleDrawing = style->database();
    const ZyDbDatabase* anchorDrawing = anchor->database();
    // Both the wall style and the anchor must live in reference drawings. From here on eNotAnXref
    // replaces the earlier status, so an opening without a style in an ordinary drawing reports
    // eNotAnXref and not eNoOpeningEndcapStyle.
    if (styleDrawing == nullptr || anchorDrawing == nullptr || styleDrawing->xrefBlockId().isNull() ||
        anchorDrawing->xrefBlockId().isNull()) {
        return Hosk::eNotAnXref;
    }
    if (!KalOesMigrationCache::exists()) {
        return found;
    }
    // The ghost is owned by this call and destroyed on return, so only its two endcap ids are
    // handed out, not its own.
    const std::unique_ptr<KalDbOpeningEndcapStyle> ghost =
        KalOesMigrationCache::instance().ghostStyle(*style, anchor.object());
    if (ghost == nullptr) {
        return found;
    }
    start = ghost->startingEndcapId();
    end = ghost->endingEndcapId();
    return Hosk::eOk;
}

// The anchor's own style is left out on purpose of the result: this is what the wall style would
// give. A supported class with no default set returns eOk with a null id, so callers must test the
// id as well as the status. On an error `id` keeps its old value.
Hosk::ErrorStatus KalOesu::getAppropriateDefaultFrameDef(const KalDbWallStyle* style, const KalDbGeo* opening,
                                                         ZyDbObjectId& id)
{
    if (style == nullptr || opening == nullptr) {
        return Hosk::eNullObject;
    }
    bool known = false;
    const ZyDbObjectId found = defaultFor(*style, *opening, known);
    if (!known) {
        return Hosk::eWrongObjectType;
    }
    id = found;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalOesu::getAppropriateDefaultEndcaps(const KalDbWallStyle* style, const KalDbGeo* opening,
                                                        ZyDbObjectId& start, ZyDbObjectId& end)
{
    ZyDbObjectId id;
    const Hosk::ErrorStatus found = getAppropriateDefaultFrameDef(style, opening, id);
    if (found != Hosk::eOk) {
        return found;
    }
    // The id may still be null here, as the lookup above accepts a missing default; the status of
    // this open decides whether there are endcaps to read.
    const KalDbObjectPointer<KalDbOpeningEndcapStyle> oes(id, ZyDb::kForRead);
    if (oes.openStatus() != Hosk::eOk) {
        return oes.openStatus();
    }
    start = oes->startingEndcapId();
    end = oes->endingEndcapId();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalOesu::getAppropriateDefaultEndcaps(ZyDbObjectId styleId, ZyDbObjectId openingId,
                                                        ZyDbObjectId& start, ZyDbObjectId& end)
{
    const KalDbObjectPointer<KalDbWallStyle> style(styleId, ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    const KalDbObjectPointer<KalDbGeo> opening(openingId, ZyDb::kForRead);
    if (opening.openStatus() != Hosk::eOk) {
        return opening.openStatus();
    }
    return getAppropriateDefaultEndcaps(style.object(), opening.object(), start, end);
}

// The name is made before the record is added, so that the new style is not itself counted as a
// taken name. An invalid dictionary leaves `id` untouched, while a failed add sets it to null.
Hosk::ErrorStatus KalOesu::createFrameDefFromEndcaps(const KalDbEndcapStyle& start, const KalDbEndcapStyle& end,
                                                     ZyDbDatabase* database, ZyDbObjectId& id)
{
    auto style = std::make_unique<KalDbOpeningEndcapStyle>();
    KalDictOpeningEndcapStyle dictionary(database);
    if (!dictionary.isValid()) {
        return Hosk::eInvalidInput;
    }
    KalRmCString name;
    generateFrameDefNameFromEndcaps(start, end, database, name);
    // The typed pointer is taken before the move, because `record` holds the object as its base
    // type and the endcap setters belong to the derived one.
    KalDbOpeningEndcapStyle* added = style.get();
    std::unique_ptr<KalDbDictRecord> record = std::move(style);
    const Hosk::ErrorStatus status = dictionary.addNewRecord(name.str(), record, id);
    if (status != Hosk::eOk) {
        id = ZyDbObjectId();
        return status;
    }
    static_cast<void>(added->setStartingEndcapId(start.objectId()));
    static_cast<void>(added->setEndingEndcapId(end.objectId()));
    // The id is read before the close, since the pointer must not be used once the object is
    // closed.
    id = added->objectId();
    static_cast<void>(added->close());
    return Hosk::eOk;
}

// An endcap that cannot be opened gives eInvalidInput, not its own open status. For equal ids the
// object is opened once and passed as both ends.
Hosk::ErrorStatus KalOesu::createFrameDefFromEndcaps(ZyDbObjectId start, ZyDbObjectId end, ZyDbDatabase* database,
                                                     ZyDbObjectId& id)
{
    const KalDbObjectPointer<KalDbEndcapStyle> first(start, ZyDb::kForRead);
    if (first.openStatus() != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    if (start == end) {
        return createFrameDefFromEndcaps(*first.object(), *first.object(), database, id);
    }
    const KalDbObjectPointer<KalDbEndcapStyle> second(end, ZyDb::kForRead);
    if (second.openStatus() != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    return createFrameDefFromEndcaps(*first.object(), *second.object(), database, id);
}

// Endcaps named A and B give "A-B"; if that is taken, "A-B(2)", then "A-B(3)", up to the first
// free number. Names are compared, not objects, so two different endcaps that share a name also
// get the suffix form. With an invalid dictionary the plain name is returned unchecked.
void KalOesu::generateFrameDefNameFromEndcaps(const KalDbEndcapStyle& start, const KalDbEndcapStyle& end,
                                              ZyDbDatabase* database, KalRmCString& name)
{
    const std::wstring first = start.getName();
    const std::wstring second = end.getName();
    const std::wstring base =
        first != second ? first + L"-" + second : first + L"(" + KalOpeningEndcaps::text(kSameEndcapsSuffix) + L")";
    std::wstring candidate = base;
    KalDictOpeningEndcapStyle dictionary(database);
    if (dictionary.isValid()) {
        for (int repeat = kFirstRepeat; dictionary.has(candidate); ++repeat) {
            // Each try starts again from the base name, so the numbers do not pile up as in
            // "A-B(2)(3)".
            candidate = base + L"(" + std::to_wstring(repeat) + L")";
        }
    }
    name = KalRmCString(candidate);
}

// `name` keeps its old value when an endcap cannot be opened, so a caller should pass it in empty
// or preset.
void KalOesu::generateFrameDefNameFromEndcaps(ZyDbObjectId start, ZyDbObjectId end, ZyDbDatabase* database,
                                              KalRmCString& name)
{
    const KalDbObjectPointer<KalDbEndcapStyle> first(start, ZyDb::kForRead);
    const KalDbObjectPointer<KalDbEndcapStyle> second(end, ZyDb::kForRead);
    if (first.openStatus() == Hosk::eOk && (start == end || second.openStatus() == Hosk::eOk)) {
        generateFrameDefNameFromEndcaps(*first.object(), start == end ? *first.object() : *second.object(), database,
                                        name);
    }
}

void KalOesu::getNameFromEndcap(const KalDbDictRecord& record, KalRmCString& name)
{
    name = KalRmCString(record.getName());
}

void KalOesu::getNameFromEndcap(ZyDbObjectId record, KalRmCString& name)
{
    const KalDbObjectPointer<KalDbDictRecord> opened(record, ZyDb::kForRead);
    if (opened.openStatus() == Hosk::eOk) {
        getNameFromEndcap(*opened.object(), name);
    }
}

// An exact match of class: an object of a class derived from `cls` is refused, unlike in
// defaultForClass, which accepts derived classes.
bool KalOesu::typeCheck(ZyDbObjectId id, const ZyRxClass* cls)
{
    return cls != nullptr && id.objectClass() == cls;
}

// True when the cap departs from the straight line between its ends. Vertices (0,0), (0,2), (0,4)
// give false, as the middle one lies on the chord; with (1,2) in the middle the result is true.
bool KalOesu::isApplicableEndcapLine(const KalGePolyline2d* cap)
{
    if (cap == nullptr || cap->isEmpty()) {
        return false;
    }
    // A lone segment has no inner vertex for the loop below to test, so its own type decides: a
    // curve applies, a line does not.
    if (cap->count() == 1) {
        const KalGeSegment2d* only = cap->segmentAt(0);
        return only != nullptr && only->curvePtr() != nullptr && !only->isLine();
    }
    const KalGeSegment2d* firstSegment = cap->firstSegment();
    const KalGeSegment2d* lastSegment = cap->lastSegment();
    if (firstSegment == nullptr || lastSegment == nullptr) {
        return false;
    }
    const ZyGePoint2d first = firstSegment->startPoint();
    const ZyGePoint2d last = lastSegment->endPoint();
    // A cap that returns to its start has no chord to measure against.
    if (first.isEqualTo(last)) {
        return false;
    }
    const ZyGeLineSeg2d chord(first, last);
    // Starts at 1 because the start of segment 0 is an end of the chord itself; the starts of the
    // later segments are the inner vertices.
    for (int index = 1; index < cap->count(); ++index) {
        const KalGeSegment2d* segment = cap->segmentAt(index);
        if (segment == nullptr) {
            return false;
        }
        if (!chord.isOn(segment->startPoint())) {
            return true;
        }
    }
    return false;
}

// A null cap counts as well formed, and so does an empty map.
bool KalOesu::isWellFormed(const KalOesCapMap& caps)
{
    return std::all_of(caps.begin(), caps.end(), [](const auto& entry) {
        return entry.second == nullptr || KalDbEndcapUtils::isWellFormedCap(*entry.second);
    });
}

// How far the caps reach towards negative x, at the size they take on the wall. The map's keys are
// component indices of `style`; components without a position or a cap are passed over. The result
// starts at zero and can only go down, so it is 0 when no cap reaches to the left.
double KalOesu::getLeftMostPnt(const KalOesCapMap& caps, const KalDbWallStyle& style, double instanceWidth)
{
    double leftMost = 0.0;
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalWallStyleComp* component = style.getComponentAt(index);
        if (component == nullptr || component->position() == nullptr) {
            continue;
        }
        const double width = std::fabs(component->position()->width(instanceWidth));
        const auto found = caps.find(static_cast<std::uint32_t>(index));
        if (found == caps.end() || found->second == nullptr) {
            continue;
        }
        const KalGePolyline2d& cap = *found->second;
        // An empty cap gets both ends at the origin, so its height is zero and the check below
        // skips it.
        const ZyGePoint2d start = cap.isEmpty() ? ZyGePoint2d::kOrigin : cap.startPoint();
        const ZyGePoint2d end = cap.isEmpty() ? ZyGePoint2d::kOrigin : cap.endPoint();
        const double height = end.y - start.y;
        // The height is the divisor of the scale further down, so a cap whose ends lie level has
        // to be left out.
        if (std::fabs(height) <= ZyGeContext::gTol.equalPoint()) {
            continue;
        }
        // The legs that run back along the wall from either end are not part of the cap's own reach.
        KalGePolyline2d trimmed(cap);
        // Clipping changes the polyline, hence the copy; the cap in the map stays whole. The
        // height was taken from the untrimmed ends, so trimming does not alter the scale.
        trimmed.clipStart(ZyGeLine2d(start, ZyGeVector2d::kXAxis));
        trimmed.clipEnd(ZyGeLine2d(end, -ZyGeVector2d::kXAxis));
        ZyGePoint2d lowest;
        ZyGePoint2d highest;
        trimmed.extent(lowest, highest);
        // Scales the cap from its drawn height to the component's width. A cap from (0,0) to (0,4)
        // that reaches x = -1, on a component 100 wide, gives -1 * 100 / 4 = -25.
        leftMost = std::min(leftMost, lowest.x * width / height);
    }
    return leftMost;
}
