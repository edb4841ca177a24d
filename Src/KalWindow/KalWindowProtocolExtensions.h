// The protocol extensions that the window class carries: a factory that makes windows by sub-type, the corner
// window sample among them, and the anchoring extension that keeps the anchor reactor from removing corner
// windows with their walls.
#pragma once

#include "Anchors/KalAnchorObjectPE.h"
#include "Objects/KalObjectFactoryBySubTypePE.h"

class KalWindowFactoryBySubTypePE : public KalObjectFactoryBySubTypePE {
public:
    ZYRX_DECLARE_MEMBERS(KalWindowFactoryBySubTypePE);

    // The sub-type of a corner window sample; any other is an ordinary window.
    static constexpr std::int32_t kCornerWindowSample = 1;

    KalWindowFactoryBySubTypePE() = default;
    ~KalWindowFactoryBySubTypePE() override;

    // A new window, a corner window sample for that sub-type; none without data.
    std::unique_ptr<KalDbEntity> createObjectBySubType(const Kal::SubTypeDataBase* data) const override;
    // Makes a window a corner window sample or an ordinary window; other entities are left alone.
    void setObjectSubType(KalDbEntity* entity, const Kal::SubTypeDataBase* data) const override;

    void setForceWindowCenterCurveProximity(bool force) { m_forceWindowCenterCurveProximity = force; }
    bool forceWindowCenterCurveProximity() const { return m_forceWindowCenterCurveProximity; }

    // Registers an extension on the window class, and takes it off again.
    static void registerOnWindow();
    static void unregisterFromWindow();

private:
    bool m_forceWindowCenterCurveProximity = false;
};

class KalAnchorWindowPE : public KalAnchorObjectPE {
public:
    ZYRX_DECLARE_MEMBERS(KalAnchorWindowPE);

    KalAnchorWindowPE() = default;
    ~KalAnchorWindowPE() override;

    // False for a window that carries the corner-window flag, true for anything else.
    bool canBeRemovedInAnchorReactor(const KalDbEntity* entity) const override;

    // Registers an extension on the window class, and takes it off again.
    static void registerOnWindow();
    static void unregisterFromWindow();
};
