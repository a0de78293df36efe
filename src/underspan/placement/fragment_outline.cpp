// Recovering the boundary of a drawing of loose lines.
//
// The lines are cut into fragments, and each fragment gets a side line to its right and its left.
// Joined at their corners, the side lines form one loop within every face and one round the whole
// drawing. The boundary is made of the fragments that have a face on one side only.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "underspan/geometry/intersections.h"
#include "underspan/geometry/step_count.h"
#include "underspan/placement/outline_joints.h"
#include "underspan/placement/rebar_placing.h"

using namespace underspan;

namespace {

constexpr double kSideDistance = 10;
constexpr int kFewestSides = 3;

// A side line's selection flags of the first set mark the ends that have been joined.

bool IsJoined(const CTwinVector& side, bool atStart) {
    return atStart ? side.IsSelectedV1(FALSE) : side.IsSelectedV2(FALSE);
}

void JoinAt(CTwinVector& side, bool atStart, CDPoint corner) {
    EndAt(side, atStart) = corner;
    atStart ? side.SetSelectedV1(TRUE, FALSE) : side.SetSelectedV2(TRUE, FALSE);
}

std::optional<CDPoint> LinesMeet(const CTwinVector& first, const CTwinVector& second) {
    CDPoint hit;
    const BOOL found = GetXyMatchLineAndLine(first.m_v1, first.GetXyDir(FALSE), second.m_v1,
                                             second.GetXyDir(FALSE), hit);
    return found ? std::optional(hit) : std::nullopt;
}

/// Whether the chords of two elements run the same way or opposite ways. Where they also lie on
/// one line, they meet at no one point: rounding alone would place one, and every cut there would
/// make fresh pieces for rounding to cut again.
bool ChordsAreParallel(const CTwinVector& first, const CTwinVector& second) {
    return CRebarPlacing::IsParallel(Direction(StartOf(first), EndOf(first)),
                                     Direction(StartOf(second), EndOf(second)), kTolerance);
}

/// Where a fragment is cut, and by a fragment of which input line.
struct Cut {
    CDPoint point;
    size_t byLine;
};

/// The first point strictly between the ends of `lines[index]` at which another of `lines` meets
/// it, leaving out the input lines that have cut this one's input line already (`hasCut`).
std::optional<Cut> FirstCut(int index, const CTwinVectorArray& lines,
                            const std::vector<size_t>& inputLine, const std::vector<bool>& hasCut,
                            size_t inputCount) {
    const CTwinVector& line = lines[index];
    for (int j = 0; j < lines.GetSize(); ++j) {
        const CTwinVector& other = lines[j];
        if (j == index || hasCut[inputLine[index] * inputCount + inputLine[j]]) continue;
        CountSteps();
        const auto hit = ChordsMeet(line, other);
        if (hit && LiesBetween(*hit, line.m_v1, line.m_v2) && !HasEndAt(line, *hit) &&
            !line.IsParallel(&other, kTolerance) && !ChordsAreParallel(line, other)) {
            return Cut{*hit, inputLine[j]};
        }
    }
    return std::nullopt;
}

/// An end of another of `lines` that lies clearly within the chord of `lines[index]`, along it:
/// chords that run together share the stretch between their ends, and are cut where it ends.
std::optional<CDPoint> EndAlongChord(int index, const CTwinVectorArray& lines) {
    const CTwinVector& line = lines[index];
    for (int j = 0; j < lines.GetSize(); ++j) {
        const CTwinVector& other = lines[j];
        if (j == index || !ChordsAreParallel(line, other) || !RunTogether(line, other)) continue;
        CountSteps();
        for (const CDPoint end : {StartOf(other), EndOf(other)}) {
            const CDPoint along = Direction(StartOf(line), EndOf(line));
            const double aside = along.GetCrossProduct(end - StartOf(line));
            if (LiesBetween(end, line.m_v1, line.m_v2) && !HasEndAt(line, end) &&
                AlmostEqual(aside, 0)) {
                return end;
            }
        }
    }
    return std::nullopt;
}

double DistanceToChord(const CTwinVector& chord, CDPoint point) {
    const CDPoint start = StartOf(chord), along = EndOf(chord) - start;
    const double squared = along.GetDot(along);
    const double share =
        squared > 0 ? std::clamp(along.GetDot(point - start) / squared, 0.0, 1.0) : 0;
    return Distance(start + along * share, point);
}

/// How far from a fragment its side lines may lie: well within every face. A face narrower than
/// twice the usual distance, or a corner so sharp that the side lines would meet beyond the
/// fragments, would otherwise get side lines that cross into other faces.
double SideDistance(const CTwinVectorArray& chords) {
    // The side lines' corners stay within this share of the fragments and of the gaps between.
    constexpr double kShare = 0.25;
    // Nearer than this, the side lines of the two sides would chain into each other.
    constexpr double kLeast = 10 * kChainTolerance;
    const auto counts = [](const CTwinVector& chord) { return chord.GetDist() > kTolerance; };
    double distance = kSideDistance;
    for (const CTwinVector& chord : chords) {
        if (!counts(chord)) continue;
        const double length = chord.GetDist();
        distance = std::min(distance, kShare * length);
        for (const CTwinVector& other : chords) {
            if (&other == &chord || !counts(other)) continue;
            CountSteps();
            if (const auto node = SharedEnds(chord, other)) {
                const CDPoint away =
                    EndAt(chord, !node->firstAtStart) - EndAt(chord, node->firstAtStart);
                const CDPoint otherAway =
                    EndAt(other, !node->secondAtStart) - EndAt(other, node->secondAtStart);
                const double halfAngle =
                    std::acos(std::clamp(
                        away.GetDot(otherAway) / (away.GetLength() * otherAway.GetLength()), -1.0,
                        1.0)) /
                    2;
                distance = std::min(
                    distance, kShare * std::min(length, other.GetDist()) * std::sin(halfAngle));
                continue;
            }
            for (const CDPoint end : {StartOf(other), EndOf(other)}) {
                if (HasEndAt(chord, end)) continue;
                distance = std::min(distance, kShare * DistanceToChord(chord, end));
            }
        }
    }
    return std::max(distance, kLeast);
}

CTwinVectorArray SideLinesOf(const CTwinVectorArray& fragments) {
    const double away = SideDistance(fragments);
    CTwinVectorArray sides;
    for (const CTwinVector& fragment : fragments) {
        for (const double distance : {away, -away}) {
            CTwinVector& side = sides[sides.Add(fragment)];
            CRebarPlacing::Offset(side.m_v1, side.m_v2, distance);
        }
    }
    return sides;
}

/// The side lines of other fragments that cross `side`, other than at an end already joined.
std::vector<CTwinVector*> CrossingSides(const CTwinVector& side, CTwinVectorArray& sides) {
    std::vector<CTwinVector*> crossing;
    for (CTwinVector& other : sides) {
        if (other.m_nID == side.m_nID) continue;
        CountSteps();
        const auto hit = ChordsMeet(side, other);
        const auto isSettled = [&](bool atStart) {
            return IsJoined(other, atStart) && AlmostEqual(*hit, EndAt(other, atStart));
        };
        if (hit && !isSettled(true) && !isSettled(false)) crossing.push_back(&other);
    }
    return crossing;
}

/// Leaves out the lines whose chords lie along the chord of another, within it: they add no
/// crossing and no face, and would only cut it. Of two on the same ends the first stays.
void RemoveLinesAlongOthers(CTwinVectorArray& lines) {
    const auto liesWithin = [](const CTwinVector& line, const CTwinVector& other) {
        const CDPoint along = Direction(StartOf(other), EndOf(other));
        return std::ranges::all_of(std::array{StartOf(line), EndOf(line)}, [&](CDPoint end) {
            return LiesBetween(end, other.m_v1, other.m_v2) &&
                   AlmostEqual(along.GetCrossProduct(end - StartOf(other)), 0);
        });
    };
    for (int i = 0; i < lines.GetSize(); ++i) {
        for (int j = 0; j < lines.GetSize(); ++j) {
            const bool repeats = liesWithin(lines[j], lines[i]) && liesWithin(lines[i], lines[j]);
            if (j == i || !liesWithin(lines[i], lines[j]) || (repeats && j > i)) continue;
            lines.RemoveAt(i--);
            break;
        }
    }
}

/// Leaves out the later of fragments whose chords have the same ends: they bound no face between
/// them.
void RemoveRepeatedChords(CTwinVectorArray& fragments) {
    for (int i = 0; i < fragments.GetSize(); ++i) {
        for (int j = i + 1; j < fragments.GetSize(); ++j) {
            const CTwinVector& first = fragments[i];
            const CTwinVector& later = fragments[j];
            const bool same = (AlmostEqual(StartOf(first), StartOf(later)) &&
                               AlmostEqual(EndOf(first), EndOf(later))) ||
                              (AlmostEqual(StartOf(first), EndOf(later)) &&
                               AlmostEqual(EndOf(first), StartOf(later)));
            if (same) fragments.RemoveAt(j--);
        }
    }
}

/// Leaves out the fragments that end where no other one does, until none is left: they run on
/// past the drawing or into a face, and border no face of their own.
void RemoveLooseEnds(CTwinVectorArray& fragments) {
    const auto endsAlone = [&](const CTwinVector& fragment, bool atStart) {
        const CDPoint node = EndAt(fragment, atStart);
        return std::ranges::none_of(fragments, [&](const CTwinVector& other) {
            return &other != &fragment && HasEndAt(other, node);
        });
    };
    for (bool removed = true; removed;) {
        removed = false;
        for (int i = 0; i < fragments.GetSize(); ++i) {
            if (endsAlone(fragments[i], true) || endsAlone(fragments[i], false)) {
                fragments.RemoveAt(i--);
                removed = true;
            }
        }
    }
}

double ExtentArea(const CTwinVectorArray* outline) {
    const CDRect extent = outline->GetRect();
    return std::abs(extent.Width() * extent.Height());
}

}  // namespace

