// A small undo record for a change that a snapshot does not cover: an append, an erase, or a change of a
// container's membership. Containers record these instead of a snapshot, since a block may hold 100,000 ids.
#pragma once

#include "ZyDbObjectId.h"

#include <memory>
#include <string>

class ZyDbDatabase;

class ZyDbUndoRecord {
public:
    virtual ~ZyDbUndoRecord() = default;
    // The object that the record changes; it is committed after the undo, as modified and undoing.
    virtual ZyDbObjectId objectId() const = 0;
    // Takes the change back and returns the record that makes it again.
    virtual std::unique_ptr<ZyDbUndoRecord> apply(ZyDbDatabase& database) = 0;
};

// A member of a container under a key changed from `before` to `after` (a null id: no member). Undo calls the
// container's restoreMember with `before`.
class ZyDbMembershipRecord : public ZyDbUndoRecord {
public:
    ZyDbMembershipRecord(ZyDbObjectId container, std::wstring key, ZyDbObjectId before, ZyDbObjectId after)
        : m_container(container), m_key(std::move(key)), m_before(before), m_after(after)
    {
    }
    ZyDbObjectId objectId() const override { return m_container; }
    std::unique_ptr<ZyDbUndoRecord> apply(ZyDbDatabase& database) override;

private:
    ZyDbObjectId m_container;
    std::wstring m_key;
    ZyDbObjectId m_before;
    ZyDbObjectId m_after;
};
