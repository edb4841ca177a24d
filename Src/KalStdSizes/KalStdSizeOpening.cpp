/*
 * Holds the four sizes of one entry and compares, files, summarises, resets and scales them. The
 * single setters are the gate for set, setToStandard and scaleBy, so a value they refuse leaves
 * the held one in place; the constructor, copyFrom and pmfInFields fill the fields without that
 * check. copyFrom, summaryInfo, setToStandard and scaleBy run the KalImpObj step first and go on
 * only when it succeeds. The door flag steers summaryInfo and setToStandard, so set it before
 * calling either.
 */
#include "KalStdSizes/KalStdSizeOpening.h"

#include "KalStdSizes/KalStdSizeStrings.h"

#include "App/QuintorApp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Registry/KalRegDefs.h"
#include "Utils/KalStringUtils.h"

#include "KalRmCString.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr std::uint16_t kClassId = 642;
constexpr const wchar_t* kRegistrySection = L"StdSizeOpening";
// A summary line without a label of its own.
constexpr std::int32_t kNoLabel = 0;

// A registry default by the drawing's units and by the kind of style.
struct UnitDefaults {
    double imperialWindow;
    double imperialDoor;
    double metricWindow;
    double metricDoor;

    // With kStandardHeight, an imperial door gets 80.0 and a metric window 1500.0.
    double pick(bool imperial, bool door) const
    {
        return imperial ? (door ? imperialDoor : imperialWindow) : (door ? metricDoor : metricWindow);
    }
};
constexpr UnitDefaults kStandardWidth{36.0, 36.0, 1000.0, 1000.0};
constexpr UnitDefaults kStandardHeight{60.0, 80.0, 1500.0, 2000.0};
constexpr UnitDefaults kStandardRise{12.0, 24.0, 300.0, 600.0};
constexpr UnitDefaults kStandardLeaf{12.0, 12.0, 300.0, 300.0};

// A difference of exactly the tolerance still counts as equal. NaN equals nothing, itself
// included.
bool sameSize(double first, double second)
{
    return std::fabs(first - second) <= ZyGeContext::gTol.equalPoint();
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalStdSizeOpening, KalImpObj,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion),
    kClassId);

KalStdSizeOpening::KalStdSizeOpening(double width, double height, double rise, double leaf)
    : m_width(width), m_height(height), m_rise(rise), m_leaf(leaf)
{
}

