/*
 * Builds three records from fixed inputs and turns records into bytes and back through an archive
 * over a file in memory. A built document is stored twice: once from the record as built, and once
 * from a fresh record loaded from those first bytes. The name alone picks the record type, and
 * both public functions take any name other than slab and piles as the bearing.
 */
#include "documents.h"

#include "support/bearings.h"
#include "support/footings.h"
#include "support/worked_slabs.h"

namespace underspan::test {
namespace {

template <class Record>
Bytes Stored(Record& record) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
    // Closing flushes what the archive still buffers, so it must come before the bytes are read.
    ar.Close();
    return file.GetBytes();
}

template <class Record>
Bytes LoadAndStore(const Bytes& bytes) {
    Record record;
    CMemFile file(bytes.data(), bytes.size());
    CArchive ar(&file, CArchive::load);
    record.Serialize(ar);
    return Stored(record);
}

/// The skewed slab of the example host.
Bytes SlabDocument() {
    // Declared before the slab, which is given its address, so that it is destroyed after it.
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    whole_slab::Prepare(slab, &code, kSkewedInput);
    slab.SetDataDefaultRebarJewon();
    return Stored(slab);
}

Bytes PilesDocument() {
    CExPileApp piles = PierFooting();
    CBasicConcInfo code(FALSE);
    piles.MakeRebarJewon(TRUE, &code);
    return Stored(piles);
}

/// An across-axis bearing of 280 tonf with the plate, pedestal and spring of its catalogue row.
Bytes BearingDocument() {
    CShoeBox bearing = Bearing(2, 280, 208);
    bearing.m_dShoeW = 650;
    bearing.m_dShoeL = 700;
    bearing.m_dPedestalW = 750;
    bearing.m_dPedestalL = 800;
    bearing.m_dKh = 300.1;
    bearing.m_dLiveLoad[4] = 12.3;
    return Stored(bearing);
}

}  // namespace

Bytes LoadedAndStoredAgain(std::string_view name, const Bytes& bytes) {
    if (name == "slab") return LoadAndStore<CApsApp>(bytes);
    if (name == "piles") return LoadAndStore<CExPileApp>(bytes);
    return LoadAndStore<CShoeBox>(bytes);
}

Bytes BuildDocument(std::string_view name) {
    const Bytes first = name == "slab"    ? SlabDocument()
                        : name == "piles" ? PilesDocument()
                                          : BearingDocument();
    return LoadedAndStoredAgain(name, first);
}

}  // namespace underspan::test
