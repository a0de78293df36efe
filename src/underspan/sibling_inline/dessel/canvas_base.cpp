#include "underspan/sibling_inline/dessel/canvas_base.h"

#include <algorithm>
#include <utility>

using namespace underspan;

namespace {

constexpr long kModifiedBit = 1;

}  // namespace

// ---- The pen, lines and arcs ----

int CDesselBase::LineTo(double x, double y, long lineType) {
    const CVector to(x, y, m_vPen.z);
    m_lines.push_back({std::exchange(m_vPen, to), to, lineType});
    return TRUE;
}

int CDesselBase::LineTo(const CDPoint& to, long lineType) { return LineTo(to.x, to.y, lineType); }

int CDesselBase::LineTo(double x1, double y1, double x2, double y2, long lineType) {
    m_lines.push_back({{x1, y1}, {x2, y2}, lineType});
    return TRUE;
}

int CDesselBase::LineTo(const CDPoint& from, const CDPoint& to, long lineType) {
    return LineTo(from.x, from.y, to.x, to.y, lineType);
}

void CDesselBase::Arc(double x, double y, double radius, double startDegrees, double sweepDegrees) {
    m_arcs.push_back({{x, y}, radius, startDegrees, sweepDegrees});
}

void CDesselBase::Arc(const CDPoint& centre, double radius, double startDegrees,
                      double sweepDegrees) {
    Arc(centre.x, centre.y, radius, startDegrees, sweepDegrees);
}

// ---- From points to coordinates ----

BOOL CDesselBase::MoveToPiece(const CDPoint& point, int piece) {
    return MoveToPiece(point.x, point.y, piece);
}

BOOL CDesselBase::LineToPiece(const CDPoint& to, int piece, long lineType) {
    return LineToPiece(to.x, to.y, piece, lineType);
}

BOOL CDesselBase::LineToPieceEx(const CDPoint& to, int piece, long lineType) {
    return LineToPieceEx(to.x, to.y, piece, lineType);
}

BOOL CDesselBase::LineToEx(const CDPoint& to, long lineType) {
    return LineToEx(to.x, to.y, lineType);
}

BOOL CDesselBase::LineAndLineToExtend(const CDPoint& from1, const CDPoint& to1,
                                      const CDPoint& from2, const CDPoint& to2, int mode,
                                      long lineType) {
    return LineAndLineToExtend(from1.x, from1.y, to1.x, to1.y, from2.x, from2.y, to2.x, to2.y, mode,
                               lineType);
}

BOOL CDesselBase::Rectangle(const CDPoint& corner, const CDPoint& opposite) {
    return Rectangle(corner.x, corner.y, opposite.x, opposite.y);
}

BOOL CDesselBase::Rectangle(const CDRect& rect) {
    return Rectangle(rect.left, rect.top, rect.right, rect.bottom);
}

BOOL CDesselBase::Circle(const CDPoint& centre, double radius, int mode, double width) {
    return Circle(centre.x, centre.y, radius, mode, width);
}

BOOL CDesselBase::Ellipse(const CDPoint& centre, const CDPoint& majorAxis, const CDPoint& minorAxis,
                          double start, double end) {
    return Ellipse(centre.x, centre.y, majorAxis, minorAxis, start, end);
}

BOOL CDesselBase::HatchRect(const CDRect& rect, const CString& pattern, double scale) {
    const auto [left, top, right, bottom] = rect;
    return HatchRect(left, top, right, top, right, bottom, left, bottom, pattern, scale);
}

BOOL CDesselBase::TextOutA(const CDPoint& position, const CString& text) {
    return TextOutA(position.x, position.y, text);
}

BOOL CDesselBase::MTextOut(const CDPoint& position, const CString& text) {
    return MTextOut(position.x, position.y, text);
}

BOOL CDesselBase::InsertAttDef(const CDPoint& position, const CString& tag, const CString& prompt,
                               const CString& value) {
    return InsertAttDef(position.x, position.y, tag, prompt, value);
}

BOOL CDesselBase::Point3d(const CVector& point, long type, double size) {
    return Point3d(point.x, point.y, point.z, type, size);
}

BOOL CDesselBase::LineTo3d(const CVector& to) { return LineTo3d(to.x, to.y, to.z); }

BOOL CDesselBase::TextOut3d(const CVector& position, const CString& text) {
    return TextOut3d(position.x, position.y, position.z, text);
}

BOOL CDesselBase::PMoveTo3d(const CVector& point, double width, int firstOption, int secondOption) {
    return PMoveTo3d(point.x, point.y, point.z, width, firstOption, secondOption);
}

BOOL CDesselBase::PLineTo3d(const CVector& to, double width) {
    return PLineTo3d(to.x, to.y, to.z, width);
}

// ---- State ----

DWORD CDesselBase::SetRGB(DWORD colour) { return std::exchange(m_dwRGB, colour); }

DWORD CDesselBase::SetRGB(BYTE red, BYTE green, BYTE blue) { return SetRGB(Rgb(red, green, blue)); }

void CDesselBase::GetTextOut(TEXTSTYLE* style) const {
    if (style) *style = m_textStyle;
}

TEXTSTYLE CDesselBase::SetTextOut(TEXTSTYLE style) { return std::exchange(m_textStyle, style); }

CString CDesselBase::GetCurLType() const {
    return m_pCurLType ? m_pCurLType->GetKeyString() : CString();
}

BOOL CDesselBase::MaxMinChangeXY(double x, double y, double z, CCube* cube) const {
    if (!cube) return FALSE;
    const CVector low = cube->m_vFirst;
    const CVector high = cube->m_vSecond;
    cube->m_vFirst = CVector(std::min(low.x, x), std::min(low.y, y), std::min(low.z, z));
    cube->m_vSecond = CVector(std::max(high.x, x), std::max(high.y, y), std::max(high.z, z));
    return cube->m_vFirst != low || cube->m_vSecond != high;
}

BOOL CDesselBase::MaxMinChangeXY(const CVector& point, CCube* cube) const {
    return MaxMinChangeXY(point.x, point.y, point.z, cube);
}

BOOL CDesselBase::GetFlag(long bit) const { return m_dwFlags & BitMask(bit); }

void CDesselBase::SetFlag(long bit, BOOL on) { m_dwFlags = WithBit(m_dwFlags, bit, on); }

BOOL CDesselBase::GetModifiedFlag() const { return GetFlag(kModifiedBit) != 0; }

void CDesselBase::SetModifiedFlag(BOOL modified) { SetFlag(kModifiedBit, modified); }
