// What the window model and elevation tests draw into: a stream that keeps every body and line with the display
// component it was drawn under, a scene that draws a window with one representation, and a corner window on two
// cleaned-up walls.
#pragma once

#include "../KalWindowDisplay/KalWindowDisplayScene.h"

#include "KalWindowDisplay/KalDbDispRepWindowElev.h"
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

#include "App/QuintorApp.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Tests lay out walls and windows in a ModelScene and call model() or elevation(), which return a
// recorder already filled by the entity's drawing. They pick bodies out of it by component with
// of(), look for edges with hasLine() and measure a body with expectSpan(). Component, color and
// marker tags are read from the stream's state at the moment of each streamWcs() call. CornerScene
// builds its walls and window in its constructor, in an order its later steps depend on.
constexpr double kNear = 1e-6;

struct Solid {
    std::string component;
    Moldex::Body body;
    std::vector<ZyGiMarkerTag> tags;
    ZyGiColor color;
};

class KalSolidRecorder : public KalStreamHosk {
public:
    explicit KalSolidRecorder(ZyDbDatabase* database, bool dragging = false)
        : KalStreamHosk(database), m_dragging(dragging)
    {
    }
    void streamWcs(const Moldex::Body& body) override
    {
        // Empty bodies are dropped, so the size of solids or of an of() result counts only bodies
        // with geometry.
        if (!body.isEmpty())
            solids.push_back({properties().componentName, body, gsMarkerTags(), properties().color});
    }
    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override
    {
        lines.push_back({start, end, properties().componentName, gsMarkerTags()});
    }
    using KalStreamHosk::streamWcs;
    bool streamAcceptsComponentAndStyleInfo() const override { return true; }
    bool isDragging() const override { return m_dragging; }

    // Takes the string id of the component's name and returns the matching bodies in drawing
    // order. The pointers lead into solids, so they go stale when the recorder draws again or is
    // destroyed.
    std::vector<const Solid*> of(int name) const
    {
        const std::wstring wide = KalRmCString(GetQuintorAppName(), name).str();
        // Narrows character by character, which keeps an ASCII name intact for the comparison.
        const std::string component(wide.begin(), wide.end());
        std::vector<const Solid*> found;
        for (const Solid& solid : solids)
            if (solid.component == component)
                found.push_back(&solid);
        return found;
    }

    // Whether a line joins the two points, either way round.
    bool hasLine(const ZyGePoint3d& from, const ZyGePoint3d& to) const
    {
        // The same 1e-6 serves as vector and point tolerance, so ends that differ by rounding
        // still match.
        const ZyGeTol tolerance(kNear, kNear);
        for (const KalDrawnLines::Line& line : lines)
            if ((line.start.isEqualTo(from, tolerance) && line.end.isEqualTo(to, tolerance)) ||
                (line.start.isEqualTo(to, tolerance) && line.end.isEqualTo(from, tolerance)))
                return true;
        return false;
    }

    std::vector<Solid> solids;
    std::vector<KalDrawnLines::Line> lines;

private:
    bool m_dragging;
};

struct ModelScene : KalWindowDisplayScene {
    ZyDbObjectId typed(KalArch::WindowType type, const wchar_t* name)
    {
        KalWindowStyleSizes sizes;
        sizes.type = type;
        return style(sizes, name);
    }
    // The caller owns the recorder and must hold it in a variable while using pointers from of();
    // calling of() on the returned temporary leaves them dangling.
    std::unique_ptr<KalSolidRecorder> drawn(ZyDbObjectId id, const ZyRxClass* representationClass,
                                            bool dragging = false)
    {
        auto recorder = std::make_unique<KalSolidRecorder>(database(), dragging);
        draw(id, representationClass, *recorder);
        return recorder;
    }
    std::unique_ptr<KalSolidRecorder> model(ZyDbObjectId id, bool dragging = false)
    {
        return drawn(id, KalDbDispRepWindowModel::desc(), dragging);
    }
    std::unique_ptr<KalSolidRecorder> elevation(ZyDbObjectId id) { return drawn(id, KalDbDispRepWindowElev::desc()); }
};

// Compares the body's bounding interval along one axis. With kZ, 24 and 84, a box standing on 24
// and 60 high passes, since 24 + 60 = 84.
inline void expectSpan(const Moldex::Body& body, int axis, double from, double to)
{
    const Moldex::Interval3d box = body.interval();
    EXPECT_NEAR(box.lower[axis], from, kNear);
    EXPECT_NEAR(box.upper[axis], to, kNear);
}

constexpr int kX = 0;
constexpr int kY = 1;
constexpr int kZ = 2;

// Centre-justified walls (0, 0)-(100, 0) and (100, 0)-(100, 100), 6 wide and 96 high, cleaned up with each
// other in model space, and a butt-glazed corner picture window of rough sizes 60 high at sill 24 placed on
// their corner with legs 18 and 18.
struct CornerScene : ModelScene {
    CornerScene()
    {
        // Set ahead of the first wall() call, so that the walls and the window all land in model
        // space.
        inModelSpace = true;
        first = wall(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0), 96.0);
        second = wall(ZyGePoint3d(100, 0, 0), ZyGePoint3d(100, 100, 0), 96.0);
        KalWindowStyleSizes sizes;
        // As deep as the walls are wide.
        sizes.frameDepth = 6.0;
        const ZyDbObjectId styleId = style(sizes, L"Corner");
        edit<KalDbWindowStyle>(styleId,
                               [](KalDbWindowStyle& made) { EXPECT_EQ(made.setButtGlazingAtCorner(true), Hosk::eOk); });
        corner = window(styleId, 0.0, 20.0, 60.0);
        anchor(corner, first, 60.0, 24.0);
        edit<KalDbWindow>(corner, [](KalDbWindow& made) {
            EXPECT_EQ(made.setStoringRoughDimensions(true), Hosk::eOk);
            made.setCornerWindowFlag(true);
            EXPECT_EQ(made.setCornerWindowLegWidths(18.0, 18.0), Hosk::eOk);
            // The first wall ends at (100, 0), where the second begins, so the corner lies at the
            // end of the window's wall.
            made.setIsCornerAtWallStart(false);
        });
        // Comes last, once the flag, leg widths and wall end it builds from are set.
        edit<KalDbWindow>(corner, [](KalDbWindow& made) { EXPECT_TRUE(made.regenerateCornerWindow()); });
    }
    ZyDbObjectId first;
    ZyDbObjectId second;
    ZyDbObjectId corner;
};
