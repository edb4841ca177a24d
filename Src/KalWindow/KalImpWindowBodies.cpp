// The window's cache of the bodies that its model display builds: the display asks for a body, builds it
// when the window has none, and hands it over; the window never builds one itself.
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalImpWindow.h"

#include "Modeler/KalSolidModeler.h"

#include "Moldex/Body.h"

namespace {

KalWindowBodyKey::Value number(double value)
{
    return value;
}

KalWindowBodyKey::Value integer(std::int64_t value)
{
    return value;
}

KalWindowBodyKey::Value identifier(ZyDbObjectId id)
{
    return static_cast<std::int64_t>(id.handle().value());
}

} // namespace

KalWindowBodyKey KalImpWindow::bodyKey(KalArch::WindowBodyType kind, std::int32_t index) const
{
    KalWindowBodyKey key;
    key.windowClass = isA();
    key.values = {number(width()),       number(height()),
                  number(leafWidth()),   number(rise()),
                  number(frameWidth()),  number(frameDepth()),
                  identifier(m_styleId), integer(kind),
                  integer(index),        integer(storingRoughDimensions() ? 1 : 0)};
    const KalDbWindowStyle* style = openWindowStyle(ZyDb::kForRead);
    if (style == nullptr) {
        return key;
    }
    key.values.insert(key.values.end(), {integer(style->windowType()), integer(style->windowShape()),
                                         identifier(style->customShapeId()), number(style->frameWidth()),
                                         number(style->frameDepth()), integer(style->useDepthOfWall() ? 1 : 0)});
    if (kind == KalArch::kWindowSashBody || kind == KalArch::kWindowGlassBody) {
        key.values.insert(key.values.end(), {number(style->sashWidth()), number(style->sashDepth())});
    }
    if (kind == KalArch::kWindowGlassBody) {
        key.values.push_back(number(style->glassThickness()));
    }
    static_cast<void>(const_cast<KalDbWindowStyle*>(style)->close());
    return key;
}

const Moldex::Body& KalImpWindow::body(KalArch::WindowBodyType kind, std::int32_t index) const
{
    KalWindowBodySlot* slot = m_bodies.slot(kind, index, true);
    if (slot == nullptr) {
        return KalSolidModeler::nullBody();
    }
    if (slot->status() != KalWindowBodySlot::kValid) {
        Moldex::Body scratch;
        static_cast<void>(calcBody(kind, index, scratch));
    }
    const KalStorageBody* stored = slot->storedBody();
    return stored != nullptr ? stored->body() : KalSolidModeler::nullBody();
}

Hosk::ErrorStatus KalImpWindow::getBody(KalArch::WindowBodyType kind, std::int32_t index, Moldex::Body& target) const
{
    target = body(kind, index);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindow::calcBody(KalArch::WindowBodyType kind, std::int32_t index, Moldex::Body& target) const
{
    KalWindowBodySlot* slot = m_bodies.slot(kind, index, false);
    if (slot == nullptr) {
        return Hosk::eOk;
    }
    switch (slot->status()) {
    case KalWindowBodySlot::kDirty:
        slot->setKey(bodyKey(kind, index));
        return Hosk::eOk;
    case KalWindowBodySlot::kValid:
        if (slot->storedBody() == nullptr) {
            return Hosk::eBodyCacheRefuses;
        }
        target = slot->storedBody()->body();
        return Hosk::eOk;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindow::setBody(KalArch::WindowBodyType kind, std::int32_t index,
                                        std::unique_ptr<KalStorageBody> stored)
{
    const bool known = m_bodies.slot(kind, index, false) != nullptr;
    KalWindowBodySlot* slot = m_bodies.slot(kind, index, true);
    if (slot == nullptr) {
        return Hosk::eBodyCacheRefuses;
    }
    if (!known || slot->status() != KalWindowBodySlot::kValid) {
        slot->setKey(bodyKey(kind, index));
    }
    if (slot->storedBody() != nullptr && !slot->storedBody()->isEmpty()) {
        return Hosk::eBodyCacheRefuses;
    }
    slot->setStoredBody(std::move(stored));
    return Hosk::eOk;
}

void KalImpWindow::setBodyDirty(KalArch::WindowBodyType kind, std::int32_t index) const
{
    m_bodies.release(kind, index);
}

void KalImpWindow::setAllBodiesDirty() const
{
    m_bodies.releaseAll();
}

void KalImpWindow::clearCache() const
{
    setAllBodiesDirty();
    m_cornerInfo.reset();
    m_sampleCornerInfo.reset();
}
