// A user-drawn outline that replaces one face of one style component over a stretch of one wall, typically
// where the user reshaped a joint by hand. It belongs to the wall's array "KAL_WALL_COMP_OVERRIDES" and names
// its component by the style component's identifier.
//
// The outline is kept relative to the wall: the polyline itself starts at the wall's centre curve's start
// point, and the anchors say where it goes: a distance along the centre curve (x), an offset across it from
// the component's face (y, positive to the left) and an angle from the curve's tangent to the outline's chord.
// So the outline follows when the wall is moved, lengthened or curved. Per end the override carries whether it
// was edited there, a cleanup priority and whether that end takes part in cleanup; two elevations limit it
// vertically.
#pragma once

#include "KalWallStyles/KalWallElev.h"

#include "Anchors/KalAnchorToCurveAxes.h"
#include "Objects/KalImpObj.h"

#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>

class KalDbWall;
class KalGePolyline2d;
class KalGeProfile;
class KalWallSection;

class KalWallCompOverride : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallCompOverride);

    // The face of the component; stored. Any value but kLeftFace selects the right face in the geometry.
    enum FaceType : std::int32_t {
        kLeftFace = 0,
        kRightFace = 1,
        kBothFaces = 2,
    };
    // The override id of one that its wall has not numbered yet.
    static constexpr std::int32_t kNoWcoId = -1;

    KalWallCompOverride();
    KalWallCompOverride(const KalWallCompOverride& other);
    KalWallCompOverride& operator=(const KalWallCompOverride&) = delete;
    ~KalWallCompOverride() override;

    // The setters assert write on the wall that owns the override, so that undo keeps the old values; an override
    // of no wall in a drawing takes them silently.
    std::uint16_t componentId() const { return m_componentId; }
    void setComponentId(std::uint16_t id);
    FaceType appliesToFaces() const { return m_faces; }
    // eInvalidInput above kBothFaces.
    [[nodiscard]] Hosk::ErrorStatus setAppliesToFaces(FaceType faces);
    std::int32_t extraValue() const { return m_extraValue; }
    void setExtraValue(std::int32_t value) { m_extraValue = value; }

    // The cleanup priority of one end: the start when atStart, else the end.
    bool hasOverridePriority(bool atStart) const { return atStart ? m_hasStartPriority : m_hasEndPriority; }
    void setHasOverridePriority(bool has, bool atStart);
    // eKeyNotFound, leaving the priority untouched, when that end has none.
    [[nodiscard]] Hosk::ErrorStatus getOverridePriority(std::int32_t& priority, bool atStart) const;
    // Sets the priority and marks that end as having one.
    void setOverridePriority(std::int32_t priority, bool atStart);

    // Per-end state; the setters assert write on the wall, which marks it modified.
    bool isEditedAtStart() const { return m_editedAtStart; }
    void setEditedAtStart(bool edited);
    bool isEditedAtEnd() const { return m_editedAtEnd; }
    void setEditedAtEnd(bool edited);
    bool isNoCleanupAt(bool atStart) const { return atStart ? m_noCleanupAtStart : m_noCleanupAtEnd; }
    void setNoCleanupAt(bool noCleanup, bool atStart);
    std::int32_t wcoId() const { return m_wcoId; }
    void setWcoId(std::int32_t id);

    // The anchors and the vertical limits, changed in place.
    KalAnchorToCurveX* xPosition() { return m_xPosition.get(); }
    const KalAnchorToCurveX* xPosition() const { return m_xPosition.get(); }
    KalAnchorToCurveY* yPosition() { return m_yPosition.get(); }
    const KalAnchorToCurveY* yPosition() const { return m_yPosition.get(); }
    KalWallElev* startElevation() { return m_startElevation.get(); }
    const KalWallElev* startElevation() const { return m_startElevation.get(); }
    KalWallElev* endElevation() { return m_endElevation.get(); }
    const KalWallElev* endElevation() const { return m_endElevation.get(); }

    // The outline in its stored place, starting at the start of the wall's centre curve; null when none.
    const KalGePolyline2d* pline() const { return m_pline.get(); }
    double angle() const { return m_angle; }

    // Whether the override exists at height z of a wall with those heights: its start elevation must lie below
    // its end elevation; z at the start (within the global tolerance) or strictly between counts.
    bool existsAtElevation(const KalWallHeights& heights, double z) const;
    bool existsAtElevation(const KalDbWall* wall, double z) const;

    // Geometry on a wall, in the wall's own coordinates (KalWallCompOverrideGeometry.cpp). Without the wall's
    // style or the override's component they leave the override as it is and place nothing.
    //
    // Takes a polyline given in the wall's coordinates: it is turned to run along the component's face and its
    // place on the wall is worked out from it.
    void setPline(const KalDbWall* wall, std::unique_ptr<KalGePolyline2d> polyline);
    // New polylines placed on the wall, on the component's face or, with toCenterCurve, on the centre curve;
    // null without a polyline. The marked forms carry the marker on every segment.
    std::unique_ptr<KalGePolyline2d> getPlineAnchoredTo(const KalDbWall* wall, bool toCenterCurve) const;
    std::unique_ptr<KalGePolyline2d> getPline(const KalDbWall* wall, std::int32_t marker) const;
    std::unique_ptr<KalGePolyline2d> getPlineAnchoredToCenterCurve(const KalDbWall* wall, std::int32_t marker) const;
    // The parameters on the wall's centre curve of the placed polyline's ends; both 0 without segments.
    void getOverrideParamsInCenterCurve(const KalDbWall* wall, double& startParam, double& endParam) const;
    void getOverrideParamsInWall(const KalDbWall* wall, double& startParam, double& endParam) const;
    // The component's index in the wall's style, or -1.
    int componentIndex(const KalDbWall* wall) const;
    // Whether the override belongs to the section of the wall's cleanup graph: a section that holds the
    // override's stretch along the centre curve, or lies within it, claims it; failing that, the given
    // section does when it shares more than half of either stretch. False when either is null.
    bool isInWallSection(const KalDbWall* wall, const KalWallSection* section) const;
    // Same component, ends, faces, priorities, limits on the wall and placed outline.
    bool isEqualToWco(const KalWallCompOverride* other, const KalDbWall* wall) const;
    // Follow the owning wall when it was mirrored, or when its start and end were exchanged: the outline keeps
    // its place in the world. Nothing without an owning wall or a polyline.
    void mirrorParams();
    void reverseParams();
    // The steps of setPline.
    void moveWCOPlineToStartPointOfWallCenterCurve(KalGePolyline2d& polyline, const KalDbWall* wall) const;
    void adjustWallCompOverridePlineDirection(const KalDbWall* wall);
    void calculateLocationParameters(const KalDbWall* wall);

    // Carried, copied and stored with the override.
    const ZyGePoint2d& firstStoredPoint() const { return m_firstStoredPoint; }
    void setFirstStoredPoint(const ZyGePoint2d& point) { m_firstStoredPoint = point; }
    const ZyGePoint2d& secondStoredPoint() const { return m_secondStoredPoint; }
    void setSecondStoredPoint(const ZyGePoint2d& point) { m_secondStoredPoint = point; }
    const KalGeProfile* firstProfile() const { return m_firstProfile.get(); }
    void setFirstProfile(std::unique_ptr<KalGeProfile> profile);
    const KalGeProfile* secondProfile() const { return m_secondProfile.get(); }
    void setSecondProfile(std::unique_ptr<KalGeProfile> profile);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A change of either elevation is passed up as the one change of a wall's plan modifiers.
    void parameterChanged(KalParamContainer& records) override;

