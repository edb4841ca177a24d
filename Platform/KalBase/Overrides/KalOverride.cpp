#include "Overrides/KalOverride.h"

#include "Objects/KalDbServices.h"
#include "Objects/KalFiling.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbDictionary.h"
#include "ZyDbObject.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbResbuf.h"

namespace {

constexpr auto kOverrideSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

// The key under which a dictionary makes a fresh name.
constexpr const wchar_t* kFreshKey = L"*";

// The dictionary under the name in the given dictionary, made when missing; the given one is open for write.
Hosk::ErrorStatus subDictionary(ZyDbDictionary* parent, const std::wstring& name, ZyDbObjectId& id)
{
    if (parent->getAt(name, id) == Hosk::eOk) {
        return Hosk::eOk;
    }
    auto dictionary = std::make_unique<ZyDbDictionary>();
    ZyDbDictionary* created = dictionary.get();
    const Hosk::ErrorStatus status = parent->setAt(name, dictionary, id);
    if (status == Hosk::eOk) {
        static_cast<void>(created->close());
    }
    return status;
}

} // namespace

KAL_DEFINE_MEMBERS(KalOverride, KalImpObj,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent).withVersions(KalVersion::kCurrent, 1));
KAL_DEFINE_MEMBERS(KalOverrideDispProps, KalOverride, kOverrideSpec);
KAL_DEFINE_MEMBERS(KalOverrideMaterialAssignment, KalOverride, kOverrideSpec);
KAL_DEFINE_MEMBERS(KalOverrideCanBoundSpaces, KalOverride, kOverrideSpec);
KAL_DEFINE_MEMBERS(KalOverrideScheduleDataLocation, KalOverride, kOverrideSpec);

std::vector<ZyDbObjectId> KalOverride::propertyIds() const
{
    return {};
}

Hosk::ErrorStatus KalOverride::addToOverrideExtDictAndClose(ZyDbObject* owner, std::unique_ptr<ZyDbObject>& object,
                                                            ZyDbObjectId& id)
{
    if (owner == nullptr || object == nullptr) {
        return Hosk::eNullArgument;
    }
    if (owner->extensionDictionary().isNull()) {
        const Hosk::ErrorStatus status = owner->createExtensionDictionary();
        if (status != Hosk::eOk) {
            return status;
        }
    }
    ZyDbObjectPointer<ZyDbDictionary> extension(owner->extensionDictionary(), ZyDb::kForWrite);
    if (!extension) {
        return extension.openStatus();
    }
    ZyDbObjectId overridesId;
    Hosk::ErrorStatus status = subDictionary(extension.object(), kOverridesDictionary, overridesId);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyDbObjectPointer<ZyDbDictionary> overrides(overridesId, ZyDb::kForWrite);
    if (!overrides) {
        return overrides.openStatus();
    }
    ZyDbObject* added = object.get();
    status = overrides->setAt(kFreshKey, object, id);
    if (status == Hosk::eOk) {
        static_cast<void>(added->close());
    }
    return status;
}

Hosk::ErrorStatus KalOverride::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer);
}

Hosk::ErrorStatus KalOverride::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer);
}

std::vector<ZyDbObjectId> KalOverrideDispProps::propertyIds() const
{
    return m_displayPropsId.isNull() ? std::vector<ZyDbObjectId>{} : std::vector<ZyDbObjectId>{m_displayPropsId};
}

void KalOverrideDispProps::getReferencedObjects(KalObjReferenceMap& references) const
{
    references.add(m_displayPropsId);
}

Hosk::ErrorStatus KalOverrideDispProps::copyFrom(const ZyRxObject* source)
{
    const KalOverrideDispProps* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_viewId = other->m_viewId;
    m_displayPropsId = other->m_displayPropsId;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalOverrideDispProps::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalOverride>(this, filer, [&] {
        filer->writeSoftPointerId(m_viewId);
        filer->writeSoftPointerId(m_displayPropsId);
    });
}

Hosk::ErrorStatus KalOverrideDispProps::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalOverride>(this, filer, [&](std::int16_t) {
        filer->readSoftPointerId(&m_viewId);
        filer->readSoftPointerId(&m_displayPropsId);
    });
}

void KalOverrideMaterialAssignment::getReferencedObjects(KalObjReferenceMap& references) const
{
    references.add(m_material);
}

