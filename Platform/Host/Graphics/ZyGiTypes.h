// The small values that every part of the graphics interface shares: identifiers, edge visibility, colours,
// line types and the resolved properties that travel with each primitive.
//
// The graphics layer lies below the drawing database, so it knows nothing of objects: an entity, a layer or a
// block reference is an opaque 64-bit value, and a block path is the list of block references through which an
// entity is being drawn, outermost first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

using ZyGiObjectId = std::uint64_t;
inline constexpr ZyGiObjectId kZyGiNullId = 0;
using ZyGiBlockPath = std::vector<ZyGiObjectId>;

// How an edge of a shell is shown. A silhouette edge is drawn only where the shell turns away from the viewer,
// which is how the facets of one curved surface keep their seams out of the picture.
enum ZyGiVisibility : std::uint8_t {
    kZyGiInvisible = 0,
    kZyGiVisible = 1,
    kZyGiSilhouette = 2,
};

// Whether polygons are filled or only outlined.
enum ZyGiFillType : std::uint8_t {
    kZyGiFillNever = 0,
    kZyGiFillAlways = 1,
};

// A colour as it is finally shown, already resolved from by-layer and by-block.
struct ZyGiColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    bool operator==(const ZyGiColor&) const = default;
};

// A resolved line type. Each dash length is in drawing units before the line-type scale: positive draws,
// negative leaves a gap, zero is a dot. No dashes means a continuous line.
struct ZyGiLineType {
    std::string name;
    std::vector<double> dashes;

    bool isContinuous() const { return dashes.empty(); }
    bool operator==(const ZyGiLineType&) const = default;
};

// The entity being drawn, as far as a picture needs to know it: its id, its class name and its handle, which
// the database prints in hexadecimal.
struct ZyGiEntityInfo {
    ZyGiObjectId id = kZyGiNullId;
    std::string className;
    std::uint64_t handle = 0;

    bool operator==(const ZyGiEntityInfo&) const = default;
};

// Line weights are in hundredths of a millimetre on paper, the way drawings store them.
inline constexpr std::int32_t kZyGiDefaultLineWeight = 25;

// Everything that decides how a primitive looks and where it came from, with nothing left "by layer".
// What a scope of the drawing code says of the primitives drawn inside it, so that a picked primitive leads
// back to the piece of the object it shows. The graphics keep the tags in the order the scopes were opened and
// read nothing into them: the kinds and what the fields hold are the drawing code's.
struct ZyGiMarkerTag {
    std::int32_t kind = 0;
    ZyGiObjectId object = kZyGiNullId;
    ZyGiObjectId style = kZyGiNullId;
    std::int32_t component = 0;
    std::int32_t location = 0;
    bool flag = false;

    bool operator==(const ZyGiMarkerTag&) const = default;
};

struct ZyGiProperties {
    ZyGiColor color;
    std::int32_t lineWeight = kZyGiDefaultLineWeight;
    ZyGiLineType lineType;
    double lineTypeScale = 1.0;
    ZyGiFillType fillType = kZyGiFillNever;
    ZyGiObjectId layer = kZyGiNullId;
    std::string layerName;
    std::string componentName;
    // The style of the object drawn, where the object names one.
    std::string styleName;
    std::string material;
    // The selection marker that the drawing code pushed; 0 means none.
    std::int64_t marker = 0;
    // The tags of the scopes open around the primitive, outermost first.
    std::vector<ZyGiMarkerTag> markerTags;
    ZyGiEntityInfo entity;
    ZyGiBlockPath blockPath;

    bool operator==(const ZyGiProperties&) const = default;
};

// Regeneration types. The value is settable on a draw context; the standard display is the default, because
// some draw code suppresses graphics or clipping under other types.
using ZyGiRegenType = std::int32_t;
inline constexpr ZyGiRegenType kZyGiStandardDisplay = 2;

// Render modes: wireframe by default; bodies are asked for by the second.
using ZyGiRenderMode = std::int32_t;
inline constexpr ZyGiRenderMode kZyGiRenderWireframe = 0;
inline constexpr ZyGiRenderMode kZyGiRenderBodies = 1;
