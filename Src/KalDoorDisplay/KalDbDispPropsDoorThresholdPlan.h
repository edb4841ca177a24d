// The display properties of the door threshold plan display: threshold A beyond the frame's face at its depth
// and threshold B before its face at 0, each a component of its own and again for doors above and below the
// cut plane; how far each threshold reaches beyond the rough opening (its extension, along the wall) and stands
// out from the wall face (its depth), in drawing units; and whether the door follows its container's cut plane.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Objects/KalImpArray.h"

#include <memory>
#include <string>

class KalDispCompEnt;

class KalDbDispPropsDoorThresholdPlan : public KalDbDispProps {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsDoorThresholdPlan);

    enum CutPlaneIndex : int {
        kThresholdAIndex = 0,
        kThresholdBIndex = 1,
        kCutPlaneComponentCount = 2,
    };
    enum Flag : std::uint8_t { kRespectContainerCutPlane = 0x01 };
    enum Parameter : std::int32_t {
        kExtensionAParam = 0,
        kExtensionBParam = 1,
        kDepthAParam = 2,
        kDepthBParam = 3,
        kRespectCutPlaneParam = 4,
    };

    KalDbDispPropsDoorThresholdPlan();
    ~KalDbDispPropsDoorThresholdPlan() override;

    KalDispCompEnt* thresholdPropsA() const { return m_thresholdA.get(); }
    KalDispCompEnt* thresholdPropsB() const { return m_thresholdB.get(); }
    // Each null when its list is too short.
    KalDispCompEnt* thresholdPropsAAboveCutPlane() const;
    KalDispCompEnt* thresholdPropsBAboveCutPlane() const;
    KalDispCompEnt* thresholdPropsABelowCutPlane() const;
    KalDispCompEnt* thresholdPropsBBelowCutPlane() const;

    static std::wstring thresholdPropsADispCompName();
    static std::wstring thresholdPropsBDispCompName();
    static std::wstring thresholdPropsAAboveCutPlaneDispCompName();
    static std::wstring thresholdPropsBAboveCutPlaneDispCompName();
    static std::wstring thresholdPropsABelowCutPlaneDispCompName();
    static std::wstring thresholdPropsBBelowCutPlaneDispCompName();

    double thresholdExtensionA() const;
    [[nodiscard]] Hosk::ErrorStatus setThresholdExtensionA(double extension);
    double thresholdExtensionB() const;
    [[nodiscard]] Hosk::ErrorStatus setThresholdExtensionB(double extension);
    double thresholdDepthA() const;
    [[nodiscard]] Hosk::ErrorStatus setThresholdDepthA(double depth);
    double thresholdDepthB() const;
    [[nodiscard]] Hosk::ErrorStatus setThresholdDepthB(double depth);
    bool respectContainerCutPlane() const;
    [[nodiscard]] Hosk::ErrorStatus setRespectContainerCutPlane(bool respect);

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    // Every component becomes invisible; the sizes and the switch stay.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // Depths by the magnitude of the y factor, extensions by that of the x factor.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    [[nodiscard]] Hosk::ErrorStatus setSize(double& field, double value, Parameter parameter);
    // Both cut-plane lists emptied and given two invisible components each.
    void makeCutPlaneComponents(ZyDbDatabase* database);

    std::unique_ptr<KalDispCompEnt> m_thresholdA;
    std::unique_ptr<KalDispCompEnt> m_thresholdB;
    KalImpArray m_componentsAbove{L"KAL_DISPLAY_COMPONENTS_ABOVE_CUT_PLANE"};
    KalImpArray m_componentsBelow{L"KAL_DISPLAY_COMPONENTS_BELOW_CUT_PLANE"};
    double m_extensionA = 0.0;
    double m_extensionB = 0.0;
    double m_depthA = 0.0;
    double m_depthB = 0.0;
    std::uint8_t m_flags = 0;
};
