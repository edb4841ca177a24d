#include "Display/KalDbDispRep.h"

#include "Display/KalDispRepTData.h"
#include "Display/KalStreamHosk.h"

#include "ZyRxClass.h"

KAL_DEFINE_MEMBERS(
    KalDbDispRep, KalDbObject,
    ZyRxClassSpec::longForm(0, 0, 0, L"KAL_DB_DISP_REP", L"").withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

KalDbDispRep::~KalDbDispRep() = default;

const ZyRxClass* KalDbDispRep::worksWith() const
{
    return nullptr;
}

const ZyRxClass* KalDbDispRep::transientDataType() const
{
    return KalDispRepTData::desc();
}

std::unique_ptr<KalDispRepTData> KalDbDispRep::createTransientData() const
{
    const ZyRxClass* type = transientDataType();
    std::unique_ptr<ZyRxObject> made = type != nullptr ? type->create() : nullptr;
    if (made == nullptr || KalDispRepTData::cast(made.get()) == nullptr)
        return std::make_unique<KalDispRepTData>();
    return std::unique_ptr<KalDispRepTData>(static_cast<KalDispRepTData*>(made.release()));
}

Hosk::ErrorStatus KalDbDispRep::preDraw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData*) const
{
    return Hosk::eOk;
}

bool KalDbDispRep::draw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData*) const
{
    return false;
}

void KalDbDispRep::postDraw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData*) const {}

void KalDbDispRep::drawBrokenSymbol(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData*) const
{
    drawStandardBrokenSymbol(stream);
}

void KalDbDispRep::drawStandardBrokenSymbol(KalStreamHosk& stream, double size)
{
    const double half = size / 2.0;
    const ZyGePoint3d corners[] = {{-half, -half, 0.0}, {half, -half, 0.0}, {half, half, 0.0}, {-half, half, 0.0}};
    stream.stream(corners, true, KalPointListType::kOutline);
    stream.stream(corners[0], corners[2]);
    stream.stream(corners[1], corners[3]);
}
