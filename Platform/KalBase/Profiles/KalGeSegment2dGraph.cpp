#include "Profiles/KalGeSegment2dGraph.h"

#include "Profiles/KalGeKernelBridge.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "Objects/KalObjectFiling.h"

#include "KalGeSegmentGraph.h"

#include "ZyGeContext.h"

namespace {

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

bool sameSegment(const KalGeSegment2d& first, const KalGeSegment2d& second, double tolerance)
{
    return first.startPoint().distanceTo(second.startPoint()) <= tolerance &&
           first.endPoint().distanceTo(second.endPoint()) <= tolerance &&
           first.midPoint().distanceTo(second.midPoint()) <= tolerance;
}

bool coincident(const KalGeSegment2d& first, const KalGeSegment2d& second, double tolerance)
{
    if (first.midPoint().distanceTo(second.midPoint()) > tolerance) {
        return false;
    }
    return sameSegment(first, second, tolerance) || (first.startPoint().distanceTo(second.endPoint()) <= tolerance &&
                                                     first.endPoint().distanceTo(second.startPoint()) <= tolerance);
}

} // namespace

KalGeSegment2dGraph::KalGeSegment2dGraph() = default;
KalGeSegment2dGraph::~KalGeSegment2dGraph() = default;

void KalGeSegment2dGraph::splitIfNeeded() const
{
    if (!m_needsSplit) {
        return;
    }
    m_needsSplit = false;
    std::vector<KalGeKernel::Curve> curves;
    std::vector<int> sourceOfCurve;
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        KalGeKernel::Curve curve;
        if (KalGeKernelBridge::toKernelCurve(m_segments[static_cast<std::size_t>(index)]->curvePtr(), curve)) {
            curves.push_back(curve);
            sourceOfCurve.push_back(index);
        }
    }
    std::vector<KalGeKernel::Piece> pieces;
    if (curves.empty() || KalGeKernel::splitAtContacts(curves, pointTolerance(), pieces) != Hosk::eOk) {
        return;
    }
    KalGeKernelBridge::PieceRules rules;
    rules.source = [&](const KalGeKernel::SourceKey& key) -> const KalGeSegment2d* {
        return m_segments[static_cast<std::size_t>(sourceOfCurve[static_cast<std::size_t>(key.segment)])].get();
    };
    std::vector<std::unique_ptr<KalGeSegment2d>> split;
    // Segments the kernel cannot take (without curve, elliptical) keep their place among the pieces.
    std::size_t nextPiece = 0;
    std::size_t nextCurve = 0;
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        if (nextCurve < sourceOfCurve.size() && sourceOfCurve[nextCurve] == index) {
            while (nextPiece < pieces.size() &&
                   pieces[nextPiece].source.segment == static_cast<std::int32_t>(nextCurve)) {
                split.push_back(KalGeKernelBridge::segmentOfPiece(pieces[nextPiece], rules));
                ++nextPiece;
            }
            ++nextCurve;
        } else {
            split.push_back(std::move(m_segments[static_cast<std::size_t>(index)]));
        }
    }
    m_segments = std::move(split);
}

int KalGeSegment2dGraph::count() const
{
    splitIfNeeded();
    return static_cast<int>(m_segments.size());
}

KalGeSegment2d* KalGeSegment2dGraph::segmentAt(int index) const
{
    splitIfNeeded();
    return index >= 0 && index < static_cast<int>(m_segments.size()) ? m_segments[static_cast<std::size_t>(index)].get()
                                                                     : nullptr;
}

Hosk::ErrorStatus KalGeSegment2dGraph::addSegmentToGraph(std::unique_ptr<KalGeSegment2d> segment)
{
    if (segment == nullptr) {
        return Hosk::eNullPointer;
    }
    m_segments.push_back(std::move(segment));
    m_needsSplit = true;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeSegment2dGraph::addUniqueSegment(std::unique_ptr<KalGeSegment2d>& segment, bool, bool)
{
    if (segment == nullptr) {
        return Hosk::eNullPointer;
    }
    const double tolerance = pointTolerance();
    for (const auto& existing : m_segments) {
        if (sameSegment(*existing, *segment, tolerance)) {
            return Hosk::eDuplicateEntry;
        }
    }
    return addSegmentToGraph(std::move(segment));
}

std::unique_ptr<KalGeSegment2d> KalGeSegment2dGraph::removeSegmentFromGraph(int index, bool, bool)
{
    if (segmentAt(index) == nullptr) {
        return nullptr;
    }
    std::unique_ptr<KalGeSegment2d> removed = std::move(m_segments[static_cast<std::size_t>(index)]);
    m_segments.erase(m_segments.begin() + index);
    return removed;
}

void KalGeSegment2dGraph::cleanupCoincidentSegments()
{
    splitIfNeeded();
    const double tolerance = pointTolerance();
    for (int later = static_cast<int>(m_segments.size()) - 1; later > 0; --later) {
        for (int earlier = 0; earlier < later; ++earlier) {
            if (coincident(*m_segments[static_cast<std::size_t>(earlier)], *m_segments[static_cast<std::size_t>(later)],
                           tolerance)) {
                m_segments.erase(m_segments.begin() + later);
                break;
            }
        }
    }
}

KalGeSegment2dJoint KalGeSegment2dGraph::jointAt(const ZyGePoint2d& point) const
{
    const double tolerance = pointTolerance();
    KalGeSegment2dJoint joint;
    joint.m_point = point;
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        const KalGeSegment2d& segment = *m_segments[static_cast<std::size_t>(index)];
        if (segment.startPoint().distanceTo(point) <= tolerance) {
            joint.m_segments.push_back(index);
            joint.m_connectors.push_back(KalGeSegment2dJoint::kStartConnector);
        }
        if (segment.endPoint().distanceTo(point) <= tolerance) {
            joint.m_segments.push_back(index);
            joint.m_connectors.push_back(KalGeSegment2dJoint::kEndConnector);
        }
    }
    return joint;
}

