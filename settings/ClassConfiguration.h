// The program's settings: eight values in Lettrane.ini, beside the executable
// or, for an installed copy, in the user's configuration folder.
//
// TConfiguration loads the file once when it is created, answers every read
// from memory and rewrites the whole file after every change. Texts are
// Windows-1252 bytes. Failures are exceptions whose what() is the message
// the window shows in its error box.
#pragma once

#include "ErreurConfiguration.h"

#include <cstdint>
#include <memory>
#include <string>

namespace lettrane {

class TConfiguration {
public:
    // Lettrane.ini where this copy of the program keeps it (SettingsLocation.h).
    TConfiguration();
    // The given file, for tests.
    explicit TConfiguration(std::string cheminFichier);
    ~TConfiguration();

    TConfiguration(const TConfiguration&) = delete;
    TConfiguration& operator=(const TConfiguration&) = delete;

    const std::string& Chemin() const;

    bool CheckVersion() const { return flag(Setting::CheckVersion); }
    void SetCheckVersion(bool valeur) { setFlag(Setting::CheckVersion, valeur); }
    bool Feminin() const { return flag(Setting::Feminin); }
    void SetFeminin(bool valeur) { setFlag(Setting::Feminin, valeur); }
    int32_t Onglet() const { return read(Setting::Onglet); }
    void SetOnglet(int32_t valeur) { write(Setting::Onglet, valeur); }
    bool V70() const { return flag(Setting::V70); }
    void SetV70(bool valeur) { setFlag(Setting::V70, valeur); }
    bool V80() const { return flag(Setting::V80); }
    void SetV80(bool valeur) { setFlag(Setting::V80, valeur); }
    bool V80S() const { return flag(Setting::V80S); }
    void SetV80S(bool valeur) { setFlag(Setting::V80S, valeur); }
    bool V90() const { return flag(Setting::V90); }
    void SetV90(bool valeur) { setFlag(Setting::V90, valeur); }
    // The 1990 rectified spelling, the mark of the window's menu item.
    bool Orthographe1990() const { return flag(Setting::Orthographe1990); }
    void SetOrthographe1990(bool valeur) { setFlag(Setting::Orthographe1990, valeur); }

private:
    // Each setting has its key and default in one table (ClassConfiguration.cpp).
    enum class Setting { CheckVersion, Feminin, Onglet, V70, V80, V80S, V90, Orthographe1990 };

    int32_t read(Setting setting) const;
    void write(Setting setting, int32_t valeur);
    // A yes-or-no setting is stored as 1 or 0.
    bool flag(Setting setting) const { return read(setting) != 0; }
    void setFlag(Setting setting, bool valeur) { write(setting, valeur ? 1 : 0); }

    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lettrane
