// Clipping outlines by areas, arc polygons and circles, and hatching areas.
#include <functional>
#include <optional>

#include "underspan/geometry/compare.h"
#include "underspan/placement/bar_clipper.h"
#include "underspan/placement/element_pieces.h"
#include "underspan/placement/line_array.h"
#include "underspan/placement/outline_clipper.h"
#include "underspan/placement/prepared_area.h"
#include "underspan/placement/rebar_placing.h"
#include "underspan/platform/numeric.h"
#include "underspan/sibling_inline/routamo/line_info.h"

using namespace underspan;

namespace {

/// What a clipper keeps of one element; valid until it is asked about the next.
using Kept = std::span<const KeptStretch>;

/// Clips one element after another by a circle, whose boundary counts as outside.
class CircleClipper {
public:
    CircleClipper(const CLineInfoApp* road, CDPoint centre, double radius, bool keepInside)
        : m_road(road), m_centre(centre), m_radius(radius), m_keepInside(keepInside) {}

    // The circle cuts the element at its crossings, so each stretch between two cuts lies on one
    // side and its midpoint can decide for all of it. An element along the alignment takes the
    // course route only when a road is given; without one it is cut like the others.
    Kept KeptOf(const CTwinVector& element) {
        m_splitter.Begin(element.m_v1, element.m_v2);
        if (CodeOf(element) == kAlongAlignment && m_road) return KeptOfCourse(element);
        for (const CDPoint hit : m_splitter.MeetCircle(m_centre, m_radius)) m_splitter.CutAt(hit);
        return m_splitter.Keep([&](CDPoint midpoint) { return Keeps(midpoint); });
    }

private:
    // A point at distance 10 from the centre of a circle of radius 10 is not clearly less, so it
    // is dropped when keeping the inside and kept when keeping the outside.
    bool Keeps(CDPoint point) const {
        return ClearlyLess(Distance(point, m_centre), m_radius) == m_keepInside;
    }

    /// The element is only the chord of its course, so cuts and midpoints come from the course.
    Kept KeptOfCourse(const CTwinVector& element) {
        CTwinVectorArray course;
        course.AddFromLineInfo(m_road, StartOf(element), EndOf(element),
                               m_road->GetDisMatchVerticalByXy(element.m_v1) < 0, 0);

        // A second splitter finds the hits leg by leg, while the cuts go to m_splitter, which
        // still holds the element itself.
        Splitter alongCourse;
        for (const CTwinVector& leg : course) {
            alongCourse.Begin(leg.m_v1, leg.m_v2);
            for (const CDPoint hit : alongCourse.MeetCircle(m_centre, m_radius)) {
                if (leg.IsXyOnTv(&hit, kTolerance)) m_splitter.CutAt(hit);
            }
        }
        // Each midpoint is moved to the nearest point of the course before the test, since the
        // chord may lie inside the circle where the course lies outside. An empty course hands the
        // midpoint back unchanged.
        return m_splitter.Keep([&](CDPoint midpoint) {
            long leg = -1;
            return Keeps(CRebarPlacing::GetXyOnTvArrMinDistTvArrAndXy(course, midpoint, leg));
        });
    }

