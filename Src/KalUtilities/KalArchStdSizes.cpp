/*
 * Turns the standard sizes kept with a door or window style into lists and display texts, and
 * tells whether an object's own size is among them. The style decides which measures count beyond
 * width and height, and those same flags steer both the matching and the text. getStandardSizes
 * prepares the list the pickers work on: it copies the stored sizes, fills in unused measures and
 * sorts. The list functions then add one text per entry in that order, followed by the object's
 * own size with a mark if it matched nothing. The overloads that take an object id open the object
 * for reading and pass it on.
 */
#include "KalUtilities/KalArch.h"

#include "KalUtilities/KalArchStrings.h"

#include "App/QuintorApp.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalOpening/KalDbOpenFiller.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalStdSizes/KalStdSizeOpening.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"

#include "Dictionaries/KalDbDictRecord.h"
#include "Objects/KalDbObjectPointer.h"
#include "Utils/KalStatusReport.h"
#include "Utils/KalStringUtils.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr std::int8_t kPlainText = 0;

KalRmCString text(int number)
{
    return QuintorApp::sStringFromResource(number, kPlainText);
}

// What the style uses besides width and height, appended to the text.
void appendUsedMeasures(const KalStdSizeOpening& size, bool riseUsed, bool leafUsed, bool bottomSashUsed,
                        KalRmCString& out)
{
    // Scratch text, refilled for each suffix. The suffixes bring their own leading comma, so out
    // must already hold the width and height.
    KalRmCString part;
    if (riseUsed) {
        out += part.FormatMessage(text(kStdSizeRiseFormat).str(), Kal::doubleToStr(size.rise())).str();
    }
    if (leafUsed) {
        out += part.FormatMessage(text(kStdSizeLeafFormat).str(), Kal::doubleToStr(size.leaf())).str();
    }
    if (bottomSashUsed) {
        // The bottom sash has no field of its own: its measure is kept in the leaf field of the
        // size, which is why leaf() is printed under another label here.
        out += part.FormatMessage(text(kStdSizeBottomSashFormat).str(), Kal::doubleToStr(size.leaf())).str();
    }
}

// A measure that the style does not use is shown as this part of the height (rise) or of itself (leaf).
constexpr double kUnusedMeasureFraction = 1.0 / 3.0;

// What a style's sizes hold besides width and height, worked out once per call.
struct Usage {
    bool rise = false;
    bool leaf = false;
    bool bottomSash = false;
};

// Opens the style for reading twice, once in each helper. A style that cannot be opened leaves all
// three flags false, so just width and height count.
Usage usageOf(ZyDbObjectId style)
{
    Usage usage;
    KalArch::riseAndLeafUsage(style, usage.rise, usage.leaf);
    KalArch::bottomSashUsage(style, usage.bottomSash);
    return usage;
}

// The object's size as a standard size: its width, height, rise and leaf width.
std::unique_ptr<KalStdSizeOpening> currentSizeOf(const KalDbOpenFiller& filler)
{
    auto size = std::make_unique<KalStdSizeOpening>();
    static_cast<void>(size->set(filler.width(), filler.height(), filler.rise(), filler.leafWidth()));
    return size;
}

// The position found is dropped, because the callers need a yes or no. The flags tell findStdSize
// which measures the style uses.
bool isStandard(const KalDbStdSizeOpeningList& list, const KalStdSizeOpening& size, const Usage& usage)
{
    int index = -1;
    return list.findStdSize(&size, usage.rise, usage.leaf, usage.bottomSash, index);
}

KalRmCString sizeText(const KalStdSizeOpening& size, const Usage& usage)
{
    KalRmCString out;
    KalArch::formatSizeStr(size, usage.rise, usage.leaf, usage.bottomSash, out);
    return out;
}

// Takes its text by value, so the caller's copy stays without the mark.
KalRmCString markedNotStandard(KalRmCString textOfSize)
{
    textOfSize += text(kStdSizeNotStandardText).str();
    return textOfSize;
}

} // namespace

