// One component of a wall style: a layer that runs the length of the wall, with a name, an identifier unique
// within its style, a cleanup priority (the smaller number wins a joint), a material, a component type and the
// bits that dimension filters read, and its position across and up the wall.
//
// Walls, overrides and dimensions name a component by its identifier, which the style gives when it takes the
// component; outlines and display components address it by its index in the style.
#pragma once

#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Objects/KalImpObj.h"

#include "KalRmCString.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>

class KalImpWallStyle;

class KalWallStyleComp : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallStyleComp);

    // The kind of component; its readers give the values their meaning. Stored.
    enum ComponentType : std::int32_t {
        // What components read from files before the type was stored carry.
        kUntypedComponent = 0,
        kStandardComponent = 1,
    };
    // The parameter numbers that the setters record, and that a change of the position is passed up as.
    enum Parameter : std::int32_t {
        kNameParam = 0,
        kPriorityParam = 1,
        kPositionParam = 2,
        kMaterialParam = 4,
        kComponentTypeParam = 5,
        kDimCharacteristicParam = 6,
    };
    // The highest priority that the stored 16-bit field holds.
    static constexpr std::int32_t kMaxPriority = 32767;
    // Names are shorter than this.
    static constexpr int kMaxNameLength = 256;

    KalWallStyleComp();
    KalWallStyleComp(const KalWallStyleComp& other);
    KalWallStyleComp& operator=(const KalWallStyleComp&) = delete;
    ~KalWallStyleComp() override = default;

    const KalRmCString& name() const { return m_name; }
    // eInvalidInput for a null name, eTextTooLong for one of kMaxNameLength characters or more.
    [[nodiscard]] Hosk::ErrorStatus setName(const wchar_t* name);
    std::int32_t priority() const { return m_priority; }
    // eInvalidInput below 0 or above kMaxPriority.
    [[nodiscard]] Hosk::ErrorStatus setPriority(std::int32_t priority);
    // Given by the style when it takes the component.
    std::uint16_t id() const { return m_id; }
    ZyDbObjectId materialId() const { return m_materialId; }
    // eInvalidInput for the null id.
    [[nodiscard]] Hosk::ErrorStatus setMaterialId(ZyDbObjectId materialId);
    ComponentType componentType() const { return m_componentType; }
    void setComponentType(ComponentType componentType);
    std::uint8_t dimCharacteristic() const { return m_dimCharacteristic; }
    void setDimCharacteristic(std::uint8_t bits);
    // Clears every bit, and records the change even when none was set.
    void resetDimCharacteristic();

    // Never null.
    const KalWallStyleCompPos* position() const { return m_position.get(); }
    KalWallStyleCompPos* position() { return m_position.get(); }

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // A component of a style in a drawing must name a material; a broken reference is repaired with the
    // drawing's standard material.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus summaryInfo(KalSummaryInfo& summary) const override;
    [[nodiscard]] Hosk::ErrorStatus scaleBy(const KalScaleInfo& scale) override;
    // A component without a material takes the drawing's standard one.
    [[nodiscard]] Hosk::ErrorStatus subSetDatabaseDefaults(ZyDbDatabase* database) override;
    void parameterChanged(KalParamContainer& records) override;

private:
    friend class KalImpWallStyle;
    // Only the style sets identifiers, to keep them unique; no change record, since the component is not yet
    // the style's.
    void setId(std::uint16_t id) { m_id = id; }

    KalRmCString m_name;
    std::unique_ptr<KalWallStyleCompPos> m_position;
    std::int32_t m_priority = 1;
    std::uint16_t m_id = 0;
    ZyDbObjectId m_materialId;
    ComponentType m_componentType = kStandardComponent;
    std::uint8_t m_dimCharacteristic = 0;
};
