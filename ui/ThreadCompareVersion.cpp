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
    enum State { Waiting, Done, Abandoned };
    struct Step {
        const std::function<void()>* call = nullptr;
        std::exception_ptr failure;
        std::atomic<int> state{Waiting};
    };

    static QEvent::Type eventType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    explicit HandOffEvent(std::shared_ptr<Step> step)
        : QEvent(eventType()), step_(std::move(step)) {}
    HandOffEvent(const HandOffEvent&) = delete;
    HandOffEvent& operator=(const HandOffEvent&) = delete;
    ~HandOffEvent() override {
        receive();
        finish(Abandoned);
    }

    // Called by the worker once the event is complete, just before posting.
    void publish() { publications().fetch_add(1, std::memory_order_release); }

    // Called on the main thread before it reads anything of an event sent to
    // the owner, even its type, and before it deletes one: an event built on a
    // worker reaches it through Qt's queue, whose lock the ThreadSanitizer
    // does not see.
    static void receive() { (void)publications().load(std::memory_order_acquire); }

    // After receive().
    void run() {
        try {
            (*step_->call)();
        } catch (...) {
            step_->failure = std::current_exception();
        }
        finish(Done);
    }

private:
    void finish(int outcome) {
        int expected = Waiting;
        if (step_->state.compare_exchange_strong(expected, outcome, std::memory_order_acq_rel))
            step_->state.notify_one();
    }

    static std::atomic<unsigned>& publications() {
        static std::atomic<unsigned> count{0};
        return count;
    }

    std::shared_ptr<Step> step_;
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
        modules_.push_back(std::move(module));
        return modules_.back().get();
    }

    void release(TCompareVersionDataModule* module) {
        std::erase_if(modules_, [module](const auto& m) { return m.get() == module; });
    }

    ~RunningChecks() override {
        for (const auto& module : modules_)
            module->Abandonner();
        for (QObject* enfant : children())
            if (auto* fil = dynamic_cast<TCompareVersionThread*>(enfant)) {
                while (!fil->wait(QDeadlineTimer(10)))
                    QCoreApplication::removePostedEvents(this, HandOffEvent::eventType());
                (void)fil->FAbandonne.load(std::memory_order_acquire);
            }
    }

protected:
    bool event(QEvent* e) override {
        HandOffEvent::receive();
        if (e->type() != HandOffEvent::eventType())
            return QObject::event(e);
        static_cast<HandOffEvent*>(e)->run();
        return true;
    }

private:
    explicit RunningChecks(QObject* application) : QObject(application) {}

    std::vector<std::unique_ptr<TCompareVersionDataModule>> modules_;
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
    auto etape = std::make_shared<HandOffEvent::Step>();
    etape->call = &appel;
    auto* evenement = new HandOffEvent(etape);
    evenement->publish();
    QCoreApplication::postEvent(principal, evenement);

    int etat = HandOffEvent::Waiting;
    while ((etat = etape->state.load(std::memory_order_acquire)) == HandOffEvent::Waiting)
        etape->state.wait(HandOffEvent::Waiting, std::memory_order_acquire);
    if (etat == HandOffEvent::Abandoned)
        throw CheckAbandoned();
    if (etape->failure)
        std::rethrow_exception(etape->failure);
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
        FAbandonne.store(true, std::memory_order_release);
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
