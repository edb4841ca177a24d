/*
 * Keeps a material definition's three display components as direct members and carries them
 * through copying, filing and scaling. The constructors make this object the parent of each
 * component. Writing and reading both visit linework, hatch and body in that order, so the two
 * lists must stay in step. A lookup by kind hands out the matching component.
 */
#include "Materials/KalImpMaterialDef.h"

#include "Display/KalDispCompPushPopData.h"
#include "Objects/KalFiling.h"

namespace {

// Material definitions came with display by material, and have kept their stored form since.
constexpr std::int16_t kBirthVersion = KalVersion::kCurrent;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpMaterialDef, KalImpDictRecord,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpMaterialDef::KalImpMaterialDef()
{
    // The parents are set before the first setter runs on a component.
    adoptComponents();
    for (KalDispCompEnt* component : {&m_planLinework, static_cast<KalDispCompEnt*>(&m_planHatch), &m_modelBody}) {
        static_cast<void>(component->setIsInherited(true));
    }
}

KalImpMaterialDef::KalImpMaterialDef(const KalImpMaterialDef& other)
    : KalImpDictRecord(other), m_planLinework(other.m_planLinework), m_planHatch(other.m_planHatch),
      m_modelBody(other.m_modelBody)
{
    // The copied components belong to this object, so their parent must be this one and not the
    // source.
    adoptComponents();
}

KalImpMaterialDef& KalImpMaterialDef::operator=(const KalImpMaterialDef& other)
{
    KalImpDictRecord::operator=(other);
    m_planLinework = other.m_planLinework;
    m_planHatch = other.m_planHatch;
    m_modelBody = other.m_modelBody;
    return *this;
}

KalImpMaterialDef::~KalImpMaterialDef() = default;

void KalImpMaterialDef::adoptComponents()
{
    m_planLinework.setParent(this);
    m_planHatch.setParent(this);
    m_modelBody.setParent(this);
}

const KalDispCompEnt* KalImpMaterialDef::displayComponent(std::int32_t kind) const
{
    // An inherited component is returned like any other; telling that case apart is left to the
    // caller.
    switch (kind) {
    case KalByMaterial::kLinework:
        return &m_planLinework;
    case KalByMaterial::kHatch:
        return &m_planHatch;
    case KalByMaterial::kBody:
        return &m_modelBody;
    default:
        return nullptr;
    }
}

Hosk::ErrorStatus KalImpMaterialDef::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpDictRecord::copyFrom(source);
    const KalImpMaterialDef* definition = cast(source);
    // A failure of the base copy is reported ahead of a source of another class, which gives
    // eInvalidInput.
    if (status != Hosk::eOk || definition == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    // Copying a definition onto itself leaves the components alone.
    if (definition != this) {
        m_planLinework = definition->m_planLinework;
        m_planHatch = definition->m_planHatch;
        m_modelBody = definition->m_modelBody;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpMaterialDef::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpDictRecord>(this, filer, [&] {
        for (const KalImpObj* component :
             {static_cast<const KalImpObj*>(&m_planLinework), static_cast<const KalImpObj*>(&m_planHatch),
              static_cast<const KalImpObj*>(&m_modelBody)}) {
            if (const Hosk::ErrorStatus status = component->pmfOutFields(filer); status != Hosk::eOk) {
                return status;
            }
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalImpMaterialDef::pmfInFields(ZyDbPmfFiler* filer)
{
    // The version is ignored because every stored version has the same three components. The first
    // failure stops the reading.
    return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t) {
        for (KalImpObj* component : {static_cast<KalImpObj*>(&m_planLinework), static_cast<KalImpObj*>(&m_planHatch),
                                     static_cast<KalImpObj*>(&m_modelBody)}) {
            if (const Hosk::ErrorStatus status = component->pmfInFields(filer); status != Hosk::eOk) {
                return status;
            }
        }
        return Hosk::eOk;
    });
}

Hosk::ErrorStatus KalImpMaterialDef::scaleBy(const KalScaleInfo& scale)
{
    // Of the components only the hatch is scaled, and it stays unscaled when the base reports an
    // error.
    const Hosk::ErrorStatus status = KalImpDictRecord::scaleBy(scale);
    return status != Hosk::eOk ? status : m_planHatch.scaleBy(scale);
}
