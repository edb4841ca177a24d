// Drawing muntins: merging the bars, drawing them as outlines on the faces of the muntin layers or as solids,
// and the quick drawing of bar edges, with the clipping of lines to the pane that it needs.
#include "KalMuntins/KalMuntinsUtils.h"

#include "Display/KalStreamHosk.h"
#include "Modeler/KalMaterialUtils.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"

#include "Moldex/Body.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeInterval.h"
#include "ZyGeMatrix3d.h"
#include "ZyGiPrimitives.h"

namespace {

// The levels of the outer faces of the front and back muntin layers.
constexpr std::size_t kFrontFace = 0;
constexpr std::size_t kFrontBack = 1;
constexpr std::size_t kBackFace = 3;
// Extruded bars follow arcs with the modeler's own facets.
constexpr double kExtrusionDeviation = -1.0;
constexpr int kExtrusionFacets = 128;
// The bars' faces are marked as those of an object extruded along its Y axis.
constexpr int kMarkingDirection = 1;

ZyGeMatrix3d lift(double z)
{
    return ZyGeMatrix3d::translation(ZyGeVector3d(0.0, 0.0, z));
}

ZyGiArc giArcOf(const ZyGeCircArc3d& arc)
{
    ZyGiArc result;
    result.center = arc.center();
    result.normal = arc.normal();
    result.startVector = (arc.startPoint() - arc.center()).normal();
    result.radius = arc.radius();
    result.sweep = arc.endAng() - arc.startAng();
    return result;
}

} // namespace

std::vector<double> KalMuntinsUtils::drawnLevels(Levels levels, bool everyLevel)
{
    if (everyLevel) {
        return {levels.begin(), levels.end()};
    }
    if (levels.size() <= kBackFace) {
        return {};
    }
    return {levels[kFrontFace], levels[kBackFace]};
}

void KalMuntinsUtils::cleanUpMuntinJoints(const Profiles& profiles, Profiles& merged) const
{
    if (profiles.empty() || profiles.front() == nullptr) {
        return;
    }
    std::unique_ptr<KalGeProfile> result = profiles.front()->cloneProfile();
    for (std::size_t index = 1; index < profiles.size(); ++index) {
        if (profiles[index] == nullptr) {
            continue;
        }
        // A bar whose union fails is left out of the merged outline.
        if (std::unique_ptr<KalGeProfile> united = result->unionWith(*profiles[index], kClipTolerance)) {
            result = std::move(united);
        }
    }
    merged.push_back(std::move(result));
}

void KalMuntinsUtils::drawMuntinBlockFull(KalStreamHosk* stream, bool cleanUpJoints, bool convertToBody,
                                          const Profiles& profiles, Levels levels) const
{
    if (profiles.empty()) {
        return;
    }
    Profiles merged;
    if (cleanUpJoints || convertToBody) {
        cleanUpMuntinJoints(profiles, merged);
    }
    // Solids are always made from the merged outline, whatever the cleanup switch says.
    if (convertToBody) {
        drawMuntinAsBody(stream, merged, levels);
    } else if (cleanUpJoints) {
        drawMuntinAsProfiles(stream, merged, levels, false);
    } else {
        drawMuntinAsProfiles(stream, profiles, levels, false);
    }
}

void KalMuntinsUtils::drawMuntinAsProfiles(KalStreamHosk* stream, const Profiles& profiles, Levels levels,
                                           bool everyLevel) const
{
    if (profiles.empty() || stream == nullptr) {
        return;
    }
    for (const double level : drawnLevels(levels, everyLevel)) {
        stream->pushXform(lift(level));
        for (const std::unique_ptr<KalGeProfile>& profile : profiles) {
            if (profile != nullptr) {
                profile->streamAsCurves(*stream);
            }
        }
        stream->popXform();
    }
}

void KalMuntinsUtils::drawMuntinAsBody(KalStreamHosk* stream, const Profiles& profiles, Levels levels) const
{
    if (stream == nullptr || levels.size() <= kFrontBack) {
        return;
    }
    const double thickness = levels[kFrontBack] - levels[kFrontFace];
    for (const std::unique_ptr<KalGeProfile>& profile : profiles) {
        if (profile == nullptr) {
            continue;
        }
        Moldex::Body body;
        if (profile->getExtrusion(body, ZyGeVector3d(0.0, 0.0, thickness), kExtrusionDeviation, kExtrusionFacets,
                                  false) != Hosk::eOk) {
            continue;
        }
        KalMaterialUtils::markExtrusionFacesForMaterials(*profile, ZyGeVector3d(0.0, 0.0, -thickness),
                                                         kMarkingDirection, body);
        // One solid in front of the glass and one behind it, at each even level.
        for (std::size_t index = 0; index < levels.size(); index += 2) {
            stream->pushXform(lift(levels[index]));
            stream->stream(body);
            stream->popXform();
        }
    }
}

