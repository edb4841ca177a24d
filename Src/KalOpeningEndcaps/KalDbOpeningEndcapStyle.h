// An opening endcap style: a named record of the drawing's "KAL_OPENING_ENDCAP_STYLES" dictionary that says
// which wall endcap styles wrap a wall's components around the start jamb, end jamb, sill and head of an
// opening. Wall styles name one per kind of opening; an opening's anchor may name its own.
#pragma once

#include "KalOpeningEndcaps/KalImpOpeningEndcapStyle.h"

#include "Dictionaries/KalDbDictRecord.h"

#include <memory>

class KalStreamHosk;

class KalDbOpeningEndcapStyle : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbOpeningEndcapStyle);

    KalDbOpeningEndcapStyle();
    explicit KalDbOpeningEndcapStyle(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpOpeningEndcapStyle* oecsImp() { return impAs<KalImpOpeningEndcapStyle>(); }
    const KalImpOpeningEndcapStyle* oecsImp() const { return impAs<KalImpOpeningEndcapStyle>(); }

    const ZyDbObjectId& startingEndcapId() const { return oecsImp()->startingEndcapId(); }
    const ZyDbObjectId& endingEndcapId() const { return oecsImp()->endingEndcapId(); }
    const ZyDbObjectId& sillEndcapId() const { return oecsImp()->sillEndcapId(); }
    const ZyDbObjectId& headEndcapId() const { return oecsImp()->headEndcapId(); }
    [[nodiscard]] Hosk::ErrorStatus setStartingEndcapId(ZyDbObjectId id) { return oecsImp()->setStartingEndcapId(id); }
    [[nodiscard]] Hosk::ErrorStatus setEndingEndcapId(ZyDbObjectId id) { return oecsImp()->setEndingEndcapId(id); }
    [[nodiscard]] Hosk::ErrorStatus setSillEndcapId(ZyDbObjectId id) { return oecsImp()->setSillEndcapId(id); }
    [[nodiscard]] Hosk::ErrorStatus setHeadEndcapId(ZyDbObjectId id) { return oecsImp()->setHeadEndcapId(id); }
    [[nodiscard]] Hosk::ErrorStatus setAllEndcaps(ZyDbObjectId start, ZyDbObjectId end, ZyDbObjectId sill,
                                                  ZyDbObjectId head)
    {
        return oecsImp()->setAllEndcaps(start, end, sill, head);
    }
    void getAllEndcaps(ZyDbObjectId& start, ZyDbObjectId& end, ZyDbObjectId& sill, ZyDbObjectId& head) const
    {
        oecsImp()->getAllEndcaps(start, end, sill, head);
    }
    std::uint32_t capCount() const { return oecsImp()->capCount(); }

    // Draws a short sample wall with one opening that this style wraps, in the wall style that shows it best;
    // with drawNothing, without a drawing or without a stream nothing is drawn and the answer is true. A
    // sample that cannot be made draws the defect sign and answers false. The drawing keeps no live sample
    // and no undo step.
    bool drawSample(KalStreamHosk* stream, bool drawNothing) const;
    // A style has no sample object of its own.
    std::unique_ptr<KalDbObject> getSample() const { return nullptr; }

    // A change of an endcap style that this style names marks the style modified, so that the walls that use
    // it hear of it.
    void message(int kind, const ZyDbObject* sender, int relationKind) override;

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
