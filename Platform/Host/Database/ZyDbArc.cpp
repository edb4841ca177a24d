/*
 * Describes an arc by a start angle and a sweep, and derives the end angle from the two. The
 * constructors and the angle setters build that form through spanOf. Extending to a point first
 * turns the point into a parameter and then uses the parameter form, which hands a changed copy of
 * the curve to setCurve. Filing goes through ZyDbCurve first, then the arc's version, then the
 * circle fields, in the same order both ways.
 */
#include "ZyDbArc.h"

#include "ZyDbEntityFiling.h"
#include "ZyRxRegistration.h"

#include <numbers>

ZYRX_DEFINE_MEMBERS(ZyDbArc, ZyDbCurve,
                    ZyRxClassSpec::longForm(0, 0, 0, L"ARC", L"ZYDB").withConstructor().withVersions(1, 1));

namespace {

// Brings the start into one turn and measures the sweep from there. A start of 3 pi / 2 and an end
// of pi / 2 give a sweep of pi, so the end parameter is 5 pi / 2.
ZyDbCircularCurve spanOf(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius, double startAngle,
                         double endAngle)
{
    const double start = ZyDbCircularCurve::normalizedAngle(startAngle);
    return {center, radius, normal.normal(), start, ZyDbCircularCurve::sweepBetween(start, endAngle)};
}

} // namespace

ZyDbArc::ZyDbArc() : ZyDbCircularEntity(spanOf(ZyGePoint3d(), ZyGeVector3d::kZAxis, 1.0, 0.0, std::numbers::pi)) {}

ZyDbArc::ZyDbArc(const ZyGePoint3d& center, double radius, double startAngle, double endAngle)
    : ZyDbCircularEntity(spanOf(center, ZyGeVector3d::kZAxis, radius, startAngle, endAngle))
{
}

ZyDbArc::ZyDbArc(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius, double startAngle,
                 double endAngle)
    : ZyDbCircularEntity(spanOf(center, normal, radius, startAngle, endAngle))
{
}

double ZyDbArc::startAngle() const
{
    assertReadEnabled();
    return curve().startAngle;
}

double ZyDbArc::endAngle() const
{
    assertReadEnabled();
    // Start plus sweep can pass a full turn, so it is brought back: an end parameter of 5 pi / 2
    // is answered as pi / 2.
    return ZyDbCircularCurve::normalizedAngle(curve().endParam());
}

double ZyDbArc::totalAngle() const
{
    assertReadEnabled();
    return curve().sweep;
}

Hosk::ErrorStatus ZyDbArc::setStartAngle(double angle)
{
    return setCurve(spanOf(curve().center, curve().normal, curve().radius, angle, curve().endParam()));
}

Hosk::ErrorStatus ZyDbArc::setEndAngle(double angle)
{
    return setCurve(spanOf(curve().center, curve().normal, curve().radius, curve().startAngle, angle));
}

Hosk::ErrorStatus ZyDbArc::extend(double newParam)
{
    constexpr double kFullTurn = 2.0 * std::numbers::pi;
    ZyDbCircularCurve span = curve();
    if (newParam < span.startAngle) {
        // The sweep must grow before the start is overwritten, as it needs the old start. An arc
        // from 1 to 2 extended to -0.5 gets a sweep of 2.5 and a start of about 5.78; its end is
        // then about 8.28, the same direction as 2.
        span.sweep += span.startAngle - newParam;
        span.startAngle = ZyDbCircularCurve::normalizedAngle(newParam);
    } else if (newParam > span.endParam()) {
        span.sweep = newParam - span.startAngle;
    } else {
        // A parameter on the span, ends included, is refused, so this method can only lengthen the
        // arc.
        return Hosk::eInvalidInput;
    }
    // The changes so far are in a local copy, so refusing a full turn leaves the arc as it was.
    if (span.sweep >= kFullTurn)
        return Hosk::eInvalidInput;
    return setCurve(span);
}

Hosk::ErrorStatus ZyDbArc::extend(bool extendStart, const ZyGePoint3d& toPoint)
{
    double param = 0.0;
    const Hosk::ErrorStatus status = curve().extendedParamAtPoint(toPoint, param);
    if (status != Hosk::eOk)
        return status;
    // The point lies off the span on one side or the other; the side asked for decides how far to go.
    constexpr double kFullTurn = 2.0 * std::numbers::pi;
    // Moves the parameter to the asked side by one turn. For an arc from 1 to 2 and a point at 5,
    // extending the start uses about -1.28, while extending the end keeps 5.
    if (extendStart && param > curve().startAngle)
        param -= kFullTurn;
    if (!extendStart && param < curve().endParam())
        param += kFullTurn;
    return extend(param);
}

Hosk::ErrorStatus ZyDbArc::pmfInFields(ZyDbPmfFiler* filer)
{
    Hosk::ErrorStatus status = ZyDbCurve::pmfInFields(filer);
    if (status != Hosk::eOk)
        return status;
    std::int16_t version = 0;
    status = ZyDbEntityFiling::readVersion(filer, currentVersion(), version);
    if (status != Hosk::eOk)
        return status;
    readCircleFields(filer);
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbArc::pmfOutFields(ZyDbPmfFiler* filer) const
{
    Hosk::ErrorStatus status = ZyDbCurve::pmfOutFields(filer);
    if (status != Hosk::eOk)
        return status;
    ZyDbEntityFiling::writeVersion(filer, currentVersion());
    writeCircleFields(filer);
    return filer->filerStatus();
}
