// A node of the wall cleanup graph: the place where the ends of wall sections meet. It owns the connections
// of those ends and, after a cleanup, one component joint per height range.
//
// The cleanup decides, for every face of every section ending here and for every height range, which face of
// which other wall it is cleaned up against: equal priorities meet, the walls' angular order around the joint
// and the side of the wall a face lies on choose among them, and a face that finds no partner is capped.
#pragma once

#include "Profiles/KalGeBoundBox.h"

#include "ZyDbObjectId.h"
#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class KalSectionCompSet;
class KalGeCompCurve2d;
class KalGeProfile;
class KalWallCompJoint;
class KalWallConnection;
class KalWallSection;
class KalWallSectionComp;
class KalWallSystemGraph;
class ZyGeCurve2d;

class KalWallJoint {
public:
    // What appending a connection did to the section it belongs to.
    enum AppendResult : int {
        kAppended = 0,
        // The joint absorbed the joint at the section's other end; that end's connection has no joint now.
        kAbsorbedOtherEnd = 3,
        // The section became degenerate and was removed from the graph.
        kSectionRemoved = 80,
    };
    // The smallest half size of a joint's box in plan.
    static constexpr double kMinBoxHalfSize = 1.0;

    KalWallJoint();
    KalWallJoint(const KalWallJoint&) = delete;
    KalWallJoint& operator=(const KalWallJoint&) = delete;
    virtual ~KalWallJoint();

    KalWallSystemGraph* parentGraph() const;
    int connectionCount() const { return static_cast<int>(m_connections.size()); }
    KalWallConnection* wallConnection(int index) const { return m_connections[static_cast<std::size_t>(index)].get(); }
    int compJointCount() const { return static_cast<int>(m_compJoints.size()); }
    KalWallCompJoint* compJoint(int index) const { return m_compJoints[static_cast<std::size_t>(index)].get(); }
    const KalGeBoundBox2d& boundingBox() const { return m_box; }
    const KalGeBoundBox3d& boundingBox3d() const { return m_box3d; }

    int appendWallConnection(std::unique_ptr<KalWallConnection> connection, bool mergeNearbyJoints,
                             KalWallSystemGraph* graph);
    void removeWallConnection(KalWallSection* section, bool recordWalls);
    void removeAllWallConnections();
    void removeAllCompJoints();
    void mergeJoints(const std::vector<KalWallJoint*>& joints);
    // Moves every connection of the other joint here; the other is left empty.
    void takeConnectionsOf(KalWallJoint& other);

    bool containsPoint(const ZyGePoint2d& point) const;
    void setAverageLocation();
    void updateBoundingBox(double low, double high);
    void splitWallSectionCompSetsByHeightVariations();
    int validConnectionCount(double elevation) const;
    double getMaxWallWidth() const;
    KalWallConnection* nextLeftConnection(const KalWallConnection* connection) const;
    KalWallConnection* nextRightConnection(const KalWallConnection* connection) const;
    ZyGePoint2d compJointLocation(const KalWallSectionComp* face, double elevation) const;
    KalWallCompJoint* getCompJointAtHeight(double elevation) const;
    void getCleanupHeightVariations(ZyGeDoubleArray& heights) const;
    bool intersectWithWallSectionBaseCurve(const ZyGeCurve2d& curve, ZyGePoint2dArray& points) const;
    // Whether two of the walls at the joint lie on one another there at the elevation: a face of one, matched
    // with a face of another wall, ends square against it or is cut farther from its end than its wall is wide, or
    // two walls ending on a bar lie across each other (wallLyingAcrossAnother).
    bool wallsLieOnOneAnother(double elevation) const;
    // Whether two walls end back to back on one side of a straight bar at the elevation, each with its layers on
    // the side away from the other; two centred walls count as holding theirs on the side away from their weaker
    // outer layer (endBackToBackOnBar).
    bool wallsEndBackToBackOnBar(double elevation) const;
    // Whether two straight walls ending here on a straight bar from either side of it, the only walls besides the
    // bar, both rising from it by one in five or more, more than a degree and less than 60 off line with each other,
    // with layers that do not line up as one wall bent at the joint, end each on the bar as it would alone rather than
    // take partners in each other's faces across the bar.
    bool endOnBarApart(const KalWallConnection& one, const KalWallConnection& two) const;
    // Whether the wall ends alone on one side of a straight wall running on through the joint while two or more
    // walls end on its other side: the bar lies between it and them, it meets the bar as at a tee and they meet the
    // bar as they would without it (cleanUp).
    bool endsAloneBeyondBar(const KalWallConnection& end) const;
    // The wall ending alone beyond the bar (endsAloneBeyondBar) where the bar lies between it and the walls across it,
    // none of whose faces runs past the bar's face on its side into its own strip; null elsewhere. The joint is then
    // cleaned as the tee of the bar and that wall and, apart, as the joint of the bar and the others (cleanUp).
    const KalWallConnection* wallApartBeyondBar() const;
    // Whether the last cleanup cleaned the wall with the bar as at a tee beside walls it left square on the bar, or
    // that met the bar so in turn (cleanUp); false once the wall's connection here has changed.
    bool cleanedAsTeeBesideSquared(const KalWallConnection& end) const;
    // Whether a face of a straight bar's piece running on through the joint, of the bar's layer along its far face from
    // the one straight wall ending here, with a layer of the bar stronger than the face between them, takes no partner
    // in that wall's faces (getMatchingComp). So it is where the wall has more than one layer of the face's priority
    // and its end lies in the far layer, on one of its faces or beyond the far one, or within a nearer layer of the bar
    // that outranks the face and that no layer of the wall outranks; and, whatever the wall's layers, where they lie
    // over the bar, all or most of the wall's width on the bar's side of its line, and a layer of the bar weaker than
    // the face lies between the far layer and the stronger one.
    bool beyondStrongerBarLayer(const KalWallConnection& barEnd, const KalWallSectionComp& barFace,
                                const KalWallConnection& wallEnd, double elevation) const;
    // Of two such walls, whether each is a stem standing out of the bar, clear of its near face at its far end or
    // leaving it steeply, and the tip of each one's strip beyond the bar's far face as it sees it lies within the bar's
    // run at the elevation, as it does unless a piece of the bar is shorter than the wall reaches along it: there the
    // ground beyond that face takes what each draws, and they end on the bar as alone.
    bool tipsWithinBarRun(const KalWallConnection& one, const KalWallConnection& two, double elevation) const;
    // Three or more walls end here, none running on through, each has all its layers on one side of its
    // baseline, the same side seen from the joint, so that the joint lies on an edge of every one of them, and
    // two of them lie on one another at the elevation: their layers close through the joint itself.
    bool closesThroughItself(double elevation) const;
    // Some connected section has component overrides edited at its end here that still shape it.
    bool hasWallCleanupOverrides() const;
    // The union of the elevation variations of every connection.
    void getElevationVariations(ZyGeDoubleArray& elevations) const;

