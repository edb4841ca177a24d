// The model display of windows: the frame as one body and, for each pane of the window type, a sash ring and a
// glass slab with the pane's custom blocks and muntins, each under its own display component. A corner window
// is drawn as one leg on each of its walls, trimmed at the bisector of the corner, and its corner frame.
//
// Coordinates: x along the window from the outside of its left jamb, y through the frame's depth, z up from
// the outside of the sill. A pane is modelled in profile space (x right, y up, its depth along +z) and stood
// up by R, the turn by +90 degrees about x that takes (x, y, z) to (x, -z, y).
#pragma once

#include "KalWindowDisplay/KalDbDispRepWindow.h"
#include "KalWindowDisplay/KalDispRepTDataWindow.h"

#include <functional>
#include <memory>

class KalGeProfile;
class KalMuntinsBlock;
class KalOpenShape;
class ZyGeLineSeg2d;

namespace Moldex {
class Body;
}

namespace KalWindowPanes {
struct Frame;
}

class KalDispRepTDataWindowModel : public KalDispRepTDataWindow {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataWindowModel);

    KalDispRepTDataWindowModel();
    ~KalDispRepTDataWindowModel() override;

    // The values that the graphics of the representation and of its frame, sash and glass depend on.
    void getSharableVariables(const KalRmCString& name, KalGiSharableVarCollection& variables) const override;
    void getSharableDepedency(std::vector<ZyDbObjectId>& objects) const override;

    // Made by the first getShapePtr of a draw, dropped by postDraw; a corner window makes it anew each time.
    std::unique_ptr<KalOpenShape> shape;
    // The pane whose sash and glass are being drawn.
    int paneNumber = 0;
    // Set by the elevation display, which cuts some panes otherwise.
    bool isElevation = false;
};

