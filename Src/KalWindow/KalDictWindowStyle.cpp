#include "KalWindow/KalDictWindowStyle.h"

#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"

namespace {

constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictWindowStyle, KalDict,
                    ZyRxClassSpec::shortForm(0).withResources(kWindowStyleDictName, kNoResource));

// The windows that use the styles are not a class of the module yet, so the dictionary names no user class.
KalDictWindowStyle::KalDictWindowStyle(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbWindowStyle::desc(), nullptr, true, database)
{
}
