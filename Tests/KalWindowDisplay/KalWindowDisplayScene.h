// A drawing with the module loaded, one-line builders of window styles and windows, and a stream that records
// every world line with the display component it was drawn under.
#pragma once

#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"

#include "Display/KalDbDispRep.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamHosk.h"

#include "ZyDbBlockTableRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

// World lines, each with the name of the display component it was drawn under and the marker tags open
// around it.
struct KalDrawnLines {
    // Holds its points, name and tags by value, so a recorded line stays as it was when the
    // stream's current component or open tags change later.
    struct Line {
        ZyGePoint3d start;
        ZyGePoint3d end;
        std::string component;
        std::vector<ZyGiMarkerTag> tags;
    };

    std::vector<Line> of(const std::wstring& component) const
    {
        // Each wide character is narrowed to one char to match the stored component names, so this
        // suits plain ASCII names. The comparison below is exact, case included.
        const std::string name(component.begin(), component.end());
        std::vector<Line> found;
        for (const Line& line : lines)
            if (line.component == name)
                found.push_back(line);
        // These are copies in drawing order. A component that drew nothing gives an empty vector,
        // not an error.
        return found;
    }
    bool hasLine(const ZyGePoint3d& from, const ZyGePoint3d& to, double tolerance = 1e-9) const
    {
        // The direction of drawing does not count: a line drawn from (0,0,0) to (36,0,0) is also
        // found when asked for from (36,0,0) to (0,0,0). Both ends must match one recorded line,
        // so a stretch drawn as two shorter pieces is not found as a whole.
        const ZyGeTol tol(tolerance, tolerance);
        for (const Line& line : lines)
            if ((line.start.isEqualTo(from, tol) && line.end.isEqualTo(to, tol)) ||
                (line.start.isEqualTo(to, tol) && line.end.isEqualTo(from, tol)))
                return true;
        return false;
    }

    std::vector<Line> lines;
};

// The stream half receives the drawing and the KalDrawnLines half keeps it. Nothing here clears
// the lines, so several draws into one stream add up.
class KalComponentLines : public KalStreamHosk, public KalDrawnLines {
public:
    explicit KalComponentLines(ZyDbDatabase* database) : KalStreamHosk(database) {}
    // The name recorded by streamWcs comes from the stream's current properties, so this stream
    // declares that it takes component information.
    bool streamAcceptsComponentAndStyleInfo() const override { return true; }
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override
    {
        // Lines whose ends coincide are dropped, so they add neither to line counts nor to boxes.
        // The component and tags are read during the call, because they describe only what is
        // being drawn at that moment.
        if (!start.isEqualTo(end))
            lines.push_back({start, end, properties().componentName, gsMarkerTags()});
    }
    using KalStreamHosk::streamWcs;
    // Refers to this stream's own lines: it must not outlive the stream, and it sees lines added
    // by later draws.
    const KalDrawnLines& drawn() const { return *this; }
};

// Writes the lines, seen from above, to an SVG picture for looking at them: y up, a margin around them.
inline void writeSvg(const KalDrawnLines& drawn, const std::string& path)
{
    // The extremes start inverted so that the first point replaces all four. Without lines they
    // stay that way, so a meaningful picture needs at least one line.
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& line : drawn.lines) {
        for (const ZyGePoint3d& point : {line.start, line.end}) {
            minX = std::min(minX, point.x);
            minY = std::min(minY, point.y);
            maxX = std::max(maxX, point.x);
            maxY = std::max(maxY, point.y);
        }
    }
    constexpr double kMargin = 5.0;
    std::ofstream out(path);
    // SVG counts y downward, so each y is negated and the top edge comes from maxY. Lines spanning
    // 0 to 36 in x and 0 to 5 in y give the viewBox -5 -10 46 15: the margin is taken off the
    // corner once and added to each size twice.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" << minX - kMargin << ' ' << -maxY - kMargin << ' '
        << maxX - minX + 2 * kMargin << ' ' << maxY - minY + 2 * kMargin << "\">\n<rect x=\"" << minX - kMargin
        << "\" y=\"" << -maxY - kMargin << "\" width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
    for (const auto& line : drawn.lines) {
        // The z coordinates are dropped. The stroke width is in drawing units, as the viewBox is,
        // so lines scale with the picture.
        out << "<line x1=\"" << line.start.x << "\" y1=\"" << -line.start.y << "\" x2=\"" << line.end.x << "\" y2=\""
            << -line.end.y << "\" stroke=\"black\" stroke-width=\"0.15\"/>\n";
    }
    out << "</svg>\n";
}

