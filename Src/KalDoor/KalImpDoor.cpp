/*
 * Holds a door's data and behaviour behind KalDbDoor: the style id, the sizes derived from style
 * and wall, the opening shape, and the cached frame and stop bodies. Methods open the style for
 * reading when they need it and close it at the end of the scope, falling back when it cannot be
 * opened. For the bodies, calcBodyCachePtrKey() gives a slot its key, setBody() stores a body in
 * it and body() reads it back. The setters here release no slots themselves; KalDbDoor does so
 * when a change is reported.
 */
#include "KalDoor/KalImpDoor.h"

#include "KalDbVars/QuintorPreferences.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDictDoorStyle.h"
#include "KalDoor/KalDoorStrings.h"
#include "KalWallStyles/KalStyleAudit.h"

#include "App/QuintorApp.h"
#include "Objects/KalDbObjectPointer.h"
#include "Objects/KalFiling.h"
#include "Objects/KalSummaryInfo.h"
#include "Relations/KalObjReferenceMap.h"
#include "Utils/KalStatusReport.h"

#include "Modeler/KalMaterialUtils.h"
#include "Modeler/KalSolidModeler.h"
#include "Modeler/KalStorageBody.h"

#include "Moldex/Body.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"

KAL_DEFINE_MEMBERS(
    KalImpDoor, KalImpOpenFiller,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1));

namespace {

constexpr std::int32_t kStyleParam = 0;

constexpr const wchar_t* kRegistrySection = L"Door";

constexpr KalImpOpenFiller::StandardSizes kStandardSizes{
    .width = {36.0, 1000.0}, .height = {84.0, 2000.0}, .rise = {24.0, 600.0}, .leaf = {12.0, 300.0}, .openPercent = 50};

// Closes a style that openDoorStyle handed out, at the end of a scope.
struct StyleCloser {
    // The closer takes over the duty to close, so an opened style goes into exactly one; null,
    // from a failed open, is allowed.
    KalDbDoorStyle* style;
    ~StyleCloser()
    {
        if (style != nullptr) {
            static_cast<void>(style->close());
        }
    }
};

} // namespace

Hosk::ErrorStatus KalImpDoor::getMaterialLocations(std::vector<std::int32_t>& locations,
                                                   std::vector<ZyDbObjectId>& ids) const
{
    if (!styleId().isValid()) {
        return Hosk::eInvalidInput;
    }
    return KalImpOpenFiller::getMaterialLocations(locations, ids);
}

Hosk::ErrorStatus KalImpDoor::setStyleId(ZyDbObjectId styleId)
{
    if (styleId.isNull()) {
        return Hosk::eNullObjectId;
    }
    // Setting the same style again succeeds without recording a change or asking for a write open.
    if (styleId == m_styleId) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kStyleParam, KalDbDoor::desc());
    recordParentReferencesModified();
    m_styleId = styleId;
    return Hosk::eOk;
}

KalDbDoorStyle* KalImpDoor::openDoorStyle(ZyDb::OpenMode mode) const
{
    KalDbDoorStyle* style = nullptr;
    // A failure is reported here and given back as null, so callers test the pointer and need not
    // print anything. A style handed out stays open until the caller closes it.
    const Hosk::ErrorStatus status = zydbOpenObject(style, m_styleId, mode);
    if (status != Hosk::eOk) {
        Kal::printOpenFailure(status, KalDbDoorStyle::desc());
        return nullptr;
    }
    return style;
}

KalDbObject* KalImpDoor::openStyle(ZyDb::OpenMode mode) const
{
    return openDoorStyle(mode);
}

double KalImpDoor::frameWidth() const
{
    const StyleCloser style{openDoorStyle(ZyDb::kForRead)};
    return style.style != nullptr ? style.style->frameWidth() : kFallbackFrameWidth;
}

double KalImpDoor::frameDepth() const
{
    const StyleCloser style{openDoorStyle(ZyDb::kForRead)};
    if (style.style == nullptr) {
        return kFallbackFrameDepth;
    }
    // The style's own depth is the starting value and stands when the style does not follow the
    // wall, or when there is no parent or no anchor to ask.
    double depth = style.style->frameDepth();
    const KalDbGeo* owner = KalDbGeo::cast(dbParent());
    if (style.style->useDepthOfWall() && owner != nullptr) {
        if (KalDbAnchor* anchor = owner->openAnchor()) {
            getFramDepthFromOwnerObject(KalDbDoor::desc(), anchor, depth);
            owner->closeAnchor(anchor);
        }
    }
    return depth;
}

bool KalImpDoor::frameFollowsWall() const
{
    const StyleCloser style{openDoorStyle(ZyDb::kForRead)};
    return style.style != nullptr && style.style->useDepthOfWall();
}

