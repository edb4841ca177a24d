/*
 * Keeps one curve of a wall, a line segment or a circular arc, and draws it to a stream;
 * separately it keeps a list of the ids of walls being edited. updateJustificationDataForWall
 * picks the curve and passes it to one of two setters, and drawJustificationLineGraphics later
 * draws what they stored. A flag tells which of the two curve pointers counts.
 */
#include "KalWall/KalWallOSnapSettings.h"

#include "KalWall/KalDbWall.h"

#include "Display/KalStreamHosk.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGiPrimitives.h"

#include <algorithm>

ZYRX_DEFINE_MEMBERS(KalWallOSnapSettings, ZyRxObject, ZyRxClassSpec::shortForm());

KalWallOSnapSettings::KalWallOSnapSettings() = default;

KalWallOSnapSettings::~KalWallOSnapSettings() = default;

// Takes ownership and drops the arc, so that at most one curve is held and the flag matches it.
void KalWallOSnapSettings::setLinearWallCurve3d(std::unique_ptr<ZyGeLineSeg3d> segment)
{
    m_arc.reset();
    m_straight = std::move(segment);
    m_isStraight = true;
}

void KalWallOSnapSettings::setCircleWallCurve3d(std::unique_ptr<ZyGeCircArc3d> arc)
{
    m_straight.reset();
    m_arc = std::move(arc);
    m_isStraight = false;
}

// A null wall gives eInvalidInput. With no curve, or one whose type does not fit the wall type,
// the curve held before stays and the result is eOk.
Hosk::ErrorStatus KalWallOSnapSettings::updateJustificationDataForWall(const KalDbWall* wall)
{
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Walls always clean up along their justification line, which is their base curve.
    std::unique_ptr<ZyGeCurve3d> curve =
        wall->useJustificationLineForCleanups() ? wall->baseCurve(false) : wall->centerCurve(nullptr);
    if (curve == nullptr) {
        return Hosk::eOk;
    }
    if (wall->wallType() == KalImpWall::kStraightWall && curve->type() == ZyGe::kLineSeg3d) {
        // The type test above makes the downcast valid; release passes ownership on without a
        // copy.
        setLinearWallCurve3d(std::unique_ptr<ZyGeLineSeg3d>(static_cast<ZyGeLineSeg3d*>(curve.release())));
    } else if (wall->wallType() == KalImpWall::kCurvedWall && curve->type() == ZyGe::kCircArc3d) {
        setCircleWallCurve3d(std::unique_ptr<ZyGeCircArc3d>(static_cast<ZyGeCircArc3d*>(curve.release())));
    }
    return Hosk::eOk;
}

void KalWallOSnapSettings::drawJustificationLineGraphics(KalStreamHosk* stream) const
{
    if (stream == nullptr) {
        return;
    }
    // Draws nothing while the curve that the flag selects is null.
    if (m_isStraight && m_straight != nullptr) {
        stream->stream(m_straight->startPoint(), m_straight->endPoint());
    } else if (!m_isStraight && m_arc != nullptr) {
        ZyGiArc arc;
        arc.center = m_arc->center();
        arc.normal = m_arc->normal();
        arc.startVector = m_arc->startPoint() - m_arc->center();
        // The start vector gives a direction alone, since the radius is passed separately.
        arc.startVector.normalize();
        arc.radius = m_arc->radius();
        // The sweep is the angle covered, in radians: from 0.5 to 2.0 it is 1.5.
        arc.sweep = m_arc->endAng() - m_arc->startAng();
        stream->stream(arc);
    }
}

void KalWallOSnapSettings::addToEditingWallIds(ZyDbObjectId id)
{
    // Keeps each id in the list once, so the single erase in removeFromEditingWallIds removes it
    // completely.
    if (!isWallEditing(id)) {
        m_editingWalls.push_back(id);
    }
}

bool KalWallOSnapSettings::isWallEditing(ZyDbObjectId id) const
{
    return std::find(m_editingWalls.begin(), m_editingWalls.end(), id) != m_editingWalls.end();
}

// Returns whether the id was in the list; the remaining ids keep their order.
bool KalWallOSnapSettings::removeFromEditingWallIds(ZyDbObjectId id)
{
    const auto found = std::find(m_editingWalls.begin(), m_editingWalls.end(), id);
    if (found == m_editingWalls.end()) {
        return false;
    }
    m_editingWalls.erase(found);
    return true;
}
