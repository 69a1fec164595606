// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <sys/types.h>

// Runs body in a forked child process, as uid with gid as its only group when uid is
// given; returns the child's exit code (-1 when it died, 99 when it could not become uid).
int RunInChild(const std::function<int()>& body, uid_t uid = 0, gid_t gid = 0);

// Whether this build runs under AddressSanitizer, whose shadow memory no limit on the
// address space leaves room for.
bool UnderAddressSanitizer();

// Runs a shell command as a second process with folder as its working folder, as another
// program changes the test's files; the test fails when the command does.
void RunShell(const std::string& folder, const std::string& command);
