// The mass-element entity, and the conversions between it and the implementation that other objects keep.
#pragma once

#include "MassElements/KalImpMassElem.h"
#include "Objects/KalDbGeo.h"

#include <memory>

class ZyGeMatrix3d;

class KalDbMassElem : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbMassElem);

    // A mass element of an empty boundary representation at the origin.
    KalDbMassElem();
    ~KalDbMassElem() override;

    KalImpMassElem* massElemImp() { return impAs<KalImpMassElem>(); }
    const KalImpMassElem* massElemImp() const { return impAs<KalImpMassElem>(); }

    // The solid where the entity stands. eInvalidInput when it has none.
    [[nodiscard]] Hosk::ErrorStatus getBody(Moldex::Body& body) const;
    // The solid's box in the entity's own coordinates; eNoExtents when it has no solid.
    [[nodiscard]] Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const override;

protected:
    // An entity may be given a mass element of any shape, so a reader accepts any.
    const ZyRxClass* implementationKind() const override { return KalImpMassElem::desc(); }
};

class KalMassElem {
public:
    // A copy of the element, of its class; null when that class makes no objects.
    static std::unique_ptr<KalImpMassElem> copy(const KalImpMassElem& element);
    // A copy of the entity's mass element, moved by the transform (a body modifier passes the inverse of its
    // wall's coordinate system, to keep the solid in the wall's coordinates). Null when the entity holds none.
    static std::unique_ptr<KalImpMassElem> ImpMassElemFromDbMassElem(const KalDbMassElem& entity,
                                                                     const ZyGeMatrix3d& transform);
    // A new entity, in no drawing, that holds a copy of the mass element; the caller owns it.
    static std::unique_ptr<KalDbMassElem> DbMassElemFromImpMassElem(const KalImpMassElem& element);
};
