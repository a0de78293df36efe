/// Records of bar data that the library copies and stores for the host, and never reads.
/// Comparisons are exact. Fields that an older archive lacks keep their values.
#pragma once

#include "underspan/geometry/value_arrays.h"

namespace underspan {

/// What a `CGirderSectionRebar` copies and compares.
struct UNDERSPAN_API GirderSectionFields {
    bool operator==(const GirderSectionFields&) const = default;

    BOOL m_bFlag = FALSE;
    double m_dValueA[3] = {};
    double m_dValueB[3] = {};
    double m_dValue1 = 0;
    long m_nValue1 = 1;
    double m_dValue2 = 0;
    CDPoint m_xyArr[10];
    long m_nValue2 = 0;
    CDPoint m_xyValue;
    double m_dValue3 = 0, m_dValue4 = 0, m_dValue5 = 0;

    // The entries of these five at one pair of indices form one item.
    double m_dBlockA[2][3] = {};
    long m_nBlock[2][3] = {};
    double m_dBlockB[2][3] = {};
    double m_dBlockC[2][3] = {};
    double m_dBlockD[2][3] = {};

    double m_dValue6 = 0;
    long m_nValue3 = 0;
    double m_dValue7 = 0, m_dValue8 = 0, m_dValue9 = 0, m_dValue10 = 0;
    long m_nValue4 = 0;
    double m_dValue11 = 0, m_dValue12 = 0, m_dValue13 = 0;
    double m_dValue14 = 200;
};

/// What a `CSetRebarDan` copies and compares.
struct UNDERSPAN_API RebarDanFields {
    bool operator==(const RebarDanFields&) const = default;

    long m_nValue = 1;
    double m_dTable[4][3] = {};
    double m_dValue = 500;
};

}  // namespace underspan

/// The bar data of a girder section.
class UNDERSPAN_API CGirderSectionRebar : public CObject, public underspan::GirderSectionFields {
public:
    CGirderSectionRebar() = default;
    CGirderSectionRebar(const CGirderSectionRebar&) = default;
    void operator=(const CGirderSectionRebar& other) { GirderSectionFields::operator=(other); }
    BOOL operator==(const CGirderSectionRebar& other) const {
        return GirderSectionFields::operator==(other);
    }
    BOOL operator!=(const CGirderSectionRebar& other) const { return !(*this == other); }

    /// Version 3.
    void Serialize(CArchive& ar) override;
    /// Stores a count and the points, or replaces the points by stored ones. NULL does nothing.
    void SerializePointArray(CArchive& ar, CDPointArray* pArr) const;

    long m_nVersion = 0;  ///< The version last stored or loaded; neither assigned nor compared.
};

/// One bar joint. It stores nothing in archives.
class UNDERSPAN_API CRebarJoint : public CObject {
public:
    CRebarJoint() = default;
    CRebarJoint(const CRebarJoint&) = default;
    void operator=(const CRebarJoint& other);

    CDPoint m_xyPoint1;
    CDPoint m_xyPoint2{1, 0};
    double m_dLength = 1200;
    long m_nValue = 1;
};

/// The settings of bar layers.
class UNDERSPAN_API CSetRebarDan : public CObject, public underspan::RebarDanFields {
public:
    CSetRebarDan() = default;
    CSetRebarDan(const CSetRebarDan&) = default;
    void operator=(const CSetRebarDan& other) { RebarDanFields::operator=(other); }
    BOOL operator==(const CSetRebarDan& other) const { return RebarDanFields::operator==(other); }
    BOOL operator!=(const CSetRebarDan& other) const { return !(*this == other); }

    /// Resets everything but `m_nVersion`.
    void Init() { *this = CSetRebarDan(); }

    /// Version 1.
    void Serialize(CArchive& ar) override;

    long m_nVersion = 0;  ///< The version last stored or loaded; neither assigned nor compared.
};

/// The settings of bar joints.
class UNDERSPAN_API CSetRebarJoint : public CObject {
public:
    CSetRebarJoint() = default;
    CSetRebarJoint(const CSetRebarJoint&) = default;
    /// Copies everything but `m_nValue1`.
    void operator=(const CSetRebarJoint& other);

    /// The three fields, with no version.
    void Serialize(CArchive& ar) override;

    long m_nValue1 = 0;
    BOOL m_bValue = FALSE;
    long m_nValue2 = 0;
};
