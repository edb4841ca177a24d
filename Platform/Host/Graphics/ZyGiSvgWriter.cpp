#include "ZyGiSvgWriter.h"

#include "ZyGiMeasure.h"
#include "ZyGiSvgHatchLines.h"
#include "ZyGiSvgPaintOrder.h"
#include "ZyGiSvgPath.h"
#include "ZyGiSvgProjection.h"
#include "ZyGiSvgShell.h"
#include "ZyGiSvgText.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <compare>
#include <limits>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

namespace {

// Space around the drawing, as a fraction of its longer side.
constexpr double kMarginFraction = 0.04;
// The side of the view box of an empty picture, in drawing units.
constexpr double kEmptyPictureSize = 1.0;
constexpr double kHundredthsPerMm = 100.0;
// A line of weight 0 is the thinnest a plotter draws.
constexpr double kThinnestLineMm = 0.05;
// The text height is that of a capital letter; the font size is the height of the em square.
constexpr double kCapHeightRatio = 0.7;
// Estimates for the box around a line of text, as fractions of the font size.
constexpr double kAverageAdvance = 0.6;
constexpr double kDescent = 0.25;
// More pattern lines than this in one hatch cannot be read and are shown as a tone.
constexpr std::size_t kMaxHatchLines = 4000;
constexpr double kToneOpacity = 0.35;
// Colours this close to white would vanish on the paper and are drawn black, as a plotter does.
constexpr double kWhiteLuminance = 0.9;
// A hatch whose normal has less than this share towards the viewer is seen edge-on.
constexpr double kFacingTolerance = 1e-9;
// A view within this of looking straight down or up is a plan, where nothing hides anything.
constexpr double kPlanTolerance = 1e-9;
// A text whose page axes span less than this area per unit height is seen edge-on and is left out.
constexpr double kEdgeOnText = 1e-9;
// An arc is told apart from a face's plane by the ends of this many equal steps along it.
constexpr int kArcMarks = 16;

struct GroupKey {
    ZyGiObjectId entity;
    ZyGiBlockPath path;

