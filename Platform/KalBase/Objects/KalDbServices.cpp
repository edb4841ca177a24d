#include "Objects/KalDbServices.h"

#include "Objects/KalImpArray.h"
#include "Objects/KalObjectFiling.h"
#include "Overrides/KalOverride.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbObject.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyRxClass.h"

namespace {

// The exchange-format name of the override list.
constexpr const wchar_t* kOverridesControlString = L"KAL_OVERRIDES";

} // namespace

KalDbServices::KalDbServices() : m_overrides(std::make_unique<KalImpArray>(kOverridesControlString))
{
    m_overrides->setParent(this);
}

KalDbServices::~KalDbServices() = default;

bool KalDbServices::isResident() const
{
    return !hostObject()->objectId().isNull();
}

void KalDbServices::setImp(std::unique_ptr<KalImpObj> imp)
{
    assertWrite();
    // The first implementation an object is given, by its constructor, fixes the kind a reader accepts.
    if (m_impKind == nullptr && imp != nullptr) {
        m_impKind = imp->isA();
    }
    adoptImp(std::move(imp));
}

void KalDbServices::adoptImp(std::unique_ptr<KalImpObj> imp)
{
    if (m_imp != nullptr) {
        m_retiredImps.push_back(std::move(m_imp));
    }
    m_imp = std::move(imp);
    if (m_imp != nullptr) {
        m_imp->setParent(this);
    }
}

Hosk::ErrorStatus KalDbServices::promoteObject()
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbServices::impCopyFrom(const KalImpObj* source)
{
    if (source == nullptr || m_imp == nullptr) {
        return Hosk::eInvalidInput;
    }
    hostObject()->assertWriteEnabled();
    const Hosk::ErrorStatus status = m_imp->copyFrom(source);
    // Between different classes a copy refuses after the common base has been copied, which is all that is
    // asked for here.
    const bool sameClass = source->isA() == m_imp->isA();
    return !sameClass && status == Hosk::eInvalidInput ? Hosk::eOk : status;
}

void KalDbServices::assertRead() const
{
    hostObject()->assertReadEnabled();
}

void KalDbServices::assertWrite()
{
    hostObject()->assertWriteEnabled();
}

Hosk::ErrorStatus KalDbServices::setToStandard(ZyDbDatabase* database)
{
    assertWrite();
    return m_imp != nullptr ? m_imp->setToStandard(database) : Hosk::eOk;
}

Hosk::ErrorStatus KalDbServices::subSetDatabaseDefaults(ZyDbDatabase* database)
{
    assertWrite();
    return m_imp != nullptr ? m_imp->subSetDatabaseDefaults(database) : Hosk::eOk;
}

Hosk::ErrorStatus KalDbServices::initializeStandardsAndDefaults(ZyDbDatabase* database)
{
    assertWrite();
    return m_imp != nullptr ? m_imp->initializeStandardsAndDefaults(database) : Hosk::eOk;
}

Hosk::ErrorStatus KalDbServices::scaleBy(const KalScaleInfo& scale)
{
    assertWrite();
    return m_imp != nullptr ? m_imp->scaleBy(scale) : Hosk::eOk;
}

Hosk::ErrorStatus KalDbServices::subGetClassID(KalClassGuid& /*id*/) const
{
    return Hosk::eNotImplemented;
}

Hosk::ErrorStatus KalDbServices::summaryInfo(KalSummaryInfo& summary) const
{
    assertRead();
    return m_imp != nullptr ? m_imp->summaryInfo(summary) : Hosk::eOk;
}

int KalDbServices::overrideCount() const
{
    return m_overrides->count();
}

KalOverride* KalDbServices::getOverrideAt(int index) const
{
    return KalOverride::cast(m_overrides->at(index));
}

Hosk::ErrorStatus KalDbServices::appendOverride(std::unique_ptr<KalOverride>& override)
{
    if (override == nullptr) {
        return Hosk::eNullArgument;
    }
    std::unique_ptr<KalImpObj> element = std::move(override);
    const Hosk::ErrorStatus status = m_overrides->append(element);
    if (status != Hosk::eOk) {
        override.reset(static_cast<KalOverride*>(element.release()));
    }
    return status;
}

