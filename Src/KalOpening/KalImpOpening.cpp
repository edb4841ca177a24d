/*
 * Keeps the shape choice of a bare opening beside the sizes of its base class, and turns both into
 * a shape object, a cutting solid, a bounding box and a file record. The shape type and the custom
 * profile id move together: setShapeType clears the id, and setCustomShapeId also makes the type
 * custom. openShape builds a new shape from the present fields at each call, and getCutBody makes
 * its solid from that shape. Reading and copying write the fields directly, so the rules of the
 * setters do not hold for values that arrive that way.
 */
#include "KalOpening/KalImpOpening.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalWall/KalDbWall.h"

#include "App/QuintorApp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalSummaryInfo.h"
#include "Overrides/KalOverride.h"
#include "Profiles/KalDbProfileDef.h"
#include "Registry/KalRegDefs.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalAuditReport.h"
#include "Utils/KalEntityUtils.h"
#include "Utils/KalStatusReport.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbExtents.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <cmath>

KAL_DEFINE_MEMBERS(
    KalImpOpening, KalImpOpeningBase,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

constexpr double kCutDepthPerWallWidth = 8.0;
constexpr double kCutDepthPerWidth = 0.25;
constexpr double kHalf = 0.5;
constexpr double kNoFrame = 0.0;
constexpr double kNoTrim = 0.0;
constexpr signed char kNotDoor = 0;

constexpr const wchar_t* kRegistrySection = L"Opening";

// The registry's defaults, imperial and metric.
struct UnitDefault {
    double imperial;
    double metric;
    double pick(bool isImperial) const { return isImperial ? imperial : metric; }
};
constexpr UnitDefault kStandardWidth{36.0, 1000.0};
constexpr UnitDefault kStandardHeight{84.0, 1000.0};
constexpr UnitDefault kStandardRise{12.0, 300.0};

std::unique_ptr<KalOpenShape> makeShape(KalOpenShape::ShapeType type, double width, double height, double rise)
{
    return KalOpenShape::createShapeObject(type, width, height, rise, kNoFrame, kNoFrame, kNotDoor, kNoTrim);
}

} // namespace

// The output depth doubles as the fallback, so the caller must fill it before the call.
void getOpeningDepthFromWallWidth(const KalDbWall& wall, double elevation, double height, double& depth)
{
    // With elevation 0 and height 84 the wall is probed at 0, 42 and 84. A wall of no width at 0
    // but 6 wide at 42 gives 6, and the level at 84 is not asked.
    for (const double level : {elevation, elevation + height * kHalf, elevation + height}) {
        const double width = wall.widthAtElevation(level);
        if (std::fabs(width) > ZyGeContext::gTol.equalPoint()) {
            depth = width;
            return;
        }
    }
}

Hosk::ErrorStatus KalImpOpening::setShapeType(KalOpenShape::ShapeType type)
{
    // The unsigned comparison refuses both ends at once: a negative type, such as one cast from a
    // registry integer, turns into a very large number and fails like a type past the hexagon.
    if (static_cast<std::uint32_t>(type) > static_cast<std::uint32_t>(KalOpenShape::kHexagon)) {
        return Hosk::eInvalidInput;
    }
    if (type == m_shapeType) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kShapeTypeParam, KalDbOpening::desc(), 0);
    // Giving up a profile changes which objects the parent refers to, so that is recorded as well,
    // but only when an id was really held.
    if (!m_customShapeId.isNull()) {
        recordParentReferencesModified();
        m_customShapeId = ZyDbObjectId::kNull;
    }
    m_shapeType = type;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpening::setCustomShapeId(ZyDbObjectId id)
{
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    // An equal id returns without looking at the type. This relies on setShapeType clearing the id
    // whenever it chooses another shape.
    if (id == m_customShapeId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kCustomShapeParam, KalDbOpening::desc());
    m_customShapeId = id;
    // The type has to follow the id, because openShape, audit and getReferencedObjects use the id
    // only for a custom shape.
    m_shapeType = KalOpenShape::kCustom;
    recordParentReferencesModified();
    return Hosk::eOk;
}

