#include "underspan/approach_slab/area_shape.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/arcs.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/outline/element.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/platform/archive_fields.h"

using namespace underspan;

namespace {

constexpr long kCurrentVersion = 2;

/// Kinds that `Calculate` gives, and those that only a host sets.
enum ShapeKind : long {
    kUnclassified = -1,
    kRectangle = 1,
    kTrapezoidByHost = 2,
    kTrapezoid = 3,
    kQuadrilateral = 4,
    kTriangleBaseBelow = 5,
    kTriangleBaseAbove = 6,
    kTriangleBySides = 8,
    kCircle = 11,
    kPolygon = 12,
};

using Shape = CTwinVectorAreaShape;

double HeightTimesLower(const Shape& s) { return s.m_dHeight * s.m_dLengthLower; }
double TrapezoidArea(const Shape& s) {
    return (s.m_dLengthLower + s.m_dLengthUpper) * s.m_dHeight / 2;
}
/// A trapezoid whose parallel sides are the left and right edges.
double SideTrapezoidArea(const Shape& s) {
    return (s.m_dLengthLeft + s.m_dLengthRight) / 2 * s.m_dLengthHorUpper;
}
double TriangleBelowArea(const Shape& s) { return s.m_dHeight * s.m_dLengthLower / 2; }
double TriangleAboveArea(const Shape& s) { return s.m_dHeight * s.m_dLengthUpper / 2; }
double HeronArea(const Shape& s) {
    const double a = s.m_dLengthLower;
    const double b = s.m_dLengthUpper;
    const double c = s.m_dHeight;
    const double half = (a + b + c) / 2;
    return std::sqrt(half * (half - a) * (half - b) * (half - c));
}
double NoArea(const Shape&) { return 0; }

double LowerLength(const Shape& s) { return s.m_dLengthLower; }
double UpperLength(const Shape& s) { return s.m_dLengthUpper; }
double LongerOfLowerAndUpper(const Shape& s) {
    return std::max(s.m_dLengthLower, s.m_dLengthUpper);
}
double HorizontalUpper(const Shape& s) { return s.m_dLengthHorUpper; }
double LeftHeight(const Shape& s) { return s.m_dHeight; }
double LongerOfLeftAndRight(const Shape& s) { return std::max(s.m_dLengthLeft, s.m_dLengthRight); }

/// What each kind measures. A kind missing here has no area and the fallback width and height.
struct KindFormulas {
    long kind;
    double (*area)(const Shape&);
    double (*width)(const Shape&);
    double (*height)(const Shape&);
};
constexpr KindFormulas kKindFormulas[] = {
    {kRectangle, HeightTimesLower, LowerLength, LeftHeight},
    {kTrapezoidByHost, TrapezoidArea, LongerOfLowerAndUpper, LeftHeight},
    {kTrapezoid, TrapezoidArea, LongerOfLowerAndUpper, LeftHeight},
    {kQuadrilateral, SideTrapezoidArea, HorizontalUpper, LongerOfLeftAndRight},
    {kTriangleBaseBelow, TriangleBelowArea, LowerLength, LeftHeight},
    {kTriangleBaseAbove, TriangleAboveArea, UpperLength, LeftHeight},
    {kTriangleBySides, HeronArea, HorizontalUpper, LeftHeight},
    {kCircle, NoArea, HorizontalUpper, LeftHeight},
    {kPolygon, NoArea, HorizontalUpper, LeftHeight},
};
constexpr KindFormulas kOtherKinds{kUnclassified, NoArea, HorizontalUpper, LeftHeight};

const KindFormulas& FormulasOf(long kind) {
    const auto* found = std::ranges::find(kKindFormulas, kind, &KindFormulas::kind);
    return found == std::end(kKindFormulas) ? kOtherKinds : *found;
}

// Extreme-point codes of `CRebarPlacing::GetXyEdgePoint`: the first word says which way the point
// lies farthest, the second how ties are broken.
constexpr DWORD kRightmostThenHighest = 1;
constexpr DWORD kLeftmostThenHighest = 2;
constexpr DWORD kLeftmostThenLowest = 4;
constexpr DWORD kRightmostThenLowest = 8;
constexpr DWORD kHighestThenRightmost = 16;
constexpr DWORD kHighestThenLeftmost = 32;
constexpr DWORD kLowestThenLeftmost = 64;
constexpr DWORD kLowestThenRightmost = 128;

/// The corners between which an edge runs, and the way it is put in order.
struct EdgeCorners {
    DWORD from;
    DWORD to;
    /// Used when the shape is a trapezoid standing on its vertical sides.
    DWORD fromStanding;
    DWORD toStanding;
    BOOL byX;
};
constexpr EdgeCorners kUpperEdge{kHighestThenLeftmost, kHighestThenRightmost, kLeftmostThenHighest,
                                 kRightmostThenHighest, TRUE};
constexpr EdgeCorners kLeftEdge{kLowestThenLeftmost, kHighestThenLeftmost, kLeftmostThenLowest,
                                kLeftmostThenHighest, FALSE};
constexpr EdgeCorners kLowerEdge{kLowestThenLeftmost, kLowestThenRightmost, kLeftmostThenLowest,
                                 kRightmostThenLowest, TRUE};
constexpr EdgeCorners kRightEdge{kLowestThenRightmost, kHighestThenRightmost, kRightmostThenLowest,
                                 kRightmostThenHighest, FALSE};

CDPointArray CornersOf(const CTwinVectorArray& outline) {
    CDPointArray corners;
    outline.GetToPointArray(corners);
    return corners;
}

bool SamePoint(CDPoint a, CDPoint b) { return ComparePoint(a, b, "=", kTolerance); }

/// The edge between two corners. It takes the code, radius, name and stored centre of the outline
/// element that joins those corners, the last one when several do.
CTwinVector EdgeOf(const CTwinVectorArray& outline, const EdgeCorners& rule, bool standing) {
    const CDPointArray corners = CornersOf(outline);
    const CDPoint from =
        CRebarPlacing::GetXyEdgePoint(corners, standing ? rule.fromStanding : rule.from);
    const CDPoint to = CRebarPlacing::GetXyEdgePoint(corners, standing ? rule.toStanding : rule.to);

    CTwinVector edge;
    edge.m_v1 = from;
    edge.m_v2 = to;
    for (const CTwinVector& element : outline) {
        CTwinVector match = element;
        if (SamePoint(StartOf(element), from) && SamePoint(EndOf(element), to)) {
            // Already running from corner to corner.
        } else if (SamePoint(StartOf(element), to) && SamePoint(EndOf(element), from)) {
            match.Sort(rule.byX, FALSE);
        } else {
            continue;
        }
        edge.m_v1.z = match.m_v1.z;
        edge.m_v2.z = match.m_v2.z;
        edge.m_strInfo = match.m_strInfo;
        edge.m_xyRCenter = match.m_xyRCenter;
    }
    edge.Sort(rule.byX, FALSE);
    return edge;
}

/// An angle of a full turn counts as none.
bool IsLevelDirection(const CTwinVector& edge) {
    double angle = edge.GetXyDir(FALSE).GetAngleDegree();
    if (Compare(angle, 360, "=", kTolerance)) angle = 0;
    return Compare(angle, 0, "=", kTolerance);
}

CDPoint MeanOf(CDPoint a, CDPoint b, CDPoint c) { return (a + b + c) / 3; }

/// The area of the triangle of two chained elements and the chord that closes them.
double ClosedTriangleArea(const CTwinVector& first, const CTwinVector& second,
                          const CTwinVector& chord) {
    CTwinVectorArray triangle;
    triangle.Add(first);
    triangle.Add(second);
    triangle.Add(chord);
    triangle.Sort(kChainTolerance, FALSE);
    return CRebarPlacing::GetAreaTvArr(triangle);
}

/// The area-weighted centre of the two triangles on either side of the diagonal from the start of
/// element 0 to the end of element 1.
CDPoint QuadrilateralCentre(const CTwinVectorArray& outline) {
    const CTwinVector& e0 = outline[0];
    const CTwinVector& e1 = outline[1];
    const CTwinVector& e2 = outline[2];
    const CTwinVector& e3 = outline[3];
    const CTwinVector diagonal = Segment(StartOf(e0), EndOf(e1));
    const double firstArea = ClosedTriangleArea(e0, e1, diagonal);
    const double secondArea = ClosedTriangleArea(e2, e3, diagonal);
    const double total = firstArea + secondArea;
    if (total == 0) {
        // A shape of no area has no weighted centre: take the mean of its corners.
        return (StartOf(e0) + StartOf(e1) + StartOf(e2) + StartOf(e3)) / 4;
    }
    const CDPoint first = MeanOf(StartOf(e0), EndOf(e0), EndOf(e1));
    const CDPoint second = MeanOf(StartOf(e2), EndOf(e2), EndOf(e3));
    return first + (second - first) * secondArea / total;
}

/// For an arc edge, the area between the arc and its chord and the arc's length. The area is
/// negative where the arc cuts into the shape, that is where its middle lies within the polygon of
/// the outline's chords. Other edges leave both values as they are.
void MeasureArcEdge(const CTwinVector& edge, const CTwinVectorArray& outline, double& segmentArea,
                    double& arcLength) {
    const double signedRadius = SignedRadiusOf(edge);
    if (signedRadius == 0 || !IsArc(edge)) return;
    const double radius = std::abs(signedRadius);
    const CDPoint start = StartOf(edge);
    const CDPoint end = EndOf(edge);
    const CDPoint centre = edge.GetXyCircleCenter();
    segmentArea = GetAreaCircleSegment(start, centre, end, radius);
    arcLength = GetArcLengthByCenter(start, centre, end);

    double startAngle = (start - centre).Unit().GetAngleDegree();
    double endAngle = (end - centre).Unit().GetAngleDegree();
    if (signedRadius < 0) std::swap(startAngle, endAngle);
    if (startAngle > endAngle) endAngle += 360;
    const CDPoint middle = centre + ToDPointFromDegree((startAngle + endAngle) / 2) * radius;

    CTwinVectorArray chords = outline;
    for (CTwinVector& element : chords) element.m_v1.z = element.m_v2.z = 0;
    if (CRebarPlacing::CheckXyByTvArrayArea(middle, chords, TRUE)) segmentArea = -segmentArea;
}

auto DimensionsOf(auto& shape) {
    return std::tie(shape.m_dLengthHorUpper, shape.m_dLengthLower, shape.m_dLengthUpper,
                    shape.m_dHeight, shape.m_dLengthLeft, shape.m_dLengthRight, shape.m_dDiffBottom,
                    shape.m_dDiffTop, shape.m_dLeanLeft, shape.m_dLeanRight, shape.m_dAreaArcRight,
                    shape.m_dAreaArcLeft, shape.m_dLengthArcRight, shape.m_dLengthArcLeft);
}

}  // namespace

