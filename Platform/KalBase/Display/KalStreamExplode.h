// A stream that turns what is drawn into host entities in world coordinates: lines, arcs and circles, solids
// for bodies, text, and hatches that keep their regions and patterns, each with the stream's resolved layer, colour,
// line type scale and line weight. A host entity handed to it is cloned and moved by the current transform rather than
// drawn; the base library's entities are drawn through their representations. The entities belong to the caller and lie
// in no drawing.
#pragma once

#include "Display/KalStreamHosk.h"

#include <memory>
#include <vector>

class KalStreamExplode : public KalStreamHosk {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamExplode);

    explicit KalStreamExplode(ZyDbDatabase* database = nullptr);
    ~KalStreamExplode() override;

    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override;
    void streamWcs(const ZyGiArc& arc) override;
    void streamWcs(const Moldex::Body& body) override;
    // The body goes whole; its colours are not this stream's concern.
    void streamWcs(const Moldex::Body& body, const KalStreamColorToPropsMap*) override { streamWcs(body); }
    void streamWcs(const ZyGiText& text) override;
    void streamWcs(const ZyGiHatch& hatch) override;
    using KalStreamHosk::streamWcs;
    void stream(const ZyDbEntity* entity, bool pushEntityProperties) override;
    using KalStreamHosk::stream;

    const std::vector<std::unique_ptr<ZyDbEntity>>& entities() const { return m_entities; }
    // Hands the entities over and empties the stream's list.
    std::vector<std::unique_ptr<ZyDbEntity>> takeEntities();

private:
    void keep(std::unique_ptr<ZyDbEntity> entity, bool applyProperties = true);

    std::vector<std::unique_ptr<ZyDbEntity>> m_entities;
};

// The stream through which an entity of the base library explodes itself (KalDbEntity::explode); it makes
// the same host entities as KalStreamExplode, so that a representation can tell its own explode from another's.
class KalStreamObjExplode : public KalStreamExplode {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamObjExplode);

    explicit KalStreamObjExplode(ZyDbDatabase* database = nullptr) : KalStreamExplode(database) {}
};

// A stream that hands each body drawn, in world coordinates, to a function, one by one, and ignores linework.
class KalStreamBodyFilter : public KalStreamHosk {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamBodyFilter);

    using BodyFunction = std::function<void(const Moldex::Body& body)>;
    explicit KalStreamBodyFilter(BodyFunction function, ZyDbDatabase* database = nullptr);

    void streamWcs(const Moldex::Body& body) override;
    // The body goes whole; its colours are not this stream's concern.
    void streamWcs(const Moldex::Body& body, const KalStreamColorToPropsMap*) override { streamWcs(body); }
    using KalStreamHosk::streamWcs;

private:
    BodyFunction m_function;
};
