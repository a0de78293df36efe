/// The catalogue of the bearing makers' size tables ("jewon").
#pragma once

#include "underspan/bearing/matrix_str.h"
#include "underspan/platform/arrays.h"

class CShoeBox;

/// One entry of the catalogue: a product in one movement kind. An entry without a table has only
/// a name, a caption, a flag and a type index. Columns count from 0; -1 means there is none.
struct STRUCT_JEWON_INFO {
    /// The type name. It chooses the size table.
    CString m_sName;
    /// For the host's menus: "▶" and the product, or "▷" while its table is being prepared.
    /// Ask `m_bExist`, though: the one-direction AASHTO entries have "▷" and a table.
    CString m_sCaption;
    /// These two go into the bearing, as `m_nJewonFlag` and `m_nTypeIndex`.
    long m_nFlag = -1;
    long m_nTypeIndex = -1;

    /// The columns of the plate's width and length and of the height, in mm.
    long m_nColW = 0;
    long m_nColL = 0;
    long m_nColH = 0;
    /// The column of the rated vertical load, in kN.
    long m_nColLoad = 0;
    /// A column in which 200250 is shown as "200x250".
    long m_nColSize = 0;
    /// The columns that, plus 100 mm, give the pedestal's length and width.
    long m_nColPedestalL = 0;
    long m_nColPedestalW = 0;
    /// A column in which 2080 is shown as "M20x80".
    long m_nColSizeM = 0;
    /// The columns of the horizontal forces in service and in an earthquake, in kN.
    long m_nColForceNormal = 0;
    long m_nColForceSeismic = 0;

    long m_nCols = 0;
    long m_nHeaderRows = 0;
    /// Without the header rows.
    long m_nRows = 0;
    /// The file name of the maker's picture.
    CString m_sBitmap;
    /// The header cells, row by row. A heading stands in every cell that it spans.
    CStringArray m_sArrHeader;
    /// The column widths in pixels, as decimal text.
    CStringArray m_sArrWidth;
    /// Whether the entry has a table.
    BOOL m_bExist = FALSE;
    /// The columns of the spring constants in compression and in shear, in kN/m.
    long m_nColKv = 0;
    long m_nColKh = 0;
};

/// A bearing for which detail drawings are wanted.
class UNDERSPAN_API CShoeDetailInfo : public CObject {
public:
    /// The type name.
    CString m_sName;
    /// The host's.
    long m_nLong1 = 0;
    /// The rated vertical load in tonf.
    double m_dVerLoad = 0;
    /// The host's.
    double m_dDouble1 = 0;
};

class UNDERSPAN_API CShoeJewon {
public:
    virtual ~CShoeJewon() = default;

    // ---- Picking a bearing

    /// Refills the entries for the bearing's `m_nDirection`, and shows the table of the entry at
    /// `position` with the row marked that fits the bearing's rated load and height. On OK the
    /// bearing takes plate, height, rated load, horizontal forces, springs, pedestal, type index
    /// and flag from the chosen row, 0 where the table has no such column, and the result is TRUE.
    ///
    /// FALSE, with the bearing unchanged, for NULL, on Cancel, without a presenter, and after a
    /// message when there is no such entry or it has no table.
    ///
    /// WARNING: some figures are ESTIMATES THAT MUST NOT BE USED FOR DESIGN, above all the plate,
    /// pedestal and height of fixed and one-direction pot bearings. See `ReadShoeJewonData`.
    int RefShoeJewon(CShoeBox* bearing, long position);

    // ---- The entries

    /// Resets all entries, except for their `m_nCols` and `m_sBitmap`, and fills the first 19 for
    /// this movement kind, 0 to 3. Any other kind leaves none.
    void SetJewonInfo(long movement);

    /// What `SetJewonInfo` calls after the reset, for kinds 0 to 3. They append header cells and
    /// widths to what an entry holds. The first also appends its entries to those that there are,
    /// as far as the slots reach; the others start again at position 0.
    void SetJewonInfoFixed();
    void SetJewonInfoOnDir1();
    void SetJewonInfoOnDir2();
    void SetJewonInfoTwoDir();

    /// Between the 76 type names and their indices, 4 × position + movement kind.
    /// An empty `name` becomes the name at `index`, if there is one. Otherwise `index` becomes the
    /// lowest that has this name; for an unknown name it becomes -1, unless it is negative.
    void MatchShoeJewonCompanyAndRefType(long& index, CString& name) const;

    // ---- The size tables

    /// Sizes `matrix` for the entry at `position` and fills it with the table that the entry's
    /// name chooses. The cells stay empty when no table has that name or enough values.
    /// Does nothing for NULL, or when there is no such entry or it has no table.
    ///
    /// WARNING: these figures are ESTIMATES THAT MUST NOT BE USED FOR DESIGN:
    /// - most rotations, dimensions and weights of the fixed and one-direction pot bearings;
    /// - Kv of the Unison, Buheung, AASHTO and NRB elastomeric bearings, and AASHTO's Kh.
    void ReadShoeJewonData(CMatrixStr* matrix, long position) const;

    /// Writes `values`, which must hold the entry's rows × columns, into `matrix` row by row:
    /// columns 0 and 1 as "%.0f", the others as "%g". A matrix that is too small raises
    /// `CInvalidArgException`. Does nothing for NULL or for a position outside 0..99.
    void DoubleToMatrix(CMatrixStr* matrix, const double* values, long position) const;

    // ---- Detail drawings

    /// Replaces `fileNames` by the makers' DXF files for the requests, without folder, and returns
    /// their number. Each comes once; all first drawings of a request come before all second ones,
    /// and so on. An unknown type, a load that is not a listed size, and NULL add nothing.
    long SettingShoeJewonDessel(const CTypedPtrArray<CObArray, CShoeDetailInfo*>* requests,
                                CStringArray& fileNames) const;

    /// The table that was read last, without its header.
    CMatrixStr m_MatrixJewon;
    /// How many entries are filled.
    long m_nJewonCount = 0;
    STRUCT_JEWON_INFO m_JewonInfo[100];
};

namespace underspan {

/// The slot at `position`, filled or not; NULL outside 0..99.
inline const STRUCT_JEWON_INFO* EntryAt(const CShoeJewon& catalogue, long position) {
    const bool inside = position >= 0 && position < std::ssize(catalogue.m_JewonInfo);
    return inside ? &catalogue.m_JewonInfo[position] : nullptr;
}

}  // namespace underspan
