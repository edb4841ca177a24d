/*
 * Draws an edit profile in three steps that share one transient data object: preDraw opens the
 * display properties and stores them there, draw reads them, and postDraw closes them and clears
 * the pointer. Without a successful preDraw, draw finds no properties and returns false. All
 * graphics go out under the entity's coordinate system, and each component's properties are pushed
 * and popped around its own part.
 */
#include "InPlaceEdit/KalDbDispRepEditInPlaceProfile.h"

#include "InPlaceEdit/KalDbDispPropsEditInPlaceProfile.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditor.h"

#include "App/KalAppMvk.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "HoskUtf.h"

ZYRX_DEFINE_MEMBERS(KalDispRepTDataEditInPlaceProfile, KalDispRepTData, ZyRxClassSpec::shortForm().withConstructor());

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

// An edit profile shows whatever the view, since the user edits it there.
const KalDisplayRepRow everyViewRow(L"KalDbDispRepEditInPlaceProfile",
                                    {KalDictDispRepSet::kPlanName, KalDictDispRepSet::standardModelName(),
                                     KalDictDispRepSet::kElevationName, KalDictDispRepSet::kReflectedName});

// Streams the profile's edges whose visibility is the one asked for, under the component.
void drawEdges(KalStreamHosk& stream, const KalGeProfile& profile, const KalDispCompEnt* component,
               const wchar_t* componentName, bool visible)
{
    // When the push returns false nothing was put on the stack, so returning without a pop keeps
    // it balanced.
    if (!stream.pushDisplayProps(component, Hosk::toUtf8(componentName))) {
        return;
    }
    for (const KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (const KalGeSegment2d* segment : ring->segments()) {
            // draw calls this once for visible and once for invisible edges, so a segment is
            // streamed under one component at most. A ring of four edges with one invisible gives
            // three under the entity component and one under the other.
            if (segment != nullptr && segment->isVisible() == visible) {
                segment->stream(stream);
            }
        }
    }
    static_cast<void>(stream.popDisplayProps());
}

} // namespace

KalDispRepTDataEditInPlaceProfile::~KalDispRepTDataEditInPlaceProfile() = default;

KAL_DEFINE_MEMBERS(KalDbDispRepEditInPlaceProfile, KalDbDispRep,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_REP_EDIT_IN_PLACE_PROFILE", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

KalDbDispRepEditInPlaceProfile::~KalDbDispRepEditInPlaceProfile() = default;

const ZyRxClass* KalDbDispRepEditInPlaceProfile::worksWith() const
{
    return KalDbEditInPlaceProfile::desc();
}

const ZyRxClass* KalDbDispRepEditInPlaceProfile::displayPropsClass() const
{
    return KalDbDispPropsEditInPlaceProfile::desc();
}

const ZyRxClass* KalDbDispRepEditInPlaceProfile::transientDataType() const
{
    // preDraw, draw and postDraw all cast their data to this class; with data of another type
    // preDraw would end in eInvalidInput.
    return KalDispRepTDataEditInPlaceProfile::desc();
}

Hosk::ErrorStatus KalDbDispRepEditInPlaceProfile::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                          KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRep::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* drawData = KalDispRepTDataEditInPlaceProfile::cast(data);
    const KalDbEditInPlaceProfile* profile = KalDbEditInPlaceProfile::cast(entity);
    if (drawData == nullptr || profile == nullptr) {
        return Hosk::eInvalidInput;
    }
    KalDbDispProps* properties = nullptr;
    // On success the properties are open, and this representation has to close them: here if they
    // turn out to be of the wrong class, otherwise in postDraw.
    if (const Hosk::ErrorStatus found = getDisplayProps({profile->objectId()}, properties); found != Hosk::eOk) {
        return found;
    }
    drawData->displayProps = KalDbDispPropsEditInPlaceProfile::cast(properties);
    if (drawData->displayProps == nullptr) {
        // The failed cast left displayProps null, so postDraw would not close these properties.
        // They are closed through the base pointer while it is still at hand.
        static_cast<void>(properties->close());
        return Hosk::eWrongClass;
    }
    return Hosk::eOk;
}

bool KalDbDispRepEditInPlaceProfile::draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    const auto* drawData = KalDispRepTDataEditInPlaceProfile::cast(data);
    const KalDbEditInPlaceProfile* editProfile = KalDbEditInPlaceProfile::cast(entity);
    if (drawData == nullptr || drawData->displayProps == nullptr || editProfile == nullptr) {
        return false;
    }
    const KalDbDispPropsEditInPlaceProfile& properties = *drawData->displayProps;
    // A reference to the profile inside the entity, not a copy; it is valid only while the entity
    // is.
    const KalGeProfile& profile = *editProfile->baseProfilePtr();
    // Everything down to the matching popXform is given in the profile's own coordinates. There is
    // no return in between, and a new one would have to pop the transform first.
    stream.pushXform(editProfile->ecs());
    // The hatch is streamed before the edges, so the outline comes after it. A false push skips
    // the hatch alone; the edges still follow.
    if (const KalDispCompHatch* hatch = properties.hatchProps();
        stream.pushDisplayProps(hatch, Hosk::toUtf8(KalDbDispPropsEditInPlaceProfile::kHatchName))) {
        stream.streamHatch(profile, hatch->pattern());
        static_cast<void>(stream.popDisplayProps());
    }
    drawEdges(stream, profile, properties.entProps(), KalDbDispPropsEnt::kComponentName, true);
    drawEdges(stream, profile, properties.invisibleEdgeProps(), KalDbDispPropsEditInPlaceProfile::kInvisibleEdgesName,
              false);
    // Called after the last component was popped but before the transform is, so the editor pushes
    // its own properties and still draws in the plane of the profile. The data gives it the
    // display properties, which stay open until postDraw.
    KalInplaceEditor::drawAdditionalGraphics(editProfile->objectId(), &stream, data);
    static_cast<void>(stream.popXform());
    return true;
}

void KalDbDispRepEditInPlaceProfile::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                              KalDispRepTData* data) const
{
    // The null test covers a preDraw that failed before it stored the properties. Clearing the
    // pointer after the close means that a second call does not close them again.
    if (auto* drawData = KalDispRepTDataEditInPlaceProfile::cast(data);
        drawData != nullptr && drawData->displayProps != nullptr) {
        static_cast<void>(drawData->displayProps->close());
        drawData->displayProps = nullptr;
    }
    // The base finishes last, mirroring preDraw, where it goes first.
    KalDbDispRep::postDraw(entity, stream, data);
}

Hosk::ErrorStatus KalDbDispRepEditInPlaceProfile::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The class has no fields of its own, so no callback is passed here or in pmfInFields.
    return Kal::writeFields<KalDbDispRep>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepEditInPlaceProfile::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRep>(this, filer);
}
