#include "Display/KalDbDispRepMassElemSchem.h"

#include "App/KalAppMvk.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalDisplayStrings.h"
#include "Display/KalStreamHosk.h"
#include "MassElements/KalDbMassElem.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

#include "Moldex/Body.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr auto kSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DISP_REP_MASS_ELEM_SCHEM", L"")
                           .withConstructor()
                           .withVersions(KalVersion::kCurrent, kBirthVersion);

// A mass element shows its solid in the views that show solids, among them the wall's body modifiers while
// they are edited as mass elements.
const KalDisplayRepRow solidViewsRow(L"KalDbDispRepMassElemSchem",
                                     {KalDictDispRepSet::standardModelName(), KalDictDispRepSet::kElevationName});

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepMassElemSchem, KalDbDispRep, kSpec);

KalDbDispRepMassElemSchem::~KalDbDispRepMassElemSchem() = default;

const ZyRxClass* KalDbDispRepMassElemSchem::worksWith() const
{
    return KalDbMassElem::desc();
}

bool KalDbDispRepMassElemSchem::draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData*) const
{
    const auto* element = KalDbMassElem::cast(entity);
    Moldex::Body body;
    if (element == nullptr || element->getBody(body) != Hosk::eOk)
        return false;
    stream.stream(body);
    return true;
}

void KalDbDispRepMassElemSchem::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kRepTypeSchematic, name);
}

Hosk::ErrorStatus KalDbDispRepMassElemSchem::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRep>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepMassElemSchem::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRep>(this, filer);
}
