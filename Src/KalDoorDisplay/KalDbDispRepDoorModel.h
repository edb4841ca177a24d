// The model display of doors: the frame, the stop and the leaves of the door's type as solid bodies, each leaf
// placed at the opening percent with its glass, its custom blocks and the muntins of its glass openings. The
// frame and stop bodies are kept in the door between drawings. The elevation display derives from it and marks
// its draws, in which leaves carry their elevation symbols (chevrons and arrows) instead of plan swings.
//
// Everything is drawn in door coordinates: x along the wall from the outer edge of the left jamb, y through the
// wall from the frame's back face (0) to its front face (frame depth), z up from the door's bottom. The opening
// display base has pushed the door's own coordinate system before any of it.
#pragma once

#include "KalDoorDisplay/KalDbDispRepDoor.h"
#include "KalDoorDisplay/KalDoorModelLayout.h"
#include "KalDoorDisplay/KalDoorTypeDraws.h"

#include "ZyGeLineSeg2d.h"
#include "ZyGePoint2d.h"

#include <memory>
#include <vector>

class KalGeProfile;
class KalGiDispCompDoorModelFrameSharable;
class KalGiDispCompDoorModelStopSharable;
class KalGiDispRepDoorModelSharable;
class KalOpenShape;

namespace Moldex {
class Body;
}

// What a model draw adds to a door draw.
class KalDispRepTDataDoorModel : public KalDispRepTDataDoor {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataDoorModel);

    KalDispRepTDataDoorModel() = default;
    ~KalDispRepTDataDoorModel() override;

    // The shape of the door's style at the draw's sizes, made on first use and shared by the frame, the stop and
    // every leaf of the draw.
    std::unique_ptr<KalOpenShape> shape;
    // Set by the elevation display.
    bool isElevation = false;

    // Geometry sharing: the values that the representation's and its components' graphics depend on.
    void getSharableVariables(const KalRmCString& name, KalGiSharableVarCollection& variables) const override;
    void getSharableDepedency(std::vector<ZyDbObjectId>& objects) const override;
};