// Tests the rise on a throwaway shape built with the present width and height, so those must be
// set first. When no probe can be made the test is skipped, and the base setter still refuses a
// negative or NaN rise.
Hosk::ErrorStatus KalImpOpening::setRise(double rise)
{
    // The probe of a custom shape has no profile, which a custom shape does not need to be valid.
    const std::unique_ptr<KalOpenShape> probe = makeShape(m_shapeType, width(), height(), rise);
    if (probe != nullptr && !probe->shapeIsValid()) {
        return Hosk::eInvalidInput;
    }
    return KalImpOpeningBase::setRise(rise);
}

// The caller owns the result. It is built from the sizes of this moment, so a later setter call on
// the opening needs a new shape. Only a custom shape is given the profile id.
std::unique_ptr<KalOpenShape> KalImpOpening::openShape() const
{
    std::unique_ptr<KalOpenShape> shape = makeShape(m_shapeType, width(), height(), rise());
    if (auto* custom = KalOpenCustom::cast(shape.get())) {
        custom->setFromId(m_customShapeId);
    }
    return shape;
}

Hosk::ErrorStatus KalImpOpening::getCutBody(Moldex::Body& body, double depth, bool inWorld, ZyDbObjectId) const
{
    const std::unique_ptr<KalOpenShape> shape = openShape();
    if (shape == nullptr) {
        return Hosk::eOk;
    }
    // The solid is made much deeper than the wall: a wall 6 wide and an opening 36 wide give 8 * 6
    // + 0.25 * 36 = 57. The share of the opening's width keeps the solid from going flat when the
    // depth is 0, where it still gives 9.
    const double cutDepth = kCutDepthPerWallWidth * depth + kCutDepthPerWidth * width();
    constexpr double kNoGlass = 0.0;
    shape->getBodyObject(body, cutDepth, kNoGlass, nullptr, nullptr);
    // The placing needs the same cut depth that the solid was built with, since it shifts by half
    // of it. Otherwise the body stays in the coordinates in which the shape made it.
    if (inWorld) {
        placeCutBody(body, cutDepth);
    }
    return Hosk::eOk;
}

void KalImpOpening::depth(double& depth, bool& anchored) const
{
    // These are the answers for an anchor that is not a wall anchor: anchored, with depth 0. Only
    // a missing anchor turns the flag off.
    depth = 0.0;
    anchored = true;
    const KalDbGeo* owner = KalDbGeo::cast(dbParent());
    KalDbAnchor* anchor = owner != nullptr ? owner->openAnchor() : nullptr;
    if (anchor == nullptr) {
        anchored = false;
        return;
    }
    if (const auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor)) {
        ZyDbObjectPointer<KalDbWall> wall(wallAnchor->impAsIs<KalImpAnchorOpeningBaseToWall>()->curveId(),
                                          ZyDb::kForRead);
        if (!wall) {
            Kal::rxErrorMsg(wall.openStatus());
        } else {
            // The wall's nominal width goes in first, so that it stands when all three probes find
            // no width.
            depth = wall->width();
            ZyGePoint3d location = owner->location();
            // The probes want an elevation in the wall's own coordinates, while the owner's
            // location is turned into them only by the inverse of the wall's system.
            location.transformBy(wall->getEcsInverse());
            getOpeningDepthFromWallWidth(*wall.object(), location.z, height(), depth);
        }
    }
    // Whatever openAnchor returned must be given back, also when the wall could not be opened. The
    // early return above has nothing to close.
    owner->closeAnchor(anchor);
}

Hosk::ErrorStatus KalImpOpening::getLocalExtents(ZyDbExtents& extents) const
{
    double across = 0.0;
    bool anchored = false;
    depth(across, anchored);
    // A 36 by 84 opening in a wall 6 wide gives the box from (0, -3, 0) to (36, 3, 84). Without a
    // wall the box is flat, with no extent in Y.
    const ZyGePoint3d corner(0.0, -across * kHalf, 0.0);
    extents.set(corner, corner + ZyGeVector3d(width(), across, height()));
    return Hosk::eOk;
}

