// One face line of one style component inside a wall section's component set: a component with width has
// two (its faces, twins of each other), a zero-width one a single line. Its polyline runs along the whole
// section in graph coordinates, with a straight extension segment (the extendor) before its start and after
// its end; the body of the face runs from the start of segment 1 to the end of segment count - 2.
//
// A joint's cleanup cuts the face where it meets a face of another wall and records the cut as a
// KalCompSolution at that end for one height range. The plan view takes the polyline clipped between the
// start and the end solution.
#pragma once

#include "Profiles/KalGeCompCurve2d.h"

#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class KalCompSolution;
class KalDbWall;
class KalGePolyline2d;
class KalWallCompOverride;
class KalSectionCompSet;
class KalWallJoint;
class KalWallSection;
class ZyGeCurve2d;
class ZyGeMatrix3d;

class KalWallSectionComp {
public:
    enum Flag : std::uint32_t {
        kRightPart = 1,
        kSingleLine = 2,
        kStartOnRightWallHalfByPriority = 4,
        kEndOnRightWallHalfByPriority = 8,
        kOnRightWallHalfByLocation = 16,
        kEdgeComponent = 32,
        kHasModifier = 64,
        kHasCompOverride = 128,
    };
    // The factors by which an extendor is lengthened when the faces do not meet as they are.
    static constexpr double m_dFirstLengthenFactor = 3.0;
    static constexpr double m_dSecondLengthenFactor = 5.0;
    // The priority of a face pushed below every other, for openings and trimming roof lines.
    static constexpr std::int32_t kLowestPriority = 2147483627;
    static constexpr std::int32_t kDefaultPriority = 1;

    using Position = KalGeCompCurve2d::Position;

    KalWallSectionComp();
    KalWallSectionComp(const KalWallSectionComp&) = delete;
    KalWallSectionComp& operator=(const KalWallSectionComp&) = delete;
    ~KalWallSectionComp();

    // Copies index, id, flags, priorities, offset, set and twin, and clones of the polyline and origin curve;
    // solutions are not copied and this face's own are deleted.
    void copyFrom(const KalWallSectionComp* other);

    bool isRightPart() const { return hasFlag(kRightPart); }
    void setRightPart(bool set) { setFlag(kRightPart, set); }
    bool isSingleLine() const { return hasFlag(kSingleLine); }
    void setSingleLine(bool set) { setFlag(kSingleLine, set); }
    bool startOnRightWallHalfByPriority() const { return hasFlag(kStartOnRightWallHalfByPriority); }
    void setStartOnRightWallHalfByPriority(bool set) { setFlag(kStartOnRightWallHalfByPriority, set); }
    bool endOnRightWallHalfByPriority() const { return hasFlag(kEndOnRightWallHalfByPriority); }
    void setEndOnRightWallHalfByPriority(bool set) { setFlag(kEndOnRightWallHalfByPriority, set); }
    bool onRightWallHalfByLocation() const { return hasFlag(kOnRightWallHalfByLocation); }
    void setOnRightWallHalfByLocation(bool set) { setFlag(kOnRightWallHalfByLocation, set); }
    bool isEdgeComponent() const { return hasFlag(kEdgeComponent); }
    void setIsEdgeComponent(bool set) { setFlag(kEdgeComponent, set); }
    bool hasModifier() const { return hasFlag(kHasModifier); }
    void setHasModifier(bool set) { setFlag(kHasModifier, set); }
    bool hasCompOverride() const { return hasFlag(kHasCompOverride); }
    void setHasCompOverride(bool set) { setFlag(kHasCompOverride, set); }

    int priorityAt(bool atStart) const { return atStart ? startPriority : endPriority; }
    bool onRightWallHalfByPriorityAt(bool atStart) const
    {
        return atStart ? startOnRightWallHalfByPriority() : endOnRightWallHalfByPriority();
    }

    // Its extensions may be turned and lengthened in place and put back, but its edges keep the markers they
    // were set with: the face tells its override edges from them when the polyline is set.
    KalGePolyline2d* polyline() const { return m_polyline.get(); }
    void setPolyline(std::unique_ptr<KalGePolyline2d> polyline);
    bool polylineHasOverrideEdge() const { return m_polylineHasOverrideEdge; }
    void setOriginCompCurve(std::unique_ptr<ZyGeCurve2d> curve);
    std::unique_ptr<ZyGeCurve2d> getOriginCompCurve() const;
    KalWallSection* section() const;

