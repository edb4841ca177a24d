// The data of a wall style: the ordered components, the endcap style of free wall ends, the default opening
// endcap style of each kind of hosted opening, the material of the shrink-wrap body, which side is exterior,
// and the defaults that the commands creating walls may apply. It answers the geometric questions of walls,
// their displays, cleanup and dimensions.
//
// Offsets across the wall are signed distances from the baseline, positive to the left. A component spans
// from its edge offset by its signed width; the faces of the style are the outermost spans.
#pragma once

#include "KalWallStyles/KalWallElev.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "KalUtilities/KalArch.h"

#include "Dictionaries/KalImpDictRecord.h"
#include "Objects/KalImpArray.h"

#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KalDbServices;
class KalDbWall;
class ZyDbTqfFiler;

class KalImpWallStyle : public KalImpDictRecord {
public:
    KAL_DECLARE_MEMBERS(KalImpWallStyle);

    // The parameters recorded under the wall style's class.
    enum Parameter : std::int32_t {
        kComponentsParam = 0,
        kShrinkwrapMaterialParam = 1,
        kWallEndcapStyleParam = 2,
        kDoorOpeningEndcapStyleParam = 3,
        kWinAssemblyOpeningEndcapStyleParam = 4,
        kOpeningOpeningEndcapStyleParam = 5,
        kWindowOpeningEndcapStyleParam = 6,
        kExteriorSideParam = 7,
    };
    // Bits of the default settings: which defaults the wall-creating commands apply. Stored.
    enum DefaultSetting : std::uint16_t {
        kUseDefaultWidth = 0x01,
        kUseDefaultBaseHeight = 0x02,
        kUseDefaultJustification = 0x04,
        kUseDefaultCleanupEnabled = 0x08,
        kUseDefaultCleanupRadius = 0x10,
        kUseDefaultCleanupGroupDef = 0x20,
        kUseDefaultRooflineOffset = 0x40,
        kUseDefaultFloorlineOffset = 0x80,
    };
    // The keys of the material queries.
    static constexpr std::int32_t kShrinkwrapMaterialKey = 1;
    static constexpr std::int32_t kComponentMaterialsKind = 2;
    // Identifiers that the style gives start here.
    static constexpr std::uint16_t kFirstComponentId = 100;
    static constexpr double kNewDefaultWidth = 6.0;
    static constexpr double kNewDefaultBaseHeight = 96.0;

    KalImpWallStyle();
    KalImpWallStyle(const KalImpWallStyle& other);
    KalImpWallStyle& operator=(const KalImpWallStyle&) = delete;
    ~KalImpWallStyle() override;

    // Components, in style order.
    int numComponents() const { return m_components.count(); }
    // Null out of range.
    KalWallStyleComp* getComponentAt(int index) const;
    // The style takes the component and makes its identifier unique; on a refusal (eBadIndex for an index
    // outside 0 to the count) it stays with the caller.
    [[nodiscard]] Hosk::ErrorStatus addComponent(std::unique_ptr<KalWallStyleComp>& component);
    [[nodiscard]] Hosk::ErrorStatus insertComponentAt(int index, std::unique_ptr<KalWallStyleComp>& component);
    // eBadIndex out of range.
    [[nodiscard]] Hosk::ErrorStatus removeComponentAt(int index);
    // eInvalidInput, changing nothing, when either index lies outside the components.
    [[nodiscard]] Hosk::ErrorStatus swapComponentsAt(int first, int second);
    // The first component of that name, case folded; false for a null name or no match.
    bool findComponent(const wchar_t* name, int& index) const;
    // The first component with that identifier; the index is set only when found.
    bool findComponent(std::uint16_t id, int& index) const;
    KalWallStyleComp* getComponent(std::uint16_t id) const;
    // eInvalidInput for an index out of range or an identifier that no component carries.
    [[nodiscard]] Hosk::ErrorStatus setComponentTypeAt(int index, KalWallStyleComp::ComponentType type);
    [[nodiscard]] Hosk::ErrorStatus setComponentType(std::uint16_t id, KalWallStyleComp::ComponentType type);
    [[nodiscard]] Hosk::ErrorStatus setComponentDimCharacteristicAt(int index, std::uint8_t bits);
    [[nodiscard]] Hosk::ErrorStatus setComponentDimCharacteristic(std::uint16_t id, std::uint8_t bits);

