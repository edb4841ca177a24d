/*
 * Registers the wall's draw data class and resets its material records, leaving the material ids
 * as they are.
 */
#include "KalWallDisplay/KalDispRepTDataWall.h"

ZYRX_DEFINE_MEMBERS(KalDispRepTDataWall, KalDispRepTData, ZyRxClassSpec::shortForm().withConstructor());

KalDispRepTDataWall::~KalDispRepTDataWall() = default;

void KalDispRepTDataWall::cleanUpGsMarkerTransientData()
{
    componentMaterialInfos.clear();
    shrinkWrapMaterialInfo = KalDispMaterialInfo();
}
