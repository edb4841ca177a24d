// The plan representation of walls: the components cut at the cut plane, each hatched and outlined with its
// display components, the shrink-wrap outline and hatch, and the wall's warnings. The cut elevation is the
// display properties' own (from the wall's base) or the display configuration's cut plane.
#pragma once

#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallDisplay/KalDbDispRepWall.h"
#include "KalWallDisplay/KalDispRepTDataWall.h"

#include "ZyGeArrays.h"

#include <memory>
#include <vector>

class KalDbDispPropsWallPlan;
class KalDbWall;
class KalDispCompEnt;
class KalDispCompHatch;
class KalGeCompCurve2d;
class KalGeProfile;
class KalGeRing;
class KalGeSegment2d;
class KalGeSegment2dGraph;
class KalGeSegment2dJoint;

// A piece of a line drawn above or below the cut, with the marker it was drawn under, as the wall's
// visible-edge cache keeps it for the next draw.
class KalWallPlanVisibleEdge : public KalWallVisibleEdge {
public:
    KalWallPlanVisibleEdge(std::unique_ptr<KalGeSegment2d> segment, std::int32_t marker);
    ~KalWallPlanVisibleEdge() override;

    const KalGeSegment2d& segment() const { return *m_segment; }
    std::int32_t marker() const { return m_marker; }

private:
    std::unique_ptr<KalGeSegment2d> m_segment;
    std::int32_t m_marker;
};

// The plan draw data adds the hiding profile: lines drawn with hiding on leave out what lies on its visible
// segments.
class KalDispRepTDataWallPlan : public KalDispRepTDataWall {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataWallPlan);

    KalDispRepTDataWallPlan() = default;
    ~KalDispRepTDataWallPlan() override;

    std::unique_ptr<KalGeProfile> hidingProfile;
};

class KalDbDispRepWallPlan : public KalDbDispRepWall {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWallPlan);

    // The marker of a drawn segment that carries none of the wall's own.
    static constexpr std::int32_t kForeignSegmentMarker = 999;
    // The tolerance of the plan drawing, in drawing units.
    static constexpr double kDrawTolerance = 1e-5;
    // An arc is hatched as its chord when its sagitta is below this many loose unit tolerances of its chord.
    static constexpr double kFlatArcFactor = 10.0;

    KalDbDispRepWallPlan() = default;
    ~KalDbDispRepWallPlan() override;

    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // While the wall is dragged: each component's raw outline, without cleanup or openings, where a later
    // component or the baseline does not already draw it.
    void drawQuick(KalDispRepTDataWall& data) const override;
    void drawFull(KalDispRepTDataWall& data) const override;

    // The cut elevation relative to the wall, and whether the configuration's cut plane is used, with its
    // limits above and below, relative to the wall as well.
    struct CutPlane {
        double elevation = 0.0;
        bool fromConfiguration = false;
        double aboveLimit = 0.0;
        double belowLimit = 0.0;
    };
    CutPlane cutPlaneElevation(const KalDbDispPropsWallPlan* properties, const KalDispRepTDataWall& data) const;

    // Draws the cut components; the rings drawn (and those of hidden components) go into the cut profile, the
    // components drawn as open outlines into the list. Answers the plan computation's status.
    [[nodiscard]] Hosk::ErrorStatus drawAtCutPlane(KalDispRepTDataWallPlan& data, double cut, bool hideOnShrinkWrap,
                                                   KalGeProfile& cutProfile, std::vector<int>& polylineComponents,
                                                   KalGeProfile& errors) const;
    using SegmentList = std::vector<std::unique_ptr<KalGeSegment2d>>;

    // Draws the segments of one ring or polyline under their markers; drawn pieces go to the list when given.
    // With hiding, what lies on the hiding profile's visible segments is left out. A component-segment list,
    // when given, takes copies of the wall's own segments instead of drawing them.
    void drawComponent(const KalGeCompCurve2d& curve, bool drawHidden, bool hideCoincident, KalDispRepTDataWall& data,
                       KalWallVisibleEdgeList* drawn = nullptr, SegmentList* componentSegments = nullptr) const;
    // The lines of the wall's plan at the elevations where it changes below and above the cut, each half with
    // its own display component, without what the cut or a lower outline already drew. Answers the last
    // failure of the plan and shrink-wrap computations.
    [[nodiscard]] Hosk::ErrorStatus drawAboveBelowCutPlane(KalDispRepTDataWallPlan& data, const CutPlane& cut,
                                                           const std::vector<int>& polylineComponents) const;
    // Draws the pieces of the segment that do not lie on a visible segment of the hiding profile.
    void drawVisibleSegments(const KalGeSegment2d& segment, KalDispRepTDataWall& data, std::int32_t marker,
                             KalWallVisibleEdgeList* drawn) const;
    // Draws the outermost outline that the collected segments of the wall make.
    void drawVisibleEndcapSegments(const SegmentList& segments, KalDispRepTDataWall& data,
                                   KalWallVisibleEdgeList* drawn) const;
    // Peels the outer loops off the graph and draws their wall segments.
    void findAndDrawOuterRings(KalGeSegment2dGraph& graph, KalDispRepTDataWall& data,
                               KalWallVisibleEdgeList* drawn) const;
    // A ring of copies of the loop's segments, each turned to run along the loop.
    static std::unique_ptr<KalGeRing> createRingFromLoopSegments(const KalGeSegment2dGraph& graph,
                                                                 const std::vector<int>& segments,
                                                                 const std::vector<bool>& along);
    // The shrink-wrap at the cut: the profile, or null, and whether the outline is hidden.
    [[nodiscard]] Hosk::ErrorStatus getShrinkWrapProfile(KalDispRepTDataWall& data, double cut,
                                                         std::unique_ptr<KalGeProfile>& profile, bool& hidden) const;
    void drawShrinkWrap(KalDispRepTDataWall& data, const KalGeProfile* profile) const;
    void drawWarnings(KalDispRepTDataWall& data, Hosk::ErrorStatus status, const KalGeProfile& errors) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

namespace KalWallPlanDisplay {

// Whether a ring of the profile has an arc so flat that a hatch of it would fail; none for null.
bool isProfileHasAlmostFlatArcs(const KalGeProfile* profile);
// Gives every such arc its chord in its place.
void replaceFlatArcsInProfile(KalGeProfile& profile);
// Hatches the profile island by island: each ring of no negative area with the holes that follow it.
void streamSolidFill(KalStreamHosk& stream, const KalDispCompHatch& hatch, KalGeProfile& profile);

} // namespace KalWallPlanDisplay
