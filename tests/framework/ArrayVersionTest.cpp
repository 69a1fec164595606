// SPDX-License-Identifier: GPL-3.0-or-later
// An array's version moves with every change of its contents and every access that
// could make one, and stays when nothing can have changed, so that a reader that
// stored something from it knows whether it must store it again.

#include "framework/core/Array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct VersionCase {
    const char* name;
    std::function<void(CArray<int>&)> step;
    bool moves;
    std::int64_t size;  // after the step, from three elements
};

class ArrayVersion : public ::testing::TestWithParam<VersionCase> {};

} // namespace

TEST_P(ArrayVersion, MovesOnlyWhenTheContentsMayChange)
{
    CArray<int> a;
    for (int v : {4, 5, 6})
        a.Add(v);
    const std::uint64_t before = a.GetVersion();
    GetParam().step(a);
    EXPECT_EQ(a.GetVersion() != before, GetParam().moves);
    EXPECT_EQ(a.GetSize(), GetParam().size);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ArrayVersion,
    ::testing::Values(
        VersionCase{"SetSizeToItsSize", [](CArray<int>& a) { a.SetSize(3, 1); }, false, 3},
        VersionCase{"SetSizeLarger", [](CArray<int>& a) { a.SetSize(5); }, true, 5},
        VersionCase{"SetSizeSmaller", [](CArray<int>& a) { a.SetSize(1); }, true, 1},
        VersionCase{"SetSizeZero", [](CArray<int>& a) { a.SetSize(0); }, true, 0},
        VersionCase{"ReadOnly", [](CArray<int>& a) { (void)std::as_const(a)[1]; (void)std::as_const(a).GetData(); }, false, 3},
        VersionCase{"WritableData", [](CArray<int>& a) { (void)a.GetData(); }, true, 3},
        VersionCase{"SetAt", [](CArray<int>& a) { a.SetAt(0, 9); }, true, 3},
        VersionCase{"CopyOfItself", [](CArray<int>& a) { a = CArray<int>(a); }, true, 3},
        VersionCase{"AssignAVector", [](CArray<int>& a) { a.Assign(std::vector<int>{1, 2}); }, true, 2}),
    [](const ::testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST(ArrayVersion, AnEmptyArraySetToZeroStaysAsItWas)
{
    CArray<int> a;
    const std::uint64_t before = a.GetVersion();
    a.SetSize(0);
    EXPECT_EQ(a.GetVersion(), before);
    EXPECT_TRUE(a.IsEmpty());
}
