/*
 * Keeps the settings in an in-memory INI store that is filled once at construction. Reads are
 * answered from that store through the key table, with a default as fallback. A write changes the
 * store, then replaces the file with the store's whole text.
 */
#include "ClassConfiguration.h"

#include "IniStore.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"

#include <iterator>

namespace lettrane {

namespace {

constexpr std::string_view kSection = "GENERAL";

} // namespace

class TConfiguration::Impl {
public:
    // Each setting's key in the file and its value when the file has none,
    // in the order of Setting.
    struct Key {
        std::string_view name;
        int32_t byDefault;
    };
    static constexpr Key kKeys[] = {
        {"CHECK_VERSION", 1}, {"FEMININ", 0}, {"ONGLET", 0}, {"V70", 0},
        {"V80", 0},           {"V80S", 0},    {"V90", 0},    {"ORTHOGRAPHE_1990", 0},
    };
    // Catches a setting added without its row, provided Orthographe1990 stays the last enumerator;
    // the order of the rows is not checked.
    static_assert(std::size(kKeys) == static_cast<std::size_t>(Setting::Orthographe1990) + 1);

    static constexpr const Key& keyOf(Setting setting) {
        return kKeys[static_cast<std::size_t>(setting)];
    }

    Impl(std::string chemin, bool creerDossier)
        : path_(std::move(chemin)), createFolder_(creerDossier) {
        // With no file the store stays empty and reads give defaults; other load failures throw
        // out of the constructor.
        if (const auto contenu = detail::loadFile(path_))
            store_ = detail::IniStore(*contenu);
    }

    const std::string& path() const { return path_; }

    int32_t read(Setting setting) const {
        const Key& key = keyOf(setting);
        // A missing key and a non-integer value both give the default, so CHECK_VERSION reads as 1
        // without a file.
        return detail::readInteger(store_.value(kSection, key.name), key.byDefault);
    }

    // The store takes the new value first, so it is kept even when the file
    // cannot be rewritten.
    void write(Setting setting, int32_t valeur) {
        store_.setValue(kSection, keyOf(setting).name, std::to_string(valeur));
        // Done at write time, so merely reading settings creates no folder.
        if (createFolder_)
            detail::createFolderOf(path_);
        detail::replaceFile(path_, store_.text());
    }

private:
    std::string path_;
    bool createFolder_;
    detail::IniStore store_;
};

TConfiguration::TConfiguration() {
    auto lieu = detail::currentSettingsLocation();
    impl_ = std::make_unique<Impl>(std::move(lieu.file), lieu.createFolder);
}

TConfiguration::TConfiguration(std::string cheminFichier)
    : impl_(std::make_unique<Impl>(std::move(cheminFichier), false)) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
TConfiguration::~TConfiguration() = default;

const std::string& TConfiguration::Chemin() const {
    return impl_->path();
}

int32_t TConfiguration::read(Setting setting) const {
    return impl_->read(setting);
}

void TConfiguration::write(Setting setting, int32_t valeur) {
    impl_->write(setting, valeur);
}

} // namespace lettrane
