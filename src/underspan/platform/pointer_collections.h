/// The framework's linked list and string map. Neither owns what its pointers point to.
#pragma once

#include <map>

#include "underspan/platform/object.h"
#include "underspan/platform/text.h"

namespace underspan {

struct ListNode {
    void* element;
    ListNode* next;
};

}  // namespace underspan

/// A place in a `CPtrList`, valid until its element is removed. NULL is past the end.
using POSITION = underspan::ListNode*;

class UNDERSPAN_API CPtrList : public CObject {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    CPtrList() = default;
    CPtrList(const CPtrList&) = delete;
    CPtrList& operator=(const CPtrList&) = delete;
    ~CPtrList() override { RemoveAll(); }

    /// The number of elements, and the place of the first; NULL when empty.
    int GetCount() const { return m_count; }
    BOOL IsEmpty() const { return m_count == 0; }
    POSITION GetHeadPosition() const { return m_head; }

    /// The element at `position`; NULL raises `CInvalidArgException`.
    void* GetAt(POSITION position) const;
    /// The same, and `position` moves on.
    void* GetNext(POSITION& position) const;

    /// Appends `element` and returns its place.
    POSITION AddTail(void* element);
    /// Empties the list; every place becomes invalid. The elements are not deleted.
    void RemoveAll();

private:
    POSITION m_head = nullptr;
    POSITION m_tail = nullptr;
    int m_count = 0;
};

class UNDERSPAN_API CMapStringToPtr : public CObject {
public:
    CRuntimeClass* GetRuntimeClass() const override;
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    BOOL IsEmpty() const { return m_entries.empty(); }

    /// FALSE, with `value` unchanged, when the key is absent.
    BOOL Lookup(const CString& key, void*& value) const;
    /// Adds the key, or replaces its value. Keys are case-sensitive.
    void SetAt(const CString& key, void* value) { m_entries[key] = value; }
    void RemoveAll() { m_entries.clear(); }

private:
    std::map<CString, void*> m_entries;
};
