// The model display of bare openings: the outline of the opening's shape standing in the wall plane, and the
// custom blocks placed against the opening's full box (width, wall width, height). It shares the plan display's
// properties, of which it uses only the outline component.
#pragma once

#include "KalOpeningDisplay/KalDbDispRepOpening.h"

class KalDbDispRepOpeningModel : public KalDbDispRepOpening {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepOpeningModel);

    KalDbDispRepOpeningModel() = default;
    ~KalDbDispRepOpeningModel() override;

    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // The model shows the opening at its true elevation.
    ZyGeVector3d getProjectionVector(const KalDbOpeningBase& opening) const override;
    // Properties of this display keep no plan components.
    void setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const override;
    // Bodies take their materials' model appearance.
    int materialGraphicsType() const override;
    // The node snaps: the opening's two lower corners, then the same at its height along its normal.
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
