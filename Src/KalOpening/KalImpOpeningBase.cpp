/*
 * Holds the width, height and rise of a wall-hosted hole and derives from them the plan strip that
 * the wall loses. The public setters share one helper that refuses bad sizes, skips changes within
 * the tolerance and announces the others before writing. Copying, reading and the scaling of the
 * rise write the fields directly. The solid cut is left to derived classes, which call
 * placeCutBody to stand their body in the world, and both cuts take their placement from
 * currentEcs.
 */
#include "KalOpening/KalImpOpeningBase.h"

#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningShapes/KalOpenShape.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalFiling.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"

#include "ZyGeContext.h"

#include <cmath>

KAL_DEFINE_MEMBERS(KalImpOpeningBase, KalImpGeo,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent).withVersions(KalVersion::kCurrent, 1));

namespace {

// The cut strip reaches this many depths to either side of the opening's axis, so that it cuts through the
// wall wherever the opening sits across it.
constexpr double kStripReach = 2.0;
constexpr double kHalf = 0.5;

// Sets a size that must stay above (or, for the rise, not below) zero; a change within the point tolerance is
// no change.
Hosk::ErrorStatus setSize(const KalImpOpeningBase& opening, double& field, double value, bool mayBeZero,
                          std::int32_t parameter)
{
    // NaN needs its own test, because every ordered comparison with it is false and it would pass
    // both range checks. The range is tested before the tolerance, so a tiny negative rise is
    // refused even when the rise held is 0.
    if (std::isnan(value) || (mayBeZero ? value < 0.0 : value <= 0.0)) {
        return Hosk::eInvalidInput;
    }
    if (std::fabs(value - field) <= ZyGeContext::gTol.equalPoint()) {
        return Hosk::eOk;
    }
    // The parent is told while the field still holds the old value.
    opening.assertParentWriteEnabled();
    opening.recordParameterChanged(parameter, KalDbOpeningBase::desc(), 0);
    field = value;
    return Hosk::eOk;
}

} // namespace

Hosk::ErrorStatus KalImpOpeningBase::setWidth(double width)
{
    return setSize(*this, m_width, width, false, kWidthParam);
}

Hosk::ErrorStatus KalImpOpeningBase::setHeight(double height)
{
    return setSize(*this, m_height, height, false, kHeightParam);
}

Hosk::ErrorStatus KalImpOpeningBase::setRise(double rise)
{
    return setSize(*this, m_rise, rise, true, kRiseParam);
}

Hosk::ErrorStatus KalImpOpeningBase::getCutBody(Moldex::Body&, double, bool, ZyDbObjectId) const
{
    return Hosk::eOk;
}

std::unique_ptr<KalOpenShape> KalImpOpeningBase::openShape() const
{
    return nullptr;
}

// A width of 36 with a frame of 2 and a depth of 6 gives a strip from x = 2 to 34 and y = -12 to
// 12. With the whole rough opening it runs from x = 0 to 36.
std::unique_ptr<KalGeProfile> KalImpOpeningBase::getCutProfile(double depth, bool inWorld, bool wholeRoughOpening,
                                                               ZyDbObjectId) const
{
    const double width = roughWidth();
    // A negative frame width counts as none, as it would push the strip out past the jambs.
    const double frame = wholeRoughOpening ? 0.0 : std::max(frameWidth(), 0.0);
    const double reach = kStripReach * depth;
    ZyGePoint3d corners[] = {ZyGePoint3d(frame, reach, 0.0), ZyGePoint3d(frame, -reach, 0.0),
                             ZyGePoint3d(width - frame, -reach, 0.0), ZyGePoint3d(width - frame, reach, 0.0)};
    // The corners are placed in three dimensions first and lose their Z only when the segments are
    // made, so the profile is the strip seen from above.
    if (inWorld) {
        const ZyGeMatrix3d ecs = currentEcs();
        for (ZyGePoint3d& corner : corners) {
            corner.transformBy(ecs);
        }
    }
    auto ring = std::make_unique<KalGeRing>();
    constexpr int kCornerCount = 4;
    for (int index = 0; index < kCornerCount; ++index) {
        const ZyGePoint3d& start = corners[index];
        // The remainder closes the ring: the last segment runs from corner 3 back to corner 0.
        const ZyGePoint3d& end = corners[(index + 1) % kCornerCount];
        auto segment = std::make_unique<KalGeSegment2d>(ZyGePoint2d(start.x, start.y), ZyGePoint2d(end.x, end.y));
        static_cast<void>(ring->addSegment(segment));
    }
    // The corners are listed counter-clockwise, but a mirroring coordinate system turns them
    // round, and so does a frame wider than half the opening. The negative area shows this.
    if (ring->area() < 0.0) {
        ring->reverse(false);
    }
    auto profile = std::make_unique<KalGeProfile>();
    static_cast<void>(profile->addRing(ring));
    return profile;
}

