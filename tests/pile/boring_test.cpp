/*
 * Checks how a soil layer's class, slope and shear-wave value are derived, how an elevation finds
 * its layer, and what survives storing, copying and resetting a boring. Borings with layers come
 * from one helper, and lookups compare elevations with the top minus a depth.
 */
#include "underspan/pile/boring.h"

#include "support/archives.h"
#include "support/shapes.h"

namespace underspan::test {
namespace {

CBoringDataEx Boring(double top, std::initializer_list<double> depths) {
    CBoringDataEx boring;
    boring.m_dElevationTop = top;
    // Depths count from the top, not from the layer above: top 100 with {3, 7, 12} has layer
    // bottoms at 97, 93 and 88.
    for (const double depth : depths) boring.m_pArrBoring.AddNew().m_dDepth = depth;
    return boring;
}

TEST(SoilLayer, ClassFollowsGroundCodeOrSlope) {
    CBoringData layer;
    layer.SetGube(1, 0.5, 0.3, 0.2);
    const struct {
        long code, groundClass;
        double slope;
    } codes[] = {{-1, 0, 1},   {8, 1, 0.5}, {34, 1, 0.5}, {9, 2, 0.3},
                 {35, 2, 0.3}, {10, 3, 0},  {36, 3, 0},   {11, 0, 1}};
    for (const auto& [code, groundClass, slope] : codes) {
        layer.m_nGroundCode = code;
        EXPECT_EQ(layer.GetBoringType(), groundClass) << code;
        EXPECT_EQ(layer.GetGube(), slope) << code;
    }
    // By index, class 3 returns its stored slope, although a ground code of that class gave 0
    // above.
    EXPECT_EQ(layer.GetGube(3), 0.2);
    EXPECT_EQ(layer.GetGube(4), 0);
    EXPECT_EQ(layer.GetGube(-1), 0);

    EXPECT_EQ(layer.GetBoringType(0.25), 2);
    EXPECT_EQ(layer.GetBoringType(0.31), 0);
    layer.SetGube(1, 0.5, 0.5, 0.5);
    EXPECT_EQ(layer.GetBoringType(0.5), 3);
    layer.SetGube(0.5, 0.5, 0.5, 0.5);
    EXPECT_EQ(layer.GetBoringType(0.5), 0);
}

TEST(SoilLayer, ShearWaveValueGrowsWithTheCubeRootOfN) {
    // The value is 80 times the cube root of N, to one decimal: N = 8 gives 80 * 2 = 160.
    for (const auto& [blows, value] : {std::pair(-1, 0.0), {8, 160}, {10, 172.4}, {50, 294.7}}) {
        CBoringData layer;
        layer.m_nNValue = blows;
        layer.SetDataDefaultVoUser();
        EXPECT_DOUBLE_EQ(layer.m_dVoUser, value);
    }
}

TEST(Boring, FindsLayersByElevation) {
    const CBoringDataEx boring = Boring(100, {3, 7, 12});
    // On a boundary such as 97, FALSE takes the upper layer and TRUE the lower. The index lookup
    // has a tolerance, so 97.000004 still counts as 97, but the pointer lookup keeps it in layer
    // 0. Outside the boring the index is -1, while the pointer falls back to the nearest layer.
    const struct {
        double elevation;
        long index, next, layer;
    } cases[] = {{101, -1, -1, 0}, {100, 0, 0, 0}, {98, 0, 0, 0},  {97.000004, 0, 1, 0},
                 {97, 0, 1, 1},    {90, 2, 2, 2},  {88, 2, -1, 2}, {87, -1, -1, 2}};
    for (const auto& [elevation, index, next, layer] : cases) {
        SCOPED_TRACE(elevation);
        EXPECT_EQ(boring.GetIndexBoringByElevation(elevation, FALSE), index);
        EXPECT_EQ(boring.GetIndexBoringByElevation(elevation, TRUE), next);
        EXPECT_EQ(boring.GetBoringByElevation(elevation), boring.m_pArrBoring[layer]);
    }
    EXPECT_EQ(boring.GetBoringByIndex(-1), nullptr);
    EXPECT_EQ(boring.GetBoringByIndex(3), nullptr);
    EXPECT_EQ(CBoringDataEx().GetIndexBoringByElevation(0, FALSE), -1);
    EXPECT_EQ(CBoringDataEx().GetBoringByElevation(-1), nullptr);
}

TEST(Boring, BoundariesThatAreInexactInBinaryStillCount) {
    EXPECT_EQ(Boring(12.3, {4.1}).GetIndexBoringByElevation(8.2, FALSE), 0);
    EXPECT_EQ(Boring(12.3, {4.1, 6}).GetIndexBoringByElevation(8.2, FALSE), 0);
    // In doubles 0.3 - 0.1 falls just short of 0.2, so an exact comparison would answer layer 0.
    EXPECT_EQ(Boring(0.3, {0.1, 6}).GetIndexBoringByElevation(0.2, TRUE), 1);
}

TEST(Boring, ReloadingAndCopyingLoseNothing) {
    CBoringDataEx boring = Boring(100, {3, 7});
    boring.m_sName = "시추공"_kr;
    boring.m_nFlag1 = boring.m_nFlag2 = 1;
    boring.m_dValue2 = boring.m_dValue3 = 9;
    boring.m_dArrValue = {1, 2};
    const Bytes bytes = Stored(boring);

    // Five layers to begin with, so loading or assigning two must also drop the surplus.
    CBoringDataEx loaded = Boring(5, {1, 2, 3, 4, 5});
    CBoringDataEx copy = loaded;
    Load(loaded, bytes);
    copy = boring;
    EXPECT_EQ(Stored(loaded), bytes);
    EXPECT_EQ(Stored(copy), bytes);
    ExpectTruncationsRaise<CBoringDataEx>(bytes);

    const CBoringData* top = copy.GetBoringTop();
    // FALSE resets the values but keeps the layer objects; TRUE removes them too.
    copy.InitData(FALSE);
    EXPECT_EQ(copy.GetBoringTop(), top);
    EXPECT_EQ(copy.m_dValue2, 2.5);
    copy.InitData(TRUE);
    EXPECT_EQ(copy.GetBoringTop(), nullptr);
}

}  // namespace
}  // namespace underspan::test
