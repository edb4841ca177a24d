// What a module does when a drawing's objects of classes that are no longer kept are replaced: before, while
// and after the deprecation manager swaps them. The class pairs name each replaced class with its replacement;
// the map goes from each replaced object to the objects that replace it.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <map>
#include <utility>
#include <vector>

class ZyDbDatabase;
class ZyRxClass;

class KalDeprecator {
public:
    using ClassPairs = std::vector<std::pair<const ZyRxClass*, const ZyRxClass*>>;
    using ReplacementMap = std::map<ZyDbObjectId, std::vector<ZyDbObjectId>>;

    KalDeprecator() = default;
    virtual ~KalDeprecator() = default;
    KalDeprecator(const KalDeprecator&) = delete;
    KalDeprecator& operator=(const KalDeprecator&) = delete;

    [[nodiscard]] virtual Hosk::ErrorStatus preDeprecate(ZyDbDatabase* database) = 0;
    [[nodiscard]] virtual Hosk::ErrorStatus deprecate(ZyDbDatabase* database, const ClassPairs& classes,
                                                      const ReplacementMap& replacements) = 0;
    [[nodiscard]] virtual Hosk::ErrorStatus postDeprecate(ZyDbDatabase* database, const ClassPairs& classes,
                                                          const ReplacementMap& replacements) = 0;
};
