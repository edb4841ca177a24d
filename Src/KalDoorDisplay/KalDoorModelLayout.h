// Where the door types of the model and elevation views put their leaves. Each of the 21 types is a small
// function that says what the whole door draws (frame, stop, the plan swings of its swinging leaves) and gives
// one row per leaf: which part of the panel it is, where it stands at the door's opening percent (turned about
// its hinge, slid, folded, lifted or revolved) and which elevation symbol it carries.
//
// Door coordinates: x along the wall from the outer edge of the left jamb, y through the wall from the frame's
// back face (0) to its front face (frame depth), z up from the door's bottom. A closed leaf lies at y from
// -thickness to 0 with its left edge at leafX; its transform moves it to where it is drawn. 100 percent open is
// 180 degrees of swing; a revolving door makes a full turn.
#pragma once

#include "KalUtilities/KalArch.h"

#include "ZyGeMatrix3d.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace KalDoorModelLayout {

// The edge of a leaf's outline at which its hinge lies, or at which its arrow starts.
enum HingeLoc : std::int32_t {
    kHingeLeft = 0,
    kHingeRight = 1,
};

enum class Symbol : std::int32_t {
    kNone,
    kChevron,
    kArrow,
};

// The sizes of one draw, in drawing units; the open percent in percent.
struct Quantities {
    double width = 0.0; // of the opening inside the frame
    double height = 0.0;
    double thickness = 0.0;  // of the panel
    double frameWidth = 0.0; // as the door gives it; a negative one draws no jambs
    double frameDepth = 0.0;
    double stopDepth = 0.0;
    double openPercent = 0.0;
    double leafWidth = 0.0; // of the right leaf of the uneven types
    double tolerance = 0.0; // below which a size or an offset counts as none
};

// One call of the plan swing drawing: an arc of the radius about the left jamb, placed by the leaf transform
// and repeated in the mirrors.
struct Swing {
    ZyGeMatrix3d leafTransform;
    std::optional<ZyGeMatrix3d> mirrorX;
    std::optional<ZyGeMatrix3d> mirrorY;
    bool combinedMirrorOnly = false;
    double radius = 0.0;
};

struct Leaf {
    int index = 1;              // within the door, from 1
    bool wholeShape = false;    // the whole outline, not a slice of the width
    double startFraction = 0.0; // of the width, for a slice
    double endFraction = 1.0;
    double leafX = 0.0; // of the closed leaf's left edge
    double leafWidth = 0.0;
    ZyGeMatrix3d transform;
    Symbol symbol = Symbol::kNone;
    HingeLoc hinge = kHingeLeft;
    double arrowFraction = 0.0; // of the outline's width
};

struct Door {
    // The type whose geometry is drawn: an uneven door whose leaves cannot both be drawn falls back on its
    // one-leaf type, a custom type is a single door.
    KalArch::DoorType drawnAs = KalArch::kDoorSingle;
    bool frame = true;
    bool stop = false;
    // The depth that the stop is drawn with in place of the style's, while it draws.
    std::optional<double> stopDepth;
    // The leaves come from a plain rectangle unless the door has a custom shape.
    bool pocketLeaves = false;
    // The panel is lifted and cut off at the head; its joints are drawn as section lines.
    bool overhead = false;
    // The door's placement: the leaves' common transform before each one's own motion.
    ZyGeMatrix3d placement;
    std::vector<Swing> swings;
    std::vector<Leaf> leaves;
};

// The layout of a door of the type; a type outside 0 to 20 draws nothing.
Door layout(KalArch::DoorType type, const Quantities& quantities);

// The rise of the overhead door's panel, and the heights of its section joints from it up to the head.
double overheadLift(const Quantities& quantities);
std::vector<double> overheadJointHeights(const Quantities& quantities);

} // namespace KalDoorModelLayout
