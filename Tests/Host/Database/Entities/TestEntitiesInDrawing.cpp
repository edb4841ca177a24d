// Entities in a drawing: their properties, the locked layer, and every entity class surviving a copy and a
// save and reopen with all its fields.
#include "ZyDb3dSolid.h"
#include "ZyDbArc.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbCircle.h"
#include "ZyDbHatch.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbMText.h"
#include "ZyDbPoint.h"
#include "ZyDbPolyline.h"
#include "ZyDbSymbolTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Returns the new layer's id; a locked layer still accepts entities that are already open for
// write, as the first test shows.
ZyDbObjectId addLayer(ZyDbDatabase& drawing, const std::wstring& name, bool locked)
{
    ZyDbObjectPointer<ZyDbSymbolTable> layers(drawing.layerTableId(), ZyDb::kForWrite);
    auto layer = std::make_unique<ZyDbLayerTableRecord>();
    EXPECT_EQ(layer->setName(name), Hosk::eOk);
    layer->setIsLocked(locked);
    ZyDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Hosk::eOk);
    return id;
}

// Gives the entity its defaults, adds it to model space and closes it, so callers can open it
// again through the returned id. Defaults are set here, so a layer or colour that a test wants to
// keep has to be set after this call.
ZyDbObjectId append(ZyDbDatabase& drawing, std::unique_ptr<ZyDbEntity> entity)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
    // The plain pointer is taken first, because the entity has to be reached again once
    // appendObject has been given the owning pointer.
    ZyDbEntity* raw = entity.get();
    raw->setDatabaseDefaults(&drawing);
    ZyDbObjectId id;
    EXPECT_EQ(space->appendObject(id, entity), Hosk::eOk);
    // The entity is still open after the append and has to be closed before a caller opens it by
    // id.
    EXPECT_EQ(raw->close(), Hosk::eOk);
    return id;
}

TEST(EntitiesInDrawing, PropertiesAndTheLockedLayer)
{
    ZyDbDatabase drawing;
    const ZyDbObjectId walls = addLayer(drawing, L"Walls", false);
    const ZyDbObjectId locked = addLayer(drawing, L"Frozen plans", true);
    const ZyDbObjectId lineId = append(drawing, std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0)));
    {
        // The braces end this read open before the same line is opened for write below.
        ZyDbObjectPointer<ZyDbLine> line(lineId, ZyDb::kForRead);
        EXPECT_EQ(line->layerId(), drawing.layerZero());
        EXPECT_EQ(line->blockId(), drawing.modelSpaceId());
        EXPECT_EQ(line->colorIndex(), ZyDb::kColorByLayer);
        EXPECT_EQ(line->linetypeId(), drawing.byLayerLinetype());
        // Read open: properties refuse to change.
        EXPECT_EQ(line->setColorIndex(1), Hosk::eNotOpenForWrite);
    }
    {
        ZyDbObjectPointer<ZyDbLine> line(lineId, ZyDb::kForWrite);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->setLayer(L"walls"), Hosk::eOk); // layer names fold case
        EXPECT_EQ(line->layerId(), walls);
        // The layer answers with the spelling it was created with, not the one used to look it up.
        EXPECT_EQ(line->layer(), L"Walls");
        EXPECT_EQ(line->setLayer(L"Missing"), Hosk::eKeyNotFound);
        // An index outside the accepted range is refused with an error rather than clamped.
        EXPECT_EQ(line->setColorIndex(300), Hosk::eOutOfRange);
        // The lock is checked when an entity is opened, so a line already open for write can still
        // move onto the locked layer. This comes last in the block because the next write open is
        // refused.
        EXPECT_EQ(line->setLayer(locked), Hosk::eOk);
    }
    // On a locked layer the entity opens for read but not for write.
    ZyDbObject* object = nullptr;
    EXPECT_EQ(zydbOpenZyDbObject(object, lineId, ZyDb::kForWrite), Hosk::eOnLockedLayer);
    // ASSERT, because the next statements go through the pointer that this call fills.
    ASSERT_EQ(zydbOpenZyDbObject(object, lineId, ZyDb::kForRead), Hosk::eOk);
    // The lock also holds for raising a read open to a write open. The refused upgrade leaves the
    // line open for read, which is why the close after it succeeds.
    EXPECT_EQ(object->upgradeOpen(), Hosk::eOnLockedLayer);
    EXPECT_EQ(object->close(), Hosk::eOk);
}

