/*
 * Checks how an approach slab record starts out, is archived, loaded and assigned, and how it
 * names, marks and sizes its reinforcement bars. Most archive tests fill a record through one
 * helper and compare its stored bytes with an archive written item by item for a chosen version,
 * so the helper and that writer must both follow any change to the archived fields. Outlines,
 * origin, spare values and the link to the concrete data are not archived, and loading leaves them
 * at their defaults in a new record. Storing also sets the record's version, so some checks depend
 * on whether a store has already run.
 */
#include "approach_slab/slabs.h"
#include "support/archives.h"

namespace underspan::test {
namespace {

TEST(ApsRecord, NewRecordHasItsDefaults) {
    const CApsData slab;
    EXPECT_TRUE(slab.m_bExist && slab.m_bStt && slab.m_bDowelTypeD);
    EXPECT_TRUE(slab.m_bWingDirLeft && slab.m_bWingDirRight);
    EXPECT_FALSE(slab.m_bSquareEnd || slab.m_bWingDir || slab.m_bSquareEndFromLeft);
    EXPECT_TRUE(Near(slab.m_xyDir, {-1, 0}, 0));
    EXPECT_EQ(slab.m_dDiaDowel, 25);
    EXPECT_EQ(slab.m_dLenDowel, 600);
    EXPECT_EQ(std::vector<double>(
                  {slab.m_dSpare1, slab.m_dSpare2, slab.m_dSpare3, slab.m_dSpare4, slab.m_dSpare5}),
              std::vector<double>({60, 15, 300, 15, 75}));
    EXPECT_EQ(slab.m_placeStirrup.m_dDia, 0);
    EXPECT_EQ(slab.m_placeStirrup.m_nCountBlock, 0);
    EXPECT_EQ(slab.m_placeStirrup.m_xyArrBlock.GetSize(), 0);
    EXPECT_EQ(slab.m_pArrRebar.GetSize(), 20);
    EXPECT_EQ(slab.m_pBasicConcInfo, nullptr);
    // One sum stands for four separate fields, each expected to be zero in a new record.
    EXPECT_EQ(slab.m_dCoverSide + slab.m_dCTCMain[0] + slab.m_dDiaMain1[1] + slab.m_dFy, 0);
}

/// A record in which every archived field differs from its default.
void FillStoredFields(CApsData& slab) {
    slab.m_bExist = FALSE;
    slab.m_bStt = FALSE;
    slab.m_nType = 1;
    slab.m_dExtLeft = 11;
    slab.m_dExtRight = 12;
    slab.m_dDistStt = 13;
    slab.m_dDistDowel = 14;
    slab.m_bSquareEnd = slab.m_bWingDir = slab.m_bSquareEndFromLeft = TRUE;
    slab.m_bWingDirLeft = slab.m_bWingDirRight = FALSE;
    // A direction of unit length: 0.36 + 0.64 = 1.
    slab.m_xyDir = CDPoint(0.6, 0.8);
    slab.m_dLenHor1 = 5300;
    slab.m_dLenSlope = 300;
    slab.m_dLenHor2 = 400;
    slab.m_dThick = 400;
    slab.m_dHeightHunch = 300;
    slab.m_dSideSpare = 7;
    slab.m_dCTCDowel = 450;
    slab.m_dDiaDowel = 22;
    slab.m_dLenDowel = 700;
    slab.m_dCoverUpper = 81;
    slab.m_dCoverLower = 82;
    slab.m_dCoverSide = 101;
    slab.m_dCTCShear = 500;
    SetArray(slab.m_dCTCMain, {250, 125});
    SetArray(slab.m_dCTCSup, {300, 150});
    slab.m_dDiaShear = 25;
    SetArray(slab.m_dDiaMain1, {22, 23});
    SetArray(slab.m_dDiaMain2, {24, 25});
    SetArray(slab.m_dDiaMain3, {26, 27});
    SetArray(slab.m_dDiaSup1, {15, 16});
    SetArray(slab.m_dDiaSup2, {17, 18});
    slab.m_dDiaHunchMain = 19;
    slab.m_dDiaHunchSup = 13;
    slab.m_placeStirrup.m_dDia = 16;
    slab.m_nShearWarp = 4;
    slab.m_bFullCTCJewon = TRUE;
    slab.m_shearDetail.m_nType = kShearCap;
    // The detail's 19 differs from the record's own 25 set above, so the two fields of the same
    // name cannot be mistaken for each other.
    slab.m_shearDetail.m_dDiaShear = 19;
    // The first and the last of the 20 rows each get a value, so a row list cut short at either
    // end changes the bytes.
    slab.m_pArrRebar[0]->m_sMark = "A1";
    slab.m_pArrRebar[19]->m_dLengthMax_A = 600;
    slab.m_dFy = 3000;
    slab.m_dFck = 240;
    slab.m_bDowelTypeD = TRUE;
    slab.m_nTypeDowel = 2;
}

/// The archive that a record of `version` would have written: every item in order, those that
/// the version lacks left out.
Bytes ArchiveOfVersion(CApsData& slab, long version) {
    return Written([&](CArchive& ar) {
        // The version comes from the argument, not from the record's m_nVersion, so one filled
        // record can yield an archive of any age. Version 1 added m_dFck, 2 the dowel diameter and
        // length, 3 the shear detail, 4 m_dDiaHunchSup, 5 m_bDowelTypeD and 6 m_nTypeDowel. Most
        // of these sit in the middle of the archive, so a reader has to skip them in place.
        ar << version << slab.m_bExist << slab.m_bStt << slab.m_nType;
        ar << slab.m_dExtLeft << slab.m_dExtRight << slab.m_dDistStt << slab.m_dDistDowel;
        ar << slab.m_bSquareEnd << slab.m_bWingDir << slab.m_bWingDirLeft << slab.m_bWingDirRight
           << slab.m_bSquareEndFromLeft;
        ar << slab.m_xyDir;
        ar << slab.m_dLenHor1 << slab.m_dLenSlope << slab.m_dLenHor2 << slab.m_dThick
           << slab.m_dHeightHunch << slab.m_dSideSpare << slab.m_dCTCDowel;
        if (version > 1) ar << slab.m_dDiaDowel << slab.m_dLenDowel;
        ar << slab.m_dCoverUpper << slab.m_dCoverLower << slab.m_dCoverSide << slab.m_dCTCShear
           << slab.m_dCTCMain[0] << slab.m_dCTCMain[1] << slab.m_dCTCSup[0] << slab.m_dCTCSup[1]
           << slab.m_dDiaShear;
        // The layers form the outer loop: the five diameters of layer 0 come first, then those of
        // layer 1. The filled record gives 22, 24, 26, 15, 17 and then 23, 25, 27, 16, 18. Writing
        // array by array would give the same size but another order.
        for (const std::size_t layer : {0, 1}) {
            ar << slab.m_dDiaMain1[layer] << slab.m_dDiaMain2[layer] << slab.m_dDiaMain3[layer]
               << slab.m_dDiaSup1[layer] << slab.m_dDiaSup2[layer];
        }
        ar << slab.m_dDiaHunchMain;
        if (version >= 4) ar << slab.m_dDiaHunchSup;
        slab.m_placeStirrup.Serialize(ar);
        ar << slab.m_nShearWarp << slab.m_bFullCTCJewon;
        if (version >= 3) slab.m_shearDetail.Serialize(ar);
        // The row count precedes the rows, and the cast fixes its width in the archive whatever
        // type GetSize returns.
        ar << static_cast<long>(slab.m_pArrRebar.GetSize());
        for (CRebar* row : slab.m_pArrRebar) row->Serialize(ar);
        ar << slab.m_dFy;
        if (version > 0) ar << slab.m_dFck;
        if (version > 4) ar << slab.m_bDowelTypeD;
        if (version > 5) ar << slab.m_nTypeDowel;
    });
}

TEST(ApsRecord, ArchiveHoldsTheItemsInOrder) {
    CApsData fresh;
    EXPECT_EQ(Stored(fresh).size(), 6328U);
    // Storing has set the version: a record that has not been stored still has 0, as the
    // assignment test shows.
    EXPECT_EQ(fresh.m_nVersion, 6);

    CApsData slab;
    FillStoredFields(slab);
    EXPECT_EQ(Stored(slab), ArchiveOfVersion(slab, 6));
}

TEST(ApsRecord, LoadingGivesBackOnlyWhatIsStored) {
    CApsApp source;
    FillStoredFields(source);
    SetSquareSlab(source);
    // FillStoredFields switched the slab off; it is switched on again before SyncAps builds the
    // outlines.
    source.m_bExist = TRUE;
    source.SyncAps(FALSE);
    // This origin, the spare value and the concrete data pointer differ from their defaults, so a
    // value that slipped into the archive would show up in the loaded record.
    source.m_xyOrgSide = CDPoint(5, 5);
    source.m_dSpare1 = 1;
    CBasicConcInfo code(TRUE);
    source.m_pBasicConcInfo = &code;
    const Bytes bytes = Stored(source);

    CApsApp loaded;
    Load(loaded, bytes);
    // Storing the loaded record again compares all the archived items at once, without a check for
    // each field.
    EXPECT_EQ(Stored(loaded), bytes);
    EXPECT_EQ(loaded.m_pArrRebar[0]->m_sMark, "A1");
    EXPECT_EQ(loaded.m_nTypeDowel, 2);
    // Sizes cannot be negative, so a sum of zero means that all three outlines are empty.
    EXPECT_EQ(
        loaded.m_tvArrInput.GetSize() + loaded.m_tvArrPlan.GetSize() + loaded.m_tvArrSide.GetSize(),
        0);
    EXPECT_TRUE(Near(loaded.m_xyOrgSide, {0, 0}, 0));
    EXPECT_EQ(loaded.m_dSpare1, 60);
    EXPECT_EQ(loaded.m_pBasicConcInfo, nullptr);
}

TEST(ApsRecord, OlderArchivesKeepWhatTheyLack) {
    CApsData source;
    FillStoredFields(source);
    // Expected values by version. An item the archive lacks mostly keeps the target's value:
    // version 1 leaves the dowel at 33 and 444, version 0 also leaves m_dFck at 123. Two items
    // behave differently: below version 4 m_dDiaHunchSup becomes 16, and below version 3 the
    // detail's diameter becomes 25. Neither is the target's preset (77, 29) or the source's own
    // value (13, 19), so loading replaces them.
    const struct {
        long version;
        double hunchSup, detailDia, fck, diaDowel, lenDowel;
        BOOL dowelTypeD;
        long typeDowel;
    } cases[] = {
        // The target starts with 77, 29, 123, 33, 444, FALSE and 5.
        {6, 13, 19, 240, 22, 700, TRUE, 2},  {5, 13, 19, 240, 22, 700, TRUE, 5},
        {4, 13, 19, 240, 22, 700, FALSE, 5}, {3, 16, 19, 240, 22, 700, FALSE, 5},
        {2, 16, 25, 240, 22, 700, FALSE, 5}, {1, 16, 25, 240, 33, 444, FALSE, 5},
        {0, 16, 25, 123, 33, 444, FALSE, 5},
    };
    for (const auto& [version, hunchSup, detailDia, fck, diaDowel, lenDowel, dowelTypeD,
                      typeDowel] : cases) {
        SCOPED_TRACE(version);
        // A new target for each version, so that nothing read from a newer archive remains to pass
        // for a kept value.
        CApsData target;
        target.m_dDiaHunchSup = 77;
        target.m_shearDetail.m_dDiaShear = 29;
        target.m_dFck = 123;
        target.m_dDiaDowel = 33;
        target.m_dLenDowel = 444;
        target.m_bDowelTypeD = FALSE;
        target.m_nTypeDowel = 5;
        Load(target, ArchiveOfVersion(source, version));
        EXPECT_EQ(target.m_nVersion, version);
        EXPECT_EQ(target.m_dDiaHunchSup, hunchSup);
        EXPECT_EQ(target.m_shearDetail.m_dDiaShear, detailDia);
        EXPECT_EQ(target.m_dFck, fck);
        EXPECT_EQ(target.m_dDiaDowel, diaDowel);
        EXPECT_EQ(target.m_dLenDowel, lenDowel);
        EXPECT_EQ(target.m_bDowelTypeD, dowelTypeD);
        EXPECT_EQ(target.m_nTypeDowel, typeDowel);
        // These two are in every version, but behind optional items: m_dDiaSup2 follows the dowel
        // sizes, and m_dFy follows the haunch diameter and the shear detail. If the reader took or
        // skipped an item wrongly, they would be read from shifted bytes.
        EXPECT_EQ(target.m_dFy, 3000);
        EXPECT_EQ(target.m_dDiaSup2[1], 18);
    }
}

TEST(ApsRecord, ReloadingKeepsRowsAsStored) {
    CApsData source;
    source.m_pArrRebar[3]->m_dArrLengthAdd.Add(100);
    const Bytes bytes = Stored(source);
    CApsData target;
    // The target starts with five rows too many; loading has to cut the list to the 20 stored.
    SetSizeTypedPtrArray(25, target.m_pArrRebar);
    Load(target, bytes);
    // The second load meets a row that already holds the added length. Appending instead of
    // replacing would leave two entries.
    Load(target, bytes);
    EXPECT_EQ(target.m_pArrRebar.GetSize(), 20);
    EXPECT_EQ(target.m_pArrRebar[3]->m_dArrLengthAdd.GetSize(), 1);
}

TEST(ApsRecord, ShortArchivesRaise) {
    CApsData source;
    FillStoredFields(source);
    ExpectTruncationsRaise<CApsData>(Stored(source), 37);
}

TEST(ApsRecord, AssignmentKeepsTheTargetsOwnParts) {
    CApsApp source;
    FillStoredFields(source);
    SetSquareSlab(source);
    source.m_bExist = TRUE;
    // The square slab lies at the start of the bridge. Skewed 16 degrees, less than its haunches'
    // 45, its square end still cuts its right side in front of the base line: it has a plan.
    source.m_bStt = TRUE;
    // Unit length again: 0.9216 + 0.0784 = 1. The sine 0.28 gives about 16.26 degrees.
    source.m_xyDir = CDPoint(-0.96, 0.28);
    source.SyncAps(FALSE);
    // Two separate objects, so that the pointer shows whether the target kept its own or took the
    // source's.
    CBasicConcInfo sourceCode(TRUE), targetCode(TRUE);
    source.m_pBasicConcInfo = &sourceCode;
    // Called only for its effect: the source's version becomes 6, which the assignment must not
    // carry over.
    Stored(source);

    CApsApp target;
    target.m_pBasicConcInfo = &targetCode;
    target.m_tvArrRect.Add(Element({0, 0}, {1, 0}, ""));
    target = source;
    EXPECT_EQ(target.m_pBasicConcInfo, &targetCode);
    EXPECT_EQ(target.m_tvArrRect.GetSize(), 1);
    // This has to be checked before the target is stored below, since storing sets the version.
    EXPECT_EQ(target.m_nVersion, 0);
    EXPECT_EQ(Stored(target), Stored(source));
    EXPECT_EQ(target.m_tvArrPlan.GetSize(), 6);
    EXPECT_EQ(target.m_tvArrInput.GetSize(), 5);
    EXPECT_EQ(target.m_tvArrSide.GetSize(), 6);
    ASSERT_EQ(target.m_pArrRebar.GetSize(), 20);
    // The rows are copied into objects of the target's own. With shared pointers, a change to one
    // record's row would show in the other.
    EXPECT_NE(target.m_pArrRebar[0], source.m_pArrRebar[0]);
}

TEST(ApsRecord, TheShearDetailNeverKeepsARowThatIsGone) {
    // Row 16 is the shear bar row. It exists among the usual 20 rows but not in the record cut to
    // 10.
    constexpr long kShearRow = 16;
    CApsData few;
    SetSizeTypedPtrArray(10, few.m_pArrRebar);
    const Bytes fewRows = Stored(few);

    CApsData loaded;
    loaded.m_shearDetail.m_pRB = loaded.m_pArrRebar.GetAt(kShearRow);
    // The archive is complete before loading begins, so the record can be loaded from itself.
    // Afterwards the detail must point to row 16 of the list as it then stands.
    Load(loaded, Stored(loaded));
    EXPECT_EQ(loaded.m_shearDetail.m_pRB, loaded.m_pArrRebar.GetAt(kShearRow));
    Load(loaded, fewRows);
    EXPECT_EQ(loaded.m_shearDetail.m_pRB, nullptr);

    // Assignment from a record with fewer rows must drop the pointer just as loading does.
    CApsData assigned;
    assigned.m_shearDetail.m_pRB = assigned.m_pArrRebar.GetAt(kShearRow);
    assigned = few;
    EXPECT_EQ(assigned.m_shearDetail.m_pRB, nullptr);

    // Row 16 exists here, yet the pointer stays null: loading renews a link that was set but does
    // not create one.
    CApsData detached;
    Load(detached, Stored(detached));
    EXPECT_EQ(detached.m_shearDetail.m_pRB, nullptr) << "a detail that filled no row stays so";
}

TEST(ApsRecord, CopiedSideOutlineDragsTheCopysDimensions) {
    auto target = std::make_unique<CApsApp>();
    {
        // The inner scope destroys the source before the checks. The outline's elements hold
        // pointers to the dimensions they drag, so an element copied as it is would point into a
        // destroyed record.
        CApsApp source;
        SetSquareSlab(source);
        source.GetTvSide(FALSE);
        *target = source;
    }
    // The source is gone: every link must lead into the copy.
    CApsApp& slab = *target;
    // The expected pointers are addresses of the copy's own fields; null means that the element
    // drags nothing in that direction. Both lower flat faces drag the same m_dLenHor2.
    const struct {
        const char8_t* name;
        double *dragX, *dragY;
    } links[] = {
        {u8"접속슬래브하부수평면2", &slab.m_dLenHor2, nullptr},
        {u8"접속슬래브하부경사면", &slab.m_dLenSlope, &slab.m_dHeightHunch},
        {u8"접속슬래브하부수평면1", &slab.m_dLenHor2, &slab.m_dHeightHunch},
        {u8"접속슬래브끝단측면", &slab.m_dLenHor1, nullptr},
        {u8"접속슬래브상면", nullptr, &slab.m_dThick},
        {u8"접속슬래브시작단측면", &slab.m_dDistStt, nullptr},
    };
    for (const auto& [name, dragX, dragY] : links) {
        SCOPED_TRACE(testing::PrintToString(FromUtf8(name)));
        const CTwinVector element = slab.m_tvArrSide.GetTvByInfo(FromUtf8(name));
        EXPECT_EQ(element.m_pMoveX, dragX);
        EXPECT_EQ(element.m_pMoveY, dragY);
    }
}

TEST(ApsRecord, BarKindsComeFromOneTable) {
    CApsData slab;
    // Each diameter gets a number of its own, so the result of GetDia names the field it came
    // from.
    SetArray(slab.m_dDiaMain1, {1, 2});
    SetArray(slab.m_dDiaMain2, {3, 4});
    SetArray(slab.m_dDiaMain3, {5, 6});
    SetArray(slab.m_dDiaSup1, {7, 8});
    SetArray(slab.m_dDiaSup2, {9, 10});
    slab.m_placeStirrup.m_dDia = 11;
    slab.m_dDiaHunchMain = 12;
    slab.m_dDiaHunchSup = 13;
    slab.m_shearDetail.m_dDiaShear = 14;
    slab.m_dDiaDowel = 15;
    // A decoy: kind 16 must give the detail's 14, not this 99.
    slab.m_dDiaShear = 99;
    // Kinds 0 to 4 read the upper layer, index 0, and 5 to 9 the lower, index 1. Kinds 13 to 15
    // borrow upper diameters (7, 1, 5) and the mark MRU, but do not count as main bars. Kinds 17
    // and 18 give 16, which no field set above holds; only 19 follows m_dDiaDowel. Just outside
    // the range, -1 and 20 give empty texts and zero.
    const struct {
        long kind;
        const char8_t* name;
        const char* mark;
        double dia;
        bool main;
    } kinds[] = {
        {-1, u8"", "", 0, false},
        {0, u8"상면주철근1", "MRU", 1, true},
        {1, u8"상면주철근2", "MRU", 3, true},
        {2, u8"상면주철근3", "MRU", 5, true},
        {3, u8"상면배력근1", "SRU", 7, false},
        {4, u8"상면배력근2", "SRU", 9, false},
        {5, u8"하면주철근1", "MRL", 2, true},
        {6, u8"하면주철근2", "MRL", 4, true},
        {7, u8"하면주철근3", "MRL", 6, true},
        {8, u8"하면배력근1", "SRL", 8, false},
        {9, u8"하면배력근2", "SRL", 10, false},
        {10, u8"폐합스터럽", "TR", 11, false},
        {11, u8"헌치주철근", "HR", 12, false},
        {12, u8"헌치배력근", "HSR", 13, false},
        {13, u8"외곽철근1", "MRU", 7, false},
        {14, u8"외곽철근2", "MRU", 1, false},
        {15, u8"외곽철근3", "MRU", 5, false},
        {16, u8"전단철근", "VR", 14, false},
        {17, u8"DOWEL BAR1", "D1", 16, false},
        {18, u8"DOWEL BAR2", "D2", 16, false},
        {19, u8"DOWEL BAR3", "D3", 15, false},
        {20, u8"", "", 0, false},
    };
    for (const auto& [kind, name, mark, dia, main] : kinds) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(slab.GetNameRebar(kind), FromUtf8(name));
        EXPECT_EQ(slab.GetMark(kind, TRUE), mark);
        EXPECT_EQ(slab.GetDia(kind), dia);
        EXPECT_EQ(slab.IsMainRebar(kind), main);
    }
}

TEST(ApsRecord, MarksAreTheRowsUnlessTheDefaultIsAsked) {
    CApsData slab;
    slab.m_pArrRebar[19]->m_sMark = "X";
    // An empty mark in the row is returned as it is; the default from the table does not step in.
    EXPECT_EQ(slab.GetMark(3, FALSE), "");
    EXPECT_EQ(slab.GetMark(3, TRUE), "SRU");
    EXPECT_EQ(slab.GetMark(19, FALSE), "X");
    EXPECT_EQ(slab.GetMark(25, FALSE), "");
    EXPECT_EQ(slab.GetMark(-1, TRUE), "");
    // A negative kind throws only when the row is asked for; a kind past the last row gives an
    // empty mark.
    EXPECT_THROW(slab.GetMark(-1, FALSE), CInvalidArgException);
}

TEST(ApsRecord, DiameterTextsNameTheGrade) {
    // The ordinary text takes its letter from m_dFy: H at 4000, D at 3000 and at 0. The dowel text
    // ignores m_dFy and follows m_bDowelTypeD, so 22 at 4000 with TRUE gives H22 but D22. A
    // fraction is kept, as in 22.5, and a zero diameter gives no text.
    const struct {
        double dia, fy;
        BOOL dowelTypeD;
        const char *text, *dowelText;
    } cases[] = {
        {22, 4000, TRUE, "H22", "D22"}, {22, 3000, FALSE, "D22", "H22"},
        {22, 0, TRUE, "D22", "D22"},    {22.5, 4000, FALSE, "H22.5", "H22.5"},
        {25, 4000, TRUE, "H25", "D25"}, {0, 4000, TRUE, "", ""},
    };
    for (const auto& [dia, fy, dowelTypeD, text, dowelText] : cases) {
        SCOPED_TRACE(testing::Message() << dia << " at " << fy);
        CApsData slab;
        slab.m_dFy = fy;
        slab.m_bDowelTypeD = dowelTypeD;
        EXPECT_EQ(slab.GetStringDia(dia), text);
        EXPECT_EQ(slab.GetStringDiaDowelBar(dia), dowelText);
    }
}

TEST(ApsRecord, HaunchBarsNeedADepthAndALength) {
    // A depth of 1e-6 counts as none, while -300 counts, so the sign does not matter. Of the slope
    // and the flat part, one with a real length is enough.
    const struct {
        double depth, slope, flat;
        BOOL bars;
    } cases[] = {
        {1e-6, 600, 400, FALSE}, {300, 0, 0, FALSE},   {300, 0, 400, TRUE},
        {300, 600, 1e-6, TRUE},  {-300, 600, 0, TRUE},
    };
    for (const auto& [depth, slope, flat, bars] : cases) {
        CApsData slab;
        slab.m_dHeightHunch = depth;
        slab.m_dLenSlope = slope;
        slab.m_dLenHor2 = flat;
        EXPECT_EQ(slab.IsRebarHunch(), bars) << depth << " " << slope << " " << flat;
    }
    CApsData slab;
    SetArray(slab.m_dCTCMain, {250, 125});
    SetArray(slab.m_dCTCSup, {300, 150});
    // The two spacings come from different layers: the main one from the upper, 250, and the
    // distribution one from the lower, 150.
    EXPECT_EQ(slab.GetCTCHunchMain(), 250);
    EXPECT_EQ(slab.GetCTCHunchSup(), 150);
    for (const long type : {0, 1, 2}) {
        slab.m_nType = type;
        EXPECT_EQ(slab.IsCns(), type == 1);
    }
}

/// Makes the row one that counts in the schedule.
void MakeUsable(CRebar& row) {
    row.m_dDia = 16;
    row.m_nCount = 2;
    row.m_nTypeRebar = 1;
    row.m_dLengthMax_A = 1000;
}

TEST(ApsRecord, MarksNumberTheUsableRowsButTheDowels) {
    CApsData slab;
    for (CRebar* row : slab.m_pArrRebar) row->m_sMark = "old";
    for (const int usable : {0, 1, 3, 17}) MakeUsable(*slab.m_pArrRebar[usable]);
    // Row 17 is usable like the others, so its unchanged mark below comes from its being a dowel.
    slab.m_pArrRebar[17]->m_sDescription = "다웰바1"_kr;
    slab.SetDataDefaultRebarJewonMark("A");
    EXPECT_EQ(slab.m_pArrRebar[0]->m_sMark, "A1");
    EXPECT_EQ(slab.m_pArrRebar[1]->m_sMark, "A2");
    EXPECT_EQ(slab.m_pArrRebar[2]->m_sMark, "old");
    // Numbers count the usable rows, not the positions: row 2 is passed over without using one up,
    // so row 3 gets A3.
    EXPECT_EQ(slab.m_pArrRebar[3]->m_sMark, "A3");
    EXPECT_EQ(slab.m_pArrRebar[17]->m_sMark, "old");
}

TEST(ApsRecord, ClearingRowsSparesTheUsersOwn) {
    CApsData slab;
    slab.m_dFy = 4000;
    SetSizeTypedPtrArray(25, slab.m_pArrRebar);
    for (CRebar* row : slab.m_pArrRebar) {
        MakeUsable(*row);
        row->m_sMark = "M";
        row->m_dFy = 3000;
    }
    // This reference is read again after the clearing, so row 4 must stay the same object while
    // the list shrinks from 25 rows to 20.
    CRebar& fixed = *slab.m_pArrRebar[4];
    fixed.m_bUserDefined = TRUE;
    fixed.m_sDescription = "fixed";
    slab.ClearRebarList();
    ASSERT_EQ(slab.m_pArrRebar.GetSize(), 20);
    EXPECT_EQ(slab.m_pArrRebar[0]->m_sMark, "");
    EXPECT_EQ(slab.m_pArrRebar[0]->m_dLengthMax_A, 0);
    // A cleared row takes the slab's own grade instead of keeping its 3000.
    EXPECT_EQ(slab.m_pArrRebar[0]->m_dFy, 4000);
    EXPECT_EQ(fixed.m_sMark, "M");
    EXPECT_EQ(fixed.m_sDescription, "fixed");
    EXPECT_EQ(fixed.m_dLengthMax_A, 1000);
    EXPECT_EQ(fixed.m_dFy, 3000);
}

TEST(ApproachSlabDims, SixteenValuesInOneHundredAndTwentyFourBytes) {
    CApproachSlab fresh;
    EXPECT_EQ(fresh.m_dDim14, 20);
    EXPECT_EQ(fresh.m_dDim1 + fresh.m_dDim13 + fresh.m_nOption + fresh.m_nKind, 0);
    // 14 doubles make 112 bytes; the version, m_nOption and m_nKind add 4 each: 112 + 12 = 124.
    EXPECT_EQ(Stored(fresh).size(), 124U);

    CApproachSlab source;
    double* doubles[] = {&source.m_dDim1,  &source.m_dDim2,  &source.m_dDim3,  &source.m_dDim4,
                         &source.m_dDim5,  &source.m_dDim6,  &source.m_dDim7,  &source.m_dDim8,
                         &source.m_dDim9,  &source.m_dDim10, &source.m_dDim11, &source.m_dDim12,
                         &source.m_dDim13, &source.m_dDim14};
    for (int i = 0; i < 14; ++i) *doubles[i] = i + 1;
    source.m_nOption = 7;
    source.m_nKind = 9;
    const Bytes bytes = Stored(source);
    CApproachSlab loaded;
    Load(loaded, bytes);
    EXPECT_EQ(Stored(loaded), bytes);
    CApproachSlab copy;
    copy = source;
    EXPECT_EQ(Stored(copy), bytes);
    EXPECT_EQ(copy.m_nOption, 7);
    EXPECT_EQ(copy.m_nKind, 9);
    EXPECT_EQ(copy.m_dDim14, 14);

    // Version 0 has no last value.
    Bytes older = bytes;
    // The version leads the archive with its low byte first, so clearing one byte makes it 0. The
    // 8 bytes cut off next are m_dDim14, the last item stored.
    older[0] = 0;
    older.resize(older.size() - 8);
    CApproachSlab target;
    target.m_dDim14 = 55;
    Load(target, older);
    EXPECT_EQ(target.m_dDim14, 55);
    // The thirteenth value is still read, so only the last one is left out for version 0.
    EXPECT_EQ(target.m_dDim13, 13);
}

}  // namespace
}  // namespace underspan::test
