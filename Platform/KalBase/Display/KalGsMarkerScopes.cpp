/*
 * Builds marker tags and keeps them on the stream's tag stack for the lifetime of a scope object.
 * The derived scopes differ only in the tag they build; pushing and popping stay in the base
 * class. A scope holds a reference to its stream, so the stream must outlive it.
 */
#include "Display/KalGsMarkerScopes.h"

#include "Display/KalDbDispRep.h"
#include "Display/KalDispMaterialInfo.h"
#include "Display/KalStreamHosk.h"

namespace {

ZyGiMarkerTag tagOf(KalGsMarkerTagKind kind, bool flag = false)
{
    ZyGiMarkerTag tag;
    tag.kind = static_cast<std::int32_t>(kind);
    tag.flag = flag;
    return tag;
}

ZyGiMarkerTag materialTag(const KalDbDispRep* representation, const KalDispMaterialInfo* materialInfo)
{
    // Both pointers may be null; the fields that they would fill then keep the tag's defaults.
    ZyGiMarkerTag tag = tagOf(KalGsMarkerTagKind::kMaterialComponent);
    if (representation != nullptr)
        tag.object = representation->objectId().asRaw();
    if (materialInfo != nullptr) {
        tag.style = materialInfo->styleId().asRaw();
        tag.component = materialInfo->componentId();
        tag.location = materialInfo->location();
        tag.flag = materialInfo->isOverridden();
    }
    return tag;
}

bool& collectingCustomBlocks()
{
    static bool collecting = false;
    return collecting;
}

} // namespace

// The depth is read before the push, so it excludes the scope's own tag. Opened at depth 2, a
// scope makes it 3; if a tag pushed inside is left over at 4, the destructor still cuts back to 2.
KalGsMarkerScope::KalGsMarkerScope(KalStreamHosk& stream, const ZyGiMarkerTag& tag)
    : m_stream(stream), m_depth(stream.gsMarkerTags().size())
{
    stream.pushGsMarkerTag(tag);
}

KalGsMarkerScope::~KalGsMarkerScope()
{
    m_stream.popGsMarkerTagsTo(m_depth);
}

KalGsMarkerMaterialCompDispInfo::KalGsMarkerMaterialCompDispInfo(KalStreamHosk& stream,
                                                                 const KalDbDispRep* representation,
                                                                 const KalDispMaterialInfo* materialInfo)
    : KalGsMarkerScope(stream, materialTag(representation, materialInfo))
{
}

KalGsMarkerPushPopCustomBlockInfo::KalGsMarkerPushPopCustomBlockInfo(KalStreamHosk& stream, bool flag)
    : KalGsMarkerScope(stream, tagOf(KalGsMarkerTagKind::kCustomBlock, flag))
{
}

KalGsMarkerPushPopCustomOverrideInfoNode::KalGsMarkerPushPopCustomOverrideInfoNode(KalStreamHosk& stream)
    : KalGsMarkerScope(stream, tagOf(KalGsMarkerTagKind::kCustomOverride))
{
}

KalGsMarkerPushPopBranchInfoNode::KalGsMarkerPushPopBranchInfoNode(KalStreamHosk& stream, bool flag)
    : KalGsMarkerScope(stream, tagOf(KalGsMarkerTagKind::kBranch, flag))
{
}

bool KalGsMarkerInfoMap::collectCustomBlockComponents()
{
    return collectingCustomBlocks();
}

void KalGsMarkerInfoMap::setCollectCustomBlockComponents(bool collect)
{
    // One flag for the whole program, not for a stream: it stays set until the next call, so a
    // caller that turns it on must turn it off again.
    collectingCustomBlocks() = collect;
}
