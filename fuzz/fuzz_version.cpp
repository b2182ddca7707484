// Any bytes as an executable: reading its version either gives four parts or
// throws EErreurVersion, and never reads outside the file.
#include "Constantes.h"

#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

using namespace lettrane;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An in-memory file, so that the fuzzer never touches the disk.
    const int fd = memfd_create("fuzz_version", MFD_CLOEXEC);
    if (fd < 0)
        return 0;
    if (write(fd, data, size) == static_cast<ssize_t>(size)) {
        try {
            (void)LireVersionFichier("/proc/self/fd/" + std::to_string(fd));
        } catch (const EErreurVersion&) {
        }
    }
    close(fd);
    return 0;
}
