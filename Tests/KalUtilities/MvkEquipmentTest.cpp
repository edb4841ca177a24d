// The guarded setters of implementation fields, names of dictionary records and the id container conversions.
#include "KalUtilities/KalMvkEquipment.h"

#include "KalScene.h"

#include "KalStdSizes/KalStdSizeOpening.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(MvkEquipment, SetStringRefusesLongTextsAndKeepsTheField)
{
    const KalStdSizeOpening imp;
    // The limit lies between the first two rows: 255 characters are stored and 256 are refused. An
    // empty text is valid and clears the field.
    const struct {
        const KalImpObj* object;
        std::wstring text;
        Hosk::ErrorStatus status;
        std::wstring field;
    } cases[] = {
        {&imp, std::wstring(255, L'a'), Hosk::eOk, std::wstring(255, L'a')},
        {&imp, std::wstring(256, L'a'), Hosk::eTextTooLong, L"old"},
        {&imp, L"", Hosk::eOk, L""},
        {nullptr, L"new", Hosk::eInvalidInput, L"old"},
    };
    for (const auto& row : cases) {
        // The field starts from "old" in each row, so a refused call that still wrote to it would
        // show.
        std::wstring field = L"old";
        EXPECT_EQ(KalMvkEquipment::setString(row.object, row.text, field), row.status);
        EXPECT_EQ(field, row.field);
    }
}

TEST(MvkEquipment, SetStyleReferenceRefusesANullIdOrObject)
{
    const KalStdSizeOpening imp;
    // No drawing stands behind this id, yet the setter takes it, so it doesn't need to open the
    // style.
    const ZyDbObjectId style = ZyDbObjectId::fromRaw(31);
    ZyDbObjectId field;
    EXPECT_EQ(KalMvkEquipment::setStyleReference(&imp, ZyDbObjectId(), field), Hosk::eNullObjectId);
    // A missing object gives eNullPointer here, while setString answers eInvalidInput for the same
    // case.
    EXPECT_EQ(KalMvkEquipment::setStyleReference(nullptr, style, field), Hosk::eNullPointer);
    EXPECT_TRUE(field.isNull());
    EXPECT_EQ(KalMvkEquipment::setStyleReference(&imp, style, field), Hosk::eOk);
    EXPECT_EQ(field, style);
}

TEST(MvkEquipment, RecordNamesAndIdConversionsKeepOrderAndReplaceTheTarget)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictCleanupGroupDef::getStandardCleanupGroupDef(scene.database());
    const ZyDbObjectId other = scene.add<KalDbCleanupGroupDef>();
    std::vector<std::wstring> names{L"kept"};
    // A null id still yields an entry, an empty name, so the new names match the ids by position.
    KalMvkEquipment::convertToDictRecNames({standard, ZyDbObjectId()}, names);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], L"kept");
    EXPECT_FALSE(names[1].empty());
    EXPECT_EQ(names[2], L"");

    // The same id stands at both ends, so a conversion that sorted or dropped duplicates would not
    // give this list back.
    const std::vector<ZyDbObjectId> plain{other, standard, other};
    // The targets start with one entry; had the conversion appended, the lists would hold four ids
    // instead of three.
    std::vector<KalObjectId> references{KalObjectId{standard, {}}};
    KalMvkEquipment::ZyDbObjectIdVect2KalObjectIdVect(plain, references);
    std::vector<KalDbObjectId> stored;
    KalMvkEquipment::ZyDbObjectIdVect2KalDbObjectIdVect(plain, stored);
    ZyArray<ZyDbObjectId> array{standard};
    KalMvkEquipment::vector2array(stored, array);

    std::vector<ZyDbObjectId> back;
    KalMvkEquipment::KalObjectIdVect2ZyDbObjectIdVect(references, back);
    EXPECT_EQ(back, plain);
    // The target still holds the three ids of the conversion before and must not grow to six.
    KalMvkEquipment::KalDbObjectIdVect2ZyDbObjectIdVect(stored, back);
    EXPECT_EQ(back, plain);
    KalMvkEquipment::array2vector(array, back);
    EXPECT_EQ(back, plain);
    KalMvkEquipment::array2vector(array, references);
    EXPECT_EQ(references.size(), 3u);
    // A plain id carries no path, so the reference made from it has an empty one.
    EXPECT_TRUE(references[1].path.empty());
}

} // namespace
