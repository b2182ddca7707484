#include "LinkTarget.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace lettrane::detail {

namespace {

// The most links the system follows in one path lookup.
constexpr int kMaxLinks = 40;

} // namespace

std::string linkTarget(const std::string& chemin) {
    fs::path courant = chemin;
    for (int liens = 0;; ++liens) {
        std::error_code erreur;
        if (!fs::is_symlink(fs::symlink_status(courant, erreur)))
            return courant.string();
        if (liens == kMaxLinks)
            throw std::system_error(ELOOP, std::generic_category());
        // An absolute target replaces the folder; a relative one is joined to it.
        courant = courant.parent_path() / fs::read_symlink(courant);
    }
}

} // namespace lettrane::detail
