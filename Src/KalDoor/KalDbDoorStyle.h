// A door style as the drawing stores it ("KAL_DOOR_STYLE"): a named record of the drawing's door style
// dictionary that every door refers to, and that doors and their displays read for the kind of door, its shape,
// section sizes and materials.
#pragma once

#include "KalDoor/KalImpDoorStyle.h"

#include "Dictionaries/KalDbDictRecord.h"

#include <memory>

class KalDbDoor;

class KalDbDoorStyle : public KalDbDictRecord {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDoorStyle);

    KalDbDoorStyle();
    explicit KalDbDoorStyle(bool noImplementation) : KalDbDictRecord(noImplementation) {}

    KalImpDoorStyle* doorStyleImp() { return impAs<KalImpDoorStyle>(); }
    const KalImpDoorStyle* doorStyleImp() const { return impAs<KalImpDoorStyle>(); }

    double stopWidth() const { return doorStyleImp()->stopWidth(); }
    [[nodiscard]] Hosk::ErrorStatus setStopWidth(double width) { return doorStyleImp()->setStopWidth(width); }
    double stopDepth() const { return doorStyleImp()->stopDepth(); }
    [[nodiscard]] Hosk::ErrorStatus setStopDepth(double depth) { return doorStyleImp()->setStopDepth(depth); }
    double frameWidth() const { return doorStyleImp()->frameWidth(); }
    [[nodiscard]] Hosk::ErrorStatus setFrameWidth(double width) { return doorStyleImp()->setFrameWidth(width); }
    double frameDepth() const { return doorStyleImp()->frameDepth(); }
    [[nodiscard]] Hosk::ErrorStatus setFrameDepth(double depth) { return doorStyleImp()->setFrameDepth(depth); }
    bool useDepthOfWall() const { return doorStyleImp()->useDepthOfWall(); }
    [[nodiscard]] Hosk::ErrorStatus setUseDepthOfWall(bool use) { return doorStyleImp()->setUseDepthOfWall(use); }
    double doorThickness() const { return doorStyleImp()->doorThickness(); }
    [[nodiscard]] Hosk::ErrorStatus setDoorThickness(double thickness)
    {
        return doorStyleImp()->setDoorThickness(thickness);
    }
    double glassThickness() const { return doorStyleImp()->glassThickness(); }
    [[nodiscard]] Hosk::ErrorStatus setGlassThickness(double thickness)
    {
        return doorStyleImp()->setGlassThickness(thickness);
    }
    KalArch::DoorType doorType() const { return doorStyleImp()->doorType(); }
    [[nodiscard]] Hosk::ErrorStatus setDoorType(KalArch::DoorType type) { return doorStyleImp()->setDoorType(type); }
    KalOpenShape::ShapeType doorShape() const { return doorStyleImp()->doorShape(); }
    [[nodiscard]] Hosk::ErrorStatus setDoorShape(KalOpenShape::ShapeType shape)
    {
        return doorStyleImp()->setDoorShape(shape);
    }
    ZyDbObjectId customShapeId() const { return doorStyleImp()->customShapeId(); }
    [[nodiscard]] Hosk::ErrorStatus setCustomShapeId(const ZyDbObjectId& id)
    {
        return doorStyleImp()->setCustomShapeId(id);
    }
    ZyDbObjectId getMaterialId(int component) const { return doorStyleImp()->getMaterialId(component); }
    void getMaterialComponents(std::vector<int>& components, std::vector<ZyDbObjectId>& materials) const
    {
        doorStyleImp()->getMaterialComponents(components, materials);
    }

    // Whether the door's own leaf width applies: the uneven types.
    static bool hasLeaf(KalArch::DoorType type);
    // Whether doors of the type may have the opening shape.
    static bool worksWith(KalArch::DoorType type, KalOpenShape::ShapeType shape);
    // The leaves of a door of the style's type; 0 for an unknown type.
    int numLeaves() const;
    static int numLeaves(KalArch::DoorType type);

    // A new door of this style for previews, at the style's largest standard size when it has any.
    std::unique_ptr<KalDbDoor> getSample() const;

    // Gives the style a space-bounding override of value 0 unless it has one.
    [[nodiscard]] Hosk::ErrorStatus ensureCanBoundSpaces();

    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    [[nodiscard]] Hosk::ErrorStatus postOverridesPmfInFields(ZyDbPmfFiler* filer) override;
};
