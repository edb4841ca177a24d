// An edge of the wall cleanup graph: the piece of one wall between two joints, with one component set per
// height range. Its start and end connections tie it to its joints, which own them. Sections live only in
// their graph and are never stored.
//
// Coordinates are 2D graph coordinates; elevations are world heights. The right of a section is the right of
// someone walking along its base curve.
#pragma once

#include "Profiles/KalGeBoundBox.h"
#include "Utils/KalRefPtr.h"

#include "HoskErrorStatus.h"
#include "ZyDb.h"
#include "ZyDbObjectId.h"
#include "ZyGeArrays.h"
#include "ZyGeInterval.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalDbWall;
class KalGeProfile;
class KalSectionCompSet;
class KalWallConnection;
class KalWallGraphicsCacheData;
class KalWallJoint;
class KalWallSystemGraph;
class ZyGeCurve2d;

class KalWallSection {
public:
    enum Flag : std::uint32_t {
        kStartOfMainWall = 1,
        kEndOfMainWall = 2,
        kParentCurveIsClosed = 4,
        kIsInsert = 8,
        kHasPriorityOverrides = 16,
    };

    KalWallSection();
    explicit KalWallSection(KalWallSystemGraph* graph);
    KalWallSection(const KalWallSection&) = delete;
    KalWallSection& operator=(const KalWallSection&) = delete;
    // Also takes the section out of its wall's section list.
    virtual ~KalWallSection();

    bool startOfMainWall() const { return hasFlag(kStartOfMainWall); }
    void setStartOfMainWall(bool set) { setFlag(kStartOfMainWall, set); }
    bool endOfMainWall() const { return hasFlag(kEndOfMainWall); }
    void setEndOfMainWall(bool set) { setFlag(kEndOfMainWall, set); }
    bool parentCurveIsClosed() const { return hasFlag(kParentCurveIsClosed); }
    void setParentCurveIsClosed(bool set) { setFlag(kParentCurveIsClosed, set); }
    bool isInsert() const { return hasFlag(kIsInsert); }
    void setIsInsert(bool set) { setFlag(kIsInsert, set); }
    bool hasPriorityOverrides() const { return hasFlag(kHasPriorityOverrides); }
    void setHasPriorityOverrides(bool set) { setFlag(kHasPriorityOverrides, set); }

    KalWallSystemGraph* graph() const { return m_graph; }
    const ZyGeCurve2d* baseCurve() const { return m_baseCurve.get(); }
    // Takes the curve; the end points follow it.
    void setBaseCurve(std::unique_ptr<ZyGeCurve2d> curve);
    const ZyGePoint2d& startPoint() const { return m_startPoint; }
    const ZyGePoint2d& endPoint() const { return m_endPoint; }
    const ZyGePoint2d& pointAt(bool atStart) const { return atStart ? m_startPoint : m_endPoint; }

    KalWallConnection* connection(bool atStart) const { return atStart ? startConnection : endConnection; }
    KalWallJoint* joint(bool atStart) const;
    KalWallJoint* startJoint() const { return joint(true); }
    KalWallJoint* endJoint() const { return joint(false); }
    double radiusAt(bool atStart) const { return atStart ? startRadius : endRadius; }

    int componentSetCount() const { return static_cast<int>(m_componentSets.size()); }
    KalSectionCompSet* componentSet(int index) const { return m_componentSets[static_cast<std::size_t>(index)].get(); }
    void appendComponentSet(std::unique_ptr<KalSectionCompSet> set);
    bool isBadSection(double elevation) const;
    // Null where the section is bad; else the first set that holds the elevation.
    KalSectionCompSet* componentSetAt(double elevation) const;
    KalSectionCompSet* componentSetAtOrAbove(double elevation) const;
    // Splits the set at the elevation into two copies; false at or near a range's ends.
    bool splitWallCompSetAt(double elevation);

