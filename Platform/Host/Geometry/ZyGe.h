#pragma once

// Codes and small helpers shared by the whole geometry library.
namespace ZyGe {

// The kind of a geometric entity, as answered by type() and tested by isKindOf(). Some codes are stored in
// drawings and fixed here: 10, 11, 15, 16, 22, 23 and 36. The others are this library's own.
enum EntityId : int {
    kNoEntity = 0,
    kCircArc2d = 10,
    kCircArc3d = 11,
    kCurve3d = 15,
    kEllipArc2d = 16,
    kLineSeg2d = 22,
    kLineSeg3d = 23,
    kNurbCurve3d = 36,
    // Free codes, not stored.
    kEntity2d = 100,
    kEntity3d,
    kPointEnt2d,
    kPointEnt3d,
    kPosition2d,
    kPosition3d,
    kCurve2d,
    kLinearEnt2d,
    kLinearEnt3d,
    kLine2d,
    kLine3d,
    kRay2d,
    kRay3d,
    kConic2d,
    kConic3d,
    kEllipArc3d,
    kCompositeCrv2d,
    kCompositeCrv3d,
    kSurface,
    kPlanarEnt,
    kPlane,
    kBoundBlock2d,
    kBoundBlock3d,
};

// How getTrimmedOffset treats the corners of a chain. With kFillet and kExtend neighbouring pieces are
// extended or trimmed to meet; where they cannot meet, kFillet joins them with an arc about the corner and
// kExtend with a line. kChamfer always joins the ends at a convex corner with a line.
enum OffsetCrvExtType : int {
    kFillet = 0,
    kChamfer = 1,
    kExtend = 2,
};

// Why a construction failed.
enum ErrorCondition : int {
    kOk = 0,
    kNonCoplanarGeometry,
    kDegenerateGeometry,
    kSingularPoint,
};

} // namespace ZyGe