    const CLineInfoApp* m_road;
    CDPoint m_centre;
    double m_radius;
    bool m_keepInside;
    Splitter m_splitter;
};

/// Whether a straight element lies wholly to one side of `extent`.
bool IsClearOf(const CDRect& extent, const CTwinVector& element) {
    const auto [left, right] = std::minmax(element.m_v1.x, element.m_v2.x);
    const auto [bottom, top] = std::minmax(element.m_v1.y, element.m_v2.y);
    // Only straight elements can be ruled out by the box of their ends, because an arc may bulge
    // past it. With an extent from x 0 to 10, an element from x 12 to 15 is clear, while one
    // starting at x 10 touches the edge and is not.
    return IsStraight(element) &&
           (ClearlyLess(right, extent.left) || ClearlyGreater(left, extent.right) ||
            ClearlyLess(top, extent.bottom) || ClearlyGreater(bottom, extent.top));
}

/// False when there are too few elements to enclose anything.
bool ChainArea(CTwinVectorArray& area) {
    if (area.GetSize() < 2) return false;
    // Where loose elements make several runs, a second pass may order them differently.
    area.Sort(kChainTolerance, FALSE);
    area.Sort(kChainTolerance, FALSE);
    return true;
}

// Needs a chained area with at least one element, since it joins the end of the last to the start
// of the first.
void CloseIfOpen(CTwinVectorArray& area) {
    const CDPoint start = StartOf(area[0]);
    const CDPoint end = EndOf(area[area.GetUpperBound()]);
    if (!AlmostEqual(start, end)) area.Add(Segment(end, start));
}

std::optional<ArcPiece> AsCircle(const CTwinVectorArray& area) {
    PolygonPieces pieces;
    for (const CTwinVector& element : area) {
        if (element.GetLength(FALSE) != 0) pieces.push_back({element.m_v1, element.m_v2});
    }
    return CommonCircle(pieces);
}

/// Clips one element after another by an area, whose boundary counts as inside.
class AreaClipper {
public:
    // The area is held by reference and prepared here once, so any chaining or closing has to come
    // first, and the area must outlive the clipper.
    AreaClipper(const CLineInfoApp* road, const CTwinVectorArray& area, bool keepInside)
        : m_area(area),
          m_extent(area.GetRect()),
          m_prepared(area),
          m_road(road),
          m_keepInside(keepInside) {
        if (const auto circle = AsCircle(area)) {
            m_circle.emplace(road, circle->centre, circle->radius, keepInside);
        }
    }

    bool IsCircle() const { return m_circle.has_value(); }

    // The first test that applies answers. An element clear of the extent is dropped or kept
    // whole, a circular area hands over to CircleClipper with its own boundary rule, and an arc of
    // the boundary is kept whole whichever side is wanted.
    Kept KeptOf(const CTwinVector& element) {
        if (IsClearOf(m_extent, element)) return m_keepInside ? Kept() : Whole(element);
        if (m_circle) return m_circle->KeptOf(element);
        if (IsArcOfBoundary(element)) return Whole(element);

        m_splitter.Begin(element.m_v1, element.m_v2);
        bool metInside = false;
        const Kept kept = m_prepared.Clip(m_splitter, m_keepInside, metInside, m_road);
        return kept.empty() && m_keepInside ? CornerTouch(element) : kept;
    }

private:
    bool Holds(CDPoint point) const { return m_prepared.Locate(point) != Location::kOutside; }

    /// Such an arc stays on either side, so that a union does not lose it.
    bool IsArcOfBoundary(const CTwinVector& element) const {
        return IsArc(element) && !AlmostEqual(StartOf(element), EndOf(element)) &&
               std::ranges::any_of(
                   m_area, [&](const CTwinVector& edge) { return Coincide(element, edge); });
    }

    // The stretch is stored in m_unsplit because the returned span only views it; the next result
    // stored there overwrites it.
    Kept Whole(const CTwinVector& element) {
        return m_unsplit = {{StartOf(element), EndOf(element)}};
    }

    /// An element that passes a corner from outside leaves a point for each of its two edges.
    Kept CornerTouch(const CTwinVector& element) {
        const std::vector<CDPoint> hits =
            m_prepared.Hits(element.m_v1, element.m_v2, false, m_road);
        // Two edges sharing a corner each report it. Passing a square from 0 to 10 along (5,15) to
        // (15,5) gives (10,10) twice, both ends lie outside, and two zero-length stretches at
        // (10,10) come back. Any other number of hits, or two separate ones, gives nothing.
        if (hits.size() != 2 || !AlmostEqual(hits[0], hits[1])) return {};
        if (Holds(element.m_v1) || Holds(element.m_v2)) return {};
        return m_unsplit = {{hits[0], hits[0]}, {hits[1], hits[1]}};
    }

