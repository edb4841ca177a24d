#include "Profiles/KalGeFacets.h"

#include "Vars/KalDbVarsPmfSetup.h"

#include "ZyDbHostApplicationServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kal {

int getFacetCircleRes(double deviation, double radius, int maximum)
{
    const int ceiling = std::max(maximum, kMinimumFacetsPerCircle);
    if (!(deviation > 0.0) || !(radius > deviation)) {
        // No deviation asks for the finest division; a radius within the deviation for the coarsest.
        return radius > deviation ? ceiling : kMinimumFacetsPerCircle;
    }
    // The sagitta of a chord over the angle 2 pi / n is r (1 - cos(pi / n)).
    const double halfAngle = std::acos(1.0 - deviation / radius);
    const double needed = std::ceil(std::numbers::pi / halfAngle);
    return static_cast<int>(
        std::clamp(needed, static_cast<double>(kMinimumFacetsPerCircle), static_cast<double>(ceiling)));
}

void getFacetDeviationAndMaxFacets(ZyDbDatabase* database, double& deviation, int& maxFacets)
{
    if (database == nullptr) {
        database = zydbHostApplicationServices()->workingDatabase();
    }
    if (database == nullptr) {
        return;
    }
    // A query never makes the record: a drawing without one has the standard values.
    deviation = KalDbVarsPmfSetup::kStandardFacetDeviation;
    maxFacets = KalDbVarsPmfSetup::kStandardMaxFacets;
    KalDbVarsPmfSetup* setup = nullptr;
    const ZyDbObjectId id = KalDbVarsPmfSetup::find(database);
    if (id.isNull() || KalDbVarsPmfSetup::open(setup, id, ZyDb::kForRead) != Hosk::eOk) {
        return;
    }
    deviation = setup->facetDeviation();
    maxFacets = setup->maxFacets();
    static_cast<void>(setup->close());
}

double facetDeviation(ZyDbDatabase* database)
{
    double deviation = KalDbVarsPmfSetup::kStandardFacetDeviation;
    int maxFacets = KalDbVarsPmfSetup::kStandardMaxFacets;
    getFacetDeviationAndMaxFacets(database, deviation, maxFacets);
    return deviation;
}

} // namespace Kal
