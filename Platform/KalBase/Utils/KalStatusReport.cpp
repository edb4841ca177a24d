#include "Utils/KalStatusReport.h"

#include "HoskFormat.h"
#include "ZyDbPrintSink.h"
#include "ZyRxClass.h"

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

void printOpenFailure(Hosk::ErrorStatus status, const ZyRxClass* cls)
{
    const std::wstring name = cls != nullptr ? cls->name() : L"unknown";
    ZyDbPrintSink::print(
        Hosk::format(L"An object of the class %s could not be opened (status %d).\n", name, static_cast<int>(status)));
}

} // namespace Kal
