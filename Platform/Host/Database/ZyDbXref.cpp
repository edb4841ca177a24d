#include "ZyDbXref.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbDeepClone.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"
#include "ZyRxEventReactor.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The drawing of one reference block, and the shells that reloads and unloads left behind. Shells stay
// alive with their block, so that their ids keep answering their handle, drawing and block, and the objects
// that callers still point at keep their address until the shell goes.
struct Attachment {
    std::unique_ptr<ZyDbDatabase> drawing;
    std::vector<std::unique_ptr<ZyDbDatabase>> shells;
};

// Keyed by the reference block's id, in id order.
std::map<ZyDbObjectId, Attachment>& attachments()
{
    static std::map<ZyDbObjectId, Attachment> byBlock;
    return byBlock;
}

// The files being loaded, outermost first: a file that is already among them is a circular reference.
std::vector<std::filesystem::path>& loadingFiles()
{
    static std::vector<std::filesystem::path> files;
    return files;
}

// Set while a drawing is emptied into a shell, whose end is no destruction of its references.
bool gMakingShell = false;

// Destroys the reference drawings of a host drawing that goes, before its own objects go.
class ReferenceLifecycle : public ZyRxEventReactor {
public:
    ReferenceLifecycle() { zyrxEvent()->addReactor(this); }

    void databaseToBeDestroyed(ZyDbDatabase* drawing) override
    {
        if (gMakingShell)
            return;
        ZyDbXref::forgetForeignIds(*drawing);
        std::vector<Attachment> leaving;
        for (auto entry = attachments().begin(); entry != attachments().end();) {
            if (entry->first.serial() == drawing->serial()) {
                leaving.push_back(std::move(entry->second));
                entry = attachments().erase(entry);
            } else {
                ++entry;
            }
        }
        // Destroyed outside the map, as their own destruction comes back here for nested references.
        leaving.clear();
    }
};

void ensureLifecycle()
{
    static ReferenceLifecycle lifecycle;
}

template <class Call>
void tellReactors(Call&& call)
{
    zyrxEvent()->notify(call);
}

std::vector<ZyDbDatabase*> drawingsOf(ZyDbDatabase* drawing)
{
    return drawing != nullptr ? std::vector<ZyDbDatabase*>{drawing} : std::vector<ZyDbDatabase*>{};
}

void makeShell(std::unique_ptr<ZyDbDatabase>& drawing, Attachment& entry);

// Empties every reference drawing of `host` into a shell, innermost first.
void shellReferencesOf(const ZyDbDatabase& host)
{
    for (auto& [blockId, entry] : attachments()) {
        if (blockId.serial() == host.serial() && entry.drawing)
            makeShell(entry.drawing, entry);
    }
}

void makeShell(std::unique_ptr<ZyDbDatabase>& drawing, Attachment& entry)
{
    shellReferencesOf(*drawing);
    gMakingShell = true;
    ZyDbDatabaseAccess::releaseObjects(*drawing);
    gMakingShell = false;
    entry.shells.push_back(std::move(drawing));
}

// Reads the drawing of a reference block. A drawing already being loaded further out is a circular
// reference and gives 97.
Hosk::ErrorStatus loadDrawing(const ZyDbBlockTableRecord& block, std::unique_ptr<ZyDbDatabase>& loaded)
{
    ensureLifecycle();
    const std::filesystem::path path = ZyDbXref::resolvedPath(block);
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(path, error);
    const std::filesystem::path key = error ? path : canonical;
    std::vector<std::filesystem::path>& loading = loadingFiles();
    if (std::find(loading.begin(), loading.end(), key) != loading.end())
        return Hosk::eSelfReference;
    const ZyDb::DrawingType type = block.isOverlaid() ? ZyDb::kOverlaidReference : ZyDb::kAttachedReference;
    auto drawing = std::make_unique<ZyDbDatabase>(false);
    drawing->setDrawingType(type);
    drawing->setXrefBlockId(block.objectId());
    loading.push_back(key);
    const Hosk::ErrorStatus status = drawing->readPmfFile(path);
    loading.pop_back();
    if (status != Hosk::eOk)
        return status;
    drawing->setDrawingType(type);
    drawing->setXrefBlockId(block.objectId());
    loaded = std::move(drawing);
    return Hosk::eOk;
}

