#pragma once

#include <memory>
#include <span>

#include "underspan/outline/twin_vector_array.h"
#include "underspan/placement/splitter.h"

namespace underspan {

/// Clips one element after another to the inside of an area, as
/// `CRebarPlacing::GetTvArrayByCrossTvArrayArea` keeps an outline's pieces inside one (without its
/// removals), for elements made one at a time: only the pieces kept are ever held.
class OutlineClipper {
public:
    /// Chains `area` in place, as the whole clip does; it must outlive the clipper. An area of
    /// fewer than two elements encloses nothing.
    OutlineClipper(const CLineInfoApp* road, CTwinVectorArray& area);
    ~OutlineClipper();

    /// The stretches of `element` inside the area, in its direction, valid until the next call:
    /// where `AddPieces` would cut copies of it down to (`ShrinkTo`). None without an area.
    std::span<const KeptStretch> KeptOf(const CTwinVector& element);
    /// Appends copies of `element` cut down to its stretches inside the area.
    void AddPieces(const CTwinVector& element, CTwinVectorArray& pieces);

private:
    class Area;
    std::unique_ptr<Area> m_area;
};

}  // namespace underspan
