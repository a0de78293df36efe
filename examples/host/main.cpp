// Details a skewed approach slab as a host application would: fills the record, builds the bar
// schedule, prints it, draws plan and side view, stores the record, loads it back and checks that
// it gives the same schedule again. Then it arranges bored piles under a pier footing, prints
// their plan points and the cage's schedule, and draws the pile plan.
//
// With --pick-bearing it instead opens the bearing catalogue's window, which needs the example
// built with Qt 6, and prints the bearing chosen there.
//
// Usage: slab_example [--pick-bearing] [output folder]   (the current folder by default)

#include <underspan/underspan.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <vector>

#include "pile_drawing.h"
#include "schedule_table.h"
#include "slab_drawing.h"

#ifdef UNDERSPAN_EXAMPLE_DESKTOP
#include "bearing_pick.h"
#endif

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

void DescribeSlab(CApsApp& slab, CBasicConcInfo& code) {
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
    slab.m_dDiaMain2[0] = slab.m_dDiaMain2[1] = 22;
    slab.m_dDiaMain3[0] = slab.m_dDiaMain3[1] = 22;
    slab.m_dDiaSup2[0] = slab.m_dDiaSup2[1] = 19;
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

/// A pier footing of 9400 × 12500 on bored piles of 1200 × 18000: outlines, pile, arrangement and
/// cage settings, in that order, since each call reads what those before it set.
void DescribeFooting(CExPileApp& piles) {
    using underspan::Segment;
    piles.SetTvArrPlanFooting({Segment({0, 0}, {0, 12500}, "좌측기준"_kr),
                               Segment({9400, 0}, {9400, 12500}, "우측기준"_kr),
                               Segment({0, 0}, {9400, 0}), Segment({0, 12500}, {9400, 12500})});
    piles.SetTvFrontFooting(Segment({0, 0}, {9400, 0}));
    piles.SetTvSideFooting(Segment({0, 0}, {12500, 0}));

    piles.m_bApplyPile = TRUE;
    piles.m_nType = underspan::kCastInPlacePile;
    piles.SetDataDefaultNormal();  // sets a size and a length of its own, so ours come after it
    piles.m_dDia = 1200;
    piles.m_dLength = 18000;
    piles.m_nOrgPosType = 0;  // the spare width goes to both edges alike

    piles.SetDataDefaultPos();  // rows and piles with their plan points
    piles.SetPileArray();
    piles.SetDatDefaultHyunTaRebar();
}

int DetailSlab(const std::filesystem::path& folder) {
    CBasicConcInfo code(TRUE);
    CApsApp slab;
    DescribeSlab(slab, code);
    slab.SetDataDefaultRebarJewon();
    std::cout << "Bars of the approach slab\n";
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
    return same ? EXIT_SUCCESS : EXIT_FAILURE;
}

void DetailFooting(const std::filesystem::path& folder) {
    CExPileApp piles;
    DescribeFooting(piles);
    CBasicConcInfo code(FALSE);
    piles.MakeRebarJewon(TRUE, &code);  // for all the piles

    std::cout << "\nPiles in plan\n";
    PrintPilePlan(piles, std::cout);
    std::cout << "\nCage bars of the " << piles.GetPileSu() << " piles\n";
    PrintSchedule(piles, std::cout);

    const std::filesystem::path drawing = folder / "pile_plan.svg";
    WritePilePlan(piles, drawing);
    std::cout << "\nPile plan: " << drawing.string() << '\n';
}

int Run(const std::vector<std::string_view>& arguments) {
    const bool pickBearing = !arguments.empty() && arguments[0] == "--pick-bearing";
    const auto rest = std::vector(arguments.begin() + (pickBearing ? 1 : 0), arguments.end());
    if (rest.size() > 1 || (rest.size() == 1 && rest[0].starts_with("--"))) {
        std::cerr << "usage: slab_example [--pick-bearing] [output folder]\n";
        return EXIT_FAILURE;
    }
    const std::filesystem::path folder = rest.empty() ? "." : rest[0];
    if (pickBearing) {
#ifdef UNDERSPAN_EXAMPLE_DESKTOP
        std::filesystem::create_directories(folder);
        return PickBearing(folder, std::cout);
#else
        std::cerr
            << "--pick-bearing needs the example built with Qt 6 Widgets, which was not found\n";
        return EXIT_FAILURE;
#endif
    }
    std::filesystem::create_directories(folder);
    const int slabResult = DetailSlab(folder);
    DetailFooting(folder);
    return slabResult;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return Run(std::vector<std::string_view>(argv + 1, argv + argc));
    } catch (const std::exception& failure) {
        std::cerr << "slab_example: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
