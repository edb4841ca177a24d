// The display properties of the door threshold plan display: threshold A beyond the frame's face at its depth
// and threshold B before its face at 0, each a component of its own and again for doors above and below the
// cut plane; how far each threshold reaches beyond the rough opening (its extension, along the wall) and stands
// out from the wall face (its depth), in drawing units; and whether the door follows its container's cut plane.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningSillPlan.h"

#include <string>

class KalDbDispPropsDoorThresholdPlan : public KalDbDispPropsOpeningSillPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsDoorThresholdPlan);

    enum CutPlaneIndex : int {
        kThresholdAIndex = kPieceAIndex,
        kThresholdBIndex = kPieceBIndex,
        kCutPlaneComponentCount = kCutPlanePieceCount,
    };
    enum ThresholdParameter : std::int32_t {
        kExtensionAParam = kExtensionAParameter,
        kExtensionBParam = kExtensionBParameter,
        kDepthAParam = kDepthAParameter,
        kDepthBParam = kDepthBParameter,
        kRespectCutPlaneParam = kRespectContainerCutPlaneParameter,
    };

    KalDbDispPropsDoorThresholdPlan();
    ~KalDbDispPropsDoorThresholdPlan() override;

    KalDispCompEnt* thresholdPropsA() const { return pieceA(); }
    KalDispCompEnt* thresholdPropsB() const { return pieceB(); }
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

    // Every component becomes invisible; the sizes and the switch stay.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // Depths by the magnitude of the y factor, extensions by that of the x factor.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // The base's audit and that of both cut-plane lists; answers the base's status.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
