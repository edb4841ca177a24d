#include "Objects/KalObjectFiling.h"

#include "Objects/KalClassIdManager.h"
#include "Objects/KalImpObj.h"

#include "ZyDbPmfFiler.h"
#include "ZyRxClass.h"

#include <string>

void KalOwner::adopt(KalImpObj& child) const
{
    if (db != nullptr) {
        child.setParent(db);
    } else {
        child.setParent(imp);
    }
}

namespace Kal {

namespace {

KalClassIdManager::ClassId classIdOf(const ZyRxClass* cls)
{
    const KalClassIdManager& manager = KalClassIdManager::instance();
    KalClassIdManager::ClassId id = manager.classId(cls);
    if (id == KalClassIdManager::kClassNameFollows) {
        // Identifiers given at registration join the table when the class's record is first looked up.
        static_cast<void>(Kal::classRecord(cls));
        id = manager.classId(cls);
    }
    return id;
}

const ZyRxClass* classOfId(KalClassIdManager::ClassId id)
{
    const KalClassIdManager& manager = KalClassIdManager::instance();
    const ZyRxClass* cls = manager.classOf(id);
    if (cls == nullptr) {
        static_cast<void>(Kal::registeredClasses());
        cls = manager.classOf(id);
    }
    return cls;
}

} // namespace

Hosk::ErrorStatus writeObject(ZyDbPmfFiler* filer, const KalImpObj* object)
{
    if (object == nullptr) {
        filer->writeUInt16(KalClassIdManager::kNullClassId);
        return filer->filerStatus();
    }
    const ZyRxClass* cls = object->isA();
    const KalClassIdManager::ClassId id = classIdOf(cls);
    filer->writeUInt16(id);
    if (id == KalClassIdManager::kClassNameFollows) {
        filer->writeString(cls->name());
    }
    const Hosk::ErrorStatus status = object->pmfOutFields(filer);
    return status != Hosk::eOk ? status : filer->filerStatus();
}

Hosk::ErrorStatus readObjectClass(ZyDbPmfFiler* filer, const ZyRxClass*& cls)
{
    cls = nullptr;
    std::uint16_t id = KalClassIdManager::kNullClassId;
    filer->readUInt16(&id);
    if (filer->filerStatus() != Hosk::eOk || id == KalClassIdManager::kNullClassId) {
        return filer->filerStatus();
    }
    if (id == KalClassIdManager::kClassNameFollows) {
        std::wstring name;
        filer->readString(&name);
        if (filer->filerStatus() != Hosk::eOk) {
            return filer->filerStatus();
        }
        cls = zyrxFindClass(name);
    } else {
        cls = classOfId(id);
    }
    if (cls == nullptr || !cls->isDerivedFrom(KalImpObj::desc())) {
        cls = nullptr;
        filer->setFilerStatus(Hosk::eClassNotRegistered);
        return Hosk::eClassNotRegistered;
    }
    return Hosk::eOk;
}

std::unique_ptr<KalImpObj> createObject(const ZyRxClass* cls)
{
    if (cls == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyRxObject> created = cls->create();
    if (KalImpObj::cast(created.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<KalImpObj>(static_cast<KalImpObj*>(created.release()));
}

Hosk::ErrorStatus readObject(ZyDbPmfFiler* filer, std::unique_ptr<KalImpObj>& object, const KalOwner& owner,
                             bool inPlace)
{
    const ZyRxClass* cls = nullptr;
    const Hosk::ErrorStatus status = readObjectClass(filer, cls);
    if (status != Hosk::eOk) {
        return status;
    }
    if (cls == nullptr) {
        object.reset();
        return Hosk::eOk;
    }
    if (!(inPlace && object != nullptr && object->isA() == cls)) {
        object = createObject(cls);
        if (object == nullptr) {
            filer->setFilerStatus(Hosk::eNoObjectCreated);
            return Hosk::eNoObjectCreated;
        }
        owner.adopt(*object);
    }
    const Hosk::ErrorStatus readStatus = object->pmfInFields(filer);
    return readStatus != Hosk::eOk ? readStatus : filer->filerStatus();
}

void setWrongClass(ZyDbPmfFiler* filer)
{
    filer->setFilerStatus(Hosk::eWrongClass);
}

} // namespace Kal
