/*
 * Registers runtime classes and keeps their parent links, ancestor chains, desc caches and
 * extension keys consistent as classes come and go. Both forms of newZyRxClass and the system
 * bootstrap pass through ZyRxClassFactory::enter, which stores the class in the dictionary, links
 * it to its parent or lets it wait, and then adopts the classes that waited for it. The destructor
 * takes the same links apart. The dictionary and the waiting map live in the shared RuntimeState.
 * A lookup by name that misses runs the pending class records and tries once more.
 */
#include "ZyRxClass.h"

#include "ZyRxAbort.h"
#include "ZyRxDictionary.h"
#include "ZyRxDynamicLinker.h"
#include "ZyRxRegistration.h"
#include "ZyRxRuntimeState.h"
#include "ZyRxService.h"

#include <algorithm>

using ZyRx::detail::RuntimeState;
using ZyRx::detail::state;

// A friend of ZyRxClass, through which the free functions below reach its private constructor and
// links.
struct ZyRxClassFactory {
    static ZyRxClass* enter(RuntimeState& runtime, ZyRxClass::Description description, ZyRxClass** descCache);
    static void linkWaitingChildren(RuntimeState& runtime, ZyRxClass* parent);
    static void cacheIn(ZyRxClass* cls, ZyRxClass** descCache);
    static void forgetKeyHolder(const ZyRxClass* key, ZyRxClass* holder);
    static ZyRxClass::Description shortDescription(std::wstring_view name, std::wstring_view parentName,
                                                   int customFlags, ZyRxPseudoConstructor constructor);
};

namespace {

// The class dictionary's entries are classes; a plain cast keeps this file free of desc lookups, which the
// bootstrap of the system classes cannot make yet.
ZyRxClass* asClass(ZyRxObject* object)
{
    // Null stays null, and an entry that is not a ZyRxClass also gives null.
    return dynamic_cast<ZyRxClass*>(object);
}

} // namespace

ZyRxClass* ZyRxClass::gpDesc = nullptr;

ZyRxClass* ZyRxClass::desc()
{
    return gpDesc != nullptr ? gpDesc : ZyRx::lookUpClass(L"ZyRxClass", &gpDesc);
}

// Registers nothing itself: registerSystemClasses enters this class and fills gpDesc.
ZyRxClass* ZyRxClass::rxInit()
{
    return desc();
}

ZyRxClass* ZyRxClass::cast(ZyRxObject* object)
{
    return ZyRx::castTo<ZyRxClass>(object);
}

const ZyRxClass* ZyRxClass::cast(const ZyRxObject* object)
{
    return ZyRx::castTo<const ZyRxClass>(object);
}

// The class of a runtime class object is ZyRxClass, whatever class the object describes.
ZyRxClass* ZyRxClass::isA() const
{
    return desc();
}

// With no parent linked yet, rebuildAncestors makes the new class a root of its own at depth 0, so
// isDerivedFrom(this) already holds while it waits.
ZyRxClass::ZyRxClass(Description description)
    : m_name(std::move(description.name)), m_parentName(std::move(description.parentName)),
      m_constructor(description.constructor), m_dxfName(std::move(description.dxfName)),
      m_appName(std::move(description.appName)), m_appNameChange(description.appNameChange),
      m_dwgVersion(description.dwgVersion), m_maintenanceVersion(description.maintenanceVersion),
      m_proxyFlags(description.proxyFlags), m_customFlags(description.customFlags)
{
    rebuildAncestors();
}

// Removes the pointers that other classes, the desc caches and the waiting map hold to this class.
// In deleteZyRxClass the class has already left the dictionary when this runs.
ZyRxClass::~ZyRxClass()
{
    RuntimeState& runtime = state();
    for (ZyRxClass** cache : m_descCaches) {
        // A cache may have been set to another class since it was listed, and then it must keep
        // its value.
        if (*cache == this)
            *cache = nullptr;
    }

    // Subclasses stay registered and wait for a parent of this name again.
    for (ZyRxClass* child : std::vector<ZyRxClass*>(m_children)) {
        // The loop walks a copy of m_children because this call erases the child from the
        // original.
        child->detachFromParent();
        runtime.waiting.emplace(m_name, child);
    }
    detachFromParent();
    // This class may still be waiting for its own parent; its entry is found by value, since the
    // key is the parent's name.
    for (auto it = runtime.waiting.begin(); it != runtime.waiting.end();) {
        if (it->second == this)
            it = runtime.waiting.erase(it);
        else
            ++it;
    }

    // An extension keyed by this class could never be asked for again, and its key would dangle.
    for (ZyRxClass* holder : std::vector<ZyRxClass*>(m_keyFor))
        (void)holder->delX(this);
    // These are extensions held here under other classes' keys. Unless those keys forget this
    // holder, their destructors would later call delX on a deleted class.
    for (const auto& [key, extension] : m_extensions)
        ZyRxClassFactory::forgetKeyHolder(key, this);
}

