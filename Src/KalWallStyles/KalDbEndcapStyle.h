// An endcap style: a named record of the drawing's "KAL_ENDCAP_STYLES" dictionary that closes the free ends
// of walls, one cap outline per wall-style component. Wall styles name a default one, walls override it per
// end, and opening endcap styles name them for jambs, sills and heads.
#pragma once

#include "KalWallStyles/KalImpEndcapStyle.h"

#include "Dictionaries/KalDbDictRecord.h"

class KalDbEndcapStyle : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbEndcapStyle);

    KalDbEndcapStyle();
    explicit KalDbEndcapStyle(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpEndcapStyle* endcapStyleImp() { return impAs<KalImpEndcapStyle>(); }
    const KalImpEndcapStyle* endcapStyleImp() const { return impAs<KalImpEndcapStyle>(); }

    int numCaps() const { return endcapStyleImp()->numCaps(); }
    [[nodiscard]] Hosk::ErrorStatus addCap(std::unique_ptr<KalGePolyline2d>& outline, std::int32_t component)
    {
        return endcapStyleImp()->addCap(outline, component);
    }
    [[nodiscard]] Hosk::ErrorStatus insertCapAt(int position, std::unique_ptr<KalGePolyline2d>& outline,
                                                std::int32_t component)
    {
        return endcapStyleImp()->insertCapAt(position, outline, component);
    }
    [[nodiscard]] Hosk::ErrorStatus removeCapAt(int position) { return endcapStyleImp()->removeCapAt(position); }
    KalGePolyline2d* getCapAt(int position) const { return endcapStyleImp()->getCapAt(position); }
    bool findCapIndexForComponent(std::int32_t component, int& position) const
    {
        return endcapStyleImp()->findCapIndexForComponent(component, position);
    }
    std::int32_t componentIndex(int position) const { return endcapStyleImp()->componentIndex(position); }
    double capLengthAt(int position) const { return endcapStyleImp()->capLengthAt(position); }
    double capWidthAt(int position) const { return endcapStyleImp()->capWidthAt(position); }
    double returnOffset() const { return endcapStyleImp()->returnOffset(); }
    void setReturnOffset(double offset) { endcapStyleImp()->setReturnOffset(offset); }

    // Draws the caps as the style's sample, stacked downwards from y = 0 in their own frames; with
    // drawNothing set nothing is drawn. Always true.
    bool drawSample(KalStreamHosk& stream, bool drawNothing) const
    {
        return endcapStyleImp()->drawSample(stream, drawNothing);
    }

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
