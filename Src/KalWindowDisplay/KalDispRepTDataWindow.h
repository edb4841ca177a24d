// What one draw of a window keeps between preDraw, draw and postDraw: the window, its style and display
// properties, the components in effect, the custom and muntins blocks to draw, the sizes and materials, where
// the window lies against the cut plane and, for a corner window, the corner it turns.
#pragma once

#include "KalOpeningDisplay/KalCustomOpeningBlock.h"

#include "Display/KalDispCompPushPopData.h"
#include "Display/KalDispMaterialInfo.h"
#include "Display/KalDispRepTData.h"

#include "ZyDbObjectId.h"

#include <array>
#include <string>
#include <vector>

class KalDbDispProps;
class KalDbWindow;
class KalDbWindowStyle;
class KalDispCompEnt;
class KalMuntinsBlock;
class KalStreamHosk;
class KalWindowWallCornerInfo;

class KalDispRepTDataWindow : public KalDispRepTData {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataWindow);

    // The window style's material components 1 to 4: frame, sash, glass and muntins, at these places in the
    // material arrays.
    static constexpr int kMaterialCount = 4;
    static constexpr std::size_t kFrameMaterialIndex = 0;
    static constexpr std::size_t kSashMaterialIndex = 1;
    static constexpr std::size_t kGlassMaterialIndex = 2;
    static constexpr std::size_t kMuntinsMaterialIndex = 3;

    KalDispRepTDataWindow() = default;
    ~KalDispRepTDataWindow() override;

    KalStreamHosk* stream = nullptr;
    const KalDbWindow* window = nullptr;
    // Opened for read by preDraw and closed by postDraw.
    KalDbWindowStyle* style = nullptr;
    KalDbDispProps* displayProps = nullptr;
    // Components of the window display properties; the swing is filled only by the elevation display.
    KalDispCompEnt* frameComp = nullptr;
    KalDispCompEnt* sashComp = nullptr;
    KalDispCompEnt* glassComp = nullptr;
    KalDispCompEnt* swingComp = nullptr;
    // Custom blocks by what they are scaled to: the whole frame, the opening inside it, and the glass panes.
    std::vector<const KalCustomOpeningBlock*> frameScaledBlocks;
    std::vector<const KalCustomOpeningBlock*> openingScaledBlocks;
    std::vector<const KalCustomOpeningBlock*> glassScaledBlocks;
    std::vector<const KalMuntinsBlock*> muntinsBlocks;
    // Drawing units; less both frames when the window stores rough sizes and the frame is positive.
    double width = 0.0;
    double height = 0.0;
    // Percent: the display properties' override when it is on, else the window's.
    double openingPercent = 0.0;
    double glassThickness = 0.0;
    double frameWidth = 0.0;
    double frameDepth = 0.0;
    double sashWidth = 0.0;
    double sashDepth = 0.0;
    bool overrideOpeningPercent = false;
    bool reverseChevrons = false;
    bool measureToOutsideFrame = true;
    std::array<ZyDbObjectId, kMaterialCount> materialIds{};
    // Where each of those materials comes from, for the marker scopes around the components' graphics.
    std::array<KalDispMaterialInfo, kMaterialCount> materialInfos{};
    Kal::EntityPositionWithRespectToCutPlane position = Kal::kPositionCut;
    // Owned by the window; null for an ordinary window.
    const KalWindowWallCornerInfo* cornerInfo = nullptr;
    double cornerFrameWidth = 0.0;
    // Whether the leg on the window's own wall is being drawn.
    bool onCurrentWall = true;

    // Forgets the material records, at the end of a draw.
    void cleanUpGsMarkerTransientData();
    // The push of a component drawn as bodies, by the material at the place in the material arrays.
    KalDispCompPushPopData modelPushData(std::size_t material, const KalDispCompEnt* component, std::string name) const;
};
