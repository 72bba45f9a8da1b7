// A check of a navigation database's five files on their own terms, without the module's reading
// code: what the module's reading takes on trust (a sorted index, one record length a file, keys
// that name records which exist) is what goes wrong silently when a file is edited or cut.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace navdata {

struct CheckReport {
  std::string unusable;            // non-empty: the files could not be checked at all
  std::vector<std::string> faults; // each "FILE:LINE: what is wrong"
};

// `navdata_folder` is the NavData folder itself.
CheckReport CheckDatabase(const std::filesystem::path& navdata_folder);

// `folder` is the simulator folder that holds NavData/. Exit 0 when sound, 1 with faults listed,
// 2 when the files cannot be checked.
int CheckCommand(const std::string& folder, std::ostream& out, std::ostream& err);

} // namespace navdata
