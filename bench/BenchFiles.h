// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

// N values from 0 to 9, the same for every run.
std::vector<std::int32_t> SampleValues(std::int64_t n);

class CVistrelDoc;

// A document of the n sample values, made with new (a view or renderer takes it).
CVistrelDoc* NewSampleDocument(std::int64_t n);

// A temporary folder that holds document files of the sample values.
class BenchFiles {
public:
    // The path of a document file of n sample values, written on first use.
    std::string Document(std::int64_t n, const std::string& extension = ".dv");
    std::string Path(const std::string& name) const;

private:
    QTemporaryDir m_dir;
};
