/*
 * Keeps every primitive it receives as a record, in the order of the calls and together with its
 * properties, and answers questions about the picture from those records. Nothing is computed
 * while recording: each query walks all records again, so its answer covers what has been drawn up
 * to that moment. The curve, length and area queries can be narrowed to one component.
 */
#include "ZyGiRecordingSink.h"

#include "ZyGiMeasure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace {

// An unset component matches every record; otherwise the names must be equal.
bool matches(const ZyGiRecord& record, ZyGiRecordingSink::Component component)
{
    return !component || record.properties.componentName == *component;
}

// The closing edge counts, so a square of side 2 gives 8 and two points 2 apart give 4, there and
// back.
double perimeter(const std::vector<ZyGePoint3d>& vertices)
{
    double total = 0.0;
    for (std::size_t i = 0; i < vertices.size(); ++i)
        total += vertices[i].distanceTo(vertices[(i + 1) % vertices.size()]);
    return total;
}

} // namespace

void ZyGiRecordingSink::line(const ZyGePoint3d& start, const ZyGePoint3d& end, const ZyGiProperties& properties)
{
    m_records.push_back({ZyGiLine{start, end}, properties});
}

void ZyGiRecordingSink::arc(const ZyGiArc& arc, const ZyGiProperties& properties)
{
    m_records.push_back({arc, properties});
}

void ZyGiRecordingSink::polygon(std::span<const ZyGePoint3d> vertices, const ZyGiProperties& properties)
{
    // The span only views the caller's points, so they are copied into the record.
    m_records.push_back({ZyGiPolygon{{vertices.begin(), vertices.end()}}, properties});
}

void ZyGiRecordingSink::shell(const ZyGiShell& shell, const ZyGiProperties& properties)
{
    m_records.push_back({shell, properties});
}

void ZyGiRecordingSink::hatch(const ZyGiHatch& hatch, const ZyGiProperties& properties)
{
    m_records.push_back({hatch, properties});
}

void ZyGiRecordingSink::text(const ZyGiText& text, const ZyGiProperties& properties)
{
    m_records.push_back({text, properties});
}

// The pointers lead to the sink's own records, not to copies, and must not be used after the sink
// is gone.
std::vector<const ZyGiRecord*> ZyGiRecordingSink::curves(Component component) const
{
    std::vector<const ZyGiRecord*> found;
    for (const ZyGiRecord& record : m_records)
        if (record.isCurve() && matches(record, component))
            found.push_back(&record);
    return found;
}

// Shells, hatches and texts add nothing here.
double ZyGiRecordingSink::length(Component component) const
{
    double total = 0.0;
    for (const ZyGiRecord& record : m_records) {
        if (!matches(record, component))
            continue;
        if (const auto* line = std::get_if<ZyGiLine>(&record.shape))
            total += line->start.distanceTo(line->end);
        else if (const auto* arc = std::get_if<ZyGiArc>(&record.shape))
            total += arc->length();
        else if (const auto* polygon = std::get_if<ZyGiPolygon>(&record.shape))
            total += perimeter(polygon->vertices);
    }
    return total;
}

// Polygons count only when their fill type is kZyGiFillAlways. Areas are summed record by record,
// so regions that overlap are counted once for each.
double ZyGiRecordingSink::area(Component component) const
{
    double total = 0.0;
    for (const ZyGiRecord& record : m_records) {
        if (!matches(record, component))
            continue;
        if (const auto* hatch = std::get_if<ZyGiHatch>(&record.shape))
            total += ZyGiMeasure::hatchArea(*hatch);
        else if (const auto* polygon = std::get_if<ZyGiPolygon>(&record.shape);
                 polygon && record.properties.fillType == kZyGiFillAlways)
            total += ZyGiMeasure::polygonArea(polygon->vertices);
    }
    return total;
}

std::vector<ZyGiEntityInfo> ZyGiRecordingSink::entities() const
{
    std::vector<ZyGiEntityInfo> found;
    // The set only detects repeats; the vector keeps the order of first appearance. Ids 7, 3, 7
    // give 7, 3, with the details taken from the first record of each.
    std::set<ZyGiObjectId> seen;
    for (const ZyGiRecord& record : m_records)
        if (record.properties.entity.id != kZyGiNullId && seen.insert(record.properties.entity.id).second)
            found.push_back(record.properties.entity);
    return found;
}
