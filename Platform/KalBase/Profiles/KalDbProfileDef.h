// A profile definition: a named outline kept in a drawing dictionary, which custom shapes of doors, windows and
// openings, sweeps and railings take their outlines from. Its implementation holds the outline, the insertion
// point at which users place it and the object axis along which it is extruded; the record forwards to it.
#pragma once

#include "Dictionaries/KalDbDictRecord.h"
#include "Dictionaries/KalImpDictRecord.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeProfileEnum.h"

#include "ZyGePoint2d.h"

class KalImpProfileDef : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpProfileDef);

    // The parameter numbers that the setters record.
    enum Parameter : std::int32_t {
        kProfileParam = 0,
        kInsertionPointParam = 1,
        kExtrusionDirectionParam = 2,
    };
    // A new definition's outlines are extruded along the object's Y axis.
    static constexpr KalGeProfileEnum::ExtrusionDir kDefaultDirection = KalGeProfileEnum::kExtrudeY;

    KalImpProfileDef();
    KalImpProfileDef(const KalImpProfileDef& other);
    KalImpProfileDef& operator=(const KalImpProfileDef&) = delete;
    ~KalImpProfileDef() override;

    const KalGeProfile& profile() const { return m_profile; }
    void setProfile(const KalGeProfile& profile);
    const ZyGePoint2d& insertionPoint() const { return m_insertionPoint; }
    void setInsertionPoint(const ZyGePoint2d& point);
    KalGeProfileEnum::ExtrusionDir extrusionDirection() const { return m_extrusionDirection; }
    [[nodiscard]] Hosk::ErrorStatus setExtrusionDirection(KalGeProfileEnum::ExtrusionDir direction);
    // The outline's box; false for an empty outline.
    bool getExtents(ZyGePoint2d& minimum, ZyGePoint2d& maximum) const;
    // Scales the outline and the insertion point about the origin.
    void scale(double xFactor, double yFactor);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalGeProfile m_profile;
    ZyGePoint2d m_insertionPoint;
    KalGeProfileEnum::ExtrusionDir m_extrusionDirection = kDefaultDirection;
};

class KalDbProfileDef : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbProfileDef);

    KalDbProfileDef();
    explicit KalDbProfileDef(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    const KalGeProfile& profile() const { return definition()->profile(); }
    void setProfile(const KalGeProfile& profile) { definitionForWrite()->setProfile(profile); }
    const ZyGePoint2d& insertionPoint() const { return definition()->insertionPoint(); }
    void setInsertionPoint(const ZyGePoint2d& point) { definitionForWrite()->setInsertionPoint(point); }
    KalGeProfileEnum::ExtrusionDir extrusionDirection() const { return definition()->extrusionDirection(); }
    [[nodiscard]] Hosk::ErrorStatus setExtrusionDirection(KalGeProfileEnum::ExtrusionDir direction)
    {
        return definitionForWrite()->setExtrusionDirection(direction);
    }
    bool getExtents(ZyGePoint2d& minimum, ZyGePoint2d& maximum) const
    {
        return definition()->getExtents(minimum, maximum);
    }
    void scale(double xFactor, double yFactor) { definitionForWrite()->scale(xFactor, yFactor); }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    const KalImpProfileDef* definition() const { return impAs<KalImpProfileDef>(); }
    KalImpProfileDef* definitionForWrite() { return impAs<KalImpProfileDef>(); }
};
