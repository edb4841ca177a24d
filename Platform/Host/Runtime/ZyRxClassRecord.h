// The registration record of a class: a static object that each source file builds for the classes it defines.
//
// Static initialisers run in no order that the code can rely on, and a class names its parent by text, so a
// record only joins a list. zyrxRunClassRecords runs the waiting records, each after the record of its parent
// class, when a module is loaded (the dynamic linker does it) and whenever a class is looked up by name and not
// found. A record that is destroyed, when its module is unloaded or the process ends, deletes its class.
#pragma once

#include <cstddef>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

class ZyRxClass;

class ZyRxClassRecord {
public:
    using InitFunction = ZyRxClass* (*)();
    using DescFunction = ZyRxClass* (*)();

    // firstResource and secondResource are resource numbers that the base library associates with the class;
    // -1 for none.
    ZyRxClassRecord(const std::type_info& cls, const std::type_info& parent, InitFunction rxInit, DescFunction desc,
                    int firstResource = -1, int secondResource = -1);
    ZyRxClassRecord(const ZyRxClassRecord&) = delete;
    ZyRxClassRecord& operator=(const ZyRxClassRecord&) = delete;
    ~ZyRxClassRecord();

    std::type_index classType() const { return m_class; }
    std::type_index parentType() const { return m_parent; }
    InitFunction rxInit() const { return m_rxInit; }
    DescFunction desc() const { return m_desc; }
    int firstResource() const { return m_firstResource; }
    int secondResource() const { return m_secondResource; }
    bool hasRun() const { return m_hasRun; }
    // The file name of the module whose loading ran the record; empty for the program and its libraries.
    const std::wstring& module() const { return m_module; }
    // The runtime name of the class that the record's rxInit gave; empty before it ran.
    const std::wstring& className() const { return m_className; }

private:
    friend struct ZyRxClassRecordList;
    std::type_index m_class;
    std::type_index m_parent;
    InitFunction m_rxInit;
    DescFunction m_desc;
    int m_firstResource;
    int m_secondResource;
    bool m_hasRun = false;
    std::wstring m_module;
    std::wstring m_className;
};

// Runs every waiting record, parents first, and answers how many ran.
std::size_t zyrxRunClassRecords();

// Every live record, run or waiting, in the order in which they joined.
std::vector<const ZyRxClassRecord*> zyrxClassRecords();

// Deletes the classes of the records that the named module's loading ran; the dynamic linker calls it before it
// unloads the module, so that no class keeps a pseudo-constructor into code that is gone.
void zyrxDeleteModuleClasses(const std::wstring& module);
