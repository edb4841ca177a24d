// The harness of the sweep over the class registry (Tests/EveryClass), which covers every stored class of the
// base library and the module, present and future, without a line per class. For each registered class that
// the host can create, a new object of it
// - is written and read into another new object, which writes the same bytes and ids;
// - is cloned (sub-objects) or copied (database objects) into an object that writes the same bytes;
// - refuses a class version above the current one: patching a stored version item gives eVersionTooNew;
// - reads a record cut off at any length into a failure status, never a crash or an overlong read;
// - refuses an exchange file: nothing is written, and reading gives eExchangeFormatRefused.
#pragma once

#include "Objects/KalDbServices.h"
#include "Objects/KalImpObj.h"
#include "Objects/KalRegistration.h"

#include "ZyDbObject.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbTqfFiler.h"
#include "ZyRxClass.h"
#include "ZyRxClassRecord.h"
#include "ZyRxDynamicLinker.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace KalEveryClass {

// A stored object of either kind, filed through the operations of its own base.
class Specimen {
public:
    explicit Specimen(const ZyRxClass* cls) : m_object(cls->create()) {}

    bool isStored() const { return imp() != nullptr || db() != nullptr; }

    Hosk::ErrorStatus write(ZyDbPmfFiler& filer) const
    {
        return imp() != nullptr ? imp()->pmfOutFields(&filer) : db()->pmfOutFields(&filer);
    }
    Hosk::ErrorStatus read(ZyDbPmfFiler& filer)
    {
        return imp() != nullptr ? imp()->pmfInFields(&filer) : db()->pmfInFields(&filer);
    }
    Hosk::ErrorStatus writeExchange(ZyDbTqfFiler& filer) const
    {
        return imp() != nullptr ? imp()->tqfOutFields(&filer) : db()->tqfOutFields(&filer);
    }
    Hosk::ErrorStatus readExchange(ZyDbTqfFiler& filer)
    {
        return imp() != nullptr ? imp()->tqfInFields(&filer) : db()->tqfInFields(&filer);
    }
    Hosk::ErrorStatus copyFrom(const Specimen& source)
    {
        if (imp() != nullptr) {
            std::unique_ptr<ZyRxObject> clone = source.imp()->clone();
            if (clone == nullptr) {
                return Hosk::eNoObjectCreated;
            }
            m_object = std::move(clone);
            return Hosk::eOk;
        }
        return db()->copyFrom(source.db());
    }

    struct Record {
        std::vector<std::uint8_t> bytes;
        std::vector<ZyDbPmfFiler::IdItem> ids;
    };
    Record record() const
    {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        EXPECT_EQ(write(filer), Hosk::eOk);
        return {filer.bytes(), filer.ids()};
    }
    Hosk::ErrorStatus readRecord(const Record& stored)
    {
        ZyDbPmfFiler filer(ZyDb::kCopyFiler, nullptr, stored.bytes, stored.ids);
        const Hosk::ErrorStatus status = read(filer);
        return status != Hosk::eOk ? status : filer.filerStatus();
    }

private:
    KalImpObj* imp() const { return KalImpObj::cast(m_object.get()); }
    ZyDbObject* db() const
    {
        ZyDbObject* object = ZyDbObject::cast(m_object.get());
        return dynamic_cast<KalDbServices*>(object) != nullptr ? object : nullptr;
    }

    std::unique_ptr<ZyRxObject> m_object;
};

// Loads the module from the folder that the test runner names (QUINTOR_MODULE_DIR), as the host would.
inline Hosk::ErrorStatus loadModule()
{
    const char* folder = std::getenv("QUINTOR_MODULE_DIR");
    if (folder == nullptr) {
        return Hosk::eKeyNotFound;
    }
    const Hosk::ErrorStatus status = zyrxDynamicLinker()->loadModule(std::filesystem::path(folder) / "KalQuintor.mvk");
    return status == Hosk::eAlreadyExists ? Hosk::eOk : status;
}

inline Hosk::ErrorStatus& moduleStatus()
{
    static Hosk::ErrorStatus status = loadModule();
    return status;
}

inline std::vector<std::wstring> storedClassNames()
{
    static_cast<void>(moduleStatus());
    zyrxRunClassRecords();
    std::vector<std::wstring> names;
    for (const ZyRxClass* cls : Kal::registeredClasses()) {
        if (cls->constructor() != nullptr && Specimen(cls).isStored()) {
            names.emplace_back(cls->name());
        }
    }
    return names;
}

inline std::string testName(const testing::TestParamInfo<std::wstring>& info)
{
    return std::string(info.param.begin(), info.param.end());
}

inline bool operator==(const Specimen::Record& a, const Specimen::Record& b)
{
    if (a.bytes != b.bytes || a.ids.size() != b.ids.size()) {
        return false;
    }
    for (std::size_t index = 0; index < a.ids.size(); ++index) {
        if (a.ids[index].id != b.ids[index].id || a.ids[index].kind != b.ids[index].kind) {
            return false;
        }
    }
    return true;
}

class EveryClass : public testing::TestWithParam<std::wstring> {
protected:
    const ZyRxClass* cls() const { return zyrxFindClass(GetParam()); }
};

} // namespace KalEveryClass