// One of each entity class with fields away from their defaults, and a test that they all came back.
struct EntityCase {
    // Goes into SCOPED_TRACE, so a failure inside a shared check names the entity class it came
    // from.
    const char* name;
    // Builds a new entity on each call, in no drawing yet.
    std::function<std::unique_ptr<ZyDbEntity>()> make;
    // Runs on the clone and again on the entity read back from bytes, so it may compare nothing
    // that depends on the drawing, such as ids.
    std::function<void(const ZyDbEntity&)> check;
};

// The table behind the copy and save test. It is built twice, and the second pass pairs cases with
// saved ids by index, so the order has to be the same on each call. A new entity class is covered
// by adding one entry here.
std::vector<EntityCase> entityCases()
{
    return {
        {"line", [] { return std::make_unique<ZyDbLine>(ZyGePoint3d(1, 2, 3), ZyGePoint3d(4, 5, 6)); },
         [](const ZyDbEntity& entity) {
             const auto& line = *ZyDbLine::cast(&entity);
             EXPECT_EQ(line.startPoint(), ZyGePoint3d(1, 2, 3));
             EXPECT_EQ(line.endPoint(), ZyGePoint3d(4, 5, 6));
         }},
        {"arc", [] { return std::make_unique<ZyDbArc>(ZyGePoint3d(1, 1, 0), 2.5, 0.5, 2.0); },
         [](const ZyDbEntity& entity) {
             const auto& arc = *ZyDbArc::cast(&entity);
             EXPECT_EQ(arc.radius(), 2.5);
             // Angles are compared to within a few units in the last place, while the radius has
             // to match exactly.
             EXPECT_DOUBLE_EQ(arc.startAngle(), 0.5);
             EXPECT_DOUBLE_EQ(arc.endAngle(), 2.0);
         }},
        {"circle", [] { return std::make_unique<ZyDbCircle>(ZyGePoint3d(3, 0, 0), ZyGeVector3d(0, 1, 0), 7.0); },
         [](const ZyDbEntity& entity) {
             const auto& circle = *ZyDbCircle::cast(&entity);
             EXPECT_EQ(circle.radius(), 7.0);
             // The normal lies along Y, so a circle that came back in the XY plane would fail.
             EXPECT_EQ(circle.normal(), ZyGeVector3d(0, 1, 0));
         }},
        {"point", [] { return std::make_unique<ZyDbPoint>(ZyGePoint3d(9, 8, 7)); },
         [](const ZyDbEntity& entity) { EXPECT_EQ(ZyDbPoint::cast(&entity)->position(), ZyGePoint3d(9, 8, 7)); }},
        {"polyline",
         [] {
             auto polyline = std::make_unique<ZyDbPolyline>();
             // The first vertex carries a bulge of 0.5 and widths 1 and 2; the second leaves them
             // out, so the check reads index 0.
             EXPECT_EQ(polyline->addVertexAt(0, {0, 0}, 0.5, 1.0, 2.0), Hosk::eOk);
             EXPECT_EQ(polyline->addVertexAt(1, {5, 0}), Hosk::eOk);
             EXPECT_EQ(polyline->setClosed(true), Hosk::eOk);
             EXPECT_EQ(polyline->setElevation(2.0), Hosk::eOk);
             return polyline;
         },
         [](const ZyDbEntity& entity) {
             const auto& polyline = *ZyDbPolyline::cast(&entity);
             // A fatal assertion in a check leaves only the lambda; the calling test goes on with
             // its next statement.
             ASSERT_EQ(polyline.numVerts(), 2);
             double bulge = 0;
             double startWidth = 0;
             double endWidth = 0;
             EXPECT_EQ(polyline.getBulgeAt(0, bulge), Hosk::eOk);
             EXPECT_EQ(polyline.getWidthsAt(0, startWidth, endWidth), Hosk::eOk);
             EXPECT_EQ(bulge, 0.5);
             EXPECT_EQ(endWidth, 2.0);
             EXPECT_TRUE(polyline.isClosed());
             EXPECT_EQ(polyline.elevation(), 2.0);
         }},
        {"text",
         [] {
             auto text = std::make_unique<ZyDbMText>();
             EXPECT_EQ(text->setContents(L"Riser 12"), Hosk::eOk);
             EXPECT_EQ(text->setAttachment(ZyDb::kMiddleCenter), Hosk::eOk);
             EXPECT_EQ(text->setTextHeight(2.5), Hosk::eOk);
             return text;
         },
         [](const ZyDbEntity& entity) {
             const auto& text = *ZyDbMText::cast(&entity);
             EXPECT_EQ(text.contents(), L"Riser 12");
             EXPECT_EQ(text.attachment(), ZyDb::kMiddleCenter);
             EXPECT_EQ(text.textHeight(), 2.5);
         }},
        {"hatch",
         [] {
             ZyGiHatch region;
             // The normal points down, and the pattern origin and all loop vertices share z = 3,
             // so both the side the hatch faces and its height have to be kept.
             region.normal = ZyGeVector3d(0, 0, -1);
             region.patternOrigin = ZyGePoint3d(1, 2, 3);
             region.pattern = ZyGiHatchPattern::named("BRICK", 0.5, 2.0);
             // Changes the first line family after the named pattern is built. Storing just the
             // name, angle and scale arguments and building the pattern again would lose these
             // dashes, and the check compares the whole pattern.
             region.pattern.lineFamilies.at(0).dashes = {1.5, -0.5};
             region.loops.push_back({{{0, 0, 3}, {4, 0, 3}, {0, 4, 3}}, {0.0, 0.25, 0.0}});
             // The corners of this loop lie inside the triangle of the first, and its bulge list
             // is empty, so loops with and without bulges are both covered.
             region.loops.push_back({{{1, 1, 3}, {2, 1, 3}, {1, 2, 3}}, {}});
             return std::make_unique<ZyDbHatch>(region);
         },
         [](const ZyDbEntity& entity) {
             const ZyGiHatch region = ZyDbHatch::cast(&entity)->hatch();
             EXPECT_EQ(region.normal, ZyGeVector3d(0, 0, -1));
             EXPECT_EQ(region.patternOrigin, ZyGePoint3d(1, 2, 3));
             // The expected pattern is built by the same steps as in make; a change to one has to
             // be made in the other.
             ZyGiHatchPattern pattern = ZyGiHatchPattern::named("BRICK", 0.5, 2.0);
             pattern.lineFamilies.at(0).dashes = {1.5, -0.5};
             EXPECT_EQ(region.pattern, pattern);
             ASSERT_EQ(region.loops.size(), 2u);
             EXPECT_EQ(region.loops[0].bulges, (std::vector<double>{0.0, 0.25, 0.0}));
             EXPECT_EQ(region.loops[1].vertices[2], ZyGePoint3d(1, 2, 3));
         }},
        {"solid",
         [] {
             Moldex::Body box = Moldex::Body::box({0, 0, 0}, {2, 3, 4});
             // Colours just the face at the head of the list. The check reads the head again, so
             // both the colour and that face's place in the list have to survive.
             box.faceList()->setColor(6);
             return std::make_unique<ZyDb3dSolid>(std::move(box));
         },
         [](const ZyDbEntity& entity) {
             const auto& solid = *ZyDb3dSolid::cast(&entity);
             // The box measures 2 by 3 by 4, which gives a volume of 24.
             EXPECT_NEAR(solid.volume(), 24.0, 1e-12);
             EXPECT_EQ(solid.body().faceCount(), 6);
             EXPECT_EQ(solid.body().faceList()->color(), 6);
             EXPECT_TRUE(solid.body().isValid());
             ZyDbExtents extents;
             EXPECT_EQ(solid.getGeomExtents(extents), Hosk::eOk);
             EXPECT_EQ(extents.maxPoint(), ZyGePoint3d(2, 3, 4));
         }},
        {"block reference",
         [] {
             auto reference = std::make_unique<ZyDbBlockReference>();
             EXPECT_EQ(reference->setPosition({1, 2, 0}), Hosk::eOk);
             EXPECT_EQ(reference->setRotation(0.25), Hosk::eOk);
             // The negative Y factor mirrors the block, so the sign has to be kept along with the
             // size.
             EXPECT_EQ(reference->setScaleFactors({2, -2, 1}), Hosk::eOk);
             return reference;
         },
         [](const ZyDbEntity& entity) {
             const auto& reference = *ZyDbBlockReference::cast(&entity);
             EXPECT_EQ(reference.position(), ZyGePoint3d(1, 2, 0));
             EXPECT_EQ(reference.rotation(), 0.25);
             EXPECT_EQ(reference.scaleFactors(), ZyGeScale3d(2, -2, 1));
         }},
    };
}

