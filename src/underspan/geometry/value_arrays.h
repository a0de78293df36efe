/// Arrays of numbers, points and vectors.
#pragma once

#include "underspan/geometry/simple_typed_array.h"
#include "underspan/geometry/vector.h"

/// Points are archived as x and y, vectors as x, y and z, each an 8-byte double.
template <>
struct underspan::ArrayElementForm<CDPoint> {
    static constexpr std::size_t kLeastBytes = 2 * sizeof(double);
    static void Exchange(CArchive& ar, CDPoint& point) { ExchangeField(ar, point); }
};
template <>
struct underspan::ArrayElementForm<CVector> {
    static constexpr std::size_t kLeastBytes = 3 * sizeof(double);
    static void Exchange(CArchive& ar, CVector& vector) { ExchangeField(ar, vector); }
};

class UNDERSPAN_API CLongArray : public CSimpleTypedArray<long> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;
};

class UNDERSPAN_API CDoubleArray : public CSimpleTypedArray<double> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;

    /// Stable. Nothing moves past a NaN.
    void Sort(BOOL ascending);

    /// The index of the largest value, or of the largest magnitude with `byMagnitude`; the last
    /// among equals, and -1 when the array is empty.
    long GetIndexMax(BOOL byMagnitude) const;
};

/// Single points, or lines as consecutive pairs of start and end.
class UNDERSPAN_API CDPointArray : public CSimpleTypedArray<CDPoint> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;

    /// Stable, by x or by y alone. Nothing moves past a NaN.
    void Sort(BOOL byX, BOOL ascending);
};

/// Points in space, or an arc polygon: pairs of start and end whose z hold code and radius.
///
/// The members declared here take z as a coordinate. They read a surface either as a flat polygon,
/// closed from the last point to the first, or as a strip: a triangle on every three consecutive
/// points, which alternate between its two sides.
class UNDERSPAN_API CVectorArray : public CSimpleTypedArray<CVector> {
public:
    using CSimpleTypedArray::CSimpleTypedArray;

    // ---- Changes in place

    /// Turns every point as `CVector::RotateByAxis` does.
    CVectorArray& RotateByAxis(CVector origin, CVector unitAxis, CDPoint angle);
    /// Adds `offset` to every point.
    CVectorArray& Move(CVector offset);
    /// Appends copies of the points of `other`, which may be this array.
    CVectorArray& Append(const CVectorArray& other);
    /// Reverses the order.
    void Reverse();
    /// Reorders the pairs p0 q0 p1 q1 ... of a strip into its outline, p0 p1 ... q1 q0.
    void ConvertLineArrayToPolygon();
    /// Removes, in one pass, the polygon's points that lie exactly in line with their neighbours:
    /// also repeats and the tips of spikes. Two points always remain.
    void RemoveCollinearPoint();

    // ---- Measures

    /// The unit normal about which the polygon runs counter-clockwise, taken at `corner` or, if
    /// that is straight, at the first that is not. Zero for fewer than three points or a line.
    CVector GetNormal(long corner) const;
    /// The polygon's area; 0 for fewer than three points. Unless `absolute`, it is negative for a
    /// level polygon that runs clockwise in plan, and for any other that runs against the turn of
    /// its first three points.
    double GetArea(BOOL absolute) const;
    /// The area of the polygon or strip. `centroid` is written unless the area is 0.
    double GetAreaAndCenter(CVector& centroid, BOOL isPolygon) const;
    /// Whether all corners that are not straight turn one way; FALSE for fewer than three points.
    BOOL IsConvex() const;
    /// The mean of the points; zero when there are none.
    CVector GetXyzMean() const;

    // ---- Points and segments against the polygon
    //
    // A zero `unitNormal` stands for `GetNormal(0)`; with the opposite one, the interior is empty.
    // The boundary is `tolerance` wide. Where it is excluded, an edge also takes the points that
    // see its ends within `tolerance` radians of a half turn apart.
    // Fewer than three points give FALSE and write nothing.

    /// Writes the foot of `point` on the polygon's plane, and tells whether that lies inside.
    BOOL IsXyzInPolygon(const CVector& point, CVector& foot, const CVector& unitNormal,
                        BOOL excludeBoundary, double tolerance) const;
    /// Whether the segment passes through the polygon. One that ends on its plane does not.
    BOOL IsMatchSegAndPolygon(const CVector& start, const CVector& end, const CVector& unitNormal,
                              BOOL excludeBoundary, double tolerance) const;
    /// The same for the segment or its whole line. `meeting` is written whenever that passes
    /// through the plane, inside the polygon or not.
    BOOL GetXyzMatchSegAndPolygon(CVector& meeting, const CVector& start, const CVector& end,
                                  BOOL isSegment, const CVector& unitNormal, BOOL excludeBoundary,
                                  double tolerance) const;
    /// The tolerant form. The first edge passed within `tolerance` gives `meeting` and TRUE, even
    /// with `excludeBoundary`. With a slack of `tolerance`, at most 0.1, a segment reaches the
    /// plane when the product of its ends' heights is within the slack, and ends whose heights
    /// differ by less than the slack give FALSE.
    BOOL GetXyzMatchSegAndPolygonEx(CVector& meeting, const CVector& start, const CVector& end,
                                    BOOL isSegment, const CVector& unitNormal, BOOL excludeBoundary,
                                    double tolerance) const;

    // ---- Shortest distances
    //
    // 0 means a touch, or that this surface has fewer than three points. A strip whose boundary is
    // walked needs an even count: an odd one raises `CInvalidArgException`.

    /// The neighbour of a point on the strip's boundary, which runs forward 0, 1, 3, 5 ... 4, 2.
    long GetIdxNextOfStrip(long index, BOOL forward) const;
    /// From a point to the polygon, interior included.
    double GetDistXyzAndPolygon(const CVector& point, const CVector& unitNormal) const;
    /// From a segment to the polygon.
    double GetDistSegAndPolygon(const CVector& start, const CVector& end,
                                const CVector& unitNormal) const;
    /// From a point to the strip.
    double GetDistXyzAndStrip(const CVector& point) const;
    /// From the polygon to the boundary of `other`; -1 when that is empty.
    double GetDistPolygonAndEdges(const CVectorArray& other, BOOL otherIsPolygon) const;
    /// The same from the strip; -1 also when it has no triangle.
    double GetDistStripAndEdges(const CVectorArray& other, BOOL otherIsPolygon) const;
    /// The least from either surface to the other's boundary, which for flat surfaces is the
    /// distance between them. 0 when either has fewer than three points.
    double GetDistArea(const CVectorArray& other, BOOL isPolygon, BOOL otherIsPolygon) const;
};

namespace underspan {

/// Sorts a random-access range stably by the number `key` gives. A NaN key orders with nothing, so
/// its element stays in place and the runs between such elements are sorted on their own.
template <class Range, class Key>
void StableSortBy(Range& range, Key key, bool ascending = true) {
    const auto precedes = [&](const auto& a, const auto& b) {
        return ascending ? key(a) < key(b) : key(b) < key(a);
    };
    const auto isUnordered = [&](const auto& element) { return std::isnan(key(element)); };
    const auto last = std::end(range);
    for (auto run = std::begin(range); run != last;) {
        const auto runEnd = std::find_if(run, last, isUnordered);
        std::stable_sort(run, runEnd, precedes);
        run = std::find_if_not(runEnd, last, isUnordered);
    }
}

}  // namespace underspan
