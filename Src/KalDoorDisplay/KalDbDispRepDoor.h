// The base of every door display. Once per draw it gathers what a door display needs into the draw data (the
// door, its style, its display properties and their components, the sizes inside the frame, the custom and
// muntins blocks, the materials), hands the drawing to one operation per door type, and supplies what the
// door displays share: the swing arcs or lines with their mirror images, the door and mirror matrices and the
// sign of a door that cannot be drawn.
//
// Everything is drawn in the door's own coordinates: x along the opening from the outer edge of the left jamb
// (the opening inside the frame begins at the frame width), y through the wall from the frame's face at 0 to
// its face at the frame depth, z up. 100 percent open is a swing of 180 degrees.
#pragma once

#include "KalOpeningDisplay/KalDbDispRepOpeningBase.h"

#include "KalUtilities/KalArch.h"

#include "Display/KalDispMaterialInfo.h"
#include "Display/KalDispRepTData.h"

#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"
#include "ZyGiPrimitives.h"

#include <string>
#include <vector>

class KalCustomOpeningBlock;
class KalDbDispProps;
class KalDbDoor;
class KalDbDoorStyle;
class KalDispCompEnt;
class KalMuntinsBlock;

// What one draw of a door keeps between preDraw, draw and postDraw. No object here is owned: the style and the
// display properties are open for read from preDraw to postDraw.
class KalDispRepTDataDoor : public KalDispRepTData {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataDoor);

    KalDispRepTDataDoor() = default;
    ~KalDispRepTDataDoor() override;

    KalStreamHosk* stream = nullptr;
    const KalDbDoor* door = nullptr;
    KalDbDoorStyle* doorStyle = nullptr;
    KalDbDispProps* dispProps = nullptr;
    const KalDispCompEnt* panelComp = nullptr;
    const KalDispCompEnt* frameComp = nullptr;
    const KalDispCompEnt* stopComp = nullptr;
    const KalDispCompEnt* swingComp = nullptr;
    // Filled by the model display.
    const KalDispCompEnt* glassComp = nullptr;
    // Filled by the plan displays.
    const KalDispCompEnt* swingCompAboveCutPlane = nullptr;
    const KalDispCompEnt* swingCompBelowCutPlane = nullptr;
    // Custom blocks by what they are fitted to.
    std::vector<const KalCustomOpeningBlock*> frameBlocks;
    std::vector<const KalCustomOpeningBlock*> openingBlocks;
    std::vector<const KalCustomOpeningBlock*> leafBlocks;
    std::vector<const KalCustomOpeningBlock*> glassBlocks;
    std::vector<const KalMuntinsBlock*> muntinsBlocks;
    // The opening inside the frame, whether the door stores rough or nominal sizes.
    double width = 0.0;
    double height = 0.0;
    // Percent.
    double openPercent = 0.0;
    double doorThickness = 0.0;
    double glassThickness = 0.0;
    double frameWidth = 0.0;
    double frameDepth = 0.0;
    double stopWidth = 0.0;
    double stopDepth = 0.0;
    bool swingAsLine = false;
    bool overrideOpenPercent = false;
    // Set by the elevation display.
    bool reverseChevrons = false;
    bool roughDimensions = false;
    ZyDbObjectId frameMaterialId;
    ZyDbObjectId panelMaterialId;
    ZyDbObjectId stopMaterialId;
    ZyDbObjectId glassMaterialId;
    ZyDbObjectId muntinsMaterialId;
    // Where each component's material comes from, for the marker scopes around its graphics.
    KalDispMaterialInfo frameMaterialInfo;
    KalDispMaterialInfo panelMaterialInfo;
    KalDispMaterialInfo stopMaterialInfo;
    KalDispMaterialInfo glassMaterialInfo;
    KalDispMaterialInfo muntinsMaterialInfo;
    Kal::EntityPositionWithRespectToCutPlane cutPlanePosition = Kal::kPositionCut;
    // The swing being drawn: its radius and its hinge as the leaf transform places it.
    double swingRadius = 0.0;
    ZyGePoint3d swingHinge;
};

