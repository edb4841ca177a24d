// The anchor that holds a door, window or bare opening in its wall: the entity-to-wall anchor with the opening
// endcap style chosen for the opening (null: the wall style's default applies) and a switch, not stored, that
// keeps the opening within the extent of the wall's curve. Window assemblies use the same anchor.
#pragma once

#include "KalOpening/KalImpAnchorEntToWall.h"

#include "ZyDbObjectId.h"

class ZyDbTqfFiler;

class KalImpAnchorOpeningBaseToWall : public KalImpAnchorEntToWall {
public:
    KAL_DECLARE_MEMBERS(KalImpAnchorOpeningBaseToWall);

    enum Parameter : std::int32_t { kOpeningEndcapStyleParam = 0 };

    ZyDbObjectId openingEndcapStyleId() const { return m_openingEndcapStyleId; }
    // Any id is taken; the audit reports one that names no opening endcap style.
    [[nodiscard]] Hosk::ErrorStatus setOpeningEndcapStyleId(ZyDbObjectId id);
    bool isWallCurveBounded() const { return m_wallCurveBounded; }
    void setWallCurveBounded(bool bounded) { m_wallCurveBounded = bounded; }

    // A corner window is not kept within its wall: it keeps its distance to the wall end at its corner, and
    // while a copy or a move places it, its corner goes to the nearer wall end.
    [[nodiscard]] Hosk::ErrorStatus setLocation(const ZyGePoint3d& location, KalEcsData& data) override;
    using KalImpAnchorEntToWall::setLocation;
    // A corner window is placed without being held within the wall's curve.
    [[nodiscard]] Hosk::ErrorStatus updateEcs(KalEcsData& data) const override;
    // The anchored entity is a window with the corner-window flag, and the anchor has its wall.
    bool isCornerWindowOnWall(const KalEcsData& data) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

    // Records of version 30 and older kept the wall endcap styles of the start and end jambs instead: they are
    // handed to the drawing's endcap migration.
    [[nodiscard]] Hosk::ErrorStatus pmfInTobrask(ZyDbPmfFiler* filer);
    [[nodiscard]] Hosk::ErrorStatus pmfInVandry(ZyDbPmfFiler* filer);
    // The start and end jamb endcap styles that an old record held, until the migration has taken them; null
    // for a record of this release. Not stored.
    ZyDbObjectId legacyStartEndcapStyleId() const { return m_legacyStartEndcapStyleId; }
    ZyDbObjectId legacyEndEndcapStyleId() const { return m_legacyEndEndcapStyleId; }
    void clearLegacyEndcapStyleIds();

private:
    ZyDbObjectId m_openingEndcapStyleId;
    bool m_wallCurveBounded = true;
    ZyDbObjectId m_legacyStartEndcapStyleId;
    ZyDbObjectId m_legacyEndEndcapStyleId;
};

// The same anchor for window assemblies hosted in walls.
class KalImpAnchorWinAssemblyToWall : public KalImpAnchorOpeningBaseToWall {
public:
    KAL_DECLARE_MEMBERS(KalImpAnchorWinAssemblyToWall);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
};
