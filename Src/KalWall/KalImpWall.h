// The implementation behind every wall: the data that a wall has whatever its shape (style, cleanup group,
// heights, width, justification, roof and floor lines, the arrays of modifiers, overrides, interference,
// merges and custom geometry, flags, cleanup radius), its filing, its edits with their checks and change
// records, and the transient marks that steer reading, closing and drawing. The straight wall
// (KalImpWallLinear) and the curved wall (KalImpWallArc) add the curve; the shape-dependent questions are the
// virtual operations below, whose base forms answer for a wall without a curve.
//
// Wall coordinates: the baseline starts at the origin and leaves along +X, y is positive on the wall's left,
// z is the wall's normal. Heights are measured from the wall's location. Lengths are drawing units.
//
// Where each group of operations is defined:
//   KalImpWall.cpp                 fields, setters, justification, heights, defaults
//   KalImpWallFiling.cpp           filing, copying, scaling, mirroring, audit, references, parameter changes
//   KalImpWallCollections.cpp      the owned arrays: modifiers, overrides, interference, merges, custom geometry
//   KalImpWallStyle.cpp            opening the style and the style-dependent queries
//   KalImpWallRoofFloor.cpp        the elevation outline between roof and floor line
//   KalImpWallCaches.cpp           the graphics cache, visible edges, placement data while drawing
//   KalImpWallMaterials.cpp        materials, component offsets, summary
//   KalImpWallCurveHelpers.cpp     curves through transforms, extended ends, override segments
//   KalImpWallLinearSections.cpp,
//   KalImpWallArcSections.cpp      a section's pieces between openings, straight and curved
//   KalImpWallPlanView.cpp         the plan view at a cut elevation and its cut profiles (plan view)
//   KalImpWallCompOverrides.cpp    component-override outlines and the edge curve cache (plan view)
//   KalImpWallPlanModifiers.cpp    plan-modifier outlines and the combined component outline (plan view)
//   KalImpWallBodies.cpp           component and shrink-wrap bodies (bodies)
//   KalImpWallShrinkWrap.cpp       the shrink-wrap outline (bodies)
//   KalImpWallValidation.cpp       style-data validation and cleanup warnings (bodies)
//   KalImpWallSystem.cpp           the cleanup graph of the wall, its sections, overlap and auto-snap (cleanup)
// A group marked in brackets belongs with the plan view, the bodies or the cleanup graph: it is declared here
// and defined in that file, and the straight and curved walls add their overrides of its virtual operations
// beside it.
#pragma once

#include "KalWall/KalWallGeometrySwitches.h"
#include "KalWall/KalWallGraphicsCacheData.h"

#include "KalUtilities/KalArch.h"

#include "Objects/KalImpArray.h"
#include "Objects/KalImpGeo.h"
#include "Utils/KalRefPtr.h"

#include "ZyDbObjectId.h"
#include "ZyGeArrays.h"
#include "ZyGeMatrix3d.h"
#include "ZyGeVector2d.h"

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class KalClippedWallSection;
class KalDbWall;
class KalDbWallStyle;
class KalGeCompPline;
class KalGePolyline2d;
class KalGeProfile;
class KalGeTol;
class KalGeRing;
class KalGeSegment2d;
class KalSectionCompSet;
class KalStreamHosk;
class KalWallCutLine;
class KalWallCompOverride;
class KalWallCustomGeometry;
class KalWallCustomGeometryBody;
class KalWallCustomGeometrySweep;
class KalWallInterference;
class KalWallMergeInfo;
class KalWallModifier;
class KalWallStyleOverride;
class KalWallPlanFaces;
class KalWallPlanSection;
class KalWallJoint;
class KalWallSection;
class KalWallSectionComp;
class KalWallSystemGraph;
struct KalPlanProfileList;
class KalDbDispProps;
class KalWsm;
class ZyGeCurve2d;
class ZyGeCurve3d;
class ZyGeLineSeg2d;
namespace Moldex {
class Body;
}

// The heights of one wall that its elevation records are measured against, above the wall's location.
struct KalWallHeights;

class KalImpWall : public KalImpGeo {
public:
    KAL_DECLARE_MEMBERS(KalImpWall);

    // The parameter numbers that the wall records with the class of KalDbWall.
    enum Parameter : std::int32_t {
        kStyleParam = 0,
        kCurveParam = 1,
        kCleanupRadiusParam = 2,
        kInstanceWidthParam = 4,
        kBaseHeightParam = 5,
        kJustificationParam = 6,
        kInterferenceParam = 7,
        kCutLineParam = 8,
        kModifiersParam = 9,
        kSweepsParam = 10,
        kBodyModifiersParam = 11,
        kDontCleanupParam = 12,
        kMergedWallsParam = 13,
        kCleanupGroupParam = 14,
        kStyleOverridesParam = 15,
        kCompOverridesParam = 16,
    };
    // The bits of the stored flags; the others are kept as they are read.
    enum Flag : std::uint16_t {
        kDontCleanupFlag = 1,
        kUseJustificationLineFlag = 2,
    };
    static constexpr std::uint16_t kDefaultFlags = kUseJustificationLineFlag;
    // Where the baseline lies across the wall.
    using JustificationType = KalArch::WallJustifType;
    static constexpr JustificationType kLeftFaceOnBaseline = KalArch::kJustifyLeft;
    static constexpr JustificationType kCentered = KalArch::kJustifyCenter;
    static constexpr JustificationType kRightFaceOnBaseline = KalArch::kJustifyRight;
    static constexpr JustificationType kStyleFaceOffsets = KalArch::kJustifyBaseline;
    // The justification values of the types: the fraction of the width on the baseline's left, and the mark
    // of the style's own face offsets.
    static constexpr double kLeftFaceValue = 0.0;
    static constexpr double kCenteredValue = 0.5;
    static constexpr double kRightFaceValue = 1.0;
    static constexpr double kStyleFacesValue = -1.0;
    // The tolerance of justification values.
    static constexpr double kJustificationTolerance = 1e-8;
    using WallType = KalArch::WallType;
    static constexpr WallType kStraightWall = KalArch::kWallStraight;
    static constexpr WallType kCurvedWall = KalArch::kWallCurved;
    // The faces of a wall, looking along it.
    enum WallSide : std::int32_t {
        kLeftSide = 0,
        kRightSide = 1,
    };
    // The ends that per-wall overrides name.
    enum EndLocation : std::int32_t {
        kAtStart = 0,
        kAtEnd = 1,
    };
    // Constructor defaults, drawing units.
    static constexpr double kDefaultBaseHeight = 120.0;
    static constexpr double kDefaultInstanceWidth = 6.0;
    static constexpr double kDefaultCleanupRadius = 12.0;
    // The width that the width queries answer when the style cannot be opened.
    static constexpr double kFallbackWidth = 6.0;

    KalImpWall();
    KalImpWall(const KalImpWall& other);
    KalImpWall& operator=(const KalImpWall&) = delete;
    ~KalImpWall() override;

    // The database wall that owns this implementation, or null.
    KalDbWall* dbWall() const;

