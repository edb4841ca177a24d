// A base-library entity whose plan representation warns each time it draws it, as a wall warns whose endcaps do
// not fit, so that hosk's audit has a warning to tell. The test module registers both classes and the
// representation in hosk, the tests in their own process to write drawings that hold the entity.
#pragma once

#include "Display/KalDbDispRep.h"
#include "Objects/KalDbEntity.h"

class HoskWarningEntity : public KalDbEntity {
public:
    KAL_DECLARE_DB_MEMBERS(HoskWarningEntity);
    HoskWarningEntity() : KalDbEntity(true) {}

    // The texts of the warning.
    static constexpr const wchar_t* kTitle = L"Too short";
    static constexpr const wchar_t* kText = L"The entity is shorter than its ends.";
};

class HoskWarningRep : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(HoskWarningRep);
    const ZyRxClass* worksWith() const override;
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;

    // Registers the representation in the plan set, and takes it back.
    static void registerInPlan();
    static void unregister();
};
