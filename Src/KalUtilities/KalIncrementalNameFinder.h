// Hands out names not yet taken among the objects of one class in a drawing, by numbering a base name:
// "Office", "Office (2)", "Office (3)" ... A proposed name that is itself numbered is numbered from its base.
// The finder remembers, per base name, how many of its numbered forms are known to be taken, so that handing
// out n names one after the other does not look at the taken ones again and again; the names in use only
// grow between two refills, which keeps that knowledge true.
#pragma once

#include "HoskErrorStatus.h"
#include "KalRmCString.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

class ZyDbDatabase;
class ZyRxClass;

class KalIncrementalNameFinder {
public:
    // Fills the name of the object; eWrongClass for an object that has no name of this kind.
    using NameCallback = std::function<Hosk::ErrorStatus(ZyDbObjectId id, KalRmCString& name)>;

    // Refills the names in use from every object of the class in the drawing; empty without a relation graph.
    void resetNames(const ZyDbDatabase* database, const ZyRxClass* cls, const NameCallback& nameOf);
    void addName(const KalRmCString& name);
    bool contains(const KalRmCString& name) const;
    const std::set<KalRmCString>& names() const { return m_names; }

    // The name without its numbering: a name ending in a blank and a bracketed run of digits, such as
    // "Office (12)", has the base "Office"; any other name is its own base.
    static KalRmCString getBaseName(const KalRmCString& name);
    // The first form of the name's base that is not in use. The names in use do not change.
    KalRmCString getIncrementalName(const KalRmCString& name) const;
    // The first count such forms, in order; empty for a count of 0 or less.
    void getIncrementalNames(const KalRmCString& name, int count, std::vector<KalRmCString>& names) const;

private:
    // Calls the visitor with each free form of the base name, in order, until it answers false.
    template <class Visitor>
    void forEachFreeName(const KalRmCString& baseName, Visitor visitor) const;

    std::set<KalRmCString> m_names;
    // Per base name, how many of its first forms are known to be in use.
    mutable std::map<KalRmCString, std::uint64_t> m_takenPrefix;
};
