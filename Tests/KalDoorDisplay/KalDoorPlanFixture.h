// What the tests of the door plan displays share: a loaded module, a drawing with the standard door style
// (frame 2 wide and 5 deep, stop 0.5 by 1.5, panel 2 thick), builders of styles of a door type, of free doors
// and of doors anchored in a wall, and a stream that records what a representation drew, by component.
#pragma once

#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Display/KalDbDispRep.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamHosk.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyGeContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace KalDoorPlanTest {

constexpr double kClose = 1e-9;

// Every world line and arc, with the component it was drawn under.
class KalRecording : public KalStreamHosk {
public:
    explicit KalRecording(ZyDbDatabase* database) : KalStreamHosk(database) {}

    struct Line {
        ZyGePoint3d start;
        ZyGePoint3d end;
        std::string component;
        ZyGiColor color;
        std::vector<ZyGiMarkerTag> tags;
    };
    struct Arc {
        ZyGiArc arc;
        std::string component;
    };
    struct Box {
        double minX = std::numeric_limits<double>::infinity();
        double minY = std::numeric_limits<double>::infinity();
        double maxX = -std::numeric_limits<double>::infinity();
        double maxY = -std::numeric_limits<double>::infinity();
        void add(const ZyGePoint3d& point)
        {
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
    };

    bool streamAcceptsComponentAndStyleInfo() const override { return true; }
    bool streamEditorSymbolsAndMarkers() const override { return editorSymbols; }
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override
    {
        if (!start.isEqualTo(end))
            lines.push_back({start, end, properties().componentName, properties().color, properties().markerTags});
    }
    void streamWcs(const ZyGiArc& arc) override { arcs.push_back({arc, properties().componentName}); }
    using KalStreamHosk::streamWcs;

    std::vector<Line> linesOf(const std::wstring& component) const
    {
        std::vector<Line> found;
        for (const Line& line : lines)
            if (line.component == narrow(component))
                found.push_back(line);
        return found;
    }
    std::vector<Arc> arcsOf(const std::wstring& component) const
    {
        std::vector<Arc> found;
        for (const Arc& arc : arcs)
            if (arc.component == narrow(component))
                found.push_back(arc);
        return found;
    }
    Box boxOf(const std::wstring& component) const
    {
        Box box;
        for (const Line& line : linesOf(component)) {
            box.add(line.start);
            box.add(line.end);
        }
        return box;
    }
    bool hasLine(const ZyGePoint3d& from, const ZyGePoint3d& to, double tolerance = 1e-9) const
    {
        const ZyGeTol tol(tolerance, tolerance);
        for (const Line& line : lines)
            if ((line.start.isEqualTo(from, tol) && line.end.isEqualTo(to, tol)) ||
                (line.start.isEqualTo(to, tol) && line.end.isEqualTo(from, tol)))
                return true;
        return false;
    }
    static std::string narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

    std::vector<Line> lines;
    std::vector<Arc> arcs;
    bool editorSymbols = false;
};

struct ModuleLoaded {
    ModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

struct DoorScene : ModuleLoaded, KalScene {
    // Walls and anchored doors go into model space, where a drawing shows them, when this is set.
    bool inModelSpace = false;

    template <class T, class Setup>
    ZyDbObjectId entity(Setup setup)
    {
        return inModelSpace ? addToModelSpaceWith<T>(setup) : addWith<T>(setup);
    }
    ZyDbObjectId standardStyle() { return KalDictDoorStyle::getStandardDoorStyle(database()); }

