#pragma once

#include "underspan/geometry/value_arrays.h"

/// A row of bars as a sequence of blocks, in millimetres. The row starts at position 0, and a block
/// (n, s) places n bars, each one spacing s beyond the one before.
class UNDERSPAN_API CPlaceRebarByBlock : public CObject {
public:
    CPlaceRebarByBlock() = default;
    CPlaceRebarByBlock(const CPlaceRebarByBlock&) = default;

    /// Assignment and the exact comparison leave out `m_nVersion`.
    void operator=(const CPlaceRebarByBlock& other);
    BOOL operator==(const CPlaceRebarByBlock& other) const;
    BOOL operator!=(const CPlaceRebarByBlock& other) const { return !(*this == other); }

    /// Resets every field.
    void InitData();

    /// Version 2.
    void Serialize(CArchive& ar) override;

    /// Cuts both lists to `m_nCountBlock` entries, or pads them with zeros.
    /// A negative count raises `CInvalidArgException`.
    void FitCount();

    /// The spacing of the first block with the most bars among the first `m_nCountBlock`, or 0.
    double GetCTC() const;

    /// After `FitCount`, evens out each single spacing below `dMinCTC` (100 for -1) with one
    /// spacing of a neighbour: of the next block and of the previous one by turns. The row keeps
    /// its length and its bars. When whole spacings would become fractional, everything is undone,
    /// the fitting included. Afterwards `m_nCountBlock` and the values match the blocks.
    void ModifyPlaceRebarByMinLimits(double dMinCTC);

    /// Rebuilds the blocks from position 0 and the bars between the two positions, ends included.
    /// The values stay as they are.
    void RemoveBlockByRange(double dStt, double dEnd);

    /// After `FitCount`, removes the blocks of no length, and their values.
    void RemoveZeroCount();

    long m_nVersion = 0;  ///< The version last stored or loaded.
    double m_dDia = 19;
    double m_dCTC = 200;        ///< The nominal spacing.
    long m_nCountBlock = 1;     ///< The number of blocks wanted; the lists may differ from it.
    CDPointArray m_xyArrBlock;  ///< The number of bars as x and their spacing as y.
    CDoubleArray m_dArrValue;   ///< One for each block, kept for the host.
};