    // Solutions, at most one per height range at each end, in the order of cleanup.
    KalCompSolution* getCompSolutionAt(bool atStart, double elevation) const;
    KalCompSolution* getCompSolution(bool atStart, int index) const;
    // The one whose bottom lies at the elevation, else the last below it, else the first; null without any.
    KalCompSolution* getCompSolutionAbove(bool atStart, double elevation) const;
    int solutionCount(bool atStart) const;
    int startCount() const { return solutionCount(true); }
    int endCount() const { return solutionCount(false); }
    void appendCompSolution(bool atStart, std::unique_ptr<KalCompSolution> solution);
    // Names another face as the partner of the solution at one end from this face, keeping the faces that name
    // each face as a partner, which drop their solutions when it goes, in step.
    void setCompSolutionPartner(bool atStart, double bottom, KalWallSectionComp* partner);
    // Deletes the solutions at that end, and first the partners' solutions that refer back to this face.
    void removeSolutions(bool atStart, const KalWallJoint* joint);
    // Takes the solutions at that end away whole, to be handed back one by one (appendCompSolution): while they are
    // away, no partner's solution being deleted reaches them.
    std::vector<std::unique_ptr<KalCompSolution>> takeSolutions(bool atStart);
    // Deletes the solutions whose partner is the face: with a joint only at the end that lies there.
    void removeReferencesTo(KalWallSectionComp* face, const KalWallJoint* joint);
    bool isCleanupToSelf(bool atStart, double elevation) const;
    bool isEndcapUsed(bool atStart, double elevation) const;

    // Cleans this face at its end atStart against the face at the other's end otherIsStart for [bottom, top];
    // point receives the cut. True when a solution was made. Where false, beyondReach, when given, tells whether
    // the faces meet only past both their ends, too far behind the joint for a mitre, and beyondEnds whether
    // they meet only there or beyond the far end of one of them, rather than never; pastNextPiece whether every cut
    // they found lay past the next piece of a wall running on through the joint.
    bool cleanUpTo(KalWallSectionComp& other, bool atStart, bool otherIsStart, double bottom, double top,
                   ZyGePoint2d& point, bool* beyondReach = nullptr, bool* beyondEnds = nullptr,
                   bool* pastNextPiece = nullptr);
    // A cut at the body's end, with or without endcap and partner.
    void cleanUpToSelf(bool atStart, double bottom, double top, bool endcap, KalWallSectionComp* partner,
                       ZyGePoint2d& point);

    // Where this straight face and the other's meet ahead of both their ends here but beyond the far end of one or
    // both, their twins meeting short of them, and the two walls' other layers are mitred within them: each face ends
    // at its body's end here with the mitre line of its layer, so that the layer keeps only what lies beyond that line,
    // its tip, and is whole past the other wall's far end where that lies short of its own, as where the faces meet a
    // little nearer; point and otherPoint receive the faces' ends. False, with nothing made, where the faces or the
    // walls' other layers meet otherwise, or a face already has a solution here.
    bool cleanUpToFarEnds(KalWallSectionComp& other, bool atStart, bool otherIsStart, double bottom, double top,
                          ZyGePoint2d& point, ZyGePoint2d& otherPoint);
    // Whether two straight walls of one layout, ending here with the sets own (at its end atStart) and other, would
    // give a layer away whole to a mitre: both its faces meet their likes in the other wall ahead of the joint but only
    // beyond a far end, while both faces of some other layer meet theirs short of both far ends. Mitred so, the layer
    // keeps nothing of its wall, and cut face by face it ends square between mitred layers.
    static bool mitreGivesLayerAway(const KalSectionCompSet& own, bool atStart, const KalSectionCompSet& other,
                                    bool otherIsStart);

