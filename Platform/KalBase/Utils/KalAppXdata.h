// The extended data of one application on an object, as tagged values: after the application's name item each
// value is a 16-bit integer item holding its tag, followed by the value's own item. Read from an object, changed
// here and written back in one piece; values of other kinds than those changed are kept as they were read.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbResbuf.h"

#include <cstdint>
#include <string>
#include <vector>

class ZyDbDatabase;
class ZyDbObject;

class KalAppXdata {
public:
    // With registerApp, writing enters the application's name in the drawing's table of applications first.
    KalAppXdata(std::wstring appName, ZyDbDatabase* database, bool registerApp = false);

    // Reads the application's data of the object, replacing what this holds; a chain not in the tagged form
    // is read up to its first item out of place.
    void getXdata(const ZyDbObject* object);
    // Writes the data to the object, which must be open for write.
    [[nodiscard]] Hosk::ErrorStatus setXdata(ZyDbObject* object) const;

    bool isEmpty() const { return m_values.empty(); }
    // The integer under the tag, 16 or 32 bits; false when there is none.
    bool getInteger(std::int16_t tag, std::int32_t& value) const;
    void setInteger(std::int16_t tag, std::int32_t value);

private:
    struct TaggedValue {
        std::int16_t tag;
        ZyDbResbuf::ChainPtr value;
    };
    [[nodiscard]] Hosk::ErrorStatus registerApplication() const;

    std::wstring m_appName;
    ZyDbDatabase* m_database;
    bool m_registerApp;
    std::vector<TaggedValue> m_values;
};
