// The base of every wall representation. It fixes the draw sequence that the wall views share: open the
// style, gather the component materials, find the display properties, push the wall's coordinate system,
// and then draw the baseline only (a wall that awaits its first cleanup, or a drag), the quick graphics or the
// full graphics, which the derived representations supply.
#pragma once

#include "Display/KalDbDispRep.h"

class KalDbDispPropsWall;
class KalDbWall;
class KalDispRepTDataWall;
class KalGeProfile;
class ZyGeCurve3d;

class KalDbDispRepWall : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepWall);

    KalDbDispRepWall() = default;
    ~KalDbDispRepWall() override;

    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;
    // A wall and then its style, or a style alone.
    void displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                               std::vector<std::wstring>& names) const override;

    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void drawBrokenSymbol(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // In the node mode a wall's start, middle and end point; eInvalidInput for an entity that is no wall.
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;

    // The two drawing modes of the derived representations; nothing here.
    virtual void drawQuick(KalDispRepTDataWall& data) const;
    virtual void drawFull(KalDispRepTDataWall& data) const;
    // A closed triangle that shows the wall's direction, in the wall's coordinates.
    virtual void drawLayoutMark(KalDispRepTDataWall& data) const;
    // The wall's base curve in its own coordinates, with the current properties.
    virtual void drawBaseline(KalDispRepTDataWall& data) const;
    // The wall's warnings with the warning component of wall display properties. The profile is not used.
    virtual void drawWallWarnings(KalDispRepTDataWall& data, const KalGeProfile* errors) const;
    // Warns at the wall's midpoint when none of its cleanup sections cleaned up; a failed geometry status on a
    // wall that has no warnings yet leaves the wall as it is, since that failure speaks for itself.
    static void addAllSectionsBadWarning(KalDispRepTDataWall& data, Hosk::ErrorStatus status);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

    // The size of the layout mark, as a share of the wall's width.
    static constexpr double kLayoutMarkShare = 0.75;

private:
    // The wall's material assignments replace the style's materials of the components they name.
    static void applyMaterialOverrides(const KalDbWall& wall, KalDispRepTDataWall& data);

    // Draws nest when a wall draws through a reference of itself; the depth says when the outermost ends.
    mutable int m_drawDepth = 0;
};
