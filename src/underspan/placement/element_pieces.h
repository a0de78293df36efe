/// Cutting elements down to pieces, and putting the pieces in their place.
#pragma once

#include "underspan/outline/element.h"
#include "underspan/outline/twin_vector_array.h"

namespace underspan {

/// An arc whose ends meet would measure a full circle, so it becomes a straight element.
void StraightenIfCollapsed(CTwinVector& element);

/// Moves the ends to two points of the element, in its direction. An arc stays on its circle.
void ShrinkTo(CTwinVector& element, CDPoint from, CDPoint to);

/// Appends a copy of `element` that is shrunk to the two points.
void AddPiece(CTwinVectorArray& pieces, const CTwinVector& element, CDPoint from, CDPoint to);

/// The same for two points of the chord. An arc keeps its code and radius, and leaves its circle.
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

}  // namespace underspan
