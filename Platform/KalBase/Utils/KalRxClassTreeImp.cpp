/*
 * Turns the parent links of the registered classes into lists of direct subclasses, which the
 * query then follows downwards by recursion. Queries read only those lists, so a class registered
 * later is missing until buildTree runs again.
 */
#include "Utils/KalRxClassTreeImp.h"

#include "ZyRxClass.h"
#include "ZyRxDictionary.h"
#include "ZyRxSystemRegistry.h"

void KalRxClassTreeImp::buildTree()
{
    m_children.clear();
    const ZyRxDictionary* classes = zyrxClassDictionary();
    if (classes == nullptr) {
        return;
    }
    // The class dictionary walks in name order, so every list of subclasses comes out in name order.
    for (const auto& [name, entry] : classes->entries()) {
        const ZyRxClass* cls = ZyRxClass::cast(entry);
        if (cls == nullptr) {
            continue;
        }
        // Gives a class without subclasses its entry, which the query needs to find it. A list
        // already begun by a subclass that came earlier in name order is kept.
        m_children.try_emplace(cls);
        if (cls->myParent() != nullptr) {
            m_children[cls->myParent()].push_back(cls);
        }
    }
}

void KalRxClassTreeImp::getAllChildrenFor(const ZyRxClass* cls, std::vector<const ZyRxClass*>& classes) const
{
    const auto found = m_children.find(cls);
    if (found == m_children.end()) {
        return;
    }
    classes.push_back(cls);
    for (const ZyRxClass* child : found->second) {
        getAllChildrenFor(child, classes);
    }
}
