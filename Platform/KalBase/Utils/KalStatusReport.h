// Reports of a failed operation's status: to the host's text window, or as an alert that the user must see.
// Callers use them where a failure is shown and the work goes on.
#pragma once

#include "HoskErrorStatus.h"

#include <string>

class ZyRxClass;

namespace Kal {

// What a status means, in a few words, for audit lines and messages; a number without a wording of its own
// gives "status N".
std::wstring rxErrorStr(Hosk::ErrorStatus status);
// The text of a report: the status by its number.
std::wstring statusReportText(Hosk::ErrorStatus status);
// Prints the report in the text window.
void rxErrorMsg(Hosk::ErrorStatus status);
// Shows the text as an alert that the user must see, through the host's sink; it never waits for an answer.
void alertBox(const std::wstring& text);
// Shows the report as an alert.
void rxErrorAlert(Hosk::ErrorStatus status);
// Prints in the text window that an object of the class could not be opened, with the status.
void printOpenFailure(Hosk::ErrorStatus status, const ZyRxClass* cls);

} // namespace Kal