bool KalMuntinsUtils::clipMuntinLineSegment(const ZyGeLineSeg2d& line, const KalGeProfile* pane,
                                            std::vector<ZyGeLineSeg2d>& pieces)
{
    if (pane == nullptr) {
        return false;
    }
    if (pane->isEmpty()) {
        return !pieces.empty();
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    ZyGeInterval interval;
    line.getInterval(interval);
    ZyGeDoubleArray params;
    params.append(interval.lowerBound());
    params.append(interval.upperBound());
    // Only the outer ring cuts the line.
    const KalGeRing* outer = pane->ringAt(0);
    for (int index = 0; index < outer->count(); ++index) {
        const ZyGeCurve2d* curve = outer->segmentAt(index)->curvePtr();
        if (curve == nullptr) {
            continue;
        }
        if (curve->isKindOf(ZyGe::kLineSeg2d)) {
            ZyGePoint2d point;
            if (static_cast<const ZyGeLinearEnt2d*>(curve)->intersectWith(line, point)) {
                Kal::insertParamInOrder(params, line.paramOf(point), tolerance);
            }
        } else if (curve->isKindOf(ZyGe::kCircArc2d)) {
            int count = 0;
            ZyGePoint2d first;
            ZyGePoint2d second;
            if (static_cast<const ZyGeCircArc2d*>(curve)->intersectWith(line, count, first, second)) {
                if (count > 0) {
                    Kal::insertParamInOrder(params, line.paramOf(first), tolerance);
                }
                if (count > 1) {
                    Kal::insertParamInOrder(params, line.paramOf(second), tolerance);
                }
            }
        }
    }
    for (int index = 0; index + 1 < params.length(); ++index) {
        const ZyGePoint2d middle = line.evalPoint((params[index] + params[index + 1]) / 2.0);
        if (pane->pointInProfile(middle) == KalGeProfile::kInside) {
            pieces.emplace_back(line.evalPoint(params[index]), line.evalPoint(params[index + 1]));
        }
    }
    return !pieces.empty();
}

void KalMuntinsUtils::drawMuntinLine(const ZyGePoint2d& start, const ZyGePoint2d& end, Levels levels,
                                     KalStreamHosk* stream, bool everyLevel) const
{
    if (stream == nullptr) {
        return;
    }
    for (const double level : drawnLevels(levels, everyLevel)) {
        stream->stream(Kal::to3d(start, level), Kal::to3d(end, level));
    }
}

void KalMuntinsUtils::drawMuntinArc(ZyGeCircArc3d& arc, ZyGePoint3d& center, Levels levels, KalStreamHosk* stream,
                                    bool everyLevel) const
{
    if (stream == nullptr) {
        return;
    }
    for (const double level : drawnLevels(levels, everyLevel)) {
        center.z = level;
        arc.setCenter(center);
        stream->stream(giArcOf(arc));
    }
}

void KalMuntinsUtils::drawRectangularPatternMuntinsQuick(KalStreamHosk* stream, bool paneIsRectangular,
                                                         Levels levels) const
{
    if (m_rows < 2 && m_columns < 2) {
        return;
    }
    const double w = m_muntinWidth;
    const auto drawEdge = [&](const ZyGePoint2d& start, const ZyGePoint2d& end) {
        if (paneIsRectangular) {
            drawMuntinLine(start, end, levels, stream, false);
            return;
        }
        std::vector<ZyGeLineSeg2d> pieces;
        clipMuntinLineSegment(ZyGeLineSeg2d(start, end), m_pane, pieces);
        for (const ZyGeLineSeg2d& piece : pieces) {
            drawMuntinLine(piece.startPoint(), piece.endPoint(), levels, stream, false);
        }
    };
    if (m_columns - 1 > 0) {
        const double gap = (m_width - (m_columns - 1) * w) / m_columns;
        for (int k = 1; k < m_columns; ++k) {
            const double left = m_minX + k * gap + (k - 1) * w;
            for (const double x : {left, left + w}) {
                drawEdge(ZyGePoint2d(x, m_maxY), ZyGePoint2d(x, m_minY));
            }
        }
    }
    if (m_rows - 1 > 0) {
        const double gap = (m_height - (m_rows - 1) * w) / m_rows;
        for (int k = 1; k < m_rows; ++k) {
            const double bottom = m_minY + k * gap + (k - 1) * w;
            for (const double y : {bottom, bottom + w}) {
                drawEdge(ZyGePoint2d(m_minX, y), ZyGePoint2d(m_maxX, y));
            }
        }
    }
}