    // The point of the polyline at the solution, with the solution's extendor changes applied for the while.
    ZyGePoint2d getPointAtSolution(const KalCompSolution& solution, bool atStart) const;
    // Moves the cut on the extension at that end back to where the extension crosses the line through origin
    // along direction short of the body, else to the body's end; point receives it. False, with nothing changed,
    // where the cut is not on a straight extension.
    // Moves the cut on the extension at that end back to where the way out from the body's end first crosses the
    // other face's body; point receives it. False, with nothing changed, where it crosses none short of the cut.
    bool cutBackToCrossingWith(const KalWallSectionComp& other, bool atStart, double elevation, ZyGePoint2d& point);
    bool cutBackToLine(bool atStart, double elevation, const ZyGePoint2d& origin, const ZyGeVector2d& direction,
                       ZyGePoint2d& point);
    // Moves the cut at that end, on the extension or on the body's first segment there, on to where that segment
    // crosses the line through origin along direction, where the crossing lies within the segment and farther
    // from the body's end than the cut: the face ends shorter, on its body. Point receives it. False, with nothing
    // changed, elsewhere or where that segment is not straight.
    bool cutOnBodyToLine(bool atStart, double elevation, const ZyGePoint2d& origin, const ZyGeVector2d& direction,
                         ZyGePoint2d& point);
    // Where the body's first segment at that end, straight, crosses the line through origin along direction, at
    // the body's end or within the segment, or else the extension there, as it lies or lengthened, straight on
    // along that segment, wherever the cut lies on either. Point receives it. The first only tells; the second
    // moves the cut there. False, with nothing changed, elsewhere.
    bool crossingOnBody(bool atStart, double elevation, const ZyGePoint2d& origin, const ZyGeVector2d& direction,
                        ZyGePoint2d& point) const;
    bool cutOnBodyAtLine(bool atStart, double elevation, const ZyGePoint2d& origin, const ZyGeVector2d& direction,
                         ZyGePoint2d& point);
    // Whether the cut at that end lies on the body, and at the body's end there.
    bool isCutOnBody(bool atStart, double elevation) const;
    bool isCutAtBodyEnd(bool atStart, double elevation) const;
    // Moves a cut on the body at that end on to the body's end.
    void runOnToBodyEnd(bool atStart, double elevation);
    // The polyline between the start and the end solution at the elevation; new, or null.
    std::unique_ptr<KalGePolyline2d> clippedPolyline(double elevation) const;
    // Whether the clipped polyline at the elevation holds a cleanup-override edge; within a scope below, read
    // from the kept polyline without a copy.
    bool clippedPolylineHasCleanupOverrideEdge(double elevation) const;
    // While one lives, clipped polylines are kept and handed out as copies: a plan view asks for the same faces
    // of its own and its neighbours' sections many times over, and reads the cleanup graph without changing
    // it. A face in a graph keeps them itself, by the solutions they were clipped between, for as long as the
    // graph counts no change; others are kept by elevation until the outermost scope ends. Only code that
    // changes no cleanup while the scope lives may open one. Scopes nest.
    class ClippedPolylineScope {
    public:
        ClippedPolylineScope();
        ~ClippedPolylineScope();
        ClippedPolylineScope(const ClippedPolylineScope&) = delete;
        ClippedPolylineScope& operator=(const ClippedPolylineScope&) = delete;

        struct Memo;

    private:
        std::unique_ptr<Memo> m_memo;
    };
    // The face cut only at one end, from its solution there to its body's other end: what it is at one
    // joint, whether or not the joint at its other end has been cleaned yet.
    std::unique_ptr<KalGePolyline2d> clippedPolylineAt(bool atStart, double elevation) const;
    // The whole or clipped polyline taken into the wall's coordinates, by matrix x graph-to-world (and the
    // inverse block transform of a section seen through a reference).
    std::unique_ptr<KalGePolyline2d> polylineInWallEcs(const ZyGeMatrix3d& matrix) const;
    std::unique_ptr<KalGePolyline2d> clippedPolylineInWallEcs(const ZyGeMatrix3d& matrix, double elevation) const;
    // Whether the start cut lies after the end cut, or on it.
    bool isCleanupResultInvalid(double elevation) const;
    // Puts crossed start and end cuts in order, and moves coinciding ones apart.
    void reviseSolutionPoints(double elevation);
    // The face's priority at that end for the plan's order of components; a negative override priority of the
    // first override edited there, left or right, wins (KalWallSectionCompOverrides.cpp).
    int displayOrderPriority(bool atStart) const;
    int startDisplayOrderPriority() const { return displayOrderPriority(true); }
    int endingDisplayOrderPriority() const { return displayOrderPriority(false); }

