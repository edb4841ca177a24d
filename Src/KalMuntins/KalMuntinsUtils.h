// The muntins of one block in one pane of glass: the bars of the block's pattern as closed outlines clipped to
// the pane, merged where they cross when the block cleans up joints, and drawn as outlines or as solids on both
// faces of the glass; and quick drawings of bar edges for the rectangular and round-top radial patterns.
//
// Everything is in the pane's 2D coordinates (X across, Y up); the muntin depth runs along Z. Levels are the Z
// values of the two muntin layers, z0 <= z1 <= z2 <= z3: z0 to z1 in front of the glass, z2 to z3 behind it.
// The utility copies the block's settings and the pane's extents when it is made and owns nothing; the
// profiles it makes go to the caller.
#pragma once

#include "KalMuntins/KalMuntinsBlock.h"

#include "KalOpeningShapes/KalOpenShape.h"
#include "KalUtilities/KalArch.h"

#include "ZyGeLineSeg2d.h"
#include "ZyGePoint2d.h"
#include "ZyGeVector2d.h"

#include <memory>
#include <span>
#include <vector>

class KalGeProfile;
class KalStreamHosk;
class ZyDbDatabase;
class ZyGeCircArc3d;
class ZyGePoint3d;

class KalMuntinsUtils {
public:
    using Profiles = std::vector<std::unique_ptr<KalGeProfile>>;
    using Levels = std::span<const double>;

    // Bars are clipped with this tolerance for points and vectors, whatever the drawing's.
    static constexpr double kClipTolerance = 1e-9;

    KalMuntinsUtils(const KalMuntinsBlock* block, const KalGeProfile* pane, ZyDbDatabase* database);

    // Lattice patterns. The rectangular bars go to the output unclipped when clip is false.
    void getRectangularPatternMuntinProfiles(bool clip, Profiles& profiles) const;
    void getDiamondPatternMuntinProfiles(Profiles& profiles) const;
    void getPrairieMuntinsProfilesFor9Lites(Profiles& profiles) const;
    void getPrairieMuntinsProfilesFor12Lites(Profiles& profiles) const;

    // Radial patterns around a hub: half fans on the middle of an edge or quarter fans in a corner, with rows of
    // bars in the straight part between the hub line and the spring line. plain is the pattern without hub.
    std::unique_ptr<KalGeProfile> createRadialMuntinProfileWithExtendedHeight(double span, double height, double radius,
                                                                              const ZyGeVector2d& origin, bool half,
                                                                              bool solid, bool plain,
                                                                              KalMuntinsBlock::HubCenter center) const;
    void getRadialPatternMuntinProfsWithExRectPattern(bool clip, bool plain, bool half,
                                                      KalMuntinsBlock::HubCenter center, Profiles& profiles) const;
    // For a window's top pane whose bottom edge is the spring line.
    void getRadialPatternMuntinProfilesForRoundTop(bool plain, bool half, KalArch::WindowType windowType,
                                                   Profiles& profiles) const;
    void drawWindowTopPaneRadialPatternMuntinsQuick(KalStreamHosk* stream, bool plain,
                                                    KalOpenShape::ShapeType paneShape, KalArch::WindowType windowType,
                                                    Levels levels) const;
    // Gothic tracery of a window's top pane: an arched band (or the pane's rim) repeated on every column line.
    void getGothicPatternMuntinProfiles(bool arch, bool rows, bool clipRows, double straightHeight,
                                        Profiles& profiles) const;
    // The pane with every edge but its longest left-to-right one offset by the distance; null when it fails.
    std::unique_ptr<KalGeProfile> getNonUniformOffsetForMuntins(const KalGeProfile* pane, double distance) const;

    // Drawing.
    // Appends one profile, the union of all the given ones; bars whose union fails are left out. Nothing for an
    // empty list.
    void cleanUpMuntinJoints(const Profiles& profiles, Profiles& merged) const;
    // Solids of the merged outline when the body switch is on, else outlines, merged when the cleanup switch
    // is on. Nothing for an empty list.
    void drawMuntinBlockFull(KalStreamHosk* stream, bool cleanUpJoints, bool convertToBody, const Profiles& profiles,
                             Levels levels) const;
    // Outlines on the outer face of each layer (levels 0 and 3), or on every level.
    void drawMuntinAsProfiles(KalStreamHosk* stream, const Profiles& profiles, Levels levels, bool everyLevel) const;
    // Each profile as a solid as thick as the front layer, at every even level.
    void drawMuntinAsBody(KalStreamHosk* stream, const Profiles& profiles, Levels levels) const;
    // The pieces of the line inside the pane, cut only by the pane's outer ring; false for no pane or no piece.
    static bool clipMuntinLineSegment(const ZyGeLineSeg2d& line, const KalGeProfile* pane,
                                      std::vector<ZyGeLineSeg2d>& pieces);
    void drawMuntinLine(const ZyGePoint2d& start, const ZyGePoint2d& end, Levels levels, KalStreamHosk* stream,
                        bool everyLevel) const;
    // Moves the arc to each level in turn and draws it; arc and centre are left at the last level.
    void drawMuntinArc(ZyGeCircArc3d& arc, ZyGePoint3d& center, Levels levels, KalStreamHosk* stream,
                       bool everyLevel) const;
    // The two long edges of every bar of the rectangular pattern, without profiles.
    void drawRectangularPatternMuntinsQuick(KalStreamHosk* stream, bool paneIsRectangular, Levels levels) const;

private:
    // A bar of the length along the angle and the width across it, centred at the point.
    static std::unique_ptr<KalGeProfile> bar(double length, double width, double angle, const ZyGePoint2d& center);
    // The part of the profile inside the pane, or null.
    std::unique_ptr<KalGeProfile> clipped(const KalGeProfile& profile) const;
    // Appends the profile, clipped to the pane first when asked; a clip that leaves nothing drops it.
    void emit(std::unique_ptr<KalGeProfile> profile, bool clip, Profiles& profiles) const;
    // The levels that outlines and lines are drawn on.
    static std::vector<double> drawnLevels(Levels levels, bool everyLevel);

    // Radial parts.
    struct Fan {
        double radius;
        double angle;
    };
    Fan fan(bool half) const;
    double hubLineY(KalMuntinsBlock::HubCenter center) const;
    // A half or quarter disc at the point, rotated by the angle.
    static std::unique_ptr<KalGeProfile> fanDisc(bool half, double radius, double rotation, const ZyGePoint2d& center);
    // The spokes of a fan, united one by one; null when there are none.
    std::unique_ptr<KalGeProfile> unitedSpokes(const ZyGePoint2d& hub, double startAngle, double fanAngle) const;

    const KalMuntinsBlock* m_block;
    const KalGeProfile* m_pane;
    ZyDbDatabase* m_database;
    double m_muntinWidth;
    double m_muntinDepth;
    double m_hubRadius;
    double m_edgeXOffset;
    double m_edgeYOffset;
    KalMuntinsBlock::ComponentShape m_componentShape;
    int m_rows;
    int m_columns;
    int m_spokes;
    KalMuntinsBlock::HubStyle m_hubStyle;
    double m_minX = 0.0;
    double m_maxX = 0.0;
    double m_minY = 0.0;
    double m_maxY = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
};
