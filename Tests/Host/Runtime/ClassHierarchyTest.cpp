// The class tree: classes named by text in any order, derivation by the tree alone, deletion, and the records
// that run parent first.
#include "ZyRxClass.h"
#include "ZyRxClassRecord.h"
#include "ZyRxDictionary.h"
#include "ZyRxSystemRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds small class trees from names and checks the parent links, the derivation queries and what
// deletion does to them. The first tests call newZyRxClass and deleteZyRxClass directly, while the
// last two reach them through ZyRxClassRecord objects whose init functions log their runs in
// recordRuns. The tests share one class dictionary, so each clears away its classes before it
// ends, and counts of waiting classes are compared with a baseline taken earlier in the same test.
TEST(ClassHierarchy, ClassesLinkWhateverTheOrderOfRegistration)
{
    // The leaf first, the root of the branch last.
    ZyRxClass* leaf = newZyRxClass(L"OrderLeaf", L"OrderMiddle");
    ZyRxClass* middle = newZyRxClass(L"OrderMiddle", L"OrderTop");
    ZyRxClass* sibling = newZyRxClass(L"OrderSibling", L"OrderTop");
    // OrderTop does not exist yet, so the chain from leaf stops at middle and cannot reach the
    // root. Creating top completes it with no further call on leaf or middle.
    EXPECT_FALSE(leaf->isDerivedFrom(ZyRxObject::desc()));
    ZyRxClass* top = newZyRxClass(L"OrderTop", L"ZyRxObject");

    EXPECT_EQ(leaf->myParent(), middle);
    EXPECT_EQ(middle->myParent(), top);
    EXPECT_EQ(top->myParent(), ZyRxObject::desc());
    // A class counts as derived from itself, so leaf stands in the list of its own ancestors.
    for (const ZyRxClass* ancestor : {leaf, middle, top, ZyRxObject::desc()})
        EXPECT_TRUE(leaf->isDerivedFrom(ancestor));
    EXPECT_FALSE(top->isDerivedFrom(leaf));
    EXPECT_FALSE(leaf->isDerivedFrom(sibling));
    EXPECT_FALSE(sibling->isDerivedFrom(middle));
    EXPECT_FALSE(leaf->isDerivedFrom(nullptr));
    EXPECT_EQ(zyrxFindClass(L"OrderMiddle"), middle);
    EXPECT_EQ(ZyRxClass::cast(zyrxClassDictionary()->at(L"OrderLeaf")), leaf);

    for (ZyRxClass* cls : {leaf, sibling, middle, top})
        EXPECT_TRUE(deleteZyRxClass(cls));
}

TEST(ClassHierarchy, DeletingAParentLeavesItsChildrenWaitingForANewOne)
{
    ZyRxClass* parent = newZyRxClass(L"DeleteParent", L"ZyRxObject");
    ZyRxClass* child = newZyRxClass(L"DeleteChild", L"DeleteParent");
    ZyRxClass* grandChild = newZyRxClass(L"DeleteGrandChild", L"DeleteChild");
    // Taken while all three classes are linked, so later counts show just what deleting parent
    // changes. Classes from elsewhere may be waiting too, hence a baseline instead of zero.
    const std::size_t waitingBefore = zyrxBuildClassHierarchy();

    EXPECT_TRUE(deleteZyRxClass(parent));
    EXPECT_FALSE(deleteZyRxClass(parent)) << "a class is deleted once";
    EXPECT_EQ(zyrxFindClass(L"DeleteParent"), nullptr);
    EXPECT_EQ(child->myParent(), nullptr);
    EXPECT_FALSE(grandChild->isDerivedFrom(ZyRxObject::desc()));
    EXPECT_TRUE(grandChild->isDerivedFrom(child));
    // One more class waits, not two: child has lost its parent, but grandChild keeps its link to
    // child and is not counted, although it cannot reach the root either.
    EXPECT_EQ(zyrxBuildClassHierarchy(), waitingBefore + 1);

    ZyRxClass* replacement = newZyRxClass(L"DeleteParent", L"ZyRxObject");
    EXPECT_EQ(child->myParent(), replacement);
    EXPECT_TRUE(grandChild->isDerivedFrom(ZyRxObject::desc()));
    EXPECT_EQ(zyrxBuildClassHierarchy(), waitingBefore);

    for (ZyRxClass* cls : {grandChild, child, replacement})
        EXPECT_TRUE(deleteZyRxClass(cls));
}

