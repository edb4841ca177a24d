#include "Notifications/KalListener.h"

#include "ZyRxClass.h"

#include <algorithm>

namespace {

bool addOnce(std::vector<const ZyRxClass*>& classes, const ZyRxClass* cls)
{
    if (cls == nullptr || std::find(classes.begin(), classes.end(), cls) != classes.end()) {
        return false;
    }
    classes.push_back(cls);
    return true;
}

bool derivesFromAny(const std::vector<const ZyRxClass*>& classes, const ZyRxClass* cls)
{
    return cls != nullptr && std::any_of(classes.begin(), classes.end(),
                                         [cls](const ZyRxClass* base) { return cls->isDerivedFrom(base); });
}

} // namespace

bool KalListener::addClassToNotify(const ZyRxClass* cls)
{
    return addOnce(m_toNotify, cls);
}

bool KalListener::removeClassToNotify(const ZyRxClass* cls)
{
    return std::erase(m_toNotify, cls) > 0;
}

bool KalListener::addClassNotToNotify(const ZyRxClass* cls)
{
    return addOnce(m_notToNotify, cls);
}

bool KalListener::addClassParam(const ZyRxClass* cls, int parameter)
{
    const std::pair<const ZyRxClass*, int> entry(cls, parameter);
    if (cls == nullptr || std::find(m_params.begin(), m_params.end(), entry) != m_params.end()) {
        return false;
    }
    m_params.push_back(entry);
    return true;
}

bool KalListener::isClassToNotify(const ZyRxClass* cls) const
{
    return derivesFromAny(m_toNotify, cls) && !derivesFromAny(m_notToNotify, cls);
}

bool KalListener::isClassParam(const ZyRxClass* cls, int parameter) const
{
    return cls != nullptr && std::any_of(m_params.begin(), m_params.end(), [cls, parameter](const auto& entry) {
               return entry.second == parameter && cls->isDerivedFrom(entry.first);
           });
}

std::vector<int> KalListener::classParams(const ZyRxClass* cls) const
{
    std::vector<int> parameters;
    for (const auto& [registered, parameter] : m_params) {
        if (registered == cls) {
            parameters.push_back(parameter);
        }
    }
    return parameters;
}
