#include "ZyGiSvgWriter.h"

#include "ZyGiMeasure.h"
#include "ZyGiSvgHatchLines.h"
#include "ZyGiSvgHiddenLines.h"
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
// Outside a plan an arc is hidden chord by chord, this many to a full turn and at least the fewest.
constexpr int kArcChordsPerTurn = 128;
constexpr int kFewestArcChords = 4;
// Marks a record that is no shell of the view.
constexpr std::size_t kNoShell = std::numeric_limits<std::size_t>::max();

// The point at the parameter along the segment, its ends exactly.
ZyGePoint3d pointAlong(const ZyGePoint3d& start, const ZyGePoint3d& end, double parameter)
{
    if (parameter <= 0.0)
        return start;
    if (parameter >= 1.0)
        return end;
    return start + (end - start) * parameter;
}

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
    // The corners of the box around a line of text, in the world; none for text seen edge-on.
    std::vector<ZyGePoint3d> textCorners(const ZyGiText& text) const;
    void measureHatch(const ZyGiHatch& hatch, ZyGiSvgBounds& bounds) const;
    bool textFrame(const ZyGiText& text, ZyGePoint2d& origin, ZyGeVector2d& along, ZyGeVector2d& down,
                   double& fontSize) const;

    void writeRecord(const ZyGiRecord& record);
    void writeLine(const ZyGiLine& line, const ZyGiProperties& properties);
    void writeArc(const ZyGiArc& arc, const ZyGiProperties& properties);
    void writePolygon(const ZyGiPolygon& polygon, const ZyGiProperties& properties);
    void writeHiddenPolygon(const ZyGiPolygon& polygon, const ZyGiProperties& properties);
    void writeShell(const ZyGiRecord& record, const ZyGiShell& shell);
    void openGroup(const ZyGiProperties& properties);
    void writeGroupedByEntity();
    void reportProgress(std::size_t done, std::size_t total) const
    {
        if (m_options.progress)
            m_options.progress(done, total);
    }
    void writeHiddenLinesRemoved();
    // The smallest length the picture's numbers tell from nothing.
    double pageUnit() const { return std::pow(10.0, -m_number.decimals()); }
    // Adds a segment to the path; a piece that hiding left shorter than the page shows is a rounding error at
    // the border of what hides it and is left out, while a whole segment stays as it was drawn.
    void addPiece(ZyGiSvgPath& path, const ZyGePoint3d& start, const ZyGePoint3d& end, bool whole) const;
    // The stretches of a segment that are seen, as parameters along it; the whole of it in a plan.
    std::vector<ZyGiSvgHiddenLines::Stretch> visibleStretches(const ZyGePoint3d& start, const ZyGePoint3d& end) const;
    // The angles from an arc's start between which it is seen; its whole sweep in a plan.
    std::vector<std::pair<double, double>> visibleSweeps(const ZyGiArc& arc) const;
    // Outside a plan, opens a group masked where the faces in front of the plane through the point hide what
    // lies in it within the bounds on the page, and answers whether it did, so that the caller closes it.
    bool openCover(const ZyGePoint3d& point, const ZyGeVector3d& normal, const ZyGiSvgBounds& bounds);
    void writeHatch(const ZyGiHatch& hatch, const ZyGiProperties& properties);
    void writeHatchRegion(const ZyGiHatch& hatch, const ZyGiSvgPath& region, const ZyGiProperties& properties);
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
    int m_nextMaskId = 1;
    // The view box, which a mask spans.
    double m_viewX = 0.0;
    double m_viewY = 0.0;
    double m_viewWidth = 0.0;
    double m_viewHeight = 0.0;
    // Outside a plan: the view's hidden lines, and for each record the number of its shell among them.
    const ZyGiSvgHiddenLines* m_hiddenLines = nullptr;
    std::vector<std::size_t> m_shellNumbers;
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
    for (const auto& [from, to] : visibleStretches(line.start, line.end))
        addPiece(path, pointAlong(line.start, line.end, from), pointAlong(line.start, line.end, to),
                 from == 0.0 && to == 1.0);
    // Dashes are lengths along the line in space, so they shrink with the line when it is seen at a slant.
    const ZyGeVector3d direction = line.end - line.start;
    const double length = std::sqrt(direction.lengthSqrd());
    const ZyGeVector2d onPage = m_projection.vector(direction);
    const double foreshortening = length > 0.0 ? std::hypot(onPage.x, onPage.y) / length : 1.0;
    pathElement(path, strokeAttributes(properties, foreshortening));
}

void Writer::writeArc(const ZyGiArc& arc, const ZyGiProperties& properties)
{
    ZyGiSvgPath path = newPath();
    for (const auto& [from, to] : visibleSweeps(arc)) {
        ZyGiArc piece = arc;
        if (from != 0.0 || to != arc.sweep) {
            if (std::abs(to - from) * arc.radius < pageUnit())
                continue;
            piece.startVector = (arc.pointAt(from) - arc.center).normal();
            piece.sweep = to - from;
        }
        const ZyGiSvgEllipticArc page = m_projection.arc(piece);
        path.moveTo(page.pointAt(0.0));
        path.arcTo(page);
    }
    pathElement(path, strokeAttributes(properties));
}