class KalDbDispRepDoorModel : public KalDbDispRepDoor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepDoorModel);

    using HingeLoc = KalDoorModelLayout::HingeLoc;
    using GlassBodies = std::vector<std::unique_ptr<Moldex::Body>>;

    // The machine preference that switches the door's body cache on and off, and its section.
    static constexpr const wchar_t* kCacheDoorBodiesSetting = L"CacheDoorBodies";
    static constexpr const wchar_t* kPreferencesSection = L"Preferences";

    // Reads whether the door's body cache is used once, from the machine preferences, and makes the sharables.
    KalDbDispRepDoorModel();
    ~KalDbDispRepDoorModel() override;

    bool cacheDoorBodies() const { return m_cacheDoorBodies; }

    const ZyRxClass* transientDataType() const override;
    void viewTypeDisplayName(KalRmCString& name) const override;
    // Components take their materials' model appearance.
    int materialGraphicsType() const override;
    // The door display base's preparation, then a fresh shape, the plan mode and the glass component.
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;

    // Model views show no swing unless the user turns it on.
    void setOverriddenDispPropsDefaults(KalDbDispProps* properties) const override;
    // The properties of this display are the model's and keep no components for above or below the cut plane.
    void setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const override;

    // For node snaps, the four bottom and four top corners of the frame's box and the middle of its bottom, in
    // the drawing; eInvalidInput for an entity that is no door.
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;

    // The sharables of the representation and of the frame and stop, when the draw's stream shares geometry;
    // null otherwise. Panels and swings are drawn once per leaf, so they are not shared.
    KalGiDispRepSharable* getDispRepSharable(KalDispRepTData* data) const override;
    KalGiDispCompSharable* getDispCompSharable(const KalRmCString& componentName, KalDispRepTData* data) const override;

    // While the door is dragged, its box in place of the type's bodies.
    void draw(KalArch::DoorType type, KalDispRepTDataDoor& data) const override;
    // The custom blocks fitted to the frame's box and to the opening inside it.
    void drawDoorTypeIndependentCustomBlocks(KalDispRepTDataDoor& data) const override;

    KAL_DOOR_LEAF_TYPE_DRAWS
    // The frame and stop bodies, from the door's cache when it has them; a frame or stop without width or depth
    // draws nothing.
    void drawFrame(KalDispRepTDataDoor& data) const override;
    void drawStop(KalDispRepTDataDoor& data) const override;

    // The box of the frame as wire lines, in the stream's current properties.
    virtual void drawDragging(KalDispRepTDataDoor& data) const;
    // The shape of this draw, made on first use; null for draw data of another display.
    virtual KalOpenShape* getShapePtr(KalDispRepTDataDoor& data) const;

    // The leaf's chevron: two lines from the corners of the edge opposite the hinge to the middle of the hinge
    // edge (or the other way round when the chevrons are reversed), on the back and the front face. A custom
    // outline clips them.
    virtual void drawElevationSwing(const KalGeProfile* faceProfile, HingeLoc hinge, double topOffset,
                                    const ZyGeMatrix3d& leafTransform, KalDispRepTDataDoor& data) const;
    // The chevron's top corner, bottom corner and apex in the outline's plane; always true.
    virtual bool getElevationSwingPoints(const KalGeProfile* faceProfile, HingeLoc hinge, ZyGePoint2d& topCorner,
                                         ZyGePoint2d& bottomCorner, ZyGePoint2d& apex, double topOffset,
                                         KalDispRepTDataDoor& data) const;
    // How far below the outline's top the chevron's top corner lies, so that it stays below a curved head.
    virtual double getTopOffset(KalDispRepTDataDoor& data) const;
    // The last piece of the line that lies inside the outline's first ring; the line as it is when the ring
    // does not cross it.
    virtual void clipSwingLine(ZyGeLineSeg2d& line, const KalGeProfile* faceProfile, KalDispRepTDataDoor& data) const;
    // The arrow of a sliding or folding leaf across its middle, on both faces, as long as the fraction of the
    // outline's width.
    virtual void drawArrow(const KalGeProfile& faceProfile, HingeLoc hinge, double arrowFraction,
                           const ZyGeMatrix3d& leafTransform, KalDispRepTDataDoor& data) const;

    // Everything of one leaf: its panel, its elevation symbol in elevations, its glass, its custom blocks and
    // the muntins of its glass openings. glassIndex numbers the glass openings across all leaves of the door
    // and is advanced by each opening of this leaf. The glass bodies are used up.
    struct LeafDrawing {
        KalGeProfile& faceProfile;
        Moldex::Body& body;
        const ZyGeMatrix3d& leafTransform;
        GlassBodies& glassBodies;
        double leafX;
        double leafWidth;
        double panelThickness;
        double leafHeight;
        int leafIndex;
        bool drawSymbol;
        HingeLoc hinge;
        bool arrow;
        double arrowFraction;
    };
    void drawDoorGlassAndBlocks(const LeafDrawing& leaf, int& glassIndex, KalDispRepTDataDoor& data) const;
    // The muntins of one block in one glass opening, a profile of one counter-clockwise ring, between the
    // glass's faces and the muntin depth beyond each.
    void drawMuntinsBlock(KalDispRepTDataDoor& data, const KalGeProfile* glassProfile,
                          const KalMuntinsBlock* block) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // The type's frame, stop, plan swings and leaves as its layout gives them.
    void drawLayout(KalArch::DoorType type, KalDispRepTDataDoor& data) const;
    void drawLeaves(const KalDoorModelLayout::Door& layout, KalDispRepTDataDoor& data) const;
    // The lifted panel of an overhead door, cut off at the head, and its section joints.
    void drawOverhead(const KalDoorModelLayout::Door& layout, const KalDoorModelLayout::Quantities& quantities,
                      KalDispRepTDataDoor& data) const;
    // A frame or stop body: cached in the door when the cache is on and the door is in a drawing, otherwise
    // built by the function.
    void drawCachedBody(KalArch::DoorBodyType type, KalDispRepTDataDoor& data,
                        const std::function<void(Moldex::Body&)>& build) const;

    bool m_cacheDoorBodies = true;
    std::unique_ptr<KalGiDispRepDoorModelSharable> m_dispRepSharable;
    std::unique_ptr<KalGiDispCompDoorModelFrameSharable> m_frameSharable;
    std::unique_ptr<KalGiDispCompDoorModelStopSharable> m_stopSharable;
};
