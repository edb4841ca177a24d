/*
 * Adapts the common KalMuntinsBlock to doors. Resetting, copying and summarising run the base
 * operation first and go on only when it returns eOk; auditing runs it too but drops its status.
 * Filing does not call the direct base: it wraps the KalDispCompEnt fields and handles the muntin
 * settings itself. The write and read lambdas form a pair that must keep the same order of fields.
 */
#include "KalDoorDisplay/KalDoorMuntinsBlock.h"

#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalMuntins/KalMuntinsStrings.h"

#include "App/QuintorApp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalSummaryInfo.h"

#include "KalRmCString.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;

// Returns by value, so the text outlives the temporary KalRmCString it is taken from.
std::wstring moduleText(int number)
{
    return KalRmCString(GetQuintorAppName(), number).str();
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalDoorMuntinsBlock, KalMuntinsBlock,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalDoorMuntinsBlock::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalMuntinsBlock::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    // The doors' own registry section holds no value that changes the common standard.
    return setAttachToComponent(kAllComponents);
}

Hosk::ErrorStatus KalDoorMuntinsBlock::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalMuntinsBlock::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    return cast(source) != nullptr ? Hosk::eOk : Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalDoorMuntinsBlock::audit(ZyDbAuditInfo* info)
{
    // The cast discards the base status, so callers get eOk whatever the base audit returns.
    static_cast<void>(KalMuntinsBlock::audit(info));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDoorMuntinsBlock::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalMuntinsBlock::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    KalRmCString patternName;
    litesPatternToStr(litesPattern(), patternName);
    // Any other attachment adds neither an attachment nor a pattern line, while the shape and edge
    // lines further down depend on the pattern alone.
    switch (attachToComponent()) {
    case kAllComponents:
        summary.add(kDoorMuntinsSummaryAttach, moduleText(kMuntinsAttachAll));
        summary.add(kMuntinsSummaryLitesPattern, patternName.str());
        break;
    case kIndexedComponent:
        summary.add(kDoorMuntinsSummaryAttach, moduleText(kMuntinsAttachIndexed));
        summary.add(kDoorMuntinsSummaryPaneIndex, std::int32_t{componentIndex()});
        summary.add(kMuntinsSummaryLitesPattern, patternName.str());
        break;
    default:
        break;
    }
    // A kRadial block with kQuarterRoundShape adds two lines here, shape and hub centre; with a
    // shape that is neither half nor quarter round it adds the shape alone.
    if (litesPattern() == kRadial || litesPattern() == kRadialWithHub) {
        KalRmCString shapeName;
        componentShapeToStr(componentShape(), shapeName);
        summary.add(kDoorMuntinsSummaryShape, shapeName.str());
        if (componentShape() == kHalfRoundShape || componentShape() == kQuarterRoundShape) {
            KalRmCString centreName;
            hubCenterToStr(hubCenter(), centreName);
            summary.add(kDoorMuntinsSummaryHubCenter, centreName.str());
        }
    }
    if (litesPattern() == kPrairie9Lites || litesPattern() == kPrairie12Lites) {
        summary.add(kMuntinsSummaryEdgeXOffset, edgeXOffset());
        summary.add(kMuntinsSummaryEdgeYOffset, edgeYOffset());
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDoorMuntinsBlock::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The common block stores nothing itself, so its settings follow the display component's fields.
    return Kal::writeFields<KalDispCompEnt>(this, filer, [&] {
        writeLeadingSettings(filer);
        // Four single bytes and then two doubles follow the leading settings. pmfInFields reads
        // the same sequence; changing the order or a width on one side only would shift every
        // later field.
        filer->writeUInt8(m_litesPattern);
        filer->writeUInt8(m_hubStyle);
        filer->writeUInt8(m_hubCenter);
        filer->writeUInt8(m_componentShape);
        filer->writeDouble(m_edgeXOffset);
        filer->writeDouble(m_edgeYOffset);
    });
}

Hosk::ErrorStatus KalDoorMuntinsBlock::pmfInFields(ZyDbPmfFiler* filer)
{
    // The 16-bit argument is ignored, so one layout is read whatever its value.
    return Kal::readFields<KalDispCompEnt>(this, filer, [&](std::int16_t) {
        readLeadingSettings(filer);
        filer->readUInt8(&m_litesPattern);
        filer->readUInt8(&m_hubStyle);
        filer->readUInt8(&m_hubCenter);
        filer->readUInt8(&m_componentShape);
        filer->readDouble(&m_edgeXOffset);
        filer->readDouble(&m_edgeYOffset);
    });
}
