// Whether a window turns the corner of its wall now, and what follows from it: the corner it describes, the
// cut it gives the connected wall, the frame widths at the corner, samples that stand for corner windows
// outside any wall, and the regeneration after the walls changed.
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalImpWindow.h"
#include "KalWindow/KalWindowUtils.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallUtils/KalWallUtils.h"

#include "Objects/KalScaleInfo.h"
#include "Profiles/KalGeProfile.h"
#include "Relations/KalObjReferenceMap.h"
#include "Relations/KalObjectId.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGePlanarCurves.h"

#include <numbers>

namespace {

// A sample's legs and height, and the walls it is drawn in, in the units they are given in.
constexpr double kMetricSampleLeg = 900.0;
constexpr double kMetricSampleHeight = 1200.0;
constexpr double kImperialSampleLeg = 36.0;
constexpr double kImperialSampleHeight = 48.0;
constexpr double kMetricSampleWallWidth = 150.0;
constexpr double kImperialSampleWallWidth = 6.0;
constexpr double kHalf = 0.5;
// The clone contexts in which a corner window takes its connected wall along.
constexpr std::int32_t kCloneContext = 1;

// The drawing's linear unit (its set-up record's, else that of its own units) and whether it is metric;
// without a drawing, inches.
struct DrawingUnit {
    std::int32_t unit = KalUnit::kInches;
    bool metric = false;
    // True whenever there is a drawing. Without one, convert leaves the inch value unscaled.
    bool hasRecord = false;

    explicit DrawingUnit(const ZyDbDatabase* database)
    {
        if (database == nullptr) {
            return;
        }
        hasRecord = true;
        unit = KalDbVarsPmfSetup::getLinearUnit(database);
        metric = unit == KalUnit::kMillimeters || unit == KalUnit::kCentimeters || unit == KalUnit::kMeters ||
                 unit == KalUnit::kKilometers;
    }
    // A length given in millimetres (metric) or inches, in the drawing's unit.
    double convert(double metricValue, double imperialValue) const
    {
        // For example, 900 mm becomes 90 in a drawing in centimetres, while a drawing in feet
        // takes the other branch and turns 36 inches into 3.
        if (metric) {
            return metricValue * Kal::getUnitConversionFactor(KalUnit::kMillimeters, unit);
        }
        return imperialValue * (hasRecord ? Kal::getUnitConversionFactor(KalUnit::kInches, unit) : 1.0);
    }
};

// The wall's width at the height of a world point, taken in the wall's coordinates; its nominal width where the
// wall has none there.
double wallWidthAt(const KalDbWall& wall, const ZyGePoint3d& point)
{
    // The point is copied because transformBy changes it in place. Only its local z is used, so a
    // point beside the wall serves as well as one inside it.
    const ZyGePoint3d local = ZyGePoint3d(point).transformBy(wall.getEcsInverse());
    const double width = wall.widthAtElevation(local.z);
    return width > 0.0 ? width : wall.width();
}

// The point of the curve's unbounded extension nearest the point, in plan, with its parameter there.
struct Projection {
    ZyGePoint2d point;
    double param = 0.0;
    bool onCurve = false;
};

// The parameter is taken on the extended curve, so two projected points can be ordered even when
// one lies beyond the wall's end. Whether the point is on the wall itself is asked of the bounded
// curve.
bool project(const ZyGeCurve2d& bounded, const ZyGeCurve2d& extended, const ZyGePoint3d& point, Projection& result)
{
    const ZyGePoint2d plan(point.x, point.y);
    result.point = extended.closestPointTo(plan);
    result.param = extended.paramOf(result.point);
    result.onCurve = bounded.isOn(result.point);
    return true;
}

// A window that is not in a drawing yet borrows the working one. The result can still be null,
// which DrawingUnit takes as inches.
ZyDbDatabase* drawingOf(const KalImpWindow& window)
{
    ZyDbDatabase* database = window.database();
    if (database == nullptr && zydbHostApplicationServices() != nullptr) {
        database = zydbHostApplicationServices()->workingDatabase();
    }
    return database;
}

} // namespace

