// One update check on a worker thread of its own.
//
// LancerCompareVersion starts a TCompareVersionThread. The worker names
// itself, fetches the version file through its data module (the HTTP request,
// DataModuleCompareVersion) and compares the two version texts
// (CompareVersions), so that a slow server never holds the window. Creating
// and freeing the data module and the callback, which touches the window,
// run on the main thread through a synchronous hand-off. When the program
// ends, a request under way is abandoned at once.
#pragma once

#include "CompareVersions.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <string>

class TCompareVersionDataModule;

namespace lettrane::detail {
class RunningChecks;
}

// A method bound to its object. It is not called once the object is gone.
struct TResultatVersionEvent {
    QPointer<QObject> Objet;
    std::function<void(TResultatVersion)> Methode;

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
    friend class lettrane::detail::RunningChecks;

    void CreerDataModule();
    void RecupererVersionServeur();
    void ComparerEtNotifier();
    void NotifierResultat();
    void LibererDataModule();

    TCompareVersionDataModule* FDataModule = nullptr;
    std::string FVersionServeur;
    std::string FVersionLocale;
    TResultatVersionEvent FOnResultat;
    TResultatVersion FResultat = rvEchec;

    // Set by the worker once the program's end has cut its body short, after
    // its last use of the data module, which the end then frees.
    std::atomic<bool> abandoned_{false};
};
