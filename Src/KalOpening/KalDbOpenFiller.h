// The base of doors and windows as the drawing stores it ("KAL_OPENFILLER"). Doors and windows give the
// implementation; a change of a wall endcap style that the door or window depends on marks it modified, so that
// its wall cuts it again.
#pragma once

#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpening/KalImpOpenFiller.h"

class KalDbOpenFiller : public KalDbOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbOpenFiller);

    KalDbOpenFiller() : KalDbOpeningBase(true) {}
    explicit KalDbOpenFiller(bool noImplementation) : KalDbOpeningBase(noImplementation) {}

    KalImpOpenFiller* openFillerImp() { return impAs<KalImpOpenFiller>(); }
    const KalImpOpenFiller* openFillerImp() const { return impAs<KalImpOpenFiller>(); }

    double openPercent() const { return openFillerImp()->openPercent(); }
    [[nodiscard]] Hosk::ErrorStatus setOpenPercent(double percent) { return openFillerImp()->setOpenPercent(percent); }
    double leafWidth() const { return openFillerImp()->leafWidth(); }
    [[nodiscard]] Hosk::ErrorStatus setLeafWidth(double width) { return openFillerImp()->setLeafWidth(width); }
    bool storingRoughDimensions() const { return openFillerImp()->storingRoughDimensions(); }
    [[nodiscard]] Hosk::ErrorStatus setStoringRoughDimensions(bool rough)
    {
        return openFillerImp()->setStoringRoughDimensions(rough);
    }
    KalDbObject* openStyle(ZyDb::OpenMode mode) const { return openFillerImp()->openStyle(mode); }
    double frameDepth() const { return openFillerImp()->frameDepth(); }

    // Sets this new door or window up as the sample of its style, in the style's drawing: the drawing's
    // standard sizes and defaults, the style itself, the largest of the style's standard sizes and the layer
    // of its key. Fails only when the style cannot be taken.
    [[nodiscard]] Hosk::ErrorStatus setUpAsSampleOf(const ZyDbObject& style);

    void message(int kind, const ZyDbObject* sender, int relationKind) override;

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    [[nodiscard]] Hosk::ErrorStatus postOverridesPmfInFields(ZyDbPmfFiler* filer) override;
};
