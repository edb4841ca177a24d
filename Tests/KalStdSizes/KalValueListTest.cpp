// Value lists: sorted and unsorted insertion, access by index and the iterator.
#include "KalStdSizes/KalValueList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Reads value lists through the iterator and compares them with literal vectors, so nearly every
// check of the insertion rules also relies on the iterator's order. The remaining tests cover
// access by index and the iterator's behaviour beyond either end.
std::vector<double> valuesOf(const KalValueList& list)
{
    std::vector<double> values;
    for (KalValueListIterator it(list); !it.done(); it.next()) {
        double value = 0.0;
        KalRmCString text;
        it.item(value, text);
        values.push_back(value);
    }
    return values;
}

} // namespace

TEST(KalValueList, ASortedListKeepsItsValuesAscendingAndOnce)
{
    KalValueListSorted list;
    for (const double value : {4.0, 1.0, 2.0}) {
        list.Insert(value);
    }
    EXPECT_EQ(valuesOf(list), (std::vector<double>{1, 2, 4}));
    list.Insert(3.0);
    EXPECT_EQ(valuesOf(list), (std::vector<double>{1, 2, 3, 4}));
    // The value is already there, so the list stays at four values.
    list.Insert(2.0);
    EXPECT_EQ(valuesOf(list), (std::vector<double>{1, 2, 3, 4}));
    list.Insert(9.0);
    EXPECT_EQ(valuesOf(list).back(), 9.0);

    // Passing 1 makes the sorted list keep repeats: 2, 2, 1 becomes 1, 2, 2.
    KalValueListSorted withRepeats(1);
    for (const double value : {2.0, 2.0, 1.0}) {
        withRepeats.Insert(value);
    }
    EXPECT_EQ(valuesOf(withRepeats), (std::vector<double>{1, 2, 2}));
}

TEST(KalValueList, AnUnsortedListAppendsAndTheEndsAreAddedDirectly)
{
    KalValueListUnsorted list;
    EXPECT_EQ(list.Insert(5.0), 0);
    EXPECT_EQ(list.Insert(1.0), 1);
    // Each insertion returns the new value's index; the head pushes 5 and 1 up by one, so the tail
    // lands at 3.
    EXPECT_EQ(list.AddHead(7.0), 0);
    EXPECT_EQ(list.AddTail(0.5), 3);
    EXPECT_EQ(valuesOf(list), (std::vector<double>{7, 5, 1, 0.5}));
}

TEST(KalValueList, IndexesOutsideTheListChangeNothing)
{
    KalValueListUnsorted list;
    list.Insert(2.5);
    double value = 9.0;
    KalRmCString text(L"kept");
    EXPECT_FALSE(list.GetAtIndex(-1, value, text));
    // Index 1 equals the count, and setting there does not append.
    EXPECT_FALSE(list.SetAtIndex(1, 4.0));
    EXPECT_EQ(value, 9.0);
    EXPECT_EQ(text, L"kept");
    ASSERT_TRUE(list.GetAtIndex(0, value, text));
    EXPECT_EQ(value, 2.5);
    EXPECT_EQ(text, L"2.5");
    // Setting a value formats its text anew.
    ASSERT_TRUE(list.SetAtIndex(0, 0.75));
    ASSERT_TRUE(list.GetAtIndex(0, value, text));
    EXPECT_EQ(text, L"0.75");
    list.RemoveAll();
    EXPECT_EQ(list.count(), 0);
}

TEST(KalValueList, TheIteratorWalksBothWaysAndAnswersNothingOutside)
{
    KalValueListUnsorted empty;
    KalValueListIterator none(empty);
    EXPECT_TRUE(none.done());
    double value = 0.0;
    KalRmCString text(L"x");
    // Unlike GetAtIndex, which leaves its outputs alone on failure, an iterator outside the list
    // overwrites both: -1 and an empty text.
    none.item(value, text);
    EXPECT_EQ(value, -1.0);
    EXPECT_TRUE(text.IsEmpty());

    KalValueListUnsorted list;
    list.Insert(1.0);
    list.Insert(2.0);
    KalValueListIterator it(list);
    std::vector<double> backwards;
    // Stepping back from the first value makes the iterator done, which ends the loop.
    for (it.toLast(); !it.done(); it.previous()) {
        it.item(value, text);
        backwards.push_back(value);
    }
    EXPECT_EQ(backwards, (std::vector<double>{2, 1}));
    // An iterator that has run off the front can be used again.
    it.toFirst();
    EXPECT_FALSE(it.done());
}
