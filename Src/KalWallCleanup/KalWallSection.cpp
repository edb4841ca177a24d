/*
 * Gives a wall section its geometry and heights, and works out how it relates to its neighbours at
 * the joints. The base curve fixes the end points; the component sets divide the height, and most
 * questions about an elevation go through componentSetAt, which first rules out the bad ranges.
 * Neighbours are reached from a section's connection to its joint, and from there to the other
 * connections. Two results are cached: the height variations, until they are reset, and the close
 * crossings answer, until the graph's change count moves. KalSectionWallPointer gives access to
 * the wall behind a section and closes only what it opened itself.
 */
#include "KalWallCleanup/KalWallSection.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallAngles.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallHeightRange.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeProfileUtils.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalTol.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <utility>

namespace {

// The plan box of a section reaches this many times the larger joint radius beyond its ends.
constexpr double kBoxRadiusFactor = 2.1;

// What a straight section may cover: the strip between its faces, run on past either end by a length, as far
// as its layers may reach into the walls that meet it there; with the box around it.
struct Strip {
    // The corners run round the strip: left start, left end, right end, right start. The first
    // edge therefore lies along the section and the second across it, which stripsOverlap relies
    // on when it takes just two edges.
    std::array<ZyGePoint2d, 4> corners;
    ZyGePoint2d low;
    ZyGePoint2d high;
};

// None for an arc.
std::optional<Strip> stripOf(const KalWallSection& section, double startRunOn, double endRunOn)
{
    const ZyGeCurve2d* curve = section.baseCurve();
    const ZyGeVector2d along = section.endPoint() - section.startPoint();
    const double length = along.length();
    // A section no longer than the tolerance has no usable direction, and dividing by its length
    // below would give a meaningless one.
    if (curve == nullptr || curve->type() != ZyGe::kLineSeg2d || length <= ZyGeContext::gTol.equalPoint()) {
        return std::nullopt;
    }
    const ZyGeVector2d way = along / length;
    const ZyGePoint2d start = section.startPoint() - way * startRunOn;
    const ZyGePoint2d end = section.endPoint() + way * endRunOn;
    // Offsets are positive to the right of the line.
    const ZyGeVector2d right(way.y, -way.x);
    // Both widths are measured outward from the base line, so the left one is negated to become an
    // offset to the right. With leftWidth 4 and rightWidth 6 on a line along +x, right is (0, -1),
    // which puts the left face at y = 4 and the right face at y = -6.
    const double leftFace = -section.leftWidth;
    const double rightFace = section.rightWidth;
    Strip strip{{start + right * leftFace, end + right * leftFace, end + right * rightFace, start + right * rightFace},
                ZyGePoint2d(std::numeric_limits<double>::max(), std::numeric_limits<double>::max()),
                ZyGePoint2d(std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest())};
    // The box starts inside out, low at the largest double and high at the lowest, so the first
    // corner sets both.
    for (const ZyGePoint2d& corner : strip.corners) {
        strip.low.set(std::min(strip.low.x, corner.x), std::min(strip.low.y, corner.y));
        strip.high.set(std::max(strip.high.x, corner.x), std::max(strip.high.y, corner.y));
    }
    return strip;
}

// Whether two strips overlap by more than the tolerance across every direction that could part them.
bool stripsOverlap(const Strip& one, const Strip& two)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // The boxes stand for the x and y directions and settle most pairs before any projection.
    // Strips that merely touch, or overlap by no more than the tolerance, count as apart.
    if (std::min(one.high.x, two.high.x) - std::max(one.low.x, two.low.x) <= tolerance ||
        std::min(one.high.y, two.high.y) - std::max(one.low.y, two.low.y) <= tolerance) {
        return false;
    }
    // Projects the four corners on the axis and returns the stretch they cover. The axis must have
    // unit length, or the gaps compared with the tolerance would be scaled.
    const auto span = [](const std::array<ZyGePoint2d, 4>& points, const ZyGeVector2d& axis) {
        double low = std::numeric_limits<double>::max();
        double high = std::numeric_limits<double>::lowest();
        for (const ZyGePoint2d& point : points) {
            const double at = point.x * axis.x + point.y * axis.y;
            low = std::min(low, at);
            high = std::max(high, at);
        }
        return std::pair{low, high};
    };
    for (const Strip* strip : {&one, &two}) {
        // Two convex shapes are apart exactly when their projections part on the normal of some
        // edge. The edges of a rectangle are parallel in pairs and at right angles, so its first
        // two edge directions serve as the normals too.
        for (std::size_t edge = 0; edge < 2; ++edge) {
            ZyGeVector2d axis = strip->corners[edge + 1] - strip->corners[edge];
            const double length = axis.length();
            // A strip without thickness has an edge of no length, which gives no axis to divide
            // out.
            if (length <= tolerance) {
                continue;
            }
            axis = axis / length;
            const auto [firstLow, firstHigh] = span(one.corners, axis);
            const auto [secondLow, secondHigh] = span(two.corners, axis);
            if (std::min(firstHigh, secondHigh) - std::max(firstLow, secondLow) <= tolerance) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

KalWallSection::KalWallSection() = default;

KalWallSection::KalWallSection(KalWallSystemGraph* graph) : m_graph(graph) {}

// The wall's list holds bare pointers to sections, so this one has to leave it before its memory
// goes. A section that has neither a wall id nor a transient wall has no list to leave, and a wall
// that cannot be reached ends the work quietly.
KalWallSection::~KalWallSection()
{
    if (wallId.isNull() && transientWall == nullptr) {
        return;
    }
    const KalSectionWallPointer wall(*this, ZyDb::kForNotify);
    if (wall.openStatus() != Hosk::eOk || static_cast<KalDbWall*>(wall) == nullptr) {
        return;
    }
    KalImpWall* implementation = wall->wallImp();
    implementation->setOneTimeNoWsmUpdate(true);
    std::vector<KalWallSection*>& list = implementation->sectionList();
    // Removes every entry for this section and does nothing if there is none.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The end points are the curve's points at the two bounds of its parameter interval, so the start
// is the end with the lower parameter. A null curve drops the old one but leaves the end points as
// they were.
void KalWallSection::setBaseCurve(std::unique_ptr<ZyGeCurve2d> curve)
{
    m_baseCurve = std::move(curve);
    if (m_baseCurve != nullptr) {
        const ZyGeInterval interval = m_baseCurve->interval();
        m_startPoint = m_baseCurve->evalPoint(interval.lowerBound());
        m_endPoint = m_baseCurve->evalPoint(interval.upperBound());
    }
}

KalWallJoint* KalWallSection::joint(bool atStart) const
{
    const KalWallConnection* end = connection(atStart);
    return end != nullptr ? end->joint : nullptr;
}

// The order of appending matters: componentSetAt returns the first set that holds an elevation,
// and componentSetAtOrAbove falls back on the very first one. The set must not be null, as it is
// given its section before it is stored.
void KalWallSection::appendComponentSet(std::unique_ptr<KalSectionCompSet> set)
{
    set->section = this;
    m_componentSets.push_back(std::move(set));
}

bool KalWallSection::isBadSection(double elevation) const
{
    return std::any_of(badHeightRanges.begin(), badHeightRanges.end(), [elevation](const ZyGeInterval& range) {
        return KalWallHeightRange::contains(range.lowerBound(), range.upperBound(), elevation);
    });
}

KalSectionCompSet* KalWallSection::componentSetAt(double elevation) const
{
    if (isBadSection(elevation)) {
        return nullptr;
    }
    for (const auto& set : m_componentSets) {
        if (set->existsAtElevation(elevation)) {
            return set.get();
        }
    }
    return nullptr;
}

// When no set answers for the elevation, the first in the list is returned without comparing
// heights. This also happens inside a bad range, where componentSetAt gives null. Null comes back
// only when the section has no sets.
KalSectionCompSet* KalWallSection::componentSetAtOrAbove(double elevation) const
{
    if (KalSectionCompSet* set = componentSetAt(elevation)) {
        return set;
    }
    return m_componentSets.empty() ? nullptr : m_componentSets.front().get();
}

// The set found keeps its address and becomes the lower part; a copy becomes the upper part. A set
// from 0 to 3000 split at 1200 gives 0 to 1200 and 1200 to 3000. A pointer to the set taken
// earlier therefore covers only the lower part afterwards.
bool KalWallSection::splitWallCompSetAt(double elevation)
{
    KalSectionCompSet* set = componentSetAt(elevation);
    if (set == nullptr) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double bottom = set->bottom();
    const double top = set->top();
    // A split this close to an end would leave one part with practically no height.
    if (elevation < bottom + tolerance || elevation > top - tolerance) {
        return false;
    }
    auto upper = std::make_unique<KalSectionCompSet>();
    // The copy is made before either range is changed, and its own range and section are set
    // afterwards, so they do not depend on what copyFrom carries over.
    upper->copyFrom(set);
    set->setHeightRange(bottom, elevation);
    upper->setHeightRange(elevation, top);
    upper->section = this;
    const auto place = std::find_if(m_componentSets.begin(), m_componentSets.end(),
                                    [set](const auto& entry) { return entry.get() == set; });
    // The upper part goes directly after the lower, so sets listed from the bottom up stay in that
    // order.
    m_componentSets.insert(place + 1, std::move(upper));
    // Both joints now meet two sets where they met one, so both are marked for renewal.
    for (const bool atStart : {true, false}) {
        if (KalWallJoint* end = joint(atStart)) {
            end->setDirty();
        }
    }
    return true;
}

// Reads the joints' locations and radii and the section's elevations, so those must be up to date
// before the call.
void KalWallSection::updateBoundingBox()
{
    m_box.reset();
    // An arc can bulge well beyond its end points, so its box comes from the curve itself.
    // Otherwise the two ends are enough, each taken from its joint where there is one and from the
    // section's own point where there is none.
    if (m_baseCurve != nullptr && m_baseCurve->isKindOf(ZyGe::kCircArc2d)) {
        const auto block = m_baseCurve->orthoBoundBlock();
        m_box.extend(block.getMinPoint());
        m_box.extend(block.getMaxPoint());
    } else {
        for (const bool atStart : {true, false}) {
            const KalWallJoint* end = joint(atStart);
            m_box.extend(end != nullptr ? end->location() : pointAt(atStart));
        }
    }
    double radius = 0.0;
    for (const bool atStart : {true, false}) {
        if (const KalWallJoint* end = joint(atStart)) {
            radius = std::max(radius, end->radius());
        }
    }
    // With joint radii of 50 and 100 the larger one counts, and the box is swollen by 210. Without
    // joints the radius is 0 and the box stays tight.
    m_box.swell(kBoxRadiusFactor * radius);
    m_box3d.set(ZyGePoint3d(m_box.minPoint().x, m_box.minPoint().y, bottomElevation),
                ZyGePoint3d(m_box.maxPoint().x, m_box.maxPoint().y, topElevation));
    // The graph is told last, when both boxes already hold their new values.
    if (m_graph != nullptr) {
        m_graph->sectionBoxChanged(*this);
    }
}

// Appends to the caller's array without clearing it. The cached list does not follow
// bottomElevation or topElevation by itself, so a change to either shows only after
// resetHeightVariations.
void KalWallSection::getAllHeightVariations(ZyGeDoubleArray& heights)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // An empty list stands for one not yet gathered; a gathered one has at least the section's
    // bottom or top in it.
    if (m_heightVariations.isEmpty()) {
        ZyGeDoubleArray gathered;
        for (const bool atStart : {true, false}) {
            if (const KalWallJoint* end = joint(atStart)) {
                end->getElevationVariations(gathered);
            }
        }
        for (int index = 0; index < gathered.length(); ++index) {
            const double value = gathered[index];
            // Values at or near the bottom and top are left out here because the exact elevations
            // are put in below. For a section from 0 to 3000, the values 0, 900, 3000 and 4000
            // leave only 900, and the result is 0, 900, 3000.
            if (value > bottomElevation + tolerance && value < topElevation - tolerance) {
                m_heightVariations.append(value);
            }
        }
        static_cast<void>(Kal::insertParamInOrder(m_heightVariations, bottomElevation, tolerance));
        static_cast<void>(Kal::insertParamInOrder(m_heightVariations, topElevation, tolerance));
    }
    heights.append(m_heightVariations);
}

void KalWallSection::getConnectedWallIds(std::vector<ZyDbObjectId>& ids) const
{
    for (const bool atStart : {true, false}) {
        if (const KalWallJoint* end = joint(atStart)) {
            for (int index = 0; index < end->connectionCount(); ++index) {
                ids.push_back(end->wallConnection(index)->section->wallId);
            }
        }
    }
}

bool KalWallSection::isMergedWith(const KalWallSection& other) const
{
    const auto lists = [](const KalWallSection& section, ZyDbObjectId id) {
        return std::find(section.mergedWallIds.begin(), section.mergedWallIds.end(), id) != section.mergedWallIds.end();
    };
    return lists(*this, other.wallId) || lists(other, wallId);
}

bool KalWallSection::isSameWallAs(const KalWallSection& other) const
{
    return wallId == other.wallId && referencePath == other.referencePath;
}

// For two sections of the same wall seen through the same path this is false both ways, as a
// strict order requires.
bool KalWallSection::isEarlierWallThan(const KalWallSection& other) const
{
    const auto handleOf = [](ZyDbObjectId id) { return id.handle().value(); };
    if (handleOf(wallId) != handleOf(other.wallId)) {
        return handleOf(wallId) < handleOf(other.wallId);
    }
    // A path that is the beginning of a longer one comes first, so with equal wall handles a wall
    // with an empty path comes before one seen through a reference.
    return std::lexicographical_compare(
        referencePath.begin(), referencePath.end(), other.referencePath.begin(), other.referencePath.end(),
        [&](ZyDbObjectId left, ZyDbObjectId right) { return handleOf(left) < handleOf(right); });
}

const KalWallSection* KalWallSection::continuationAt(const KalWallJoint* joint) const
{
    // A null joint ends the loop at once and gives null. If several sections of the wall meet
    // here, the first in the joint's connection order is returned.
    for (int index = 0; joint != nullptr && index < joint->connectionCount(); ++index) {
        const KalWallSection* other = joint->wallConnection(index)->section;
        if (other != nullptr && other != this && other->isSameWallAs(*this)) {
            return other;
        }
    }
    return nullptr;
}

bool KalWallSection::sectionsAmongCloseCrossings(std::vector<const KalWallConnection*>* met) const
{
    // The sum is the thickness even where one width is negative: -2 on the left and 10 on the
    // right give 8.
    const double width = std::fabs(leftWidth + rightWidth);
    // A joint where walls meet, not a free end or a split of one wall, within reach.
    const auto meetsNear = [&](const KalWallJoint& joint, const KalWallSection& along) {
        // With a width of 10 here and a widest wall of 20 at the joint, the reach is 30. The joint
        // is near if it lies closer than that to either end point of this section; exactly 30 does
        // not count.
        const double reach = width + joint.getMaxWallWidth();
        if (joint.location().distanceTo(m_startPoint) >= reach && joint.location().distanceTo(m_endPoint) >= reach) {
            return false;
        }
        for (int index = 0; index < joint.connectionCount(); ++index) {
            const KalWallSection* there = joint.wallConnection(index)->section;
            if (there != nullptr && !there->isSameWallAs(along)) {
                return true;
            }
        }
        return false;
    };
    // A section at a far joint that shares no joint with this one but lies across it: a wall meeting another at
    // a very acute angle runs on over that wall past the next joint along it. This section's strip runs on at
    // its joints where other walls meet it, the other's at the far joint, each by the widest wall there.
    std::optional<std::optional<Strip>> ownStrip;
    const auto liesAcross = [&](const KalWallSection& there, const KalWallJoint& beyond, double beyondRunOn) {
        // Sections that share a joint with this one overlap it there as a matter of course, so
        // they say nothing about crossing.
        if (&there == this || there.startJoint() == startJoint() || there.startJoint() == endJoint() ||
            there.endJoint() == startJoint() || there.endJoint() == endJoint()) {
            return false;
        }
        // The outer optional tells whether the strip has been worked out, the inner one whether
        // there is a strip at all. It is built at the first section that needs it and reused for
        // the rest of this call.
        if (!ownStrip.has_value()) {
            const auto runOn = [&](bool atStart) {
                const KalWallJoint* own = joint(atStart);
                // At a joint with a single connection only this section ends there, so there is no
                // other wall to reach into.
                return own != nullptr && own->connectionCount() > 1 ? own->getMaxWallWidth() : 0.0;
            };
            ownStrip = stripOf(*this, runOn(true), runOn(false));
        }
        if (!ownStrip->has_value()) {
            return false;
        }
        // The box around the other's ends, widened by all it may cover beyond them, parts most at once.
        const Strip& mine = **ownStrip;
        const KalGeBoundBox2d& box = there.boundingBox();
        // The reach takes both widths and the run-on together, more than the strip can extend
        // beyond its ends in any direction. The quick test thus errs towards going on to the exact
        // one.
        const double reach = std::fabs(there.leftWidth) + std::fabs(there.rightWidth) + beyondRunOn;
        const double tolerance = ZyGeContext::gTol.equalPoint();
        if (box.isValid() && (box.minPoint().x - reach >= mine.high.x - tolerance ||
                              box.maxPoint().x + reach <= mine.low.x + tolerance ||
                              box.minPoint().y - reach >= mine.high.y - tolerance ||
                              box.maxPoint().y + reach <= mine.low.y + tolerance)) {
            return false;
        }
        // Only the end at the far joint is run on; the other end stays where it is.
        const bool startsThere = there.startJoint() == &beyond;
        const std::optional<Strip> theirs =
            stripOf(there, startsThere ? beyondRunOn : 0.0, startsThere ? 0.0 : beyondRunOn);
        return theirs.has_value() && stripsOverlap(mine, *theirs);
    };
    const auto anyLiesAcross = [&](const KalWallJoint& beyond) {
        const double runOn = beyond.getMaxWallWidth();
        for (int index = 0; index < beyond.connectionCount(); ++index) {
            const KalWallSection* there = beyond.wallConnection(index)->section;
            if (there != nullptr && liesAcross(*there, beyond, runOn)) {
                return true;
            }
        }
        return false;
    };
    if (met == nullptr) {
        // Only whether: the far joints of the sections at this one's own. The answer holds until the graph
        // changes.
        if (m_graph != nullptr && m_closeCrossingsStamp == m_graph->changeCount()) {
            return m_amongCloseCrossings;
        }
        // One step beyond the own joints is enough for the answer. The full walk below gets
        // further only through a joint that is near at this first step, and that alone already
        // makes it true.
        const auto answer = [&]() {
            for (const KalWallJoint* own : {startJoint(), endJoint()}) {
                for (int index = 0; own != nullptr && index < own->connectionCount(); ++index) {
                    const KalWallConnection* connection = own->wallConnection(index);
                    const KalWallSection* other = connection->section;
                    // The connection tells which end of the other section lies at this joint, so
                    // the opposite end leads to the far joint.
                    const KalWallJoint* beyond =
                        other != nullptr && other != this ? other->joint(!connection->isStart) : nullptr;
                    // A section running between this one's own two joints leads to nothing new.
                    if (beyond != nullptr && beyond != startJoint() && beyond != endJoint() &&
                        (meetsNear(*beyond, *other) || anyLiesAcross(*beyond))) {
                        return true;
                    }
                }
            }
            return false;
        };
        m_amongCloseCrossings = answer();
        m_closeCrossingsStamp = m_graph != nullptr ? m_graph->changeCount() : 0;
        return m_amongCloseCrossings;
    }
    bool beyondOwnJoints = false;
    std::vector<const KalWallJoint*> visited;
    // A section whose two ends share one joint enters it once, so the own joints number none, one
    // or two and take the first places in the list.
    for (const KalWallJoint* own : {startJoint(), endJoint()}) {
        if (own != nullptr && std::find(visited.begin(), visited.end(), own) == visited.end()) {
            visited.push_back(own);
        }
    }
    const std::size_t ownJointCount = visited.size();
    // This section counts as seen from the start, so it is not reported as its own neighbour.
    std::vector<const KalWallSection*> seen{this};
    // The joints are taken in the order they were met, so that the sections are too.
    for (std::size_t next = 0; next < visited.size(); ++next) {
        const KalWallJoint* joint = visited[next];
        for (int index = 0; index < joint->connectionCount(); ++index) {
            const KalWallConnection* connection = joint->wallConnection(index);
            const KalWallSection* other = connection->section;
            // A section that can be reached by several ways is reported once, with the connection
            // at the joint where it was met first.
            if (other == nullptr || std::find(seen.begin(), seen.end(), other) != seen.end()) {
                continue;
            }
            seen.push_back(other);
            met->push_back(connection);
            const KalWallJoint* beyond = other->joint(!connection->isStart);
            if (beyond == nullptr || std::find(visited.begin(), visited.end(), beyond) != visited.end()) {
                continue;
            }
            if (meetsNear(*beyond, *other)) {
                // Queues the joint, so that the sections there are met in a later round and may
                // lead on to further near joints.
                visited.push_back(beyond);
                beyondOwnJoints = true;
            } else if (next < ownJointCount) {
                // Not near, but sections there may still lie across this one; the walk does not go on from them.
                const double runOn = beyond->getMaxWallWidth();
                for (int far = 0; far < beyond->connectionCount(); ++far) {
                    const KalWallConnection* across = beyond->wallConnection(far);
                    if (across->section != nullptr &&
                        std::find(seen.begin(), seen.end(), across->section) == seen.end() &&
                        liesAcross(*across->section, *beyond, runOn)) {
                        seen.push_back(across->section);
                        met->push_back(across);
                        beyondOwnJoints = true;
                    }
                }
            }
        }
    }
    return beyondOwnJoints;
}

// The elevation decides only whether there is an outline; its shape is the same at every height.
std::unique_ptr<KalGeProfile> KalWallSection::getSectionOutProfile(double elevation) const
{
    if (componentSetAt(elevation) == nullptr) {
        return nullptr;
    }
    return outlineAlongBaseCurve();
}

std::unique_ptr<KalGeProfile> KalWallSection::outlineAlongBaseCurve() const
{
    // Also keeps a missing curve from being offset.
    if (m_baseCurve == nullptr || m_baseCurve->length() < KalTol::sLooseUnitValue) {
        return nullptr;
    }
    // A face at the given width to the left (right) of the base curve. Offsets are positive to the right of a
    // line and outward for an arc; the left of an anticlockwise arc is its inside.
    const auto face = [&](bool left) -> std::unique_ptr<ZyGeCurve2d> {
        const double width = left ? leftWidth : rightWidth;
        // A face on the base curve itself is a plain copy, without an offset by next to nothing.
        if (std::fabs(width) <= ZyGeContext::gTol.equalPoint()) {
            return m_baseCurve->copyCurve();
        }
        // On an anticlockwise arc of radius 100, a left width of 5 gives -5 and a face of radius
        // 95. On a clockwise arc the left is the outside, so the sign is turned and the face has
        // radius 105.
        double distance = left ? -width : width;
        if (const auto* arc = dynamic_cast<const ZyGeCircArc2d*>(m_baseCurve.get());
            arc != nullptr && arc->isClockWise()) {
            distance = -distance;
        }
        return Kal::getOffsetCurve(*m_baseCurve, distance);
    };
    const std::unique_ptr<ZyGeCurve2d> first = face(true);
    const std::unique_ptr<ZyGeCurve2d> second = face(false);
    // An outline needs both faces, so one that cannot be offset leaves the section without any.
    if (first == nullptr || second == nullptr) {
        return nullptr;
    }
    return KalGeProfileUtils::stripBetween(*first, *second);
}

bool KalWallSection::hasWallCompOverrides() const
{
    for (const auto& set : m_componentSets) {
        for (int index = 0; index < set->componentCount(); ++index) {
            if (set->component(index)->hasCompOverride()) {
                return true;
            }
        }
    }
    return false;
}

bool KalWallSection::hasOpeningsInJoint() const
{
    return std::any_of(m_componentSets.begin(), m_componentSets.end(),
                       [](const auto& set) { return set->openingInJointAtStart || set->openingInJointAtEnd; });
}

bool KalWallSection::hasOpenings() const
{
    return std::any_of(m_componentSets.begin(), m_componentSets.end(),
                       [](const auto& set) { return !set->openingParams().isEmpty(); });
}

bool KalWallSection::hasWallCompOverrides(bool atStart) const
{
    return std::any_of(m_componentSets.begin(), m_componentSets.end(), [atStart](const auto& set) {
        for (int index = 0; index < set->componentCount(); ++index) {
            if (set->component(index)->hasCompOverrideAt(atStart)) {
                return true;
            }
        }
        return false;
    });
}

// Adds to what the caller's list already holds, set by set in their order, so the list should come
// in empty if only this section counts.
void KalWallSection::getWallCompOverrides(bool atStart, std::vector<int>& indices) const
{
    for (const auto& set : m_componentSets) {
        for (int index = 0; index < set->componentCount(); ++index) {
            set->component(index)->getCompOverridesAt(atStart, indices);
        }
    }
}

// Looks only at the nearest connection on either side of this one at the joint, and returns the
// larger of their two cuts.
double KalWallSection::getMaxLengthCutByOtherSections(bool atStart) const
{
    const KalWallConnection* own = connection(atStart);
    const KalWallJoint* end = joint(atStart);
    if (own == nullptr || end == nullptr) {
        return 0.0;
    }
    // Steeper than this, a neighbour's facing width counts as if it met at this angle's sine.
    constexpr double kLeastSine = 0.5;
    // A neighbour at nearly a half turn or more runs straight on or leans away, so it takes
    // nothing from this section.
    const double straight = std::numbers::pi - KalTol::sTightAngle;
    const KalWallConnection* left = end->nextLeftConnection(own);
    const KalWallConnection* right = end->nextRightConnection(own);
    double leftCut = 0.0;
    if (!left->section->isSameWallAs(*this)) {
        const double angle = KalWallAngles::anticlockwise(left->direction, own->direction);
        if (angle < straight) {
            // A neighbour that starts at the joint and one that ends there run in opposite
            // directions, so the face turned to this section has the other name. The choice is
            // mirrored for the right neighbour below.
            const double facing = left->isStart ? left->section->leftWidth : left->section->rightWidth;
            // A face 100 wide cuts 100 at a right angle and about 141 at 45 degrees. At 10 degrees
            // it would be about 576, but the least sine holds it to 200, twice the width.
            leftCut = facing / std::max(std::fabs(std::sin(angle)), kLeastSine);
        }
    }
    if (right->section->isSameWallAs(*this)) {
        return std::max(leftCut, 0.0);
    }
    double rightCut = 0.0;
    const double angle = KalWallAngles::anticlockwise(own->direction, right->direction);
    if (angle < straight) {
        const double facing = right->isStart ? right->section->rightWidth : right->section->leftWidth;
        rightCut = facing / std::max(std::fabs(std::sin(angle)), kLeastSine);
    }
    // A facing width can be negative, and the 0 keeps such a neighbour from giving a negative
    // length.
    return std::max({leftCut, rightCut, 0.0});
}

// The product is applied from right to left: graph to world first, then out of the block reference
// for an insert, then world to wall. Changing the order of the factors would give a different
// placement.
ZyGeMatrix3d KalWallSection::graphToWallMatrix(const ZyGeMatrix3d& worldToWall) const
{
    if (m_graph == nullptr) {
        return worldToWall;
    }
    ZyGeMatrix3d result = worldToWall;
    if (isInsert()) {
        result = result * blockTransform.inverse();
    }
    return result * m_graph->inverseGraphMatrix();
}

KalSectionWallPointer::KalSectionWallPointer(const KalWallSection& section, ZyDb::OpenMode mode)
{
    if (section.transientWall != nullptr) {
        // The status keeps its initial eOk and the wall is not marked as opened, so the destructor
        // leaves it alone.
        m_wall = section.transientWall;
        return;
    }
    ZyDbObject* object = nullptr;
    m_status = zydbOpenZyDbObject(object, section.wallId, mode);
    if (m_status == Hosk::eWasOpenForUndo) {
        // Undo has restored the wall and is closing it, which cleans it up again: it is read as it stands, and
        // not closed here. Without it the joints would be cleaned as if the wall had none of its data.
        m_wall = KalDbWall::cast(ZyDbOpenDetail::residentObject(section.wallId));
        m_status = m_wall != nullptr ? Hosk::eOk : Hosk::eWrongObjectType;
        return;
    }
    if (m_status != Hosk::eOk) {
        return;
    }
    m_wall = KalDbWall::cast(object);
    if (m_wall == nullptr) {
        // The object was opened but is no wall. It must be closed here, because m_opened stays
        // false and the destructor would not do it.
        static_cast<void>(object->close());
        m_status = Hosk::eWrongObjectType;
        return;
    }
    // Set only after both the opening and the cast have succeeded, so the single close in the
    // destructor matches the single open here.
    m_opened = true;
}

KalSectionWallPointer::~KalSectionWallPointer()
{
    if (m_opened && m_wall != nullptr) {
        static_cast<void>(m_wall->close());
    }
}
