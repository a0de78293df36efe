// The outline under the mouse. Picking by area needs the placement engine, and is defined with it.
#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector_array.h"

using namespace underspan;

namespace {

/// The selection set that the mouse handlers use.
constexpr BOOL kDragSet = FALSE;

bool HasSelectedHandle(const CTwinVector& element, BOOL set) {
    return element.IsSelectedV1(set) || element.IsSelectedV2(set) || element.IsSelectedMid(set);
}

}  // namespace

BOOL CTwinVectorArray::OnLButtonDown(UINT, CDPoint point) {
    m_xyMoveRemain = {};
    m_xyMouse = point;
    long picked = -1;
    m_bDrag = GetTvSelect(point, picked, FALSE, kDragSet);
    if (m_bDrag) ElementAt(picked).SetSelected(TRUE, kDragSet);
    return m_bDrag;
}

BOOL CTwinVectorArray::OnMouseMove(UINT, CDPoint point) {
    if (!m_bDrag) return FALSE;
    m_xyMoveRemain += point - m_xyMouse;
    m_xyMouse = point;
    const bool withinOneStep =
        std::abs(m_xyMoveRemain.x) <= m_xySnap.x && std::abs(m_xyMoveRemain.y) <= m_xySnap.y;
    if (withinOneStep || m_nIdxSelect < 0) return FALSE;

    CTwinVector& dragged = ElementAt(m_nIdxSelect);
    dragged.m_xyMoveStep = m_xySnap;
    m_xyMoveRemain = dragged.MoveValue(m_xyMoveRemain);
    return TRUE;
}

void CTwinVectorArray::OnLButtonUp(UINT, CDPoint) {
    m_bDrag = FALSE;
    m_xyMoveRemain = {};
    if (0 <= m_nIdxSelect && m_nIdxSelect < GetSize()) {
        ElementAt(m_nIdxSelect).SetSelected(FALSE, kDragSet);
    }
    m_nIdxSelect = -1;
}

BOOL CTwinVectorArray::GetTvSelect(CDPoint point, long& index, BOOL dontRecord, BOOL set) {
    // Picking sets an element's flags, so ask a copy.
    const auto picked =
        std::find_if(begin(), end(), [&](CTwinVector copy) { return copy.IsSelect(point, set); });
    if (picked == end()) {
        index = -1;
        return FALSE;
    }
    index = static_cast<long>(picked - begin());
    if (!dontRecord) m_nIdxSelect = index;
    m_bSelOutLine0 = TRUE;
    return TRUE;
}

BOOL CTwinVectorArray::IsSelectOutLine(CDPoint point, BOOL set) {
    for (CTwinVector& element : *this) element.IsSelect(point, set);
    return IsSelectedOutLine(set);
}

BOOL CTwinVectorArray::IsSelectCenter(CDPoint point, BOOL set) {
    m_bSelCenter0 = m_bSelCenter1 = FALSE;
    if (IsEmpty()) return FALSE;
    BOOL& centreFlag = set ? m_bSelCenter1 : m_bSelCenter0;
    centreFlag = ElementAt(0).GetRectPickBox(point).PtInRect(GetXyCenter(), TRUE);
    return centreFlag;
}

BOOL CTwinVectorArray::IsSelectHandle(CDPoint point, BOOL set) {
    bool picked = IsSelectCenter(point, set);
    for (int i = 0; i < GetSize(); ++i) {
        CTwinVector& element = ElementAt(i);
        if (!IsStraight(element)) continue;
        element.IsSelect(point, set);
        picked = picked || (i == 0 && element.IsSelectedV1(set)) ||
                 (i == GetUpperBound() && element.IsSelectedV2(set));
    }
    return picked;
}

BOOL CTwinVectorArray::IsSelect(BOOL set) const {
    return m_nIdxSelect >= 0 || (set ? m_bSelOutLine1 : m_bSelOutLine0) ||
           std::ranges::any_of(*this, [&](const CTwinVector& element) {
               return element.IsSelected(set) || HasSelectedHandle(element, set);
           });
}

BOOL CTwinVectorArray::IsSelectedOutLine(BOOL set) const {
    return std::ranges::any_of(*this,
                               [&](const CTwinVector& element) { return element.IsSelected(set); });
}

BOOL CTwinVectorArray::IsSelectedHandle(BOOL set) const {
    const bool centreSelected = set ? m_bSelCenter1 : m_bSelCenter0;
    return std::ranges::any_of(*this, [&](const CTwinVector& element) {
        return centreSelected || HasSelectedHandle(element, set);
    });
}

CTwinVector CTwinVectorArray::GetTvSelected() const {
    return m_nIdxSelect >= 0 ? GetAt(m_nIdxSelect) : CTwinVector();
}

void CTwinVectorArray::InitSelect() {
    m_nIdxSelect = -1;
    m_bSelOutLine0 = m_bSelCenter0 = m_bSelOutLine1 = m_bSelCenter1 = FALSE;
    for (CTwinVector& element : *this) FillArray(element.m_bSelected, FALSE);
}
