/*
 * Stores and loads the four fields of a dimension item in one fixed order.
 */
#include "underspan/rebar/rebar_dim.h"

#include "underspan/platform/archive_fields.h"

using namespace underspan;

void CRebarDim::Serialize(CArchive& ar) {
    constexpr long kCurrentVersion = 0;
    VersionedArchive fields(ar, kCurrentVersion);
    fields(m_nCountDim, m_dLengthDim, m_bOption1Dim, m_bOption2Dim);
}
