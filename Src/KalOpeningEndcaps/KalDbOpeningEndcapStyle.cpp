/*
 * Ties the object that holds the four endcap ids to a record of the drawing, passes changes of
 * endcap styles on and draws a sample of the style. The constructor attaches the data object, and
 * the accessors reach the ids through it. A change message from an endcap style marks this record
 * as modified without altering its data. The sample is left to a viewer engine.
 */
#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"

#include "App/QuintorAppDescription.h"
#include "KalOpeningEndcaps/KalOesViewerEngine.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Display/KalDrawShapeDefectSign.h"

#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Relations/KalMsgObject.h"
#include "Utils/KalNoUndoScope.h"

#include "ZyDbHostApplicationServices.h"

namespace {

// The data object's class registers the same birth version, 40.
constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14786;
constexpr int kDescriptionResource = 14546;
constexpr double kDefectSignSize = 5.0;

} // namespace

KAL_DEFINE_MEMBERS(KalDbOpeningEndcapStyle, KalDbDictRecord,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_FRAME_DEF",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, kDescriptionResource));

KalDbOpeningEndcapStyle::KalDbOpeningEndcapStyle()
{
    setImp(std::make_unique<KalImpOpeningEndcapStyle>());
}

void KalDbOpeningEndcapStyle::message(int kind, const ZyDbObject* sender, int relationKind)
{
    // Only a modification sent by an endcap style is handled here; all other messages go to the
    // base class.
    if (kind != KalMessage::kModified || KalDbEndcapStyle::cast(sender) == nullptr) {
        KalDbDictRecord::message(kind, sender, relationKind);
        return;
    }
    if (isErased()) {
        return;
    }
    const KalReadToWrite writable(this);
    // A record that was already open for write serves as well as one just upgraded. No field
    // changes: the write assertion alone marks the record as modified.
    if (writable.status() == Hosk::eOk || writable.status() == Hosk::eWasOpenForWrite) {
        assertWriteEnabled(true, true);
    }
}

bool KalDbOpeningEndcapStyle::drawSample(KalStreamHosk* stream, bool drawNothing) const
{
    if (drawNothing || objectId().isNull() || stream == nullptr) {
        return true;
    }
    ZyDbDatabase* drawing = database() != nullptr ? database() : zydbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr) {
        return true;
    }
    // The sample and whatever standard records it needs are no change of the user's.
    const KalNoUndoScope noUndo(*drawing);
    KalOesViewerEngine engine(objectId(), KalDictWallStyle::getStandardWallStyle(drawing), drawing);
    // The order matters: the engine is initialised, then given the wall style, then drawn. The
    // first step that fails skips the rest and leads to the defect sign.
    if (engine.init() == Hosk::eOk && engine.setWs(KalOesViewerEngine::sBestWallStyleFor(*this)) == Hosk::eOk &&
        engine.draw(stream) == Hosk::eOk) {
        return true;
    }
    KalDrawShapeDefectSign::draw(*stream, ZyGePoint3d::kOrigin, kDefectSignSize);
    return false;
}

Hosk::ErrorStatus KalDbOpeningEndcapStyle::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalOpeningEndcapStyle", KalClassGuidCache::Form::kObject);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbOpeningEndcapStyle::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // No fields are added to the base record's, since the four ids are filed by the data object.
    // The reader below mirrors this.
    return Kal::writeFields<KalDbDictRecord>(this, filer);
}

Hosk::ErrorStatus KalDbOpeningEndcapStyle::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDictRecord>(this, filer);
}
