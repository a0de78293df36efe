#pragma once

#include <vector>

#include "underspan/geometry/cube.h"
#include "underspan/geometry/rect.h"
#include "underspan/sibling_inline/dessel/objects_3d.h"

namespace underspan {

/// A line that a canvas was given, with the line type it was drawn in.
struct DrawnLine {
    CVector from;
    CVector to;
    long lineType = 0;
};

/// It runs counter-clockwise from its start.
struct DrawnArc {
    CVector centre;
    double radius = 0;
    double startDegrees = 0;
    double sweepDegrees = 0;
};

}  // namespace underspan

/// A drawing canvas. It renders nothing: it lists the lines and arcs that it is given, and keeps
/// settings. A host draws by overriding the virtual members, which take plain coordinates; the
/// overloads that take points hand on to those and return their result. A subclass keeps the
/// overloads visible with `using CDesselBase::LineTo;` and so on.
class UNDERSPAN_API CDesselBase {
public:
    virtual ~CDesselBase() = default;

    // ---- The pen, lines and arcs ----

    /// Moves the pen in the plane; its z stays.
    UNDERSPAN_KEEP void MoveTo(const CDPoint& point) { m_vPen = point; }
    /// Unlike the other overload, sets z to 0.
    UNDERSPAN_KEEP void MoveTo(double x, double y) { m_vPen = CVector(x, y, 0); }
    UNDERSPAN_KEEP void MoveTo3d(const CVector& point) { m_vPen = point; }
    UNDERSPAN_KEEP void MoveTo3d(double x, double y, double z) { m_vPen = CVector(x, y, z); }

    /// A line from the pen, at its height, which leaves the pen at the end. Returns TRUE.
    virtual int LineTo(double x, double y, long lineType);
    int LineTo(const CDPoint& to, long lineType);
    /// A line at z = 0; the pen stays. Returns TRUE.
    virtual int LineTo(double x1, double y1, double x2, double y2, long lineType);
    int LineTo(const CDPoint& from, const CDPoint& to, long lineType);
    /// A counter-clockwise arc at z = 0; the pen stays.
    virtual void Arc(double x, double y, double radius, double startDegrees, double sweepDegrees);
    void Arc(const CDPoint& centre, double radius, double startDegrees, double sweepDegrees);

    /// What the members above have drawn, oldest first.
    const std::vector<underspan::DrawnLine>& GetDrawnLines() const { return m_lines; }
    const std::vector<underspan::DrawnArc>& GetDrawnArcs() const { return m_arcs; }

    // ---- Figures that only a host draws ----
    // Here the virtual members do nothing and return FALSE.

    virtual BOOL MoveToPiece(double, double, int) { return FALSE; }
    BOOL MoveToPiece(const CDPoint& point, int piece);
    virtual BOOL LineToPiece(double, double, int, long) { return FALSE; }
    BOOL LineToPiece(const CDPoint& to, int piece, long lineType);
    virtual BOOL LineToPieceEx(double, double, int, long) { return FALSE; }
    BOOL LineToPieceEx(const CDPoint& to, int piece, long lineType);
    virtual BOOL LineToEx(double, double, long) { return FALSE; }
    BOOL LineToEx(const CDPoint& to, long lineType);
    virtual BOOL LineAndLineToExtend(double, double, double, double, double, double, double, double,
                                     int, long) {
        return FALSE;
    }
    BOOL LineAndLineToExtend(const CDPoint& from1, const CDPoint& to1, const CDPoint& from2,
                             const CDPoint& to2, int mode, long lineType);

    virtual BOOL Rectangle(double, double, double, double) { return FALSE; }
    BOOL Rectangle(const CDPoint& corner, const CDPoint& opposite);
    /// Hands on left, top, right and bottom.
    BOOL Rectangle(const CDRect& rect);
    virtual BOOL Circle(double, double, double, int, double) { return FALSE; }
    BOOL Circle(const CDPoint& centre, double radius, int mode, double width);
    virtual BOOL Ellipse(double, double, const CDPoint&, const CDPoint&, double, double) {
        return FALSE;
    }
    BOOL Ellipse(const CDPoint& centre, const CDPoint& majorAxis, const CDPoint& minorAxis,
                 double start, double end);
    virtual BOOL HatchRect(double, double, double, double, double, double, double, double,
                           const CString&, double) {
        return FALSE;
    }
    /// Hands on the corners: left top, right top, right bottom, left bottom.
    BOOL HatchRect(const CDRect& rect, const CString& pattern, double scale);

