// The stored form of the module's settings record, the conversions of older versions, and the legacy entry of
// the space gap size.
#include "KalDbVars/KalDbVarsQuintor.h"

#include "KalDbVars/KalVarsLookup.h"

#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Vars/KalDbVarsPmfSetup.h"
#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"
#include "ZyDbResbuf.h"
#include "ZyDbXrecord.h"

namespace {

// Both the lookup and the removal use this key, and it has to stay exactly as older drawings
// stored it, or their gap size is no longer found.
constexpr const wchar_t* kGapSizeEntry = L"KAL_SPACE_MAX_GAPSIZE";

// The space distances of a drawing that has no better value: in inches, or in millimetres.
constexpr double kImperialSpaceDistance = 12.0;
// The two space distances differ only in their metric value; both use 12 inches on the imperial
// side.
constexpr double kMetricAdjacencyDistance = 250.0;
constexpr double kMetricGapSize = 300.0;

// The stair sizes of records older than the stair rows, in inches and in millimetres.
struct StairSize {
    // Each pair holds two separately rounded sizes, not one size converted: 11 inches would be
    // 279.4 mm, while the metric tread is 270.
    double imperial;
    double metric;
};
// The imperial values repeat the member initialisers in the header, so change them together. The
// flight heights are the default tread counts times the riser: 3 x 7 = 21 and 15 x 7 = 105 inches,
// 3 x 180 = 540 and 15 x 180 = 2700 mm.
constexpr StairSize kOptimalTread{11.0, 270.0};
constexpr StairSize kOptimalRiser{7.0, 180.0};
constexpr StairSize kMinimumFlightHeight{21.0, 540.0};
constexpr StairSize kSpiralRadius{150.0, 3000.0};
constexpr StairSize kHeadroom{84.0, 2100.0};
constexpr StairSize kMaximumFlightHeight{105.0, 2700.0};

// Feet and inches alone count as imperial; with any other unit code the caller converts the metric
// size.
bool isImperialUnit(std::int32_t unit)
{
    return unit == KalUnit::kFeet || unit == KalUnit::kInches;
}

// A size given in inches and in millimetres, in the unit: the imperial one for imperial units.
double inUnit(std::int32_t unit, double imperial, double metric)
{
    // The unit picks the source size as well as the factor. With 12 inches and 300 mm, a drawing
    // in feet gets 12 / 12 = 1.0, and one in metres gets 0.3 rather than the 0.3048 that 12 inches
    // would make.
    return isImperialUnit(unit) ? imperial * Kal::getUnitConversionFactor(KalUnit::kInches, unit)
                                : metric * Kal::getUnitConversionFactor(KalUnit::kMillimeters, unit);
}

// The space distance of a drawing, after its setup record's unit when it has one, else its measurement.
double convertedSpaceDistance(ZyDbDatabase* database, bool mayOpen, double metric)
{
    // Without a drawing there is no unit to convert to, so the result is the plain 12, whichever
    // metric distance was passed.
    if (database == nullptr) {
        return kImperialSpaceDistance;
    }
    const ZyDbObjectId setupId = KalDbVarsPmfSetup::find(database);
    // A record that is found gets opened whatever mayOpen says; the switch counts only when find
    // returns a null id. If a found record can't be opened, the measurement decides and get isn't
    // tried.
    if (!setupId.isNull()) {
        const KalDbObjectPointer<KalDbVarsPmfSetup> setup(setupId, ZyDb::kForRead);
        if (setup) {
            return inUnit(setup->linearUnit(), kImperialSpaceDistance, metric);
        }
    } else if (mayOpen) {
        if (KalDbVarsPmfSetup* setup = KalDbVarsPmfSetup::get(database, ZyDb::kForRead); setup != nullptr) {
            // The unit is copied out first, because the raw pointer must not be used after close,
            // and nothing else here would close the record.
            const std::int32_t unit = setup->linearUnit();
            static_cast<void>(setup->close());
            return inUnit(unit, kImperialSpaceDistance, metric);
        }
    }
    // The measurement tells only metric from imperial, so the distance is returned unconverted, as
    // millimetres or inches.
    return database->measurement() == ZyDb::kMetric ? metric : kImperialSpaceDistance;
}

// Codes and counts are 32-bit in memory but 16-bit unsigned in the file, so only 0 to 65535 come
// back as they were written. The local starts at 0 so that the field gets a defined value even if
// the filer delivers nothing.
void readCode(ZyDbPmfFiler* filer, std::int32_t& field)
{
    std::uint16_t stored = 0;
    filer->readUInt16(&stored);
    field = stored;
}

void writeCode(ZyDbPmfFiler* filer, std::int32_t field)
{
    filer->writeUInt16(static_cast<std::uint16_t>(field));
}

} // namespace

