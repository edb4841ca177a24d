// The implementation of a curved wall: KalImpWall plus the sweep angle and radius of its baseline arc and
// whether the wall runs against it.
//
// The wall's coordinate system starts at the stored arc's start with x along its start tangent, z along the
// wall's normal and y = z × x towards the arc's centre at (0, radius). The stored arc runs counter-clockwise
// about z from angle 0 at the origin to the sweep angle; angles count from -Y, so angle t lies at
// (r sin t, r - r cos t). A reversed wall runs from the stored arc's end to its start. Curve parameters are
// angles in radians.
#pragma once

#include "KalWall/KalImpWall.h"

#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

class ZyDbExtents;
class ZyGeCircArc2d;
class ZyGeCircArc3d;

class KalImpWallArc : public KalImpWall {
public:
    KAL_DECLARE_MEMBERS(KalImpWallArc);

    static constexpr double kDefaultRadius = 1.0;

    KalImpWallArc() = default;
    KalImpWallArc(const ZyGeCircArc3d& arc, const ZyGeVector3d& normal);
    KalImpWallArc(const KalImpWallArc& other) = default;
    KalImpWallArc& operator=(const KalImpWallArc&) = delete;
    ~KalImpWallArc() override;

    // Places the wall along the arc, from its start point to its end point whichever way it turns about the
    // normal. eInvalidInput, and no change, for a degenerate arc or a normal that does not stand on its plane.
    [[nodiscard]] Hosk::ErrorStatus set(const ZyGeCircArc3d& arc, const ZyGeVector3d& normal);
    // Along the arc through three points.
    [[nodiscard]] Hosk::ErrorStatus set(const ZyGePoint3d& start, const ZyGePoint3d& middle, const ZyGePoint3d& end,
                                        const ZyGeVector3d& normal);

    double sweepAngle() const { return m_sweepAngle; }
    double radius() const { return m_radius; }
    bool isReversed() const { return m_reversed; }

    WallType wallType() const override { return kCurvedWall; }
    // Radius changes: the right face lies at radius + right, the left face at radius + left.
    void calculateRightAndLeftOffsets(const KalDbWallStyle& style, double& right, double& left) const override;
    std::unique_ptr<ZyGeCurve3d> baseCurve(bool local) const override;
    std::unique_ptr<ZyGeCurve3d> centerCurve(const KalDbWallStyle* style) const override;
    std::unique_ptr<ZyGeCurve2d> ecsCenterCurve(const KalDbWallStyle& style) const override;
    std::unique_ptr<ZyGeCurve2d> getOffsetBaseCurve(double offset) const override;
    ZyGePoint3d startPoint() const override;
    ZyGePoint3d endPoint() const override;
    ZyGePoint3d midPoint() const override;
    double length() const override { return m_radius * m_sweepAngle; }
    double distToStartPointAtParam(double param) const override { return param * m_radius; }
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
    // The angle intervals on the full circle of the stored arc that the openings cut at the elevation, with the
    // vector across the wall along each jamb and the endcap style of each edge when asked for.
    void getOpeningCutParams(ZyGeDoubleArray& params, std::vector<ZyGeVector2d>& vectors,
                             std::vector<ZyDbObjectId>& endcapIds, double elevation, const KalDbWallStyle& style,
                             const ZyGeMatrix3d& transform, bool useOpeningEndcaps, bool cutDoorFrames,
                             bool cutWindowFrames, bool alwaysCutBelow, bool alwaysCutBelowAbove,
                             double secondElevation) const override;
    // The angles of the local base arc where the opening's jambs cross it, smaller first; both 0 with fewer
    // than two crossings.
    void getParamsForOpening(ZyDbObjectId openingId, const KalDbWallStyle& style, bool doorOrWindowCut,
                             double& startParam, double& endParam) const override;
    // One clipped section for the piece of the faces' outlines between the angles of the circle, cut across
    // the wall along the vectors at either end (none for a zero vector).
    void clipSection(std::vector<std::unique_ptr<KalClippedWallSection>>& sections, const KalWallPlanFaces& compSet,
                     const std::vector<std::unique_ptr<KalGePolyline2d>>& polylines, double fromAngle, double toAngle,
                     double elevation, ZyDbObjectId startId, ZyDbObjectId endId, const ZyGeCircArc2d& circle,
                     const ZyGeVector2d& startVector, const ZyGeVector2d& endVector, bool atWallStart, bool atWallEnd,
                     const KalDbWallStyle& style, const ZyGeMatrix3d& transform,
                     const KalClippedWallSection* whole = nullptr) const;
    // Adds the cut interval from low to high to the sorted positions (even ones start an interval), with its
    // vector and the ids of its two edges, merging the intervals it covers.
    static void insertOpeningParams(ZyGeDoubleArray& params, double low, double high,
                                    std::vector<ZyGeVector2d>& vectors, const ZyGeVector2d& vector,
                                    std::vector<ZyDbObjectId>& ids, ZyDbObjectId lowId, ZyDbObjectId highId);

    // The bodies that cut the component bodies back to the lines: upper fills the space above the roof line,
    // lower the space below the floor line, each along the baseline arc across the wall's width and a margin
    // for the modifiers that stand out of its faces, and beyond both ends. A body stays as given without its
    // line, and both do for a wall without width or a roof line of fewer than two stations along the arc.
    void getUpperAndLowerClipBodies(Moldex::Body& upper, Moldex::Body& lower, const KalDbWallStyle& style,
                                    double facetDeviation, int maxFacets) const;
    // Skins the path between its parameters: quadrilateral sections across it from the right to the left
    // offset (positive to the left of the path's direction), standing on the heights and reaching the height
    // above them (below for a negative one). The parameters and heights are densified in place to steps of
    // the angle, heights interpolated. eInvalidInput when the modeler cannot skin them.
    [[nodiscard]] static Hosk::ErrorStatus generateBodyFromPath(Moldex::Body& body, const ZyGeCircArc2d& path,
                                                                ZyGeDoubleArray& params, ZyGeDoubleArray& heights,
                                                                double step, double leftOffset, double rightOffset,
                                                                double height);

    // The square around the whole circle of the baseline, up the base height.
    [[nodiscard]] Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const;
    // Takes the box's sizes (those that the KalExtentsOptions flags name stay); eInvalidInput, and no change,
    // for a size that is not above KalTol::sTight.
    [[nodiscard]] Hosk::ErrorStatus setLocalExtents(const ZyDbExtents& extents, std::uint32_t options);
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;

    // The local base arc in 2D: centre (0, r), from -Y, counter-clockwise over the sweep, reversed for a
    // reversed wall, with the given radius.
    ZyGeCircArc2d localArc(double radius) const;
    // The earlier of the points nearest to the point; false for no points.
    static bool nearestToPointInPointArray(const ZyGePoint2d& point, const ZyGePoint2dArray& points,
                                           ZyGePoint2d& nearest);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    // The world base arc along the wall's direction.
    ZyGeCircArc3d worldArc(double radius) const;
    // The skin through sections across the centre curve, a wall width to each side of it, from the floor line
    // to the roof line: the clip body of the component bodies.
    void getExtendedProfileBody(Moldex::Body& body, const KalDbWallStyle& style) const;

    double m_sweepAngle = 0.0;
    double m_radius = kDefaultRadius;
    bool m_reversed = false;
};
