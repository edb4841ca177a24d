/*
 * Creates shapes from their type number, keeps the parameters they share and supplies the defaults
 * that the concrete shapes override. A single table, indexed by type, leads createShapeObject to
 * the class to build and shapeToStr to the name to load. Outlines start in getFlatProfile, which
 * hands the stored size and clear offsets to the derived class's calculateShapeProfile;
 * addAssemblyOutline then rebuilds that result from grid segments. Parameters are stored
 * unchecked, so validity tests and repairs are separate calls.
 */
#include "KalOpeningShapes/KalOpenShape.h"

#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalOpeningShapes/KalOpeningShapeStrings.h"

#include "App/QuintorApp.h"
#include "Profiles/KalGeNestedGridSegment.h"

#include "KalRmCString.h"

#include <array>

namespace {

// Rows are found by index alone, so they must stand in the order of ShapeType: 13 is the custom
// shape, 14 the circle. A row left out at the end would be filled with a null function pointer,
// which createShapeObject would call.
struct ShapeRow {
    // The function rather than its result, because the table is a compile-time constant while the
    // class descriptor exists only once the class is registered.
    ZyRxClass* (*desc)();
    int nameResource;
};

// By shape type: the class that builds the shape and the resource text of its name.
constexpr std::array<ShapeRow, KalOpenShape::kLastShapeType + 1> kShapes = {{
    {&KalOpenRect::desc, kShapeNameRect},
    {&KalOpenRound::desc, kShapeNameRound},
    {&KalOpenHalfRound::desc, kShapeNameHalfRound},
    {&KalOpenQuarterRound::desc, kShapeNameQuarterRound},
    {&KalOpenOval::desc, kShapeNameOval},
    {&KalOpenArched::desc, kShapeNameArched},
    {&KalOpenTrapezoid::desc, kShapeNameTrapezoid},
    {&KalOpenGothic::desc, kShapeNameGothic},
    {&KalOpenIsocTriangle::desc, kShapeNameIsocTriangle},
    {&KalOpenRightTriangle::desc, kShapeNameRightTriangle},
    {&KalOpenPeakPentagon::desc, kShapeNamePeakPentagon},
    {&KalOpenOctagon::desc, kShapeNameOctagon},
    {&KalOpenHexagon::desc, kShapeNameHexagon},
    {&KalOpenCustom::desc, kShapeNameCustom},
    {&KalOpenCircle::desc, kShapeNameCircle},
}};

bool isKnownType(KalOpenShape::ShapeType type)
{
    // Both ends are tested because the enum can hold any stored 32-bit number; -1 and 15 would
    // index outside the table.
    return type >= KalOpenShape::kRect && type <= KalOpenShape::kLastShapeType;
}

// The edge location of a window-assembly segment for the member that the segment position names.
KalGeNestedGridSegment::EdgeLocation edgeLocationOf(std::int32_t position)
{
    // Sill edges take the default branch, and so does any position not listed, such as that of a
    // glass lite's edge.
    switch (position) {
    case KalGeSegment2d::kPositionTop:
        return KalGeNestedGridSegment::kTop;
    case KalGeSegment2d::kPositionMinusX:
        return KalGeNestedGridSegment::kLeft;
    case KalGeSegment2d::kPositionPlusX:
        return KalGeNestedGridSegment::kRight;
    default:
        return KalGeNestedGridSegment::kBottom;
    }
}

} // namespace

// The base is abstract: it registers without a pseudo-constructor.
ZYRX_DEFINE_MEMBERS(KalOpenShape, ZyRxObject, ZyRxClassSpec::shortForm(0));

KalOpenShape::~KalOpenShape() = default;