    // Referenced styles and the shrink-wrap material; the setters refuse the null id with eNullObjectId.
    ZyDbObjectId defaultWallEndcapStyle() const { return m_wallEndcapStyle; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultWallEndcapStyle(ZyDbObjectId id);
    ZyDbObjectId defaultOpeningOpeningEndcapStyle() const { return m_openingEndcapStyle; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultOpeningOpeningEndcapStyle(ZyDbObjectId id);
    ZyDbObjectId defaultWindowOpeningEndcapStyle() const { return m_windowEndcapStyle; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultWindowOpeningEndcapStyle(ZyDbObjectId id);
    ZyDbObjectId defaultDoorOpeningEndcapStyle() const { return m_doorEndcapStyle; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultDoorOpeningEndcapStyle(ZyDbObjectId id);
    ZyDbObjectId defaultWinAssemblyOpeningEndcapStyle() const { return m_winAssemblyEndcapStyle; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultWinAssemblyOpeningEndcapStyle(ZyDbObjectId id);
    ZyDbObjectId shrinkwrapBodyMaterialId() const { return m_shrinkwrapMaterial; }
    [[nodiscard]] Hosk::ErrorStatus setShrinkwrapBodyMaterialId(ZyDbObjectId id);
    // The null id is accepted.
    ZyDbObjectId defaultCleanupGroupDefId() const { return m_cleanupGroupDef; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultCleanupGroupDefId(ZyDbObjectId id);

    // Defaults for new walls. Negative widths, heights and radii are refused with eInvalidInput.
    double defaultBaseHeight() const { return m_defaultBaseHeight; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultBaseHeight(double height);
    double defaultWidth() const { return m_defaultWidth; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultWidth(double width);
    double defaultCleanupRadius() const { return m_defaultCleanupRadius; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultCleanupRadius(double radius);
    double defaultRooflineOffset() const { return m_defaultRooflineOffset; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultRooflineOffset(double offset);
    double defaultFloorlineOffset() const { return m_defaultFloorlineOffset; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultFloorlineOffset(double offset);
    bool defaultCleanupEnabled() const { return m_defaultCleanupEnabled; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultCleanupEnabled(bool enabled);
    // Stored as given, without a range check.
    KalArch::WallJustifType defaultJustificationType() const { return m_defaultJustification; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultJustificationType(KalArch::WallJustifType type);
    std::uint16_t defaultSettings() const { return m_defaultSettings; }
    [[nodiscard]] Hosk::ErrorStatus setDefaultSettings(std::uint16_t settings);
    bool positiveSideAsExterior() const { return m_positiveSideExterior; }
    [[nodiscard]] Hosk::ErrorStatus setPositiveSideAsExterior(bool exterior);
    bool negativeSideAsExterior() const { return m_negativeSideExterior; }
    [[nodiscard]] Hosk::ErrorStatus setNegativeSideAsExterior(bool exterior);

    // Faces and width for a wall of instance width W; 0 without components.
    double rightFaceOffset(double instanceWidth) const;
    double leftFaceOffset(double instanceWidth) const;
    double width(double instanceWidth) const;
    // The same over the components of one cleanup priority; 0 when none has it.
    double rightFaceOffset(std::int32_t priority, double instanceWidth) const;
    double leftFaceOffset(std::int32_t priority, double instanceWidth) const;
    double width(std::int32_t priority, double instanceWidth) const;
    // The same over the components that exist at height z of a wall of that width and those heights; 0 when
    // none exists there.
    double rightFaceOffsetAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const;
    double leftFaceOffsetAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const;
    double widthAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const;
    // The same for the wall's own instance width and heights.
    double rightFaceOffsetAtElevation(const KalDbWall* wall, double z) const;
    double leftFaceOffsetAtElevation(const KalDbWall* wall, double z) const;
    double widthAtElevation(const KalDbWall* wall, double z) const;
    // The indices of the components with the rightmost and the leftmost face (ties keep the earlier one), both 0
    // without components. With elevationOnly, components that do not exist at z are passed over.
    void getOutermostComponents(int& right, int& left, double z, double instanceWidth, const KalWallHeights& heights,
                                bool elevationOnly) const;
    void getOutermostComponents(int& right, int& left, double z, const KalDbWall* wall, bool elevationOnly) const;
    // Whether any component follows the wall's instance width.
    bool hasInstanceWidth() const;

    // Materials by key: the shrink-wrap material for kShrinkwrapMaterialKey, else null.
    ZyDbObjectId getMaterialId(std::int32_t key) const;
    // For kComponentMaterialsKind, appends each component's identifier and material, in order.
    void getMaterialIds(std::int32_t kind, std::vector<std::uint16_t>& ids, std::vector<ZyDbObjectId>& materials) const;
    // Every component's identifier, name and material, then the shrink-wrap entry.
    virtual void getMaterialComponents(std::vector<std::int32_t>& ids, std::vector<std::wstring>& names,
                                       std::vector<ZyDbObjectId>& materials) const;
    // Pairs of key and material: the shrink-wrap key sets the shrink-wrap material, any other a component's.
    [[nodiscard]] virtual Hosk::ErrorStatus setMaterialComponents(const std::vector<std::int32_t>& ids,
                                                                  const std::vector<ZyDbObjectId>& materials);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    // One component as wide as the wall, centred on the baseline, and the registry's defaults.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    void parameterChanged(KalParamContainer& records) override;

    // The readers of the exchange form of older releases: each reads group codes until the first it does not
    // know, which it puts back, and then answers eEndOfExchangeData. Tobrask is the form of version 30 and
    // before, with one opening endcap style for all openings; Vandry the later one with four.
    [[nodiscard]] Hosk::ErrorStatus tqfInTobrask(ZyDbTqfFiler* filer, std::int16_t version);
    [[nodiscard]] Hosk::ErrorStatus tqfInVandry(ZyDbTqfFiler* filer);

    // Every wall style in a drawing says whether its walls bound spaces: one that does not yet gets an
    // override that they do.
    [[nodiscard]] static Hosk::ErrorStatus ensureBoundsSpacesOverride(KalDbServices& record);

private:
    // The reader of every version above 30, and that of version 30 and before.
    [[nodiscard]] Hosk::ErrorStatus pmfInVandry(ZyDbPmfFiler* filer);
    [[nodiscard]] Hosk::ErrorStatus pmfInTobrask(ZyDbPmfFiler* filer, std::int16_t version);
    void readRegistryDefaults(ZyDbDatabase* database);
    void makeIdUnique(KalWallStyleComp& component) const;
    [[nodiscard]] Hosk::ErrorStatus setReference(ZyDbObjectId& field, ZyDbObjectId id, Parameter parameter);
    [[nodiscard]] Hosk::ErrorStatus setNotNegative(double& field, double value);

    KalImpArray m_components{L"KAL_WALLSTYLE_COMPS"};
    ZyDbObjectId m_wallEndcapStyle;
    ZyDbObjectId m_openingEndcapStyle;
    ZyDbObjectId m_windowEndcapStyle;
    ZyDbObjectId m_doorEndcapStyle;
    ZyDbObjectId m_winAssemblyEndcapStyle;
    ZyDbObjectId m_shrinkwrapMaterial;
    std::uint16_t m_defaultSettings = 0;
    double m_defaultWidth = kNewDefaultWidth;
    double m_defaultBaseHeight = kNewDefaultBaseHeight;
    double m_defaultRooflineOffset = 0.0;
    double m_defaultFloorlineOffset = 0.0;
    double m_defaultCleanupRadius = 0.0;
    bool m_defaultCleanupEnabled = false;
    ZyDbObjectId m_cleanupGroupDef;
    KalArch::WallJustifType m_defaultJustification = KalArch::kJustifyBaseline;
    bool m_positiveSideExterior = true;
    bool m_negativeSideExterior = false;
};
