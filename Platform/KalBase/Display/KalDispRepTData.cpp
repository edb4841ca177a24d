/*
 * Registers the class and gives its sharing queries empty bodies, so a derived class overrides
 * only what it needs.
 */
#include "Display/KalDispRepTData.h"

ZYRX_DEFINE_MEMBERS(KalDispRepTData, ZyRxObject, ZyRxClassSpec::shortForm().withConstructor());

KalDispRepTData::~KalDispRepTData() = default;

void KalDispRepTData::getSharableVariables(const KalRmCString&, KalGiSharableVarCollection&) const {}

void KalDispRepTData::getSharableDepedency(std::vector<ZyDbObjectId>&) const {}