// The smallest box around lines, in the xy plane.
struct KalBox2d {
    double minX = std::numeric_limits<double>::max();
    double minY = std::numeric_limits<double>::max();
    // The maxima start at lowest(), since min() of a double is the smallest positive normal value
    // and would be wrong for boxes lying wholly at negative coordinates.
    double maxX = std::numeric_limits<double>::lowest();
    double maxY = std::numeric_limits<double>::lowest();

    // No lines give a box whose minima exceed its maxima, so check that lines were found before
    // using its sizes.
    static KalBox2d around(const std::vector<KalDrawnLines::Line>& lines)
    {
        KalBox2d box;
        for (const auto& line : lines) {
            for (const ZyGePoint3d& point : {line.start, line.end}) {
                box.minX = std::min(box.minX, point.x);
                box.minY = std::min(box.minY, point.y);
                box.maxX = std::max(box.maxX, point.x);
                box.maxY = std::max(box.maxY, point.y);
            }
        }
        return box;
    }
};

struct KalModuleLoaded {
    // A failed load is recorded against the running test but does not stop it; the ASSERT macros
    // return from their function and cannot be used in a constructor.
    KalModuleLoaded() { EXPECT_EQ(QuintorModule::loaded(), Hosk::eOk); }
};

// The sizes of a window style; the defaults are those of the worked figures.
struct KalWindowStyleSizes {
    KalArch::WindowType type = KalArch::kWindowPicture;
    double frameWidth = 2.0;
    double frameDepth = 5.0;
    double sashWidth = 0.5;
    double sashDepth = 1.5;
    double glass = 0.25;
};

// The order of the bases matters: KalModuleLoaded is constructed first, so the module is loaded
// before KalScene is set up.
struct KalWindowDisplayScene : KalModuleLoaded, KalScene {
    // Walls and windows go into model space, where a drawing shows them, when this is set.
    bool inModelSpace = false;

    template <class T, class Setup>
    ZyDbObjectId entity(Setup setup)
    {
        // The flag is looked at on each call, so changing it affects only entities made
        // afterwards.
        return inModelSpace ? addToModelSpaceWith<T>(setup) : addWith<T>(setup);
    }

