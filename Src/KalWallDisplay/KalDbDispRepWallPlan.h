// The plan representation of walls: the components cut at the cut plane, each hatched and outlined with its
// display components, the shrink-wrap outline and hatch, and the wall's warnings. The cut elevation is the
// display properties' own (from the wall's base) or the display configuration's cut plane.
#pragma once

#include "KalWallDisplay/KalDbDispRepWall.h"
#include "KalWallDisplay/KalDispRepTDataWall.h"

#include <memory>
#include <vector>

class KalDbDispPropsWallPlan;
class KalDbWall;
class KalDispCompEnt;
class KalDispCompHatch;
class KalGeCompCurve2d;
class KalGeProfile;
class KalGeSegment2d;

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
    // Draws the segments of one ring or polyline under their markers; drawn copies go to the list when given.
    void drawComponent(const KalGeCompCurve2d& curve, bool drawHidden, KalDispRepTDataWall& data,
                       std::vector<std::unique_ptr<KalGeSegment2d>>* drawn = nullptr) const;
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
