// Normal, area, centroid and convexity of surfaces in space.
#include "underspan/base_extras/geometry/polygon_3d.h"

#include <numeric>

#include "underspan/base_extras/geometry/predicates.h"
#include "underspan/geometry/value_arrays.h"

using namespace underspan;

namespace {

/// The sine up to which a corner is straight, and so says nothing of the polygon's plane.
constexpr double kStraightSine = 1e-9;

struct Corner {
    /// Zero when straight.
    CVector Normal() const { return CommonNormal(incoming, outgoing, kStraightSine); }

    CVector incoming, outgoing;
};

/// A repeated point makes its whole turn at its first occurrence, and is straight at the others.
Corner CornerAt(const CVectorArray& polygon, long index) {
    const long count = polygon.GetSize();
    const CVector& point = polygon.ElementAt(index);
    Corner corner{point - polygon[(index + count - 1) % count], {}};
    if (corner.incoming.IsZero()) return corner;
    for (long step = 1; step < count && corner.outgoing.IsZero(); ++step) {
        corner.outgoing = polygon[(index + step) % count] - point;
    }
    return corner;
}

/// In radians: 2π for a simple polygon that runs counter-clockwise about `normal`.
double TotalTurn(const CVectorArray& polygon, const CVector& normal) {
    double total = 0;
    for (long i = 0; i < polygon.GetSize(); ++i) {
        const Corner corner = CornerAt(polygon, i);
        total += SignedAngle(corner.incoming, corner.outgoing, normal);
    }
    return total;
}

/// Square to the triangle by the right-hand rule, and as long as its area.
CVector AreaVector(const CVector& first, const CVector& second, const CVector& third) {
    return (second - first).GetCrossProduct(third - first) / 2;
}

}  // namespace

CVector CVectorArray::GetNormal(long corner) const {
    if (GetSize() < 3) return {};
    CVector normal = CornerAt(*this, corner).Normal();
    for (long i = 0; i < GetSize() && normal.IsZero(); ++i) normal = CornerAt(*this, i).Normal();
    // The corner may have been a reflex one.
    return TotalTurn(*this, normal) < 0 ? -normal : normal;
}

void CVectorArray::RemoveCollinearPoint() {
    for (long i = 0; i < GetSize() && GetSize() >= 3;) {
        const long count = GetSize();
        const CVector incoming = GetAt(i) - GetAt((i + count - 1) % count);
        const CVector outgoing = GetAt((i + 1) % count) - GetAt(i);
        if (incoming.GetCrossProduct(outgoing).IsZero()) {
            RemoveAt(i);
        } else {
            ++i;
        }
    }
}

double CVectorArray::GetArea(BOOL absolute) const {
    if (GetSize() < 3) return 0;
    const CVector& first = ElementAt(0);
    CVector total;
    for (long i = 2; i < GetSize(); ++i) total += AreaVector(first, GetAt(i - 1), GetAt(i));

    CVector normal = CommonNormal(GetAt(1) - first, GetAt(2) - first, kStraightSine);
    if (normal.IsZero()) normal = GetNormal(0);
    const bool isLevel = normal.x == 0 && normal.y == 0;
    const double area = isLevel ? total.z : total.GetDot(normal);
    return absolute ? std::abs(area) : area;
}

double CVectorArray::GetAreaAndCenter(CVector& centroid, BOOL isPolygon) const {
    const CVector normal = isPolygon ? GetNormal(0) : CVector();
    double total = 0;
    CVector moment;
    for (long i = 2; i < GetSize(); ++i) {
        // A polygon is a fan about its first point, whose backward triangles subtract.
        const CVector& apex = ElementAt(isPolygon ? 0 : i - 2);
        const CVector areaVector = AreaVector(apex, GetAt(i - 1), GetAt(i));
        const bool adds = !isPolygon || areaVector.GetDot(normal) > 0;
        const double area = adds ? areaVector.GetLength() : -areaVector.GetLength();
        total += area;
        moment += (apex + GetAt(i - 1) + GetAt(i)) / 3 * area;
    }
    if (total != 0) centroid = moment / total;
    return total;
}

BOOL CVectorArray::IsConvex() const {
    if (GetSize() < 3) return FALSE;
    CVector lastTurn;
    for (long i = 0; i < GetSize(); ++i) {
        const CVector turn = CornerAt(*this, i).Normal();
        if (turn.GetDot(lastTurn) < 0) return FALSE;
        if (!turn.IsZero()) lastTurn = turn;
    }
    return TRUE;
}

CVector CVectorArray::GetXyzMean() const {
    return IsEmpty() ? CVector() : std::accumulate(begin(), end(), CVector()) / GetSize();
}

CVector GetXyzNormal(const CVector& first, const CVector& second, const CVector& third,
                     BOOL counterClockwise) {
    const CVector normal = CVectorArray{first, second, third}.GetNormal(0);
    return counterClockwise ? normal : -normal;
}

double GetXyzPolygonArea(long count, const CVector* corners) {
    CVectorArray polygon;
    for (long i = 0; i < count; ++i) polygon.Add(corners[i]);
    return polygon.GetArea(TRUE);
}