std::unique_ptr<KalOpenShape> KalOpenShape::createShapeObject(ShapeType type, double width, double height, double rise,
                                                              double frameWidth, double frameDepth, signed char isDoor,
                                                              double trimWidth)
{
    const ShapeRow& row = kShapes[isKnownType(type) ? type : kRect];
    std::unique_ptr<ZyRxObject> object;
    if (ZyRxClass* shapeClass = row.desc()) {
        object = shapeClass->create();
    }
    // Until release() below, both pointers hold the same object; without that call it would be
    // deleted twice. If the cast fails, the first pointer still deletes what was created.
    std::unique_ptr<KalOpenShape> shape(KalOpenShape::cast(object.get()));
    if (shape == nullptr) {
        // The module's classes are not registered (a program that never loaded it): build the rectangle directly.
        shape = std::make_unique<KalOpenRect>();
    } else {
        static_cast<void>(object.release());
    }
    shape->setShapeParams(width, height, rise, frameWidth, frameDepth, isDoor, trimWidth);
    return shape;
}

KalRmCString& KalOpenShape::shapeToStr(ShapeType type, KalRmCString& name)
{
    // For an unknown type the caller's text stays, so a caller may preset a fallback.
    if (isKnownType(type)) {
        name = KalRmCString(GetQuintorAppName(), kShapes[type].nameResource);
    }
    return name;
}

bool KalOpenShape::shapeHasRise(ShapeType type)
{
    // The answer is a virtual of the class, so a temporary shape is built just to ask it. An
    // unknown type answers as the rectangle does.
    const std::unique_ptr<KalOpenShape> shape =
        createShapeObject(type, kDefaultWidth, kDefaultHeight, 0.0, 0.0, 0.0, 0, 0.0);
    return shape->hasRise();
}

void KalOpenShape::setShapeParams(double width, double height, double rise, double frameWidth, double frameDepth,
                                  signed char isDoor, double trimWidth)
{
    m_width = width;
    m_height = height;
    m_rise = rise;
    m_frameWidth = frameWidth;
    m_frameDepth = frameDepth;
    m_isDoor = isDoor;
    m_trimWidth = trimWidth;
}

bool KalOpenShape::hasRise() const
{
    return false;
}

bool KalOpenShape::shapeIsValid() const
{
    return m_width > 0.0 && m_height > 0.0;
}

void KalOpenShape::getValidShapeParams(double& width, double& height, double& rise) const
{
    static_cast<void>(rise);
    // Each size is repaired on its own: -5 by 80 becomes 36 by 80. Overrides call this first and
    // then fit the rise to the repaired height.
    if (width <= 0.0) {
        width = kRepairedSize;
    }
    if (height <= 0.0) {
        height = kRepairedSize;
    }
}

void KalOpenShape::getAssemblyProfile(KalGeProfile& profile) const
{
    static_cast<void>(profile);
}

void KalOpenShape::getFlatProfile(KalGeProfile& profile) const
{
    calculateShapeProfile(m_width, m_height, clearXOffset(), clearYOffset(), profile);
}

void KalOpenShape::addAssemblyOutline(KalGeProfile& profile) const
{
    KalGeProfile outline;
    getFlatProfile(outline);
    for (const auto& ring : outline.rings()) {
        auto assemblyRing = std::make_unique<KalGeRing>();
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            // The curve is copied because the local outline, and its segments with it, is gone
            // when this method returns.
            auto gridSegment = std::make_unique<KalGeNestedGridSegment>(segment->curvePtr()->copyCurve(),
                                                                        edgeLocationOf(segment->position()));
            // The constructor receives only the curve and the edge location, so the member's
            // position has to be carried over separately.
            gridSegment->setPosition(segment->position());
            assemblyRing->insertSegmentAt(assemblyRing->count(), std::move(gridSegment));
        }
        static_cast<void>(profile.addRing(std::move(assemblyRing)));
    }
}

bool KalOpenShape::isSimpleShape() const
{
    // Compares the exact class: one derived from any of these six would not count as simple.
    const ZyRxClass* shapeClass = isA();
    return shapeClass == KalOpenRect::desc() || shapeClass == KalOpenHalfRound::desc() ||
           shapeClass == KalOpenCircle::desc() || shapeClass == KalOpenOval::desc() ||
           shapeClass == KalOpenRound::desc() || shapeClass == KalOpenOctagon::desc();
}
