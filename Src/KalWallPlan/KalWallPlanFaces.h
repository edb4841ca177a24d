// What the plan view reads of one wall section's faces at a cut elevation: for each face (one edge line of a
// style component; a component with width has two, twins of each other, a single-line component one) its
// component, its twin, its outline clipped between the cleanups at the section's two joints, and the cleanup
// solution at each end.
//
// The cleanup graph answers these for the sections it builds. A wall that no graph holds is answered by
// KalWallFreeFaces: its faces run the whole length of the wall and no end is cleaned up, so every end is free.
// Face outlines are in the section's outline coordinates (the wall's own for a free wall).
#pragma once

#include "ZyDbObjectId.h"
#include "ZyGePoint2d.h"

#include <memory>
#include <optional>
#include <vector>

class KalGePolyline2d;
class KalWallSection;
class KalWallSectionComp;
class ZyGeMatrix3d;

class KalWallPlanFaces {
public:
    // The part of a cleanup solution that the plan view reads.
    struct Solution {
        bool endcapRequired = false;
        // Cleaned up against a face of another component, rather than to itself.
        bool cleanedUpToOther = false;
        // The section of that face: its identity only, to tell whether two faces end at the same one.
        const void* partnerSection = nullptr;
        // The cleanup flag of bit value 8: the face was consumed by the cleanups of both of its ends.
        bool revised = false;
        bool rotatedExtendor = false;
        // Ended square at its own body's end because it and its partner could not be mitred.
        bool unmitred = false;
        // Corners of the closing edge from this face's end towards its twin's, in the outline's coordinates.
        std::vector<ZyGePoint2d> closingCorners;
        // That closing edge runs along the partner layer's own closing and is not drawn.
        bool closesAlongPartner = false;
    };

    KalWallPlanFaces() = default;
    KalWallPlanFaces(const KalWallPlanFaces&) = delete;
    KalWallPlanFaces& operator=(const KalWallPlanFaces&) = delete;
    virtual ~KalWallPlanFaces() = default;

    virtual int faceCount() const = 0;
    // The style component that the face outlines.
    virtual int componentIndex(int face) const = 0;
    // The other face of the same component, -1 for a single line.
    virtual int twin(int face) const = 0;
    virtual bool isSingleLine(int face) const = 0;
    virtual bool hasModifier(int face) const = 0;
    virtual bool hasCompOverride(int face) const = 0;

    // The solution at the face's start (end) that holds at the elevation; false for a free end.
    virtual bool solutionAt(int face, bool atStart, double elevation, Solution& solution) const = 0;
    // The clipped outline of the face against which this face was cleaned up at that end; null when none.
    virtual std::unique_ptr<KalGePolyline2d> partnerClippedPolyline(int face, bool atStart, double elevation) const = 0;
    // Whether that clipped outline holds a cleanup-override edge: what the outline itself would tell, without
    // the copy into this section's coordinates where the faces can answer from the cleanup.
    virtual bool partnerHasCleanupOverrideEdge(int face, bool atStart, double elevation) const;
    // Where the component's cleanup meets at the joint of that end, in the section's outline coordinates.
    virtual ZyGePoint2d jointLocation(int face, bool atStart, double elevation) const = 0;
    // Where the walls' baselines meet at the joint of that end, in the section's outline coordinates; none at a
    // free end.
    virtual std::optional<ZyGePoint2d> wallsMeetAt(bool) const { return std::nullopt; }
    // Where the face's partner at that end belongs to a component with a face that could not be mitred there, at
    // the end of its wall, and so is closed straight from the partner's end to its twin's: the end of the
    // partner's twin, in the section's outline coordinates; false otherwise.
    virtual bool partnerClosedStraightTo(int, bool, double, ZyGePoint2d&) const { return false; }
    // Whether the component of the face's partner at that end also closes through the point of their group, so
    // that its closing runs with this component's from the face's cut to that point, and, where the faces can
    // tell, where the partner's twin ends, in the section's outline coordinates; true, with no end, where they
    // cannot.
    virtual bool partnerClosesThroughJointPoint(int, bool, double, std::optional<ZyGePoint2d>&) const { return true; }
    // Where walls that each have all their layers on one side of their baselines end at the face's joint at that
    // end, three or more and two of them lying on one another, and the face was cut against another wall's face
    // back along its own body, straight or bending towards the wall's layers: that end of its body, to which it runs
    // on along the body before its component closes, in the section's outline coordinates, with the point halfway
    // along that run where the body is an arc; false otherwise.
    virtual bool cutBackAlongBody(int, bool, double, ZyGePoint2d&, std::optional<ZyGePoint2d>&) const { return false; }
    // Where the face's partner at that end is so cut back along its own body and that body is an arc: the end of
    // the partner's body and the point halfway along its run from the cut, in the section's outline coordinates;
    // false otherwise.
    virtual bool partnerRunsOnAlongArc(int, bool, double, ZyGePoint2d&, ZyGePoint2d&) const { return false; }
    // Whether the layers close through the joint itself at that end, as there (see cutBackAlongBody).
    virtual bool closesThroughJoint(bool, double) const { return false; }
    // Where the component of the face's partner at that end closes through the point of their group and its
    // faces are straight: its outline near the joint as the plan closes it there, from a point back along the
    // partner's face to its cut, on to the end of its body where it runs on, through that point and back along its
    // twin likewise, in the section's outline coordinates; false where the faces cannot tell.
    virtual bool partnerOutlineThroughJointPoint(int, bool, double, std::vector<ZyGePoint2d>&) const { return false; }
    // The face's outline clipped between its solutions at the elevation; new, or null when nothing is left.
    virtual std::unique_ptr<KalGePolyline2d> clippedPolyline(int face, double elevation) const = 0;

    // The priorities by which the face is drawn over or under other walls at its start and its end; false
    // when the faces know none, and the style's priorities hold.
    virtual bool displayOrderPriorities(int, int&, int&) const { return false; }
    // Whether the face was cut at that end at its own body's end rather than against another face.
    virtual bool isCleanupToSelf(int, bool, double) const { return false; }
    // Whether all the faces give way at that end to the other walls' faces of their own priority, as where
    // they lie on an earlier wall with which they could not be mitred.
    virtual bool yieldToEqualPriorities(bool, double) const { return false; }

    // Whether the section starts (ends) the wall, rather than another section of it.
    virtual bool startsWall() const = 0;
    virtual bool endsWall() const = 0;
    // The endcap style that closes the faces at that end while a joint cleanup edit reshapes the joint there
    // (the drawing's standard one, so that the edit shows the plain outline); null otherwise.
    virtual ZyDbObjectId cleanupEditEndcapStyleId(bool /*atStart*/) const { return ZyDbObjectId(); }

    // The cleanup section and its face behind a face, and the matrix from the graph's coordinates into the
    // outline's; null (false) for faces that no cleanup graph holds.
    virtual const KalWallSection* cleanupSection() const { return nullptr; }
    virtual const KalWallSectionComp* cleanupFace(int) const { return nullptr; }
    virtual bool graphToOutline(ZyGeMatrix3d&) const { return false; }

    // The face of the set that holds the component, -1 when none.
    int faceOfComponent(int component) const;
    // Whether some face needs an endcap at that end at the elevation: it has no solution there, or one that
    // asks for the cap.
    bool anyFaceNeedsEndcap(bool atStart, double elevation) const;
};
