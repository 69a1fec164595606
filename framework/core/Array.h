// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// A growable array with the operations the program uses. Growth steps are accepted
// for their meaning ("grow as needed") and left to the vector.
//
// Copies share their elements until one of them is changed (or handed out for change):
// a view's copy of the document's series, and what a paint keeps of it, cost nothing
// until an edit writes to one of them, which then copies its elements once. A pointer
// or reference for change holds only until the array is copied again.
//
// Each array has its own length over the shared elements, so that AppendShared can add
// elements at the end in place while copies share them: the copies keep their length
// and see nothing new. A series that grows while views hold copies of it (a file being
// followed) then grows without a copy.
template <class T>
class CArray {
public:
    using size_type = std::int64_t;

    CArray() = default;
    CArray(const CArray& other) : m_data(other.m_data), m_size(other.m_size) {}
    CArray(CArray&& other) noexcept
        : m_data(std::exchange(other.m_data, empty())), m_size(std::exchange(other.m_size, 0))
    {
        ++other.m_version;
    }
    CArray& operator=(const CArray& other)
    {
        ++m_version;
        m_data = other.m_data;
        m_size = other.m_size;
        return *this;
    }
    CArray& operator=(CArray&& other) noexcept
    {
        ++m_version;
        ++other.m_version;
        m_data = std::exchange(other.m_data, empty());
        m_size = std::exchange(other.m_size, 0);
        return *this;
    }

    size_type GetSize() const { return m_size; }
    size_type GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_size == 0; }

    const T& GetAt(size_type i) const { assert(valid(i)); return (*m_data)[std::size_t(i)]; }
    T& ElementAt(size_type i) { assert(valid(i)); return own()[std::size_t(i)]; }
    void SetAt(size_type i, const T& v) { ElementAt(i) = v; }
    const T& operator[](size_type i) const { return GetAt(i); }
    T& operator[](size_type i) { return ElementAt(i); }

    size_type Add(const T& v)
    {
        own().push_back(v);
        ++m_size;
        return m_size - 1;
    }
    // Makes room for n elements without changing the contents.
    void Reserve(size_type n)
    {
        if (n > 0)
            own().reserve(std::size_t(n));
    }
    // Appends count elements from values.
    void Append(const T* values, size_type count)
    {
        assert(count >= 0);
        std::vector<T>& data = own();
        data.insert(data.end(), values, values + count);
        m_size += count;
    }
    // Appends count elements from values in place even while copies share the elements
    // (they keep their own length), as long as this array ends where its elements end;
    // otherwise as Append. Pointers into the elements that a copy handed out may move.
    void AppendShared(const T* values, size_type count)
    {
        assert(count >= 0);
        if (m_data.use_count() > 1 && m_data != empty() && size_type(m_data->size()) == m_size) {
            ++m_version;
            m_data->insert(m_data->end(), values, values + count);
            m_size += count;
            return;
        }
        Append(values, count);
    }
    void InsertAt(size_type i, const T& v)
    {
        assert(i >= 0 && i <= GetSize());
        std::vector<T>& data = own();
        data.insert(data.begin() + std::ptrdiff_t(i), v);
        ++m_size;
    }
    void RemoveAt(size_type i, size_type count = 1)
    {
        assert(i >= 0 && count >= 0 && i + count <= GetSize());
        std::vector<T>& data = own();
        data.erase(data.begin() + std::ptrdiff_t(i), data.begin() + std::ptrdiff_t(i + count));
        m_size -= count;
    }
    // Empties the array and releases its storage.
    void RemoveAll()
    {
        ++m_version;
        m_data = empty();
        m_size = 0;
    }
    // Resizes to n: elements that remain keep their contents, new ones are value-initialised.
    // The size it already has changes nothing, so readers keep what they stored.
    void SetSize(size_type n, size_type /*growBy*/ = -1)
    {
        assert(n >= 0);
        if (n == GetSize())
            return;
        if (n == 0) {
            RemoveAll();  // releases the storage too
        } else {
            own().resize(std::size_t(n));
            m_size = n;
        }
    }

    // Takes the elements of items, storage and all, in place of its own.
    void Assign(std::vector<T>&& items)
    {
        ++m_version;
        if (m_data.use_count() > 1)
            m_data = std::make_shared<std::vector<T>>(std::move(items));
        else
            *m_data = std::move(items);
        m_size = size_type(m_data->size());
    }

    const T* GetData() const { return m_data->data(); }
    T* GetData() { return own().data(); }
    auto begin() const { return std::as_const(*m_data).begin(); }
    auto end() const { return begin() + std::ptrdiff_t(m_size); }
    bool operator==(const CArray& other) const
    {
        return m_size == other.m_size && (m_data == other.m_data || std::equal(begin(), end(), other.begin()));
    }

    // Moves on with every change of the contents and every access that could make one,
    // so that a reader can tell that what it stored is still there.
    std::uint64_t GetVersion() const { return m_version; }

private:
    // No elements, shared by every empty array, so that making one allocates nothing.
    static std::shared_ptr<std::vector<T>> empty() noexcept
    {
        static const std::shared_ptr<std::vector<T>> none = std::make_shared<std::vector<T>>();
        return none;
    }
    bool valid(size_type i) const { return i >= 0 && i < GetSize(); }
    // The elements, for change, exactly this array's length of them: copied first when
    // another array shares them.
    std::vector<T>& own()
    {
        ++m_version;
        if (m_data.use_count() > 1)
            m_data = std::make_shared<std::vector<T>>(m_data->begin(), m_data->begin() + std::ptrdiff_t(m_size));
        else if (size_type(m_data->size()) != m_size)
            m_data->resize(std::size_t(m_size));  // a copy that grew in place has gone
        return *m_data;
    }

    std::shared_ptr<std::vector<T>> m_data = empty();
    size_type m_size = 0;
    std::uint64_t m_version = 0;
};
