// The base of the base library's and the module's database objects that are not entities: styles,
// definitions, dictionary records, anchors and variables.
//
// It owns one implementation, which may be absent (a constructor taking a flag creates none, for classes
// that set their own), and shares every service with KalDbEntity through KalDbBase. It reacts to no message
// by default: styles pass their changes on themselves.
#pragma once

#include "Objects/KalDbBase.h"
#include "Objects/KalRegistration.h"

#include "ZyDbObject.h"

#include <memory>

class KalDbObject : public KalDbBase<ZyDbObject> {
public:
    KAL_DECLARE_ROOT_MEMBERS(KalDbObject);

    KalDbObject() = default;
    // Creates no implementation, for a subclass that attaches its own.
    explicit KalDbObject(bool noImplementation) { static_cast<void>(noImplementation); }
    ~KalDbObject() override;
};