double KalImpDoor::roughHeight() const
{
    // With a height of 84 and a frame width of 2 the rough height is 86, or 84 when the stored
    // sizes are rough already. A negative frame width adds nothing.
    const double frame = frameWidth();
    return storingRoughDimensions() || frame < 0.0 ? height() : height() + frame;
}

Hosk::ErrorStatus KalImpDoor::setRise(double rise)
{
    if (!m_styleId.isNull()) {
        const StyleCloser style{openDoorStyle(ZyDb::kForRead)};
        if (style.style != nullptr) {
            // The new rise is tried on a shape built with the current width and height before it
            // is stored, so the order matters when several sizes change. Without a style, or when
            // no shape comes back, the rise goes to the base untested.
            const std::unique_ptr<KalOpenShape> probe =
                styleShape(style.style->doorShape(), style.style->customShapeId(), width(), height(), rise,
                           style.style->frameWidth(), frameDepth());
            if (probe != nullptr && !probe->shapeIsValid()) {
                return Hosk::eInvalidInput;
            }
        }
    }
    return KalImpOpeningBase::setRise(rise);
}

std::unique_ptr<KalOpenShape> KalImpDoor::openShape() const
{
    // Tested before the open, since opening a null id would print a failure for a door that has no
    // style yet.
    if (m_styleId.isNull()) {
        return KalImpOpenFiller::openShape();
    }
    const StyleCloser style{openDoorStyle(ZyDb::kForRead)};
    if (style.style == nullptr) {
        return KalImpOpenFiller::openShape();
    }
    return styleShape(style.style->doorShape(), style.style->customShapeId(), width(), height(), rise(),
                      style.style->frameWidth(), frameDepth());
}

ZyDbObjectId KalImpDoor::getMaterialId(int component) const
{
    if (dbParent() == nullptr) {
        return ZyDbObjectId();
    }
    const StyleCloser style{openDoorStyle(ZyDb::kForRead)};
    if (style.style == nullptr) {
        return ZyDbObjectId();
    }
    // The style's material is the starting value, which an override on the parent may replace; the
    // lookup needs that parent, so a door without one has already returned a null id.
    ZyDbObjectId material = style.style->getMaterialId(component);
    static_cast<void>(
        KalMaterialUtils::updateMaterialIdForOverride(dbParent(), KalMaterialLocation::kStyle, component, material));
    return material;
}

KalBodyCachePtr* KalImpDoor::slotOf(KalArch::DoorBodyType type) const
{
    switch (type) {
    case KalArch::kDoorFrameBody:
    case KalArch::kDoorStopBody:
        return &m_bodyCaches[static_cast<std::size_t>(type)];
    }
    return nullptr;
}

const Moldex::Body& KalImpDoor::body(KalArch::DoorBodyType type) const
{
    KalBodyCachePtr* slot = slotOf(type);
    if (slot == nullptr) {
        return KalSolidModeler::nullBody();
    }
    if (slot->status() != KalBodyCachePtr::kCurrent) {
        // The call is made for its effect on the slot, which gets its key if it needs one. The
        // scratch body is dropped because the result is read from the slot below.
        Moldex::Body scratch;
        static_cast<void>(calcBody(type, scratch));
    }
    const KalStorageBody* stored = slot->value();
    return stored != nullptr ? stored->body() : KalSolidModeler::nullBody();
}

