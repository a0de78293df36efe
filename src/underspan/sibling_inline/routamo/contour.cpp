/*
 * Places the nodes of the secondary grid, and looks up levels, field values and strips through one
 * index check that raises before anything out of range is read.
 */
#include "underspan/sibling_inline/routamo/contour.h"

#include "underspan/platform/exceptions.h"

using namespace underspan;

namespace {

auto& CheckedAt(auto& elements, INT_PTR index) {
    CheckIndex(index, std::ssize(elements));
    return elements[index];
}

double Between(double lower, double upper, std::int64_t steps, int stepCount) {
    return lower + static_cast<double>(steps) * (upper - lower) / stepCount;
}

// Widened before the 1 is added, so that the largest `int` cannot overflow.
std::int64_t NodesPerRow(const CContour& contour) { return std::int64_t{contour.GetColSec()} + 1; }

}  // namespace

double CContour::GetXi(int node) const {
    if (m_nColSec <= 0) return m_xyLower.x;
    // With 4 columns a row has 5 nodes, so node 7 is column 2 of row 1, halfway between the x
    // limits.
    return Between(m_xyLower.x, m_xyUpper.x, node % NodesPerRow(*this), m_nColSec);
}

double CContour::GetYi(int node) const {
    if (m_nColSec <= 0 || m_nRowSec <= 0) return m_xyLower.y;
    return Between(m_xyLower.y, m_xyUpper.y, node / NodesPerRow(*this), m_nRowSec);
}

double CContour::GetPlane(unsigned plane) const { return CheckedAt(m_planes, plane); }

CFnStr* CContour::FnctData(int row, int column) {
    CheckArgument(m_field != nullptr, "the contour has no field table");
    return &CheckedAt(CheckedAt(*m_field, row), column);
}

CListContour::StripList* CListContour::GetLines(unsigned plane) {
    return &CheckedAt(m_lines, plane);
}
