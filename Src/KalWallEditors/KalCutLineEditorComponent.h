// The component of the roof and floor line editor. Its edit shape is one closed ring in the wall's elevation
// plane (x along the wall from its start, y up from its base): the floor line from its first anchor to its
// last (segments marked 200), up the end, the roof line back from its last anchor to its first (marked 100),
// and down the start (the ends marked 0). Each change of the shape is written back into the anchors at once.
//
// While the edit runs the wall always has both lines: a missing one is given the standard line of its kind at
// the start, and a line that ends up standard is dropped again at the save. The lines the wall had before the
// start are kept, so that a discard puts back exactly those, their absence included.
#pragma once

#include "KalWall/KalWallCutLine.h"

#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include <memory>

class KalDbEntity;
class KalDbWall;
class KalGeProfile;
class KalGeRing;
class ZyGeCircArc3d;
class ZyGePoint2d;
class ZyGeVector3d;

class KalCutLineEditorComponent : public KalInplaceEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalCutLineEditorComponent);

    enum Parameter : std::int32_t {
        kOldRoofLineParam = 10,
        kOldFloorLineParam = 11,
    };
    // What the edit profile allows: its vertices move freely in its plane, and this editor's context.
    static constexpr std::int32_t kEditingConstraint = 1;
    static constexpr std::int32_t kEditingContext = 1;

    KalCutLineEditorComponent() = default;
    KalCutLineEditorComponent(const KalCutLineEditorComponent& other);
    KalCutLineEditorComponent& operator=(const KalCutLineEditorComponent&) = delete;
    ~KalCutLineEditorComponent() override;

    // The lines as the wall had them before the start; null where it had none.
    const KalWallCutLine* oldRoofLine() const { return m_oldRoofLine.get(); }
    void setOldRoofLine(std::unique_ptr<KalWallCutLine> line);
    const KalWallCutLine* oldFloorLine() const { return m_oldFloorLine.get(); }
    void setOldFloorLine(std::unique_ptr<KalWallCutLine> line);

    // The edit shape of the wall's two lines, or null (the user is told) when they make no valid closed ring.
    // Null for anything but a wall with both lines.
    static std::unique_ptr<KalGeProfile> createShapeProfile(KalDbEntity* entity);
    // The placement of the edit shape: the wall's plane, x along the wall and y up. False for anything but a
    // wall, leaving the matrix as it is.
    static bool calculateInplaceEditEntityEcs(const KalDbEntity* entity, ZyGeMatrix3d& placement);
    // The frame of an arc wall before it is stood up: at the arc's start, x against the tangent, z as given.
    static void calculateEntityEcs(const ZyGeCircArc3d& arc, const ZyGeVector3d& zAxis, ZyGeMatrix3d& frame);

    // Writing an edited shape back: the anchors take the places of the shape's vertices, and one added or
    // removed vertex adds or removes one anchor. Any other change of the vertex count leaves the line alone.
    static void updateRoofLine(KalDbEntity* entity, const KalGeProfile* profile);
    static void updateFloorLine(KalDbEntity* entity, const KalGeProfile* profile);
    // The anchor keeps its offset types and takes the offsets that put it at the point, given the points of its
    // neighbours and the base height.
    static void updateCutLineAnchorPosition(KalWallCutLineAnchor* anchor, const KalGeRing& ring,
                                            const ZyGePoint2d& point, const ZyGePoint2d& previous,
                                            const ZyGePoint2d& next, double baseHeight);
    // The same for the anchor of the ring's segment at segmentIndex, whose neighbour towards the previous
    // anchor is the segment at neighbourIndex. A roof anchor stands at the end of its segment, the next one at
    // its start and the previous one at the end of the neighbour; a floor anchor at the start of its segment,
    // the next one at its end and the previous one at the start of the neighbour. Indices outside the ring
    // change nothing.
    static void updateRoofLineAnchorPosition(KalWallCutLineAnchor* anchor, const KalGeRing& ring, int segmentIndex,
                                             int neighbourIndex, double baseHeight);
    static void updateFloorLineAnchorPosition(KalWallCutLineAnchor* anchor, const KalGeRing& ring, int segmentIndex,
                                              int neighbourIndex, double baseHeight);

    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntityData() override;
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;
    // The reference lines at the wall's base and base height, the whole length where the line there is not
    // standard, else only beyond the wall's ends, each with a label before it, sized by the drawing's
    // annotation scale and coloured as the edit profile's outline.
    void drawAdditionalGraphics(KalStreamHosk* stream, const KalDispRepTData* drawData) const override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalDbWall* wall() const;

    std::unique_ptr<KalWallCutLine> m_oldRoofLine;
    std::unique_ptr<KalWallCutLine> m_oldFloorLine;
};
