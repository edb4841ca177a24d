// The display properties of the window sill plan display: the sizes of the two sills (how far each reaches past
// the opening along the wall and how far its nosing stands out from the wall's face), a component for each
// sill, the same pair for windows above and below the cut plane, and whether the container's cut plane is
// followed.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Objects/KalImpArray.h"

#include <memory>
#include <string>

class KalDispCompEnt;

class KalDbDispPropsWindowSillPlan : public KalDbDispProps {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWindowSillPlan);

    enum Parameter : std::int32_t {
        kSillExtensionAParam = 0,
        kSillExtensionBParam = 1,
        kSillDepthAParam = 2,
        kSillDepthBParam = 3,
        kRespectContainerCutPlaneParam = 4,
    };
    enum Flag : std::uint8_t { kRespectContainerCutPlane = 0x01 };
    // Positions in the cut-plane lists.
    enum ComponentIndex : int {
        kSillAIndex = 0,
        kSillBIndex = 1,
        kCutPlaneComponentCount = 2,
    };

    KalDbDispPropsWindowSillPlan();
    ~KalDbDispPropsWindowSillPlan() override;

    // Drawing units.
    double sillExtensionA() const;
    double sillExtensionB() const;
    double sillDepthA() const;
    double sillDepthB() const;
    bool respectContainerCutPlane() const;
    [[nodiscard]] Hosk::ErrorStatus setSillExtensionA(double extension);
    [[nodiscard]] Hosk::ErrorStatus setSillExtensionB(double extension);
    [[nodiscard]] Hosk::ErrorStatus setSillDepthA(double depth);
    [[nodiscard]] Hosk::ErrorStatus setSillDepthB(double depth);
    [[nodiscard]] Hosk::ErrorStatus setRespectContainerCutPlane(bool respect);

    KalDispCompEnt* sillPropsA() const { return m_sillA.get(); }
    KalDispCompEnt* sillPropsB() const { return m_sillB.get(); }
    // Null when the list is shorter.
    KalDispCompEnt* sillPropsAAboveCutPlane() const;
    KalDispCompEnt* sillPropsBAboveCutPlane() const;
    KalDispCompEnt* sillPropsABelowCutPlane() const;
    KalDispCompEnt* sillPropsBBelowCutPlane() const;

    static std::wstring sillPropsADispCompName();
    static std::wstring sillPropsBDispCompName();
    static std::wstring sillPropsAAboveCutPlaneDispCompName();
    static std::wstring sillPropsBAboveCutPlaneDispCompName();
    static std::wstring sillPropsABelowCutPlaneDispCompName();
    static std::wstring sillPropsBBelowCutPlaneDispCompName();

    // Both cut-plane lists anew, with two components each set to the drawing's defaults.
    void addAboveAndBelowDisplayComponents();

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    // Depths follow the scale across the wall and extensions the scale along it, each by its size.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    [[nodiscard]] Hosk::ErrorStatus setSize(double& field, double value, Parameter parameter);

    std::unique_ptr<KalDispCompEnt> m_sillA;
    std::unique_ptr<KalDispCompEnt> m_sillB;
    double m_sillExtensionA = 0.0;
    double m_sillExtensionB = 0.0;
    double m_sillDepthA = 0.0;
    double m_sillDepthB = 0.0;
    KalImpArray m_aboveCutPlane{L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE"};
    KalImpArray m_belowCutPlane{L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE"};
    std::uint8_t m_flags = kRespectContainerCutPlane;
};
