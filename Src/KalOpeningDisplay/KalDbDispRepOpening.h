// The plan display of bare openings. In a wall an opening shows as the rectangle of its width by the wall's
// depth: two length lines along the wall's faces, two width lines at the jambs, the diagonals and a hatch of
// triangles; outside a wall as a single line of its width. Custom blocks are drawn on top.
#pragma once

#include "KalOpeningDisplay/KalDbDispRepOpeningBase.h"

#include "Display/KalDispRepTData.h"

class KalDbDispPropsOpening;
class KalDbOpening;
class KalDispCompEnt;

// What one draw of an opening keeps between preDraw, draw and postDraw.
class KalDispRepTDataOpening : public KalDispRepTData {
public:
    ZYRX_DECLARE_MEMBERS(KalDispRepTDataOpening);

    KalDispRepTDataOpening() = default;
    ~KalDispRepTDataOpening() override;

    KalStreamHosk* stream = nullptr;
    const KalDbOpening* opening = nullptr;
    KalDbDispPropsOpening* displayProps = nullptr;
    Kal::EntityPositionWithRespectToCutPlane position = Kal::kPositionCut;
};

class KalDbDispRepOpening : public KalDbDispRepOpeningBase {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbDispRepOpening);

    KalDbDispRepOpening() = default;
    ~KalDbDispRepOpening() override;

    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    const ZyRxClass* transientDataType() const override;
    // A bare opening alone.
    void displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                               std::vector<std::wstring>& names) const override;

    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    // Lays the opening onto the base plane of the wall that holds it.
    ZyGeVector3d getProjectionVector(const KalDbOpeningBase& opening) const override;

    // The single line of an opening in no wall.
    virtual void drawStandAloneOpening(KalDispRepTDataOpening& data) const;
    // The rectangle of an opening `depth` deep in its wall.
    virtual void drawBindOpening(KalDispRepTDataOpening& data, double depth) const;
    // The jambs and diagonals alone, while the opening is dragged.
    virtual void quickDraw(KalDispRepTDataOpening& data, double depth) const;
    virtual void drawOpeningBlock(KalDispRepTDataOpening& data, double depth) const;
    void drawBindOpeningForHatchComp(KalDispRepTDataOpening& data, double depth) const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    // Draws the lines under the component, when it is there and shows.
    static void drawLines(KalStreamHosk& stream, const KalDispCompEnt* component,
                          std::initializer_list<std::pair<ZyGePoint3d, ZyGePoint3d>> lines);
};
