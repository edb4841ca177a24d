#include "Notifications/KalNotificationMgr.h"

#include "ZyDbEditor.h"

#include <algorithm>
#include <cwctype>

KalNotificationReactor::~KalNotificationReactor()
{
    KalNotificationMgr::instance().removeReactor(this);
}

KalNotificationMgr& KalNotificationMgr::instance()
{
    static KalNotificationMgr manager;
    return manager;
}

KalNotificationMgr::KalNotificationMgr() = default;

void KalNotificationMgr::addReactor(KalNotificationReactor* reactor)
{
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end()) {
        m_reactors.push_back(reactor);
    }
    // The editor's notifications, such as the one at the end of every command, are passed on; the handler is
    // set afresh, since a reset of the editor drops it.
    ZyDbEditor::instance().setNotificationHandler(
        [](const std::wstring& name, ZyDbDatabase* database) { instance().sendNotification(database, name); });
}

void KalNotificationMgr::removeReactor(KalNotificationReactor* reactor)
{
    std::erase(m_reactors, reactor);
}

void KalNotificationMgr::sendNotification(ZyDbDatabase* database, const std::wstring& name)
{
    // A copy, since reactors come and go while they are told; one that left is not told.
    const std::vector<KalNotificationReactor*> reactors = m_reactors;
    for (KalNotificationReactor* reactor : reactors) {
        if (std::find(m_reactors.begin(), m_reactors.end(), reactor) != m_reactors.end()) {
            reactor->changeOccurred(database, name);
        }
    }
}

bool KalNotificationMgr::isSameName(const std::wstring& first, const std::wstring& second)
{
    return first.size() == second.size() &&
           std::equal(first.begin(), first.end(), second.begin(), [](wchar_t a, wchar_t b) {
               return std::towlower(static_cast<wint_t>(a)) == std::towlower(static_cast<wint_t>(b));
           });
}
