// One piece of a wall section between two cuts (joints or the jambs of openings), for one set of faces at one
// cut elevation: the clipped outline of every face, and the closing edges at the piece's two ends.
//
// At a free end the endcap style of that end closes each component: the outlines are first shortened so that
// the largest cap fits within the piece, then each pair of faces is closed by the cap's shape scaled to the
// component's width. At a joint the end is closed only where the cleanup asks for an endcap; otherwise by a
// plain or hidden edge, possibly through the joint's location. Closing edges are marked
// 1000 x (component + 1) plus 0 (at a joint, capped), 1 (at a joint, not capped) or 2 (not at a joint) at the
// start, and 100 more at the end.
#pragma once

#include "KalWallPlan/KalWallPlanFaces.h"

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePoint2d.h"
#include "ZyGeVector2d.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class KalDbEndcapStyle;
class KalGePolyline2d;
class ZyDbDatabase;

class KalClippedWallSection {
public:
    // Closing-edge codes, added to 1000 x (component + 1); the end adds kEndCodeOffset.
    static constexpr std::int32_t kCappedCode = 0;
    static constexpr std::int32_t kUncappedJointCode = 1;
    static constexpr std::int32_t kFreeEdgeCode = 2;
    static constexpr std::int32_t kEndCodeOffset = 100;
    // A cap narrower or wider than the gap by less than this part of the gap is stretched to fit it.
    static constexpr double kStretchFraction = 1.0 / 25.0;

    KalClippedWallSection();
    KalClippedWallSection(const KalClippedWallSection&) = delete;
    KalClippedWallSection& operator=(const KalClippedWallSection&) = delete;
    virtual ~KalClippedWallSection();

    // The set of faces, which the section does not own; the outlines are sized to it, all null.
    void setComponentSetPtr(const KalWallPlanFaces* faces);
    const KalWallPlanFaces* componentSet() const { return m_faces; }
    int componentCount() const { return static_cast<int>(m_outlines.size()); }
    KalGePolyline2d* componentPline(int face) const;
    // The section takes the outline of the face (null allowed).
    void setComponentPline(int face, std::unique_ptr<KalGePolyline2d> outline);
    // Appends an outline after the last one set; the section grows when it holds no set.
    void appendComponentPline(std::unique_ptr<KalGePolyline2d> outline);

    double elevation() const { return m_elevation; }
    void setElevation(double elevation) { m_elevation = elevation; }
    double length() const { return m_length; }
    void setLength(double length) { m_length = length; }
    // How far the piece leaves room for the caps of its two ends: its length, unless the wall measures the room
    // apart, as a curved wall does beside a jamb, whose cap is laid square to the jamb's line.
    double capRoom() const { return m_capRoom.value_or(m_length); }
    void setCapRoom(double room) { m_capRoom = room; }
    bool startAtJoint() const { return m_startAtJoint; }
    void setStartAtJoint(bool atJoint) { m_startAtJoint = atJoint; }
    bool endAtJoint() const { return m_endAtJoint; }
    void setEndAtJoint(bool atJoint) { m_endAtJoint = atJoint; }
    const ZyGeMatrix3d& transform() const { return m_transform; }
    void setTransform(const ZyGeMatrix3d& transform) { m_transform = transform; }
    bool mirrored() const { return m_mirrored; }
    void setMirrored(bool mirrored) { m_mirrored = mirrored; }
    bool endcapsOverlap() const { return m_endcapsOverlap; }
    double endcapScale(int face) const;

    ZyDbObjectId startEndcapStyleId() const { return m_startStyleId; }
    ZyDbObjectId endEndcapStyleId() const { return m_endStyleId; }
    // Keeps the style; at a joint, an end where any face is cleaned up against another component gets none.
    void setStartEndcapStyle(ZyDbObjectId styleId);
    void setEndingEndcapStyle(ZyDbObjectId styleId);

    // A line across the wall that the piece does not reach past, as the jamb of an opening beside it: through the
    // point along the vector, the piece on the side where the cross product of the vector and the offset to a
    // point, times inwards, is positive. A closing at a joint that runs out across it and back follows it between
    // the two crossings; a jamb's cap laid along it is left as its endcap draws it.
    void addCutLine(const ZyGePoint2d& at, const ZyGeVector2d& along, double inwards);

    // Shortens the outlines so that the endcaps of both ends fit within the cap room, or marks that they do not.
    void evaluateEndcaps();

    // The closing edge of face i and its twin j at the start (end), new, or null; crossed tells that the
    // edge had to leave the component's width. transformJoint is kept for callers that pass joint locations
    // in graph coordinates; the face set answers them in outline coordinates already.
    std::unique_ptr<KalGePolyline2d> startingEndcapPline(int face, int twin, bool transformJoint, bool& crossed) const;
    std::unique_ptr<KalGePolyline2d> endingEndcapPline(int face, int twin, bool transformJoint, bool& crossed) const;

    // Whether the face was cleaned up at that end against another component whose clipped outline meets the
    // face's twin, one of the two carrying a component override.
    bool isCleanupToCompIntersectWithOtherHalfCompForWCO(int face, bool atStart, double elevation) const;

private:
    struct EndcapExtent;
    struct CutLine {
        ZyGePoint2d at;
        ZyGeVector2d along;
        double inwards;
    };
    // The closing edge kept on the piece's side of its cut lines.
    std::unique_ptr<KalGePolyline2d> withinCutLines(std::unique_ptr<KalGePolyline2d> edge) const;
    // Whether the closing's ends lie on a line along one of the piece's cut lines, as a jamb's do.
    bool liesAlongACutLine(const KalGePolyline2d* edge) const;
    std::unique_ptr<KalGePolyline2d> closingEdge(int face, int twin, bool atStart, bool& crossed) const;
    void evaluateEnd(bool atStart, const KalDbEndcapStyle* style, EndcapExtent& extent);
    void clipEnd(bool atStart, double extent);
    bool endRequired(int face, int twin, bool atStart) const;

    const KalWallPlanFaces* m_faces = nullptr;
    std::vector<std::unique_ptr<KalGePolyline2d>> m_outlines;
    std::vector<double> m_endcapScales;
    ZyDbObjectId m_startStyleId;
    ZyDbObjectId m_endStyleId;
    double m_elevation = 0.0;
    double m_length = 0.0;
    std::optional<double> m_capRoom;
    bool m_startAtJoint = false;
    bool m_endAtJoint = false;
    bool m_endcapsOverlap = false;
    bool m_mirrored = false;
    ZyGeMatrix3d m_transform;
    std::vector<CutLine> m_cutLines;
};
