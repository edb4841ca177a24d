// Reading and taking out the entries that older drawings kept in an object's extension dictionary: each entry
// is an xrecord, either of one text (the oldest form) or of the values of a whole record.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbResbuf.h"

#include <functional>
#include <string>

class ZyDbDictionary;
class ZyDbObject;

namespace KalLegacyExtension {

// The text that an entry holding a flag holds when the flag is on.
inline constexpr const wchar_t* kTrueText = L"1";

// Takes the entry out of the dictionary (open for write) and erases its object, which nothing owns then.
[[nodiscard]] Hosk::ErrorStatus removeEntry(ZyDbDictionary& dictionary, const wchar_t* key);
// Opens the dictionary for write; eOk also when it already was.
[[nodiscard]] Hosk::ErrorStatus upgradeForWrite(ZyDbDictionary& dictionary);

// Items read one after another as the values of a record; a missing item or one of another kind fails the
// read of it and of every later item.
class ItemReader {
public:
    explicit ItemReader(const resbuf* items) : m_next(items) {}
    bool readBool(bool& value);
    bool readInteger(std::int32_t& value);
    bool readDouble(double& value);

private:
    const resbuf* take();
    const resbuf* m_next;
    bool m_failed = false;
};

// The conversion of an object's legacy data: its extension dictionary is opened and handed to `promote` for
// the oldest form; when that answers eOk and the dictionary holds the record `recordKey`, the dictionary is
// opened for write, the record's items are handed to `take`, and the entry is removed (its status answered).
// An object without a dictionary that opens answers eOk, so that a read never fails for its legacy data.
[[nodiscard]] Hosk::ErrorStatus convertRecord(const ZyDbObject& owner, const wchar_t* recordKey,
                                              const std::function<Hosk::ErrorStatus(ZyDbDictionary*)>& promote,
                                              const std::function<void(ItemReader&)>& take);

} // namespace KalLegacyExtension