// A sample answers first, then the cached corner, then a fresh computation. The cache is trusted
// only for an owner with an object id; otherwise each call replaces the information, and a pointer
// from an earlier call is lost. A cached corner answers before the flag is tested, so a changed
// flag shows only once the caches are cleared.
bool KalImpWindow::isCornerWindow(const KalWindowWallCornerInfo*& info) const
{
    info = nullptr;
    if (m_cornerWindowSample) {
        info = sampleCornerInfo();
        return true;
    }
    const ZyDbObject* owner = dbParent();
    const bool inDrawing = owner != nullptr && !owner->objectId().isNull();
    if (m_cornerInfo != nullptr && inDrawing) {
        info = m_cornerInfo.get();
        return true;
    }
    m_cornerInfo.reset();
    if (!m_isCornerWindow) {
        return false;
    }
    // A null result is not remembered: a flagged window that turns no corner goes through the
    // walls again at each call.
    m_cornerInfo = computeCornerInfo();
    info = m_cornerInfo.get();
    return info != nullptr;
}

// Projects both ends of the window onto the wall's extended centre line in plan. An end beyond the
// wall itself marks the corner; the connected wall and the joint of the two centre lines then give
// the rest, which is turned into window coordinates. Any step that fails gives null, meaning no
// corner.
std::unique_ptr<KalWindowWallCornerInfo> KalImpWindow::computeCornerInfo() const
{
    const KalDbGeo* owner = KalDbGeo::cast(dbParent());
    if (owner == nullptr) {
        return nullptr;
    }
    ZyDbObjectId wallId;
    // The anchor is open only long enough to read the wall's id and goes back through the owner
    // that opened it.
    if (KalDbAnchor* anchor = owner->openAnchor()) {
        if (const auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor)) {
            wallId = wallAnchor->singleReferenceId();
        }
        owner->closeAnchor(anchor);
    }
    ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wallId.isNull() || wall.openStatus() != Hosk::eOk) {
        return nullptr;
    }

    // The relation graph asks for the references of a window in whatever state it is: one that is not open
    // answers from its stored placement.
    const ZyGeMatrix3d ecs = owner->isReadEnabled() ? currentEcs() : KalImpGeo::ecs();
    // The window's x axis from zero to the rough width stands for the whole opening, so a frame
    // that alone reaches past the wall's end already counts.
    const ZyGePoint3d windowStart = ZyGePoint3d(ZyGePoint3d::kOrigin).transformBy(ecs);
    const ZyGePoint3d windowEnd = ZyGePoint3d(roughWidth(), 0.0, 0.0).transformBy(ecs);
    const std::unique_ptr<ZyGeCurve3d> centre = wall->centerCurve(nullptr);
    ZyGePoint3d centreStart;
    ZyGePoint3d centreEnd;
    if (centre == nullptr || !centre->hasStartPoint(centreStart) || !centre->hasEndPoint(centreEnd)) {
        return nullptr;
    }
    const ZyGePlanarCurves plan(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis);
    const std::unique_ptr<ZyGeCurve2d> bounded = plan.toPlane(*centre);
    const std::unique_ptr<ZyGeCurve2d> extended =
        bounded != nullptr ? KalWallModifierUtils::getExtendCenterCurve(bounded.get(), false) : nullptr;
    Projection first;
    Projection second;
    if (extended == nullptr || !project(*bounded, *extended, windowStart, first) ||
        !project(*bounded, *extended, windowEnd, second)) {
        return nullptr;
    }
    // The window's x axis may run against the wall's. After the swap, first is the end nearer the
    // wall's start; the flag is kept because the corner's end of the window depends on it below.
    const bool runsBackwards = second.param < first.param;
    if (runsBackwards) {
        std::swap(first, second);
    }
    // With a straight wall from 0 to 100, a window from 40 to 70 lies wholly on it and turns no
    // corner. One from 80 to 110 has only its second end off the wall, so its corner is at the
    // wall's end; one from -10 to 20 has it at the start.
    if (first.onCurve && second.onCurve) {
        return nullptr;
    }

    auto info = std::make_unique<KalWindowWallCornerInfo>();
    info->currentWallId = wallId;
    info->currentWallWidth = wallWidthAt(*wall.object(), windowStart);
    // The end that the window runs past; when it runs past both, the end it was given.
    info->cornerAtWallStart = !first.onCurve && !second.onCurve ? m_cornerAtWallStart : !first.onCurve;
    KalObjectId connected;
    // Besides the connected wall this fills both directions and both join flags, which the steps
    // below rely on.
    if (!KalWallUtils::getSingleConnectedWall(wall.object(), info->cornerAtWallStart, connected,
                                              info->currentWallDirection, info->connectedWallDirection,
                                              info->currentWallJoinsAtStart, info->connectedWallJoinsAtStart)) {
        return nullptr;
    }
    info->connectedWallId = connected.id;
    ZyDbObjectPointer<KalDbWall> connectedWall(connected.id, ZyDb::kForRead, true);
    if (connectedWall.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    // The window's start serves for this wall too, since only its height in the wall's coordinates
    // matters.
    info->connectedWallWidth = wallWidthAt(*connectedWall.object(), windowStart);
    ZyGePoint3d corner;
    if (!KalWallUtils::getConnectedWallCenterCurveJointPoint(wall.object(), connectedWall.object(),
                                                             info->cornerAtWallStart, corner)) {
        return nullptr;
    }

    // The joint comes from the walls' centre curves, so it is lifted to the window's own level
    // before it is taken into window coordinates.
    corner.z = windowStart.z;
    // A window running with a wall that joins at its start has the corner at its own start.
    // Reversing either the window or the joining end moves the corner to the window's end;
    // reversing both brings it back.
    info->cornerAtWindowStart = runsBackwards != info->currentWallJoinsAtStart;
    const ZyGeMatrix3d toWindow = ecs.inverse();
    // From here on the corner and the directions are in window coordinates. Both directions must
    // be converted before the angle is taken, because it is measured about the window's z axis.
    info->cornerPoint = corner.transformBy(toWindow);
    info->currentWallDirection.transformBy(toWindow);
    info->connectedWallDirection.transformBy(toWindow);
    info->cornerAngle = info->currentWallDirection.angleTo(info->connectedWallDirection, ZyGeVector3d::kZAxis);
    // At an angle of pi the walls run straight on and the turn is zero. At a right angle, pi/2,
    // the part beyond the corner is turned by -pi/2 about the corner point.
    info->connectedWallTransform =
        ZyGeMatrix3d::rotation(info->cornerAngle - std::numbers::pi, ZyGeVector3d::kZAxis, info->cornerPoint);
    // Read from right to left: world to window, the fold about the corner, and back to world.
    info->connectedWallTransformWcs = ecs * info->connectedWallTransform * toWindow;

    // The corner's x splits the rough width. With a width of 48 and the corner at 30, a corner at
    // the window's end gives a current leg of 30 and a connected one of 18; a corner at its start
    // gives 18 and 30.
    const double along = info->cornerPoint.x;
    const double width = roughWidth();
    info->currentLegLength = info->cornerAtWindowStart ? width - along : along;
    info->connectedLegLength = info->cornerAtWindowStart ? along : width - along;
    return info;
}

