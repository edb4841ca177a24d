// The draw data of every wall representation for one draw: the wall, its open style and display properties,
// its coordinate system and the materials of its components.
#pragma once

#include "Display/KalDispMaterialInfo.h"
#include "Display/KalDispRepTData.h"

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"

#include <vector>

class KalDbDispProps;
class KalDbWall;
class KalDbWallStyle;
class KalStreamHosk;

class KalDispRepTDataWall : public KalDispRepTData {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataWall);

    KalDispRepTDataWall() = default;
    ~KalDispRepTDataWall() override;

    KalStreamHosk* stream = nullptr;
    // Drawn through a const entity; the wall's plan and body caches change while it draws.
    KalDbWall* wall = nullptr;
    // Open for read from preDraw to postDraw.
    KalDbWallStyle* style = nullptr;
    ZyGeMatrix3d ecs;
    ZyGeMatrix3d ecsInverse;
    // The stream is dragging: only the quick graphics are drawn.
    bool quick = false;
    // Open for read from preDraw to postDraw; null for a wall that awaits its first cleanup.
    KalDbDispProps* displayProps = nullptr;
    // One per style component, with the wall's material overrides applied.
    std::vector<ZyDbObjectId> componentMaterials;
    ZyDbObjectId shrinkWrapMaterial;
    // Where each component's material comes from, for the marker scopes around its graphics; one per style
    // component, marked overridden where the wall assigns its own material.
    std::vector<KalDispMaterialInfo> componentMaterialInfos;
    KalDispMaterialInfo shrinkWrapMaterialInfo;

    // Forgets the material records, at the end of a draw.
    void cleanUpGsMarkerTransientData();
};
