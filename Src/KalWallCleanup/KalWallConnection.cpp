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
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* other = joint->wallConnection(index);
        if (other == this || other->section == nullptr || other->section->isSameWallAs(*barEnd.section) ||
            side * along.crossProduct(other->direction) <= 0.0) {
            continue;
        }
        const bool steeper = rising > other->direction.normal().dotProduct(leaving);
        const AcrossTheBar steeperAcross = acrossTheBar(steeper ? *this : *other, leaving);
        const AcrossTheBar shallowerAcross = acrossTheBar(steeper ? *other : *this, leaving);
        if (std::fabs(steeperAcross.away) > tolerance || std::fabs(shallowerAcross.towards) > tolerance) {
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
