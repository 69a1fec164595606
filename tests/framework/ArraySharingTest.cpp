// SPDX-License-Identifier: GPL-3.0-or-later
// Copies of an array share their elements until one is changed: every change through
// either of them, by any operation, leaves the other as it was, and a copy costs no
// copy of the elements until then.

#include "framework/core/Array.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// One operation to run on either of two arrays that share 4, 5, 6. It has to leave the array it is
// given with elements at an address of its own, since the test compares addresses afterwards.
struct ChangeCase {
    const char* name;
    std::function<void(CArray<int>&)> change;
};

// Takes the array as const, so that looking at the elements is not itself a change that ends the
// sharing.
std::vector<int> elements(const CArray<int>& a) { return {a.begin(), a.end()}; }

CArray<int> fourFiveSix()
{
    CArray<int> a;
    for (int v : {4, 5, 6})
        a.Add(v);
    return a;
}

class ArraySharing : public ::testing::TestWithParam<ChangeCase> {};

} // namespace

TEST_P(ArraySharing, AChangeToOneCopyLeavesTheOtherAsItWas)
{
    // Runs both ways round, since the array copied from must be as independent as the one made
    // from it.
    for (const bool changeTheCopy : {true, false}) {
        CArray<int> original = fourFiveSix();
        CArray<int> copy = original;
        // as_const picks the reading GetData. The writable one counts as a change, as the
        // WritableData case shows, and would separate the arrays before the operation under test.
        ASSERT_EQ(std::as_const(copy).GetData(), std::as_const(original).GetData()) << "shared until changed";
        CArray<int>& changed = changeTheCopy ? copy : original;
        const CArray<int>& other = changeTheCopy ? original : copy;
        GetParam().change(changed);
        EXPECT_EQ(elements(other), (std::vector<int>{4, 5, 6})) << (changeTheCopy ? "the copy changed" : "the original changed");
        EXPECT_NE(std::as_const(changed).GetData(), std::as_const(other).GetData());
    }
}

