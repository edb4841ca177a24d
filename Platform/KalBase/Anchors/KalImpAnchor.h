// The implementation base of anchors: the placement rules by which an anchored entity follows its host.
//
// An anchor is a database object owned by its entity and cloned with it. It computes the entity's coordinate
// system (updateEcs) from the host in whatever state of opening both are, also erased, and decides what
// becomes of the entity's own moves: setLocation, setRotation and transformBy are delegated to it, and it may
// ignore them.
#pragma once

#include "Objects/KalImpObj.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

class KalDbGeo;

// The placement that an anchor computes for its entity: origin, axes and the mark that asks for an update.
struct KalEcsData {
    ZyGePoint3d origin;
    ZyGeVector3d xAxis = ZyGeVector3d::kXAxis;
    ZyGeVector3d yAxis = ZyGeVector3d::kYAxis;
    ZyGeVector3d zAxis = ZyGeVector3d::kZAxis;
    bool updatePending = true;
    // The implementation of the anchored entity.
    KalDbGeo* entity = nullptr;

    ZyGeMatrix3d matrix() const;
};

class KalImpAnchor : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalImpAnchor);

    // Computes the entity's placement. eNotApplicable when the anchor cannot place it (no host, no curve).
    [[nodiscard]] virtual Hosk::ErrorStatus updateEcs(KalEcsData& data) const;
    // The entity is asked to lie at the point: the anchor takes what it can of it.
    [[nodiscard]] virtual Hosk::ErrorStatus setLocation(const ZyGePoint3d& location, KalEcsData& data);
    [[nodiscard]] virtual Hosk::ErrorStatus setRotation(double rotation, KalEcsData& data);
    // The entity is moved by a transform; the default moves it by as much as setLocation allows.
    [[nodiscard]] virtual Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform, KalEcsData& data);
    // hostMirrored: the host was mirrored (the entity follows it); otherwise the entity alone was.
    [[nodiscard]] virtual Hosk::ErrorStatus mirrorParams(bool hostMirrored, KalDbGeo* entity,
                                                         const ZyGeMatrix3d& transform);
    // The parameters that give the same placement on the host's reversed curve.
    virtual void reverseParams();

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