// Takes each case through three stages: a clone checked on its own, an append to the drawing, and
// a write to bytes read into a second drawing. The same check runs on the clone and on the
// reloaded entity, so a failure shows whether copying or filing lost a field.
TEST(EntitiesInDrawing, EveryEntityClassCopiesAndSurvivesSaveAndReopen)
{
    ZyDbDatabase drawing;
    const ZyDbObjectId layer = addLayer(drawing, L"Annotation", false);
    std::vector<ZyDbObjectId> ids;
    for (const EntityCase& entityCase : entityCases()) {
        SCOPED_TRACE(entityCase.name);
        std::unique_ptr<ZyDbEntity> entity = entityCase.make();
        // Cloned before the append, so the copy is checked without any drawing behind it.
        const std::unique_ptr<ZyRxObject> copy = entity->clone();
        ASSERT_NE(ZyDbEntity::cast(copy.get()), nullptr);
        EXPECT_EQ(copy->isA(), entity->isA());
        entityCase.check(*ZyDbEntity::cast(copy.get()));
        ZyDbEntity* raw = entity.get();
        const ZyDbObjectId id = append(drawing, std::move(entity));
        ZyDbObjectPointer<ZyDbEntity> opened(id, ZyDb::kForWrite);
        // The drawing keeps the very object it was given, at the same address, and not a copy.
        EXPECT_EQ(raw, opened.object());
        // Set after the append, whose defaults would put the entity back on layer 0 and by layer.
        EXPECT_EQ(opened->setLayer(layer), Hosk::eOk);
        EXPECT_EQ(opened->setColorIndex(3), Hosk::eOk);
        // Ids are gathered in case order; the second loop relies on that.
        ids.push_back(id);
    }
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(drawing.writeToBytes(bytes), Hosk::eOk);
    // Databases that are about to be read into are constructed with false, here and in the
    // reference tests.
    ZyDbDatabase reopened(false);
    ASSERT_EQ(reopened.readFromBytes(bytes, L"entities.pmf"), Hosk::eOk);
    const std::vector<EntityCase> cases = entityCases();
    for (std::size_t index = 0; index < cases.size(); ++index) {
        SCOPED_TRACE(cases[index].name);
        ZyDbObjectId id;
        // An id belongs to one drawing, but the handle is stored in the file, so the handle is
        // what finds the same entity in the reopened drawing.
        ASSERT_EQ(reopened.getZyDbObjectId(id, ids[index].handle()), Hosk::eOk);
        ZyDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForRead);
        ASSERT_TRUE(entity);
        // The expected class comes from the first drawing's ids, so that drawing has to live until
        // the loop ends.
        EXPECT_EQ(entity->isA(), ids[index].objectClass());
        EXPECT_EQ(entity->layer(), L"Annotation");
        EXPECT_EQ(entity->colorIndex(), 3);
        cases[index].check(*entity.object());
    }
    // Saving the reopened drawing gives the same bytes.
    std::vector<std::uint8_t> again;
    ASSERT_EQ(reopened.writeToBytes(again), Hosk::eOk);
    // Equal bytes mean that reading loses nothing that writing puts out, and that the output does
    // not depend on which drawing object wrote it.
    EXPECT_EQ(again, bytes);
}

} // namespace

