/// Soil borings. Elevations and depths are in any one unit that the host chooses.
#pragma once

#include <array>

#include "underspan/geometry/owned_records.h"
#include "underspan/geometry/value_arrays.h"

/// One soil layer of a boring. "Gube" is the slope that is kept for each of four ground classes.
class UNDERSPAN_API CBoringData : public CObject {
public:
    /// Stores version 7. Fields that a loaded version lacks keep their values.
    void Serialize(CArchive& ar) override;

    /// The layer's ground class: 1 for the codes 8 and 34, 2 for 9 and 35, 3 for 10 and 36, else 0.
    long GetBoringType() const;
    /// The class whose slope is exactly `slope` rounded up to one decimal; 0 when there is none.
    /// Among equal slopes class 0 wins, then the highest.
    long GetBoringType(double slope) const;

    /// The stored slope of a class; 0 outside 0 to 3.
    double GetGube(long groundClass) const;
    /// The slope of the layer's own class, but 0 for class 3 whatever is stored.
    double GetGube() const;
    /// Stores the slopes of the four classes.
    void SetGube(double class0, double class1, double class2, double class3);

    /// Sets `m_dVoUser` to 80 ∛N, to one decimal. A negative N value counts as 0.
    void SetDataDefaultVoUser();

    // The numbered fields are the host's: the library only carries them along.
    long m_nLong1 = -1;
    long m_nNValue = -1;
    long m_nGroundCode = -1;
    /// From the top of the boring down to the layer's lower boundary.
    double m_dDepth = -1;
    double m_dDouble1 = 0;
    double m_dDouble2 = 0;
    double m_dDouble3 = 0;
    double m_dDouble4 = 0;
    double m_dDouble5 = 0;
    double m_dDouble6 = 0;
    double m_dDouble7 = 0;
    /// The shear-wave value.
    double m_dVoUser = 0;
    /// The slope of each ground class.
    double m_dGube[4] = {1, 0.5, 0.3, 0};
    double m_dDouble8 = 0;
};

/// One boring hole with its layers, which it owns. Copies are deep and complete.
class UNDERSPAN_API CBoringDataEx : public CObject {
public:
    /// Resets every field; the layers go only with `deleteLayers`.
    void InitData(BOOL deleteLayers);

    /// Stores version 2. Loading reuses the layers held, and fields that the loaded version lacks
    /// keep their values.
    void Serialize(CArchive& ar) override;

    /// The index of the layer at `elevation`, compared at five decimals; -1 outside the boring.
    /// A layer's lower boundary belongs to it, or with `next` to the layer below, if any.
    long GetIndexBoringByElevation(double elevation, BOOL next) const;
    /// The layer at `elevation`, compared exactly: the lower one on a boundary, the first above the
    /// boring and the last below it. NULL without layers.
    CBoringData* GetBoringByElevation(double elevation) const;
    /// NULL when there is no such layer.
    CBoringData* GetBoringByIndex(long index) const;
    CBoringData* GetBoringTop() const { return GetBoringByIndex(0); }
    CBoringData* GetBoringBottom() const { return GetBoringByIndex(m_pArrBoring.GetUpperBound()); }

    CString m_sName;
    double m_dElevationTop = 0;
    /// The layers from the top down.
    underspan::OwnedRecords<CBoringData> m_pArrBoring;

    // The rest is the host's.
    double m_dValue1 = 0;
    int m_nFlag1 = 0;
    double m_dValue2 = 2.5;
    double m_dValue3 = 1.5;
    CDoubleArray m_dArrValue;
    int m_nFlag2 = 0;
    CDPoint m_xyPoint;
    double m_dValue4 = 0;
};
