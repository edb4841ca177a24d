// The base of every draw stream. Display is also the geometry query: graphics, extents, curves and bodies all
// run the same representations, each into a subclass of this stream, with no screen.
//
// A stream call maps model geometry by the current transform to world coordinates and hands it to a virtual
// streamWcs. By default arcs, point lists and body edges reduce to streamWcs of two points, so a subclass that
// overrides only that one sees everything. Every argument may change as soon as a call returns, so a stream
// copies what it keeps.
//
// All draw state lives in the stream: the stacks below and the state of the entity being drawn. Draws nest, on
// this stream or another, even for the same entity inside its own preDraw.
#pragma once

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"
#include "ZyGiPrimitives.h"
#include "ZyGiTypes.h"

#include "Display/KalGiSharable.h"

#include "ZyDbObjectId.h"
#include "ZyRxObject.h"
#include "ZyRxRegistration.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class KalDbDispRep;
class KalDispCompEnt;
class KalDispCompPushPopData;
class KalStreamColorToPropsMap;
class KalGiSharable;
class KalGeProfile;
class KalGeSegment2d;
class KalImpMaskProfile;
class KalStreamMask;
class ZyDbBlockReference;
class ZyDbDatabase;
class ZyDbEntity;
class ZyGeCurve2d;
class ZyGeCurve3d;
class ZyDbLayerTableRecord;

namespace Moldex {
class Body;
class Face;
} // namespace Moldex

// How a point list is meant; it never changes the geometry.
enum class KalPointListType : std::int32_t {
    kOutline = 0,
    kLines = 1,
    kFace = 4,
};