    // The component overrides of the face's wall that its polyline holds and that lie in its section, cached by
    // cacheWCOs with their indices in the wall (KalWallSectionCompOverrides.cpp).
    void cacheWCOs(const KalDbWall& wall);
    int cachedOverrideCount() const { return static_cast<int>(m_overrides.size()); }
    // The override's index in the wall's array, and its copy.
    int cachedOverrideWallIndex(int cacheIndex) const;
    const KalWallCompOverride* cachedOverride(int cacheIndex) const;
    // The cache index of the first override edited at that end for the left face and for the right face, -1
    // when none; true when either exists.
    bool hasCompOverride(bool atStart, int& leftIndex, int& rightIndex) const;
    // Appends the cache index of every override edited at that end.
    void getCompOverridesAt(bool atStart, std::vector<int>& indices) const;
    // Whether an override edited at that end still shapes the face's outline as cleaned up at the elevation,
    // or at the bottom of any of its solutions.
    bool hasCompOverrideAt(bool atStart, double elevation) const;
    bool hasCompOverrideAt(bool atStart) const;

    // Where this face's polyline, at its end atStart, meets the other's at otherIsStart: plainly, or for faces
    // shaped by modifiers or overrides without the extendors first, with touch points, along the other section
    // of the same wall and without the points that would make the faces cross themselves. Positions on both.
    bool compPlinesIntersect(const KalWallSectionComp& other, bool atStart, bool otherIsStart,
                             const KalGePolyline2d& mine, const KalGePolyline2d& theirs, ZyGePoint2dArray& points,
                             std::vector<Position>& myPositions, std::vector<Position>& theirPositions) const;
    // In different sections of one wall: the point where this face crosses the line square to the section's
    // end at the joint replaces all points, when it lies on both polylines.
    void compPlinesIntersectForSameWall(const KalWallSectionComp& other, bool atStart, const KalGePolyline2d& mine,
                                        const KalGePolyline2d& theirs, ZyGePoint2dArray& points,
                                        std::vector<Position>& myPositions,
                                        std::vector<Position>& theirPositions) const;
    // When either face has an override: only the points that serve both faces and lie on override segments
    // remain, and of several the one farthest along this face from its body's end.
    void keepIntersectPointsForModifierAndOverrides(const KalWallSectionComp& other, bool atStart, bool otherIsStart,
                                                    const KalGePolyline2d& mine, const KalGePolyline2d& theirs,
                                                    ZyGePoint2dArray& points, std::vector<Position>& myPositions,
                                                    std::vector<Position>& theirPositions) const;

    // Temporary changes of an extendor, each undone by the same call with undo set.
    static void lengthenExtendor(KalGePolyline2d& polyline, bool atStart, bool undo, double factor);
    static void rotateExtendor(KalGePolyline2d& polyline, bool atStart, bool undo, bool rightPart);
    // Bends an extendor that follows its face's circle on round that circle by the factor, at most a quarter
    // turn in all. It is undone by putting back the extendor as it was.
    static void lengthenArcExtendor(KalGePolyline2d& polyline, bool atStart, double factor);
    // The position of the point on the polyline where it lies on it, else at its closest.
    static Position locateOnPolyline(const KalGePolyline2d& polyline, const ZyGePoint2d& point);
    // The same for a cut at one end of the face: a point where two segments meet is taken on the segment
    // nearer the body, as getPolylineClipParams takes it, so that one cut has one position whichever face
    // found it.
    static Position locateOnPolyline(const KalGePolyline2d& polyline, const ZyGePoint2d& point, bool atStart);
    // The cut nearest the body's end at that end among the points; false without one.
    static bool getPolylineClipParams(const KalGePolyline2d& polyline, bool atStart, const ZyGePoint2dArray& points,
                                      const std::vector<Position>& positions, int& index, double& parameter);

    std::int32_t styleComponentIndex = 0;
    std::uint16_t styleComponentId = 0;
    std::int32_t startPriority = kDefaultPriority;
    std::int32_t endPriority = kDefaultPriority;
    // Across the wall; the set is sorted by it.
    double crossOffset = 0.0;
    KalSectionCompSet* componentSet = nullptr;
    KalWallSectionComp* twin = nullptr;

private:
    // Where the body's first segment at that end crosses the line, and the cut moved there; with onlyInwards only
    // a crossing farther from the body's end than the cut.
    bool cutOnBodyAt(bool atStart, double elevation, const ZyGePoint2d& origin, const ZyGeVector2d& direction,
                     bool onlyInwards, ZyGePoint2d& point);
    bool bodyCrossing(bool atStart, double elevation, const ZyGePoint2d& origin, const ZyGeVector2d& direction,
                      bool onlyInwards, int& index, double& parameter, ZyGePoint2d& point) const;
    bool extensionCrossing(const KalCompSolution& solution, bool atStart, const ZyGePoint2d& origin,
                           const ZyGeVector2d& direction, int& index, double& parameter, ZyGePoint2d& point) const;

