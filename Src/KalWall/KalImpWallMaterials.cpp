// What the wall tells the material framework and the host's object description: the materials of its style
// and the summary of its data.
#include "KalWall/KalImpWall.h"

#include "KalWall/KalDbWall.h"

#include "App/QuintorApp.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Modeler/KalMaterialUtils.h"
#include "Objects/KalSummaryInfo.h"

#include "ZyDbOpen.h"

namespace {

// The material locations of a wall: the wall as a whole, and its style components.
constexpr std::int32_t kWallMaterialLocation = 1;
// getMaterialIds answers for this location alone; getMaterialId reads the style's material for the
// other one alone.
constexpr std::int32_t kComponentMaterialLocation = 2;

// The resource texts of the summary.
constexpr std::int32_t kStyleText = 15303;
constexpr std::int32_t kCleanupGroupText = 15301;
constexpr std::int32_t kBaseHeightText = 15281;
constexpr std::int32_t kInstanceWidthText = 15300;
constexpr std::int32_t kWidthText = 15287;
constexpr std::int32_t kLengthText = 15296;
constexpr std::int32_t kCleanupRadiusText = 15284;
constexpr std::int32_t kCleanupText = 15323;
constexpr std::int32_t kCleansUpText = 15286;
constexpr std::int32_t kDoesNotCleanUpText = 15285;
constexpr std::int32_t kInterferenceCountText = 15335;
constexpr std::int32_t kInterferenceEntityText = 15289;
constexpr std::int32_t kStyleOverrideCountText = 15299;
constexpr std::int32_t kModifierCountText = 15302;
constexpr std::int32_t kCompOverrideCountText = 17039;
constexpr std::int32_t kMergedWallText = 15297;
// The justification entry: its label and its value by justification type.
struct JustificationTexts {
    std::int32_t label;
    std::int32_t value;
};
// The rows are indexed directly by justificationType(), so their order has to follow that type's
// values: type 1 takes the second row, label 15293 with value 15282.
constexpr JustificationTexts kJustificationTexts[] = {
    {15290, 15295}, // left face on the baseline
    {15293, 15282}, // centred
    {15291, 15298}, // right face on the baseline
    {15292, 15280}, // the style's face offsets
};

std::wstring idText(ZyDbObjectId id)
{
    return id.handle().toText();
}

} // namespace

// The style gives the starting material and the wall's overrides are applied on top of it. Null
// comes back where the style cannot be opened or there is no database wall to ask for overrides.
ZyDbObjectId KalImpWall::getMaterialId(std::int32_t location) const
{
    ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    if (!style || dbWall() == nullptr) {
        return ZyDbObjectId::kNull;
    }
    // At another location than the whole wall the style is not asked: the search starts from null,
    // and what the override step makes of that is the answer.
    ZyDbObjectId material = location == kWallMaterialLocation ? style->getMaterialId(location) : ZyDbObjectId::kNull;
    // The call's own result is dropped; material is returned as the call leaves it.
    static_cast<void>(
        KalMaterialUtils::updateMaterialIdForOverride(dbWall(), KalMaterialLocation::kStyle, location, material));
    return material;
}

// On an early return both lists stay as the caller passed them, so a caller that reuses lists has
// to empty them itself.
void KalImpWall::getMaterialIds(std::int32_t location, std::vector<std::uint16_t>& componentIds,
                                std::vector<ZyDbObjectId>& materialIds) const
{
    ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    if (!style || dbWall() == nullptr || location != kComponentMaterialLocation) {
        return;
    }
    style->getMaterialIds(location, componentIds, materialIds);
    // This has to follow the style's call, as it works on the lists filled there.
    KalMaterialUtils::updateMaterialIdsForOverrides(dbWall(), KalMaterialLocation::kStyle, componentIds, materialIds);
}

// The base class's entries come first, and its failure ends the summary before any entry of the
// wall. After that the result is eOk, even where the style cannot be opened.
Hosk::ErrorStatus KalImpWall::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpGeo::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    summary.add(kStyleText, idText(m_styleId));
    summary.add(kCleanupGroupText, idText(m_cleanupGroupDefId));
    summary.add(kBaseHeightText, m_baseHeight);
    ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    // Without the style only the width entry is left out; the rest needs the wall's own data
    // alone.
    if (style) {
        // The label tells whether the width is the wall's own or fixed by the style; the instance
        // width is handed over in both cases.
        summary.add(style->hasInstanceWidth() ? kInstanceWidthText : kWidthText, style->width(m_instanceWidth));
    }
    summary.add(kLengthText, length());
    const JustificationTexts& justification = kJustificationTexts[justificationType()];
    summary.add(justification.label, QuintorApp::sStringFromResource(justification.value, 0).str());
    summary.add(kCleanupRadiusText, m_cleanupRadius);
    summary.add(kCleanupText,
                QuintorApp::sStringFromResource(dontCleanup() ? kDoesNotCleanUpText : kCleansUpText, 0).str());
    // This is the number of records held, while the loop below passes over null ones, so fewer
    // entity entries than this may follow.
    summary.add(kInterferenceCountText, std::int32_t{m_interference.count()});
    for (int index = 0; index < interferingEntityCount(); ++index) {
        if (const KalWallInterference* record = getInterferingEntityAt(index)) {
            summary.add(kInterferenceEntityText, idText(record->entityId()));
        }
    }
    summary.add(kStyleOverrideCountText, std::int32_t{m_styleOverrides.count()});
    summary.add(kModifierCountText, std::int32_t{m_modifiers.count()});
    summary.add(kCompOverrideCountText, std::int32_t{m_compOverrides.count()});
    // Merged walls get no count entry: each record adds one under the same label, and a wall
    // without any adds nothing.
    for (int index = 0; index < mergedWallCount(); ++index) {
        if (const KalWallMergeInfo* merged = getMergedWallAt(index)) {
            summary.add(kMergedWallText, idText(merged->wallId()));
        }
    }
    return Hosk::eOk;
}
