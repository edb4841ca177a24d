/*
 * Takes derivatives and sample points from 2D and 3D host curves, with one template for each task
 * so that both dimensions follow the same rules. The overloads in KalGe only choose the curve and
 * array types.
 */
#include "Profiles/KalGeCurveSamples.h"

#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGeFacets.h"

#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"

namespace {

template <typename Curve>
auto derivationOf(const Curve& curve, double param)
{
    typename Curve::VectorArray derivatives;
    // The point itself is not wanted; order 1 asks for the first derivative, which is entry 0. If
    // the curve gives none, a default vector is returned.
    static_cast<void>(curve.evalPoint(param, 1, derivatives));
    return derivatives.length() > 0 ? derivatives[0] : typename Curve::Vector();
}

template <typename Curve, typename PointArray>
void samplePointsOf(const Curve& curve, PointArray& points, ZyDbDatabase* database)
{
    double start = 0.0;
    double end = 0.0;
    KalGe::getStartAndEndPar(curve, start, end);
    // Samples go to a local array first and are then appended, so points already in the caller's
    // array stay in front.
    PointArray samples;
    ZyGeDoubleArray params;
    curve.getSamplePoints(start, end, Kal::facetDeviation(database), samples, params);
    for (int index = 0; index < samples.length(); ++index) {
        points.append(samples[index]);
    }
}

} // namespace

namespace KalGe {

ZyGeVector2d getDerivation(const ZyGeCurve2d& curve, double param)
{
    return derivationOf(curve, param);
}

ZyGeVector3d getDerivation(const ZyGeCurve3d& curve, double param)
{
    return derivationOf(curve, param);
}

void getSamplePoints(const ZyGeCurve2d& curve, ZyGePoint2dArray& points, ZyDbDatabase* database)
{
    samplePointsOf(curve, points, database);
}

void getSamplePoints(const ZyGeCurve3d& curve, ZyGePoint3dArray& points, ZyDbDatabase* database)
{
    samplePointsOf(curve, points, database);
}

} // namespace KalGe
