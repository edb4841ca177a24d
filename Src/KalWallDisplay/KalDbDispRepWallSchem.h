// The schematic representation of walls: a single-line diagram of the wall's baseline, its layout mark and its
// centre line, each under its own display component. It replaces the draw sequence of the wall views; the
// style and display properties are prepared as for every wall view.
#pragma once

#include "KalWallDisplay/KalDbDispRepWall.h"

class KalDbDispRepWallSchem : public KalDbDispRepWall {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWallSchem);

    KalDbDispRepWallSchem() = default;
    ~KalDbDispRepWallSchem() override;

    const ZyRxClass* displayPropsClass() const override;
    // Always true: a wall without schematic properties draws nothing, which is what they say.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
