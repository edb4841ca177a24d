// One opening (door, window, bare opening or window assembly) as a wall's opening cutter sees it: its cut body
// in the wall's coordinates, its flat outline, shape and shape sizes, its coordinate system, and what its
// anchor says (opening endcap style, mirror flags, offset across the wall).
#pragma once

#include "Moldex/Body.h"

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"

#include <array>
#include <cstdint>
#include <memory>

class KalDbGeo;
class KalDbWall;
class KalGeProfile;
class KalOpenShape;
class ZyRxClass;

class KalOesFaceData {
public:
    static constexpr int kShapeParameterCount = 5;

    KalOesFaceData();
    // Fills the data of the opening for the wall; with anchorData also its coordinate system and anchor.
    KalOesFaceData(const KalDbGeo& opening, const KalDbWall& wall, bool anchorData);
    ~KalOesFaceData();
    KalOesFaceData(const KalOesFaceData&) = delete;
    KalOesFaceData& operator=(const KalOesFaceData&) = delete;

    std::unique_ptr<Moldex::Body> cutBody;
    ZyDbObjectId openingId;
    const ZyRxClass* openingClass = nullptr;
    ZyDbObjectId styleId;
    ZyGeMatrix3d openingEcs;
    std::int32_t shapeType = 0;
    std::unique_ptr<KalGeProfile> profile;
    ZyDbObjectId openingEndcapStyleId;
    ZyDbObjectId anchorId;
    bool flipX = false;
    bool flipY = false;
    bool flipZ = false;
    // Width, height, rise, frame width and frame depth, as the opening's shape holds them.
    std::array<double, kShapeParameterCount> shapeParameters{};
    bool doorShape = false;
    std::int32_t offsetType = 0;
    std::int32_t measureToType = 0;
    double offsetDistance = 0.0;

private:
    void extractProfileFrom(KalOpenShape& shape, const KalDbGeo& opening);
    void extractShapeTypeFrom(const KalDbGeo& opening);
    void extractAnchorData(const KalDbGeo& opening);
    static bool measureToOutsideFrame(const KalDbGeo& opening);
};
