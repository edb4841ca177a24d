#include "Anchors/KalImpAnchorEntToCurve.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"

#include "ZyDbEditor.h"
#include "ZyDbExtents.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeCurve3d.h"

#include <cmath>
#include <numbers>

KAL_DEFINE_MEMBERS(
    KalImpAnchorEntToCurve, KalImpAnchorToRef,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

constexpr double kHalf = 0.5;
// A rotation this small counts as none when it is mirrored.
constexpr double kNoRotation = 1e-8;

// The size and the minimum of the entity's box along each of its own axes.
constexpr int kAxisCount = 3;

struct Box {
    double size[kAxisCount] = {};
    double offset[kAxisCount] = {};
};

Box boxOf(const ZyDbExtents& extents)
{
    const ZyGePoint3d& low = extents.minPoint();
    const ZyGePoint3d& high = extents.maxPoint();
    return {{high.x - low.x, high.y - low.y, high.z - low.z}, {low.x, low.y, low.z}};
}

// The host is read in whatever state it is, so its implementation is asked directly, without the read
// assertion of the forwarding accessors.
ZyGeVector3d hostNormal(const ZyDbCurve* host)
{
    const KalDbGeo* geo = KalDbGeo::cast(host);
    const KalImpGeo* imp = geo != nullptr ? KalImpGeo::cast(geo->imp()) : nullptr;
    return imp != nullptr ? imp->normal() : ZyGeVector3d::kZAxis;
}

} // namespace

KalImpAnchorEntToCurve::KalImpAnchorEntToCurve()
{
    m_x.setParent(this);
    m_y.setParent(this);
    m_z.setParent(this);
}

