// The house's drawing file: read and saved again, it must keep what it holds, and saving it once more after
// that must give the same bytes, so that nothing a read or a save makes piles up in the file.

#include "House.h"
#include "KalEveryClass.h"

#include "Objects/KalDbServices.h"
#include "ZyDbDatabase.h"
#include "ZyDbEntity.h"
#include "ZyDbObjectId.h"
#include "ZyDbOpen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The bytes of the drawing read from these bytes and saved again; empty when either step fails.
std::vector<std::uint8_t> resaved(const std::vector<std::uint8_t>& bytes)
{
    ZyDbDatabase read(false);
    std::vector<std::uint8_t> again;
    if (read.readFromBytes(bytes, L"house.pmf") != Hosk::eOk || read.writeToBytes(again) != Hosk::eOk)
        return {};
    return again;
}

TEST(HouseFile, ADrawingSavedAfterAReadSavesTheSameBytesAgain)
{
    // The sample makes its walls and openings without the drawing's defaults, so they carry no say in
    // whether they bound spaces; a read gives them the say that objects of older drawings get, and the first
    // save after it writes that. From then on the file must not change.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    House house;
    makeHouse(house);
    ASSERT_FALSE(house.failed);
    std::vector<std::uint8_t> asMade;
    ASSERT_EQ(house.database.writeToBytes(asMade), Hosk::eOk);
    const std::vector<std::uint8_t> once = resaved(asMade);
    ASSERT_FALSE(once.empty());
    EXPECT_EQ(resaved(once), once);

    // Given the drawing's defaults, as a command gives a new object, they save as they are read from the
    // first save on.
    for (const ZyDbObjectId id : house.database.objectIds()) {
        ZyDbObjectPointer<ZyDbEntity> entity(id, ZyDb::kForWrite);
        if (auto* services = entity ? dynamic_cast<KalDbServices*>(entity.object()) : nullptr) {
            ASSERT_EQ(services->subSetDatabaseDefaults(&house.database), Hosk::eOk);
        }
    }
    std::vector<std::uint8_t> withDefaults;
    ASSERT_EQ(house.database.writeToBytes(withDefaults), Hosk::eOk);
    EXPECT_EQ(resaved(withDefaults), withDefaults);
}

} // namespace
