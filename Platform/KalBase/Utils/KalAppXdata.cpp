#include "Utils/KalAppXdata.h"

#include "ZyDbDatabase.h"
#include "ZyDbObject.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTable.h"
#include "ZyDbSymbolTableRecord.h"

#include <algorithm>
#include <memory>

namespace {

ZyDbResbuf::ChainPtr single(const resbuf& item)
{
    resbuf alone = item;
    alone.rbnext = nullptr;
    return ZyDbResbuf::ChainPtr(ZyDbResbuf::duplicate(&alone));
}

} // namespace

KalAppXdata::KalAppXdata(std::wstring appName, ZyDbDatabase* database, bool registerApp)
    : m_appName(std::move(appName)), m_database(database), m_registerApp(registerApp)
{
}

void KalAppXdata::getXdata(const ZyDbObject* object)
{
    m_values.clear();
    if (object == nullptr) {
        return;
    }
    const ZyDbResbuf::ChainPtr chain(object->xData(m_appName.c_str()));
    if (chain == nullptr) {
        return;
    }
    // The chain starts with the application's name.
    for (const resbuf* item = chain->rbnext; item != nullptr; item = item->rbnext->rbnext) {
        if (item->restype != ZyDbResbuf::kXdInteger16 || item->rbnext == nullptr) {
            return;
        }
        m_values.push_back({item->resval.rint, single(*item->rbnext)});
    }
}

Hosk::ErrorStatus KalAppXdata::setXdata(ZyDbObject* object) const
{
    if (object == nullptr) {
        return Hosk::eNullPointer;
    }
    if (m_registerApp) {
        if (const Hosk::ErrorStatus status = registerApplication(); status != Hosk::eOk) {
            return status;
        }
    }
    ZyDbResbuf::ChainPtr chain(zyutBuildList(ZyDbResbuf::kXdAppName, m_appName.c_str(), 0));
    resbuf* last = chain.get();
    for (const TaggedValue& value : m_values) {
        last->rbnext = zyutBuildList(ZyDbResbuf::kXdInteger16, static_cast<int>(value.tag), 0);
        last = last->rbnext;
        last->rbnext = ZyDbResbuf::duplicate(value.value.get());
        last = last->rbnext;
    }
    return object->setXData(chain.get());
}

bool KalAppXdata::getInteger(std::int16_t tag, std::int32_t& value) const
{
    const auto found =
        std::find_if(m_values.begin(), m_values.end(), [tag](const TaggedValue& entry) { return entry.tag == tag; });
    if (found == m_values.end()) {
        return false;
    }
    switch (found->value->restype) {
    case ZyDbResbuf::kXdInteger16:
        value = found->value->resval.rint;
        return true;
    case ZyDbResbuf::kXdInteger32:
        value = found->value->resval.rlong;
        return true;
    default:
        return false;
    }
}

void KalAppXdata::setInteger(std::int16_t tag, std::int32_t value)
{
    ZyDbResbuf::ChainPtr item(zyutBuildList(ZyDbResbuf::kXdInteger32, static_cast<int>(value), 0));
    const auto found =
        std::find_if(m_values.begin(), m_values.end(), [tag](const TaggedValue& entry) { return entry.tag == tag; });
    if (found != m_values.end()) {
        found->value = std::move(item);
    } else {
        m_values.push_back({tag, std::move(item)});
    }
}

Hosk::ErrorStatus KalAppXdata::registerApplication() const
{
    if (m_database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    ZyDbObjectPointer<ZyDbSymbolTable> applications(m_database->regAppTableId(), ZyDb::kForRead);
    if (applications.openStatus() != Hosk::eOk) {
        return applications.openStatus();
    }
    if (applications->has(m_appName)) {
        return Hosk::eOk;
    }
    if (const Hosk::ErrorStatus status = applications->upgradeOpen(); status != Hosk::eOk) {
        return status;
    }
    auto record = std::make_unique<ZyDbRegAppTableRecord>();
    if (const Hosk::ErrorStatus status = record->setName(m_appName); status != Hosk::eOk) {
        return status;
    }
    ZyDbRegAppTableRecord* added = record.get();
    ZyDbObjectId id;
    if (const Hosk::ErrorStatus status = applications->add(id, record); status != Hosk::eOk) {
        return status;
    }
    return added->close();
}
