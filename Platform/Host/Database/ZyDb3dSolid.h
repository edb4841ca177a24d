// A solid entity that holds one body of the modeler. The body is filed as its vertices and its faces'
// vertex cycles with their attributes, so that a saved solid comes back with the same faces, in order.
#pragma once

#include "ZyDbEntity.h"

#include "Moldex/Body.h"

class ZyDb3dSolid : public ZyDbEntity {
public:
    ZYRX_DECLARE_MEMBERS(ZyDb3dSolid);

    ZyDb3dSolid();
    explicit ZyDb3dSolid(Moldex::Body body);

    const Moldex::Body& body() const;
    [[nodiscard]] Hosk::ErrorStatus setBody(const Moldex::Body& body);
    bool isNull() const;
    double volume() const;

    bool subWorldDraw(ZyGiDrawContext& context) const override;
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;
    [[nodiscard]] Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // The body as version 1 filed it: vertices, then faces as cycles of vertex numbers with their attributes.
    [[nodiscard]] Hosk::ErrorStatus readItemisedBody(ZyDbPmfFiler* filer);

    Moldex::Body mBody;
};