    virtual BOOL TextOutA(double, double, const CString&) { return FALSE; }
    BOOL TextOutA(const CDPoint& position, const CString& text);
    virtual BOOL MTextOut(double, double, const CString&) { return FALSE; }
    BOOL MTextOut(const CDPoint& position, const CString& text);
    virtual BOOL InsertAttDef(double, double, const CString&, const CString&, const CString&) {
        return FALSE;
    }
    BOOL InsertAttDef(const CDPoint& position, const CString& tag, const CString& prompt,
                      const CString& value);

    virtual BOOL Point3d(double, double, double, long, double) { return FALSE; }
    BOOL Point3d(const CVector& point, long type, double size);
    virtual BOOL LineTo3d(double, double, double) { return FALSE; }
    BOOL LineTo3d(const CVector& to);
    virtual BOOL TextOut3d(double, double, double, const CString&) { return FALSE; }
    BOOL TextOut3d(const CVector& position, const CString& text);
    /// Start and continue a polyline.
    virtual BOOL PMoveTo3d(double, double, double, double, int, int) { return FALSE; }
    BOOL PMoveTo3d(const CVector& point, double width, int firstOption, int secondOption);
    virtual BOOL PLineTo3d(double, double, double, double) { return FALSE; }
    BOOL PLineTo3d(const CVector& to, double width);

    // ---- Colour and style ----
    // Setters with a result return the previous value.

    UNDERSPAN_KEEP DWORD GetRGB() const { return m_dwRGB; }
    DWORD SetRGB(DWORD colour);
    DWORD SetRGB(BYTE red, BYTE green, BYTE blue);
    /// Copies the text style to `style`, unless that is NULL.
    void GetTextOut(TEXTSTYLE* style) const;
    TEXTSTYLE SetTextOut(TEXTSTYLE style);
    /// The name of the current line type, or "" without one.
    CString GetCurLType() const;
    UNDERSPAN_KEEP long GetTextColor() const { return m_nTextColor; }
    UNDERSPAN_KEEP void SetTextColor(long colour) { m_nTextColor = colour; }
    UNDERSPAN_KEEP long GetCurGroupCode() const { return m_nCurGroupCode; }
    UNDERSPAN_KEEP void SetCurGroupCode(long code) { m_nCurGroupCode = code; }
    UNDERSPAN_KEEP double GetLTScale() const { return m_dLTScale; }
    UNDERSPAN_KEEP void SetLTScale(double scale) { m_dLTScale = scale; }
    UNDERSPAN_KEEP BYTE GetLucid() const { return m_nLucid; }
    UNDERSPAN_KEEP long GetCurTexNo() const { return m_nCurTexNo; }

    // ---- Resources by name, and objects; the canvas owns none of them ----

    UNDERSPAN_KEEP CMapStringToPtr* GetLineTypeArray() { return &m_lineTypes; }
    UNDERSPAN_KEEP CMapStringToPtr* GetLayerArray() { return &m_layers; }
    UNDERSPAN_KEEP CMapStringToPtr* GetStyleArray() { return &m_styles; }
    UNDERSPAN_KEEP CMapStringToPtr* GetBlockArray() { return &m_blocks; }
    UNDERSPAN_KEEP CObVector3dMap* Get3dArrMap() { return &m_bodies; }
    UNDERSPAN_KEEP CObVector3dMap* GetCurVector3dMap() const { return m_pCurVector3dMap; }
    UNDERSPAN_KEEP CDrawObject* GetLastObject() const { return m_pLastObject; }
    UNDERSPAN_KEEP CDrawObject* GetSelObj() const { return m_pSelObj; }
    UNDERSPAN_KEEP CWnd* GetCWnd() const { return m_pWnd; }
    UNDERSPAN_KEEP void SetParentDes(CDesselBase* parent) { m_pParentDes = parent; }

    // ---- The canvas as a block, and the next block to insert ----

