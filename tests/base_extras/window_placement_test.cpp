#include "underspan/base_extras/window_placement.h"

#include "support/shapes.h"

namespace underspan::test {
namespace {

TEST(WindowPlacement, AlignsInTheParentOrOnTheScreen) {
    SetScreenSize({1024, 768});
    CWnd parent;
    CWnd window;
    parent.SetWindowPos(nullptr, 10, 100, 200, 400, 0);
    window.SetWindowPos(nullptr, 5, 5, 300, 200, 0);
    window.SetParent(&parent);

    const struct {
        UINT place;
        int onScreen;
        CPoint corner;
    } cases[] = {{2, 1, {724, 0}},
                 {7, 1, {362, 568}},
                 {9, 1, {362, 284}},
                 {6, 2, {10, 300}},
                 {5, 0, {0, 200}}};
    for (const auto& [place, onScreen, corner] : cases) {
        CRect rect;
        EXPECT_TRUE(SetWindowAlign(&window, place, nullptr, onScreen));
        window.GetWindowRect(&rect);
        EXPECT_EQ(rect, CRect(corner.x, corner.y, corner.x + 300, corner.y + 200)) << place;
    }
}

TEST(Fonts, ALongFaceNameIsCutBetweenCharacters) {
    const CString stem('x', 28);
    const HFONT font = CreateFontByName(stem + "굴림"_kr, -15);
    const FontDescription& asked = *DescribeFont(font);
    EXPECT_EQ(asked.faceName, stem + "굴"_kr);
    EXPECT_EQ(std::tuple(asked.height, asked.width, asked.weight), std::tuple(-15, -7, 100));
    ReleaseFont(font);
}

}  // namespace
}  // namespace underspan::test
