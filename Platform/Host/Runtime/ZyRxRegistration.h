// The registration of a runtime class, said once: one line in the class and one beside its definitions.
//
//     class KalDbThing : public KalDbObject {
//     public:
//         ZYRX_DECLARE_MEMBERS(KalDbThing);
//         ...
//     };
//
//     // in KalDbThing.cpp
//     ZYRX_DEFINE_MEMBERS(KalDbThing, KalDbObject,
//                         ZyRxClassSpec::longForm(21, 0, 129, L"KAL_THING", kAppDescription)
//                             .withConstructor()
//                             .withVersions(70, 20));
//
// The pair gives the class:
// - desc(): the runtime class, cached in gpDesc; found by name when not cached, null when not registered;
// - rxInit(): creates the runtime class once (a second call returns the same class; a different class already
//   registered under the name stops the host with "Class mismatch");
// - isA(): the same as desc(), virtually;
// - cast(object): the object when its class derives from this one, null otherwise (also for null);
// - the pseudo-constructor, when the class spec asks for one (a compile error for an abstract class);
// - currentVersion() and birthVersion(), the class versions that its filing writes and tests;
// - classSpec(), the whole description;
// - a registration record (ZyRxClassRecord) that joins the list run parent first when the module loads, and
//   deletes the class again when the module is unloaded.
// The runtime name is the C++ class name unless the spec gives one (withName), as for a template registered
// under a name of its own; the parent name likewise.
//
// Extending the pair. A layer that needs more per-class members (the drawing database's typed open, for
// instance) defines its own pair on top of this one and adds its lines after ours:
//
//     #define ZYDB_DECLARE_MEMBERS(CLASS) ZYRX_DECLARE_MEMBERS(CLASS); static ... open(...) { ... }
//     #define ZYDB_DEFINE_MEMBERS(CLASS, PARENT, SPEC) ZYRX_DEFINE_MEMBERS(CLASS, PARENT, SPEC) ...
//
// ZYRX_DECLARE_MEMBERS leaves the class in its public section, and ZYRX_DEFINE_MEMBERS ends on a complete
// declaration, so either may be followed by more members or definitions. Per-class data that the runtime need
// not know goes into the layer's own tables, keyed by the runtime class.
#pragma once

#include "ZyRxClass.h"
#include "ZyRxClassRecord.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>

// What a class is registered with: the form of newZyRxClass and its values, whether the host may create objects
// of it, its class versions and the two resource numbers that the base library keeps for it (-1: none).
struct ZyRxClassSpec {
    enum class Form { kShort, kLong };

    Form form = Form::kShort;
    const wchar_t* name = nullptr;       // null: the C++ class name
    const wchar_t* parentName = nullptr; // null: the C++ parent's name
    int customFlags = 0;
    int dwgVersion = 0;
    int maintenanceVersion = 0;
    int proxyFlags = 0;
    const wchar_t* dxfName = L"";
    const wchar_t* appName = L"";
    ZyRxAppNameChange appNameChange = nullptr;
    bool creatable = false;
    std::int16_t currentVersion = 0;
    std::int16_t birthVersion = 0;
    int firstResource = -1;
    int secondResource = -1;

    static constexpr ZyRxClassSpec shortForm(int customFlags = 0)
    {
        ZyRxClassSpec spec;
        spec.customFlags = customFlags;
        return spec;
    }
    static constexpr ZyRxClassSpec longForm(int dwgVersion, int maintenanceVersion, int proxyFlags,
                                            const wchar_t* dxfName, const wchar_t* appName)
    {
        ZyRxClassSpec spec;
        spec.form = Form::kLong;
        spec.dwgVersion = dwgVersion;
        spec.maintenanceVersion = maintenanceVersion;
        spec.proxyFlags = proxyFlags;
        spec.dxfName = dxfName;
        spec.appName = appName;
        return spec;
    }
    constexpr ZyRxClassSpec withConstructor() const
    {
        ZyRxClassSpec spec = *this;
        spec.creatable = true;
        return spec;
    }
    constexpr ZyRxClassSpec withVersions(std::int16_t current, std::int16_t birth) const
    {
        ZyRxClassSpec spec = *this;
        spec.currentVersion = current;
        spec.birthVersion = birth;
        return spec;
    }
    constexpr ZyRxClassSpec withName(const wchar_t* runtimeName) const
    {
        ZyRxClassSpec spec = *this;
        spec.name = runtimeName;
        return spec;
    }
    constexpr ZyRxClassSpec withParentName(const wchar_t* runtimeName) const
    {
        ZyRxClassSpec spec = *this;
        spec.parentName = runtimeName;
        return spec;
    }
    constexpr ZyRxClassSpec withResources(int first, int second) const
    {
        ZyRxClassSpec spec = *this;
        spec.firstResource = first;
        spec.secondResource = second;
        return spec;
    }
    constexpr ZyRxClassSpec withAppNameChange(ZyRxAppNameChange callback) const
    {
        ZyRxClassSpec spec = *this;
        spec.appNameChange = callback;
        return spec;
    }
};

