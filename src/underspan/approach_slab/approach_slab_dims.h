/// A small record of slab dimensions that the host keeps with its documents.
#pragma once

#include "underspan/platform/archive.h"
#include "underspan/platform/object.h"

/// Sixteen values for the host: nothing in the library gives them a meaning. All are 0 after
/// construction except `m_dDim14`, 20.
class UNDERSPAN_API CApproachSlab : public CObject {
public:
    CApproachSlab() = default;
    CApproachSlab(const CApproachSlab&) = default;
    ~CApproachSlab() override = default;

    /// Copies all sixteen values.
    CApproachSlab& operator=(const CApproachSlab& other) = default;

    /// Version 1: the values in declaration order; a version-0 archive lacks `m_dDim14`, which
    /// then keeps its value. A bad archive raises `CArchiveException`.
    void Serialize(CArchive& ar) override;

    double m_dDim1 = 0;
    double m_dDim2 = 0;
    double m_dDim3 = 0;
    double m_dDim4 = 0;
    double m_dDim5 = 0;
    double m_dDim6 = 0;
    double m_dDim7 = 0;
    int m_nOption = 0;
    double m_dDim8 = 0;
    double m_dDim9 = 0;
    long m_nKind = 0;
    double m_dDim10 = 0;
    double m_dDim11 = 0;
    double m_dDim12 = 0;
    double m_dDim13 = 0;
    double m_dDim14 = 20.0;
};