class KalDbDispRepDoor : public KalDbDispRepOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepDoor);

    // The material kinds of a door style, in the order the style lists them.
    enum MaterialKind : int {
        kFrameMaterial = 1,
        kStopMaterial = 2,
        kPanelMaterial = 3,
        kGlassMaterial = 4,
        kMuntinsMaterial = 5,
    };

    KalDbDispRepDoor() = default;
    ~KalDbDispRepDoor() override;

    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;

    // Where door display properties may be overridden for the object: a door and its style, or a style.
    void displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                               std::vector<std::wstring>& names) const override;
    // The same for any representation of the kind.
    static void displayPropsLocationsOf(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                        std::vector<std::wstring>& names);

    // eInvalidInput when the entity is no door or its style does not open. Display properties that cannot be
    // found are no failure: the door is then drawn without components.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    // False without a door or style; a door without size draws nothing and answers true.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // The door's leaf swung open by its opening percent, then the standard sign.
    void drawBrokenSymbol(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;

    // Runs the operation of the door type; an unknown type draws nothing.
    virtual void draw(KalArch::DoorType type, KalDispRepTDataDoor& data) const;
    virtual void drawDoorTypeIndependentCustomBlocks(KalDispRepTDataDoor& data) const;
    // One operation per door type; here the custom type draws as a single door, the pass-through draws its
    // frame and the others draw nothing.
    virtual void drawTypeCustom(KalDispRepTDataDoor& data) const;
    virtual void drawTypeSingle(KalDispRepTDataDoor& data) const;
    virtual void drawTypeDouble(KalDispRepTDataDoor& data) const;
    virtual void drawTypeSingleDhung(KalDispRepTDataDoor& data) const;
    virtual void drawTypeDoubleDhung(KalDispRepTDataDoor& data) const;
    virtual void drawTypeDoubleOpposing(KalDispRepTDataDoor& data) const;
    virtual void drawTypeUneven(KalDispRepTDataDoor& data) const;
    virtual void drawTypeUnevenDhung(KalDispRepTDataDoor& data) const;
    virtual void drawTypeUnevenOpposing(KalDispRepTDataDoor& data) const;
    virtual void drawTypeBifold(KalDispRepTDataDoor& data) const;
    virtual void drawTypeBifoldDouble(KalDispRepTDataDoor& data) const;
    virtual void drawTypePocket(KalDispRepTDataDoor& data) const;
    virtual void drawTypeDoublePocket(KalDispRepTDataDoor& data) const;
    virtual void drawTypeSlidingDouble(KalDispRepTDataDoor& data) const;
    virtual void drawTypeSlidingTriple(KalDispRepTDataDoor& data) const;
    virtual void drawTypeOverhead(KalDispRepTDataDoor& data) const;
    virtual void drawTypeRevolving(KalDispRepTDataDoor& data) const;
    virtual void drawTypePassThrough(KalDispRepTDataDoor& data) const;
    virtual void drawTypeAccordion(KalDispRepTDataDoor& data) const;
    virtual void drawTypePanel(KalDispRepTDataDoor& data) const;
    virtual void drawTypeCommunicating(KalDispRepTDataDoor& data) const;
    virtual void drawFrame(KalDispRepTDataDoor& data) const;
    virtual void drawStop(KalDispRepTDataDoor& data) const;

    // The swing of a leaf of the radius hinged at the left jamb, opened by the opening percent: the arc (or,
    // for swings drawn as lines, its chord ending at the leaf's face) placed by the leaf transform and repeated
    // under the mirrors. Double-acting doors add a line from the hinge to each mirrored swing's end. Any
    // matrix may be null.
    virtual void drawSwings(const ZyGeMatrix3d* leafXform, const ZyGeMatrix3d* mirrorX, const ZyGeMatrix3d* mirrorY,
                            bool combinedMirrorOnly, double radius, KalDispRepTDataDoor& data) const;
    // The translation across the wall to the frame's face at the frame depth, or, without toFrameDepth, to the
    // middle of the leaf in the middle of the frame; the matrix is left as it is for a translation within the
    // tolerance.
    virtual void getDoorTransMatrix(ZyGeMatrix3d& matrix, bool toFrameDepth, const KalDispRepTDataDoor& data) const;
    // Mirror in the plane x = max(frame width, 0) + x.
    virtual void getMirrorXMatrix(ZyGeMatrix3d& matrix, double x, const KalDispRepTDataDoor& data) const;
    // Mirror in the plane y = frame depth / 2.
    virtual void getMirrorYMatrix(ZyGeMatrix3d& matrix, const KalDispRepTDataDoor& data) const;

    // Whether the door type is one whose leaves swing both ways.
    static bool isDoubleActing(KalArch::DoorType type);
    // The arc moved by the transform, mirrors included.
    static ZyGiArc transformedArc(const ZyGiArc& arc, const ZyGeMatrix3d& transform);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // Whether the opening inside the frame has no width or height to draw, as when a rough size is no larger
    // than its frame; such a door shows only its broken symbol, on streams that show editor symbols.
    static bool hasNoSize(const KalDispRepTDataDoor& data);
    void drawSizelessDoor(KalStreamHosk& stream, KalDispRepTDataDoor& data) const;
    // The swing component of the position with its name; null for a hidden or unknown position.
    static const KalDispCompEnt* swingComponentFor(const KalDispRepTDataDoor& data, std::wstring& name);
    // Pushes a swing component for the swing arcs, chevrons, arrows and joints, under its own name: the stream
    // keeps the last component name it was given, which is otherwise that of the piece drawn before. The name in
    // force before goes to `previousName`, for the pop to give back. False, with nothing pushed, when the
    // component is not to be drawn.
    bool pushSwingDisplayProps(KalDispRepTDataDoor& data, const KalDispCompEnt* component, const std::wstring& name,
                               std::string& previousName) const;
    void popSwingDisplayProps(KalDispRepTDataDoor& data, const std::string& previousName) const;

private:
    void sortCustomBlocks(KalDispRepTDataDoor& data) const;
    static void fillSizes(KalDispRepTDataDoor& data);
    static void fillMaterials(KalDispRepTDataDoor& data);
};
