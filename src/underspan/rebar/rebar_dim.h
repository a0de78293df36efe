#pragma once

#include "underspan/geometry/point.h"
#include "underspan/platform/object.h"

/// One item of a dimension text: a number of equal spaces and the length of one, in millimetres.
class UNDERSPAN_API CRebarDim : public CObject {
public:
    CRebarDim() = default;
    CRebarDim(long count, double length, BOOL flag1, BOOL flag2)
        : m_nCountDim(count), m_dLengthDim(length), m_bOption1Dim(flag1), m_bOption2Dim(flag2) {}

    /// The count as x and the length as y.
    CDPoint GetPointDim() const { return CDPoint(m_nCountDim, m_dLengthDim); }

    /// Version 0.
    void Serialize(CArchive& ar) override;

    long m_nCountDim = 0;
    double m_dLengthDim = 0;
    BOOL m_bOption1Dim = FALSE;  ///< Kept for the host.
    BOOL m_bOption2Dim = TRUE;   ///< Kept for the host.
};
