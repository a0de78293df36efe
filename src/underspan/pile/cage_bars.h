/// The rules that every bar of a pile cage follows, in both kinds of bar list. Internal.
#pragma once

#include "underspan/geometry/units.h"
#include "underspan/rebar/basic_conc_info.h"

namespace underspan {

/// The factor by which the steel ordered exceeds the steel placed.
constexpr double AllowanceFactor(double barDia) { return barDia >= 22 ? 1.06 : 1.03; }

/// The laps of one cage by a design code. Covers and spacings are millimetres.
struct CageLaps {
    static constexpr long kCoatingIndex = 2;
    static constexpr long kConcreteIndex = 1;

    double LapLength(double barDia, double cover, double spacing) const {
        return code.GetValueJoint(fck, fy, barDia, kLapTensionRaised, DivideBy10(cover),
                                  DivideBy10(spacing), kCoatingIndex, kConcreteIndex);
    }

    /// Gives the row the laps that it needs where it is longer than a delivered bar.
    void Splice(CRebar& row, double cover, double spacing) const {
        code.SetLengthRebar(fck, fy, &row, kLapTensionRaised, cover, spacing, kCoatingIndex,
                            kConcreteIndex);
    }

    CBasicConcInfo& code;
    double fck;
    double fy;
};

}  // namespace underspan