    const CTwinVectorArray& m_area;
    CDRect m_extent;
    PreparedArea m_prepared;
    const CLineInfoApp* m_road;
    bool m_keepInside;
    std::optional<CircleClipper> m_circle;
    Splitter m_splitter;
    std::vector<KeptStretch> m_unsplit;
};

/// Level lines across `extent` and a little beyond it, from one spacing above its bottom.
CTwinVectorArray LevelLines(const CDRect& extent, double spacing) {
    constexpr double kLargestSize = 1e10;
    constexpr double kOverhang = 10;
    const double height = std::abs(extent.Height());
    // Written as a negated condition so that a NaN spacing or height is refused too, along with a
    // zero or negative spacing.
    if (!(0 < spacing && spacing <= kLargestSize && height <= kLargestSize)) return {};
    if (height / spacing > kMaxCount) return {};

    CTwinVectorArray lines;
    for (double y = extent.bottom + spacing; y < extent.top; y += spacing) {
        // Far from the origin a small spacing is lost in rounding, as 1e16 + 0.5 gives 1e16 again,
        // and the loop would never end. No lines at all are returned then.
        if (y + spacing == y) return {};
        lines.Add(Segment({extent.left - kOverhang, y}, {extent.right + kOverhang, y}));
    }
    return lines;
}

}  // namespace

class OutlineClipper::Area : public AreaClipper {
public:
    using AreaClipper::AreaClipper;
};

OutlineClipper::OutlineClipper(const CLineInfoApp* road, CTwinVectorArray& area) {
    // The area is chained before Area prepares it. With fewer than two elements m_area stays null,
    // and KeptOf returns an empty span for every element.
    if (ChainArea(area)) m_area = std::make_unique<Area>(road, area, true);
}

// Defined here because unique_ptr needs the complete Area to delete it.
OutlineClipper::~OutlineClipper() = default;

std::span<const KeptStretch> OutlineClipper::KeptOf(const CTwinVector& element) {
    return m_area ? m_area->KeptOf(element) : std::span<const KeptStretch>();
}

void OutlineClipper::AddPieces(const CTwinVector& element, CTwinVectorArray& pieces) {
    for (const KeptStretch& stretch : KeptOf(element)) {
        ShrinkTo(pieces[pieces.Add(element)], stretch.from, stretch.to);
    }
}

BOOL CRebarPlacing::CheckXyByTvArrayArea(CDPoint point, const CTwinVectorArray& area, BOOL inside) {
    return PreparedArea(area).Passes(point, inside);
}

// The one member of an outline that needs the engine lives here, so that includes run one way.
BOOL CTwinVectorArray::IsSelect(CDPoint point, BOOL testOnly, BOOL set) {
    const BOOL inside = CRebarPlacing::CheckXyByTvArrayArea(point, *this, TRUE);
    if (!testOnly) (set ? m_bSelOutLine1 : m_bSelOutLine0) = inside;
    return inside;
}

