// The display properties of walls in 3D views: the wall's display components, and whether the components are
// wrapped around the edges of openings.
#pragma once

#include "KalWallDisplay/KalDbDispPropsWall.h"

class KalDbDispPropsWallModel : public KalDbDispPropsWall {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWallModel);

    enum Parameter : std::int32_t {
        kDoOpeningEndcapsParam = 0,
    };

    KalDbDispPropsWallModel() = default;
    ~KalDbDispPropsWallModel() override;

    bool doOpeningEndcaps() const;
    [[nodiscard]] Hosk::ErrorStatus setDoOpeningEndcaps(bool on);

    // -1 for the shrink-wrap body at position 0; a boundary position repeats over the style's components, of
    // which only the first twenty count unless all are asked for.
    int findTheBoundaryIndex(int position, const KalDbWallStyle* style, bool allComponents) const override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    bool m_doOpeningEndcaps = true;
};
