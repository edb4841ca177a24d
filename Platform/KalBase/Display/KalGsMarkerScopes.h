// Scopes that tag what is drawn inside them, so that a picked primitive leads back to the piece of the object
// it shows: the material of a display component, a custom block, markers that the drawing code chose itself,
// and a branch of the object's pieces. Scopes nest; each primitive carries the tags of every scope open around
// it, outermost first (ZyGiProperties::markerTags), and a scope takes its tag, and any left above it, away
// when it ends.
#pragma once

#include "ZyGiTypes.h"

#include <cstddef>
#include <cstdint>

class KalDbDispRep;
class KalDispMaterialInfo;
class KalStreamHosk;

// The kinds of tag, as the primitives carry them.
enum class KalGsMarkerTagKind : std::int32_t {
    kMaterialComponent = 1,
    kCustomBlock = 2,
    kCustomOverride = 3,
    kBranch = 4,
};

class KalGsMarkerScope {
public:
    ~KalGsMarkerScope();
    KalGsMarkerScope(const KalGsMarkerScope&) = delete;
    KalGsMarkerScope& operator=(const KalGsMarkerScope&) = delete;

protected:
    KalGsMarkerScope(KalStreamHosk& stream, const ZyGiMarkerTag& tag);

private:
    KalStreamHosk& m_stream;
    std::size_t m_depth;
};

// The material information of the component drawn inside, with the representation that draws it: the tag
// names the representation, the style, the component and the place of the material, and says whether an
// override replaced it. Without information only the representation is named.
class KalGsMarkerMaterialCompDispInfo : public KalGsMarkerScope {
public:
    KalGsMarkerMaterialCompDispInfo(KalStreamHosk& stream, const KalDbDispRep* representation,
                                    const KalDispMaterialInfo* materialInfo);
};

// Custom blocks drawn inside; `flag` is the caller's, carried with the tag.
class KalGsMarkerPushPopCustomBlockInfo : public KalGsMarkerScope {
public:
    KalGsMarkerPushPopCustomBlockInfo(KalStreamHosk& stream, bool flag);
};

// The markers pushed inside are the drawing code's own, not numbered for it.
class KalGsMarkerPushPopCustomOverrideInfoNode : public KalGsMarkerScope {
public:
    explicit KalGsMarkerPushPopCustomOverrideInfoNode(KalStreamHosk& stream);
};

// A branch of the object's pieces; `flag` is the caller's, carried with the tag.
class KalGsMarkerPushPopBranchInfoNode : public KalGsMarkerScope {
public:
    KalGsMarkerPushPopBranchInfoNode(KalStreamHosk& stream, bool flag);
};

// Whether display properties list their custom blocks among their components, which only the building of a
// marker map asks for; off by default.
class KalGsMarkerInfoMap {
public:
    static bool collectCustomBlockComponents();
    static void setCollectCustomBlockComponents(bool collect);
};
