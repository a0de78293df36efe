/// The records of a triangulated terrain. The host computes the triangulation and fills them.
#pragma once

#include <array>
#include <map>

#include "underspan/platform/arrays.h"
#include "underspan/sibling_inline/exported.h"

class CStatusBar;

/// A point of the terrain.
class UNDERSPAN_API simplex0 {
public:
    simplex0() = default;
    UNDERSPAN_COPYABLE(simplex0);

    UNDERSPAN_KEEP int getID() const { return m_nID; }
    UNDERSPAN_KEEP double getX() const { return m_dX; }
    UNDERSPAN_KEEP double getY() const { return m_dY; }
    UNDERSPAN_KEEP double getZ() const { return m_dZ; }

    int m_nID = 0;
    double m_dX = 0;
    double m_dY = 0;
    double m_dZ = 0;
};

/// A triangle: the IDs of its points and of its neighbours, and its circumscribed circle.
class UNDERSPAN_API simplex2 {
public:
    simplex2() = default;
    UNDERSPAN_COPYABLE(simplex2);

    UNDERSPAN_KEEP int getID() const { return m_nID; }
    UNDERSPAN_KEEP int getP1() const { return m_nP1; }
    UNDERSPAN_KEEP int getP2() const { return m_nP2; }
    UNDERSPAN_KEEP int getP3() const { return m_nP3; }
    UNDERSPAN_KEEP int getR1() const { return m_nR1; }
    UNDERSPAN_KEEP int getR2() const { return m_nR2; }
    UNDERSPAN_KEEP int getR3() const { return m_nR3; }
    UNDERSPAN_KEEP double getMx() const { return m_dMx; }
    UNDERSPAN_KEEP double getMy() const { return m_dMy; }
    UNDERSPAN_KEEP double getRadius() const { return m_dRadius; }

    int m_nID = 0;
    /// The IDs of its three points, and of its three neighbours.
    int m_nP1 = 0;
    int m_nP2 = 0;
    int m_nP3 = 0;
    int m_nR1 = 0;
    int m_nR2 = 0;
    int m_nR3 = 0;
    /// The centre and radius of its circumscribed circle.
    double m_dMx = 0;
    double m_dMy = 0;
    double m_dRadius = 0;
};

/// Points and triangles by ID, with their extent. Copies are deep.
class UNDERSPAN_API SimCom {
public:
    using PointMap = std::map<int, simplex0>;
    using TriangleMap = std::map<int, simplex2>;

    SimCom() = default;
    UNDERSPAN_COPYABLE(SimCom);

    UNDERSPAN_KEEP const TriangleMap& GetTriangleMap() const { return m_triangles; }
    /// The last IDs given to a point and to a triangle.
    UNDERSPAN_KEEP int GetPLastID() const { return m_nPLastID; }
    UNDERSPAN_KEEP int GetTLastID() const { return m_nTLastID; }
    UNDERSPAN_KEEP double GetMinX() const { return m_dMinX; }
    UNDERSPAN_KEEP double GetMaxX() const { return m_dMaxX; }
    UNDERSPAN_KEEP double GetMinY() const { return m_dMinY; }
    UNDERSPAN_KEEP double GetMaxY() const { return m_dMaxY; }
    UNDERSPAN_KEEP double GetMinZ() const { return m_dMinZ; }
    UNDERSPAN_KEEP double GetMaxZ() const { return m_dMaxZ; }
    UNDERSPAN_KEEP bool GetChanged() const { return m_bChanged; }

    PointMap m_points;
    TriangleMap m_triangles;
    int m_nPLastID = 0;
    int m_nTLastID = 0;
    double m_dMinX = 0;
    double m_dMaxX = 0;
    double m_dMinY = 0;
    double m_dMaxY = 0;
    double m_dMinZ = 0;
    double m_dMaxZ = 0;
    bool m_bChanged = false;

    /// For the host; the library only copies them.
    TriangleMap m_spareTriangles;
    std::array<std::map<double, int>, 3> m_spareIdsByNumber;
    std::array<std::map<int, int>, 3> m_spareIdsById;
    std::array<double, 6> m_spareNumbers{};
    int m_nSpare = 0;
    bool m_bSpare = false;
};

/// A terrain map: its triangulation, which starts empty, and how it is shown.
class UNDERSPAN_API CMapManage {
public:
    UNDERSPAN_KEEP const SimCom::PointMap& GetPointMap() const { return m_triangulation.m_points; }
    UNDERSPAN_KEEP const SimCom::TriangleMap& GetTriangleMap() const {
        return m_triangulation.GetTriangleMap();
    }
    UNDERSPAN_KEEP int GetMapPointSize() const { return m_mapPoints.GetSize(); }

    UNDERSPAN_KEEP double GetZScale() const { return m_dZScale; }
    UNDERSPAN_KEEP void SetZScale(double scale) { m_dZScale = scale; }
    UNDERSPAN_KEEP double GetMaxElev() const { return m_dMaxElev; }
    UNDERSPAN_KEEP void SetMaxElev(double elevation) { m_dMaxElev = elevation; }
    UNDERSPAN_KEEP double GetMinElev() const { return m_dMinElev; }
    UNDERSPAN_KEEP void SetMinElev(double elevation) { m_dMinElev = elevation; }
    UNDERSPAN_KEEP long GetGridRow() const { return m_nGridRow; }
    UNDERSPAN_KEEP void SetGridRow(long count) { m_nGridRow = count; }
    UNDERSPAN_KEEP long GetGridCol() const { return m_nGridCol; }
    UNDERSPAN_KEEP void SetGridCol(long count) { m_nGridCol = count; }
    UNDERSPAN_KEEP void SetStatusBar(CStatusBar* bar) { m_pStatusBar = bar; }

    SimCom m_triangulation;
    /// Neither the points nor the bar are owned.
    CPtrArray m_mapPoints;
    CStatusBar* m_pStatusBar = nullptr;

private:
    double m_dZScale = 1;
    double m_dMaxElev = 0;
    double m_dMinElev = 0;
    long m_nGridRow = 0;
    long m_nGridCol = 0;
};