BOOL CRebarPlacing::GetTvArrOutLine(CTwinVectorArray& lines, CTwinVectorArray& outline) {
    CTwinVectorArray fragments = lines;
    RemoveLinesAlongOthers(fragments);
    ConvertFragmentLine(fragments);
    RemoveRepeatedChords(fragments);
    RemoveLooseEnds(fragments);
    SetIDFragmentLine(fragments);
    CTwinVectorArrayArray faces;
    GetTvArrJunctionFromFragmentLine(fragments, faces);

    for (const CTwinVector& fragment : fragments) {
        if (GetCountJunctionByFragmentLineID(faces, fragment.m_nID) == 1) outline.Add(fragment);
    }
    if (outline.GetSize() < kFewestSides) outline.RemoveAll();
    outline.Sort(kChainTolerance, FALSE);

    lines.RemoveIf([&](const CTwinVector& line) {
        return std::ranges::any_of(
            outline, [&](const CTwinVector& edge) { return RunTogether(line, edge); });
    });
    return !outline.IsEmpty();
}

void CRebarPlacing::ConvertFragmentLine(CTwinVectorArray& lines) {
    // The pieces of a line lie on its chord, which crosses the chord of each other line once at
    // most, so each input line is cut by each other one once: the crossings of n lines give n × n
    // fragments at most. A second cut between the same two lines could come only from rounding
    // where they run nearly parallel, and would make fresh pieces for rounding to cut again.
    const auto inputCount = static_cast<size_t>(lines.GetSize());
    std::vector<size_t> inputLine(inputCount);
    for (size_t i = 0; i < inputCount; ++i) inputLine[i] = i;
    std::vector<bool> hasCut(inputCount * inputCount, false);  // [cut line × cutting line]
    const auto cutAt = [&](int i, CDPoint point) {
        inputLine.push_back(inputLine[i]);
        lines[lines.Add(lines[i])].m_v1 = point;
        lines[i].m_v2 = point;
    };
    for (int i = 0; i < lines.GetSize(); ++i) {
        while (const auto cut = FirstCut(i, lines, inputLine, hasCut, inputCount)) {
            hasCut[inputLine[i] * inputCount + cut->byLine] = true;
            cutAt(i, cut->point);
        }
    }
    // An end is where it is, so these cuts leave nothing for rounding to cut again.
    for (int i = 0; i < lines.GetSize(); ++i) {
        while (const auto end = EndAlongChord(i, lines)) cutAt(i, *end);
    }
}

