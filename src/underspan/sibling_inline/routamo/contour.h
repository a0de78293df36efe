/// Contour lines of a field that is sampled on a regular grid. The host generates them, by
/// overriding the virtual members; here those do nothing and give 0.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <vector>

#include "underspan/geometry/vector.h"
#include "underspan/sibling_inline/exported.h"

/// The field at one node.
struct CFnStr {
    double m_dValue = 0;
};

/// The base of a contour generator: its grids, the field and the levels at which it is cut.
class UNDERSPAN_API CContour {
public:
    using FieldTable = std::vector<std::vector<CFnStr>>;

    CContour() = default;
    /// A copy has its own planes, and shares the field table.
    UNDERSPAN_COPYABLE(CContour);
    virtual ~CContour() = default;

    virtual void InitMemory() {}
    virtual void CleanMemory() {}
    virtual void Generate() {}
    virtual void ExportLine(int plane, int x1, int y1, int x2, int y2) = 0;

    /// The numbers of cells of the first, coarse grid and of the secondary one.
    UNDERSPAN_KEEP int GetColFir() const { return m_nColFir; }
    UNDERSPAN_KEEP int GetRowFir() const { return m_nRowFir; }
    UNDERSPAN_KEEP int GetColSec() const { return m_nColSec; }
    UNDERSPAN_KEEP int GetRowSec() const { return m_nRowSec; }
    /// Where a node of the secondary grid lies; nodes are numbered row by row. Without columns, or
    /// for y without rows, all lie at the lower limit.
    double GetXi(int node) const;
    double GetYi(int node) const;

    /// The levels at which the field is cut. A bad index raises `CInvalidArgException`.
    UNDERSPAN_KEEP const std::vector<double>& GetPlanes() const { return m_planes; }
    UNDERSPAN_KEEP unsigned GetNPlanes() const { return static_cast<unsigned>(m_planes.size()); }
    double GetPlane(unsigned plane) const;

    std::vector<double> m_planes;
    /// The lower and upper corners of the sampled area.
    CDPoint m_xyLower;
    CDPoint m_xyUpper;
    int m_nColFir = 0;
    int m_nRowFir = 0;
    int m_nColSec = 0;
    int m_nRowSec = 0;
    std::array<double, 2> m_spareNumbers{};
    std::shared_ptr<FieldTable> m_field;

protected:
    virtual double FieldFcn(double, double) { return 0; }
    /// A node outside the field table raises `CInvalidArgException`.
    CFnStr* FnctData(int row, int column);
};

/// Keeps each plane's contour as strips of node numbers.
class UNDERSPAN_API CListContour : public CContour {
public:
    using Strip = std::list<unsigned>;
    using StripList = std::list<std::shared_ptr<Strip>>;

    CListContour() = default;
    /// A copy has its own lists, and shares the strips.
    UNDERSPAN_COPYABLE(CListContour);

    void ExportLine(int, int, int, int, int) override {}
    /// A plane that has no list raises `CInvalidArgException`.
    StripList* GetLines(unsigned plane);

    /// One list for each plane.
    std::vector<StripList> m_lines;
};

/// Takes its field from one quadrilateral of a mesh.
class UNDERSPAN_API CMeshListContour : public CListContour {
public:
    CMeshListContour() = default;
    UNDERSPAN_COPYABLE(CMeshListContour);

    using CContour::FieldFcn;

    std::array<CVector, 4> m_corners;
    std::array<CVector, 4> m_localCorners;
    std::array<double, 4> m_cornerValues{};
    std::int32_t m_nMode = 0;
    std::array<double, 2> m_valueRange{};
};
