// The display properties of walls in single-line diagrams: the baseline, the layout mark that shows the wall's
// direction, and the centre line.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Display/KalDispComp.h"
#include "Objects/KalImpArray.h"

#include <string>

// Keeps the display components in one array and reaches them by fixed position, so the order of
// the entries is part of the class's contract. The three accessors are thin calls of componentAt
// with an index constant, and a caller has to test their result for null before using it.
class KalDbDispPropsWallSchem : public KalDbDispProps {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWallSchem);

    static constexpr int kBaselineIndex = 0;
    static constexpr int kMarkerIndex = 1;
    static constexpr int kCenterLineIndex = 2;
    // One more than the highest index; a new component needs an index of its own and a higher
    // count here.
    static constexpr int kComponentCount = 3;

    KalDbDispPropsWallSchem();
    ~KalDbDispPropsWallSchem() override;

    // Null when the list is shorter than the entry.
    KalDispCompEnt* baselineProps() const { return componentAt(kBaselineIndex); }
    KalDispCompEnt* markerProps() const { return componentAt(kMarkerIndex); }
    KalDispCompEnt* centerLineProps() const { return componentAt(kCenterLineIndex); }
    static std::wstring baselineDispCompName();
    static std::wstring markerDispCompName();
    static std::wstring centerLineDispCompName();

    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;

    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

    const KalImpArray& components() const { return m_components; }

private:
    // A const object still hands out an entry that can be changed, so holding the properties as
    // const does not protect the components.
    KalDispCompEnt* componentAt(int index) const { return m_components.atAs<KalDispCompEnt>(index); }

    KalImpArray m_components{L"KAL_DISPLAY_COMPONENTS"};
};
