// The base of the base library's and the module's entities. An entity is a host curve, so that the whole
// curve interface is virtual for the classes below; otherwise it shares every service with KalDbObject.
//
// Its default reactions to the relation graph's messages: a message of the host it is anchored to goes to
// ownerModified or ownerErased, one of an entity anchored to it to owneeModified or owneeErased, and any other
// to recordForRegen. recordForRegen and recordGraphicsModified drop the regeneration cache, which has no other
// invalidation.
#pragma once

#include "Objects/KalDbBase.h"
#include "Objects/KalRegistration.h"

#include "Display/KalDbEntityWarningData.h"

#include "ZyDbCurve.h"
#include "ZyDbExtents.h"
#include "ZyGeVector3d.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Moldex {
class Body;
}

class KalDbEntity : public KalDbBase<ZyDbCurve> {
public:
    KAL_DECLARE_ROOT_MEMBERS(KalDbEntity);

    KalDbEntity() = default;
    explicit KalDbEntity(bool noImplementation) { static_cast<void>(noImplementation); }
    ~KalDbEntity() override;

    void message(int kind, const ZyDbObject* sender, int relationKind) override;

    // The host this entity is anchored to changed, or was erased or un-erased. Nothing by default.
    virtual void ownerModified(const ZyDbObject* owner);
    virtual void ownerErased(const ZyDbObject* owner, bool erasing);
    // An entity anchored to this one changed, or was erased or un-erased. Nothing by default.
    virtual void owneeModified(const ZyDbObject* ownee);
    virtual void owneeErased(const ZyDbObject* ownee, bool erasing);
    // Something this entity depends on changed: it upgrades and records a graphics change, so that it is
    // drawn again. Subclasses that only drop caches override it.
    virtual void recordForRegen();
    // Drops whatever the entity keeps between drawings.
    virtual void clearRegenCache();

    void recordGraphicsModified(bool setModified = true) override;

    // Warnings: a transient list, writable while the entity is open for read, added to in every draw and
    // outside draws, and emptied only by clearWarnings. addWarningData answers the new record, to which the
    // caller may still append a block path, so equal records merge at the next add or read.
    KalDbEntityWarningData* addWarningData(const std::vector<std::wstring>& texts, const ZyGePoint3d& point) const;
    std::vector<const KalDbEntityWarningData*> warnings() const;
    void clearWarnings() const;
    // Drops the warnings whose texts the test picks, as a rebuild does with those of the build it replaces.
    void removeWarnings(const std::function<bool(const std::vector<std::wstring>& texts)>& picks) const;
    // Only stored: warnings survive a draw served from a cache either way.
    bool warningCacheFlag() const { return m_warningCacheFlag; }
    void setWarningCacheFlag(bool flag) const { m_warningCacheFlag = flag; }

    // Drawn in the viewport draw, through the representations that the viewport's configuration gives.
    bool subWorldDraw(ZyGiDrawContext& context) const override;
    void subViewportDraw(ZyGiDrawContext& context) const override;

    // The world extents of what the entity draws under the drawing's Model set, or under the current
    // viewport's set when the Model set has nothing for it; eNoExtents when it draws nothing. They are kept
    // until the entity closes modified, its clearRegenCache, or a change of the drawing's display settings or
    // of the current viewport.
    [[nodiscard]] Hosk::ErrorStatus getGeomExtents(ZyDbExtents& extents) const override;

    // Snaps, grips and stretch points come from the representations that show the entity in its drawing's
    // current viewport (the working drawing's for an entity in none), in the order of their set. Snaps are the
    // ends, middles or centres of the curves they draw under the selection marker, then each one's logical
    // snaps. The grip and stretch lists are the representations' lists one after the other: a move hands each
    // representation the indices that fall in its own part, less the part's start, so that its indices start
    // at 0, each once however often it is named. An index in no part is refused with 3, and any move of an
    // entity not open for write with 45, before anything moves. A representation that fails to list its grips
    // contributes none, and the first such failure is returned after the others have listed theirs. The snap
    // modes and geometry numbers stay in step with the grips: 0 for grips whose representation gives none.
    [[nodiscard]] Hosk::ErrorStatus getOsnapPoints(ZyDb::OsnapMode mode, std::int64_t gsSelectionMark,
                                                   const ZyGePoint3d& pickPoint, const ZyGePoint3d& lastPoint,
                                                   const ZyGeMatrix3d& viewTransform,
                                                   std::vector<ZyGePoint3d>& snapPoints) const override;
    [[nodiscard]] Hosk::ErrorStatus getGripPoints(std::vector<ZyGePoint3d>& gripPoints, std::vector<int>& osnapModes,
                                                  std::vector<int>& geometryIds) const override;
    [[nodiscard]] Hosk::ErrorStatus moveGripPointsAt(const std::vector<int>& indices,
                                                     const ZyGeVector3d& offset) override;
    [[nodiscard]] Hosk::ErrorStatus getStretchPoints(std::vector<ZyGePoint3d>& stretchPoints) const override;
    [[nodiscard]] Hosk::ErrorStatus moveStretchPointsAt(const std::vector<int>& indices,
                                                        const ZyGeVector3d& offset) override;
    // The host entities that the entity's representations in its drawing's current viewport draw, in world
    // coordinates with the entity's properties (KalStreamObjExplode), whatever layer it lies on; eNotApplicable
    // when they draw nothing.
    [[nodiscard]] Hosk::ErrorStatus explode(EntityList& parts) const override;
    // The representations that show the entity in its drawing's current viewport.
    std::vector<ZyDbObjectId> representationsInCurrentViewport() const;

    // The entity's body in world coordinates, for interference with others; eNotApplicable for an entity
    // without one.
    [[nodiscard]] virtual Hosk::ErrorStatus getWorldBody(Moldex::Body& body) const;

    // The entity's geometry version: taken at each modified close from a counter of its drawing that undo
    // never lowers, so that whoever keeps a copy of the entity's geometry can tell whether it changed. 0 for an
    // entity that was never closed modified in a drawing.
    std::uint64_t geometryVersion() const { return m_geometryVersion; }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    // Records a graphics change, upgrading for it when open for read and downgrading again. False when the
    // upgrade is refused, as it is while the entity is notifying.
    bool recordGraphicsChange();
    // True when this entity is anchored to a host; KalDbGeo answers from its anchor.
    virtual bool isAnchored() const;
    void subClose() override;

private:
    void mergeWarnings() const;

    // What decides the kept extents besides the entity itself.
    struct ExtentsKey {
        std::uint64_t displaySettings = 0;
        std::uint64_t viewportConfiguration = 0;
        ZyGeVector3d viewDirection;

        bool operator==(const ExtentsKey& other) const
        {
            return displaySettings == other.displaySettings && viewportConfiguration == other.viewportConfiguration &&
                   viewDirection.x == other.viewDirection.x && viewDirection.y == other.viewDirection.y &&
                   viewDirection.z == other.viewDirection.z;
        }
    };
    struct KeptExtents {
        ExtentsKey key;
        ZyDbExtents extents;
    };
    ExtentsKey extentsKey() const;
    ZyDbExtents measureExtents() const;

    std::uint64_t m_geometryVersion = 0;
    mutable std::optional<KeptExtents> m_extents;
    // Set while the extents are measured, so that a representation that asks for them meanwhile is answered.
    mutable bool m_measuringExtents = false;
    mutable std::vector<std::unique_ptr<KalDbEntityWarningData>> m_warnings;
    mutable bool m_warningCacheFlag = false;
};
