#include "KalWallCleanup/KalWallConnection.h"

#include "Profiles/KalGeFunctions.h"

#include "ZyGeContext.h"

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