Hosk::ErrorStatus KalOverrideMaterialAssignment::copyFrom(const ZyRxObject* source)
{
    const KalOverrideMaterialAssignment* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_location = other->m_location;
    m_component = other->m_component;
    m_material = other->m_material;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalOverrideMaterialAssignment::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalOverride>(this, filer, [&] {
        filer->writeInt32(m_location);
        filer->writeInt32(m_component);
        filer->writeSoftPointerId(m_material);
    });
}

Hosk::ErrorStatus KalOverrideMaterialAssignment::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalOverride>(this, filer, [&](std::int16_t) {
        filer->readInt32(&m_location);
        filer->readInt32(&m_component);
        filer->readSoftPointerId(&m_material);
    });
}

Hosk::ErrorStatus KalOverrideScheduleDataLocation::setLocation(const ZyGePoint3d& location)
{
    setField(m_location, location, desc(), kLocationParam,
             [](const ZyGePoint3d& held, const ZyGePoint3d& given) { return held.isEqualTo(given); });
    return Hosk::eOk;
}

Hosk::ErrorStatus KalOverrideScheduleDataLocation::getDataLocationOverride(const ZyDbObject* owner,
                                                                           KalOverrideScheduleDataLocation*& found)
{
    found = nullptr;
    const auto* services = dynamic_cast<const KalDbServices*>(owner);
    if (services == nullptr) {
        return Hosk::eNullArgument;
    }
    for (int index = 0; index < services->overrideCount() && found == nullptr; ++index) {
        found = cast(services->getOverrideAt(index));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalOverrideScheduleDataLocation::copyFrom(const ZyRxObject* source)
{
    const KalOverrideScheduleDataLocation* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_location = other->m_location;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalOverrideScheduleDataLocation::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalOverride>(this, filer, [&] { filer->writePoint3d(m_location); });
}

Hosk::ErrorStatus KalOverrideScheduleDataLocation::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalOverride>(this, filer, [&](std::int16_t) { filer->readPoint3d(&m_location); });
}

int KalOverrideCanBoundSpaces::overrideIndex(const ZyDbObject* object)
{
    const auto* services = dynamic_cast<const KalDbServices*>(object);
    if (services == nullptr) {
        return -1;
    }
    for (int index = 0; index < services->overrideCount(); ++index) {
        if (cast(services->getOverrideAt(index)) != nullptr) {
            return index;
        }
    }
    return -1;
}

bool KalOverrideCanBoundSpaces::entityHasBoundSpacesXData(const ZyDbObject* entity)
{
    if (entity == nullptr) {
        return false;
    }
    const ZyDbResbuf::ChainPtr chain(entity->xData(kXDataAppName));
    return chain != nullptr;
}

Hosk::ErrorStatus KalOverrideCanBoundSpaces::ensureBoundSpacesPropertyOnEntities(const std::vector<ZyDbObjectId>& ids,
                                                                                 std::int32_t value)
{
    Hosk::ErrorStatus result = Hosk::eOk;
    for (const ZyDbObjectId id : ids) {
        ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForWrite);
        if (!object) {
            result = result == Hosk::eOk ? object.openStatus() : result;
            continue;
        }
        if (auto* services = dynamic_cast<KalDbServices*>(object.object())) {
            if (!overrideExists(object.object())) {
                auto bounds = std::make_unique<KalOverrideCanBoundSpaces>();
                bounds->setValue(value);
                std::unique_ptr<KalOverride> added = std::move(bounds);
                static_cast<void>(services->appendOverride(added));
            }
        } else if (!entityHasBoundSpacesXData(object.object())) {
            const ZyDbResbuf::ChainPtr chain(
                zyutBuildList(ZyDbResbuf::kXdAppName, kXDataAppName, ZyDbResbuf::kXdInteger16, int{value}, 0));
            const Hosk::ErrorStatus status = object->setXData(chain.get());
            result = result == Hosk::eOk ? status : result;
        }
    }
    return result;
}

Hosk::ErrorStatus KalOverrideCanBoundSpaces::copyFrom(const ZyRxObject* source)
{
    const KalOverrideCanBoundSpaces* other = cast(source);
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_value = other->m_value;
    return KalImpObj::copyFrom(source);
}

Hosk::ErrorStatus KalOverrideCanBoundSpaces::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalOverride>(this, filer, [&] { filer->writeInt32(m_value); });
}

Hosk::ErrorStatus KalOverrideCanBoundSpaces::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalOverride>(this, filer, [&](std::int16_t) { filer->readInt32(&m_value); });
}
