// A custom geometry record of a wall: it reshapes one style component of the wall by a solid that is added to
// it, subtracted from it or put in its place. Body modifiers and sweeps derive from it and give the solid;
// the record itself names the component and the operation. The wall keeps these records in its array
// "KAL_WALL_CUSTOM_GEOMETRY" and applies them while it builds its component bodies and its plan: first the
// replacements, then the additions that openings cut too, then the openings, then the other additions and
// the subtractions in the order of the array.
#pragma once

#include "Objects/KalImpObj.h"

#include "KalRmCString.h"

#include <cstdint>
#include <utility>
#include <vector>

class KalDbWall;
class KalDbWallStyle;
namespace Moldex {
class Body;
}

class KalWallCustomGeometry : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalWallCustomGeometry);

    // What the record's solid does to its component; stored in the low two bits of the flags.
    enum OperationType : std::int32_t {
        // United with the component after the openings are cut; a component without a body gets one.
        kAdditive = 0,
        // Subtracted from the component after the openings are cut; a component without a body is left.
        kSubtractive = 1,
        // Takes the place of the component's body and plan outline.
        kReplace = 2,
        // United with the component before the openings are cut, so that they cut it too.
        kAdditiveCutByOpenings = 3,
    };
    static constexpr std::uint16_t kOperationMask = 0x3;
    // The parameters that the setters record.
    enum Parameter : std::int32_t {
        kComponentIdParam = 0,
        kOperationParam = 1,
        kComponentIndexParam = 2,
    };
    // The operations as a list offers them: the text and the operation.
    using OperationList = std::vector<std::pair<KalRmCString, std::int32_t>>;

    KalWallCustomGeometry() = default;
    KalWallCustomGeometry(const KalWallCustomGeometry&) = default;
    KalWallCustomGeometry& operator=(const KalWallCustomGeometry&) = delete;
    ~KalWallCustomGeometry() override = default;

    // The identifier of the wall style component that the record reshapes.
    std::uint16_t componentId() const { return m_componentId; }
    void setComponentId(std::uint16_t id);
    OperationType operationType() const { return static_cast<OperationType>(m_flags & kOperationMask); }
    // Clears the whole flags word and stores the operation in its low bits.
    void setOperationType(OperationType operation);
    // The position of the component in the wall style; only records of drawings that stored positions carry
    // it, until the update after reading turns it into the component's identifier. Never written.
    std::uint16_t componentIndex() const { return m_componentIndex; }
    void setComponentIndex(std::uint16_t index);
    std::uint16_t flags() const { return m_flags; }

    // Appends the operations that a user may choose, additions and the subtraction first, the replacement
    // last and only when it is allowed.
    static void GetOperationTypeList(OperationList& list, bool allowReplace);

    // Fills the body with the record's solid in wall coordinates. eInvalidInput here: a plain record has none.
    [[nodiscard]] virtual Hosk::ErrorStatus getBody(Moldex::Body& body, const KalDbWall* wall,
                                                    const KalDbWallStyle* style) const;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    std::uint16_t m_componentIndex = 0;
    std::uint16_t m_componentId = 0;
    std::uint16_t m_flags = 0;
};
