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

    bool CheckVersion() const;
    void SetCheckVersion(bool valeur);
    bool Feminin() const;
    void SetFeminin(bool valeur);
    int32_t Onglet() const;
    void SetOnglet(int32_t valeur);
    bool V70() const;
    void SetV70(bool valeur);
    bool V80() const;
    void SetV80(bool valeur);
    bool V80S() const;
    void SetV80S(bool valeur);
    bool V90() const;
    void SetV90(bool valeur);
    // The 1990 rectified spelling, the mark of the window's menu item.
    bool Orthographe1990() const;
    void SetOrthographe1990(bool valeur);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace lettrane