// The caller must make sure that this class has no parent and that the new parent does not derive
// from it: the old link is not removed here, and a cycle would make rebuildAncestors recurse
// without end.
void ZyRxClass::attachTo(ZyRxClass* parent)
{
    m_parent = parent;
    parent->m_children.push_back(this);
    rebuildAncestors();
}

void ZyRxClass::detachFromParent()
{
    if (m_parent == nullptr)
        return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
    rebuildAncestors();
}

// Copies the parent's finished chain and adds this class, then repeats it for the whole subtree,
// so the parent's chain must be right first. For ZyRxDictionary below ZyRxObject the chain is
// {ZyRxObject, ZyRxDictionary} and m_depth is 1; isDerivedFrom(ZyRxObject) then compares slot 0.
void ZyRxClass::rebuildAncestors()
{
    m_ancestors.clear();
    if (m_parent != nullptr)
        m_ancestors = m_parent->m_ancestors;
    m_ancestors.push_back(this);
    m_depth = m_ancestors.size() - 1;
    for (ZyRxClass* child : m_children)
        child->rebuildAncestors();
}

std::unique_ptr<ZyRxObject> ZyRxClass::create() const
{
    return m_constructor == nullptr ? nullptr : m_constructor();
}

// A null key attaches nothing and hands the extension back to the caller. A null extension removes
// the entry, which is how delX works.
std::unique_ptr<ZyRxObject> ZyRxClass::addX(const ZyRxClass* key, std::unique_ptr<ZyRxObject> extension)
{
    if (key == nullptr)
        return extension;
    for (auto it = m_extensions.begin(); it != m_extensions.end(); ++it) {
        if (it->first == key) {
            std::unique_ptr<ZyRxObject> previous = std::move(it->second);
            // A replacement leaves the key's m_keyFor alone, since this class is already listed
            // there from the first attachment; only a removal takes it out.
            if (extension != nullptr) {
                it->second = std::move(extension);
            } else {
                m_extensions.erase(it);
                ZyRxClassFactory::forgetKeyHolder(key, this);
            }
            return previous;
        }
    }
    if (extension != nullptr) {
        m_extensions.emplace_back(key, std::move(extension));
        // Every class lives in the class dictionary as a changeable object; the key is only read through here.
        const_cast<ZyRxClass*>(key)->m_keyFor.push_back(this);
    }
    return nullptr;
}

std::unique_ptr<ZyRxObject> ZyRxClass::delX(const ZyRxClass* key)
{
    return addX(key, nullptr);
}

ZyRxObject* ZyRxClass::getX(const ZyRxClass* key) const
{
    for (const auto& [extensionKey, extension] : m_extensions) {
        if (extensionKey == key)
            return extension.get();
    }
    return nullptr;
}

// The search starts at this class, so its own extension hides an ancestor's under the same key. A
// class still waiting for its parent has only its own extensions to offer.
ZyRxObject* ZyRxClass::queryX(const ZyRxClass* key) const
{
    if (key == nullptr)
        return nullptr;
    for (const ZyRxClass* cls = this; cls != nullptr; cls = cls->m_parent) {
        if (ZyRxObject* extension = cls->getX(key))
            return extension;
    }
    return nullptr;
}

