// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/core/ResourceSet.h"

#include "framework/core/Translate.h"

namespace {
// Borrowed, not owned: the registered set must outlive later lookups.
const CResourceSet* g_resources = nullptr;
}

void AfxSetResourceSet(const CResourceSet* resources) { g_resources = resources; }

const CResourceSet& AfxGetResourceSet()
{
    static const CResourceSet empty;
    // Until a set is registered, lookups search an empty one, so AfxLoadString returns an empty
    // string.
    return g_resources != nullptr ? *g_resources : empty;
}

std::string AfxLoadString(UINT id)
{
    const auto& strings = AfxGetResourceSet().strings;
    const auto it = strings.find(id);
    return it == strings.end() ? std::string() : AfxTranslateText(kStringContext, it->second);
}

std::string AfxExtractSubString(const std::string& full, int n)
{
    std::size_t start = 0;
    // Each pass moves start just past the next newline: in "a\nb", field 1 is "b" and field 2 is
    // empty for lack of a second newline. A negative n gives field 0.
    for (int i = 0; i < n; ++i) {
        start = full.find('\n', start);
        if (start == std::string::npos)
            return {};
        ++start;
    }
    const std::size_t end = full.find('\n', start);
    return full.substr(start, end == std::string::npos ? std::string::npos : end - start);
}
