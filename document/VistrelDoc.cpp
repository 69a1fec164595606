#include "document/VistrelDoc.h"

#include "framework/Archive.h"
#include "framework/RuntimeClass.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <ctime>

CVistrelDoc::CVistrelDoc()
{
    m_series.RemoveAll();
    std::srand(unsigned(std::time(nullptr)));
    for (int i = 0; i < 20; ++i)
        m_series.Add(std::rand() % 10);
}

const CRuntimeClass* CVistrelDoc::GetRuntimeClass() const { return RuntimeClassOf<CVistrelDoc>(); }

BOOL CVistrelDoc::OnNewDocument() { return CDocument::OnNewDocument() ? TRUE : FALSE; }

// The file is the count N followed by N values, each a little-endian signed 32-bit
// integer, with nothing before or after. A count of 0 or less is an empty series;
// storage grows with the values read, never from the count, so a damaged count ends
// at the end of the file (CArchiveException) instead of demanding memory.
void CVistrelDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << std::int32_t(m_series.GetSize());
        ar.Write(m_series.GetData(), std::size_t(m_series.GetSize()));
        return;
    }
    std::int32_t count = 0;
    ar >> count;
    m_series.RemoveAll();
    // Room for as many values as the file still holds, never more, so that a damaged
    // count cannot demand memory; the values are appended as they are read, a
    // bufferful at a time.
    std::int32_t chunk[4096];
    if (count > std::int64_t(std::size(chunk)))
        m_series.Reserve(std::min<std::int64_t>(count, ar.BytesAvailable() / 4));
    for (std::int64_t left = count; left > 0;) {
        const std::size_t n = ar.Read(chunk, std::size_t(std::min<std::int64_t>(left, std::size(chunk))));
        m_series.Append(chunk, std::int64_t(n));
        left -= std::int64_t(n);
    }
}
