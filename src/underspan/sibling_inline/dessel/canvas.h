#pragma once

#include "underspan/sibling_inline/dessel/canvas_base.h"

/// The canvas that the library draws on. As in its base, a host overrides the virtual members.
class UNDERSPAN_API CDessel : public CDesselBase {
public:
    /// Shifts everything drawn so far. The pen stays.
    virtual void Move(double x, double y, double z);
    void Move(const CVector& shift);

    /// The number of lines drawn.
    UNDERSPAN_KEEP int GetLineSize() const { return static_cast<int>(m_lines.size()); }
    /// The first corner of the extent; not the pen.
    UNDERSPAN_KEEP CVector GetPosition() const { return m_extCube.m_vFirst; }
    /// The number of canvases in `m_mapDessel`.
    UNDERSPAN_KEEP BOOL IsMapDessel() const { return m_mapDessel.GetCount(); }
    /// A flag of the host's, not owned.
    UNDERSPAN_KEEP void SetAbort(int* abort) { m_pAbort = abort; }

    // ---- Dimensions ----

    UNDERSPAN_KEEP double GetScaleDim() const { return m_dScaleDim; }
    /// A size on paper as a size in the drawing.
    UNDERSPAN_KEEP double Always(double size) const { return size * m_dScaleDim; }
    UNDERSPAN_KEEP double GetDimStdTxtHeight() const { return m_dDimStdTxtHeight; }
    UNDERSPAN_KEEP void SetDimSttDraw(BOOL draw) { m_bDimSttDraw = draw; }
    UNDERSPAN_KEEP void SetDimArrowOutSide(long outside) { m_nDimArrowOutSide = outside; }
    UNDERSPAN_KEEP void SetDimDotValue(long dot) { m_nDimDotValue = dot; }
    /// Where the next dimension starts.
    UNDERSPAN_KEEP void DimMoveToCadDim(const CDPoint& start) { m_xyDimStart = start; }
    UNDERSPAN_KEEP void DimMoveToCadDim(double x, double y) { m_xyDimStart = {x, y}; }

    // ---- Figures that only a host draws ----
    // Here the virtual members do nothing and return FALSE.

    virtual BOOL DimLineToCadDim(double, double, double, const CString&) { return FALSE; }
    BOOL DimLineToCadDim(const CDPoint& to, double distance, const CString& text);
    using CDesselBase::MTextOut;
    BOOL MTextOut(const CDPoint& position, const CString& text);
    virtual BOOL Arrow(double, double, double, long) { return FALSE; }
    /// Hands on the line type -1.
    BOOL Arrow(CDPoint tip, double angle);
    virtual BOOL Triangle(double, double, double, int) { return FALSE; }
    /// The mark of a bearing: `Triangle(x, y, 0, 0)`.
    BOOL ShoeSymbol(double x, double y);
    virtual BOOL OffSetRect(CDPoint, CDPoint, double, UINT, double, CDPoint, CDPoint) {
        return FALSE;
    }
    /// Here the coordinates are handed on as two points.
    BOOL OffSetRect(double x1, double y1, double x2, double y2, double offset, UINT sides,
                    double gap, CDPoint first, CDPoint second);

    // ---- Coordinates ----

    /// Between pixels and drawing units. Here they are the same, with fractions cut off.
    virtual CDPoint ClientToExt(int x, int y);
    CDPoint ClientToExt(const CPoint& pixel);
    virtual CPoint ExtToClient(double x, double y);
    CPoint ExtToClient(const CDPoint& point);

    /// Rearranges `vector` in place, and returns it. Each code names the source of one component:
    /// 1, 2 or 3 for x, y or z, and negative for its negation; `height` is added wherever z is the
    /// source. Any other code raises `CInvalidArgException`.
    CVector& Transxyz(CVector& vector, long xCode, long yCode, long zCode, double height) const;
};
