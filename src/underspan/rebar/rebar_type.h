/// Recognising the shape of a drawn bar.
#pragma once

#include "underspan/rebar/rebar_info_cycle.h"
#include "underspan/rebar/rebar_row.h"
#include "underspan/rebar/segment_code.h"

/// Finds a drawn bar among the 54 standard shapes, and measures it into a schedule row.
class UNDERSPAN_API CRebarType {
public:
    /// One way of drawing a standard shape. It stores nothing in archives.
    struct UNDERSPAN_API STRUCT_REBAR_TYPE : CObject {
        long m_nRebarType = 0;   ///< The shape code.
        CDWordArray m_dwArrSeg;  ///< The segment codes, in drawing order.
    };

    CRebarType();
    CRebarType(const CRebarType&) = delete;
    CRebarType& operator=(const CRebarType&) = delete;
    virtual ~CRebarType();

    // ---- Recognition ----

    /// Takes the elements of `outline` that have a length; `sort` chains them within 0.001.
    void SetRebar(const CTwinVectorArray& outline, BOOL sort);
    /// Takes the bar's path, or its legs, middle bend and the used stretches of its extension.
    /// NULL leaves no segments.
    void SetRebar(const CRebarInfoCycle* bar);

    /// Cleans the segments, then tries each shape in every quarter turn, direction and mirror. The
    /// first that fits gives `row` its shape code, legs, radii, additional lengths and angles, and
    /// names each segment after what it measured, such as "[A]".
    ///
    /// When none fits the result is FALSE, those dimensions are 0, and shape code and names stay.
    /// A bar that is not drawn square to the axes may fit no shape, nor does one with a segment
    /// whose length or radius is no finite number. NULL gives FALSE.
    ///
    /// The row's `GetLength` is not always the drawn length, so compare the two before ordering.
    /// Shapes 38, 39 and 43 leave a segment unmeasured; 120 counts legs A and B once, and 124
    /// counts D twice in place of A; where two segments fill one leg (7, 42, 80, 128) the later
    /// wins. The row's laps and `m_dArrLengthAdd` stay as they were.
    BOOL SetRB(CRebar* row);

    // ---- Segment codes ----

    /// The one bit that describes `element`: the side of an arc's centre, or its heading.
    /// Headings within 1e-5 degrees of an axis lie on it.
    DWORD GetDir(const CTwinVector& element) const;

    /// Replaces `out` by the codes of `shape` reversed, mirrored and turned counter-clockwise, in
    /// that order. NULL gives no codes.
    void GetAttr(CDWordArray& out, const STRUCT_REBAR_TYPE* shape, BOOL reverse, BOOL mirrorX,
                 BOOL mirrorY, long quarterTurns) const;

    // These map a single heading or arc side as geometry does. A code that allows several may lose
    // some, and which shape a bar is given depends on that. All other bits pass through.

    /// Travelled the other way.
    DWORD GetAttrRev(DWORD code) const;
    /// Mirrored about the vertical axis.
    DWORD GetAttrMirrorX(DWORD code) const;
    /// Mirrored about the horizontal axis. The first two are one; the last loses other headings.
    DWORD GetAttrMirrorY(DWORD code) const;
    DWORD GetAttrRevUpDown(DWORD code) const;
    DWORD GetAttrMirror(DWORD code) const;
    /// Turned a quarter counter-clockwise.
    DWORD GetAttrRotate90(DWORD code) const;

    /// The bar's segments, in drawing order.
    CTwinVectorArray m_tvArr;
    /// The standard shapes, in the order in which they are tried. Owned.
    CTypedPtrArray<CObArray, STRUCT_REBAR_TYPE*> m_arrRebarType;

private:
    void InitRebarType();
};
