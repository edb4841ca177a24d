#include "KalUtilities/KalVOLNInterfaces.h"

int KalVOLNIfStyleCopy::copyFromStyle(const ZyRxClass* /*cls*/, const KalDbDictRecord* /*source*/,
                                      KalDbDictRecord* /*target*/)
{
    return kNothingCopied;
}

ZyDbObjectId KalVOLNIfDictStyle::createDictStyle(const ZyRxClass* /*cls*/, ZyDbDatabase* /*database*/)
{
    return {};
}
