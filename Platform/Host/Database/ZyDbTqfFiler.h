// The exchange filer: a list of (group code, value) items, written and read in order.
//
// Classes write a subclass marker (code 100, their exchange name) before their own items. A reader may push
// back the one item it has just read when it turns out to belong to someone else. Reading past the last item
// gives 41 (end of exchange data), an item of another code than asked 50. A file filer accepts no class of
// the module: acceptsClass answers false for it, and the class then refuses the format.
#pragma once

#include "ZyDbObjectId.h"

#include "ZyGePoint3d.h"

#include "HoskErrorStatus.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

class ZyRxClass;

class ZyDbTqfFiler {
public:
    static constexpr int kSubclassMarker = 100;

    using Value = std::variant<std::monostate, std::int32_t, double, std::wstring, ZyGePoint3d, ZyDbObjectId>;
    struct Item {
        int code = 0;
        Value value;
    };

    // forFile: the filer writes or reads an exchange file, which takes no class of the module.
    explicit ZyDbTqfFiler(bool forFile = false) : m_forFile(forFile) {}
    explicit ZyDbTqfFiler(std::vector<Item> items, bool forFile = false) : m_forFile(forFile), m_items(std::move(items))
    {
    }

    bool acceptsClass(const ZyRxClass* cls) const { return cls != nullptr && !m_forFile; }

    Hosk::ErrorStatus filerStatus() const { return m_status; }
    // Sets the status unless one is set already; eOk clears it.
    void setError(Hosk::ErrorStatus status);

    // Writing.
    Hosk::ErrorStatus writeItem(int code, Value value);
    Hosk::ErrorStatus writeSubclassMarker(const std::wstring& name) { return writeItem(kSubclassMarker, name); }

    // Reading the next item, whatever its code.
    Hosk::ErrorStatus readItem(Item& item);
    // Reading the next item, which must have this code.
    Hosk::ErrorStatus readItem(int code, Value& value);
    // True when the next item is the subclass marker of this name; it is then consumed.
    bool atSubclassData(const std::wstring& name);
    // Puts back the item just read; only one.
    Hosk::ErrorStatus pushBackItem();
    bool atEnd() const { return m_position >= m_items.size(); }

    const std::vector<Item>& items() const { return m_items; }
    void rewind();

private:
    bool m_forFile;
    std::vector<Item> m_items;
    std::size_t m_position = 0;
    bool m_canPushBack = false;
    Hosk::ErrorStatus m_status = Hosk::eOk;
};