void CRebarPlacing::GetTvArrJunctionFromFragmentLine(const CTwinVectorArray& fragments,
                                                     CTwinVectorArrayArray& faces) {
    // Faces are traced on the chords: an arc's end tangents would put its corners elsewhere.
    CTwinVectorArray chords = fragments;
    for (CTwinVector& chord : chords) chord.m_v1.z = chord.m_v2.z = 0;
    CTwinVectorArray sides = SideLinesOf(chords);
    JoinCrossingSides(sides, chords);
    JoinPartingSides(sides, chords);

    CTwinVectorArrayArray loops;
    ConvertTvArrToTvArrArrByClosePolygon(sides, loops, kChainTolerance, FALSE);
    const auto outside = std::ranges::max_element(loops, {}, ExtentArea);
    for (const CTwinVectorArray* loop : loops) {
        if (loop == *outside) continue;
        CTwinVectorArray& face = AddOwned(faces, std::make_unique<CTwinVectorArray>());
        for (const CTwinVector& side : *loop) face.Add(*fragments.GetTvByID(side.m_nID));
    }
}

void CRebarPlacing::JoinCrossingSides(CTwinVectorArray& sides, const CTwinVectorArray& fragments) {
    for (CTwinVector& side : sides) {
        if (IsJoined(side, true) && IsJoined(side, false)) continue;
        const CTwinVector* const fragment = fragments.GetTvByID(side.m_nID);
        const auto joinWith = [&](CTwinVector* other) {
            ModifyFragmentLineByMatchPoint(&side, other, fragment,
                                           fragments.GetTvByID(other->m_nID));
        };
        const std::vector<CTwinVector*> crossing = CrossingSides(side, sides);
        if (crossing.size() == 1) joinWith(crossing.front());
        if (crossing.size() <= 1) continue;

        // The neighbour at the sharpest angle crosses farthest from the node.
        for (const bool atStart : {true, false}) {
            if (IsJoined(side, atStart)) continue;
            const auto reach = [&](const CTwinVector* other) {
                return GetDistMatchFromOrgMatch(&side, other, fragment,
                                                fragments.GetTvByID(other->m_nID), atStart);
            };
            CTwinVector* const neighbour = std::ranges::max(crossing, {}, reach);
            if (reach(neighbour) > 0) joinWith(neighbour);
        }
    }
}

