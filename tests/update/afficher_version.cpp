// Prints the version texts this program reads from its own file, one a line,
// for test_update to check from outside.
#include "Constantes.h"

#include <cstdio>

using namespace lettrane;

int main() {
    std::printf("%s\n%s\n%s\n", VersionComplete().c_str(), VersionNumerique().c_str(),
                TitreApplication().c_str());
    return 0;
}
