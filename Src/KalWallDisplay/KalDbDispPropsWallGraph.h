// The display properties of the wall graph view: the cleanup radius circles at the joints, the graph's edges
// (the walls' justification lines) and the markers of joints whose cleanup is overridden.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Display/KalDispComp.h"
#include "Objects/KalImpArray.h"

#include <memory>
#include <string>

class KalDbDispPropsWallGraph : public KalDbDispProps {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWallGraph);

    static constexpr int kRadiusIndex = 0;
    static constexpr int kEdgeIndex = 1;
    static constexpr int kOverrideMarkerIndex = 2;
    static constexpr int kComponentCount = 3;
    // The colour of a new override-marker component, which otherwise copies the edge component.
    static constexpr std::int16_t kOverrideMarkerColor = 254;

    KalDbDispPropsWallGraph();
    ~KalDbDispPropsWallGraph() override;

    // Null when the list is shorter than the entry.
    KalDispCompEnt* radiusProps() const { return componentAt(kRadiusIndex); }
    KalDispCompEnt* edgeProps() const { return componentAt(kEdgeIndex); }
    KalDispCompEnt* wcoProps() const { return componentAt(kOverrideMarkerIndex); }
    static std::wstring radiusDispCompName();
    static std::wstring edgeDispCompName();
    static std::wstring wcoDispCompName();

    // A new override-marker component: the edge component in another colour for properties of a drawing or
    // with a working drawing, else a plain one.
    std::unique_ptr<KalDispCompEnt> newDefaultWcoProps() const;

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;

    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

    const KalImpArray& components() const { return m_components; }

private:
    KalDispCompEnt* componentAt(int index) const { return m_components.atAs<KalDispCompEnt>(index); }

    KalImpArray m_components{L"KAL_DISPLAY_COMPONENTS"};
};
