#pragma once
#include "framework/core/Array.h"
#include "framework/documents/Document.h"

#include <cstdint>

// The value document: one series of Y values; entry i has X = i + 1. It enforces no
// limits: a file may hold any values and any count, and they stay as loaded.
class CVistrelDoc : public CDocument {
public:
    static constexpr const char* kClassName = "CVistrelDoc";

    // Twenty random values from 0 to 9, seeded with the current second.
    CVistrelDoc();
    const CRuntimeClass* GetRuntimeClass() const override;

    BOOL OnNewDocument() override;
    // Reads the file; on failure the series stays as it was.
    BOOL ReadFromFile(const std::string& path, std::string& error) override;
    // Stores the count and the values, or loads them; see the file format below.
    void Serialize(CArchive& ar) override;

    CArray<std::int32_t> m_series;
};
