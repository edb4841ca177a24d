#include "ZyRxService.h"

#include "ZyRxDictionary.h"
#include "ZyRxSystemRegistry.h"

ZYRX_DEFINE_MEMBERS(ZyRxService, ZyRxObject, ZyRxClassSpec::shortForm());

bool ZyRxService::removeDependency()
{
    if (m_dependencies == 0)
        return false;
    --m_dependencies;
    return true;
}

bool zyrxServiceIsRegistered(std::wstring_view name)
{
    return zyrxService(name) != nullptr;
}

ZyRxService* zyrxService(std::wstring_view name)
{
    return ZyRxService::cast(zyrxServiceDictionary()->at(name));
}
