#include "Objects/KalObjectFactoryBySubTypePE.h"

#include "Objects/KalDbEntity.h"

namespace {

// Protocol extensions register with no class version.
constexpr int kExtensionVersion = 0;

} // namespace

ZYRX_DEFINE_MEMBERS(KalObjectFactoryBySubTypePE, ZyRxObject,
                    ZyRxClassSpec::shortForm(kExtensionVersion).withConstructor());

Kal::SubTypeDataBase::~SubTypeDataBase() = default;

KalObjectFactoryBySubTypePE::~KalObjectFactoryBySubTypePE() = default;

std::unique_ptr<KalDbEntity> KalObjectFactoryBySubTypePE::createObjectBySubType(const Kal::SubTypeDataBase*) const
{
    return nullptr;
}

void KalObjectFactoryBySubTypePE::setObjectSubType(KalDbEntity*, const Kal::SubTypeDataBase*) const {}
