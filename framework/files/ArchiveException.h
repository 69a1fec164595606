// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Raised by CArchive when a read runs past the end of the data or a transfer fails.
class CArchiveException {
public:
    enum Cause { none, endOfFile, readError, writeError };
    explicit CArchiveException(Cause cause) : m_cause(cause) {}
    Cause m_cause;
};
