#include "Display/KalDispRepTData.h"

ZYRX_DEFINE_MEMBERS(KalDispRepTData, ZyRxObject, ZyRxClassSpec::shortForm().withConstructor());

KalDispRepTData::~KalDispRepTData() = default;
