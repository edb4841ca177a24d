// A window as the drawing stores it ("KAL_WINDOW"): an opening filler hosted in a wall, drawn from its window
// style, possibly turning the corner onto a second wall.
#pragma once

#include "KalWindow/KalImpWindow.h"

#include "KalOpening/KalDbOpenFiller.h"

class KalDbWindow : public KalDbOpenFiller {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWindow);

    KalDbWindow();
    explicit KalDbWindow(bool noImplementation) : KalDbOpenFiller(noImplementation) {}

    KalImpWindow* windowImp() { return impAs<KalImpWindow>(); }
    const KalImpWindow* windowImp() const { return impAs<KalImpWindow>(); }

    KalDbWindowStyle* openWindowStyle(ZyDb::OpenMode mode) const { return windowImp()->openWindowStyle(mode); }
    double frameWidth() const { return windowImp()->frameWidth(); }
    double frameDepth() const { return windowImp()->frameDepth(); }
    double roughHeight() const { return windowImp()->roughHeight(); }
    ZyDbObjectId getMaterialId(int component) const { return windowImp()->getMaterialId(component); }

    bool getCornerWindowFlag() const { return windowImp()->getCornerWindowFlag(); }
    void setCornerWindowFlag(bool corner) { windowImp()->setCornerWindowFlag(corner); }
    std::int32_t cornerWindowWidthMeasureType() const { return windowImp()->cornerWindowWidthMeasureType(); }
    void setCornerWindowWidthMeasureType(std::int32_t type) { windowImp()->setCornerWindowWidthMeasureType(type); }
    void getCornerWindowLegWidths(double& width1, double& width2) const
    {
        windowImp()->getCornerWindowLegWidths(width1, width2);
    }
    [[nodiscard]] Hosk::ErrorStatus setCornerWindowLegWidths(double width1, double width2)
    {
        return windowImp()->setCornerWindowLegWidths(width1, width2);
    }
    void getCornerWindowAngle(double& angle) const { windowImp()->getCornerWindowAngle(angle); }
    [[nodiscard]] Hosk::ErrorStatus setCornerWindowAngle(double angle)
    {
        return windowImp()->setCornerWindowAngle(angle);
    }
    bool isCornerAtWallStart() const { return windowImp()->isCornerAtWallStart(); }
    void setIsCornerAtWallStart(bool atStart) { windowImp()->setIsCornerAtWallStart(atStart); }
    bool isCornerWindowSample() const { return windowImp()->isCornerWindowSample(); }
    void setToCornerWindowSample(bool sample) { windowImp()->setToCornerWindowSample(sample); }

    bool supportsShadows() const { return true; }
    bool supportsGeometrySharing() const { return true; }
    // "WIND": new windows go on the layer of this key.
    const wchar_t* getLayerKey(std::wstring& key) const;

    // After a file read: the corner data of older drawings moves from the extension dictionary into the fields.
    void convertLegacyExtendData() override;

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
