#include "Constantes.h"

#include "ElfVersionNote.h"
#include "Windows1252.h"

#include <cstdio>

namespace lettrane {

using namespace windows1252::literals;

std::array<uint8_t, 4> LireVersionFichier(const std::string& chemin) {
    const detail::FileVersionWords mots = detail::readVersionNote(chemin);
    const std::array<uint32_t, 4> parties = {mots.high >> 16, mots.high & 0xFFFF, mots.low >> 16,
                                             mots.low & 0xFFFF};
    std::array<uint8_t, 4> version{};
    for (std::size_t i = 0; i < parties.size(); ++i) {
        if (parties[i] > 255)
            throw EErreurVersion("Erreur version supérieure à 255"_w1252);
        version[i] = static_cast<uint8_t>(parties[i]);
    }
    return version;
}

namespace {

struct VersionTexts {
    std::string complete;
    std::string numerique;
    std::string titre;
};

std::array<uint8_t, 4> ownVersion() {
    // /proc/self/exe opens the image we run from, even if its file has since
    // been renamed or replaced.
    try {
        return LireVersionFichier("/proc/self/exe");
    } catch (const std::exception&) {
        // Whatever went wrong, the program runs on as version 0.0.0.0.
        return {};
    }
}

VersionTexts buildTexts() {
    const auto v = ownVersion();
    char numerique[sizeof "255.255.255.255"];
    std::snprintf(numerique, sizeof numerique, "%d.%d.%d.%d", v[0], v[1], v[2], v[3]);
    VersionTexts texts;
    texts.numerique = numerique;
    texts.complete = "v." + texts.numerique;
    texts.titre = "Lettrane " + texts.complete + " - Brevanne";
    return texts;
}

// Built on first use, which main makes before any other thread exists.
const VersionTexts& texts() {
    static const VersionTexts built = buildTexts();
    return built;
}

} // namespace

const std::string& VersionComplete() {
    return texts().complete;
}
const std::string& VersionNumerique() {
    return texts().numerique;
}
const std::string& TitreApplication() {
    return texts().titre;
}

} // namespace lettrane