void CRebarPlacing::GetTvArrayByCrossTvArrayArea(CTwinVectorArray& outline, CTwinVectorArray& area,
                                                 BOOL keepInside, BOOL removeCrossing,
                                                 BOOL removeOverlaps) const {
    if (removeCrossing) {
        // The removals see the area as it was passed in, before ChainArea reorders it below.
        const PreparedArea prepared(area);
        outline.RemoveIf([&](const CTwinVector& element) {
            return !prepared.Hits(element.m_v1, element.m_v2, true, m_pLineInfo).empty();
        });
    }
    if (removeOverlaps) {
        ReplaceEach(outline, [&](const CTwinVector& element, CTwinVectorArray& pieces) {
            CTwinVectorArray unshared{element};
            CheckOverlapTvByTvArrArea(unshared, area, FALSE, FALSE, FALSE, kTolerance);
            pieces.AddAll(unshared);
        });
    }

    const CDRect extent = area.GetRect();
    const auto isClear = [&](const CTwinVector& element) { return IsClearOf(extent, element); };
    // An empty outline counts as clear, and the short circuit then leaves the area unsorted.
    // Nothing lies inside in either case, so keeping the inside empties the outline and keeping
    // the outside changes nothing more.
    if (std::ranges::all_of(outline, isClear) || !ChainArea(area)) {
        if (keepInside) outline.RemoveAll();
        return;
    }
    AreaClipper clipper(m_pLineInfo, area, keepInside);
    CutDownEach(outline, std::bind_front(&AreaClipper::KeptOf, &clipper));
}

BOOL CRebarPlacing::GetTvByCrossTvArrArea(CTwinVectorArray& one, CTwinVectorArray& area,
                                          BOOL keepInside, BOOL, BOOL close, CDRect extent) const {
    if (one.IsEmpty()) return FALSE;
    // A default CDRect means that the caller gave no extent. Only the first element is tested.
    const bool clear = IsClearOf(extent == CDRect() ? area.GetRect() : extent, one[0]);
    if (clear || !ChainArea(area)) {
        if (keepInside) one.RemoveAll();
        return clear;
    }
    // The closing edge must be in place before the clipper prepares the area.
    if (close) CloseIfOpen(area);

    AreaClipper clipper(m_pLineInfo, area, keepInside);
    // Elements after the first are dropped unless the area is a circle, in which case each of them
    // is clipped.
    if (!clipper.IsCircle()) one.SetSize(1);
    CutDownEach(one, std::bind_front(&AreaClipper::KeptOf, &clipper));
    return TRUE;
}

// The area lists its edges as pairs of start and end points, as CuttingHorRange builds them, so
// each corner appears twice.
void CRebarPlacing::GetTvArrayByCrossVectorArrayArea(CTwinVectorArray& outline, CVectorArray& area,
                                                     BOOL keepInside) {
    if (outline.IsEmpty()) return;
    BarClipper clipper(area, keepInside, true);
    ReplaceEach(outline, [&](const CTwinVector& element, CTwinVectorArray& pieces) {
        clipper.AddPieces(element, pieces);
    });
}

// The element is taken by value, so it survives the replacement of pieces even when it comes from
// that array.
void CRebarPlacing::GetTvByCircleArea(CTwinVector element, CTwinVectorArray& pieces, CDPoint centre,
                                      double radius, BOOL keepInside) const {
    ReplaceElements(pieces, {element});
    GetTvArrayByCircleArea(pieces, centre, radius, keepInside);
}

void CRebarPlacing::GetTvArrayByCircleArea(CTwinVectorArray& outline, CDPoint centre, double radius,
                                           BOOL keepInside) const {
    CircleClipper clipper(m_pLineInfo, centre, radius, keepInside);
    CutDownEach(outline, std::bind_front(&CircleClipper::KeptOf, &clipper));
}

// Turning the frame by -degrees makes the hatch direction level; lines are laid across its new
// extent, turned back about the same origin and clipped to the area, which may be chained in
// place. For a square of side 100 at 45 degrees the turned extent is about 141 high, so a spacing
// of 50 gives two lines.
void CRebarPlacing::GetTvArrayHatch(CTwinVectorArray& area, CTwinVectorArray& hatch, double spacing,
                                    double degrees) const {
    CTwinVectorArray frame;
    frame.SetFromRect(area.GetRect());
    RotateTvArr(frame, {}, -degrees);
    ReplaceElements(hatch, LevelLines(frame.GetRect(), spacing));
    RotateTvArr(hatch, {}, degrees);
    GetTvArrayByCrossTvArrayArea(hatch, area, TRUE, FALSE, FALSE);
}