struct NewBlock {
    ZyDbObjectId id;
    ZyDbBlockTableRecord* block = nullptr;
};

// A new block of the host, open for write.
Hosk::ErrorStatus addBlock(ZyDbDatabase& host, const std::wstring& name, NewBlock& made)
{
    ZyDbObjectPointer<ZyDbSymbolTable> blocks(host.blockTableId(), ZyDb::kForWrite);
    if (!blocks)
        return blocks.openStatus();
    if (blocks->has(name))
        return Hosk::eAlreadyExists;
    auto block = std::make_unique<ZyDbBlockTableRecord>();
    const Hosk::ErrorStatus named = block->setName(name);
    if (named != Hosk::eOk)
        return named;
    made.block = block.get();
    return blocks->add(made.id, block);
}

Hosk::ErrorStatus placeReference(ZyDbDatabase& host, ZyDbObjectId blockId, const ZyGePoint3d& position,
                                 ZyDbObjectId& referenceId)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(host.modelSpaceId(), ZyDb::kForWrite);
    if (!space)
        return space.openStatus();
    auto reference = std::make_unique<ZyDbBlockReference>(position, blockId);
    reference->setDatabaseDefaults(&host);
    ZyDbBlockReference* raw = reference.get();
    const Hosk::ErrorStatus status = space->appendObject(referenceId, reference);
    if (status == Hosk::eOk)
        static_cast<void>(raw->close());
    return status;
}

Hosk::ErrorStatus attachDrawing(ZyDbDatabase& host, const std::filesystem::path& path, const std::wstring& blockName,
                                const ZyGePoint3d& position, ZyDbObjectId& blockId, ZyDbObjectId& referenceId,
                                bool overlaid)
{
    const std::wstring pathText = path.wstring();
    const auto announce = [&](int activity, const std::vector<ZyDbDatabase*>& drawings) {
        tellReactors([&](ZyRxEventReactor* reactor) {
            if (overlaid)
                reactor->xrefSubcommandOverlayItem(&host, activity, pathText, drawings);
            else
                reactor->xrefSubcommandAttachItem(&host, activity, pathText, drawings);
        });
    };
    announce(ZyDb::kXrefActivityBegin, {});
    NewBlock made;
    Hosk::ErrorStatus status = addBlock(host, blockName, made);
    if (status != Hosk::eOk) {
        announce(ZyDb::kXrefActivityAborted, {});
        return status;
    }
    made.block->setPathName(pathText);
    made.block->setIsOverlaid(overlaid);
    std::unique_ptr<ZyDbDatabase> drawing;
    status = loadDrawing(*made.block, drawing);
    if (status != Hosk::eOk) {
        static_cast<void>(made.block->erase(true));
        static_cast<void>(made.block->close());
        announce(ZyDb::kXrefActivityAborted, {});
        return status;
    }
    ZyDbDatabase* attached = drawing.get();
    attachments()[made.id].drawing = std::move(drawing);
    announce(ZyDb::kXrefActivityPrepare, drawingsOf(attached));
    static_cast<void>(made.block->close());
    status = placeReference(host, made.id, position, referenceId);
    blockId = made.id;
    announce(status == Hosk::eOk ? ZyDb::kXrefActivityDone : ZyDb::kXrefActivityAborted, drawingsOf(attached));
    return status;
}

