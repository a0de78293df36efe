/*
 * Edits a row of bars placed in blocks, each a point whose x is a number of bars and whose y is
 * their spacing. A second array, `m_dArrValue`, holds one value for each block, and
 * `m_nCountBlock` holds the number of blocks. FitCount sizes both arrays to that count, while the
 * editing methods work on the blocks and then set the count from what is left. Edits that remove
 * blocks by index therefore call FitCount first, so that an index is valid in both arrays.
 */
#include "underspan/rebar/place_by_block.h"

#include <algorithm>
#include <tuple>

#include "underspan/geometry/compare.h"
#include "underspan/geometry/rounding.h"
#include "underspan/platform/numeric.h"

using namespace underspan;

namespace {

constexpr long kCurrentVersion = 2;
constexpr double kAskForDefault = -1;
constexpr double kDefaultMinSpacing = 100;

// Assignment and comparison share this list, so a new setting added here reaches both. The archive
// version is left out: rows that differ only in it are equal.
auto SettingsOf(auto& row) {
    return std::tie(row.m_dDia, row.m_dCTC, row.m_nCountBlock, row.m_xyArrBlock, row.m_dArrValue);
}

double CountOf(const CDPoint& block) { return block.x; }
double SpacingOf(const CDPoint& block) { return block.y; }

bool HasWholeSpacings(const CDPointArray& blocks) {
    return std::all_of(blocks.begin(), blocks.end(), [](const CDPoint& block) {
        return AlmostEqual(SpacingOf(block), Round(SpacingOf(block), 0));
    });
}

// Keeps the two arrays in step but leaves `m_nCountBlock` stale, for the caller to set once its
// loop is done.
void RemoveBlock(CPlaceRebarByBlock& row, int index) {
    row.m_xyArrBlock.RemoveAt(index);
    row.m_dArrValue.RemoveAt(index);
}

/// Evens out the single spacing at `index` with one spacing of `partner`. Returns true when that
/// was all the partner had: it then holds the pair, and the block at `index` is gone.
bool EvenOut(CPlaceRebarByBlock& row, int index, CDPoint& partner) {
    // Bars and total length stay the same. One bar at 60 beside three at 200 becomes two at 130
    // and two at 200: four bars over 660 both before and after.
    CDPoint& single = row.m_xyArrBlock[index];
    const CDPoint pair(2, (SpacingOf(single) + SpacingOf(partner)) / 2);
    if (ClearlyGreater(CountOf(partner), 1)) {
        single = pair;
        partner = {CountOf(partner) - 1, SpacingOf(partner)};
        return false;
    }
    // Must be written before the removal, which shifts the later blocks and would leave this
    // reference on another one.
    partner = pair;
    RemoveBlock(row, index);
    return true;
}

// Evening out can still leave a pair below the minimum: 60 and 100 become two at 80, and a block
// of two is not treated again.
void EvenOutShortSpacings(CPlaceRebarByBlock& row, double minSpacing) {
    CDPointArray& blocks = row.m_xyArrBlock;
    bool forward = true;
    for (int i = 0; i < blocks.GetSize(); ++i) {
        const bool isSingleAndShort =
            AlmostEqual(CountOf(blocks[i]), 1) && ClearlyLess(SpacingOf(blocks[i]), minSpacing);
        const int partner = forward ? i + 1 : i - 1;
        const bool hasPartner =
            partner >= 0 && partner < blocks.GetSize() && AtLeast(CountOf(blocks[partner]), 1);
        if (!isSingleAndShort || !hasPartner) continue;

        // A removal brings the pair into this place going forward, but an unseen block going back.
        if (EvenOut(row, i, blocks[partner]) && !forward) --i;
        // The side changes only after a spacing was evened out, so successive short spacings
        // borrow from the next and the previous block in turn.
        forward = !forward;
    }
}

void AppendSpacing(CDPointArray& blocks, double spacing) {
    if (!blocks.IsEmpty()) {
        CDPoint& last = blocks[blocks.GetUpperBound()];
        // Only the last block is compared, so 200, 200, 100, 200 becomes three blocks: two at 200,
        // one at 100, one at 200.
        if (AlmostEqual(spacing, SpacingOf(last))) {
            last = {CountOf(last) + 1, SpacingOf(last)};
            return;
        }
    }
    blocks.Add({1, spacing});
}

}  // namespace

