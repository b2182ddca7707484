// Ticks "Septante" in the settings of the copy of itself that runs, as the
// window does, so that a test can put it where an install would.
#include "ClassConfiguration.h"

#include <cstdio>

int main() {
    try {
        lettrane::TConfiguration configuration;
        configuration.SetV70(true);
        std::puts(configuration.Chemin().c_str());
        return 0;
    } catch (const lettrane::EErreurConfiguration& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
