// Any bytes as a response, cut into lines as libcurl hands them over until
// the header block of the final response ends, the rest as body in pieces of
// up to 1000 bytes: the rules never accept a line over the limit or a body
// over the limit, and a failed response stays failed.
#include "ReponseHttp.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace lettrane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view reste(reinterpret_cast<const char*>(data), size);
    TReponseHttp reponse;
    bool echec = false;

    while (!reste.empty() && !reponse.Reussie() && !echec) {
        const auto fin = reste.find('\n');
        const std::string_view ligne =
            reste.substr(0, fin == std::string_view::npos ? fin : fin + 1);
        reste.remove_prefix(ligne.size());

        const bool admise = reponse.AjouterLigne(ligne);
        if (admise && ligne.size() > TReponseHttp::kMaxLineLength + 2)
            std::abort();
        echec = !admise;
    }
    while (!reste.empty() && !echec) {
        const std::string_view morceau = reste.substr(0, 1000);
        reste.remove_prefix(morceau.size());
        echec = !reponse.AjouterCorps(morceau);
    }

    if (echec && (reponse.Reussie() || !reponse.Corps().empty() || reponse.AjouterLigne("\r\n") ||
                  reponse.AjouterCorps("x")))
        std::abort();
    if (reponse.Corps().size() > TReponseHttp::kMaxBodySize)
        std::abort();
    return 0;
}
