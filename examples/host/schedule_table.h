#pragma once

#include <underspan/underspan.h>

#include <iosfwd>
#include <string>
#include <vector>

/// The cells of one line of a table, in UTF-8.
using TableLine = std::vector<std::string>;

/// Prints `lines` as a table, the first as its heading, with columns aligned for a terminal that
/// shows Hangul two columns wide. A column whose flag in `rightAligned` is set is right-aligned;
/// a line may have fewer cells than the heading.
void PrintTable(const std::vector<TableLine>& lines, const std::vector<bool>& rightAligned,
                std::ostream& out);

/// Prints the slab's usable schedule rows as a table.
void PrintSchedule(CApsApp& slab, std::ostream& out);

/// Prints the usable rows of the pile cage's schedule, `m_pRebar->m_arrRebar`, as a table.
void PrintSchedule(CExPileApp& piles, std::ostream& out);

/// Prints the piles' plan points as a table, a line for each row of piles.
void PrintPilePlan(const CExPileApp& piles, std::ostream& out);
