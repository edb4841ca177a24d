// The model representation of walls: the solid bodies of the wall's components, each under its boundary
// display component, and the shrink-wrap body when its component is shown. While the wall is dragged it draws
// one quick body of the whole wall.
#pragma once

#include "KalWallDisplay/KalDbDispRepWall.h"

#include <cstdint>
#include <vector>

class KalDbDispRepWallModel : public KalDbDispRepWall {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWallModel);

    KalDbDispRepWallModel() = default;
    ~KalDbDispRepWallModel() override;

    const ZyRxClass* displayPropsClass() const override;
    // In the node mode the wall's start, middle and end point, then the same at its base height along its
    // normal; eInvalidInput for an entity that is no wall.
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;

    void drawQuick(KalDispRepTDataWall& data) const override;
    void drawFull(KalDispRepTDataWall& data) const override;

    // Opening endcaps are drawn unless the drawing's settings switch them off or the model properties do;
    // properties of another class count as on.
    static bool doOpeningEndcaps(const KalDispRepTDataWall& data);
    // An extents stream that found nothing still gets the wall's box, from its origin to (length, width,
    // base height) in the wall's coordinates.
    static void validateExtents(KalDispRepTDataWall& data);
    // Inserts the value before the first greater entry unless it is present: the list stays ascending and
    // free of duplicates.
    static void insertInOrder(std::vector<std::int32_t>& values, std::int32_t value);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
