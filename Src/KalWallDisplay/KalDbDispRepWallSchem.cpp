/*
 * Draws a wall as a schematic diagram from draw data that was prepared beforehand. The wall,
 * style, coordinate system and properties all come from that data, so the entity argument is not
 * used. Each part goes through one helper that pairs the push and pop of its display component,
 * while the draw method itself pairs those of the transform.
 */
#include "KalWallDisplay/KalDbDispRepWallSchem.h"

#include "App/QuintorAppDescription.h"
#include "KalWall/KalDbWall.h"
#include "KalWallDisplay/KalDbDispPropsWallSchem.h"
#include "KalWallDisplay/KalDispRepTDataWall.h"

#include "App/KalAppMvk.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "HoskUtf.h"
#include "ZyGeCurve3d.h"

#include <memory>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14734;

// The schematic view is not one of the standard display sets; configurations that want it add it.
const KalDisplayRepRow schematicRow(L"KalDbDispRepWallSchem", {});

// Draws with the component pushed, when the stream shows it.
template <class Draw>
void drawUnder(KalStreamHosk& stream, const KalDispCompEnt* component, const std::wstring& name, Draw&& draw)
{
    // A refused push is not popped, so the pop below matches only a push that succeeded. The
    // callable is then not run either, which spares the work of computing geometry for a hidden
    // component.
    if (component == nullptr || !stream.pushDisplayProps(component, Hosk::toUtf8(name)))
        return;
    draw();
    static_cast<void>(stream.popDisplayProps());
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWallSchem, KalDbDispRepWall,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WALL_SCHEM",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

KalDbDispRepWallSchem::~KalDbDispRepWallSchem() = default;

const ZyRxClass* KalDbDispRepWallSchem::displayPropsClass() const
{
    return KalDbDispPropsWallSchem::desc();
}

bool KalDbDispRepWallSchem::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData* rawData) const
{
    auto* data = KalDispRepTDataWall::cast(rawData);
    if (data == nullptr || data->wall == nullptr)
        return true;
    const auto* properties = KalDbDispPropsWallSchem::cast(data->displayProps);
    stream.pushXform(data->ecs);
    // The transform is already on the stream here, so this exit pops it too; otherwise it would
    // also apply to whatever is drawn next.
    if (properties == nullptr) {
        static_cast<void>(stream.popXform());
        return true;
    }
    drawUnder(stream, properties->baselineProps(), KalDbDispPropsWallSchem::baselineDispCompName(),
              [&] { drawBaseline(*data); });
    drawUnder(stream, properties->markerProps(), KalDbDispPropsWallSchem::markerDispCompName(),
              [&] { drawLayoutMark(*data); });
    // The baseline and mark are drawn under the wall's transform, the centre line without it.
    // Popping any later would transform the centre curve as well.
    static_cast<void>(stream.popXform());
    drawUnder(stream, properties->centerLineProps(), KalDbDispPropsWallSchem::centerLineDispCompName(), [&] {
        // A null curve draws nothing, yet the component is still popped.
        if (const std::unique_ptr<ZyGeCurve3d> curve = data->wall->centerCurve(data->style))
            stream.stream(*curve);
    });
    return true;
}

Hosk::ErrorStatus KalDbDispRepWallSchem::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepWall>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWallSchem::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWall>(this, filer);
}
