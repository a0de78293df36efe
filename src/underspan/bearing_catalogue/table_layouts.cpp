// The dialog merges neighbouring headings that are equal and places them by their line feeds, so
// every blank and every trailing "\n" counts. Spellings and units are the catalogue's own.
#include "underspan/bearing_catalogue/table_layouts.h"

using namespace underspan;

namespace {

using Text = std::u8string_view;

// Being empty, it makes TableColumn::Heading climb to the nearest text above, so the rows read as
// equal and merge. Rows that a column leaves out are empty too: kKv alone fills all four heading
// rows.
constexpr Text kAsAbove;

// Headings of the pot tables.
constexpr TableColumn kVerticalForce = {{u8"수직력\n(kN)"}, 60};
// Has the same top text as the ultimate force, so that the two merge under one heading when they
// stand side by side.
constexpr TableColumn kServiceForce = {{u8"수평력(kN)", u8"상시(SLS)"}, 80};
constexpr TableColumn kUltimateForce = {{u8"수평력(kN)", u8"지진시(ULS)"}, 80};
constexpr TableColumn kRotation = {{u8"회전각\n(rad.)"}, 60};

// Headings that elastomeric tables share.
constexpr TableColumn kAppliedLoad = {{u8"적용\n하중\n(kN)"}, 50};
constexpr TableColumn kShearModulus = {{u8"전단\n탄성\n계수\n(Mpa)"}, 60};
constexpr Text kPad = u8"탄성받침(mm)\n";
constexpr Text kHeight = u8"높이";
constexpr Text kRubber = u8"탄성고무층\n";
constexpr Text kNormal = u8"상시\n70%";
constexpr Text kSeismic = u8"지진시\n150%";
constexpr Text kKv = u8"압축\n스프링\n계수\nKv(kN/m)";
constexpr Text kKh = u8"전단\n스프링\n계수\nKh(kN/m)";
constexpr Text kDisplacement = u8"±변위\n(mm)";
constexpr Text kPlates = u8"상하부판치수(나비, 길이)";

/// A pot table: `leading`, then a column for each letter of the maker's picture, then the weight.
TableLayout PotTable(std::vector<TableColumn> leading, Text letters, int letterWidth,
                     const ColumnMap& map) {
    // The leading columns come first, so the positions in the map depend on their number: after
    // four of them the first letter is column 4.
    TableLayout layout = {2, std::move(leading), map};
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // substr counts bytes of UTF-8, so every letter must be ASCII. The piece is a view, not a
        // copy: the text behind it must outlive the layout, as a string literal does.
        layout.columns.push_back({{u8"치수", letters.substr(i, 1)}, letterWidth});
    }
    // Stands last, so that it shifts none of the columns that the map names.
    layout.columns.push_back({{u8"중량\n(kgf)"}, 60});
    return layout;
}

/// A square plate of side A on a pedestal that follows two other columns.
constexpr PlateColumns PotPlate(long side, long pedestalWidth, long pedestalLength) {
    return {side, side, pedestalWidth, pedestalLength};
}

/// Crosswise to the headings: a bearing's width is the plate's "Lp", and its length the "Wp".
constexpr PlateColumns ElastomericPlate(long wp, long lp) {
    return {.width = lp, .length = wp, .pedestalWidth = lp, .pedestalLength = wp};
}

// The plate heading texts in which the tables differ. The text oneDirection stands above both
// alongAxis and acrossAxis, and the width applies to each of the eight columns.
struct PlateHeadings {
    Text title;
    Text oneDirection;
    Text alongAxis;
    Text acrossAxis;
    Text allDirections;
    int width = 0;
};

