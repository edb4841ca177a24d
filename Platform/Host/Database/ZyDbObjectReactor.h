// A transient reactor on database objects: told of changes at each commit, not filed, not undone.
//
// A reactor may add, remove or delete itself inside its callbacks. Its destructor takes it off every object
// it watches, so deleting it is always safe.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxRegistration.h"

#include <vector>

class ZyDbObject;

class ZyDbObjectReactor : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbObjectReactor);

    ZyDbObjectReactor() = default;
    ZyDbObjectReactor(const ZyDbObjectReactor&) = delete;
    ZyDbObjectReactor& operator=(const ZyDbObjectReactor&) = delete;
    ~ZyDbObjectReactor() override;

    // At the first write assertion of an open.
    virtual void openedForModify(const ZyDbObject* object);
    // At a commit that modified the object; the object is notifying and open for read.
    virtual void modified(const ZyDbObject* object);
    // At a commit that erased (true) or un-erased (false) the object.
    virtual void erased(const ZyDbObject* object, bool erasing);
    // The object is being destroyed with its drawing.
    virtual void goodbye(const ZyDbObject* object);

private:
    friend class ZyDbObject;
    std::vector<ZyDbObject*> m_watched;
};
