// The module's methods for modules that do not link against it, called by name through the base library's
// module-dependence manager, where start-up leaves it under the module's application name.
#pragma once

#include "App/KalModuleDependenceService.h"

class KalQuintorDependence : public KalModuleDependenceService {
public:
    static constexpr const wchar_t* kSetXrefWallCleanupEnable = L"setXrefWallCleanupEnable";
    static constexpr const wchar_t* kBeginDelayedObjectAppendedNotify = L"beginDelayedObjectAppendedNotify";
    static constexpr const wchar_t* kEndDelayedObjectAppendedNotify = L"endDelayedObjectAppendedNotify";

    // The names are compared exactly. A method whose arguments are too many or too few leaves them in the list;
    // one whose arguments have other types takes them and answers false.
    //   setXrefWallCleanupEnable (ZyDbObjectId* block reference, bool on): the switch of KalArch.
    //   beginDelayedObjectAppendedNotify, endDelayedObjectAppendedNotify (ZyDbDatabase*): accepted for the
    //   drawing; they bracket appends whose notices are held back, which nothing in this module holds back.
    bool invokeMethod(const std::wstring& method) override;

private:
    bool setXrefWallCleanupEnable();
    bool delayedObjectAppendedNotify();
};