ZyRxClass* ZyRxClassFactory::enter(RuntimeState& runtime, ZyRxClass::Description description, ZyRxClass** descCache)
{
    // Must come before atPut, which would replace the earlier class of that name and hand it back
    // to be destroyed.
    if (runtime.classes->has(description.name))
        zyrx_abort(L"Class mismatch: a runtime class named \"" + description.name + L"\" is registered already");

    // The constructor is private, so std::make_unique cannot call it. The plain pointer is taken
    // before ownership moves to the dictionary.
    std::unique_ptr<ZyRxClass> owned(new ZyRxClass(std::move(description)));
    ZyRxClass* cls = owned.get();
    (void)runtime.classes->atPut(cls->m_name, std::move(owned));
    cacheIn(cls, descCache);

    // An empty parent name marks a root, which is neither linked nor waiting.
    if (!cls->m_parentName.empty()) {
        ZyRxClass* parent = asClass(runtime.classes->at(cls->m_parentName));
        // A class cannot be its own ancestor; such a class waits for ever and is reported as waiting.
        if (parent != nullptr && parent != cls && !parent->isDerivedFrom(cls))
            cls->attachTo(parent);
        else
            runtime.waiting.emplace(cls->m_parentName, cls);
    }
    // Comes after the link to the parent, so that the cycle test inside sees the ancestors of cls.
    linkWaitingChildren(runtime, cls);
    return cls;
}

// Does nothing if the holder is not listed.
void ZyRxClassFactory::forgetKeyHolder(const ZyRxClass* key, ZyRxClass* holder)
{
    auto& holders = const_cast<ZyRxClass*>(key)->m_keyFor;
    auto found = std::find(holders.begin(), holders.end(), holder);
    if (found != holders.end())
        holders.erase(found);
}

// Sets the cache and remembers its address, so that the destructor can clear it. The same cache
// can arrive both at registration and from a later lookup, but is listed once.
void ZyRxClassFactory::cacheIn(ZyRxClass* cls, ZyRxClass** descCache)
{
    if (descCache == nullptr)
        return;
    *descCache = cls;
    if (std::find(cls->m_descCaches.begin(), cls->m_descCaches.end(), descCache) == cls->m_descCaches.end())
        cls->m_descCaches.push_back(descCache);
}

// Attaches the classes that wait for this parent's name. They are collected first, because erasing
// entries while walking the range would invalidate its iterator.
void ZyRxClassFactory::linkWaitingChildren(RuntimeState& runtime, ZyRxClass* parent)
{
    auto [first, last] = runtime.waiting.equal_range(parent->m_name);
    std::vector<ZyRxClass*> children;
    for (auto it = first; it != last; ++it)
        children.push_back(it->second);
    for (ZyRxClass* child : children) {
        // Leaves a cycle open. If A names B and B names A, A enters first and waits; B enters and
        // is linked below A; here B already derives from A, so A is skipped and goes on waiting.
        if (child == parent || parent->isDerivedFrom(child))
            continue;
        // Several classes can wait under one name, so only this child's entry is erased, not the
        // whole key.
        for (auto it = runtime.waiting.lower_bound(parent->m_name);
             it != runtime.waiting.end() && it->first == parent->m_name; ++it) {
            if (it->second == child) {
                runtime.waiting.erase(it);
                break;
            }
        }
        child->attachTo(parent);
    }
}

// Fields not given here keep the defaults of Description; the long form fills them in afterwards
// and passes 0 as customFlags.
ZyRxClass::Description ZyRxClassFactory::shortDescription(std::wstring_view name, std::wstring_view parentName,
                                                          int customFlags, ZyRxPseudoConstructor constructor)
{
    ZyRxClass::Description description;
    description.name = name;
    description.parentName = parentName;
    description.customFlags = customFlags;
    description.constructor = constructor;
    return description;
}

ZyRxClass* newZyRxClass(std::wstring_view name, std::wstring_view parentName, int dwgVersion, int maintenanceVersion,
                        int proxyFlags, ZyRxPseudoConstructor constructor, std::wstring_view dxfName,
                        std::wstring_view appName, ZyRxAppNameChange appNameChange, ZyRxClass** descCache)
{
    ZyRxClass::Description description = ZyRxClassFactory::shortDescription(name, parentName, 0, constructor);
    description.dwgVersion = dwgVersion;
    description.maintenanceVersion = maintenanceVersion;
    description.proxyFlags = proxyFlags;
    description.dxfName = dxfName;
    description.appName = appName;
    description.appNameChange = appNameChange;
    return ZyRxClassFactory::enter(state(), std::move(description), descCache);
}

ZyRxClass* newZyRxClass(std::wstring_view name, std::wstring_view parentName, int customFlags,
                        ZyRxPseudoConstructor constructor, ZyRxClass** descCache)
{
    return ZyRxClassFactory::enter(
        state(), ZyRxClassFactory::shortDescription(name, parentName, customFlags, constructor), descCache);
}

