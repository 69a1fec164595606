#pragma once
#include "framework/Array.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

// Series for the chart tests.
inline CArray<std::int32_t> Series(const std::vector<std::int32_t>& values)
{
    CArray<std::int32_t> a;
    for (std::int32_t v : values)
        a.Add(v);
    return a;
}

// count entries of 0 to 9 whose largest is 9 (9 first, then 0, 1, ... 8 repeating).
inline std::vector<std::int32_t> UpToNine(int count)
{
    std::vector<std::int32_t> v;
    for (int i = 0; i < count; ++i)
        v.push_back(i == 0 ? 9 : (i - 1) % 9);
    return v;
}

inline std::vector<std::int32_t> Repeated(int count, std::int32_t value) { return std::vector<std::int32_t>(std::size_t(count), value); }