// Fills the same information as computeCornerInfo without any wall, so code that draws a corner
// need not tell the two apart. The wall ids are left as they are by default.
std::unique_ptr<KalWindowWallCornerInfo> KalImpWindow::createSampleCornerInfo() const
{
    auto info = std::make_unique<KalWindowWallCornerInfo>();
    const double depth = frameDepth();
    // Both directions point away from the corner. The current leg runs back along negative x, and
    // the default right angle turns the connected one to negative y.
    info->currentWallDirection = -ZyGeVector3d::kXAxis;
    info->connectedWallDirection = -ZyGeVector3d::kXAxis;
    info->connectedWallDirection.rotateBy(m_cornerAngle, ZyGeVector3d::kZAxis);
    double currentLeg = m_width1;
    double connectedLeg = m_width2;
    if (!KalWindowUtils::getCornerWindowPhysicalLegWidths(info->currentWallDirection, info->connectedWallDirection,
                                                          m_measureType, depth, depth, m_width1, m_width2, currentLeg,
                                                          connectedLeg)) {
        // When the conversion fails, both legs go back to the stored widths, whatever the call
        // left in them.
        currentLeg = m_width1;
        connectedLeg = m_width2;
    }
    // Stored widths that are not rough leave the frame out, so each leg gets one frame width: a
    // leg of 18 with a frame of 2 becomes 20.
    if (!storingRoughDimensions()) {
        currentLeg += frameWidth();
        connectedLeg += frameWidth();
    }
    info->currentWallWidth = depth;
    info->connectedWallWidth = depth;
    info->currentLegLength = currentLeg;
    info->connectedLegLength = connectedLeg;
    // These flags agree with one another: the window runs with its wall, that wall ends at the
    // corner, and the connected one starts there. Changing one alone would contradict the corner
    // point, which lies a current leg along x.
    info->cornerAtWallStart = false;
    info->cornerAtWindowStart = false;
    info->currentWallJoinsAtStart = false;
    info->connectedWallJoinsAtStart = true;
    // Half the depth is the middle of the wall, whose width was set to the frame depth above.
    info->cornerPoint = ZyGePoint3d(currentLeg, depth * kHalf, 0.0);
    info->cornerAngle = m_cornerAngle;
    info->connectedWallTransform =
        ZyGeMatrix3d::rotation(m_cornerAngle - std::numbers::pi, ZyGeVector3d::kZAxis, info->cornerPoint);
    info->connectedWallTransformWcs = info->connectedWallTransform;
    return info;
}

