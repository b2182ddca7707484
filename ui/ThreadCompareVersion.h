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
#include "ServeurWeb.h"

#include <QPointer>
#include <QThread>

#include <atomic>
#include <functional>
#include <string>

namespace lettrane {

class TCompareVersionDataModule;
namespace detail {
class RunningChecks;
} // namespace detail

// A method bound to its object. It is not called once the object is gone.
struct TResultatVersionEvent {
    QPointer<QObject> Objet;
    std::function<void(lettrane::TResultatVersion)> Methode;

    bool Vide() const { return !Methode; }
};

// Starts one check and returns at once; the callback gets its result on the
// main thread, once, unless the program or the callback's object ends first.
void LancerCompareVersion(const std::string& version, const lettrane::TServeurWeb& serveur,
                          TResultatVersionEvent surResultat);

class TCompareVersionThread : public QThread {
public:
    // Created without starting; its data module, which asks `serveur`, is
    // created at once, on the main thread.
    explicit TCompareVersionThread(const lettrane::TServeurWeb& serveur);
    ~TCompareVersionThread() override;

protected:
    void run() override;

private:
    friend void LancerCompareVersion(const std::string&, const lettrane::TServeurWeb&,
                                     TResultatVersionEvent);
    friend class lettrane::detail::RunningChecks;

    void CreerDataModule(const lettrane::TServeurWeb& serveur);
    void RecupererVersionServeur();
    void ComparerEtNotifier();
    void NotifierResultat();
    void LibererDataModule();

    lettrane::TCompareVersionDataModule* FDataModule = nullptr;
    std::string FVersionServeur;
    std::string FVersionLocale;
    TResultatVersionEvent FOnResultat;
    lettrane::TResultatVersion FResultat = lettrane::rvEchec;

    // Set by the worker once the program's end has cut its body short, after
    // its last use of the data module, which the end then frees.
    std::atomic<bool> FAbandonne{false};
};

} // namespace lettrane
