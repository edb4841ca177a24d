// Small stand-ins for the module's walls and doors and their representations. A test wall is a box placed
// at its location: its plan representation draws the outline of its footprint and its model representation
// the box as a body. A test door's plan representation pushes the door's placement in preDraw and then fails
// the way a door does whose style cannot be opened, or throws in draw, as the test asks.
#pragma once

#include "Display/KalDbDispProps.h"
#include "Display/KalDbDispRep.h"
#include "Objects/KalDbEntity.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <utility>
#include <vector>

class KalDbTestBox : public KalDbEntity {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestBox);

    KalDbTestBox() : KalDbEntity(true) {}
    KalDbTestBox(const ZyGePoint3d& location, const ZyGeVector3d& size)
        : KalDbEntity(true), location(location), size(size)
    {
    }

    ZyGePoint3d location;
    ZyGeVector3d size{120.0, 6.0, 120.0};

    // The box's own coordinates start at its location.
    void getEcs(ZyGeMatrix3d& ecs) const override { ecs = ZyGeMatrix3d::translation(location - ZyGePoint3d::kOrigin); }
};

class KalDbTestDoor : public KalDbTestBox {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestDoor);
    using KalDbTestBox::KalDbTestBox;
};

// A wall that its plan representation finds faulty on every draw.
class KalDbTestFaultyWall : public KalDbTestBox {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestFaultyWall);
    using KalDbTestBox::KalDbTestBox;
};

class KalDbTestFaultyRep : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestFaultyRep);
    const ZyRxClass* worksWith() const override;
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
};

// What the representations saw, for the tests to read.
struct KalDisplayJournal {
    int postDraws = 0;
    int draws = 0;
    std::vector<ZyGeMatrix3d> insertionXforms;
    std::vector<ZyGeMatrix3d> currentXforms;
    // The representation of each draw of the test plan representation.
    std::vector<ZyDbObjectId> representations;
    // The component name that the test plan representation gives what it draws of a door; none when empty.
    std::string doorComponentName;
    // When set, the test plan representation collects the entity's body with this representation in the
    // middle of its draw, on a stream of its own, and keeps the volumes.
    ZyDbObjectId collectWithInDraw;
    std::vector<double> volumesCollectedInDraw;
    // When set, the test plan representation measures this block on an extents stream of its own in the
    // middle of its draw, with the block stack of the stream it draws on, as an opening measures its custom
    // block.
    ZyDbObjectId measureBlockInDraw;
    // The local indices that each grip representation was asked to move, by representation.
    std::vector<std::pair<ZyDbObjectId, std::vector<int>>> gripMoves;
    std::vector<std::pair<ZyDbObjectId, std::vector<int>>> stretchMoves;

    static KalDisplayJournal& get();
    static void reset() { get() = {}; }
};

// A wall's plan properties: the height at which the plan cuts it.
class KalDbTestPlanProps : public KalDbDispProps {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestPlanProps);
    static constexpr double kDefaultCutElevation = 42.0;
    double cutElevation = kDefaultCutElevation;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

// A style that entities name; it carries overrides like any base-library object.
class KalDbTestStyle : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestStyle);
    KalDbTestStyle() : KalDbObject(true) {}
};

class KalDbTestPlanRep : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestPlanRep);
    const ZyRxClass* worksWith() const override;
    const ZyRxClass* displayPropsClass() const override;
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
};

class KalDbTestModelRep : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestModelRep);
    const ZyRxClass* worksWith() const override;
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
};

class KalDbTestDoorRep : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestDoorRep);
    enum class Failure { kStyleMissing, kSkip, kThrowInDraw };
    inline static Failure failure = Failure::kStyleMissing;

    const ZyRxClass* worksWith() const override;
    [[nodiscard]] Hosk::ErrorStatus preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const override;
    bool draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
    void postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const override;
};

// A representation that edits a box through grips, as a plan representation of a wall does: grip 0 is the
// box's location and moves the box, grip 1 its far top corner and resizes it. The stretch points are the
// same two. Its node snap is the location. One representation, picked by id, fails to list its grips once it
// has added them; another adds no snap modes or geometry numbers with them.
class KalDbTestGripRep : public KalDbDispRep {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestGripRep);
    inline static ZyDbObjectId failingRep;
    inline static ZyDbObjectId unnumberedRep;

    const ZyRxClass* worksWith() const override;
    [[nodiscard]] Hosk::ErrorStatus getGripPoints(const ZyDbEntity* entity, std::vector<ZyGePoint3d>& gripPoints,
                                                  std::vector<int>& osnapModes,
                                                  std::vector<int>& geometryIds) const override;
    [[nodiscard]] Hosk::ErrorStatus moveGripPointsAt(ZyDbEntity* entity, const std::vector<int>& indices,
                                                     const ZyGeVector3d& offset) const override;
    [[nodiscard]] Hosk::ErrorStatus getStretchPoints(const ZyDbEntity* entity,
                                                     std::vector<ZyGePoint3d>& stretchPoints) const override;
    [[nodiscard]] Hosk::ErrorStatus moveStretchPointsAt(ZyDbEntity* entity, const std::vector<int>& indices,
                                                        const ZyGeVector3d& offset) const override;
    [[nodiscard]] Hosk::ErrorStatus getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                          std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
                                                          const ZyGePoint3d& lastPoint,
                                                          const ZyGeMatrix3d& viewTransform,
                                                          std::vector<ZyGePoint3d>& snapPoints) const override;

private:
    static void move(ZyDbEntity* entity, const std::vector<int>& indices, const ZyGeVector3d& offset);
};
