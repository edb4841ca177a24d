// The display properties of the window sill plan display: the sizes of the two sills (how far each reaches past
// the opening along the wall and how far its nosing stands out from the wall's face), a component for each
// sill, the same pair for windows above and below the cut plane, and whether the container's cut plane is
// followed.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningSillPlan.h"

#include <string>

class KalDbDispPropsWindowSillPlan : public KalDbDispPropsOpeningSillPlan {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWindowSillPlan);

    enum SillParameter : std::int32_t {
        kSillExtensionAParam = kExtensionAParameter,
        kSillExtensionBParam = kExtensionBParameter,
        kSillDepthAParam = kDepthAParameter,
        kSillDepthBParam = kDepthBParameter,
        kRespectContainerCutPlaneParam = kRespectContainerCutPlaneParameter,
    };
    // Positions in the cut-plane lists.
    enum ComponentIndex : int {
        kSillAIndex = kPieceAIndex,
        kSillBIndex = kPieceBIndex,
        kCutPlaneComponentCount = kCutPlanePieceCount,
    };

    KalDbDispPropsWindowSillPlan();
    ~KalDbDispPropsWindowSillPlan() override;

    // Drawing units.
    double sillExtensionA() const;
    double sillExtensionB() const;
    double sillDepthA() const;
    double sillDepthB() const;
    [[nodiscard]] Hosk::ErrorStatus setSillExtensionA(double extension);
    [[nodiscard]] Hosk::ErrorStatus setSillExtensionB(double extension);
    [[nodiscard]] Hosk::ErrorStatus setSillDepthA(double depth);
    [[nodiscard]] Hosk::ErrorStatus setSillDepthB(double depth);

    KalDispCompEnt* sillPropsA() const { return pieceA(); }
    KalDispCompEnt* sillPropsB() const { return pieceB(); }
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
    using KalDbDispPropsOpeningSillPlan::addAboveAndBelowDisplayComponents;

    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    // Depths follow the scale across the wall and extensions the scale along it, each by its size.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
