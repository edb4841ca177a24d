#include "Notifications/KalQAFlagsFactory.h"

#include <map>

namespace {

struct Flag {
    bool value = false;
    KalQAFlagsFactory::ChangeCallback onChange;
    std::wstring description;
};

std::map<std::wstring, Flag>& flags()
{
    static std::map<std::wstring, Flag> table;
    return table;
}

} // namespace

bool KalQAFlagsFactory::registerQAFlag(const std::wstring& name, bool defaultValue, ChangeCallback onChange,
                                       const std::wstring& description)
{
    Flag& flag = flags().emplace(name, Flag{defaultValue, nullptr, {}}).first->second;
    if (onChange) {
        flag.onChange = std::move(onChange);
    }
    if (!description.empty()) {
        flag.description = description;
    }
    return flag.value;
}

std::wstring KalQAFlagsFactory::getQAFlagDescription(const std::wstring& name)
{
    const auto found = flags().find(name);
    return found != flags().end() ? found->second.description : std::wstring();
}

bool KalQAFlagsFactory::getQAFlag(const std::wstring& name)
{
    const auto found = flags().find(name);
    return found != flags().end() && found->second.value;
}

void KalQAFlagsFactory::setQAFlag(const std::wstring& name, bool value)
{
    Flag& flag = flags()[name];
    if (flag.value == value) {
        return;
    }
    flag.value = value;
    if (flag.onChange) {
        // A copy, so that the callback may register the switch again.
        const ChangeCallback onChange = flag.onChange;
        onChange();
    }
}

void KalQAFlagsFactory::removeChangeCallback(const std::wstring& name)
{
    const auto found = flags().find(name);
    if (found != flags().end()) {
        found->second.onChange = nullptr;
    }
}
