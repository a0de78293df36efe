/*
 * Checks how closed regions are found in a heap of lines: tracing paths from node to node, cutting
 * lines where they cross, building faces from the fragments and joining these into one outer
 * boundary. GetTvArrOutLine is the main entry: it takes the lines it used out of its input and
 * adds the boundary to the output. Many tests shuffle, reverse and turn the same drawing with a
 * fixed seed, so the result must not depend on order, direction or position and a failure can be
 * repeated. Counts, areas and total lengths are compared instead of exact elements, as the
 * starting element may differ.
 */
#include <random>

#include "support/shapes.h"
#include "underspan/geometry/step_count.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

// Stores a copy on the heap and returns the stored one, so a caller can go on filling the path or
// compare its address later.
CTwinVectorArray& AddPath(CTwinVectorArrayArray& paths, const CTwinVectorArray& path) {
    return AddOwned(paths, std::make_unique<CTwinVectorArray>(path));
}

// Gives the elements a random order and random directions without changing the figure. Step i
// swaps only within 0 to i, so each element gets its chance of being reversed exactly once, before
// it first moves.
void Scramble(CTwinVectorArray& lines, std::mt19937& random) {
    for (int i = 0; i < lines.GetSize(); ++i) {
        if (random() % 2 != 0) ReverseElement(lines[i]);
        lines.Swap(i, static_cast<int>(random() % (i + 1)));
    }
}

// Measures arcs by their chords, since cutting works along the chords. The sum stays the same when
// lines are only cut, and changes if a piece is lost or doubled.
double ChordLength(const CTwinVectorArray& lines) {
    double length = 0;
    for (const CTwinVector& line : lines) length += Distance(StartOf(line), EndOf(line));
    return length;
}

/// Whether an element runs between the two points, either way, to within 0.01.
bool HasLine(const CTwinVectorArray& outline, CDPoint from, CDPoint to) {
    return std::ranges::any_of(outline, [&](const CTwinVector& element) {
        const CDPoint start = StartOf(element), end = EndOf(element);
        return (Near(start, from, 0.01) && Near(end, to, 0.01)) ||
               (Near(start, to, 0.01) && Near(end, from, 0.01));
    });
}

