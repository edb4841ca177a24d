// The seam between the profile objects and the 2D kernel: segments become the kernel's plain curves, numbered
// (operand, ring, segment), and each piece that the kernel returns becomes a clone of the segment it was cut
// from, with the piece's curve. An arc piece keeps its source's exact circle and parameters, cut to the piece;
// a line piece runs 0..1 between the piece's vertices.
#pragma once

#include "KalGeKernelTypes.h"

#include "HoskErrorStatus.h"

#include <functional>
#include <memory>
#include <vector>

class KalGeCompCurve2d;
class KalGeRing;
class KalGeSegment2d;
class ZyGeCurve2d;

namespace KalGeKernelBridge {

// False for a null curve and for an elliptical arc, which the kernel does not take.
bool toKernelCurve(const ZyGeCurve2d* curve, KalGeKernel::Curve& kernelCurve);
std::unique_ptr<ZyGeCurve2d> toHostCurve(const KalGeKernel::Curve& kernelCurve);
// eNotImplemented for a segment without curve or with an elliptical arc.
[[nodiscard]] Hosk::ErrorStatus toKernelRing(const KalGeCompCurve2d& ring, KalGeKernel::Ring& kernelRing);
[[nodiscard]] Hosk::ErrorStatus toKernelRings(const std::vector<std::unique_ptr<KalGeRing>>& rings,
                                              KalGeKernel::Profile& profile);

// Finds the segment that a key names, or null.
using SourceLookup = std::function<const KalGeSegment2d*(const KalGeKernel::SourceKey&)>;

struct PieceRules {
    SourceLookup source;
    // Segments without source are new objects of this segment's class (or plain segments without one).
    const KalGeSegment2d* classOfNewSegments = nullptr;
    // Rings are new objects of this ring's class (or plain rings without one).
    const KalGeRing* classOfRings = nullptr;
    // Offsets give pieces on new carriers: then the piece's own curve is used even for a sourced arc.
    bool useSourceCarrier = true;
};

std::unique_ptr<KalGeSegment2d> segmentOfPiece(const KalGeKernel::Piece& piece, const PieceRules& rules);
std::unique_ptr<KalGeRing> ringOfPieces(const KalGeKernel::PieceRing& pieces, const PieceRules& rules);

} // namespace KalGeKernelBridge
