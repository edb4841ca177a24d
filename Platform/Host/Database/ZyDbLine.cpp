#include "ZyDbLine.h"

#include "ZyDbEntityFiling.h"
#include "ZyGeMatrix3d.h"
#include "ZyRxRegistration.h"

#include <algorithm>

namespace {

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

} // namespace

ZYRX_DEFINE_MEMBERS(ZyDbLine, ZyDbCurve,
                    ZyRxClassSpec::longForm(0, 0, 0, L"LINE", L"ZYDB").withConstructor().withVersions(1, 1));

ZyDbLine::ZyDbLine() = default;

ZyDbLine::ZyDbLine(const ZyGePoint3d& start, const ZyGePoint3d& end) : mStart(start), mEnd(end) {}

ZyGePoint3d ZyDbLine::startPoint() const
{
    assertReadEnabled();
    return mStart;
}

ZyGePoint3d ZyDbLine::endPoint() const
{
    assertReadEnabled();
    return mEnd;
}

Hosk::ErrorStatus ZyDbLine::setStartPoint(const ZyGePoint3d& point)
{
    return setProperty(mStart, point);
}

Hosk::ErrorStatus ZyDbLine::setEndPoint(const ZyGePoint3d& point)
{
    return setProperty(mEnd, point);
}

ZyGeVector3d ZyDbLine::normal() const
{
    assertReadEnabled();
    return mNormal;
}

Hosk::ErrorStatus ZyDbLine::setNormal(const ZyGeVector3d& normal)
{
    if (normal.isZeroLength())
        return Hosk::eDegenerateDirection;
    return setProperty(mNormal, normal.normal());
}

double ZyDbLine::thickness() const
{
    assertReadEnabled();
    return mThickness;
}

Hosk::ErrorStatus ZyDbLine::setThickness(double thickness)
{
    return setProperty(mThickness, thickness);
}