    // Style and cleanup group. eNullObjectId for a null id.
    ZyDbObjectId styleId() const override { return m_styleId; }
    [[nodiscard]] Hosk::ErrorStatus setStyleId(ZyDbObjectId styleId) override;
    // The materials come from the style, by component: location kind 1 with the style id.
    [[nodiscard]] Hosk::ErrorStatus getMaterialLocations(std::vector<std::int32_t>& locations,
                                                         std::vector<ZyDbObjectId>& ids) const override;
    ZyDbObjectId previousStyleId() const { return m_previousStyleId; }
    ZyDbObjectId cleanupGroupDefId() const { return m_cleanupGroupDefId; }
    // Records parameter 14 only when asked to.
    [[nodiscard]] Hosk::ErrorStatus setCleanupGroupDefId(ZyDbObjectId id, bool recordChange = true);

    // Heights and widths. The base height must exceed KalTol::sMedium, the instance width may be 0.
    double baseHeight() const { return m_baseHeight; }
    [[nodiscard]] Hosk::ErrorStatus setBaseHeight(double height);
    double instanceWidth() const { return m_instanceWidth; }
    [[nodiscard]] Hosk::ErrorStatus setInstanceWidth(double width);
    // The lowest and highest point above the location, from the floor and roof lines; updateMinMaxHeight
    // recomputes them.
    void getMinAndMaxHeight(double& lowest, double& highest) const;
    void updateMinMaxHeight();
    // The heights that elevation records of the wall are measured against.
    KalWallHeights heights() const;
    // The elevation of the wall's location in the drawing that shows it, through the placement transform.
    double bottomElevation() const;

    // Justification.
    double justificationValue() const { return m_justificationValue; }
    JustificationType justificationType() const;
    // eInvalidInput for a type above kStyleFaceOffsets.
    [[nodiscard]] Hosk::ErrorStatus setJustificationType(std::int32_t type);
    // The y of the right and the left face, for the wall's instance width; the curved wall answers radius
    // changes instead.
    virtual void calculateRightAndLeftOffsets(const KalDbWallStyle& style, double& right, double& left) const;

    // Roof and floor lines, owned by the wall; null when there is none.
    KalWallCutLine* floorLine() const { return m_floorLine.get(); }
    KalWallCutLine* roofLine() const { return m_roofLine.get(); }
    // The wall takes the line (null removes the present one). eInvalidInput, with the line left with the
    // caller, for a line of the other kind or the present line itself.
    [[nodiscard]] Hosk::ErrorStatus setFloorLine(std::unique_ptr<KalWallCutLine>& line);
    [[nodiscard]] Hosk::ErrorStatus setRoofLine(std::unique_ptr<KalWallCutLine>& line);

    // Cleanup.
    double cleanupRadius() const { return m_cleanupRadius; }
    // eInvalidInput for a radius below zero beyond the point tolerance.
    [[nodiscard]] Hosk::ErrorStatus setCleanupRadius(double radius);
    // The radius of the first cleanup-radius override at that end, else the wall's own.
    double startCleanupRadius() const;
    double endCleanupRadius() const;
    bool dontCleanup() const { return (m_flags & kDontCleanupFlag) != 0; }
    [[nodiscard]] Hosk::ErrorStatus setDontCleanup(bool dontCleanup);
    // Always true: walls always clean up along their justification lines. The stored bit is kept all the same.
    bool useJustificationLineForCleanups() const { return true; }
    [[nodiscard]] Hosk::ErrorStatus setUseJustificationLineForCleanups(bool use);
    std::uint16_t flags() const { return m_flags; }

    // The style. openWallStyle opens it for read and keeps it until closeWallStyle; null when it does not open.
    KalDbWallStyle* openWallStyle();
    void closeWallStyle();
    KalDbWallStyle* openStyle() const { return m_openStyle; }
    // Keeps a style that its caller holds open as the open style, which closeWallStyle then leaves open.
    void keepOpenStyle(KalDbWallStyle* style);
    // The style's width for the instance width; kFallbackWidth when the style does not open.
    double width() const;
    double widthAtElevation(double elevation) const;
    // The endcap style of the first endcap override at that end, else the style's default; the null id when
    // the style cannot be opened. A null style means the wall's own.
    ZyDbObjectId startingEndcapStyleId(const KalDbWallStyle* style) const;
    ZyDbObjectId endingEndcapStyleId(const KalDbWallStyle* style) const;
    // The display components of the properties that apply to the wall: of its default plan and model
    // properties only those of its style's components (at most twenty). KalImpWallDisplayComponents.cpp.
    void getApplicableDisplayComponents(ZyDbObjectId dispRepId, const KalDbDispProps* dispProps,
                                        std::vector<const KalImpObj*>& components,
                                        std::vector<std::wstring>& names) const;
    // The style component whose material a display component of a plan or model display takes: its name, or
    // its id; the shrink-wrap components stand for the wall as a whole. eNotApplicable for a display component
    // without one, the open status of the representation or the style when either does not open.
    [[nodiscard]] Hosk::ErrorStatus getObjectMaterialComponentNameForDisplayComp(ZyDbObjectId dispRepId,
                                                                                 ZyDbObjectId dispPropsId,
                                                                                 const std::wstring& displayCompName,
                                                                                 std::wstring& materialCompName) const;
    [[nodiscard]] Hosk::ErrorStatus getObjectMaterialComponentIdForDisplayComp(ZyDbObjectId dispRepId,
                                                                               ZyDbObjectId dispPropsId,
                                                                               const std::wstring& displayCompName,
                                                                               std::uint16_t& componentId) const;
    // One lateral offset per style component, for placing component graphics.
    void getComponentYOffsets(const KalDbWallStyle& style, ZyGeDoubleArray& offsets) const;
    // The style's material of the wall as a whole (location 1), and its components' materials with their ids
    // (location 2); nothing for other locations or when the style does not open.
    ZyDbObjectId getMaterialId(std::int32_t location) const;
    void getMaterialIds(std::int32_t location, std::vector<std::uint16_t>& componentIds,
                        std::vector<ZyDbObjectId>& materialIds) const;
    // The plan cut profile of an opening or window assembly hosted by the wall, in its own or world
    // coordinates; null for another object.
    std::unique_ptr<KalGeProfile> getOpeningCutProfile(ZyDbObjectId openingId, const KalDbWallStyle& style,
                                                       bool doorOrWindowCut, bool inWorld) const;

