#include "KalServices/KalSingletonFactory.h"

#include "ZyRxClass.h"
#include "ZyRxObject.h"

KalSingletonFactory::~KalSingletonFactory() = default;

ZyRxObject* KalSingletonFactory::instance(const ZyRxClass* cls)
{
    if (cls == nullptr) {
        return nullptr;
    }
    const std::wstring name(cls->name());
    if (const auto found = m_objects.find(name); found != m_objects.end()) {
        return found->second.object.get();
    }
    std::unique_ptr<ZyRxObject> created = cls->create();
    if (created == nullptr) {
        return nullptr;
    }
    ZyRxObject* object = created.get();
    m_objects.emplace(name, Entry{cls, std::move(created)});
    return object;
}

bool KalSingletonFactory::remove(const ZyRxClass* cls)
{
    return cls != nullptr && m_objects.erase(std::wstring(cls->name())) > 0;
}

void KalSingletonFactory::dump(const Visitor& visitor) const
{
    for (const auto& [name, entry] : m_objects) {
        visitor(entry.cls, entry.object.get());
    }
}
