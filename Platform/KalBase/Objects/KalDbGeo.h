// The base of placed entities: an entity with its own coordinate system (KalImpGeo), a style, an optional
// base curve and local extents, and optionally an anchor that places it on a host.
//
// Anchoring. The anchor is a database object owned by the entity; an entity in no drawing holds it in memory
// until it is appended. The anchor's references count as the entity's, so the host lists the entity (kind 4).
// When the host changes, the entity follows (ownerModified); when it is erased, the entity goes with it and
// comes back only if it went that way (ownerErased). The entity's own setLocation and transformBy are
// delegated to the anchor. A mirrored host tells the anchors on it (mirrorParams with hostMirrored).
#pragma once

#include "Anchors/KalImpAnchor.h"
#include "Objects/KalDbEntity.h"
#include "Objects/KalDbRegistration.h"
#include "Objects/KalImpGeo.h"

#include <functional>
#include <memory>

class KalDbAnchor;
class KalImpAnchor;
class ZyDbExtents;
class ZyGeCurve3d;

// Which sizes of a box setLocalExtents leaves as the entity has them.
namespace KalExtentsOptions {
enum Flag : std::uint32_t {
    sNone = 0,
    sIgnoreX = 1,
    sIgnoreY = 2,
    sIgnoreZ = 4,
};
} // namespace KalExtentsOptions

class KalDbGeo : public KalDbEntity {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbGeo);

    // The parameters that anchoring records, with the old host's id on release.
    enum Parameter : std::int32_t {
        kAnchorAttachedParam = 9,
        kAnchorDetachedParam = 10,
    };

    KalDbGeo();
    explicit KalDbGeo(bool noImplementation);
    ~KalDbGeo() override;

    KalImpGeo* geoImp() { return impAs<KalImpGeo>(); }
    const KalImpGeo* geoImp() const { return impAs<KalImpGeo>(); }

    // The coordinate system. Placement is lazy: an anchored entity whose host or anchor changed answers the
    // place that its anchor gives now, without being modified, until updateEcs stores it.
    void getEcs(ZyGeMatrix3d& ecs) const override { ecs = placement().matrix(); }
    ZyGeMatrix3d ecs() const { return placement().matrix(); }
    ZyGeMatrix3d getEcsInverse() const { return ecs().inverse(); }
    [[nodiscard]] Hosk::ErrorStatus setEcs(const ZyGeMatrix3d& ecs) { return geoImp()->setEcs(ecs); }
    ZyGePoint3d location() const { return placement().origin; }
    ZyGeVector3d normal() const { return placement().zAxis; }
    ZyGeVector3d direction() const { return placement().xAxis; }
    ZyGeVector3d xDir() const { return placement().xAxis; }
    ZyGeVector3d yDir() const { return placement().yAxis; }
    ZyGeVector3d zDir() const { return placement().zAxis; }
    double rotation() const;
    // Marks the anchor's placement as to be taken again; transient, so it may be set on an entity in any state.
    void setEcsDirty() const { m_ecsPending = true; }
    bool isEcsDirty() const { return m_ecsPending; }
    // Stores the anchor's placement in the entity, which must be writable: with force always, otherwise only
    // after setEcsDirty.
    [[nodiscard]] Hosk::ErrorStatus updateEcs(bool force);
    ZyDbObjectId styleId() const { return geoImp()->styleId(); }
    [[nodiscard]] Hosk::ErrorStatus setStyleId(ZyDbObjectId styleId) { return geoImp()->setStyleId(styleId); }

    // Placement, delegated to the anchor when there is one.
    [[nodiscard]] virtual Hosk::ErrorStatus setLocation(const ZyGePoint3d& location);
    // The anchor takes the angle as its rules say (a curve anchor as the turn from its host's curve). Without
    // one the entity turns about the world's Z axis through its origin until rotation() answers the angle.
    [[nodiscard]] virtual Hosk::ErrorStatus setRotation(double rotation);
    [[nodiscard]] Hosk::ErrorStatus transformBy(const ZyGeMatrix3d& transform) override;

    // The entity's box in its own coordinates; eNoExtents by default.
    [[nodiscard]] virtual Hosk::ErrorStatus getLocalExtents(ZyDbExtents& extents) const;
    // The solid the entity takes up in use, as its implementation answers.
    [[nodiscard]] Hosk::ErrorStatus getUsageBody(Moldex::Body& body) const
    {
        const KalImpGeo* placed = geoImp();
        return placed != nullptr ? placed->getUsageBody(body) : Hosk::eNotApplicable;
    }
    // Where the entity's materials are looked up, as its implementation answers.
    [[nodiscard]] Hosk::ErrorStatus getMaterialLocations(std::vector<std::int32_t>& locations,
                                                         std::vector<ZyDbObjectId>& ids) const
    {
        const KalImpGeo* placed = geoImp();
        return placed != nullptr ? placed->getMaterialLocations(locations, ids) : Hosk::eNotImplemented;
    }
    // Resizes the entity to the box's sizes, except those the options name; eNotApplicable by default.
    [[nodiscard]] virtual Hosk::ErrorStatus setLocalExtents(const ZyDbExtents& extents, std::uint32_t options);
    // The curve that the entity runs along, for anchors and curve queries; null by default. The caller owns it.
    virtual std::unique_ptr<ZyGeCurve3d> getBaseCurve() const;

    // Anchoring.
    ZyDbObjectId anchorId() const { return geoImp()->anchorId(); }
    bool hasAnchor() const { return !impAsIs<KalImpGeo>()->anchorId().isNull() || m_memoryAnchor != nullptr; }
    // Adopts the anchor on success and leaves it open; the entity's close closes it if the caller did not.
    // Virtual, so that an entity may tell its host once it is anchored there.
    [[nodiscard]] virtual Hosk::ErrorStatus setAnchor(std::unique_ptr<KalDbAnchor>& anchor);
    // The anchor open for read, or null; callers upgrade it themselves and end with closeAnchor.
    KalDbAnchor* openAnchor() const;
    void closeAnchor(KalDbAnchor* anchor) const;
    // Keeps the present placement and drops the anchor, which is neither erased nor deleted.
    [[nodiscard]] Hosk::ErrorStatus releaseAnchor();
    // Places the entity as its anchor says. eNotApplicable without an anchor or when it cannot place it.
    [[nodiscard]] Hosk::ErrorStatus updateFromAnchor();

    void ownerModified(const ZyDbObject* owner) override;
    void ownerErased(const ZyDbObject* owner, bool erasing) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    // The base's copy; the copy stands where its source stands now, also at a place that only the source's
    // anchor knows yet.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;

