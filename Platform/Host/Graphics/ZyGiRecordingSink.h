// A sink that keeps every primitive with its properties, in the order drawn, and answers what was drawn:
// the curves of a display component, their lengths and the areas hatched or filled. Tests read pictures
// through it, and the SVG writer turns a recording into a drawing.
#pragma once

#include "ZyGiPrimitives.h"
#include "ZyGiSink.h"
#include "ZyGiTypes.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct ZyGiLine {
    ZyGePoint3d start;
    ZyGePoint3d end;
};

struct ZyGiPolygon {
    std::vector<ZyGePoint3d> vertices;
};

using ZyGiShape = std::variant<ZyGiLine, ZyGiArc, ZyGiPolygon, ZyGiShell, ZyGiHatch, ZyGiText>;

struct ZyGiRecord {
    ZyGiShape shape;
    ZyGiProperties properties;

    bool isCurve() const { return std::holds_alternative<ZyGiLine>(shape) || std::holds_alternative<ZyGiArc>(shape); }
};

class ZyGiRecordingSink : public ZyGiSink {
public:
    void line(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGiProperties& properties) override;
    void arc(const ZyGiArc& arc, const ZyGiProperties& properties) override;
    void polygon(std::span<const ZyGePoint3d> vertices, const ZyGiProperties& properties) override;
    void shell(const ZyGiShell& shell, const ZyGiProperties& properties) override;
    void hatch(const ZyGiHatch& hatch, const ZyGiProperties& properties) override;
    void text(const ZyGiText& text, const ZyGiProperties& properties) override;

    const std::vector<ZyGiRecord>& records() const { return m_records; }
    std::size_t size() const { return m_records.size(); }
    bool empty() const { return m_records.empty(); }
    void clear() { m_records.clear(); }

    // A component name to select by; no value selects everything.
    using Component = std::optional<std::string_view>;

    // Lines and arcs (circles included), in the order drawn.
    std::vector<const ZyGiRecord*> curves(Component component = std::nullopt) const;
    // The total length of lines, arcs and polygon outlines.
    double length(Component component = std::nullopt) const;
    // The total area of hatches and filled polygons. Hatch loops nest by the even-odd rule, so a hole
    // counts against the loop around it, whatever the loops' directions.
    double area(Component component = std::nullopt) const;
    // The entities drawn, each once, in the order of their first primitive.
    std::vector<ZyGiEntityInfo> entities() const;

private:
    std::vector<ZyGiRecord> m_records;
};