TEST(TraceRegions, ASquareIsFoundOnceInEachSense) {
    CTwinVectorArray source = Box(0, 0, 100, 100);
    source[0].m_strInfo = "bottom";
    const CDPointArray nodes{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    CTwinVectorArrayArray paths;
    // The empty starting path is already in the list, and the trace extends it and adds further
    // ones beside it. Unfinished paths may remain, so the clean-up must follow before the paths
    // are counted.
    CRebarPlacing::GetNextTv(&source, &nodes, 0, &AddPath(paths, {}), &paths);
    CRebarPlacing::RemoveInValidTvArr(&paths);
    ASSERT_EQ(paths.GetSize(), 2);
    EXPECT_EQ(*paths[0], source);
    // The same square the other way round, from the same starting corner. Both senses are kept as
    // separate paths.
    EXPECT_EQ(*paths[1], ClosedPath({{0, 0}, {0, 100}, {100, 100}, {100, 0}}));
}

// In turn: an empty path, an open one, one whose third edge crosses its first, a good triangle,
// and a closed path whose corners all lie on one line and so enclose nothing.
TEST(TraceRegions, OnlySimpleClosedPathsWithAnAreaStay) {
    CTwinVectorArrayArray paths;
    AddPath(paths, {});
    AddPath(paths, OpenPath({{0, 0}, {9, 0}, {9, 9}}));
    AddPath(paths, ClosedPath({{0, 0}, {9, 9}, {9, 0}, {0, 5}}));
    const CTwinVectorArray* const triangle = &AddPath(paths, ClosedPath({{0, 0}, {9, 0}, {9, 9}}));
    AddPath(paths, ClosedPath({{0, 0}, {3, 1}, {9, 3}}));
    CRebarPlacing::RemoveInValidTvArr(&paths);
    ASSERT_EQ(paths.GetSize(), 1);
    // Compares addresses: the survivor must be the stored object itself and not a copy, even
    // though paths before and after it are removed.
    EXPECT_EQ(paths[0], triangle);
}

TEST(TraceRegions, MissingArgumentsChangeNothing) {
    const CTwinVectorArray source = Box(0, 0, 100, 100);
    const CDPointArray nodes{{0, 0}, {100, 0}};
    CTwinVectorArray path;
    CDPointArray reached;
    CTwinVectorArrayArray paths;
    CRebarPlacing::GetNextTv(&source, nullptr, 0, &path, &paths);
    // With two nodes, 2 is the first index past the end and is treated like a missing argument.
    CRebarPlacing::GetNextTv(&source, &nodes, 2, &path, &paths);
    CRebarPlacing::GetEnableNextPoint(&source, &nodes, nullptr, {0, 0}, &path, &reached);
    CRebarPlacing::CloseTvArr(&source, nullptr);
    CRebarPlacing::CloseTvArr(nullptr, &path);
    CRebarPlacing::RemoveInValidTvArr(nullptr);
    EXPECT_TRUE(path.IsEmpty() && paths.IsEmpty() && reached.IsEmpty());
}

// The boundary comes back cut wherever an inner line ends on it, and the fragment counts follow
// from that. The grid cuts the bottom and top into three each and the sides into two each, 3 + 3 +
// 2 + 2 = 10. Lines that end at corners, like the diagonals, add no cut. The face with more edges
// than the boundary shows that the outline cannot be picked by its number of edges.
TEST(LooseLines, GiveOneBoundaryInAnyOrderAndDirection) {
    const CTwinVectorArray square = Box(0, 0, 1000, 1000);
    const struct {
        const char* what;
        CTwinVectorArray boundary, inner;
        int fragments;
    } cases[] = {
        {"no inner line", LShape(800, 300), {}, 6},
        {"halved", square, {Segment({500, 0}, {500, 1000})}, 6},
        {"grid",
         square,
         {Segment({300, 0}, {300, 1000}), Segment({700, 0}, {700, 1000}),
          Segment({0, 500}, {1000, 500})},
         10},
        {"diagonals", square, {Segment({0, 0}, {1000, 1000}), Segment({1000, 0}, {0, 1000})}, 4},
        {"fan",
         square,
         {Segment({500, 0}, {0, 700}), Segment({500, 0}, {400, 1000}),
          Segment({500, 0}, {1000, 1000})},
         7},
        {"dead end", square, {Segment({500, 0}, {500, 400})}, 5},
        {"a face with more edges than the boundary", square,
         OpenPath({{0, 0}, {300, 500}, {400, 300}, {500, 500}, {600, 300}, {700, 500}, {1000, 0}}),
         4},
        {"from a reflex corner",
         LShape(800, 300),
         {Segment({300, 300}, {0, 0}), Segment({300, 300}, {300, 0})},
         7},
    };
    std::mt19937 random(1);
    for (const auto& [what, boundary, inner, fragments] : cases) {
        for (int round = 0; round < 200; ++round) {
            SCOPED_TRACE(testing::Message() << what << ", round " << round);
            CTwinVectorArray lines = boundary, outline;
            lines.AddAll(inner);
            Scramble(lines, random);
            // Even rounds stay in place, so the exact coordinates are tried too; odd rounds turn
            // by as many degrees as the round's number.
            CRebarPlacing::RotateTvArr(lines, {70, 30}, round % 2 * round);

            ASSERT_TRUE(CRebarPlacing::GetTvArrOutLine(lines, outline));
            ASSERT_EQ(outline.GetSize(), fragments);
            ASSERT_NEAR(CRebarPlacing::GetAreaTvArr(outline), CRebarPlacing::GetAreaTvArr(boundary),
                        1e-4);
            // Only the inner lines remain in the input, in whatever pieces, so their total length
            // is compared and not their number.
            ASSERT_NEAR(lines.GetLength(), inner.GetLength(), 1e-6);
        }
    }
}

// A square of side 2000 divided into a triangle on the left, with area 1,000,000, and two faces of
// 1,500,000 on the right. Three inner lines meet at (1000, 1000), and the line from there to the
// right edge is shared by the two right-hand faces, which must not run together across it.
TEST(LooseLines, FacesStayApartWhereASideCrossesOthersAtOneEndOnly) {
    CTwinVectorArray fragments = ClosedPath({{0, 0},
                                             {1000, 0},
                                             {2000, 0},
                                             {2000, 1000},
                                             {2000, 2000},
                                             {1000, 2000},
                                             {0, 2000},
                                             {0, 1000}});
    fragments.AddAll(OpenPath({{0, 0}, {1000, 1000}, {0, 2000}}));
    fragments.Add(Segment({1000, 1000}, {2000, 1000}));
    std::mt19937 random(1);
    for (int round = 0; round < 300; ++round) {
        Scramble(fragments, random);
        // Renumbers after each shuffle, so every fragment's m_nID equals its index when the faces
        // are built.
        for (int i = 0; i < fragments.GetSize(); ++i) fragments[i].m_nID = i;
        CTwinVectorArrayArray faces;
        CRebarPlacing::GetTvArrJunctionFromFragmentLine(fragments, faces);
        ASSERT_EQ(faces.GetSize(), 3) << "round " << round;
    }
}

// No lines, one line, and a line followed by one with a NaN end. When no face is found, the call
// returns FALSE and leaves the input lines as they were.
TEST(LooseLines, WithoutAFaceGiveNothing) {
    for (CTwinVectorArray lines : {CTwinVectorArray(), OpenPath({{0, 0}, {500, 0}}),
                                   OpenPath({{0, 0}, {500, 0}, {kNaN, 9}})}) {
        const int count = lines.GetSize();
        CTwinVectorArray outline;
        EXPECT_FALSE(CRebarPlacing::GetTvArrOutLine(lines, outline));
        EXPECT_TRUE(outline.IsEmpty());
        EXPECT_EQ(lines.GetSize(), count);
    }
}

TEST(LooseLines, AddToWhatTheOutlineHeldAndCountIt) {
    const CTwinVector apart = Segment({5000, 0}, {6000, 0}, "apart");
    CTwinVectorArray lines = Box(0, 0, 1000, 1000), outline{apart};
    EXPECT_TRUE(CRebarPlacing::GetTvArrOutLine(lines, outline));
    // The element held before stays beside the four new ones and counts towards the size.
    EXPECT_EQ(outline.GetSize(), 5);
    CTwinVector held;
    EXPECT_TRUE(outline.GetTvByInfo("apart", held));
    EXPECT_TRUE(lines.IsEmpty());

    // Two held elements are still too few for an outline.
    lines.RemoveAll();
    outline = {apart, apart};
    EXPECT_FALSE(CRebarPlacing::GetTvArrOutLine(lines, outline));
    // A failed call also clears what the outline held before, so a caller who needs those elements
    // must keep a copy.
    EXPECT_TRUE(outline.IsEmpty());
}

TEST(LooseLines, CrossingsCloseTogetherAreCutOnce) {
    CTwinVectorArray lines{Segment({0, 0}, {1000, 0}), Segment({999.98, -50}, {999.98, 50}),
                           Segment({999.99, -50}, {999.99, 50})};
    CRebarPlacing::ConvertFragmentLine(lines);
    // Each upright line is cut in two and the long one in three, although its last two pieces are
    // only 0.01 long: 2 + 2 + 3 = 7.
    EXPECT_EQ(lines.GetSize(), 7);
    EXPECT_NEAR(lines.GetLength(), 1200, 1e-9);

    CTwinVectorArray star;
    // Eight lines of length 1000 that nearly share one centre, so their crossings lie within a
    // small fraction of a unit of each other. A line can be cut by at most seven others, which
    // allows eight pieces each. Crossings that fall together may give fewer, so only the upper
    // limit is checked.
    for (int i = 0; i < 8; ++i) {
        const CDPoint centre(0.003 * i, 0.0007 * i * i), reach = ToDPointFromDegree(21 * i) * 500;
        star.Add(Segment(centre - reach, centre + reach));
    }
    CRebarPlacing::ConvertFragmentLine(star);
    EXPECT_LE(star.GetSize(), 8 * 8);
    EXPECT_NEAR(star.GetLength(), 8000, 1e-6);
}

TEST(LooseLines, PiecesOnOneChordAreNotCutAgainstEachOther) {
    // Two arcs on one chord, both ways, among five lines. Each chord line crosses the others at
    // most once, so the lines are cut only where two of them really cross: the lines (-900,-6900)
    // to (3300,3300), (3300,300) to (300,12400) and (300,12400) to (2900,300), and each arc's
    // chord, at two points each, 7 + 2 × 5 fragments in all.
    const auto arc = [](CDPoint from, CDPoint to, double code, double halfChords) {
        // The radius is given in half chords. Its size must be at least 1, or the circle could not
        // reach both ends.
        const double halfChord = Distance(from, to) / 2;
        return CTwinVector(CVector(from, code), CVector(to, halfChords * halfChord));
    };
    const CTwinVectorArray drawing{
        Segment({-900, -6900}, {3300, 3300}),     arc({3300, 3300}, {-400, 0}, 1, 4.875),
        arc({-400, 0}, {3300, 3300}, -1, -1.625), Segment({3300, 3300}, {3300, 300}),
        Segment({3300, 300}, {300, 12400}),       Segment({300, 12400}, {2900, 300}),
        Segment({2900, 300}, {-900, -6900})};
    CTwinVectorArray fragments = drawing;
    CRebarPlacing::ConvertFragmentLine(fragments);
    // Pieces of the two arcs lie on the same chord. If they were cut against each other, the count
    // would go past 17.
    EXPECT_EQ(fragments.GetSize(), 17);
    EXPECT_NEAR(ChordLength(fragments), ChordLength(drawing), 1e-6);

    // Seven lines make 49 fragments at most, so 98 side lines, each tried against each other in
    // two rounds, and each cut looks along all fragments once per piece.
    constexpr unsigned long long kMostSteps = 2 * 98 * 98 + 2 * 49 * 49;
    CTwinVectorArray lines = drawing, outline;
    // The step counter runs on across calls, so only the difference belongs to this one. The limit
    // catches extra rounds of cutting that would still end in the right outline.
    const unsigned long long before = StepsCounted();
    EXPECT_TRUE(CRebarPlacing::GetTvArrOutLine(lines, outline));
    EXPECT_LE(StepsCounted() - before, kMostSteps);
    // The line from (-900,-6900) meets the one down to (2900,300) at t = 6470 / 7734 of its
    // length, and borders the drawing from its start to there.
    const double t = 6470.0 / 7734;
    EXPECT_TRUE(HasLine(outline, {-900, -6900}, {-900 + 4200 * t, -6900 + 10200 * t}));
    EXPECT_TRUE(HasLine(outline, {3300, 3300}, {3300, 300}));
    EXPECT_TRUE(HasLine(outline, {2900, 300}, {-900, -6900}));
}

TEST(LooseLines, TwoLinesAHairOffParallelAreCutOnceEach) {
    // 1.4e-5 degrees apart, a little more than the parallel tolerance: rounding once cut the
    // pieces round their crossing into hundreds.
    CTwinVectorArray lines{
        Segment({-2138123.7152968673, 8215207.6929751532},
                {9060155.6158637106, 1751196.1805072301}),
        Segment({1646513.3622319768, 6030593.678160103}, {6947841.8034646232, 2970491.099543442})};
    const double length = ChordLength(lines);
    // Copied before the cut, so the second half starts from the whole pair and not from its four
    // pieces.
    CTwinVectorArray crossed = lines;
    CRebarPlacing::ConvertFragmentLine(lines);
    EXPECT_EQ(lines.GetSize(), 4);
    // The length shows that the four pieces still cover both lines, which the count alone would
    // not.
    EXPECT_NEAR(ChordLength(lines), length, 1e-6);

    // Two more lines, which cross each other at (6e6, 2.25e6), and the upright one both lines of
    // the pair: 3 + 3 + 4 + 2 fragments. The pair's rounding must not keep the later lines from
    // being cut.
    crossed.Add(Segment({6e6, 1e6}, {6e6, 8e6}));
    crossed.Add(Segment({7e6, 2e6}, {-1e6, 4e6}));
    const double crossedLength = ChordLength(crossed);
    CRebarPlacing::ConvertFragmentLine(crossed);
    EXPECT_EQ(crossed.GetSize(), 12);
    EXPECT_NEAR(ChordLength(crossed), crossedLength, 1e-6);
    const auto endsAtTheCrossing = [](const CTwinVector& fragment) {
        return Near(StartOf(fragment), {6e6, 2.25e6}, 1e-6) ||
               Near(EndOf(fragment), {6e6, 2.25e6}, 1e-6);
    };
    // The upright and the slanting line are each cut at this point, and each has two fragments
    // that end there: 2 × 2 = 4.
    EXPECT_EQ(std::ranges::count_if(crossed, endsAtTheCrossing), 4);
}

TEST(LooseLines, ALineThatRunsOnPastTheDrawingIsLeftOut) {
    // The line crosses the pentagon's edges at (-550, 100) and (0, -350) and runs on beyond both.
    const CTwinVectorArray pentagon =
        ClosedPath({{-800, 0}, {-300, -500}, {300, -200}, {700, 100}, {-300, 200}});
    const CTwinVector across = Segment({-715, 235}, {165, -485});
    std::mt19937 random(3);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        CTwinVectorArray lines = pentagon, outline;
        lines.Add(across);
        Scramble(lines, random);
        // The distant centre moves the drawing to coordinates of around a million, where rounding
        // is much coarser than near the origin.
        CRebarPlacing::RotateTvArr(lines, {-4e5, 9e5}, 7.3 * round);
        ASSERT_TRUE(CRebarPlacing::GetTvArrOutLine(lines, outline));
        // Five edges, two of them cut in two by the crossing line. The line itself is the one that
        // stays behind in the input.
        EXPECT_EQ(outline.GetSize(), 7);
        EXPECT_TRUE(IsChained(outline));
        // By the shoelace formula over the pentagon's corners.
        EXPECT_NEAR(CRebarPlacing::GetAreaTvArr(outline), 555000, 1e-3);
        EXPECT_EQ(lines.GetSize(), 1);
    }
}

