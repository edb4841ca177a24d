// What an entity draws through. The context holds the state of one draw: the viewport, the block-reference
// path, the model transform stack and the properties stack, the regeneration type, render mode and facet
// deviation, and the dragging and abort flags. Its geometry calls take model coordinates, map them by the
// current model transform and hand world geometry with the current properties to the sink.
//
// All draw state lives here and nowhere else, so draws may nest, on this context or on a new one.
#pragma once

#include "ZyGiPrimitives.h"
#include "ZyGiTypes.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"

#include <cstddef>
#include <span>
#include <vector>

class ZyGiSink;
class ZyGiViewport;

class ZyGiDrawContext {
public:
    // The chord deviation, in drawing units, used where a curve must become lines (uneven scaling).
    static constexpr double kDefaultDeviation = 0.01;

    // Neither the sink nor the viewport is owned; both outlive the context.
    ZyGiDrawContext(ZyGiSink& sink, ZyGiViewport& viewport);

    ZyGiSink& sink() const { return *m_sink; }
    ZyGiViewport& viewport() const { return *m_viewport; }

    // The model transform is the product of all pushes; a later push acts first, so pushing M, then S, then T
    // places geometry by M·S·T. A pop below the depth reached when a draw began is the caller's business:
    // restoreDepths brings every stack back.
    const ZyGeMatrix3d& modelTransform() const { return m_transforms.back(); }
    void pushModelTransform(const ZyGeMatrix3d& transform);
    // Returns false and changes nothing when only the identity is left.
    bool popModelTransform();

    // The block references through which the current entity is drawn, outermost first.
    const ZyGiBlockPath& blockPath() const { return m_blockPath; }
    void pushBlockReference(ZyGiObjectId reference);
    bool popBlockReference();

    // The properties that go with each primitive; their block path is always the context's.
    const ZyGiProperties& properties() const;
    void pushProperties(const ZyGiProperties& properties);
    bool popProperties();

    // Stack depths, recorded when a draw begins and restored when it ends, whatever happened in between.
    struct Depths {
        std::size_t transforms = 0;
        std::size_t blockPath = 0;
        std::size_t properties = 0;
    };
    Depths depths() const;
    void restoreDepths(const Depths& depths);

    ZyGiRegenType regenType() const { return m_regenType; }
    void setRegenType(ZyGiRegenType type) { m_regenType = type; }
    ZyGiRenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(ZyGiRenderMode mode) { m_renderMode = mode; }
    double deviation() const { return m_deviation; }
    // Values that are not positive are refused.
    bool setDeviation(double deviation);
    bool isDragging() const { return m_isDragging; }
    void setDragging(bool isDragging) { m_isDragging = isDragging; }
    bool regenAbort() const { return m_regenAbort; }
    void setRegenAbort(bool abort) { m_regenAbort = abort; }

    // Geometry in model coordinates. Arcs, hatches and text stay true under similarities, mirrors included;
    // under uneven scaling or shear curves become lines within the deviation.
    void line(const ZyGePoint3d& start, const ZyGePoint3d& end);
    void arc(const ZyGiArc& arc);
    void circle(const ZyGePoint3d& center, const ZyGeVector3d& normal, double radius);
    void polygon(std::span<const ZyGePoint3d> vertices);
    void shell(const ZyGiShell& shell);
    void hatch(const ZyGiHatch& hatch);
    void text(const ZyGiText& text);

private:
    bool transformIsSimilarity() const;
    void tessellatedArc(const ZyGiArc& arc);

    ZyGiSink* m_sink;
    ZyGiViewport* m_viewport;
    std::vector<ZyGeMatrix3d> m_transforms;
    ZyGiBlockPath m_blockPath;
    std::vector<ZyGiProperties> m_properties;
    // The top of the properties stack with the context's block path, rebuilt when either changes.
    mutable ZyGiProperties m_resolved;
    mutable bool m_resolvedIsStale = true;
    ZyGiRegenType m_regenType = kZyGiStandardDisplay;
    ZyGiRenderMode m_renderMode = kZyGiRenderWireframe;
    double m_deviation = kDefaultDeviation;
    bool m_isDragging = false;
    bool m_regenAbort = false;
};