    const KalGeBoundBox2d& boundingBox() const { return m_box; }
    const KalGeBoundBox3d& boundingBox3d() const { return m_box3d; }
    void updateBoundingBox();
    // The union of the ends' elevation variations at both joints strictly inside the section's heights, with
    // its bottom and top; cached until resetHeightVariations.
    void getAllHeightVariations(ZyGeDoubleArray& heights);
    // Drops the cache of height variations: the connections at either joint changed.
    void resetHeightVariations() { m_heightVariations.removeAll(); }
    // The wall ids at both joints, this section's wall included, duplicates kept.
    void getConnectedWallIds(std::vector<ZyDbObjectId>& ids) const;
    // Whether either lists the other among its merged walls.
    bool isMergedWith(const KalWallSection& other) const;
    // Same wall, seen through the same reference path.
    bool isSameWallAs(const KalWallSection& other) const;
    // Whether the section's wall comes before the other's where one of two walls must give way: by handle, which
    // a drawing read afresh keeps, and then by the handles of the reference paths they are seen through, as a
    // reference's walls may have the handles of the host's.
    bool isEarlierWallThan(const KalWallSection& other) const;
    // The wall's other section at the joint, where the wall runs on through it; none where it ends there.
    const KalWallSection* continuationAt(const KalWallJoint* joint) const;
    // Where walls cross one another closer together than their widths: walking from this section's joints
    // along the sections there to their far joints, and on from those for as long as a joint lies within this
    // section's width plus that of the widest wall at the joint of one of its ends, appends each section met
    // (this one aside) with its connection at the joint it was met at. At the far joints of the sections at its
    // own, which are not near, it also appends the straight sections there that share no joint with it but lie
    // across it, each strip run on past its ends at joints by the widest wall there, as a wall meeting another at
    // a very acute angle lies across that wall's piece beyond the next joint along it. True when some joint
    // beyond the section's own lies that near, or some section there across it; a section between two joints
    // that are far apart and clear of the walls at their far joints meets only its neighbours.
    bool sectionsAmongCloseCrossings(std::vector<const KalWallConnection*>* met = nullptr) const;
    bool hasOpenings() const;
    // Some face has an override edited at that end that still shapes it at the bottom of one of its solutions.
    bool hasWallCompOverrides(bool atStart) const;
    // Appends, face by face, the cache indices of the overrides edited at that end.
    void getWallCompOverrides(bool atStart, std::vector<int>& indices) const;
    // Some set gave way at either end for an opening that reaches into the joint there.
    bool hasOpeningsInJoint() const;
    // The outline of the whole thickness of the section at the world elevation, in graph coordinates; null
    // where the section has no component set or its base curve is too short to bound anything.
    std::unique_ptr<KalGeProfile> getSectionOutProfile(double elevation) const;
    // The same outline at any elevation, the section's bad ranges too: the ground it stands on.
    std::unique_ptr<KalGeProfile> outlineAlongBaseCurve() const;
    // An unbounded curve along one face of the other section: its right face, or its left (a full circle for
    // an arc while the offset radius stays positive).
    std::unique_ptr<ZyGeCurve2d> getSectionHalf(const KalWallSection& other, bool rightSide) const;
    // The stretch of the base curve on which an opening may lie without entering the walls that meet the
    // section at its joints; null where their faces cover it all.
    std::unique_ptr<ZyGeCurve2d> getOpeningPath() const;
    // The parameter on the curve of its point closest to the point.
    static double nearParam(const ZyGeCurve2d& curve, const ZyGePoint2d& point);
    // Some face of some set follows a component override.
    bool hasWallCompOverrides() const;
    // How far the neighbouring walls at that end reach into the section along it, from their facing widths
    // and angles; 0 where the neighbours continue it or are the same wall.
    double getMaxLengthCutByOtherSections(bool atStart) const;
    bool isBlkInsertMatrixMirrored() const { return blockTransform.det() < 0.0; }
    // Graph coordinates into the coordinates of the section's own wall, given its world-to-wall matrix;
    // through a reference the wall's coordinates are those of its block.
    ZyGeMatrix3d graphToWallMatrix(const ZyGeMatrix3d& worldToWall) const;

    KalWallConnection* startConnection = nullptr;
    KalWallConnection* endConnection = nullptr;
    ZyDbObjectId wallId;
    ZyDbObjectId wallStyleId;
    double rightWidth = 0.0;
    double leftWidth = 0.0;
    double startRadius = 0.0;
    double endRadius = 0.0;
    std::vector<ZyDbObjectId> mergedWallIds;
    std::vector<ZyGeInterval> badHeightRanges;
    // The bad ranges where the section was judged to lie within the walls it meets although their outlines leave
    // some of its ground open; emptied with the bad ranges.
    std::vector<ZyGeInterval> groundOpenRanges;
    double bottomElevation = 0.0;
    double topElevation = 0.0;
    std::int32_t modifierCount = 0;
    double startParameter = 0.0;
    double endParameter = 0.0;
    bool hasFloorOrRoofLine = false;
    bool reversedArc = false;
    // Placement through a block or external reference, kept when isInsert.
    ZyDbObjectId blockReferenceId;
    std::vector<ZyDbObjectId> referencePath;
    ZyGeMatrix3d blockTransform;
    ZyDbObjectId xrefBlockId;
    // The graphics cache of the wall as this placement shows it; the wall takes it before it draws through
    // the placement and hands it back afterwards.
    KalRefPtr<KalWallGraphicsCacheData> graphicsCache;
    // A wall held in memory rather than opened by id; never closed by the section.
    KalDbWall* transientWall = nullptr;
    // Rising number in the graph: the order in which sections were made, which decides results.
    std::uint64_t sequence = 0;

private:
    bool hasFlag(Flag flag) const { return (m_flags & flag) != 0; }
    void setFlag(Flag flag, bool set)
    {
        m_flags = set ? (m_flags | flag) : (m_flags & ~static_cast<std::uint32_t>(flag));
    }

    std::uint32_t m_flags = 0;
    KalWallSystemGraph* m_graph = nullptr;
    std::unique_ptr<ZyGeCurve2d> m_baseCurve;
    ZyGePoint2d m_startPoint;
    ZyGePoint2d m_endPoint;
    std::vector<std::unique_ptr<KalSectionCompSet>> m_componentSets;
    KalGeBoundBox2d m_box;
    KalGeBoundBox3d m_box3d;
    ZyGeDoubleArray m_heightVariations;
    // Whether the section is among close crossings, as of the graph's change stamp; no stamp is 0.
    mutable std::uint64_t m_closeCrossingsStamp = 0;
    mutable bool m_amongCloseCrossings = false;
};

// Reads the wall of a section: its transient wall, or the wall opened by id for read and closed at the end.
class KalSectionWallPointer {
public:
    // The notify mode reaches a wall that is open for write elsewhere, to update its transient data.
    explicit KalSectionWallPointer(const KalWallSection& section, ZyDb::OpenMode mode = ZyDb::kForRead);
    ~KalSectionWallPointer();
    KalSectionWallPointer(const KalSectionWallPointer&) = delete;
    KalSectionWallPointer& operator=(const KalSectionWallPointer&) = delete;

    Hosk::ErrorStatus openStatus() const { return m_status; }
    KalDbWall* operator->() const { return m_wall; }
    operator KalDbWall*() const { return m_wall; }

private:
    KalDbWall* m_wall = nullptr;
    bool m_opened = false;
    Hosk::ErrorStatus m_status = Hosk::eOk;
};
