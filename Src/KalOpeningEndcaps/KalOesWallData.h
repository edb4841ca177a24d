// The wall as the opening cutter sees it, in the wall's own coordinates: its component bodies and their common
// extent, its centre line, its inside face, the planes that close it at its ends (moved outward by the return
// offsets of its end endcap styles) and the bodies that trim endcap bodies to the wall.
//
// At a joint the wall's body runs on past the plane at its end, as far as the line where it meets the other
// wall (the mitre of a corner). An endcap body follows it there, so that the wrap of an opening that reaches
// into the joint, as a corner window's does, meets the other wall's wrap on that line.
//
// A joint's cleanup may also cut a layer back short of the end, where a thinner wall of another style meets
// this one. Within the layers of a straight wall an endcap body is kept out of what the cleanup took away, so
// that a wrap never stands where the wall's own body does not; beyond the faces a cap may stand out as it is
// drawn. Should the modeler fail on either trim, the endcap body is cut at the end planes alone.
//
// The inside face is the face on the right of the wall's direction: a straight wall along +X has it towards
// -Y; an arc with normal +Z turns left, so its right face is the outer one.
#pragma once

#include "KalWall/KalImpWall.h"

#include "Moldex/Body.h"
#include "Moldex/Interval3d.h"
#include "Moldex/Plane.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include <memory>
#include <optional>
#include <vector>

class KalDbWall;
class KalGeCylindricalSurf;
class ZyDbDatabase;
class ZyGeCurve3d;

class KalOesWallData {
public:
    using ComponentBodies = std::vector<std::unique_ptr<Moldex::Body>>;

    // The clip bodies are copied. Without `build` only the wall, its type and its database are taken.
    KalOesWallData(ComponentBodies& componentBodies, bool build, const KalDbWall* wall, const Moldex::Body* clipBody,
                   const Moldex::Body* upperClipBody, const Moldex::Body* lowerClipBody, bool curvedClipping);
    ~KalOesWallData();
    KalOesWallData(const KalOesWallData&) = delete;
    KalOesWallData& operator=(const KalOesWallData&) = delete;

    // Trims an endcap body to the wall: to its height and thickness, to its ends, and out of what the joints'
    // cleanup cut back.
    void clipBody(Moldex::Body& body) const;

    // The return offsets of the wall's start and end endcap styles.
    void getWallStartAndEndEcOffset(double& startOffset, double& endOffset) const;
    // Lengthens a line or an open arc by the given lengths at its start and its end; others stay.
    static void enlargeCurve(ZyGeCurve3d& curve, double startExtension, double endExtension);

    ComponentBodies& componentBodies() const { return m_componentBodies; }
    const KalDbWall* wall() const { return m_wall; }
    KalImpWall::WallType wallType() const { return m_wallType; }
    const ZyGeMatrix3d& wallEcs() const { return m_wallEcs; }
    const Moldex::Interval3d& bodyInterval() const { return m_bodyInterval; }
    const KalGeCylindricalSurf* insideWallSurface() const { return m_insideWallSurface.get(); }
    bool rightSidePositive() const { return m_rightSidePositive; }
    ZyDbDatabase* database() const { return m_database; }
    const std::optional<Moldex::Plane>& startClipPlane() const { return m_startClipPlane; }
    const std::optional<Moldex::Plane>& endClipPlane() const { return m_endClipPlane; }
    const Moldex::Body* clipVolume() const { return m_clipBody.get(); }
    const Moldex::Body* upperClipBody() const { return m_upperClipBody.get(); }
    const Moldex::Body* lowerClipBody() const { return m_lowerClipBody.get(); }
    const ZyGeCurve3d* centerCurve() const { return m_centerCurve.get(); }

private:
    void buildInterval();
    void calcInsideWallSurf();
    void buildClippingPlanes();
    void buildBodyPastEnds();
    // The planes through the curve's ends, square to it, with their normals pointing away from it.
    static void endPlanesOf(const ZyGeCurve3d& curve, std::optional<Moldex::Plane>& startPlane,
                            std::optional<Moldex::Plane>& endPlane);
    // Trims the body at one end: at the clip plane where the wall's body stops at the end of its centre line,
    // else, beyond that end, to what lies inside the wall's own body.
    void clipAtEnd(Moldex::Body& body, const Moldex::Plane& clipPlane, const Moldex::Plane& linePlane,
                   bool bodyPastEnd) const;
    // The trims at the joints of a straight wall: at both ends, and out of what the cleanup cut back.
    void clipAtJoints(Moldex::Body& body) const;
    // The union of the component bodies as they were given, before any opening was cut; made on first use,
    // null when there are none or the modeler fails on them.
    const Moldex::Body* wallBody() const;
    // The layers of a straight wall whose bodies as given are not the layers' full extent between the ends of
    // the centre line: where a joint's cleanup may have cut them back.
    void findCutLayers();
    // What the cleanup cut back, made on first use: the parts of those layers' full extent that the wall's own
    // bodies leave out.
    const std::vector<Moldex::Body>& cutBack() const;
    void buildCutBack() const;

    ComponentBodies& m_componentBodies;
    const KalDbWall* m_wall;
    KalImpWall::WallType m_wallType = KalImpWall::kStraightWall;
    ZyGeMatrix3d m_wallEcs;
    Moldex::Interval3d m_bodyInterval;
    std::unique_ptr<KalGeCylindricalSurf> m_insideWallSurface;
    bool m_rightSidePositive = false;
    ZyDbDatabase* m_database = nullptr;
    std::optional<Moldex::Plane> m_startClipPlane;
    std::optional<Moldex::Plane> m_endClipPlane;
    std::unique_ptr<Moldex::Body> m_clipBody;
    std::unique_ptr<Moldex::Body> m_upperClipBody;
    std::unique_ptr<Moldex::Body> m_lowerClipBody;
    bool m_curvedClipping;
    // The planes through the ends of the centre line before the return offsets lengthen it.
    std::optional<Moldex::Plane> m_startLinePlane;
    std::optional<Moldex::Plane> m_endLinePlane;
    // The ends of the centre line before the return offsets lengthen it.
    ZyGePoint3d m_lineStart;
    ZyGePoint3d m_lineEnd;
    // Whether the wall's body runs on past each end (into a joint).
    mutable bool m_bodyPastStart = false;
    mutable bool m_bodyPastEnd = false;
    // Whether the clip body came from the caller (the roof and floor lines) rather than from the body's extent.
    bool m_clipBodyGiven = false;
    // A layer as it would run from end to end of the centre line with no joint to cut it: a box across the
    // component's span and between its elevations.
    struct Layer {
        Moldex::Point3d corner;
        Moldex::Vector3d size;
    };
    std::vector<Layer> m_cutLayers;
    // Copies of the component bodies as they were given, before any opening was cut; kept only when a trim at a
    // joint needs them.
    ComponentBodies m_givenBodies;
    mutable bool m_wallBodyBuilt = false;
    mutable std::unique_ptr<Moldex::Body> m_wallBody;
    // Split at the middle of the wall, so that an endcap body near one end meets only what lies there.
    mutable bool m_cutBackBuilt = false;
    mutable std::vector<Moldex::Body> m_cutBack;
    std::unique_ptr<ZyGeCurve3d> m_centerCurve;
};