namespace {

// The line is never appended, so its defaults and its layer names can be resolved only through the
// working drawing.
TEST(EntitiesInDrawing, AnEntityInNoDrawingTakesTheWorkingDrawingsDefaults)
{
    ZyDbDatabase drawing;
    const ZyDbObjectId walls = addLayer(drawing, L"Walls", false);
    ZyDbHostApplicationServices* services = zydbHostApplicationServices();
    // The working drawing is shared by the whole process, so the earlier one is kept and put back
    // at the end. The checks between are all EXPECT, which lets a failing test still reach that
    // last line.
    ZyDbDatabase* previous = services->workingDatabase();
    services->setWorkingDatabase(&drawing);
    ZyDbLine line({0, 0, 0}, {1, 0, 0});
    line.setDatabaseDefaults();
    EXPECT_EQ(line.layerId(), drawing.layerZero());
    EXPECT_EQ(line.linetypeId(), drawing.byLayerLinetype());
    EXPECT_EQ(line.setLayer(L"Walls"), Hosk::eOk);
    EXPECT_EQ(line.layerId(), walls);
    services->setWorkingDatabase(nullptr);
    // With no working drawing there is no layer table to search, so even the name of layer 0 is
    // not found.
    EXPECT_EQ(line.setLayer(L"0"), Hosk::eKeyNotFound);
    services->setWorkingDatabase(previous);
}

} // namespace