double KalDbVarsQuintor::getConvertedMaxAutoAdjacency(ZyDbDatabase* database, bool mayOpen)
{
    return convertedSpaceDistance(database, mayOpen, kMetricAdjacencyDistance);
}

double KalDbVarsQuintor::getConvertedGapSize(ZyDbDatabase* database, bool mayOpen)
{
    return convertedSpaceDistance(database, mayOpen, kMetricGapSize);
}

// Sets only the six sizes that depend on the unit; the codes, switches and other values of the
// stair rows keep what the record already held. The maximum flight height is among them although
// it is filed with a later group, since a record without stair rows lacks that group too. A
// drawing in feet gets a riser of 7 / 12, about 0.583.
void KalDbVarsQuintor::deriveStairSizesFromUnits()
{
    const std::int32_t unit = KalDbVarsPmfSetup::getLinearUnit(KalVarsLookup::drawingOrWorking(database()));
    m_stairOptimalTreadLength = inUnit(unit, kOptimalTread.imperial, kOptimalTread.metric);
    m_stairOptimalRiserHeight = inUnit(unit, kOptimalRiser.imperial, kOptimalRiser.metric);
    m_stairMinimumHeightPerFlight = inUnit(unit, kMinimumFlightHeight.imperial, kMinimumFlightHeight.metric);
    m_stairSpiralRadius = inUnit(unit, kSpiralRadius.imperial, kSpiralRadius.metric);
    m_stairHeadroomHeight = inUnit(unit, kHeadroom.imperial, kHeadroom.metric);
    m_stairMaximumHeightPerFlight = inUnit(unit, kMaximumFlightHeight.imperial, kMaximumFlightHeight.metric);
}

// Rows carry no names, so this order is the format and must match writeStairRows line by line. The
// group also holds the wall settings for autosnap and justified cleanup, which arrived with the
// same version.
void KalDbVarsQuintor::readStairRows(ZyDbPmfFiler* filer)
{
    filer->readDouble(&m_stairOptimalTreadLength);
    filer->readDouble(&m_stairOptimalRiserHeight);
    filer->readBoolean(&m_stairPresentationFormat);
    readCode(filer, m_stairOsnapMode);
    readCode(filer, m_stairMinFlightLimitType);
    readCode(filer, m_stairMinimumTreadsPerFlight);
    filer->readDouble(&m_stairMinimumHeightPerFlight);
    readCode(filer, m_stairUShapedAlignmentType);
    filer->readDouble(&m_stairUShapedAlignmentOffset);
    readCode(filer, m_stairSpiralArcConstraintType);
    filer->readDouble(&m_stairSpiralArcTotal);
    filer->readDouble(&m_stairSpiralArcPerTread);
    filer->readDouble(&m_stairSpiralRadius);
    filer->readDouble(&m_stairHeadroomHeight);
    filer->readDouble(&m_stairSideClearance);
    filer->readBoolean(&m_stairDisplayHeightAsRoughStoreyHeight);
    filer->readDouble(&m_autosnapSearchRadius);
    filer->readBoolean(&m_cleanupModeJustified);
    filer->readBoolean(&m_baselineAdjustModeGrips);
    filer->readBoolean(&m_baselineAdjustModeCreate);
}

