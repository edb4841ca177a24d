/*
 * Attaches two extensions to the window class: one creates windows by sub-type and changes the
 * sub-type of existing ones, the other answers whether the anchor reactor may remove an entity.
 * Each is registered under the descriptor of its base class, and lookup and removal must use that
 * same key. The proximity setting lives in the registered factory instance, so the KalWindowUtils
 * functions reach it by querying the window class and have nothing to read or write while no
 * factory is registered.
 */
#include "KalWindow/KalWindowProtocolExtensions.h"

#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowUtils.h"

namespace {

// Protocol extensions register with no class version.
constexpr int kExtensionVersion = 0;

} // namespace

ZYRX_DEFINE_MEMBERS(KalWindowFactoryBySubTypePE, KalObjectFactoryBySubTypePE,
                    ZyRxClassSpec::shortForm(kExtensionVersion).withConstructor());
ZYRX_DEFINE_MEMBERS(KalAnchorWindowPE, KalAnchorObjectPE,
                    ZyRxClassSpec::shortForm(kExtensionVersion).withConstructor());

KalWindowFactoryBySubTypePE::~KalWindowFactoryBySubTypePE() = default;
KalAnchorWindowPE::~KalAnchorWindowPE() = default;

std::unique_ptr<KalDbEntity> KalWindowFactoryBySubTypePE::createObjectBySubType(const Kal::SubTypeDataBase* data) const
{
    if (data == nullptr) {
        return nullptr;
    }
    auto window = std::make_unique<KalDbWindow>();
    if (data->subType() == kCornerWindowSample) {
        window->setToCornerWindowSample(true);
    }
    return window;
}

void KalWindowFactoryBySubTypePE::setObjectSubType(KalDbEntity* entity, const Kal::SubTypeDataBase* data) const
{
    // Works in both directions: sub-type 1 turns the sample state on, and any other value turns it
    // off on a window that had it.
    if (auto* window = KalDbWindow::cast(entity); window != nullptr && data != nullptr) {
        window->setToCornerWindowSample(data->subType() == kCornerWindowSample);
    }
}

void KalWindowFactoryBySubTypePE::registerOnWindow()
{
    static_cast<void>(KalDbWindow::desc()->addX(KalObjectFactoryBySubTypePE::desc(),
                                                std::make_unique<KalWindowFactoryBySubTypePE>()));
}

void KalWindowFactoryBySubTypePE::unregisterFromWindow()
{
    static_cast<void>(KalDbWindow::desc()->delX(KalObjectFactoryBySubTypePE::desc()));
}

bool KalAnchorWindowPE::canBeRemovedInAnchorReactor(const KalDbEntity* entity) const
{
    const KalDbWindow* window = KalDbWindow::cast(entity);
    // A failed cast answers true, so the corner flag alone holds a window back from removal.
    return window == nullptr || !window->getCornerWindowFlag();
}

void KalAnchorWindowPE::registerOnWindow()
{
    static_cast<void>(KalDbWindow::desc()->addX(KalAnchorObjectPE::desc(), std::make_unique<KalAnchorWindowPE>()));
}

void KalAnchorWindowPE::unregisterFromWindow()
{
    static_cast<void>(KalDbWindow::desc()->delX(KalAnchorObjectPE::desc()));
}

namespace {

KalWindowFactoryBySubTypePE* windowFactory()
{
    // The key is the base class, so the cast is what tells this factory from another kind
    // registered under it.
    return KalWindowFactoryBySubTypePE::cast(KalDbWindow::desc()->queryX(KalObjectFactoryBySubTypePE::desc()));
}

} // namespace

void KalWindowUtils::setForceWindowCenterCurveProximity(bool force)
{
    if (KalWindowFactoryBySubTypePE* factory = windowFactory()) {
        factory->setForceWindowCenterCurveProximity(force);
    }
}

bool KalWindowUtils::forceWindowCenterCurveProximity()
{
    const KalWindowFactoryBySubTypePE* factory = windowFactory();
    return factory != nullptr && factory->forceWindowCenterCurveProximity();
}
