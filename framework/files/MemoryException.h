// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <new>
#include <string>
#include <utility>

// Thrown by a Serialize that could not get the memory for what a file holds, naming that
// content ("a file of 2,147,483,647 values") for the message of the open that failed.
// Any std::bad_alloc is caught the same way; this one only says more.
class CMemoryException : public std::bad_alloc {
public:
    explicit CMemoryException(std::string content) : m_strContent(std::move(content)) {}
    const char* what() const noexcept override { return "not enough memory"; }

    std::string m_strContent;
};