CTwinVectorAreaShape::CTwinVectorAreaShape() = default;

CTwinVectorAreaShape::CTwinVectorAreaShape(long nNumber) : m_nNumber(nNumber) {}

CTwinVectorAreaShape::~CTwinVectorAreaShape() = default;

CTwinVectorAreaShape& CTwinVectorAreaShape::operator=(const CTwinVectorAreaShape& other) {
    if (this == &other) return *this;
    m_tvArrArea = other.m_tvArrArea;
    m_nType = other.m_nType;
    m_xyCenter = other.m_xyCenter;
    DimensionsOf(*this) = DimensionsOf(other);
    m_sName = other.m_sName;
    m_nNumber = other.m_nNumber;
    m_nTag = other.m_nTag;
    return *this;
}

void CTwinVectorAreaShape::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    m_nVersion = fields.Version();
    m_tvArrArea.Serialize(ar, TRUE);
    fields(m_nType, m_xyCenter, m_dLengthHorUpper, m_dLengthLower, m_dLengthUpper, m_dHeight,
           m_dLengthLeft, m_dLengthRight);
    fields.Since(1)(m_dDiffBottom, m_dDiffTop);
    fields(m_dLeanLeft, m_dLeanRight, m_dAreaArcRight, m_dAreaArcLeft, m_dLengthArcRight,
           m_dLengthArcLeft, m_sName, m_nNumber);
    fields.Since(2)(m_nTag);
}