    UNDERSPAN_KEEP CString GetXRefName() const { return m_sXRefName; }
    UNDERSPAN_KEEP void SetXRefName(const CString& name) { m_sXRefName = name; }
    UNDERSPAN_KEEP CString GetBlockName() const { return m_sBlockName; }
    UNDERSPAN_KEEP CString GetKeyString() const { return m_sBlockName; }
    /// This canvas's own base point, which `SetBlockBasePoint` does not set.
    UNDERSPAN_KEEP CVector GetBlockBasePoint() const { return m_vBlockBasePoint; }
    UNDERSPAN_KEEP void SetBlockBasePoint(const CVector& point) { m_vInsertBasePoint = point; }
    UNDERSPAN_KEEP void SetBlockScaleFactior(const CVector& factors) { m_vInsertScale = factors; }
    UNDERSPAN_KEEP void SetBlockAngle(double angle) { m_dInsertAngle = angle; }

    // ---- Areas ----

    UNDERSPAN_KEEP CCube& GetExtCube() { return m_extCube; }
    UNDERSPAN_KEEP CCube GetExtCube() const { return m_extCube; }
    /// Widens `cube`, whose first corner is its lowest, to hold the point. TRUE when it changed.
    BOOL MaxMinChangeXY(double x, double y, double z, CCube* cube) const;
    BOOL MaxMinChangeXY(const CVector& point, CCube* cube) const;
    UNDERSPAN_KEEP CDRect GetInitArea() const { return m_initArea; }
    UNDERSPAN_KEEP CDRect GetDrawArea() const { return m_drawArea; }
    UNDERSPAN_KEEP void SetDrawArea(const CDRect& area) { m_drawArea = area; }
    UNDERSPAN_KEEP CVector GetBaseDrawPoint() const { return m_vBaseDrawPoint; }
    /// Puts the base draw point back at the origin.
    UNDERSPAN_KEEP void SetInitBasePoint() { m_vBaseDrawPoint = CVector(); }
    UNDERSPAN_KEEP void SetOnceExtRectChange(BOOL change) { m_bOnceExtRectChange = change; }

    // ---- Dimension settings ----
    // Kept for a host that draws dimensions; this canvas reads none of them itself.

    UNDERSPAN_KEEP double GetDimExo() const { return m_dDimExo; }
    UNDERSPAN_KEEP void SetDimExo(double offset) { m_dDimExo = offset; }
    UNDERSPAN_KEEP double GetDimExe() const { return m_dDimExe; }
    UNDERSPAN_KEEP void SetDimExe(double extension) { m_dDimExe = extension; }
    UNDERSPAN_KEEP double GetDimVLen() const { return m_dDimVLen; }
    UNDERSPAN_KEEP void SetDimVLen(double length) { m_dDimVLen = length; }
    UNDERSPAN_KEEP double GetDimTvp() const { return m_dDimTvp; }
    UNDERSPAN_KEEP void SetDimTvp(double position) { m_dDimTvp = position; }
    UNDERSPAN_KEEP double GetDimLevelDis() const { return m_dDimLevelDis; }
    UNDERSPAN_KEEP void SetDimLevelDis(double distance) { m_dDimLevelDis = distance; }
    UNDERSPAN_KEEP double GetDimObq() const { return m_dDimObq; }
    UNDERSPAN_KEEP void SetDimObq(double angle) { m_dDimObq = angle; }
    UNDERSPAN_KEEP double GetArrowHeadSize() const { return m_dArrowHeadSize; }
    UNDERSPAN_KEEP void SetArrowHeadSize(double size) { m_dArrowHeadSize = size; }
    UNDERSPAN_KEEP double GetDimTxt() const { return m_dDimTxt; }
    UNDERSPAN_KEEP void SetDimTxt(double height) { m_dDimTxt = height; }
    UNDERSPAN_KEEP double GetScaleDim() const { return m_dScaleDim; }
    UNDERSPAN_KEEP void SetScaleDim(double scale) { m_dScaleDim = scale; }
    UNDERSPAN_KEEP double GetTextSpace() const { return m_dTextSpace; }
    UNDERSPAN_KEEP void SetTextSpace(double space) { m_dTextSpace = space; }
    UNDERSPAN_KEEP double GetDimLineSpace() const { return m_dDimLineSpace; }
    UNDERSPAN_KEEP void SetDimLineSpace(double space) { m_dDimLineSpace = space; }
    UNDERSPAN_KEEP int GetStartPointExtend() const { return m_nStartPointExtend; }
    UNDERSPAN_KEEP void SetStartPointExtend(int extend) { m_nStartPointExtend = extend; }
    UNDERSPAN_KEEP double GetMarkMaxLen() const { return m_dMarkMaxLen; }
    UNDERSPAN_KEEP void SetMarkMaxLen(double length) { m_dMarkMaxLen = length; }

