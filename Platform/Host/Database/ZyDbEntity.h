// The base of every object that lies in a block: its layer, colour, line type, line weight and visibility,
// and the geometric operations that every entity answers (its coordinate system, transformation, extents,
// exploding into simpler entities and intersecting with another entity).
//
// Entities that an operation hands over (explode, offsets, splits) belong to the caller and lie in no drawing.
#pragma once

#include "ZyDbEntityCodes.h"
#include "ZyDbExtents.h"
#include "ZyDbObject.h"

#include <memory>
#include <string>
#include <vector>

class ZyGeMatrix3d;
class ZyGePlane;
class ZyGeVector3d;
class ZyGiDrawContext;

class ZyDbEntity : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbEntity);

    using EntityList = std::vector<std::unique_ptr<ZyDbEntity>>;

    // The block record that owns the entity; null while it lies in no block.
    ZyDbObjectId blockId() const { return ownerId(); }

    ZyDbObjectId layerId() const;
    // The layer's name, or an empty text when the layer does not open.
    std::wstring layer() const;
    [[nodiscard]] Hosk::ErrorStatus setLayer(ZyDbObjectId layerId);
    // 22 when the drawing has no layer of that name; an entity in no drawing looks in the working drawing.
    [[nodiscard]] Hosk::ErrorStatus setLayer(const wchar_t* layerName);

    // The colour index: 0 by block, 256 by layer, 1 to 255 the palette.
    std::int16_t colorIndex() const;
    [[nodiscard]] Hosk::ErrorStatus setColorIndex(std::int16_t colorIndex);

    ZyDbObjectId linetypeId() const;
    [[nodiscard]] Hosk::ErrorStatus setLinetype(ZyDbObjectId linetypeId);
    double linetypeScale() const;
    [[nodiscard]] Hosk::ErrorStatus setLinetypeScale(double scale);

    ZyDb::LineWeight lineWeight() const;
    [[nodiscard]] Hosk::ErrorStatus setLineWeight(ZyDb::LineWeight weight);

    ZyDb::Visibility visibility() const;
    [[nodiscard]] Hosk::ErrorStatus setVisibility(ZyDb::Visibility visibility);

    // The drawing's current layer, colour by layer, line type by layer, line weight by layer and scale 1. The
    // drawing is the given one, else the entity's own, else the working drawing; with none nothing changes.
    void setDatabaseDefaults(ZyDbDatabase* database = nullptr);
    // Layer, colour, line type, line type scale, line weight and visibility of the other entity.
    [[nodiscard]] Hosk::ErrorStatus setPropertiesFrom(const ZyDbEntity* other);

    // The entity's coordinate system: identity for entities in world coordinates; planar entities give the
    // frame of their normal (x = perpVector (normal), y = normal x x).
    virtual void getEcs(ZyGeMatrix3d& ecs) const;
    // Moves the entity by a matrix; 3 for a map the entity cannot follow (a singular or shearing one for an
    // arc).
    [[nodiscard]] virtual Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform);
    // A transformed copy for entities that cannot follow the map themselves; the default refuses with 1.
    [[nodiscard]] virtual Hosk::ErrorStatus getTransformedCopy(const ZyGeMatrix3d& transform,
                                                               std::unique_ptr<ZyDbEntity>& copy) const;
    // 30 when the entity has no geometry to measure.
    [[nodiscard]] virtual Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const;
    // The simpler entities that make up this one, appended; 2 for an entity that does not break down.
    [[nodiscard]] virtual Hosk::ErrorStatus explode(EntityList& parts) const;
    // Appends the points where the two entities meet; `extend` says whose curves are taken as unbounded.
    [[nodiscard]] virtual Hosk::ErrorStatus intersectWith(const ZyDbEntity* other, ZyDb::Intersect extend,
                                                          std::vector<ZyGePoint3d>& points) const;

    // Object snaps: the points the entity offers for the snap mode near the pick point, appended. The selection
    // marker names the picked piece, 0 all of them; the view transform maps world coordinates to the view's.
    // None by default.
    [[nodiscard]] virtual Hosk::ErrorStatus getOsnapPoints(ZyDb::OsnapMode mode, std::int64_t gsSelectionMark,
                                                           const ZyGePoint3d& pickPoint, const ZyGePoint3d& lastPoint,
                                                           const ZyGeMatrix3d& viewTransform,
                                                           std::vector<ZyGePoint3d>& snapPoints) const;

    // Grip editing, in world coordinates. getGripPoints appends the grips with, for each, the snap mode it
    // offers and the number of the piece of geometry it belongs to; moveGripPointsAt moves the grips named by
    // their indices in that list by the offset. An entity without grips gives none, and an index outside the
    // list is refused with 3 before anything moves.
    [[nodiscard]] virtual Hosk::ErrorStatus getGripPoints(std::vector<ZyGePoint3d>& gripPoints,
                                                          std::vector<int>& osnapModes,
                                                          std::vector<int>& geometryIds) const;
    [[nodiscard]] virtual Hosk::ErrorStatus moveGripPointsAt(const std::vector<int>& indices,
                                                             const ZyGeVector3d& offset);
    // Stretching: the points that a stretch moves when they lie in its window, and their move by the offset.
    // By default they are the grips.
    [[nodiscard]] virtual Hosk::ErrorStatus getStretchPoints(std::vector<ZyGePoint3d>& stretchPoints) const;
    [[nodiscard]] virtual Hosk::ErrorStatus moveStretchPointsAt(const std::vector<int>& indices,
                                                                const ZyGeVector3d& offset);

    // Drawing into the graphics interface, in the entity's own model coordinates; the caller has pushed the
    // placement and the properties. subWorldDraw answers true when the picture is complete and false when
    // subViewportDraw must add what depends on the viewport. The default draws nothing and answers true.
    virtual bool subWorldDraw(ZyGiDrawContext& context) const;
    virtual void subViewportDraw(ZyGiDrawContext& context) const;
    // Both, as the host draws an entity: nothing for an invisible one.
    void draw(ZyGiDrawContext& context) const;

    // Includes the write assertion, as every change of an entity's look is a change of the entity.
    void recordGraphicsModified(bool setModified = true) override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    ZyDbEntity();

    // The one way a property changes: nothing when the value is the same, else the write assertion, the new
    // value and the graphics mark. 45 when the entity lies in a drawing and is not open for write.
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus setProperty(T& field, const T& value)
    {
        if (field == value)
            return Hosk::eOk;
        if (!isWriteEnabled())
            return Hosk::eNotOpenForWrite;
        recordGraphicsModified(true);
        field = value;
        return Hosk::eOk;
    }

    // An entity on a locked layer refuses to open for write.
    bool isWriteLocked() const override;

private:
    ZyDbObjectId mLayer;
    ZyDbObjectId mLinetype;
    double mLinetypeScale = 1.0;
    std::int16_t mColorIndex = ZyDb::kColorByLayer;
    ZyDb::LineWeight mLineWeight = ZyDb::kLnWtByLayer;
    ZyDb::Visibility mVisibility = ZyDb::kVisible;
};
