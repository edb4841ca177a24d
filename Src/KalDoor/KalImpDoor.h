// The data of a door: a wall-hosted opening filler that takes its kind, shape, frame and materials from a door
// style. The frame width and depth come from the style (the depth from the host wall when the style says so);
// a door has a head frame but no sill frame.
#pragma once

#include "KalOpening/KalImpOpenFiller.h"
#include "KalUtilities/KalArch.h"

#include "Modeler/KalBodyCache.h"

#include "ZyDbObjectId.h"

#include <array>

class KalDbDoorStyle;
class KalRmCString;
class KalStorageBody;

namespace Moldex {
class Body;
}

class KalImpDoor : public KalImpOpenFiller {
public:
    KAL_DECLARE_MEMBERS(KalImpDoor);

    // What a door falls back on when its style cannot be opened.
    static constexpr double kFallbackFrameWidth = 2.0;
    static constexpr double kFallbackFrameDepth = 3.0;

    ZyDbObjectId styleId() const override { return m_styleId; }
    // eNullObjectId for a null id; an unchanged id does nothing.
    [[nodiscard]] Hosk::ErrorStatus setStyleId(ZyDbObjectId styleId) override;
    // As the filler's, but eInvalidInput when the style id does not name an object.
    [[nodiscard]] Hosk::ErrorStatus getMaterialLocations(std::vector<std::int32_t>& locations,
                                                         std::vector<ZyDbObjectId>& ids) const override;
    // The style, open in the mode, which the caller closes; null, with the failure reported, when it does not open.
    KalDbDoorStyle* openDoorStyle(ZyDb::OpenMode mode) const;
    KalDbObject* openStyle(ZyDb::OpenMode mode) const override;

    double frameWidth() const override;
    double frameDepth() const override;
    bool frameFollowsWall() const override;
    bool hasFrameOnBottom() const override { return false; }
    double roughHeight() const override;

    // eInvalidInput, keeping the old rise, when the style's shape is not valid with the new one.
    [[nodiscard]] Hosk::ErrorStatus setRise(double rise) override;
    // The style's shape at the door's sizes and frame, with its custom profile; a plain rectangle without a style.
    std::unique_ptr<KalOpenShape> openShape() const override;

    // The style's material of the component (1 frame to 5 muntins); null when the style does not open.
    ZyDbObjectId getMaterialId(int component) const;

    // The frame and stop bodies that the model display keeps here between drawings, in door coordinates. Doors
    // of equal sizes and style share them. Every change of the door, its style or its wall lets them go; the
    // next model draw builds and stores them again. Other body types have no cache.
    //
    // The stored body of the type, after giving its slot a key when it needs one; the modeler's null body
    // when nothing is stored.
    const Moldex::Body& body(KalArch::DoorBodyType type) const;
    // A copy of what body answers.
    [[nodiscard]] Hosk::ErrorStatus getBody(KalArch::DoorBodyType type, Moldex::Body& body) const;
    // A slot that needs a key gets one; a current slot copies its stored body into the argument, or answers
    // eBodyCacheRefuses when it holds none.
    [[nodiscard]] Hosk::ErrorStatus calcBody(KalArch::DoorBodyType type, Moldex::Body& body) const;
    // Stores the body in the type's slot, which takes it; eBodyCacheRefuses, storing nothing, for a slot that
    // already holds a body and for another type.
    [[nodiscard]] Hosk::ErrorStatus setBody(KalArch::DoorBodyType type, std::unique_ptr<KalStorageBody> body) const;
    void setBodyDirty(KalArch::DoorBodyType type) const;
    void setAllBodiesDirty() const;
    void clearRegenCache() const { setAllBodiesDirty(); }
    // What the body of the type depends on: the door's sizes, frame, style and rough-size switch, and, when
    // the style opens, its type, shape, custom profile, own frame sizes and wall-depth switch, with the stop
    // sizes for the stop body.
    void calcBodyCachePtrKey(KalArch::DoorBodyType type, KalBodyCachePtr& slot) const;

    // The name of the door's material component that the display component of the door display shows: the
    // panel, frame or stop, and for the model display also the glass and the muntins blocks of its properties.
    // eNotApplicable, leaving the name alone, for any other component; the open status when the display does
    // not open as a door display.
    [[nodiscard]] Hosk::ErrorStatus
    getObjectMaterialComponentNameForDisplayComp(ZyDbObjectId displayPropsId, ZyDbObjectId displayRepId,
                                                 const KalRmCString& displayComponentName,
                                                 KalRmCString& materialComponentName) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    // A door without a style gets the drawing's standard door style.
    // The values of the registry section "Door"; a value that a setter refuses leaves the present one.
    [[nodiscard]] Hosk::ErrorStatus setToStandard(ZyDbDatabase* database) override;

protected:
    std::int32_t styleSummaryLabel() const override;
    ZyDbObjectId standardStyleId(ZyDbDatabase* database) const override;

private:
    static constexpr std::size_t kCachedBodyTypes = 2;
    // The slot of the type; null for a type without a cache.
    KalBodyCachePtr* slotOf(KalArch::DoorBodyType type) const;

    ZyDbObjectId m_styleId;
    mutable std::array<KalBodyCachePtr, kCachedBodyTypes> m_bodyCaches;
};