    // The clipped polyline kept by the living scope, made on the first request; null when there is none.
    const KalGePolyline2d* keptClippedPolyline(double elevation) const;
    bool hasFlag(Flag flag) const { return (m_flags & flag) != 0; }
    void setFlag(Flag flag, bool set)
    {
        m_flags = set ? (m_flags | flag) : (m_flags & ~static_cast<std::uint32_t>(flag));
    }
    std::vector<std::unique_ptr<KalCompSolution>>& solutions(bool atStart) { return atStart ? m_start : m_end; }
    const std::vector<std::unique_ptr<KalCompSolution>>& solutions(bool atStart) const
    {
        return atStart ? m_start : m_end;
    }
    // Deletes the solutions of the list, and first the partners' solutions that refer back to this face: only
    // those at the joint when one is given, at both of their ends otherwise.
    void deleteSolutions(std::vector<std::unique_ptr<KalCompSolution>>& list, const KalWallJoint* joint);
    // Drops one mention of the face among those that name this one as partner.
    void forgetReferrer(const KalWallSectionComp* face);
    // Drops the points whose parts beyond them towards the faces' far joints would cross themselves.
    void removeSelfCrossingPoints(const KalWallSectionComp& other, bool atStart, bool otherIsStart,
                                  const KalGePolyline2d& mine, const KalGePolyline2d& theirs, ZyGePoint2dArray& points,
                                  std::vector<Position>& myPositions, std::vector<Position>& theirPositions) const;
    bool setCleanupSolution(KalWallSectionComp& other, bool atStart, bool otherIsStart, const ZyGePoint2dArray& points,
                            const std::vector<Position>& myPositions, const std::vector<Position>& theirPositions,
                            double bottom, double top, ZyGePoint2d& point, bool first, bool second, bool rotatedMine,
                            bool rotatedTheirs);
    // The start and end positions of the clip at the elevation: the solutions', else the body's ends.
    std::unique_ptr<KalGePolyline2d> clipped(double elevation, bool atStart, bool atEnd) const;
    void clipPositions(double elevation, Position& from, Position& to, const KalCompSolution*& startSolution,
                       const KalCompSolution*& endSolution) const;
    void applyExtendorChanges(KalGePolyline2d& polyline, const KalCompSolution* solution, bool atStart,
                              bool undo) const;
    // The solution at that end where it cuts the face on its extension there, with the polyline as the solution
    // made it in working; null, with working untouched, elsewhere.
    KalCompSolution* solutionOnExtension(bool atStart, double elevation, std::unique_ptr<KalGePolyline2d>& working);
    void revisePline(KalGePolyline2d& piece, const KalCompSolution& startSolution, double elevation) const;

    std::uint32_t m_flags = 0;
    std::unique_ptr<KalGePolyline2d> m_polyline;
    // Whether the polyline holds a cleanup-override edge, told when it is set.
    bool m_polylineHasOverrideEdge = false;
    std::unique_ptr<ZyGeCurve2d> m_originCompCurve;
    std::vector<std::unique_ptr<KalCompSolution>> m_start;
    std::vector<std::unique_ptr<KalCompSolution>> m_end;
    // The faces whose solutions name this one as partner, once per such solution. A face that is cleaned
    // against this one need not name it back, so this face tells them itself when it goes.
    std::vector<KalWallSectionComp*> m_referrers;
    // Index in the wall's overrides, and a copy.
    std::vector<std::pair<int, std::unique_ptr<KalWallCompOverride>>> m_overrides;
    // Clipped polylines made while a scope lived, by the solutions they were clipped between: the same
    // solutions give the same polyline at every elevation they hold, so the plans of the neighbouring walls,
    // at their own elevations, take them again. They hold while the graph counts no change.
    struct KeptClip {
        const KalCompSolution* start = nullptr;
        const KalCompSolution* end = nullptr;
        double pointTolerance = 0.0;
        double vectorTolerance = 0.0;
        std::uint64_t graphChanges = 0;
        std::unique_ptr<KalGePolyline2d> polyline; // null where the face has none between them
    };
    mutable std::vector<KeptClip> m_keptClips;
};
