// The transient cleanup graph in which walls meet. Each wall is cut into sections (the edges) where it
// crosses or touches other walls; the ends of the sections meet in joints (the nodes), where the walls'
// components are cleaned up against each other by the cleanup pass. The graph owns its sections and joints
// and is never stored: it is rebuilt from the walls after a drawing is read.
//
// Graph coordinates: the graph matrix maps the graph plane's origin and axes onto the world's; section
// curves, joint locations and directions are 2D points and vectors in that system, elevations stay world Z.
// Results follow the order in which sections and joints were made (their sequence numbers), never addresses.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGeArrays.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint2d.h"

#include "KalWallCleanup/KalWallGraphIndex.h"

#include "Profiles/KalGeBoundBox.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class KalDbWall;
class KalDbWallStyle;
class KalSectionCompSet;
class KalWallJoint;
class KalWallSection;
class ZyDbDatabase;
class ZyGeCurve2d;

class KalWallSystemGraph {
public:
    KalWallSystemGraph(const ZyGePlane& plane, ZyDbDatabase* database, ZyDbObjectId ownerBlockId,
                       ZyDbObjectId cleanupGroupDefId, ZyDbObjectId topLevelReferenceId);
    KalWallSystemGraph(const KalWallSystemGraph&) = delete;
    KalWallSystemGraph& operator=(const KalWallSystemGraph&) = delete;
    virtual ~KalWallSystemGraph();

    // Rises with every change of the graph's sections, joints and cleanups, so that what was worked out from
    // them can tell whether it still holds. The values come from one sequence for all graphs, so a graph made
    // where another was destroyed never repeats a count that was kept for the other.
    std::uint64_t changeCount() const { return m_changeCount; }
    void noteChange() { m_changeCount = nextChangeStamp(); }
    // Whether every height range of the graph's cleanups (of the solutions, the component sets and the
    // component joints) holds alike at both elevations: whatever the cleanups give at one they give at the other.
    bool sameHeightRangesAt(double first, double second) const;

    Hosk::ErrorStatus setNotifyForRedraw(bool notify);
    bool notifyForRedraw() const { return m_notifyForRedraw; }

    // Walls: passed open at least for read, with their style open for read.
    void addWallToGraph(KalDbWall& wall, const KalDbWallStyle& style);
    void addWallFromHostDbToGraph(KalDbWall& wall, const KalDbWallStyle& style);
    void updateWallInGraph(KalDbWall& wall, const KalDbWallStyle& style);
    bool removeWallFromGraph(KalDbWall& wall, bool reAdd);
    bool removeWallFromGraph(ZyDbObjectId wallId, bool reAdd);
    void removeAllWallsFromGraph();
    // Forget the placements of walls of a reference drawing: all of those of the drawing whose reference
    // block is given, or those seen through the block reference (the null id: sections of the graph's own
    // drawing).
    void removeAllReferencesToXrefBlockId(ZyDbObjectId xrefBlockId);
    void removeAllReferencesForTopLevelReference(ZyDbObjectId blockId, ZyDbObjectId blockReferenceId);
    void removeSectionFromGraph(KalWallSection* section, bool removeEmptyJoints, bool recordWallsToReAdd);
    void removeSectionFromWallAndGraph(KalWallSection* section, bool removeEmptyJoints, bool recordWallsToReAdd)
    {
        removeSectionFromGraph(section, removeEmptyJoints, recordWallsToReAdd);
    }
    void removeJointFromGraph(KalWallJoint* joint);
    // Joins the pieces at a joint that only splits one wall, or walls that lie along one another and run on
    // through it (KalWallJoint::onlyPassesWallsLyingAlongOneAnother); false when it is of another kind.
    bool removeExtraJointFromGraph(KalWallJoint* joint);
    KalWallSection* combineWallSections(KalWallSection* first, KalWallSection* second);
    void splitSection(KalWallSection* section, const ZyGePoint2d& point, KalWallJoint* joint);
    void splitSection(KalWallSection* section, const ZyGePoint2d& first, const ZyGePoint2d& second);
    void intersectSectionsWithNewJoint(KalWallJoint* joint, const KalWallSection* section);
    KalWallJoint* jointAtLocation(const ZyGePoint2d& point, double low, double high) const;
    KalWallJoint* jointAtLocation(const ZyGePoint2d& point, double low, double high,
                                  std::vector<KalWallJoint*>& others) const;
    KalWallJoint* insertJoint(const ZyGePoint2d& point, const KalWallSection* section, double radius, bool merge);
    void getWallSections(const KalDbWall& wall, std::vector<KalWallSection*>& sections) const;
    void getWallJoints(const KalDbWall& wall, std::vector<KalWallJoint*>& joints) const;

