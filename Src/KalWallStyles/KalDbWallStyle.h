// A wall style: a named record of the drawing's "KAL_WALL_STYLES" dictionary. Every wall refers to exactly one
// and opens it for read whenever it needs its components. The record forwards everything to its
// implementation; it reacts itself to changes of the endcap styles it names, so that its walls hear of them.
#pragma once

#include "KalWallStyles/KalImpWallStyle.h"

#include "Dictionaries/KalDbDictRecord.h"

class KalDbWall;
class KalWallStyleComp;

class KalDbWallStyle : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWallStyle);

    KalDbWallStyle();
    explicit KalDbWallStyle(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpWallStyle* wallStyleImp() { return impAs<KalImpWallStyle>(); }
    const KalImpWallStyle* wallStyleImp() const { return impAs<KalImpWallStyle>(); }

    // Components.
    int numComponents() const { return wallStyleImp()->numComponents(); }
    KalWallStyleComp* getComponentAt(int index) const { return wallStyleImp()->getComponentAt(index); }
    [[nodiscard]] Hosk::ErrorStatus addComponent(std::unique_ptr<KalWallStyleComp>& component)
    {
        return wallStyleImp()->addComponent(component);
    }
    [[nodiscard]] Hosk::ErrorStatus insertComponentAt(int index, std::unique_ptr<KalWallStyleComp>& component)
    {
        return wallStyleImp()->insertComponentAt(index, component);
    }
    [[nodiscard]] Hosk::ErrorStatus removeComponentAt(int index) { return wallStyleImp()->removeComponentAt(index); }
    [[nodiscard]] Hosk::ErrorStatus swapComponentsAt(int first, int second)
    {
        return wallStyleImp()->swapComponentsAt(first, second);
    }
    bool findComponent(const wchar_t* name, int& index) const { return wallStyleImp()->findComponent(name, index); }
    bool findComponent(std::uint16_t id, int& index) const { return wallStyleImp()->findComponent(id, index); }
    KalWallStyleComp* getComponent(std::uint16_t id) const { return wallStyleImp()->getComponent(id); }
    [[nodiscard]] Hosk::ErrorStatus setComponentTypeAt(int index, KalWallStyleComp::ComponentType type)
    {
        return wallStyleImp()->setComponentTypeAt(index, type);
    }
    [[nodiscard]] Hosk::ErrorStatus setComponentType(std::uint16_t id, KalWallStyleComp::ComponentType type)
    {
        return wallStyleImp()->setComponentType(id, type);
    }
    [[nodiscard]] Hosk::ErrorStatus setComponentDimCharacteristicAt(int index, std::uint8_t bits)
    {
        return wallStyleImp()->setComponentDimCharacteristicAt(index, bits);
    }
    [[nodiscard]] Hosk::ErrorStatus setComponentDimCharacteristic(std::uint16_t id, std::uint8_t bits)
    {
        return wallStyleImp()->setComponentDimCharacteristic(id, bits);
    }

    // Referenced styles and materials.
    ZyDbObjectId defaultWallEndcapStyle() const { return wallStyleImp()->defaultWallEndcapStyle(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultWallEndcapStyle(ZyDbObjectId id)
    {
        return wallStyleImp()->setDefaultWallEndcapStyle(id);
    }
    ZyDbObjectId defaultOpeningOpeningEndcapStyle() const { return wallStyleImp()->defaultOpeningOpeningEndcapStyle(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultOpeningOpeningEndcapStyle(ZyDbObjectId id)
    {
        return wallStyleImp()->setDefaultOpeningOpeningEndcapStyle(id);
    }
    ZyDbObjectId defaultWindowOpeningEndcapStyle() const { return wallStyleImp()->defaultWindowOpeningEndcapStyle(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultWindowOpeningEndcapStyle(ZyDbObjectId id)
    {
        return wallStyleImp()->setDefaultWindowOpeningEndcapStyle(id);
    }
    ZyDbObjectId defaultDoorOpeningEndcapStyle() const { return wallStyleImp()->defaultDoorOpeningEndcapStyle(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultDoorOpeningEndcapStyle(ZyDbObjectId id)
    {
        return wallStyleImp()->setDefaultDoorOpeningEndcapStyle(id);
    }
    ZyDbObjectId defaultWinAssemblyOpeningEndcapStyle() const
    {
        return wallStyleImp()->defaultWinAssemblyOpeningEndcapStyle();
    }
    [[nodiscard]] Hosk::ErrorStatus setDefaultWinAssemblyOpeningEndcapStyle(ZyDbObjectId id)
    {
        return wallStyleImp()->setDefaultWinAssemblyOpeningEndcapStyle(id);
    }
    ZyDbObjectId shrinkwrapBodyMaterialId() const { return wallStyleImp()->shrinkwrapBodyMaterialId(); }
    [[nodiscard]] Hosk::ErrorStatus setShrinkwrapBodyMaterialId(ZyDbObjectId id)
    {
        return wallStyleImp()->setShrinkwrapBodyMaterialId(id);
    }
    ZyDbObjectId defaultCleanupGroupDefId() const { return wallStyleImp()->defaultCleanupGroupDefId(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultCleanupGroupDefId(ZyDbObjectId id)
    {
        return wallStyleImp()->setDefaultCleanupGroupDefId(id);
    }

    // Defaults for new walls.
    double defaultBaseHeight() const { return wallStyleImp()->defaultBaseHeight(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultBaseHeight(double height)
    {
        return wallStyleImp()->setDefaultBaseHeight(height);
    }
    double defaultWidth() const { return wallStyleImp()->defaultWidth(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultWidth(double width) { return wallStyleImp()->setDefaultWidth(width); }
    double defaultCleanupRadius() const { return wallStyleImp()->defaultCleanupRadius(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultCleanupRadius(double radius)
    {
        return wallStyleImp()->setDefaultCleanupRadius(radius);
    }
    double defaultRooflineOffset() const { return wallStyleImp()->defaultRooflineOffset(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultRooflineOffset(double offset)
    {
        return wallStyleImp()->setDefaultRooflineOffset(offset);
    }
    double defaultFloorlineOffset() const { return wallStyleImp()->defaultFloorlineOffset(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultFloorlineOffset(double offset)
    {
        return wallStyleImp()->setDefaultFloorlineOffset(offset);
    }
    bool defaultCleanupEnabled() const { return wallStyleImp()->defaultCleanupEnabled(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultCleanupEnabled(bool enabled)
    {
        return wallStyleImp()->setDefaultCleanupEnabled(enabled);
    }
    KalArch::WallJustifType defaultJustificationType() const { return wallStyleImp()->defaultJustificationType(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultJustificationType(KalArch::WallJustifType type)
    {
        return wallStyleImp()->setDefaultJustificationType(type);
    }
    std::uint16_t defaultSettings() const { return wallStyleImp()->defaultSettings(); }
    [[nodiscard]] Hosk::ErrorStatus setDefaultSettings(std::uint16_t settings)
    {
        return wallStyleImp()->setDefaultSettings(settings);
    }
    bool positiveSideAsExterior() const { return wallStyleImp()->positiveSideAsExterior(); }
    [[nodiscard]] Hosk::ErrorStatus setPositiveSideAsExterior(bool exterior)
    {
        return wallStyleImp()->setPositiveSideAsExterior(exterior);
    }
    bool negativeSideAsExterior() const { return wallStyleImp()->negativeSideAsExterior(); }
    [[nodiscard]] Hosk::ErrorStatus setNegativeSideAsExterior(bool exterior)
    {
        return wallStyleImp()->setNegativeSideAsExterior(exterior);
    }

    // Geometry for a wall of instance width W (see KalImpWallStyle).
    double rightFaceOffset(double instanceWidth) const { return wallStyleImp()->rightFaceOffset(instanceWidth); }
    double leftFaceOffset(double instanceWidth) const { return wallStyleImp()->leftFaceOffset(instanceWidth); }
    double width(double instanceWidth) const { return wallStyleImp()->width(instanceWidth); }
    double rightFaceOffset(std::int32_t priority, double instanceWidth) const
    {
        return wallStyleImp()->rightFaceOffset(priority, instanceWidth);
    }
    double leftFaceOffset(std::int32_t priority, double instanceWidth) const
    {
        return wallStyleImp()->leftFaceOffset(priority, instanceWidth);
    }
    double width(std::int32_t priority, double instanceWidth) const
    {
        return wallStyleImp()->width(priority, instanceWidth);
    }
    double rightFaceOffsetAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const
    {
        return wallStyleImp()->rightFaceOffsetAtElevation(instanceWidth, heights, z);
    }
    double leftFaceOffsetAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const
    {
        return wallStyleImp()->leftFaceOffsetAtElevation(instanceWidth, heights, z);
    }
    double widthAtElevation(double instanceWidth, const KalWallHeights& heights, double z) const
    {
        return wallStyleImp()->widthAtElevation(instanceWidth, heights, z);
    }
    void getOutermostComponents(int& right, int& left, double z, double instanceWidth, const KalWallHeights& heights,
                                bool elevationOnly) const
    {
        wallStyleImp()->getOutermostComponents(right, left, z, instanceWidth, heights, elevationOnly);
    }
    double rightFaceOffsetAtElevation(const KalDbWall* wall, double z) const
    {
        return wallStyleImp()->rightFaceOffsetAtElevation(wall, z);
    }
    double leftFaceOffsetAtElevation(const KalDbWall* wall, double z) const
    {
        return wallStyleImp()->leftFaceOffsetAtElevation(wall, z);
    }
    double widthAtElevation(const KalDbWall* wall, double z) const { return wallStyleImp()->widthAtElevation(wall, z); }
    void getOutermostComponents(int& right, int& left, double z, const KalDbWall* wall, bool elevationOnly) const
    {
        wallStyleImp()->getOutermostComponents(right, left, z, wall, elevationOnly);
    }
    bool hasInstanceWidth() const { return wallStyleImp()->hasInstanceWidth(); }

    // Materials.
    ZyDbObjectId getMaterialId(std::int32_t key) const { return wallStyleImp()->getMaterialId(key); }
    void getMaterialIds(std::int32_t kind, std::vector<std::uint16_t>& ids, std::vector<ZyDbObjectId>& materials) const
    {
        wallStyleImp()->getMaterialIds(kind, ids, materials);
    }
    void getMaterialComponents(std::vector<std::int32_t>& ids, std::vector<std::wstring>& names,
                               std::vector<ZyDbObjectId>& materials) const
    {
        wallStyleImp()->getMaterialComponents(ids, names, materials);
    }
    [[nodiscard]] Hosk::ErrorStatus setMaterialComponents(const std::vector<std::int32_t>& ids,
                                                          const std::vector<ZyDbObjectId>& materials)
    {
        return wallStyleImp()->setMaterialComponents(ids, materials);
    }

    // A new wall of this style for previews, outside any drawing: twice as long as high, along X from the origin,
    // with roof and floor lines that show every component's full height. Null when the wall cannot be made.
    std::unique_ptr<KalDbWall> getSample() const;

    // A change of a referenced endcap or opening endcap style marks the style modified, so that its walls
    // hear of it; other messages go to the base.
    void message(int kind, const ZyDbObject* sender, int relationKind) override;

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // Every stored wall style carries whether its walls bound spaces.
    [[nodiscard]] Hosk::ErrorStatus postOverridesPmfInFields(ZyDbPmfFiler* filer) override;
};