// Reserve and RemoveAll are followed by a write, so these cases too end with the changed array
// holding elements it wrote itself.
INSTANTIATE_TEST_SUITE_P(
    Changes, ArraySharing,
    ::testing::Values(ChangeCase{"SetAt", [](CArray<int>& a) { a.SetAt(1, 9); }},
                      ChangeCase{"Subscript", [](CArray<int>& a) { a[2] = 9; }},
                      ChangeCase{"WritableData", [](CArray<int>& a) { a.GetData()[0] = 9; }},
                      ChangeCase{"Add", [](CArray<int>& a) { a.Add(9); }},
                      ChangeCase{"Append", [](CArray<int>& a) { const int v[] = {7, 8}; a.Append(v, 2); }},
                      ChangeCase{"InsertAt", [](CArray<int>& a) { a.InsertAt(0, 9); }},
                      ChangeCase{"RemoveAt", [](CArray<int>& a) { a.RemoveAt(1); }},
                      ChangeCase{"SetSizeSmaller", [](CArray<int>& a) { a.SetSize(1); }},
                      ChangeCase{"SetSizeLarger", [](CArray<int>& a) { a.SetSize(5); }},
                      ChangeCase{"Reserve", [](CArray<int>& a) { a.Reserve(100); a.GetData()[0] = 9; }},
                      ChangeCase{"RemoveAll", [](CArray<int>& a) { a.RemoveAll(); a.Add(1); }},
                      ChangeCase{"Assign", [](CArray<int>& a) { a.Assign(std::vector<int>{7, 8}); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(ArraySharing, AMovedFromArrayIsEmptyAndUsable)
{
    CArray<int> a = fourFiveSix();
    CArray<int> b = std::move(a);
    EXPECT_EQ(elements(b), (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(a.IsEmpty());  // NOLINT(bugprone-use-after-move): moved-from arrays are specified empty
    // The emptied array must take new elements without reaching those that b took over.
    a.Add(1);
    EXPECT_EQ(elements(a), (std::vector<int>{1}));
    EXPECT_EQ(elements(b), (std::vector<int>{4, 5, 6}));
    CArray<int> c;
    c = std::move(b);
    EXPECT_TRUE(b.IsEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(elements(c), (std::vector<int>{4, 5, 6}));
}

TEST(ArraySharing, EmptyArraysShareNothingThatAChangeReaches)
{
    CArray<int> a, b;
    // Had empty arrays a common place for their elements, this 1 must not turn up in b, which
    // existed before, or in c, which is made after.
    a.Add(1);
    EXPECT_TRUE(b.IsEmpty());
    CArray<int> c;
    EXPECT_TRUE(c.IsEmpty());
    b.Assign(std::vector<int>{2, 3});
    EXPECT_EQ(elements(b), (std::vector<int>{2, 3}));
    EXPECT_TRUE(CArray<int>().IsEmpty());
}

TEST(ArraySharing, AppendSharedGrowsInPlaceWhileCopiesKeepTheirOwnLength)
{
    CArray<int> series = fourFiveSix();
    series.Reserve(64);  // no reallocation below: the elements stay where they are
    const CArray<int> painted = series;
    const int more[] = {7, 8};
    // 7 and 8 go into the reserved room behind the three shared elements. Both arrays keep the
    // same address, but series now has length 5 and painted still 3.
    series.AppendShared(more, 2);
    EXPECT_EQ(std::as_const(series).GetData(), std::as_const(painted).GetData()) << "grew without a copy";
    EXPECT_EQ(elements(series), (std::vector<int>{4, 5, 6, 7, 8}));
    EXPECT_EQ(elements(painted), (std::vector<int>{4, 5, 6}));
    // Equality has to look at the length too, as the address is the same for both.
    EXPECT_FALSE(series == painted);

    // A copy that does not end where the elements end copies before it grows or changes.
    CArray<int> stale = painted;
    // stale ends after three elements, where series already has its 7. Written in place, the 9
    // would replace that 7.
    stale.Add(9);
    EXPECT_EQ(elements(stale), (std::vector<int>{4, 5, 6, 9}));
    EXPECT_EQ(elements(series), (std::vector<int>{4, 5, 6, 7, 8}));
    CArray<int> shorter = painted;
    shorter.AppendShared(more, 1);
    EXPECT_EQ(elements(shorter), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(elements(series), (std::vector<int>{4, 5, 6, 7, 8}));

    // Of two copies of one length, the first to grow does so in place, the other copies.
    CArray<int> twin = series;
    // twin and series both have length 5. twin puts its 7 at index 5, so series, growing next,
    // finds that place taken and must copy before it adds its 8. Otherwise the 8 would overwrite
    // the 7 of twin.
    twin.AppendShared(more, 1);
    series.AppendShared(more + 1, 1);
    EXPECT_EQ(elements(twin), (std::vector<int>{4, 5, 6, 7, 8, 7}));
    EXPECT_EQ(elements(series), (std::vector<int>{4, 5, 6, 7, 8, 8}));
    // Growing in place does not make the earlier elements twin's own: painted may still read them,
    // so this change has to copy first and painted keeps its 4.
    twin.SetAt(0, 1);
    EXPECT_EQ(elements(series), (std::vector<int>{4, 5, 6, 7, 8, 8}));
    EXPECT_EQ(elements(painted), (std::vector<int>{4, 5, 6}));
}

TEST(ArraySharing, AnArrayLeftShorterThanItsElementsChangesOnlyItsOwn)
{
    CArray<int> a = fourFiveSix();
    {
        // The inner scope destroys the longer copy before a changes, so a is no longer sharing
        // when it adds, inserts and removes.
        CArray<int> grown = a;
        const int more[] = {7, 8};
        grown.AppendShared(more, 2);
    }
    // a alone holds the elements now, which the copy left longer.
    a.Add(1);
    // The 1 belongs at index 3, right after a's own three elements, and not behind the 7 and 8
    // that only grown had.
    EXPECT_EQ(elements(a), (std::vector<int>{4, 5, 6, 1}));
    // Inserting gives 0, 4, 5, 6, 1 and removing index 1 takes out the 4. Both must shift by a's
    // own length, so nothing of grown comes back.
    a.InsertAt(0, 0);
    a.RemoveAt(1);
    EXPECT_EQ(elements(a), (std::vector<int>{0, 5, 6, 1}));
    EXPECT_TRUE(a == a);
}
