#include "KalWindow/KalDictWindowStyle.h"

#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"

namespace {

constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictWindowStyle, KalDict,
                    ZyRxClassSpec::shortForm(0).withResources(kWindowStyleDictName, kNoResource));

KalDictWindowStyle::KalDictWindowStyle(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbWindowStyle::desc(), KalDbWindow::desc(), true, database)
{
}