    // ---- Flags ----

    /// One bit of the flag word, from 0 to 31; another number changes nothing and reads 0. A bit
    /// that is set reads as its own value, not as 1.
    BOOL GetFlag(long bit) const;
    void SetFlag(long bit, BOOL on);
    /// Bit 1 of the flag word, as 0 or 1.
    BOOL GetModifiedFlag() const;
    void SetModifiedFlag(BOOL modified);
    /// A flag of its own, apart from the word.
    UNDERSPAN_KEEP void SetModify(BOOL modify) { m_bModify = modify; }
    UNDERSPAN_KEEP BOOL IsVisiable() const { return m_bVisible; }
    UNDERSPAN_KEEP void SetVisiableBase(BOOL visible) { m_bVisible = visible; }
    /// A word for the host. The getter's argument is not read.
    UNDERSPAN_KEEP DWORD GetData(DWORD) const { return m_dwData; }
    UNDERSPAN_KEEP void SetData(DWORD data) { m_dwData = data; }

    /// Where the pen stands.
    CVector m_vPen;

    // These have getters only: the host writes them directly.
    CString m_sBlockName;
    CVector m_vBlockBasePoint;
    CVector m_vBaseDrawPoint;
    CDRect m_initArea;
    CObLType* m_pCurLType = nullptr;
    /// The transparency.
    BYTE m_nLucid = 0;
    long m_nCurTexNo = 0;
    double m_dDimStdTxtHeight = 0;
    /// The canvases that belong to this one, by name.
    CMapStringToPtr m_mapDessel;
    CObVector3dMap* m_pCurVector3dMap = nullptr;
    CWnd* m_pWnd = nullptr;
    CDrawObject* m_pSelObj = nullptr;
    CDrawObject* m_pLastObject = nullptr;

protected:
    std::vector<underspan::DrawnLine> m_lines;
    std::vector<underspan::DrawnArc> m_arcs;

    DWORD m_dwRGB = 0;
    TEXTSTYLE m_textStyle;
    long m_nTextColor = 0;
    long m_nCurGroupCode = 0;
    double m_dLTScale = 1;

    CMapStringToPtr m_lineTypes;
    CMapStringToPtr m_layers;
    CMapStringToPtr m_styles;
    CMapStringToPtr m_blocks;
    CObVector3dMap m_bodies;
    CDesselBase* m_pParentDes = nullptr;

    CString m_sXRefName;
    CVector m_vInsertBasePoint;
    CVector m_vInsertScale{1, 1, 1};
    double m_dInsertAngle = 0;

    CCube m_extCube;
    CDRect m_drawArea;
    BOOL m_bOnceExtRectChange = FALSE;

    double m_dDimExo = 0;
    double m_dDimExe = 0;
    double m_dDimVLen = 0;
    double m_dDimTvp = 0;
    double m_dDimLevelDis = 0;
    double m_dDimObq = 0;
    double m_dArrowHeadSize = 0;
    double m_dDimTxt = 0;
    double m_dScaleDim = 1;
    double m_dTextSpace = 0;
    double m_dDimLineSpace = 0;
    double m_dMarkMaxLen = 0;
    int m_nStartPointExtend = 0;
    CDPoint m_xyDimStart;
    long m_nDimDotValue = 0;
    BOOL m_bDimSttDraw = FALSE;
    long m_nDimArrowOutSide = 0;
    int* m_pAbort = nullptr;

    DWORD m_dwFlags = 0;
    BOOL m_bModify = FALSE;
    BOOL m_bVisible = TRUE;
    DWORD m_dwData = 0;
};
