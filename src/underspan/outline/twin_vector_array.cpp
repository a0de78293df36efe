// Building, moving and archiving outlines.
#include "underspan/outline/twin_vector_array.h"

#include "underspan/geometry/angles.h"
#include "underspan/outline/element.h"

using namespace underspan;

namespace {

// Pads the caller's own array, so that loops stepping by two can read i + 1. Five values become
// six; an empty array counts as even and stays empty.
template <class T>
void CompleteLastPair(CSimpleTypedArray<T>& ends) {
    if (ends.GetSize() % 2 != 0) ends.Add(ends[ends.GetUpperBound()]);
}

// Serves vector and point arrays alike. Element i lands at 2i and 2i + 1, the layout that
// `SetFromPointArray` and `AddFromVectorArray` read back.
template <class T>
void ListEnds(const CTwinVectorArray& outline, CSimpleTypedArray<T>& ends) {
    ends.RemoveAll();
    for (const CTwinVector& element : outline) {
        ends.Add(element.m_v1);
        ends.Add(element.m_v2);
    }
}

}  // namespace

// Constant initialisation sets the value before any code runs, so start-up order does not matter.
constinit CDPoint CTwinVectorArray::m_xySnap{100, 100};

void CTwinVectorArray::ChangePos(const CTwinVectorArray& other) {
    // Taken before the sizes are compared, because both ways out need it.
    m_strName = other.m_strName;
    if (GetSize() != other.GetSize()) {
        RemoveAll();
        AddAll(other);
        return;
    }
    for (int i = 0; i < GetSize(); ++i) ElementAt(i).ChangePos(other.ElementAt(i));
}

void CTwinVectorArray::AddFromVectorArray(CVectorArray& vectors) {
    CompleteLastPair(vectors);
    for (int i = 0; i < vectors.GetSize(); i += 2) Add({vectors[i], vectors[i + 1]});
}

void CTwinVectorArray::SetFromVectorArray(CVectorArray& vectors) {
    RemoveAll();
    AddFromVectorArray(vectors);
}

void CTwinVectorArray::GetToVectorArray(CVectorArray& vectors) const { ListEnds(*this, vectors); }

void CTwinVectorArray::SetFromPointArray(CDPointArray& points, BOOL emptyFirst) {
    if (emptyFirst) RemoveAll();
    CompleteLastPair(points);
    while (2 * GetSize() < points.GetSize()) Add({});
    // Runs over elements, not points: four elements with six points ask for `points[6]`, after the
    // first three have already changed.
    for (int i = 0; i < GetSize(); ++i) ElementAt(i).SetFromPoint(points[2 * i], points[2 * i + 1]);
}

void CTwinVectorArray::GetToPointArray(CDPointArray& points) const { ListEnds(*this, points); }

void CTwinVectorArray::AddFromTvArray(const CTwinVectorArray& other) { AddAll(other); }

void CTwinVectorArray::SetFromRect(CDRect rect) {
    // The smaller y is the lower side whichever way up the rectangle is. The width keeps its sign,
    // so right < left reverses the direction of travel.
    const CDPoint origin(rect.left, std::min(rect.top, rect.bottom));
    const CDPoint width(rect.Width(), 0);
    const CDPoint height(0, std::abs(rect.Height()));
    const CDPoint corners[] = {origin, origin + width, origin + width + height, origin + height};
    // The remainder leads the fourth side back to corner 0.
    for (int i = 0; i < 4; ++i) Add(Segment(corners[i], corners[(i + 1) % 4]));
}

void CTwinVectorArray::Close(const CString& name) {
    if (IsEmpty()) return;
    const CTwinVector& first = ElementAt(0);
    const CTwinVector& last = ElementAt(GetUpperBound());
    // An arc's radius would land in the closing element's code, and its code in the radius.
    Add(IsArc(first) || IsArc(last) ? Segment(last.m_v2, first.m_v1, name)
                                    : CTwinVector(last.m_v2, first.m_v1, {}, {}, name));
}

void CTwinVectorArray::Move(CDPoint shift) {
    for (CTwinVector& element : *this) {
        element.SetFromPoint(StartOf(element) + shift, EndOf(element) + shift);
    }
}

void CTwinVectorArray::Rotate(CDPoint centre, CDPoint direction) {
    // Only the angle is taken over, so (0, 5) and (0, 1) both give a quarter turn.
    const CDPoint turn = ToDPointFromRadian(direction.GetAngleRadian());
    for (CTwinVector& element : *this) {
        element.SetFromPoint(element.m_v1.RotateAround(centre, turn),
                             element.m_v2.RotateAround(centre, turn));
    }
}

void CTwinVectorArray::Serialize(CArchive& ar, BOOL full) {
    // Picks the one-argument overload that the class takes over from its base.
    if (!full) return Serialize(ar);
    // Every version of the full form holds the light one.
    SerializeElements(ar, ArrayElementForm<CTwinVector>::kLeastBytes, ExchangeField<CTwinVector>);
}

void CTwinVectorArray::SerializeExistFlag(CArchive& ar) {
    const VersionedArchive fields(ar, 0);
    Serialize(ar, TRUE);
    // One call serves storing and loading, so the order of these fields after the elements is part
    // of the archive's layout.
    fields(m_strName, m_nUserValue);
}
