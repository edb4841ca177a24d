#include "KalWallCleanup/KalWallConnection.h"

#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"

#include "Profiles/KalGeFunctions.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <algorithm>
#include <cmath>

void KalWallConnection::insertElevationVariation(double elevation)
{
    static_cast<void>(Kal::insertParamInOrder(m_elevationVariations, elevation, ZyGeContext::gTol.equalPoint()));
}

void KalWallConnection::getElevationVariations(ZyGeDoubleArray& elevations) const
{
    for (int index = 0; index < m_elevationVariations.length(); ++index) {
        static_cast<void>(
            Kal::insertParamInOrder(elevations, m_elevationVariations[index], ZyGeContext::gTol.equalPoint()));
    }
}

namespace {

// How wide the layers of the end's section lie across its line on the bar's side and on the side away from it, for an
// end leaving a bar towards leaving.
struct AcrossTheBar {
    double towards;
    double away;
};

AcrossTheBar acrossTheBar(const KalWallConnection& end, const ZyGeVector2d& leaving)
{
    // The section's left is the end's left only at its start, where the end's direction runs along the section.
    const double onLeft = end.isStart ? end.section->leftWidth : end.section->rightWidth;
    const double onRight = end.isStart ? end.section->rightWidth : end.section->leftWidth;
    return end.direction.perpVector().dotProduct(leaving) > 0.0 ? AcrossTheBar{onRight, onLeft}
                                                                : AcrossTheBar{onLeft, onRight};
}

} // namespace

bool KalWallConnection::closesRoundThePointWithWallsBeside(const KalWallConnection& barEnd,
                                                           const ZyGeVector2d& leaving) const
{
    if (joint == nullptr) {
        return true;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeVector2d along = barEnd.direction.normal();
    const double side = along.crossProduct(direction);
    const double rising = direction.normal().dotProduct(leaving);
    const double fromTheMiddle = (barEnd.section->leftWidth + barEnd.section->rightWidth) / 2.0;
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* other = joint->wallConnection(index);
        if (other == this || other->section == nullptr || other->section->isSameWallAs(*barEnd.section) ||
            side * along.crossProduct(other->direction) <= 0.0) {
            continue;
        }
        const bool steeper = rising > other->direction.normal().dotProduct(leaving);
        const KalWallConnection& steep = steeper ? *this : *other;
        const KalWallConnection& shallow = steeper ? *other : *this;
        const double away = acrossTheBar(steep, leaving).away;
        const double towards = acrossTheBar(shallow, leaving).towards;
        if (std::fabs(away) <= tolerance && std::fabs(towards) <= tolerance) {
            continue;
        }
        // Faces a little off the point close round it where they meet within the bar, no deeper across it from the
        // point than its middle, so that a face drawn a hair off the point decides as one through it: the steep
        // wall's face so far on the side away from the bar, the shallow wall's so far on the bar's side.
        const auto awayFromTheBar = [&](const KalWallConnection& end) {
            const ZyGeVector2d normal = end.direction.normal().perpVector();
            return normal.dotProduct(leaving) > 0.0 ? normal : -normal;
        };
        const ZyGeVector2d steepNormal = awayFromTheBar(steep);
        const ZyGeVector2d shallowNormal = awayFromTheBar(shallow);
        // Taken from the point, the steep wall's face is the line steepNormal.p = away and the shallow wall's the line
        // shallowNormal.p = -towards; faces all but parallel meet nowhere near it.
        const double determinant = steepNormal.crossProduct(shallowNormal);
        if (std::fabs(determinant) <= tolerance) {
            return false;
        }
        const ZyGeVector2d meeting((away * shallowNormal.y + towards * steepNormal.y) / determinant,
                                   (-towards * steepNormal.x - away * shallowNormal.x) / determinant);
        if (std::fabs(meeting.dotProduct(leaving)) > fromTheMiddle + tolerance) {
            return false;
        }
    }
    return true;
}

bool KalWallConnection::leavesStraightBarSteeply(const KalWallConnection& barEnd, bool alone) const
{
    const KalWallSection* bar = barEnd.section;
    if (section == nullptr || bar == nullptr) {
        return false;
    }
    for (const KalWallSection* straight : {static_cast<const KalWallSection*>(section), bar}) {
        if (straight->baseCurve() == nullptr || !straight->baseCurve()->isKindOf(ZyGe::kLineSeg2d)) {
            return false;
        }
    }
    const ZyGeVector2d along = barEnd.direction.normal();
    const ZyGeVector2d barLeft = (barEnd.isStart ? along : -along).perpVector();
    const ZyGeVector2d leaving = along.perpVector() * (along.crossProduct(direction) > 0.0 ? 1.0 : -1.0);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double nearFace = leaving.dotProduct(barLeft) > 0.0 ? bar->leftWidth : bar->rightWidth;
    const double fromTheMiddle = (bar->leftWidth + bar->rightWidth) / 2.0;
    const bool asAlone = alone || closesRoundThePointWithWallsBeside(barEnd, leaving);
    const double rise = asAlone ? std::max(nearFace, fromTheMiddle) : nearFace > tolerance ? nearFace : fromTheMiddle;
    return direction.normal().dotProduct(leaving) * (section->leftWidth + section->rightWidth) > rise - tolerance;
}

bool KalWallConnection::farEndClearsStraightBar(const KalWallConnection& barEnd) const
{
    const KalWallSection* bar = barEnd.section;
    const KalWallConnection* farEnd = section != nullptr ? section->connection(!isStart) : nullptr;
    if (bar == nullptr || farEnd == nullptr || joint == nullptr) {
        return false;
    }
    const ZyGeVector2d along = barEnd.direction.normal();
    const ZyGeVector2d barLeft = (barEnd.isStart ? along : -along).perpVector();
    const ZyGeVector2d leaving = along.perpVector() * (along.crossProduct(direction) > 0.0 ? 1.0 : -1.0);
    const double nearFace = leaving.dotProduct(barLeft) > 0.0 ? bar->leftWidth : bar->rightWidth;
    // The section's way along its base curve at its far end, its widths lying to the left and right of it.
    const ZyGePoint2d& farthest = section->pointAt(!isStart);
    const ZyGeVector2d way = isStart ? -farEnd->direction : farEnd->direction;
    for (const ZyGePoint2d& corner :
         {farthest + way.perpVector() * section->leftWidth, farthest - way.perpVector() * section->rightWidth}) {
        if ((corner - joint->location()).dotProduct(leaving) < nearFace) {
            return false;
        }
    }
    return true;
}
