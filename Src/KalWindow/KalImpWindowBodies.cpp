// The window's cache of the bodies that its model display builds: the display asks for a body, builds it
// when the window has none, and hands it over; the window never builds one itself.
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalImpWindow.h"

#include "Modeler/KalSolidModeler.h"

#include "Moldex/Body.h"

// The window's own values come first and are in the key even when the style cannot be opened; the
// style's follow only when it opens. The kind and index are part of the key, so two sash bodies of
// one window, index 0 and 1, have different keys though all their sizes agree.
KalBodyCacheComplexKey KalImpWindow::bodyKey(KalArch::WindowBodyType kind, std::int32_t index) const
{
    KalBodyCacheComplexKey key(isA());
    key.append(width());
    key.append(height());
    key.append(leafWidth());
    key.append(rise());
    key.append(frameWidth());
    key.append(frameDepth());
    key.append(m_styleId);
    key.append(static_cast<std::int64_t>(kind));
    key.append(static_cast<std::int64_t>(index));
    key.append(static_cast<std::int64_t>(storingRoughDimensions() ? 1 : 0));
    const KalDbWindowStyle* style = openWindowStyle(ZyDb::kForRead);
    if (style == nullptr) {
        return key;
    }
    key.append(static_cast<std::int64_t>(style->windowType()));
    key.append(static_cast<std::int64_t>(style->windowShape()));
    key.append(style->customShapeId());
    key.append(style->frameWidth());
    key.append(style->frameDepth());
    key.append(static_cast<std::int64_t>(style->useDepthOfWall() ? 1 : 0));
    // Sash sizes count for the sash and the glass only, and the glass thickness for the glass
    // alone. A new sash width therefore leaves the keys of the other kinds unchanged.
    if (kind == KalArch::kWindowSashBody || kind == KalArch::kWindowGlassBody) {
        key.append(style->sashWidth());
        key.append(style->sashDepth());
    }
    if (kind == KalArch::kWindowGlassBody) {
        key.append(style->glassThickness());
    }
    // The open style has to be closed again by this method, so a new return between the opening
    // and this line must close it too.
    static_cast<void>(const_cast<KalDbWindowStyle*>(style)->close());
    return key;
}

// The reference points into the cache, or to the shared null body, so it should not be kept past a
// release of the slot. The scratch body is thrown away: calcBody is called only to give the slot
// its key.
const Moldex::Body& KalImpWindow::body(KalArch::WindowBodyType kind, std::int32_t index) const
{
    KalBodyCachePtr* slot = m_bodies.slot(kind, index, true);
    if (slot == nullptr) {
        return KalSolidModeler::nullBody();
    }
    if (slot->status() != KalBodyCachePtr::kCurrent) {
        Moldex::Body scratch;
        static_cast<void>(calcBody(kind, index, scratch));
    }
    const KalStorageBody* stored = slot->value();
    return stored != nullptr ? stored->body() : KalSolidModeler::nullBody();
}

Hosk::ErrorStatus KalImpWindow::getBody(KalArch::WindowBodyType kind, std::int32_t index, Moldex::Body& target) const
{
    target = body(kind, index);
    return Hosk::eOk;
}

// Builds nothing. A slot without a key gets one and the target stays as it was, as it does when
// there is no slot; only a current slot with a value fills the target. So eOk alone does not tell
// that a body was delivered.
Hosk::ErrorStatus KalImpWindow::calcBody(KalArch::WindowBodyType kind, std::int32_t index, Moldex::Body& target) const
{
    KalBodyCachePtr* slot = m_bodies.slot(kind, index, false);
    if (slot == nullptr) {
        return Hosk::eOk;
    }
    switch (slot->status()) {
    case KalBodyCachePtr::kNeedsKey:
        slot->setKey(bodyKey(kind, index));
        return Hosk::eOk;
    case KalBodyCachePtr::kCurrent:
        if (slot->value() == nullptr) {
            return Hosk::eBodyCacheRefuses;
        }
        target = slot->value()->body();
        return Hosk::eOk;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindow::setBody(KalArch::WindowBodyType kind, std::int32_t index,
                                        std::unique_ptr<KalStorageBody> stored)
{
    // Must be asked before the next call, which may make the slot; a slot made just now gets its
    // key in either state.
    const bool known = m_bodies.slot(kind, index, false) != nullptr;
    KalBodyCachePtr* slot = m_bodies.slot(kind, index, true);
    if (slot == nullptr) {
        return Hosk::eBodyCacheRefuses;
    }
    if (!known || slot->status() != KalBodyCachePtr::kCurrent) {
        slot->setKey(bodyKey(kind, index));
    }
    // A stored body that is not empty is kept and the new one refused, so replacing it takes a
    // setBodyDirty first.
    if (slot->value() != nullptr && !slot->value()->isEmpty()) {
        return Hosk::eBodyCacheRefuses;
    }
    return slot->setValue(std::move(stored)) ? Hosk::eOk : Hosk::eBodyCacheRefuses;
}

void KalImpWindow::setBodyDirty(KalArch::WindowBodyType kind, std::int32_t index) const
{
    m_bodies.release(kind, index);
}

void KalImpWindow::setAllBodiesDirty() const
{
    m_bodies.releaseAll();
}

// Corner pointers handed out earlier by isCornerWindow or getSampleCornerInfo end here, so callers
// must ask again afterwards.
void KalImpWindow::clearCache() const
{
    setAllBodiesDirty();
    m_cornerInfo.reset();
    m_sampleCornerInfo.reset();
}
