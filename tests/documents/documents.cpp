#include "documents.h"

#include "support/bearings.h"
#include "support/footings.h"
#include "underspan/outline/element.h"

namespace underspan::test {
namespace {

template <class Record>
Bytes Stored(Record& record) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    record.Serialize(ar);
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
    CBasicConcInfo code(TRUE);
    CApsApp slab;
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
    slab.m_tvArrInput.Add(Segment({0, 0}, {4000, 11000}, "기준면"_kr));
    slab.m_tvArrInput.Add(Segment({0, 0}, {-5000, 0}, "좌측날개벽"_kr));
    slab.m_tvArrInput.Add(Segment({4000, 11000}, {-1000, 11000}, "우측날개벽"_kr));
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
