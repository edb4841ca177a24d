// The data of a window style: the kind of window (one of the window types), the outline of its opening (an
// opening shape, or a custom profile definition), the section sizes of frame and sash, the glass thickness, the
// materials of frame, sash, glass and muntins, and how windows of the style turn a corner of two walls. Lengths
// are drawing units; widths run along the wall, depths across it.
#pragma once

#include "KalOpening/KalImpOpenFillerStyle.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalUtilities/KalArch.h"

#include "ZyDbObjectId.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ZyDbDictionary;

class KalImpWindowStyle : public KalImpOpenFillerStyle<4> {
public:
    KAL_DECLARE_MEMBERS(KalImpWindowStyle);

    KalImpWindowStyle();

    // The numbers under which a change is recorded with the window style's class.
    enum Parameter : std::int32_t {
        kFrameWidthParam = 0,
        kFrameDepthParam = 1,
        kUseDepthOfWallParam = 2,
        kSashWidthParam = 3,
        kSashDepthParam = 4,
        kGlassThicknessParam = 5,
        kWindowTypeParam = 6,
        kWindowShapeParam = 7,
        kCustomShapeParam = 8,
        kFirstMaterialParam = 9,
        kCornerFrameWidthParam = 13,
        kButtGlazingParam = 14,
    };
    // The material components, numbered as callers name them.
    enum MaterialComponent : int {
        kFrameMaterial = 1,
        kSashMaterial = 2,
        kGlassMaterial = 3,
        kMuntinsMaterial = 4,
    };

    // Where older drawings kept the corner settings: the style record's extension dictionary, first as three
    // entries of one text each (the first key is spelled as those drawings spell it), later as one xrecord of
    // a Boolean, a Boolean and a real.
    static constexpr const wchar_t* kLegacyCornerConfigKey = L"IsCurrentConfigForCornerWinow";
    static constexpr const wchar_t* kLegacyButtGlazingKey = L"IsButtGlazingAtCorner";
    static constexpr const wchar_t* kLegacyCornerFrameWidthKey = L"CornerFrameWidth";
    static constexpr const wchar_t* kCornerXrecordKey = L"KalCornerWindowStyleXrecord";

    double sashWidth() const { return m_sashWidth; }
    double sashDepth() const { return m_sashDepth; }
    double frameWidth() const { return m_frameWidth; }
    double frameDepth() const { return m_frameDepth; }
    double glassThickness() const { return m_glassThickness; }
    bool useDepthOfWall() const { return m_useDepthOfWall; }
    // The type and shape as stored, unless the style is set up for corner windows and they do not suit one;
    // every type and shape suits one, so these are the stored values.
    KalArch::WindowType windowType() const;
    KalOpenShape::ShapeType windowShape() const;
    bool isCurrentConfigForCornerWindow() const { return m_isCornerConfig; }
    bool getButtGlazingAtCorner() const { return m_buttGlazingAtCorner; }
    double cornerFrameWidth() const { return m_cornerFrameWidth; }

    // Any width, negative included (a negative frame lies inside the opening).
    [[nodiscard]] Hosk::ErrorStatus setFrameWidth(double width);
    // eInvalidInput for a negative size.
    [[nodiscard]] Hosk::ErrorStatus setFrameDepth(double depth);
    [[nodiscard]] Hosk::ErrorStatus setSashWidth(double width);
    [[nodiscard]] Hosk::ErrorStatus setSashDepth(double depth);
    [[nodiscard]] Hosk::ErrorStatus setGlassThickness(double thickness);
    [[nodiscard]] Hosk::ErrorStatus setCornerFrameWidth(double width);
    [[nodiscard]] Hosk::ErrorStatus setUseDepthOfWall(bool use);
    [[nodiscard]] Hosk::ErrorStatus setButtGlazingAtCorner(bool butt);
    // Not recorded as a parameter change: it says what the style is being used for, not how it looks.
    [[nodiscard]] Hosk::ErrorStatus setIsCurrentConfigForCornerWindow(bool corner);
    // eInvalidInput for a number outside the window types.
    [[nodiscard]] Hosk::ErrorStatus setWindowType(KalArch::WindowType type);
    // eInvalidInput for the custom shape or beyond; a custom profile in use is let go.
    [[nodiscard]] Hosk::ErrorStatus setWindowShape(KalOpenShape::ShapeType shape);
    // Moves the corner settings of an older drawing from the record's extension dictionary into the fields,
    // and takes the entries out. A dictionary that does not open leaves the settings as they are: eOk.
    [[nodiscard]] Hosk::ErrorStatus convertLegacyCornerSettings();
    // The oldest form: the three text entries are read, then taken out, unless the xrecord is there, which
    // then holds. eInvalidInput for a null dictionary; otherwise the status of opening it for write.
    [[nodiscard]] Hosk::ErrorStatus promoteCornerWindowProperties(ZyDbDictionary* dictionary);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    [[nodiscard]] Hosk::ErrorStatus setNonNegative(double& field, double value, Parameter parameter);

    double m_sashWidth = 2.0;
    double m_sashDepth = 2.0;
    double m_frameWidth = 2.0;
    double m_frameDepth = 5.0;
    double m_glassThickness = 0.1;
    bool m_useDepthOfWall = false;
    KalArch::WindowType m_windowType = KalArch::kWindowPicture;
    bool m_isCornerConfig = false;
    bool m_buttGlazingAtCorner = true;
    double m_cornerFrameWidth = 0.0;
};
