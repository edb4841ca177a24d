/*
 * Adds to the shared wall properties what the model view needs: a flag for endcaps at openings,
 * and a mapping from a position in the displayed list back to a style component. The flag is
 * changed through a setter that records the change, and it is copied and filed along with the base
 * class's data.
 */
#include "KalWallDisplay/KalDbDispPropsWallModel.h"

#include "App/QuintorAppDescription.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Objects/KalFiling.h"

#include <algorithm>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14672;
// The position of the shrink-wrap body in the list that the properties editor shows.
constexpr int kShrinkWrapPosition = 0;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWallModel, KalDbDispPropsWall,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_WALL_MODEL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

KalDbDispPropsWallModel::~KalDbDispPropsWallModel() = default;

bool KalDbDispPropsWallModel::doOpeningEndcaps() const
{
    assertReadEnabled();
    return m_doOpeningEndcaps;
}

Hosk::ErrorStatus KalDbDispPropsWallModel::setDoOpeningEndcaps(bool on)
{
    // The comparison comes first, so setting the present value needs read access only and records
    // no change.
    if (doOpeningEndcaps() == on)
        return Hosk::eOk;
    assertWriteEnabled();
    recordParameterChanged(kDoOpeningEndcapsParam, desc());
    m_doOpeningEndcaps = on;
    return Hosk::eOk;
}

// Position 0 is the body, so boundaries count from 1, and positions past the last component wrap
// round. With 3 components, position 1 gives 0 and position 5 gives 4 % 3 = 1. With 25 components,
// position 22 gives 21 when allComponents is set, but 21 % 20 = 1 when the count is capped.
int KalDbDispPropsWallModel::findTheBoundaryIndex(int position, const KalDbWallStyle* style, bool allComponents) const
{
    if (position <= kShrinkWrapPosition || style == nullptr)
        return -1;
    int count = style->numComponents();
    if (!allComponents)
        count = std::min(count, kMaxBoundaryComponents);
    // Also keeps the remainder below from dividing by zero for a style without components.
    if (count <= 0)
        return -1;
    return (position - 1) % count;
}

Hosk::ErrorStatus KalDbDispPropsWallModel::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalDbDispPropsWall::copyFrom(source);
    const auto* other = KalDbDispPropsWallModel::cast(source);
    // The flag is taken only after the base copy succeeded, so a failed copy leaves it as it was.
    if (status == Hosk::eOk && other != nullptr && other != this)
        m_doOpeningEndcaps = other->m_doOpeningEndcaps;
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWallModel::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsWall>(this, filer, [&] {
        filer->writeBoolean(m_doOpeningEndcaps);
        return filer->filerStatus();
    });
}

Hosk::ErrorStatus KalDbDispPropsWallModel::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsWall>(this, filer, [&](std::int16_t) {
        // Mirrors the single boolean that pmfOutFields writes; the two must change together, or
        // later data is read out of step.
        filer->readBoolean(&m_doOpeningEndcaps);
        return filer->filerStatus();
    });
}