// Any row added, dropped or moved here would shift everything read after it. New settings
// therefore belong at the end of the whole record, under a new version.
void KalDbVarsQuintor::writeStairRows(ZyDbPmfFiler* filer) const
{
    filer->writeDouble(m_stairOptimalTreadLength);
    filer->writeDouble(m_stairOptimalRiserHeight);
    filer->writeBoolean(m_stairPresentationFormat);
    writeCode(filer, m_stairOsnapMode);
    writeCode(filer, m_stairMinFlightLimitType);
    writeCode(filer, m_stairMinimumTreadsPerFlight);
    filer->writeDouble(m_stairMinimumHeightPerFlight);
    writeCode(filer, m_stairUShapedAlignmentType);
    filer->writeDouble(m_stairUShapedAlignmentOffset);
    writeCode(filer, m_stairSpiralArcConstraintType);
    filer->writeDouble(m_stairSpiralArcTotal);
    filer->writeDouble(m_stairSpiralArcPerTread);
    filer->writeDouble(m_stairSpiralRadius);
    filer->writeDouble(m_stairHeadroomHeight);
    filer->writeDouble(m_stairSideClearance);
    filer->writeBoolean(m_stairDisplayHeightAsRoughStoreyHeight);
    filer->writeDouble(m_autosnapSearchRadius);
    filer->writeBoolean(m_cleanupModeJustified);
    filer->writeBoolean(m_baselineAdjustModeGrips);
    filer->writeBoolean(m_baselineAdjustModeCreate);
}

