// The display properties that every wall view shares: one display component for the defect warning, one for
// the boundary of each of the first twenty style components, and one for the shrink-wrap body. The plan,
// model and schematic properties derive from it.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Display/KalDispComp.h"
#include "Objects/KalImpArray.h"

#include <string>

class KalDbWallStyle;

class KalDbDispPropsWall : public KalDbDispProps {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispPropsWall);

    // Style components beyond this many have no boundary component of their own.
    static constexpr int kMaxBoundaryComponents = 20;
    static constexpr int kWarningIndex = 0;
    static constexpr int kShrinkWrapBodyIndex = kMaxBoundaryComponents + 1;
    static constexpr int kComponentCount = kShrinkWrapBodyIndex + 1;

    KalDbDispPropsWall();
    ~KalDbDispPropsWall() override;

    const KalImpArray& components() const { return m_components; }

    // Component 0; null when the list is empty.
    KalDispCompEnt* warningComponentProps() const;
    // The boundary of style component i (0-based), for i from 0 to 19; null otherwise.
    KalDispCompEnt* componentBoundaryPropsAt(int index) const;
    KalDispCompEnt* shrinkWrapBodyProps() const;

    static std::wstring defectWarningDisplayCompName();
    static std::wstring shrinkwrapBodyDisplayCompName();
    // The name of the boundary of style component i (0-based), with the component's name when a style is given.
    static std::wstring boundaryDisplayComponentNameAt(const KalDbWallStyle* style, int index);

    // The wall style that these properties serve, through their owner (a wall's or a style's overrides), opened
    // for read; the caller closes it. Null for properties of neither.
    KalDbWallStyle* getWallStylePtr() const;

    // The shrink-wrap body, then one boundary per style component (at most twenty); the warning is not listed.
    void getDisplayComponents(std::vector<std::wstring>& names,
                              std::vector<const KalImpObj*>& components) const override;
    // The style component that a position of getDisplayComponents stands for, or -1.
    virtual int findTheBoundaryIndex(int position, const KalDbWallStyle* style, bool allComponents) const;

    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    KalDispCompEnt* componentAt(int index) const { return m_components.atAs<KalDispCompEnt>(index); }
    // A new component that takes its appearance from its material.
    static std::unique_ptr<KalImpObj> newByMaterialComponent();

private:
    KalImpArray m_components{L"KAL_DISPLAY_COMPONENTS"};
};
