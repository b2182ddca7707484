// Any bytes as a settings file: reading never fails, and what the store
// writes back reads again into the same text.
#include "IniStore.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view texte(reinterpret_cast<const char*>(data), size);
    lettrane::detail::IniStore store(texte);
    (void)lettrane::detail::readInteger(store.value("GENERAL", "ONGLET"), 0);
    store.setValue("GENERAL", "V70", "1");

    const std::string ecrit = store.text();
    if (lettrane::detail::IniStore(ecrit).text() != ecrit)
        std::abort();
    return 0;
}