    // A new style of the type, with the standard sizes.
    ZyDbObjectId style(KalArch::DoorType type)
    {
        KalDictDoorStyle dictionary(database());
        EXPECT_TRUE(dictionary.isValid());
        std::unique_ptr<KalDbDictRecord> record = dictionary.newEntry();
        EXPECT_EQ(record->setToStandard(database()), Hosk::eOk);
        ZyDbObjectId id;
        KalDbDictRecord* raw = record.get();
        EXPECT_EQ(dictionary.addNewRecord(L"Type " + std::to_wstring(type), record, id), Hosk::eOk);
        EXPECT_EQ(KalDbDoorStyle::cast(raw)->setDoorType(type), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        return id;
    }
    // A door 36 wide and 84 high at the origin, in no wall.
    ZyDbObjectId door(ZyDbObjectId styleId, double percent = 50.0, double leafWidth = 12.0)
    {
        return addWith<KalDbDoor>([&](KalDbDoor& made) {
            EXPECT_EQ(made.setStyleId(styleId), Hosk::eOk);
            EXPECT_EQ(made.setWidth(36.0), Hosk::eOk);
            EXPECT_EQ(made.setHeight(84.0), Hosk::eOk);
            EXPECT_EQ(made.setOpenPercent(percent), Hosk::eOk);
            EXPECT_EQ(made.setLeafWidth(leafWidth), Hosk::eOk);
        });
    }
    ZyDbObjectId wall(const ZyGePoint3d& start, const ZyGePoint3d& end, double height = 96.0, double width = 6.0)
    {
        const ZyDbObjectId wallStyle = KalDictWallStyle::getStandardWallStyle(database());
        return entity<KalDbWall>([&](KalDbWall& made) {
            EXPECT_EQ(made.wallImp()->setStyleId(wallStyle), Hosk::eOk);
            EXPECT_EQ(made.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(made.setBaseHeight(height), Hosk::eOk);
            EXPECT_EQ(made.setInstanceWidth(width), Hosk::eOk);
        });
    }
    // A 36 x 84 door of the style anchored in the wall, `along` from its start and `sill` above its base.
    ZyDbObjectId anchoredDoor(ZyDbObjectId wallId, ZyDbObjectId styleId, double along, double sill = 0.0,
                              double percent = 50.0)
    {
        return entity<KalDbDoor>([&](KalDbDoor& made) {
            EXPECT_EQ(made.setStyleId(styleId), Hosk::eOk);
            EXPECT_EQ(made.setWidth(36.0), Hosk::eOk);
            EXPECT_EQ(made.setHeight(84.0), Hosk::eOk);
            EXPECT_EQ(made.setOpenPercent(percent), Hosk::eOk);
            EXPECT_EQ(made.setLeafWidth(12.0), Hosk::eOk);
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* toWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            toWall->setCurveId(wallId);
            toWall->anchorX().setDistance(along);
            toWall->anchorZ().setDistance(sill);
            EXPECT_EQ(made.setAnchor(anchor), Hosk::eOk);
            EXPECT_EQ(made.updateFromAnchor(), Hosk::eOk);
        });
    }
    ZyDbObjectId representation(const ZyRxClass* cls) const
    {
        return KalDispRepMgr::instance().getViewId(database(), cls);
    }
    template <class Properties, class Edit>
    void editDefaults(const ZyRxClass* representationClass, Edit&& edit)
    {
        const ZyDbObjectId properties = read<KalDbDispRep>(representation(representationClass))->defaultDisplayProps();
        this->edit<Properties>(properties, edit);
    }
    template <class Style, class Edit>
    void editStyle(ZyDbObjectId id, Edit&& editFunction)
    {
        edit<Style>(id, editFunction);
    }
    // Draws the entity with the representation, in a view set that also holds those of the further classes
    // (so that a door finds how its wall is drawn).
    void draw(ZyDbObjectId id, const ZyRxClass* representationClass, KalStreamHosk& stream,
              std::initializer_list<const ZyRxClass*> alsoInView = {})
    {
        std::vector<ZyDbObjectId> set{representation(representationClass)};
        for (const ZyRxClass* other : alsoInView)
            set.push_back(representation(other));
        stream.pushViewSet(set);
        const auto entity = read<ZyDbEntity>(id);
        stream.stream(entity.object(), true);
        stream.popViewSet();
    }
};

} // namespace KalDoorPlanTest
