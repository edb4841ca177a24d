/*
 * Keeps one settings record per drawing with the facet limits, linear unit, annotation scale and
 * superscript flags. The static getters read the stored record or work out a standard value
 * without creating one, while the static setters create it when needed through changeRecord. A
 * changed facet deviation is announced when the record closes, not when it is set. Reading and
 * writing must agree on field order, and the record's version tells whether the annotation scale
 * is there.
 */
#include "Vars/KalDbVarsPmfSetup.h"

#include "Notifications/KalNotificationMgr.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Profiles/KalGeFacets.h"

#include "ZyDbDatabase.h"

#include <cmath>

namespace {

// The first version of the record that files the annotation scale; records before it were all filed at the
// module's common version.
constexpr std::int16_t kAnnotationScaleVersion = KalVersion::kCurrent + 1;

} // namespace

// The version declared here is the one pmfInFields compares with. A further field needs a higher
// version here and its own version test there, or older records would be read past their end.
KAL_DEFINE_MEMBERS(KalDbVarsPmfSetup, KalDbVars,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_VARS_PMFSETUP", L"")
                       .withConstructor()
                       .withVersions(kAnnotationScaleVersion, 1));

namespace {

// Opens the record for write, making it when missing, applies the change and closes it even when
// the change was refused. The status of the change goes before that of the close, so a refused
// value is not hidden by a close that succeeds. A record that cannot be had gives the same status
// as a missing drawing.
template <class Change>
Hosk::ErrorStatus changeRecord(ZyDbDatabase* database, Change change)
{
    KalDbVarsPmfSetup* record = database != nullptr ? KalDbVarsPmfSetup::get(database, ZyDb::kForWrite) : nullptr;
    if (record == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    const Hosk::ErrorStatus status = change(*record);
    const Hosk::ErrorStatus closed = record->close();
    return status != Hosk::eOk ? status : closed;
}

} // namespace

KalDbVarsPmfSetup::KalDbVarsPmfSetup() = default;

ZyDbObjectId KalDbVarsPmfSetup::find(ZyDbDatabase* database)
{
    return KalDbVars::find(database, kKey);
}

KalDbVarsPmfSetup* KalDbVarsPmfSetup::get(ZyDbDatabase* database, ZyDb::OpenMode mode)
{
    // The cast holds because the base get returns only records that are of the class passed in;
    // null stays null.
    return static_cast<KalDbVarsPmfSetup*>(KalDbVars::get(database, kKey, desc(), mode));
}

double KalDbVarsPmfSetup::facetDeviation() const
{
    assertReadEnabled();
    return m_facetDeviation;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setFacetDeviation(double deviation)
{
    // The isfinite test is needed for NaN, which would pass the second test since NaN <= 0.0 is
    // false. A refused value returns before the record is touched.
    if (!std::isfinite(deviation) || deviation <= 0.0) {
        return Hosk::eInvalidInput;
    }
    assertWriteEnabled();
    m_facetDeviation = deviation;
    return Hosk::eOk;
}

std::int32_t KalDbVarsPmfSetup::maxFacets() const
{
    assertReadEnabled();
    return m_maxFacets;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setMaxFacets(std::int32_t maxFacets)
{
    // The minimum itself is accepted, and there is no upper limit here.
    if (maxFacets < Kal::kMinimumFacetsPerCircle) {
        return Hosk::eInvalidInput;
    }
    assertWriteEnabled();
    m_maxFacets = maxFacets;
    return Hosk::eOk;
}

// Maps the drawing's insertion units to a unit of this module. Units other than the five listed
// fall back to the measurement system: millimetres for a metric drawing, inches otherwise. No
// drawing also gives inches.
std::int32_t KalDbVarsPmfSetup::unitOfDrawing(const ZyDbDatabase* database)
{
    if (database == nullptr) {
        return KalUnit::kInches;
    }
    switch (database->insunits()) {
    case ZyDb::kUnitsMeters:
        return KalUnit::kMeters;
    case ZyDb::kUnitsCentimeters:
        return KalUnit::kCentimeters;
    case ZyDb::kUnitsMillimeters:
        return KalUnit::kMillimeters;
    case ZyDb::kUnitsFeet:
        return KalUnit::kFeet;
    case ZyDb::kUnitsInches:
        return KalUnit::kInches;
    default:
        return database->measurement() == ZyDb::kMetric ? KalUnit::kMillimeters : KalUnit::kInches;
    }
}

std::int32_t KalDbVarsPmfSetup::getLinearUnit(const ZyDbDatabase* database)
{
    if (database == nullptr) {
        return KalUnit::kInches;
    }
    KalDbVarsPmfSetup* record = nullptr;
    // Uses find and not get, so asking for the unit never adds a record to the drawing. The
    // const_cast only serves find's signature, as the lookup writes nothing.
    if (open(record, find(const_cast<ZyDbDatabase*>(database)), ZyDb::kForRead) == Hosk::eOk) {
        const std::int32_t unit = record->linearUnit();
        static_cast<void>(record->close());
        return unit;
    }
    // The same rule sets the unit in setToStandard, so making the record later does not change the
    // answer while the drawing's own units stay the same.
    return unitOfDrawing(database);
}

double KalDbVarsPmfSetup::getAnnotationScale(const ZyDbDatabase* database)
{
    KalDbVarsPmfSetup* record = nullptr;
    // The null test comes first, so no lookup is made without a drawing and the standard scale is
    // returned.
    if (database != nullptr && open(record, find(const_cast<ZyDbDatabase*>(database)), ZyDb::kForRead) == Hosk::eOk) {
        const double scale = record->annotationScale();
        static_cast<void>(record->close());
        return scale;
    }
    return kStandardAnnotationScale;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setSuperScript(ZyDbDatabase* database, bool superScript)
{
    // The call inside the lambda has one argument and so picks the member setter, not this static
    // function again.
    return changeRecord(database, [&](KalDbVarsPmfSetup& record) { return record.setSuperScript(superScript); });
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setSuperScriptZeroSupression(ZyDbDatabase* database, bool suppress)
{
    return changeRecord(database,
                        [&](KalDbVarsPmfSetup& record) { return record.setSuperScriptZeroSupression(suppress); });
}

std::int32_t KalDbVarsPmfSetup::linearUnit() const
{
    assertReadEnabled();
    return m_linearUnit;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setLinearUnit(std::int32_t unit)
{
    // Only units with a known size in millimetres are accepted, so a stored unit set this way can
    // be converted.
    if (!KalUnit::millimetresPerUnit(unit)) {
        return Hosk::eInvalidInput;
    }
    static_cast<void>(setField(m_linearUnit, unit));
    return Hosk::eOk;
}

double KalDbVarsPmfSetup::annotationScale() const
{
    assertReadEnabled();
    return m_annotationScale;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setAnnotationScale(double scale)
{
    if (!std::isfinite(scale) || scale <= 0.0) {
        return Hosk::eInvalidInput;
    }
    static_cast<void>(setField(m_annotationScale, scale));
    return Hosk::eOk;
}

bool KalDbVarsPmfSetup::superScript() const
{
    assertReadEnabled();
    return m_superScript;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setSuperScript(bool superScript)
{
    static_cast<void>(setField(m_superScript, superScript));
    return Hosk::eOk;
}

bool KalDbVarsPmfSetup::superScriptZeroSupression() const
{
    assertReadEnabled();
    return m_superScriptZeroSupression;
}

Hosk::ErrorStatus KalDbVarsPmfSetup::setSuperScriptZeroSupression(bool suppress)
{
    static_cast<void>(setField(m_superScriptZeroSupression, suppress));
    return Hosk::eOk;
}

// Called by KalDbVars::get on a record it has just added. The linear unit is the only value here
// that depends on the drawing; the others are constants.
Hosk::ErrorStatus KalDbVarsPmfSetup::setToStandard(ZyDbDatabase* database)
{
    assertWriteEnabled();
    m_facetDeviation = kStandardFacetDeviation;
    m_maxFacets = kStandardMaxFacets;
    m_linearUnit = unitOfDrawing(database);
    m_annotationScale = kStandardAnnotationScale;
    return Hosk::eOk;
}

void KalDbVarsPmfSetup::onModified()
{
    // Compared exactly: any change at all may leave bodies built at the old deviation in a cache.
    if (m_facetDeviation != m_announcedDeviation) {
        // Stored before sending, so if a listener causes another modified close of the record, the
        // values already match and the notification is not sent again.
        m_announcedDeviation = m_facetDeviation;
        KalNotificationMgr::instance().sendNotification(database(), kFacetDeviationChanged);
    }
}

Hosk::ErrorStatus KalDbVarsPmfSetup::pmfInFields(ZyDbPmfFiler* filer)
{
    // The reads follow the order and widths of pmfOutFields exactly; a field moved in only one of
    // them would shift every value after it.
    return Kal::readFields<KalDbVars>(this, filer, [&](std::int16_t version) {
        filer->readDouble(&m_facetDeviation);
        filer->readInt32(&m_maxFacets);
        // The unit is filed in 16 bits but held in 32, so it is read through a variable of the
        // filed width.
        std::int16_t unit = 0;
        filer->readInt16(&unit);
        m_linearUnit = unit;
        filer->readBoolean(&m_superScript);
        filer->readBoolean(&m_superScriptZeroSupression);
        // Records of older versions have no annotation scale and keep the standard one.
        m_annotationScale = kStandardAnnotationScale;
        if (version >= kAnnotationScaleVersion) {
            filer->readDouble(&m_annotationScale);
        }
        // Undo brings back an older deviation, which its commit announces; a file read is what listeners see
        // from the start.
        if (filer->filerType() != ZyDb::kUndoFiler) {
            // A file that holds 0.2 sets both values to 0.2, so a later close sends nothing unless
            // the deviation changes. If undo brings back 0.5 after 0.2 was announced, the two
            // differ and the close reports it.
            m_announcedDeviation = m_facetDeviation;
        }
    });
}

Hosk::ErrorStatus KalDbVarsPmfSetup::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbVars>(this, filer, [&] {
        filer->writeDouble(m_facetDeviation);
        filer->writeInt32(m_maxFacets);
        filer->writeInt16(static_cast<std::int16_t>(m_linearUnit));
        filer->writeBoolean(m_superScript);
        filer->writeBoolean(m_superScriptZeroSupression);
        // Written last, because records of older versions end before it and their earlier fields
        // must stay where they are.
        filer->writeDouble(m_annotationScale);
    });
}