namespace ZyRx {

// The class's own name and parent name, unless the spec names them.
constexpr ZyRxClassSpec completeSpec(ZyRxClassSpec spec, const wchar_t* className, const wchar_t* parentName)
{
    if (spec.name == nullptr)
        spec.name = className;
    if (spec.parentName == nullptr)
        spec.parentName = parentName;
    return spec;
}

template <class T>
inline constexpr bool isCreatable = !std::is_abstract_v<T> && std::is_default_constructible_v<T>;

template <class T>
std::unique_ptr<ZyRxObject> makeObject()
{
    return std::make_unique<T>();
}

template <class T>
constexpr ZyRxPseudoConstructor pseudoConstructorOf(bool wanted)
{
    if constexpr (isCreatable<T>)
        return wanted ? &makeObject<T> : nullptr;
    else
        return nullptr;
}

// rxInit of every class: returns the class cached in descCache when the dictionary still holds it under the
// name, stops the host when another class holds the name, and otherwise creates the class.
ZyRxClass* initClass(const ZyRxClassSpec& spec, ZyRxPseudoConstructor constructor, ZyRxClass** descCache);

// desc of every class when its cache is empty: finds the class by name and caches it.
ZyRxClass* lookUpClass(const wchar_t* name, ZyRxClass** descCache);

template <class T, class Object>
T* castTo(Object* object)
{
    if (object == nullptr)
        return nullptr;
    const ZyRxClass* cls = object->isA();
    return cls != nullptr && cls->isDerivedFrom(std::remove_const_t<T>::desc()) ? static_cast<T*>(object) : nullptr;
}

} // namespace ZyRx

#define ZYRX_CONCAT_INNER(a, b) a##b
#define ZYRX_CONCAT(a, b) ZYRX_CONCAT_INNER(a, b)

#define ZYRX_DECLARE_MEMBERS(CLASS)                                                                                    \
public:                                                                                                                \
    static ZyRxClass* gpDesc;                                                                                          \
    static ZyRxClass* desc();                                                                                          \
    static ZyRxClass* rxInit();                                                                                        \
    static const ZyRxClassSpec& classSpec();                                                                           \
    static std::int16_t currentVersion()                                                                               \
    {                                                                                                                  \
        return classSpec().currentVersion;                                                                             \
    }                                                                                                                  \
    static std::int16_t birthVersion()                                                                                 \
    {                                                                                                                  \
        return classSpec().birthVersion;                                                                               \
    }                                                                                                                  \
    static CLASS* cast(ZyRxObject* object)                                                                             \
    {                                                                                                                  \
        return ZyRx::castTo<CLASS>(object);                                                                            \
    }                                                                                                                  \
    static const CLASS* cast(const ZyRxObject* object)                                                                 \
    {                                                                                                                  \
        return ZyRx::castTo<const CLASS>(object);                                                                      \
    }                                                                                                                  \
    ZyRxClass* isA() const override

#define ZYRX_DEFINE_MEMBERS_WITH(PREFIX, CLASS, PARENT, SPEC)                                                          \
    PREFIX ZyRxClass* CLASS::gpDesc = nullptr;                                                                         \
    PREFIX const ZyRxClassSpec& CLASS::classSpec()                                                                     \
    {                                                                                                                  \
        static_assert(std::is_base_of_v<PARENT, CLASS>, #CLASS " must derive from " #PARENT);                          \
        static constexpr ZyRxClassSpec spec = ZyRx::completeSpec(SPEC, L"" #CLASS, L"" #PARENT);                       \
        static_assert(!spec.creatable || ZyRx::isCreatable<CLASS>,                                                     \
                      #CLASS " is abstract or has no default constructor, so it cannot have a constructor");           \
        return spec;                                                                                                   \
    }                                                                                                                  \
    PREFIX ZyRxClass* CLASS::desc()                                                                                    \
    {                                                                                                                  \
        return gpDesc != nullptr ? gpDesc : ZyRx::lookUpClass(classSpec().name, &gpDesc);                              \
    }                                                                                                                  \
    PREFIX ZyRxClass* CLASS::rxInit()                                                                                  \
    {                                                                                                                  \
        return ZyRx::initClass(classSpec(), ZyRx::pseudoConstructorOf<CLASS>(classSpec().creatable), &gpDesc);         \
    }                                                                                                                  \
    PREFIX ZyRxClass* CLASS::isA() const                                                                               \
    {                                                                                                                  \
        return desc();                                                                                                 \
    }                                                                                                                  \
    namespace {                                                                                                        \
    const ZyRxClassRecord ZYRX_CONCAT(zyrxClassRecord, __COUNTER__){typeid(CLASS),                                     \
                                                                    typeid(PARENT),                                    \
                                                                    &CLASS::rxInit,                                    \
                                                                    &CLASS::desc,                                      \
                                                                    CLASS::classSpec().firstResource,                  \
                                                                    CLASS::classSpec().secondResource};                \
    }                                                                                                                  \
    static_assert(true, "")

#define ZYRX_DEFINE_MEMBERS(CLASS, PARENT, SPEC) ZYRX_DEFINE_MEMBERS_WITH(, CLASS, PARENT, SPEC)

// For one instance of a class template, named by an alias (using KalDbThingPlan50 = KalDbThingScaled<50>), which
// a template usually registers under a name of its own (withName).
#define ZYRX_DEFINE_TEMPLATE_MEMBERS(CLASS, PARENT, SPEC) ZYRX_DEFINE_MEMBERS_WITH(template <>, CLASS, PARENT, SPEC)
