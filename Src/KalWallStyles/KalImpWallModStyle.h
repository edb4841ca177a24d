// The data of a wall modifier style: the profile that wall modifiers lay along a face of a component.
//
// In the profile's frame x runs along the wall and y across it. The profile starts at the origin and ends on the
// positive x axis; its x extent is the modifier's length and its y extent its depth. The modifier decides where
// it goes, on which faces, how wide and how deep.
#pragma once

#include "Dictionaries/KalImpDictRecord.h"

#include <memory>

class KalGePolyline2d;
class KalStreamHosk;

class KalImpWallModStyle : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpWallModStyle);

    enum Parameter : std::int32_t {
        kProfileParam = 0,
    };

    KalImpWallModStyle();
    KalImpWallModStyle(const KalImpWallModStyle& other);
    KalImpWallModStyle& operator=(const KalImpWallModStyle&) = delete;
    ~KalImpWallModStyle() override;

    // The profile, owned by the style; null when it has none.
    const KalGePolyline2d* componentModDef() const { return m_profile.get(); }
    // Takes the profile. eInvalidInput, with the profile left with the caller and the style unchanged, for a
    // null profile or one that breaks the profile rule.
    [[nodiscard]] Hosk::ErrorStatus setComponentModDef(std::unique_ptr<KalGePolyline2d>& profile);

    // Streams the profile, when there is one.
    bool drawSample(KalStreamHosk& stream, bool drawNothing) const;

    // The profile starts at the origin and ends on the positive x axis, beyond the tolerance.
    static bool isValidProfile(const KalGePolyline2d& profile);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    // A unit box below the x axis.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    std::unique_ptr<KalGePolyline2d> m_profile;
};