    // The owned arrays, in their stored order. The typed edits live in KalImpWallCollections.cpp.
    const KalImpArray& modifiers() const { return m_modifiers; }
    const KalImpArray& compOverrides() const { return m_compOverrides; }
    const KalImpArray& styleOverrides() const { return m_styleOverrides; }
    const KalImpArray& interference() const { return m_interference; }
    const KalImpArray& mergers() const { return m_mergers; }
    const KalImpArray& customGeometry() const { return m_customGeometry; }
    int wallModifierCount() const { return m_modifiers.count(); }
    int wallCompOverrideCount() const { return m_compOverrides.count(); }
    int wallStyleOverrideCount() const { return m_styleOverrides.count(); }
    int interferingEntityCount() const { return m_interference.count(); }
    int mergedWallCount() const { return m_mergers.count(); }
    int customGeometryCount() const { return m_customGeometry.count(); }
    // Modifiers, kept sorted by their start parameter along the wall; equal starts keep their order of adding.
    // eNoDatabaseOrParent when the owner is no wall, eInvalidInput when the style does not open.
    KalWallModifier* getWallModifierAt(int index) const;
    [[nodiscard]] Hosk::ErrorStatus addWallModifier(std::unique_ptr<KalWallModifier>& modifier);
    [[nodiscard]] Hosk::ErrorStatus removeWallModifierAt(int index);
    // Style overrides: a cleanup-radius override for an end that has one already is copied into it and then
    // deleted; any other override is appended.
    KalWallStyleOverride* getWallStyleOverrideAt(int index) const;
    [[nodiscard]] Hosk::ErrorStatus addWallStyleOverride(std::unique_ptr<KalWallStyleOverride>& styleOverride);
    [[nodiscard]] Hosk::ErrorStatus deleteWallStyleOverrideAt(int index);
    // Interference: eDuplicateEntry for an entity listed already; eInvalidInput for the wall itself or an
    // entity that depends on the wall and is neither an opening nor a block reference.
    KalWallInterference* getInterferingEntityAt(int index) const;
    [[nodiscard]] Hosk::ErrorStatus addInterferingEntity(std::unique_ptr<KalWallInterference>& record);
    [[nodiscard]] Hosk::ErrorStatus removeInterferingEntity(ZyDbObjectId entityId,
                                                            const std::vector<ZyDbObjectId>& blockRefPath);
    [[nodiscard]] Hosk::ErrorStatus removeInterferingEntityAt(int index);
    // Merged walls: eDuplicateEntry for a wall listed already, eInvalidInput for the wall itself.
    KalWallMergeInfo* getMergedWallAt(int index) const;
    [[nodiscard]] Hosk::ErrorStatus addMergedWall(std::unique_ptr<KalWallMergeInfo>& record);
    [[nodiscard]] Hosk::ErrorStatus removeMergedWall(ZyDbObjectId wallId);
    [[nodiscard]] Hosk::ErrorStatus removeMergedWallAt(int index);
    // Component overrides; the one with the override id and its index, or null and -1.
    KalWallCompOverride* getWallCompOverrideAt(int index) const;
    KalWallCompOverride* getWallCompOverrideByWcoId(std::int32_t wcoId, int& index) const;
    [[nodiscard]] Hosk::ErrorStatus removeWallCompOverrideAt(int index);
    [[nodiscard]] Hosk::ErrorStatus removeAllWallCompOverrides();
    // Custom geometry: a record that replaces a component first removes the one that replaced it before.
    KalWallCustomGeometry* getCustomGeometryComponent(int index) const;
    [[nodiscard]] Hosk::ErrorStatus addCustomGeometryComponent(std::unique_ptr<KalWallCustomGeometry>& record);
    [[nodiscard]] Hosk::ErrorStatus removeCustomGeometryComponentAt(int index);
    // Reverses the order of the modifiers, for a wall that now runs the other way.
    void reverseModifierOrder();
    // Exchanges the start and end angles of the sweeps, for a wall that now runs the other way.
    void reverseSweepEnds();
    // Reverses the order of the component overrides: those at n - 2 down to 0 are taken out one by one and
    // appended.
    void reverseCompOverrides();

    // Transient marks, read and written by the database wall, the cleanup and the display.
    bool oneTimeNoWsmUpdate() const { return m_oneTimeNoWsmUpdate; }
    void setOneTimeNoWsmUpdate(bool set) { m_oneTimeNoWsmUpdate = set; }
    bool styleDataToValidate() const { return m_styleDataToValidate; }
    void setStyleDataToValidate(bool set) { m_styleDataToValidate = set; }
    // While set, closing a modified wall keeps its caches and height range.
    bool keepCaches() const { return m_keepCaches; }
    void setKeepCaches(bool set) { m_keepCaches = set; }
    // Set by the reader of a drawing file until the open-time cleanup takes the wall in; meanwhile the wall
    // draws only its baseline and its closes leave the wall system alone.
    bool requiresInitialProcessing() const { return m_requiresInitialProcessing; }
    void setRequiresInitialProcessing(bool set) { m_requiresInitialProcessing = set; }

    // The wall system: none of these is owned by the wall.
    KalWsm* wallSystemManager() const { return m_wallSystemManager; }
    void setWallSystemManager(KalWsm* manager) { m_wallSystemManager = manager; }
    KalWallSystemGraph* wallSystemGraph() const { return m_wallSystemGraph; }
    void setWallSystemGraph(KalWallSystemGraph* graph) { m_wallSystemGraph = graph; }
    std::vector<KalWallSection*>& sectionList() { return m_sections; }
    const std::vector<KalWallSection*>& sectionList() const { return m_sections; }
    // For a wall of a reference drawing: the cleanup group and owner block of the showing drawing that key
    // its graph there.
    ZyDbObjectId substituteCleanupGroupDefId() const { return m_substituteCleanupGroupDefId; }
    void setSubstituteCleanupGroupDefId(ZyDbObjectId id) { m_substituteCleanupGroupDefId = id; }
    ZyDbObjectId substituteOwnerBlockId() const { return m_substituteOwnerBlockId; }
    void setSubstituteOwnerBlockId(ZyDbObjectId id) { m_substituteOwnerBlockId = id; }
    // The block reference through which the wall is placed while the cleanup or the display works on it;
    // null for a wall of the drawing itself. Non-null is the reference drawing mode.
    ZyDbObjectId currentBlockRefId() const { return m_currentBlockRefId; }
    void setCurrentBlockRefId(ZyDbObjectId id) { m_currentBlockRefId = id; }
    // The transform of that placement, from the wall's drawing into the showing drawing.
    const ZyGeMatrix3d& placementTransform() const { return m_placementTransform; }
    void setPlacementTransform(const ZyGeMatrix3d& transform) { m_placementTransform = transform; }
    // The block references of that placement, outermost first.
    const std::vector<ZyDbObjectId>& blockRefPath() const { return m_blockRefPath; }
    void setBlockRefPath(std::vector<ZyDbObjectId> path) { m_blockRefPath = std::move(path); }
    // Whether the wall is seen through a reference whose placement mirrors it.
    bool isMirroredPlacement() const { return !m_currentBlockRefId.isNull() && m_placementTransform.det() < 0.0; }
    // Clears the manager, graph, substitute keys and current block reference, and empties the section list:
    // the state of a wall that no graph holds yet.
    void clearWallSystemData();

