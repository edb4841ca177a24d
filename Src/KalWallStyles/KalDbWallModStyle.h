// A wall modifier style: a named record of the drawing's "KAL_WALLMOD_STYLES" dictionary holding the profile
// that wall modifiers apply to the faces of wall components.
#pragma once

#include "KalWallStyles/KalImpWallModStyle.h"

#include "Dictionaries/KalDbDictRecord.h"

class KalDbWallModStyle : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWallModStyle);

    KalDbWallModStyle();
    explicit KalDbWallModStyle(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpWallModStyle* wallModStyleImp() { return impAs<KalImpWallModStyle>(); }
    const KalImpWallModStyle* wallModStyleImp() const { return impAs<KalImpWallModStyle>(); }

    const KalGePolyline2d* componentModDef() const { return wallModStyleImp()->componentModDef(); }
    [[nodiscard]] Hosk::ErrorStatus setComponentModDef(std::unique_ptr<KalGePolyline2d>& profile)
    {
        return wallModStyleImp()->setComponentModDef(profile);
    }

    // Draws the profile as the style's sample; with drawNothing set nothing is drawn. Always true.
    bool drawSample(KalStreamHosk& stream, bool drawNothing) const
    {
        return wallModStyleImp()->drawSample(stream, drawNothing);
    }

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
