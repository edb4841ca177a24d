#include "Notifications/KalQAFlagsFactory.h"

#include <map>

namespace {

std::map<std::wstring, bool>& flags()
{
    static std::map<std::wstring, bool> table;
    return table;
}

} // namespace

bool KalQAFlagsFactory::registerQAFlag(const std::wstring& name, bool defaultValue)
{
    return flags().emplace(name, defaultValue).first->second;
}

bool KalQAFlagsFactory::getQAFlag(const std::wstring& name)
{
    const auto found = flags().find(name);
    return found != flags().end() && found->second;
}

void KalQAFlagsFactory::setQAFlag(const std::wstring& name, bool value)
{
    flags()[name] = value;
}
