#include <random>

#include "support/shapes.h"
#include "underspan/placement/placement.h"

using namespace underspan;
using namespace underspan::test;

namespace {

CTwinVectorArray& AddPath(CTwinVectorArrayArray& paths, const CTwinVectorArray& path) {
    return AddOwned(paths, std::make_unique<CTwinVectorArray>(path));
}

void Scramble(CTwinVectorArray& lines, std::mt19937& random) {
    for (int i = 0; i < lines.GetSize(); ++i) {
        if (random() % 2 != 0) ReverseElement(lines[i]);
        lines.Swap(i, static_cast<int>(random() % (i + 1)));
    }
}

TEST(TraceRegions, ASquareIsFoundOnceInEachSense) {
    CTwinVectorArray source = Box(0, 0, 100, 100);
    source[0].m_strInfo = "bottom";
    const CDPointArray nodes{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    CTwinVectorArrayArray paths;
    CRebarPlacing::GetNextTv(&source, &nodes, 0, &AddPath(paths, {}), &paths);
    CRebarPlacing::RemoveInValidTvArr(&paths);
    ASSERT_EQ(paths.GetSize(), 2);
    EXPECT_EQ(*paths[0], source);
    EXPECT_EQ(*paths[1], ClosedPath({{0, 0}, {0, 100}, {100, 100}, {100, 0}}));
}

TEST(TraceRegions, OnlySimpleClosedPathsWithAnAreaStay) {
    CTwinVectorArrayArray paths;
    AddPath(paths, {});
    AddPath(paths, OpenPath({{0, 0}, {9, 0}, {9, 9}}));
    AddPath(paths, ClosedPath({{0, 0}, {9, 9}, {9, 0}, {0, 5}}));
    const CTwinVectorArray* const triangle = &AddPath(paths, ClosedPath({{0, 0}, {9, 0}, {9, 9}}));
    AddPath(paths, ClosedPath({{0, 0}, {3, 1}, {9, 3}}));
    CRebarPlacing::RemoveInValidTvArr(&paths);
    ASSERT_EQ(paths.GetSize(), 1);
    EXPECT_EQ(paths[0], triangle);
}

TEST(TraceRegions, MissingArgumentsChangeNothing) {
    const CTwinVectorArray source = Box(0, 0, 100, 100);
    const CDPointArray nodes{{0, 0}, {100, 0}};
    CTwinVectorArray path;
    CDPointArray reached;
    CTwinVectorArrayArray paths;
    CRebarPlacing::GetNextTv(&source, nullptr, 0, &path, &paths);
    CRebarPlacing::GetNextTv(&source, &nodes, 2, &path, &paths);
    CRebarPlacing::GetEnableNextPoint(&source, &nodes, nullptr, {0, 0}, &path, &reached);
    CRebarPlacing::CloseTvArr(&source, nullptr);
    CRebarPlacing::CloseTvArr(nullptr, &path);
    CRebarPlacing::RemoveInValidTvArr(nullptr);
    EXPECT_TRUE(path.IsEmpty() && paths.IsEmpty() && reached.IsEmpty());
}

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
            CRebarPlacing::RotateTvArr(lines, {70, 30}, round % 2 * round);

            ASSERT_TRUE(CRebarPlacing::GetTvArrOutLine(lines, outline));
            ASSERT_EQ(outline.GetSize(), fragments);
            ASSERT_NEAR(CRebarPlacing::GetAreaTvArr(outline), CRebarPlacing::GetAreaTvArr(boundary),
                        1e-4);
            ASSERT_NEAR(lines.GetLength(), inner.GetLength(), 1e-6);
        }
    }
}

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
        for (int i = 0; i < fragments.GetSize(); ++i) fragments[i].m_nID = i;
        CTwinVectorArrayArray faces;
        CRebarPlacing::GetTvArrJunctionFromFragmentLine(fragments, faces);
        ASSERT_EQ(faces.GetSize(), 3) << "round " << round;
    }
}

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
    EXPECT_EQ(outline.GetSize(), 5);
    CTwinVector held;
    EXPECT_TRUE(outline.GetTvByInfo("apart", held));
    EXPECT_TRUE(lines.IsEmpty());

    // Two held elements are still too few for an outline.
    lines.RemoveAll();
    outline = {apart, apart};
    EXPECT_FALSE(CRebarPlacing::GetTvArrOutLine(lines, outline));
    EXPECT_TRUE(outline.IsEmpty());
}

TEST(LooseLines, CrossingsCloseTogetherAreCutOnce) {
    CTwinVectorArray lines{Segment({0, 0}, {1000, 0}), Segment({999.98, -50}, {999.98, 50}),
                           Segment({999.99, -50}, {999.99, 50})};
    CRebarPlacing::ConvertFragmentLine(lines);
    EXPECT_EQ(lines.GetSize(), 7);
    EXPECT_NEAR(lines.GetLength(), 1200, 1e-9);

    CTwinVectorArray star;
    for (int i = 0; i < 8; ++i) {
        const CDPoint centre(0.003 * i, 0.0007 * i * i), reach = ToDPointFromDegree(21 * i) * 500;
        star.Add(Segment(centre - reach, centre + reach));
    }
    CRebarPlacing::ConvertFragmentLine(star);
    EXPECT_LE(star.GetSize(), 8 * 8);
    EXPECT_NEAR(star.GetLength(), 8000, 1e-6);
}

}  // namespace
