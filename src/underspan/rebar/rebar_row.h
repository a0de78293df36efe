/// One row of a bar schedule.
#pragma once

#include "underspan/geometry/value_arrays.h"

namespace underspan {

/// The rounding modes of `CRebar::GetLength`. Any other value leaves the length as it is.
inline constexpr long kLengthUnrounded = 0;
inline constexpr long kLengthToMillimetres = 1;
/// To whole millimetres, then to tens, going up from a last digit of 4.
inline constexpr long kLengthToTensFromFour = 2;
inline constexpr long kLengthToTens = 3;
/// To the next whole millimetre above: 1234.0 becomes 1235.
inline constexpr long kLengthToNextMillimetre = 4;

/// The data of a `CRebar`. Lengths are in millimetres.
///
/// A pair of a shortest and a longest length stands for bars that vary between the two, and counts
/// with its mean. A shortest length of exactly 0 marks a fixed leg, which counts with the longest.
struct UNDERSPAN_API RebarFields {
    CDPoint m_xyPos;         ///< Kept for the host.
    CString m_sMark;         ///< As a rule a letter prefix and a number.
    CString m_sDescription;  ///< What the bar is for.
    long m_nTypeRebar = -1;  ///< The shape code, which selects the length formula.
    long m_nIndex = -1;
    long m_nGroup = -1;
    long m_nCount = 0;         ///< The number of bars.
    double m_dCount = 0;       ///< A fractional number of bars, used when `m_nCount` is below 1.
    double m_dDia = 0;         ///< The nominal diameter.
    double m_dExtraValue = 0;  ///< Kept for the host.

    double m_dLengthMin_A = 0, m_dLengthMax_A = 0;
    double m_dLengthMin_B = 0, m_dLengthMax_B = 0;
    double m_dLengthMin_C = 0, m_dLengthMax_C = 0;
    double m_dLengthMin_D = 0, m_dLengthMax_D = 0;
    double m_dLength_E = 0;
    double m_dLength_R = 0;               ///< The bend radius.
    double m_dAngle1 = 0, m_dAngle2 = 0;  ///< The bend angles, in degrees.

    double m_dLengthJoint = 0;  ///< The length of one lap splice.
    long m_nJoint = 0;          ///< The number of lap splices.
    double m_dRateAdd = 0;      ///< The loss factor, such as 1.03.
    double m_dFy = 0;           ///< The yield strength, in kgf/cm².

    BOOL m_bMainRebar = FALSE;
    BOOL m_bOption = FALSE;       ///< Kept for the host, as are the numbered options.
    BOOL m_bUserDefined = FALSE;  ///< Fixed by the user: schedule builders leave the row alone.
    long m_nOption1 = 0, m_nOption2 = 0;
    long m_nOption3 = 0;  ///< Neither assigned nor archived.
    long m_nOption4 = 0, m_nOption5 = 2, m_nOption6 = 0;

    /// Two additional lengths, as a rule of the first and the second arc.
    double m_dExtraMin1 = 0, m_dExtraMax1 = 0;
    double m_dExtraMin2 = 0, m_dExtraMax2 = 0;
    /// The radii of those arcs. They do not enter the length.
    double m_dRadiusMin1 = 0, m_dRadiusMax1 = 0;
    double m_dRadiusMin2 = 0, m_dRadiusMax2 = 0;
    /// The additional length counts with its mean even when its shortest value is 0.
    BOOL m_bMeanExtra1 = FALSE, m_bMeanExtra2 = FALSE;

    CDoubleArray m_dArrLengthAdd;  ///< Further lengths, each added to the bar's.
    CStringArray m_sArrText;       ///< Kept for the host.
};

}  // namespace underspan

/// One kind of bar: its mark, shape, diameter, number, legs and lap splices.
class UNDERSPAN_API CRebar : public CObject, public underspan::RebarFields {
public:
    CRebar() = default;
    CRebar(const CRebar&) = default;
    /// A new row assigned from `source`; NULL gives a default row.
    explicit CRebar(const CRebar* source);
    CRebar(long group, long index);

    /// Copies everything but `m_nOption3`.
    CRebar& operator=(const CRebar& other);

    /// Resets every field but `m_dFy`; mark, shape code, index and group only with `initMark`.
    void InitData(BOOL initMark);

    /// Version 15. Fields that an older archive lacks keep their values.
    void Serialize(CArchive& ar) override;
    /// Loads the fixed layout of old culvert documents, and empties both lists. Stores nothing.
    void Serialize_CulvertTemporary(CArchive& ar);

    /// The length of one bar by its shape code, with its laps when `joint`, rounded by one of the
    /// `kLength...` modes. An unknown shape is the sum of its legs. Clears leg C of shape 9.
    double GetLength(BOOL joint, long roundMode);

    /// Whether the row is usable: it has a diameter, bars, a length, a shape and, with `needMark`,
    /// a mark. Like `GetLength`, it may clear leg C of shape 9.
    BOOL IsTrue(BOOL needMark);

    /// "D19", or "H19" above a yield strength of 3000. Empty without a positive diameter.
    CString GetStringDia() const;

    /// Sets the shortest length of legs A to D to their longest.
    void MakeSameMaxMinLength();
    /// Rounds both lengths of legs A to D to `places` decimals.
    void RoundJewonMaxMin(long places);

    // The orderings give 1 when this row goes after `other`, -1 when before, else 0.
    // NULL raises `CInvalidArgException`.

    /// By shape code, then rows without laps first, then by mark.
    int CompareForList(const CRebar* other) const;
    /// Greater diameters first, then by mark.
    int CompareForTable(const CRebar* other) const;
    /// By the text before the first digit, then by the number there: S2 goes before S10.
    /// What follows the number does not count, and marks without a digit are all equal.
    int CompareForMark(const CRebar* other) const;

private:
    int CompareMark(const CString& first, const CString& second) const;
    /// The position of the first digit, or -1.
    long FindPosNumberInString(const CString& text) const;
};
