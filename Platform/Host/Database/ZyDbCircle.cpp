/*
 * Supplies what sets a full circle apart from the shared circular entity: a span fixed at one
 * whole turn from angle 0, copies of its own kind, and filing. Both filing directions go through
 * the base curve's fields, then a version item, then the shared circle fields, and stop at the
 * first failure.
 */
#include "ZyDbCircle.h"

#include "ZyDbEntityFiling.h"
#include "ZyRxRegistration.h"

#include <numbers>

ZYRX_DEFINE_MEMBERS(ZyDbCircle, ZyDbCurve,
                    ZyRxClassSpec::longForm(0, 0, 0, L"CIRCLE", L"ZYDB").withConstructor().withVersions(1, 1));

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

} // namespace

ZyDbCircle::ZyDbCircle() : ZyDbCircularEntity({ZyGePoint3d(), 1.0, ZyGeVector3d::kZAxis, 0.0, kFullTurn}) {}

ZyDbCircle::ZyDbCircle(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius)
    : ZyDbCircularEntity({center, radius, normal.normal(), 0.0, kFullTurn})
{
}

double ZyDbCircle::circumference() const
{
    assertReadEnabled();
    return kFullTurn * curve().radius;
}

// Only centre, normal and radius come from the given curve, because the constructor sets the span
// itself. Thickness and properties are taken from this circle.
std::unique_ptr<ZyDbEntity> ZyDbCircle::makeLike(const ZyDbCircularCurve& curve) const
{
    auto circle = std::make_unique<ZyDbCircle>(curve.center, curve.normal, curve.radius);
    static_cast<void>(circle->setThickness(thickness()));
    static_cast<void>(circle->setPropertiesFrom(this));
    return circle;
}

Hosk::ErrorStatus ZyDbCircle::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbCurve::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    readCircleFields(filer);
    // The field reads report nothing themselves, so the filer is asked once after the last of
    // them.
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbCircle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbCurve::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    writeCircleFields(filer);
    return filer->filerStatus();
}
