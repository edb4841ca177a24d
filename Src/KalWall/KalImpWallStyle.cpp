// The wall's style: opening it, the queries that read it, the per-wall overrides of its values at one end, and
// the defaults that a new wall takes from the registry and the drawing.
#include "KalWall/KalImpWall.h"

#include "KalWall/KalDbWall.h"

#include "App/QuintorApp.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "App/KalBaseServices.h"
#include "App/KalDatabaseDataKalBase.h"
#include "Overrides/KalOverride.h"
#include "Profiles/KalTol.h"
#include "Registry/KalRegDefs.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbOpen.h"
#include "ZyDbPrintSink.h"
#include "ZyGeContext.h"

#include <cmath>

namespace {

// The registry section of wall defaults and its keys, with their imperial and metric defaults.
constexpr const wchar_t* kRegistrySection = L"Wall";
constexpr const wchar_t* kJustificationKey = L"Justification";
constexpr const wchar_t* kBaseHeightKey = L"BaseHeight";
constexpr const wchar_t* kThicknessKey = L"Thickness";
constexpr const wchar_t* kCleanupRadiusKey = L"CleanupRadius";
constexpr std::int32_t kDefaultJustification = KalImpWall::kStyleFaceOffsets;
constexpr double kImperialBaseHeight = 120.0;
constexpr double kMetricBaseHeight = 3000.0;
constexpr double kImperialThickness = 6.0;
constexpr double kMetricThickness = 150.0;
// Zero is the same length in either unit system, so this default needs no imperial and metric
// pair.
constexpr double kDefaultRegistryCleanupRadius = 0.0;
// What the text window says when a wall's style cannot be opened: the class and the status.
constexpr const wchar_t* kOpenFailureText = L"Cannot open the %s of a wall: status %d\n";

// Compares the magnitude against the point tolerance, inclusive, so a radius that is only nearly
// zero, of either sign, counts as zero.
bool isZeroRadius(double radius)
{
    return std::fabs(radius) <= ZyGeContext::gTol.equalPoint();
}

} // namespace

// Opens the style for reading and holds it in m_openStyle until closeWallStyle, the next
// openWallStyle or keepOpenStyle lets go of it. The result is null when no style could be had, so
// callers must test it. They must not close the pointer themselves, because closeWallStyle does
// that for a style opened here.
KalDbWallStyle* KalImpWall::openWallStyle()
{
    closeWallStyle();
    KalDbWallStyle* style = nullptr;
    const Hosk::ErrorStatus status = KalDbWallStyle::open(style, m_styleId, ZyDb::kForRead);
    if (status == Hosk::eOk) {
        m_openStyle = style;
    } else if (status == Hosk::eWasOpenForUndo) {
        // While the style is being undone, the relation graph's undo object stands for it.
        const ZyDbObject* wall = dbParent();
        // A wall without a database object has no database to find a graph by, so each step here
        // passes null on and the lookup ends with no style.
        KalObjRelGraph* graph = wall != nullptr ? KalObjRelGraph::forDatabase(wall->database()) : nullptr;
        ZyDbObject* undoing = graph != nullptr ? graph->currentObjectForUndo() : nullptr;
        KalDbWallStyle* undone = KalDbWallStyle::cast(undoing);
        // The object being undone may be of another class, which the cast turns into null, or a
        // different style. Only the one with this wall's style id may stand in for it.
        m_openStyle = undone != nullptr && undone->objectId() == m_styleId ? undone : nullptr;
        // This call did not open the undone object, so it is marked as borrowed and closeWallStyle
        // will forget it without closing it.
        m_openStyleBorrowed = m_openStyle != nullptr;
    } else if (status != Hosk::eWasBeingRead) {
        // A style being read from the file opens a moment later; any other failure is worth a line.
        zyutPrintf(kOpenFailureText, KalDbWallStyle::desc()->name(), static_cast<int>(status));
    }
    return m_openStyle;
}