void Writer::addPiece(ZyGiSvgPath& path, const ZyGePoint3d& start, const ZyGePoint3d& end, bool whole) const
{
    const ZyGePoint2d from = m_projection.point(start);
    const ZyGePoint2d to = m_projection.point(end);
    if (!whole && std::hypot(to.x - from.x, to.y - from.y) < pageUnit())
        return;
    path.moveTo(from);
    path.lineTo(to);
}

std::vector<ZyGiSvgHiddenLines::Stretch> Writer::visibleStretches(const ZyGePoint3d& start,
                                                                  const ZyGePoint3d& end) const
{
    if (m_hiddenLines == nullptr)
        return {{0.0, 1.0}};
    return m_hiddenLines->visibleStretches(start, end);
}

std::vector<std::pair<double, double>> Writer::visibleSweeps(const ZyGiArc& arc) const
{
    if (m_hiddenLines == nullptr)
        return {{0.0, arc.sweep}};
    // Each chord's seen stretches stand for the same share of its step of the sweep; stretches that meet
    // across a step join.
    const double turn = 2.0 * std::numbers::pi;
    const double sweep = std::clamp(arc.sweep, -turn, turn);
    const int chords =
        std::max(kFewestArcChords, static_cast<int>(std::ceil(std::abs(sweep) / turn * kArcChordsPerTurn)));
    std::vector<std::pair<double, double>> sweeps;
    for (int chord = 0; chord < chords; ++chord) {
        const double first = sweep * chord / chords;
        const double last = sweep * (chord + 1) / chords;
        for (const auto& [from, to] : m_hiddenLines->visibleStretches(arc.pointAt(first), arc.pointAt(last))) {
            const double start = first + (last - first) * from;
            const double end = from == 0.0 && to == 1.0 ? last : first + (last - first) * to;
            if (!sweeps.empty() && from == 0.0 && sweeps.back().second == first)
                sweeps.back().second = end;
            else
                sweeps.emplace_back(start, end);
        }
    }
    // An arc seen whole stays the arc drawn, a full circle included.
    if (sweeps.size() == 1 && sweeps.front().first == 0.0 && sweeps.front().second == sweep)
        return {{0.0, arc.sweep}};
    return sweeps;
}

