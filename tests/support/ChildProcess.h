#pragma once
#include <functional>
#include <sys/types.h>

// Runs body in a forked child process, as uid with gid as its only group when uid is
// given; returns the child's exit code (-1 when it died, 99 when it could not become uid).
int RunInChild(const std::function<int()>& body, uid_t uid = 0, gid_t gid = 0);

// Whether this build runs under AddressSanitizer, whose shadow memory no limit on the
// address space leaves room for.
bool UnderAddressSanitizer();