Hosk::ErrorStatus KalDbVarsQuintor::pmfInFields(ZyDbPmfFiler* filer)
{
    // Works in two phases: first it reads every row the stored version has, in file order, then it
    // fills in what that version lacked. A version 40 record, for example, has the stair and
    // flight maximum rows but no flags byte, space rows or gap size.
    return Kal::readFields<KalDbVars>(this, filer, [&](std::int16_t version) -> Hosk::ErrorStatus {
        std::int16_t reserved = 0;
        filer->readInt16(&reserved);
        m_reserved = reserved;
        // The order of this list is the order in the file, and pmfOutFields repeats it; the same
        // goes for the lengths below.
        for (bool* field :
             {&m_doorMeasureToOutsideOfFrame, &m_windowMeasureToOutsideOfFrame, &m_wallNeverCleanupIntersections,
              &m_wallNeverHatchComponents, &m_wallNeverShrinkWrap, &m_wallNeverDoInterference,
              &m_wallDoNotDisplayAboveBelowCutPlane, &m_wallDoNotCutOpeningsForWireframeDisplayReps}) {
            filer->readBoolean(field);
        }
        for (double* field : {&m_roofThickness, &m_retiredHeightOfSpaceAboveBoundary, &m_retiredFloorBoundaryThickness,
                              &m_retiredCeilingBoundaryThickness, &m_railingHandrailHeight, &m_railingGuardrailHeight,
                              &m_railingBottomrailHeight, &m_stairUpperRiseLimit, &m_stairLowerRiseLimit,
                              &m_stairUpperTreadLimit, &m_stairLowerTreadLimit, &m_wallCleanupRadius}) {
            filer->readDouble(field);
        }
        if (version >= kStairVersion) {
            readStairRows(filer);
        }
        // The last row of this group is a wall switch, filed here because it came with the same
        // version.
        if (version >= kFlightMaximumVersion) {
            readCode(filer, m_stairMaxFlightLimitType);
            readCode(filer, m_stairMaximumTreadsPerFlight);
            filer->readDouble(&m_stairMaximumHeightPerFlight);
            filer->readBoolean(&m_wallDoNotDisplayOes);
        }
        // Records before the space rows knew no automatic space update.
        if (version < kSpaceVersion) {
            m_flags = static_cast<std::uint8_t>(m_flags & ~kSpaceAutoUpdateGeometry);
        }
        if (version >= kFlagsVersion) {
            filer->readUInt8(&m_flags);
        }
        if (version >= kSpaceVersion) {
            filer->readBoolean(&m_autoDetectAdjacencies);
            filer->readBoolean(&m_displayAttachChangesWarnings);
            filer->readDouble(&m_maxAutoAdjacencyDist);
            std::wstring standard;
            filer->readString(&standard);
            m_spaceOffsetStandard = KalRmCString(std::move(standard));
            std::wstring reservedText;
            // This text is read and dropped, only to move the filer on to the gap size row.
            filer->readString(&reservedText);
        }
        if (version >= kGapSizeVersion) {
            filer->readDouble(&m_spaceMaximumGapSize);
        }
        // Checked before the conversions, so that a failed read returns without touching the
        // legacy entry in the extension dictionary.
        if (filer->filerStatus() != Hosk::eOk) {
            return filer->filerStatus();
        }
        if (version < kStairVersion) {
            deriveStairSizesFromUnits();
        }
        // Records before the flags byte had the relaxed stair rules on until the flight maximum came.
        if (version < kFlagsVersion) {
            // Only versions below 40 get the bit set; version 40 itself gets it cleared. Other
            // bits stay: flags of 2 become 3 for version 35, and flags of 3 become 2 for version
            // 40.
            const bool relaxed = version < kFlightMaximumVersion;
            m_flags = static_cast<std::uint8_t>(relaxed ? m_flags | kRelaxedStairRuleInterpretation
                                                        : m_flags & ~kRelaxedStairRuleInterpretation);
        }
        // A record outside a drawing keeps the distance it has, instead of the plain 12 that the
        // conversion returns for a null drawing.
        if (version < kSpaceVersion && database() != nullptr) {
            m_maxAutoAdjacencyDist = getConvertedMaxAutoAdjacency(database(), true);
        }
        if (version < kGapSizeVersion) {
            // The size must be read before the entry is removed. The removal's status is dropped
            // because it reports eKeyNotFound when there was no entry, which must not fail the
            // load.
            m_spaceMaximumGapSize = getSpaceMaxGapSizeFromExtDict();
            static_cast<void>(removeSpaceMaxGapSizeFromExtDict());
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalDbVarsQuintor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Always writes the newest layout without version checks, so an older record is filed in full
    // once its values have been converted on reading.
    return Kal::writeFields<KalDbVars>(this, filer, [&] {
        filer->writeInt16(static_cast<std::int16_t>(m_reserved));
        for (const bool field :
             {m_doorMeasureToOutsideOfFrame, m_windowMeasureToOutsideOfFrame, m_wallNeverCleanupIntersections,
              m_wallNeverHatchComponents, m_wallNeverShrinkWrap, m_wallNeverDoInterference,
              m_wallDoNotDisplayAboveBelowCutPlane, m_wallDoNotCutOpeningsForWireframeDisplayReps}) {
            filer->writeBoolean(field);
        }
        for (const double field :
             {m_roofThickness, m_retiredHeightOfSpaceAboveBoundary, m_retiredFloorBoundaryThickness,
              m_retiredCeilingBoundaryThickness, m_railingHandrailHeight, m_railingGuardrailHeight,
              m_railingBottomrailHeight, m_stairUpperRiseLimit, m_stairLowerRiseLimit, m_stairUpperTreadLimit,
              m_stairLowerTreadLimit, m_wallCleanupRadius}) {
            filer->writeDouble(field);
        }
        writeStairRows(filer);
        writeCode(filer, m_stairMaxFlightLimitType);
        writeCode(filer, m_stairMaximumTreadsPerFlight);
        filer->writeDouble(m_stairMaximumHeightPerFlight);
        filer->writeBoolean(m_wallDoNotDisplayOes);
        filer->writeUInt8(m_flags);
        filer->writeBoolean(m_autoDetectAdjacencies);
        filer->writeBoolean(m_displayAttachChangesWarnings);
        filer->writeDouble(m_maxAutoAdjacencyDist);
        filer->writeString(m_spaceOffsetStandard.str());
        // Holds the place of the text that pmfInFields reads and drops; without this row the gap
        // size would be read from the wrong position.
        filer->writeString(std::wstring());
        filer->writeDouble(m_spaceMaximumGapSize);
    });
}

Hosk::ErrorStatus KalDbVarsQuintor::getSpaceMaxGapSizeXRecord(ZyDbObjectId& id) const
{
    // Cleared first, so the caller gets a null id with every status other than eOk.
    id = ZyDbObjectId::kNull;
    const ZyDbObjectPointer<ZyDbDictionary> dictionary(extensionDictionary(), ZyDb::kForRead);
    // A dictionary that can't be opened is reported like one that doesn't exist.
    if (!dictionary) {
        return Hosk::eKeyNotFound;
    }
    ZyDbObjectId entry;
    if (dictionary->getAt(kGapSizeEntry, entry) != Hosk::eOk) {
        return Hosk::eKeyNotFound;
    }
    if (entry.isErased()) {
        return Hosk::eWasErased;
    }
    id = entry;
    return Hosk::eOk;
}

double KalDbVarsQuintor::getSpaceMaxGapSizeFromExtDict() const
{
    ZyDbDatabase* drawing = database();
    if (drawing == nullptr) {
        return kImperialSpaceDistance;
    }
    // Worked out up front as the answer for each way the lookup below can fail.
    const double converted = getConvertedGapSize(drawing, true);
    ZyDbObjectId entry;
    if (getSpaceMaxGapSizeXRecord(entry) != Hosk::eOk) {
        return converted;
    }
    const KalDbObjectPointer<ZyDbXrecord> xrecord(entry, ZyDb::kForRead);
    if (!xrecord) {
        return converted;
    }
    resbuf* items = nullptr;
    if (xrecord->rbChain(&items) != Hosk::eOk) {
        return converted;
    }
    // Takes over the list that rbChain allocated, so it is released on return.
    const ZyDbResbuf::ChainPtr chain(items);
    // Only the first item counts, and only if it is a real. Its value is used as it stands, with
    // no unit conversion: an entry of 18.0 gives 18.0, while any other type gives the converted
    // default.
    return chain != nullptr && chain->restype == ZyDbResbuf::kXdReal ? chain->resval.rreal : converted;
}

Hosk::ErrorStatus KalDbVarsQuintor::removeSpaceMaxGapSizeFromExtDict()
{
    // Outside a drawing there is no entry to remove, which counts as success.
    if (database() == nullptr) {
        return Hosk::eOk;
    }
    ZyDbObjectId entry;
    if (const Hosk::ErrorStatus found = getSpaceMaxGapSizeXRecord(entry); found != Hosk::eOk) {
        return found;
    }
    // Declared outside the block so that the erase result outlives the xrecord pointer, which
    // closes the entry before the dictionary is changed.
    Hosk::ErrorStatus status = Hosk::eOk;
    {
        KalDbObjectPointer<ZyDbXrecord> xrecord(entry, ZyDb::kForWrite);
        if (!xrecord) {
            return xrecord.openStatus();
        }
        status = xrecord->erase();
    }
    if (status != Hosk::eOk) {
        return status;
    }
    // Opened for read at first and upgraded only if the key is still there, so the dictionary
    // isn't opened for write without need.
    KalDbObjectPointer<ZyDbDictionary> dictionary(extensionDictionary(), ZyDb::kForRead);
    if (!dictionary) {
        return dictionary.openStatus();
    }
    if (!dictionary->has(kGapSizeEntry)) {
        return Hosk::eOk;
    }
    status = dictionary->upgradeOpen();
    if (status != Hosk::eOk) {
        return status;
    }
    return dictionary->remove(kGapSizeEntry);
}
