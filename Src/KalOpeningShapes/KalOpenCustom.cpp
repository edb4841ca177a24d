// The custom shape: the outline of a profile definition, scaled into the opening's box.
#include "KalOpeningShapes/KalOpenShapes.h"

#include "Objects/KalRegistration.h"
#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeNestedGridSegment.h"
#include "Profiles/KalGeSegment2d.h"

#include "Utils/KalStatusReport.h"

#include "ZyDbObjectId.h"
#include "ZyGeVector2d.h"

ZYRX_DEFINE_MEMBERS(KalOpenCustom, KalOpenShape, ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

namespace {

// Shapes keep their segment positions for objects extruded along their Y axis, across the wall.
constexpr KalGeProfileEnum::ExtrusionDir kShapeDirection = KalGeProfileEnum::kExtrudeY;

} // namespace

KalOpenCustom::KalOpenCustom(const KalGeProfile& outline) : m_outline(outline) {}

void KalOpenCustom::setProfile(const KalGeProfile& outline, KalGeProfileEnum::ExtrusionDir direction)
{
    m_outline = outline;
    if (direction != kShapeDirection) {
        m_outline.modifySegmentPositions(direction, kShapeDirection);
    }
}

void KalOpenCustom::setFromId(const ZyDbObjectId& profileDefinitionId)
{
    KalDbProfileDef* definition = nullptr;
    const Hosk::ErrorStatus status = KalDbProfileDef::open(definition, profileDefinitionId, ZyDb::kForRead);
    if (status == Hosk::eOk) {
        setProfile(definition->profile(), definition->extrusionDirection());
        static_cast<void>(definition->close());
        return;
    }
    Kal::printOpenFailure(status, KalDbProfileDef::desc());
    const KalDbProfileDef standIn;
    setProfile(standIn.profile(), standIn.extrusionDirection());
}

void KalOpenCustom::getValidShapeParams(double& width, double& height, double& rise) const
{
    KalOpenShape::getValidShapeParams(width, height, rise);
}

void KalOpenCustom::calculateShapeProfile(double width, double height, double xOffset, double yOffset,
                                          KalGeProfile& profile) const
{
    profile = m_outline;
    if (profile.isEmpty()) {
        return;
    }
    static_cast<void>(profile.setExtent(width, height));
    profile.translateBy(ZyGeVector2d(xOffset, yOffset));
}

void KalOpenCustom::getAssemblyProfile(KalGeProfile& profile) const
{
    if (m_outline.isEmpty()) {
        return;
    }
    // The box's diagonals from upper left to lower right and from upper right to lower left part its edges
    // into top, bottom, left and right. A middle on the left of both diagonals lies at the right of the box,
    // one on the left of neither at its left, as the jambs of the other shapes are told.
    const ZyGePoint2d upperLeft(m_outline.left(), m_outline.top());
    const ZyGePoint2d lowerRight(m_outline.right(), m_outline.bottom());
    const ZyGePoint2d upperRight(m_outline.right(), m_outline.top());
    const ZyGePoint2d lowerLeft(m_outline.left(), m_outline.bottom());
    for (const auto& ring : m_outline.rings()) {
        auto assemblyRing = std::make_unique<KalGeRing>();
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            const ZyGePoint2d middle = Kal::midpoint(*segment);
            const bool leftOfFirst = Kal::pointLeftOfLine(middle, upperLeft, lowerRight);
            const bool leftOfSecond = Kal::pointLeftOfLine(middle, upperRight, lowerLeft);
            KalGeNestedGridSegment::EdgeLocation location = KalGeNestedGridSegment::kLeft;
            if (leftOfFirst && leftOfSecond) {
                location = KalGeNestedGridSegment::kRight;
            } else if (leftOfFirst) {
                location = KalGeNestedGridSegment::kTop;
            } else if (leftOfSecond) {
                location = KalGeNestedGridSegment::kBottom;
            }
            assemblyRing->insertSegmentAt(assemblyRing->count(), std::make_unique<KalGeNestedGridSegment>(
                                                                     segment->curvePtr()->copyCurve(), location));
        }
        static_cast<void>(profile.addRing(std::move(assemblyRing)));
    }
}