Hosk::ErrorStatus KalStdSizeOpening::setWidth(double width)
{
    // Negated rather than written as width <= 0.0, because every comparison with NaN is false:
    // this form refuses NaN, the other would let it through.
    if (!(width > 0.0)) {
        return Hosk::eInvalidInput;
    }
    setField(m_width, width, desc(), kWidthParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalStdSizeOpening::setHeight(double height)
{
    if (!(height > 0.0)) {
        return Hosk::eInvalidInput;
    }
    setField(m_height, height, desc(), kHeightParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalStdSizeOpening::setRise(double rise)
{
    // Unlike width and height, a rise may be 0; NaN is still refused.
    if (!(rise >= 0.0)) {
        return Hosk::eInvalidInput;
    }
    setField(m_rise, rise, desc(), kRiseParam);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalStdSizeOpening::setLeaf(double leaf)
{
    if (!(leaf >= 0.0)) {
        return Hosk::eInvalidInput;
    }
    setField(m_leaf, leaf, desc(), kLeafParam);
    return Hosk::eOk;
}

// For example, set(40, 80, -1, 12) returns eInvalidInput with width 40 and height 80 already
// stored and the old rise and leaf kept.
Hosk::ErrorStatus KalStdSizeOpening::set(double width, double height, double rise, double leaf)
{
    Hosk::ErrorStatus status = setWidth(width);
    if (status == Hosk::eOk) {
        status = setHeight(height);
    }
    if (status == Hosk::eOk) {
        status = setRise(rise);
    }
    if (status == Hosk::eOk) {
        status = setLeaf(leaf);
    }
    return status;
}

// The door flag is not compared, so a door entry and a window entry of the same sizes are equal.
bool KalStdSizeOpening::operator==(const KalStdSizeOpening& other) const
{
    return sameSize(m_width, other.m_width) && sameSize(m_height, other.m_height) && sameSize(m_rise, other.m_rise) &&
           sameSize(m_leaf, other.m_leaf);
}

Hosk::ErrorStatus KalStdSizeOpening::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    const KalStdSizeOpening* entry = cast(source);
    if (status != Hosk::eOk || entry == nullptr) {
        // A base failure is passed on as it is. A source of another class gives eInvalidInput, by
        // which time the base copy has already run, but the four sizes are untouched.
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_width = entry->m_width;
    m_height = entry->m_height;
    m_rise = entry->m_rise;
    m_leaf = entry->m_leaf;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalStdSizeOpening::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The values carry no names, so this order must match the reads in pmfInFields. The door flag
    // is not written; after reading, the owner has to call setIsDoor again.
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        filer->writeDouble(m_width);
        filer->writeDouble(m_height);
        filer->writeDouble(m_rise);
        filer->writeDouble(m_leaf);
    });
}

Hosk::ErrorStatus KalStdSizeOpening::pmfInFields(ZyDbPmfFiler* filer)
{
    // Every version up to the current one holds the same four sizes.
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        // The version argument is ignored while all versions hold the same data; a field added
        // later would need it, to skip the read for entries filed before.
        filer->readDouble(&m_width);
        filer->readDouble(&m_height);
        filer->readDouble(&m_rise);
        filer->readDouble(&m_leaf);
    });
}

Hosk::ErrorStatus KalStdSizeOpening::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpObj::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    KalRmCString size;
    // Height goes in first because the format text picks its arguments by number: %2 is the width
    // and %1 the height, so 80 and 36 read as 36 wide x 80 high.
    size.FormatMessage(KalRmCString(GetQuintorAppName(), kStdSizeSummaryFormat).str(), Kal::doubleToStr(m_height),
                       Kal::doubleToStr(m_width));
    summary.add(kStdSizeSummaryLabel, size.str());
    if (m_isDoor) {
        KalRmCString door;
        door.FormatMessage(KalRmCString(GetQuintorAppName(), kStdSizeDoorSummaryFormat).str(), Kal::doubleToStr(m_rise),
                           Kal::doubleToStr(m_leaf));
        summary.add(kNoLabel, door.str());
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalStdSizeOpening::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpObj::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    // Reads m_isDoor at the time of the call: a metric entry not yet marked as a door is offered a
    // height of 1500.0, not 2000.0.
    const auto value = [&](const wchar_t* name, const UnitDefaults& standard) {
        return defaults.getUnitDependentDouble(name, standard.pick(imperial, m_isDoor), true);
    };
    // A refused value leaves the one held.
    static_cast<void>(setWidth(value(L"Width", kStandardWidth)));
    static_cast<void>(setHeight(value(L"Height", kStandardHeight)));
    static_cast<void>(setRise(value(L"Rise", kStandardRise)));
    static_cast<void>(setLeaf(value(L"Leaf", kStandardLeaf)));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalStdSizeOpening::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpObj::scaleBy(scale);
    if (status != Hosk::eOk) {
        return status;
    }
    // Widths go with x, heights with z, as the entry stands in its wall. A size that a factor of 0 would
    // remove is refused by its setter and stays.
    const double across = std::fabs(scale.xFactor());
    // Only the magnitude counts, since a mirroring factor would turn sizes negative and the
    // setters would refuse them. Factors of 2 in x and -1 in z make 36 x 80 into 72 x 80.
    const double up = std::fabs(scale.zFactor());
    static_cast<void>(setWidth(m_width * across));
    static_cast<void>(setHeight(m_height * up));
    static_cast<void>(setRise(m_rise * up));
    static_cast<void>(setLeaf(m_leaf * across));
    return Hosk::eOk;
}
