// An edit entity that shows a 2D profile in the drawing for the user to reshape: the profile lies in the XY
// plane of the entity's coordinate system. An in-place editor makes one per part it edits, reads the profile
// back after each change and replaces it when the edited entity changes.
//
// The editing context and constraint tell the grip machinery what the user may do to the profile; the
// editors give their own numbers. An insertion point, when used, is a point of the profile that the grips
// keep.
#pragma once

#include "Objects/KalDbGeo.h"
#include "Objects/KalImpGeo.h"
#include "Profiles/KalGeProfile.h"

#include <cstdint>
#include <memory>

class ZyGeMatrix3d;

class KalImpEditInPlaceProfile : public KalImpGeo {
public:
    KAL_DECLARE_MEMBERS(KalImpEditInPlaceProfile);

    enum Parameter : std::int32_t {
        kBaseProfileParam = 20,
        kUsesInsertionPointParam = 21,
        kEditingContextParam = 22,
        kEditingConstraintParam = 23,
    };

    KalImpEditInPlaceProfile();
    KalImpEditInPlaceProfile(const KalImpEditInPlaceProfile& other);
    KalImpEditInPlaceProfile& operator=(const KalImpEditInPlaceProfile&) = delete;
    ~KalImpEditInPlaceProfile() override;

    const KalGeProfile* baseProfilePtr() const { return &m_baseProfile; }
    void setBaseProfile(const KalGeProfile& profile);
    bool usesInsertionPoint() const { return m_usesInsertionPoint; }
    void setUsesInsertionPoint(bool uses);
    std::int32_t editingContext() const { return m_editingContext; }
    void setEditingContext(std::int32_t context);
    std::int32_t editingConstraint() const { return m_editingConstraint; }
    void setEditingConstraint(std::int32_t constraint);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalGeProfile m_baseProfile;
    bool m_usesInsertionPoint = true;
    std::int32_t m_editingContext = 0;
    std::int32_t m_editingConstraint = 0;
};

class KalDbEditInPlaceProfile : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbEditInPlaceProfile);

    KalDbEditInPlaceProfile();
    ~KalDbEditInPlaceProfile() override;

    KalImpEditInPlaceProfile* editProfileImp() { return impAs<KalImpEditInPlaceProfile>(); }
    const KalImpEditInPlaceProfile* editProfileImp() const { return impAs<KalImpEditInPlaceProfile>(); }

    // The profile in the entity's own coordinates.
    const KalGeProfile* baseProfilePtr() const { return editProfileImp()->baseProfilePtr(); }
    void setBaseProfile(const KalGeProfile& profile) { editProfileImp()->setBaseProfile(profile); }
    // A copy of the profile, and the coordinate system that places it.
    void getBaseProfile(KalGeProfile& profile, ZyGeMatrix3d& ecs) const
    {
        profile = *baseProfilePtr();
        ecs = this->ecs();
    }
    bool usesInsertionPoint() const { return editProfileImp()->usesInsertionPoint(); }
    void setUsesInsertionPoint(bool uses) { editProfileImp()->setUsesInsertionPoint(uses); }
    std::int32_t editingContext() const { return editProfileImp()->editingContext(); }
    void setEditingContext(std::int32_t context) { editProfileImp()->setEditingContext(context); }
    std::int32_t editingConstraint() const { return editProfileImp()->editingConstraint(); }
    void setEditingConstraint(std::int32_t constraint) { editProfileImp()->setEditingConstraint(constraint); }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalEditInPlaceProfile {
public:
    // A new edit entity in the drawing's current space showing the profile placed by the matrix; closed on
    // return. eNoDatabaseOrParent without a drawing, else the status of appending it.
    [[nodiscard]] static Hosk::ErrorStatus convertGeProfileToEditInPlaceProfile(const KalGeProfile& profile,
                                                                                ZyDbDatabase* database,
                                                                                const ZyGeMatrix3d& placement,
                                                                                ZyDbObjectId& id);
};
