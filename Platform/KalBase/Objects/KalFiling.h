// Filing of one class level, said once.
//
//     Hosk::ErrorStatus KalImpThing::pmfOutFields(ZyDbPmfFiler* filer) const
//     {
//         return Kal::writeFields<KalImpDictRecord>(this, filer, [&] { filer->writeDouble(m_width); });
//     }
//     Hosk::ErrorStatus KalImpThing::pmfInFields(ZyDbPmfFiler* filer)
//     {
//         return Kal::readFields<KalImpDictRecord>(this, filer, [&](std::int16_t version) {
//             if (version >= kWidthVersion)
//                 filer->readDouble(&m_width);
//         });
//     }
//
// The writer writes the parent's fields, then the class version as a 16-bit integer, then the body. The reader
// opens the read guards, reads the parent's fields, then the version, which it keeps in the object before
// testing it; a version above the class's current one is refused with eVersionTooNew and nothing more is read
// (the host then keeps the object as a proxy); for versions 20 to 29 it drops the legacy item that follows.
// The body then reads its fields and branches on the version. The filer's status is sticky, so the body need
// not check each item: the helper answers the filer's status at the end. A body may also return a status of
// its own, which is answered when it is not eOk.
#pragma once

#include "Objects/KalReadGuards.h"
#include "Objects/KalRegistration.h"

#include "HoskErrorStatus.h"
#include "ZyDbPmfFiler.h"

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Kal {

// Reads the version item of a class level and drops the legacy item of versions 20 to 29. eVersionTooNew
// for a version above `currentVersion`; the filer's status when the item is missing.
[[nodiscard]] Hosk::ErrorStatus readVersion(ZyDbPmfFiler* filer, std::int16_t currentVersion, std::int16_t& version);

template <class Body>
[[nodiscard]] Hosk::ErrorStatus runBody(ZyDbPmfFiler* filer, Body&& body)
{
    if constexpr (std::is_same_v<std::invoke_result_t<Body>, Hosk::ErrorStatus>) {
        const Hosk::ErrorStatus status = body();
        if (status != Hosk::eOk) {
            return status;
        }
    } else {
        body();
    }
    return filer->filerStatus();
}

template <class Parent, class Self, class Body>
[[nodiscard]] Hosk::ErrorStatus writeFields(const Self* object, ZyDbPmfFiler* filer, Body&& body)
{
    static_assert(std::is_base_of_v<Parent, Self>);
    const Hosk::ErrorStatus status = object->Parent::pmfOutFields(filer);
    if (status != Hosk::eOk) {
        return status;
    }
    filer->writeInt16(Self::currentVersion());
    return runBody(filer, body);
}

// A class level that objects born in an older release may lack altogether:
//
//     return Kal::readFieldsIf<KalDbDispProps>(this, filer, [this] { return !bornWithoutThisLevel(); },
//                                              [&](std::int16_t version) { ... });
//
// Once the parent's fields are read, `hasLevel` tells from what they left in the object (the version that the
// parent stored, the object's birth version) whether this level's data follows. When it does, the level reads
// as `readFields` reads it. When it does not, nothing more is read, the object keeps the version its parent
// stored, and the filer's status is answered.
template <class Parent, class Self, class HasLevel, class Body>
[[nodiscard]] Hosk::ErrorStatus readFieldsIf(Self* object, ZyDbPmfFiler* filer, HasLevel&& hasLevel, Body&& body)
{
    static_assert(std::is_base_of_v<Parent, Self>);
    const KalRegisterRelgraph relgraphGuard(filer, object, Self::desc());
    const KalConvertLegacyExtendData legacyGuard(filer, object, Self::desc());
    Hosk::ErrorStatus status = object->Parent::pmfInFields(filer);
    if (status != Hosk::eOk) {
        return status;
    }
    if (!hasLevel()) {
        return filer->filerStatus();
    }
    std::int16_t version = 0;
    status = readVersion(filer, Self::currentVersion(), version);
    object->setReadVersion(version);
    if (status != Hosk::eOk) {
        return status;
    }
    return runBody(filer, [&] { return body(version); });
}

template <class Parent, class Self, class Body>
[[nodiscard]] Hosk::ErrorStatus readFields(Self* object, ZyDbPmfFiler* filer, Body&& body)
{
    return readFieldsIf<Parent>(
        object, filer, [] { return true; }, std::forward<Body>(body));
}

// A class level without fields of its own still writes and checks its version.
template <class Parent, class Self>
[[nodiscard]] Hosk::ErrorStatus writeFields(const Self* object, ZyDbPmfFiler* filer)
{
    return writeFields<Parent>(object, filer, [] {});
}
template <class Parent, class Self>
[[nodiscard]] Hosk::ErrorStatus readFields(Self* object, ZyDbPmfFiler* filer)
{
    return readFields<Parent>(object, filer, [](std::int16_t) {});
}

// The copy of a class level without fields of its own: its parent's copy, refused afterwards (as a copy
// filed across would be) when the source is not of this class.
template <class Parent, class Self>
[[nodiscard]] Hosk::ErrorStatus copyFromOwnKind(Self* object, const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = object->Parent::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    return Self::cast(source) != nullptr ? Hosk::eOk : Hosk::eInvalidInput;
}

} // namespace Kal

// Defines the filing of a class level without fields of its own, which writes and checks only its version.
#define KAL_DEFINE_FIELDLESS_FILING(CLASS, PARENT)                                                                     \
    Hosk::ErrorStatus CLASS::pmfOutFields(ZyDbPmfFiler* filer) const                                                   \
    {                                                                                                                  \
        return Kal::writeFields<PARENT>(this, filer);                                                                  \
    }                                                                                                                  \
    Hosk::ErrorStatus CLASS::pmfInFields(ZyDbPmfFiler* filer)                                                          \
    {                                                                                                                  \
        return Kal::readFields<PARENT>(this, filer);                                                                   \
    }                                                                                                                  \
    static_assert(true, "")