Hosk::ErrorStatus KalImpDoor::getBody(KalArch::DoorBodyType type, Moldex::Body& body) const
{
    body = this->body(type);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoor::calcBody(KalArch::DoorBodyType type, Moldex::Body& body) const
{
    KalBodyCachePtr* slot = slotOf(type);
    if (slot == nullptr) {
        return Hosk::eOk;
    }
    // A slot that needs a key only receives it in this call and the body argument is left as it
    // came, so eOk alone does not tell that a body was written.
    if (slot->status() == KalBodyCachePtr::kNeedsKey) {
        calcBodyCachePtrKey(type, *slot);
        return Hosk::eOk;
    }
    const KalStorageBody* stored = slot->value();
    if (stored == nullptr) {
        return Hosk::eBodyCacheRefuses;
    }
    body = stored->body();
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoor::setBody(KalArch::DoorBodyType type, std::unique_ptr<KalStorageBody> body) const
{
    KalBodyCachePtr* slot = slotOf(type);
    if (slot == nullptr) {
        return Hosk::eBodyCacheRefuses;
    }
    // The key is brought up to date before the slot is looked at. A non-empty body already in the
    // slot is kept and the new one refused; an empty one may be replaced.
    if (slot->status() != KalBodyCachePtr::kCurrent) {
        calcBodyCachePtrKey(type, *slot);
    }
    const KalStorageBody* stored = slot->value();
    if (stored != nullptr && !stored->isEmpty()) {
        return Hosk::eBodyCacheRefuses;
    }
    return slot->setValue(std::move(body)) ? Hosk::eOk : Hosk::eBodyCacheRefuses;
}

void KalImpDoor::setBodyDirty(KalArch::DoorBodyType type) const
{
    if (KalBodyCachePtr* slot = slotOf(type)) {
        slot->release();
    }
}

void KalImpDoor::setAllBodiesDirty() const
{
    for (KalBodyCachePtr& slot : m_bodyCaches) {
        slot.release();
    }
}

void KalImpDoor::calcBodyCachePtrKey(KalArch::DoorBodyType type, KalBodyCachePtr& slot) const
{
    // Whatever a body is built from has to be in the key, or a change to it could leave the old
    // body in use. frameDepth() gives the depth in effect, the wall's included; the style's own
    // depth is added separately below.
    KalBodyCacheComplexKey key(KalDbDoor::desc());
    key.append(width());
    key.append(height());
    key.append(leafWidth());
    key.append(rise());
    key.append(frameWidth());
    key.append(frameDepth());
    key.append(m_styleId);
    key.append(static_cast<std::int64_t>(type));
    key.append(storingRoughDimensions());
    if (!m_styleId.isNull()) {
        const StyleCloser style{openDoorStyle(ZyDb::kForRead)};
        if (style.style != nullptr) {
            key.append(static_cast<double>(style.style->doorType()));
            key.append(static_cast<double>(style.style->doorShape()));
            key.append(style.style->customShapeId());
            key.append(style.style->frameWidth());
            key.append(style.style->frameDepth());
            key.append(style.style->useDepthOfWall());
            // Stop sizes go only into the stop's key, so changing the stop width from 1 to 2
            // leaves the frame's key as it was.
            if (type == KalArch::kDoorStopBody) {
                key.append(style.style->stopWidth());
                key.append(style.style->stopDepth());
            }
        }
    }
    slot.setKey(key);
}

Hosk::ErrorStatus KalImpDoor::copyFrom(const ZyRxObject* source)
{
    // Checked before the base copies anything, so a source of another class leaves this door
    // unchanged.
    const KalImpDoor* door = cast(source);
    if (door == nullptr) {
        return Hosk::eInvalidInput;
    }
    const Hosk::ErrorStatus status = KalImpOpenFiller::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    m_styleId = door->m_styleId;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpDoor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    setAllBodiesDirty();
    // The style id is the door's one field of its own, and pmfInFields() has to read it back in
    // the same form. A hard pointer keeps the style from being purged while a door refers to it.
    return Kal::writeFields<KalImpOpenFiller>(this, filer, [&] { filer->writeHardPointerId(m_styleId); });
}

Hosk::ErrorStatus KalImpDoor::pmfInFields(ZyDbPmfFiler* filer)
{
    setAllBodiesDirty();
    return Kal::readFields<KalImpOpenFiller>(this, filer, [&](std::int16_t) { filer->readHardPointerId(&m_styleId); });
}

Hosk::ErrorStatus KalImpDoor::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpOpenFiller::audit(info);
    ZyDbDatabase* drawing = database();
    if (dbParent() == nullptr || drawing == nullptr) {
        return status;
    }
    // A replacement style goes through setStyleId(), so it is recorded like any other change of
    // style. The outcome is dropped: the status returned is the base's.
    static_cast<void>(Kal::auditStyleReference(
        info, dbParent(), m_styleId, KalDbDoorStyle::desc(),
        [drawing] { return KalDictDoorStyle::getStandardDoorStyle(drawing); },
        [this](ZyDbObjectId standard) { return setStyleId(standard); }));
    return status;
}

std::int32_t KalImpDoor::styleSummaryLabel() const
{
    return kDoorStyleLabel;
}

ZyDbObjectId KalImpDoor::standardStyleId(ZyDbDatabase* database) const
{
    return KalDictDoorStyle::getStandardDoorStyle(database);
}

Hosk::ErrorStatus KalImpDoor::setToStandard(ZyDbDatabase* database)
{
    const Hosk::ErrorStatus status = KalImpOpenFiller::setToStandard(database);
    if (status != Hosk::eOk) {
        return status;
    }
    setStandardSizes(database, kRegistrySection, kStandardSizes);
    // The measuring preference is read from the drawing, so without a database the door keeps its
    // present setting.
    if (database != nullptr) {
        static_cast<void>(setStoringRoughDimensions(QuintorPreferences::doorMeasureToOutsideOfFrame(database)));
    }
    return Hosk::eOk;
}
