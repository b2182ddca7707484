// Any bytes as a response, cut into lines as libcurl hands them over until
// the header block of the final response ends, the rest as body in pieces of
// up to 1000 bytes: the rules never accept a line over the limit or a body
// over the limit, and a failed response stays failed.
#include "HttpResponse.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace lettrane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view reste(reinterpret_cast<const char*>(data), size);
    HttpResponse reponse;
    bool echec = false;

    while (!reste.empty() && !reponse.succeeded() && !echec) {
        const auto fin = reste.find('\n');
        const std::string_view ligne =
            reste.substr(0, fin == std::string_view::npos ? fin : fin + 1);
        reste.remove_prefix(ligne.size());

        const bool admise = reponse.addLine(ligne);
        if (admise && ligne.size() > HttpResponse::kMaxLineLength + 2)
            std::abort();
        echec = !admise;
    }
    while (!reste.empty() && !echec) {
        const std::string_view morceau = reste.substr(0, 1000);
        reste.remove_prefix(morceau.size());
        echec = !reponse.addBody(morceau);
    }

    if (echec && (reponse.succeeded() || !reponse.body().empty() || reponse.addLine("\r\n") ||
                  reponse.addBody("x")))
        std::abort();
    if (reponse.body().size() > HttpResponse::kMaxBodySize)
        std::abort();
    return 0;
}
