// The HTTP side of an update check: one GET of the version file on the
// maker's web server, through libcurl. Each check creates its own instance
// on the main thread and asks it once for the file (ThreadCompareVersion).
#pragma once

#include "ServeurWeb.h"

#include <chrono>
#include <string>

namespace lettrane {

class TCompareVersionDataModule {
public:
    // Connecting, sending and receiving together: the longest the main thread
    // is held by a check.
    static constexpr std::chrono::milliseconds kTimeout{5000};

    // The server that new data modules ask: the maker's, unless a test
    // points it elsewhere. Used on the main thread only.
    static TServeurWeb& ServeurVersion();

    TCompareVersionDataModule();
    explicit TCompareVersionDataModule(TServeurWeb serveur);

    // The body of the version file, byte for byte, or an empty text after
    // any failure. Never throws.
    std::string LireVersionServeur();

private:
    TServeurWeb server_;
};

} // namespace lettrane
