/*
 * Holds, reports and files the muntin settings of a window, adding a separate lites pattern for
 * the top pane to the common block. The component that the block is attached to decides which
 * pattern counts: the top pane's own one, or the common one for all panes or an indexed pane.
 * Standard values and copies go through the common block first and are completed here. Filing
 * passes over the common block and writes its settings itself, so the writing and the reading must
 * keep the same fields in the same order.
 */
#include "KalWindowDisplay/KalWindowMuntinsBlock.h"

#include "KalMuntins/KalMuntinsStrings.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "App/QuintorApp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalSummaryInfo.h"
#include "Registry/KalRegDefs.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 30;
// The edge offsets of prairie patterns are stored from this version on.
constexpr std::int16_t kEdgeOffsetVersion = 40;
constexpr const wchar_t* kRegistrySection = L"WindowMuntinsBlock";
constexpr std::uint8_t kLowestByte = 0xFF;

// Takes the plain byte so that it can test both the common patterns and the top pane's, which
// share their values.
bool isPrairie(std::uint8_t pattern)
{
    return pattern == KalMuntinsBlock::kPrairie9Lites || pattern == KalMuntinsBlock::kPrairie12Lites;
}

std::wstring moduleText(int number)
{
    return KalRmCString(GetQuintorAppName(), number).str();
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWindowMuntinsBlock, KalMuntinsBlock,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalWindowMuntinsBlock::setWindowTopPaneLitesPattern(WindowTopPaneLitesPattern pattern)
{
    // The enum's type is unsigned, so testing the upper end is enough. A rejected pattern leaves
    // the member unchanged.
    if (pattern > kLastTopPanePattern) {
        return Hosk::eInvalidInput;
    }
    setField(m_topPanePattern, pattern, desc(), kTopPanePatternParam);
    return Hosk::eOk;
}

void KalWindowMuntinsBlock::windowTopPaneLitesPatternToStr(WindowTopPaneLitesPattern pattern, KalRmCString& name)
{
    // The top pane's patterns are named as the lites patterns of the same value.
    if (pattern <= kLastTopPanePattern) {
        litesPatternToStr(static_cast<LitesPattern>(pattern), name);
    }
}

Hosk::ErrorStatus KalWindowMuntinsBlock::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalMuntinsBlock::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    // Keeps the lowest byte of the registry number before it becomes a pattern: 259 becomes 3, the
    // radial pattern with hub, while 300 becomes 44, which the setter refuses.
    const auto pattern = static_cast<std::uint8_t>(defaults.getInt(L"TopWindowPaneLitesPattern", 0) & kLowestByte);
    // The status is dropped on purpose: an unusable registry value leaves the present pattern in
    // place and does not stop the rest of the standard from being set.
    static_cast<void>(setWindowTopPaneLitesPattern(static_cast<WindowTopPaneLitesPattern>(pattern)));
    return setAttachToComponent(kTopPaneOnly);
}

Hosk::ErrorStatus KalWindowMuntinsBlock::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalMuntinsBlock::copyFrom(source);
    const KalWindowMuntinsBlock* block = cast(source);
    // A failure of the common copy is reported ahead of a source of the wrong class, and in both
    // cases the top pane's pattern stays as it was.
    if (status != Hosk::eOk || block == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_topPanePattern = block->m_topPanePattern;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWindowMuntinsBlock::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalMuntinsBlock::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    const auto addEdges = [&] {
        summary.add(kMuntinsSummaryEdgeXOffset, edgeXOffset());
        summary.add(kMuntinsSummaryEdgeYOffset, edgeYOffset());
    };
    KalRmCString patternName;
    // The top pane case names `m_topPanePattern`, the other two the common `litesPattern()`. Edge
    // offsets are added just for prairie patterns, so the summary leaves them out where the
    // pattern has no use for them.
    switch (attachToComponent()) {
    case kTopPaneOnly:
        summary.add(kMuntinsSummaryAttach, moduleText(kMuntinsAttachTopPane));
        windowTopPaneLitesPatternToStr(m_topPanePattern, patternName);
        summary.add(kMuntinsSummaryLitesPattern, patternName.str());
        // Hub and spoke values are listed for this one top pane pattern.
        if (m_topPanePattern == kTopPaneRadialWithHub) {
            KalRmCString hubName;
            hubStyleToStr(hubStyle(), hubName);
            summary.add(kWindowMuntinsSummaryHubRadius, hubRadius());
            summary.add(kWindowMuntinsSummaryHubStyle, hubName.str());
            summary.add(kWindowMuntinsSummarySpokes, std::int32_t{numSpokes()});
        }
        if (isPrairie(m_topPanePattern)) {
            addEdges();
        }
        break;
    case kAllComponents:
        summary.add(kMuntinsSummaryAttach, moduleText(kMuntinsAttachAll));
        litesPatternToStr(litesPattern(), patternName);
        summary.add(kMuntinsSummaryLitesPattern, patternName.str());
        if (isPrairie(litesPattern())) {
            addEdges();
        }
        break;
    case kIndexedComponent:
        summary.add(kMuntinsSummaryAttach, moduleText(kMuntinsAttachIndexed));
        // The pane number is what tells this attachment apart from the one to all components.
        summary.add(kWindowMuntinsSummaryPaneNumber, std::int32_t{componentIndex()});
        litesPatternToStr(litesPattern(), patternName);
        summary.add(kMuntinsSummaryLitesPattern, patternName.str());
        if (isPrairie(litesPattern())) {
            addEdges();
        }
        break;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWindowMuntinsBlock::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The common block stores nothing itself, so its settings follow the display component's fields.
    return Kal::writeFields<KalDispCompEnt>(this, filer, [&] {
        // This order is the stored format and `pmfInFields` relies on it. A new field has to go at
        // the end, with a version test on reading, or blocks already stored would be misread.
        writeLeadingSettings(filer);
        filer->writeUInt8(m_topPanePattern);
        filer->writeUInt8(m_litesPattern);
        filer->writeUInt8(m_hubStyle);
        filer->writeDouble(m_edgeXOffset);
        filer->writeDouble(m_edgeYOffset);
    });
}

Hosk::ErrorStatus KalWindowMuntinsBlock::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDispCompEnt>(this, filer, [&](std::int16_t version) {
        readLeadingSettings(filer);
        // The pattern is read into a plain byte, as the filer takes a pointer to a byte and not to
        // the enum.
        std::uint8_t topPane = 0;
        filer->readUInt8(&topPane);
        m_topPanePattern = static_cast<WindowTopPaneLitesPattern>(topPane);
        filer->readUInt8(&m_litesPattern);
        filer->readUInt8(&m_hubStyle);
        // A block stored at version 35 holds no edge offsets. Reading them regardless would
        // consume data that belongs to whatever follows, so the members keep the values they had.
        if (version >= kEdgeOffsetVersion) {
            filer->readDouble(&m_edgeXOffset);
            filer->readDouble(&m_edgeYOffset);
        }
    });
}
