#include "underspan/pile/ex_pile_data.h"

#include "underspan/pile/cage.h"
#include "underspan/pile/ex_pile_app.h"
#include "underspan/pile/pile_rules.h"

using namespace underspan;

namespace {

struct SeismicSize {
    double concreteDia;
    double pipeDia;
    bool thickWalled;
};

constexpr SeismicSize kSeismicSizes[] = {
    {550, 406.4, false}, {700, 508, false},  {900, 609.6, false},
    {1200, 812.8, true}, {1450, 1016, true},
};

constexpr long kThinnestWall = 9;
constexpr long kMiddleWall = 12;
constexpr long kThickestWall = 16;

const SeismicSize* FindSeismicSize(long index) {
    return IsIndexBelow(index, std::ssize(kSeismicSizes)) ? &kSeismicSizes[index] : nullptr;
}

}  // namespace

CString underspan::PileTypeName(long type) {
    constexpr std::u8string_view kNames[] = {
        u8"타입강관말뚝",       u8"타입PC.PHC말뚝", u8"현장타설말뚝",  u8"내부굴착강관말뚝",
        u8"내부굴착PC.PHC말뚝", u8"내진말뚝",       u8"복합말뚝(SPC)",
    };
    return IsIndexBelow(type, std::ssize(kNames)) ? FromUtf8(kNames[type]) : CString();
}

double CExPileData::m_dScaleCutting = 1;

CExPileData::CExPileData() : m_pRebar(new CExPileDataRebar) {}

CExPileData::CExPileData(const CExPileData& other) : CExPileData() { *this = other; }

CExPileData::~CExPileData() { delete m_pRebar; }

CExPileData& CExPileData::operator=(const CExPileData& other) {
    PileFoundationValues::operator=(other);
    *m_pRebar = *other.m_pRebar;
    return *this;
}

BOOL CExPileData::operator==(const CExPileData& other) const {
    const auto agrees = [&](SubBarValue i) { return m_dHyuntaSub[i] == other.m_dHyuntaSub[i]; };
    return HaveSameMainBars(*this, other) && agrees(kSubHoopDia) && agrees(kSubTieDia) &&
           agrees(kSubExtraDia);
}

BOOL CExPileData::operator!=(const CExPileData& other) const { return !(*this == other); }

CExPileApp& CExPileApp::operator=(const CExPileData& record) {
    CExPileData::operator=(record);
    return *this;
}

CString CExPileData::GetStringPileType() const { return PileTypeName(m_nType); }

void CExPileData::SyncEHP() {
    if (!IsEHP()) return;
    if (const SeismicSize* size = FindSeismicSize(m_nEHPType)) m_dDia = size->pipeDia;
    if (IsIndexBelow(m_nEHPThick, kThickestWall - kThinnestWall + 1)) {
        m_dThick = kThinnestWall + m_nEHPThick;
    }
    m_dCorrosion = 0;
}

CString CExPileData::GetStringEHPType(long size) const {
    const SeismicSize* found = FindSeismicSize(size);
    return found ? Formatted("Φ%.0f"_kr, found->concreteDia) : CString();
}

double CExPileData::GetEHPDiaOutterConc(long size) const {
    const SeismicSize* found = FindSeismicSize(size);
    return found ? found->concreteDia : 0;
}

void CExPileData::GetStringArrayEHPThick(CStringArray& texts) const {
    const SeismicSize* size = FindSeismicSize(m_nEHPType);
    const auto [thinnest, thickest] = size && size->thickWalled
                                          ? std::pair(kMiddleWall, kThickestWall)
                                          : std::pair(kThinnestWall, kMiddleWall);
    texts.RemoveAll();
    for (long wall = thinnest; wall <= thickest; ++wall) texts.Add(Formatted("%d", wall));
}

double CExPileData::GetCuttingLength(double) const {
    constexpr double kDrawnAtEachEnd = 2500;
    return kDrawnAtEachEnd;
}

void CExPileData::SetCuttingScale(const CDoubleArray& lengths) {
    constexpr double kLongestDrawn = 2000;
    for (const double length : lengths) {
        if (length > kLongestDrawn) {
            m_dScaleCutting = std::min(m_dScaleCutting, kLongestDrawn / length);
        }
    }
}
