// A hatch: a planar region of closed loops, nested by the even-odd rule, filled with a pattern that starts at
// its pattern origin. Loops and origin are in world coordinates; a pattern's angles are measured in the plane
// of the normal from the first axis the graphics give that normal. It stays one region and is drawn as such.
#pragma once

#include "ZyDbEntity.h"

#include "ZyGiPrimitives.h"

#include <vector>

class ZyDbHatch : public ZyDbEntity {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbHatch);

    ZyDbHatch();
    // The hatch of a world region as the graphics take it.
    explicit ZyDbHatch(const ZyGiHatch& hatch);

    ZyGeVector3d normal() const;
    [[nodiscard]] Hosk::ErrorStatus setNormal(const ZyGeVector3d& normal);
    ZyGePoint3d patternOrigin() const;
    [[nodiscard]] Hosk::ErrorStatus setPatternOrigin(const ZyGePoint3d& origin);
    const ZyGiHatchPattern& pattern() const;
    [[nodiscard]] Hosk::ErrorStatus setPattern(const ZyGiHatchPattern& pattern);
    const std::vector<ZyGiHatchLoop>& loops() const;
    // A loop needs three vertices at least, and no more bulges than edges (3 otherwise).
    [[nodiscard]] Hosk::ErrorStatus appendLoop(const ZyGiHatchLoop& loop);
    [[nodiscard]] Hosk::ErrorStatus removeLoops();
    // Everything at once, as the graphics take it.
    ZyGiHatch hatch() const;

    bool subWorldDraw(ZyGiDrawContext& context) const override;

    // Similarities only, mirrors included: the loops, the origin and the pattern move, turn and scale together.
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;
    [[nodiscard]] Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyGiHatch mHatch;
};