bool Writer::openCover(const ZyGePoint3d& point, const ZyGeVector3d& normal, const ZyGiSvgBounds& bounds)
{
    if (m_hiddenLines == nullptr)
        return false;
    const std::vector<std::vector<ZyGePoint3d>> cover = m_hiddenLines->coverInFront(point, normal, bounds);
    if (cover.empty())
        return false;
    const int maskId = m_nextMaskId++;
    m_out += fmt::format(R"(<mask id="cover{}" maskUnits="userSpaceOnUse" x="{}" y="{}" width="{}" height="{}">)",
                         maskId, m_number(m_viewX), m_number(m_viewY), m_number(m_viewWidth), m_number(m_viewHeight));
    m_out += fmt::format("\n<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#ffffff\"/>\n", m_number(m_viewX),
                         m_number(m_viewY), m_number(m_viewWidth), m_number(m_viewHeight));
    // Each part on its own, since parts that overlap would cancel under either fill rule; the even-odd rule
    // keeps a face's hole, joined to its outline, open.
    for (const std::vector<ZyGePoint3d>& part : cover) {
        ZyGiSvgPath path = newPath();
        path.moveTo(m_projection.point(part.front()));
        for (std::size_t k = 1; k < part.size(); ++k)
            path.lineTo(m_projection.point(part[k]));
        path.close();
        pathElement(path, R"(fill="#000000" fill-rule="evenodd" stroke="none")");
    }
    m_out += fmt::format("</mask>\n<g mask=\"url(#cover{})\">\n", maskId);
    return true;
}

void Writer::writePolygon(const ZyGiPolygon& polygon, const ZyGiProperties& properties)
{
    if (polygon.vertices.empty())
        return;
    if (m_hiddenLines != nullptr) {
        writeHiddenPolygon(polygon, properties);
        return;
    }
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

void Writer::writeHiddenPolygon(const ZyGiPolygon& polygon, const ZyGiProperties& properties)
{
    // The fill is covered where faces in front of its plane hide it, and the outline hidden side by side.
    const std::vector<ZyGePoint3d>& vertices = polygon.vertices;
    const std::size_t count = vertices.size();
    if (properties.fillType == kZyGiFillAlways) {
        ZyGeVector3d normal;
        ZyGiSvgBounds bounds;
        ZyGiSvgPath region = newPath();
        region.moveTo(m_projection.point(vertices.front()));
        for (std::size_t k = 0; k < count; ++k) {
            const ZyGePoint3d& a = vertices[k];
            const ZyGePoint3d& b = vertices[(k + 1) % count];
            normal += ZyGeVector3d((a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y));
            bounds.add(m_projection.point(a));
            if (k > 0)
                region.lineTo(m_projection.point(a));
        }
        region.close();
        const bool covered = openCover(vertices.front(), normal, bounds);
        pathElement(region, fmt::format(R"(fill="{}" stroke="none")", colorText(properties.color)));
        if (covered)
            m_out += "</g>\n";
    }
    ZyGiSvgPath outline = newPath();
    for (std::size_t k = 0; k < count; ++k) {
        const ZyGePoint3d& start = vertices[k];
        const ZyGePoint3d& end = vertices[(k + 1) % count];
        for (const auto& [from, to] : visibleStretches(start, end))
            addPiece(outline, pointAlong(start, end, from), pointAlong(start, end, to), from == 0.0 && to == 1.0);
    }
    pathElement(outline, strokeAttributes(properties));
}

void Writer::writeShell(const ZyGiRecord& record, const ZyGiShell& shell)
{
    if (m_hiddenLines == nullptr) {
        pathElement(ZyGiSvgShell::planEdges(shell, m_projection, m_number), strokeAttributes(record.properties));
        return;
    }
    ZyGiSvgPath path = newPath();
    const auto index = static_cast<std::size_t>(&record - m_records.data());
    for (const auto& [start, end] : m_hiddenLines->visibleEdges(m_shellNumbers.at(index)))
        addPiece(path, start, end, false);
    pathElement(path, strokeAttributes(record.properties));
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

void Writer::writeHiddenLinesRemoved()
{
    // Every shell of the view hides, together; each record then draws what of it is seen, in its entity's group.
    std::vector<const ZyGiShell*> shells;
    m_shellNumbers.assign(m_records.size(), kNoShell);
    for (std::size_t index = 0; index < m_records.size(); ++index) {
        const auto* shell = std::get_if<ZyGiShell>(&m_records[index].shape);
        if (shell != nullptr && isDrawable(m_records[index])) {
            m_shellNumbers[index] = shells.size();
            shells.push_back(shell);
        }
    }
    const ZyGiSvgHiddenLines hiddenLines(shells, m_projection.viewDirection());
    m_hiddenLines = &hiddenLines;
    writeGroupedByEntity();
    m_hiddenLines = nullptr;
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
    ZyGiSvgBounds bounds;
    measureHatch(hatch, bounds);
    const bool covered =
        !hatch.loops.front().vertices.empty() && openCover(hatch.loops.front().vertices.front(), hatch.normal, bounds);
    writeHatchRegion(hatch, region, properties);
    if (covered)
        m_out += "</g>\n";
}

void Writer::writeHatchRegion(const ZyGiHatch& hatch, const ZyGiSvgPath& region, const ZyGiProperties& properties)
{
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
    ZyGiSvgBounds bounds;
    for (const ZyGePoint3d& corner : textCorners(text))
        bounds.add(m_projection.point(corner));
    const bool covered = openCover(text.position, text.normal, bounds);
    const char* anchor = text.alignment == kZyGiTextCenter  ? " text-anchor=\"middle\""
                         : text.alignment == kZyGiTextRight ? " text-anchor=\"end\""
                                                            : "";
    m_out += fmt::format(
        "<text transform=\"matrix({} {} {} {} {} {})\" font-family=\"sans-serif\" font-size=\"{}\" fill=\"{}\"{} "
        "xml:space=\"preserve\">{}</text>\n",
        m_number(along.x), m_number(along.y), m_number(down.x), m_number(down.y), m_number(origin.x),
        m_number(origin.y), m_number(fontSize), colorText(properties.color), anchor, ZyGiSvgText::escape(text.text));
    if (covered)
        m_out += "</g>\n";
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
                writeShell(record, shape);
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
    m_viewX = bounds.minX - margin;
    m_viewY = bounds.minY - margin;
    m_viewWidth = bounds.maxX - bounds.minX + 2.0 * margin;
    m_viewHeight = bounds.maxY - bounds.minY + 2.0 * margin;
    m_unitsPerMm = std::max(m_viewWidth, m_viewHeight) / m_options.paperSizeMm;
    m_number = ZyGiSvgNumber::forExtent(longSide);
    const ZyGiSvgNumber millimetres(3);

    m_out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    // Round ends and joins close the corners where separate lines of an outline meet.
    m_out +=
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{}mm\" height=\"{}mm\" viewBox=\"{} {} {} {}\" "
                    "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n",
                    millimetres(m_viewWidth / m_unitsPerMm), millimetres(m_viewHeight / m_unitsPerMm),
                    m_number(m_viewX), m_number(m_viewY), m_number(m_viewWidth), m_number(m_viewHeight));
    m_out += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"#ffffff\"/>\n", m_number(m_viewX),
                         m_number(m_viewY), m_number(m_viewWidth), m_number(m_viewHeight));

    if (m_hidesLines)
        writeHiddenLinesRemoved();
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