// Lends the wall a style that somebody else has open. It is marked as borrowed, so the lender
// stays responsible for closing it and must keep it open while the wall holds it. Passing null
// just leaves the wall with no style.
void KalImpWall::keepOpenStyle(KalDbWallStyle* style)
{
    closeWallStyle();
    m_openStyle = style;
    m_openStyleBorrowed = style != nullptr;
}

// Ends either kind of hold: a style opened by openWallStyle is closed, a borrowed one is only
// forgotten. Both fields are reset together, so a second call does nothing and a stale borrowed
// mark can't keep the next opened style from being closed.
void KalImpWall::closeWallStyle()
{
    if (m_openStyle != nullptr && !m_openStyleBorrowed) {
        static_cast<void>(m_openStyle->close());
    }
    m_openStyle = nullptr;
    m_openStyleBorrowed = false;
}

KalWallHeights KalImpWall::heights() const
{
    KalWallHeights result;
    result.baseHeight = m_baseHeight;
    getMinAndMaxHeight(result.lowest, result.highest);
    return result;
}

// Opens the style for itself and doesn't touch m_openStyle, so it can be called whether or not a
// style is held. A style that can't be opened gives kFallbackWidth, not an error.
double KalImpWall::width() const
{
    ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    return style ? style->width(m_instanceWidth) : kFallbackWidth;
}

double KalImpWall::widthAtElevation(double elevation) const
{
    ZyDbObjectPointer<KalDbWallStyle> style(m_styleId, ZyDb::kForRead);
    return style ? style->widthAtElevation(m_instanceWidth, heights(), elevation) : kFallbackWidth;
}

// Gives signed offsets of the two faces from the wall's base line, left being the positive side. A
// negative justification value means the style's own face offsets apply. Otherwise the value is
// the share of the width lying to the left: with a width of 6, a value of 0.5 gives left 3 and
// right -3, while 0 gives left 0 and right -6. In that case left minus right is always the width.
void KalImpWall::calculateRightAndLeftOffsets(const KalDbWallStyle& style, double& right, double& left) const
{
    if (m_justificationValue < 0.0) {
        left = style.leftFaceOffset(m_instanceWidth);
        right = style.rightFaceOffset(m_instanceWidth);
        return;
    }
    const double styleWidth = style.width(m_instanceWidth);
    left = m_justificationValue * styleWidth;
    right = m_justificationValue * styleWidth - styleWidth;
}

// The midpoint of the two face offsets, signed like them: left 0 and right -6 give -3. A caller
// that already has the style open passes it and spares a second open. With null the wall opens its
// own style, and 0 is returned if that fails.
double KalImpWall::centerLineOffset(const KalDbWallStyle* style) const
{
    double right = 0.0;
    double left = 0.0;
    if (style != nullptr) {
        calculateRightAndLeftOffsets(*style, right, left);
        return (right + left) / 2.0;
    }
    ZyDbObjectPointer<KalDbWallStyle> own(m_styleId, ZyDb::kForRead);
    if (!own) {
        return 0.0;
    }
    calculateRightAndLeftOffsets(*own, right, left);
    return (right + left) / 2.0;
}

// Appends one offset per component, in the style's component order, so an index into the style
// matches one here only if the array arrives empty.
void KalImpWall::getComponentYOffsets(const KalDbWallStyle& style, ZyGeDoubleArray& offsets) const
{
    const double left = style.leftFaceOffset(m_instanceWidth);
    const double right = style.rightFaceOffset(m_instanceWidth);
    // Moves the components from the style's face positions to the justified ones. With left 4,
    // right -2 and a justification of 0.5 the shift is 6 * 0.5 - 4 = -1, which puts the faces at 3
    // and -3, in step with calculateRightAndLeftOffsets. Without a justification value the
    // components stay where the style puts them.
    const double shift = m_justificationValue > -KalTol::sLoose ? (left - right) * m_justificationValue - left : 0.0;
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalWallStyleCompPos* position = style.getComponentAt(index)->position();
        const double edge = position->edgeOffset(m_instanceWidth);
        const double componentWidth = position->width(m_instanceWidth);
        offsets.append(componentWidth >= 0.0 ? edge + shift : edge - componentWidth + shift);
    }
}

