/// The shear bar of a slab.
#pragma once

#include "underspan/rebar/rebar_row.h"

namespace underspan {

/// The forms of a shear bar: the values of `CRebarShearDetail::m_nType`.
enum ShearType : long {
    kShearCap = 0,
    kShearLapped = 1,
    kShearChannel = 2,
    kShearBentChannel = 3,
    kShearAnchoredCap = 4,  ///< Its hooks are `m_dLengthHook` long.
    kShearSpacer = 5,
    kShearVaryingBentChannel = 6,  ///< Its hooks vary with its diameter.
    kShearStraightSpacer = 8,      ///< Has no legs of its own making.
};

}  // namespace underspan

/// Works out the schedule row of a shear bar from the main bars it encloses. All in millimetres.
/// Only form and diameter are settings: nothing else is assigned, compared or archived.
class UNDERSPAN_API CRebarShearDetail {
public:
    CRebarShearDetail() = default;
    /// Copies every field, and so shares the attached row.
    CRebarShearDetail(const CRebarShearDetail&) = default;
    virtual ~CRebarShearDetail() = default;

    CRebarShearDetail& operator=(const CRebarShearDetail& other);
    BOOL operator==(const CRebarShearDetail& other) const;
    BOOL operator!=(const CRebarShearDetail& other) const { return !(*this == other); }

    /// Version 0.
    void Serialize(CArchive& ar);

    /// The name and the bar shape code of a form; -1 stands for this detail's own.
    /// An unknown form gives the empty text and -1.
    CString GetStringType(long type) const;
    long GetRebarType(long type) const;

    /// Attaches the row to fill. `width` and `height` run between the centres of the main bars.
    void SetRB(CRebar* row, double diaMain1, double diaMain2, double width, double height,
               double lengthHook);
    /// The smallest width and height where the section varies, or -1 where it does not.
    void SetMin(double widthMin, double heightMin);

    /// By how much the section narrows; 0 without a smallest value.
    double GetDiffWidth() const;
    double GetDiffHeight() const;

    /// Clears legs A to E, the radius and the additional lengths of the attached row, if any.
    void InitRB();
    /// Gives the attached row, if any, its shape, diameter and legs, and simplifies it.
    void SetDataDefaultRebarJewon();

    long m_nVersion = 0;  ///< The version last stored or loaded.
    long m_nType = underspan::kShearBentChannel;
    double m_dDiaShear = 19;
    double m_dDiaMain1 = 19;
    double m_dDiaMain2 = 19;
    double m_dHeight = 0;
    double m_dHeightMin = -1;
    double m_dWidth = 0;
    double m_dWidthMin = -1;
    double m_dLengthHook = 100;
    CRebar* m_pRB = nullptr;  ///< Not owned.
};