TEST(ClassHierarchy, AClassThatWouldBeItsOwnAncestorStaysWaiting)
{
    const std::size_t waitingBefore = zyrxBuildClassHierarchy();
    ZyRxClass* first = newZyRxClass(L"CycleFirst", L"CycleSecond");
    ZyRxClass* second = newZyRxClass(L"CycleSecond", L"CycleFirst");
    EXPECT_TRUE(first->myParent() == nullptr || second->myParent() == nullptr);
    // One of the pair may link to the other; just the link that would close the loop is held back,
    // so the count rises by one. The check above leaves open which of the two waits.
    EXPECT_EQ(zyrxBuildClassHierarchy(), waitingBefore + 1);
    EXPECT_TRUE(deleteZyRxClass(first));
    EXPECT_TRUE(deleteZyRxClass(second));
    EXPECT_EQ(zyrxBuildClassHierarchy(), waitingBefore);
}

TEST(ClassHierarchyDeathTest, TwoClassesCannotShareAName)
{
    ZyRxClass* cls = newZyRxClass(L"ClaimedName", L"ZyRxObject");
    // The statement runs in a child process and the text is matched against its error output, so
    // this process survives and still has cls to delete.
    EXPECT_DEATH((void)newZyRxClass(L"ClaimedName", L"ZyRxObject"), "Class mismatch");
    EXPECT_TRUE(deleteZyRxClass(cls));
}

// Records built child first must still run parent first.
struct RecordTop {};
// The record types are empty because just their typeid is used. They do not derive from one
// another in C++, so the tree comes from the typeid pairs and the names given to newZyRxClass.
struct RecordMiddle {};
struct RecordLeaf {};

std::vector<std::wstring> recordRuns;

ZyRxClass* initRecordTop()
{
    recordRuns.push_back(L"RecordTop");
    return newZyRxClass(L"RecordTop", L"ZyRxObject");
}

ZyRxClass* initRecordMiddle()
{
    recordRuns.push_back(L"RecordMiddle");
    return newZyRxClass(L"RecordMiddle", L"RecordTop");
}

ZyRxClass* initRecordLeaf()
{
    recordRuns.push_back(L"RecordLeaf");
    return newZyRxClass(L"RecordLeaf", L"RecordMiddle");
}

ZyRxClass* noDesc()
{
    return nullptr;
}

TEST(ClassRecords, RunParentFirstAndDeleteTheirClassWhenDestroyed)
{
    recordRuns.clear();
    {
        // Locals are destroyed in reverse order, so at the end of the block top goes first and
        // leaf last: parents are deleted before their children here.
        const ZyRxClassRecord leaf(typeid(RecordLeaf), typeid(RecordMiddle), &initRecordLeaf, &noDesc, 14776, 14531);
        const ZyRxClassRecord middle(typeid(RecordMiddle), typeid(RecordTop), &initRecordMiddle, &noDesc);
        const ZyRxClassRecord top(typeid(RecordTop), typeid(ZyRxObject), &initRecordTop, &noDesc);
        EXPECT_FALSE(leaf.hasRun());

        EXPECT_EQ(zyrxRunClassRecords(), 3U);
        EXPECT_EQ(recordRuns, (std::vector<std::wstring>{L"RecordTop", L"RecordMiddle", L"RecordLeaf"}));
        EXPECT_EQ(zyrxRunClassRecords(), 0U) << "a record runs once";
        EXPECT_TRUE(leaf.hasRun());
        EXPECT_EQ(leaf.className(), L"RecordLeaf");
        EXPECT_EQ(leaf.firstResource(), 14776);
        EXPECT_EQ(middle.secondResource(), -1);
        EXPECT_TRUE(zyrxFindClass(L"RecordLeaf")->isDerivedFrom(zyrxFindClass(L"RecordTop")));
    }
    for (const wchar_t* name : {L"RecordTop", L"RecordMiddle", L"RecordLeaf"})
        EXPECT_EQ(zyrxFindClass(name), nullptr) << "destroying a record deletes its class";
}

TEST(ClassRecords, ALookupThatMissesRunsWaitingRecords)
{
    recordRuns.clear();
    const ZyRxClassRecord top(typeid(RecordTop), typeid(ZyRxObject), &initRecordTop, &noDesc);
    // No call to zyrxRunClassRecords comes before this, so a class found here means that the
    // lookup ran the record itself.
    ZyRxClass* found = zyrxFindClass(L"RecordTop");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(recordRuns.size(), 1U);
    EXPECT_EQ(zyrxFindClass(L"NoSuchClassAnywhere"), nullptr);
}

} // namespace