class KalDbDispRepWindowModel : public KalDbDispRepWindow {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWindowModel);

    static constexpr const wchar_t* kPreferencesSection = L"Preferences";
    static constexpr const wchar_t* kCacheWindowBodiesSetting = L"CacheWindowBodies";
    // The pane numbers that key the cached bodies and select the blocks of one pane.
    enum Pane : int {
        kLowerOrLeftPane = 1,
        kUpperOrRightPane = 2,
        kHeadPane = 3,
    };
    // Where the indication of an operable pane meets: on its left, bottom, right or top side, or at its
    // centre from the right or the left.
    enum IndicationDirection : int {
        kIndicateLeft = 0,
        kIndicateBottom = 1,
        kIndicateRight = 2,
        kIndicateTop = 3,
        kIndicateCentreFromRight = 4,
        kIndicateCentreFromLeft = 5,
    };

    // The cache switch comes from the machine's "Preferences", "CacheWindowBodies" (on by default); makes the
    // sharables.
    KalDbDispRepWindowModel();
    ~KalDbDispRepWindowModel() override;

    const ZyRxClass* transientDataType() const override;
    void viewTypeDisplayName(KalRmCString& name) const override;
    // Model bodies.
    int materialGraphicsType() const override;
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // Model properties keep no components for above or below the cut plane.
    void setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const override;
    // The frame's four corners at the sill and at the head, for node snaps.
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;

    bool cachesWindowBodies() const { return m_cacheWindowBodies; }

    // The box of the window while it is dragged, else the window type.
    bool drawNormal(KalStreamHosk* stream, KalDispRepTData& data) const override;
    void drawWindowTypeIndependentCustomBlocks(KalDispRepTData& data) const override;
    void drawFrame(KalDispRepTData& data) const override;
    KAL_WINDOW_TYPE_DRAWS

    // A corner window: the leg on its own wall, the leg on the connected wall (turned onto it and mirrored)
    // and the frame round the corner.
    bool drawOnCurrentWall(KalStreamHosk* stream, KalDispRepTData& data,
                           const KalWindowWallCornerInfo& cornerInfo) const override;
    bool drawOnConnectedWall(KalStreamHosk* stream, KalDispRepTData& data,
                             const KalWindowWallCornerInfo& cornerInfo) const override;
    bool drawCornerFrame(KalStreamHosk* stream, KalDispRepTData& data,
                         const KalWindowWallCornerInfo& cornerInfo) const override;

    virtual void drawDragging(KalDispRepTData& data) const;
    // The height of the straight part of the frame's inside, by the window's shape.
    virtual double pseudoRiseHt(KalDispRepTData& data) const;
    // One pane of outline `pane` (profile space), with its sash ring, glass, custom blocks and muntins; with
    // drawIndication the swing lines (or the arrow) of the pane as well. The offsets shorten the swing lines'
    // base side at its top and bottom.
    virtual void drawGenericWindow3D(KalGeProfile* pane, int paneNumber, KalDispRepTData& data, bool drawIndication,
                                     bool asArrow, int direction, bool clip, double topOffset,
                                     double bottomOffset) const;
    // The shape of the window in the draw data, trimmed at the corner for a corner window's leg.
    virtual KalOpenShape* getShapePtr(KalDispRepTData& data, bool trimForCorner) const;

    // The indication of an operable pane (profile space of the pane, `depth` its far face).
    virtual bool getElevationSwingPoints(const KalGeProfile& outline, int direction, ZyGePoint3d& first,
                                         ZyGePoint3d& second, ZyGePoint3d& apex, double topOffset, double bottomOffset,
                                         KalDispRepTData& data) const;
    virtual void drawElevationSwing(const KalGeProfile& outline, int direction, bool clip, double topOffset,
                                    double bottomOffset, double depth, KalDispRepTData& data) const;
    // Shortens the line to its last piece inside the outline.
    virtual void clipSwingLine(ZyGeLineSeg2d& line, const KalGeProfile& outline, KalDispRepTData& data) const;
    virtual void drawArrow(const ZyGePoint3d& start, const ZyGeVector3d& direction, double depth, double length,
                           KalDispRepTData& data) const;

    // Whether the leg being drawn lies on the window's start side.
    bool isDrawingFirstHalf(const KalDispRepTData& data) const;
    // The left, middle and right x of the sashes: inside the frame, or the span of the corner leg drawn.
    void calculateWindowPositions(KalDispRepTData& data, double& left, double& middle, double& right) const;
    // Mirrors the profile about the vertical line through the middle of its x extent.
    static void mirrorProfileAtMidX(KalGeProfile& profile);
    // Where a corner window's shape is cut off for the leg being drawn; 0 for an ordinary window.
    double getTrimWidthOfCornerWindow(KalDispRepTData& data) const;
    // The frame of a corner window: both legs' frames trimmed at the bisector and the corner post.
    bool getFrameBodyOfCornerWindow(KalDispRepTData& data, Moldex::Body& body) const;
    // The length of the first straight edge of the profile's first ring that runs straight up; 0 without one.
    static double pseudoRiseHtFromProfile(const KalGeProfile& profile);
    // The height of the straight sides of a pane.
    double getRise(KalDispRepTData& data, const KalGeProfile* pane) const;
    bool isTopWindowPane(KalDispRepTData& data, int paneNumber, const KalMuntinsBlock& block) const;
    void drawMuntinsBlock(KalDispRepTData& data, int paneNumber, const KalGeProfile& pane,
                          const KalMuntinsBlock& block) const;
    // The muntins of a block on the pane's glass outline, between the pairs of depths (profile z): as the top
    // pane's pattern says, with its gothic and radial layouts, or as the block's own pattern on any pane.
    void drawWindowTopPaneMuntinsBlock(KalDispRepTData& data, const KalGeProfile& pane, const KalMuntinsBlock& block,
                                       int depthCount, const double* depths) const;
    void drawWindowSinglePaneMuntinsBlock(KalDispRepTData& data, const KalGeProfile& pane, const KalMuntinsBlock& block,
                                          int depthCount, const double* depths) const;
    void drawWindowTopPaneMuntinsWithGothicPattern(KalDispRepTData& data, const KalGeProfile& pane,
                                                   const KalMuntinsBlock& block, int depthCount,
                                                   const double* depths) const;
    void drawWindowTopPaneMuntinsWithRadialPattern(KalDispRepTData& data, const KalGeProfile& pane,
                                                   const KalMuntinsBlock& block, int depthCount,
                                                   const double* depths) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // The frame's inside of the window being drawn (of the leg being drawn, mirrored on the connected wall) and
    // the sizes its panes are cut and placed by; false when the shape gives no inside.
    bool framePanes(KalDispRepTData& data, KalWindowPanes::Frame& panes) const;
    // The start of every pane draw: the frame drawn and its inside measured. The window's draw data, or null,
    // with nothing drawn, for data that lack the window, its style or the stream, and with the frame alone when
    // the shape gives no inside.
    KalDispRepTDataWindow* drawFrameForPanes(KalDispRepTData& data, KalWindowPanes::Frame& panes) const;

private:
    // The body of the kind and pane from the window's cache when caching applies (and, given an outline, the
    // stored body spans it), else built and handed to the cache; false when it could not be built.
    bool streamCachedBody(KalDispRepTDataWindow& data, KalArch::WindowBodyType kind, int paneNumber,
                          const std::function<bool(Moldex::Body&)>& build, const KalGeProfile* outline = nullptr) const;
    bool cachingApplies(const KalDispRepTDataWindow& data) const;
    // Cuts the profile into panes and draws each, as the window type says.
    void drawPanes(KalDispRepTData& data, KalArch::WindowType type) const;

    // A corner window switches caching off for good in the representation that draws it.
    mutable bool m_cacheWindowBodies = true;
};
