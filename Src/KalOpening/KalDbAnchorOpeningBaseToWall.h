// The opening-to-wall anchor as the drawing stores it ("KAL_ANCHOR_OPENINGBASE_TO_WALL"), and the one of window
// assemblies ("KAL_ANCHOR_WINASSEMBLY_TO_WALL").
#pragma once

#include "KalOpening/KalDbAnchorEntToWall.h"
#include "KalOpening/KalImpAnchorOpeningBaseToWall.h"

class KalDbAnchorOpeningBaseToWall : public KalDbAnchorEntToWall {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbAnchorOpeningBaseToWall);

    KalDbAnchorOpeningBaseToWall();
    explicit KalDbAnchorOpeningBaseToWall(bool noImplementation) : KalDbAnchorEntToWall(noImplementation) {}

    KalImpAnchorOpeningBaseToWall* openingAnchorImp() { return impAs<KalImpAnchorOpeningBaseToWall>(); }
    const KalImpAnchorOpeningBaseToWall* openingAnchorImp() const { return impAs<KalImpAnchorOpeningBaseToWall>(); }

    ZyDbObjectId openingEndcapStyleId() const { return openingAnchorImp()->openingEndcapStyleId(); }
    [[nodiscard]] Hosk::ErrorStatus setOpeningEndcapStyleId(ZyDbObjectId id)
    {
        return openingAnchorImp()->setOpeningEndcapStyleId(id);
    }
    // The wall endcap styles of the start and end jambs in the opening endcap style; null when it does not open.
    ZyDbObjectId startingEndcapStyle() const;
    ZyDbObjectId endingEndcapStyle() const;
    bool isWallCurveBounded() const { return openingAnchorImp()->isWallCurveBounded(); }
    void setWallCurveBounded(bool bounded) { openingAnchorImp()->setWallCurveBounded(bounded); }

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalDbAnchorWinAssemblyToWall : public KalDbAnchorOpeningBaseToWall {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbAnchorWinAssemblyToWall);

    KalDbAnchorWinAssemblyToWall();
    explicit KalDbAnchorWinAssemblyToWall(bool noImplementation) : KalDbAnchorOpeningBaseToWall(noImplementation) {}

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