void CRebarPlacing::JoinPartingSides(CTwinVectorArray& sides, const CTwinVectorArray& fragments) {
    for (CTwinVector& side : sides) {
        if (IsJoined(side, true) && IsJoined(side, false)) continue;
        if (!CrossingSides(side, sides).empty()) continue;
        for (const bool atStart : {true, false}) {
            if (IsJoined(side, atStart)) continue;
            CTwinVector* const next =
                GetFragmentTvContByFragmentTv(&side, atStart, fragments, sides);
            if (!next) continue;
            ModifyFragmentLineByMatchPoint(&side, next, fragments.GetTvByID(side.m_nID),
                                           fragments.GetTvByID(next->m_nID));
        }
    }
}

void CRebarPlacing::SetIDFragmentLine(CTwinVectorArray& fragments) {
    for (int i = 0; i < fragments.GetSize(); ++i) {
        fragments[i].m_nID = i;
        fragments[i].SetSelectedV1(FALSE, FALSE);
        fragments[i].SetSelectedV2(FALSE, FALSE);
    }
}

long CRebarPlacing::GetCountJunctionByFragmentLineID(const CTwinVectorArrayArray& faces, long id) {
    long count = 0;
    for (const CTwinVectorArray* face : faces) {
        count += static_cast<long>(std::ranges::count(*face, id, &CTwinVector::m_nID));
    }
    return count;
}

void CRebarPlacing::ModifyFragmentLineByMatchPoint(CTwinVector* side, CTwinVector* otherSide,
                                                   const CTwinVector* fragment,
                                                   const CTwinVector* otherFragment) {
    if (!side || !otherSide || !fragment || !otherFragment) return;
    const auto node = SharedEnds(*fragment, *otherFragment);
    const auto touch = SharedEnds(*side, *otherSide);
    const std::optional<CDPoint> corner =
        touch ? CDPoint(EndAt(*side, touch->firstAtStart)) : LinesMeet(*side, *otherSide);
    if (!node || !corner) return;
    JoinAt(*side, node->firstAtStart, *corner);
    JoinAt(*otherSide, node->secondAtStart, *corner);
}

double CRebarPlacing::GetDistMatchFromOrgMatch(const CTwinVector* side,
                                               const CTwinVector* otherSide,
                                               const CTwinVector* fragment,
                                               const CTwinVector* otherFragment, BOOL atStart) {
    if (!side || !otherSide || !fragment || !otherFragment) return 0;
    const CDPoint node = EndAt(*fragment, atStart);
    if (!HasEndAt(*otherFragment, node)) return 0;
    return Distance(node, LinesMeet(*side, *otherSide).value_or(node));
}

CTwinVector* CRebarPlacing::GetFragmentTvContByFragmentTv(const CTwinVector* side, BOOL atStart,
                                                          const CTwinVectorArray& fragments,
                                                          CTwinVectorArray& sides) {
    if (!side) return nullptr;
    const CDPoint node = EndAt(*fragments.GetTvByID(side->m_nID), atStart);
    for (const CTwinVector& fragment : fragments) {
        if (fragment.m_nID == side->m_nID) continue;
        for (const bool leavesNode : {true, false}) {
            if (!AlmostEqual(EndAt(fragment, leavesNode), node)) continue;
            const bool straightOn = side->IsParallel(&fragment, kTolerance);
            for (const long sequence : {0, 1}) {
                CTwinVector* const next = GetTvByIDSeq(sides, fragment.m_nID, sequence);
                const bool continues =
                    straightOn ? AlmostEqual(EndAt(*next, leavesNode), EndAt(*side, atStart))
                               : !IsJoined(*next, leavesNode);
                if (continues) return next;
            }
        }
    }
    return nullptr;
}

CTwinVector* CRebarPlacing::GetTvByIDSeq(CTwinVectorArray& elements, long id, long sequence) {
    for (CTwinVector& element : elements) {
        if (element.m_nID == id && sequence-- == 0) return &element;
    }
    return nullptr;
}
