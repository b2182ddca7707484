#include "ClassConfiguration.h"

#include "IniStore.h"
#include "SettingsFile.h"
#include "SettingsLocation.h"

namespace lettrane {

namespace {

constexpr std::string_view kSection = "GENERAL";

std::string text(int32_t valeur) {
    return std::to_string(valeur);
}
std::string text(bool valeur) {
    return valeur ? "1" : "0";
}

} // namespace

class TConfiguration::Impl {
public:
    Impl(std::string chemin, bool creerDossier)
        : chemin_(std::move(chemin)), creerDossier_(creerDossier) {
        if (const auto contenu = detail::loadFile(chemin_))
            store_ = detail::IniStore(*contenu);
    }

    const std::string& path() const { return chemin_; }

    int32_t readInteger(std::string_view cle, int32_t defaut) const {
        return detail::readInteger(store_.value(kSection, cle), defaut);
    }
    bool readBoolean(std::string_view cle, bool defaut) const {
        return readInteger(cle, defaut ? 1 : 0) != 0;
    }

    // The store takes the new value first, so it is kept even when the file
    // cannot be rewritten.
    template <typename T> void write(std::string_view cle, T valeur) {
        store_.setValue(kSection, cle, text(valeur));
        if (creerDossier_)
            detail::createFolderOf(chemin_);
        detail::replaceFile(chemin_, store_.text());
    }

private:
    std::string chemin_;
    bool creerDossier_;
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
    return impl_->readBoolean("CHECK_VERSION", true);
}
void TConfiguration::SetCheckVersion(bool valeur) {
    impl_->write("CHECK_VERSION", valeur);
}
bool TConfiguration::Feminin() const {
    return impl_->readBoolean("FEMININ", false);
}
void TConfiguration::SetFeminin(bool valeur) {
    impl_->write("FEMININ", valeur);
}
int32_t TConfiguration::Onglet() const {
    return impl_->readInteger("ONGLET", 0);
}
void TConfiguration::SetOnglet(int32_t valeur) {
    impl_->write("ONGLET", valeur);
}
bool TConfiguration::V70() const {
    return impl_->readBoolean("V70", false);
}
void TConfiguration::SetV70(bool valeur) {
    impl_->write("V70", valeur);
}
bool TConfiguration::V80() const {
    return impl_->readBoolean("V80", false);
}
void TConfiguration::SetV80(bool valeur) {
    impl_->write("V80", valeur);
}
bool TConfiguration::V80S() const {
    return impl_->readBoolean("V80S", false);
}
void TConfiguration::SetV80S(bool valeur) {
    impl_->write("V80S", valeur);
}
bool TConfiguration::V90() const {
    return impl_->readBoolean("V90", false);
}
void TConfiguration::SetV90(bool valeur) {
    impl_->write("V90", valeur);
}
bool TConfiguration::Orthographe1990() const {
    return impl_->readBoolean("ORTHOGRAPHE_1990", false);
}
void TConfiguration::SetOrthographe1990(bool valeur) {
    impl_->write("ORTHOGRAPHE_1990", valeur);
}

} // namespace lettrane
