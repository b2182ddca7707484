// Runs a fuzz target over saved inputs, without libFuzzer.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream fichier(argv[i], std::ios::binary);
        // A path that cannot be opened leaves an empty vector, so the target still runs, with size
        // 0.
        const std::vector<char> octets{std::istreambuf_iterator<char>(fichier), {}};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(octets.data()), octets.size());
        // Reached only if the target returned: an abort ends the whole run.
        std::printf("%s: ok\n", argv[i]);
    }
    return 0;
}
