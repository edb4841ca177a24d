/*
 * Links a plan representation to its entity through worksWith, so that a draw leaves a warning on
 * the entity and streams a line from the origin to (1, 0, 0).
 */
#include "HoskTestModule/HoskWarningEntity.h"

#include "Display/KalDictDispRepSet.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalRegistration.h"

namespace {

constexpr auto kSpec = ZyRxClassSpec::longForm(0, 0, 0, L"HOSK_WARNING_ENTITY", L"HoskTests")
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

} // namespace

KAL_DEFINE_MEMBERS(HoskWarningEntity, KalDbEntity, kSpec);
KAL_DEFINE_MEMBERS(HoskWarningRep, KalDbDispRep, kSpec);

const ZyRxClass* HoskWarningRep::worksWith() const
{
    return HoskWarningEntity::desc();
}

bool HoskWarningRep::draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData*) const
{
    const auto* warning = HoskWarningEntity::cast(entity);
    // The entity comes in const, so the warning is added without opening it for write.
    static_cast<void>(
        warning->addWarningData({HoskWarningEntity::kTitle, HoskWarningEntity::kText}, ZyGePoint3d::kOrigin));
    stream.stream(ZyGePoint3d::kOrigin, ZyGePoint3d(1.0, 0.0, 0.0));
    return true;
}

void HoskWarningRep::registerInPlan()
{
    KalDispRepMgr::registerView(desc(), {KalDictDispRepSet::kPlanName});
}

// The module calls this on unload even if HOSK_TEST_MODULE_WARN was unset and registerInPlan never
// ran.
void HoskWarningRep::unregister()
{
    KalDispRepMgr::unregisterView(desc());
}