// Looks first among the wall's overrides, then at the style's default. addWallStyleOverride
// doesn't merge endcap overrides, so two may exist for one end, and the first in the list wins. An
// override's id is returned even when null, with no fall back to the style.
ZyDbObjectId KalImpWall::endcapStyleIdAt(EndLocation end, const KalDbWallStyle* style) const
{
    for (int index = 0; index < m_styleOverrides.count(); ++index) {
        const KalWallStyleEndcapOverride* endcap = m_styleOverrides.atAs<KalWallStyleEndcapOverride>(index);
        if (endcap != nullptr && static_cast<std::int32_t>(endcap->endcapLocation()) == end) {
            return endcap->endcapStyleId();
        }
    }
    if (style != nullptr) {
        return style->defaultWallEndcapStyle();
    }
    ZyDbObjectPointer<KalDbWallStyle> own(m_styleId, ZyDb::kForRead);
    return own ? own->defaultWallEndcapStyle() : ZyDbObjectId::kNull;
}

ZyDbObjectId KalImpWall::startingEndcapStyleId(const KalDbWallStyle* style) const
{
    return endcapStyleIdAt(kAtStart, style);
}

ZyDbObjectId KalImpWall::endingEndcapStyleId(const KalDbWallStyle* style) const
{
    return endcapStyleIdAt(kAtEnd, style);
}

// An override for the end replaces the wall's own radius even when it is zero, so a zero override
// is not the same as having none.
double KalImpWall::cleanupRadiusAt(EndLocation end) const
{
    for (int index = 0; index < m_styleOverrides.count(); ++index) {
        const KalWallCleanupRadiusOverride* radius = m_styleOverrides.atAs<KalWallCleanupRadiusOverride>(index);
        if (radius != nullptr && static_cast<std::int32_t>(radius->jointLocation()) == end) {
            return radius->cleanupRadius();
        }
    }
    return m_cleanupRadius;
}

double KalImpWall::startCleanupRadius() const
{
    return cleanupRadiusAt(kAtStart);
}

double KalImpWall::endCleanupRadius() const
{
    return cleanupRadiusAt(kAtEnd);
}

KalWallStyleOverride* KalImpWall::getWallStyleOverrideAt(int index) const
{
    return m_styleOverrides.atAs<KalWallStyleOverride>(index);
}

