// What the door threshold and window sill plan displays share. Each draws, in plan, two outlines of its filler:
// A beyond the frame's face at its depth and B before its face at 0, with the components of its display
// properties that the filler's position against the cut plane chooses (at the cut plane, above it or below
// it). Here are their draw data, the taking of components and sizes from the properties, the drawing of the
// pair and the forgetting of it all after the draw. Neither display offers snap points of its own, and both
// lay their outlines onto the base plane of the wall.
//
// Neither class has a runtime class or a stored level of its own: the threshold and sill displays and their
// draw data derive from them and register and file as they always have.
#pragma once

#include "KalOpeningDisplay/KalDbDispPropsOpeningSillPlan.h"
#include "KalOpeningDisplay/KalDbDispRepOpeningBase.h"

#include "Display/KalDispRepTData.h"

#include <array>
#include <string>
#include <vector>

class KalDispRepTDataOpeningSillPlan : public KalDispRepTData {
public:
    using CutPlaneSet = KalDbDispPropsOpeningSillPlan::CutPlaneSet;
    // One outline's component and the name it is pushed under.
    struct Outline {
        const KalDispCompEnt* component = nullptr;
        std::wstring name;
    };

    ~KalDispRepTDataOpeningSillPlan() override;

    KalStreamHosk* stream = nullptr;
    // Open for read from preDraw to postDraw; null when no properties of the display's own class were found.
    KalDbDispProps* displayProps = nullptr;
    std::array<Outline, KalDbDispPropsOpeningSillPlan::kCutPlaneSetCount> outlineA;
    std::array<Outline, KalDbDispPropsOpeningSillPlan::kCutPlaneSetCount> outlineB;
    // How far each outline reaches past both sides of the rough opening and stands out from the wall's face.
    double extensionA = 0.0;
    double depthA = 0.0;
    double extensionB = 0.0;
    double depthB = 0.0;
    // Whether the properties have the position found against the cut plane of the filler's container.
    bool respectContainerCutPlane = false;
    Kal::EntityPositionWithRespectToCutPlane position = Kal::kPositionCut;

protected:
    KalDispRepTDataOpeningSillPlan() = default;
};

class KalDbDispRepOpeningSillPlan : public KalDbDispRepOpeningBase {
public:
    ~KalDbDispRepOpeningSillPlan() override;

    // No snap points of its own.
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;
    // Lays the outlines onto the base plane of the wall.
    ZyGeVector3d getProjectionVector(const KalDbOpeningBase& opening) const override;

protected:
    KalDbDispRepOpeningSillPlan() = default;

    // The part of preDraw after the filler and its style are known: the stream, the properties found for the
    // filler and its style (kept when the display takes them, closed again otherwise) and the position against
    // the cut plane, found only when the properties respect the cut plane of the filler's container.
    void prepareOutlines(const KalDbOpeningBase& filler, ZyDbObjectId styleId, KalStreamHosk& stream,
                         KalDispRepTDataOpeningSillPlan& data) const;
    // Both outlines in the filler's coordinates, measured against the wall given (or the anchor's) for a frame
    // `frameDepth` deep; false for a position that shows nothing. Without properties nothing is drawn.
    bool drawOutlines(const KalDbOpeningBase& filler, ZyDbObjectId wallId, double frameDepth,
                      const KalDispRepTDataOpeningSillPlan& data) const;
    // Forgets the stream and the components and closes the properties.
    static void releaseOutlines(KalDispRepTDataOpeningSillPlan& data);

private:
    // The components, their names, the four sizes and the cut-plane switch, from properties of the display's own
    // class; false, with nothing taken, for properties of another class.
    bool takeOutlines(const KalDbDispProps& found, KalDispRepTDataOpeningSillPlan& data) const;
};
