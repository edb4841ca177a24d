// The database objects of anchors. An anchor is owned by its entity; its references are reported by the
// entity, not by itself, and a change of it is a change of the entity's placement.
#pragma once

#include "Anchors/KalImpAnchor.h"
#include "Anchors/KalImpAnchorEntToCurve.h"

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"

class KalDbAnchor : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbAnchor);

    KalDbAnchor() = default;
    explicit KalDbAnchor(bool noImplementation) : KalDbObject(noImplementation) {}

    KalImpAnchor* anchorImp() { return impAs<KalImpAnchor>(); }
    const KalImpAnchor* anchorImp() const { return impAs<KalImpAnchor>(); }

    // The entity reports the anchor's references; the anchor itself reports none, so that the host lists the
    // entity and not its anchor.
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    // The references of the anchor are those of its entity.
    void recordReferencesModified() const override;
    // The implementation's references, for the entity.
    void getAnchorReferences(KalObjReferenceMap& references) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // A changed anchor places its entity again when it is committed, so that the entity's host hears of it.
    void subClose() override;
};

class KalDbAnchorToRef : public KalDbAnchor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbAnchorToRef);
    KalDbAnchorToRef();
    explicit KalDbAnchorToRef(bool noImplementation) : KalDbAnchor(noImplementation) {}

    KalImpAnchorToRef* anchorToRefImp() { return impAs<KalImpAnchorToRef>(); }
    const KalImpAnchorToRef* anchorToRefImp() const { return impAs<KalImpAnchorToRef>(); }
    ZyDbObjectId singleReferenceId() const { return anchorToRefImp()->singleReferenceId(); }
    void setSingleReference(ZyDbObjectId reference) { anchorToRefImp()->setSingleReference(reference); }
    int referenceObjectCount() const { return anchorToRefImp()->referenceObjectCount(); }
    ZyDbObjectId getReferenceObjectAt(int index) const { return anchorToRefImp()->getReferenceObjectAt(index); }
    // The one object referred to, with its place among the references; a null id at 0 when there is none.
    void getSingleReference(ZyDbObjectId& id, int& index) const
    {
        id = singleReferenceId();
        index = 0;
    }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalDbAnchorEntToCurve : public KalDbAnchorToRef {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbAnchorEntToCurve);
    KalDbAnchorEntToCurve();
    explicit KalDbAnchorEntToCurve(bool noImplementation) : KalDbAnchorToRef(noImplementation) {}

    KalImpAnchorEntToCurve* curveImp() { return impAs<KalImpAnchorEntToCurve>(); }
    const KalImpAnchorEntToCurve* curveImp() const { return impAs<KalImpAnchorEntToCurve>(); }
    ZyDbObjectId curveId() const { return curveImp()->curveId(); }
    void setCurveId(ZyDbObjectId curveId) { curveImp()->setCurveId(curveId); }
    KalAnchorToCurveX& anchorX() { return curveImp()->anchorX(); }
    KalAnchorToCurveY& anchorY() { return curveImp()->anchorY(); }
    KalAnchorToCurveZ& anchorZ() { return curveImp()->anchorZ(); }
    bool flipX() const { return curveImp()->flipX(); }
    bool flipY() const { return curveImp()->flipY(); }
    bool flipZ() const { return curveImp()->flipZ(); }
    void setFlipX(bool flip) { curveImp()->setFlipX(flip); }
    void setFlipY(bool flip) { curveImp()->setFlipY(flip); }
    void setFlipZ(bool flip) { curveImp()->setFlipZ(flip); }
    double rotation() const { return curveImp()->rotation(); }
    const ZyDbCurve* openReferencedCurve() const { return curveImp()->referencedCurve(); }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