// Kept only while the owner has an object id; otherwise it is rebuilt at each call, so changed
// legs or angle show at once, and an earlier pointer no longer holds.
const KalWindowWallCornerInfo* KalImpWindow::sampleCornerInfo() const
{
    const ZyDbObject* owner = dbParent();
    const bool inDrawing = owner != nullptr && !owner->objectId().isNull();
    if (m_sampleCornerInfo == nullptr || !inDrawing) {
        m_sampleCornerInfo = createSampleCornerInfo();
    }
    return m_sampleCornerInfo.get();
}

// The source is asked only when this window is not a sample itself and is not its own source. On
// success the information belongs to the source window and lasts only until that window's caches
// are cleared. If the source turns no corner, the synthetic one takes over.
bool KalImpWindow::getSampleCornerInfo(const KalWindowWallCornerInfo*& info) const
{
    info = nullptr;
    if (!m_cornerWindowSample) {
        const KalDbWindow* owner = KalDbWindow::cast(dbParent());
        const ZyDbObjectId sourceId = owner != nullptr ? owner->copySourceId() : ZyDbObjectId();
        if (!sourceId.isNull() && sourceId != owner->objectId()) {
            const ZyDbObjectPointer<KalDbWindow> source(sourceId, ZyDb::kForRead);
            if (source.openStatus() == Hosk::eOk && source->windowImp()->isCornerWindow(info)) {
                return true;
            }
        }
    }
    info = sampleCornerInfo();
    return true;
}

void KalImpWindow::setToCornerWindowSample(bool sample)
{
    assertParentWriteEnabled();
    m_cornerWindowSample = sample;
    // Ending a sample only drops the mark; the legs, sizes and corner flag it was given stay.
    if (!sample) {
        return;
    }
    const DrawingUnit unit(drawingOf(*this));
    const double leg = unit.convert(kMetricSampleLeg, kImperialSampleLeg);
    const double sampleHeight = unit.convert(kMetricSampleHeight, kImperialSampleHeight);
    static_cast<void>(setCornerWindowLegWidths(leg, leg));
    setCornerWindowFlag(true);
    ZyGeVector3d connectedDirection = -ZyGeVector3d::kXAxis;
    connectedDirection.rotateBy(m_cornerAngle, ZyGeVector3d::kZAxis);
    const double depth = frameDepth();
    double currentLeg = m_width1;
    double connectedLeg = m_width2;
    if (!KalWindowUtils::getCornerWindowPhysicalLegWidths(-ZyGeVector3d::kXAxis, connectedDirection, m_measureType,
                                                          depth, depth, m_width1, m_width2, currentLeg, connectedLeg)) {
        currentLeg = m_width1;
        connectedLeg = m_width2;
    }
    // The width is the sum of both converted legs, without any frame added here: two legs of 36
    // inches that are measured as given make 72.
    static_cast<void>(setWidth(currentLeg + connectedLeg));
    static_cast<void>(setHeight(sampleHeight));
    // Comes after the new sizes, so that the next request builds the corner from them and not from
    // the old legs.
    m_sampleCornerInfo.reset();
}

void KalImpWindow::getSampleWallWidthsForCornerWindow(double& currentWidth, double& connectedWidth) const
{
    const DrawingUnit unit(drawingOf(*this));
    currentWidth = unit.convert(kMetricSampleWallWidth, kImperialSampleWallWidth);
    connectedWidth = currentWidth;
}

