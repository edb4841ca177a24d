// Filing of a class level that objects born in an older release may lack altogether.
//
//     return Kal::readFieldsIf<KalDbDispProps>(this, filer, [this] { return !bornWithoutThisLevel(); },
//                                              [&](std::int16_t version) { ... });
//
// Once the parent's fields are read, `hasLevel` tells from what they left in the object (the version that the
// parent stored, the object's birth version) whether this level's data follows. When it does, the level reads
// as `Kal::readFields` reads it: the version, kept in the object, its refusal when newer, the legacy item, then
// the body. When it does not, nothing more is read, the object keeps the version its parent stored, and the
// filer's status is answered.
#pragma once

#include "Objects/KalFiling.h"

namespace Kal {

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

} // namespace Kal
