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
    [[nodiscard]] Hosk::ErrorStatus
    getObjectMaterialComponentNameForDisplayComp(ZyDbObjectId displayPropsId, ZyDbObjectId displayRepId,
                                                 const KalRmCString& displayComponentName,
                                                 KalRmCString& materialComponentName) const
    {
        return windowImp()->getObjectMaterialComponentNameForDisplayComp(displayPropsId, displayRepId,
                                                                         displayComponentName, materialComponentName);
    }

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
    bool isCornerWindow(const KalWindowWallCornerInfo*& info) const { return windowImp()->isCornerWindow(info); }
    // The same answer; the corner is dropped.
    bool isCornerWindow() const
    {
        const KalWindowWallCornerInfo* info = nullptr;
        return windowImp()->isCornerWindow(info);
    }
    bool getSampleCornerInfo(const KalWindowWallCornerInfo*& info) const
    {
        return windowImp()->getSampleCornerInfo(info);
    }
    bool getOutsideCornerFrameWidth(double& currentWidth, double& connectedWidth) const
    {
        return windowImp()->getOutsideCornerFrameWidth(currentWidth, connectedWidth);
    }
    void getSampleWallWidthsForCornerWindow(double& currentWidth, double& connectedWidth) const
    {
        windowImp()->getSampleWallWidthsForCornerWindow(currentWidth, connectedWidth);
    }
    bool regenerateCornerWindow() { return windowImp()->regenerateCornerWindow(); }

    const Moldex::Body& body(KalArch::WindowBodyType kind, std::int32_t index) const
    {
        return windowImp()->body(kind, index);
    }
    [[nodiscard]] Hosk::ErrorStatus getBody(KalArch::WindowBodyType kind, std::int32_t index, Moldex::Body& body) const
    {
        return windowImp()->getBody(kind, index, body);
    }
    // Takes a body built for the kind and index; eBodyCacheRefuses when the window holds one already.
    [[nodiscard]] Hosk::ErrorStatus setBody(KalArch::WindowBodyType kind, std::int32_t index,
                                            std::unique_ptr<KalStorageBody> body) const
    {
        return const_cast<KalImpWindow*>(windowImp())->setBody(kind, index, std::move(body));
    }
    void setBodyDirty(KalArch::WindowBodyType kind, std::int32_t index) const
    {
        windowImp()->setBodyDirty(kind, index);
    }
    void setAllBodiesDirty() const { windowImp()->setAllBodiesDirty(); }

    bool supportsShadows() const { return true; }
    bool supportsGeometrySharing() const { return true; }
    // "WIND": new windows go on the layer of this key.
    const wchar_t* getLayerKey(std::wstring& key) const;

    // After a file read: the corner data of older drawings moves from the extension dictionary into the fields.
    void convertLegacyExtendData() override;

    // Whatever the window's caches hold depends on what sent a change, so every change drops them.
    void message(int kind, const ZyDbObject* sender, int relationKind) override;
    void recordForRegen() override;
    void clearRegenCache() override;

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // A copy tells the drawing which window it was copied from; a modified window drops its caches.
    void subClose() override;

private:
};
