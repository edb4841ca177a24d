// The anchor of an entity to a curve of its host (a wall's centre curve): the entity's box is placed along the
// curve, across it and up the host's normal by the three axis placements, then turned about the host's normal
// and flipped. The arithmetic of each axis is in KalCurveAnchorRules.h.
//
// The hooks say what the host and the entity measure: the box of the entity in its own coordinates, the base
// curve, and the width and thickness that the Y and Z datums use. A host that is not a placed entity of the
// base library has no base curve unless a subclass gives one.
#pragma once

#include "Anchors/KalAnchorToCurveAxes.h"
#include "Anchors/KalImpAnchorToRef.h"

#include <memory>

class KalDbGeo;
class ZyDbCurve;
class ZyDbExtents;
class ZyGeCurve3d;

class KalImpAnchorEntToCurve : public KalImpAnchorToRef {
public:
    KAL_DECLARE_MEMBERS(KalImpAnchorEntToCurve);

    enum Parameter : std::int32_t {
        kFlipXParam = 1,
        kFlipYParam = 2,
        kFlipZParam = 3,
        kRotationParam = 4,
        kConstrainParam = 5,
    };

    KalImpAnchorEntToCurve();
    KalImpAnchorEntToCurve(const KalImpAnchorEntToCurve& other);
    KalImpAnchorEntToCurve& operator=(const KalImpAnchorEntToCurve&) = delete;

    ZyDbObjectId curveId() const { return singleReferenceId(); }
    void setCurveId(ZyDbObjectId curveId) { setSingleReference(curveId); }

    KalAnchorToCurveX& anchorX() { return m_x; }
    KalAnchorToCurveY& anchorY() { return m_y; }
    KalAnchorToCurveZ& anchorZ() { return m_z; }
    const KalAnchorToCurveX& anchorX() const { return m_x; }
    const KalAnchorToCurveY& anchorY() const { return m_y; }
    const KalAnchorToCurveZ& anchorZ() const { return m_z; }

    bool flipX() const { return m_flipX; }
    bool flipY() const { return m_flipY; }
    bool flipZ() const { return m_flipZ; }
    void setFlipX(bool flip) { setField(m_flipX, flip, desc(), kFlipXParam); }
    void setFlipY(bool flip) { setField(m_flipY, flip, desc(), kFlipYParam); }
    void setFlipZ(bool flip) { setField(m_flipZ, flip, desc(), kFlipZParam); }
    // About the host's normal, in radians.
    double rotation() const { return m_rotation; }
    void setRotation(double rotation) { setField(m_rotation, rotation, desc(), kRotationParam); }
    // On by default: the box is kept within the curve at placement; the stored distance stays as it is.
    bool constrainInsideCurve() const { return m_constrainInside; }
    // Asserts nothing, as callers set it on anchors that are open for read.
    void setConstrainInsideCurve(bool constrain) { m_constrainInside = constrain; }

    // The hooks.
    [[nodiscard]] virtual Hosk::ErrorStatus getEntityExtents(const KalDbGeo* entity, ZyDbExtents& extents) const;
    virtual std::unique_ptr<ZyGeCurve3d> getAnchorBaseCurve(const ZyDbCurve* host) const;
    virtual double curveWidth(const ZyDbCurve* host) const;
    virtual double curveThickness(const ZyDbCurve* host) const;

    // The host, used as it is in whatever state; null when the reference names no host.
    const ZyDbCurve* referencedCurve() const;

    [[nodiscard]] Hosk::ErrorStatus updateEcs(KalEcsData& data) const override;
    [[nodiscard]] Hosk::ErrorStatus setLocation(const ZyGePoint3d& location, KalEcsData& data) override;
    // As the two-argument form; with keepInside the stored distance is one that keeps the box within the curve,
    // without it a straight curve is taken as its whole line, so the box may lie before its start or past its end.
    [[nodiscard]] virtual Hosk::ErrorStatus setLocation(const ZyGePoint3d& location, KalEcsData& data, bool keepInside);
    [[nodiscard]] Hosk::ErrorStatus setRotation(double rotation, KalEcsData& data) override;
    // Ignored while the host is among the running command's objects: the host moves the entity then.
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform, KalEcsData& data) override;
    [[nodiscard]] Hosk::ErrorStatus mirrorParams(bool hostMirrored, KalDbGeo* entity,
                                                 const ZyGeMatrix3d& transform) override;
    void reverseParams() override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalAnchorToCurveX m_x;
    KalAnchorToCurveY m_y;
    KalAnchorToCurveZ m_z;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_flipZ = false;
    double m_rotation = 0.0;
    bool m_constrainInside = true;
};
