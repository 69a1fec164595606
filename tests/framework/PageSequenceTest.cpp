// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/windows/PrintJob.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SequenceCase {
    const char* name;
    // Both ends of a range belong to it: {2, 3} gives pages 2 and 3. No ranges at all means every
    // page from minPage to maxPage.
    std::vector<CPrintJob::Range> ranges;
    UINT minPage, maxPage;
    int copies;
    // Collated copies repeat the whole sequence (2, 3, 2, 3), uncollated ones repeat each page (2,
    // 2, 2, 3, 3, 3). With lastPageFirst each copy is reversed by itself: pages 1 to 3 twice give
    // 3, 2, 1, 3, 2, 1.
    bool collate, lastPageFirst;
    std::vector<UINT> pages;
};
// Lets a failing case be reported by its name.
void PrintTo(const SequenceCase& c, std::ostream* out) { *out << c.name; }

class PageSequence : public ::testing::TestWithParam<SequenceCase> {};

} // namespace

// The pages sent to the printer: the range within the printout's pages, each copy.
TEST_P(PageSequence, SendsTheRangesPagesOnceACopy)
{
    const SequenceCase& c = GetParam();
    EXPECT_EQ(CPrintJob::PageSequence(c.ranges, c.minPage, c.maxPage, c.copies, c.collate, c.lastPageFirst), c.pages);
}

// TheLastPossiblePage ends at the largest 32-bit UINT. A loop that runs while page <= last would
// wrap from 4294967295 to 0 there and never end. ARangeBeyondThePages expects an empty sequence,
// not a range moved to the nearest page.
INSTANTIATE_TEST_SUITE_P(
    Cases, PageSequence,
    ::testing::Values(SequenceCase{"AllPages", {}, 1, 3, 1, true, false, {1, 2, 3}},
                      SequenceCase{"OnePage", {}, 1, 1, 1, true, false, {1}},
                      SequenceCase{"ARange", {{2, 3}}, 1, 5, 1, true, false, {2, 3}},
                      SequenceCase{"RangesInTheirOrder", {{4, 5}, {1, 1}}, 1, 5, 1, true, false, {4, 5, 1}},
                      SequenceCase{"ARangeCutToThePages", {{2, 9}}, 1, 4, 1, true, false, {2, 3, 4}},
                      SequenceCase{"ARangeBeyondThePages", {{7, 9}}, 1, 4, 1, true, false, {}},
                      SequenceCase{"CollatedCopies", {{2, 3}}, 1, 5, 2, true, false, {2, 3, 2, 3}},
                      SequenceCase{"UncollatedCopies", {{2, 3}}, 1, 5, 3, false, false, {2, 2, 2, 3, 3, 3}},
                      SequenceCase{"LastPageFirst", {}, 1, 3, 2, true, true, {3, 2, 1, 3, 2, 1}},
                      SequenceCase{"NoCopiesIsOne", {}, 1, 2, 0, true, false, {1, 2}},
                      SequenceCase{"TheLastPossiblePage", {{4294967294u, 4294967295u}}, 1, 4294967295u, 1, true, false,
                                   {4294967294u, 4294967295u}}),
    [](const auto& info) { return std::string(info.param.name); });
