#include "MassElements/KalImpMassElem.h"

#include "Modeler/KalModelerBody.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr auto kMassElemSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

} // namespace

KAL_DEFINE_MEMBERS(KalImpMassElem, KalImpGeo, kMassElemSpec);
KAL_DEFINE_MEMBERS(KalImpMassElemBRep, KalImpMassElem, kMassElemSpec);

Hosk::ErrorStatus KalImpMassElem::getLocalBody(Moldex::Body&) const
{
    return Hosk::eInvalidInput;
}

Hosk::ErrorStatus KalImpMassElem::getBody(Moldex::Body& body) const
{
    if (const Hosk::ErrorStatus status = getLocalBody(body); status != Hosk::eOk) {
        return status;
    }
    body.transform(Moldex::toMoldex(ecs()));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpMassElem::copyFrom(const ZyRxObject* source)
{
    if (cast(source) == nullptr) {
        return Hosk::eWrongClass;
    }
    return KalImpGeo::copyFrom(source);
}

Hosk::ErrorStatus KalImpMassElem::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpGeo>(this, filer);
}

Hosk::ErrorStatus KalImpMassElem::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpGeo>(this, filer);
}

KalImpMassElemBRep::KalImpMassElemBRep() : m_body(std::make_unique<KalModelerBody>()) {}

KalImpMassElemBRep::KalImpMassElemBRep(const KalImpMassElemBRep& other)
    : KalImpMassElem(other), m_body(other.m_body->copy())
{
}

KalImpMassElemBRep::~KalImpMassElemBRep() = default;

Hosk::ErrorStatus KalImpMassElemBRep::setBody(const Moldex::Body& body, std::int32_t placement)
{
    if (placement != kLocalBody && placement != kPlacedBody) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kBodyParam, desc());
    auto local = std::make_unique<Moldex::Body>(body);
    if (placement == kPlacedBody) {
        local->transform(Moldex::toMoldex(getEcsInverse()));
    }
    m_body = std::make_unique<KalModelerBody>(std::move(local));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpMassElemBRep::getLocalBody(Moldex::Body& body) const
{
    if (m_body->getSolidBody().isEmpty()) {
        return Hosk::eInvalidInput;
    }
    body = m_body->getSolidBody();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpMassElemBRep::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalImpMassElem::scaleBy(scale);
    if (status != Hosk::eOk || m_body->getSolidBody().isEmpty()) {
        return status;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kBodyParam, desc());
    m_body->solidBodyForWrite().transform(Moldex::Transf3d::scaling(scale.xFactor(), scale.yFactor(), scale.zFactor()));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpMassElemBRep::copyFrom(const ZyRxObject* source)
{
    const auto* other = cast(source);
    if (other == nullptr) {
        return Hosk::eWrongClass;
    }
    const Hosk::ErrorStatus status = KalImpMassElem::copyFrom(source);
    if (status == Hosk::eOk) {
        m_body = other->m_body->copy();
    }
    return status;
}

Hosk::ErrorStatus KalImpMassElemBRep::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpMassElem>(this, filer, [&] { return Kal::writeObject(filer, m_body.get()); });
}

Hosk::ErrorStatus KalImpMassElemBRep::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpMassElem>(this, filer, [&](std::int16_t) {
        std::unique_ptr<KalModelerBody> body;
        const Hosk::ErrorStatus status = Kal::readObjectAs(filer, body, KalOwner(this));
        if (status != Hosk::eOk) {
            return status;
        }
        m_body = body != nullptr ? std::move(body) : std::make_unique<KalModelerBody>();
        return Hosk::eOk;
    });
}
