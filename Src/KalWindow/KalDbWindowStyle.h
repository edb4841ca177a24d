// A window style as the drawing stores it ("KAL_WINDOW_STYLE"): a named record of the drawing's window style
// dictionary that every window refers to, and that windows and their displays read for the kind of window, its
// shape, section sizes, materials and corner settings.
#pragma once

#include "KalWindow/KalImpWindowStyle.h"

#include "Dictionaries/KalDbDictRecord.h"

#include <memory>

class KalDbWindow;

class KalDbWindowStyle : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWindowStyle);

    KalDbWindowStyle();
    explicit KalDbWindowStyle(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpWindowStyle* windowStyleImp() { return impAs<KalImpWindowStyle>(); }
    const KalImpWindowStyle* windowStyleImp() const { return impAs<KalImpWindowStyle>(); }

    double sashWidth() const { return windowStyleImp()->sashWidth(); }
    [[nodiscard]] Hosk::ErrorStatus setSashWidth(double width) { return windowStyleImp()->setSashWidth(width); }
    double sashDepth() const { return windowStyleImp()->sashDepth(); }
    [[nodiscard]] Hosk::ErrorStatus setSashDepth(double depth) { return windowStyleImp()->setSashDepth(depth); }
    double frameWidth() const { return windowStyleImp()->frameWidth(); }
    [[nodiscard]] Hosk::ErrorStatus setFrameWidth(double width) { return windowStyleImp()->setFrameWidth(width); }
    double frameDepth() const { return windowStyleImp()->frameDepth(); }
    [[nodiscard]] Hosk::ErrorStatus setFrameDepth(double depth) { return windowStyleImp()->setFrameDepth(depth); }
    bool useDepthOfWall() const { return windowStyleImp()->useDepthOfWall(); }
    [[nodiscard]] Hosk::ErrorStatus setUseDepthOfWall(bool use) { return windowStyleImp()->setUseDepthOfWall(use); }
    double glassThickness() const { return windowStyleImp()->glassThickness(); }
    [[nodiscard]] Hosk::ErrorStatus setGlassThickness(double thickness)
    {
        return windowStyleImp()->setGlassThickness(thickness);
    }
    KalArch::WindowType windowType() const { return windowStyleImp()->windowType(); }
    [[nodiscard]] Hosk::ErrorStatus setWindowType(KalArch::WindowType type)
    {
        return windowStyleImp()->setWindowType(type);
    }
    KalOpenShape::ShapeType windowShape() const { return windowStyleImp()->windowShape(); }
    [[nodiscard]] Hosk::ErrorStatus setWindowShape(KalOpenShape::ShapeType shape)
    {
        return windowStyleImp()->setWindowShape(shape);
    }
    ZyDbObjectId customShapeId() const { return windowStyleImp()->customShapeId(); }
    [[nodiscard]] Hosk::ErrorStatus setCustomShapeId(const ZyDbObjectId& id)
    {
        return windowStyleImp()->setCustomShapeId(id);
    }
    bool isCurrentConfigForCornerWindow() const { return windowStyleImp()->isCurrentConfigForCornerWindow(); }
    [[nodiscard]] Hosk::ErrorStatus setIsCurrentConfigForCornerWindow(bool corner)
    {
        return windowStyleImp()->setIsCurrentConfigForCornerWindow(corner);
    }
    bool getButtGlazingAtCorner() const { return windowStyleImp()->getButtGlazingAtCorner(); }
    [[nodiscard]] Hosk::ErrorStatus setButtGlazingAtCorner(bool butt)
    {
        return windowStyleImp()->setButtGlazingAtCorner(butt);
    }
    double cornerFrameWidth() const { return windowStyleImp()->cornerFrameWidth(); }
    [[nodiscard]] Hosk::ErrorStatus setCornerFrameWidth(double width)
    {
        return windowStyleImp()->setCornerFrameWidth(width);
    }
    ZyDbObjectId getMaterialId(int component) const { return windowStyleImp()->getMaterialId(component); }
    void getMaterialComponents(std::vector<int>& components, std::vector<ZyDbObjectId>& materials) const
    {
        windowStyleImp()->getMaterialComponents(components, materials);
    }
    [[nodiscard]] Hosk::ErrorStatus setMaterialComponents(const std::vector<int>& components,
                                                          const std::vector<ZyDbObjectId>& materials)
    {
        return windowStyleImp()->setMaterialComponents(components, materials);
    }

    // Whether a window of the type, or of the shape, may turn a corner: every one may.
    static bool isWindowTypeApplyForCornerWindow(KalArch::WindowType type);
    static bool isWindowShapeApplyForCornerWindow(KalOpenShape::ShapeType shape);
    // Whether windows of the type use their own leaf width: the uneven hung windows, whose sashes meet there.
    static bool hasLeaf(KalArch::WindowType type);
    static bool hasUnevenSash(KalArch::WindowType type);
    // Every window type takes every shape.
    static bool worksWith(KalArch::WindowType type, KalOpenShape::ShapeType shape);

    // Marks the style as shown by a corner-window sample; never stored.
    void setToCornerWindowSample(bool corner) { m_cornerWindowSample = corner; }
    bool isCornerWindowSample() const { return m_cornerWindowSample; }
    // A new window of this style for previews, not in the drawing, at the style's largest standard size when
    // it has any.
    std::unique_ptr<KalDbWindow> getSample() const;

    // Gives the style a space-bounding override of value 0 unless it has one.
    [[nodiscard]] Hosk::ErrorStatus ensureCanBoundSpaces();

    // After a file read: the corner settings of older drawings move from the extension dictionary into the fields.
    void convertLegacyExtendData() override;

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    [[nodiscard]] Hosk::ErrorStatus postOverridesPmfInFields(ZyDbPmfFiler* filer) override;

private:
    bool m_cornerWindowSample = false;
};
