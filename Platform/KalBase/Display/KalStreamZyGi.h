// The stream that feeds the host's graphics: what the representations draw reaches the draw context's sink
// in world coordinates with the stream's properties, the block path and the component name. It alone has a
// viewport-draw context, shows editor symbols and takes component names. Its view direction is the
// viewport's, and both its regeneration types start as the context's.
#pragma once

#include "Display/KalStreamHosk.h"

class ZyGiDrawContext;

class KalStreamZyGi : public KalStreamHosk {
public:
    ZYRX_DECLARE_MEMBERS(KalStreamZyGi);

    // The context is not owned and outlives the stream. Its model transform, block path and properties are
    // where the stream's own begin.
    KalStreamZyGi(ZyGiDrawContext& context, ZyDbDatabase* database = nullptr);

    ZyGiDrawContext& viewportDrawContext() const { return *m_context; }

    void streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end) override;
    void streamWcs(const ZyGiArc& arc) override;
    void streamWcs(const Moldex::Body& body) override;
    // One shell per colour: the faces without an entry under the current properties, then each colour's
    // faces under its component.
    void streamWcs(const Moldex::Body& body, const KalStreamColorToPropsMap* colorMap) override;
    void streamWcs(const ZyGiShell& shell) override;
    void streamWcs(const ZyGiText& text) override;
    void streamWcs(const ZyGiHatch& hatch) override;

    bool isDragging() const override;
    bool regenAbort() const override;
    bool streamEditorSymbolsAndMarkers() const override;
    bool streamAcceptsComponentAndStyleInfo() const override;
    double deviationForFacets() const override;

private:
    // The stream's properties with the context's block path in front of the stream's own.
    ZyGiProperties sinkProperties() const;

    ZyGiDrawContext* m_context;
};

namespace Kal {

// The block references through which the viewport draws the entity now being drawn, outermost first: those of
// the stream's viewport-draw context, then those the stream itself went through. False, with the path left
// alone, for a null stream or one that does not draw through a viewport.
bool getBlockRefPathFromEntityVPortDraw(const KalStreamHosk* stream, std::vector<ZyDbObjectId>& path);

} // namespace Kal