protected:
    // Tells the anchors of the entities anchored here that this host was mirrored; a host that moves its own
    // geometry in transformBy calls it when the transform mirrors.
    void mirrorAnchorsOnMe(const ZyGeMatrix3d& transform);
    bool isAnchored() const override { return hasAnchor(); }
    void subAppend() override;
    void subClose() override;

private:
    // The placement that the getters answer: the anchor's while the mark is set, else the stored one.
    KalEcsData placement() const;
    // Sets the mark on every entity anchored here.
    void markAnchoredEntities() const;
    // Once the entity is in a drawing and open for write, an anchor held in memory is appended as its anchor;
    // it stays in memory when that fails.
    void joinMemoryAnchor();

    // The anchor as it is, in whatever state of opening; the memory anchor before the entity is appended.
    KalDbAnchor* residentAnchor() const;
    // Whether moves go to the anchor: not for a copy in no drawing that names its source's anchor.
    bool movesWithAnchor() const;
    // Runs a change of the anchor's parameters with the anchor open for write, then places the entity again.
    [[nodiscard]] Hosk::ErrorStatus changeAnchor(const std::function<Hosk::ErrorStatus(KalImpAnchor&)>& change);

    std::unique_ptr<KalDbAnchor> m_memoryAnchor;
    // An anchor that setAnchor appended and left open.
    KalDbAnchor* m_openAnchor = nullptr;
    // Set when the entity went with its erased host, so that only then it comes back with it.
    bool m_erasedWithHost = false;
    // The anchor's placement is to be taken again.
    mutable bool m_ecsPending = false;
};