// False leaves both widths untouched. Butt glazing answers zero before the corner is looked at,
// even for a window that turns none.
bool KalImpWindow::getOutsideCornerFrameWidth(double& currentWidth, double& connectedWidth) const
{
    const KalDbWindowStyle* style = openWindowStyle(ZyDb::kForRead);
    if (style == nullptr) {
        return false;
    }
    const bool butt = style->getButtGlazingAtCorner();
    const bool useDepthOfWall = style->useDepthOfWall();
    const double cornerFrame = style->cornerFrameWidth();
    // The style's values are copied out first, so it is closed before the calls below and no later
    // return has to do it.
    static_cast<void>(const_cast<KalDbWindowStyle*>(style)->close());
    if (butt) {
        currentWidth = 0.0;
        connectedWidth = 0.0;
        return true;
    }
    const KalWindowWallCornerInfo* info = nullptr;
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    if (!isCornerWindow(info) || !KalWindowUtils::getWallCornerExtendedLength(*info, useDepthOfWall, frameDepth(),
                                                                              currentExtension, connectedExtension)) {
        return false;
    }
    // The extension counts once on each side of the corner frame: an extension of 3 and a frame of
    // 2 give 8.
    currentWidth = 2.0 * currentExtension + cornerFrame;
    connectedWidth = 2.0 * connectedExtension + cornerFrame;
    return true;
}

// On false the window has not been moved and its caches stay. After a move they must go, because
// the cached corner was measured from the old place.
bool KalImpWindow::regenerateCornerWindow()
{
    auto* owner = KalDbWindow::cast(dbParent());
    ZyGePoint3d location = ZyGePoint3d(ZyGePoint3d::kOrigin).transformBy(currentEcs());
    if (owner == nullptr || !KalWindowUtils::calculateCornerWindowLocation(owner, location)) {
        return false;
    }
    static_cast<void>(owner->setLocation(location));
    clearRegenCache();
    return true;
}

void KalImpWindow::getCornerWindowAngle(double& angle) const
{
    const KalWindowWallCornerInfo* info = nullptr;
    // Whenever isCornerWindow answers true it has set the information, so no null test is needed
    // here.
    angle = isCornerWindow(info) ? info->cornerAngle : m_cornerAngle;
}

// The plain cut is made first and then folded as a whole. The transform has to match the
// coordinates the body was asked for, world or window; using the other would put the cut in the
// wrong place.
Hosk::ErrorStatus KalImpWindow::getCutBody(Moldex::Body& body, double depth, bool inWorld, ZyDbObjectId wallId) const
{
    const Hosk::ErrorStatus status = KalImpOpenFiller::getCutBody(body, depth, inWorld, wallId);
    const KalWindowWallCornerInfo* info = nullptr;
    if (status == Hosk::eOk && !wallId.isNull() && isCornerWindow(info) && wallId == info->connectedWallId) {
        body.transform(Moldex::toMoldex(inWorld ? info->connectedWallTransformWcs : info->connectedWallTransform));
    }
    return status;
}

std::unique_ptr<KalGeProfile> KalImpWindow::getCutProfile(double depth, bool inWorld, bool wholeRoughOpening,
                                                          ZyDbObjectId wallId) const
{
    // The base gets a null wall id, so the wall is looked at only here, and a null id from the
    // caller gives the plain profile.
    std::unique_ptr<KalGeProfile> profile =
        KalImpOpeningBase::getCutProfile(depth, inWorld, wholeRoughOpening, ZyDbObjectId());
    const KalWindowWallCornerInfo* info = nullptr;
    if (profile != nullptr && !wallId.isNull() && isCornerWindow(info) && wallId == info->connectedWallId) {
        profile->transformBy(inWorld ? info->connectedWallTransformWcs : info->connectedWallTransform);
    }
    return profile;
}

void KalImpWindow::getReferencedObjects(KalObjReferenceMap& references) const
{
    references.add(m_styleId);
    const KalWindowWallCornerInfo* info = nullptr;
    // The context is tested first, so the walls are opened only where the second one is wanted.
    // Samples are left out because their synthetic corner names no connected wall.
    const std::int32_t context = references.context();
    if ((context == KalObjReferenceMap::kGraphContext || context == kCloneContext) && !m_cornerWindowSample &&
        isCornerWindow(info)) {
        // The second wall is reported with its clone kinds, which the cloning contexts read.
        constexpr std::int32_t kFirstCloneKind = 0;
        constexpr std::int32_t kSecondCloneKind = 1;
        references.add(std::make_unique<KalObjReferenceInfo>(info->connectedWallId, KalRelation::kSecondHost,
                                                             kFirstCloneKind, kSecondCloneKind));
    }
    KalImpOpenFiller::getReferencedObjects(references);
}