// A line of no length could pass for a further edge at the corner or stop the chain there. The
// outline must still have exactly four sides.
TEST(LooseLines, ALineOfNoLengthAtACornerChangesNothing) {
    CTwinVectorArray lines = Box(0, 0, 1000, 600), outline;
    lines.Add(Segment({1000, 600}, {1000, 600}));
    ASSERT_TRUE(CRebarPlacing::GetTvArrOutLine(lines, outline));
    EXPECT_EQ(outline.GetSize(), 4);
    EXPECT_NEAR(CRebarPlacing::GetAreaTvArr(outline), 600000, 1e-6);
}

TEST(LooseLines, AFlatArcAlongAnotherArcsChordSharesItsStretch) {
    const CTwinVectorArray drawing{
        Segment({-300, -700}, {-900, -300}), Segment({900, 300}, {600, -600}),
        Segment({-700, 500}, {-900, -300}), Segment({-300, -700}, {600, -600}),
        Segment({900, 300}, {300, 700}),
        CTwinVector(CVector(300, 700, 1), CVector(-700, 500, -685.42180966619696)),
        // Its chord lies on the middle of the chord above.
        CTwinVector(CVector(175, 675, 1), CVector(-575, 525, -6191.0396070693614))};
    // The flat arc's chord covers the long chord from 1/8 to 7/8 of its length, so two lines lie
    // on one stretch. Counting that stretch twice, or leaving cuts at its ends, would give more
    // than six elements.
    std::mt19937 random(4);
    for (int round = 0; round < 50; ++round) {
        SCOPED_TRACE(round);
        CTwinVectorArray lines = drawing, outline;
        Scramble(lines, random);
        CRebarPlacing::RotateTvArr(lines, {2e5, -6e5}, 11.9 * round);
        ASSERT_TRUE(CRebarPlacing::GetTvArrOutLine(lines, outline));
        // The hexagon of chords, by the shoelace formula. The flat arc runs along it, so the
        // drawing keeps no line.
        EXPECT_EQ(outline.GetSize(), 6);
        EXPECT_TRUE(IsChained(outline));
        EXPECT_NEAR(CRebarPlacing::GetAreaTvArr(outline), 1850000, 1e-3);
        EXPECT_TRUE(lines.IsEmpty());
    }
}

