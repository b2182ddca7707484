#include "ThreadCompareVersion.h"

#include "DataModuleCompareVersion.h"
#include "MainThread.h"
#include "Trim.h"

#include <QCoreApplication>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace lettrane {

namespace {

// A check that the program's end abandoned: its request cut short, or a
// hand-off that the main thread dropped.
class CheckAbandoned : public std::exception {};

// One call handed to the main thread, which the worker waits for. The main
// thread marks it done once the call has run, or abandoned when it drops the
// event unrun at the end of the program. Every wait and every field shared by
// the two threads goes through atomics of our own, so that the
// ThreadSanitizer sees the whole hand-off.
class HandOffEvent : public QEvent {
public:
    enum Etat { EnAttente, Fait, Abandonne };
    struct Etape {
        const std::function<void()>* appel = nullptr;
        std::exception_ptr echec;
        std::atomic<int> etat{EnAttente};
    };

    static QEvent::Type typeEvenement() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    explicit HandOffEvent(std::shared_ptr<Etape> etape)
        : QEvent(typeEvenement()), etape(std::move(etape)) {}
    HandOffEvent(const HandOffEvent&) = delete;
    HandOffEvent& operator=(const HandOffEvent&) = delete;
    ~HandOffEvent() override {
        (void)publie.load(std::memory_order_acquire);
        finish(Abandonne);
    }

    // Called by the worker once the event is complete, just before posting.
    void publish() { publie.store(true, std::memory_order_release); }

    void run() {
        (void)publie.load(std::memory_order_acquire);
        try {
            (*etape->appel)();
        } catch (...) {
            etape->echec = std::current_exception();
        }
        finish(Fait);
    }

private:
    void finish(int fin) {
        int attendu = EnAttente;
        if (etape->etat.compare_exchange_strong(attendu, fin, std::memory_order_acq_rel))
            etape->etat.notify_one();
    }

    std::shared_ptr<Etape> etape;
    std::atomic<bool> publie{false};
};

} // namespace

namespace detail {

// Child of the application object: owns the checks' threads and data
// modules, and runs their hand-offs. When the application object goes, it
// abandons the requests under way and drops the hand-offs still waiting, so
// that every worker ends at once and is waited for; the data modules not yet
// freed go with it.
class RunningChecks : public QObject {
public:
    static RunningChecks& instance() {
        assertMainThread("RunningChecks::instance");
        static QPointer<RunningChecks> checks;
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            throw std::logic_error("update check without an application object");
        if (!checks)
            checks = new RunningChecks(application);
        return *checks;
    }

    TCompareVersionDataModule* adopt(std::unique_ptr<TCompareVersionDataModule> module) {
        modules.push_back(std::move(module));
        return modules.back().get();
    }

    void release(TCompareVersionDataModule* module) {
        std::erase_if(modules, [module](const auto& m) { return m.get() == module; });
    }

    ~RunningChecks() override {
        for (const auto& module : modules)
            module->Abandonner();
        for (QObject* enfant : children())
            if (auto* fil = dynamic_cast<TCompareVersionThread*>(enfant)) {
                while (!fil->wait(QDeadlineTimer(10)))
                    QCoreApplication::removePostedEvents(this, HandOffEvent::typeEvenement());
                (void)fil->abandoned_.load(std::memory_order_acquire);
            }
    }

protected:
    bool event(QEvent* e) override {
        if (e->type() != HandOffEvent::typeEvenement())
            return QObject::event(e);
        static_cast<HandOffEvent*>(e)->run();
        return true;
    }

private:
    explicit RunningChecks(QObject* application) : QObject(application) {}

    std::vector<std::unique_ptr<TCompareVersionDataModule>> modules;
};

} // namespace detail

