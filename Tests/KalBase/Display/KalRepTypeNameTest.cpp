// The names of the standard kinds of representation, by which representations are matched.
#include "Display/KalDbDispRep.h"

#include "KalRmCString.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(KalDbDispRep, StandardKindsHaveDistinctNamesAndOtherNumbersNone)
{
    std::set<std::wstring> names;
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 10}) {
        // The string starts filled, so a call that leaves it untouched shows up: two such kinds
        // would put the same "left over" into the set, and the count would fall below eight.
        KalRmCString name(L"left over");
        KalDbDispRep::standardRepTypeName(type, name);
        EXPECT_FALSE(name.IsEmpty()) << type;
        names.insert(name.str());
    }
    EXPECT_EQ(names.size(), 8U);
    for (const int type : {0, 8, 9, 11}) {
        // Here the filled string must come back empty, so merely ignoring an unknown number is not
        // enough.
        KalRmCString name(L"left over");
        KalDbDispRep::standardRepTypeName(type, name);
        EXPECT_TRUE(name.IsEmpty()) << type;
    }
    const KalDbDispRep representation;
    KalRmCString view(L"left over");
    representation.viewTypeDisplayName(view);
    EXPECT_TRUE(view.IsEmpty());
    EXPECT_EQ(representation.materialGraphicsType(), 0);
}

} // namespace