    // One section of the wall between two parameters of its cleanup curve (see KalWallSectionBuilder.cpp).
    KalWallSection* addWallSection(KalDbWall& wall, const KalDbWallStyle& style, const ZyGeCurve2d& curve,
                                   double startParam, double endParam, bool cleanup, KalWallJoint* startJoint,
                                   KalWallJoint* endJoint, bool startOfMainWall, bool endOfMainWall);
    // Records in the set the openings that cut the section at the elevation (graph coordinates), as pairs of
    // parameters of the section's base curve. ecsCurve is the wall's centre curve in its own coordinates,
    // startParam and endParam the section's span on it, toGraph the matrix from the wall's coordinates.
    void setOpeningParamsInCompSet(const KalDbWall& wall, const KalDbWallStyle& style, const ZyGeCurve2d& ecsCurve,
                                   const ZyGeCurve2d& baseCurve, double elevation, double startParam, double endParam,
                                   const ZyGeMatrix3d& toGraph, KalSectionCompSet& set) const;
    // Adds the bottoms and tops of the wall's openings near either end of the section to the heights, so that
    // its component sets break there, while the graph gives openings priority at joints for this wall.
    void getSectionOpeningHeightVariations(const KalDbWall& wall, double startParam, double endParam,
                                           const KalWallJoint* startJoint, const KalWallJoint* endJoint,
                                           const KalDbWallStyle& style, bool doorOrWindowCut,
                                           ZyGeDoubleArray& heights) const;
    static void appendPolylineExtensions(class KalGePolyline2d& polyline, const class ZyGeVector2d& startDirection,
                                         const ZyGeVector2d& endDirection, double startLength, double endLength,
                                         std::int32_t marker, std::int32_t position);

    // The cleanup pass (KalWallGraphCleanup.cpp).
    void cleanupDirtyJoints(bool regen, bool record);
    void markBadSectionJointsDirty();
    void regenWallsAndBlockReferencesAfterUndo(std::vector<ZyDbObjectId>& ids);
    // Rebuilds a wall that gave way at a joint for its openings, with the graph marked as doing so for the
    // while; a wall without such openings is left alone.
    void updateWallForOpeningCleanup(KalDbWall& wall, const KalDbWallStyle& style);
    // After a drawing is read: builds again every wall of the drawing whose openings reach into a joint, with
    // its sets broken at the openings' heights.
    void rebuildWallsWithOpeningsInJointsAfterRead();
    bool openingCleanupUpdate() const { return m_openingCleanupUpdate; }
    // Makes the walls of the list that are joined end to end in chains (joints of two) all run the same way,
    // walking from each free end and reversing every wall that runs against the walk.
    void reviseWallsDirection(const std::vector<ZyDbObjectId>& ids);
    Hosk::ErrorStatus reviseWallsDirectionFromWall(ZyDbObjectId wallId, bool fromStart,
                                                   const std::vector<ZyDbObjectId>& ids,
                                                   std::vector<ZyDbObjectId>& visited);

