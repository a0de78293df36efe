#include <unordered_set>
#include <vector>

#include "underspan/geometry/angles.h"
#include "underspan/geometry/compare.h"
#include "underspan/geometry/near_points.h"
#include "underspan/outline/element.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/polygon_piece.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

// The modes of RotateXy that change one coordinate, and the sort keys of RemoveSamePoint.
constexpr long kKeepX = 0;
constexpr long kKeepY = 1;
constexpr long kSortByX = 0;
constexpr long kSortByY = 1;

/// A coordinate, signed so that it grows towards one side.
using Reach = double (*)(CDPoint);
constexpr Reach kRight = [](CDPoint point) { return point.x; };
constexpr Reach kLeft = [](CDPoint point) { return -point.x; };
constexpr Reach kUp = [](CDPoint point) { return point.y; };
constexpr Reach kDown = [](CDPoint point) { return -point.y; };

struct Extreme {
    DWORD code;
    Reach first;
    Reach amongEquals;
};

constexpr Extreme kExtremes[] = {
    {1, kRight, kUp},  {2, kLeft, kUp},  {4, kLeft, kDown},  {8, kRight, kDown},
    {16, kUp, kRight}, {32, kUp, kLeft}, {64, kDown, kLeft}, {128, kDown, kRight},
};

CDPoint FindExtreme(const CDPointArray& points, const Extreme& extreme) {
    // Ties are measured against the point that opened the lead, so that they cannot creep.
    double lead = extreme.first(points[0]);
    CDPoint best = points[0];
    for (const CDPoint& point : points) {
        const double reach = extreme.first(point);
        if (ClearlyGreater(reach, lead)) {
            lead = reach;
            best = point;
        } else if (AlmostEqual(reach, lead) &&
                   ClearlyGreater(extreme.amongEquals(point), extreme.amongEquals(best))) {
            best = point;
        }
    }
    return best;
}

void KeepOneOfEachRun(auto& array) {
    array.SetSize(std::unique(array.begin(), array.end()) - array.begin());
}

/// Removes each point that lies within `tolerance` of one kept before it.
void KeepFirstOfEach(CDPointArray& points, double tolerance) {
    NearPoints kept(tolerance);
    long index = 0;
    points.RemoveIf([&](CDPoint point) {
        if (kept.FindFirst(point) >= 0) return true;
        kept.Remember(point, index++);
        return false;
    });
}

/// Removes each point whose coordinate `key` equals, exactly, that of one kept before it.
void KeepFirstOfEachValue(CDPointArray& points, double CDPoint::*key) {
    std::unordered_set<double> kept;
    points.RemoveIf([&](CDPoint point) {
        const double value = point.*key;
        if (std::isnan(value)) return false;  // equal to nothing, not even itself
        // Adding 0 turns -0 into 0, which compares equal to it.
        return !kept.insert(value + 0.0).second;
    });
}

std::vector<double> LengthsOf(const CDPointArray& lines) {
    std::vector<double> lengths;
    ForEachLine(lines, [&](CDPoint from, CDPoint to) { lengths.push_back(Distance(from, to)); });
    return lengths;
}

}  // namespace

void CRebarPlacing::CopyPointArray(const CDPointArray& source, CDPointArray& target, BOOL append) {
    Deliver(source, target, append);
}

void CRebarPlacing::ConvertPolyLineToEachLine(CDPointArray& points) {
    if (points.GetSize() < 3) return;
    CDPointArray lines;
    for (int i = 1; i < points.GetSize(); ++i) AddLine(lines, points[i - 1], points[i]);
    points = std::move(lines);
}

void CRebarPlacing::ConvertEachLineToPolyLine(CDPointArray& lines) {
    if (lines.GetSize() < 2) return;
    CDPointArray points{lines[0]};
    ForEachLine(lines, [&](CDPoint, CDPoint to) { points.Add(to); });
    lines = std::move(points);
}

void CRebarPlacing::MakePointArrayToLineArray(const CDPointArray& points, CDPointArray& lines,
                                              CDPoint direction, double length, BOOL append) {
    CDPointArray made;
    for (const CDPoint& point : points) AddLine(made, point, point + direction * length);
    Deliver(std::move(made), lines, append);
}

void CRebarPlacing::MakePointArrayToLineArray(const CDPointArray& points, CDPointArray& lines,
                                              double angle, double length, BOOL append) {
    MakePointArrayToLineArray(points, lines, ToDPointFromDegree(angle), length, append);
}

void CRebarPlacing::MakePointArrayToLineArray(const CDPointArray& points, CTwinVectorArray& lines,
                                              CDPoint direction, double length, BOOL append) {
    if (!append) lines.RemoveAll();
    for (const CDPoint& point : points) lines.Add(Segment(point, point + direction * length));
}

void CRebarPlacing::MoveRebar(CDPointArray& points, CDPoint offset) {
    for (CDPoint& point : points) point += offset;
}

void CRebarPlacing::MoveRebar(CVectorArray& vectors, CVector offset) {
    for (CVector& vector : vectors) vector += offset;
}

void CRebarPlacing::RotateXy(CDPoint& point, CDPoint centre, double angle, long mode) {
    const auto [cosine, sine] = ToDPointFromDegree(angle);
    const CDPoint arm = point - centre;
    if (mode != kKeepX) point.x = centre.x + cosine * arm.x - sine * arm.y;
    if (mode != kKeepY) point.y = centre.y + sine * arm.x + cosine * arm.y;
}

