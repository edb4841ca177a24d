// Helpers that join the modeler's bodies to the 2D profiles.
#pragma once

#include "HoskErrorStatus.h"

#include <memory>
#include <vector>

class KalGeProfile;
class ZyDbDatabase;
class ZyGeCurve3d;
class ZyGeMatrix3d;
class ZyGePlane;

namespace Moldex {
class Body;
class Edge;
class ErrorCode;
class Face;
} // namespace Moldex

class KalModelerUtils {
public:
    // The section of the closed solid by the plane as a new profile, or null when nothing is cut. Each point is
    // mapped by the matrix as given and its z dropped, so callers pass the inverse of the plane's system, or the
    // identity for world XY. One straight segment per face cut; outer rings run counter-clockwise, holes
    // clockwise. A slice that the modeler fails is reported and gives null too. So does the form below.
    static std::unique_ptr<KalGeProfile> getBodySlice(const Moldex::Body& body, const ZyGePlane& plane,
                                                      const ZyGeMatrix3d& matrix);
    // The horizontal section at the height z in world XY, or null when nothing is cut. With tagFaces each
    // segment lies in one face of the body and carries that face's id (its data slot) as a
    // KalAttributeUInt32; a segment along a face lying in the plane takes the face across its edge.
    static std::unique_ptr<KalGeProfile> getBodySlice(const Moldex::Body& body, double z, bool tagFaces);
    // The section by the plane in the plane's own origin and axes, or null when nothing is cut; outer rings run
    // counter-clockwise. A run of whole facets of a cylinder standing across the plane becomes an arc of its
    // circle, a full circle two halves. A segment cut from a hidden face is invisible, and a hidden piece and a
    // visible one are never one segment. Throws Moldex::ErrorCode when the modeler fails the slice.
    static std::unique_ptr<KalGeProfile> getBodySliceInPlane(const Moldex::Body& body, const ZyGePlane& plane);
    // Replaces the body by the loft from the start profile at the path's start to the end profile at its end;
    // rings pair by index, outer rings give solid and holes take it away, and rings of unequal vertex counts
    // are matched by length fraction. On a horizontal path the profile's x runs to the left of travel and its
    // y up; on a vertical path they are world x and y. Each section is turned about the path by an angle
    // (radians) that runs from the start turn to the end turn. Arcs, of the profiles and of the path, get
    // maxFacets per full circle (a default below 1). The result is mapped by the matrix, and its faces are
    // marked along the path with the extrusion direction (0, 1, 2: the object's X, Y, Z). eInvalidInput for
    // an empty path or profiles of unequal ring counts, eGeometryFailed when the modeler fails, which is
    // reported; the body is empty then. The drawing and the deviation are taken for callers that pass them.
    [[nodiscard]] static Hosk::ErrorStatus
    getBodyFromProfilesCurveSweep(ZyDbDatabase* database, Moldex::Body& body, const ZyGeCurve3d& path,
                                  const ZyGeMatrix3d& matrix, int direction, const KalGeProfile& startProfile,
                                  double startTurn, const KalGeProfile& endProfile, double endTurn, double deviation,
                                  int maxFacets);
    // The same along a chain of curves, mitred at its corners; sections on an arc lie on its radial planes.
    [[nodiscard]] static Hosk::ErrorStatus
    getBodyBySweepFromProfilesCurve(ZyDbDatabase* database, Moldex::Body& body,
                                    const std::vector<const ZyGeCurve3d*>& path, const ZyGeMatrix3d& matrix,
                                    int direction, const KalGeProfile& startProfile, double startTurn,
                                    const KalGeProfile& endProfile, double endTurn, double deviation, int maxFacets);
    // Tells the user in the text window that the solid modeler failed, and why.
    static void displayFailedBodyMsg(const Moldex::ErrorCode& error);
    // The layer of the body between the heights (world z, bottom below top), capped at both; false, with the
    // layer empty, when nothing of the body lies between them or the modeler fails.
    static bool sliceBody(const Moldex::Body& body, double bottom, double top, Moldex::Body& layer);
    // A ring per loop of the face, outer loop first, bridges left out; points are mapped by the matrix, when
    // given, and z is dropped. Rings are neither reoriented nor cleaned, so a face seen edge-on gives rings of
    // no area. Null for a face without edges.
    static std::unique_ptr<KalGeProfile> faceToProfile(const Moldex::Face& face, const ZyGeMatrix3d* matrix = nullptr);
    // The half-edge of the face's outer loop that starts lowest in world y, then leftmost in x; null for a face
    // without edges.
    static const Moldex::Edge* bottomLeftMostEdge(const Moldex::Face& face);
    // Replaces the result by a copy of the face's lump: the faces connected to it, parted at edge contacts as
    // KalBodyBoost does, with the cavities inside. eInvalidInput when the face is not the body's.
    [[nodiscard]] static Hosk::ErrorStatus getConnectedFaces(const Moldex::Body& body, const Moldex::Face& face,
                                                             Moldex::Body& result);
    // Whether the bodies have the same faces, in any order, each with the same cycle of points within the point
    // tolerance, starting anywhere.
    static bool bodiesEqual(const Moldex::Body& first, const Moldex::Body& second);
};
