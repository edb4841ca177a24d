// The record of where the faces of the walls at a joint were cut in one height range. Faces that belong
// together (the two faces of a component, and faces cleaned up against each other) form a group, and each
// group gets one point: the mean of its faces' cut points, or of those near the joint where more than two walls
// end there.
#pragma once

#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"

#include <vector>

class KalCompSolution;
class KalWallJoint;
class KalWallSectionComp;

class KalWallCompJoint {
public:
    explicit KalWallCompJoint(KalWallJoint* joint) : m_joint(joint) {}
    KalWallCompJoint(const KalWallCompJoint&) = delete;
    KalWallCompJoint& operator=(const KalWallCompJoint&) = delete;
    ~KalWallCompJoint() = default;

    void setHeightRange(double bottom, double top);
    double bottom() const { return m_bottom; }
    double top() const { return m_top; }
    int compCount() const { return static_cast<int>(m_groups.size()); }
    bool existsAtElevation(double elevation) const;
    KalWallJoint* joint() const { return m_joint; }

    // Records the face's cut point at that end into the group of its twin or partner, or a new group.
    void addPoint(KalWallSectionComp* face, const ZyGePoint2d& point, bool atStart);
    // Puts the point recorded for the face, where it was recorded, at the face's new cut.
    void movePoint(const KalWallSectionComp* face, const ZyGePoint2d& point);
    // Merges related groups and gives each its mean point.
    void evaluatePoints();
    // Gathers the cut points afresh from the faces' solutions and evaluates them.
    void reEvaluatePoints();
    // The evaluated point of the face's group; (0, 0) when it is in none.
    ZyGePoint2d getPoint(const KalWallSectionComp* face) const;
    bool getPoint(const KalWallSectionComp* face, ZyGePoint2d& point) const;
    void deleteAllSectionComps();

private:
    struct Group {
        std::vector<KalWallSectionComp*> faces;
        std::vector<KalCompSolution*> solutions;
        ZyGePoint2dArray points;
    };
    static bool related(const Group& first, const Group& second);

    double m_bottom = 0.0;
    double m_top = 0.0;
    KalWallJoint* m_joint = nullptr;
    std::vector<Group> m_groups;
    ZyGePoint2dArray m_evaluatedPoints;
};
