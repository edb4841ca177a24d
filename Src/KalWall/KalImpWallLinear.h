// The implementation of a straight wall: KalImpWall plus the length of its baseline. The wall's coordinate
// system starts at the baseline's start point with x along the baseline, z along the wall's normal and y = z × x
// on the wall's left, so the baseline runs from (0, 0, 0) to (length, 0, 0). Curve parameters run from 0 at
// the start to 1 at the end.
#pragma once

#include "KalWall/KalImpWall.h"

#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

class ZyDbExtents;
class ZyGeLineSeg3d;

class KalImpWallLinear : public KalImpWall {
public:
    KAL_DECLARE_MEMBERS(KalImpWallLinear);

    // The length of a new wall, and the step that moves an end off a start that it equals.
    static constexpr double kDefaultLength = 1.0;

    KalImpWallLinear() = default;
    KalImpWallLinear(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGeVector3d& normal);
    KalImpWallLinear(const KalImpWallLinear& other) = default;
    KalImpWallLinear& operator=(const KalImpWallLinear&) = delete;
    ~KalImpWallLinear() override;

    // Places the wall from start to end; an end equal to the start is moved one unit along +X. eInvalidInput,
    // and no change, for a normal of zero length or along the wall.
    [[nodiscard]] Hosk::ErrorStatus set(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGeVector3d& normal);
    [[nodiscard]] Hosk::ErrorStatus set(const ZyGeLineSeg3d& segment, const ZyGeVector3d& normal);

    WallType wallType() const override { return kStraightWall; }
    std::unique_ptr<ZyGeCurve3d> baseCurve(bool local) const override;
    std::unique_ptr<ZyGeCurve3d> centerCurve(const KalDbWallStyle* style) const override;
    std::unique_ptr<ZyGeCurve2d> ecsCenterCurve(const KalDbWallStyle& style) const override;
    std::unique_ptr<ZyGeCurve2d> getOffsetBaseCurve(double offset) const override;
    ZyGePoint3d startPoint() const override;
    ZyGePoint3d endPoint() const override;
    ZyGePoint3d midPoint() const override;
    double length() const override { return m_length; }
    double distToStartPointAtParam(double param) const override { return param * m_length; }
    void getElevationsAtParam(const ZyGeCurve2d& curve, double param, double& bottom, double& top, bool takeExtreme,
                              bool takeLast) const override;
    void getWallProfileBody(Moldex::Body& body, bool extended, const KalDbWallStyle& style,
                            double depth) const override;
    std::unique_ptr<KalGePolyline2d> getComponentPlanModifierPline(int componentIndex, bool leftSide,
                                                                   const KalDbWallStyle& style, double startParam,
                                                                   double endParam, double elevation) const override;
    std::unique_ptr<KalGePolyline2d> getCompOverridePline(int componentIndex, bool leftSide,
                                                          const KalDbWallStyle& style, double startParam,
                                                          double endParam, double elevation) const override;
    // One ring per stretch where the sweep's profile meets the cut plane, along the whole wall and mitred as the
    // sweep's ends; the profile is set only when there is a stretch. The status of the sweep's query.
    [[nodiscard]] Hosk::ErrorStatus getSweptComponentPlanView(int componentIndex, double elevation,
                                                              const KalDbWallStyle& style,
                                                              const KalWallCustomGeometrySweep& sweep,
                                                              std::unique_ptr<KalGeProfile>& profile) const override;
    void getRoofFloorLineCutProfiles(double elevation,
                                     std::vector<std::unique_ptr<KalGeProfile>>& profiles) const override;

    void getClippedSections(std::vector<std::unique_ptr<KalClippedWallSection>>& sections,
                            const KalWallPlanFaces& compSet, const ZyGeDoubleArray& params,
                            const std::vector<ZyDbObjectId>& endcapIds, const std::vector<ZyGeVector2d>& vectors,
                            double elevation, const KalDbWallStyle& style, const ZyGeMatrix3d& transform,
                            ZyDbObjectId startEndcapId, ZyDbObjectId endEndcapId) const override;
    // The x intervals that the openings cut at the elevation: sorted positions, even ones starting a cut, with
    // the endcap style of each jamb when asked for. vectors is left alone: a straight wall cuts square.
    void getOpeningCutParams(ZyGeDoubleArray& params, std::vector<ZyGeVector2d>& vectors,
                             std::vector<ZyDbObjectId>& endcapIds, double elevation, const KalDbWallStyle& style,
                             const ZyGeMatrix3d& transform, bool useOpeningEndcaps, bool cutDoorFrames,
                             bool cutWindowFrames, bool alwaysCutBelow, bool alwaysCutBelowAbove,
                             double secondElevation) const override;
    // The opening's span along the baseline as fractions of the length; both 0 without a cut profile.
    void getParamsForOpening(ZyDbObjectId openingId, const KalDbWallStyle& style, bool doorOrWindowCut,
                             double& startParam, double& endParam) const override;
    // One clipped section for the piece of the faces' outlines between x = fromX and x = toX.
    void clipSection(std::vector<std::unique_ptr<KalClippedWallSection>>& sections, const KalWallPlanFaces& compSet,
                     const std::vector<std::unique_ptr<KalGePolyline2d>>& polylines, double fromX, double toX,
                     ZyDbObjectId startId, ZyDbObjectId endId, double elevation, bool atWallStart, bool atWallEnd,
                     const KalDbWallStyle& style, const ZyGeMatrix3d& transform,
                     const KalClippedWallSection* whole = nullptr) const;
    // Inserts an opening's edge into the sorted cut positions at the index, with the id when asked for; an edge
    // that coincides with the one there is added only when the elevation lies within the opening. Whether it
    // was inserted.
    static bool insertOpeningParams(ZyGeDoubleArray& params, std::vector<ZyDbObjectId>& ids, int index,
                                    double elevation, double bottom, double top, bool useId, double value,
                                    ZyDbObjectId id);

    // The wall's box in its own coordinates: along the length, across the style's width, up the base height.
    [[nodiscard]] Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const;
    // Takes the box's sizes (those that the KalExtentsOptions flags name stay); eInvalidInput, and no change,
    // for a size that is not above KalTol::sTight.
    [[nodiscard]] Hosk::ErrorStatus setLocalExtents(const ZyDbExtents& extents, std::uint32_t options);
    // A mirroring transform reverses the wall and its direction-dependent data; any other goes to the base.
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    double m_length = kDefaultLength;
};