Hosk::ErrorStatus ZyDbLine::getStartParam(double& param) const
{
    assertReadEnabled();
    param = 0.0;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getEndParam(double& param) const
{
    assertReadEnabled();
    param = length();
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getPointAtParam(double param, ZyGePoint3d& point) const
{
    assertReadEnabled();
    if (param < -pointTolerance() || param > length() + pointTolerance())
        return Hosk::eInvalidInput;
    point = mStart + direction() * param;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getParamAtPoint(const ZyGePoint3d& point, double& param) const
{
    assertReadEnabled();
    const double along = std::clamp((point - mStart).dotProduct(direction()), 0.0, length());
    if ((mStart + direction() * along).distanceTo(point) > pointTolerance())
        return Hosk::eInvalidInput;
    param = along;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getDistAtParam(double param, double& dist) const
{
    assertReadEnabled();
    if (param < -pointTolerance() || param > length() + pointTolerance())
        return Hosk::eInvalidInput;
    dist = param;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getParamAtDist(double dist, double& param) const
{
    return getDistAtParam(dist, param);
}

Hosk::ErrorStatus ZyDbLine::getDistAtPoint(const ZyGePoint3d& point, double& dist) const
{
    assertReadEnabled();
    const double along = (point - mStart).dotProduct(direction());
    if ((mStart + direction() * along).distanceTo(point) > pointTolerance())
        return Hosk::eInvalidInput;
    dist = along;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getFirstDeriv(double param, ZyGeVector3d& deriv) const
{
    ZyGePoint3d point;
    const Hosk::ErrorStatus status = getPointAtParam(param, point);
    if (status == Hosk::eOk)
        deriv = direction();
    return status;
}

Hosk::ErrorStatus ZyDbLine::getSecondDeriv(double param, ZyGeVector3d& deriv) const
{
    ZyGePoint3d point;
    const Hosk::ErrorStatus status = getPointAtParam(param, point);
    if (status == Hosk::eOk)
        deriv = ZyGeVector3d();
    return status;
}

Hosk::ErrorStatus ZyDbLine::getClosestPointTo(const ZyGePoint3d& given, ZyGePoint3d& closest, bool extend) const
{
    assertReadEnabled();
    double along = (given - mStart).dotProduct(direction());
    if (!extend)
        along = std::clamp(along, 0.0, length());
    closest = mStart + direction() * along;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getPlane(ZyGePlane& plane, ZyDb::Planarity& planarity) const
{
    assertReadEnabled();
    planarity = ZyDb::kLinear;
    // The plane through the line that its normal lies in, when the two are not parallel.
    ZyGeVector3d planeNormal = direction().crossProduct(mNormal).crossProduct(direction());
    if (planeNormal.isZeroLength())
        planeNormal = direction().perpVector();
    plane.set(mStart, planeNormal.isZeroLength() ? mNormal : planeNormal.normal());
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getArea(double& area) const
{
    assertReadEnabled();
    area = 0.0;
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getOffsetCurves(double distance, EntityList& offsetCurves) const
{
    assertReadEnabled();
    const ZyGeVector3d left = mNormal.crossProduct(direction());
    if (left.isZeroLength())
        return Hosk::eDegenerateDirection;
    const ZyGeVector3d shift = left.normal() * distance;
    auto moved = std::make_unique<ZyDbLine>(mStart + shift, mEnd + shift);
    moved->mNormal = mNormal;
    moved->mThickness = mThickness;
    static_cast<void>(moved->setPropertiesFrom(this));
    offsetCurves.push_back(std::move(moved));
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::getSplitCurves(const std::vector<double>& params, EntityList& pieces) const
{
    assertReadEnabled();
    std::vector<double> cuts;
    for (const double param : params) {
        if (param > pointTolerance() && param < length() - pointTolerance())
            cuts.push_back(param);
    }
    std::sort(cuts.begin(), cuts.end());
    cuts.push_back(length());
    double from = 0.0;
    for (const double to : cuts) {
        if (to - from <= pointTolerance())
            continue;
        auto piece = std::make_unique<ZyDbLine>(mStart + direction() * from, mStart + direction() * to);
        piece->mNormal = mNormal;
        piece->mThickness = mThickness;
        static_cast<void>(piece->setPropertiesFrom(this));
        pieces.push_back(std::move(piece));
        from = to;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbLine::extend(double newParam)
{
    assertReadEnabled();
    if (newParam < 0.0)
        return setStartPoint(mStart + direction() * newParam);
    if (newParam > length())
        return setEndPoint(mStart + direction() * newParam);
    return Hosk::eInvalidInput;
}

Hosk::ErrorStatus ZyDbLine::extend(bool extendStart, const ZyGePoint3d& toPoint)
{
    double along = 0.0;
    const Hosk::ErrorStatus status = getDistAtPoint(toPoint, along);
    if (status != Hosk::eOk)
        return status;
    if (extendStart ? along >= 0.0 : along <= length())
        return Hosk::eInvalidInput;
    return extendStart ? setStartPoint(toPoint) : setEndPoint(toPoint);
}

Hosk::ErrorStatus ZyDbLine::reverseCurve()
{
    const ZyGePoint3d oldStart = mStart;
    const Hosk::ErrorStatus status = setStartPoint(mEnd);
    return status == Hosk::eOk ? setEndPoint(oldStart) : status;
}

Hosk::ErrorStatus ZyDbLine::transformBy(const ZyGeMatrix3d& transform)
{
    ZyGePoint3d start = mStart;
    ZyGePoint3d end = mEnd;
    ZyGeVector3d normal = mNormal;
    start.transformBy(transform);
    end.transformBy(transform);
    normal.transformBy(transform);
    Hosk::ErrorStatus status = setStartPoint(start);
    if (status == Hosk::eOk)
        status = setEndPoint(end);
    if (status == Hosk::eOk && !normal.isZeroLength())
        status = setNormal(normal);
    return status;
}

Hosk::ErrorStatus ZyDbLine::getGeomExtents(ZyDbExtents& extents) const
{
    assertReadEnabled();
    extents.set(mStart, mEnd);
    if (mThickness != 0.0) {
        extents.addPoint(mStart + mNormal * mThickness);
        extents.addPoint(mEnd + mNormal * mThickness);
    }
    return Hosk::eOk;
}

std::vector<ZyDbCurvePiece> ZyDbLine::pieces() const
{
    return {ZyDbCurvePiece::line(mStart, mEnd)};
}

Hosk::ErrorStatus ZyDbLine::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbCurve::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    filer->readPoint3d(&mStart);
    filer->readPoint3d(&mEnd);
    filer->readVector3d(&mNormal);
    filer->readDouble(&mThickness);
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbLine::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbCurve::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    filer->writePoint3d(mStart);
    filer->writePoint3d(mEnd);
    filer->writeVector3d(mNormal);
    filer->writeDouble(mThickness);
    return filer->filerStatus();
}
