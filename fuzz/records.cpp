/// Loads a stored record from arbitrary bytes. Each load either succeeds or raises the archive
/// exception; a record that loaded is stored again, copied and destroyed, and every pile
/// foundation and approach slab that loaded is also computed, whatever it asks for: the library
/// bounds its own work. A slab whose kind byte is the number of record kinds or more (which still
/// picks the kind modulo that number) has its input outline drawn from the bytes after its
/// archive; any other slab stands on the example host's skewed abutment.
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>

#include "fuzz_input.h"
#include "records.h"
#include "support/worked_slabs.h"
#include "targets.h"
#include "underspan/approach_slab/element_names.h"

namespace underspan::fuzz {
namespace {

void Compute(CExPileApp& piles) {
    CBasicConcInfo code(FALSE);
    piles.KeepOrgInfo();
    piles.KeepPile();
    piles.GetXyPlan();
    piles.SetPileArray();
    piles.MakeRebarJewon(TRUE, &code);
}

// ---- Approach slabs ----

/// The skewed abutment of the example host: a slab's input outline is not archived, so a loaded
/// record is given this one unless its input draws one.
const CTwinVectorArray& SlabInput() {
    static const CTwinVectorArray input = test::Outline(test::kSkewedInput);
    return input;
}

/// The scale of a drawn outline: from 1e-6 to 1e23 on the grid, or 1e300 down to 1e20 in steps
/// of 1e20, where lengths overflow as they are measured.
double Scale(std::uint8_t byte) {
    constexpr std::uint8_t kHuge = 0xF0;
    if (byte >= kHuge) return std::pow(10.0, 300 - 20 * (byte - kHuge));
    return std::pow(10.0, byte / 8 - 6);
}

/// A base line from `from` to `to`: straight, or an arc of either sense whose radius runs from
/// just short of half its chord, which makes no arc, to some 1e19 times that.
CTwinVector BaseLineElement(CDPoint from, CDPoint to, std::uint8_t shape) {
    constexpr int kSenses = 3;
    constexpr int kShortOfAnArc = 255 / kSenses;
    const double halfChord = Distance(from, to) / 2;
    const int size = shape / kSenses;
    const double radius = size == kShortOfAnArc ? halfChord * (1 - 1e-9)
                                                : halfChord * (1 + std::ldexp(1.0, size - 20));
    const CString& name = aps_names::BaseLine();
    switch (shape % kSenses) {
        case 1:
            return CTwinVector(CVector(from.x, from.y, 1), CVector(to.x, to.y, radius), "", "",
                               name);
        case 2:
            return CTwinVector(CVector(from.x, from.y, -1), CVector(to.x, to.y, -radius), "", "",
                               name);
        default: return CTwinVector(CVector(from), CVector(to), "", "", name);
    }
}

/// A slab's input outline drawn from the bytes: a base line, straight or an arc, and at each of
/// its ends a wing-wall haunch and a wing wall, each there or not, at any angle and length, the
/// wing wall going on from the haunch's end. Lengths of 0 make points coincide, and the grid's
/// NaN and the scale make coordinates that are nowhere or huge.
CTwinVectorArray DrawnSlabInput(FuzzInput& input) {
    const double scale = Scale(input.Byte());
    const CDPoint from = input.Point() * scale;
    const CDPoint to = input.Point() * scale;
    CTwinVectorArray outline;
    outline.Add(BaseLineElement(from, to, input.Byte()));

    const std::uint8_t present = input.Byte();
    struct Side {
        CDPoint end;
        const CString& haunch;
        const CString& wing;
    };
    Side sides[] = {{from, aps_names::LeftHaunch(), aps_names::LeftWing()},
                    {to, aps_names::RightHaunch(), aps_names::RightWing()}};
    // Haunches first, then wing walls, as a host lists them.
    for (const bool wings : {false, true}) {
        for (int side = 0; side < 2; ++side) {
            if (!(present >> (2 * wings + side) & 1)) continue;
            Side& at = sides[side];
            const double degrees = input.Byte() * 360.0 / 256;
            const std::uint8_t length = input.Byte();
            const double run =
                length == 0xFF ? std::numeric_limits<double>::quiet_NaN() : length * 100.0 * scale;
            const CDPoint end = at.end + ToDPointFromDegree(degrees) * run;
            outline.Add(
                CTwinVector(CVector(at.end), CVector(end), "", "", wings ? at.wing : at.haunch));
            at.end = end;
        }
    }
    return outline;
}

void Compute(CApsApp& slab, const CTwinVectorArray& input) {
    slab.m_tvArrInput = input;
    slab.SyncAps(FALSE);
    slab.SetDataDefaultRebarJewon();
    slab.CalAreaConc(FALSE, FALSE);
}

/// `drawnInput`: the bytes after a slab's archive draw its input outline.
template <class Record>
void LoadStoreAndCopy(std::span<const std::uint8_t> bytes, bool drawnInput) {
    auto record = std::make_unique<Record>();
    CMemFile source(bytes.data(), bytes.size());
    try {
        CArchive ar(&source, CArchive::load);
        Serialize(*record, ar);
    } catch (const CArchiveException&) {
        return;
    }
    if constexpr (std::is_same_v<Record, CExPileApp>) {
        Compute(*record);
    } else if constexpr (std::is_same_v<Record, CApsApp>) {
        if (drawnInput) {
            FuzzInput rest(bytes.subspan(source.GetPosition()));
            Compute(*record, DrawnSlabInput(rest));
        } else {
            Compute(*record, SlabInput());
        }
    }

    CMemFile stored;
    CArchive ar(&stored, CArchive::store);
    Serialize(*record, ar);
    ar.Close();
    auto copy = std::make_unique<Record>();
    *copy = *record;
}

}  // namespace

void RunRecords(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return;
    const bool drawnInput = bytes[0] >= kRecordKinds;
    ForRecordKind(bytes[0],
                  [&]<class Record>() { LoadStoreAndCopy<Record>(bytes.subspan(1), drawnInput); });
}

}  // namespace underspan::fuzz
