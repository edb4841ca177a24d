// External references: other drawings attached to a drawing through a block of its own.
//
// Each attached drawing is a separate, living ZyDbDatabase with its own dictionaries and "*Model_Space"; its
// ids open from anywhere, and references nest. Its xrefBlockId is its block in the host drawing, whose
// xrefDatabase leads back, and iterating that block yields the reference's model-space ids. Reloading makes
// a new drawing. The old one, like an unloaded one, stays as an empty shell: its ids still give their handle,
// their drawing and that drawing's xrefBlockId, but no longer open. A file that is missing, damaged or
// circular leaves its reference unresolved and kept, and the host drawing opens.
//
// A shell holds no objects: pointers to objects of a drawing that is reloaded, unloaded, detached or bound
// must not be used afterwards, and such objects must be closed before.
//
// Every operation tells the event reactors its activities in rising order: 0 begin, 2 prepare, 3 before the
// old drawing goes, 4 done, or 6 when it was aborted. The block reference of an attach is appended before 4.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyDbPmfFiler.h"

#include "ZyGePoint3d.h"

#include "HoskErrorStatus.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class ZyDbBlockTableRecord;
class ZyDbDatabase;

namespace ZyDbXref {

// Attaches (or overlays) the drawing at `path` to `host` as the block `blockName` and places one reference
// to it in model space at `position`. 26 when the host has a block of that name; the file's status when it
// does not open, after activity 6.
[[nodiscard]] Hosk::ErrorStatus attach(ZyDbDatabase& host, const std::filesystem::path& path,
                                       const std::wstring& blockName, const ZyGePoint3d& position,
                                       ZyDbObjectId& blockId, ZyDbObjectId& referenceId);
[[nodiscard]] Hosk::ErrorStatus overlay(ZyDbDatabase& host, const std::filesystem::path& path,
                                        const std::wstring& blockName, const ZyGePoint3d& position,
                                        ZyDbObjectId& blockId, ZyDbObjectId& referenceId);
// Loads the drawing of the reference block again, as a new drawing; the old one becomes a shell. 42 for a
// block that is no external reference.
[[nodiscard]] Hosk::ErrorStatus reload(ZyDbObjectId blockId);
// Drops the drawing, leaving a shell, and marks the block unloaded; reload brings it back.
[[nodiscard]] Hosk::ErrorStatus unload(ZyDbObjectId blockId);
// Erases the block and its references; the drawing becomes a shell.
[[nodiscard]] Hosk::ErrorStatus detach(ZyDbObjectId blockId);
// Copies the reference's model space into its block, which then is an ordinary block; the drawing becomes
// a shell.
[[nodiscard]] Hosk::ErrorStatus bind(ZyDbObjectId blockId);
// Copies the model space of `source` into a new block `blockName` of `host`, between beginInsert and
// endInsert.
[[nodiscard]] Hosk::ErrorStatus insert(ZyDbDatabase& host, const std::wstring& blockName, ZyDbDatabase& source,
                                       ZyDbObjectId& blockId);

// Loads the drawings of every reference block of `host` that is neither loaded nor unloaded; the drawing
// calls it while it opens, after its own objects are read.
void loadReferences(ZyDbDatabase& host);

// The drawing of a reference block while it is loaded, else null.
ZyDbDatabase* xrefDatabase(ZyDbObjectId blockId);
// The path at which a reference block's drawing was looked for: relative paths from the host's folder.
std::filesystem::path resolvedPath(const ZyDbBlockTableRecord& block);

// Ids of referenced drawings in files. The file keeps such an id as the chain of reference blocks that leads
// from the saved drawing to the id's drawing, outermost first, and the id's handle; the item's kind byte
// carries kForeignIdFlag. While the drawing is read, such an id is a stand-in that never opens; once its
// references are loaded each stand-in is replaced by the real id, which the objects holding it read again
// through the id translation filer. A stand-in whose reference stays unresolved is kept, and saved again as
// it was read.
inline constexpr std::uint8_t kForeignIdFlag = 0x80;
// Writes the item as a foreign id and answers true, or writes nothing and answers false for an id of the
// drawing itself, a null id, or one of a drawing that the host does not reference.
bool writeForeignId(ZyDbPmfFiler& out, const ZyDbDatabase& host, const ZyDbPmfFiler::IdItem& item);
// Reads the rest of a foreign id after its kind byte, for the object of `objectHandle`; null when it does not
// read.
ZyDbObjectId readForeignId(ZyDbPmfFiler& in, ZyDbDatabase& host, ZyDbHandle objectHandle);
// Replaces the stand-ins of the drawing's objects whose references are now loaded.
void resolveForeignIds(ZyDbDatabase& host);
// Drops what is kept for a drawing that goes.
void forgetForeignIds(const ZyDbDatabase& host);

// The entities that a block places: its own, or for the block of a loaded reference the model space of the
// reference's drawing. Erased ids are included; callers skip them.
const std::vector<ZyDbObjectId>& blockEntityIds(const ZyDbBlockTableRecord& block);

} // namespace ZyDbXref
