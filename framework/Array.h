#pragma once
#include <cassert>
#include <cstdint>
#include <utility>
#include <vector>

// A growable array with the operations the program uses. Growth steps are accepted
// for their meaning ("grow as needed") and left to the vector.
template <class T>
class CArray {
public:
    using size_type = std::int64_t;

    CArray() = default;
    CArray(const CArray& other) : m_data(other.m_data) {}
    CArray(CArray&& other) noexcept : m_data(std::move(other.m_data)) { ++other.m_version; }
    CArray& operator=(const CArray& other)
    {
        ++m_version;
        m_data = other.m_data;
        return *this;
    }
    CArray& operator=(CArray&& other) noexcept
    {
        ++m_version;
        ++other.m_version;
        m_data = std::move(other.m_data);
        return *this;
    }

    size_type GetSize() const { return size_type(m_data.size()); }
    size_type GetCount() const { return GetSize(); }
    size_type GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_data.empty(); }

    const T& GetAt(size_type i) const { assert(valid(i)); return m_data[std::size_t(i)]; }
    T& ElementAt(size_type i) { assert(valid(i)); ++m_version; return m_data[std::size_t(i)]; }
    void SetAt(size_type i, const T& v) { ElementAt(i) = v; }
    const T& operator[](size_type i) const { return GetAt(i); }
    T& operator[](size_type i) { return ElementAt(i); }

    size_type Add(const T& v) { ++m_version; m_data.push_back(v); return GetSize() - 1; }
    // Makes room for n elements without changing the contents.
    void Reserve(size_type n)
    {
        if (n > 0)
            m_data.reserve(std::size_t(n));
    }
    // Appends count elements from values.
    void Append(const T* values, size_type count)
    {
        assert(count >= 0);
        ++m_version;
        m_data.insert(m_data.end(), values, values + count);
    }
    void InsertAt(size_type i, const T& v)
    {
        assert(i >= 0 && i <= GetSize());
        ++m_version;
        m_data.insert(m_data.begin() + std::ptrdiff_t(i), v);
    }
    void RemoveAt(size_type i, size_type count = 1)
    {
        assert(i >= 0 && count >= 0 && i + count <= GetSize());
        ++m_version;
        m_data.erase(m_data.begin() + std::ptrdiff_t(i), m_data.begin() + std::ptrdiff_t(i + count));
    }
    // Empties the array and releases its storage.
    void RemoveAll() { ++m_version; std::vector<T>().swap(m_data); }
    // Resizes to n: elements that remain keep their contents, new ones are value-initialised.
    // The size it already has changes nothing, so readers keep what they stored.
    void SetSize(size_type n, size_type /*growBy*/ = -1)
    {
        assert(n >= 0);
        const bool sameSize = n == GetSize();
        if (!sameSize)
            ++m_version;
        if (n == 0)
            std::vector<T>().swap(m_data);  // releases the storage too
        else if (!sameSize)
            m_data.resize(std::size_t(n));
    }

    const T* GetData() const { return m_data.data(); }
    T* GetData() { ++m_version; return m_data.data(); }
    auto begin() const { return m_data.begin(); }
    auto end() const { return m_data.end(); }
    bool operator==(const CArray& other) const { return m_data == other.m_data; }

    // Moves on with every change of the contents and every access that could make one,
    // so that a reader can tell that what it stored is still there.
    std::uint64_t GetVersion() const { return m_version; }

private:
    bool valid(size_type i) const { return i >= 0 && i < GetSize(); }
    std::vector<T> m_data;
    std::uint64_t m_version = 0;
};
