// The muntins block of windows: the common muntin layout and, for a block on the window's top pane alone, the
// lites pattern of that pane. It files every setting of the block itself, those of the common block included.
#pragma once

#include "KalMuntins/KalMuntinsBlock.h"

class KalWindowMuntinsBlock : public KalMuntinsBlock {
public:
    KAL_DECLARE_MEMBERS(KalWindowMuntinsBlock);

    // The patterns of a top pane, the lites patterns by value.
    enum WindowTopPaneLitesPattern : std::uint8_t {
        kTopPaneRectangular = 0,
        kTopPaneDiamond = 1,
        kTopPaneRadial = 2,
        kTopPaneRadialWithHub = 3,
        kTopPaneGothic = 4,
        kTopPanePrairie9Lites = 5,
        kTopPanePrairie12Lites = 6,
        kLastTopPanePattern = kTopPanePrairie12Lites,
    };
    enum Parameter : std::int32_t { kTopPanePatternParam = 0 };

    WindowTopPaneLitesPattern windowTopPaneLitesPattern() const { return m_topPanePattern; }
    // eInvalidInput beyond the last pattern.
    [[nodiscard]] Hosk::ErrorStatus setWindowTopPaneLitesPattern(WindowTopPaneLitesPattern pattern);
    // A value outside the patterns leaves the text as it is.
    static void windowTopPaneLitesPatternToStr(WindowTopPaneLitesPattern pattern, KalRmCString& name);

    // The common standard, the top pane pattern of the registry section "WindowMuntinsBlock", and attached to the
    // top pane.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    // eInvalidInput, after the common part is copied, from a block that is no window block.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    WindowTopPaneLitesPattern m_topPanePattern = kTopPaneRectangular;
};