void CTwinVectorAreaShape::AddTwinVector(CTwinVector tv) { m_tvArrArea.Add(tv); }

void CTwinVectorAreaShape::Calculate() {
    const CTwinVector upper = GetTvUpper();
    const CTwinVector left = GetTvLeft();
    const CTwinVector lower = GetTvLower();
    const CTwinVector right = GetTvRight();
    m_dLengthHorUpper = upper.GetHorLength(FALSE);
    m_dLengthLower = lower.GetLength(FALSE);
    m_dLengthUpper = upper.GetLength(FALSE);
    m_dHeight = left.GetVerLength();
    m_dLengthLeft = left.GetLength(FALSE);
    m_dLengthRight = right.GetLength(FALSE);
    m_dDiffBottom = left.GetXyBottom().y - right.GetXyBottom().y;
    m_dDiffTop = left.GetXyTop().y - right.GetXyTop().y;
    m_dLeanLeft = left.GetXyTop().x - left.GetXyBottom().x;
    m_dLeanRight = right.GetXyTop().x - right.GetXyBottom().x;
    m_dAreaArcLeft = m_dAreaArcRight = 0;

    m_tvArrArea.Sort(kChainTolerance, FALSE);
    const int count = m_tvArrArea.GetSize();

    // A kind is only ever set here; an outline that fits no rule keeps the kind it had.
    if (count == 1) {
        const CTwinVector& element = m_tvArrArea[0];
        if (element.m_strInfo.Find("R") >= 0) {
            m_nType = kCircle;
            m_dLengthHorUpper = element.GetDist();
            m_dLengthLower = m_dLengthUpper = m_dHeight = m_dLengthLeft = m_dLengthRight = 0;
            m_dDiffBottom = m_dDiffTop = m_dLeanLeft = m_dLeanRight = 0;
        }
    } else if (count == 3) {
        m_nType =
            Compare(m_dLengthLower, 0, "=", kTolerance) ? kTriangleBaseAbove : kTriangleBaseBelow;
    } else if (count == 4) {
        if (!IsLevelDirection(upper) || !IsLevelDirection(lower)) {
            m_nType = kQuadrilateral;
        } else if (Compare(m_dLeanLeft, 0, "=", kTolerance) &&
                   Compare(m_dLengthLower, m_dLengthUpper, "=", kTolerance)) {
            m_nType = kRectangle;
        } else {
            m_nType = kTrapezoid;
        }
    } else if (count >= 5) {
        const CTwinVector& first = m_tvArrArea[0];
        const CTwinVector& last = m_tvArrArea[count - 1];
        if (SamePoint(StartOf(first), EndOf(last))) m_nType = kPolygon;
    }

    if (count == 3) {
        const CTwinVector& e0 = m_tvArrArea[0];
        m_xyCenter = MeanOf(StartOf(e0), EndOf(e0), EndOf(m_tvArrArea[1]));
    } else if (count == 4) {
        m_xyCenter = QuadrilateralCentre(m_tvArrArea);
    } else {
        // Where the line between the side edges' middles crosses the one between the upper and
        // lower edges' middles; parallel lines leave the centre where it was.
        GetXyMatchSegAndSeg(left.GetXyMid(), right.GetXyMid(), upper.GetXyMid(), lower.GetXyMid(),
                            m_xyCenter, kSegmentHitTolerance);
        if (m_nType == kPolygon) {
            const CDRect extent = m_tvArrArea.GetRect();
            m_xyCenter =
                CDPoint((extent.left + extent.right) / 2, (extent.top + extent.bottom) / 2);
        }
    }

    MeasureArcEdge(left, m_tvArrArea, m_dAreaArcLeft, m_dLengthArcLeft);
    MeasureArcEdge(right, m_tvArrArea, m_dAreaArcRight, m_dLengthArcRight);
}