    // The shape.
    virtual WallType wallType() const { return kStraightWall; }
    // New curves owned by the caller; null for a wall without a curve. The base curve in wall coordinates
    // with `local`, else in world coordinates; the centre curve in world or wall coordinates, a null style
    // meaning the wall's own; an offset base curve in wall coordinates.
    virtual std::unique_ptr<ZyGeCurve3d> baseCurve(bool local) const;
    virtual std::unique_ptr<ZyGeCurve3d> centerCurve(const KalDbWallStyle* style) const;
    virtual std::unique_ptr<ZyGeCurve2d> ecsCenterCurve(const KalDbWallStyle& style) const;
    virtual std::unique_ptr<ZyGeCurve2d> getOffsetBaseCurve(double offset) const;
    // World points.
    virtual ZyGePoint3d startPoint() const;
    virtual ZyGePoint3d endPoint() const;
    virtual ZyGePoint3d midPoint() const;
    virtual double length() const;
    // The area of one face of the wall, with or without its openings.
    [[nodiscard]] virtual Hosk::ErrorStatus area(WallSide side, double& result, bool withOpenings) const;
    // The bottom and top elevation at a parameter of the curve.
    virtual void getElevationsAtParam(const ZyGeCurve2d& curve, double param, double& bottom, double& top,
                                      bool takeExtreme, bool takeLast) const;
    // The distance along the baseline from the start to a curve parameter.
    virtual double distToStartPointAtParam(double param) const;
    // The parameters of an opening along the baseline; both 0 when it has no cut profile.
    virtual void getParamsForOpening(ZyDbObjectId openingId, const KalDbWallStyle& style, bool doorOrWindowCut,
                                     double& startParam, double& endParam) const;
    // The wall's elevation outline as a solid: exact, or extended beyond the wall as a clip body.
    virtual void getWallProfileBody(Moldex::Body& body, bool extended, const KalDbWallStyle& style, double depth) const;
    // The plan areas that the roof and floor lines cut away at an elevation; new profiles appended.
    virtual void getRoofFloorLineCutProfiles(double elevation,
                                             std::vector<std::unique_ptr<KalGeProfile>>& profiles) const;
    // The plan outline of a sweep of one component at an elevation; profile set only when there is one.
    [[nodiscard]] virtual Hosk::ErrorStatus getSweptComponentPlanView(int componentIndex, double elevation,
                                                                      const KalDbWallStyle& style,
                                                                      const KalWallCustomGeometrySweep& sweep,
                                                                      std::unique_ptr<KalGeProfile>& profile) const;
    // The opening cut intervals at an elevation: sorted positions (even ones start a cut), with the cut
    // vector (curved walls) and the endcap style at each.
    virtual void getOpeningCutParams(ZyGeDoubleArray& params, std::vector<ZyGeVector2d>& vectors,
                                     std::vector<ZyDbObjectId>& endcapIds, double elevation,
                                     const KalDbWallStyle& style, const ZyGeMatrix3d& transform, bool useOpeningEndcaps,
                                     bool cutDoorFrames, bool cutWindowFrames, bool alwaysCutBelow,
                                     bool alwaysCutBelowAbove, double secondElevation) const;
    // The pieces of one component set of a cleanup section between the openings.
    virtual void getClippedSections(std::vector<std::unique_ptr<KalClippedWallSection>>& sections,
                                    const KalWallPlanFaces& compSet, const ZyGeDoubleArray& params,
                                    const std::vector<ZyDbObjectId>& endcapIds,
                                    const std::vector<ZyGeVector2d>& vectors, double elevation,
                                    const KalDbWallStyle& style, const ZyGeMatrix3d& transform,
                                    ZyDbObjectId startEndcapId, ZyDbObjectId endEndcapId) const;
    // The outlines of one edge of one component with the plan modifiers, and with the component overrides,
    // between two parameters; new polylines, null from the base forms.
    virtual std::unique_ptr<KalGePolyline2d> getComponentPlanModifierPline(int componentIndex, bool leftSide,
                                                                           const KalDbWallStyle& style,
                                                                           double startParam, double endParam,
                                                                           double elevation) const;
    virtual std::unique_ptr<KalGePolyline2d> getCompOverridePline(int componentIndex, bool leftSide,
                                                                  const KalDbWallStyle& style, double startParam,
                                                                  double endParam, double elevation) const;
    // After a mirroring transform reversed the wall: everything tied to its start and end follows.
    virtual void mirrorSubObjects();

    // Caches.
    // Drops every cached result of the wall: warnings, the edge curve and elevation-outline caches, and the
    // wall's (and in the reference drawing mode its sections') references to the graphics cache.
    virtual void resetCachedData();
    virtual void resetCompCurvesCache();
    virtual void resetRoofFloorLineProfileCache();
    KalRefPtr<KalWallGraphicsCacheData>& graphicsCache() { return m_graphicsCache; }
    const KalRefPtr<KalWallGraphicsCacheData>& graphicsCache() const { return m_graphicsCache; }
    // The cached edges above or below the cut planes for exactly these elevations, this cut among them and
    // these switches; owned by the cache, null when none is stored.
    const KalWallVisibleEdgeList* getCachedVisibleEdges(const ZyGeDoubleArray& cutElevations, int cutIndex,
                                                        bool trueBodyCut, bool s1, bool s2, bool s3, bool s4, bool s5,
                                                        bool s6, bool s7, bool s8) const;
    // The cache takes the edges and copies the elevations; nothing happens, and the edges stay with the
    // caller, without a cache.
    void storeVisibleEdgeCache(std::unique_ptr<KalWallVisibleEdgeList>& edges, const ZyGeDoubleArray& cutElevations,
                               int cutIndex, bool trueBodyCut, bool s1, bool s2, bool s3, bool s4, bool s5, bool s6,
                               bool s7, bool s8);
    // Before a draw through a reference: takes the placement data and cache of the section of the placement
    // being drawn. Always eOk.
    [[nodiscard]] Hosk::ErrorStatus setXrefDataWhileDrawing(KalStreamHosk* stream);
    // The section's placement, graph and graphics cache become the wall's. Always eOk.
    [[nodiscard]] Hosk::ErrorStatus copyXrefDataFromSectionToWall(const KalWallSection& section);
    // After a draw through a reference: the sections of the placement drawn keep the wall's graphics cache,
    // and the wall lets go of it, so that the next placement drawn finds its own.
    void handGraphicsCacheToSections();
    // The component edge curve cache, keyed by component id (right edge) and component id × 10000 (left edge).
    std::map<std::int32_t, std::unique_ptr<ZyGeCurve2d>>& compCurvesCache() { return m_compCurvesCache; }

    // The elevation outline between floor and roof line, in the side view (x along the wall, y the height);
    // built on first use and kept until the cached data are reset. Null when it cannot be built.
    const KalGeProfile* getFloorRoofLineProfile() const;
    // On the outline counts as inside.
    bool isPointInFloorRoofLineProfile(double distance, double height) const;
    // The segments of the floor line, then of the roof line.
    void getFloorRoofLineSegments(std::vector<std::unique_ptr<ZyGeLineSeg2d>>& segments) const;
    // The drawing elevations at which the lines change between two curve parameters.
    void getSectionFloorRoofLinesHeightVariations(double startParam, double endParam, ZyGeDoubleArray& heights) const;
    // The distances from the start at which the lines cross an elevation, with 0 and the length.
    void getSectionRoofFloorLineDistParamsFromStart(double elevation, ZyGeDoubleArray& distances) const;
    // A stretch of the wall, by distance from its start, that the roof and floor lines cut away at an elevation;
    // index is its place among all stretches, and a tiny one only marks a point where the lines meet.
    struct RoofFloorCutStretch {
        double from;
        double to;
        int index;
        bool tiny;
    };
    // The stretches cut away at the elevation, in order. One that begins or ends at an end of the wall reaches
    // beyond it by the extension; none when the elevation lies outside the wall's heights.
    std::vector<RoofFloorCutStretch> getRoofFloorCutStretches(double elevation, double extension) const;