    auto operator<=>(const GroupKey&) const = default;
};

std::string colorText(const ZyGiColor& color)
{
    const double luminance = (0.2126 * color.red + 0.7152 * color.green + 0.0722 * color.blue) / 255.0;
    if (luminance > kWhiteLuminance)
        return "#000000";
    return fmt::format("#{:02x}{:02x}{:02x}", color.red, color.green, color.blue);
}

// A line type's dashes as SVG wants them: lengths that alternate from a dash, and the offset into them at
// which the line type's own first element begins.
struct DashArray {
    std::vector<double> lengths;
    double offset = 0.0;
    bool hasDots = false;
};

DashArray dashArray(const std::vector<double>& dashes, double scale)
{
    struct Element {
        bool isDash;
        double length;
    };
    std::vector<Element> merged;
    DashArray result;
    for (const double dash : dashes) {
        const Element element{dash >= 0.0, std::abs(dash) * scale};
        result.hasDots = result.hasDots || dash == 0.0;
        if (!merged.empty() && merged.back().isDash == element.isDash)
            merged.back().length += element.length;
        else
            merged.push_back(element);
    }
    const bool hasGap = std::any_of(merged.begin(), merged.end(), [](const Element& e) { return !e.isDash; });
    const bool hasDash = std::any_of(merged.begin(), merged.end(), [](const Element& e) { return e.isDash; });
    // Only dashes is a continuous line; only gaps would hide the line, which a drawing never means.
    if (!hasGap || !hasDash)
        return {};
    // Seen as a cycle, a last element of the first one's kind joins it; the pattern then begins inside it.
    double startWithin = 0.0;
    if (merged.size() > 1 && merged.front().isDash == merged.back().isDash) {
        startWithin = merged.back().length;
        merged.front().length += merged.back().length;
        merged.pop_back();
    }
    double total = 0.0;
    for (const Element& element : merged)
        total += element.length;
    double start = startWithin;
    if (!merged.front().isDash) {
        start += total - merged.front().length;
        std::rotate(merged.begin(), merged.begin() + 1, merged.end());
    }
    for (const Element& element : merged)
        result.lengths.push_back(element.length);
    result.offset = total > 0.0 ? std::fmod(start, total) : 0.0;
    return result;
}

bool isFinite(const ZyGePoint3d& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool isFinite(const ZyGeVector3d& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool allFinite(const std::vector<ZyGePoint3d>& points)
{
    return std::all_of(points.begin(), points.end(), [](const ZyGePoint3d& p) { return isFinite(p); });
}

// A coordinate that is not a number would make the whole file unreadable, so such a primitive is left out.
bool isDrawable(const ZyGiRecord& record)
{
    if (const auto* line = std::get_if<ZyGiLine>(&record.shape))
        return isFinite(line->start) && isFinite(line->end);
    if (const auto* arc = std::get_if<ZyGiArc>(&record.shape))
        return isFinite(arc->center) && isFinite(arc->normal) && isFinite(arc->startVector) &&
               std::isfinite(arc->radius) && std::isfinite(arc->sweep);
    if (const auto* polygon = std::get_if<ZyGiPolygon>(&record.shape))
        return allFinite(polygon->vertices);
    if (const auto* shell = std::get_if<ZyGiShell>(&record.shape))
        return allFinite(shell->vertices) && shell->isValid();
    if (const auto* hatch = std::get_if<ZyGiHatch>(&record.shape)) {
        bool finite = isFinite(hatch->normal) && isFinite(hatch->patternOrigin);
        for (const ZyGiHatchLoop& loop : hatch->loops)
            finite = finite && allFinite(loop.vertices) &&
                     std::all_of(loop.bulges.begin(), loop.bulges.end(), [](double b) { return std::isfinite(b); });
        for (const ZyGiHatchLineFamily& family : hatch->pattern.lineFamilies)
            finite = finite && std::isfinite(family.angle) && std::isfinite(family.offset.x) &&
                     std::isfinite(family.offset.y) && std::isfinite(family.basePoint.x) &&
                     std::isfinite(family.basePoint.y) &&
                     std::all_of(family.dashes.begin(), family.dashes.end(), [](double d) { return std::isfinite(d); });
        return finite;
    }
    const auto& text = std::get<ZyGiText>(record.shape);
    return isFinite(text.position) && isFinite(text.direction) && isFinite(text.normal) && std::isfinite(text.height);
}

class Writer {
public:
    Writer(std::span<const ZyGiRecord> records, const ZyGiSvgOptions& options)
        : m_records(records), m_options(options), m_projection(options.viewDirection),
          m_hidesLines(std::abs(m_projection.viewDirection().z) < 1.0 - kPlanTolerance)
    {
    }

    std::string run();

private:
    void measure(const ZyGiRecord& record, ZyGiSvgBounds& bounds) const;
    // The middle of the depths that the record spans, larger towards the viewer.
    double depth(const ZyGiRecord& record) const;
    // Points of a primitive that covers nothing, which tell on which side of a face it lies.
    std::vector<ZyGePoint3d> marks(const ZyGiRecord& record) const;
    // The corners of the box around a line of text, in the world; none for text seen edge-on.
    std::vector<ZyGePoint3d> textCorners(const ZyGiText& text) const;
    void measureHatch(const ZyGiHatch& hatch, ZyGiSvgBounds& bounds) const;
    bool textFrame(const ZyGiText& text, ZyGePoint2d& origin, ZyGeVector2d& along, ZyGeVector2d& down,
                   double& fontSize) const;

    void writeRecord(const ZyGiRecord& record);
    void writeLine(const ZyGiLine& line, const ZyGiProperties& properties);
    void writeArc(const ZyGiArc& arc, const ZyGiProperties& properties);
    void writePolygon(const ZyGiPolygon& polygon, const ZyGiProperties& properties);
    void writeShell(const ZyGiShell& shell, const ZyGiProperties& properties);
    void writeShellPiece(const ZyGiSvgShellPiece& piece, const ZyGiProperties& properties);
    void openGroup(const ZyGiProperties& properties);
    void writeGroupedByEntity();
    void reportProgress(std::size_t done, std::size_t total) const
    {
        if (m_options.progress)
            m_options.progress(done, total);
    }
    void writePaintedFarToNear();
    void writeHatch(const ZyGiHatch& hatch, const ZyGiProperties& properties);
    void writeText(const ZyGiText& text, const ZyGiProperties& properties);

    void hatchRegion(const ZyGiHatch& hatch, ZyGiSvgPath& path) const;
    std::string strokeAttributes(const ZyGiProperties& properties, double dashScale = 1.0) const;
    std::string strokeWidth(std::int32_t lineWeight) const;
    ZyGiSvgPath newPath() const { return ZyGiSvgPath(m_number); }
    void pathElement(const ZyGiSvgPath& path, const std::string& attributes);

    std::span<const ZyGiRecord> m_records;
    ZyGiSvgOptions m_options;
    ZyGiSvgProjection m_projection;
    bool m_hidesLines;
    ZyGiSvgNumber m_number{0};
    double m_unitsPerMm = 1.0;
    int m_nextClipId = 1;
    std::string m_out;
};

void Writer::measure(const ZyGiRecord& record, ZyGiSvgBounds& bounds) const
{
    if (const auto* line = std::get_if<ZyGiLine>(&record.shape)) {
        bounds.add(m_projection.point(line->start));
        bounds.add(m_projection.point(line->end));
    } else if (const auto* arc = std::get_if<ZyGiArc>(&record.shape)) {
        m_projection.arc(*arc).addTo(bounds);
    } else if (const auto* polygon = std::get_if<ZyGiPolygon>(&record.shape)) {
        for (const ZyGePoint3d& vertex : polygon->vertices)
            bounds.add(m_projection.point(vertex));
    } else if (const auto* shell = std::get_if<ZyGiShell>(&record.shape)) {
        for (const std::uint32_t index : shell->faceVertices)
            bounds.add(m_projection.point(shell->vertices[index]));
    } else if (const auto* hatch = std::get_if<ZyGiHatch>(&record.shape)) {
        measureHatch(*hatch, bounds);
    } else if (const auto* text = std::get_if<ZyGiText>(&record.shape)) {
        for (const ZyGePoint3d& corner : textCorners(*text))
            bounds.add(m_projection.point(corner));
    }
}

std::vector<ZyGePoint3d> Writer::textCorners(const ZyGiText& text) const
{
    ZyGePoint2d origin;
    ZyGeVector2d along;
    ZyGeVector2d down;
    double fontSize = 0.0;
    if (!textFrame(text, origin, along, down, fontSize))
        return {};
    const ZyGeVector3d direction = text.direction.normal();
    const ZyGeVector3d up = text.normal.normal().crossProduct(direction);
    const double width = kAverageAdvance * fontSize * static_cast<double>(ZyGiSvgText::codePointCount(text.text));
    const double ascent = text.height;
    const double descent = kDescent * fontSize;
    const double start = text.alignment == kZyGiTextCenter  ? -width / 2.0
                         : text.alignment == kZyGiTextRight ? -width
                                                            : 0.0;
    std::vector<ZyGePoint3d> corners;
    for (const double x : {start, start + width})
        for (const double y : {ascent, -descent})
            corners.push_back(text.position + direction * x + up * y);
    return corners;
}

std::vector<ZyGePoint3d> Writer::marks(const ZyGiRecord& record) const
{
    std::vector<ZyGePoint3d> points;
    const auto addArc = [&points](const ZyGiArc& arc) {
        const double sweep = std::min(std::abs(arc.sweep), 2.0 * std::numbers::pi);
        for (int step = 0; step <= kArcMarks; ++step)
            points.push_back(arc.pointAt(sweep * step / kArcMarks));
    };
    if (const auto* line = std::get_if<ZyGiLine>(&record.shape)) {
        points = {line->start, line->end};
    } else if (const auto* arc = std::get_if<ZyGiArc>(&record.shape)) {
        addArc(*arc);
    } else if (const auto* polygon = std::get_if<ZyGiPolygon>(&record.shape)) {
        points = polygon->vertices;
    } else if (const auto* hatch = std::get_if<ZyGiHatch>(&record.shape)) {
        for (const ZyGiHatchLoop& loop : hatch->loops) {
            const std::size_t count = loop.vertices.size();
            for (std::size_t edge = 0; edge < count; ++edge) {
                points.push_back(loop.vertices[edge]);
                ZyGiArc arc;
                if (ZyGiMeasure::bulgeArc(loop.vertices[edge], loop.vertices[(edge + 1) % count], loop.bulgeAt(edge),
                                          hatch->normal, arc))
                    addArc(arc);
            }
        }
    } else if (const auto* text = std::get_if<ZyGiText>(&record.shape)) {
        points = textCorners(*text);
    }
    return points;
}

void Writer::measureHatch(const ZyGiHatch& hatch, ZyGiSvgBounds& bounds) const
{
    for (const ZyGiHatchLoop& loop : hatch.loops) {
        const std::size_t count = loop.vertices.size();
        for (std::size_t edge = 0; edge < count; ++edge) {
            bounds.add(m_projection.point(loop.vertices[edge]));
            ZyGiArc arc;
            if (ZyGiMeasure::bulgeArc(loop.vertices[edge], loop.vertices[(edge + 1) % count], loop.bulgeAt(edge),
                                      hatch.normal, arc))
                m_projection.arc(arc).addTo(bounds);
        }
    }
}

double Writer::depth(const ZyGiRecord& record) const
{
    double nearest = -std::numeric_limits<double>::infinity();
    double farthest = std::numeric_limits<double>::infinity();
    const auto add = [&](const ZyGePoint3d& p) {
        const double value = p.asVector().dotProduct(m_projection.viewDirection());
        nearest = std::max(nearest, value);
        farthest = std::min(farthest, value);
    };
    if (const auto* line = std::get_if<ZyGiLine>(&record.shape)) {
        add(line->start);
        add(line->end);
    } else if (const auto* arc = std::get_if<ZyGiArc>(&record.shape)) {
        add(arc->center);
    } else if (const auto* polygon = std::get_if<ZyGiPolygon>(&record.shape)) {
        std::for_each(polygon->vertices.begin(), polygon->vertices.end(), add);
    } else if (const auto* shell = std::get_if<ZyGiShell>(&record.shape)) {
        std::for_each(shell->vertices.begin(), shell->vertices.end(), add);
    } else if (const auto* hatch = std::get_if<ZyGiHatch>(&record.shape)) {
        for (const ZyGiHatchLoop& loop : hatch->loops)
            std::for_each(loop.vertices.begin(), loop.vertices.end(), add);
    } else if (const auto* text = std::get_if<ZyGiText>(&record.shape)) {
        add(text->position);
    }
    return nearest >= farthest ? (nearest + farthest) / 2.0 : 0.0;
}

bool Writer::textFrame(const ZyGiText& text, ZyGePoint2d& origin, ZyGeVector2d& along, ZyGeVector2d& down,
                       double& fontSize) const
{
    const double directionLength = std::sqrt(text.direction.lengthSqrd());
    const double normalLength = std::sqrt(text.normal.lengthSqrd());
    if (!(directionLength > 0.0) || !(normalLength > 0.0) || !(text.height > 0.0))
        return false;
    const ZyGeVector3d direction = text.direction / directionLength;
    const ZyGeVector3d up = (text.normal / normalLength).crossProduct(direction);
    origin = m_projection.point(text.position);
    along = m_projection.vector(direction);
    down = -m_projection.vector(up);
    fontSize = text.height / kCapHeightRatio;
    return std::abs(along.x * down.y - along.y * down.x) > kEdgeOnText;
}

std::string Writer::strokeWidth(std::int32_t lineWeight) const
{
    const double millimetres = std::max(kThinnestLineMm, lineWeight / kHundredthsPerMm);
    return m_number(millimetres * m_unitsPerMm);
}

std::string Writer::strokeAttributes(const ZyGiProperties& properties, double dashScale) const
{
    std::string attributes = fmt::format(R"(fill="none" stroke="{}" stroke-width="{}")", colorText(properties.color),
                                         strokeWidth(properties.lineWeight));
    const DashArray dashes = dashArray(properties.lineType.dashes, properties.lineTypeScale * dashScale);
    if (!dashes.lengths.empty()) {
        std::string lengths;
        for (const double length : dashes.lengths) {
            if (!lengths.empty())
                lengths += ' ';
            lengths += m_number(length);
        }
        attributes += fmt::format(R"( stroke-dasharray="{}")", lengths);
        if (dashes.offset > 0.0)
            attributes += fmt::format(R"( stroke-dashoffset="{}")", m_number(dashes.offset));
        // The picture's round caps would lengthen every dash; dots need them, being dashes of no length.
        if (!dashes.hasDots)
            attributes += R"( stroke-linecap="butt")";
    }
    return attributes;
}

void Writer::pathElement(const ZyGiSvgPath& path, const std::string& attributes)
{
    if (path.isEmpty())
        return;
    m_out += fmt::format("<path d=\"{}\" {}/>\n", path.data(), attributes);
}

void Writer::writeLine(const ZyGiLine& line, const ZyGiProperties& properties)
{
    ZyGiSvgPath path = newPath();
    path.moveTo(m_projection.point(line.start));
    path.lineTo(m_projection.point(line.end));
    // Dashes are lengths along the line in space, so they shrink with the line when it is seen at a slant.
    const ZyGeVector3d direction = line.end - line.start;
    const double length = std::sqrt(direction.lengthSqrd());
    const ZyGeVector2d onPage = m_projection.vector(direction);
    const double foreshortening = length > 0.0 ? std::hypot(onPage.x, onPage.y) / length : 1.0;
    pathElement(path, strokeAttributes(properties, foreshortening));
}

void Writer::writeArc(const ZyGiArc& arc, const ZyGiProperties& properties)
{
    const ZyGiSvgEllipticArc page = m_projection.arc(arc);
    ZyGiSvgPath path = newPath();
    path.moveTo(page.pointAt(0.0));
    path.arcTo(page);
    pathElement(path, strokeAttributes(properties));
}

void Writer::writePolygon(const ZyGiPolygon& polygon, const ZyGiProperties& properties)
{
    if (polygon.vertices.empty())
        return;
    ZyGiSvgPath path = newPath();
    path.moveTo(m_projection.point(polygon.vertices.front()));
    for (std::size_t i = 1; i < polygon.vertices.size(); ++i)
        path.lineTo(m_projection.point(polygon.vertices[i]));
    path.close();
    std::string attributes = strokeAttributes(properties);
    if (properties.fillType == kZyGiFillAlways)
        attributes.replace(0, std::string_view(R"(fill="none")").size(),
                           fmt::format(R"(fill="{}")", colorText(properties.color)));
    pathElement(path, attributes);
}

void Writer::writeShell(const ZyGiShell& shell, const ZyGiProperties& properties)
{
    for (const ZyGiSvgShellPiece& piece : ZyGiSvgShell::layOut(shell, m_projection, m_number, m_hidesLines))
        writeShellPiece(piece, properties);
}

void Writer::writeShellPiece(const ZyGiSvgShellPiece& piece, const ZyGiProperties& properties)
{
    pathElement(piece.cover, R"(fill="#ffffff" stroke="none")");
    pathElement(piece.edges, strokeAttributes(properties));
}

void Writer::openGroup(const ZyGiProperties& properties)
{
    std::string attributes;
    if (properties.entity.id != kZyGiNullId) {
        attributes += fmt::format(" class=\"{}\" data-handle=\"{:X}\"",
                                  ZyGiSvgText::escape(properties.entity.className), properties.entity.handle);
    }
    if (!properties.blockPath.empty()) {
        std::string path;
        for (const ZyGiObjectId reference : properties.blockPath)
            path += fmt::format("{}{:X}", path.empty() ? "" : "/", reference);
        attributes += fmt::format(" data-path=\"{}\"", path);
    }
    m_out += fmt::format("<g{}>\n", attributes);
}

void Writer::writeGroupedByEntity()
{
    // One group per entity and block path, in the order of their first primitive.
    std::map<GroupKey, std::size_t> groupIndex;
    std::vector<std::vector<const ZyGiRecord*>> groups;
    for (const ZyGiRecord& record : m_records) {
        if (!isDrawable(record))
            continue;
        const GroupKey key{record.properties.entity.id, record.properties.blockPath};
        const auto [found, isNew] = groupIndex.try_emplace(key, groups.size());
        if (isNew)
            groups.emplace_back();
        groups[found->second].push_back(&record);
    }
    std::size_t done = 0;
    for (const std::vector<const ZyGiRecord*>& group : groups) {
        openGroup(group.front()->properties);
        for (const ZyGiRecord* record : group) {
            writeRecord(*record);
            reportProgress(++done, m_records.size());
        }
        m_out += "</g>\n";
    }
}

void Writer::writePaintedFarToNear()
{
    // Each face of a shell and each other primitive is painted in the order of its depth, farthest first,
    // so that near faces cover what lies behind them; equal depths keep the order drawn, and faces that
    // overlap, and the primitives that meet them, go in the order their planes give (ZyGiSvgPaintOrder.h).
    // Consecutive pieces of one entity and block path share a group, so an entity that lies among others has
    // several groups, each with its class and handle.
    struct PaintItem {
        double depth;
        const ZyGiRecord* record;
        std::optional<ZyGiSvgShellPiece> piece;
        std::vector<ZyGePoint3d> marks;
    };
    std::vector<PaintItem> items;
    for (const ZyGiRecord& record : m_records) {
        if (!isDrawable(record))
            continue;
        if (const auto* shell = std::get_if<ZyGiShell>(&record.shape)) {
            for (ZyGiSvgShellPiece& piece : ZyGiSvgShell::layOut(*shell, m_projection, m_number, true))
                items.push_back({piece.depth, &record, std::move(piece), {}});
        } else {
            items.push_back({depth(record), &record, std::nullopt, marks(record)});
        }
    }
    std::stable_sort(items.begin(), items.end(),
                     [](const PaintItem& a, const PaintItem& b) { return a.depth < b.depth; });
    std::vector<ZyGiSvgPaintOrder::Item> ordered;
    ordered.reserve(items.size());
    for (const PaintItem& item : items)
        ordered.push_back({item.depth, item.piece && !item.piece->face.empty() ? &item.piece->face : nullptr,
                           item.piece ? nullptr : &item.marks});
    const std::vector<ZyGiSvgPaintOrder::Painting> painting = ZyGiSvgPaintOrder::order(ordered, m_projection);
    const ZyGiProperties* open = nullptr;
    std::size_t done = 0;
    for (const ZyGiSvgPaintOrder::Painting& paint : painting) {
        const PaintItem& item = items[paint.item];
        const ZyGiProperties& properties = item.record->properties;
        const bool sameGroup =
            open != nullptr && open->entity.id == properties.entity.id && open->blockPath == properties.blockPath;
        if (!sameGroup) {
            if (open != nullptr)
                m_out += "</g>\n";
            openGroup(properties);
            open = &properties;
        }
        if (item.piece && !paint.keep.empty())
            writeShellPiece(ZyGiSvgShell::clip(*item.piece, paint.keep, m_projection, m_number), properties);
        else if (item.piece)
            writeShellPiece(*item.piece, properties);
        else
            writeRecord(*item.record);
        reportProgress(++done, painting.size());
    }
    if (open != nullptr)
        m_out += "</g>\n";
}

void Writer::hatchRegion(const ZyGiHatch& hatch, ZyGiSvgPath& path) const
{
    for (const ZyGiHatchLoop& loop : hatch.loops) {
        const std::size_t count = loop.vertices.size();
        if (count < 2)
            continue;
        path.moveTo(m_projection.point(loop.vertices.front()));
        for (std::size_t edge = 0; edge < count; ++edge) {
            const ZyGePoint3d& end = loop.vertices[(edge + 1) % count];
            ZyGiArc arc;
            if (ZyGiMeasure::bulgeArc(loop.vertices[edge], end, loop.bulgeAt(edge), hatch.normal, arc))
                path.arcTo(m_projection.arc(arc));
            else if (edge + 1 < count)
                path.lineTo(m_projection.point(end));
        }
        path.close();
    }
}

void Writer::writeHatch(const ZyGiHatch& hatch, const ZyGiProperties& properties)
{
    // A region seen edge-on covers nothing on the page.
    const double normalLength = std::sqrt(hatch.normal.lengthSqrd());
    if (!(normalLength > 0.0) ||
        std::abs(hatch.normal.dotProduct(m_projection.viewDirection())) <= kFacingTolerance * normalLength)
        return;
    ZyGiSvgPath region = newPath();
    hatchRegion(hatch, region);
    if (region.isEmpty())
        return;
    const std::string color = colorText(properties.color);
    std::vector<ZyGiSvgPatternFamily> families;
    const bool isReadable = hatch.pattern.isSolid() || ZyGiSvgHatchLines::layOut(hatch, kMaxHatchLines, families);
    if (hatch.pattern.isSolid() || !isReadable) {
        const std::string opacity = isReadable ? "" : fmt::format(R"( fill-opacity="{}")", kToneOpacity);
        m_out += fmt::format("<path d=\"{}\" fill=\"{}\" fill-rule=\"evenodd\" stroke=\"none\"{}/>\n", region.data(),
                             color, opacity);
        return;
    }
    const int clipId = m_nextClipId++;
    m_out += fmt::format("<clipPath id=\"hatch{}\"><path d=\"{}\" clip-rule=\"evenodd\"/></clipPath>\n", clipId,
                         region.data());
    m_out += fmt::format("<g clip-path=\"url(#hatch{})\">\n", clipId);
    for (const ZyGiSvgPatternFamily& family : families) {
        ZyGiSvgPath lines = newPath();
        for (std::size_t i = 0; i < family.starts.size(); ++i) {
            lines.moveTo(m_projection.point(family.starts[i]));
            lines.lineTo(m_projection.point(family.ends[i]));
        }
        ZyGiProperties familyProperties = properties;
        familyProperties.lineType.dashes = family.dashes;
        familyProperties.lineTypeScale = 1.0;
        const ZyGeVector2d onPage = m_projection.vector(family.direction);
        pathElement(lines, strokeAttributes(familyProperties, std::hypot(onPage.x, onPage.y)));
    }
    m_out += "</g>\n";
}

void Writer::writeText(const ZyGiText& text, const ZyGiProperties& properties)
{
    ZyGePoint2d origin;
    ZyGeVector2d along;
    ZyGeVector2d down;
    double fontSize = 0.0;
    if (!textFrame(text, origin, along, down, fontSize) || text.text.empty())
        return;
    const char* anchor = text.alignment == kZyGiTextCenter  ? " text-anchor=\"middle\""
                         : text.alignment == kZyGiTextRight ? " text-anchor=\"end\""
                                                            : "";
    m_out += fmt::format(
        "<text transform=\"matrix({} {} {} {} {} {})\" font-family=\"sans-serif\" font-size=\"{}\" fill=\"{}\"{} "
        "xml:space=\"preserve\">{}</text>\n",
        m_number(along.x), m_number(along.y), m_number(down.x), m_number(down.y), m_number(origin.x),
        m_number(origin.y), m_number(fontSize), colorText(properties.color), anchor, ZyGiSvgText::escape(text.text));
}

void Writer::writeRecord(const ZyGiRecord& record)
{
    std::visit(
        [&](const auto& shape) {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_same_v<Shape, ZyGiLine>)
                writeLine(shape, record.properties);
            else if constexpr (std::is_same_v<Shape, ZyGiArc>)
                writeArc(shape, record.properties);
            else if constexpr (std::is_same_v<Shape, ZyGiPolygon>)
                writePolygon(shape, record.properties);
            else if constexpr (std::is_same_v<Shape, ZyGiShell>)
                writeShell(shape, record.properties);
            else if constexpr (std::is_same_v<Shape, ZyGiHatch>)
                writeHatch(shape, record.properties);
            else
                writeText(shape, record.properties);
        },
        record.shape);
}

std::string Writer::run()
{
    ZyGiSvgBounds bounds;
    for (const ZyGiRecord& record : m_records)
        if (isDrawable(record))
            measure(record, bounds);
    if (bounds.isEmpty()) {
        bounds.add(ZyGePoint2d(0.0, 0.0));
        bounds.add(ZyGePoint2d(kEmptyPictureSize, kEmptyPictureSize));
    }
    double longSide = std::max(bounds.maxX - bounds.minX, bounds.maxY - bounds.minY);
    if (!(longSide > 0.0))
        longSide = kEmptyPictureSize;
    const double margin = kMarginFraction * longSide;
    const double viewX = bounds.minX - margin;
    const double viewY = bounds.minY - margin;
    const double viewWidth = bounds.maxX - bounds.minX + 2.0 * margin;
    const double viewHeight = bounds.maxY - bounds.minY + 2.0 * margin;
    m_unitsPerMm = std::max(viewWidth, viewHeight) / m_options.paperSizeMm;
    m_number = ZyGiSvgNumber::forExtent(longSide);
    const ZyGiSvgNumber millimetres(3);

    m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Round ends and joins close the corners where separate lines of an outline meet.
    m_out +=
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}mm\" height=\"{}mm\" viewBox=\"{} {} {} {}\" "
                    "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n",
                    millimetres(viewWidth / m_unitsPerMm), millimetres(viewHeight / m_unitsPerMm), m_number(viewX),
                    m_number(viewY), m_number(viewWidth), m_number(viewHeight));
    m_out += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#ffffff\"/>\n", m_number(viewX),
                         m_number(viewY), m_number(viewWidth), m_number(viewHeight));

    if (m_hidesLines)
        writePaintedFarToNear();
    else
        writeGroupedByEntity();
    m_out += "</svg>\n";
    return std::move(m_out);
}

} // namespace

std::string ZyGiSvgWriter::write(std::span<const ZyGiRecord> records, const ZyGiSvgOptions& options)
{
    return Writer(records, options).run();
}
