/*
 * Keeps the wall data that does not depend on whether the wall is straight or curved, and guards
 * each change to it. A typical setter checks its input, asserts that the parent is open for
 * writing, records the change and then writes the field. The lowest and highest heights are cached
 * from the base height and the floor and roof lines, so the setters of those refresh them through
 * updateMinMaxHeight. The geometric queries further down are neutral defaults that give nothing,
 * zero or the origin, and the linear and arc implementations supply the real shape.
 */
#include "KalWall/KalImpWall.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWall/KalWallGraphicsCacheData.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalTol.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWall, KalImpGeo,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

// The arrays must know their parent from the start.
KalImpWall::KalImpWall()
{
    initArrays();
}

// Copies the wall's own data. The wall system's manager and graph, the sections and the curve
// cache are not taken over from the other wall. A new member that a copy should carry has to be
// added to this list.
KalImpWall::KalImpWall(const KalImpWall& other)
    : KalImpGeo(other), m_styleId(other.m_styleId), m_cleanupGroupDefId(other.m_cleanupGroupDefId),
      m_baseHeight(other.m_baseHeight), m_justificationValue(other.m_justificationValue),
      m_instanceWidth(other.m_instanceWidth), m_modifiers(other.m_modifiers), m_compOverrides(other.m_compOverrides),
      m_styleOverrides(other.m_styleOverrides), m_interference(other.m_interference), m_mergers(other.m_mergers),
      m_customGeometry(other.m_customGeometry), m_flags(other.m_flags), m_cleanupRadius(other.m_cleanupRadius),
      m_lowestHeight(other.m_lowestHeight), m_highestHeight(other.m_highestHeight)
{
    // Run after the copying, so that the copied arrays name this wall as their parent and not the
    // other one.
    initArrays();
    // Each wall owns its cut lines alone, so they are duplicated and given the new parent. A line
    // the other wall lacks stays null here.
    for (const auto& [target, source] :
         {std::pair{&m_floorLine, other.m_floorLine.get()}, std::pair{&m_roofLine, other.m_roofLine.get()}}) {
        if (source != nullptr) {
            *target = std::make_unique<KalWallCutLine>(*source);
            (*target)->setParent(this);
        }
    }
}

// The members go in the reverse order of their declaration: the arrays from the custom geometry back to the
// modifiers, then the roof and floor lines.
KalImpWall::~KalImpWall() = default;

// Makes this wall the parent of its six arrays. Both constructors rely on it, so a further array
// belongs in this list as well.
void KalImpWall::initArrays()
{
    for (KalImpArray* array :
         {&m_modifiers, &m_compOverrides, &m_styleOverrides, &m_interference, &m_mergers, &m_customGeometry}) {
        array->setParent(this);
    }
}

// Null when the parent is not a KalDbWall.
KalDbWall* KalImpWall::dbWall() const
{
    return KalDbWall::cast(dbParent());
}

// Files the change under the KalDbWall class, as the parameters are known by that class and not by
// this one.
void KalImpWall::recordWallChange(Parameter parameter, std::int32_t flags) const
{
    recordParameterChanged(parameter, KalDbWall::desc(), flags);
}

// Appends one location and one id, so the two lists stay in step. Entries already in them are
// kept.
Hosk::ErrorStatus KalImpWall::getMaterialLocations(std::vector<std::int32_t>& locations,
                                                   std::vector<ZyDbObjectId>& ids) const
{
    locations.push_back(KalMaterialLocation::kStyle);
    ids.push_back(m_styleId);
    return Hosk::eOk;
}

