#include "bearing_pick.h"

#include <underspan/desktop/qt_presenter.h>
#include <underspan/underspan.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

/// The example's stand-in for a maker's picture: a plain elevation of a laminated bearing.
constexpr const char* kPicture = UNDERSPAN_EXAMPLE_PICTURE;

/// The elastomeric bearings movable across the bridge axis, in their softer grade.
constexpr long kCatalogueEntry = 17;

std::string Number(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.10g", value);
    return text.data();
}

/// Qt ends the process when it finds no display, so tell what is missing before that.
bool HasDisplay() {
#ifdef __linux__
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(name);
        if (value && *value) return true;
    }
    return false;
#else
    return true;
#endif
}

/// The dialog reads the entry's picture from "DXF" under the folder that the host's profile names.
void LayOutPicture(const CShoeJewon& catalogue, const std::filesystem::path& folder) {
    const std::filesystem::path pictures = std::filesystem::absolute(folder / "pictures");
    std::filesystem::create_directories(pictures / "DXF");
    const STRUCT_JEWON_INFO& entry = catalogue.m_JewonInfo[kCatalogueEntry];
    std::filesystem::copy_file(kPicture, pictures / "DXF" / underspan::ToUtf16(entry.m_sBitmap),
                               std::filesystem::copy_options::overwrite_existing);
    AfxGetApp()->WriteProfileString("Afx Directory", "Fixed Directory",
                                    FromUtf8(pictures.u8string()));
}

void PrintBearing(const CShoeJewon& catalogue, const CShoeBox& bearing, std::ostream& out) {
    long typeIndex = bearing.m_nTypeIndex;
    CString typeName;
    catalogue.MatchShoeJewonCompanyAndRefType(typeIndex, typeName);
    const auto times = [](double first, double second) {
        return Number(first) + " x " + Number(second) + " mm";
    };
    out << "Chosen bearing: " << ToUtf8(typeName) << " (type " << bearing.m_nTypeIndex << ")\n"
        << "  rated load         " << ToUtf8(bearing.GetStringDirection(FALSE)) << '\n'
        << "  plate W x L        " << times(bearing.m_dShoeW, bearing.m_dShoeL) << '\n'
        << "  height             " << Number(bearing.m_dShoeH) << " mm\n"
        << "  pedestal W x L     " << times(bearing.m_dPedestalW, bearing.m_dPedestalL) << '\n'
        << "  horizontal forces  " << Number(bearing.m_dHorLoad1) << " tonf in service, "
        << Number(bearing.m_dHorLoad2) << " tonf in an earthquake\n"
        << "  springs            Kv " << Number(bearing.m_dKv) << " tonf/m, Kh "
        << Number(bearing.m_dKh) << " tonf/m\n"
        << "Some of the catalogue's figures are estimates, not the maker's: check the bearing\n"
           "against the maker's own catalogue before using it in a design.\n";
}

}  // namespace

int PickBearing(const std::filesystem::path& folder, std::ostream& out) {
    if (!HasDisplay()) {
        std::cerr << "--pick-bearing needs a display: set DISPLAY or WAYLAND_DISPLAY\n";
        return EXIT_FAILURE;
    }
    CShoeBox bearing;
    bearing.m_nDirection = 2;  // movable across the bridge axis
    bearing.m_dVerLoad = 280;  // tonf; with the height, it decides which row is marked
    bearing.m_dShoeH = 208;    // mm

    CShoeJewon catalogue;
    catalogue.SetJewonInfo(bearing.m_nDirection);
    LayOutPicture(catalogue, folder);

    const underspan::QtPresenter presenter;
    out << "Choose a row of the table and apply it, or cancel to keep the bearing as it is."
        << std::endl;
    if (!catalogue.RefShoeJewon(&bearing, kCatalogueEntry)) {
        out << "No row applied: the bearing keeps its values.\n";
        return EXIT_SUCCESS;
    }
    PrintBearing(catalogue, bearing, out);
    return EXIT_SUCCESS;
}
