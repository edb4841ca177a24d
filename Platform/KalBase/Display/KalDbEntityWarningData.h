// One warning of an entity: its texts, where it applies in the entity's coordinates and the block path through
// which the entity was drawn when it arose. Warnings are transient: not filed and not undone.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyGePoint3d.h"

#include <string>
#include <vector>

struct KalDbEntityWarningData {
    std::vector<std::wstring> texts;
    ZyGePoint3d point;
    std::vector<ZyDbObjectId> blockPath;

    bool operator==(const KalDbEntityWarningData& other) const
    {
        return texts == other.texts && point == other.point && blockPath == other.blockPath;
    }
};