bool deleteZyRxClass(ZyRxClass* cls)
{
    if (cls == nullptr)
        return false;
    // Found by address without touching the class, so that a pointer to a class deleted before is refused.
    std::unique_ptr<ZyRxObject> owned = state().classes->removeObject(cls);
    // Noted before reset, which leaves owned null. The destructor runs in reset, when the
    // dictionary no longer finds the class.
    const bool registered = owned != nullptr;
    owned.reset();
    return registered;
}

// One pass is enough, since linking registers no new class. The answer includes classes held back
// by the cycle test.
std::size_t zyrxBuildClassHierarchy()
{
    RuntimeState& runtime = state();
    std::vector<std::wstring> parentNames;
    for (const auto& [parentName, child] : runtime.waiting) {
        // Entries with the same parent name stand together, so comparing with the last name is
        // enough to list each once. The names are copied because linking erases entries from the
        // map.
        if (parentNames.empty() || parentNames.back() != parentName)
            parentNames.push_back(parentName);
    }
    for (const std::wstring& parentName : parentNames) {
        if (ZyRxClass* parent = asClass(runtime.classes->at(parentName)))
            ZyRxClassFactory::linkWaitingChildren(runtime, parent);
    }
    return runtime.waiting.size();
}

// May run class records and so register other classes. While records are already running,
// zyrxRunClassRecords answers 0 and a miss gives null instead of recursing.
ZyRxClass* zyrxFindClass(std::wstring_view name)
{
    if (ZyRxClass* cls = ZyRx::detail::findRegisteredClass(name))
        return cls;
    // The class may belong to a record that has not run yet.
    if (zyrxRunClassRecords() == 0)
        return nullptr;
    return ZyRx::detail::findRegisteredClass(name);
}

namespace ZyRx {

ZyRxClass* lookUpClass(const wchar_t* name, ZyRxClass** descCache)
{
    ZyRxClass* cls = zyrxFindClass(name);
    // A miss leaves the cache as it was, so the next desc() call searches again.
    if (cls != nullptr)
        ZyRxClassFactory::cacheIn(cls, descCache);
    return cls;
}

// Can be repeated: if the cache already holds the class registered under this name, that class is
// returned. A different class under the name stops the host. If the name is free, the class is
// registered and the cache set to it.
ZyRxClass* initClass(const ZyRxClassSpec& spec, ZyRxPseudoConstructor constructor, ZyRxClass** descCache)
{
    if (descCache != nullptr && *descCache != nullptr) {
        // Looks only at what is registered; zyrxFindClass could run other records from here.
        ZyRxClass* registered = detail::findRegisteredClass(spec.name);
        if (registered == *descCache)
            return registered;
        if (registered != nullptr)
            zyrx_abort(std::wstring(L"Class mismatch: ") + spec.name);
    }
    if (spec.form == ZyRxClassSpec::Form::kLong)
        return newZyRxClass(spec.name, spec.parentName, spec.dwgVersion, spec.maintenanceVersion, spec.proxyFlags,
                            constructor, spec.dxfName, spec.appName, spec.appNameChange, descCache);
    return newZyRxClass(spec.name, spec.parentName, spec.customFlags, constructor, descCache);
}

namespace detail {

ZyRxClass* findRegisteredClass(std::wstring_view name)
{
    return asClass(state().classes->at(name));
}

// ZyRxObject comes first, so the others link to it at once instead of waiting. The null
// constructor means that create() answers null for these classes.
void registerSystemClasses(RuntimeState& runtime)
{
    struct SystemClass {
        const wchar_t* name;
        const wchar_t* parentName;
        ZyRxClass** descCache;
    };
    const SystemClass systemClasses[] = {
        {L"ZyRxObject", L"", &ZyRxObject::gpDesc},
        {L"ZyRxClass", L"ZyRxObject", &ZyRxClass::gpDesc},
        {L"ZyRxDictionary", L"ZyRxObject", &ZyRxDictionary::gpDesc},
        {L"ZyRxService", L"ZyRxObject", &ZyRxService::gpDesc},
        {L"ZyRxDynamicLinker", L"ZyRxObject", &ZyRxDynamicLinker::gpDesc},
    };
    for (const SystemClass& system : systemClasses)
        (void)ZyRxClassFactory::enter(
            runtime, ZyRxClassFactory::shortDescription(system.name, system.parentName, 0, nullptr), system.descCache);
}

} // namespace detail

} // namespace ZyRx
