// The implementation of an entity placed by its own coordinate system: an origin and three unit axes, with
// its style and its anchor.
//
// The axes are kept as they are given: they may be left-handed (a mirrored door) or upside down, so one axis
// is never rebuilt from the other two. transformBy applies the rigid or mirroring part of a transform to the
// system and hands any scale, as factors along the entity's own axes, to scaleBy.
#pragma once

#include "Objects/KalImpEnt.h"

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <cstdint>
#include <vector>

namespace Moldex {
class Body;
}

// The kinds of place in which an entity's materials are found. Stored by callers; the values are fixed.
namespace KalMaterialLocation {
enum Kind : std::int32_t {
    // The materials of the entity's style, by component.
    kStyle = 1,
};
} // namespace KalMaterialLocation

class KalImpGeo : public KalImpEnt {
public:
    KAL_DECLARE_MEMBERS(KalImpGeo);

    // The parameters that the placement setters record, as parameters of KalDbGeo.
    enum Parameter : std::int32_t {
        kLocationParam = 2,
        kEcsParam = 5,
    };

    // The coordinate system as a matrix (columns x, y, z and the origin) and its inverse.
    void getEcs(ZyGeMatrix3d& ecs) const { ecs = this->ecs(); }
    ZyGeMatrix3d ecs() const;
    ZyGeMatrix3d getEcsInverse() const;
    // Takes the system of a matrix whose columns are the axes; the axes are normalised, not orthogonalised.
    // eInvalidInput for an axis of zero length.
    [[nodiscard]] Hosk::ErrorStatus setEcs(const ZyGeMatrix3d& ecs);

    const ZyGePoint3d& location() const { return m_origin; }
    void setLocation(const ZyGePoint3d& location);
    const ZyGeVector3d& xDir() const { return m_xAxis; }
    const ZyGeVector3d& yDir() const { return m_yAxis; }
    const ZyGeVector3d& zDir() const { return m_zAxis; }
    const ZyGeVector3d& normal() const { return m_zAxis; }
    const ZyGeVector3d& direction() const { return m_xAxis; }
    // The angle of the x axis about the world z axis, from the world x axis, in [0, 2 pi).
    double rotation() const;

    // Moves the system by a world vector.
    void translateBy(const ZyGeVector3d& offset);
    // The rigid or mirroring part moves the system; the scale along each own axis goes to scaleBy. Virtual, so
    // that an entity whose geometry has a direction (a wall) can turn it on a mirroring transform.
    [[nodiscard]] virtual Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform);

    // Virtual, so that an entity that files its style itself (a wall) answers and sets its own field.
    virtual ZyDbObjectId styleId() const { return m_styleId; }
    [[nodiscard]] virtual Hosk::ErrorStatus setStyleId(ZyDbObjectId styleId);
    // Where the entity's materials are looked up: for each entry, a location kind (KalMaterialLocation) and
    // the object that holds them. An entity without materials appends nothing and answers eOk.
    [[nodiscard]] virtual Hosk::ErrorStatus getMaterialLocations(std::vector<std::int32_t>& locations,
                                                                 std::vector<ZyDbObjectId>& ids) const;
    // The solid that the entity takes up in use, clearances included; eNotApplicable for an entity without
    // one, which leaves the body alone.
    [[nodiscard]] virtual Hosk::ErrorStatus getUsageBody(Moldex::Body& body) const;
    ZyDbObjectId anchorId() const { return m_anchorId; }
    void setAnchorId(ZyDbObjectId anchorId) { m_anchorId = anchorId; }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;

protected:
    // Called after every change of the system; the entity's caches depend on it.
    virtual void onEcsModified();

private:
    void changeSystem(const ZyGePoint3d& origin, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis,
                      const ZyGeVector3d& zAxis, std::int32_t parameter);

    ZyGePoint3d m_origin;
    ZyGeVector3d m_xAxis = ZyGeVector3d::kXAxis;
    ZyGeVector3d m_yAxis = ZyGeVector3d::kYAxis;
    ZyGeVector3d m_zAxis = ZyGeVector3d::kZAxis;
    ZyDbObjectId m_styleId;
    ZyDbObjectId m_anchorId;
};
