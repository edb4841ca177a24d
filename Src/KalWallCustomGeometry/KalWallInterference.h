// An entity whose solid interferes with a wall: a mass element, an opening, a window assembly or any other
// solid, also one inside a block or an external reference, with the effect it has on the wall's shrink-wrap
// outline. The wall keeps these records in its array "KAL_WALL_INTERFERENCE" and cuts its components with the
// entity's body; the record itself only holds the entity (through its notification data, which follows the
// entity through block references and keeps its last body) and the effect.
#pragma once

#include "Objects/KalImpObj.h"

#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalInterferenceEntityData;
namespace Moldex {
class Body;
}

class KalWallInterference : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallInterference);

    // How the entity takes part in the wall's shrink-wrap outline; stored as a 16-bit value.
    enum ShrinkWrapEffect : std::int32_t {
        // It cuts the components, never joins the outline and bounds no spaces.
        kShrinkWrapNone = 0,
        // It cuts the components and its section joins the outline; space generation takes its body.
        kShrinkWrapAdditive = 1,
        // It cuts the components and is handed to the plan view apart from the other two.
        kShrinkWrapSubtractive = 2,
    };
    // The parameters that the setters record.
    enum Parameter : std::int32_t {
        kShrinkWrapEffectParam = 1,
    };

    KalWallInterference();
    KalWallInterference(const KalWallInterference& other);
    KalWallInterference& operator=(const KalWallInterference&) = delete;
    ~KalWallInterference() override;

    // The interfering entity; null without entity data.
    ZyDbObjectId entityId() const;
    // The block references that reach the entity, outermost first; eMissingData without entity data.
    [[nodiscard]] Hosk::ErrorStatus entityBlockRefPath(std::vector<ZyDbObjectId>& path) const;
    // eNullObjectId for a null id. Makes the entity data when there is none, points it at the entity through
    // the path (interned in `drawing`, or the record's own drawing when that is null) and takes its body;
    // answers that status. Records no change of the record.
    [[nodiscard]] Hosk::ErrorStatus setEntityId(ZyDbObjectId entityId, const std::vector<ZyDbObjectId>& blockRefPath,
                                                ZyDbDatabase* drawing);

    ShrinkWrapEffect shrinkWrapEffect() const { return m_shrinkWrapEffect; }
    // eInvalidInput above kShrinkWrapSubtractive, and the effect stays.
    [[nodiscard]] Hosk::ErrorStatus setShrinkWrapEffect(std::int32_t effect);

    // The entity's last body, in world coordinates; eMissingData without entity data.
    [[nodiscard]] Hosk::ErrorStatus body(Moldex::Body& body) const;
    // Takes the entity's body again; eMissingData without entity data.
    [[nodiscard]] Hosk::ErrorStatus updateBody();

    // The entity data's flags; false, and nothing set, without entity data.
    bool isFromBlockReference() const;
    void setFromBlockReference(bool set);
    bool isBlockReferenceBroken() const;
    void setBlockReferenceBroken(bool set);
    bool usesGeometryVersionComparison() const;
    // Asserts write when there is entity data; records no change.
    void setUsesGeometryVersionComparison(bool use);

    const KalInterferenceEntityData* entityData() const { return m_entityData.get(); }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // eMissingData without entity data, else the entity data's audit.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    void enhancedReferenceMessage(int kind, ZyDbObjectId id) override;
    [[nodiscard]] Hosk::ErrorStatus verifyReferences(bool fixErrors) override;
    // A change inside the entity data is a change of the record.
    void parameterChanged(KalParamContainer& records) override;

private:
    KalInterferenceEntityData& makeEntityData();

    std::unique_ptr<KalInterferenceEntityData> m_entityData;
    ShrinkWrapEffect m_shrinkWrapEffect = kShrinkWrapAdditive;
};
