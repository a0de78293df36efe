/// Sorting the short lists of the clipping loops.
#pragma once

#include <iterator>
#include <utility>

namespace underspan {

/// Sorts by insertion: equal elements keep their order, as in a stable sort, and nothing is
/// allocated, which for a few elements costs less than a general sort. An element for which `less`
/// answers false both ways with all others, as a distance that is no number, stays where it stands
/// relative to those before it.
template <std::random_access_iterator Iterator, class Less>
void SortByInsertion(Iterator first, Iterator last, Less less) {
    if (first == last) return;
    for (Iterator next = first + 1; next != last; ++next) {
        auto value = std::move(*next);
        Iterator place = next;
        for (; place != first && less(value, *(place - 1)); --place)
            *place = std::move(*(place - 1));
        *place = std::move(value);
    }
}

}  // namespace underspan