/// Appends a pair "Wp", "Lp" for each movement kind, and maps the pair of `movement`.
void AddPlatePairs(TableLayout& layout, const PlateHeadings& plates, Movement movement) {
    // Must be taken before the loop appends anything, while size() is still the position of the
    // first "Wp". After 13 leading columns, kAcrossAxis gives 13 + 2 × 2 = 17 for "Wp" and 18 for
    // "Lp".
    const long wp = static_cast<long>(layout.columns.size()) + 2 * movement;
    layout.map.plate = ElastomericPlate(wp, wp + 1);

    // In the order of Movement, on which the position computed above relies. The two single
    // directions have the same group text, so their four columns merge beneath it.
    const PerMovement<std::pair<Text, Text>> groups = {{{u8"고정\n", kAsAbove},
                                                        {plates.oneDirection, plates.alongAxis},
                                                        {plates.oneDirection, plates.acrossAxis},
                                                        {plates.allDirections, kAsAbove}}};
    for (const auto& [group, kind] : groups) {
        // "Wp" comes first, because the map takes "Lp" from the column after it.
        for (const Text side : {u8"Wp", u8"Lp"}) {
            layout.columns.push_back({{plates.title, group, kind, side}, plates.width});
        }
    }
}

/// Of the rectangular, vulcanised and integral tables.
constexpr ColumnMap kPadMap = {
    .sizeCode = 1, .height = 3, .normalForce = 7, .seismicForce = 8, .kv = 9, .kh = 10};

/// The rectangular and the vulcanised table, which differ in three columns.
TableLayout PadTable(Movement movement, Text padHeight, Text fullHeight, const TableColumn& own) {
    constexpr Text kPadSize = u8"탄성받침(mm)WxL\n";
    constexpr Text kForce = u8"고무\n허용수평력(kN)";
    // kPadMap relies on the order of these thirteen columns. Column 3 is the height, whether its
    // heading is "H" as in the rectangular table or "h1" as in the vulcanised one.
    TableLayout layout = {4,
                          {kAppliedLoad,
                           {{kPadSize, kAsAbove, u8"너비x길이\nWxL"}, 80},
                           {{kPadSize, kAsAbove, kHeight, padHeight}, 30},
                           {{kPadSize, kAsAbove, kHeight, fullHeight}, 30},
                           {{kRubber, kAsAbove, u8"고무\n층수"}, 40},
                           {{kRubber, kAsAbove, u8"유효 고무\n두께(mm)"}, 80},
                           own,
                           {{kForce, kAsAbove, kNormal}, 60},
                           {{kForce, kAsAbove, kSeismic}, 80},
                           {{kKv}, 60},
                           {{kKh}, 60},
                           {{kDisplacement, kAsAbove, kNormal}, 60},
                           {{kDisplacement, kAsAbove, kSeismic}, 60}},
                          kPadMap};
    // Comes after the thirteen columns, because it counts them. It appends columns 13 to 20 and
    // fills in the plate, which kPadMap leaves at kNoColumn.
    AddPlatePairs(layout, {kPlates, u8"일방향", u8"교축", u8"교축직각", u8"전방향\n", 40},
                  movement);
    return layout;
}

constexpr Text kIntegralSize = u8"나비x길이\nWxL";

TableLayout IntegralTable(Movement movement, Text size) {
    constexpr Text kForce = u8"수평력\n(kN)";
    // The thirteen leading columns keep the order of PadTable, so that both can use kPadMap. A
    // column inserted among them would shift all that follow and need a map of its own.
    TableLayout layout = {4,
                          {kAppliedLoad,
                           {{kPad, kAsAbove, size}, 80},
                           {{kPad, kAsAbove, kHeight, u8"H"}, 30},
                           {{kPad, kAsAbove, kHeight, u8"h1"}, 30},
                           {{kRubber, kAsAbove, u8"고무\n층수"}, 50},
                           {{kRubber, kAsAbove, u8"유효고무\n두께(mm)"}, 80},
                           kShearModulus,
                           {{kForce, kAsAbove, kNormal}, 60},
                           {{kForce, kAsAbove, kSeismic}, 60},
                           {{kKv}, 80},
                           {{kKh}, 80},
                           {{kDisplacement, kAsAbove, kNormal}, 60},
                           {{kDisplacement, kAsAbove, kSeismic}, 60}},
                          kPadMap};
    AddPlatePairs(layout,
                  {kPlates, u8"일방향 가동", u8"교축방향", u8"교축직각방향", u8"전방향 가동", 40},
                  movement);
    // Added after the plate pairs, as column 21. Put before them, it would move every pair one
    // place to the right.
    layout.columns.push_back({{u8"stud bolt\n개\n수"}, 40});
    return layout;
}

