// A settings file kept as a symbolic link (into a folder the user versions,
// say) must stay a link: writes go to the file at the end of the chain.
#pragma once

#include <string>

namespace lettrane::detail {

// The file that `chemin` names once every link in its last part is followed,
// each relative target taken from its link's folder; `chemin` itself when it
// is no link. A missing target is returned all the same, for the write to
// create it. Throws std::system_error past 40 links, as the system would.
std::string linkTarget(const std::string& chemin);

} // namespace lettrane::detail
