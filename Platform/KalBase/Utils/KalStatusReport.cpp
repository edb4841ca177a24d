/*
 * Turns status numbers into texts and sends reports to the print sink. rxErrorStr looks up a
 * wording in a sorted table, while statusReportText names the bare number. The printed report and
 * the alert both take their text from statusReportText, so they read the same.
 */
#include "Utils/KalStatusReport.h"

#include "HoskFormat.h"
#include "ZyDbPrintSink.h"
#include "ZyRxClass.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// One wording per number. Where a number carries several meanings (see HoskErrorStatus.h) the wording covers
// them all, because the number alone cannot tell them apart. Sorted by number.
constexpr std::array<std::pair<Hosk::ErrorStatus, const wchar_t*>, 36> kStatusTexts{{
    {Hosk::eOk, L"no error"},
    {Hosk::eNotImplemented, L"not implemented"},
    {Hosk::eNotApplicable, L"nothing found"},
    {Hosk::eInvalidInput, L"invalid input"},
    {Hosk::eOutOfMemory, L"out of memory"},
    {Hosk::eNullPointer, L"missing object or failed geometry"},
    {Hosk::eNullObjectId, L"null object reference"},
    {Hosk::eInvalidObject, L"invalid object"},
    {Hosk::eKeyNotFound, L"not found"},
    {Hosk::eDuplicateKey, L"duplicate name"},
    {Hosk::eBadIndex, L"index out of range"},
    {Hosk::eAlreadyExists, L"already exists"},
    {Hosk::eNegativeValue, L"negative value"},
    {Hosk::eUnavailable, L"not available"},
    {Hosk::eClassNotRegistered, L"class not registered"},
    {Hosk::eWrongObjectType, L"wrong object type"},
    {Hosk::eOtherDatabase, L"object of another drawing"},
    {Hosk::eNotOpenForRead, L"not open for read"},
    {Hosk::eNotOpenForWrite, L"not open for write"},
    {Hosk::eWrongClass, L"object of the wrong class"},
    {Hosk::eWasErased, L"object was erased"},
    {Hosk::eWasOpenForRead, L"object is open for read"},
    {Hosk::eWasOpenForWrite, L"object is open for write"},
    {Hosk::eWasOpenForUndo, L"object is open for undo"},
    {Hosk::eWasNotifying, L"object is sending notifications"},
    {Hosk::eOnLockedLayer, L"object is on a locked layer"},
    {Hosk::eSelfReference, L"object refers to itself"},
    {Hosk::eTextTooLong, L"text too long"},
    {Hosk::eEmptyName, L"empty name"},
    {Hosk::eVersionTooNew, L"stored version too new"},
    {Hosk::eFileNotFound, L"file not found"},
    {Hosk::eNotADrawingFile, L"not a drawing file"},
    {Hosk::eEndOfData, L"unexpected end of data"},
    {Hosk::eFileDamaged, L"file damaged"},
    {Hosk::eFileWriteError, L"file could not be written"},
    {Hosk::eFileReadError, L"file could not be read"},
}};

// The binary search in rxErrorStr needs this order, so a row put in the wrong place stops the
// build instead of making lookups miss. Two rows with the same number would still pass, and the
// search would then find the first of them.
static_assert(std::ranges::is_sorted(kStatusTexts, {}, &std::pair<Hosk::ErrorStatus, const wchar_t*>::first));

} // namespace

namespace Kal {

std::wstring rxErrorStr(Hosk::ErrorStatus status)
{
    // Finds the first row whose number is not below the status. For a number without a row that is
    // the next higher row or the end, so the end is ruled out first and the number is then
    // compared before the wording is used.
    const auto found =
        std::ranges::lower_bound(kStatusTexts, status, {}, &std::pair<Hosk::ErrorStatus, const wchar_t*>::first);
    if (found != kStatusTexts.end() && found->first == status) {
        return found->second;
    }
    return Hosk::format(L"status %d", static_cast<int>(status));
}

std::wstring statusReportText(Hosk::ErrorStatus status)
{
    // Uses the number and not the wording of rxErrorStr, so the report has the same form for every
    // status: 5 gives "The operation failed with status 5."
    return Hosk::format(L"The operation failed with status %d.", static_cast<int>(status));
}

void rxErrorMsg(Hosk::ErrorStatus status)
{
    // The line break is added here because statusReportText is shared with the alert, which shows
    // the text without one.
    ZyDbPrintSink::print(statusReportText(status) + L"\n");
}

void alertBox(const std::wstring& text)
{
    ZyDbPrintSink::alert(text);
}

void rxErrorAlert(Hosk::ErrorStatus status)
{
    // Goes through alertBox, so alerts from this module reach the sink at one place.
    alertBox(statusReportText(status));
}

void printOpenFailure(Hosk::ErrorStatus status, const ZyRxClass* cls)
{
    // A null class is reported as "unknown", so callers can pass on a class lookup that found
    // nothing.
    const std::wstring name = cls != nullptr ? cls->name() : L"unknown";
    ZyDbPrintSink::print(
        Hosk::format(L"An object of the class %s could not be opened (status %d).\n", name, static_cast<int>(status)));
}

} // namespace Kal