    // Read by the manager.
    KalWallSection* section(int index) const { return m_sections[static_cast<std::size_t>(index)].get(); }
    int jointCount() const { return static_cast<int>(m_joints.size()); }
    KalWallJoint* joint(int index) const { return m_joints[static_cast<std::size_t>(index)].get(); }
    int sectionCount() const { return static_cast<int>(m_sections.size()); }
    ZyDbObjectId ownerBlockId() const { return m_ownerBlockId; }
    ZyDbObjectId cleanupGroupDefId() const { return m_cleanupGroupDefId; }
    ZyDbObjectId topLevelReferenceId() const { return m_topLevelReferenceId; }
    const ZyGePlane& plane() const { return m_plane; }
    const ZyGeMatrix3d& graphMatrix() const { return m_graphMatrix; }
    const ZyGeMatrix3d& inverseGraphMatrix() const { return m_inverseGraphMatrix; }
    ZyDbDatabase* database() const { return m_database; }
    bool regenerationInProgress() const { return m_regenerationInProgress; }
    std::vector<ZyDbObjectId>& wallsToRegenerate() { return m_wallsToRegenerate; }
    std::vector<ZyDbObjectId>& wallsToReAdd() { return m_wallsToReAdd; }
    std::vector<ZyDbObjectId>& openingPriorityWalls() { return m_openingPriorityWalls; }
    // Appends the id unless it is there already.
    static void appendOnce(std::vector<ZyDbObjectId>& ids, ZyDbObjectId id);
    // The walls that the wall's merge records name, in order; such walls never clean up with it.
    static std::vector<ZyDbObjectId> mergedWallIdsOf(const KalDbWall& wall);
    // The style component ids whose geometry the wall's custom geometry replaces.
    static std::vector<std::uint16_t> replacedComponentIdsOf(const KalDbWall& wall);

    // Whether the joint is one of the graph's.
    bool hasJoint(const KalWallJoint* joint) const;
    // Told by a joint of the graph whenever its box, its connections or its dirty mark change, and by a section
    // whenever its box changes, so that the graph's look-ups stay exact.
    void jointChanged(KalWallJoint& joint);
    void sectionBoxChanged(const KalWallSection& section);
    // The joints whose reach may hold a point of the box (everything that containsPoint or a box test can
    // accept), in the order they were made; and the same for the sections' boxes, only those made after the
    // given sequence number.
    void jointsNear(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum, std::vector<KalWallJoint*>& joints) const;
    void sectionsNear(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum, std::vector<KalWallSection*>& sections,
                      std::uint64_t after = 0) const;

private:
    // Joins the two sections at each joint, named by sequence number, that now only splits one wall which the
    // wall about to be added again runs along through the joint.
    void joinJointsThatTheWallRunsAlong(const KalDbWall& wall, const std::set<std::uint64_t>& sequences);
    // Joins each wall's two pieces at a joint that two walls lying along one another only run on through,
    // the earlier wall first; false when a join failed.
    bool joinWallsRunningAlongThrough(KalWallJoint* joint);
    // The wall's justification line in graph coordinates; null without a curve.
    std::unique_ptr<ZyGeCurve2d> cleanupCurve(const KalDbWall& wall) const;
    void intersectNewWallWithCurrentJoints(const ZyGeCurve2d& curve, const KalGeBoundBox3d& box,
                                           ZyGeDoubleArray& params, std::vector<KalWallJoint*>& touched,
                                           const std::vector<ZyDbObjectId>& mergedIds, ZyDbObjectId wallId);
    void intersectNewWallWithCurrentSections(const ZyGeCurve2d& curve, const KalGeBoundBox3d& box,
                                             ZyGeDoubleArray& params, std::vector<KalWallJoint*>& touched,
                                             const std::vector<ZyDbObjectId>& mergedIds, const KalDbWall& wall);
    bool intersectSectionWithCurve(KalWallSection* section, const ZyGeCurve2d& curve, ZyGeDoubleArray& params,
                                   const std::vector<KalWallJoint*>& touched);
    // One piece of a section being rebuilt: its parameters and the joints given for its ends.
    struct Piece {
        double from = 0.0;
        double to = 0.0;
        KalWallJoint* startJoint = nullptr;
        KalWallJoint* endJoint = nullptr;
        bool startOfMain = false;
        bool endOfMain = false;
    };
    // Replaces the section by the pieces, rebuilt from its wall with the section's placement; false, and the
    // section kept, when the wall or its style does not open.
    using PieceMaker = std::function<std::vector<Piece>(const ZyGeCurve2d& curve)>;
    std::vector<KalWallSection*> rebuildSections(KalWallSection* first, KalWallSection* second,
                                                 const PieceMaker& makePieces, bool& rebuilt);
    // A point at which a section is cut, and the joint at which its pieces meet there (null for none).
    struct Cut {
        ZyGePoint2d point;
        KalWallJoint* joint = nullptr;
    };
    // Replaces the section by its pieces between the cuts, taken in their order along the wall; the first and
    // the last piece keep the section's joints and main-wall ends.
    void cutSection(KalWallSection* section, std::vector<Cut> cuts);
    std::vector<KalWallSection*> sectionsFor(const KalDbWall& wall) const;
    // Give the new section or joint the next sequence number and take it into the graph.
    void appendSection(std::unique_ptr<KalWallSection> section);
    void appendJoint(std::unique_ptr<KalWallJoint> joint);
    std::unique_ptr<KalWallSection> releaseSection(KalWallSection* section);
    // Positions in the lists, which are kept in ascending sequence order; end when absent.
    std::vector<std::unique_ptr<KalWallSection>>::iterator findSection(const KalWallSection* section);
    std::vector<std::unique_ptr<KalWallJoint>>::iterator findJoint(const KalWallJoint* joint);
    KalWallSection* sectionBySequence(std::uint64_t sequence) const;
    // Gives a section of the graph another wall id, keeping the index by wall.
    void setSectionWallId(KalWallSection& section, ZyDbObjectId wallId);
    KalWallJoint* jointBySequence(std::uint64_t sequence) const;
    // The first joint after the sequence number that is dirty or has no connections: the joints that the
    // cleanup pass visits.
    KalWallJoint* nextJointToVisit(std::uint64_t after) const;
    KalWallJoint* nextDirtyJoint(std::uint64_t after) const;
    // Cleans again every joint, named by sequence number, that a revision reached from a joint cleaned in this
    // pass, and the joints that those reach in turn, so that all of them are revised anew from fresh cuts.
    void cleanJointsReachedByRevisions(std::set<std::uint64_t> reach, std::vector<KalWallJoint*>& cleaned,
                                       std::vector<ZyDbObjectId>& cleanedWallIds);

