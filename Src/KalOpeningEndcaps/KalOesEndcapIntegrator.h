// The last step of an opening's endcap cut: cuts the opening out of every wall component, clears the wall
// material along its edges and adds the component's endcap ring.
#pragma once

#include "HoskErrorStatus.h"

class KalOesCutOpeningData;
class KalOesWallData;

class KalOesEndcapIntegrator {
public:
    explicit KalOesEndcapIntegrator(const KalOesWallData& wallData) : m_wallData(wallData) {}

    // eGeometryFailed when no component was cut; eInvalidInput when a component lost its body to a modeler
    // failure (the other components are still cut); else eOk.
    [[nodiscard]] Hosk::ErrorStatus integrateEndcaps(const KalOesCutOpeningData* cut) const;

private:
    const KalOesWallData& m_wallData;
};
