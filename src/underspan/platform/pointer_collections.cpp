#include "underspan/platform/pointer_collections.h"

#include <utility>

void* CPtrList::GetAt(POSITION position) const {
    underspan::CheckArgument(position != nullptr, "the position is past the end of the list");
    return position->element;
}

void* CPtrList::GetNext(POSITION& position) const {
    void* const element = GetAt(position);
    position = position->next;
    return element;
}

POSITION CPtrList::AddTail(void* element) {
    POSITION& link = m_tail ? m_tail->next : m_head;
    m_tail = link = new underspan::ListNode{element, nullptr};
    ++m_count;
    return m_tail;
}

void CPtrList::RemoveAll() {
    while (m_head) delete std::exchange(m_head, m_head->next);
    m_tail = nullptr;
    m_count = 0;
}

BOOL CMapStringToPtr::Lookup(const CString& key, void*& value) const {
    const auto entry = m_entries.find(key);
    if (entry == m_entries.end()) return FALSE;
    value = entry->second;
    return TRUE;
}
