// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

// Runs a program to its end, its standard output and error dropped; true when it ended
// with status 0. extraEnvironment: NAME=VALUE pairs added for this run.
bool RunChild(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment = {});

// The same, and the peak resident size of the program itself in kB (0 on failure): it
// runs traced, stopped at its exit to read its own VmHWM while its memory still exists.
// (The kernel's figure for a child, getrusage or wait4, also holds what its parent had
// resident when it started it.) Slower than RunChild: for measuring memory, not time.
long RunChildForPeak(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment = {});
