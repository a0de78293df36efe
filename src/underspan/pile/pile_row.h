/// The rows and piles of a pile group. Lengths are millimetres.
#pragma once

#include "underspan/geometry/point.h"
#include "underspan/platform/object.h"

/// One row of piles.
class UNDERSPAN_API COrgInfo : public CObject {
public:
    COrgInfo() = default;
    COrgInfo(const COrgInfo& other) : CObject() { *this = other; }
    /// Copies every field but `m_nVersion`.
    COrgInfo& operator=(const COrgInfo& other);

    /// Stores or loads version 0.
    void Serialize(CArchive& ar) override;

    /// The version last stored or loaded.
    long m_nVersion = 0;
    /// From the row before along the origin line; for the first row, from the origin point.
    double m_dDist = 0;
    /// The number of piles in the row.
    long m_nQtyPile = 1;
};

/// One pile. It is found by its row and its index in that row, wherever it stands in the list.
class UNDERSPAN_API CPileAttr : public CObject {
public:
    CPileAttr() = default;
    CPileAttr(const CPileAttr& other) : CObject() { *this = other; }
    /// Copies every field but `m_nVersion`.
    CPileAttr& operator=(const CPileAttr& other);

    /// Stores version 2, and loads every version.
    void Serialize(CArchive& ar) override;

    /// The version last stored or loaded.
    long m_nVersion = 0;
    long m_nIdxOrg = -1;
    long m_nIdxPile = -1;
    double m_dLength = 0;
    /// The angles that the row table and the side table take.
    double m_dAngleOrg = 0;
    double m_dAngleSide = 0;
    /// -1 or +1.
    long m_nSide = -1;
    /// From the pile before along the row line; for the first pile, from the line's start.
    double m_dDist = 0;
    /// A result of `CExPileApp::GetXyPlan`, stale after any change until that runs again.
    CDPoint m_xyPlan;
};