class KalStreamHosk : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamHosk);

    // The drawing is the one whose entities are drawn; without one, each entity's own drawing is used.
    explicit KalStreamHosk(ZyDbDatabase* database = nullptr);
    ~KalStreamHosk() override;
    KalStreamHosk(const KalStreamHosk&) = delete;
    KalStreamHosk& operator=(const KalStreamHosk&) = delete;

    ZyDbDatabase* database() const { return m_database; }
    void setDatabase(ZyDbDatabase* database) { m_database = database; }

    // Geometry in the current coordinates.
    void stream(const ZyGePoint3d& start, const ZyGePoint3d& end);
    void stream(std::span<const ZyGePoint3d> points, bool closed, KalPointListType type = KalPointListType::kLines,
                const ZyGeVector3d& normal = ZyGeVector3d(0.0, 0.0, 1.0));
    void stream(const ZyGiArc& arc);
    void stream(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius);
    // A curve of the host's geometry: lines and circular arcs as they are, a chain curve by curve, any other
    // curve by chords within deviationForFacets. A 2D curve, and a profile segment, lie in the XY plane.
    void stream(const ZyGeCurve3d& curve);
    void stream(const ZyGeCurve2d& curve);
    void stream(const KalGeSegment2d& segment);
    void stream(const Moldex::Body& body);
    // A body whose faces carry colours: the faces of each colour that the map names are drawn under that
    // colour's component, and hidden with it; the other faces with the current properties. Without a map, or
    // with an empty one, the same as the body alone.
    void stream(const Moldex::Body& body, const KalStreamColorToPropsMap* colorMap);
    // A polyhedral surface; under masks only its shown edges are drawn, clipped like lines.
    void stream(const ZyGiShell& shell);
    void streamText(const ZyGiText& text);
    // A hatch whose loops are in the current coordinates; the stack alone places it.
    void streamHatch(const ZyGiHatch& hatch);
    // A hatch of one loop of points with bulges (tan of a quarter of each edge's sweep) in the current entity's
    // own coordinates: its coordinate system is applied on top of the stack.
    void streamHatch(std::span<const ZyGePoint3d> points, std::span<const double> bulges,
                     const ZyGiHatchPattern& pattern);
    // A hatch of a profile's rings in the current coordinates; the stack alone places it. The pattern starts
    // at the origin given, in the current coordinates too.
    void streamHatch(const KalGeProfile& profile, const ZyGiHatchPattern& pattern,
                     const ZyGePoint3d& patternOrigin = ZyGePoint3d::kOrigin);
    // The same under a component, which this call pushes itself: nothing is drawn when it is hidden.
    void streamByMaterialHatch(const KalDispCompEnt* component, const KalGeProfile& profile,
                               const ZyGiHatchPattern& pattern,
                               const ZyGePoint3d& patternOrigin = ZyGePoint3d::kOrigin);
    // The same from a representation's push data: a hatch drawn by material fills with the pattern of the
    // material's hatch, any other with that of the pushed component (a solid fill for a component that is no
    // hatch).
    void streamByMaterialHatch(const KalDispCompPushPopData& data, const KalGeProfile& profile,
                               const ZyGePoint3d& patternOrigin = ZyGePoint3d::kOrigin);
    // The pattern that the hatch of the push data fills with.
    static ZyGiHatchPattern hatchPatternOf(const KalDispCompPushPopData& data);

    // Draws an entity through the representations that the current view set holds for it (a host entity draws
    // itself). True for pushEntityProperties pushes the entity's own properties; false keeps the current ones.
    // The entity becomes current either way. Every stack comes back to its depth, also after an exception.
    virtual void stream(const ZyDbEntity* entity, bool pushEntityProperties);
    // Draws a block reference's block with its placement and itself on the block path pushed; a reference to
    // a block that is already being drawn is not entered.
    virtual void streamBlock(const ZyDbBlockReference* reference, bool pushEntityProperties);

    // World geometry, after transform and masks. The defaults reduce everything to two-point streamWcs, which
    // draws nothing.
    virtual void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end);
    virtual void streamWcs(const ZyGiArc& arc);
    virtual void streamWcs(const Moldex::Body& body);
    // A world body with its colour map. By default each face's edges go out under its colour's component, each
    // edge once, with the first shown face met; streams that keep bodies whole take the body and leave the map.
    virtual void streamWcs(const Moldex::Body& body, const KalStreamColorToPropsMap* colorMap);
    // By default the edges that the shell shows, each once per face that has it.
    virtual void streamWcs(const ZyGiShell& shell);
    virtual void streamWcs(const ZyGiText& text);
    virtual void streamWcs(const ZyGiHatch& hatch);

    // Transforms. A later push acts first: pushing M, S, T places geometry by M·S·T.
    void pushXform(const ZyGeMatrix3d& transform);
    bool popXform();
    const ZyGeMatrix3d& currentXform() const { return m_transforms.back(); }
    ZyGeMatrix3d inverseXform() const;
    // The current transform as it stood when the current entity's stream call began; a bare pushEnt leaves it.
    const ZyGeMatrix3d& insertionXform() const { return m_insertionXform; }

    // The entity stack; the top is the current entity.
    void pushEnt(const ZyDbEntity* entity);
    bool popEnt();
    const ZyDbEntity* ent() const { return m_entities.empty() ? nullptr : m_entities.back().entity; }

    // View sets: a display set of the drawing, or the ids of representations in set order. Without one, an
    // entity is drawn with the set that the pushed configuration, else the current viewport's, resolves for
    // the view direction.
    void pushViewSet(ZyDbObjectId viewSet);
    void pushViewSet(std::vector<ZyDbObjectId> representations);
    bool popViewSet();
    bool hasViewSet() const { return !m_viewSets.empty(); }
    // The pushed display set, or null (also when a list of representations was pushed).
    ZyDbObjectId viewSet() const { return m_viewSets.empty() ? ZyDbObjectId::kNull : m_viewSets.back().set; }
    // The pushed configuration, null unless one was pushed.
    void pushViewConfig(ZyDbObjectId configuration);
    bool popViewConfig();
    ZyDbObjectId viewConfig() const { return m_viewConfigs.empty() ? ZyDbObjectId::kNull : m_viewConfigs.back(); }
    // A configuration's view parameters are the configuration itself: its heights and the sets it resolves for
    // each view direction. These are the configuration push under the name its callers use.
    void pushViewParams(ZyDbObjectId configuration) { pushViewConfig(configuration); }
    bool popViewParams() { return popViewConfig(); }
    // The representation drawing now, or null.
    const KalDbDispRep* viewRep() const { return m_representations.empty() ? nullptr : m_representations.back(); }
    // The direction from the model at the viewer.
    const ZyGeVector3d& viewDir() const { return m_viewDirection; }
    void setViewDir(const ZyGeVector3d& direction);

    // Masks, fixed in the coordinates current at their push; later transforms leave them where they are, and
    // masks and transforms are popped in any order. All masks on the stack apply to all kinds of geometry: they
    // cut lines, arcs (as chords) and shells' edges, cut hatches in their planes, and hide a text whose insertion
    // point they hide; a mask body also takes itself away from the bodies drawn. The stream keeps a copy.
    void pushMaskProfile(const KalImpMaskProfile& profile);
    bool popMaskProfile();
    void pushMaskBody(const Moldex::Body& body);
    bool popMaskBody();
    bool hasMasks() const { return !m_masks.empty(); }

    // The coordinate system of the piece of the entity being drawn, which places its pattern: a hatch drawn
    // while one is pushed lays its pattern out from that system's origin (its pattern origin taken in the
    // system) with the pattern's angles measured from the system's x axis, turned into the hatch's plane. It
    // moves no geometry. Like a mask, it is fixed in the coordinates current at its push.
    void pushSubObjectCoordSystem(const ZyGeMatrix3d& coordSystem);
    bool popSubObjectCoordSystem();
    // The top system in world coordinates, or none.
    std::optional<ZyGeMatrix3d> subObjectCoordSystem() const;

    // Which faces of the bodies drawn give no edges of their own, as bits: kDiscardHiddenFaces drops the faces
    // with the modeler's hidden flag (those extruded from invisible segments among them), kDiscardMitreFaces
    // those with the mitre material mark. Such a face still covers what lies behind it, and an edge it shares
    // with a shown face stays, so a mitred corner keeps its line. Graphics only: collected bodies, slices and
    // extents ignore it. An entity draw restores the mask it began with.
    static constexpr std::uint32_t kDiscardHiddenFaces = 3;
    static constexpr std::uint32_t kDiscardMitreFaces = 48;
    void setDiscardedEdgeFaceMask(std::uint32_t mask) { m_discardedEdgeFaceMask = mask; }
    std::uint32_t discardedEdgeFaceMask() const { return m_discardedEdgeFaceMask; }
    // Whether the mask drops the face's own edges.
    bool discardsEdgesOf(const Moldex::Face& face) const;

    // Selection markers; 0 means none.
    void pushGsMarker(std::int64_t marker);
    bool popGsMarker();
    std::int64_t gsMarker() const { return m_markers.empty() ? 0 : m_markers.back(); }
    // The tags of the marker scopes open now, outermost first (see KalGsMarkerScopes.h); what is drawn carries
    // them. Popping to a depth takes away every tag above it, never below the depth the current draw began at.
    void pushGsMarkerTag(const ZyGiMarkerTag& tag);
    void popGsMarkerTagsTo(std::size_t depth);
    const std::vector<ZyGiMarkerTag>& gsMarkerTags() const { return m_markerTags; }

    // Properties. Every form pushes on one stack and a pop ignores its argument. pushProperties of an entity
    // answers false and pushes nothing for an invisible entity or one on a filtered layer; the caller then does
    // not pop.
    virtual bool pushProperties(const ZyGiProperties& properties);
    virtual bool pushProperties(const ZyDbEntity* entity);
    virtual void pushLayer(ZyDbObjectId layer);
    virtual void pushColor(const ZyGiColor& color);
    virtual void pushLinetype(const std::string& name);
    virtual void pushLineTypeScale(double scale);
    virtual void pushLineWeight(std::int32_t weight);
    virtual void pushFillType(ZyGiFillType fill);
    bool popProperties();
    // A component's appearance on top of the current properties, with its name when the stream takes
    // component names. False, with nothing pushed, for a null, invisible or inapplicable component or one on
    // a filtered layer; the caller then does not pop. Popped by popProperties or popDisplayProps.
    bool pushDisplayProps(const KalDispCompEnt* component, const std::string& componentName = {});
    // The same from a representation's push data. A piece is drawn by material when both by-material switches
    // of its component are on and the data names a material and a kind (KalByMaterial::Type): it then takes
    // the appearance of the material's component of that kind, unless that component is inherited or the
    // material does not open, and is drawn only when the material's component is shown as well as its own.
    bool pushDisplayProps(const KalDispCompPushPopData& data);
    bool popDisplayProps() { return popProperties(); }
    // Whether what is drawn under the component shows: the test of pushDisplayProps, without the push.
    bool isVisible(const KalDispCompEnt* component) const;
    // The properties on top, with the current entity, block path and marker.
    ZyGiProperties properties() const;

    // The block references through which the current entity is drawn, outermost first.
    const std::vector<ZyDbObjectId>& blockRefPath() const { return m_blockPath; }
    // The blocks being drawn, outermost first: those another stream handed over, then this one's own. A
    // reference to a block on the stack is not entered, so that no block draws itself.
    std::vector<ZyDbObjectId> blockRefStack() const;
    // Takes over the other stream's block stack, for a draw of its blocks on this stream in the middle of the
    // other's.
    void appendBlockRefStack(const KalStreamHosk& other);

    // Layers that are frozen or off hide their entities unless the filter is switched off.
    bool filterFrozenLayers() const { return m_filterFrozenLayers; }
    void setFilterFrozenLayers(bool filter) { m_filterFrozenLayers = filter; }
    bool filterOffLayers() const { return m_filterOffLayers; }
    void setFilterOffLayers(bool filter) { m_filterOffLayers = filter; }

    // What the draw is for, and what the viewport's draw is for: settable, 2 (the standard display) by default.
    // Some values ask for no graphics or no clipping, so no stream starts with them.
    ZyGiRegenType regenType() const { return m_regenType; }
    void setRegenType(ZyGiRegenType type) { m_regenType = type; }
    ZyGiRegenType viewportRegenType() const { return m_viewportRegenType; }
    void setViewportRegenType(ZyGiRegenType type) { m_viewportRegenType = type; }

    // Queries, false by default.
    virtual bool isDragging() const;
    virtual bool regenAbort() const;
    // Whether the stream wants a section made live where the view cuts bodies, surfaces hatched (and their
    // faces that look away culled from the hatching), and host solids turned into the modeler's bodies.
    virtual bool liveSectionRequired() const;
    virtual bool applySurfaceHatching() const;
    virtual bool backfaceCullSurfaceHatching() const;
    virtual bool convert3dSolidsToBodies() const;
    virtual bool streamEditorSymbolsAndMarkers() const;
    virtual bool streamAcceptsComponentAndStyleInfo() const;
    // The chord deviation for curves that must become lines, in drawing units.
    virtual double deviationForFacets() const;

    // Geometry sharing, off by default. While it is on, every draw records the variables of the sharables that
    // its representation hands out: the whole representation's after a successful preDraw, and a component's
    // at each pushSharableDisplayProps. Graphics are never reused between entities.
    bool isGeometryShareEnabled() const { return m_geometryShareEnabled; }
    void setGeometryShareEnabled(bool enabled) { m_geometryShareEnabled = enabled; }
    struct SharedPiece {
        // The entity drawn, and the sharable's class and name.
        ZyDbObjectId entity;
        const ZyRxClass* sharableClass = nullptr;
        std::wstring name;
        std::int32_t shareMethod = 0;
        KalGiSharableVarCollection variables;
        std::vector<ZyDbObjectId> dependentObjects;
        // The view the graphics were drawn in, as far as the sharable says they depend on it: the viewport's
        // display configuration, the view direction and the display set; null or empty where they do not.
        ZyDbObjectId viewConfig;
        std::optional<ZyGeVector3d> viewDirection;
        ZyDbObjectId viewSet;
    };
    const std::vector<SharedPiece>& sharedPieces() const { return m_sharedPieces; }
    // Records the sharable's variables for the current entity.
    void recordSharable(const KalGiSharable& sharable);

    // The component name that goes with what is drawn; only a stream that accepts component information
    // keeps it.
    void setComponentName(const std::string& name);
    const std::string& componentName() const { return m_componentName; }
    // The name of the style the current entity is drawn with, for what it draws from now until it is popped;
    // `overridden` tells that the style stands in for the entity's own. Only a stream that accepts style
    // information keeps it, and only while an entity is pushed.
    void setStyleName(const std::wstring& name, bool overridden);
    // The current entity's style name; empty when none was set.
    std::wstring styleName() const;
    bool isStyleNameOverridden() const;

    // The members of a list that draw an entity of the class: those whose worksWith is the nearest ancestor of
    // the class that the list serves, in list order. Erased members are skipped.
    static std::vector<ZyDbObjectId> representationsServing(const std::vector<ZyDbObjectId>& representations,
                                                            const ZyRxClass* entityClass);

    // The depth of every stack, as an entity draw records and restores it.
    struct Depths {
        std::size_t transforms = 0;
        std::size_t entities = 0;
        std::size_t viewSets = 0;
        std::size_t markers = 0;
        std::size_t properties = 0;
        std::size_t blockPath = 0;
        std::size_t representations = 0;
        std::size_t masks = 0;
        std::size_t viewConfigs = 0;
        std::size_t markerTags = 0;
        std::size_t subObjectCoordSystems = 0;
    };
    Depths depths() const;
    // Pops every stack down to the depths; a stack already lower stays as it is.
    void restoreDepths(const Depths& depths);

    // The representations that draw the entity now: those of the top view set that work with its class. Public,
    // so that a representation can find how a neighbour (an opening's wall) is drawn in the same view.
    virtual std::vector<ZyDbObjectId> representationsFor(const ZyDbEntity& entity) const;

