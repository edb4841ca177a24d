// Named notifications between the parts of the module that do not know each other ("KALDBVARSPMFSETUP|
// FACETDEV", "KALSPACEAUTOUPDATE|UPDATE"). A reactor hears every notification with the drawing it concerns and
// its name; names compare without regard to case. Reactors may add or remove reactors, themselves included,
// while they are told. The host editor's own notifications arrive here too.
#pragma once

#include <string>
#include <vector>

class ZyDbDatabase;

class KalNotificationReactor {
public:
    KalNotificationReactor() = default;
    KalNotificationReactor(const KalNotificationReactor&) = delete;
    KalNotificationReactor& operator=(const KalNotificationReactor&) = delete;
    // Leaves the manager.
    virtual ~KalNotificationReactor();

    virtual void changeOccurred(ZyDbDatabase* database, const std::wstring& name) = 0;
};

class KalNotificationMgr {
public:
    static KalNotificationMgr& instance();

    void addReactor(KalNotificationReactor* reactor);
    void removeReactor(KalNotificationReactor* reactor);
    // Tells every reactor, in the order they were added.
    void sendNotification(ZyDbDatabase* database, const std::wstring& name);
    // True when two names are the same notification.
    static bool isSameName(const std::wstring& first, const std::wstring& second);

private:
    KalNotificationMgr();

    std::vector<KalNotificationReactor*> m_reactors;
};
