#include "KalQjContent/KalDictQjContent.h"

#include "KalQjContent/KalDbQjContent.h"

namespace {

constexpr int kNoResource = -1;

} // namespace

ZYRX_DEFINE_MEMBERS(KalDictQjContent, KalDict, ZyRxClassSpec::shortForm(0).withResources(kNoResource, kNoResource));

KalDictQjContent::KalDictQjContent(ZyDbDatabase* database)
    : KalDict(kDictionaryName, KalDbQjContent::desc(), nullptr, true, database)
{
}
