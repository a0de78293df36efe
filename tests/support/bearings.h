/// Bearings, catalogue positions and the folder of the makers' pictures.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>

#include "underspan/bearing/bearing.h"
#include "underspan/platform/application.h"

namespace underspan::test {

enum Kind : long { kFixed, kAlong, kAcross, kFree };

/// The positions that have a table. The product's stiffer grade follows each "Soft".
enum Position : long {
    kPot = 0,
    kUnisonSoft = 2,
    kUnisonStiff,
    kMacrodSoft,
    kMacrodStiff,
    kAashto = 12,
    kBuheungSoft,
    kBuheungStiff,
    kErbSoft,
    kErbStiff,
    kNrbSoft,
    kNrbStiff,
};

inline CShoeBox Bearing(long kind, double tonf = 0, double height = 0) {
    CShoeBox bearing;
    bearing.m_nDirection = kind;
    bearing.m_dVerLoad = tonf;
    bearing.m_dShoeH = height;
    return bearing;
}

/// A catalogue that is filled for `kind` and has read the table at `position`.
inline CShoeJewon CatalogueAt(long kind, long position) {
    CShoeJewon catalogue;
    catalogue.SetJewonInfo(kind);
    catalogue.ReadShoeJewonData(&catalogue.m_MatrixJewon, position);
    return catalogue;
}

/// While it lives, the profile names a temporary folder in which every entry has a picture:
/// one green pixel.
class PictureFolder {
public:
    PictureFolder() {
        std::filesystem::create_directories(m_root / "DXF");
        for (const long kind : {kFixed, kAlong, kAcross, kFree}) {
            const CShoeJewon catalogue = CatalogueAt(kind, kPot);
            for (const STRUCT_JEWON_INFO& entry : catalogue.m_JewonInfo) {
                if (entry.m_bExist) Write(ToUtf16(entry.m_sBitmap));
            }
        }
        Announce(FromUtf8(m_root.u8string()));
    }
    ~PictureFolder() {
        Announce("");
        std::filesystem::remove_all(m_root);
    }

private:
    static void Announce(const CString& folder) {
        AfxGetApp()->WriteProfileString("Afx Directory", "Fixed Directory", folder);
    }

    void Write(const std::u16string& name) const {
        // After "BM": the file's size and the pixels' offset; then the header's size, width,
        // height, one plane of 24 bits and six unused words; then the pixel.
        const std::uint32_t words[] = {58, 0, 54, 40, 1, 1, 0x180001, 0, 0, 0, 0, 0, 0, 0x00FF00};
        std::ofstream file(m_root / "DXF" / name, std::ios::binary);
        file.write("BM", 2).write(reinterpret_cast<const char*>(words), sizeof words);
    }

    const std::filesystem::path m_root = std::filesystem::temp_directory_path() /
                                         ("underspan-" + std::to_string(std::random_device()()));
};

}  // namespace underspan::test
