#include "underspan/placement/element_pieces.h"

#include "underspan/geometry/compare.h"
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/polygon_piece.h"

using namespace underspan;

void underspan::StraightenIfCollapsed(CTwinVector& element) {
    if (IsArc(element) && AlmostEqual(StartOf(element), EndOf(element))) {
        element.SetFromVector(StartOf(element), EndOf(element));
    }
}

void underspan::ShrinkTo(CTwinVector& element, CDPoint from, CDPoint to) {
    // A short arc keeps its code even where rounding has put two close points in the wrong order.
    if (GoesTheLongWay(element)) {
        element.m_v1.z = PolygonPiece{element.m_v1, element.m_v2}.Portion(from, to).start.z;
    }
    element.SetFromPoint(from, to);
    StraightenIfCollapsed(element);
}

void underspan::ShrinkToChord(CTwinVector& element, CDPoint from, CDPoint to) {
    element.SetFromPoint(from, to);
    StraightenIfCollapsed(element);
}

void underspan::AddChordPiece(CTwinVectorArray& pieces, const CTwinVector& element, CDPoint from,
                              CDPoint to) {
    ShrinkToChord(pieces[pieces.Add(element)], from, to);
}

bool underspan::Coincide(const CTwinVector& a, const CTwinVector& b) {
    const auto runs = [&](CDPoint from, CDPoint to) {
        return AlmostEqual(StartOf(a), from) && AlmostEqual(EndOf(a), to);
    };
    // The two arcs of a lens share their ends, and so do an arc and its chord: the middles tell.
    return (runs(StartOf(b), EndOf(b)) || runs(EndOf(b), StartOf(b))) &&
           AlmostEqual(a.GetXyMid(), b.GetXyMid(), kChainTolerance);
}

void underspan::KeepInOrder(CTwinVectorArray& outline, const std::vector<int>& indices) {
    std::vector<CTwinVector*> slots;
    slots.reserve(outline.GetSize());
    for (const int index : indices) slots.push_back(std::exchange(outline.GetPAt(index), nullptr));
    for (int i = 0; i < outline.GetSize(); ++i) {
        if (outline.GetPAt(i)) slots.push_back(outline.GetPAt(i));
    }
    // The array owns them all again before the unwanted ones, now at its end, are removed.
    for (int i = 0; i < outline.GetSize(); ++i) outline.GetPAt(i) = slots[i];
    outline.SetSize(std::ssize(indices));
}
