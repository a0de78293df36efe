// Extents, lengths and points of an outline.
#include <functional>

#include "underspan/geometry/arcs.h"
#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector_array.h"

using namespace underspan;

namespace {

CDRect Extent(const CTwinVector& element) {
    CDRect box(element.GetXyLeft().x, element.GetXyTop().y, element.GetXyRight().x,
               element.GetXyBottom().y);
    if (!IsArc(element)) return box;

    const double radius = RadiusOf(element);
    const CDPoint centre =
        ArcCentre(element.m_v1, element.m_v2, radius, CodeOf(element) == kArcCentreLeft);
    const DegreeSpan span =
        ArcSpan(centre, element.m_v1, element.m_v2, SignedRadiusOf(element) < 0);
    if (span.Contains(0)) box.right = centre.x + radius;
    if (span.Contains(90)) box.top = centre.y + radius;
    if (span.Contains(180)) box.left = centre.x - radius;
    if (span.Contains(270)) box.bottom = centre.y - radius;
    return box;
}

CDRect Enclosing(const CDRect& a, const CDRect& b) {
    return {std::min(a.left, b.left), std::max(a.top, b.top), std::max(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

/// Among the end that `pick` gives of each element, the first that lies farthest along an axis.
CDPoint FarthestEnd(const CTwinVectorArray& outline, CDPoint (CTwinVector::*pick)() const,
                    double CDPoint::*axis, auto isBeyond) {
    if (outline.IsEmpty()) return {};
    CDPoint farthest = std::invoke(pick, outline.ElementAt(0));
    for (const CTwinVector& element : outline) {
        const CDPoint candidate = std::invoke(pick, element);
        if (isBeyond(candidate.*axis, farthest.*axis)) farthest = candidate;
    }
    return farthest;
}

CTwinVectorArray ListedOrAll(const CTwinVectorArray& outline, CStringArray& names,
                             BOOL consumeNames) {
    if (names.IsEmpty()) return outline;
    CTwinVectorArray listed;
    outline.GetTvArrByInfo(names, listed, consumeNames);
    return listed;
}

/// The least and the greatest element length.
std::ranges::min_max_result<double> LengthRange(CTwinVectorArray& outline) {
    if (outline.IsEmpty()) return {0, 0};
    std::vector<double> lengths;
    for (CTwinVector& element : outline) {
        lengths.push_back(element.GetLengthLine(FALSE, outline.m_pLineInfo));
    }
    return std::ranges::minmax(lengths);
}

}  // namespace

CDRect CTwinVectorArray::GetRect() const {
    if (IsEmpty()) return {};
    CDRect box = Extent(ElementAt(0));
    for (int i = 1; i < GetSize(); ++i) box = Enclosing(box, Extent(ElementAt(i)));
    return box;
}

CDPoint CTwinVectorArray::GetXyCenter() const { return GetRect().GetCenter(); }

CDPoint CTwinVectorArray::GetXyTop() const {
    return FarthestEnd(*this, &CTwinVector::GetXyTop, &CDPoint::y, std::greater());
}

CDPoint CTwinVectorArray::GetXyBottom() const {
    return FarthestEnd(*this, &CTwinVector::GetXyBottom, &CDPoint::y, std::less());
}

CDPoint CTwinVectorArray::GetXyLeft() const {
    return FarthestEnd(*this, &CTwinVector::GetXyLeft, &CDPoint::x, std::less());
}

CDPoint CTwinVectorArray::GetXyRight() const {
    return FarthestEnd(*this, &CTwinVector::GetXyRight, &CDPoint::x, std::greater());
}

double CTwinVectorArray::GetHorLength() const { return GetXyRight().x - GetXyLeft().x; }

double CTwinVectorArray::GetVerLength() const { return GetXyTop().y - GetXyBottom().y; }

double CTwinVectorArray::GetHorLength(CStringArray& names, BOOL consumeNames) const {
    return ListedOrAll(*this, names, consumeNames).GetHorLength();
}

double CTwinVectorArray::GetVerLength(CStringArray& names, BOOL consumeNames) const {
    return ListedOrAll(*this, names, consumeNames).GetVerLength();
}

double CTwinVectorArray::GetHorLength(const CString& name) const {
    return GetTvByInfo(name).GetHorLength(FALSE);
}

double CTwinVectorArray::GetVerLength(const CString& name) const {
    return GetTvByInfo(name).GetVerLength();
}

double CTwinVectorArray::GetLength() const {
    double length = 0;
    for (const CTwinVector& element : *this) length += element.GetLengthLine(FALSE);
    return length;
}

double CTwinVectorArray::GetLengthMax() { return LengthRange(*this).max; }

double CTwinVectorArray::GetLengthMin() { return LengthRange(*this).min; }

CDPoint CTwinVectorArray::GetXyDistFromStt(double distance) const {
    if (IsEmpty()) return {};
    if (distance < 0) return StartOf(ElementAt(0));
    if (distance < GetLength()) {
        // Elements along an alignment are walked by their chords, which may fall short.
        double walked = 0;
        for (const CTwinVector& element : *this) {
            const double length = element.GetLength(FALSE);
            if (walked + length >= distance) return element.GetXyDistFromStt(distance - walked);
            walked += length;
        }
    }
    return EndOf(ElementAt(GetUpperBound()));
}

CDPoint CTwinVectorArray::GetXyMid() const { return GetXyDistFromStt(GetLength() / 2); }

BOOL CTwinVectorArray::IsXyOnTvArr(const CDPoint* point, double tolerance) const {
    return std::ranges::any_of(
        *this, [&](const CTwinVector& element) { return element.IsXyOnTv(point, tolerance); });
}

long CTwinVectorArray::GetCountXyOnTvArr(const CDPoint* point, double tolerance) const {
    return static_cast<long>(std::ranges::count_if(
        *this, [&](const CTwinVector& element) { return element.IsXyOnTv(point, tolerance); }));
}
