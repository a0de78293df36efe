/*
 * Stores and loads the slab record through one list of fields, so the order of the calls is the
 * archive's layout.
 */
#include "underspan/approach_slab/aps_data.h"
#include "underspan/platform/archive_fields.h"

using namespace underspan;

namespace {

// Equals the highest `Since` number below; a new field needs the next number, or older archives
// would be read out of step.
constexpr long kCurrentVersion = 6;

}  // namespace

void CApsData::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    m_nVersion = fields.Version();
    const long version = fields.Version();

    fields(m_bExist, m_bStt, m_nType);
    fields(m_dExtLeft, m_dExtRight, m_dDistStt, m_dDistDowel);
    fields(m_bSquareEnd, m_bWingDir, m_bWingDirLeft, m_bWingDirRight, m_bSquareEndFromLeft);
    fields(m_xyDir);
    fields(m_dLenHor1, m_dLenSlope, m_dLenHor2, m_dThick, m_dHeightHunch, m_dSideSpare,
           m_dCTCDowel);
    fields.Since(2)(m_dDiaDowel, m_dLenDowel);
    fields(m_dCoverUpper, m_dCoverLower, m_dCoverSide, m_dCTCShear, m_dCTCMain, m_dCTCSup,
           m_dDiaShear);
    // Diameters go layer by layer, all of [0] before [1].
    fields(m_dDiaMain1[0], m_dDiaMain2[0], m_dDiaMain3[0], m_dDiaSup1[0], m_dDiaSup2[0]);
    fields(m_dDiaMain1[1], m_dDiaMain2[1], m_dDiaMain3[1], m_dDiaSup1[1], m_dDiaSup2[1]);
    fields(m_dDiaHunchMain);
    fields.Since(4)(m_dDiaHunchSup);
    // Relies on the lower layer having been read above: a version 3 archive with 16 there gives 16
    // here.
    if (ar.IsLoading() && version < 4) m_dDiaHunchSup = m_dDiaSup1[1];
    fields(m_placeStirrup, m_nShearWarp, m_bFullCTCJewon);
    fields.Since(3)(m_shearDetail);
    if (ar.IsLoading() && version < 3) m_shearDetail.m_dDiaShear = m_dDiaShear;
    SerializeTypedPtrArray(ar, m_pArrRebar);
    fields(m_dFy);
    fields.Since(1)(m_dFck);
    fields.Since(5)(m_bDowelTypeD);
    fields.Since(6)(m_nTypeDowel);
    // Must follow the loading of the rows, because the link is taken from the row list.
    if (ar.IsLoading()) ReattachShearDetail();
}
