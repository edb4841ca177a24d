// A body modifier of a wall: a solid, kept as a mass element in the wall's own coordinates, that is added to,
// subtracted from or put in place of one style component. Because the mass element's coordinate system places
// the solid in the wall's coordinates, the solid moves with the wall.
#pragma once

#include "KalWallCustomGeometry/KalWallCustomGeometry.h"

#include <memory>

class KalDbMassElem;
class KalImpMassElem;
class ZyGeMatrix3d;

class KalWallCustomGeometryBody : public KalWallCustomGeometry {
public:
    KAL_DECLARE_MEMBERS(KalWallCustomGeometryBody);

    // The parameters that the setters record.
    enum Parameter : std::int32_t {
        kMassElementParam = 0,
        kBodyParam = 1,
        kMassElementFromEntityParam = 2,
    };

    KalWallCustomGeometryBody();
    KalWallCustomGeometryBody(const KalWallCustomGeometryBody& other);
    KalWallCustomGeometryBody& operator=(const KalWallCustomGeometryBody&) = delete;
    ~KalWallCustomGeometryBody() override;

    // The mass element that holds the solid; null when the record has none.
    const KalImpMassElem* massElement() const { return m_massElement.get(); }

    // The solid in the wall's coordinates: the mass element's body placed by its coordinate system.
    // eInvalidInput when the result has no faces, as always without a mass element.
    [[nodiscard]] Hosk::ErrorStatus getBody(Moldex::Body& body) const;
    // The same; the wall and its style are not needed.
    [[nodiscard]] Hosk::ErrorStatus getBody(Moldex::Body& body, const KalDbWall* wall,
                                            const KalDbWallStyle* style) const override;
    // Replaces the mass element by a boundary representation of the body, given in the wall's coordinates.
    // With recordChange the change is recorded for the listeners; readers of older drawings pass false.
    [[nodiscard]] Hosk::ErrorStatus setBody(const Moldex::Body& body, bool recordChange);
    // Replaces the mass element by a copy of the entity's, moved by the transform (the body modifier editor
    // passes the inverse of the wall's coordinate system). The copy keeps the entity's style.
    [[nodiscard]] Hosk::ErrorStatus setBodyFromMassElement(const KalDbMassElem& entity, const ZyGeMatrix3d& transform);
    // A new mass-element entity, in no drawing, that holds a copy of the mass element, with its style; the
    // caller owns it. eInvalidInput without a mass element.
    [[nodiscard]] Hosk::ErrorStatus getBodyAsMassElement(std::unique_ptr<KalDbMassElem>& entity) const;
    // Moves the mass element. eInvalidInput without one.
    [[nodiscard]] virtual Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    // Only the first factor counts: the solid is scaled uniformly about the wall's origin, so that it keeps its
    // shape and its place along the scaled wall.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A change inside the mass element is passed on as a change of the record.
    void parameterChanged(KalParamContainer& records) override;

private:
    std::unique_ptr<KalImpMassElem> m_massElement;
};
