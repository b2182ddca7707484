// One update check on a worker thread of its own.
//
// LancerCompareVersion starts a TCompareVersionThread. The worker names
// itself and compares the two version texts (CompareVersions); every step
// that touches the data module (the HTTP request, DataModuleCompareVersion)
// or the window runs on the main thread through a synchronous hand-off.
#pragma once

#include "CompareVersions.h"

#include <QPointer>
#include <QThread>

#include <functional>
#include <string>

namespace lettrane {
class TCompareVersionDataModule;
} // namespace lettrane

// A method bound to its object. It is not called once the object is gone.
struct TResultatVersionEvent {
    QPointer<QObject> Objet;
    std::function<void(lettrane::TResultatVersion)> Methode;

    bool Vide() const { return !Methode; }
};

// Starts one check and returns at once; the callback gets its result on the
// main thread, once, unless the program or the callback's object ends first.
void LancerCompareVersion(const std::string& version, TResultatVersionEvent surResultat);

class TCompareVersionThread : public QThread {
public:
    // Created without starting; its data module is created at once, on the
    // main thread.
    TCompareVersionThread();
    ~TCompareVersionThread() override;

protected:
    void run() override;

private:
    friend void LancerCompareVersion(const std::string&, TResultatVersionEvent);

    void CreerDataModule();
    void RecupererVersionServeur();
    void ComparerEtNotifier();
    void NotifierResultat();
    void LibererDataModule();

    lettrane::TCompareVersionDataModule* FDataModule = nullptr;
    std::string FVersionServeur;
    std::string FVersionLocale;
    TResultatVersionEvent FOnResultat;
    lettrane::TResultatVersion FResultat = lettrane::rvEchec;
};
