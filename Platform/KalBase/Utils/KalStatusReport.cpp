#include "Utils/KalStatusReport.h"

#include "HoskFormat.h"
#include "ZyDbPrintSink.h"

namespace Kal {

std::wstring statusReportText(Hosk::ErrorStatus status)
{
    return Hosk::format(L"The operation failed with status %d.", static_cast<int>(status));
}

void rxErrorMsg(Hosk::ErrorStatus status)
{
    ZyDbPrintSink::print(statusReportText(status) + L"\n");
}

void rxErrorAlert(Hosk::ErrorStatus status)
{
    ZyDbPrintSink::alert(statusReportText(status));
}

} // namespace Kal
