#include "ThreadCompareVersion.h"

#include "DataModuleCompareVersion.h"

#include <QCoreApplication>

#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

// A hand-off that the main thread dropped because the program is ending.
class CheckAbandoned : public std::exception {};

// Child of the application object: owns the checks' threads and data
// modules. When the application object goes, it drops the hand-offs still
// waiting, so that every worker ends at once and is waited for; the data
// modules not yet freed go with it.
class RunningChecks : public QObject {
public:
    // Used on the main thread only.
    static RunningChecks& instance() {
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
        for (QObject* enfant : children())
            if (auto* fil = qobject_cast<QThread*>(enfant))
                while (!fil->wait(QDeadlineTimer(10)))
                    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    }

private:
    explicit RunningChecks(QObject* application) : QObject(application) {}

    std::vector<std::unique_ptr<TCompareVersionDataModule>> modules;
};

// A check's thread is a child of the owner from its creation to its end.
RunningChecks& owner(const QObject* fil) {
    return *static_cast<RunningChecks*>(fil->parent());
}

// Runs the call on the main thread and waits for it. On the main thread it
// runs at once; from a worker it goes through a blocking queued invocation,
// and the call's exception is raised again in the worker. The two atomics
// order the fields that each side writes for the other, as the wait does.
void synchronize(QObject* principal, const std::function<void()>& appel) {
    if (QThread::currentThread() == principal->thread()) {
        appel();
        return;
    }
    std::atomic<bool> depart{false};
    std::atomic<bool> fait{false};
    std::exception_ptr echec;
    depart.store(true, std::memory_order_release);
    QMetaObject::invokeMethod(
        principal,
        [&] {
            (void)depart.load(std::memory_order_acquire);
            try {
                appel();
            } catch (...) {
                echec = std::current_exception();
            }
            fait.store(true, std::memory_order_release);
        },
        Qt::BlockingQueuedConnection);
    if (!fait.load(std::memory_order_acquire))
        throw CheckAbandoned();
    if (echec)
        std::rethrow_exception(echec);
}

// Characters of code 0x20 or below go at both ends.
std::string trimmed(std::string_view texte) {
    const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= 0x20; };
    while (!texte.empty() && blanc(texte.front()))
        texte.remove_prefix(1);
    while (!texte.empty() && blanc(texte.back()))
        texte.remove_suffix(1);
    return std::string(texte);
}

} // namespace

void LancerCompareVersion(const std::string& version, TResultatVersionEvent surResultat) {
    auto* fil = new TCompareVersionThread;
    fil->FVersionLocale = trimmed(version);
    fil->FOnResultat = std::move(surResultat);
    QObject::connect(fil, &QThread::finished, fil, &QObject::deleteLater);
    fil->start(QThread::LowestPriority);
}

TCompareVersionThread::TCompareVersionThread() : QThread(&RunningChecks::instance()) {
    setObjectName(QStringLiteral("Compare Version"));
    synchronize(parent(), [this] { CreerDataModule(); });
}

TCompareVersionThread::~TCompareVersionThread() = default;

void TCompareVersionThread::run() {
    // The name debuggers show; Linux allows 15 characters.
    pthread_setname_np(pthread_self(), "Compare Version");
    try {
        synchronize(parent(), [this] { RecupererVersionServeur(); });
        ComparerEtNotifier();
        synchronize(parent(), [this] { LibererDataModule(); });
    } catch (const CheckAbandoned&) {
        // The program is ending: the check stops here.
    }
}

void TCompareVersionThread::CreerDataModule() {
    FDataModule = owner(this).adopt(std::make_unique<TCompareVersionDataModule>());
}

void TCompareVersionThread::RecupererVersionServeur() {
    FVersionServeur = trimmed(FDataModule->LireVersionServeur());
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
    if (!FOnResultat.Vide() && FOnResultat.Objet)
        FOnResultat.Methode(FResultat);
}

void TCompareVersionThread::LibererDataModule() {
    owner(this).release(FDataModule);
    FDataModule = nullptr;
}
