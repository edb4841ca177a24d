#include "KalMuntins/KalMuntinsBlock.h"

#include "KalMuntins/KalMuntinsStrings.h"
#include "KalOpeningShapes/KalOpeningShapeStrings.h"

#include "App/QuintorApp.h"
#include "Objects/KalArrayFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Registry/KalRegDefs.h"

#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <array>
#include <cmath>
#include <cwchar>

namespace {

constexpr std::int16_t kBirthVersion = 40;
// Registry defaults, imperial and metric where they are lengths.
constexpr const wchar_t* kRegistrySection = L"MuntinsBlock";
constexpr std::int32_t kStandardRows = 1;
constexpr std::int32_t kStandardColumns = 1;
constexpr std::int32_t kStandardSpokes = 0;
constexpr std::int32_t kStandardPattern = KalMuntinsBlock::kRectangular;
constexpr std::int32_t kStandardComponentIndex = 1;
constexpr std::int32_t kStandardComponentShape = KalMuntinsBlock::kCustomShape;
constexpr std::int32_t kStandardHubCenter = KalMuntinsBlock::kBottomLeft;
constexpr std::int32_t kStandardSwitchOn = 1;
struct UnitDefault {
    double imperial;
    double metric;
};
constexpr UnitDefault kStandardMuntinWidth{0.75, 18.75};
constexpr UnitDefault kStandardMuntinDepth{0.5, 12.5};
constexpr UnitDefault kStandardHubRadius{6.0, 150.0};
constexpr UnitDefault kStandardEdgeOffset{6.0, 150.0};

constexpr std::array kPatternNames = {kMuntinsPatternRectangular, kMuntinsPatternDiamond, kMuntinsPatternRadial,
                                      kMuntinsPatternRadialHub,   kMuntinsPatternGothic,  kMuntinsPatternPrairie9,
                                      kMuntinsPatternPrairie12};
// The names of the opening shapes of the same kinds.
constexpr std::array kComponentShapeNames = {kShapeNameCustom, kShapeNameRect, kShapeNameHalfRound,
                                             kShapeNameQuarterRound, kShapeNameGothic};
constexpr std::array kHubCenterNames = {kMuntinsHubBottomLeft, kMuntinsHubTopLeft,     kMuntinsHubTopCenter,
                                        kMuntinsHubTopRight,   kMuntinsHubBottomRight, kMuntinsHubBottomCenter};
constexpr std::array kHubStyleNames = {kMuntinsHubOpen, kMuntinsHubSolid};
constexpr std::array kAttachNames = {kMuntinsAttachTopPane, kMuntinsAttachAll, kMuntinsAttachIndexed};

// The text of the value's row; a value beyond the table leaves the name as it is.
template <class Names>
void nameFrom(const Names& names, std::size_t value, KalRmCString& name)
{
    if (value < names.size()) {
        name = KalRmCString(GetQuintorAppName(), names[value]);
    }
}

bool sameSize(double current, double next)
{
    return std::fabs(current - next) <= ZyGeContext::gTol.equalPoint();
}

std::uint8_t lowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalMuntinsBlock, KalDispCompEnt,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalMuntinsBlock::AttachToComponent KalMuntinsBlock::attachToComponent() const
{
    const auto packed = static_cast<std::uint8_t>(m_flags & kAttachMask);
    return packed == kTopPaneOnly || packed == kIndexedComponent ? static_cast<AttachToComponent>(packed)
                                                                 : kAllComponents;
}

Hosk::ErrorStatus KalMuntinsBlock::setNumLiteRows(std::uint8_t rows)
{
    setField(m_numLiteRows, rows, desc(), kRowsParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setNumLiteColumns(std::uint8_t columns)
{
    setField(m_numLiteColumns, columns, desc(), kColumnsParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setNumSpokes(std::uint8_t spokes)
{
    setField(m_numSpokes, spokes, desc(), kSpokesParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setComponentIndex(std::uint8_t index)
{
    setField(m_componentIndex, index, desc(), kComponentIndexParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setConvertToBody(bool convert)
{
    setField(m_convertToBody, convert, desc(), kConvertToBodyParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setCleanUpJoints(bool cleanUp)
{
    setField(m_cleanUpJoints, cleanUp, desc(), kCleanUpJointsParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setSize(double& field, double value, Parameter parameter)
{
    if (!(value > 0.0)) {
        return Hosk::eInvalidInput;
    }
    setField(field, value, desc(), parameter, sameSize);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setMuntinWidth(double width)
{
    return setSize(m_muntinWidth, width, kMuntinWidthParam);
}

Hosk::ErrorStatus KalMuntinsBlock::setMuntinDepth(double depth)
{
    return setSize(m_muntinDepth, depth, kMuntinDepthParam);
}

Hosk::ErrorStatus KalMuntinsBlock::setHubRadius(double radius)
{
    return setSize(m_hubRadius, radius, kHubRadiusParam);
}

Hosk::ErrorStatus KalMuntinsBlock::setEdgeXOffset(double offset)
{
    return setSize(m_edgeXOffset, offset, kEdgeXOffsetParam);
}

Hosk::ErrorStatus KalMuntinsBlock::setEdgeYOffset(double offset)
{
    return setSize(m_edgeYOffset, offset, kEdgeYOffsetParam);
}

Hosk::ErrorStatus KalMuntinsBlock::setLitesPattern(LitesPattern pattern)
{
    if (pattern > kPrairie12Lites) {
        return Hosk::eInvalidInput;
    }
    setField(m_litesPattern, static_cast<std::uint8_t>(pattern), desc(), kLitesPatternParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setComponentShape(ComponentShape shape)
{
    if (shape > kGothicShape) {
        return Hosk::eInvalidInput;
    }
    setField(m_componentShape, static_cast<std::uint8_t>(shape), desc(), kComponentShapeParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setHubCenter(HubCenter center)
{
    if (center > kBottomCenter) {
        return Hosk::eInvalidInput;
    }
    setField(m_hubCenter, static_cast<std::uint8_t>(center), desc(), kHubCenterParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setHubStyle(HubStyle style)
{
    if (style > kSolidHub) {
        return Hosk::eInvalidInput;
    }
    setField(m_hubStyle, static_cast<std::uint8_t>(style), desc(), kHubStyleParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setAttachToComponent(AttachToComponent attach)
{
    const std::uint16_t packed = attach == kAllComponents || attach == kIndexedComponent ? attach : kTopPaneOnly;
    const std::uint16_t flags = static_cast<std::uint16_t>((m_flags & ~kAttachMask) | packed);
    setField(m_flags, flags, desc(), kAttachParam,
             [](std::uint16_t current, std::uint16_t next) { return (current & kAttachMask) == (next & kAttachMask); });
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setBlockName(const wchar_t* name)
{
    if (name == nullptr) {
        return Hosk::eInvalidInput;
    }
    const std::wstring text(name);
    if (text.size() >= kMaximumNameLength) {
        return Hosk::eTextTooLong;
    }
    setField(m_blockName, text, desc(), kBlockNameParam);
    return Hosk::eOk;
}

void KalMuntinsBlock::litesPatternToStr(LitesPattern pattern, KalRmCString& name)
{
    nameFrom(kPatternNames, pattern, name);
}

void KalMuntinsBlock::componentShapeToStr(ComponentShape shape, KalRmCString& name)
{
    nameFrom(kComponentShapeNames, shape, name);
}

void KalMuntinsBlock::hubCenterToStr(HubCenter center, KalRmCString& name)
{
    nameFrom(kHubCenterNames, center, name);
}

void KalMuntinsBlock::hubStyleToStr(HubStyle style, KalRmCString& name)
{
    nameFrom(kHubStyleNames, style, name);
}

void KalMuntinsBlock::attachToComponentToStr(AttachToComponent attach, KalRmCString& name)
{
    nameFrom(kAttachNames, attach, name);
}

Hosk::ErrorStatus KalMuntinsBlock::copyFrom(const ZyRxObject* source)
{
    // The display component's own fields first: the component base copies through its assignment.
    const auto* component = KalDispCompEnt::cast(source);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    static_cast<KalDispCompEnt&>(*this) = *component;
    const KalMuntinsBlock* block = cast(source);
    if (block == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_blockName = block->m_blockName;
    m_muntinWidth = block->m_muntinWidth;
    m_muntinDepth = block->m_muntinDepth;
    m_hubRadius = block->m_hubRadius;
    m_edgeXOffset = block->m_edgeXOffset;
    m_edgeYOffset = block->m_edgeYOffset;
    m_convertToBody = block->m_convertToBody;
    m_cleanUpJoints = block->m_cleanUpJoints;
    m_flags = block->m_flags;
    m_componentIndex = block->m_componentIndex;
    m_componentShape = block->m_componentShape;
    m_numLiteRows = block->m_numLiteRows;
    m_numLiteColumns = block->m_numLiteColumns;
    m_numSpokes = block->m_numSpokes;
    m_litesPattern = block->m_litesPattern;
    m_hubStyle = block->m_hubStyle;
    m_hubCenter = block->m_hubCenter;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::pmfInFields(ZyDbPmfFiler* filer)
{
    return filer->filerStatus();
}

Hosk::ErrorStatus KalMuntinsBlock::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return filer->filerStatus();
}

void KalMuntinsBlock::writeLeadingSettings(ZyDbPmfFiler* filer) const
{
    static_cast<void>(Kal::pmfWriteItem(filer, m_blockName));
    filer->writeDouble(m_muntinWidth);
    filer->writeDouble(m_muntinDepth);
    filer->writeDouble(m_hubRadius);
    filer->writeBool(m_convertToBody);
    filer->writeBool(m_cleanUpJoints);
    filer->writeUInt16(m_flags);
    filer->writeUInt8(m_componentIndex);
    filer->writeUInt8(m_numLiteRows);
    filer->writeUInt8(m_numLiteColumns);
    filer->writeUInt8(m_numSpokes);
}

void KalMuntinsBlock::readLeadingSettings(ZyDbPmfFiler* filer)
{
    static_cast<void>(Kal::pmfReadItem(filer, m_blockName));
    filer->readDouble(&m_muntinWidth);
    filer->readDouble(&m_muntinDepth);
    filer->readDouble(&m_hubRadius);
    filer->readBool(&m_convertToBody);
    filer->readBool(&m_cleanUpJoints);
    filer->readUInt16(&m_flags);
    filer->readUInt8(&m_componentIndex);
    filer->readUInt8(&m_numLiteRows);
    filer->readUInt8(&m_numLiteColumns);
    filer->readUInt8(&m_numSpokes);
}

Hosk::ErrorStatus KalMuntinsBlock::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalDispCompEnt::audit(info));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalDispCompEnt::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    KalRmCString attachName;
    attachToComponentToStr(attachToComponent(), attachName);
    summary.add(kMuntinsSummaryName, m_blockName);
    summary.add(kMuntinsSummaryConvertToBody, std::int32_t{m_convertToBody ? 1 : 0});
    summary.add(kMuntinsSummaryCleanUpJoints, std::int32_t{m_cleanUpJoints ? 1 : 0});
    summary.add(kMuntinsSummaryWidth, m_muntinWidth);
    summary.add(kMuntinsSummaryDepth, m_muntinDepth);
    summary.add(kMuntinsSummaryRows, std::int32_t{m_numLiteRows});
    summary.add(kMuntinsSummaryColumns, std::int32_t{m_numLiteColumns});
    summary.add(kMuntinsSummaryAttach, attachName.str());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpObj::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    const auto length = [&](const wchar_t* name, const UnitDefault& value) {
        return defaults.getUnitDependentDouble(name, imperial ? value.imperial : value.metric, true);
    };
    const std::int32_t rows = defaults.getInt(L"NumLiteRows", kStandardRows);
    const std::int32_t columns = defaults.getInt(L"NumLiteColumns", kStandardColumns);
    const std::int32_t spokes = defaults.getInt(L"NumSpokes", kStandardSpokes);
    const std::int32_t pattern = defaults.getInt(L"LitesPattern", kStandardPattern);
    const std::int32_t componentIndex = defaults.getInt(L"ComponentIndex", kStandardComponentIndex);
    const std::int32_t componentShape = defaults.getInt(L"ComponentShape", kStandardComponentShape);
    const std::int32_t hubCenter = defaults.getInt(L"HubCenter", kStandardHubCenter);
    const double width = length(L"MuntinWidth", kStandardMuntinWidth);
    const double depth = length(L"MuntinDepth", kStandardMuntinDepth);
    const double hubRadius = length(L"HubRadius", kStandardHubRadius);
    const double edgeX = length(L"EdgeXOffset", kStandardEdgeOffset);
    const double edgeY = length(L"EdgeYOffset", kStandardEdgeOffset);
    const std::int32_t convert = defaults.getInt(L"ConvertMuntinsToBody", kStandardSwitchOn);
    const std::int32_t cleanUp = defaults.getInt(L"CleanUpJoints", kStandardSwitchOn);
    // A value that a setter refuses leaves the one held; the standard is applied as far as it goes.
    static_cast<void>(setNumLiteRows(lowByte(rows)));
    static_cast<void>(setNumLiteColumns(lowByte(columns)));
    static_cast<void>(setNumSpokes(lowByte(spokes)));
    static_cast<void>(setMuntinWidth(width));
    static_cast<void>(setMuntinDepth(depth));
    static_cast<void>(setHubRadius(hubRadius));
    static_cast<void>(setConvertToBody(convert != 0));
    static_cast<void>(setCleanUpJoints(cleanUp != 0));
    static_cast<void>(setLitesPattern(static_cast<LitesPattern>(lowByte(pattern))));
    static_cast<void>(setComponentIndex(lowByte(componentIndex)));
    static_cast<void>(setComponentShape(static_cast<ComponentShape>(lowByte(componentShape))));
    static_cast<void>(setHubCenter(static_cast<HubCenter>(lowByte(hubCenter))));
    static_cast<void>(setEdgeXOffset(edgeX));
    static_cast<void>(setEdgeYOffset(edgeY));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalMuntinsBlock::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDispCompEnt::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // A factor of 0 gives a size that the setter refuses, so the size stays.
    const double xFactor = std::fabs(scale.xFactor());
    static_cast<void>(setMuntinWidth(m_muntinWidth * xFactor));
    static_cast<void>(setMuntinDepth(m_muntinDepth * std::fabs(scale.zFactor())));
    static_cast<void>(setHubRadius(m_hubRadius * xFactor));
    static_cast<void>(setEdgeXOffset(m_edgeXOffset * xFactor));
    static_cast<void>(setEdgeYOffset(m_edgeYOffset * std::fabs(scale.yFactor())));
    return Hosk::eOk;
}