// Setting the style the wall already has does nothing: no change is recorded and no validation is
// asked for.
Hosk::ErrorStatus KalImpWall::setStyleId(ZyDbObjectId styleId)
{
    if (styleId.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (styleId == m_styleId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordWallChange(kStyleParam, KalParam::kNoFlags);
    // The old id has to be saved before the next line overwrites it.
    m_previousStyleId = m_styleId;
    m_styleId = styleId;
    // KalDbWall::subClose reads this flag, validates the style data when it hands the wall to the
    // wall system, and then clears the flag.
    m_styleDataToValidate = true;
    recordParentReferencesModified();
    return Hosk::eOk;
}

// With recordChange false the group changes without a parameter record, but write access and the
// notice about changed references are still required.
Hosk::ErrorStatus KalImpWall::setCleanupGroupDefId(ZyDbObjectId id, bool recordChange)
{
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    if (id == m_cleanupGroupDefId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    if (recordChange) {
        recordWallChange(kCleanupGroupParam);
    }
    m_cleanupGroupDefId = id;
    recordParentReferencesModified();
    return Hosk::eOk;
}

// The height must exceed the tolerance, so zero, negative and tiny values are refused. Written as
// a negated comparison, the test also refuses a value that is not a number.
Hosk::ErrorStatus KalImpWall::setBaseHeight(double height)
{
    if (!(height > KalTol::sMedium)) {
        return Hosk::eInvalidInput;
    }
    // The cached range is worked out again only when setField reports a change.
    if (setField(m_baseHeight, height, KalDbWall::desc(), kBaseHeightParam)) {
        updateMinMaxHeight();
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWall::setInstanceWidth(double width)
{
    // Zero is allowed, unlike for the height; the negated form again turns away a value that is
    // not a number.
    if (!(width >= 0.0)) {
        return Hosk::eInvalidInput;
    }
    static_cast<void>(setField(m_instanceWidth, width, KalDbWall::desc(), kInstanceWidthParam));
    return Hosk::eOk;
}

// The justification is stored as a number, so the type is found by comparing it with each known
// value within a tolerance.
KalImpWall::JustificationType KalImpWall::justificationType() const
{
    const auto near = [this](double value) {
        return std::fabs(m_justificationValue - value) <= kJustificationTolerance;
    };
    if (near(kLeftFaceValue)) {
        return kLeftFaceOnBaseline;
    }
    if (near(kRightFaceValue)) {
        return kRightFaceOnBaseline;
    }
    if (near(kCenteredValue)) {
        return kCentered;
    }
    if (near(kStyleFacesValue)) {
        return kStyleFaceOffsets;
    }
    // A stored value that matches none of the four reads as centred.
    return kCentered;
}

Hosk::ErrorStatus KalImpWall::setJustificationType(std::int32_t type)
{
    // Indexed by the type itself, so the order here must follow that of JustificationType.
    static constexpr double kValueOfType[] = {kLeftFaceValue, kCenteredValue, kRightFaceValue, kStyleFacesValue};
    // The type arrives as a plain integer and is checked before it is used as an index.
    if (type < 0 || type > kStyleFaceOffsets) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordWallChange(kJustificationParam);
    m_justificationValue = kValueOfType[type];
    return Hosk::eOk;
}

// Takes ownership of the line on success and leaves the caller's pointer empty; on failure the
// caller keeps it. A null line removes the present one. The floor and roof setters differ only in
// the target and the type they ask for.
Hosk::ErrorStatus KalImpWall::setCutLine(std::unique_ptr<KalWallCutLine>& target, std::unique_ptr<KalWallCutLine>& line,
                                         std::int32_t lineType)
{
    // Refuses a line of the other type, and the wall's own line handed back to it, which would
    // mean moving the pointer onto itself.
    if ((line != nullptr && line->lineType() != lineType) || (line != nullptr && line == target)) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordWallChange(kCutLineParam);
    target = std::move(line);
    if (target != nullptr) {
        target->setParent(this);
    }
    // A line that comes or goes can shift the lowest or highest point.
    updateMinMaxHeight();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWall::setFloorLine(std::unique_ptr<KalWallCutLine>& line)
{
    return setCutLine(m_floorLine, line, KalWallCutLine::kFloorLine);
}

Hosk::ErrorStatus KalImpWall::setRoofLine(std::unique_ptr<KalWallCutLine>& line)
{
    return setCutLine(m_roofLine, line, KalWallCutLine::kRoofLine);
}

Hosk::ErrorStatus KalImpWall::setCleanupRadius(double radius)
{
    // Zero passes, and so does a negative value within the point tolerance; a radius of -1 is
    // refused.
    if (radius <= 0.0 && std::fabs(radius) > ZyGeContext::gTol.equalPoint()) {
        return Hosk::eInvalidInput;
    }
    static_cast<void>(setField(m_cleanupRadius, radius, KalDbWall::desc(), kCleanupRadiusParam));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWall::setDontCleanup(bool dontCleanup)
{
    // Clearing a clear bit still records, so that listeners hear of every call.
    assertParentWriteEnabled();
    recordWallChange(kDontCleanupParam);
    // Bit operations widen the 16-bit flags to int, hence the casts. The other bits keep their
    // values.
    m_flags = dontCleanup ? static_cast<std::uint16_t>(m_flags | kDontCleanupFlag)
                          : static_cast<std::uint16_t>(m_flags & ~kDontCleanupFlag);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWall::setUseJustificationLineForCleanups(bool use)
{
    // Clearing a bit that is already clear needs no write access.
    if (!use && (m_flags & kUseJustificationLineFlag) == 0) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    m_flags = use ? static_cast<std::uint16_t>(m_flags | kUseJustificationLineFlag)
                  : static_cast<std::uint16_t>(m_flags & ~kUseJustificationLineFlag);
    return Hosk::eOk;
}

// Returns the cached range, which is as current as the last call of updateMinMaxHeight.
void KalImpWall::getMinAndMaxHeight(double& lowest, double& highest) const
{
    lowest = m_lowestHeight;
    highest = m_highestHeight;
}

// Starts from the plain range, zero to the base height, and lets the cut lines replace its limits.
// The wall's length enters as well, so KalDbWall::subClose calls this again for a modified wall
// after it has reset the cached data.
void KalImpWall::updateMinMaxHeight()
{
    m_lowestHeight = 0.0;
    m_highestHeight = m_baseHeight;
    const double wallLength = length();
    const auto walk = [&](KalWallCutLine& line, double& extreme, bool lowestWins) {
        // The line needs the wall's present height and length before its anchors can be placed.
        line.setWallParams(m_baseHeight, wallLength);
        for (int index = 0; index < line.numAnchors(); ++index) {
            double distance = 0.0;
            double height = 0.0;
            line.calculateAnchorPositionAt(index, distance, height, KalWallCutLine::kDistanceAndHeight);
            // The first anchor replaces the default even when it is less extreme. With a base
            // height of 10 and roof anchors at 8 and 9 the highest point is 9, not 10. A line
            // without anchors leaves the default.
            if (index == 0 || (lowestWins ? height < extreme : height > extreme)) {
                extreme = height;
            }
        }
    };
    if (m_floorLine != nullptr) {
        walk(*m_floorLine, m_lowestHeight, true);
    }
    if (m_roofLine != nullptr) {
        walk(*m_roofLine, m_highestHeight, false);
    }
}

double KalImpWall::bottomElevation() const
{
    // The placement is applied to the whole point before z is read, since a rotation can bring x
    // and y into the height.
    ZyGePoint3d origin = location();
    origin.transformBy(m_placementTransform);
    return origin.z;
}

// Cuts the wall's ties to the wall system, as KalDbWall::subClose needs for a new or cloned wall.
// The substitute cleanup group goes, while the wall's own group stays.
void KalImpWall::clearWallSystemData()
{
    m_wallSystemManager = nullptr;
    m_wallSystemGraph = nullptr;
    m_substituteCleanupGroupDefId = ZyDbObjectId::kNull;
    m_substituteOwnerBlockId = ZyDbObjectId::kNull;
    m_currentBlockRefId = ZyDbObjectId::kNull;
    m_sections.clear();
}

// Callers have to expect null: KalDbWall's extend and split methods turn it into an invalid input
// error.
std::unique_ptr<ZyGeCurve3d> KalImpWall::baseCurve(bool) const
{
    return nullptr;
}

std::unique_ptr<ZyGeCurve3d> KalImpWall::centerCurve(const KalDbWallStyle*) const
{
    return nullptr;
}

std::unique_ptr<ZyGeCurve2d> KalImpWall::ecsCenterCurve(const KalDbWallStyle&) const
{
    return nullptr;
}

// Null here makes KalDbWall::getOffsetCurves refuse the wall.
std::unique_ptr<ZyGeCurve2d> KalImpWall::getOffsetBaseCurve(double) const
{
    return nullptr;
}

ZyGePoint3d KalImpWall::startPoint() const
{
    return ZyGePoint3d::kOrigin;
}

ZyGePoint3d KalImpWall::endPoint() const
{
    return ZyGePoint3d::kOrigin;
}

ZyGePoint3d KalImpWall::midPoint() const
{
    return ZyGePoint3d::kOrigin;
}

// With this default, updateMinMaxHeight hands the cut lines a length of zero.
double KalImpWall::length() const
{
    return 0.0;
}

// Reports success but leaves the area argument as it was, so the caller should give it a starting
// value.
Hosk::ErrorStatus KalImpWall::area(WallSide, double&, bool) const
{
    return Hosk::eOk;
}

// Both elevations keep the values they came in with.
void KalImpWall::getElevationsAtParam(const ZyGeCurve2d&, double, double&, double&, bool, bool) const {}

double KalImpWall::distToStartPointAtParam(double) const
{
    return 0.0;
}

// The two parameters are likewise left untouched.
void KalImpWall::getParamsForOpening(ZyDbObjectId, const KalDbWallStyle&, bool, double&, double&) const {}

void KalImpWall::getWallProfileBody(Moldex::Body&, bool, const KalDbWallStyle&, double) const {}

void KalImpWall::getRoofFloorLineCutProfiles(double, std::vector<std::unique_ptr<KalGeProfile>>&) const {}

// Succeeds without setting a profile, so eOk alone does not promise one.
Hosk::ErrorStatus KalImpWall::getSweptComponentPlanView(int, double, const KalDbWallStyle&,
                                                        const KalWallCustomGeometrySweep&,
                                                        std::unique_ptr<KalGeProfile>&) const
{
    return Hosk::eOk;
}

// Adds nothing to the lists, which reads as a wall without opening cuts.
void KalImpWall::getOpeningCutParams(ZyGeDoubleArray&, std::vector<ZyGeVector2d>&, std::vector<ZyDbObjectId>&, double,
                                     const KalDbWallStyle&, const ZyGeMatrix3d&, bool, bool, bool, bool, bool,
                                     double) const
{
}

void KalImpWall::getClippedSections(std::vector<std::unique_ptr<KalClippedWallSection>>&, const KalWallPlanFaces&,
                                    const ZyGeDoubleArray&, const std::vector<ZyDbObjectId>&,
                                    const std::vector<ZyGeVector2d>&, double, const KalDbWallStyle&,
                                    const ZyGeMatrix3d&, ZyDbObjectId, ZyDbObjectId) const
{
}

// Null means that there is no outline for the component.
std::unique_ptr<KalGePolyline2d> KalImpWall::getComponentPlanModifierPline(int, bool, const KalDbWallStyle&, double,
                                                                           double, double) const
{
    return nullptr;
}

std::unique_ptr<KalGePolyline2d> KalImpWall::getCompOverridePline(int, bool, const KalDbWallStyle&, double, double,
                                                                  double) const
{
    return nullptr;
}

void KalImpWall::resetCompCurvesCache()
{
    m_compCurvesCache.clear();
}
