/*
 * Fetches one file over HTTP with a libcurl easy handle driven by a multi handle, so that another
 * thread can cut the wait short. LireVersionServeur prepares the header list and the response,
 * configure ties them to the easy handle, and transfer runs it while the callbacks pass header
 * lines and body pieces to HttpResponse. The abandoning thread and the fetching one share only the
 * atomic flag and the multi handle. A failed setup, transfer or response check comes out as an
 * empty string.
 */
#include "DataModuleCompareVersion.h"

#include "HttpResponse.h"

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace lettrane {

namespace {

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
    void operator()(curl_slist* liste) const { curl_slist_free_all(liste); }
};

// libcurl passes an element size of 1, then the byte count. Returning anything but that count
// makes it stop the transfer, so a line that addLine refuses ends the request with an error.
size_t onHeaderLine(char* octets, size_t, size_t taille, void* reponse) {
    return static_cast<HttpResponse*>(reponse)->addLine({octets, taille}) ? taille
                                                                          : CURL_WRITEFUNC_ERROR;
}

size_t onBody(char* octets, size_t, size_t taille, void* reponse) {
    return static_cast<HttpResponse*>(reponse)->addBody({octets, taille}) ? taille
                                                                          : CURL_WRITEFUNC_ERROR;
}

// The request's lines after the request line, in this order. libcurl sends
// its Host line first of all, as HTTP/1.1 prefers.
std::unique_ptr<curl_slist, CurlDeleter> requestHeaders(const TServeurWeb& serveur) {
    const std::string hote = "Host: " + hostAndPort(serveur);
    curl_slist* liste = nullptr;
    for (const std::string& ligne :
         {std::string("Content-Type: text/html"), hote, std::string("Accept: text/html, */*"),
          std::string("User-Agent: Mozilla/3.0 (compatible; Indy Library)")}) {
        // On failure the append returns null and leaves the old list as it was, so liste is
        // replaced only after the check; otherwise the nodes already built would leak.
        curl_slist* suite = curl_slist_append(liste, ligne.c_str());
        if (!suite) {
            curl_slist_free_all(liste);
            return nullptr;
        }
        liste = suite;
    }
    return std::unique_ptr<curl_slist, CurlDeleter>(liste);
}

bool configure(CURL* curl, const std::string& adresse, curl_slist* entetes, HttpResponse& reponse) {
    // curl_easy_setopt is variadic and reads numeric options as long, hence the conversions.
    constexpr long kMaxBody = static_cast<long>(HttpResponse::kMaxBodySize);
    const long delai = static_cast<long>(TCompareVersionDataModule::kTimeout.count());
    // The chain stops at the first option refused. libcurl copies the URL but keeps only pointers
    // to entetes and reponse, so both must outlive the transfer.
    return curl_easy_setopt(curl, CURLOPT_URL, adresse.c_str()) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http") == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_HTTP_VERSION, CURL_HTTP_VERSION_1_1) == CURLE_OK &&
           // No proxy, whatever the environment says.
           curl_easy_setopt(curl, CURLOPT_PROXY, "") == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_NOPROXY, "*") == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
           // The body is taken byte for byte, whatever its Content-Encoding.
           curl_easy_setopt(curl, CURLOPT_HTTP_CONTENT_DECODING, 0L) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, delai) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, delai) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_MAXFILESIZE, kMaxBody) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
           // A name still being resolved when the request ends is left to
           // its resolver thread rather than waited for.
           curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_HTTPHEADER, entetes) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, onHeaderLine) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_HEADERDATA, &reponse) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, onBody) == CURLE_OK &&
           curl_easy_setopt(curl, CURLOPT_WRITEDATA, &reponse) == CURLE_OK;
}

} // namespace

void TCompareVersionDataModule::InitialiserHttp() {
    static const bool fait = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    (void)fait;
}

TCompareVersionDataModule::TCompareVersionDataModule(TServeurWeb serveur)
    : server_(std::move(serveur)) {
    InitialiserHttp();
    // May be null on failure, which LireVersionServeur and Abandonner both test for.
    multi_ = curl_multi_init();
}

TCompareVersionDataModule::~TCompareVersionDataModule() {
    curl_multi_cleanup(multi_);
}

void TCompareVersionDataModule::Abandonner() {
    // The flag goes first, so that a worker woken from its poll finds it set. A wake-up sent
    // between two polls makes the next one return at once.
    abandoned_.store(true, std::memory_order_release);
    if (multi_)
        curl_multi_wakeup(multi_);
}

std::string TCompareVersionDataModule::LireVersionServeur() {
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    const auto entetes = requestHeaders(server_);
    HttpResponse reponse;
    // The order matters: configure needs non-null handles and transfer a configured one. The
    // response is judged last because libcurl can report CURLE_OK for an HTTP error status such as
    // 404.
    if (!multi_ || !curl || !entetes ||
        !configure(curl.get(), AdresseWeb(server_, kVersionFilePath), entetes.get(), reponse) ||
        !transfer(curl.get()) || !reponse.succeeded())
        return {};
    return reponse.body();
}

// The transfer runs until it ends or the module is abandoned; libcurl's own
// timers keep the time bound, and Abandonner's wake-up ends a wait at once.
bool TCompareVersionDataModule::transfer(void* curl) {
    CURLM* multi = multi_;
    if (curl_multi_add_handle(multi, curl) != CURLM_OK)
        return false;
    // Starts as an error, so that leaving the loop early cannot pass for success; only the
    // completion message for this handle replaces it.
    CURLcode resultat = CURLE_ABORTED_BY_CALLBACK;
    int enCours = 1;
    while (!Abandonne() && curl_multi_perform(multi, &enCours) == CURLM_OK) {
        if (enCours == 0) {
            int restants = 0;
            while (const CURLMsg* message = curl_multi_info_read(multi, &restants))
                if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                    resultat = message->data.result;
            break;
        }
        if (curl_multi_poll(multi, nullptr, 0, 1000, nullptr) != CURLM_OK)
            break;
    }
    // The handle must leave the multi handle before the caller's unique_ptr cleans it up.
    curl_multi_remove_handle(multi, curl);
    return resultat == CURLE_OK && !Abandonne();
}

} // namespace lettrane
