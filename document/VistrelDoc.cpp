#include "document/VistrelDoc.h"

#include "framework/Archive.h"
#include "framework/RuntimeClass.h"

#include <cstdlib>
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
        for (std::int32_t value : m_series)
            ar << value;
        return;
    }
    std::int32_t count = 0;
    ar >> count;
    m_series.RemoveAll();
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t value = 0;
        ar >> value;
        m_series.Add(value);
    }
}
