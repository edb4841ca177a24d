// The 128-bit identifier by which the host knows a stored class outside the drawing, derived from a name.
//
// A class builds the identifier text of its name once (constructClassID) and converts it in the entity or the
// object form; the two forms give different identifiers for the same name. The identifier depends on the name
// alone, so it is the same in every run and on every machine. KalClassGuidCache keeps the result of the first
// successful conversion for a class's subGetClassID.
#pragma once

#include "HoskErrorStatus.h"

#include <boost/uuid/uuid.hpp>

#include <optional>
#include <string>
#include <utility>

using KalClassGuid = boost::uuids::uuid;

namespace Kal {

// The identifier text of a class name; an empty name gives an empty text, which no conversion accepts.
std::wstring constructClassID(const std::wstring& className);

// The identifier of an identifier text made by constructClassID, in the form for entities or for other
// objects. eInvalidInput for any other text, and `id` is then left as it was.
[[nodiscard]] Hosk::ErrorStatus getEntityClassIdFromString(const std::wstring& text, KalClassGuid& id);
[[nodiscard]] Hosk::ErrorStatus getObjectClassIdFromString(const std::wstring& text, KalClassGuid& id);

} // namespace Kal

// The identifier of one class, derived on the first call that succeeds and kept from then on. A failed
// derivation passes its status on, leaves the caller's identifier alone and is tried again on the next call.
class KalClassGuidCache {
public:
    enum class Form { kEntity, kObject };

    KalClassGuidCache(std::wstring className, Form form) : m_className(std::move(className)), m_form(form) {}

    [[nodiscard]] Hosk::ErrorStatus get(KalClassGuid& id);

private:
    std::wstring m_className;
    Form m_form;
    std::optional<KalClassGuid> m_id;
};
