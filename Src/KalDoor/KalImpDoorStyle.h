// The data of a door style: the kind of door (one of the door types), the outline of its opening (an opening
// shape, or a custom profile definition), the section sizes of frame, stop and panel, the glass thickness, and
// the materials of the five door components. Lengths are drawing units; the frame width runs along the wall, the
// frame and stop depths across it.
#pragma once

#include "KalOpening/KalImpOpenFillerStyle.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalUtilities/KalArch.h"

#include "ZyDbObjectId.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class KalImpDoorStyle : public KalImpOpenFillerStyle<5> {
public:
    KAL_DECLARE_MEMBERS(KalImpDoorStyle);

    KalImpDoorStyle();

    // The numbers under which a change is recorded with the door style's class.
    enum Parameter : std::int32_t {
        kFrameWidthParam = 0,
        kFrameDepthParam = 1,
        kUseDepthOfWallParam = 2,
        kStopWidthParam = 3,
        kStopDepthParam = 4,
        kDoorThicknessParam = 5,
        kGlassThicknessParam = 6,
        kDoorTypeParam = 7,
        kDoorShapeParam = 8,
        kCustomShapeParam = 9,
        kFirstMaterialParam = 10,
    };
    // The material components, numbered as callers name them.
    enum MaterialComponent : int {
        kFrameMaterial = 1,
        kStopMaterial = 2,
        kPanelMaterial = 3,
        kGlassMaterial = 4,
        kMuntinsMaterial = 5,
    };

    double stopWidth() const { return m_stopWidth; }
    double stopDepth() const { return m_stopDepth; }
    double frameWidth() const { return m_frameWidth; }
    double frameDepth() const { return m_frameDepth; }
    bool useDepthOfWall() const { return m_useDepthOfWall; }
    double doorThickness() const { return m_doorThickness; }
    double glassThickness() const { return m_glassThickness; }
    KalArch::DoorType doorType() const { return m_doorType; }
    KalOpenShape::ShapeType doorShape() const { return m_shape; }

    // eInvalidInput for a negative size.
    [[nodiscard]] Hosk::ErrorStatus setStopWidth(double width);
    [[nodiscard]] Hosk::ErrorStatus setStopDepth(double depth);
    [[nodiscard]] Hosk::ErrorStatus setFrameDepth(double depth);
    [[nodiscard]] Hosk::ErrorStatus setGlassThickness(double thickness);
    // Any width: a negative one means the door has no frame that counts in its sizes.
    [[nodiscard]] Hosk::ErrorStatus setFrameWidth(double width);
    [[nodiscard]] Hosk::ErrorStatus setUseDepthOfWall(bool use);
    // eInvalidInput for a thickness not above the point tolerance.
    [[nodiscard]] Hosk::ErrorStatus setDoorThickness(double thickness);
    // eInvalidInput for a type beyond the last.
    [[nodiscard]] Hosk::ErrorStatus setDoorType(KalArch::DoorType type);
    // eInvalidInput for the custom shape or beyond: that comes only from setCustomShapeId. Choosing a shape drops
    // the custom profile.
    [[nodiscard]] Hosk::ErrorStatus setDoorShape(KalOpenShape::ShapeType shape);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    // The values of the registry section "DoorStyle"; a value that a setter refuses leaves the present one.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // Widths and thicknesses by the absolute X factor, depths by the absolute Y factor.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    [[nodiscard]] Hosk::ErrorStatus setNonNegative(double& field, double value, Parameter parameter);

    double m_stopWidth = 2.0;
    double m_stopDepth = 2.0;
    double m_frameWidth = 2.0;
    double m_frameDepth = 5.0;
    double m_doorThickness = 2.0;
    double m_glassThickness = 0.1;
    bool m_useDepthOfWall = true;
    KalArch::DoorType m_doorType = KalArch::kDoorSingle;
};
