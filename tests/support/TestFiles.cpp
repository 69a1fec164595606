// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestFiles.h"

#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>
#include <fstream>
#include <iterator>

// Makes and inspects test files as raw bytes, and test folders through POSIX calls. A document is
// a 32-bit count followed by four bytes per value, lowest byte first: DocumentBytes builds all of
// it in memory, while WriteSparseDocument writes just the count and leaves the values to truncate.
std::string DocumentBytes(const std::vector<std::int32_t>& values)
{
    std::string out;
    auto put = [&out](std::int32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(char((std::uint32_t(v) >> shift) & 0xFF));
    };
    put(std::int32_t(values.size()));
    for (std::int32_t v : values)
        put(v);
    return out;
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

bool WriteSparseDocument(const std::string& path, std::int32_t count)
{
    {
        // The end of this block closes the stream, so the count has left its buffer before
        // truncate sets the length.
        std::ofstream out(path, std::ios::binary);
        const std::uint32_t u = std::uint32_t(count);
        const char bytes[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char(u >> 24)};
        if (!out.write(bytes, 4))
            return false;
    }
    // The size is worked out in off_t rather than int, as a large count times four would overflow;
    // a count of 3 gives 16 bytes.
    return truncate(path.c_str(), off_t(4) + off_t(4) * count) == 0;
}

std::string MakeSharedStickyFolder(const std::string& top)
{
    // If top already holds a "tmp", mkdir fails and the result is empty.
    const std::string shared = top + "/tmp";
    // chmod after mkdir: the umask would take the bits for others away.
    if (chmod(top.c_str(), 0755) != 0 || mkdir(shared.c_str(), 01777) != 0 || chmod(shared.c_str(), 01777) != 0)
        return std::string();
    return shared;
}

std::vector<std::string> NamesIn(const std::string& folder, bool hidden)
{
    std::vector<std::string> names;
    // A folder that cannot be opened gives the same empty list as one without names.
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != ".." && (hidden || name[0] != '.'))
                names.push_back(name);
        }
        closedir(dir);
    }
    // readdir promises no order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}