void KalArch::riseAndLeafUsage(ZyDbObjectId style, bool& riseUsed, bool& leafUsed)
{
    // Both results are cleared first, so a style that fails to open, or a record that is neither a
    // door nor a window style, reports that it uses neither measure.
    riseUsed = false;
    leafUsed = false;
    const KalDbObjectPointer<KalDbDictRecord> record(style, ZyDb::kForRead);
    if (record.openStatus() != Hosk::eOk) {
        Kal::rxErrorAlert(record.openStatus());
        return;
    }
    // The rise depends on the shape of the opening and the leaf on the door or window type, so the
    // two flags vary independently.
    if (const auto* doorStyle = KalDbDoorStyle::cast(record.object())) {
        riseUsed = KalOpenShape::shapeHasRise(doorStyle->doorShape());
        leafUsed = KalDbDoorStyle::hasLeaf(doorStyle->doorType());
    } else if (const auto* windowStyle = KalDbWindowStyle::cast(record.object())) {
        riseUsed = KalOpenShape::shapeHasRise(windowStyle->windowShape());
        leafUsed = KalDbWindowStyle::hasLeaf(windowStyle->windowType());
    }
}

void KalArch::bottomSashUsage(ZyDbObjectId style, bool& bottomSashUsed)
{
    const KalDbObjectPointer<KalDbWindowStyle> windowStyle(style, ZyDb::kForRead);
    // The status is tested first, so the style is not read unless it opened. Unlike
    // riseAndLeafUsage, a failure here raises no alert and simply gives false.
    bottomSashUsed =
        windowStyle.openStatus() == Hosk::eOk && KalDbWindowStyle::hasUnevenSash(windowStyle->windowType());
}

void KalArch::getStandardSizes(ZyDbObjectId style, KalDbStdSizeOpeningList& list)
{
    // Whatever the caller's list held is dropped, from the end so that the indexes still to be
    // visited do not shift.
    for (int index = list.stdSizeCount() - 1; index >= 0; --index) {
        static_cast<void>(list.deleteStdSizeAt(index));
    }
    {
        // The enclosing block ends these read pointers before usageOf opens the style again below.
        // A style without a stored list is no error: the list stays empty.
        const ZyDbObjectPointer<ZyDbObject> owner(style, ZyDb::kForRead);
        ZyDbObjectId listId;
        if (owner.openStatus() == Hosk::eOk &&
            KalDbStdSizeOpeningList::getFromObject(owner.object(), listId) == Hosk::eOk && !listId.isNull()) {
            const KalDbObjectPointer<KalDbStdSizeOpeningList> stored(listId, ZyDb::kForRead);
            if (stored.openStatus() == Hosk::eOk) {
                static_cast<void>(list.copyFrom(stored.object()));
            }
        }
    }
    const Usage usage = usageOf(style);
    for (int index = 0; index < list.stdSizeCount(); ++index) {
        KalStdSizeOpening* size = list.getStdSizeAt(index);
        if (size == nullptr) {
            continue;
        }
        // The change is made in the caller's copy, not in the stored list. For example, a height
        // of 84 gives a shown rise of 28.
        if (!usage.rise) {
            static_cast<void>(size->setRise(size->height() * kUnusedMeasureFraction));
        }
        // The leaf field is also left alone when the style uses a bottom sash, since it then holds
        // that measure. Otherwise a leaf of 36 becomes 12.
        if (!usage.leaf && !usage.bottomSash) {
            static_cast<void>(size->setLeaf(size->leaf() * kUnusedMeasureFraction));
        }
    }
    // Sorting comes last, once the measures are final. GetStandardSizesList numbers its texts by
    // this order and GetStandardSizeAt prepares the list again, so both depend on the same
    // sequence.
    list.sortBySize();
}

