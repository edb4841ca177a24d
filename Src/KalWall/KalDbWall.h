// The wall as the drawing stores it ("KAL_WALL"): the database object over a straight (KalImpWallLinear) or
// curved (KalImpWallArc) implementation, which holds all the wall's data and computes its geometry.
//
// The wall takes part in the drawing's life: a new or modified wall that closes is handed to the drawing's
// wall system manager for cleanup, unless one of its marks or the editor holds it back; messages of its style,
// its modifier styles and its openings decide whether it is modified or only drawn again. Openings, spaces,
// dimensions, sections, railings and the displays read walls through this class.
#pragma once

#include "KalWall/KalImpWall.h"

#include "Objects/KalDbGeo.h"
#include "Objects/KalDbRegistration.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"

#include <memory>
#include <vector>

class KalImpWallArc;
class KalImpWallLinear;
class ZyGeCircArc3d;
class ZyGeLineSeg3d;

class KalDbWall : public KalDbGeo {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWall);

    // The parameters that the database wall records with its own class.
    enum Parameter : std::int32_t {
        kImplementationReplacedParam = 1,
        kInterferenceParam = 7,
        kModifiersParam = 9,
        kSweepRemovedParam = 10,
        kBodyModifierRemovedParam = 11,
        kMergedWallsParam = 13,
        kCompOverridesParam = 16,
    };

    // A straight wall from (0, 0, 0) to (1, 0, 0) with normal +Z.
    KalDbWall();
    // No implementation: the caller sets one.
    explicit KalDbWall(bool noImplementation);
    ~KalDbWall() override;

    KalImpWall* wallImp() { return impAs<KalImpWall>(); }
    const KalImpWall* wallImp() const { return impAs<KalImpWall>(); }

    // Geometry edits (KalDbWallGeometry.cpp). Setting a curved wall from points, or a straight wall from an
    // arc, exchanges the implementation, keeping its data but not its component overrides.
    [[nodiscard]] Hosk::ErrorStatus set(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGeVector3d& normal);
    [[nodiscard]] Hosk::ErrorStatus set(const ZyGeLineSeg3d& segment, const ZyGeVector3d& normal);
    [[nodiscard]] Hosk::ErrorStatus set(const ZyGeCircArc3d& arc, const ZyGeVector3d& normal);
    // Along the arc through three points; nothing for a start equal to the end or to the middle.
    void set(const ZyGePoint3d& start, const ZyGePoint3d& middle, const ZyGePoint3d& end, const ZyGeVector3d& normal);
    // eNotApplicable for a straight wall, eInvalidInput for a radius of 0 or less, eOutOfRange when the
    // radius cannot keep both ends or the arc would degenerate.
    [[nodiscard]] Hosk::ErrorStatus setRadius(double radius, bool keepEndPoints);
    // The wall runs the other way, with everything tied to its start and end.
    void reverseParams();

    bool isArcWall() const { return wallType() == KalImpWall::kCurvedWall; }
    KalImpWall::WallType wallType() const { return wallImp()->wallType(); }

    // Forwarded to the implementation.
    KalDbWallStyle* openWallStyle() { return wallImp()->openWallStyle(); }
    void closeWallStyle() { wallImp()->closeWallStyle(); }
    ZyDbObjectId cleanupGroupDefId() const { return wallImp()->cleanupGroupDefId(); }
    [[nodiscard]] Hosk::ErrorStatus setCleanupGroupDefId(ZyDbObjectId id, bool recordChange = true)
    {
        return wallImp()->setCleanupGroupDefId(id, recordChange);
    }
    ZyDbObjectId startingEndcapStyleId(const KalDbWallStyle* style) const
    {
        return wallImp()->startingEndcapStyleId(style);
    }
    ZyDbObjectId endingEndcapStyleId(const KalDbWallStyle* style) const
    {
        return wallImp()->endingEndcapStyleId(style);
    }
    double baseHeight() const { return wallImp()->baseHeight(); }
    [[nodiscard]] Hosk::ErrorStatus setBaseHeight(double height) { return wallImp()->setBaseHeight(height); }
    double instanceWidth() const { return wallImp()->instanceWidth(); }
    [[nodiscard]] Hosk::ErrorStatus setInstanceWidth(double width) { return wallImp()->setInstanceWidth(width); }
    double width() const { return wallImp()->width(); }
    double widthAtElevation(double elevation) const { return wallImp()->widthAtElevation(elevation); }
    void getMinAndMaxHeight(double& lowest, double& highest) const { wallImp()->getMinAndMaxHeight(lowest, highest); }
    double bottomElevation() const { return wallImp()->bottomElevation(); }
    void getElevationsAtParam(const ZyGeCurve2d& curve, double param, double& bottom, double& top, bool takeExtreme,
                              bool takeLast) const
    {
        wallImp()->getElevationsAtParam(curve, param, bottom, top, takeExtreme, takeLast);
    }
    KalImpWall::JustificationType justificationType() const { return wallImp()->justificationType(); }
    [[nodiscard]] Hosk::ErrorStatus setJustificationType(std::int32_t type)
    {
        return wallImp()->setJustificationType(type);
    }
    double justificationValue() const { return wallImp()->justificationValue(); }
    void calculateRightAndLeftOffsets(const KalDbWallStyle& style, double& right, double& left) const
    {
        wallImp()->calculateRightAndLeftOffsets(style, right, left);
    }
    double getCompOffsetDistToCenterCurve(const KalDbWallStyle& style, int componentIndex, bool leftSide) const
    {
        return wallImp()->getCompOffsetDistToCenterCurve(style, componentIndex, leftSide);
    }
    std::unique_ptr<ZyGeCurve3d> baseCurve(bool local = false) const { return wallImp()->baseCurve(local); }
    std::unique_ptr<ZyGeCurve3d> centerCurve(const KalDbWallStyle* style) const
    {
        return wallImp()->centerCurve(style);
    }
    std::unique_ptr<ZyGeCurve2d> ecsCenterCurve(const KalDbWallStyle& style) const
    {
        return wallImp()->ecsCenterCurve(style);
    }
    std::unique_ptr<ZyGeCurve2d> getOffsetBaseCurve(double offset) const
    {
        return wallImp()->getOffsetBaseCurve(offset);
    }
    ZyGePoint3d startPoint() const { return wallImp()->startPoint(); }
    ZyGePoint3d endPoint() const { return wallImp()->endPoint(); }
    ZyGePoint3d midPoint() const { return wallImp()->midPoint(); }
    double length() const { return wallImp()->length(); }
    [[nodiscard]] Hosk::ErrorStatus area(KalImpWall::WallSide side, double& result, bool withOpenings) const
    {
        return wallImp()->area(side, result, withOpenings);
    }
    KalWallCutLine* roofLine() const { return wallImp()->roofLine(); }
    [[nodiscard]] Hosk::ErrorStatus setRoofLine(std::unique_ptr<KalWallCutLine>& line)
    {
        return wallImp()->setRoofLine(line);
    }
    KalWallCutLine* floorLine() const { return wallImp()->floorLine(); }
    [[nodiscard]] Hosk::ErrorStatus setFloorLine(std::unique_ptr<KalWallCutLine>& line)
    {
        return wallImp()->setFloorLine(line);
    }
    double cleanupRadius() const { return wallImp()->cleanupRadius(); }
    double startCleanupRadius() const { return wallImp()->startCleanupRadius(); }
    double endCleanupRadius() const { return wallImp()->endCleanupRadius(); }
    [[nodiscard]] Hosk::ErrorStatus setCleanupRadius(double radius) { return wallImp()->setCleanupRadius(radius); }
    bool dontCleanup() const { return wallImp()->dontCleanup(); }
    [[nodiscard]] Hosk::ErrorStatus setDontCleanup(bool dontCleanup) { return wallImp()->setDontCleanup(dontCleanup); }
    bool useJustificationLineForCleanups() const { return wallImp()->useJustificationLineForCleanups(); }
    [[nodiscard]] Hosk::ErrorStatus setUseJustificationLineForCleanups(bool use)
    {
        return wallImp()->setUseJustificationLineForCleanups(use);
    }

    // The owned arrays. Removals by index assert write, record the wall's parameter and delete the entry.
    int wallModifierCount() const { return wallImp()->wallModifierCount(); }
    KalWallModifier* getWallModifierAt(int index) const { return wallImp()->getWallModifierAt(index); }
    [[nodiscard]] Hosk::ErrorStatus addWallModifier(std::unique_ptr<KalWallModifier>& modifier)
    {
        return wallImp()->addWallModifier(modifier);
    }
    [[nodiscard]] Hosk::ErrorStatus removeWallModifierAt(int index);
    int wallStyleOverrideCount() const { return wallImp()->wallStyleOverrideCount(); }
    KalWallStyleOverride* getWallStyleOverrideAt(int index) const { return wallImp()->getWallStyleOverrideAt(index); }
    [[nodiscard]] Hosk::ErrorStatus addWallStyleOverride(std::unique_ptr<KalWallStyleOverride>& styleOverride)
    {
        return wallImp()->addWallStyleOverride(styleOverride);
    }
    [[nodiscard]] Hosk::ErrorStatus removeWallStyleOverrideAt(int index)
    {
        return wallImp()->deleteWallStyleOverrideAt(index);
    }
    int interferingEntityCount() const { return wallImp()->interferingEntityCount(); }
    KalWallInterference* getInterferingEntityAt(int index) const { return wallImp()->getInterferingEntityAt(index); }
    [[nodiscard]] Hosk::ErrorStatus addInterferingEntity(std::unique_ptr<KalWallInterference>& record)
    {
        return wallImp()->addInterferingEntity(record);
    }
    [[nodiscard]] Hosk::ErrorStatus removeInterferingEntity(ZyDbObjectId entityId,
                                                            const std::vector<ZyDbObjectId>& blockRefPath)
    {
        return wallImp()->removeInterferingEntity(entityId, blockRefPath);
    }
    [[nodiscard]] Hosk::ErrorStatus removeInterferingEntityAt(int index);
    int mergedWallCount() const { return wallImp()->mergedWallCount(); }
    KalWallMergeInfo* getMergedWallAt(int index) const { return wallImp()->getMergedWallAt(index); }
    [[nodiscard]] Hosk::ErrorStatus addMergedWall(std::unique_ptr<KalWallMergeInfo>& record)
    {
        return wallImp()->addMergedWall(record);
    }
    [[nodiscard]] Hosk::ErrorStatus removeMergedWall(ZyDbObjectId wallId)
    {
        return wallImp()->removeMergedWall(wallId);
    }
    [[nodiscard]] Hosk::ErrorStatus removeMergedWallAt(int index);
    int wallCompOverrideCount() const { return wallImp()->wallCompOverrideCount(); }
    KalWallCompOverride* getWallCompOverrideAt(int index) const { return wallImp()->getWallCompOverrideAt(index); }
    KalWallCompOverride* getWallCompOverrideByWcoId(std::int32_t wcoId, int& index) const
    {
        return wallImp()->getWallCompOverrideByWcoId(wcoId, index);
    }
    [[nodiscard]] Hosk::ErrorStatus addWallCompOverride(std::unique_ptr<KalWallCompOverride>& compOverride)
    {
        return wallImp()->addWallCompOverride(compOverride);
    }
    [[nodiscard]] Hosk::ErrorStatus removeWallCompOverrideAt(int index);
    [[nodiscard]] Hosk::ErrorStatus removeAllWallCompOverrides() { return wallImp()->removeAllWallCompOverrides(); }
    int customGeometryCount() const { return wallImp()->customGeometryCount(); }
    KalWallCustomGeometry* getCustomGeometryComponent(int index) const
    {
        return wallImp()->getCustomGeometryComponent(index);
    }
    [[nodiscard]] Hosk::ErrorStatus addCustomGeometryComponent(std::unique_ptr<KalWallCustomGeometry>& record)
    {
        return wallImp()->addCustomGeometryComponent(record);
    }
    [[nodiscard]] Hosk::ErrorStatus removeCustomGeometryComponentAt(int index)
    {
        return wallImp()->removeCustomGeometryComponentAt(index);
    }

    // Components, plan and bodies; the plan views ask for neither merged components nor the in-place editor
    // mode, which getPlanViewForInPlaceEditor alone turns on.
    std::unique_ptr<KalGePolyline2d> getComponentPline(int componentIndex, bool leftSide, const KalDbWallStyle& style,
                                                       double startParam, double endParam, double elevation) const
    {
        return wallImp()->getComponentPline(componentIndex, leftSide, style, startParam, endParam, elevation);
    }
    void getActualHeightVariations(ZyGeDoubleArray& heights) const { wallImp()->getActualHeightVariations(heights); }
    void getDefinedHeightVariations(ZyGeDoubleArray& heights, const KalDbWallStyle& style) const
    {
        wallImp()->getDefinedHeightVariations(heights, style);
    }
    std::int32_t getOverlapRelationship(const KalDbWall* other) const
    {
        return wallImp()->getOverlapRelationship(other);
    }
    [[nodiscard]] Hosk::ErrorStatus autoSnapBaseline(double tolerance)
    {
        return wallImp()->autoSnapBaseline(tolerance);
    }
    bool getComponentPriorities(int componentIndex, int& startPriority, int& endPriority, int& middlePriority,
                                const KalDbWallStyle* style) const
    {
        return wallImp()->getComponentPriorities(componentIndex, startPriority, endPriority, middlePriority, style);
    }
    std::unique_ptr<ZyGeCurve2d> getWallCompCurveInECS(std::uint16_t componentId, bool leftSide) const
    {
        return wallImp()->getWallCompCurveInECS(componentId, leftSide);
    }
    [[nodiscard]] Hosk::ErrorStatus getWallPlanView(KalWallPlanSection& section, double elevation,
                                                    double cutPlaneElevation, KalWallPlanSwitches switches,
                                                    KalGeProfile* failedCleanups)
    {
        switches.mergeComponents = false;
        switches.inPlaceEditorMode = false;
        return wallImp()->getWallPlanView(section, elevation, cutPlaneElevation, switches, nullptr, failedCleanups);
    }
    [[nodiscard]] Hosk::ErrorStatus getPlanViewForInPlaceEditor(KalWallPlanSection& section, double elevation,
                                                                double cutPlaneElevation)
    {
        KalWallPlanSwitches switches;
        switches.inPlaceEditorMode = true;
        return wallImp()->getWallPlanView(section, elevation, cutPlaneElevation, switches, nullptr, nullptr);
    }
    [[nodiscard]] Hosk::ErrorStatus getWallShrinkWrap(KalGeProfile& profile, double cutElevation,
                                                      KalWallShrinkWrapSwitches switches)
    {
        switches.collectNeighbours = true;
        return wallImp()->getWallShrinkWrap(profile, cutElevation, switches);
    }
    [[nodiscard]] Hosk::ErrorStatus getComponentBodies(std::vector<std::unique_ptr<Moldex::Body>>& bodies,
                                                       KalWallBodySwitches switches)
    {
        switches.mergeComponents = false;
        return wallImp()->getComponentBodies(bodies, switches);
    }
    [[nodiscard]] Hosk::ErrorStatus getShrinkWrapBody(Moldex::Body& body, const KalWallShrinkWrapBodySwitches& switches)
    {
        return wallImp()->getShrinkWrapBody(body, switches);
    }
    [[nodiscard]] Hosk::ErrorStatus getWallSections(std::vector<KalWallSection*>& sections) const
    {
        return wallImp()->getWallSections(sections);
    }

    // The wall system.
    KalWsm* wallSystemManager() const { return wallImp()->wallSystemManager(); }
    void setWallSystemManager(KalWsm* manager) { wallImp()->setWallSystemManager(manager); }
    KalWallSystemGraph* wallSystemGraph() const { return wallImp()->wallSystemGraph(); }
    void setWallSystemGraph(KalWallSystemGraph* graph) { wallImp()->setWallSystemGraph(graph); }
    std::vector<ZyDbObjectId> transientBlockRefPath() const { return wallImp()->blockRefPath(); }
    void setTransientBlockRefPath(std::vector<ZyDbObjectId> path) { wallImp()->setBlockRefPath(std::move(path)); }
    // Sets the one-time no-wall-system-update mark and the keep-caches mark together.
    void setOneTimeNoWsmUpdate(bool set);
    // Kept for callers of an older interface: the fixed behaviour is always on.
    void setUseXrefWallCleanUpFix(bool) {}
    bool useXrefWallCleanUpFix() const { return true; }

    std::unique_ptr<ZyGeCurve3d> getOpeningPath(const ZyGePoint3d& point) const
    {
        return wallImp()->getOpeningPath(point);
    }
    // The ids of the doors, windows, openings and window assemblies anchored to the wall, and with
    // includeCornerWindows the corner windows of its neighbours that turn onto it.
    void getOpeningsFor(std::vector<ZyDbObjectId>& ids, bool includeCornerWindows) const;
    // For a wall of a reference drawing: pre-multiplies the transform by the placements, outermost last, that
    // bring it into the host drawing. eNoDatabaseOrParent for a wall in no drawing, eNotApplicable for one of
    // the host drawing, eInvalidInput when a reference or record on the way is missing.
    [[nodiscard]] Hosk::ErrorStatus getNestedWallInsertTransformation(const ZyDbDatabase* hostDrawing,
                                                                      ZyGeMatrix3d& transform) const;
    // The layer key of walls.
    const wchar_t* getLayerKey(std::wstring& key) const;

    // Entity and curve interface.
    [[nodiscard]] Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const override;
    [[nodiscard]] Hosk::ErrorStatus setLocalExtents(const ZyDbExtents& extents, std::uint32_t options) override;
    std::unique_ptr<ZyGeCurve3d> getBaseCurve() const override { return baseCurve(false); }
    [[nodiscard]] Hosk::ErrorStatus getPlane(ZyGePlane& plane, ZyDb::Planarity& planarity) const override;
    // The class identifier of walls, derived once from the name "KalWall" in the entity form.
    [[nodiscard]] Hosk::ErrorStatus subGetClassID(KalClassGuid& id) const override;
    [[nodiscard]] Hosk::ErrorStatus getStartPoint(ZyGePoint3d& point) const override;
    [[nodiscard]] Hosk::ErrorStatus getEndPoint(ZyGePoint3d& point) const override;
    [[nodiscard]] Hosk::ErrorStatus getOffsetCurves(double distance, EntityList& offsetCurves) const override;
    [[nodiscard]] Hosk::ErrorStatus getSplitCurves(const std::vector<double>& params,
                                                   EntityList& pieces) const override;
    [[nodiscard]] Hosk::ErrorStatus getSplitCurves(const std::vector<ZyGePoint3d>& points,
                                                   EntityList& pieces) const override;
    [[nodiscard]] Hosk::ErrorStatus extend(double newParam) override;
    [[nodiscard]] Hosk::ErrorStatus extend(bool extendStart, const ZyGePoint3d& toPoint) override;
    void clearRegenCache() override;

    // Life in the drawing (KalDbWallLifecycle.cpp).
    // Whether a close hands the wall to the wall system manager: not while the wall waits for the open-time
    // cleanup, carries the one-time mark, is held back by the editor or made from an older object kind.
    bool handsOffToWallSystem() const;
    void message(int kind, const ZyDbObject* sender, int relationKind) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    void recordForRegen() override;
    void owneeModified(const ZyDbObject* ownee) override;
    void owneeErased(const ZyDbObject* ownee, bool erasing) override;
    void addPersistentReactor(ZyDbObjectId reactorId) override;
    [[nodiscard]] Hosk::ErrorStatus removePersistentReactor(ZyDbObjectId reactorId) override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void subClose() override;
    // The replacing wall takes over this wall's place in the cleanup: its manager, its graph and its sections,
    // which go on naming the id that the replacement takes. This wall keeps none, so that neither of the two
    // holds sections the other's commit may delete.
    [[nodiscard]] Hosk::ErrorStatus subHandOverTo(ZyDbObject* newObject) override;
    [[nodiscard]] Hosk::ErrorStatus postOverridesPmfInFields(ZyDbPmfFiler* filer) override;
    // Straight and curved walls exchange their implementation's class, so a reader accepts either.
    const ZyRxClass* implementationKind() const override { return KalImpWall::desc(); }

private:
    // Replaces the implementation by one of the other shape, which takes over the old one's data and wall
    // system bookkeeping but not its component overrides.
    void exchangeImplementation(std::unique_ptr<KalImpWall> replacement);
};
