// The faces of one wall section over one height range in which the wall's layout stays the same, sorted
// across the wall by their offsets.
#pragma once

#include "ZyGeArrays.h"
#include "ZyGeMatrix3d.h"

#include <memory>
#include <utility>
#include <vector>

class KalGePolyline2d;
class KalWallSection;
class KalWallSectionComp;
struct KalPlanProfileList;

class KalSectionCompSet {
public:
    KalSectionCompSet();
    KalSectionCompSet(const KalSectionCompSet&) = delete;
    KalSectionCompSet& operator=(const KalSectionCompSet&) = delete;
    ~KalSectionCompSet();

    int componentCount() const { return static_cast<int>(m_components.size()); }
    KalWallSectionComp* component(int index) const { return m_components[static_cast<std::size_t>(index)].get(); }
    // Inserted after every face whose offset is not greater, so that equal offsets keep their order.
    void appendComponent(std::unique_ptr<KalWallSectionComp> component);
    int indexOf(const KalWallSectionComp* component) const;
    // The faces lying outermost on either side: the first of those at the lowest offset and the first of those at
    // the highest; both null for an empty set.
    std::pair<const KalWallSectionComp*, const KalWallSectionComp*> outermostFaces() const;

    void setHeightRange(double bottom, double top);
    void getHeightRange(double& bottom, double& top) const;
    double bottom() const { return m_bottom; }
    double top() const { return m_top; }
    bool existsAtElevation(double elevation) const;

    // The largest priority value (the lowest priority) at that end; 0 for an empty set.
    int lowestPriority(bool atStart) const;
    int lowestDisplayOrderPriority(bool atStart) const;
    // Some face's cleanup is invalid at the elevation, or both its solutions there were revised.
    bool hasRevisedComp(double elevation) const;
    // Whether the set gives way at that end to the components of its own priority of the other walls there:
    // some face of it ends square there against a face of another wall with which it could not be mitred, as
    // they would meet only beyond the far end of one of them or too far behind. The two walls then lie on one
    // another. Where one of them runs on through the joint and the other ends there, as in a T, the one running
    // through keeps what both would cover; of the two walls of an L, the earlier one (isEarlierWallThan).
    bool yieldsWhereUnmitred(bool atStart, double elevation) const;
    // Whether the set gives way at that end to the other walls' layers of its own priority, as the plan of a wall
    // that merges with no other is cut there: some face of it is cleaned up to itself, or it gives way where
    // unmitred. The set does not know its wall's merges: a wall that merges with others takes every outline at its
    // ends as it is and gives way to none, and the callers ask this only of a wall that does not.
    bool yieldsToItsLike(bool atStart, double elevation) const;
    // Whether a face of the set is cut at that end against another wall's face on its extension, farther past
    // its body's end than the wall is wide.
    bool isCutFarPastEnd(bool atStart, double elevation) const;
    // Whether a face of the set is cut at that end against another wall's face on its extension, farther past its
    // body's end than the distance.
    bool isCutPastEnd(bool atStart, double elevation, double distance) const;
    // Whether a face of the set is cut at that end against another wall's face on its extension along its own
    // circle, where the curved wall runs on through the joint.
    bool isCutPastEndAlongArc(bool atStart, double elevation) const;
    // Whether a face of the set ends square at that end against a face with which it could not be mitred.
    bool hasUnmitredFace(bool atStart, double elevation) const;
    // Pushes every face whose priority at that end equals the priority that a face of another wall has there,
    // at the middle of the set's heights, to the lowest priority, so that nothing cleans up against it.
    void setAllCompToLowestPriority(bool atStart);
    // Pushes every face to the lowest priority at that end, whatever the other walls' faces there, so that the
    // walls it meets run on whole through the joint and none of its faces takes a piece of theirs.
    void setEveryCompToLowestPriority(bool atStart);
    // Gives the faces back their priorities at that end from the wall and its style (the wall's end priority
    // where the section ends the wall, else its middle priority) and clears the opening mark of that end;
    // nothing changes when the wall or its style does not open.
    void revertAllCompPriority(bool atStart);
    // Whether an opening of the set reaches the cut of some face at that end: the cut lies across the opening,
    // or along the base curve within it.
    bool hasOpeningsInJoint(bool atStart) const;
    // Whether an opening of the set begins, seen from that end, before the parameter on the base curve.
    bool hasOpeningBefore(bool atStart, double param) const;
    // Some face holds component-override segments.
    bool hasWallCompOverrides() const;
    // Where the set gave way for an opening at that end: how far the centre of the walls that run on through
    // the joint lies from it across them (the mean of the two neighbours' centre offsets); 0 otherwise.
    double getOffsetForOpeningInJoint(bool atStart) const;
    // Each face's clipped outline at the world elevation in the coordinates the matrix takes world ones into,
    // one entry per face (null where none); a face cut at its own end where the set gave way for an opening
    // loses the stretch up to the centre of the walls that run on through the joint.
    void getComponentPlinesAt(std::vector<std::unique_ptr<KalGePolyline2d>>& polylines, const ZyGeMatrix3d& toWall,
                              double elevation) const;
    // Stores a pair of opening parameters on the section's base curve when it runs forwards.
    bool addOpeningParams(double start, double end);
    const ZyGeDoubleArray& openingParams() const { return m_openingParams; }

    // The closed outlines, at the world elevation, of the components whose display-order priority at the joint
    // of that end is above the given one (a smaller number), for another wall to subtract: each outline in the
    // coordinates that graphToWall takes graph coordinates into, its edges marked as a partner's (100), listed
    // with its priority. revisedCount counts the components consumed by both of their cleanups and those whose
    // outline could not be closed; the far joint of the section is worth searching when it is positive.
    void getCutProfilesAt(KalPlanProfileList& profiles, bool atStart, int priority, double elevation,
                          const ZyGeMatrix3d& graphToWall, int& revisedCount) const;

    // While the outermost scope lives, the outlines that getCutProfilesAt makes are kept and handed out again
    // for another request of the same end in the same coordinates at any priority, and at any elevation at
    // which every height range of the graph's cleanups holds just as at theirs, while the graph is unchanged.
    class CutProfilesScope {
    public:
        CutProfilesScope();
        ~CutProfilesScope();
        CutProfilesScope(const CutProfilesScope&) = delete;
        CutProfilesScope& operator=(const CutProfilesScope&) = delete;
        struct Memo;

    private:
        std::unique_ptr<Memo> m_memo;
    };

    // Copies everything but the solutions; twins are copied as twins.
    void copyFrom(const KalSectionCompSet* other);

    KalWallSection* section = nullptr;
    bool openingInJointAtStart = false;
    bool openingInJointAtEnd = false;
    bool trimmedByFloorRoofLineAtStart = false;
    bool trimmedByFloorRoofLineAtEnd = false;

private:
    bool isCutPastEnd(bool atStart, double elevation, double distance, bool alongArc) const;

    std::vector<std::unique_ptr<KalWallSectionComp>> m_components;
    double m_bottom = 0.0;
    double m_top = 0.0;
    ZyGeDoubleArray m_openingParams;
};
