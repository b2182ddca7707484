// The HTTP side of an update check: one GET of the version file on the
// maker's web server, through libcurl. Each check creates its own instance
// on the main thread; its worker asks it once for the file, and the main
// thread may abandon the request meanwhile (ThreadCompareVersion).
#pragma once

#include "ServeurWeb.h"

#include <atomic>
#include <chrono>
#include <string>

namespace lettrane {

class TCompareVersionDataModule {
public:
    // Connecting, sending and receiving together: the longest a check waits
    // for the server.
    static constexpr std::chrono::milliseconds kTimeout{5000};

    // Prepares libcurl for the whole run. Called at start-up, before any
    // thread exists; later calls do nothing.
    static void InitialiserHttp();

    // Asks `serveur`: the maker's, or one a test runs.
    explicit TCompareVersionDataModule(TServeurWeb serveur);
    ~TCompareVersionDataModule();
    TCompareVersionDataModule(const TCompareVersionDataModule&) = delete;
    TCompareVersionDataModule& operator=(const TCompareVersionDataModule&) = delete;

    // The body of the version file, byte for byte, or an empty text after
    // any failure or once abandoned. Never throws. Called once, from any
    // one thread.
    std::string LireVersionServeur();

    // Ends the request at once, or keeps it from starting; LireVersionServeur
    // then gives an empty text. Safe from any thread while the module lives.
    void Abandonner();
    bool Abandonne() const { return abandoned_.load(std::memory_order_acquire); }

private:
    bool transfer(void* curl);

    TServeurWeb server_;
    void* multi_ = nullptr; // the CURLM that runs the request, woken by Abandonner
    std::atomic<bool> abandoned_{false};
};

} // namespace lettrane
