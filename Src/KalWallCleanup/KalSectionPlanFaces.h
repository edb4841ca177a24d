// The faces of one component set of a cleanup section as the plan view reads them: each face's outline
// clipped between its cleanup solutions, its solutions and the joint points, all in the wall's own
// coordinates. Each component's first face (the one the section built first) comes before its twin.
#pragma once

#include "KalWallPlan/KalWallPlanFaces.h"

#include "ZyGeMatrix3d.h"

#include <optional>
#include <vector>

class KalSectionCompSet;
class KalWallJoint;
class KalWallSection;
class KalWallSectionComp;

class KalSectionPlanFaces : public KalWallPlanFaces {
public:
    // toWall takes world coordinates into the wall's own; elevations passed in count from bottomElevation.
    KalSectionPlanFaces(const KalSectionCompSet& set, const ZyGeMatrix3d& toWall, double bottomElevation);
    // The faces of a neighbouring wall's set as another wall sees them: graphToOutline takes graph coordinates
    // into that wall's outline coordinates, and elevations are world elevations.
    struct SeenFrom {
        ZyGeMatrix3d graphToOutline;
    };
    KalSectionPlanFaces(const KalSectionCompSet& set, const SeenFrom& viewer);

    int faceCount() const override { return static_cast<int>(m_faces.size()); }
    int componentIndex(int face) const override;
    int twin(int face) const override;
    bool isSingleLine(int face) const override;
    bool hasModifier(int face) const override;
    bool hasCompOverride(int face) const override;
    bool solutionAt(int face, bool atStart, double elevation, Solution& solution) const override;
    std::unique_ptr<KalGePolyline2d> partnerClippedPolyline(int face, bool atStart, double elevation) const override;
    bool partnerHasCleanupOverrideEdge(int face, bool atStart, double elevation) const override;
    ZyGePoint2d jointLocation(int face, bool atStart, double elevation) const override;
    std::optional<ZyGePoint2d> wallsMeetAt(bool atStart) const override;
    bool partnerClosedStraightTo(int face, bool atStart, double elevation, ZyGePoint2d& point) const override;
    bool partnerClosesThroughJointPoint(int face, bool atStart, double elevation,
                                        std::optional<ZyGePoint2d>& twinEnd) const override;
    bool cutBackAlongBody(int face, bool atStart, double elevation, ZyGePoint2d& bodyEnd,
                          std::optional<ZyGePoint2d>& midway) const override;
    bool partnerRunsOnAlongArc(int face, bool atStart, double elevation, ZyGePoint2d& bodyEnd,
                               ZyGePoint2d& midway) const override;
    bool closesThroughJoint(bool atStart, double elevation) const override;
    bool partnerOutlineThroughJointPoint(int face, bool atStart, double elevation,
                                         std::vector<ZyGePoint2d>& ring) const override;
    std::unique_ptr<KalGePolyline2d> clippedPolyline(int face, double elevation) const override;
    bool displayOrderPriorities(int face, int& startPriority, int& endPriority) const override;
    bool isCleanupToSelf(int face, bool atStart, double elevation) const override;
    bool yieldToEqualPriorities(bool atStart, double elevation) const override;
    bool startsWall() const override;
    bool endsWall() const override;
    ZyDbObjectId cleanupEditEndcapStyleId(bool atStart) const override;
    const KalWallSection* cleanupSection() const override;
    const KalWallSectionComp* cleanupFace(int index) const override { return &face(index); }
    bool graphToOutline(ZyGeMatrix3d& matrix) const override
    {
        matrix = m_graphToOutline;
        return true;
    }

    const KalWallSectionComp& face(int index) const { return *m_faces[static_cast<std::size_t>(index)]; }

private:
    // The face's partner at the joint of its start (end), with the partner's twin and section and whether the
    // partner's section starts at that joint; none where the face has no partner with a twin there.
    struct PartnerAtJoint {
        const KalWallJoint* joint = nullptr;
        const KalWallSectionComp* partner = nullptr;
        const KalWallSectionComp* partnerTwin = nullptr;
        const KalWallSection* partnerSection = nullptr;
        bool partnerAtStart = false;
    };
    std::optional<PartnerAtJoint> partnerAtJoint(int face, bool atStart, double elevation) const;
    // Corners for a component of a wall running on through the joint whose face is matched with a stem's face
    // there, where the stem's component is closed straight beyond this one; none otherwise.
    std::vector<ZyGePoint2d> cornersAlongStemsStraightEnd(int face, bool atStart, double elevation) const;
    void collectFaces();
    // Plan elevations count from the wall's location; the cleanup works in world elevations.
    double world(double elevation) const { return elevation + m_bottomElevation; }

    const KalSectionCompSet& m_set;
    ZyGeMatrix3d m_graphToOutline;
    double m_bottomElevation = 0.0;
    // Whether more than two walls end at the joint of the start (end) and none runs on through it, once asked.
    mutable std::optional<bool> m_onlyEndsAt[2];
    std::vector<const KalWallSectionComp*> m_faces;
};
