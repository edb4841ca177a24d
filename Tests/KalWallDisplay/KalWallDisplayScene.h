// What the tests of the wall views share: a loaded module, walls of the standard or a given style, the
// representations of the drawing, their default display properties and a draw through one representation
// that checks the stream's stacks come back balanced.
#pragma once

#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Display/KalDbDispRep.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamHosk.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

// The module is loaded before the drawing is made, so that the drawing gets the module's representations.
struct KalModuleLoaded {
    KalModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

struct KalWallDisplayScene : KalModuleLoaded, KalScene {
    ZyDbObjectId wall(ZyGePoint3d start, ZyGePoint3d end, ZyDbObjectId style = ZyDbObjectId::kNull)
    {
        if (style.isNull())
            style = KalDictWallStyle::getStandardWallStyle(database());
        return addWith<KalDbWall>([&](KalDbWall& made) {
            EXPECT_EQ(made.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(made.wallImp()->setStyleId(style), Hosk::eOk);
        });
    }
    ZyDbObjectId representation(const ZyRxClass* representationClass) const
    {
        return KalDispRepMgr::instance().getViewId(database(), representationClass);
    }
    // Edits the default display properties of the representation.
    template <class Properties, class Edit>
    void editDefaults(const ZyRxClass* representationClass, Edit&& edit)
    {
        const ZyDbObjectId properties = read<KalDbDispRep>(representation(representationClass))->defaultDisplayProps();
        this->edit<Properties>(properties, edit);
    }
    // Draws the entity with the one representation; every stack ends where it began.
    void draw(ZyDbObjectId id, const ZyRxClass* representationClass, KalStreamHosk& stream)
    {
        stream.pushViewSet(std::vector<ZyDbObjectId>{representation(representationClass)});
        const KalStreamHosk::Depths before = stream.depths();
        {
            const auto entity = read<ZyDbEntity>(id);
            stream.stream(entity.object(), true);
        }
        const KalStreamHosk::Depths after = stream.depths();
        EXPECT_EQ(std::tie(before.transforms, before.properties, before.markers, before.entities),
                  std::tie(after.transforms, after.properties, after.markers, after.entities));
        static_cast<void>(stream.popViewSet());
    }
};
