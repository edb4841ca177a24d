// Filing of the counted lists of owned sub-objects that chains (segments) and profiles (rings) hold.
#pragma once

#include "Objects/KalObjectFiling.h"

#include "HoskErrorStatus.h"
#include "ZyDbPmfFiler.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace KalGeOwnedList {

// Every embedded object takes at least its 16-bit class item.
inline constexpr std::size_t kMinBytesPerItem = 2;

// The count, then each object embedded with its class.
template <class T>
[[nodiscard]] Hosk::ErrorStatus write(ZyDbPmfFiler* filer, const std::vector<std::unique_ptr<T>>& items)
{
    filer->writeUInt32(static_cast<std::uint32_t>(items.size()));
    for (const auto& item : items) {
        const Hosk::ErrorStatus status = Kal::writeObject(filer, item.get());
        if (status != Hosk::eOk) {
            return status;
        }
    }
    return filer->filerStatus();
}

// Replaces the list by the stored one, each object owned by the owner. A stored null or an object of another
// class has no place in the list: eWrongClass, set on the filer too.
template <class T>
[[nodiscard]] Hosk::ErrorStatus read(ZyDbPmfFiler* filer, const KalOwner& owner, std::vector<std::unique_ptr<T>>& items)
{
    std::uint32_t storedCount = 0;
    filer->readCount(&storedCount, kMinBytesPerItem);
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    items.clear();
    for (std::uint32_t index = 0; index < storedCount; ++index) {
        std::unique_ptr<KalImpObj> object;
        const Hosk::ErrorStatus status = Kal::readObject(filer, object, owner);
        if (status != Hosk::eOk) {
            return status;
        }
        T* item = T::cast(object.get());
        if (item == nullptr) {
            Kal::setWrongClass(filer);
            return Hosk::eWrongClass;
        }
        static_cast<void>(object.release());
        items.emplace_back(item);
    }
    return filer->filerStatus();
}

} // namespace KalGeOwnedList