KalStdSizeOpening* KalArch::getStandardSize(const ZyDbObject* object, ZyDbObjectId& listId)
{
    // Cleared at once, so each early return hands back a null id together with the null result.
    // The id is set when a match is found.
    listId = ZyDbObjectId();
    const auto* filler = KalDbOpenFiller::cast(object);
    if (filler == nullptr) {
        return nullptr;
    }
    const ZyDbObjectPointer<ZyDbObject> style(filler->styleId(), ZyDb::kForRead);
    ZyDbObjectId storedId;
    if (style.openStatus() != Hosk::eOk ||
        KalDbStdSizeOpeningList::getFromObject(style.object(), storedId) != Hosk::eOk || storedId.isNull()) {
        return nullptr;
    }
    const KalDbObjectPointer<KalDbStdSizeOpeningList> stored(storedId, ZyDb::kForRead);
    if (stored.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    const Usage usage = usageOf(filler->styleId());
    const std::unique_ptr<KalStdSizeOpening> current = currentSizeOf(*filler);
    int index = -1;
    // The search runs on the list as stored, without the fractions that getStandardSizes fills in
    // for unused measures.
    if (!stored->findStdSize(current.get(), usage.rise, usage.leaf, usage.bottomSash, index)) {
        return nullptr;
    }
    listId = storedId;
    return stored->getStdSizeAt(index);
}

bool KalArch::GetStandardSizesList(const ZyDbObject* object, KalDbStdSizeOpeningList& list, KalStrListUnsorted& texts,
                                   ZyDbObjectId& styleId)
{
    // An object that is not an opening filler gives false and leaves list, texts and styleId
    // untouched.
    const auto* filler = KalDbOpenFiller::cast(object);
    if (filler == nullptr) {
        return false;
    }
    styleId = filler->styleId();
    const Usage usage = usageOf(styleId);
    getStandardSizes(styleId, list);
    for (int index = 0; index < list.stdSizeCount(); ++index) {
        // Texts are added without clearing the collection, so it must come in empty if its
        // positions are to equal the indexes in list.
        texts.add(sizeText(*list.getStdSizeAt(index), usage));
    }
    std::unique_ptr<KalStdSizeOpening> current = currentSizeOf(*filler);
    if (!isStandard(list, *current, usage)) {
        // The text is made before the append, because appendStdSize is given the owning pointer
        // itself and may empty it.
        const KalRmCString currentText = sizeText(*current, usage);
        // The text is added only if the size went in, which keeps the two collections equally
        // long.
        if (list.appendStdSize(current) == Hosk::eOk) {
            texts.add(markedNotStandard(currentText));
        }
    }
    return true;
}

bool KalArch::GetStandardSizesList(ZyDbObjectId object, KalDbStdSizeOpeningList& list, KalStrListUnsorted& texts,
                                   ZyDbObjectId& styleId)
{
    const KalDbObjectPointer<KalDbOpenFiller> filler(object, ZyDb::kForRead);
    return filler.openStatus() == Hosk::eOk && GetStandardSizesList(filler.object(), list, texts, styleId);
}

bool KalArch::GetCornerWindowStandardSizesList(const ZyDbObject* object, KalDbStdSizeOpeningList& list,
                                               KalStrListUnsorted& texts, ZyDbObjectId& styleId, double firstWidth,
                                               double secondWidth)
{
    // Accepts a window whose corner flag is set; for anything else it returns false before
    // touching the results.
    const auto* window = KalDbWindow::cast(object);
    if (window == nullptr || !window->getCornerWindowFlag()) {
        return false;
    }
    styleId = window->styleId();
    const Usage usage = usageOf(styleId);
    getStandardSizes(styleId, list);
    KalRmCString entryText;
    for (int index = 0; index < list.stdSizeCount(); ++index) {
        const KalStdSizeOpening& entry = *list.getStdSizeAt(index);
        // A stored size has one width, which stands for both legs: a width of 36 and a height of
        // 60 read as "36 + 36 x 60", if the numbers print that way.
        formatCornerWindowSizeStr(entry, entry.width(), entry.width(), usage.rise, usage.leaf, usage.bottomSash,
                                  entryText);
        texts.add(entryText);
    }
    auto current = std::make_unique<KalStdSizeOpening>();
    // The size object has room for one width, so it gets the first; the second survives only in
    // the text built below.
    static_cast<void>(current->set(firstWidth, window->height(), window->rise(), window->leafWidth()));
    // Stored sizes imply equal legs, so legs that differ by more than the tolerance can't be
    // standard. With 36 and 48 the search is skipped and the entry is marked, even if 36 is a
    // stored width.
    const bool equalLegs = std::abs(firstWidth - secondWidth) <= ZyGeContext::gTol.equalPoint();
    if (equalLegs && isStandard(list, *current, usage)) {
        return true;
    }
    KalRmCString currentText;
    formatCornerWindowSizeStr(*current, firstWidth, secondWidth, usage.rise, usage.leaf, usage.bottomSash, currentText);
    if (list.appendStdSize(current) == Hosk::eOk) {
        texts.add(markedNotStandard(currentText));
    }
    return true;
}

bool KalArch::GetStandardSizeAt(const ZyDbObject* object, int index, KalStdSizeOpening* size, KalRmCString& out,
                                ZyDbObjectId& styleId)
{
    const auto* filler = KalDbOpenFiller::cast(object);
    if (filler == nullptr || size == nullptr) {
        return false;
    }
    styleId = filler->styleId();
    const Usage usage = usageOf(styleId);
    KalDbStdSizeOpeningList prepared;
    getStandardSizes(styleId, prepared);
    // Valid indexes run from 0 to the count of prepared sizes less one: with three sizes, 3 gives
    // false. The styleId is already set by then, while size and out are untouched.
    if (index < 0 || index >= prepared.stdSizeCount()) {
        return false;
    }
    out = sizeText(*prepared.getStdSizeAt(index), usage);
    static_cast<void>(size->set(filler->width(), filler->height(), filler->rise(), filler->leafWidth()));
    // When the object's own size is not in the prepared list, its marked text replaces the one
    // taken from the index.
    if (!isStandard(prepared, *size, usage)) {
        out = markedNotStandard(sizeText(*size, usage));
    }
    return true;
}

bool KalArch::GetStandardSizeAt(ZyDbObjectId object, int index, KalStdSizeOpening* size, KalRmCString& out,
                                ZyDbObjectId& styleId)
{
    const KalDbObjectPointer<KalDbOpenFiller> filler(object, ZyDb::kForRead);
    return filler.openStatus() == Hosk::eOk && GetStandardSizeAt(filler.object(), index, size, out, styleId);
}

void KalArch::formatSizeStr(const KalStdSizeOpening& size, bool riseUsed, bool leafUsed, bool bottomSashUsed,
                            KalRmCString& out)
{
    // FormatMessage replaces what out held, so one string can serve many calls; the optional
    // measures are appended afterwards.
    out.FormatMessage(text(kStdSizeWidthHeightFormat).str(), Kal::doubleToStr(size.width()),
                      Kal::doubleToStr(size.height()));
    appendUsedMeasures(size, riseUsed, leafUsed, bottomSashUsed, out);
}

void KalArch::formatCornerWindowSizeStr(const KalStdSizeOpening& size, double firstWidth, double secondWidth,
                                        bool riseUsed, bool leafUsed, bool bottomSashUsed, KalRmCString& out)
{
    // The widths come from the arguments and size.width() is ignored, so that two different legs
    // can be shown.
    out.FormatMessage(text(kCornerWindowSizeFormat).str(), Kal::doubleToStr(firstWidth), Kal::doubleToStr(secondWidth),
                      Kal::doubleToStr(size.height()));
    appendUsedMeasures(size, riseUsed, leafUsed, bottomSashUsed, out);
}

bool KalArch::GetBiggestStdSizesFromList(const KalDbStdSizeOpeningList* list, double& width, double& height,
                                         double& rise, double& leaf)
{
    if (list == nullptr || list->stdSizeCount() == 0) {
        return false;
    }
    // Sizes are ranked by their shorter side: 36 x 60 beats 30 x 80, because 36 exceeds 30. The
    // four results come from that one entry and are not separate maxima.
    const KalStdSizeOpening* biggest = nullptr;
    double biggestSide = 0.0;
    // From the last, keeping only a strictly larger side: of equal ones the last wins.
    for (int index = list->stdSizeCount() - 1; index >= 0; --index) {
        const KalStdSizeOpening* size = list->getStdSizeAt(index);
        // The starting side of 0.0 means that an entry whose shorter side is zero or negative is
        // never chosen. If no entry qualifies, the function returns false and leaves the results
        // as they were.
        if (size != nullptr && std::min(size->width(), size->height()) > biggestSide) {
            biggest = size;
            biggestSide = std::min(size->width(), size->height());
        }
    }
    if (biggest == nullptr) {
        return false;
    }
    width = biggest->width();
    height = biggest->height();
    rise = biggest->rise();
    leaf = biggest->leaf();
    return true;
}
