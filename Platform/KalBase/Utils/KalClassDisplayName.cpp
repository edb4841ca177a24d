#include "Utils/KalClassDisplayName.h"

#include "KalRmStringTable.h"
#include "ZyRxClass.h"
#include "ZyRxClassRecord.h"

#include <string_view>

namespace {

constexpr int kNoResource = -1;

// The name resource that the class was registered with, or kNoResource.
int nameResourceOf(const ZyRxClass& cls)
{
    const std::wstring_view name = cls.name();
    for (const ZyRxClassRecord* record : zyrxClassRecords()) {
        if (record->hasRun() && record->className() == name) {
            return record->firstResource();
        }
    }
    return kNoResource;
}

} // namespace

namespace Kal {

std::wstring classTypeToDisplayName(const ZyRxClass* cls)
{
    if (cls == nullptr) {
        return {};
    }
    const int number = nameResourceOf(*cls);
    if (number != kNoResource) {
        for (const std::wstring& module : KalRm::modules()) {
            if (const wchar_t* text = KalRm::findText(module, number)) {
                return text;
            }
        }
    }
    return cls->name();
}

} // namespace Kal
