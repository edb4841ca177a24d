// A mass element: a solid with its own coordinate system and style. The implementation works without an
// entity too, so that other objects can keep one as a sub-object (a wall's body modifier keeps its solid so);
// KalDbMassElem is the entity that holds one in a drawing.
//
// The solid is local: it stands in the element's own coordinates, and the coordinate system places it. A
// change of scale reaches the element as factors along its own axes (see KalImpGeo::transformBy), which grow
// the solid about the element's origin.
#pragma once

#include "Objects/KalImpGeo.h"

#include <memory>

class KalModelerBody;
namespace Moldex {
class Body;
}

class KalImpMassElem : public KalImpGeo {
public:
    KAL_DECLARE_MEMBERS(KalImpMassElem);

    KalImpMassElem() = default;
    KalImpMassElem(const KalImpMassElem&) = default;
    KalImpMassElem& operator=(const KalImpMassElem&) = delete;
    ~KalImpMassElem() override = default;

    // The solid in the element's own coordinates. eInvalidInput here: a plain element has no shape.
    [[nodiscard]] virtual Hosk::ErrorStatus getLocalBody(Moldex::Body& body) const;
    // The solid placed by the coordinate system. eInvalidInput when the element has no solid.
    [[nodiscard]] Hosk::ErrorStatus getBody(Moldex::Body& body) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

// A mass element whose shape is a given boundary representation.
class KalImpMassElemBRep : public KalImpMassElem {
public:
    KAL_DECLARE_MEMBERS(KalImpMassElemBRep);

    // How setBody reads the body it is given.
    enum BodyPlacement : std::int32_t {
        // The body stands in the element's own coordinates.
        kLocalBody = 0,
        // The body stands where the element is placed; it is taken back into the element's own coordinates.
        kPlacedBody = 1,
    };
    // The parameter that setBody records.
    enum Parameter : std::int32_t {
        kBodyParam = 0,
    };

    KalImpMassElemBRep();
    KalImpMassElemBRep(const KalImpMassElemBRep& other);
    KalImpMassElemBRep& operator=(const KalImpMassElemBRep&) = delete;
    ~KalImpMassElemBRep() override;

    // Takes a copy of the body as the element's solid. eInvalidInput for another placement.
    [[nodiscard]] Hosk::ErrorStatus setBody(const Moldex::Body& body, std::int32_t placement);

    // eInvalidInput when the element holds an empty body.
    [[nodiscard]] Hosk::ErrorStatus getLocalBody(Moldex::Body& body) const override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // Never null; empty until a body is set.
    std::unique_ptr<KalModelerBody> m_body;
};
