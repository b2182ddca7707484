#include "ClassConfiguration.h"

#include "IniStore.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"

#include <iterator>

namespace lettrane {

namespace {

constexpr std::string_view kSection = "GENERAL";

// The settings, in the order of the table below.
enum class Setting {
    CheckVersion,
    Feminin,
    Onglet,
    V70,
    V80,
    V80S,
    V90,
    Orthographe1990,
};

// Each setting's key in the file and its value when the file has none; a
// yes-or-no setting is stored as 1 or 0.
struct Key {
    std::string_view name;
    int32_t byDefault;
};

constexpr Key kKeys[] = {
    {"CHECK_VERSION", 1}, {"FEMININ", 0}, {"ONGLET", 0}, {"V70", 0},
    {"V80", 0},           {"V80S", 0},    {"V90", 0},    {"ORTHOGRAPHE_1990", 0},
};

static_assert(std::size(kKeys) == static_cast<std::size_t>(Setting::Orthographe1990) + 1);

constexpr const Key& keyOf(Setting setting) {
    return kKeys[static_cast<std::size_t>(setting)];
}

} // namespace

class TConfiguration::Impl {
public:
    Impl(std::string chemin, bool creerDossier)
        : path_(std::move(chemin)), createFolder_(creerDossier) {
        if (const auto contenu = detail::loadFile(path_))
            store_ = detail::IniStore(*contenu);
    }

    const std::string& path() const { return path_; }

    int32_t read(Setting setting) const {
        const Key& key = keyOf(setting);
        return detail::readInteger(store_.value(kSection, key.name), key.byDefault);
    }

    bool flag(Setting setting) const { return read(setting) != 0; }
    void setFlag(Setting setting, bool valeur) { write(setting, valeur ? 1 : 0); }

    // The store takes the new value first, so it is kept even when the file
    // cannot be rewritten.
    void write(Setting setting, int32_t valeur) {
        store_.setValue(kSection, keyOf(setting).name, std::to_string(valeur));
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

TConfiguration::~TConfiguration() = default;

const std::string& TConfiguration::Chemin() const {
    return impl_->path();
}

bool TConfiguration::CheckVersion() const {
    return impl_->flag(Setting::CheckVersion);
}
void TConfiguration::SetCheckVersion(bool valeur) {
    impl_->setFlag(Setting::CheckVersion, valeur);
}
bool TConfiguration::Feminin() const {
    return impl_->flag(Setting::Feminin);
}
void TConfiguration::SetFeminin(bool valeur) {
    impl_->setFlag(Setting::Feminin, valeur);
}
int32_t TConfiguration::Onglet() const {
    return impl_->read(Setting::Onglet);
}
void TConfiguration::SetOnglet(int32_t valeur) {
    impl_->write(Setting::Onglet, valeur);
}
bool TConfiguration::V70() const {
    return impl_->flag(Setting::V70);
}
void TConfiguration::SetV70(bool valeur) {
    impl_->setFlag(Setting::V70, valeur);
}
bool TConfiguration::V80() const {
    return impl_->flag(Setting::V80);
}
void TConfiguration::SetV80(bool valeur) {
    impl_->setFlag(Setting::V80, valeur);
}
bool TConfiguration::V80S() const {
    return impl_->flag(Setting::V80S);
}
void TConfiguration::SetV80S(bool valeur) {
    impl_->setFlag(Setting::V80S, valeur);
}
bool TConfiguration::V90() const {
    return impl_->flag(Setting::V90);
}
void TConfiguration::SetV90(bool valeur) {
    impl_->setFlag(Setting::V90, valeur);
}
bool TConfiguration::Orthographe1990() const {
    return impl_->flag(Setting::Orthographe1990);
}
void TConfiguration::SetOrthographe1990(bool valeur) {
    impl_->setFlag(Setting::Orthographe1990, valeur);
}

} // namespace lettrane
