// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/charts/ValuesPresent.h"

std::vector<char> ValuesPresent(const std::int32_t* values, std::int64_t n, std::int64_t low, std::int64_t count)
{
    std::vector<char> present(static_cast<std::size_t>(count > 0 ? count : 0));
    const auto span = static_cast<std::uint64_t>(present.size());
    std::uint64_t missing = span;
    for (std::int64_t i = 0; i < n && missing > 0; ++i) {
        // Below low the difference wraps around to far above the span.
        const auto k = static_cast<std::uint64_t>(std::int64_t(values[i]) - low);
        // Testing the flag first keeps a duplicate from lowering missing twice, which would end
        // the pass too early.
        if (k < span && present[k] == 0) {
            present[k] = 1;
            --missing;
        }
    }
    return present;
}