protected:
    // The drawing an entity is drawn in: the stream's, else the entity's own, else the working drawing.
    ZyDbDatabase* drawingFor(const ZyDbEntity* entity) const;
    // The display set that the pushed configuration, else the current viewport's, resolves now.
    ZyDbObjectId resolvedViewSet(const ZyDbEntity& entity) const;
    // Told after each push of a view set; outermost when no other was on the stack.
    virtual void viewSetPushed(bool outermost);
    // What a host entity, which has no representations, is drawn with.
    void streamHostEntity(const ZyDbEntity& entity);
    // The transform beneath every push, for a stream that starts inside another draw: that draw's placement
    // of what it draws. Only before anything is pushed.
    void setBaseXform(const ZyGeMatrix3d& transform);

private:
    class DrawScope;
    // Pushes the appearance of the component, whose visibility the caller has checked; false, with nothing
    // pushed, for a component on a filtered layer.
    bool pushAppearance(const KalDispCompEnt& appearance, const std::string& componentName);
    // Whether the layer filters hide what lies on the layer.
    bool filtersLayer(const ZyDbLayerTableRecord& layer) const;
    void drawWithRepresentation(const ZyDbEntity& entity, ZyDbObjectId representation);
    void pushResolved(const ZyGiProperties& properties);
    bool transformIsSimilarity() const;
    void streamTessellatedArc(const ZyGiArc& arc);
    // The body's drawn edges, grouped by their faces' colours, each group under its colour's component.
    void streamColoredEdges(const Moldex::Body& body, const KalStreamColorToPropsMap& colorMap,
                            const std::function<void(const ZyGePoint3d&, const ZyGePoint3d&)>& line);
    // Hands the pieces of a world segment that no mask hides to streamWcs.
    void streamClipped(const ZyGePoint3d& start, const ZyGePoint3d& end);

    ZyDbDatabase* m_database;
    std::vector<ZyGeMatrix3d> m_transforms;
    ZyGeMatrix3d m_insertionXform;
    struct EntityEntry {
        const ZyDbEntity* entity = nullptr;
        std::wstring styleName;
        bool styleOverridden = false;
    };
    std::vector<EntityEntry> m_entities;
    struct ViewSetEntry {
        ZyDbObjectId set;
        std::vector<ZyDbObjectId> representations;
    };
    std::vector<ViewSetEntry> m_viewSets;
    std::vector<ZyDbObjectId> m_viewConfigs;
    std::vector<const KalDbDispRep*> m_representations;
    std::vector<std::int64_t> m_markers;
    std::vector<ZyGiMarkerTag> m_markerTags;
    std::vector<ZyGiProperties> m_properties;
    std::vector<ZyDbObjectId> m_blockPath;
    // The block of each reference on the path, and the blocks of the streams this one's draw is nested in.
    std::vector<ZyDbObjectId> m_blockRecords;
    std::vector<ZyDbObjectId> m_enclosingBlockRecords;
    std::vector<std::unique_ptr<KalStreamMask>> m_masks;
    std::vector<ZyGeMatrix3d> m_subObjectCoordSystems;
    // Pops below these depths are ignored: they belong to the draw that encloses the current one.
    Depths m_floor;
    ZyGeVector3d m_viewDirection{0.0, 0.0, 1.0};
    std::string m_componentName;
    bool m_geometryShareEnabled = false;
    ZyGiRegenType m_regenType = kZyGiStandardDisplay;
    ZyGiRegenType m_viewportRegenType = kZyGiStandardDisplay;
    std::vector<SharedPiece> m_sharedPieces;
    bool m_filterFrozenLayers = true;
    bool m_filterOffLayers = true;
    std::uint32_t m_discardedEdgeFaceMask = 0;
};
