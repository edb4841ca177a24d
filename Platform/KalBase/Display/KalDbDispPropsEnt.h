// Display properties of one component: the whole appearance of an entity that is drawn in one piece.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Display/KalDispComp.h"

class KalDbDispPropsEnt : public KalDbDispProps {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsEnt);

    KalDbDispPropsEnt();

    static constexpr const wchar_t* kComponentName = L"Entity";

    const KalDispCompEnt& component() const;
    // The component for changes; the properties must be open for write.
    KalDispCompEnt& componentForWrite();

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalDispCompEnt m_component;
};