void CRebarPlacing::RotateRebar(CDPointArray& points, CDPoint centre, double angle, long mode) {
    for (CDPoint& point : points) RotateXy(point, centre, angle, mode);
}

void CRebarPlacing::Mirror(CDPointArray& points, CDPoint base, BOOL inX) {
    const auto coordinate = inX ? &CDPoint::x : &CDPoint::y;
    for (CDPoint& point : points) point.*coordinate = base.*coordinate - point.*coordinate;
}

void CRebarPlacing::ReverseRebar(CDPointArray& points) { std::ranges::reverse(points); }

void CRebarPlacing::ReverseRebar(CVectorArray& vectors) { std::ranges::reverse(vectors); }

void CRebarPlacing::ReverseRebar(CTwinVectorArray& outline) {
    std::ranges::reverse(outline);
    for (CTwinVector& element : outline) {
        std::swap<CDPoint>(element.m_v1, element.m_v2);
        // Unlike in ReverseElement, a code that is a hair off ±1 still makes an arc.
        if (AlmostEqual(std::abs(CodeOf(element)), kArcCentreRight)) {
            element.m_v1.z = -element.m_v1.z;
            element.m_v2.z = -element.m_v2.z;
        }
    }
}

void CRebarPlacing::RemoveContinueSamePoint(CDPointArray& points) { KeepOneOfEachRun(points); }

void CRebarPlacing::RemoveContinueSamePoint(CVectorArray& vectors) { KeepOneOfEachRun(vectors); }

void CRebarPlacing::RemoveSamePoint(CDPointArray& points, BOOL useTolerance, double tolerance,
                                    long sortKey, BOOL ascending) {
    if (sortKey == kSortByX || sortKey == kSortByY) points.Sort(sortKey == kSortByX, ascending);
    const double within = useTolerance ? tolerance : 0;
    KeepFirstOfEach(points, within);
}

void CRebarPlacing::RemoveMinLengthLine(CDPointArray& lines, double minLength) {
    CDPointArray kept;
    ForEachLine(lines, [&](CDPoint from, CDPoint to) {
        if (!(Distance(from, to) <= minLength)) AddLine(kept, from, to);
    });
    if (lines.GetSize() % 2 != 0) kept.Add(lines[lines.GetUpperBound()]);
    lines = std::move(kept);
}

double CRebarPlacing::GetMaxLength(const CDPointArray& lines) {
    return lines.GetSize() < 2 ? 0 : std::ranges::max(LengthsOf(lines));
}

double CRebarPlacing::GetMinLength(const CDPointArray& lines) {
    return lines.GetSize() < 2 ? 0 : std::ranges::min(LengthsOf(lines));
}

CDPoint CRebarPlacing::GetXyEdgePoint(const CDPointArray& points, DWORD code) {
    const Extreme* extreme = std::ranges::find(kExtremes, code, &Extreme::code);
    if (points.GetSize() == 0 || extreme == std::end(kExtremes)) return {};
    return FindExtreme(points, *extreme);
}

long CRebarPlacing::GetArrayNearestPoint(CDPointArray source, CDPointArray& result, CDPoint base,
                                         long count, BOOL append) {
    SortXyArrByNear(source, base);
    source.SetSize(std::clamp<long>(count, 0, source.GetSize()));
    Deliver(std::move(source), result, append);
    return result.GetSize();
}

void CRebarPlacing::SortXyArrByNear(CDPointArray& points, CDPoint base) {
    StableSortBy(points, [&](CDPoint point) { return Distance(base, point); });
}

void CRebarPlacing::GetXyAlonePoint(const CDPointArray& source, CDPointArray& result, BOOL byX,
                                    CDPoint base, DWORD quadrants, BOOL zeroOther) {
    const auto key = byX ? &CDPoint::x : &CDPoint::y;
    const auto other = byX ? &CDPoint::y : &CDPoint::x;

    result = source;
    result.RemoveIf([&](CDPoint point) { return !IsIncludeArea(point, base, quadrants); });
    KeepFirstOfEachValue(result, key);
    result.Sort(byX, TRUE);
    if (!zeroOther) return;
    for (CDPoint& point : result) point.*other = 0;
}

CDPoint CRebarPlacing::GetXyMidOfMostSameDist(CDPointArray& lines) {
    if (lines.GetSize() < 2) return {};
    DropUnpairedPoint(lines);

    // Only the first line of a length sees all of its equals from where it stands.
    const std::vector<double> lengths = LengthsOf(lines);
    std::ptrdiff_t best = 0;
    std::ptrdiff_t bestCount = 1;
    for (auto length = lengths.begin(); length != lengths.end(); ++length) {
        const std::ptrdiff_t count = std::count(length, lengths.end(), *length);
        if (count < bestCount) continue;
        best = length - lengths.begin();
        bestCount = count;
    }
    return Midpoint(lines[2 * best], lines[2 * best + 1]);
}

void CRebarPlacing::MakeStandardLine(CDPointArray& points) {
    if (points.GetSize() < 2) return;
    points.SetSize(2);
    CDPoint& from = points[0];
    CDPoint& to = points[1];
    if (!IsInStandardOrder(from, to)) Swap(from, to);
}

BOOL CRebarPlacing::IsParallel(CDPoint direction1, CDPoint direction2, double toleranceDegrees) {
    return AreParallelDirections(direction1, direction2, toleranceDegrees);
}

double CRebarPlacing::GetAngleByWidthAndHeight(double width, double height) {
    return ToDegree(std::atan(width / height));
}
