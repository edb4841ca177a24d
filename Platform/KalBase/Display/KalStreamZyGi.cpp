/*
 * Hands each primitive to the sink of a draw context, with the properties that hold at the moment
 * of the call. The constructor seeds the base stream from the context, while dragging, abort,
 * deviation and the block path are asked of the context each time, so the context must stay valid
 * as long as the stream is in use. Bodies are turned into shells first, and a shell without faces
 * is not sent.
 */
#include "Display/KalStreamZyGi.h"

#include "Display/KalStreamColorToPropsMap.h"

#include "Moldex/Face.h"

#include "ZyDbBodyShell.h"

#include "ZyGiDrawContext.h"
#include "ZyGiSink.h"
#include "ZyGiViewport.h"

ZYRX_DEFINE_MEMBERS(KalStreamZyGi, KalStreamHosk, ZyRxClassSpec::shortForm());

KalStreamZyGi::KalStreamZyGi(ZyGiDrawContext& context, ZyDbDatabase* database)
    : KalStreamHosk(database), m_context(&context)
{
    // An entity inside a block reference is drawn in the block's coordinates; the context's model transform
    // places them, so the stream's world is the context's world.
    setBaseXform(context.modelTransform());
    setViewDir(context.viewport().viewDirection());
    setRegenType(context.regenType());
    setViewportRegenType(context.regenType());
    // No pop matches this push: the context's properties stay beneath everything pushed later.
    static_cast<void>(pushProperties(context.properties()));
}

ZyGiProperties KalStreamZyGi::sinkProperties() const
{
    ZyGiProperties resolved = properties();
    // The context's references are the outer ones, so they go first: a context path of {A} and a
    // stream path of {B, C} reach the sink as {A, B, C}. Only the local copy changes, so repeated
    // calls do not lengthen the stream's own path.
    ZyGiBlockPath path = m_context->blockPath();
    path.insert(path.end(), resolved.blockPath.begin(), resolved.blockPath.end());
    resolved.blockPath = std::move(path);
    return resolved;
}

void KalStreamZyGi::streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    m_context->sink().line(start, end, sinkProperties());
}

void KalStreamZyGi::streamWcs(const ZyGiArc& arc)
{
    m_context->sink().arc(arc, sinkProperties());
}

void KalStreamZyGi::streamWcs(const Moldex::Body& body)
{
    // The per-face test is handed over only when some discard bit is set; with a zero mask the
    // shell is built without a callback for each face.
    const ZyGiShell shell =
        discardedEdgeFaceMask() == 0
            ? zydbBodyShell(body)
            : zydbBodyShell(body, [this](const Moldex::Face& face) { return discardsEdgesOf(face); });
    if (!shell.faceSizes.empty())
        m_context->sink().shell(shell, sinkProperties());
}

void KalStreamZyGi::streamWcs(const Moldex::Body& body, const KalStreamColorToPropsMap* colorMap)
{
    if (colorMap == nullptr || colorMap->isEmpty()) {
        streamWcs(body);
        return;
    }
    const ZyDbShellFaceFilter hidesEdges = [this](const Moldex::Face& face) { return discardsEdgesOf(face); };
    // This filter and the loop below split the faces by colour. With faces coloured 1, 1 and 3 and
    // an entry for 1 alone, the face of colour 3 goes out here and the loop sends one shell with
    // the other two.
    const ZyGiShell unmapped = zydbBodyShell(
        body, hidesEdges, [colorMap](const Moldex::Face& face) { return colorMap->find(face.color()) == nullptr; });
    if (!unmapped.faceSizes.empty())
        m_context->sink().shell(unmapped, sinkProperties());
    for (const auto& [color, entry] : colorMap->entries()) {
        const ZyGiShell shell =
            zydbBodyShell(body, hidesEdges, [color](const Moldex::Face& face) { return face.color() == color; });
        // The empty test must come before the push, since continuing after a successful push would
        // leave the component on the stack. When the push returns false, the faces of that colour
        // are not drawn and no pop is due.
        if (shell.faceSizes.empty() || !pushDisplayProps(entry.component, entry.componentName))
            continue;
        // The properties are resolved after the push, so the shell carries those of its component.
        m_context->sink().shell(shell, sinkProperties());
        static_cast<void>(popDisplayProps());
    }
}

void KalStreamZyGi::streamWcs(const ZyGiShell& shell)
{
    if (!shell.faceSizes.empty())
        m_context->sink().shell(shell, sinkProperties());
}

void KalStreamZyGi::streamWcs(const ZyGiText& text)
{
    m_context->sink().text(text, sinkProperties());
}

void KalStreamZyGi::streamWcs(const ZyGiHatch& hatch)
{
    m_context->sink().hatch(hatch, sinkProperties());
}

bool KalStreamZyGi::isDragging() const
{
    return m_context->isDragging();
}

bool KalStreamZyGi::regenAbort() const
{
    return m_context->regenAbort();
}

bool KalStreamZyGi::streamEditorSymbolsAndMarkers() const
{
    return true;
}

bool KalStreamZyGi::streamAcceptsComponentAndStyleInfo() const
{
    return true;
}

double KalStreamZyGi::deviationForFacets() const
{
    return m_context->deviation();
}

bool Kal::getBlockRefPathFromEntityVPortDraw(const KalStreamHosk* stream, std::vector<ZyDbObjectId>& path)
{
    const auto* viewportStream = stream != nullptr ? KalStreamZyGi::cast(stream) : nullptr;
    if (viewportStream == nullptr)
        return false;
    path.clear();
    for (const ZyGiObjectId reference : viewportStream->viewportDrawContext().blockPath())
        path.push_back(ZyDbObjectId::fromRaw(reference));
    path.insert(path.end(), stream->blockRefPath().begin(), stream->blockRefPath().end());
    return true;
}
