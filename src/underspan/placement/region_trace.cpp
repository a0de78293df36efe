// Finding the closed regions that crossing lines enclose, by trying every path.
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

bool HoldsBoth(const CTwinVector& element, CDPoint first, CDPoint second) {
    return element.IsXyOnTv(&first, kTolerance) && element.IsXyOnTv(&second, kTolerance);
}

/// Whether two elements of a closed path meet that are not neighbours.
bool MeetsItself(const CTwinVectorArray& path) {
    for (int i = 0; i < path.GetSize(); ++i) {
        const CTwinVector& first = path.ElementAt(i);
        // The last element is a neighbour of the first in a closed path, so that pair is left out.
        // With four elements the pairs tried are 0-2 and 1-3; with three there are none.
        const int end = i == 0 ? path.GetUpperBound() : path.GetSize();
        for (int j = i + 2; j < end; ++j) {
            if (ChordsMeet(first, path.ElementAt(j))) return true;
        }
    }
    return false;
}

/// A path that goes out and back along one line does not, but for rounding that grows with it.
bool EnclosesArea(const CTwinVectorArray& path) {
    // A path with an arc passes without its area being measured; the area test is for paths of
    // straight elements alone.
    return std::ranges::any_of(path, IsArc) ||
           CRebarPlacing::GetAreaTvArr(path) > kTolerance * path.GetLength();
}

}  // namespace

// Extends `path` from one node, depth first, branching wherever several steps are possible. Nodes
// already on the path are not offered again, so every step uses up at least one node and the
// recursion ends.
void CRebarPlacing::GetNextTv(const CTwinVectorArray* source, const CDPointArray* nodes,
                              long nodeIndex, CTwinVectorArray* path,
                              CTypedPtrArray<CObArray, CTwinVectorArray*>* paths) {
    if (!source || !nodes || !path || !paths) return;
    if (nodeIndex < 0 || nodeIndex >= nodes->GetSize()) return;
    const CDPoint current = nodes->ElementAt(nodeIndex);

    CDPointArray freeNodes;
    for (int i = 0; i < nodes->GetSize(); ++i) {
        const CDPoint& node = nodes->ElementAt(i);
        if (i != nodeIndex && !IsXyOnTvArr(*path, &node)) freeNodes.Add(node);
    }
    CTwinVectorArray steps;
    CDPointArray reached;
    GetEnableNextPoint(source, &freeNodes, path, current, &steps, &reached);
    // A dead end is where a path is finished: nothing free can be reached, so all that remains is
    // to try to join its ends.
    if (steps.IsEmpty()) return CloseTvArr(source, path);

    // The copies are made before any step is added, since a later copy would also carry the first
    // branch's steps. Three steps give the given path and two copies, which `paths` owns.
    std::vector<CTwinVectorArray*> branches{path};
    while (std::ssize(branches) < steps.GetSize()) {
        branches.push_back(&AddOwned(*paths, std::make_unique<CTwinVectorArray>(*path)));
    }
    for (int i = 0; i < steps.GetSize(); ++i) {
        branches[i]->Add(steps[i]);
        GetNextTv(source, nodes, GetIdxNext(nodes, &steps[i], &current), branches[i], paths);
    }
}

void CRebarPlacing::GetEnableNextPoint(const CTwinVectorArray* source,
                                       const CDPointArray* candidates, const CTwinVectorArray* path,
                                       CDPoint from, CTwinVectorArray* steps,
                                       CDPointArray* reached) {
    if (!source || !candidates || !path || !steps || !reached) return;
    for (const CDPoint& node : *candidates) {
        for (const CTwinVector& element : *source) {
            // Any node on the same element qualifies, not just the nearest. With nodes at 0, 10
            // and 20 on one line, a path at 0 is offered steps to both 10 and 20.
            if (!HoldsBoth(element, from, node)) continue;
            const CTwinVector step = Segment(from, node, element.m_strInfo);
            const auto runsAlongStep = [&](const CTwinVector& earlier) {
                return RunTogether(step, earlier);
            };
            // Keeps a path from running again over ground it has covered.
            if (std::ranges::any_of(*path, runsAlongStep)) continue;
            steps->Add(step);
            reached->Add(node);
        }
    }
}

// Finds the node at the end of `step` away from `from`. With no match it returns -1, which
// `GetNextTv` refuses as an index, so that branch stops there.
long CRebarPlacing::GetIdxNext(const CDPointArray* nodes, const CTwinVector* step,
                               const CDPoint* from) {
    if (!nodes || !step || !from) return -1;
    const CDPoint farEnd = step->m_v1 == CVector(*from) ? EndOf(*step) : StartOf(*step);
    for (int i = 0; i < nodes->GetSize(); ++i) {
        if (AlmostEqual(nodes->ElementAt(i), farEnd)) return i;
    }
    return -1;
}

void CRebarPlacing::CloseTvArr(const CTwinVectorArray* source, CTwinVectorArray* path) {
    if (!source || !path || path->IsEmpty()) return;
    const CDPoint start = StartOf(path->ElementAt(0));
    const CDPoint end = EndOf(path->ElementAt(path->GetUpperBound()));
    const auto joinsEnds = [&](const CTwinVector& element) {
        return HoldsBoth(element, start, end);
    };
    // Closes only along an element of the source that holds both ends. Otherwise the path stays
    // open, and `RemoveInValidTvArr` later deletes it.
    if (start != end && std::ranges::any_of(*source, joinsEnds)) path->Close("");
}

// Deletes the rejected paths, so the array must own them, and pointers to them held elsewhere no
// longer hold good afterwards.
void CRebarPlacing::RemoveInValidTvArr(CTypedPtrArray<CObArray, CTwinVectorArray*>* paths) {
    if (!paths) return;
    int kept = 0;
    for (int i = 0; i < paths->GetSize(); ++i) {
        CTwinVectorArray* const path = paths->GetAt(i);
        // Sorting comes first because `MeetsItself` takes elements next to each other in the array
        // to be neighbours.
        if (path) path->Sort(kChainTolerance, FALSE);
        if (path && IsClosed(*path) && !MeetsItself(*path) && EnclosesArea(*path)) {
            // Kept paths move down in order; `kept` never passes `i`, so no unread entry is
            // overwritten. If the second of three is rejected, the third moves to slot 1 and the
            // size becomes 2.
            paths->SetAt(kept++, path);
        } else {
            delete path;
        }
    }
    paths->SetSize(kept);
}