    // The cleanup of the joint; true when it only splits one wall, or walls that lie along one another, and
    // was left alone.
    bool cleanUp(std::vector<ZyDbObjectId>& ids);
    // Only the two pieces of one open wall meet here: the joint splits that wall and nothing else.
    bool onlySplitsOneWall() const;
    // Only two or more open walls that lie along one another meet here, straight and parallel or arcs of one
    // circle, and each runs on through: none ends here or crosses another, so the joint splits them and does
    // nothing else. A wall that met them here and went leaves such a joint, which a drawing read afresh does
    // not have.
    bool onlyPassesWallsLyingAlongOneAnother() const;

    // Openings that reach into the joint (KalWallJointOpenings.cpp). The sections whose openings reach the cut
    // of one of their faces or the near face of another wall give way at this joint while two other good
    // sections remain; their walls go to ids. True when the joint must be cleaned again.
    bool updatePrioritiesForOpenings(std::vector<ZyDbObjectId>& ids);
    bool updatePrioritiesForOpeningsAt(int connectionIndex);
    bool needToCheckPrioritiesForOpeningsAt(int connectionIndex) const;
    // Whether the connection's wall runs on through the joint: another section of it meets here too.
    bool runsThroughAt(int connectionIndex) const;
    // The parameter on the connection's section, farthest from the joint, where its base curve crosses a face
    // of another wall that runs on through the joint; its joint end when it crosses none.
    double paramLeavingOtherWallsAt(int connectionIndex) const;
    // The connection's section run towards the joint and, past it, on by twice the joint's radius.
    std::unique_ptr<KalGeCompCurve2d> getSectionExtendedPolyline(int connectionIndex) const;
    // Gives back their priorities to the faces that were pushed to the lowest priority at this joint, in the
    // sections that are not bad.
    void revertPrioritiesForOpenings();
    void revertPrioritiesForOpeningsAt(int connectionIndex);

