// How finely arcs are divided into chords.
#pragma once

class ZyDbDatabase;

namespace Kal {

// The least number of chords per full circle whose sagitta stays within the deviation, at least
// kMinimumFacetsPerCircle and at most maximum.
int getFacetCircleRes(double deviation, double radius, int maximum);

inline constexpr int kMinimumFacetsPerCircle = 8;

// The facet deviation of the drawing's setup record; without a drawing that of the host's working drawing,
// and the record's standard value when neither has a record.
double facetDeviation(ZyDbDatabase* database = nullptr);
// The facet deviation and maximum facet count, found as for facetDeviation. Both are left as the caller set
// them when there is no drawing at all.
void getFacetDeviationAndMaxFacets(ZyDbDatabase* database, double& deviation, int& maxFacets);

} // namespace Kal
