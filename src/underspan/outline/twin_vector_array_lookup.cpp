// Finding the elements of an outline by name and ID.
#include <utility>

#include "underspan/outline/twin_vector_array.h"

namespace {

bool Matches(const CString& candidate, const CString& text, bool exact) {
    return exact ? candidate == text : candidate.Find(text) >= 0;
}

}  // namespace

BOOL CTwinVectorArray::GetFirst(CTwinVector& element) const {
    if (!IsEmpty()) element = ElementAt(0);
    return !IsEmpty();
}

BOOL CTwinVectorArray::GetLast(CTwinVector& element) const {
    if (!IsEmpty()) element = ElementAt(GetUpperBound());
    return !IsEmpty();
}

long CTwinVectorArray::GetIdxByInfo(const CString& text, BOOL exact) const {
    for (int i = 0; i < GetSize(); ++i) {
        if (Matches(ElementAt(i).m_strInfo, text, exact)) return i;
    }
    return -1;
}

BOOL CTwinVectorArray::GetTvByInfo(const CString& name, CTwinVector& element) const {
    if (const long index = GetIdxByInfo(name); index >= 0) {
        element = ElementAt(index);
        return TRUE;
    }
    GetLast(element);
    element.SetFromVector({}, {});
    return FALSE;
}

CTwinVector CTwinVectorArray::GetTvByInfo(const CString& text, BOOL exact) const {
    CTwinVector element;
    if (exact) {
        GetTvByInfo(text, element);
    } else if (const long index = GetIdxByInfo(text, FALSE); index >= 0) {
        element = ElementAt(index);
    }
    return element;
}

const CTwinVector* CTwinVectorArray::GetTvByID(long id) const {
    const auto found = std::ranges::find(*this, id, &CTwinVector::m_nID);
    return found == end() ? nullptr : &*found;
}

CTwinVector* CTwinVectorArray::GetTvByID(long id) {
    return const_cast<CTwinVector*>(std::as_const(*this).GetTvByID(id));
}

long CTwinVectorArray::GetMaxIncludeID() const {
    long largest = -1;
    for (const CTwinVector& element : *this) largest = std::max(largest, element.m_nID);
    return largest;
}

BOOL CTwinVectorArray::SetTvByInfo(const CString& name, const CTwinVector& element) {
    const long index = GetIdxByInfo(name);
    if (index >= 0) SetAt(index, element);
    return index >= 0;
}

BOOL CTwinVectorArray::SetTvInfoByInfo(const CString& name, const CString& newName) {
    const long index = GetIdxByInfo(name);
    if (index >= 0) ElementAt(index).m_strInfo = newName;
    return index >= 0;
}

void CTwinVectorArray::GetTvArrByInfo(CStringArray& names, CTwinVectorArray& found,
                                      BOOL consumeNames) const {
    found.RemoveAll();
    for (const CTwinVector& element : *this) {
        const auto listed = std::ranges::find(names, element.m_strInfo);
        if (listed == names.end()) continue;
        found.Add(element);
        if (consumeNames) names.RemoveAt(listed - names.begin());
    }
}

void CTwinVectorArray::GetTvArrByInfo(const CString& text, CTwinVectorArray& found, BOOL remove,
                                      BOOL exact, BOOL byHorText) {
    // The text is copied because it may be the name of an element that is about to go.
    const auto isWanted = [=](const CTwinVector& element) {
        return Matches(byHorText ? element.m_strHor : element.m_strInfo, text, exact);
    };
    found.RemoveAll();
    for (const CTwinVector& element : *this) {
        if (isWanted(element)) found.Add(element);
    }
    if (remove) RemoveIf(isWanted);
}

BOOL CTwinVectorArray::GetTvArrByInfoRange(const CString& first, const CString& last,
                                           CTwinVectorArray& found) const {
    found.RemoveAll();
    for (const CTwinVector& element : *this) {
        const bool isLast = element.m_strInfo == last;
        if (!found.IsEmpty() || element.m_strInfo == first || isLast) found.Add(element);
        if (isLast) break;
    }
    return TRUE;
}