// The path of a reference block that a bind brings from the bound drawing into the host: a relative path
// was relative to the bound drawing, so it is made relative to the host's folder, or absolute when the host
// has no file yet.
std::wstring pathFromHost(const ZyDbBlockTableRecord& original, const ZyDbDatabase& host)
{
    const std::filesystem::path resolved = ZyDbXref::resolvedPath(original);
    if (host.fileName().empty() || !resolved.is_absolute())
        return resolved.wstring();
    const std::filesystem::path relative = resolved.lexically_relative(host.fileName().parent_path());
    return relative.empty() ? resolved.wstring() : relative.wstring();
}

// Takes in the reference blocks that a bind copied from the bound drawing: their paths now start at the host,
// and each loads its drawing afresh, an overlay too, which showed nothing while its drawing was itself a
// reference; one that is unloaded stays so. The drawings they had inside the bound one go with it, as on a
// reload. A file that does not load leaves the reference unresolved, as on opening.
void adoptNestedReferences(const ZyDbIdMapping& mapping, ZyDbDatabase& host)
{
    for (const ZyDbIdPair& pair : mapping.pairs()) {
        if (!pair.isCloned || pair.value.isNull() || pair.value.objectClass() != ZyDbBlockTableRecord::desc())
            continue;
        ZyDbObjectPointer<ZyDbBlockTableRecord> original(pair.key, ZyDb::kForRead);
        ZyDbObjectPointer<ZyDbBlockTableRecord> copy(pair.value, ZyDb::kForWrite);
        if (!original || !copy || !original->isFromExternalReference())
            continue;
        copy->setPathName(pathFromHost(*original.object(), host));
        std::unique_ptr<ZyDbDatabase> drawing;
        if (!copy->isUnloaded() && loadDrawing(*copy.object(), drawing) == Hosk::eOk)
            attachments()[pair.value].drawing = std::move(drawing);
    }
}

// Opens a reference block for write; 42 for any other block.
Hosk::ErrorStatus openReferenceBlock(ZyDbObjectId blockId, ZyDbObjectPointer<ZyDbBlockTableRecord>& block)
{
    if (block.open(blockId, ZyDb::kForWrite) != Hosk::eOk)
        return block.openStatus();
    return block->isFromExternalReference() ? Hosk::eOk : Hosk::eNotAnXref;
}

} // namespace

void ZyDbDatabaseAccess::releaseObjects(ZyDbDatabase& database)
{
    zyrxEvent()->notify([&database](ZyRxEventReactor* reactor) { reactor->databaseToBeDestroyed(&database); });
    database.m_table->retireAll();
}

namespace ZyDbXref {

namespace {

const bool gLoaderInstalled = [] {
    ZyDbDatabase::setReferenceLoader(&loadReferences);
    return true;
}();

} // namespace

Hosk::ErrorStatus attach(ZyDbDatabase& host, const std::filesystem::path& path, const std::wstring& blockName,
                         const ZyGePoint3d& position, ZyDbObjectId& blockId, ZyDbObjectId& referenceId)
{
    return attachDrawing(host, path, blockName, position, blockId, referenceId, false);
}

Hosk::ErrorStatus overlay(ZyDbDatabase& host, const std::filesystem::path& path, const std::wstring& blockName,
                          const ZyGePoint3d& position, ZyDbObjectId& blockId, ZyDbObjectId& referenceId)
{
    return attachDrawing(host, path, blockName, position, blockId, referenceId, true);
}

Hosk::ErrorStatus reload(ZyDbObjectId blockId)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> block;
    Hosk::ErrorStatus status = openReferenceBlock(blockId, block);
    if (status != Hosk::eOk)
        return status;
    ZyDbDatabase* host = block->database();
    const auto announce = [&](int activity, ZyDbDatabase* drawing) {
        const std::vector<ZyDbDatabase*> drawings = drawingsOf(drawing);
        tellReactors(
            [&](ZyRxEventReactor* reactor) { reactor->xrefSubcommandReloadItem(host, activity, blockId, drawings); });
    };
    announce(ZyDb::kXrefActivityBegin, nullptr);
    std::unique_ptr<ZyDbDatabase> fresh;
    status = loadDrawing(*block.object(), fresh);
    if (status != Hosk::eOk) {
        announce(ZyDb::kXrefActivityAborted, nullptr);
        return status;
    }
    Attachment& entry = attachments()[blockId];
    announce(ZyDb::kXrefActivityPrepare, fresh.get());
    announce(ZyDb::kXrefActivityBeforeOldDatabaseGoes, entry.drawing.get());
    if (entry.drawing)
        makeShell(entry.drawing, entry);
    entry.drawing = std::move(fresh);
    block->setIsUnloaded(false);
    announce(ZyDb::kXrefActivityDone, entry.drawing.get());
    return Hosk::eOk;
}

