// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <string>

// n in decimal as the user's locale writes numbers in messages, its digits in groups:
// 2147483647 becomes "2,147,483,647" in English, "2.147.483.647" in German. The C
// locale, which groups nothing, gets the English groups.
std::string AfxGroupDigits(std::int64_t n);
