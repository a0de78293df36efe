#include "underspan/rebar/rebar_type.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/typed_ptr_array.h"
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/rebar/legs.h"

using namespace underspan;
using namespace underspan::segment;

namespace {

using Codes = std::vector<DWORD>;

/// A shape that a bar has, and the code that each of the bar's segments took.
struct Fit {
    long shape;
    bool reversed;
    Codes codeOfSegment;
};

bool IsRequired(DWORD code) { return !(code & kOptional); }

bool CanHaveSegments(const CDWordArray& codes, std::ptrdiff_t count) {
    return std::ranges::count_if(codes, IsRequired) <= count && count <= codes.GetSize();
}

/// Each segment takes the first code that allows its direction; there is no going back.
/// Only optional codes may be passed by or left over.
std::optional<Codes> AssignCodes(const Codes& directions, const CDWordArray& codes) {
    Codes taken;
    for (const DWORD code : codes) {
        if (taken.size() < directions.size() && (directions[taken.size()] & code)) {
            taken.push_back(code);
        } else if (IsRequired(code)) {
            return std::nullopt;
        }
    }
    if (taken.size() < directions.size()) return std::nullopt;
    return taken;
}

/// Whether a segment has a length, and an arc a radius, that are finite numbers.
bool IsMeasurable(const CTwinVector& element) {
    return std::isfinite(element.GetLength(FALSE)) &&
           (!IsArc(element) || std::isfinite(RadiusOf(element)));
}

/// A bar with a segment that measures no number fits no shape.
std::optional<Fit> FindFirstFit(const CRebarType& bar) {
    if (!std::ranges::all_of(bar.m_tvArr, IsMeasurable)) return std::nullopt;
    Codes directions;
    for (const CTwinVector& element : bar.m_tvArr) directions.push_back(bar.GetDir(element));

    constexpr std::pair<bool, bool> kMirrors[] = {
        {false, false}, {true, false}, {false, true}, {true, true}};
    CDWordArray codes;
    for (const auto* shape : bar.m_arrRebarType) {
        if (!CanHaveSegments(shape->m_dwArrSeg, std::ssize(directions))) continue;
        for (const long quarterTurns : {0, 1, 2, 3}) {
            for (const bool reversed : {false, true}) {
                for (const auto& [mirrorX, mirrorY] : kMirrors) {
                    bar.GetAttr(codes, shape, reversed, mirrorX, mirrorY, quarterTurns);
                    if (auto taken = AssignCodes(directions, codes)) {
                        return Fit{shape->m_nRebarType, reversed, std::move(*taken)};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

void ClearDimensions(CRebar& row) {
    ClearLengths(row);
    Legs legs(row);
    legs.radius1.Clear();
    legs.radius2.Clear();
    row.m_dAngle1 = 0;
    row.m_dAngle2 = 0;
}

/// Writes the element's length to the first dimension that `code` names, and returns its label.
const char* RecordLength(CRebar& row, const CTwinVector& element, DWORD code) {
    const double length = element.GetLength(FALSE);
    const struct {
        DWORD bit;
        double& value;
        const char* label;
    } fixedLegs[] = {{kLegA, row.m_dLengthMax_A, "[A]"},
                     {kLegB, row.m_dLengthMax_B, "[B]"},
                     {kLegC, row.m_dLengthMax_C, "[C]"},
                     {kLegD, row.m_dLengthMax_D, "[D]"},
                     {kLegE, row.m_dLength_E, "[E]"}};
    for (const auto& [bit, value, label] : fixedLegs) {
        if (!(code & bit)) continue;
        value = code & kAddToLeg ? value + length : length;
        return label;
    }

    // The label "[C2]" serves both additional lengths.
    Legs legs(row);
    const LengthRange lengths{length, length};
    const LengthRange radii{RadiusOf(element), RadiusOf(element)};
    if (code & (kRadius1 | kExtra1)) {
        if (code & kRadius1) legs.radius1 = radii;
        if (!(code & kExtra1)) return "[R1]";
        legs.extra1 = lengths;
        return code & kRadius1 ? "[R1][C2]" : "[C2]";
    }
    if (code & (kRadius2 | kExtra2)) {
        if (code & kRadius2) legs.radius2 = radii;
        if (!(code & kExtra2)) return "[R2]";
        legs.extra2 = lengths;
        return "[C2]";
    }
    return "";
}

/// From 0 to 180 degrees.
double AngleBetween(CDPoint first, CDPoint second) {
    const double angle = first.GetRelativeAngle(second).GetAngleDegree();
    return angle > 180 ? 360 - angle : angle;
}

/// Walks the segments the way the shape runs, since an angle or an added length refers to a
/// segment that comes earlier in the shape.
void MeasureAndLabel(CRebar& row, CTwinVectorArray& segments, const Fit& fit) {
    CDPoint backAlongReference;
    for (int step = 0; step < segments.GetSize(); ++step) {
        const int index = fit.reversed ? segments.GetUpperBound() - step : step;
        const DWORD code = fit.codeOfSegment[index];
        CTwinVector element = segments[index];
        if (fit.reversed) ReverseElement(element);

        segments[index].m_strInfo = RecordLength(row, element, code);
        if (code & kRadius) {
            row.m_dLength_R = RadiusOf(element);
            segments[index].m_strInfo = "[R]";
        }
        if (code & (kAngle1 | kAngle2)) {
            double& angle = code & kAngle1 ? row.m_dAngle1 : row.m_dAngle2;
            angle = AngleBetween(backAlongReference, element.GetXyDir(FALSE));
        } else if (IsStraight(element)) {
            backAlongReference = element.GetXyDir(TRUE);
        }
    }
}

/// The middle bend turns counter-clockwise when it moves to the right, else clockwise.
CTwinVector MiddleBendOf(const CRebarInfoCycle& bar) {
    const CDPoint from = bar.m_xyMid1;
    const CDPoint to = bar.m_xyMid2;
    if (bar.m_dRadMid == 0) return Segment(from, to);
    return to.x <= from.x ? CTwinVector(from, to, kArcCentreRight, -bar.m_dRadMid)
                          : CTwinVector(from, to, kArcCentreLeft, bar.m_dRadMid);
}

CTwinVectorArray DrawnChainOf(const CRebarInfoCycle& bar) {
    CTwinVectorArray chain;
    const auto add = [&](const CTwinVector& element) {
        if (!AlmostEqual(StartOf(element), EndOf(element))) chain.Add(element);
    };
    const std::vector<CDPoint> corners = DrawnCornersOf(bar, false);
    // With both middle points set, the second stretch is the bend between them.
    const bool hasBend = corners.size() == 4;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        add(hasBend && i == 2 ? MiddleBendOf(bar) : Segment(corners[i - 1], corners[i]));
    }
    if (bar.m_bUseExt1) add(Segment(bar.m_xyEnd, bar.m_xyExt1));
    if (bar.m_bUseExt2) add(Segment(bar.m_xyExt1, bar.m_xyExt2));
    return chain;
}

}  // namespace

CRebarType::CRebarType() { InitRebarType(); }

CRebarType::~CRebarType() { DeleteAllTypedPtrArray(m_arrRebarType); }

void CRebarType::SetRebar(const CTwinVectorArray& outline, BOOL sort) {
    m_tvArr = outline;
    CRebarPlacing().RemoveMinLengthLine(m_tvArr, 0);
    if (sort) m_tvArr.Sort(kChainTolerance, FALSE);
}

void CRebarType::SetRebar(const CRebarInfoCycle* bar) {
    if (!bar) return m_tvArr.RemoveAll();
    m_tvArr = bar->m_bUseTvArr ? bar->m_tvArrRebar : DrawnChainOf(*bar);
}

BOOL CRebarType::SetRB(CRebar* row) {
    if (!row) return FALSE;
    ClearDimensions(*row);

    const CRebarPlacing placing;
    placing.RemoveMeanlessTwinVector(m_tvArr);
    placing.RemoveMinLengthLine(m_tvArr, kChainTolerance);

    const std::optional<Fit> fit = FindFirstFit(*this);
    if (!fit) return FALSE;
    row->m_nTypeRebar = fit->shape;
    MeasureAndLabel(*row, m_tvArr, *fit);
    return TRUE;
}
