/*
 * One field list serves both storing and loading, so the order of these calls fixes the archive
 * layout.
 */
#include "underspan/approach_slab/approach_slab_dims.h"

#include "underspan/platform/archive_fields.h"

using namespace underspan;

namespace {

// Must match the highest `Since` number below.
constexpr long kCurrentVersion = 1;

}  // namespace

void CApproachSlab::Serialize(CArchive& ar) {
    VersionedArchive fields(ar, kCurrentVersion);
    fields(m_dDim1, m_dDim2, m_dDim3, m_dDim4, m_dDim5, m_dDim6, m_dDim7, m_nOption);
    fields(m_dDim8, m_dDim9, m_nKind, m_dDim10, m_dDim11, m_dDim12, m_dDim13);
    fields.Since(1)(m_dDim14);
}
