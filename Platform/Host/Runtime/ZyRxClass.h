// A runtime class: the name, parent and creation function by which the host knows a C++ class, together with
// the drawing-format data of stored classes and the protocol extensions that other code attaches to it.
//
// Classes announce themselves in any order and name their parent by text. A class whose parent is not yet
// registered waits, and is linked the moment its parent arrives (or by zyrxBuildClassHierarchy). Each class
// keeps the chain of its ancestors, so isDerivedFrom is two comparisons of pointers and never compares names.
//
// The class dictionary owns every runtime class; a pointer to one stays valid until deleteZyRxClass.
#pragma once

#include "ZyRxObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ZyRxClass;

// Creates a new object of a class; the host calls it to make objects by class, for instance while reading.
using ZyRxPseudoConstructor = std::unique_ptr<ZyRxObject> (*)();

// Lets a class give another application name when a drawing is saved in an older format version.
using ZyRxAppNameChange = void (*)(const ZyRxClass* cls, std::wstring& appName, int saveVersion);

class ZyRxClass final : public ZyRxObject {
public:
    static ZyRxClass* desc();
    static ZyRxClass* rxInit();
    static ZyRxClass* cast(ZyRxObject* object);
    static const ZyRxClass* cast(const ZyRxObject* object);
    static ZyRxClass* gpDesc;
    ZyRxClass* isA() const override;

    ZyRxClass(const ZyRxClass&) = delete;
    ZyRxClass& operator=(const ZyRxClass&) = delete;
    ~ZyRxClass() override;

    const wchar_t* name() const { return m_name.c_str(); }
    const std::wstring& parentName() const { return m_parentName; }

    // The parent class, or null for the root and for a class whose parent is not registered.
    ZyRxClass* myParent() const { return m_parent; }

    // True when this class is the other one or lies below it. Null is no class.
    bool isDerivedFrom(const ZyRxClass* other) const
    {
        return other != nullptr && other->m_depth < m_ancestors.size() && m_ancestors[other->m_depth] == other;
    }

    // A new object of this class; null for a class that has no pseudo-constructor. Exceptions thrown by the
    // construction pass through.
    std::unique_ptr<ZyRxObject> create() const;
    ZyRxPseudoConstructor constructor() const { return m_constructor; }

    // The name under which the exchange format knows the class. Several classes may share one, so the host's
    // own files key on name() instead.
    const wchar_t* dxfName() const { return m_dxfName.c_str(); }
    const wchar_t* appName() const { return m_appName.c_str(); }
    ZyRxAppNameChange appNameCallback() const { return m_appNameChange; }
    int dwgVersion() const { return m_dwgVersion; }
    int maintenanceVersion() const { return m_maintenanceVersion; }
    int proxyFlags() const { return m_proxyFlags; }
    // The one integer of the short form of newZyRxClass.
    int customFlags() const { return m_customFlags; }

    // Attaches an extension under a key class and returns the extension it replaces, if any. The class owns
    // its extensions.
    std::unique_ptr<ZyRxObject> addX(const ZyRxClass* key, std::unique_ptr<ZyRxObject> extension);
    // Detaches the extension registered under the key on this class itself and hands it to the caller.
    std::unique_ptr<ZyRxObject> delX(const ZyRxClass* key);
    // The extension under the key on this class or on its nearest ancestor that has one.
    ZyRxObject* queryX(const ZyRxClass* key) const;
    // Only this class's own extension under the key.
    ZyRxObject* getX(const ZyRxClass* key) const;

    // What newZyRxClass is given.
    struct Description {
        std::wstring name;
        std::wstring parentName;
        ZyRxPseudoConstructor constructor = nullptr;
        std::wstring dxfName;
        std::wstring appName;
        ZyRxAppNameChange appNameChange = nullptr;
        int dwgVersion = 0;
        int maintenanceVersion = 0;
        int proxyFlags = 0;
        int customFlags = 0;
    };

private:
    friend struct ZyRxClassFactory;
    explicit ZyRxClass(Description description);

    void attachTo(ZyRxClass* parent);
    void detachFromParent();
    void rebuildAncestors();

    std::wstring m_name;
    std::wstring m_parentName;
    ZyRxPseudoConstructor m_constructor;
    std::wstring m_dxfName;
    std::wstring m_appName;
    ZyRxAppNameChange m_appNameChange;
    int m_dwgVersion;
    int m_maintenanceVersion;
    int m_proxyFlags;
    int m_customFlags;

    ZyRxClass* m_parent = nullptr;
    std::vector<ZyRxClass*> m_children;
    // m_ancestors[d] is the ancestor at depth d, the root at 0 and this class at m_depth.
    std::vector<const ZyRxClass*> m_ancestors;
    std::size_t m_depth = 0;
    // The static desc caches that point here, cleared when this class is deleted so that none dangles.
    std::vector<ZyRxClass**> m_descCaches;
    std::vector<std::pair<const ZyRxClass*, std::unique_ptr<ZyRxObject>>> m_extensions;
    // The classes that hold an extension under this class as its key; they lose it when this class goes.
    std::vector<ZyRxClass*> m_keyFor;
};

// Long form, for classes stored in drawings. The class is entered in "ClassDictionary" and linked to its parent
// as soon as that exists. A name already registered stops the host ("Class mismatch"): two C++ classes cannot
// share a runtime name. descCache, when given, is the class's static desc pointer; it is set here and cleared
// when the class is deleted.
ZyRxClass* newZyRxClass(std::wstring_view name, std::wstring_view parentName, int dwgVersion, int maintenanceVersion,
                        int proxyFlags, ZyRxPseudoConstructor constructor, std::wstring_view dxfName,
                        std::wstring_view appName, ZyRxAppNameChange appNameChange = nullptr,
                        ZyRxClass** descCache = nullptr);

// Short form, for every other class: one integer and an optional pseudo-constructor.
ZyRxClass* newZyRxClass(std::wstring_view name, std::wstring_view parentName, int customFlags = 0,
                        ZyRxPseudoConstructor constructor = nullptr, ZyRxClass** descCache = nullptr);

// Removes the class from "ClassDictionary" and deletes it with its extensions. Its subclasses stay registered
// and wait for a parent of that name again. False for null or a class that is not registered (a class deleted
// before included).
bool deleteZyRxClass(ZyRxClass* cls);

// Links every waiting class whose parent is now registered. Answers the number of classes that still wait.
std::size_t zyrxBuildClassHierarchy();

// The registered class of that name, or null.
ZyRxClass* zyrxFindClass(std::wstring_view name);
