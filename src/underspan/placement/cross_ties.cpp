#include "underspan/geometry/compare.h"
#include "underspan/geometry/intersections.h"
#include "underspan/placement/bar_layout.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

/// How far outside the section the lines of straight ties are anchored.
constexpr double kAnchorClearance = 10;

/// Adds the new points at which a line crosses a contour. Left comes before right and bottom before
/// top, which puts the crossings of a horizontal or vertical line in order.
void AddCrossings(CDPointArray& out, const RoundedRect& contour, CDPoint point, CDPoint direction) {
    const auto add = [&](CDPoint hit) {
        const auto same = [&](CDPoint known) { return AlmostEqual(known, hit); };
        if (std::ranges::none_of(out, same)) out.Add(hit);
    };
    const auto crossCorner = [&](CDPoint centre, double start) {
        CDPoint hits[2];
        const long count =
            GetXyMatchLineAndArc(point, direction, centre, contour.radius, ToRadian(start),
                                 ToRadian(start + 90), hits[0], hits[1]);
        std::for_each_n(hits, count, add);
    };
    const auto crossEdge = [&](RoundedRect::Edge edge) {
        CDPoint hit;
        if (GetXyMatchSegAndLine(edge.from, edge.to, point, direction, hit)) add(hit);
    };

    if (contour.radius > 0) {
        crossCorner(contour.LowerLeft(), 180);
        crossCorner(contour.LowerRight(), 270);
        crossCorner(contour.UpperLeft(), 90);
        crossCorner(contour.UpperRight(), 0);
    }
    if (contour.width > 0) {
        crossEdge(contour.Bottom());
        crossEdge(contour.Top());
    }
    if (contour.height > 0) {
        crossEdge(contour.Left());
        crossEdge(contour.Right());
    }
}

CDPointArray Crossings(const RoundedRect& contour, CDPoint point, CDPoint direction) {
    CDPointArray crossings;
    AddCrossings(crossings, contour, point, direction);
    return crossings;
}

/// How far inside the faces ties end. Covers and radius count whether they are applied or not.
struct TieInset {
    explicit TieInset(const BarShift& shift)
        : cover(CDPoint(shift.m_dCover1, shift.m_dCover2) * (shift.m_bCoverLeft ? 1 : -1)),
          radius(shift.m_bLeftSide ? -shift.m_dRadius : shift.m_dRadius) {}

    CDPoint cover;
    double radius;
};

/// One tie across the section, or one through each wall where the line meets the hole.
void AddStraightTies(CDPointArray& out, const RoundedRect& outer, const RoundedRect& hole,
                     CDPoint point, CDPoint direction) {
    const CDPointArray onOuter = Crossings(outer, point, direction);
    if (onOuter.GetSize() < 2) return;
    const CDPointArray onHole = Crossings(hole, point, direction);
    if (onHole.GetSize() < 2) return AddLine(out, onOuter[0], onOuter[1]);
    AddLine(out, onOuter[0], onHole[0]);
    AddLine(out, onHole[1], onOuter[1]);
}

/// Finds the centre of the hole's corner arc along one axis, and remembers on which side it lies.
struct CornerSide {
    double Locate(double position, double middle, double straight) {
        double corner = middle;
        if (ClearlyGreater(position, corner)) {
            corner += straight / 2;
            positive = true;
        }
        if (ClearlyLess(position, corner)) {
            corner -= straight / 2;
            positive = false;
        }
        return corner;
    }

    bool IsFarther(double a, double b) const { return positive ? a > b : a < b; }

    bool positive;
};

/// Aims ties away from the centres of the hole's corners. A position that is level with the
/// middle of the section takes the side of the one before it.
class RadialAim {
public:
    /// (0, 0) for a position on a square corner.
    CDPoint DirectionAt(CDPoint position, const BarRegion& region) {
        const CDPoint middle = region.Outer().Centre();
        const CDPoint corner(m_x.Locate(position.x, middle.x, region.m_dB2),
                             m_y.Locate(position.y, middle.y, region.m_dH2));
        return AlmostEqual(corner, position) ? CDPoint() : Direction(corner, position);
    }

    /// The one of two crossings that lies on the side last aimed at.
    CDPoint Choose(CDPoint a, CDPoint b) const {
        const bool second =
            AlmostEqual(a.x, b.x) ? m_y.IsFarther(b.y, a.y) : m_x.IsFarther(b.x, a.x);
        return second ? b : a;
    }

private:
    CornerSide m_x{.positive = false};
    CornerSide m_y{.positive = true};
};

}  // namespace

void CRebarPlacing::GetLineXyMatchSegAndShape(CDPoint point, CDPoint direction, CDPointArray& out,
                                              double radius, double width, double height,
                                              BOOL append) const {
    if (!append) out.RemoveAll();
    const RoundedRect given{m_region.m_xyOrigin, width, height, radius};
    AddCrossings(out, given.IsPoint() ? m_region.Outer() : given, point, direction);
}

long CRebarPlacing::GetLineXyCrossTie(CDPointArray& out, double first, long count, double spacing,
                                      BOOL vertical, BOOL append) {
    if (!append) out.RemoveAll();
    if (!HasRegion()) return 0;
    SaveRebar();
    if (m_region.m_nRegionKind != kHollowRegion || !IsUsableCount(count)) return out.GetSize() / 2;

    const auto [cover, radius] = TieInset(m_shift);
    const BarRegion inset = m_region.Grown(-(cover.x + radius), -(cover.y + radius));
    // A section without a hole does not get one from its cover.
    const RoundedRect hole = m_region.Hole().IsPoint() ? RoundedRect() : inset.Hole();

    const CDPoint direction = vertical ? CDPoint(0, 1) : CDPoint(1, 0);
    CDPoint anchor = CDPoint(-m_region.m_dR1, 0) - direction * kAnchorClearance;
    const auto advance = [&](double distance) {
        (vertical ? anchor.x : anchor.y) += distance;
        AddStraightTies(out, inset.Outer(), hole, anchor, direction);
    };
    if (first != 0) advance(first + (vertical ? cover.x : cover.y));
    for (long i = 0; i < count; ++i) advance(spacing);
    return out.GetSize() / 2;
}

long CRebarPlacing::GetLineXyCrossTie(CDPointArray& out, long arcCount, BOOL append) {
    if (!append) out.RemoveAll();
    if (m_region.m_nRegionKind != kHollowRegion) return 0;
    SaveRebar();

    // Dividing the hole moves its bars one cover into the void, so it is widened by two.
    const auto [cover, radius] = TieInset(m_shift);
    CRebarPlacing widened = *this;
    widened.OffsetRebar(radius - 2 * cover.x);
    CVectorArray starts;
    widened.GetXyDivideHollow(starts, arcCount, 0, 0, 0, 0, 0, 0, 0, 0, TRUE, FALSE);

    const BarRegion inset = m_region.Grown(-cover.x - radius);
    // The first tie is aimed in the widened section, and the others in the inset one.
    const BarRegion* section = &widened.m_region;
    RadialAim aim;
    for (const CVector& start : starts) {
        if (section->m_dR2 > 0 && LiesOnEdge(start)) continue;
        const CDPointArray ends = Crossings(inset.Outer(), start, aim.DirectionAt(start, *section));
        AddLine(out, start, ends.GetSize() < 2 ? CDPoint(start) : aim.Choose(ends[0], ends[1]));
        section = &inset;
    }
    return out.GetSize();
}