protected:
    // The end-exchanging part of mirroring and reversal: the edited flags trade places, and a priority of
    // either end is given to the other (a presence flag is never cleared).
    void exchangeEnds();

private:
    void adoptParts();

    FaceType m_faces = kRightFace;
    std::unique_ptr<KalAnchorToCurveX> m_xPosition;
    std::unique_ptr<KalAnchorToCurveY> m_yPosition;
    std::unique_ptr<KalWallElev> m_startElevation;
    std::unique_ptr<KalWallElev> m_endElevation;
    std::uint16_t m_componentId = 0;
    std::int32_t m_extraValue = 0;
    std::unique_ptr<KalGePolyline2d> m_pline;
    bool m_editedAtStart = false;
    bool m_editedAtEnd = false;
    std::int32_t m_startPriority = 0;
    bool m_hasStartPriority = false;
    std::int32_t m_endPriority = 0;
    bool m_hasEndPriority = false;
    ZyGePoint2d m_firstStoredPoint;
    double m_angle = 0.0;
    bool m_noCleanupAtStart = false;
    bool m_noCleanupAtEnd = false;
    std::int32_t m_wcoId = kNoWcoId;
    std::unique_ptr<KalGeProfile> m_firstProfile;
    std::unique_ptr<KalGeProfile> m_secondProfile;
    ZyGePoint2d m_secondStoredPoint;
};
