// The bare opening as the drawing stores it ("KAL_OPENING"): a hole in a wall shaped by an opening shape or a
// custom profile, with no frame or leaves. New and older openings get a can-bound-spaces override of 0 (bounds).
#pragma once

#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpening/KalImpOpening.h"

class KalDbOpening : public KalDbOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbOpening);

    KalDbOpening();
    explicit KalDbOpening(bool noImplementation) : KalDbOpeningBase(noImplementation) {}

    KalImpOpening* openingImp() { return impAs<KalImpOpening>(); }
    const KalImpOpening* openingImp() const { return impAs<KalImpOpening>(); }

    KalOpenShape::ShapeType shapeType() const { return openingImp()->shapeType(); }
    [[nodiscard]] Hosk::ErrorStatus setShapeType(KalOpenShape::ShapeType type)
    {
        return openingImp()->setShapeType(type);
    }
    ZyDbObjectId customShapeId() const { return openingImp()->customShapeId(); }
    [[nodiscard]] Hosk::ErrorStatus setCustomShapeId(ZyDbObjectId id) { return openingImp()->setCustomShapeId(id); }
    void depth(double& depth, bool& anchored) const { openingImp()->depth(depth, anchored); }

    [[nodiscard]] Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const override
    {
        return openingImp()->getLocalExtents(extents);
    }
    // A bare opening takes no part in the host's dynamic coordinate system.
    bool participatesInDynamicUCS() const { return false; }

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    [[nodiscard]] Hosk::ErrorStatus postOverridesPmfInFields(ZyDbPmfFiler* filer) override;
};