KalGeSegment2dJoint KalGeSegment2dGraph::getStartJointOf(int index) const
{
    const KalGeSegment2d* segment = segmentAt(index);
    return segment != nullptr ? jointAt(segment->startPoint()) : KalGeSegment2dJoint();
}

KalGeSegment2dJoint KalGeSegment2dGraph::getEndJointOf(int index) const
{
    const KalGeSegment2d* segment = segmentAt(index);
    return segment != nullptr ? jointAt(segment->endPoint()) : KalGeSegment2dJoint();
}

void KalGeSegment2dGraph::deleteDanglingSegments()
{
    splitIfNeeded();
    bool removed = true;
    while (removed) {
        removed = false;
        for (int index = static_cast<int>(m_segments.size()) - 1; index >= 0; --index) {
            // A closed segment (a full circle) meets itself at both ends, so its joint counts two.
            const bool dangling = getStartJointOf(index).count() < 2 || getEndJointOf(index).count() < 2;
            if (dangling) {
                m_segments.erase(m_segments.begin() + index);
                removed = true;
            }
        }
    }
}

void KalGeSegment2dGraph::deleteUnmarkedSegsIn(const KalGeProfile& profile)
{
    splitIfNeeded();
    for (int index = static_cast<int>(m_segments.size()) - 1; index >= 0; --index) {
        const KalGeSegment2d& segment = *m_segments[static_cast<std::size_t>(index)];
        if (!segment.isMarked() && profile.pointInProfile(segment.midPoint()) == KalGeProfile::kInside) {
            m_segments.erase(m_segments.begin() + index);
        }
    }
}

int KalGeSegment2dGraph::getXMinSegment() const
{
    splitIfNeeded();
    std::vector<KalGeKernel::Curve> curves;
    std::vector<bool> marked;
    for (const auto& segment : m_segments) {
        KalGeKernel::Curve curve;
        const bool usable = KalGeKernelBridge::toKernelCurve(segment->curvePtr(), curve);
        curves.push_back(curve);
        marked.push_back(segment->isMarked() || !usable);
    }
    return KalGeKernel::xMinSegment(curves, marked);
}

Hosk::ErrorStatus
KalGeSegment2dGraph::traverseLeftmostLoop(int first, std::vector<int>& segments, std::vector<bool>& along,
                                          ZyGePoint2dArray& joints,
                                          const std::function<bool(const KalGeSegment2d&)>& filter) const
{
    splitIfNeeded();
    std::vector<KalGeKernel::Curve> curves;
    std::vector<bool> included;
    for (const auto& segment : m_segments) {
        KalGeKernel::Curve curve;
        const bool usable = KalGeKernelBridge::toKernelCurve(segment->curvePtr(), curve);
        curves.push_back(curve);
        included.push_back(usable && (!filter || filter(*segment)));
    }
    if (first < 0 || first >= static_cast<int>(curves.size()) || !included[static_cast<std::size_t>(first)]) {
        return Hosk::eInvalidInput;
    }
    std::vector<KalGeKernel::LoopStep> loop;
    const Hosk::ErrorStatus status = KalGeKernel::traverseLeftmostLoop(curves, first, included, pointTolerance(), loop);
    if (status != Hosk::eOk) {
        return status;
    }
    for (const KalGeKernel::LoopStep& step : loop) {
        segments.push_back(step.segment);
        along.push_back(step.alongSegment);
        joints.append(ZyGePoint2d(step.joint.x, step.joint.y));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeSegment2dGraph::findRings(int search, std::vector<std::unique_ptr<KalGeRing>>& rings,
                                                 const ZyRxClass* ringClass) const
{
    splitIfNeeded();
    std::vector<KalGeKernel::Curve> curves;
    std::vector<int> sourceOfCurve;
    for (int index = 0; index < static_cast<int>(m_segments.size()); ++index) {
        KalGeKernel::Curve curve;
        if (KalGeKernelBridge::toKernelCurve(m_segments[static_cast<std::size_t>(index)]->curvePtr(), curve)) {
            curves.push_back(curve);
            sourceOfCurve.push_back(index);
        }
    }
    KalGeKernel::Region region;
    const Hosk::ErrorStatus status = KalGeKernel::findRings(
        curves, search == kFacesOnLeft ? KalGeKernel::RingSearch::facesOnLeft : KalGeKernel::RingSearch::regionBoundary,
        pointTolerance(), region);
    if (status != Hosk::eOk) {
        return status;
    }
    std::unique_ptr<KalImpObj> prototypeObject = ringClass != nullptr ? Kal::createObject(ringClass) : nullptr;
    const KalGeRing* prototype = KalGeRing::cast(prototypeObject.get());
    KalGeKernelBridge::PieceRules rules;
    rules.source = [&](const KalGeKernel::SourceKey& key) -> const KalGeSegment2d* {
        return m_segments[static_cast<std::size_t>(sourceOfCurve[static_cast<std::size_t>(key.segment)])].get();
    };
    rules.classOfRings = prototype;
    for (const KalGeKernel::PieceRing& pieces : region.rings) {
        rings.push_back(KalGeKernelBridge::ringOfPieces(pieces, rules));
    }
    return Hosk::eOk;
}
