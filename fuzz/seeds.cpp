/// Writes a starting corpus for each fuzz target: every record kind stored new, and a pile
/// foundation laid out as a host would, so that the fuzzers begin from valid archives.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "records.h"

namespace {

using underspan::fuzz::ForRecordKind;
using underspan::fuzz::kRecordKinds;

void WriteSeed(const std::filesystem::path& file, std::uint8_t kind,
               const std::vector<BYTE>& stored) {
    std::ofstream out(file, std::ios::binary);
    out.put(static_cast<char>(kind));
    out.write(reinterpret_cast<const char*>(stored.data()),
              static_cast<std::streamsize>(stored.size()));
}

template <class Record>
std::vector<BYTE> Stored(Record& record) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    underspan::fuzz::Serialize(record, ar);
    ar.Close();
    return file.GetBytes();
}

/// Three rows of four bored piles under a footing of 9,400 by 12,500.
CExPileApp LaidOutPiles() {
    CExPileApp piles;
    CTwinVectorArray footing;
    footing.Add(CTwinVector(CVector(0, 0, 0), CVector(0, 12500, 0), "", "", "좌측기준"_kr));
    footing.Add(CTwinVector(CVector(9400, 0, 0), CVector(9400, 12500, 0), "", "", "우측기준"_kr));
    footing.Add(CTwinVector(CVector(0, 0, 0), CVector(9400, 0, 0)));
    footing.Add(CTwinVector(CVector(0, 12500, 0), CVector(9400, 12500, 0)));
    piles.SetTvArrPlanFooting(footing);
    piles.m_bApplyPile = TRUE;
    piles.m_nType = 2;
    piles.SetDataDefaultNormal();
    piles.m_dDia = 1200;
    piles.m_dLength = 18000;
    piles.SetDataDefaultPos();
    piles.SetPileArray();
    piles.SetDatDefaultHyunTaRebar();
    CBasicConcInfo code(FALSE);
    piles.MakeRebarJewon(TRUE, &code);
    return piles;
}

/// The skewed slab of the example host, scheduled.
void ScheduleSlab(CApsApp& slab, CBasicConcInfo& code) {
    slab.SetDataDefaultCover();
    slab.SetDataDefaultShearWarp();
    slab.SetDataDefaultRebar();
    slab.m_pBasicConcInfo = &code;
    slab.m_dFck = 270;
    slab.m_dFy = 4000;
    slab.m_dExtLeft = slab.m_dExtRight = slab.m_dDistStt = 20;
    slab.m_dLenHor2 = 400;
    slab.m_dLenSlope = 300;
    slab.m_dLenHor1 = 5300;
    slab.m_dThick = 400;
    slab.m_dHeightHunch = 300;
    slab.m_dDistDowel = 200;
    slab.m_dCTCDowel = 400;
    const auto add = [&](CDPoint from, CDPoint to, const CString& name) {
        slab.m_tvArrInput.Add(
            CTwinVector(CVector(from.x, from.y, 0), CVector(to.x, to.y, 0), "", "", name));
    };
    add({0, 0}, {4000, 11000}, "기준면"_kr);
    add({0, 0}, {-5000, 0}, "좌측날개벽"_kr);
    add({4000, 11000}, {-1000, 11000}, "우측날개벽"_kr);
    slab.SetDataDefaultRebarJewon();
}

/// The number by which the record fuzzer knows a record kind.
template <class Wanted>
std::uint8_t KindOf() {
    std::uint8_t found = 0;
    for (std::size_t kind = 0; kind < kRecordKinds; ++kind) {
        ForRecordKind(kind, [&]<class Record>() {
            if constexpr (std::is_same_v<Record, Wanted>) found = static_cast<std::uint8_t>(kind);
        });
    }
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seeds FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const char* target : {"records", "outlines", "texts"}) {
        std::filesystem::create_directories(folder / target);
    }

    for (std::size_t kind = 0; kind < kRecordKinds; ++kind) {
        ForRecordKind(kind, [&]<class Record>() {
            Record record;
            WriteSeed(folder / "records" / ("new-" + std::to_string(kind)),
                      static_cast<std::uint8_t>(kind), Stored(record));
        });
    }
    CExPileApp piles = LaidOutPiles();
    WriteSeed(folder / "records" / "piles", KindOf<CExPileApp>(), Stored(piles));
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    ScheduleSlab(slab, code);
    WriteSeed(folder / "records" / "slab", KindOf<CApsApp>(), Stored(slab));

    // An L-shaped area with an arc, a bar across it, and a word in both scripts.
    std::ofstream(folder / "outlines" / "l-shape", std::ios::binary) << std::string(
        "\x80\x80\x88\x80\x88\x83\x83\x83\x83\x88\x80\x88\x01\x7f\x85\x8a\x85\x00", 18);
    std::ofstream(folder / "texts" / "station", std::ios::binary)
        << std::string("12345.678,\xea\xb8\xb0\xec\xa4\x80\xeb\xa9\xb4,STA. 1K+234.5");
    return 0;
}
