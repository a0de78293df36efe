/// Writes a starting corpus for each fuzz target: every record kind stored new, and a pile
/// foundation and an approach slab detailed as a host would, so that the fuzzers begin from valid
/// archives.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "records.h"
#include "support/footings.h"
#include "support/worked_slabs.h"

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
    CExPileApp piles = underspan::test::PierFooting();
    CBasicConcInfo pileCode(FALSE);
    piles.MakeRebarJewon(TRUE, &pileCode);
    WriteSeed(folder / "records" / "piles", KindOf<CExPileApp>(), Stored(piles));
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    underspan::test::whole_slab::Prepare(slab, &code, underspan::test::kSkewedInput);
    slab.SetDataDefaultRebarJewon();
    WriteSeed(folder / "records" / "slab", KindOf<CApsApp>(), Stored(slab));
    // The same record on input outlines drawn from the bytes after it (see records.cpp): the
    // skewed abutment again; an arc base line 10,000 long of radius 45,000 between haunches of
    // 700 at 45 degrees and wing walls of 4500; and that arc bent the other way.
    const std::vector<BYTE> stored = Stored(slab);
    const auto writeDrawn = [&](const char* name, std::initializer_list<std::uint8_t> outline) {
        std::vector<BYTE> bytes = stored;
        bytes.insert(bytes.end(), outline);
        WriteSeed(folder / "records" / name, KindOf<CApsApp>() + kRecordKinds, bytes);
    };
    writeDrawn("slab-drawn-skewed", {48, 128, 128, 168, 238, 0, 12, 128, 50, 128, 50});
    writeDrawn("slab-drawn-arc-between-haunches",
               {48, 128, 133, 128, 233, 70, 15, 160, 7, 96, 7, 128, 45, 128, 45});
    writeDrawn("slab-drawn-arc-bent-back",
               {48, 128, 133, 128, 233, 71, 15, 160, 7, 96, 7, 128, 45, 128, 45});

    // An L-shaped area with an arc, a bar across it, and a word in both scripts.
    std::ofstream(folder / "outlines" / "l-shape", std::ios::binary) << std::string(
        "\x80\x80\x88\x80\x88\x83\x83\x83\x83\x88\x80\x88\x01\x7f\x85\x8a\x85\x00", 18);
    std::ofstream(folder / "texts" / "station", std::ios::binary)
        << std::string("12345.678,\xea\xb8\xb0\xec\xa4\x80\xeb\xa9\xb4,STA. 1K+234.5");
    return 0;
}
