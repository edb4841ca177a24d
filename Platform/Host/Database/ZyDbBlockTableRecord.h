// A block: a named, ordered list of the entities it owns, and its origin. "*Model_Space" and "*Paper_Space"
// are blocks of every drawing; names beginning with "*Paper_Space" or "*Model_Space" are layouts.
//
// Appending records no snapshot of the list (a block may hold 100,000 ids): undoing an append erases the
// entity, which stays in the list, and the iterator passes over erased entities.
#pragma once

#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTableRecord.h"

#include "ZyGePoint3d.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

class ZyDbBlockTableRecordIterator;

class ZyDbBlockTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbBlockTableRecord);

    static constexpr const wchar_t* kModelSpace = L"*Model_Space";
    static constexpr const wchar_t* kPaperSpace = L"*Paper_Space";

    const ZyGePoint3d& origin() const { return m_origin; }
    void setOrigin(const ZyGePoint3d& origin) { setField(m_origin, origin); }
    bool isLayout() const;

    // Appends an object to the block's drawing and the end of the block, owned by the block and left open
    // for write. On failure it stays with the caller.
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus appendObject(ZyDbObjectId& id, std::unique_ptr<T>& object)
    {
        ZyDbObject* raw = object.get();
        const Hosk::ErrorStatus status = appendRaw(id, raw);
        if (status == Hosk::eOk) {
            static_cast<void>(object.release()); // the drawing owns it now
        }
        return status;
    }
    // The ids of the block's entities in order, erased ones included. For the block of an attached external
    // reference these are the model-space entities of the referenced drawing (ZyDbXref).
    const std::vector<ZyDbObjectId>& entityIds() const;
    // The entities that this block owns itself.
    const std::vector<ZyDbObjectId>& ownEntityIds() const { return m_entities; }

    // External references (ZyDbXref attaches, reloads, unloads, detaches and binds them). The path is kept as
    // given; a relative one is taken from the folder of the host drawing's file.
    bool isFromExternalReference() const { return !m_xrefPath.empty(); }
    const std::wstring& pathName() const { return m_xrefPath; }
    void setPathName(const std::wstring& path) { setField(m_xrefPath, path); }
    bool isOverlaid() const { return m_xrefOverlaid; }
    void setIsOverlaid(bool overlaid) { setField(m_xrefOverlaid, overlaid); }
    bool isUnloaded() const { return m_xrefUnloaded; }
    void setIsUnloaded(bool unloaded) { setField(m_xrefUnloaded, unloaded); }
    // The referenced drawing while it is loaded; null for an ordinary block and an unloaded or unresolved
    // reference.
    ZyDbDatabase* xrefDatabase() const;
    // The living block references of this block, in id order, from the back index that the references keep
    // up to date; with `nested` also those of every block that holds one of them, outward.
    [[nodiscard]] Hosk::ErrorStatus getBlockReferenceIds(std::vector<ZyDbObjectId>& ids, bool nested = false) const;
    std::unique_ptr<ZyDbBlockTableRecordIterator> newIterator() const;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    [[nodiscard]] Hosk::ErrorStatus appendRaw(ZyDbObjectId& id, ZyDbObject* object);

    ZyGePoint3d m_origin;
    std::vector<ZyDbObjectId> m_entities;
    std::wstring m_xrefPath;
    bool m_xrefOverlaid = false;
    bool m_xrefUnloaded = false;
    // The back index: every reference naming this block, erased ones included, kept by the references
    // themselves and never filed (loading rebuilds it as the references are read).
    friend class ZyDbBlockReference;
    std::set<ZyDbObjectId> m_referenceIds;
};

// Walks a block's entities in order, passing over erased ones.
class ZyDbBlockTableRecordIterator {
public:
    explicit ZyDbBlockTableRecordIterator(const ZyDbBlockTableRecord* block);

    bool done() const { return m_position >= m_block->entityIds().size(); }
    void step();
    ZyDbObjectId getEntityId() const { return m_block->entityIds()[m_position]; }
    template <class T>
    [[nodiscard]] Hosk::ErrorStatus getEntity(T*& entity, ZyDb::OpenMode mode) const
    {
        return zydbOpenObject(entity, getEntityId(), mode);
    }

private:
    void skip();

    const ZyDbBlockTableRecord* m_block;
    std::size_t m_position = 0;
};