    // Owned sections and joints in the order they were made.
    std::vector<std::unique_ptr<KalWallSection>> m_sections;
    std::vector<std::unique_ptr<KalWallJoint>> m_joints;
    bool m_notifyForRedraw = true;
    bool m_regenerationInProgress = false;
    ZyDbObjectId m_ownerBlockId;
    ZyDbObjectId m_cleanupGroupDefId;
    ZyGePlane m_plane;
    ZyGeMatrix3d m_graphMatrix;
    ZyGeMatrix3d m_inverseGraphMatrix;
    std::vector<ZyDbObjectId> m_wallsToRegenerate;
    std::vector<ZyDbObjectId> m_wallsToReAdd;
    std::vector<ZyDbObjectId> m_openingPriorityWalls;
    ZyDbDatabase* m_database = nullptr;
    ZyDbObjectId m_topLevelReferenceId;
    bool m_openingCleanupUpdate = false;
    std::uint64_t m_nextSequence = 1;
    static std::uint64_t nextChangeStamp();
    std::uint64_t m_changeCount = nextChangeStamp();
    // The distinct height ranges of the cleanups, gathered again after a change: those that hold by the rule of
    // KalWallHeightRange and those of the component joints, which hold by their own.
    mutable std::vector<std::pair<double, double>> m_heightRanges;
    mutable std::vector<std::pair<double, double>> m_compJointRanges;
    mutable std::uint64_t m_heightRangesChangeCount = ~std::uint64_t{0};
    // Look-ups that spare scanning the lists: the plan boxes of joints (their reach) and sections, each wall's
    // sections in sequence order, and the joints to visit in the cleanup pass by sequence number.
    KalWallGraphIndex m_jointIndex;
    KalWallGraphIndex m_sectionIndex;
    std::map<ZyDbObjectId, std::vector<KalWallSection*>> m_sectionsByWall;
    std::map<std::uint64_t, KalWallJoint*> m_jointsToVisit;
    bool m_destroying = false;
};