ZyGeMatrix3d KalImpOpeningBase::currentEcs() const
{
    if (const KalDbGeo* owner = KalDbGeo::cast(dbParent())) {
        return owner->ecs();
    }
    return ecs();
}

void KalImpOpeningBase::placeCutBody(Moldex::Body& body, double cutDepth) const
{
    // The shift stands on the right of the product and so acts first, along the opening's own Y.
    // In the other order it would move the body along the world's Y. A cut depth of 57 shifts by
    // 28.5.
    const ZyGeMatrix3d across = ZyGeMatrix3d::translation(ZyGeVector3d(0.0, cutDepth * kHalf, 0.0));
    body.transform(Moldex::toMoldex(currentEcs() * across));
}

Hosk::ErrorStatus KalImpOpeningBase::setLocalExtents(double xSize, double zSize, std::uint32_t options)
{
    // A kept size still goes through its setter, where an equal value is no change.
    const double width = (options & KalExtentsOptions::sIgnoreX) != 0 ? m_width : xSize;
    const double height = (options & KalExtentsOptions::sIgnoreZ) != 0 ? m_height : zSize;
    const Hosk::ErrorStatus status = setWidth(width);
    // A refused width leaves the height alone, while a refused height comes after the width has
    // already changed.
    return status != Hosk::eOk ? status : setHeight(height);
}

Hosk::ErrorStatus KalImpOpeningBase::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpGeo::copyFrom(source);
    const KalImpOpeningBase* opening = cast(source);
    if (status != Hosk::eOk || opening == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_width = opening->m_width;
    m_height = opening->m_height;
    m_rise = opening->m_rise;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpeningBase::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The values are written in the order in which pmfInFields reads them, so the two must change
    // together.
    return Kal::writeFields<KalImpGeo>(this, filer, [&] {
        filer->writeDouble(m_width);
        filer->writeDouble(m_height);
        filer->writeDouble(m_rise);
    });
}

Hosk::ErrorStatus KalImpOpeningBase::pmfInFields(ZyDbPmfFiler* filer)
{
    // Values are taken as stored: a file may hold sizes that the setters would refuse.
    return Kal::readFields<KalImpGeo>(this, filer, [&](std::int16_t) {
        filer->readDouble(&m_width);
        filer->readDouble(&m_height);
        filer->readDouble(&m_rise);
    });
}

Hosk::ErrorStatus KalImpOpeningBase::summaryInfo(KalSummaryInfo& summary) const
{
    const Hosk::ErrorStatus status = KalImpGeo::summaryInfo(summary);
    if (status != Hosk::eOk) {
        return status;
    }
    summary.add(kWidthLabel, m_width);
    summary.add(kHeightLabel, m_height);
    summary.add(kRiseLabel, m_rise);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpOpeningBase::scaleBy(const KalScaleInfo& scale)
{
    // The absolute factor keeps sizes positive under mirroring: a width of 36 with an X factor of
    // -2 becomes 72. A factor of 0 is refused by the setter, and then neither the rise nor the
    // base is scaled.
    Hosk::ErrorStatus status = setWidth(m_width * std::fabs(scale.xFactor()));
    status = status == Hosk::eOk ? setHeight(m_height * std::fabs(scale.zFactor())) : status;
    if (status != Hosk::eOk) {
        return status;
    }
    // The rise is scaled as it stands: a rise that the shape would now refuse is still the scaled one.
    const double rise = m_rise * std::fabs(scale.zFactor());
    // This is an exact comparison, so even a change below the point tolerance is stored.
    if (rise != m_rise) {
        assertParentWriteEnabled();
        recordParameterChanged(kRiseParam, KalDbOpeningBase::desc(), 0);
        m_rise = rise;
    }
    return KalImpGeo::scaleBy(scale);
}
