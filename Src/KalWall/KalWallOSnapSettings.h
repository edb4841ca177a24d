// The object-snap state of wall editing, kept by the editors that snap to walls: the justification line of the
// wall at hand, straight or curved, which it draws for snapping, and the walls being edited at the moment.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxObject.h"
#include "ZyRxRegistration.h"

#include "HoskErrorStatus.h"

#include <memory>
#include <vector>

class KalDbWall;
class KalStreamHosk;
class ZyGeCircArc3d;
class ZyGeLineSeg3d;

class KalWallOSnapSettings : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalWallOSnapSettings);

    KalWallOSnapSettings();
    KalWallOSnapSettings(const KalWallOSnapSettings&) = delete;
    KalWallOSnapSettings& operator=(const KalWallOSnapSettings&) = delete;
    ~KalWallOSnapSettings() override;

    // Each makes its curve the current one and drops the other.
    void setLinearWallCurve3d(std::unique_ptr<ZyGeLineSeg3d> segment);
    void setCircleWallCurve3d(std::unique_ptr<ZyGeCircArc3d> arc);
    bool isStraight() const { return m_isStraight; }
    const ZyGeLineSeg3d* linearWallCurve3d() const { return m_straight.get(); }
    const ZyGeCircArc3d* circleWallCurve3d() const { return m_arc.get(); }
    // Takes the wall's justification line; eInvalidInput for a null wall.
    [[nodiscard]] Hosk::ErrorStatus updateJustificationDataForWall(const KalDbWall* wall);
    // Draws the current curve, if any.
    void drawJustificationLineGraphics(KalStreamHosk* stream) const;

    // The walls being edited, each listed once.
    void addToEditingWallIds(ZyDbObjectId id);
    bool isWallEditing(ZyDbObjectId id) const;
    // Whether it was listed.
    bool removeFromEditingWallIds(ZyDbObjectId id);

private:
    bool m_isStraight = true;
    std::unique_ptr<ZyGeLineSeg3d> m_straight;
    std::unique_ptr<ZyGeCircArc3d> m_arc;
    std::vector<ZyDbObjectId> m_editingWalls;
};
