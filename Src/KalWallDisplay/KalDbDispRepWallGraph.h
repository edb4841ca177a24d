// The graph view of walls, a diagnostic display of the cleanup graph: each wall's justification line, the
// edge of the graph, and a circle of the cleanup radius at every connection of its joints.
#pragma once

#include "KalWallDisplay/KalDbDispRepWall.h"

class KalDbWall;
class KalWallJoint;
class KalWallSystemGraph;

class KalDbDispRepWallGraph : public KalDbDispRepWall {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWallGraph);

    // Display configurations do not show it until they are told to.
    KalDbDispRepWallGraph();
    ~KalDbDispRepWallGraph() override;

    const ZyRxClass* displayPropsClass() const override;
    // False for a wall that no cleanup graph holds.
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;

    // A circle of the cleanup radius of each section end at the joint, about the end, in the graph's plane.
    void drawJoint(const KalWallSystemGraph& graph, const KalDbWall& wall, const KalWallJoint& joint,
                   KalStreamHosk& stream) const;
    // A square 48 inches wide about a joint whose cleanup the user reshaped with component overrides, unless
    // the joint is the one a joint cleanup edit is reshaping now.
    void drawJointWCO(const KalWallSystemGraph& graph, const KalDbWall& wall, const KalWallJoint& joint,
                      KalStreamHosk& stream) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

    // The colour index of the radius circles: yellow.
    static constexpr std::int16_t kJointColor = 2;
    // Half the side of the override marker, in inches.
    static constexpr double kOverrideMarkerHalfSide = 24.0;
};