    // Plan view (KalImpWallPlanView.cpp). Fills the section with one profile per component at the elevation;
    // the optional profile receives the outlines of failed cleanups; eOk and an empty section outside the
    // wall's height range.
    [[nodiscard]] Hosk::ErrorStatus getWallPlanView(KalWallPlanSection& section, double elevation,
                                                    double cutPlaneElevation, const KalWallPlanSwitches& switches,
                                                    std::vector<ZyDbObjectId>* neighbours,
                                                    KalGeProfile* failedCleanups);
    // How the plan cuts openings, so that the neighbours' openings are cut alike where they stand in the
    // wall's layers: the cut plane is given as its height above the plan's elevation.
    struct NeighbourOpeningCuts {
        bool cutDoorFrames = false;
        bool cutWindowFrames = false;
        bool alwaysCutBelow = false;
        bool alwaysCutBelowAbove = false;
        double cutPlaneAbove = 0.0;
    };
    // The openings that split a section's plan: their cut positions, vectors and endcaps (see
    // getOpeningCutParams).
    struct SectionPlanOpenings {
        ZyGeDoubleArray params;
        std::vector<ZyGeVector2d> vectors;
        std::vector<ZyDbObjectId> endcapIds;
        // Set where the plan cuts openings: the neighbours' outlines then leave out their own openings.
        std::optional<NeighbourOpeningCuts> neighbours;
    };
    // The part of the wall's plan that one section of its cleanup graph gives, appended to the result: its
    // components closed between the cleanups at its joints, split by the openings given (see
    // getOpeningCutParams), and, when asked, less the neighbours' outlines of higher priority at its joints.
    // The elevation is measured from the wall's bottom; the in-place editor mode of the switches leaves the
    // section's components uncut by each other, and skipSelfIntersectingRings leaves a component whose ring
    // crosses itself uncut by anything. Always eOk.
    [[nodiscard]] Hosk::ErrorStatus
    getSectionPlanView(KalWallPlanSection& result, const KalWallSection& section, double elevation,
                       const SectionPlanOpenings& openings, const KalDbWallStyle& style, ZyDbObjectId startEndcapId,
                       ZyDbObjectId endEndcapId, const std::vector<int>& replaced, const KalGeTol& tolerance,
                       const KalWallPlanSwitches& switches, KalGeProfile* selfIntersectionProfile, bool addWarnings,
                       bool subtractNeighbourPriorities, bool skipSelfIntersectingRings) const;
    // The outlines of higher priority that the neighbouring sections at the section's two joints hand to it
    // (KalImpWallNeighbourProfiles.cpp): each list those of the components whose display-order priority at the
    // joint is above the cutoff, at the world elevation, in the coordinates that graphToWall takes graph
    // coordinates into. A neighbour that reports consumed or unclosed components also hands on those at its far
    // joint.
    // Where openingCuts is given, a neighbour's outlines leave out the ground between the jambs of its openings,
    // which it does not draw: an opening of a wall lying over this one's layers leaves them whole.
    void getHigherPrioritySectionProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles,
                                          int startCutoff, int endCutoff, const KalWallSection& section,
                                          double elevation, const ZyGeMatrix3d& graphToWall,
                                          const NeighbourOpeningCuts* openingCuts = nullptr) const;
    // Where walls cross one another closer together than their widths (KalWallSection::
    // sectionsAmongCloseCrossings), a section can lie across a wall that it has no joint with, or across a piece
    // of its own wall beyond the next joint. Every section met near it that shares no joint with it hands its
    // outlines of a priority up to the lowest of this section's set at the end it lies nearer, into that end's
    // list, for a cut only where they overlap. Where the other section comes first (the wall that runs on
    // through a joint where this one ends, an earlier wall by handle and reference path, or the earlier piece of
    // the same wall), this one gives way to its layers of the same priority: those outlines go in one priority
    // higher than their own.
    void getNearbyPieceProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles, int startCutoff,
                                int endCutoff, const KalWallSection& section, double elevation,
                                const ZyGeMatrix3d& graphToWall) const;
    // A wall that ends at a joint where a curved wall runs on through can run back into that wall's layers away
    // from the joint, where a straight wall that leaves a circle at a few degrees to it meets the circle again:
    // no joint cleans those up. At each end of the section where its wall ends, every piece of a curved wall
    // running on through that joint hands its outlines of a priority up to the lowest of this section's set,
    // into that end's list, for a cut only where they overlap; this one gives way to their layers of its own
    // priority, as the stem of a T does. So it does to a straight wall running on through a joint where another
    // wall ends as well, unless it lies along that wall: its faces may be mitred with that other wall, and its
    // layers then reach on into the straight wall's.
    void getThroughWallProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles, int startCutoff,
                                int endCutoff, const KalWallSection& section, double elevation,
                                const ZyGeMatrix3d& graphToWall) const;
    // The stem of a T whose strip crosses the wall running on through, as a wide or one-sided wall meeting a thin
    // one askew does, would stand out beyond that wall's far face. At each end of the section where its wall ends
    // and one straight wall, standing at the elevation, runs on through with no other wall there, or one curved
    // wall where this section is straight, and where this section comes clear of that wall on its own side, the
    // ground beyond that wall's far face, as seen from this section, goes into that end's list as an outline that
    // cuts every component.
    void getBeyondFarFaceProfiles(KalPlanProfileList& startProfiles, KalPlanProfileList& endProfiles,
                                  const KalWallSection& section, double elevation,
                                  const ZyGeMatrix3d& graphToWall) const;
    // Another wall at a joint draws nothing between the jambs of its openings. Where this section's layers run on
    // into that wall there, as those of a wall leaving it at a shallow angle do, or those of a bar across a door in
    // the wall that ends on it, the doorway holds this wall: each layer takes, along its own strip, what the walls
    // draw there without the opening. Beside a third wall, and only where no wall at the joint but that one has
    // openings, the ground is held to the opening wall's thickness; where the third could fill it too, the two part it
    // as a mitre through the joint's point would, and neither fills what the other's layers draw. The list gets one
    // outline a layer, valued by its component, at the world elevation, in the coordinates that graphToWall takes graph
    // coordinates into.
    void getNeighbourDoorwayProfiles(KalPlanProfileList& fills, const KalWallSection& section, double elevation,
                                     const ZyGeMatrix3d& graphToWall, const NeighbourOpeningCuts& openingCuts) const;
    void getHigherPrioritySectionProfilesFromJoint(const KalWallJoint& joint, KalPlanProfileList& profiles, int cutoff,
                                                   const KalWallSection& section, double elevation,
                                                   const ZyGeMatrix3d& graphToWall,
                                                   std::vector<const KalWallJoint*>& farJoints,
                                                   const NeighbourOpeningCuts* openingCuts = nullptr) const;
    // Which outline the interfering entities are cut for: the wall's own shrink-wrap, the shrink-wrap of a
    // neighbouring wall, or the plan display. The shrink-wraps take only additive interference.
    enum InterferenceContext : std::int32_t {
        kOwnShrinkWrapInterference = 0,
        kNeighbourShrinkWrapInterference = 1,
        kPlanDisplayInterference = 2,
    };
    // The interfering entities' outlines at the plan elevation in wall coordinates (by the inverse ECS given),
    // each with its interference kind, and their entity ids; appended. KalImpWallInterferenceProfiles.cpp.
    void getInterferingCutProfiles(KalPlanProfileList& profiles, std::vector<ZyDbObjectId>& entityIds, double elevation,
                                   double cutPlaneElevation, InterferenceContext context, const KalDbWallStyle* style,
                                   const ZyGeMatrix3d& inverseEcs, bool alwaysCutBelowOpenings,
                                   bool alwaysCutBelowOpeningsAbove) const;
    // The plan outlines of the wall's openings that take part in the cut at the elevation, reaching far across
    // the wall, in wall coordinates (by the inverse ECS given), each edge marked 100 + the opening's place in
    // the wall's list; appended. They cut the components that custom geometry replaces. KalWallOpeningCuts.cpp.
    void getOpeningsAsInterference(KalPlanProfileList& profiles, const KalDbWallStyle& style,
                                   const ZyGeMatrix3d& inverseEcs, double elevation, double cutPlaneElevation,
                                   bool alwaysCutBelowOpenings, bool alwaysCutBelowOpeningsAbove) const;
    // The style indices of the components that custom geometry replaces, in the order of the records; records
    // of components the style does not have are left out.
    void getReplacedComponents(const KalDbWallStyle& style, std::vector<int>& replaced) const;
    // The same replaced components, and the outlines of the body records at the elevation in wall coordinates
    // with their kinds (KalWallPlanProfiles::BodyModifierKind) and, in components, their style component
    // indices; appended (KalImpWallPlanPartners.cpp).
    void getBodyModifierData(std::vector<int>& replaced, KalPlanProfileList& modifiers, std::vector<int>& components,
                             double elevation, const KalDbWallStyle& style) const;
    // The horizontal section of a body modifier's solid at the elevation, its vertices cleaned; null when the
    // record has no solid or the plane misses it.
    std::unique_ptr<KalGeProfile> sliceBodyModifier(const KalWallCustomGeometryBody& record, double elevation,
                                                    const KalDbWallStyle& style) const;
    // The plans at the elevation of the walls that this wall merges, and of those that merge it, in this wall's
    // coordinates, each outline with its component's priority and its edges marked 100 + its place in the
    // list; appended. A wall off this wall's plane takes no part. The walls met are added to neighbourIds.
    void getMergedWallData(KalPlanProfileList& outlines, double elevation,
                           std::vector<ZyDbObjectId>* neighbourIds) const;
    void getMergingWallData(KalPlanProfileList& outlines, double elevation,
                            std::vector<ZyDbObjectId>* neighbourIds) const;
    // Whether another wall names this one among the walls it merges.
    bool isMergedByOtherWalls() const;
    // The plan made by slicing the component bodies at the elevation, merged with the walls that merge this one
    // and those it merges; each edge marked as its component's. Always eOk.
    [[nodiscard]] Hosk::ErrorStatus calculateTrueCutPlanDisplay(KalWallPlanSection& result, const KalDbWallStyle& style,
                                                                double elevation, bool cutOpenings,
                                                                bool applyInterference, bool applyMerges,
                                                                bool mergeComponents, const KalGeTol& tolerance);
    // The outline of a replaced component at the elevation, appended to the section with its index: the first
    // replacing record of the component decides. The status of a sweep's outline; eOk otherwise.
    [[nodiscard]] Hosk::ErrorStatus getCustomComponentPlanView(int componentIndex, KalWallPlanSection& section,
                                                               double elevation, const KalDbWallStyle& style) const;
    // The sections of the wall in a graph; in the reference drawing mode those of the current placement.
    void getWallSectionsFromWsm(const KalWallSystemGraph& graph, std::vector<KalWallSection*>& sections) const;
    // Whether an opening from bottom to top takes part in the cut at the elevation.
    bool includeOpeningCut(double bottom, double top, bool alwaysCutBelow, bool alwaysCutBelowAbove, double elevation,
                           double secondElevation) const;
    // The clipped section of a component set without openings; takes the component polylines.
    void getWithoutOpenings(std::vector<std::unique_ptr<KalClippedWallSection>>& sections,
                            const KalWallPlanFaces& compSet, std::vector<std::unique_ptr<KalGePolyline2d>>& polylines,
                            double elevation, const KalDbWallStyle& style, ZyDbObjectId startEndcapId,
                            ZyDbObjectId endEndcapId, const ZyGeMatrix3d& transform) const;
    // Component priorities at the start, the end and in the middle, with the priority overrides; true when
    // the wall has a priority override.
    bool getComponentPriorities(int componentIndex, int& startPriority, int& endPriority, int& middlePriority,
                                const KalDbWallStyle* style) const;
    // How another wall overlaps this one (KalImpWallOverlap.cpp).
    enum OverlapRelationship : std::int32_t {
        kOverlapNotApplicable = -1, // no other wall, the same wall, or an envelope failed while they overlap
        kNoOverlap = 0,
        kPartialOverlap = 1, // each covered by at most half of its envelope
        kLargeOverlap = 2,   // on one baseline, more than half covered, or one lying on the other
    };
    std::int32_t getOverlapRelationship(const KalDbWall* other) const;
    // How another placement of this wall, through the reference transform given, overlaps it as now placed.
    std::int32_t getOverlapRelationshipWithPlacement(const ZyGeMatrix3d& otherPlacement) const;
    // Moves the wall's ends onto the baselines of the other walls of its cleanup graph within the distance
    // (KalImpWallAutoSnap.cpp). eInvalidInput without another wall in the graph or without a base curve,
    // eNoDatabaseOrParent without a database wall; eOk also when nothing moved. The wall must be open for write.
    [[nodiscard]] Hosk::ErrorStatus autoSnapBaseline(double tolerance);
    // Where the base curve, carried on beyond its start (or end) along its line or around its circle, meets
    // the other curve: one or two points in count.
    static bool extendedIntersect(const ZyGeCurve3d& baseCurve, bool atStart, const ZyGeCurve3d& other,
                                  ZyGePoint3d& firstPoint, ZyGePoint3d& secondPoint, int& count);
    // The ascending elevations, from the wall's location, at which its plan changes: those its own records and
    // its style define, and those its cleanup finds.
    void getDefinedHeightVariations(ZyGeDoubleArray& heights, const KalDbWallStyle& style) const;
    void getActualHeightVariations(ZyGeDoubleArray& heights) const;
    // The section's heights and those at which the walls at either of its joints change, from the wall's
    // location, inserted in order.
    void getAllHeightsForSection(const KalWallSection& section, ZyGeDoubleArray& heights) const;
    // The defined variations together with those of every section of the wall in its cleanup graph: where the
    // plan of the wall may change, its own or its neighbours' doing.
    void getDefinedAndSectionHeightVariations(ZyGeDoubleArray& heights, const KalDbWallStyle& style) const;

    // Component overrides and plan modifiers (KalImpWallCompOverrides.cpp, KalImpWallPlanModifiers.cpp).
    [[nodiscard]] Hosk::ErrorStatus addWallCompOverride(std::unique_ptr<KalWallCompOverride>& compOverride);
    double getCompOffsetDistToCenterCurve(const KalDbWallStyle& style, int componentIndex, bool leftSide) const;
    std::unique_ptr<ZyGeCurve2d> getWallCompCurveInECS(std::uint16_t componentId, bool leftSide) const;
    // After the wall's ends moved: the overrides are cut back to the new ends, and one measured from a start
    // that moved keeps its place. The wall given is a copy of this one from before the change.
    void updateWallComponentOverrides(const KalDbWall* wallBefore);
    void updateWallComponentOverridesGeneral(bool startMoved, bool endMoved, double lengthBefore, double lengthAfter);
    std::unique_ptr<KalGePolyline2d> getComponentPline(int componentIndex, bool leftSide, const KalDbWallStyle& style,
                                                       double startParam, double endParam, double elevation) const;

    // Bodies and outlines (KalImpWallBodies.cpp, KalImpWallShrinkWrap.cpp); new bodies owned by the caller.
    [[nodiscard]] Hosk::ErrorStatus getComponentBodies(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                                       const KalWallBodySwitches& switches);
    [[nodiscard]] Hosk::ErrorStatus getShrinkWrapBody(Moldex::Body& body,
                                                      const KalWallShrinkWrapBodySwitches& switches);
    // Gives each edge of the body without a colour the marker of the first compound segment of the ring that
    // holds it seen from above (a vertical edge: that holds its foot), or 0.
    static void setGsMarkersOnBody(const KalGeRing& ring, Moldex::Body& body);
    // One body per usable interference record, in wall coordinates, with the record's shrink-wrap effect.
    void getInterferenceBodies(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                               std::vector<std::int32_t>& effects) const;
    // The walls this wall merges, and those that merge it, cut this wall's component bodies in place; a failed
    // cut keeps the body as it was and sets the status to eInvalidInput.
    void subtractDirectMergedWalls(std::vector<std::unique_ptr<Moldex::Body>>& bodies, const KalDbWallStyle& style,
                                   Hosk::ErrorStatus& status) const;
    void subtractIndirectMergedWalls(std::vector<std::unique_ptr<Moldex::Body>>& bodies, const KalDbWallStyle& style,
                                     Hosk::ErrorStatus& status) const;
    // A warning about one style component: the title resource formatted with the component's number and name.
    // Nothing without a style or for an index outside its components.
    void addWarningData(unsigned titleNumber, unsigned textNumber, const KalDbWallStyle* style,
                        int componentIndex) const;
    // A component whose plan outline crosses itself although both of its faces were cut at both ends.
    // Outlines and caps are in wall coordinates; graphToWall takes the cleanup graph's coordinates there; the
    // elevation counts from the wall's bottom. Any of the pointers may be null: nothing is told then, or, for
    // the caps and the ring, less is known.
    struct CompNotIntersect {
        const KalWallSection* section = nullptr;
        const KalDbWallStyle* style = nullptr;
        const KalGePolyline2d* twinPline = nullptr;
        const KalGePolyline2d* compPline = nullptr;
        const KalGePolyline2d* startCap = nullptr;
        const KalGePolyline2d* endCap = nullptr;
        const KalWallSectionComp* comp = nullptr;
        const KalWallSectionComp* twin = nullptr;
        double elevation = 0.0;
        ZyGeMatrix3d graphToWall;
        const KalGeRing* ring = nullptr;
    };
    // Tells why, by where the outline crosses itself (KalImpWallCleanupWarnings.cpp).
    void addWarningDataForCompNotIntersect(const CompNotIntersect& broken) const;
    [[nodiscard]] Hosk::ErrorStatus getWallShrinkWrap(KalGeProfile& profile, double cutElevation,
                                                      const KalWallShrinkWrapSwitches& switches);
    // The plan that the shrink-wrap outline at the elevation is made from, before the neighbours at the wall's
    // joints are merged into it, in own; true when every edge that the outline shows is a piece of an edge
    // shown there. The merges with the neighbours only split, hide and drop the wall's own edges, and the
    // neighbours' edges that they leave are hidden. False where the outline takes edges from elsewhere: the
    // true body cut, interference of the wall or of a neighbour, roof and floor lines, custom geometry,
    // modifiers and overrides, merged walls; and where the plan fails.
    bool getShrinkWrapOwnPlan(KalWallPlanSection& own, double cutElevation, const KalWallShrinkWrapSwitches& switches);
    // The other walls connected at the section's two joints, appended once each in the order of the joints'
    // connections.
    void getNeighboringWalls(const KalWallSection& section, std::vector<ZyDbObjectId>& neighbours) const;
    // The neighbours' own shrink-wrap outlines at the elevation, without their neighbours and interference,
    // in this wall's coordinates; a wall that does not open or fails gives none.
    void getNeighboringShrinkwrapProfiles(std::vector<std::unique_ptr<KalGeProfile>>& profiles,
                                          const std::vector<ZyDbObjectId>& neighbours, double cutElevation,
                                          bool displayEndcaps) const;
    // The outline merged with each neighbour outline in turn, so that its edges inside them are hidden; null
    // when a merge leaves nothing.
    static std::unique_ptr<KalGeProfile>
    mergeNeighboringShrinkwrapProfiles(std::unique_ptr<KalGeProfile> profile,
                                       const std::vector<std::unique_ptr<KalGeProfile>>& neighbours,
                                       const KalGeTol& tolerance);
    // The outline less the additive interference of the neighbours that this wall does not share, whose edges
    // it then hides; null when nothing is left.
    std::unique_ptr<KalGeProfile>
    subtractNeighboringAdditiveInterference(const std::vector<ZyDbObjectId>& neighbours, double lowerElevation,
                                            double upperElevation, const ZyGeMatrix3d& inverseEcs,
                                            bool alwaysCutBelowOpenings, bool alwaysCutBelowOpeningsAbove,
                                            std::unique_ptr<KalGeProfile> profile, const KalGeTol& tolerance) const;

    // Validation (KalImpWallValidation.cpp): brings the style-dependent data in line with a modified style.
    void validateWallStyleSpecificData();
    bool isAllSectionBad() const;
    // Where along the wall, near the world point, an opening may lie without reaching into the walls that
    // meet it: the opening path of the nearest of its cleanup sections, in world coordinates; null outside
    // every graph or where the meeting walls cover it all.
    std::unique_ptr<ZyGeCurve3d> getOpeningPath(const ZyGePoint3d& point) const;

    // The cleanup graph (KalImpWallSystem.cpp): the one of the wall's manager that holds the wall's sections;
    // for a wall that does not clean up, or that no graph holds, a temporary graph of this wall alone, given
    // to the caller in temporary. Null when the wall is no database wall. cleanupGraph takes the temporary
    // graph's sections out of the wall and deletes the graph; it leaves a graph of the manager alone.
    KalWallSystemGraph* getGraph(std::unique_ptr<KalWallSystemGraph>& temporary, const KalDbWallStyle& style);
    void cleanupGraph(std::unique_ptr<KalWallSystemGraph>& temporary);
    [[nodiscard]] Hosk::ErrorStatus getWallSections(std::vector<KalWallSection*>& sections) const;
    [[nodiscard]] Hosk::ErrorStatus getWallStartAndEndSection(KalWallSection*& start, KalWallSection*& end) const;
    bool hasOpeningsInJoint() const;

    // Curve helpers (KalImpWallCurveHelpers.cpp). A 2D curve lifted into the plane, transformed and brought
    // back; null for null.
    static std::unique_ptr<ZyGeCurve2d> transformCurve(const ZyGeCurve2d* curve, const ZyGeMatrix3d& transform);
    // Where the curve, extended beyond its start (or end), meets the other curve: a straight one as a ray from
    // its other end, a curved one as its full circle.
    static bool extendedIntersect(const ZyGeCurve2d& curve, bool atStart, const ZyGeCurve2d& other, ZyGePoint2d& first,
                                  ZyGePoint2d& second);
    // Whether a component override made the segment.
    static bool isOverrideSegment(const KalGeSegment2d* segment);

    // Base-library hooks.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    void enhancedReferenceMessage(int kind, ZyDbObjectId id) override;
    [[nodiscard]] Hosk::ErrorStatus verifyReferences(bool fixErrors) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    void parameterChanged(KalParamContainer& records) override;