    ZyDbObjectId style(const KalWindowStyleSizes& sizes, const wchar_t* name)
    {
        KalDictWindowStyle styles(database());
        std::unique_ptr<KalDbDictRecord> record = styles.newEntry();
        // A typed view of the record that owns nothing. It is still used after the record is added
        // below, up to the close.
        auto* made = KalDbWindowStyle::cast(record.get());
        EXPECT_NE(made, nullptr);
        ZyDbObjectId id;
        EXPECT_EQ(styles.addNewRecord(name, record, id), Hosk::eOk);
        // The standard values go in first, so that the sizes set after them are the ones that
        // remain.
        EXPECT_EQ(made->setToStandard(database()), Hosk::eOk);
        EXPECT_EQ(made->setWindowType(sizes.type), Hosk::eOk);
        EXPECT_EQ(made->setFrameWidth(sizes.frameWidth), Hosk::eOk);
        EXPECT_EQ(made->setFrameDepth(sizes.frameDepth), Hosk::eOk);
        EXPECT_EQ(made->setSashWidth(sizes.sashWidth), Hosk::eOk);
        EXPECT_EQ(made->setSashDepth(sizes.sashDepth), Hosk::eOk);
        EXPECT_EQ(made->setGlassThickness(sizes.glass), Hosk::eOk);
        EXPECT_EQ(made->close(), Hosk::eOk);
        return id;
    }
    // A window of the style, 36 x 60 nominal unless given, in no wall: its coordinates are the world's.
    ZyDbObjectId window(ZyDbObjectId styleId, double percent = 0.0, double width = 36.0, double height = 60.0)
    {
        return entity<KalDbWindow>([&](KalDbWindow& made) {
            // Standard settings and drawing defaults come before the style, sizes and opening, so
            // they cannot replace what the caller asked for.
            EXPECT_EQ(made.setToStandard(database()), Hosk::eOk);
            EXPECT_EQ(made.subSetDatabaseDefaults(database()), Hosk::eOk);
            // Switched off before the width and height are set, so that these count as nominal
            // sizes and not rough ones.
            EXPECT_EQ(made.setStoringRoughDimensions(false), Hosk::eOk);
            EXPECT_EQ(made.setStyleId(styleId), Hosk::eOk);
            EXPECT_EQ(made.setWidth(width), Hosk::eOk);
            EXPECT_EQ(made.setHeight(height), Hosk::eOk);
            EXPECT_EQ(made.setOpenPercent(percent), Hosk::eOk);
        });
    }
    ZyDbObjectId wall(const ZyGePoint3d& start, const ZyGePoint3d& end, double height = 150.0)
    {
        // The default height of 150 leaves room for a default window 60 high on any sill up to 90.
        return entity<KalDbWall>([&](KalDbWall& made) {
            EXPECT_EQ(made.set(start, end, ZyGeVector3d::kZAxis), Hosk::eOk);
            EXPECT_EQ(made.setBaseHeight(height), Hosk::eOk);
            EXPECT_EQ(made.wallImp()->setStyleId(KalDictWallStyle::getStandardWallStyle(database())), Hosk::eOk);
            // Set after the style, so that the wall is given its width of 6 whatever the style
            // was.
            EXPECT_EQ(made.setInstanceWidth(6.0), Hosk::eOk);
        });
    }
    void anchor(ZyDbObjectId windowId, ZyDbObjectId wallId, double along, double sill)
    {
        edit<KalDbWindow>(windowId, [&](KalDbWindow& window) {
            // Held by a pointer to the base class because setAnchor takes that pointer by
            // reference; toWall is the same object, used only to fill in the wall and distances
            // beforehand.
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* toWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            toWall->setCurveId(wallId);
            toWall->anchorX().setDistance(along);
            toWall->anchorZ().setDistance(sill);
            EXPECT_EQ(window.setAnchor(anchor), Hosk::eOk);
            // Must follow setAnchor: this step applies the wall and distances to the window.
            EXPECT_EQ(window.updateFromAnchor(), Hosk::eOk);
        });
    }
    ZyDbObjectId representation(const ZyRxClass* cls) const
    {
        return KalDispRepMgr::instance().getViewId(database(), cls);
    }
    ZyDbObjectId defaults(const ZyRxClass* representationClass)
    {
        // Goes from the class to its representation in this drawing, then to the id of the default
        // properties, which a test can open with read or edit.
        return read<KalDbDispRep>(representation(representationClass))->defaultDisplayProps();
    }
    // Draws the window with the representation alone, or with the others first (a wall's plan, so that the
    // window finds the cut plane its wall is drawn with).
    void draw(ZyDbObjectId id, const ZyRxClass* representationClass, KalStreamHosk& stream,
              const std::vector<const ZyRxClass*>& others = {})
    {
        std::vector<ZyDbObjectId> set;
        for (const ZyRxClass* other : others)
            set.push_back(representation(other));
        // The window's representation goes last, after those it depends on: with a wall's plan as
        // the only other, the set is the wall's plan, then the window's.
        set.push_back(representation(representationClass));
        // Pushed for this one draw and popped below, so the same stream can be used again with
        // another set.
        stream.pushViewSet(set);
        const auto entity = read<KalDbWindow>(id);
        stream.stream(entity.object(), true);
        stream.popViewSet();
    }
};