Hosk::ErrorStatus unload(ZyDbObjectId blockId)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> block;
    const Hosk::ErrorStatus status = openReferenceBlock(blockId, block);
    if (status != Hosk::eOk)
        return status;
    ZyDbDatabase* host = block->database();
    const auto announce = [&](int activity) {
        tellReactors([&](ZyRxEventReactor* reactor) { reactor->xrefSubcommandUnloadItem(host, activity, blockId); });
    };
    announce(ZyDb::kXrefActivityBegin);
    announce(ZyDb::kXrefActivityBeforeOldDatabaseGoes);
    Attachment& entry = attachments()[blockId];
    if (entry.drawing)
        makeShell(entry.drawing, entry);
    block->setIsUnloaded(true);
    announce(ZyDb::kXrefActivityDone);
    return Hosk::eOk;
}

Hosk::ErrorStatus detach(ZyDbObjectId blockId)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> block;
    Hosk::ErrorStatus status = openReferenceBlock(blockId, block);
    if (status != Hosk::eOk)
        return status;
    ZyDbDatabase* host = block->database();
    const auto announce = [&](int activity) {
        tellReactors([&](ZyRxEventReactor* reactor) { reactor->xrefSubcommandDetachItem(host, activity, blockId); });
    };
    announce(ZyDb::kXrefActivityBegin);
    std::vector<ZyDbObjectId> references;
    status = block->getBlockReferenceIds(references);
    for (const ZyDbObjectId referenceId : references) {
        ZyDbObjectPointer<ZyDbEntity> reference(referenceId, ZyDb::kForWrite);
        if (reference)
            static_cast<void>(reference->erase(true));
    }
    announce(ZyDb::kXrefActivityBeforeOldDatabaseGoes);
    Attachment& entry = attachments()[blockId];
    if (entry.drawing)
        makeShell(entry.drawing, entry);
    static_cast<void>(block->erase(true));
    announce(ZyDb::kXrefActivityDone);
    return status;
}

Hosk::ErrorStatus bind(ZyDbObjectId blockId)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> block;
    Hosk::ErrorStatus status = openReferenceBlock(blockId, block);
    if (status != Hosk::eOk)
        return status;
    ZyDbDatabase* host = block->database();
    const auto announce = [&](int activity) {
        tellReactors([&](ZyRxEventReactor* reactor) { reactor->xrefSubcommandBindItem(host, activity, blockId); });
    };
    announce(ZyDb::kXrefActivityBegin);
    Attachment& entry = attachments()[blockId];
    if (!entry.drawing) {
        announce(ZyDb::kXrefActivityAborted);
        return Hosk::eTargetInUnavailableXref;
    }
    std::vector<ZyDbObjectId> contents;
    for (const ZyDbObjectId id : block->entityIds()) {
        if (!id.isErased())
            contents.push_back(id);
    }
    announce(ZyDb::kXrefActivityPrepare);
    // The copies join the block itself, which stops being a reference once the drawing is gone.
    ZyDbIdMapping mapping(ZyDb::kDcXrefBind, entry.drawing.get(), host);
    status = ZyDbDeepClone::wblockCloneObjects(contents, blockId, mapping);
    if (status != Hosk::eOk) {
        announce(ZyDb::kXrefActivityAborted);
        return status;
    }
    adoptNestedReferences(mapping, *host);
    announce(ZyDb::kXrefActivityBeforeOldDatabaseGoes);
    makeShell(entry.drawing, entry);
    block->setPathName(std::wstring());
    block->setIsOverlaid(false);
    announce(ZyDb::kXrefActivityDone);
    return Hosk::eOk;
}

