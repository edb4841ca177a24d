// The entity-to-wall anchor as the drawing stores it ("KAL_ANCHOR_ENT_TO_WALL"). Its one reference is the wall
// (anchored-to); after an undo of the anchor, the entity is placed again by it.
#pragma once

#include "KalOpening/KalImpAnchorEntToWall.h"

#include "Anchors/KalDbAnchor.h"

class KalDbAnchorEntToWall : public KalDbAnchorEntToCurve {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbAnchorEntToWall);

    KalDbAnchorEntToWall();
    explicit KalDbAnchorEntToWall(bool noImplementation) : KalDbAnchorEntToCurve(noImplementation) {}

    KalImpAnchorEntToWall* anchorToWallImp() { return impAs<KalImpAnchorEntToWall>(); }
    const KalImpAnchorEntToWall* anchorToWallImp() const { return impAs<KalImpAnchorEntToWall>(); }

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void subClose() override;
};
