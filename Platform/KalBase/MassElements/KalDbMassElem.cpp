#include "MassElements/KalDbMassElem.h"

#include "Objects/KalObjectFiling.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"

#include "ZyDbExtents.h"
#include "ZyGeMatrix3d.h"

KAL_DEFINE_MEMBERS(
    KalDbMassElem, KalDbGeo,
    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_MASS_ELEM", L"").withConstructor().withVersions(KalVersion::kCurrent, 1));

std::unique_ptr<KalImpMassElem> KalMassElem::copy(const KalImpMassElem& element)
{
    std::unique_ptr<KalImpObj> created = Kal::createObject(element.isA());
    auto* duplicate = KalImpMassElem::cast(created.get());
    if (duplicate == nullptr || duplicate->copyFrom(&element) != Hosk::eOk) {
        return nullptr;
    }
    static_cast<void>(created.release());
    return std::unique_ptr<KalImpMassElem>(duplicate);
}

KalDbMassElem::KalDbMassElem() : KalDbGeo(true)
{
    setImp(std::make_unique<KalImpMassElemBRep>());
}

KalDbMassElem::~KalDbMassElem() = default;

Hosk::ErrorStatus KalDbMassElem::getBody(Moldex::Body& body) const
{
    const KalImpMassElem* element = massElemImp();
    if (element == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (const Hosk::ErrorStatus status = element->getLocalBody(body); status != Hosk::eOk) {
        return status;
    }
    // The entity's placement, which an anchor may give, rather than the one stored in the implementation.
    body.transform(Moldex::toMoldex(ecs()));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbMassElem::getLocalExtents(ZyDbExtents& extents) const
{
    Moldex::Body body;
    const KalImpMassElem* element = massElemImp();
    if (element == nullptr || element->getLocalBody(body) != Hosk::eOk) {
        return Hosk::eNoExtents;
    }
    const Moldex::Interval3d box = body.interval();
    extents.set(Moldex::toHost(box.lower), Moldex::toHost(box.upper));
    return Hosk::eOk;
}

std::unique_ptr<KalImpMassElem> KalMassElem::ImpMassElemFromDbMassElem(const KalDbMassElem& entity,
                                                                       const ZyGeMatrix3d& transform)
{
    const KalImpMassElem* element = entity.massElemImp();
    std::unique_ptr<KalImpMassElem> duplicate = element != nullptr ? copy(*element) : nullptr;
    if (duplicate == nullptr) {
        return nullptr;
    }
    // The copy takes the entity's present placement, then the transform.
    if (duplicate->setEcs(entity.ecs()) != Hosk::eOk || duplicate->transformBy(transform) != Hosk::eOk) {
        return nullptr;
    }
    return duplicate;
}

std::unique_ptr<KalDbMassElem> KalMassElem::DbMassElemFromImpMassElem(const KalImpMassElem& element)
{
    std::unique_ptr<KalImpMassElem> duplicate = copy(element);
    if (duplicate == nullptr) {
        return nullptr;
    }
    auto entity = std::make_unique<KalDbMassElem>();
    entity->setImp(std::move(duplicate));
    return entity;
}