void CPlaceRebarByBlock::operator=(const CPlaceRebarByBlock& other) {
    SettingsOf(*this) = SettingsOf(other);
}

BOOL CPlaceRebarByBlock::operator==(const CPlaceRebarByBlock& other) const {
    return SettingsOf(*this) == SettingsOf(other);
}

void CPlaceRebarByBlock::InitData() {
    *this = CPlaceRebarByBlock();
    // Assignment does not carry the version, so it needs its own reset.
    m_nVersion = 0;
}

void CPlaceRebarByBlock::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    m_nVersion = fields.Version();
    fields(m_dDia);
    fields.Since(2)(m_dCTC);
    fields(m_nCountBlock, m_xyArrBlock);
    fields.Since(1)(m_dArrValue);
}

void CPlaceRebarByBlock::FitCount() {
    m_xyArrBlock.SetSize(m_nCountBlock);
    m_dArrValue.SetSize(m_nCountBlock);
}

double CPlaceRebarByBlock::GetCTC() const {
    double spacing = 0;
    double mostBars = 0;
    for (int i = 0; i < m_nCountBlock && i < m_xyArrBlock.GetSize(); ++i) {
        const CDPoint block = m_xyArrBlock[i];
        // The first block is taken whatever its count, so a row of empty blocks still reports a
        // spacing. Of equal whole counts the earlier block wins, and a row without blocks gives 0.
        if (i == 0 || CountOf(block) > mostBars) {
            mostBars = std::trunc(CountOf(block));
            spacing = SpacingOf(block);
        }
    }
    return spacing;
}

void CPlaceRebarByBlock::ModifyPlaceRebarByMinLimits(double dMinCTC) {
    const CPlaceRebarByBlock before = *this;
    FitCount();
    EvenOutShortSpacings(*this,
                         AlmostEqual(dMinCTC, kAskForDefault) ? kDefaultMinSpacing : dMinCTC);
    // Whole spacings must stay whole, or the entire change is undone: 60 and 205 would average
    // 132.5. A row that already had a fractional spacing keeps the new layout.
    if (HasWholeSpacings(before.m_xyArrBlock) && !HasWholeSpacings(m_xyArrBlock)) *this = before;
    // An undo also brings back the array sizes from before FitCount, so the count is taken from
    // the blocks afterwards.
    m_nCountBlock = m_xyArrBlock.GetSize();
    m_dArrValue.SetSize(m_nCountBlock);
}

// Keeps the bars whose position lies within the range, both ends included, and drops the rest; the
// two limits may come in either order. Four bars at 100 with the range 150 to 350 leave those at
// 200 and 300, stored as one at 200 and one at 100.
void CPlaceRebarByBlock::RemoveBlockByRange(double dStt, double dEnd) {
    const auto [from, to] = std::minmax(dStt, dEnd);
    CDPointArray kept;
    double position = 0;
    double lastKept = 0;
    for (const CDPoint& block : m_xyArrBlock) {
        // A fractional count is rounded up, so 2.4 places three bars.
        for (long bars = TruncateToCount(std::ceil(CountOf(block))); bars > 0; --bars) {
            position += SpacingOf(block);
            if (from <= position && position <= to) {
                // Measured from the last kept bar, or from 0 for the first, so the kept bars hold
                // their positions when others are dropped.
                AppendSpacing(kept, position - lastKept);
                lastKept = position;
            }
        }
    }
    m_xyArrBlock = std::move(kept);
    m_nCountBlock = m_xyArrBlock.GetSize();
}

void CPlaceRebarByBlock::RemoveZeroCount() {
    FitCount();
    // Runs from the end, so a removal shifts only blocks already checked.
    for (int i = m_xyArrBlock.GetUpperBound(); i >= 0; --i) {
        const CDPoint block = m_xyArrBlock[i];
        // The product is 0 when either the count or the spacing is, so a block with bars but no
        // spacing goes too.
        if (AlmostEqual(CountOf(block) * SpacingOf(block), 0)) RemoveBlock(*this, i);
    }
    m_nCountBlock = m_xyArrBlock.GetSize();
}
