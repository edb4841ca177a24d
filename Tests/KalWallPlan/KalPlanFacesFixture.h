// A set of wall faces given by hand, for the plan pieces that read faces and their cleanup solutions.
#pragma once

#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallPlan/KalWallPlanFaces.h"

#include "Profiles/KalGePolyline2d.h"

#include <map>
#include <utility>
#include <vector>

// Answers face queries from data held in memory. addComponent appends a right and a left face that
// name each other as twins, while setSolution and setJoint record what an end reports. The
// overrides read these containers on demand and cache nothing, so a test may change a solution
// between two queries. Face indices run from 0 to faceCount() - 1 in the order of adding.
class KalPlanFacesFixture : public KalWallPlanFaces {
public:
    struct Face {
        int component;
        int twin;
        KalGePolyline2d outline;
    };

    // A component of width: its right face at y = right, its left face at y = left, from x0 to x1, marked as
    // the plain edges of that component.
    void addComponent(int component, double x0, double x1, double right, double left)
    {
        // Read before the faces are appended, so that the pair can refer to each other: the first
        // component gets faces 0 and 1, the second 2 and 3.
        const int first = faceCount();
        m_faces.push_back({component, first + 1, line({x0, right}, {x1, right}, marker(component, 200))});
        m_faces.push_back({component, first, line({x0, left}, {x1, left}, marker(component, 300))});
    }
    // A second call for the same face and end replaces the earlier solution.
    void setSolution(int face, bool atStart, const Solution& solution) { m_solutions[{face, atStart}] = solution; }
    void setJoint(bool atStart, ZyGePoint2d joint) { m_joints[atStart] = joint; }

    int faceCount() const override { return static_cast<int>(m_faces.size()); }
    int componentIndex(int face) const override { return m_faces[static_cast<std::size_t>(face)].component; }
    int twin(int face) const override { return m_faces[static_cast<std::size_t>(face)].twin; }
    bool isSingleLine(int face) const override { return twin(face) < 0; }
    bool hasModifier(int) const override { return false; }
    bool hasCompOverride(int) const override { return false; }
    bool solutionAt(int face, bool atStart, double, Solution& solution) const override
    {
        // An end without a recorded solution reports false and leaves the output argument
        // untouched.
        const auto found = m_solutions.find({face, atStart});
        if (found == m_solutions.end()) {
            return false;
        }
        solution = found->second;
        return true;
    }
    std::unique_ptr<KalGePolyline2d> partnerClippedPolyline(int, bool, double) const override { return nullptr; }
    // Throws std::out_of_range unless setJoint was called for this end.
    ZyGePoint2d jointLocation(int, bool atStart, double) const override { return m_joints.at(atStart); }
    std::unique_ptr<KalGePolyline2d> clippedPolyline(int face, double) const override
    {
        // A fresh copy for the caller to own, so editing it does not alter the stored outline.
        return std::make_unique<KalGePolyline2d>(m_faces[static_cast<std::size_t>(face)].outline);
    }
    bool startsWall() const override { return true; }
    bool endsWall() const override { return true; }

    // Component 0 with code 200 gives 1200, component 1 with code 300 gives 2300.
    static std::int32_t marker(int component, int code) { return 1000 * (component + 1) + code; }
    static KalGePolyline2d line(ZyGePoint2d from, ZyGePoint2d to, std::int32_t marker)
    {
        KalGePolyline2d polyline;
        KalWallModifierUtils::addLineSegToPolyline(&polyline, from, to, marker, true);
        return polyline;
    }

private:
    std::vector<Face> m_faces;
    std::map<std::pair<int, bool>, Solution> m_solutions;
    std::map<bool, ZyGePoint2d> m_joints;
};
