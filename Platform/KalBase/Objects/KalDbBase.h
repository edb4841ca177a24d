// The host overrides that KalDbObject and KalDbEntity share, written once over either host base.
//
// Filing writes the host's fields, the class version, the implementation embedded with its class and then the
// overrides; reading replaces the implementation only when the stored class differs. Copying gives the copy an
// implementation of the source's class. Each close drops implementations that setImp retired.
#pragma once

#include "Objects/KalDbServices.h"
#include "Objects/KalExchangeFormat.h"
#include "Objects/KalFiling.h"
#include "Objects/KalImpObj.h"

#include "ZyDbObject.h"

#include <type_traits>

class ZyDbAuditInfo;
class ZyDbIdMapping;
class ZyDbPmfFiler;
class ZyDbTqfFiler;

template <class Host>
class KalDbBase : public Host, public KalDbServices {
    static_assert(std::is_base_of_v<ZyDbObject, Host>);

public:
    using Host::assertWriteEnabled;
    using Host::database;

    ZyDbObject* hostObject() override { return this; }
    const ZyDbObject* hostObject() const override { return this; }

    // The level of the template is the version item of the two registered bases.
    static std::int16_t currentVersion() { return KalVersion::kCurrent; }
    static ZyRxClass* desc() { return Host::desc(); }

    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        return Kal::writeFields<Host>(this, filer, [&] { return writeServices(filer); });
    }
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        return Kal::readFields<Host>(this, filer, [&](std::int16_t) { return readServices(filer); });
    }
    [[nodiscard]] Hosk::ErrorStatus tqfInFields(ZyDbTqfFiler* filer) override
    {
        return Kal::acceptsExchangeFormat(filer, this->isA()) ? Host::tqfInFields(filer)
                                                              : Kal::refuseExchangeFormatIn(filer, this->isA());
    }
    [[nodiscard]] Hosk::ErrorStatus tqfOutFields(ZyDbTqfFiler* filer) const override
    {
        return Kal::acceptsExchangeFormat(filer, this->isA()) ? Host::tqfOutFields(filer)
                                                              : Kal::refuseExchangeFormatOut(filer, this->isA());
    }

    // The host's audit, then the implementation's, which checks and mends the references it stores.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override
    {
        const Hosk::ErrorStatus status = Host::audit(info);
        if (status != Hosk::eOk || this->imp() == nullptr) {
            return status;
        }
        return this->imp()->audit(info);
    }

    // An implementation of the source's class, copied, and the overrides; eWrongClass for a source that is
    // not a base-library object.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override
    {
        const KalDbServices* services = dynamic_cast<const KalDbServices*>(source);
        if (services == nullptr) {
            return Hosk::eWrongClass;
        }
        if (services == this) {
            return Hosk::eOk;
        }
        this->assertWriteEnabled();
        const Hosk::ErrorStatus status = copyServicesFrom(*services);
        if (status == Hosk::eOk) {
            const ZyDbObjectId sourceId = services->hostObject()->objectId();
            setCopySourceId(!sourceId.isNull() ? sourceId : services->copySourceId());
        }
        return status;
    }

    // The host's deep clone, after which the clone knows its source.
    [[nodiscard]] Hosk::ErrorStatus subDeepClone(ZyDbObject* owner, ZyDbObject*& clone, ZyDbIdMapping& mapping,
                                                 bool isPrimary) const override
    {
        const Hosk::ErrorStatus status = Host::subDeepClone(owner, clone, mapping, isPrimary);
        if (auto* copy = dynamic_cast<KalDbServices*>(clone); status == Hosk::eOk && copy != nullptr) {
            copy->setCopySourceId(this->objectId());
        }
        return status;
    }

protected:
    void subClose() override
    {
        closeServices(this->isReallyClosing());
        Host::subClose();
    }
};
