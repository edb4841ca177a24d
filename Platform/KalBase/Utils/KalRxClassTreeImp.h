// The tree of the registered runtime classes, taken at one moment, for asking which classes lie below one.
// Lists, menus and filters that offer "this kind of object and its kinds" build it when they are shown.
#pragma once

#include <unordered_map>
#include <vector>

class ZyRxClass;

class KalRxClassTreeImp {
public:
    // Takes the tree of the classes registered now, replacing what it held.
    void buildTree();
    // Appends the class and every class below it, each before its subclasses, subclasses in name order;
    // nothing for a class that was not registered when the tree was built.
    void getAllChildrenFor(const ZyRxClass* cls, std::vector<const ZyRxClass*>& classes) const;

private:
    // The direct subclasses of each class, in name order; a class without subclasses has an entry too.
    std::unordered_map<const ZyRxClass*, std::vector<const ZyRxClass*>> m_children;
};