protected:
    // The offset of the centre line between the faces, as calculateRightAndLeftOffsets gives them for the style
    // (the wall's own for null); 0 when the wall's own style does not open.
    double centerLineOffset(const KalDbWallStyle* style) const;
    // Records a change of one of the wall's parameters with the class of KalDbWall.
    void recordWallChange(Parameter parameter, std::int32_t flags = kAllChangeFlags) const;

private:
    void appendMergePartner(KalPlanProfileList& outlines, KalDbWall& other, double elevation, bool cacheResult,
                            bool merging, std::vector<ZyDbObjectId>* neighbourIds) const;
    // What the roof and floor lines cut the component bodies with; the openings are cut against the same.
    struct ClipBodies {
        std::unique_ptr<Moldex::Body> straight;
        std::unique_ptr<Moldex::Body> upper;
        std::unique_ptr<Moldex::Body> lower;
        // Set once a curved wall's bodies went through its clip bodies without a modeler error.
        bool arcClipped = false;
    };

    void initArrays();
    // Cuts the wall's openings out of the bodies, wrapped with their endcaps when asked, the endcaps trimmed by the
    // roof and floor clip bodies; a failure warns and becomes the status.
    void cutOpenings(std::vector<std::unique_ptr<Moldex::Body>>& bodies, bool applyEndcaps, const ClipBodies& clips,
                     Hosk::ErrorStatus& status) const;
    // The steps of the component bodies (KalImpWallBodies.cpp).
    [[nodiscard]] Hosk::ErrorStatus buildSingleBody(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                                    const KalDbWallStyle& style, const std::vector<int>& replaced);
    [[nodiscard]] Hosk::ErrorStatus buildComponentBodies(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                                         const KalDbWallStyle& style, const std::vector<int>& replaced,
                                                         const KalWallBodySwitches& switches, ZyDbDatabase* drawing);
    void applyRoofFloorLines(std::vector<std::unique_ptr<Moldex::Body>>& bodies, const KalDbWallStyle& style,
                             double deviation, int maxFacets, ClipBodies& clips, Hosk::ErrorStatus& status) const;
    void applyCustomGeometry(std::vector<std::unique_ptr<Moldex::Body>>& bodies, const KalDbWallStyle& style,
                             std::int32_t stage, Hosk::ErrorStatus& status) const;
    // An opening that a record names cuts its own body too: it is united into the record's body.
    void addOpeningCutBody(const KalWallInterference& record, Moldex::Body& body) const;
    void subtractMergedWall(std::vector<std::unique_ptr<Moldex::Body>>& bodies, const KalDbWallStyle& style,
                            KalDbWall& other, bool strictlyHigher, Hosk::ErrorStatus& status) const;
    // A warning of the wall, with the title, text and optional help identifier given.
    void addWallWarning(const std::vector<std::wstring>& texts) const;
    [[nodiscard]] Hosk::ErrorStatus setCutLine(std::unique_ptr<KalWallCutLine>& target,
                                               std::unique_ptr<KalWallCutLine>& line, std::int32_t lineType);
    // Deletes an element of one of the arrays after the write assertion and the change record.
    [[nodiscard]] Hosk::ErrorStatus deleteRecordAt(KalImpArray& array, int index, Parameter parameter);
    // The radius of the first cleanup-radius override at the end, or the wall's own.
    double cleanupRadiusAt(EndLocation end) const;
    ZyDbObjectId endcapStyleIdAt(EndLocation end, const KalDbWallStyle* style) const;

    // Stored.
    ZyDbObjectId m_styleId;
    ZyDbObjectId m_cleanupGroupDefId;
    double m_baseHeight = kDefaultBaseHeight;
    double m_justificationValue = kStyleFacesValue;
    double m_instanceWidth = kDefaultInstanceWidth;
    std::unique_ptr<KalWallCutLine> m_floorLine;
    std::unique_ptr<KalWallCutLine> m_roofLine;
    KalImpArray m_modifiers{L"KAL_WALL_MODIFIERS"};
    KalImpArray m_compOverrides{L"KAL_WALL_COMP_OVERRIDES"};
    KalImpArray m_styleOverrides{L"KAL_WALLSTYLE_OVERRIDES"};
    KalImpArray m_interference{L"KAL_WALL_INTERFERENCE"};
    KalImpArray m_mergers{L"KAL_WALL_MERGERS"};
    KalImpArray m_customGeometry{L"KAL_WALL_CUSTOM_GEOMETRY"};
    std::uint16_t m_flags = kDefaultFlags;
    double m_cleanupRadius = kDefaultCleanupRadius;

    // Transient: never filed and not copied.
    KalDbWallStyle* m_openStyle = nullptr;
    // The open style is the relation graph's undo object, which the wall must not close.
    bool m_openStyleBorrowed = false;
    bool m_oneTimeNoWsmUpdate = false;
    bool m_styleDataToValidate = false;
    bool m_keepCaches = false;
    bool m_requiresInitialProcessing = false;
    ZyDbObjectId m_previousStyleId;
    KalRefPtr<KalWallGraphicsCacheData> m_graphicsCache;
    std::vector<KalWallSection*> m_sections;
    KalWsm* m_wallSystemManager = nullptr;
    KalWallSystemGraph* m_wallSystemGraph = nullptr;
    ZyDbObjectId m_substituteCleanupGroupDefId;
    ZyDbObjectId m_substituteOwnerBlockId;
    ZyDbObjectId m_currentBlockRefId;
    ZyGeMatrix3d m_placementTransform;
    std::vector<ZyDbObjectId> m_blockRefPath;
    double m_lowestHeight = std::numeric_limits<double>::lowest();
    double m_highestHeight = std::numeric_limits<double>::max();
    // Filled by queries on a wall open for read.
    mutable std::map<std::int32_t, std::unique_ptr<ZyGeCurve2d>> m_compCurvesCache;
    mutable std::unique_ptr<KalGeProfile> m_roofFloorProfile;
};

// The block references through which the stream draws the entity at hand, outermost first: those of its
// viewport's draw context; nothing for a null stream or one that draws through no viewport.
void getWallBlockRefPathFromStream(const KalStreamHosk* stream, std::vector<ZyDbObjectId>& path);
