// The table of 16-bit class identifiers under which sub-objects are written embedded in their owner's record.
//
// Identifiers are stored in drawings, so a class keeps its number for ever. Two numbers are reserved: one
// writes a null sub-object, the other says that the class's name follows as text, for stored classes that
// were never given a number. The platform's own classes take numbers below kFirstModuleClassId.
#pragma once

#include "HoskErrorStatus.h"

#include <cstdint>
#include <map>
#include <unordered_map>

class ZyRxClass;

class KalClassIdManager {
public:
    using ClassId = std::uint16_t;

    static constexpr ClassId kNullClassId = 0;
    static constexpr ClassId kClassNameFollows = 0xFFFF;
    static constexpr ClassId kFirstModuleClassId = 500;

    // The one table of the process.
    static KalClassIdManager& instance();

    // Gives the class its number. A reserved number, a class that has another number, or a number that
    // another class holds is refused with eDuplicateKey (the reserved ones with eInvalidInput); giving a
    // class its own number again is harmless, since rxInit may run twice.
    [[nodiscard]] Hosk::ErrorStatus append(const ZyRxClass* cls, ClassId id);
    // Forgets the class's number; eKeyNotFound when it has none.
    [[nodiscard]] Hosk::ErrorStatus remove(const ZyRxClass* cls);

    // The class's number, or kClassNameFollows when it has none.
    ClassId classId(const ZyRxClass* cls) const;
    // The class of a number, or null for a number nobody holds and for the reserved ones.
    const ZyRxClass* classOf(ClassId id) const;

private:
    std::unordered_map<const ZyRxClass*, ClassId> m_idByClass;
    std::map<ClassId, const ZyRxClass*> m_classById;
};
