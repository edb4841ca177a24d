#include "Utils/KalClassGuid.h"

#include "HoskUtf.h"

#include <boost/uuid/name_generator_sha1.hpp>
#include <boost/uuid/string_generator.hpp>

namespace {

// The identifier text is the class name behind this prefix, so that a text that was not made for a class
// (a bare name, a file name) is refused instead of giving an identifier nobody registered.
constexpr std::wstring_view kTextPrefix = L"KalClass:";

// Name-based identifiers (SHA-1) in one fixed namespace per form. The namespaces are constants: changing
// one would change the identifier of every class of that form.
const KalClassGuid& entityNamespace()
{
    static const KalClassGuid space = boost::uuids::string_generator()("6f1c2a4e-8d3b-4e57-9a61-2b7d0c5e9f13");
    return space;
}

const KalClassGuid& objectNamespace()
{
    static const KalClassGuid space = boost::uuids::string_generator()("b84e7d10-53a2-4c9f-8e06-71d9a3f42c68");
    return space;
}

Hosk::ErrorStatus classIdFromString(const KalClassGuid& space, const std::wstring& text, KalClassGuid& id)
{
    if (text.size() <= kTextPrefix.size() || !text.starts_with(kTextPrefix)) {
        return Hosk::eInvalidInput;
    }
    const std::string bytes = Hosk::toUtf8(text);
    id = boost::uuids::name_generator_sha1(space)(bytes.data(), bytes.size());
    return Hosk::eOk;
}

} // namespace

namespace Kal {

std::wstring constructClassID(const std::wstring& className)
{
    return className.empty() ? std::wstring() : std::wstring(kTextPrefix) + className;
}

Hosk::ErrorStatus getEntityClassIdFromString(const std::wstring& text, KalClassGuid& id)
{
    return classIdFromString(entityNamespace(), text, id);
}

Hosk::ErrorStatus getObjectClassIdFromString(const std::wstring& text, KalClassGuid& id)
{
    return classIdFromString(objectNamespace(), text, id);
}

} // namespace Kal

Hosk::ErrorStatus KalClassGuidCache::get(KalClassGuid& id)
{
    if (!m_id) {
        const std::wstring text = Kal::constructClassID(m_className);
        KalClassGuid derived{};
        const Hosk::ErrorStatus status = m_form == Form::kEntity ? Kal::getEntityClassIdFromString(text, derived)
                                                                 : Kal::getObjectClassIdFromString(text, derived);
        if (status != Hosk::eOk) {
            return status;
        }
        m_id = derived;
    }
    id = *m_id;
    return Hosk::eOk;
}