KalImpAnchorEntToCurve::KalImpAnchorEntToCurve(const KalImpAnchorEntToCurve& other)
    : KalImpAnchorToRef(other), m_x(other.m_x), m_y(other.m_y), m_z(other.m_z), m_flipX(other.m_flipX),
      m_flipY(other.m_flipY), m_flipZ(other.m_flipZ), m_rotation(other.m_rotation),
      m_constrainInside(other.m_constrainInside)
{
    m_x.setParent(this);
    m_y.setParent(this);
    m_z.setParent(this);
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::getEntityExtents(const KalDbGeo* entity, ZyDbExtents& extents) const
{
    return entity != nullptr ? entity->getLocalExtents(extents) : Hosk::eNullArgument;
}

std::unique_ptr<ZyGeCurve3d> KalImpAnchorEntToCurve::getAnchorBaseCurve(const ZyDbCurve* host) const
{
    const KalDbGeo* geo = KalDbGeo::cast(host);
    return geo != nullptr ? geo->getBaseCurve() : nullptr;
}

double KalImpAnchorEntToCurve::curveWidth(const ZyDbCurve*) const
{
    return 0.0;
}

double KalImpAnchorEntToCurve::curveThickness(const ZyDbCurve*) const
{
    return 0.0;
}

const ZyDbCurve* KalImpAnchorEntToCurve::referencedCurve() const
{
    // Used as it is, erased or open in any mode: placement must work during undo and with an erased host.
    return ZyDbCurve::cast(ZyDbOpenDetail::residentObject(curveId()));
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::updateEcs(KalEcsData& data) const
{
    const ZyDbCurve* host = referencedCurve();
    const std::unique_ptr<ZyGeCurve3d> curve = getAnchorBaseCurve(host);
    ZyDbExtents extents;
    if (host == nullptr || curve == nullptr || getEntityExtents(data.entity, extents) != Hosk::eOk) {
        return Hosk::eNotApplicable;
    }
    const Box box = boxOf(extents);
    ZyGeInterval interval;
    curve->getInterval(interval);
    const double length = curve->length();

    // Along the curve: the box's origin, kept inside the curve, then the point and tangent at the box's centre,
    // stepped back to the origin, so that an entity on an arc is symmetric about a radius.
    double along = m_x.calcOffset(length, box.size[0], box.offset[0]);
    if (m_constrainInside) {
        along = KalCurveAnchor::constrainInsideCurve(along, length, box.size[0], box.offset[0]);
    }
    const double centre = along + box.offset[0] + box.size[0] * kHalf;
    const double param = curve->paramAtLength(interval.lowerBound(), centre);
    ZyGeCurve3d::VectorArray derivatives;
    const ZyGePoint3d centrePoint = curve->evalPoint(param, 1, derivatives);
    if (derivatives.isEmpty() || derivatives[0].length() <= ZyGeContext::gTol.equalVector()) {
        return Hosk::eNotApplicable;
    }
    const ZyGeVector3d zAxis = hostNormal(host).normal();
    ZyGeVector3d xAxis = derivatives[0].normal();
    ZyGeVector3d yAxis = zAxis.crossProduct(xAxis).normal();
    ZyGePoint3d origin = centrePoint - xAxis * (box.size[0] * kHalf + box.offset[0]);

    // Across and up.
    origin += yAxis * m_y.calcYOffset(curveWidth(host), box.size[1], box.offset[1]);
    origin += zAxis * m_z.calcZOffset(curveThickness(host), box.size[2], box.offset[2]);

    if (m_rotation != 0.0) {
        xAxis.rotateBy(m_rotation, zAxis);
        yAxis.rotateBy(m_rotation, zAxis);
    }
    // A flip turns the entity over in place: the measured edge stays where it was.
    ZyGeVector3d zOwn = zAxis;
    if (m_flipX) {
        origin += xAxis * (box.size[0] + 2.0 * box.offset[0]);
        xAxis = -xAxis;
    }
    if (m_flipY) {
        origin += yAxis * (box.size[1] + 2.0 * box.offset[1]);
        yAxis = -yAxis;
    }
    if (m_flipZ) {
        origin += zOwn * (box.size[2] + 2.0 * box.offset[2]);
        zOwn = -zOwn;
    }
    data.origin = origin;
    data.xAxis = xAxis;
    data.yAxis = yAxis;
    data.zAxis = zOwn;
    data.updatePending = false;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::setLocation(const ZyGePoint3d& location, KalEcsData& data)
{
    return KalImpAnchorEntToCurve::setLocation(location, data, false);
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::setLocation(const ZyGePoint3d& location, KalEcsData& data, bool keepInside)
{
    const ZyDbCurve* host = referencedCurve();
    const std::unique_ptr<ZyGeCurve3d> curve = getAnchorBaseCurve(host);
    ZyDbExtents extents;
    if (curve == nullptr || getEntityExtents(data.entity, extents) != Hosk::eOk) {
        return Hosk::eNotApplicable;
    }
    const Box box = boxOf(extents);
    ZyGeInterval interval;
    curve->getInterval(interval);
    const double param = curve->paramOf(curve->closestPointTo(location));
    double along = curve->length(interval.lowerBound(), param);
    // An entity that need not stay within a straight curve may lie before its start or past its end: the
    // distance is measured along the curve's line, negative before the start.
    if (!keepInside && curve->isLinear()) {
        const ZyGePoint3d start = curve->evalPoint(interval.lowerBound());
        const ZyGeVector3d direction = curve->evalPoint(interval.upperBound()) - start;
        if (direction.length() > ZyGeContext::gTol.equalPoint()) {
            along = (location - start).dotProduct(direction.normal());
        }
    }
    // A flipped entity's origin lies at the far edge of its box.
    if (m_flipX) {
        along -= box.size[0] + 2.0 * box.offset[0];
    }
    if (keepInside) {
        along = KalCurveAnchor::constrainInsideCurve(along, curve->length(), box.size[0], box.offset[0]);
    }
    m_x.setDistance(KalCurveAnchor::solveXDistance(m_x.offsetType(), m_x.measureTo(), along, curve->length(),
                                                   box.size[0], box.offset[0]));
    data.updatePending = true;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::setRotation(double rotation, KalEcsData& data)
{
    setRotation(rotation);
    data.updatePending = true;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::transformBy(const ZyGeMatrix3d& transform, KalEcsData& data)
{
    if (ZyDbEditor::instance().isInSelection(curveId())) {
        return Hosk::eOk;
    }
    return KalImpAnchorToRef::transformBy(transform, data);
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::mirrorParams(bool hostMirrored, KalDbGeo* entity,
                                                       const ZyGeMatrix3d& transform)
{
    if (hostMirrored) {
        // The host's curve runs the other way after a mirror, so that its sides stay: the reversed
        // parameters give the image, and the side flip that reversing toggles is taken back.
        reverseParams();
        setFlipY(!m_flipY);
        if (std::fabs(m_rotation) > kNoRotation) {
            setRotation(2.0 * std::numbers::pi - m_rotation);
        }
        return Hosk::eOk;
    }
    const ZyDbCurve* host = referencedCurve();
    const std::unique_ptr<ZyGeCurve3d> curve = getAnchorBaseCurve(host);
    if (curve == nullptr || entity == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalImpGeo* placed = KalImpGeo::cast(entity->imp());
    if (placed == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyGePoint3d mirroredLocation = placed->location();
    mirroredLocation.transformBy(transform);
    const double param = curve->paramOf(curve->closestPointTo(mirroredLocation));
    ZyGeCurve3d::VectorArray derivatives;
    curve->evalPoint(param, 1, derivatives);
    if (derivatives.isEmpty()) {
        return Hosk::eInvalidInput;
    }
    const ZyGeVector3d tangent = derivatives[0].normal();
    const ZyGeVector3d across = hostNormal(host).crossProduct(tangent);
    ZyGeVector3d xDir = placed->xDir();
    ZyGeVector3d yDir = placed->yDir();
    xDir.transformBy(transform);
    yDir.transformBy(transform);
    if (m_flipX) {
        xDir = -xDir;
    }
    if (m_flipY) {
        yDir = -yDir;
    }
    // An angle strictly between 90 and 270 degrees is a negative cosine.
    const bool toggleX = xDir.dotProduct(tangent) < 0.0;
    const bool toggleY = yDir.dotProduct(across) < 0.0;
    if (toggleX) {
        setFlipX(!m_flipX);
    }
    if (toggleY) {
        setFlipY(!m_flipY);
    }
    return Hosk::eOk;
}

void KalImpAnchorEntToCurve::reverseParams()
{
    m_x.reverseParams();
    setFlipX(!m_flipX);
    setFlipY(!m_flipY);
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpAnchorToRef::copyFrom(source);
    const KalImpAnchorEntToCurve* anchor = cast(source);
    if (status != Hosk::eOk || anchor == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus axes[] = {m_x.copyFrom(&anchor->m_x), m_y.copyFrom(&anchor->m_y),
                                      m_z.copyFrom(&anchor->m_z)};
    m_flipX = anchor->m_flipX;
    m_flipY = anchor->m_flipY;
    m_flipZ = anchor->m_flipZ;
    m_rotation = anchor->m_rotation;
    m_constrainInside = anchor->m_constrainInside;
    for (const Hosk::ErrorStatus axis : axes) {
        if (axis != Hosk::eOk) {
            return axis;
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpAnchorToRef>(this, filer, [&] {
        Hosk::ErrorStatus status = m_x.pmfOutFields(filer);
        status = status == Hosk::eOk ? m_y.pmfOutFields(filer) : status;
        status = status == Hosk::eOk ? m_z.pmfOutFields(filer) : status;
        filer->writeBool(m_flipX);
        filer->writeBool(m_flipY);
        filer->writeBool(m_flipZ);
        filer->writeDouble(m_rotation);
        filer->writeBool(m_constrainInside);
        return status;
    });
}

Hosk::ErrorStatus KalImpAnchorEntToCurve::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpAnchorToRef>(this, filer, [&](std::int16_t) {
        Hosk::ErrorStatus status = m_x.pmfInFields(filer);
        status = status == Hosk::eOk ? m_y.pmfInFields(filer) : status;
        status = status == Hosk::eOk ? m_z.pmfInFields(filer) : status;
        filer->readBool(&m_flipX);
        filer->readBool(&m_flipY);
        filer->readBool(&m_flipZ);
        filer->readDouble(&m_rotation);
        filer->readBool(&m_constrainInside);
        return status;
    });
}
