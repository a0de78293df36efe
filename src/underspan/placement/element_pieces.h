/// Cutting elements down to pieces, and putting the pieces in their place.
#pragma once

#include <vector>

#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector_array.h"

namespace underspan {

/// An arc whose ends meet would measure a full circle, so it becomes a straight element.
void StraightenIfCollapsed(CTwinVector& element);

/// Moves the ends to two points of the element, in its direction. An arc stays on its circle.
void ShrinkTo(CTwinVector& element, CDPoint from, CDPoint to);

/// Moves the ends to two points of the element's chord. An arc keeps its code and radius, and so
/// leaves its circle.
void ShrinkToChord(CTwinVector& element, CDPoint from, CDPoint to);

/// Appends a copy of `element` that runs between two points of its chord (`ShrinkToChord`).
void AddChordPiece(CTwinVectorArray& pieces, const CTwinVector& element, CDPoint from, CDPoint to);

/// Whether two elements cover the same ground, in either direction.
bool Coincide(const CTwinVector& a, const CTwinVector& b);

/// Unlike an assignment, this leaves the outline its name and its other fields.
inline void ReplaceElements(CSimpleTypedArray<CTwinVector>& outline,
                            CSimpleTypedArray<CTwinVector> elements) {
    outline = std::move(elements);
}

/// Replaces the elements by what `addPieces(element, pieces)` appends for each in turn.
void ReplaceEach(CTwinVectorArray& outline, auto addPieces) {
    CTwinVectorArray pieces;
    for (const CTwinVector& element : outline) addPieces(element, pieces);
    ReplaceElements(outline, std::move(pieces));
}

/// Keeps the elements with the given indices, each at most once, in that order.
void KeepInOrder(CTwinVectorArray& outline, const std::vector<int>& indices);

/// Replaces each element by the stretches of it that `keptOf(element)` lists. Elements are large,
/// so each serves as its own last piece and only the others are copies.
void CutDownEach(CTwinVectorArray& outline, auto keptOf) {
    const int count = outline.GetSize();
    std::vector<int> pieces;
    pieces.reserve(count);
    for (int i = 0; i < count; ++i) {
        const auto kept = keptOf(outline[i]);
        for (const auto& stretch : kept) {
            pieces.push_back(&stretch == &kept.back() ? i : outline.Add(outline[i]));
            ShrinkTo(outline[pieces.back()], stretch.from, stretch.to);
        }
    }
    KeepInOrder(outline, pieces);
}

}  // namespace underspan