namespace {

using lettrane::assertMainThread;
using lettrane::detail::RunningChecks;

// A check's thread is a child of the owner from its creation to its end.
RunningChecks& owner(const QObject* fil) {
    return *static_cast<RunningChecks*>(fil->parent());
}

// Runs the call on the main thread and waits for it. On the main thread it
// runs at once; from a worker it is posted to the main thread, which runs it
// when it next processes its events, and the call's exception is raised
// again in the worker.
void synchronize(QObject* principal, const std::function<void()>& appel) {
    if (QThread::currentThread() == principal->thread()) {
        appel();
        return;
    }
    auto etape = std::make_shared<HandOffEvent::Etape>();
    etape->appel = &appel;
    auto* evenement = new HandOffEvent(etape);
    evenement->publish();
    QCoreApplication::postEvent(principal, evenement);

    int etat = HandOffEvent::EnAttente;
    while ((etat = etape->etat.load(std::memory_order_acquire)) == HandOffEvent::EnAttente)
        etape->etat.wait(HandOffEvent::EnAttente, std::memory_order_acquire);
    if (etat == HandOffEvent::Abandonne)
        throw CheckAbandoned();
    if (etape->echec)
        std::rethrow_exception(etape->echec);
}

} // namespace

void LancerCompareVersion(const std::string& version, const lettrane::TServeurWeb& serveur,
                          TResultatVersionEvent surResultat) {
    assertMainThread("LancerCompareVersion");
    auto* fil = new TCompareVersionThread(serveur);
    fil->FVersionLocale = trimmed(version);
    fil->FOnResultat = std::move(surResultat);
    QObject::connect(fil, &QThread::finished, fil, &QObject::deleteLater);
    fil->start(QThread::LowestPriority);
}

TCompareVersionThread::TCompareVersionThread(const lettrane::TServeurWeb& serveur)
    : QThread(&RunningChecks::instance()) {
    setObjectName(QStringLiteral("Compare Version"));
    synchronize(parent(), [this, &serveur] { CreerDataModule(serveur); });
}

TCompareVersionThread::~TCompareVersionThread() = default;

void TCompareVersionThread::run() {
    // The name debuggers show; Linux allows 15 characters.
    pthread_setname_np(pthread_self(), "Compare Version");
    try {
        RecupererVersionServeur();
        ComparerEtNotifier();
    } catch (const CheckAbandoned&) {
        // The program is ending: its end frees the data module.
        abandoned_.store(true, std::memory_order_release);
        return;
    } catch (...) {
        // A failure of the fetch ends the body; it is reported nowhere.
    }
    // The body's end: the data module goes, on the main thread.
    try {
        synchronize(parent(), [this] { LibererDataModule(); });
    } catch (...) {
    }
}

void TCompareVersionThread::CreerDataModule(const lettrane::TServeurWeb& serveur) {
    assertMainThread("CreerDataModule");
    FDataModule = owner(this).adopt(std::make_unique<TCompareVersionDataModule>(serveur));
}

// On the worker: the window goes on while the server takes its time.
void TCompareVersionThread::RecupererVersionServeur() {
    FVersionServeur = trimmed(FDataModule->LireVersionServeur());
    if (FDataModule->Abandonne())
        throw CheckAbandoned();
}

void TCompareVersionThread::ComparerEtNotifier() {
    try {
        FResultat = FVersionServeur.empty() || FVersionLocale.empty()
                        ? rvEchec
                        : CompareVersions(FVersionServeur, FVersionLocale);
    } catch (const std::exception&) {
        FResultat = rvEchec;
    }
    try {
        synchronize(parent(), [this] { NotifierResultat(); });
    } catch (const CheckAbandoned&) {
        throw;
    } catch (...) {
        // The callback's own failures end here too.
    }
}

void TCompareVersionThread::NotifierResultat() {
    assertMainThread("NotifierResultat");
    if (!FOnResultat.Vide() && FOnResultat.Objet)
        FOnResultat.Methode(FResultat);
}

void TCompareVersionThread::LibererDataModule() {
    assertMainThread("LibererDataModule");
    owner(this).release(FDataModule);
    FDataModule = nullptr;
}

} // namespace lettrane
