// The seam between the profile objects and the 2D kernel: segments become the kernel's plain curves, numbered
// (operand, ring, segment), and each piece that the kernel returns becomes a clone of the segment it was cut
// from, with the piece's curve. An arc piece keeps its source's exact centre and parameters, cut to the piece
// (and its radius unless it is an offset); a line piece runs 0..1 between the piece's vertices.
#pragma once

#include "KalGeKernelTypes.h"

#include "HoskErrorStatus.h"

#include <functional>
#include <memory>
#include <vector>

class KalGeCompCurve2d;
class KalGeProfile;
class KalGeRing;
class KalGeSegment2d;
class ZyGeCurve2d;
class ZyGeLineSeg2d;
class ZyGePoint2d;

namespace KalGeKernelBridge {

// False for a null curve and for an elliptical arc, which the kernel does not take.
bool toKernelCurve(const ZyGeCurve2d* curve, KalGeKernel::Curve& kernelCurve);
std::unique_ptr<ZyGeCurve2d> toHostCurve(const KalGeKernel::Curve& kernelCurve);
// What toKernelRing does with an empty slot: refuse the ring (eInvalidInput), since a gap cannot be keyed
// by position, or pass over it, for measures that need no keys.
enum class EmptySlots : bool { refuse, skip };
// eNotImplemented for a segment without curve or with an elliptical arc.
[[nodiscard]] Hosk::ErrorStatus toKernelRing(const KalGeCompCurve2d& ring, KalGeKernel::Ring& kernelRing,
                                             EmptySlots emptySlots = EmptySlots::refuse);
// Ring by ring, so that kernel ring r is slot r; an empty slot becomes an empty kernel ring.
[[nodiscard]] Hosk::ErrorStatus toKernelRings(const KalGeProfile& profile, KalGeKernel::Profile& rings);

// Finds the segment that a key names, or null.
using SourceLookup = std::function<const KalGeSegment2d*(const KalGeKernel::SourceKey&)>;

struct PieceRules {
    SourceLookup source;
    // Segments without source are new objects of this segment's class (or plain segments without one).
    const KalGeSegment2d* classOfNewSegments = nullptr;
    // Rings are new objects of this ring's class (or plain rings without one).
    const KalGeRing* classOfRings = nullptr;
    // Whether the pieces' source parameters lie on the source curve, as those of Booleans do. Offsets and
    // pieces of pieces have them elsewhere: an arc piece is then placed by its own angles on its source's
    // centre, reference vector and sense, with its own radius, so that it keeps the source's parameters.
    bool useSourceCarrier = true;
    // The tolerance the kernel made the pieces with (a region's own); 0 for the host's point tolerance. A line
    // beside an arc is moved to the arc's end only within the reach that this tolerance gives a vertex off its curve.
    double tolerance = 0.0;
};

// Whether a Boolean that keeps every curve of the profile whole, in its order and direction, would rebuild the
// profile as it is, bit for bit. The kernel rings are the profile's own, from toKernelRings. Each segment must be
// a line on 0..1 that starts at its kernel curve's start and whose vector is that curve's end minus its start;
// arcs are not judged. The profile, and each ring but for its segments, must be as a new object of its class is:
// a plain profile, and rings that the given test finds so (by default: plain rings) without flags.
using IsLikeNewRing = std::function<bool(const KalGeRing&)>;
bool isAsRebuilt(const KalGeProfile& profile, const KalGeKernel::Profile& rings,
                 const IsLikeNewRing& isLikeNewRing = {});

// The receiver less the other profile, as KalGeProfile::subtractProfile makes it, from the kernel rings that
// toKernelRings made of each (with eOk).
std::unique_ptr<KalGeProfile> subtractProfile(const KalGeProfile& receiver, const KalGeKernel::Profile& receiverRings,
                                              const KalGeProfile& other, const KalGeKernel::Profile& otherRings,
                                              double tolerance, Hosk::ErrorStatus* status);

std::unique_ptr<KalGeSegment2d> segmentOfPiece(const KalGeKernel::Piece& piece, const PieceRules& rules);
// Null where a line beside an arc ends farther from the arc's end than a vertex may lie off the arc's circle: the
// pieces then do not close into a ring.
std::unique_ptr<KalGeRing> ringOfPieces(const KalGeKernel::PieceRing& pieces, const PieceRules& rules);

// The pieces of a split, each as segmentOfPiece made it (or null), made to meet: where a piece of a line and a piece
// of an arc end at one vertex, the line's end is moved to the arc's, as in a ring of pieces. False where it lies
// farther than the reach, and then only lines met before that have been moved.
bool meetArcEndsOfPieces(const KalGeKernel::Vector<KalGeKernel::Piece>& pieces,
                         const std::vector<KalGeSegment2d*>& segments, const PieceRules& rules);

// How far a line's end may be moved to meet the end of an arc beside it, at the point where they meet: the reach
// of a vertex off its curve, at the tolerance of the rules raised to the rounding of the point's coordinates.
double arcEndReach(const PieceRules& rules, const ZyGePoint2d& at);
// Moves the start or the end of the line to the point where it lies within the reach; false, moving nothing, where
// it lies farther.
bool moveLineEndTo(ZyGeLineSeg2d& line, bool start, const ZyGePoint2d& point, double reach);

} // namespace KalGeKernelBridge