// Takes ownership of the override, except that a null one is refused before anything changes. A
// cleanup radius for an end that already has one is copied into the existing entry, so adding
// through here leaves at most one per end. Other kinds are always appended.
Hosk::ErrorStatus KalImpWall::addWallStyleOverride(std::unique_ptr<KalWallStyleOverride>& styleOverride)
{
    if (styleOverride == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalWallCleanupRadiusOverride* radius = KalWallCleanupRadiusOverride::cast(styleOverride.get());
    if (radius != nullptr) {
        for (int index = 0; index < m_styleOverrides.count(); ++index) {
            KalWallCleanupRadiusOverride* existing = m_styleOverrides.atAs<KalWallCleanupRadiusOverride>(index);
            if (existing != nullptr && existing->jointLocation() == radius->jointLocation()) {
                assertParentWriteEnabled();
                recordWallChange(kStyleOverridesParam);
                const Hosk::ErrorStatus status = existing->copyFrom(radius);
                // The existing entry now carries the values, so the argument is dropped, whatever
                // the copy's status. The caller's pointer is empty afterwards, as it is on the
                // append path.
                styleOverride.reset();
                return status;
            }
        }
    }
    assertParentWriteEnabled();
    // A radius of zero at an end is recorded as a change of every kind: it takes the end out of cleanups.
    const bool zeroRadius = radius != nullptr && isZeroRadius(radius->cleanupRadius());
    recordWallChange(kStyleOverridesParam, zeroRadius ? KalParam::kAllFlags : KalParam::kNoFlags);
    // append takes a reference to a pointer of the base type, which a pointer to the derived type
    // can't bind to, hence the move into a local first.
    std::unique_ptr<KalImpObj> element = std::move(styleOverride);
    return m_styleOverrides.append(element);
}

Hosk::ErrorStatus KalImpWall::deleteWallStyleOverrideAt(int index)
{
    const KalWallCleanupRadiusOverride* radius = m_styleOverrides.atAs<KalWallCleanupRadiusOverride>(index);
    if (index < 0 || index >= m_styleOverrides.count()) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    // Must be worked out before deleteAt, since radius points at the very entry that is removed.
    // Deleting a zero radius hands the end back to the wall's own radius, so it is recorded as
    // widely as adding one.
    const bool zeroRadius = radius != nullptr && isZeroRadius(radius->cleanupRadius());
    recordWallChange(kStyleOverridesParam, zeroRadius ? KalParam::kAllFlags : KalParam::kNoFlags);
    return m_styleOverrides.deleteAt(index);
}

// Runs the base class first and stops at its failure, before any wall default is applied. With
// nothing in the registry, a metric drawing gives a base height of 3000, a thickness of 150 and a
// cleanup radius of 0. The setters' statuses are dropped, so a refused value doesn't make the call
// fail.
Hosk::ErrorStatus KalImpWall::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpGeo::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection, false);
    const bool imperial = defaults.isImperial();
    // All four are read before any is applied; a value that its setter refuses leaves the field.
    const std::int32_t justification = defaults.getInt(kJustificationKey, kDefaultJustification);
    const double height =
        defaults.getUnitDependentDouble(kBaseHeightKey, imperial ? kImperialBaseHeight : kMetricBaseHeight, true);
    const double thickness =
        defaults.getUnitDependentDouble(kThicknessKey, imperial ? kImperialThickness : kMetricThickness, true);
    const double radius = defaults.getUnitDependentDouble(kCleanupRadiusKey, kDefaultRegistryCleanupRadius, true);
    static_cast<void>(setJustificationType(justification));
    static_cast<void>(setBaseHeight(height));
    static_cast<void>(setInstanceWidth(thickness));
    static_cast<void>(setCleanupRadius(radius));
    return Hosk::eOk;
}

// Fills in only what is still missing: a style or cleanup group already set is kept, and so is an
// existing override for bounding spaces. A drawing without a standard style or group leaves that
// id null and is no error.
Hosk::ErrorStatus KalImpWall::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpGeo::subSetDatabaseDefaults(database);
    if (status != Hosk::eOk) {
        return status;
    }
    if (m_styleId.isNull()) {
        const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(database);
        if (!standard.isNull()) {
            static_cast<void>(setStyleId(standard));
        }
    }
    // While the drawing's suspension state holds the wall system back, a wall is given no cleanup group here.
    const KalDatabaseDataKalBase* base = KalBaseServices::getDatabaseData(database);
    // Without the drawing's data the suspension state can't be asked, and the group is then left
    // unset as well.
    if (m_cleanupGroupDefId.isNull() && base != nullptr && !base->suspensionStateHolds()) {
        const ZyDbObjectId standard = KalDictCleanupGroupDef::getStandardCleanupGroupDef(database);
        if (!standard.isNull()) {
            static_cast<void>(setCleanupGroupDefId(standard, true));
        }
    }
    KalDbWall* wall = dbWall();
    if (wall != nullptr && !KalOverrideCanBoundSpaces::overrideExists(wall)) {
        auto bounds = std::make_unique<KalOverrideCanBoundSpaces>();
        bounds->setValue(KalOverrideCanBoundSpaces::kAsStyleSays);
        std::unique_ptr<KalOverride> override = std::move(bounds);
        // Unlike the style and group setters above, this step's status is passed on, so a failed
        // append makes the whole call fail, though the ids set before it remain.
        return wall->appendOverride(override);
    }
    return Hosk::eOk;
}