std::unique_ptr<KalOverride> KalDbServices::removeOverrideAt(int index)
{
    std::unique_ptr<KalImpObj> element = m_overrides->removeAt(index);
    if (KalOverride::cast(element.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<KalOverride>(static_cast<KalOverride*>(element.release()));
}

Hosk::ErrorStatus KalDbServices::deleteOverrideAt(int index)
{
    std::unique_ptr<KalOverride> removed = removeOverrideAt(index);
    if (removed == nullptr) {
        return Hosk::eBadIndex;
    }
    for (const ZyDbObjectId id : removed->propertyIds()) {
        ZyDbObjectPointer<ZyDbObject> properties(id, ZyDb::kForWrite);
        if (properties) {
            static_cast<void>(properties->erase());
        }
    }
    return Hosk::eOk;
}

void KalDbServices::keepParameterChanges(KalParamContainer records)
{
    m_parameterChanges.push_back(std::move(records));
}

void KalDbServices::parameterChanged(KalParamContainer&) {}

void KalDbServices::recordParameterChanged(std::int32_t number, const ZyRxClass* recordedClass, std::int32_t flags)
{
    if (!isResident() || isParameterRecordingMuted()) {
        return;
    }
    KalParamContainer records;
    records.append(number, recordedClass, flags, hostObject());
    parameterChanged(records);
    keepParameterChanges(std::move(records));
}

void KalDbServices::message(int, const ZyDbObject*, int) {}

void KalDbServices::enhancedReferenceMessage(int kind, ZyDbObjectId id)
{
    if (m_imp != nullptr) {
        m_imp->enhancedReferenceMessage(kind, id);
    }
}

void KalDbServices::recordForRegen()
{
    ZyDbObject* host = hostObject();
    if (host->isUndoing()) {
        return;
    }
    if (host->isWriteEnabled()) {
        host->assertWriteEnabled();
    } else if (host->upgradeOpen() == Hosk::eOk) {
        host->assertWriteEnabled();
        static_cast<void>(host->downgradeOpen());
    }
}

void KalDbServices::getReferencedObjects(KalObjReferenceMap& references) const
{
    if (m_imp != nullptr) {
        m_imp->getReferencedObjects(references);
    }
    m_overrides->getReferencedObjects(references);
}

void KalDbServices::recordReferencesModified() const
{
    KalObjRelGraph::recordStale(hostObject());
}

void KalDbServices::convertLegacyExtendData() {}

Hosk::ErrorStatus KalDbServices::writeServices(ZyDbPmfFiler* filer) const
{
    const Hosk::ErrorStatus status = Kal::writeObject(filer, m_imp.get());
    if (status != Hosk::eOk) {
        return status;
    }
    return m_overrides->pmfOutFields(filer);
}

Hosk::ErrorStatus KalDbServices::readServices(ZyDbPmfFiler* filer)
{
    // The class can change on a live object (a straight wall made curved), so reading and undo replace the
    // implementation when the stored class differs and otherwise read into it, keeping its transient fields.
    const ZyRxClass* storedClass = nullptr;
    Hosk::ErrorStatus status = Kal::readObjectClass(filer, storedClass);
    if (status != Hosk::eOk) {
        return status;
    }
    // A damaged record can name no class or one of another object; the accessors would then reach into an
    // implementation that is not there or not what they take it for.
    const ZyRxClass* kind = implementationKind();
    if (kind != nullptr && (storedClass == nullptr || !storedClass->isDerivedFrom(kind))) {
        filer->setFilerStatus(Hosk::eWrongObjectType);
        return Hosk::eWrongObjectType;
    }
    if (storedClass == nullptr) {
        adoptImp(nullptr);
    } else {
        if (m_imp == nullptr || m_imp->isA() != storedClass) {
            std::unique_ptr<KalImpObj> fresh = Kal::createObject(storedClass);
            if (fresh == nullptr) {
                filer->setFilerStatus(Hosk::eNoObjectCreated);
                return Hosk::eNoObjectCreated;
            }
            adoptImp(std::move(fresh));
        }
        status = m_imp->pmfInFields(filer);
        if (status != Hosk::eOk) {
            return status;
        }
    }
    status = m_overrides->pmfInFields(filer);
    if (status != Hosk::eOk) {
        return status;
    }
    return postOverridesPmfInFields(filer);
}

Hosk::ErrorStatus KalDbServices::postOverridesPmfInFields(ZyDbPmfFiler* filer)
{
    return filer->filerStatus();
}

Hosk::ErrorStatus KalDbServices::copyServicesFrom(const KalDbServices& source)
{
    if (source.m_imp == nullptr) {
        setImp(nullptr);
    } else {
        if (m_imp == nullptr || m_imp->isA() != source.m_imp->isA()) {
            std::unique_ptr<KalImpObj> fresh = Kal::createObject(source.m_imp->isA());
            if (fresh == nullptr) {
                return Hosk::eNoObjectCreated;
            }
            setImp(std::move(fresh));
        }
        const Hosk::ErrorStatus status = m_imp->copyFrom(source.m_imp.get());
        if (status != Hosk::eOk) {
            return status;
        }
    }
    m_readVersion = source.m_readVersion;
    return m_overrides->copyFrom(source.m_overrides.get());
}

void KalDbServices::closeServices(bool reallyClosing)
{
    m_retiredImps.clear();
    // The records are kept through the commit, for whoever hears of the change, and go at the read close
    // that ends it.
    if (!reallyClosing) {
        m_parameterChanges.clear();
    }
}

KalParameterSuppressor::KalParameterSuppressor(KalDbServices* object) : m_object(object)
{
    if (m_object != nullptr) {
        ++m_object->m_parameterMutes;
    }
}

KalParameterSuppressor::~KalParameterSuppressor()
{
    if (m_object != nullptr) {
        --m_object->m_parameterMutes;
    }
}