    // After every dirty joint is cleaned (KalWallJointRevision.cpp). Marks bad the height ranges of sections
    // with a free end whose faces did not clean up, or which hide inside the walls they meet, and appends every
    // section that has bad ranges; their joints become dirty.
    void markBadSectionCompSets(std::vector<KalWallSection*>& sections) const;
    bool markSectionContainsBadComponent(double maxWallWidth, int connectionIndex,
                                         const ZyGeDoubleArray& heights) const;
    // Whether the section, with a free end, lies at the elevation wholly inside the united outlines of the other
    // sections at this joint.
    bool SectionIsEmbedded(const KalWallSection& section, double elevation) const;
    // The outlines of the sections at this joint but the given one, united at the elevation; null without any.
    std::unique_ptr<KalGeProfile> unitedOutlinesBeside(const KalWallSection& section, double elevation) const;
    // Whether some ground of the section at the elevation, more than a sliver, lies outside the united outlines of
    // the other sections at this joint.
    bool leavesGroundOpen(const KalWallSection& section, double elevation) const;
    // How well the sections at this joint that stand at the elevation are drawn, each wholly: the area of the
    // holes of their united plans, of those plans outside their united outlines, and of those outlines left
    // undrawn. A section left out there draws nothing but still has its outline counted. False where a plan or a
    // boolean fails.
    struct PlanMeasures {
        double holes = 0.0;
        double outside = 0.0;
        double undrawn = 0.0;
    };
    bool measurePlansAt(double elevation, PlanMeasures& measures) const;
    // The connections whose section has no bad range.
    int getGoodSectionCount() const;
    // A face consumed by the cleanups at both of its ends gives way: the faces it was cut against are cut
    // against each other instead, and its solutions are marked revised. ids receives the walls so changed,
    // revisedWalls the walls whose revised faces lie at a free end or still hold.
    void reviseIncorrectlyCleanedupComps(std::vector<ZyDbObjectId>& ids, std::vector<ZyDbObjectId>& revisedWalls);
    // The sequence numbers of the joints whose cuts an earlier revision moved through the faces met here: the
    // joints of each revised face and of the faces it cut against each other. Cleaning this joint afresh drops
    // what such a revision did here, so those joints must be cleaned and revised again with it.
    void collectJointsReachedByRevisions(std::set<std::uint64_t>& sequences) const;

    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty = true);
    const ZyGePoint2d& location() const { return m_location; }
    void setLocation(const ZyGePoint2d& location);
    double radius() const { return m_radius; }
    void setRadius(double radius);
    // Rising number in the graph, by which joints are visited.
    std::uint64_t sequence = 0;
    // The graph that holds the joint and is told of its changes; set when the graph takes it.
    void setOwnerGraph(KalWallSystemGraph* graph) { m_ownerGraph = graph; }
    // A plan box that holds every point containsPoint accepts and the joint's own box.
    void reachBox(ZyGePoint2d& minimum, ZyGePoint2d& maximum) const;

