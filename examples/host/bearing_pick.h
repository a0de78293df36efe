#pragma once

#include <filesystem>
#include <iosfwd>

/// Opens the catalogue's selection window for an across-axis bearing of 280 tonf and prints what
/// the bearing takes from the row that the user applies. The maker's picture that the window shows
/// is this example's own drawing, laid out under `folder` where the profile points. Returns the
/// process's exit code.
int PickBearing(const std::filesystem::path& folder, std::ostream& out);
