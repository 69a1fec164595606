// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

// Appends the lines 3, 4, ... total to the file at path (which holds 1 and 2), rate lines a
// second in one write a millisecond, as a program that logs its values does; after each
// write, wrote(batch, last line written). Any failed write ends the probe.
template <class Wrote>
void AppendCountingLines(const std::string& path, double rate, std::int64_t total, Wrote wrote)
{
    using Clock = std::chrono::steady_clock;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
    std::string text;
    std::int64_t next = 3;
    const Clock::time_point begin = Clock::now();
    for (std::size_t b = 0; next <= total; ++b) {
        std::this_thread::sleep_until(begin + std::chrono::milliseconds(b));
        const std::int64_t upto = std::min<std::int64_t>(total, std::int64_t(rate * (double(b + 1) / 1000)));
        text.clear();
        char line[24];
        for (; next <= upto; ++next) {
            char* end = std::to_chars(line, line + 20, next).ptr;
            *end++ = '\n';
            text.append(line, end);
        }
        if (::write(fd, text.data(), text.size()) != ssize_t(text.size()))
            std::abort();
        wrote(b, next - 1);
    }
    ::close(fd);
}
