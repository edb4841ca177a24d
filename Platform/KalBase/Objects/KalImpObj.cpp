#include "Objects/KalImpObj.h"

#include "Objects/KalDbServices.h"
#include "Objects/KalExchangeFormat.h"
#include "Objects/KalFiling.h"
#include "Objects/KalParamInfo.h"

#include "ZyDbObject.h"
#include "ZyDbPmfFiler.h"
#include "ZyRxClass.h"

#include <string>

KAL_DEFINE_MEMBERS(
    KalImpObj, ZyRxObject,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

std::unique_ptr<ZyRxObject> KalImpObj::clone() const
{
    std::unique_ptr<ZyRxObject> copy = isA()->create();
    KalImpObj* copyImp = KalImpObj::cast(copy.get());
    if (copyImp == nullptr || copyImp->copyFrom(this) != Hosk::eOk) {
        return nullptr;
    }
    return copy;
}

Hosk::ErrorStatus KalImpObj::copyFrom(const ZyRxObject* source)
{
    const KalImpObj* sourceImp = KalImpObj::cast(source);
    if (sourceImp == nullptr) {
        return Hosk::eInvalidInput;
    }
    m_readVersion = sourceImp->m_readVersion;
    if (!Kal::copiesThroughFiler(isA())) {
        return Hosk::eOk;
    }
    // The class has no copyFrom of its own, so nothing above copied its fields: file them across whole.
    if (sourceImp->isA() != isA()) {
        return Hosk::eInvalidInput;
    }
    ZyDbPmfFiler filer(ZyDb::kCopyFiler, database());
    const Hosk::ErrorStatus written = sourceImp->pmfOutFields(&filer);
    if (written != Hosk::eOk) {
        return written;
    }
    filer.rewind();
    return pmfInFields(&filer);
}

// The root has no fields: each class below writes its own version, so that the smallest sub-objects (a
// segment) carry only what they say.
Hosk::ErrorStatus KalImpObj::pmfInFields(ZyDbPmfFiler* filer)
{
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpObj::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return filer->filerStatus();
}

Hosk::ErrorStatus KalImpObj::tqfInFields(ZyDbTqfFiler* filer)
{
    return Kal::refuseExchangeFormatIn(filer, isA());
}

Hosk::ErrorStatus KalImpObj::tqfOutFields(ZyDbTqfFiler* filer) const
{
    return Kal::refuseExchangeFormatOut(filer, isA());
}

Hosk::ErrorStatus KalImpObj::audit(ZyDbAuditInfo*)
{
    return Hosk::eOk;
}

void KalImpObj::setParent(KalImpObj* parent)
{
    m_impParent = parent;
    m_dbParent = nullptr;
}

void KalImpObj::setParent(KalDbServices* parent)
{
    m_dbParent = parent;
    m_impParent = nullptr;
}

KalDbServices* KalImpObj::dbServices() const
{
    for (const KalImpObj* link = this; link != nullptr; link = link->m_impParent) {
        if (link->m_dbParent != nullptr) {
            return link->m_dbParent;
        }
    }
    return nullptr;
}

ZyDbObject* KalImpObj::dbParent() const
{
    KalDbServices* services = dbServices();
    return services != nullptr ? services->hostObject() : nullptr;
}

ZyDbDatabase* KalImpObj::database() const
{
    const ZyDbObject* owner = dbParent();
    return owner != nullptr ? owner->database() : nullptr;
}

void KalImpObj::getReferencedObjects(KalObjReferenceMap&) const {}

void KalImpObj::enhancedReferenceMessage(int, ZyDbObjectId) {}

Hosk::ErrorStatus KalImpObj::verifyReferences(bool)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpObj::summaryInfo(KalSummaryInfo&) const
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpObj::subSetDatabaseDefaults(ZyDbDatabase*)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpObj::setToStandard(ZyDbDatabase*)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpObj::initializeStandardsAndDefaults(ZyDbDatabase*)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpObj::scaleBy(const KalScaleInfo&)
{
    return Hosk::eOk;
}

void KalImpObj::parameterChanged(KalParamContainer&) {}

std::wstring KalImpObj::description() const
{
    return std::wstring(isA()->name()) + L" version " + std::to_wstring(KalCurrentVersion());
}

void KalImpObj::assertParentWriteEnabled() const
{
    KalDbServices* services = dbServices();
    if (services != nullptr && services->isResident()) {
        services->hostObject()->assertWriteEnabled();
    }
}

KalDbServices* KalImpObj::parameterRecorder() const
{
    KalDbServices* services = dbServices();
    return services != nullptr && services->isResident() && !services->isParameterRecordingMuted() ? services : nullptr;
}

void KalImpObj::recordParameterChanged(std::int32_t number, const ZyRxClass* recordedClass, std::int32_t flags) const
{
    if (parameterRecorder() != nullptr) {
        recordParameterChanged(std::make_unique<KalParamInfo>(number, recordedClass, flags, this));
    }
}

void KalImpObj::recordParameterChanged(std::unique_ptr<KalParamInfo> record) const
{
    KalDbServices* services = parameterRecorder();
    if (record == nullptr || services == nullptr) {
        return;
    }
    KalParamContainer records;
    records.append(std::move(record));
    for (KalImpObj* ancestor = m_impParent; ancestor != nullptr; ancestor = ancestor->m_impParent) {
        ancestor->parameterChanged(records);
    }
    services->parameterChanged(records);
    services->keepParameterChanges(std::move(records));
}

void KalImpObj::recordParentReferencesModified() const
{
    if (const KalDbServices* services = dbServices()) {
        services->recordReferencesModified();
    }
}
