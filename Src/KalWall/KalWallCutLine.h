// A wall's roof line or floor line: the polyline, seen from the side (x the distance along the baseline, y the
// height above the wall's location), that replaces the top or the bottom edge of the wall's elevation.
//
// Its vertices are anchors whose positions depend on the wall's length and base height; the wall hands both
// to the line (setWallParams) before each evaluation, since the line stores neither. A new line has two
// anchors running along the wall's top (a roof line) or bottom (a floor line) from start to end.
#pragma once

#include "KalWall/KalWallCutLineAnchor.h"

#include "Objects/KalImpArray.h"

#include "ZyGeArrays.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalGeProfile;
class ZyGeLineSeg2d;

class KalWallCutLine : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallCutLine);

    // Stored.
    enum CutLineType : std::int32_t {
        kRoofLine = 0,
        kFloorLine = 1,
    };
    // Which coordinates of an anchor calculateAnchorPositionAt computes.
    enum CalcType : std::int32_t {
        kDistanceOnly = 0,
        kHeightOnly = 1,
        kDistanceAndHeight = 2,
    };
    // The parameter numbers that the line records.
    enum Parameter : std::int32_t {
        kAnchorAddedParam = 0,
        kAnchorRemovedParam = 1,
        kAnchorChangedParam = 3,
        kAnchorsReversedParam = 4,
    };
    // Graphics-system markers of the wall's elevation outline: its bottom edges, its top edges and its sides.
    static constexpr std::int32_t kBottomMarker = 200;
    static constexpr std::int32_t kTopMarker = 100;
    static constexpr std::int32_t kSideMarker = 0;

    KalWallCutLine() : KalWallCutLine(kRoofLine) {}
    explicit KalWallCutLine(CutLineType lineType);
    KalWallCutLine(const KalWallCutLine& other);
    KalWallCutLine& operator=(const KalWallCutLine&) = delete;
    ~KalWallCutLine() override;

    CutLineType lineType() const { return m_lineType; }
    int numAnchors() const { return m_anchors.count(); }
    // Anchors less one; 0 below two anchors.
    int numSegments() const;
    // Null outside 0 to numAnchors() - 1.
    KalWallCutLineAnchor* getAnchorAt(int index) const;
    // The line takes the anchor; eInvalidInput, with the anchor left with the caller, for null or an index
    // outside 0 to numAnchors().
    [[nodiscard]] Hosk::ErrorStatus addAnchor(std::unique_ptr<KalWallCutLineAnchor>& anchor);
    [[nodiscard]] Hosk::ErrorStatus insertAnchorAt(int index, std::unique_ptr<KalWallCutLineAnchor>& anchor);
    // eBadIndex for an index outside the anchors.
    [[nodiscard]] Hosk::ErrorStatus removeAnchorAt(int index);

    // The wall's base height and length, against which the anchors are placed; transient, records nothing.
    void setWallParams(double baseHeight, double length);
    double wallBaseHeight() const { return m_baseHeight; }
    double wallLength() const { return m_length; }

    // The position of an anchor. An output that is not asked for, or whose type has no meaning for it, keeps
    // the caller's value; an index outside the anchors computes nothing. References that run in a circle end
    // after as many steps as there are anchors, so the result of an invalid line is defined, if meaningless.
    void calculateAnchorPositionAt(int index, double& distance, double& height, CalcType calcType) const;
    // Distance and height of anchor index + 1 less those of anchor index.
    double segmentWidthAt(int index) const;
    double segmentHeightAt(int index) const;

    // Both of the anchor's chains of references end at an anchor placed from the wall itself.
    bool validAnchorPositionAt(int index) const;
    // Two segments cross at a point that is no end point of either.
    bool isSelfIntersecting() const;
    bool intersectWith(const KalWallCutLine& other) const;
    // The shape of a new line: two anchors at the wall's start and end on its top (roof) or bottom (floor).
    bool isStandardCutLine() const;

    // The same line on the wall running the other way.
    void reverseAnchors();

    // Adds, in ascending order and without duplicates, the heights (plus the offset) at which the line passes
    // the distance from the wall's start; a vertical segment there gives both of its ends. eInvalidInput when
    // the list is empty afterwards.
    [[nodiscard]] Hosk::ErrorStatus getHeightsAtDistFromStart(double distance, double offset,
                                                              ZyGeDoubleArray& heights) const;
    // The same between two distances: the heights of the anchors between them and of the line at both ends.
    [[nodiscard]] Hosk::ErrorStatus getHeightsBetweenDistsFromStart(double fromDistance, double toDistance,
                                                                    double offset, ZyGeDoubleArray& heights) const;
    // One segment per pair of consecutive anchors, in the side view's coordinates.
    void getAllSegments(std::vector<std::unique_ptr<ZyGeLineSeg2d>>& segments) const;

    // The wall's closed elevation outline between the two lines, a missing line standing for the wall's bottom
    // (0) or top (base height) from 0 to the length; null when the outline is no simple closed ring.
    static std::unique_ptr<KalGeProfile> createFloorRoofLineProfile(const KalWallCutLine* floorLine,
                                                                    const KalWallCutLine* roofLine, double baseHeight,
                                                                    double length);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A change of an anchor is a change of the line.
    void parameterChanged(KalParamContainer& records) override;

private:
    double anchorDistance(int index, int stepsLeft) const;
    double anchorHeight(int index, int stepsLeft) const;
    // The anchors' positions in the side view, in order.
    std::vector<ZyGePoint2d> anchorPositions() const;

    KalImpArray m_anchors{L"KAL_WALLCUTLINE_ANCHORS"};
    CutLineType m_lineType = kRoofLine;
    double m_baseHeight = 0.0;
    double m_length = 0.0;
};
