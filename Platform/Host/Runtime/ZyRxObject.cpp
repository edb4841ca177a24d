#include "ZyRxObject.h"

#include "ZyRxClass.h"
#include "ZyRxRegistration.h"

ZyRxClass* ZyRxObject::gpDesc = nullptr;

ZyRxClass* ZyRxObject::desc()
{
    return gpDesc != nullptr ? gpDesc : ZyRx::lookUpClass(L"ZyRxObject", &gpDesc);
}

ZyRxClass* ZyRxObject::rxInit()
{
    return desc();
}

ZyRxClass* ZyRxObject::isA() const
{
    return desc();
}

bool ZyRxObject::isKindOf(const ZyRxClass* cls) const
{
    const ZyRxClass* own = isA();
    return own != nullptr && own->isDerivedFrom(cls);
}

std::unique_ptr<ZyRxObject> ZyRxObject::clone() const
{
    const ZyRxClass* cls = isA();
    if (cls == nullptr)
        return nullptr;
    std::unique_ptr<ZyRxObject> copy = cls->create();
    if (copy == nullptr || copy->copyFrom(this) != Hosk::eOk)
        return nullptr;
    return copy;
}

Hosk::ErrorStatus ZyRxObject::copyFrom(const ZyRxObject* other)
{
    return other == nullptr ? Hosk::eNullPointer : Hosk::eNotApplicable;
}

bool ZyRxObject::isEqualTo(const ZyRxObject* other) const
{
    return other == this;
}

ZyRx::Comparison ZyRxObject::comparedTo(const ZyRxObject* other) const
{
    return isEqualTo(other) ? ZyRx::kEqual : ZyRx::kUnordered;
}

ZyRxObject* ZyRxObject::subQueryX(const ZyRxClass* key) const
{
    const ZyRxClass* cls = isA();
    return cls == nullptr ? nullptr : cls->queryX(key);
}
