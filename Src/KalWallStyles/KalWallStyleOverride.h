// What one wall sets differently from its style at one of its two ends: the cleanup priority of one component,
// the endcap style, or the cleanup radius of the joint. The records live in the wall's array of style overrides
// ("KAL_WALLSTYLE_OVERRIDES"); the wall resolves them, the first of a kind at an end winning, when cleanup and
// display ask for priorities, endcaps and radii. Reversing or mirroring the wall moves each to the other end.
#pragma once

#include "Objects/KalImpObj.h"

#include "KalRmCString.h"
#include "ZyDbObjectId.h"

#include <cstdint>

// The base of the three kinds; it has no fields, but its level is filed with its own version.
class KalWallStyleOverride : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallStyleOverride);

    // The wall end that an override applies to; stored.
    enum Location : std::int32_t {
        kStart = 0,
        kEnd = 1,
    };

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

    // The location at the other end, for a reversed or mirrored wall.
    static Location otherEnd(Location location) { return location == kStart ? kEnd : kStart; }
};

// Another cleanup priority for one style component at one end.
class KalWallStylePriorityOverride : public KalWallStyleOverride {
public:
    KAL_DECLARE_MEMBERS(KalWallStylePriorityOverride);

    using PriorityLoc = Location;
    enum Parameter : std::int32_t {
        kPriorityLocationParam = 0,
        kPriorityParam = 1,
        kComponentIdParam = 2,
        kComponentNameParam = 3,
    };
    // The highest priority that the stored unsigned 16-bit field holds.
    static constexpr std::int32_t kMaxPriority = 65535;

    // The component's name: kept only for overrides read from before the identifier was stored, until the
    // drawing's post-read update turns it into identifiers.
    const KalRmCString& compName() const { return m_componentName; }
    // A null name clears the name; eTextTooLong for Kal::kMaxComponentNameLength characters or more.
    [[nodiscard]] Hosk::ErrorStatus setCompName(const wchar_t* name);
    std::uint16_t componentId() const { return m_componentId; }
    void setComponentId(std::uint16_t id);
    PriorityLoc priorityLocation() const { return m_location; }
    // eInvalidInput above kEnd.
    [[nodiscard]] Hosk::ErrorStatus setPriorityLocation(PriorityLoc location);
    std::int32_t priority() const { return m_priority; }
    // eInvalidInput below 0 or above kMaxPriority.
    [[nodiscard]] Hosk::ErrorStatus setPriority(std::int32_t priority);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    KalRmCString m_componentName;
    PriorityLoc m_location = kStart;
    std::int32_t m_priority = 0;
    std::uint16_t m_componentId = 0;
};

// Another endcap style at one end.
class KalWallStyleEndcapOverride : public KalWallStyleOverride {
public:
    KAL_DECLARE_MEMBERS(KalWallStyleEndcapOverride);

    using EndcapLoc = Location;
    enum Parameter : std::int32_t {
        kEndcapLocationParam = 0,
        kEndcapStyleParam = 1,
    };

    EndcapLoc endcapLocation() const { return m_location; }
    // eInvalidInput above kEnd.
    [[nodiscard]] Hosk::ErrorStatus setEndcapLocation(EndcapLoc location);
    ZyDbObjectId endcapStyleId() const { return m_endcapStyle; }
    // eNullObjectId for the null id.
    [[nodiscard]] Hosk::ErrorStatus setEndcapStyleId(ZyDbObjectId id);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // A broken endcap style reference is reported and, when fixing, replaced by the drawing's standard one.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;

private:
    EndcapLoc m_location = kStart;
    ZyDbObjectId m_endcapStyle;
};

// Another cleanup radius at the joint of one end.
class KalWallCleanupRadiusOverride : public KalWallStyleOverride {
public:
    KAL_DECLARE_MEMBERS(KalWallCleanupRadiusOverride);

    using JointLoc = Location;
    enum Parameter : std::int32_t {
        kJointLocationParam = 0,
        kCleanupRadiusParam = 1,
    };

    JointLoc jointLocation() const { return m_location; }
    // eInvalidInput above kEnd.
    [[nodiscard]] Hosk::ErrorStatus setJointLocation(JointLoc location);
    double cleanupRadius() const { return m_radius; }
    // eInvalidInput for a negative radius.
    [[nodiscard]] Hosk::ErrorStatus setCleanupRadius(double radius);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    // The radius scales by the absolute x factor.
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;

private:
    JointLoc m_location = kStart;
    double m_radius = 0.0;
};
