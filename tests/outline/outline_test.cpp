/*
 * Builds outlines of straight and arc elements and checks what building, searching, measuring,
 * sorting, moving and archiving make of them. Several inputs come from Lettered, whose equal steps
 * make lengths easy to count, and results are often read back through Names as one string. The
 * archive test compares two forms of one outline, a full one and a light one without IDs. The last
 * test counts destructor calls to see which outlines a list deletes, and when.
 */
#include "support/archives.h"
#include "support/shapes.h"

namespace underspan::test {
namespace {

/// A staircase with one step of 10 × 5 for each letter, named by it.
CTwinVectorArray Lettered(std::string_view letters) {
    // The size before each Add places the element: A runs from {0, 0} to {10, 5}, B from there to
    // {20, 10}.
    CTwinVectorArray outline;
    for (const char letter : letters) {
        const CDPoint step(10, 5);
        outline.Add(
            Segment(step * outline.GetSize(), step * (outline.GetSize() + 1), CString(letter)));
    }
    return outline;
}

CString Names(const CTwinVectorArray& outline) {
    CString names;
    for (const CTwinVector& element : outline) names += element.m_strInfo;
    return names;
}

TEST(Outline, IsBuiltFromRectanglesAndPairs) {
    CTwinVectorArray outline;
    outline.SetFromRect({0, 0, 20, 10});
    EXPECT_EQ(outline, Box(0, 0, 20, 10));
    // Source and target are one list, so the append must stop at the size it began with: 60
    // becomes 120.
    outline.AddFromTvArray(outline);
    EXPECT_EQ(outline.GetLength(), 120);

    CVectorArray vectors = {{0, 0, -1}, {6, 0, 5}, {6, 0}};
    outline.SetFromVectorArray(vectors);
    // The call changes its input too: three vectors go in, and four are there afterwards.
    EXPECT_EQ(vectors.GetSize(), 4);

    CDPointArray points = {{1, 1}, {7, 1}, {2, 2}, {3, 3}, {4, 4}};
    // Points pair up into elements, and the odd fifth one both starts and ends its own. The points
    // carry no radius, so the 5 comes from what the outline held before.
    outline.SetFromPointArray(points, FALSE);
    EXPECT_EQ(outline, (CTwinVectorArray{ShortArc({1, 1}, {7, 1}, 5), Segment({2, 2}, {3, 3}),
                                         Segment({4, 4}, {4, 4})}));
}

TEST(Outline, ClosingAnArcAddsAStraightElement) {
    CTwinVectorArray outline = {ShortArc({0, 0}, {6, 0}, 5)};
    outline.Close("chord");
    EXPECT_EQ(outline[1], Segment({6, 0}, {0, 0}, "chord"));
}

TEST(Outline, ChangePosKeepsIDsOnlyBetweenEqualCounts) {
    CTwinVectorArray outline = Lettered("AB");
    outline[1].m_nID = 7;
    outline.ChangePos(Lettered("XY"));
    EXPECT_EQ(outline.GetTvByID(7)->m_strInfo, "Y");
    outline.ChangePos(Lettered("XYZ"));
    EXPECT_EQ(outline.GetMaxIncludeID(), -1);
}

TEST(Outline, AMissedNameLeavesZeroEnds) {
    CTwinVectorArray outline = Lettered("ABC");
    EXPECT_TRUE(outline.SetTvInfoByInfo("B", "left wall"));
    EXPECT_EQ(outline.GetIdxByInfo("wall", FALSE), 1);
    // FALSE accepts a part of the text, while the default wants the whole. This miss still carries
    // the last element's text, so a text in the result does not prove a find.
    EXPECT_EQ(outline.GetTvByInfo("wall"), Segment({}, {}, "C"));
    EXPECT_EQ(outline.GetTvByInfo("roof", FALSE), CTwinVector());
    EXPECT_EQ(outline.GetHorLength("roof"), 0);
}

TEST(Outline, SelectsElementsByListTextAndRange) {
    CTwinVectorArray outline = Lettered("ABAC");
    CTwinVectorArray found;
    CStringArray names;
    names.Add("B");
    names.Add("A");
    EXPECT_EQ(outline.GetHorLength(names, FALSE), 30);
    // With TRUE a name is used up by its first match. B and the first A give 5 + 5, and the second
    // A no longer counts.
    EXPECT_EQ(outline.GetVerLength(names, TRUE), 10);
    EXPECT_TRUE(names.IsEmpty());

    // The key belongs to an element that the call takes out of the outline, so it must stay
    // readable while elements leave.
    outline.GetTvArrByInfo(outline[0].m_strInfo, found, TRUE, TRUE, FALSE);
    EXPECT_EQ(Names(found) + "/" + Names(outline), "AA/BC");

    // If D comes before B, the run is D alone; if there is no D, it goes on to the end.
    for (const auto& [letters, run] : {std::pair{"ABCDE", "BCD"}, {"ADBC", "D"}, {"ABC", "BC"}}) {
        Lettered(letters).GetTvArrByInfoRange("B", "D", found);
        EXPECT_EQ(Names(found), run);
    }
}

TEST(Outline, TurningAndMovingKeepItsLength) {
    CTwinVectorArray outline = {Segment({-10, 0}, {10, 0}), ShortArc({10, 0}, {-10, 0}, 10)};
    EXPECT_EQ(outline.GetRect(), CDRect(-10, 10, 10, 0));
    // Both elements start and end at the same height, and the arc's rise of 10 between its ends
    // does not count.
    EXPECT_EQ(outline.GetVerLength(), 0);

    // The second argument is a direction, and its length of 3 must not scale the outline. This is
    // a quarter turn about {10, 0}.
    outline.Rotate({10, 0}, {0, 3});
    outline.Move({0, 20});
    EXPECT_TRUE(Near(outline.GetXyCenter(), {5, 10}));
    EXPECT_NEAR(outline.GetLengthMin(), 20, 1e-9);
    EXPECT_NEAR(outline.GetLengthMax(), 10 * kPi, 1e-9);
    EXPECT_TRUE(Near(outline.GetXyDistFromStt(-1), {10, 0}));
    // Past the straight 20, another 5 pi is half of the arc. The negative distance above stops at
    // the start.
    EXPECT_TRUE(Near(outline.GetXyDistFromStt(20 + 5 * kPi), {0, 10}));
}

TEST(Outline, NumberedLinesChainOnlyWhenParallel) {
    CTwinVectorArray outline = {Segment({0, 0}, {5, 0}, "A"), Segment({5, 0}, {5, 5}, "B"),
                                Segment({9, 0}, {5, 0}, "C")};
    for (CTwinVector& element : outline) element.m_nID = 1;
    outline.Sort(kChainTolerance, TRUE);
    // B starts where A ends but at a right angle, so C is chained first and turned round to run
    // from 5 to 9.
    EXPECT_EQ(Names(outline), "ACB");
    EXPECT_EQ(EndOf(outline[1]), CDPoint(9, 0));
}

TEST(Outline, OnlyTheFullFormKeepsIDs) {
    CTwinVectorArray outline = Lettered("AB");
    outline[0].m_nID = 3;
    outline.m_strName = "plan";
    outline.m_nUserValue = 9;
    const Bytes light = Stored(outline);
    const Bytes full = Written([&](CArchive& ar) { outline.SerializeExistFlag(ar); });
    EXPECT_EQ(light.size(), 4 + 2 * (51 + 1u));
    EXPECT_EQ(full.size(), 4 + 4 + 2 * (196 + 1u) + 5 + 4);

    CTwinVectorArray loaded = Lettered("XYZ");
    ReadAll(full, [&](CArchive& ar) { loaded.SerializeExistFlag(ar); });
    EXPECT_EQ(loaded, outline);
    EXPECT_TRUE(loaded.m_strName == "plan" && loaded.m_nUserValue == 9);

    Load(loaded, light);
    EXPECT_EQ(loaded, Lettered("AB"));
    ExpectTruncationsRaise<CTwinVectorArray>(light);

    // The count promises elements that do not follow. The load must raise and leave the outline as
    // it was.
    const Bytes tooMany = Written([](CArchive& ar) { ar << 0 << kMaxCount; });
    EXPECT_THROW(ReadAll(tooMany, [&](CArchive& ar) { loaded.SerializeExistFlag(ar); }),
                 CArchiveException);
    EXPECT_EQ(loaded, Lettered("AB"));
}

TEST(OutlineList, DeletesTheOutlinesThatItHolds) {
    struct Counted : CTwinVectorArray {
        explicit Counted(int& count) : deleted(count) {}
        ~Counted() override { ++deleted; }
        int& deleted;
    };
    int deleted = 0;
    {
        CTwinVectorArrayArray outlines;
        EXPECT_EQ(SetSizeTypedPtrArray(1, outlines), 1);
        EXPECT_TRUE(outlines[0]->IsEmpty() && outlines[0]->m_nIdxSelect == -1);
        outlines.Add(new Counted(deleted));
        outlines.Add(new Counted(deleted));
        // Shrinking from three to two deletes the last outline at once; the other counted one goes
        // with the list.
        EXPECT_EQ(SetSizeTypedPtrArray(2, outlines), -1);
        EXPECT_EQ(deleted, 1);
    }
    EXPECT_EQ(deleted, 2);
}

}  // namespace
}  // namespace underspan::test