TableLayout ErbTable(Movement movement, Text grade) {
    constexpr Text kModulus = u8"전단탄성계수(MPa)";
    constexpr Text kShift = u8"±변위(mm)\n";
    // There is no column for the plan size, so sizeCode stays at kNoColumn and every later value
    // sits further left than in kPadMap. Eleven columns precede the plates: for kAlongAxis, "Wp"
    // is 11 + 2 × 1 = 13 and "Lp" is 14.
    TableLayout layout = {4,
                          {kAppliedLoad,
                           {{kPad, kAsAbove, kHeight, u8"H"}, 50},
                           {{kPad, kAsAbove, kHeight, u8"h1"}, 50},
                           {{kRubber, kAsAbove, u8"고무", u8"층수"}, 50},
                           {{kRubber, kAsAbove, u8"유효고무", u8"두께(mm)"}, 50},
                           {{kModulus, grade, u8"수평력(kN)", u8"상시(70%)"}, 50},
                           {{kModulus, grade, u8"수평력(kN)", u8"지진시(150%)"}, 50},
                           {{kModulus, grade, u8"압축스프링계수", u8"Kv(kN/m)"}, 50},
                           {{kModulus, grade, u8"전단스프링계수", u8"Kh(kN/m)"}, 50},
                           {{kShift, kAsAbove, u8"상시", u8"70%"}, 50},
                           {{kShift, kAsAbove, u8"지진시", u8"150%"}, 50}},
                          {.height = 2, .normalForce = 5, .seismicForce = 6, .kv = 7, .kh = 8}};
    AddPlatePairs(layout,
                  {u8"상하부판치수(나비, 길이), mm", u8"일방향 가동", u8"교축방향",
                   u8"교축직각방향", u8"전방향가동\n", 50},
                  movement);
    return layout;
}

}  // namespace

// In each of the three column sets the height is the column of letter J. The letters skip I, so J
// comes directly after H.
TableLayout underspan::PotLayout(Movement movement) {
    constexpr Text kAllLetters = u8"ABCDEFGHJK";
    if (movement == kFixedBearing) {
        // Four leading columns put A at 4 and J, the sixth letter of this shorter row, at 9.
        // Without B and C, side A serves for the pedestal too.
        return PotTable(
            {kVerticalForce, kServiceForce, kUltimateForce, kRotation}, u8"ADFGHJK", 50,
            {.height = 9, .normalForce = 1, .seismicForce = 2, .plate = PotPlate(4, 4, 4)});
    }
    if (movement == kAllDirections) {
        constexpr Text kTravel = u8"이동량(mm)";
        // Has no columns of horizontal force, so both forces stay at kNoColumn. A is column 4, B
        // is 5 and C is 6: the pedestal takes its width from C and its length from B.
        return PotTable(
            {kVerticalForce, {{kTravel, u8"종"}, 40}, {{kTravel, u8"횡"}, 40}, kRotation},
            kAllLetters, 40, {.height = 12, .plate = PotPlate(4, 6, 5)});
    }
    // One product serves both single directions, turned by a quarter.
    const PlateColumns plate = movement == kAlongAxis ? PotPlate(5, 7, 6) : PotPlate(5, 6, 7);
    // The fifth leading column moves each letter one place on from the table above: A is 5, B is
    // 6, C is 7 and J is 13. Along the axis the pedestal is C wide and B long; across it, B wide
    // and C long.
    return PotTable(
        {kVerticalForce, kServiceForce, kUltimateForce, {{u8"이동량\n(mm)"}, 60}, kRotation},
        kAllLetters, 40, {.height = 13, .normalForce = 1, .seismicForce = 2, .plate = plate});
}