Hosk::ErrorStatus insert(ZyDbDatabase& host, const std::wstring& blockName, ZyDbDatabase& source, ZyDbObjectId& blockId)
{
    tellReactors([&](ZyRxEventReactor* reactor) { reactor->beginInsert(&host, blockName, &source); });
    NewBlock made;
    Hosk::ErrorStatus status = addBlock(host, blockName, made);
    if (status == Hosk::eOk) {
        static_cast<void>(made.block->close());
        std::vector<ZyDbObjectId> contents;
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(source.modelSpaceId(), ZyDb::kForRead);
        if (space) {
            for (const ZyDbObjectId id : space->ownEntityIds()) {
                if (!id.isErased())
                    contents.push_back(id);
            }
        }
        ZyDbIdMapping mapping(ZyDb::kDcInsert, &source, &host);
        status = ZyDbDeepClone::wblockCloneObjects(contents, made.id, mapping);
        blockId = made.id;
    }
    if (status == Hosk::eOk)
        tellReactors([&](ZyRxEventReactor* reactor) { reactor->endInsert(&host); });
    else
        tellReactors([&](ZyRxEventReactor* reactor) { reactor->abortInsert(&host); });
    return status;
}

void loadReferences(ZyDbDatabase& host)
{
    ZyDbObjectPointer<ZyDbSymbolTable> blocks(host.blockTableId(), ZyDb::kForRead);
    if (!blocks)
        return;
    // A drawing that is itself a reference does not show the overlays that it holds.
    const bool isReference = host.drawingType() != ZyDb::kOwnDrawing;
    std::vector<ZyDbObjectId> wanted;
    for (auto iterator = blocks->newIterator(); !iterator->done(); iterator->step()) {
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(iterator->getRecordId(), ZyDb::kForRead);
        if (!block || !block->isFromExternalReference() || block->isUnloaded())
            continue;
        if (isReference && block->isOverlaid())
            continue;
        const auto found = attachments().find(block->objectId());
        if (found == attachments().end() || !found->second.drawing)
            wanted.push_back(block->objectId());
    }
    // The host's own file counts as being loaded, so that a reference back to it is seen as circular.
    std::vector<std::filesystem::path>& loading = loadingFiles();
    std::error_code error;
    const std::filesystem::path hostFile =
        host.fileName().empty() ? std::filesystem::path() : std::filesystem::weakly_canonical(host.fileName(), error);
    const bool pushed = !hostFile.empty() && std::find(loading.begin(), loading.end(), hostFile) == loading.end();
    if (pushed)
        loading.push_back(hostFile);
    for (const ZyDbObjectId blockId : wanted) {
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
        std::unique_ptr<ZyDbDatabase> drawing;
        // A file that does not load leaves the reference unresolved; the host opens all the same.
        if (block && loadDrawing(*block.object(), drawing) == Hosk::eOk)
            attachments()[blockId].drawing = std::move(drawing);
    }
    if (pushed)
        loading.pop_back();
    resolveForeignIds(host);
}

ZyDbDatabase* xrefDatabase(ZyDbObjectId blockId)
{
    const auto found = attachments().find(blockId);
    return found != attachments().end() ? found->second.drawing.get() : nullptr;
}

std::filesystem::path resolvedPath(const ZyDbBlockTableRecord& block)
{
    const std::filesystem::path path(block.pathName());
    if (path.is_absolute() || block.database() == nullptr || block.database()->fileName().empty())
        return path;
    return block.database()->fileName().parent_path() / path;
}

const std::vector<ZyDbObjectId>& blockEntityIds(const ZyDbBlockTableRecord& block)
{
    return block.entityIds();
}

} // namespace ZyDbXref
