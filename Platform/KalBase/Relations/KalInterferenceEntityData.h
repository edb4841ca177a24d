// Data that follows an entity reached through block references.
//
// KalDbObjectIdNotificationData holds the reference and hears of its changes through the enhanced messages of
// the relation graph, which it reports through referenceChanged. KalInterferenceEntityData keeps a world body
// of the entity (its body moved by the block references of the path): the old body stays until updateBody,
// which runs on the messages that the target changed or its drawing was reloaded, and when the reference
// breaks; the reference then reads null and the last body is kept. Entities of the base library carry a
// geometry version, so an unchanged one is skipped; host entities have none and are always taken again.
#pragma once

#include "Objects/KalImpObj.h"
#include "Relations/KalDbObjectId.h"

#include "Moldex/Body.h"

#include <cstdint>

class KalDbObjectIdNotificationData : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalDbObjectIdNotificationData);

    const KalDbObjectId& reference() const { return m_reference; }
    // Takes the reference, interning its path in the owner's drawing.
    void setReference(const KalObjectId& reference);
    // The same for an owner that lies in no drawing yet: the path is interned in the drawing given.
    void setReference(const KalObjectId& reference, ZyDbDatabase* drawing);

    void getReferencedObjects(KalObjReferenceMap& references) const override;
    void enhancedReferenceMessage(int kind, ZyDbObjectId id) override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // The reference changed (KalEnhancedMessage::Kind); nothing by default.
    virtual void referenceChanged(int kind);
    void dropReference() { m_reference.setNull(); }

private:
    KalDbObjectId m_reference;
};

class KalInterferenceEntityData : public KalDbObjectIdNotificationData {
public:
    KAL_DECLARE_MEMBERS(KalInterferenceEntityData);

    // The entity's body in world coordinates, as last taken.
    const Moldex::Body& body() const { return m_body; }
    // Takes the body again, unless the entity's geometry version shows it unchanged. A broken reference is
    // dropped and the last body kept. eNotApplicable for an entity that has no body.
    [[nodiscard]] Hosk::ErrorStatus updateBody();

    // Whether the entity lies inside a block reference, and whether that block reference is broken; kept for
    // the owner, which sets them. Neither asserts write nor records a change.
    bool isFromBlockReference() const { return m_fromBlockReference; }
    void setFromBlockReference(bool set) { m_fromBlockReference = set; }
    bool isBlockReferenceBroken() const { return m_blockReferenceBroken; }
    void setBlockReferenceBroken(bool set) { m_blockReferenceBroken = set; }
    // Whether updateBody skips an entity whose geometry version is unchanged; on by default.
    bool usesGeometryVersionComparison() const { return m_compareGeometryVersions; }
    void setUsesGeometryVersionComparison(bool use) { m_compareGeometryVersions = use; }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void referenceChanged(int kind) override;

private:
    Moldex::Body m_body;
    // The geometry version of the entity when its body was taken; 0 for none.
    std::uint64_t m_geometryVersion = 0;
    bool m_fromBlockReference = false;
    bool m_blockReferenceBroken = false;
    bool m_compareGeometryVersions = true;
};
