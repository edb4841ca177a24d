// Overrides: what an entity or a style record sets differently from what it would otherwise take (display
// properties per view, a material per component, whether it bounds spaces). They are sub-objects in the
// owner's override list, which the module subclasses. Objects that an override points to (display properties)
// live in the dictionary "KAL_OVERRIDES" of the owner's extension dictionary, so the owner is exactly three
// owner steps up from them: the object, the overrides dictionary, the extension dictionary, the owner.
#pragma once

#include "ZyGePoint3d.h"

#include "Objects/KalImpObj.h"

#include "ZyDbObjectId.h"

#include <memory>
#include <vector>

class ZyDbObject;

class KalOverride : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalOverride);

    static constexpr const wchar_t* kOverridesDictionary = L"KAL_OVERRIDES";

    // The objects the override owns in the overrides dictionary; deleting the override erases them.
    virtual std::vector<ZyDbObjectId> propertyIds() const;

    // Puts the object into the owner's "KAL_OVERRIDES" dictionary under a fresh key, making the extension
    // dictionary and the overrides dictionary when missing, and closes the object. The owner must be open for
    // write. On failure the object stays with the caller.
    [[nodiscard]] static Hosk::ErrorStatus
    addToOverrideExtDictAndClose(ZyDbObject* owner, std::unique_ptr<ZyDbObject>& object, ZyDbObjectId& id);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

// Display properties of the owner for one view; the properties object lives in the overrides dictionary.
class KalOverrideDispProps : public KalOverride {
public:
    KAL_DECLARE_MEMBERS(KalOverrideDispProps);

    ZyDbObjectId viewId() const { return m_viewId; }
    void setViewId(ZyDbObjectId viewId) { m_viewId = viewId; }
    ZyDbObjectId displayPropsId() const { return m_displayPropsId; }
    void setDisplayPropsId(ZyDbObjectId displayPropsId) { m_displayPropsId = displayPropsId; }

    std::vector<ZyDbObjectId> propertyIds() const override;
    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyDbObjectId m_viewId;
    ZyDbObjectId m_displayPropsId;
};

// A material for one component at one location of the owner.
class KalOverrideMaterialAssignment : public KalOverride {
public:
    KAL_DECLARE_MEMBERS(KalOverrideMaterialAssignment);

    // Assignment location 1 is the style.
    static constexpr std::int32_t kStyleLocation = 1;

    std::int32_t location() const { return m_location; }
    void setLocation(std::int32_t location) { m_location = location; }
    std::int32_t component() const { return m_component; }
    void setComponent(std::int32_t component) { m_component = component; }
    ZyDbObjectId material() const { return m_material; }
    void setMaterial(ZyDbObjectId material) { m_material = material; }

    void getReferencedObjects(KalObjReferenceMap& references) const override;
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::int32_t m_location = kStyleLocation;
    std::int32_t m_component = 0;
    ZyDbObjectId m_material;
};

// Where the owner's schedule data is shown, in the owner's own coordinates.
class KalOverrideScheduleDataLocation : public KalOverride {
public:
    KAL_DECLARE_MEMBERS(KalOverrideScheduleDataLocation);

    enum Parameter : std::int32_t { kLocationParam = 0 };

    const ZyGePoint3d& location() const { return m_location; }
    [[nodiscard]] Hosk::ErrorStatus setLocation(const ZyGePoint3d& location);
    // The owner's override of this kind, or null when it has none; eOk either way, eNullArgument for no owner.
    [[nodiscard]] static Hosk::ErrorStatus getDataLocationOverride(const ZyDbObject* owner,
                                                                   KalOverrideScheduleDataLocation*& found);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyGePoint3d m_location;
};

// Whether the owner bounds spaces. Host entities, which have no override list, keep the value in their
// extended data "KAL_XDATA_BOUND_SPACE".
class KalOverrideCanBoundSpaces : public KalOverride {
public:
    KAL_DECLARE_MEMBERS(KalOverrideCanBoundSpaces);

    // Stored values.
    enum Value : std::int32_t {
        kBoundsSpaces = 0,
        kDoesNotBoundSpaces = 1,
        kAsStyleSays = 2,
    };
    static constexpr const wchar_t* kXDataAppName = L"KAL_XDATA_BOUND_SPACE";

    std::int32_t value() const { return m_value; }
    void setValue(std::int32_t value) { m_value = value; }

    // The position of the object's override of this kind, or -1; false for an object without one.
    static int overrideIndex(const ZyDbObject* object);
    static bool overrideExists(const ZyDbObject* object) { return overrideIndex(object) >= 0; }
    static bool entityHasBoundSpacesXData(const ZyDbObject* entity);
    // Gives each object that has no value yet the value: an override for the base library's objects, the
    // extended data for host entities.
    [[nodiscard]] static Hosk::ErrorStatus ensureBoundSpacesPropertyOnEntities(const std::vector<ZyDbObjectId>& ids,
                                                                               std::int32_t value = kAsStyleSays);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::int32_t m_value = kAsStyleSays;
};
