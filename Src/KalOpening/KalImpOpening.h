// The data of a bare opening: a hole in a wall without frame or leaves, shaped by one of the opening shapes or
// by a custom profile definition. Its depth is the width of the wall that hosts it, where it sits.
#pragma once

#include "KalOpening/KalImpOpeningBase.h"
#include "KalOpeningShapes/KalOpenShape.h"

#include "ZyDbObjectId.h"

class KalDbWall;
class ZyDbExtents;

class KalImpOpening : public KalImpOpeningBase {
public:
    KAL_DECLARE_MEMBERS(KalImpOpening);

    enum Parameter : std::int32_t {
        kShapeTypeParam = 0,
        kCustomShapeParam = 1,
    };

    KalOpenShape::ShapeType shapeType() const { return m_shapeType; }
    // Only the shapes up to the hexagon can be chosen (eInvalidInput otherwise): a circle comes only from a file
    // and a custom shape from setCustomShapeId. Choosing a shape drops the custom profile.
    [[nodiscard]] Hosk::ErrorStatus setShapeType(KalOpenShape::ShapeType type);
    ZyDbObjectId customShapeId() const { return m_customShapeId; }
    // Makes the opening custom-shaped by the profile definition; eNullObjectId for a null id.
    [[nodiscard]] Hosk::ErrorStatus setCustomShapeId(ZyDbObjectId id);

    // eInvalidInput when the shape would not be valid with the rise.
    [[nodiscard]] Hosk::ErrorStatus setRise(double rise) override;
    std::unique_ptr<KalOpenShape> openShape() const override;
    [[nodiscard]] Hosk::ErrorStatus getCutBody(Moldex::Body& body, double depth, bool inWorld,
                                               ZyDbObjectId wallId) const override;

    // The wall's width where the opening sits, and whether the opening is anchored at all; 0 without a wall.
    void depth(double& depth, bool& anchored) const;
    // Centred across the wall: the box from (0, -depth / 2, 0), width by depth by height.
    [[nodiscard]] Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    // The shape and sizes of the registry section "Opening"; values a setter refuses leave the present ones.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;

private:
    KalOpenShape::ShapeType m_shapeType = KalOpenShape::kRect;
    ZyDbObjectId m_customShapeId;
};

// The first of the wall's widths at the elevation, half the height above it and the height above it that is
// not zero; the depth stays as it was when all are.
void getOpeningDepthFromWallWidth(const KalDbWall& wall, double elevation, double height, double& depth);