private:
    // Keeps the connections in an order that depends on the walls alone.
    void keepVisitingOrder();
    // Cuts the two partners of a consumed face against each other; true when it did.
    bool reviseConsumedComp(KalWallSectionComp& component, double elevation) const;
    // The wall that runs on through the joint where two or more walls end here, all on the side of it that holds
    // its layers, which all lie on that side of its baseline; null elsewhere. Its pieces are matched with each
    // other there, not with those walls, and those walls with each other.
    const KalWallSection* barKeptWhole(double elevation) const;
    // Whether the lines of the bodies of a face of a wall ending at the joint and of a face of the outer layer of a
    // bar running on through it on the wall's side, either way round, cross on the bar behind the wall's end by more
    // than the wall is wide, where the wall holds no inner layer of one of the bar's priorities.
    bool faceLinesCrossFarBehindEnd(const KalWallConnection& mine, const KalWallSectionComp& face,
                                    const KalWallConnection& theirs, const KalWallSectionComp& match,
                                    double elevation) const;
    // The straight wall that runs on through the joint, as its piece that the cleanup keeps at the elevation, null
    // where none does; how many walls end at the joint; and on which side of the bar's baseline they all lie: 1 on the
    // side holding every layer of the bar, -1 on the other, 0 where they lie on both sides or the bar's layers do. A
    // bar drawn within the outer layer of one face, no deeper than its thinnest layer is wide, or holding most of that
    // layer beyond its baseline where every ending wall has a layer of each of the bar's priorities, holds its layers
    // on the other side for walls all leaving it on that face.
    const KalWallSection* straightBar(double elevation, int& endingSide, int& ending) const;
    // The first of the bar's ends at the joint; null where it has none here, or where some end here has no section or
    // no baseline.
    const KalWallConnection* firstBarEndIfAllHaveBaselines(const KalWallSection& bar) const;
    // Whether some wall ending on the straight bar is so wide for the angle at which it leaves the bar that its faces,
    // were they straight, would cross the bar's only past the end of the piece it leans over: the bar is short for it.
    // A wall alone beyond the bar (endsAloneBeyondBar) is counted only where aloneBeyondCounts.
    bool wallsReachPastShortBarsEnds(const KalWallSection& bar, bool aloneBeyondCounts = false) const;
    // Whether two faces of those walls, matched with each other, are both cut past their ends, beyond the joint:
    // there the walls would stand out of the bar on its far side.
    bool endingWallsMeetPastTheirEnds(const KalWallSection& bar, double elevation) const;
    // Where those walls meet past their ends: cuts back every face of theirs that is cut on its extension beyond the
    // bar's far face, or only those without a partner unless paired, to that face or to its body's end, so that
    // they do not stand out of the bar, and runs on to their bodies' ends beyond that face the faces mitred with
    // those that went back to their ends. False, with the cuts perhaps changed, where a face is curved, or where
    // two neighbouring ones overlap beyond the bar's layer side, so that they must meet each other there; false
    // too where no face is cut back.
    bool cutEndingWallsBackToBarsFarFace(const KalWallSection& bar, double elevation, bool paired) const;
    // A straight wall squared on a straight bar across it (PairOfEnds::squareAcrossBar), its baseline leaving the bar
    // through its near face, ends every layer on the line across its end through the joint, which may run out beyond
    // the bar's far face. Each of its faces cut there beyond that face goes forward along its body to where it crosses
    // that face, so that nothing of the wall stands beyond the bar. Whether any face went so.
    bool cutSquaredEndsBackToBarsFarFace(double elevation) const;
    // Where a wall runs on through the joint and two or more walls end here: a layer of one of those walls that is
    // mitred on one face with a layer of another of them, while its other face runs on across that layer to a cut
    // elsewhere, and whose way to its group's point leaves through that layer's other face, the other wall's
    // outermost, before it meets its own other face, would stand out of that wall. Both layers close through the
    // point where its other face crosses that outermost face instead, and that face is cut there.
    void closeAtEndingWallsFarFaces(double elevation, const KalWallCompJoint& compJoint) const;
    // The cleanup, with that bar kept whole where allowed; outReach tells that it gave up because the walls
    // ending on the bar met past their ends.
    bool cleanUp(std::vector<ZyDbObjectId>& ids, bool keepBarWhole, bool& outReach);
    // The piece connected last of a wall running on through the joint; null where none does.
    const KalWallSection* pieceRunningOnThrough() const;
    // The cleanup of every wall at the joint together, as often as squaring walls on a bar they lie along asks;
    // squared, where given, receives the ends that it left square on a bar.
    bool cleanUpEveryWall(std::vector<ZyDbObjectId>& ids, std::vector<const KalWallConnection*>* squared = nullptr);
    // The cleanup of every wall at the joint together, and then, where three or more walls end on a straight bar,
    // of the one that meets it as at a tee beside the others squared on it (cleanUp); settled, where given, receives
    // the ends that it left square on the bar or cleaned so beside them.
    bool cleanUpBesideSquared(std::vector<ZyDbObjectId>& ids, std::vector<const KalWallConnection*>* settled);
    // The cleanup of the walls whose connections keep (a connection) holds, as though they alone met here, together
    // or, where besideSquared, as cleanUpBesideSquared cleans them.
    bool cleanUpOnly(std::vector<ZyDbObjectId>& ids, const std::function<bool(const KalWallConnection&)>& keep,
                     std::vector<const KalWallConnection*>* squared = nullptr, bool besideSquared = false);
    // The cleanup of the bar with the one wall alone, as a tee, and then of every other wall at the joint with the
    // bar as though that wall were not there; the wall keeps its cuts from the tee.
    bool cleanUpAsTeeAndRest(std::vector<ZyDbObjectId>& ids, const KalWallConnection& alone,
                             std::vector<const KalWallConnection*>* squared);
    // The cleanup of the bar with the one wall alone, as a tee, once every wall has been cleaned together, keeping
    // the cuts of the walls that ended square on the bar.
    void cleanUpTeeBesideSquared(std::vector<ZyDbObjectId>& ids, const KalWallConnection& tee,
                                 const std::vector<const KalWallConnection*>& squared);
    // Of three or more walls ending on a straight bar, the ones that may meet the bar as at a tee once the others end
    // square on it: the only one the cleanup left unsquared, or where it squared none the steepest, all of them where
    // several rise equally steeply (cleanUp); empty elsewhere.
    std::vector<const KalWallConnection*>
    wallsBesideSquaredWalls(const std::vector<const KalWallConnection*>& squared) const;
    // Notes the wall cleaned as at a tee beside walls squared on the bar (cleanedAsTeeBesideSquared).
    void noteTeeBesideSquared(const KalWallConnection& tee);
    // Faces in taken count as matched already, as a trial matching needs before any solution is set.
    KalWallSectionComp* getMatchingComp(int connectionIndex, KalWallSectionComp& face, bool& otherIsStart,
                                        double elevation, bool useEdgeRule, const KalWallSection* bar,
                                        const std::vector<const KalWallSectionComp*>* taken = nullptr) const;
    KalWallSectionComp*
    getMatchingCompFromConnection(const KalWallConnection& other, const KalWallSectionComp& face, bool faceIsStart,
                                  bool onRightByPriority, int priority, double elevation, bool onRightByLocation,
                                  bool useEdgeRule,
                                  const std::vector<const KalWallSectionComp*>* taken = nullptr) const;
    // Whether the joint is the corner of an L: two walls, neither the same wall as the other nor merged with it,
    // that do not run in line.
    bool isCornerOfTwoWalls() const;
    // At a corner of two walls more than a right angle apart, whether the face and its match each lie between faces
    // of their wall already ended at the joint unmitred, square against the other wall, as faces that could be
    // mitred only beyond a far end are, or capped alone for want of a partner: mitred alone, the pair would run one
    // wall's layer on over the other wall and leave that wall's own layer undrawn between the joint and the mitre,
    // so it ends square too. Such outer faces come at a slight kink where the layers change sides, and also well
    // short of one where a wall is too short for the outer faces' mitre.
    bool withinSquareEnds(const KalWallSectionComp& face, bool faceIsStart, const KalWallSectionComp& match,
                          bool matchIsStart, double bottom) const;
    // At an L where either wall's outermost layer finds no match, the faces whose match of their priority would
    // cross a stronger pair of matched faces of the two walls. outermostCrossed tells that both walls' outermost
    // layers find a match, but not each other, or, where an earlier pass has cut the outermost layers against
    // each other, that the outermost of the layers within do.
    std::vector<const KalWallSectionComp*> facesCrossingStrongerPairs(double bottom, bool& outermostCrossed) const;
    // The faces at the joint matched as the sweep will match them, without setting any solution: each face and its
    // match, with the indices of their connections.
    struct TrialMatch {
        KalWallSectionComp* faces[2] = {nullptr, nullptr};
        int connections[2] = {-1, -1};
    };
    std::vector<TrialMatch> trialMatching(double bottom) const;
    // At a joint that a straight bar runs through, with two or more walls ending on the side of it away from its
    // layers, or on one side of a bar with layers on both, each two of those walls side by side, less than half a
    // turn apart, some of whose faces' matches of their priority in each other would cross a stronger pair of such
    // faces, as the faces of an L whose layers lie on different sides of their baselines cross.
    std::vector<std::pair<const KalWallConnection*, const KalWallConnection*>>
    sectorsOfCrossedPairs(double bottom) const;
    // At a joint that a straight bar runs through, two straight walls ending on one side of it less than a right
    // angle apart, whose layers lie towards each other and whose faces that look at each other across their corner
    // meet only past the far end of either, or, with a piece of the bar between the two, outside the bar's strip,
    // so that no mitre closes the corner: square at the joint, each one's end reaches across the other's outer
    // face, and each crosses the other's strip further up, as walls lying on one another do. Mitred layer by layer,
    // their layers would leave the strips near the joint to neither wall. The one of the two that gives way, the
    // later, or, in whatever order they were made, the one lying nearly along a piece of a bar between them whose
    // layers all lie on one side of its baseline; and the bar's face on their side. None elsewhere, nor where a face
    // of the wall that gives way would meet that face only past the bar's far end, or more than half as much again as
    // its wall is wide past its own end, as a wall at a shallow angle to the bar does; there, away from the bar's
    // layers, the other gives way in its place where none of its own faces would, as of two walls lying across one
    // another at a shallow angle only the one whose layers lie away from the bar reaches back along it. On the side of
    // a bar's layers, where the bar is kept whole and the other wall finds no partner in it, the other as well, and
    // neither may reach so far. `reachingFarNearlyAlong`, where given, is set where two such walls on the side of a
    // bar's layers, both lying nearly along it, neither holding a layer inside its outer two of a priority of the
    // bar's, are refused only because one of them would reach so far.
    struct LyingAcross {
        const KalWallConnection* givingWay = nullptr;
        const KalWallSectionComp* barFace = nullptr;
        const KalWallConnection* alsoEnding = nullptr;
    };
    std::optional<LyingAcross> wallLyingAcrossAnother(double bottom, bool* reachingFarNearlyAlong = nullptr) const;
    // At a joint that a straight bar runs through, the two straight walls of their own that end there: the second
    // anticlockwise of the first, less than half a turn away, with the bar's piece at the joint, the side of the
    // bar they end on (straightBar), and the side of each one's baseline that its layers lie on seen from the joint,
    // positive on the left, also for a wall drawn a little inside one of its faces; 0 for a wall with layers on both
    // sides. None where other walls end there too.
    struct TwoEndingOnBar {
        const KalWallConnection* walls[2] = {nullptr, nullptr};
        double layersSide[2] = {0.0, 0.0};
        const KalWallConnection* barEnd = nullptr;
        int endingSide = 0;
    };
    std::optional<TwoEndingOnBar> twoWallsEndingOnBar(double bottom) const;
    // Two such walls ending on the side of the bar away from its layers, on one side of a bar with layers on both, or,
    // both rising from it by one in five or more, on the side of its layers, back to back, each with its layers on the
    // side away from the other, so that their plasters look at each other across the wedge between them. Each would
    // meet the bar's piece on its layers' side as at an L, and with the bar's faces on the walls' side mitred with the
    // walls' outer faces, the bar's layers below the wedge, between the two walls' inner faces, would be left to
    // nobody, or the walls' layers would run on through the bar. There every face of both walls ends on the bar's face
    // of its own priority nearest them, as a wall ending alone on a cavity bar's plaster side meets its layers, and the
    // bar's faces run on through the joint whole. A face that would meet that face only past its own wall's far end or
    // past the bar's, as at a shallow angle to a short bar, ends on the bar's face nearest the walls instead; where
    // that lies farther behind the joint than its wall is wide and the wall, squared at the joint, would stand within
    // the bar's far face, the wall's end is noted as mitred far from it, so that the joint may square it, as it squares
    // such a wall alone, and a wall so squared is left to the general pass. Not where that face too lies past an end,
    // but that a wall whose layer lies across the bar as far as its own far end, beside a wall it lies nearly along or
    // itself lying nearly along the bar, meets the bar as alone while the other still ends on it
    // (KalWallJointUnpairedFaces.cpp).
    bool endBackToBackOnBar(double bottom, double top, KalWallCompJoint& compJoint);
    // There the later wall ends every layer on the bar's face, as though the other were not there, and gives way
    // where the two overlap; the other meets the bar as a wall ending on it alone does, or on the side of the bar's
    // layers ends every layer on that face too, and the bar runs on whole (KalWallJointUnpairedFaces.cpp).
    void endOnBarAcrossAnother(const LyingAcross& across, double bottom, double top, KalWallCompJoint& compJoint) const;
    // Of two such walls of which only the one that gives way ends on the bar's face, the other, lying nearly along the
    // bar with no face mitred with the bar's near the joint, whose faces ran on past the first one's end to the bar's
    // layers farther behind the joint than it is wide, lies along the bar behind the joint as a wall ending on the bar
    // alone does before the joint squares it: its end is noted as mitred far from the bar, so that the joint may
    // square it there too (KalWallJointUnpairedFaces.cpp).
    void noteStayingWallRunningBack(double bottom);
    // A straight wall ending alone nearly along a straight bar, cut face by face, runs the layers whose faces reach the
    // bar's face on back along it, while a layer farther from the bar, whose faces would meet the bar's only past its
    // end or find nothing there, ends at the joint: the wall's end steps back along the bar, out beyond its outer face
    // where no wall is. Rising more steeply, so does a wall whose far end is free and which has no layer on the bar's
    // side of its line, where its outer layer ends at the joint and a layer nearer the bar runs back along the bar's
    // near face.
    // Its end is noted as mitred far from the bar, so that the joint squares it as it does a wall meeting the bar only
    // beyond an end (KalWallJointUnpairedFaces.cpp).
    void noteLoneWallSteppedAlongBar(double bottom);
    // Whether no layer of a wall lies wholly on the bar's side of its line, where a face's offset times towardsBar is
    // positive: the nearest layer may reach across the line from the other side, as where the wall is drawn a little
    // inside its face (KalWallJointUnpairedFaces.cpp).
    static bool noLayerOnBarsSide(const KalSectionCompSet& faces, double towardsBar);
    // Of each two such walls, the one whose outermost layer outside their corner, or face cut by an earlier pass
    // there, is the weaker ends each of its layers on the nearest layer of the other that is at least as strong, as
    // at an L; more than two end so each on the next the same way round, or none does. An ending wall's outermost
    // layer already mitred with a partition's board ends likewise where it would run on over the other wall's layer.
    // The other walls' faces then find their partners in the bar beyond, as where one ends alone
    // (KalWallJointUnpairedFaces.cpp).
    void closeSectorsOfCrossedPairs(
        const std::vector<std::pair<const KalWallConnection*, const KalWallConnection*>>& sectors, double bottom,
        double top, KalWallCompJoint& compJoint) const;
    // At such an L, cuts every face of the two walls that no earlier pass has cut: the wall with the stronger
    // outermost such layer runs all of them on to the other wall's outer face, or the face of its shell of cut
    // layers nearest them, and each such layer of the other wall ends on the first of the first wall's, from the
    // inside, that is at least as strong. False, with nothing set, where that cannot be done
    // (KalWallJointUnpairedFaces.cpp).
    bool closeCornerOfCrossedLayers(double bottom, double top, KalWallCompJoint& compJoint);
    // Where three or more walls end here, none running through, with a gap of more than half a turn between two
    // of them, whose layers cross as at such an L: the wall beside the gap with the stronger outermost layer
    // there runs its layers round the gap's corner, and each wall from it round the other way ends on the one
    // before it, as at such an L. False, with nothing set, where that cannot be done.
    bool closeOpenSectorOfCrossedLayers(double bottom, double top, KalWallCompJoint& compJoint);
    void getConnectionsForEdgeComp(const KalWallSection& section, int priority,
                                   std::vector<KalWallConnection*>& connections, double elevation) const;
    void setupMatchingComponents(KalWallSectionComp& face, bool faceIsStart, KalWallSectionComp* match,
                                 bool matchIsStart, double bottom, double top, KalWallCompJoint& compJoint,
                                 const KalWallSection& section);
    // How the faces of two walls' ends here were cut against each other in a pass of the cleanup: whether some
    // pair of them was mitred near the joint, whether some pair could meet only beyond the far end of one of them,
    // whether some pair was mitred far from the ending wall's end, and whether every pair is to end square, and so
    // beside a third wall that meets the bar as though it ended on it alone.
    struct PairOfEnds {
        const KalWallConnection* one = nullptr;
        const KalWallConnection* two = nullptr;
        bool mitred = false;
        bool metBeyondEnds = false;
        bool mitredFar = false;
        bool square = false;
        bool squareBesideAlone = false;
        // The ending wall's end met the bar back to back beside another wall, a face of it ending on the bar's face
        // far behind the joint (endBackToBackOnBar); kept while the pair is squared.
        bool backToBack = false;
        // Of two such walls, this one lies across the bar as far as its own far end, so that the rule ended only the
        // other on the bar's face: it meets the bar as it would alone, squared where the joint squares it alone.
        bool lyingAcross = false;
        // Such a wall that, rising from the bar, would end square as alone but cannot here: the rule leaves both
        // walls to the face-by-face cut.
        bool lyingAcrossRefused = false;
        // The ending wall lies nearly along the bar back to back with a wall lying across it, also nearly along it,
        // and a face of it would end on the bar's face far behind the joint: both walls are to end square, as each
        // does on the bar alone. Cleared with what the pass found.
        bool besideLyingAcross = false;
        // Of two such walls, this one lies across the bar, and the other ends on the bar's face: it is to end square,
        // as it does on the bar alone, where it lies nearly along the bar or the pass cut it as it cuts such a wall
        // alone. Cleared with what the pass found.
        bool squareLyingAcross = false;
        // Of two walls both lying across the bar, this one ends within it, between its faces: squared beside the other
        // only where the joint would not square the other anyway. Cleared with what the pass found.
        bool lyingWithinBar = false;
        // The ending wall lies along the bar beside a wall rising from the bar's other side, the two meeting only
        // through the bar (meetOnlyThroughBar): squared there, it takes no face of the bar, nor the bar one of it.
        bool besideRisingWall = false;
        // Some face of the ending wall was mitred with a face of the bar more than the ending wall is wide behind
        // its end, however steeply the wall rises from the bar: a layer of it runs back along the bar.
        bool mitredBehind = false;
        // Both walls end here, some of their faces were mitred near the joint and others met only beyond the far
        // end of one or both: those are to be mitred too, each layer keeping the tip beyond its mitre line, as where
        // the faces meet a little nearer (KalWallSectionComp::cleanUpToFarEnds).
        bool mitreToFarEnds = false;
        // The ending wall, beside a third lying nearly along the bar, runs layers stronger than every layer of the bar
        // back across it: squared, its layers are cut back to the bar's far face (cutSquaredEndsBackToBarsFarFace).
        bool squareAcrossBar = false;
    };
    // The entry of the two ends, in either order, made if there is none; null for two ends of one wall.
    PairOfEnds* pairOfEnds(const KalWallConnection& one, const KalWallConnection& two);
    // A wall ending where another runs on through, lying nearly along it, has faces that meet one piece of the bar,
    // or both, only beyond the far end of one of them or far from its own end; where it rises from the bar's
    // line by one in five or more, no piece both mitred near the joint and met beyond an end. Marks every pair of
    // ends of two such straight walls to end square, where at most one more wall meets them, rising from the bar by
    // one in five or more, it has cut no layer of the bar whose faces the ending wall's meet, and the bar has a
    // layer of every priority of the ending wall and of it, or the ending wall ran a layer on past its end out beyond
    // the bar to the third wall's and the third wall meets the bar as though it ended on it alone, or the third wall
    // lies across it and gives way to it on the bar's face away from the bar's layers; the third wall may lie nearly
    // along the bar too where it so gives way or where the two end back to back on the bar. Marks too the ends of a
    // straight wall lying along a straight bar beside a wall rising from the bar's other side that it meets only
    // through the bar, and the ends of a straight wall ending on a straight bar beside a steeper wall ending over
    // its end, both stronger than the bar and their layers towards each other, that meets that wall's faces only
    // beyond an end while a layer of it is mitred with the bar's face farther behind its end than it is wide, or,
    // lying nearly along the bar beside that wall, which does not, meets some face of it only beyond an end. Marks
    // too the ends of two straight walls of one layout both ending here at an acute corner, no third wall within 15
    // degrees of in line with either but one of another layout ending here, whose mitre would give a layer away whole
    // (KalWallSectionComp::mitreGivesLayerAway): they lie too nearly on one another for a mitre. Clears what the pass
    // found; true when that marked any, so that the joint is to be cleaned again.
    bool squareEndsOnBarsAlongThem();
    // Whether two faces, one of a wall ending here and one of a wall running on through that it lies nearly
    // along, meet so far from the ending wall's end that one wall's layer would run along the other's past the
    // joint: behind it, the ending wall's layer back along the bar; out along the ending wall, the bar's layer on
    // under it. The lines of their straight bodies cross more than the ending wall's width from the joint; where
    // one body is curved, the cut the two faces were given lies that far.
    bool mitredFarFromEnd(const KalWallSectionComp& face, const KalWallConnection& mine,
                          const KalWallSectionComp& match, const KalWallConnection& theirs, double elevation,
                          const ZyGePoint2d& cut) const;
    // Whether the end, of a wall ending here, is marked to end square: against a wall running on through, or against
    // another wall ending here that it lies too nearly on for a mitre.
    bool endsSquareOnABar(const KalWallConnection& end) const;
    // Whether the end is marked to end square on a bar beside a third wall that meets the bar as though it ended
    // on it alone: the bar's faces and the third wall's then find their partners as though that end were not there.
    bool endsSquareBesideWallAlone(const KalWallConnection& end) const;
    // Whether the end is marked to end square on a bar it lies along beside a wall rising from the bar's other side
    // that meets it only through the bar: the bar's faces find their partners as though that end were not there.
    bool endsSquareBesideRisingWall(const KalWallConnection& end) const;
    // Whether the end, of a wall ending here, is marked to end square against the given wall running on through.
    bool endsSquareOnBar(const KalWallConnection& end, const KalWallSection& bar) const;
    // Whether a face at the one end and a face of the other wall at the joint lie on either side of a squared end:
    // one of the two ends square on a bar and the other is not that bar's. A squared end meets the bar alone. Two
    // walls both ending here and squared on one another are not apart: each face ends square against its like.
    bool endsSquareApart(const KalWallConnection& own, const KalWallSectionComp& match, bool matchIsStart) const;
    // The end of the straight bar running on through here where, besides it, only the two given walls end here, each
    // its own wall; null otherwise.
    const KalWallConnection* straightBarBetween(const KalWallConnection& one, const KalWallConnection& two) const;
    // Whether two walls ending here on a straight bar from either side of it, the only walls besides the bar, meet
    // only through the bar, so that neither takes a partner in the other and each meets the bar as it would alone:
    // one lies nearly along the bar, standing out of it on its own side with no layer past the bar's face on the
    // other, and the other rises from the bar with layers on the side of its line towards it, its strongest layer
    // either weaker than the bar's strongest or stronger and all its layers on one side of its line.
    bool meetOnlyThroughBar(const KalWallConnection& one, const KalWallConnection& two) const;
    // Of two such walls, the bar keeps its layers whole: the bar's face runs on into the same face of its piece
    // beyond the joint, and only the ending wall's face is ended, square. False, with nothing set, where the bar
    // lies wholly within the ending wall's strip or that face of the piece beyond is cut already.
    bool runBarOnPastSquaredEnd(KalWallSectionComp& face, bool faceIsStart, KalWallSectionComp& match,
                                bool matchIsStart, double bottom, double top, KalWallCompJoint& compJoint,
                                const KalWallSection& section);
    // A face of the general pass that found no partner: capped at its body's end for the while.
    struct UnpairedFace {
        KalWallSectionComp* face = nullptr;
        bool atStart = false;
        const KalWallSection* section = nullptr;
    };
    // Moves the caps of the unpaired faces on to the nearest face ahead that outranks them, and records their
    // cut points (KalWallJointUnpairedFaces.cpp).
    void runOnUnpairedFaces(const std::vector<UnpairedFace>& unpaired, double bottom,
                            KalWallCompJoint& compJoint) const;
    // Runs the unpaired layers of one wall of an L round the outer corner that neither wall closes, up to the
    // other wall's outer face; returns the faces it moved (KalWallJointUnpairedFaces.cpp).
    std::vector<const KalWallSectionComp*> closeOuterCorner(const std::vector<UnpairedFace>& unpaired,
                                                            double bottom) const;
    // Cuts back along its body to the other wall's outer face, at an L, each unpaired face whose end stands past
    // that face, outside both walls (KalWallJointUnpairedFaces.cpp).
    void cutBackPastOuterFaces(const std::vector<UnpairedFace>& unpaired, double bottom) const;
    // Cuts back along its body, at an L, each unpaired face left at its body's end inside the strip of a layer of
    // its own priority that runs round the outer corner, to where it enters that strip
    // (KalWallJointUnpairedFaces.cpp).
    void cutBackToClosersOfOwnPriority(const std::vector<UnpairedFace>& unpaired,
                                       const std::vector<const KalWallSectionComp*>& closing, double bottom) const;
    // The two faces of a component that the user's outline closes at this joint are cut against each other
    // there, before any face is matched with another wall's (KalWallJointOverrides.cpp).
    void cleanupCompsWithWCO(double bottom, double top, KalWallCompJoint& compJoint);
    // Every face that holds overrides caches its wall's overrides, for the plan's priorities and queries.
    void cacheWCOInfoToSectionComps() const;
    // A wall whose roof or floor line cuts it away right at this joint takes no part in the joint's cleanup
    // over the height range: its faces are pushed to the lowest priority and capped here.
    void cleanupCompsTrimmedByFloorRoofLine(double bottom, double top, KalWallCompJoint& compJoint);
    // One pass of sweeps over the connections' faces at the elevation, outer faces first, alternating sides.
    template <class Visit>
    void sweepFaces(double elevation, Visit visit) const;

    // Tells the owning graph that the joint's box, connections or dirty mark changed.
    void changed();

    KalWallSystemGraph* m_ownerGraph = nullptr;
    bool m_dirty = false;
    ZyGePoint2d m_location;
    std::vector<std::unique_ptr<KalWallConnection>> m_connections;
    std::vector<std::unique_ptr<KalWallCompJoint>> m_compJoints;
    // Filled while the joint is cleaned, empty otherwise.
    std::vector<PairOfEnds> m_pairsOfEnds;
    // Each wall the last cleanup cleaned as at a tee beside walls squared on the bar: its connection and section,
    // which must both still be the joint's for it to count.
    std::vector<std::pair<const KalWallConnection*, const KalWallSection*>> m_teesBesideSquared;
    // The walls the present cleanup has tried as meeting a bar as at a tee beside the others squared on it, and the
    // most it tries: more than a joint of five walls on a bar can ask (85, all five rising alike), where eight rising
    // alike would ask some twenty thousand cleanups of the joint.
    int m_teeTrials = 0;
    static constexpr int kMostTeeTrials = 100;
    // Whether the range being cleaned holds two walls lying across one another on a bar, and the faces that refused
    // a partner met far behind the joint there.
    bool m_pairLyingAcross = false;
    mutable std::vector<const KalWallSectionComp*> m_metFarBehind;
    double m_radius = 0.0;
    double m_radiusSquared = 0.0;
    KalGeBoundBox2d m_box;
    KalGeBoundBox3d m_box3d;
};