// Column 6 holds the force that the wedge allows, where the vulcanised table has the shear
// modulus. The map names neither, so the two can share it.
TableLayout underspan::RectangularLayout(Movement movement) {
    return PadTable(movement, u8"T", u8"H", {{u8"쐐기\n허용\n수평력\n(kN)"}, 60});
}

TableLayout underspan::VulcanisedLayout(Movement movement) {
    return PadTable(movement, u8"H", u8"h1", kShearModulus);
}

TableLayout underspan::SoftIntegralLayout(Movement movement) {
    // The choice affects only the spelling of the size heading; the columns and their positions
    // are the same.
    return IntegralTable(movement, movement == kFixedBearing ? u8"너비x길이\nWxL" : kIntegralSize);
}

TableLayout underspan::StiffIntegralLayout(Movement movement) {
    return IntegralTable(movement, kIntegralSize);
}

// The grade is only a heading here: the stiff table has the same columns and map.
TableLayout underspan::SoftErbLayout(Movement movement) { return ErbTable(movement, u8"0.9MPa"); }

TableLayout underspan::StiffErbLayout(Movement movement) { return ErbTable(movement, u8"1.15MPa"); }

// Each movement kind has three plate columns instead of a pair, since the upper and lower plates
// differ in one measure and share the other. AddPlatePairs therefore does not fit, and the
// positions are written out.
TableLayout underspan::NrbLayout(Movement movement) {
    // A bearing takes the lower plate of its kind.
    constexpr PerMovement<PlateColumns> kLowerPlates = {
        ElastomericPlate(12, 13), ElastomericPlate(15, 16), ElastomericPlate(17, 19),
        ElastomericPlate(21, 22)};
    constexpr Text kBothPlates = u8"상,하부판 치수";
    // The values are kN/m under either label.
    const Text kvUnit = movement <= kAlongAxis ? u8"Kv(kN/m)" : u8"Kv(kN/n)";
    // Columns 0 to 10 precede the plates, and the kinds begin at 11, 14, 17 and 20. Across the
    // axis both plates share "Wp" in 17, and the lower length "Llp" is in 19, so the bearing's
    // width is read from 19 and its length from 17.
    return {3,
            {kAppliedLoad,
             {{u8"H\n"}, 50},
             {{u8"h1\n"}, 50},
             {{u8"탄성고무층", u8"고무층수"}, 50},
             {{u8"탄성고무층", u8"유효고무\n두께"}, 50},
             {{u8"±변위(mm)", u8"상시(70%)"}, 50},
             {{u8"±변위(mm)", u8"지진시(150%)"}, 50},
             {{u8"수평력(kN)", u8"상시(70%)"}, 50},
             {{u8"수평력(kN)", u8"지진시(150%)"}, 50},
             {{u8"압축스프링계수", kvUnit}, 50},
             {{u8"전단스프링계수", u8"Kh(kN/m)"}, 50},
             {{kBothPlates, u8"고정단", u8"Wup"}, 50},
             {{kBothPlates, u8"고정단", u8"Wlp"}, 50},
             {{kBothPlates, u8"고정단", u8"Lp"}, 50},
             {{kBothPlates, u8"교축방향", u8"Wup"}, 50},
             {{kBothPlates, u8"교축방향", u8"Wlp"}, 50},
             {{kBothPlates, u8"교축방향", u8"Lp"}, 50},
             {{kBothPlates, u8"교축직각방향", u8"Wp"}, 50},
             {{kBothPlates, u8"교축직각방향", u8"Lup"}, 50},
             {{kBothPlates, u8"교축직각방향", u8"Llp"}, 50},
             {{kBothPlates, u8"양방향", u8"Wup"}, 50},
             {{kBothPlates, u8"양방향", u8"Wlp"}, 50},
             {{kBothPlates, u8"양방향", u8"Lp"}, 50}},
            {.height = 2,
             .normalForce = 7,
             .seismicForce = 8,
             .kv = 9,
             .kh = 10,
             .plate = kLowerPlates[movement]}};
}
