// The registration of a base-library class, said once: one line in the class, one beside its definitions.
//
//     class KalImpThing : public KalImpDictRecord {
//         KAL_DECLARE_MEMBERS(KalImpThing);
//         ...
//     };
//
//     KAL_DEFINE_MEMBERS(KalImpThing, KalImpDictRecord, ZyRxClassSpec::shortForm(70).withConstructor()
//                                                          .withVersions(KalVersion::kCurrent, 20));
//
// On top of the runtime's pair (desc, rxInit, isA, cast, the pseudo-constructor and the versions) it gives the
// virtual KalBirthVersion and KalCurrentVersion, and a record in the base library's class table: whether the
// class declares a copyFrom of its own (found at compile time) and the optional 16-bit identifier under which
// it is filed embedded, given as a last argument: KAL_DEFINE_MEMBERS(KalGeRing, KalGeCompCurve2d, spec, 12).
// Database classes use KAL_DECLARE_DB_MEMBERS, which adds the typed open and openTrans.
#pragma once

#include "ZyRxRegistration.h"

#include <cstdint>
#include <type_traits>
#include <vector>

class ZyRxClass;
class ZyRxObject;

namespace KalVersion {

// The class version that every class of this release writes.
inline constexpr std::int16_t kCurrent = 70;
// Versions 20 to 29 carry one legacy item after the version, which readers drop.
inline constexpr std::int16_t kFirstLegacy = 20;
inline constexpr std::int16_t kLastLegacy = 29;

} // namespace KalVersion

// What the base library keeps for each of its classes.
struct KalClassRecord {
    using DescFunction = ZyRxClass* (*)();

    KalClassRecord(DescFunction desc, bool declaresCopyFrom, std::uint16_t classId = 0);
    ~KalClassRecord();
    KalClassRecord(const KalClassRecord&) = delete;
    KalClassRecord& operator=(const KalClassRecord&) = delete;

    DescFunction desc;
    bool declaresCopyFrom;
    // 0: the class has no identifier and is filed by name.
    std::uint16_t classId;
};

namespace Kal {

// The record of a registered class, or null for a class that is not the base library's (or not registered).
const KalClassRecord* classRecord(const ZyRxClass* cls);
// True when the class's copyFrom is inherited, so that copying must go through the copy filer.
bool copiesThroughFiler(const ZyRxClass* cls);
// Every registered class of the base library and the module, in the order of their names.
std::vector<const ZyRxClass*> registeredClasses();

// True when CLASS itself declares copyFrom: its member pointer then has CLASS as its class.
template <class CLASS>
constexpr bool declaresCopyFrom()
{
    return std::is_same_v<decltype(&CLASS::copyFrom), Hosk::ErrorStatus (CLASS::*)(const ZyRxObject*)>;
}

} // namespace Kal

#define KAL_DECLARE_MEMBERS(CLASS)                                                                                     \
    ZYRX_DECLARE_MEMBERS(CLASS);                                                                                       \
    std::int16_t KalBirthVersion() const override                                                                      \
    {                                                                                                                  \
        return birthVersion();                                                                                         \
    }                                                                                                                  \
    std::int16_t KalCurrentVersion() const override                                                                    \
    {                                                                                                                  \
        return currentVersion();                                                                                       \
    }                                                                                                                  \
    static_assert(true, "")

// The root classes KalImpObj, KalDbObject and KalDbEntity introduce the two virtuals.
#define KAL_DECLARE_ROOT_MEMBERS(CLASS)                                                                                \
    ZYRX_DECLARE_MEMBERS(CLASS);                                                                                       \
    virtual std::int16_t KalBirthVersion() const                                                                       \
    {                                                                                                                  \
        return birthVersion();                                                                                         \
    }                                                                                                                  \
    virtual std::int16_t KalCurrentVersion() const                                                                     \
    {                                                                                                                  \
        return currentVersion();                                                                                       \
    }                                                                                                                  \
    static_assert(true, "")

#define KAL_DEFINE_MEMBERS(CLASS, PARENT, SPEC, ...)                                                                   \
    ZYRX_DEFINE_MEMBERS(CLASS, PARENT, SPEC);                                                                          \
    namespace {                                                                                                        \
    const KalClassRecord ZYRX_CONCAT(kalClassRecord, __COUNTER__){&CLASS::desc, Kal::declaresCopyFrom<CLASS>()         \
                                                                                    __VA_OPT__(, ) __VA_ARGS__};       \
    }                                                                                                                  \
    static_assert(true, "")