// The base fields are copied before the source's class is tested, so a source that is only a base
// opening ends in eInvalidInput with its sizes already taken over.
Hosk::ErrorStatus KalImpOpening::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpOpeningBase::copyFrom(source);
    const KalImpOpening* opening = cast(source);
    if (status != Hosk::eOk || opening == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_shapeType = opening->m_shapeType;
    m_customShapeId = opening->m_customShapeId;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpening::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The order and the 16-bit width of the type must match pmfInFields, as the values carry no
    // names.
    return Kal::writeFields<KalImpOpeningBase>(this, filer, [&] {
        filer->writeInt16(static_cast<std::int16_t>(m_shapeType));
        filer->writeHardPointerId(m_customShapeId);
    });
}

Hosk::ErrorStatus KalImpOpening::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpOpeningBase>(this, filer, [&](std::int16_t) {
        // Taken as stored: a shape type outside the known ones makes a rectangle when the shape is built.
        std::int16_t type = 0;
        filer->readInt16(&type);
        m_shapeType = static_cast<KalOpenShape::ShapeType>(type);
        filer->readHardPointerId(&m_customShapeId);
    });
}

Hosk::ErrorStatus KalImpOpening::audit(ZyDbAuditInfo* info)
{
    static_cast<void>(KalImpOpeningBase::audit(info));
    if (m_shapeType != KalOpenShape::kCustom || info == nullptr) {
        return Hosk::eOk;
    }
    const Hosk::ErrorStatus status = Kal::verifySymbolReference(m_customShapeId, KalDbProfileDef::desc(), false, false);
    if (status == Hosk::eOk) {
        return Hosk::eOk;
    }
    Kal::printAuditError(info, nullptr, KalRmCString(GetQuintorAppName(), kCustomShapeAuditLabel).str(),
                         Kal::rxErrorStr(status), L"",
                         KalRmCString(GetQuintorAppName(), kCustomShapeAuditDefault).str());
    // The error is counted whether or not fixing is asked for. The return value stays eOk, and the
    // counts in info carry the outcome.
    info->errorsFound(1);
    // Falling back to the rectangle also drops the bad id, since setShapeType clears it. The fix
    // counts only when the setter accepted it.
    if (info->fixErrors() && setShapeType(KalOpenShape::kRect) == Hosk::eOk) {
        info->errorsFixed(1);
    }
    return Hosk::eOk;
}

void KalImpOpening::getReferencedObjects(KalObjReferenceMap& references) const
{
    if (m_shapeType == KalOpenShape::kCustom) {
        references.add(m_customShapeId);
    }
    KalImpOpeningBase::getReferencedObjects(references);
}

Hosk::ErrorStatus KalImpOpening::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpOpeningBase::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    KalRmCString shapeName;
    summary.add(kShapeLabel, KalOpenShape::shapeToStr(m_shapeType, shapeName).str());
    if (m_shapeType == KalOpenShape::kCustom) {
        summary.add(kCustomShapeLabel, m_customShapeId.handle().toText());
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpening::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpOpeningBase::subSetDatabaseDefaults(database);
    if (status != Hosk::eOk) {
        return status;
    }
    // The override belongs to the database object, so an implementation without one has nothing
    // more to set.
    auto* opening = KalDbOpening::cast(dbParent());
    return opening != nullptr ? opening->ensureCanBoundSpaces(KalOverrideCanBoundSpaces::kBoundsSpaces) : Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpening::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpOpeningBase::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    const KalRegDefsStandardObj defaults(database, QuintorApp::getApp(), kRegistrySection);
    const bool imperial = defaults.isImperial();
    // The unit system picks the fallback for a value: the rise, for example, defaults to 12 in
    // imperial and 300 in metric drawings.
    const auto value = [&](const wchar_t* name, const UnitDefault& standard) {
        return defaults.getUnitDependentDouble(name, standard.pick(imperial), true);
    };
    // A refused value leaves the one held; the rise is tested against the shape just chosen.
    static_cast<void>(
        setShapeType(static_cast<KalOpenShape::ShapeType>(defaults.getInt(L"Shape", KalOpenShape::kRect))));
    // Width and height come before the rise, because setRise builds its probe from them.
    static_cast<void>(setWidth(value(L"Width", kStandardWidth)));
    static_cast<void>(setHeight(value(L"Height", kStandardHeight)));
    static_cast<void>(setRise(value(L"Rise", kStandardRise)));
    return Hosk::eOk;
}
