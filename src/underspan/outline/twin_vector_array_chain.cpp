// Chaining loose elements into a path.
#include "underspan/geometry/compare.h"
#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector_array.h"

using namespace underspan;

namespace {

/// Elements change places by value, so a pointer to a slot's element keeps naming that slot.
class Chainer {
public:
    Chainer(CTwinVectorArray& outline, double tolerance, bool byID)
        : m_outline(outline), m_tolerance(tolerance), m_byID(byID) {}

    /// Brings the first element with exactly one free end to the front, starting at that end.
    /// The last element is not examined: a path always has an earlier one.
    void StartAtFreeEnd() {
        for (int i = 0; i < m_outline.GetUpperBound(); ++i) {
            CTwinVector& element = m_outline[i];
            const bool startJoined = FindNeighbour(element, StartOf(element), 0) != nullptr;
            const bool endJoined = FindNeighbour(element, EndOf(element), 0) != nullptr;
            if (startJoined == endJoined) continue;
            if (startJoined) ReverseElement(element);
            Bring(element, 0);
            return;
        }
    }

    /// Puts behind each element the first later one that touches its end. Where none does, the
    /// next element starts a new run.
    void LinkHeadToTail() {
        for (int i = 0; i < m_outline.GetUpperBound(); ++i) {
            const CDPoint joint = EndOf(m_outline[i]);
            CTwinVector* const next = FindNeighbour(m_outline[i], joint, i + 1);
            if (!next) continue;
            if (Touch(EndOf(*next), joint)) ReverseElement(*next);
            Bring(*next, i + 1);
        }
    }

private:
    bool Touch(CDPoint a, CDPoint b) const { return AlmostEqual(a, b, m_tolerance); }

    bool MayJoin(const CTwinVector& a, const CTwinVector& b) const {
        const auto isNumberedLine = [](const CTwinVector& element) {
            return IsStraight(element) && element.m_nID != -1;
        };
        return !(m_byID && isNumberedLine(a) && isNumberedLine(b)) || a.IsParallel(&b, m_tolerance);
    }

    /// The first other element from index `from` on that meets `element` at `joint`.
    CTwinVector* FindNeighbour(const CTwinVector& element, CDPoint joint, int from) const {
        for (int i = from; i < m_outline.GetSize(); ++i) {
            CTwinVector& other = m_outline[i];
            const bool touches = Touch(StartOf(other), joint) || Touch(EndOf(other), joint);
            if (touches && &other != &element && MayJoin(element, other)) return &other;
        }
        return nullptr;
    }

    void Bring(CTwinVector& element, int index) {
        if (&element != &m_outline[index]) Swap(element, m_outline[index]);
    }

    CTwinVectorArray& m_outline;
    double m_tolerance;
    bool m_byID;
};

}  // namespace

void CTwinVectorArray::Sort(double tolerance, BOOL byID) {
    Chainer chainer(*this, tolerance, byID);
    chainer.StartAtFreeEnd();
    chainer.LinkHeadToTail();
}
