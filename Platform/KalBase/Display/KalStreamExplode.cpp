/*
 * Builds host entities from world primitives and passes them through keep(), which stamps the
 * stream's resolved properties on them and stores them in drawing order. Properties are read at
 * that moment, so they must be pushed before the primitive is streamed. Host entities that are
 * cloned take the same way but keep their own properties. The list grows until takeEntities()
 * empties it. The body filter at the end stores no bodies and passes them straight on.
 */
#include "Display/KalStreamExplode.h"

#include "Objects/KalDbEntity.h"

#include "ZyDb3dSolid.h"
#include "ZyDbArc.h"
#include "ZyDbBlockReference.h"
#include "ZyDbCircle.h"
#include "ZyDbEntityFrame.h"
#include "ZyDbHatch.h"
#include "ZyDbLine.h"
#include "ZyDbMText.h"

#include "ZyGiColorTable.h"

#include "Moldex/Body.h"

#include "HoskUtf.h"

#include <cmath>
#include <numbers>

ZYRX_DEFINE_MEMBERS(KalStreamExplode, KalStreamHosk, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(KalStreamObjExplode, KalStreamExplode, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(KalStreamBodyFilter, KalStreamHosk, ZyRxClassSpec::shortForm());

namespace {

// The palette index of a colour, the lowest that matches; by layer when none does.
std::int16_t colorIndexOf(const ZyGiColor& color)
{
    for (std::int16_t index = ZyGiColorTable::kFirstIndex; index <= ZyGiColorTable::kLastIndex; ++index)
        if (ZyGiColorTable::color(index) == color)
            return index;
    return ZyDb::kColorByLayer;
}

} // namespace

KalStreamExplode::KalStreamExplode(ZyDbDatabase* database) : KalStreamHosk(database) {}

KalStreamExplode::~KalStreamExplode() = default;

void KalStreamExplode::keep(std::unique_ptr<ZyDbEntity> entity, bool applyProperties)
{
    if (applyProperties) {
        const ZyGiProperties resolved = properties();
        // Without a resolved layer the entity keeps the one it was made with. The results of the
        // setters are dropped, so a refused property does not cost the entity.
        if (resolved.layer != kZyGiNullId)
            static_cast<void>(entity->setLayer(ZyDbObjectId::fromRaw(resolved.layer)));
        static_cast<void>(entity->setColorIndex(colorIndexOf(resolved.color)));
        static_cast<void>(entity->setLinetypeScale(resolved.lineTypeScale));
        static_cast<void>(entity->setLineWeight(static_cast<ZyDb::LineWeight>(resolved.lineWeight)));
    }
    m_entities.push_back(std::move(entity));
}

void KalStreamExplode::streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    keep(std::make_unique<ZyDbLine>(start, end));
}

void KalStreamExplode::streamWcs(const ZyGiArc& arc)
{
    if (arc.isFullCircle()) {
        keep(std::make_unique<ZyDbCircle>(arc.center, arc.normal, arc.radius));
        return;
    }
    // Angles about the normal from the axis that the host gives the normal's frame.
    const ZyGeVector3d uAxis = arc.normal.perpVector();
    const ZyGeVector3d vAxis = arc.normal.crossProduct(uAxis);
    // atan2 gives a start between -pi and pi, and the end is the start plus the sweep without
    // wrapping: a start of 3/4 pi with a sweep of 1/2 pi ends at 5/4 pi.
    const double startAngle = std::atan2(arc.startVector.dotProduct(vAxis), arc.startVector.dotProduct(uAxis));
    keep(std::make_unique<ZyDbArc>(arc.center, arc.normal, arc.radius, startAngle, startAngle + arc.sweep));
}

void KalStreamExplode::streamWcs(const Moldex::Body& body)
{
    keep(std::make_unique<ZyDb3dSolid>(body));
}

void KalStreamExplode::streamWcs(const ZyGiText& text)
{
    auto made = std::make_unique<ZyDbMText>();
    static_cast<void>(made->setLocation(text.position));
    static_cast<void>(made->setNormal(text.normal));
    static_cast<void>(made->setTextHeight(text.height));
    static_cast<void>(made->setContents(Hosk::fromUtf8(text.text)));
    // The drawn line stands on its base line, so the text hangs from the bottom row at the drawn alignment,
    // and it runs the way it was drawn.
    static const ZyDb::AttachmentPoint kBottomRow[] = {ZyDb::kBottomLeft, ZyDb::kBottomCenter, ZyDb::kBottomRight};
    // An alignment beyond the right one would index past the table, so it falls back to bottom
    // left.
    static_cast<void>(made->setAttachment(kBottomRow[text.alignment <= kZyGiTextRight ? text.alignment : 0]));
    // The frame is taken from the entity's own normal, so setNormal() must come first; the
    // rotation is the angle of the drawn direction in that frame.
    const ZyDbEntityFrame axes(made->normal());
    static_cast<void>(
        made->setRotation(std::atan2(text.direction.dotProduct(axes.yAxis), text.direction.dotProduct(axes.xAxis))));
    keep(std::move(made));
}

void KalStreamExplode::streamWcs(const ZyGiHatch& hatch)
{
    auto made = std::make_unique<ZyDbHatch>(hatch);
    // A hatch left without loops has no region to fill and is discarded.
    if (!made->loops().empty())
        keep(std::move(made));
}

void KalStreamExplode::stream(const ZyDbEntity* entity, bool pushEntityProperties)
{
    // Null, the base library's entities and block references go the ordinary way of the base
    // class; only other host entities are cloned.
    if (entity == nullptr || KalDbEntity::cast(entity) != nullptr || ZyDbBlockReference::cast(entity) != nullptr) {
        KalStreamHosk::stream(entity, pushEntityProperties);
        return;
    }
    std::unique_ptr<ZyRxObject> copy = entity->clone();
    auto* copied = ZyDbEntity::cast(copy.get());
    // On failure the copy is still owned by its pointer and is destroyed on return.
    if (copied == nullptr || copied->transformBy(currentXform()) != Hosk::eOk)
        return;
    // Ownership changes from the ZyRxObject pointer to an entity pointer; without the release both
    // would delete the same object.
    static_cast<void>(copy.release());
    // The clone's own layer and colour stay, and pushEntityProperties has no effect on this path.
    keep(std::unique_ptr<ZyDbEntity>(copied), false);
}

std::vector<std::unique_ptr<ZyDbEntity>> KalStreamExplode::takeEntities()
{
    // The exchange leaves a list that is certainly empty, so the stream can go on collecting.
    return std::exchange(m_entities, {});
}

KalStreamBodyFilter::KalStreamBodyFilter(BodyFunction function, ZyDbDatabase* database)
    : KalStreamHosk(database), m_function(std::move(function))
{
}

void KalStreamBodyFilter::streamWcs(const Moldex::Body& body)
{
    // Calling an empty std::function would throw, so without a function the bodies are ignored.
    if (m_function)
        m_function(body);
}
