// Details a skewed approach slab as a host application would: fills the record, builds the bar
// schedule, prints it, draws plan and side view, stores the record, loads it back and checks that
// it gives the same schedule again.
//
// Usage: slab_example [output folder]   (the current folder by default)

#include <underspan/underspan.h>

#include <filesystem>
#include <iostream>

#include "schedule_table.h"
#include "slab_drawing.h"

namespace {

/// The abutment face at 70 degrees to the road, with a wing wall on either side. In the host's
/// plan the slab runs toward negative x, its left side at the lower y.
void AddInput(CTwinVectorArray& input) {
    const auto add = [&](CDPoint from, CDPoint to, const CString& name) {
        input.Add(CTwinVector(CVector(from.x, from.y, 0), CVector(to.x, to.y, 0), "", "", name));
    };
    add({0, 0}, {4000, 11000}, "기준면"_kr);
    add({0, 0}, {-5000, 0}, "좌측날개벽"_kr);
    add({4000, 11000}, {-1000, 11000}, "우측날개벽"_kr);
}

void Describe(CApsApp& slab, CBasicConcInfo& code) {
    slab.SetDataDefaultCover();      // covers 80, 80 and 100 mm
    slab.SetDataDefaultShearWarp();  // a shear bar spans four lower main bars
    slab.SetDataDefaultRebar();      // spacings and diameters of the usual bars
    slab.m_pBasicConcInfo = &code;
    slab.m_dFck = 270;  // kgf/cm²
    slab.m_dFy = 4000;
    slab.m_dExtLeft = slab.m_dExtRight = 20;
    slab.m_dDistStt = 20;
    slab.m_dLenHor2 = 400;
    slab.m_dLenSlope = 300;
    slab.m_dLenHor1 = 5300;
    slab.m_dThick = 400;
    slab.m_dHeightHunch = 300;
    slab.m_dDistDowel = 200;
    slab.m_dCTCDowel = 400;
    slab.m_dDiaMain2 = {22, 22};
    slab.m_dDiaMain3 = {22, 22};
    slab.m_dDiaSup2 = {19, 19};
    AddInput(slab.m_tvArrInput);
}

/// The bytes that a row stores: two rows that store the same bytes are the same row.
std::vector<BYTE> Stored(CRebar& row) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    row.Serialize(ar);
    ar.Close();
    return file.GetBytes();
}

bool SameSchedule(CApsApp& first, CApsApp& second) {
    for (long kind = 0; kind < underspan::kApsBarKinds; ++kind) {
        if (Stored(*first.m_pArrRebar[kind]) != Stored(*second.m_pArrRebar[kind])) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path folder = argc > 1 ? argv[1] : ".";
    std::filesystem::create_directories(folder);

    CBasicConcInfo code(TRUE);
    CApsApp slab;
    Describe(slab, code);
    slab.SetDataDefaultRebarJewon();
    PrintSchedule(slab, std::cout);

    const std::filesystem::path drawing = folder / "approach_slab.svg";
    WriteDrawing(slab, drawing);
    std::cout << "\nPlan and side view: " << drawing.string() << '\n';

    // The record goes into the host's document; its outlines do not.
    const std::filesystem::path document = folder / "approach_slab.aps";
    {
        CFile file(document.string().c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store);
        slab.Serialize(ar);
        ar.Close();
        file.Close();
    }
    CApsApp loaded;
    {
        CFile file(document.string().c_str(), CFile::modeRead);
        CArchive ar(&file, CArchive::load);
        loaded.Serialize(ar);
    }
    // After loading, the host supplies its input lines and its design code again.
    AddInput(loaded.m_tvArrInput);
    loaded.m_pBasicConcInfo = &code;
    loaded.SetDataDefaultRebarJewon();

    const bool same = SameSchedule(slab, loaded);
    std::cout << "Record: " << document.string() << ", "
              << (same ? "loaded back with the same schedule" : "loaded back DIFFERENT") << '\n';
    return same ? 0 : 1;
}
