#include "KalWallCleanup/KalWallConnection.h"

#include "KalWallCleanup/KalWallSection.h"

#include "Profiles/KalGeFunctions.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <algorithm>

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
    const double rise = alone ? std::max(nearFace, fromTheMiddle) : nearFace > tolerance ? nearFace : fromTheMiddle;
    return direction.normal().dotProduct(leaving) * (section->leftWidth + section->rightWidth) > rise - tolerance;
}