double CTwinVectorAreaShape::GetArea() {
    const double sign = m_bSubtract ? -1 : 1;
    const double base = FormulasOf(m_nType).area(*this);
    // The arc terms come after the sign and the factors.
    return base * sign * m_dFactor4 * m_dFactor1 * m_dFactor3 / m_dFactor2 + m_dAreaArcRight +
           m_dAreaArcLeft;
}

double CTwinVectorAreaShape::GetWidth() { return FormulasOf(m_nType).width(*this); }

double CTwinVectorAreaShape::GetHeight() { return FormulasOf(m_nType).height(*this); }

CTwinVector CTwinVectorAreaShape::GetTvUpper() {
    return EdgeOf(m_tvArrArea, kUpperEdge, IsTrapezoidRot());
}
CTwinVector CTwinVectorAreaShape::GetTvLeft() {
    return EdgeOf(m_tvArrArea, kLeftEdge, IsTrapezoidRot());
}
CTwinVector CTwinVectorAreaShape::GetTvLower() {
    return EdgeOf(m_tvArrArea, kLowerEdge, IsTrapezoidRot());
}
CTwinVector CTwinVectorAreaShape::GetTvRight() {
    return EdgeOf(m_tvArrArea, kRightEdge, IsTrapezoidRot());
}

BOOL CTwinVectorAreaShape::IsTrapezoidRot() {
    if (m_tvArrArea.GetSize() != 4) return FALSE;
    const CDPointArray corners = CornersOf(m_tvArrArea);
    const auto corner = [&](DWORD code) { return CRebarPlacing::GetXyEdgePoint(corners, code); };
    const auto hasNoLength = [](CDPoint from, CDPoint to) {
        return Compare(Distance(from, to), 0, "=", kTolerance);
    };
    // A quadrilateral that is flat neither at the bottom nor at the top does not stand on its
    // sides.
    if (!hasNoLength(corner(kLowestThenLeftmost), corner(kLowestThenRightmost)) &&
        !hasNoLength(corner(kHighestThenLeftmost), corner(kHighestThenRightmost))) {
        return FALSE;
    }
    const auto isUpright = [](CDPoint from, CDPoint to) {
        return ComparePoint(Segment(from, to).GetXyDir(FALSE), CDPoint(0, 1), "=", kTolerance);
    };
    return isUpright(corner(kLeftmostThenLowest), corner(kLeftmostThenHighest)) &&
           isUpright(corner(kRightmostThenLowest), corner(kRightmostThenHighest));
}