TEST(LooseLines, ARandomPolygonWithLinesAcrossItGivesItsBoundaryInAnyFrame) {
    // A convex polygon with corners on a grid of 100, some of its edges arcs on the same chords,
    // and lines across it whose ends lie at quarters of its edges, so exactly on their chords. One
    // of them may run on past the drawing by half its length at either end: its faces are still
    // the polygon's.
    std::mt19937 random(2208);
    std::uniform_real_distribution<double> share(0, 0.9), turn(0, 360);
    int tried = 0;
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE(trial);
        const int count = 3 + static_cast<int>(random() % 6);
        const double radius = 5 + static_cast<double>(random() % 10);
        std::vector<CDPoint> corners;
        for (int i = 0; i < count; ++i) {
            // Corner i stays within the first 0.9 of its own sector, so the corners follow each
            // other to the left around the origin and no two share a direction.
            const CDPoint direction = ToDPointFromDegree((i + share(random)) * 360 / count);
            corners.push_back(
                {100 * std::round(radius * direction.x), 100 * std::round(radius * direction.y)});
        }
        CTwinVectorArray boundary = ClosedPath(corners);
        // Rounding to the grid can put two neighbouring corners on one point. The edge of no
        // length between them must go, or it would have no direction for the turn test below.
        CRebarPlacing::RemoveMinLengthLine(boundary, 1);
        // Wraps from the last edge to the first, so the closing corner is tested too. The small
        // margin also rejects corners that lie straight on a side.
        const auto turnsLeft = [&](int i) {
            const CTwinVector& next = boundary[(i + 1) % boundary.GetSize()];
            return boundary[i].GetXyDir(FALSE).GetCrossProduct(next.GetXyDir(FALSE)) > 1e-9;
        };
        bool convex = boundary.GetSize() >= 3;
        for (int i = 0; convex && i < boundary.GetSize(); ++i) convex = turnsLeft(i);
        // Rounding can dent the polygon or flatten a corner. Such trials are skipped, and the
        // count checked at the end makes sure that enough remain for the test to mean something.
        if (!convex) continue;
        ++tried;
        const double area = CRebarPlacing::GetAreaTvArr(boundary);

        CTwinVectorArray lines = boundary;
        bool runsOn = false;
        for (int extra = static_cast<int>(random() % 4); extra > 0; --extra) {
            const int one = static_cast<int>(random() % boundary.GetSize());
            const int other = static_cast<int>(random() % boundary.GetSize());
            // Two points on one edge would give a line along the boundary instead of across it.
            if (one == other) continue;
            const auto along = [&](const CTwinVector& edge) {
                // Takes the point at 1/4, 1/2 or 3/4 of the edge. Corners are multiples of 100, so
                // these are multiples of 25, which a double holds exactly.
                return StartOf(edge) + (EndOf(edge) - StartOf(edge)) * (1.0 + random() % 3) / 4;
            };
            CDPoint from = along(boundary[one]), to = along(boundary[other]);
            // One line at most runs on. Two of them could cross outside the polygon and close a
            // face there, and the expected area would no longer hold. Half its length is added at
            // both ends, which doubles the line.
            if (!runsOn && random() % 2) {
                runsOn = true;
                const CDPoint half = (to - from) / 2;
                from = from - half;
                to = to + half;
            }
            lines.Add(Segment(from, to));
        }
        // Some edges are arcs; only their chords bound the faces.
        for (int i = 0; i < boundary.GetSize(); ++i) {
            if (random() % 3 != 0) continue;
            // The factor runs from 0.6 to 4.6 chords. Above 0.5 the circle can always reach both
            // ends.
            const double radius = boundary[i].GetDist() * (0.6 + static_cast<double>(random() % 5));
            const bool centreLeft = random() % 2 == 0;
            // Index i still means the same edge in both arrays, because the extra lines were added
            // behind the boundary. The shuffle must therefore come after this loop.
            lines[i] = CTwinVector(CVector(StartOf(boundary[i]), centreLeft ? -1 : 1),
                                   CVector(EndOf(boundary[i]), centreLeft ? radius : -radius));
        }
        Scramble(lines, random);
        // Needs its own copy, taken before the first run, since finding the outline removes lines
        // from its input.
        CTwinVectorArray movedOff = lines;
        CRebarPlacing::RotateTvArr(movedOff, {}, turn(random));
        movedOff.Move({1e6, -2e6});
        for (CTwinVectorArray& drawing : {std::ref(lines), std::ref(movedOff)}) {
            CTwinVectorArray outline;
            ASSERT_TRUE(CRebarPlacing::GetTvArrOutLine(drawing, outline));
            EXPECT_TRUE(IsChained(outline));
            // The tolerance grows with the area, as the polygons differ widely in size.
            EXPECT_NEAR(CRebarPlacing::GetAreaTvArr(outline), area, 1e-6 * area);
        }
    }
    EXPECT_GT(tried, 100);
}
}  // namespace
