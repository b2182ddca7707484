// The update check end to end: a window, a check started as the window
// starts its own, and a server on 127.0.0.1 scripted with raw bytes; a slow
// server that the window does not wait for. Then the program closed at each
// stage of its checks.
#include "DataModuleCompareVersion.h"
#include "FormPrincipale.h"
#include "ServeurHttpLocal.h"
#include "ThreadCompareVersion.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Lets a std::string travel through the QVariant-like storage of test data, for addColumn and
// QFETCH below. It has to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::string)

using namespace lettrane;

namespace {

using namespace std::string_literals;

// As the program does, before the toolkit starts any thread.
[[maybe_unused]] const bool httpPret = (TCompareVersionDataModule::InitialiserHttp(), true);

// The whole request is compared as one text, so the order of the headers, their spelling and the
// closing empty line all count. The port is part of the Host header and changes with each server.
std::string expectedRequest(uint16_t port) {
    return "GET /current_version/lettrane.txt HTTP/1.1\r\n"
           "Host: 127.0.0.1:" +
           std::to_string(port) +
           "\r\n"
           "Content-Type: text/html\r\n"
           "Accept: text/html, */*\r\n"
           "User-Agent: Mozilla/3.0 (compatible; Indy Library)\r\n"
           "\r\n";
}

// Extra headers go in before Content-Length, so each must bring its own line break. The length is
// taken from the body and is therefore right in each answer built here; rows that need a wrong or
// absent length write their bytes by hand.
std::string ok(const std::string& corps, const std::string& entetes = {}) {
    return "HTTP/1.1 200 OK\r\n" + entetes + "Content-Length: " + std::to_string(corps.size()) +
           "\r\n\r\n" + corps;
}

// The longest gap between two turns of the main thread's event loop.
class PauseMeter {
public:
    // The 5 ms timer can fire only when the event loop turns. restart() returns the time since the
    // previous tick, so a main thread held for 300 ms shows up as a gap of about 300, against some
    // 5 when idle.
    PauseMeter() {
        QObject::connect(&minuterie, &QTimer::timeout,
                         [this] { plusLongue = std::max(plusLongue, depuis.restart()); });
        depuis.start();
        minuterie.start(5);
    }
    // A gap still in progress is not included: it is counted at the next tick, so the event loop
    // must run once more before this is read.
    qint64 longest() const { return plusLongue; }

private:
    QTimer minuterie;
    QElapsedTimer depuis;
    qint64 plusLongue = 0;
};

// Counts the paints of a window's widgets and calls back at the first one.
class PaintWatcher : public QObject {
public:
    // The filter sits on the application because paint events go to each child widget separately,
    // and a filter on the window alone would miss them. The window is held by reference and must
    // outlive the watcher.
    PaintWatcher(QWidget& fenetre, std::function<void()> auPremier)
        : fenetre(fenetre), auPremier(std::move(auPremier)) {
        qApp->installEventFilter(this);
    }
    int paints() const { return nombre; }

protected:
    bool eventFilter(QObject* objet, QEvent* e) override {
        // The order of the conditions matters. The type is checked before the cast, since events
        // also go to objects that are not widgets, and the counter comes last, so that paints of
        // other windows do not raise it. The callback runs before the widget has handled its first
        // paint.
        if (e->type() == QEvent::Paint && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == &fenetre && nombre++ == 0)
            auPremier();
        // Returning false passes the event on; true would swallow it and the window would never be
        // drawn.
        return false;
    }

private:
    QWidget& fenetre;
    std::function<void()> auPremier;
    int nombre = 0;
};

} // namespace

class TestVerification : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier;

private slots:
    // Qt Test calls this before each test function and each data row, so no case sees the settings
    // file of another. The file object closes at the end of the function, which puts the text on
    // disk before a window reads it.
    void init() {
        dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier->isValid());
        // No start-up check: each case starts its own.
        QFile fichier(dossier->filePath(QStringLiteral("Lettrane.ini")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("[GENERAL]\r\nCHECK_VERSION=0\r\n");
    }

    void check_data() {
        QTest::addColumn<std::string>("reponse");
        QTest::addColumn<bool>("muet");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("resultat");

        const QString v = QStringLiteral("1.0.0.7");
        const std::string neuve = "1.0.0.8\r\n";
        QTest::newRow("Content-Length, 1.0.0.8 and a line break: notice")
            << ok(neuve) << false << v << int(rvNouvelle);
        // The chunks hold 4 bytes, "1.0.", and 5 bytes, "0.8" with its line break, so the number
        // is whole only once they are joined. The chunk extension and the trailer must not end up
        // in the text.
        QTest::newRow("chunked: notice")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
               "4;ext=1\r\n1.0.\r\n5\r\n0.8\r\n\r\n0\r\nX-Trailer: 1\r\n\r\n"s
            << false << v << int(rvNouvelle);
        QTest::newRow("closed by the server: notice")
            << "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n1.0.0.8\n"s << false << v
            << int(rvNouvelle);
        QTest::newRow("1.0.0.7: no change") << ok("1.0.0.7") << false << v << int(rvIdentique);
        QTest::newRow("1.0.0.6: no change") << ok("1.0.0.6") << false << v << int(rvPasNouvelle);
        QTest::newRow("local version 0.0.0.0: notice")
            << ok("0.1") << false << QStringLiteral("0.0.0.0") << int(rvNouvelle);
        // An interim 100 is skipped and the answer after it counts; the row with 102 below shows
        // that this does not hold for the other interim code tried.
        QTest::newRow("100 then 200: notice")
            << "HTTP/1.1 100 Continue\r\n\r\n"s + ok(neuve) << false << v << int(rvNouvelle);
        // "X-Long: " is 8 characters, so the line is exactly 16 384 bytes without its line break.
        // The failing row below subtracts 7 instead and comes to 16 385.
        QTest::newRow("header line of 16 384 bytes: notice")
            << ok(neuve, "X-Long: " + std::string(16384 - 8, 'a') + "\r\n") << false << v
            << int(rvNouvelle);
        // 7 bytes of version and 65 529 spaces make 65 536, the largest body accepted.
        // CompareVersions refuses a trailing space, so the notice also shows that the padding is
        // removed before the comparison.
        QTest::newRow("body of 64 KiB: notice")
            << ok("1.0.0.8" + std::string(65536 - 7, ' ')) << false << v << int(rvNouvelle);

        QTest::newRow("404") << "HTTP/1.1 404 Not Found\r\nContent-Length: 7\r\n\r\n1.0.0.8"s
                             << false << v << int(rvEchec);
        QTest::newRow("500") << "HTTP/1.1 500 Oops\r\nContent-Length: 7\r\n\r\n1.0.0.8"s << false
                             << v << int(rvEchec);
        QTest::newRow("301 with Location, not followed")
            << "HTTP/1.1 301 Moved\r\nLocation: http://127.0.0.1:1/x\r\nContent-Length: 7\r\n\r\n"
               "1.0.0.8"s
            << false << v << int(rvEchec);
        // The Location header alone makes the check fail, even with a 200, and its lower-case name
        // must be recognised too.
        QTest::newRow("200 with Location")
            << ok("1.0.0.8", "location: /ailleurs\r\n") << false << v << int(rvEchec);
        QTest::newRow("102 then 200")
            << "HTTP/1.1 102 Processing\r\n\r\n"s + ok(neuve) << false << v << int(rvEchec);
        QTest::newRow("status line without a code")
            << "HTTP/1.1 OK\r\nContent-Length: 7\r\n\r\n1.0.0.8"s << false << v << int(rvEchec);
        QTest::newRow("header line over 16 384 bytes")
            << ok(neuve, "X-Long: " + std::string(16384 - 7, 'a') + "\r\n") << false << v
            << int(rvEchec);
        // "HTTP/1.1 200 " is 13 characters, and 13 + 16 372 is 16 385, one byte over the limit.
        QTest::newRow("status line over 16 384 bytes")
            << "HTTP/1.1 200 " + std::string(16384 - 12, 'a') +
                   "\r\nContent-Length: 7\r\n\r\n1.0.0.8"
            << false << v << int(rvEchec);
        QTest::newRow("empty 200") << ok("") << false << v << int(rvEchec);
        QTest::newRow("204, no body")
            << "HTTP/1.1 204 No Content\r\n\r\n1.0.0.8"s << false << v << int(rvEchec);
        QTest::newRow("HTML page")
            << ok("<html><body>1.0.0.8</body></html>") << false << v << int(rvEchec);
        QTest::newRow("body over 64 KiB, by its length")
            << ok("1.0.0.8" + std::string(65536 - 6, ' ')) << false << v << int(rvEchec);
        // The chunk size 10001 is hexadecimal for 65 537, one byte over the limit, and no
        // Content-Length announces it.
        QTest::newRow("body over 64 KiB, chunked")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n10001\r\n1.0.0.8" +
                   std::string(65537 - 7, ' ') + "\r\n0\r\n\r\n"
            << false << v << int(rvEchec);
        QTest::newRow("body over 64 KiB, closed by the server")
            << "HTTP/1.1 200 OK\r\n\r\n1.0.0.8" + std::string(65537 - 7, ' ') << false << v
            << int(rvEchec);
        // The 7 bytes received read as a valid version, but 20 were announced: a truncated body
        // must not be compared.
        QTest::newRow("connection lost before the whole length")
            << "HTTP/1.1 200 OK\r\nContent-Length: 20\r\n\r\n1.0.0.8"s << false << v
            << int(rvEchec);
        QTest::newRow("broken chunk framing")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n1.0.0.8\r\n0\r\n\r\n"s
            << false << v << int(rvEchec);
        QTest::newRow("accepts and never answers") << ""s << true << v << int(rvEchec);
        // An empty answer from a server that is not silent stands for no server at all; check()
        // then aims at a closed port.
        QTest::newRow("connection refused") << ""s << false << v << int(rvEchec);
    }

    // Every check calls back exactly once; only rvNouvelle changes the window;
    // the main thread is never held longer than the time bound.
    void check() {
        QFETCH(std::string, reponse);
        QFETCH(bool, muet);
        QFETCH(QString, locale);
        QFETCH(int, resultat);

        const bool refuse = reponse.empty() && !muet;
        // Declared before the window, so the window is destroyed first and the server is still
        // there while it closes.
        std::optional<ServeurHttpLocal> serveur;
        uint16_t port = ServeurHttpLocal::portFerme();
        if (!refuse) {
            serveur.emplace(ServeurHttpLocal::Script{reponse, muet});
            port = serveur->port();
        }
        const TServeurWeb serveurVersion{"127.0.0.1", port};
        TPrincipaleForm form(
            QFile::encodeName(dossier->filePath(QStringLiteral("Lettrane.ini"))).toStdString(),
            TPrincipaleForm::showErrorBox, serveurVersion);
        form.show();
        auto* notice = form.findChild<QLabel*>(QStringLiteral("lblVersion"));
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        // Waits for the window's first conversion, so that start-up work is neither measured as a
        // pause nor able to change the memo during the check.
        QVERIFY(QTest::qWaitFor([memo] { return memo->toPlainText() == u"zéro"; }));

        std::vector<TResultatVersion> resultats;
        PauseMeter pauses;
        QElapsedTimer duree;
        duree.start();
        // The callback records the result and then hands it to the window, so the list shows how
        // often it ran and the label shows what the window made of it.
        LancerCompareVersion(locale.toStdString(), serveurVersion,
                             {&form, [&](TResultatVersion r) {
                                  resultats.push_back(r);
                                  form.ResultatCompareVersion(r);
                              }});
        QVERIFY(QTest::qWaitFor([&] { return !resultats.empty(); }, 15000));
        // Read before the extra wait below, which would otherwise add 50 ms to the measured
        // duration.
        const qint64 attente = duree.elapsed();
        // Leaves time for a wrongful second callback to arrive, and for the pause meter to tick
        // once more.
        QTest::qWait(50);

        QCOMPARE(resultats.size(), std::size_t{1});
        QCOMPARE(int(resultats[0]), resultat);
        QCOMPARE(notice->isVisible(), resultat == rvNouvelle);
        if (resultat == rvNouvelle)
            QCOMPARE(notice->text(), u"Une nouvelle version est disponible. Cliquez ici !");
        else
            QCOMPARE(notice->text(), u"Cliquez ici !");
        QCOMPARE(memo->toPlainText(), u"zéro");
        if (serveur)
            QCOMPARE(serveur->requetes(), std::vector<std::string>{expectedRequest(port)});
        // The request never holds the main thread; a silent server is given
        // up at the time bound.
        const qint64 borne = TCompareVersionDataModule::kTimeout.count();
        // A request made on the main thread would hold it for about the whole bound when the
        // server is silent; half the bound tells the two apart and leaves room for a slow machine.
        QVERIFY2(pauses.longest() < borne / 2, qPrintable(QString::number(pauses.longest())));
        if (muet)
            QVERIFY2(attente >= borne - 100, qPrintable(QString::number(attente)));
    }

    // The start-up check against a server slow to answer: the window paints
    // and converts a typed digit while the server holds its reply, and the
    // notice comes once the reply is in.
    void slowServer() {
        // Opening for writing empties the file that init() wrote, and this text turns the start-up
        // check on.
        QFile fichier(dossier->filePath(QStringLiteral("Lettrane.ini")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write("[GENERAL]\r\nCHECK_VERSION=1\r\n");
        // Closed by hand because the window reads the file while this object still exists, and
        // buffered text might not be on disk yet.
        fichier.close();
        ServeurHttpLocal serveur({ok("1.0.0.8"), false, kAttenteServeurLent});
        TPrincipaleForm form(
            QFile::encodeName(dossier->filePath(QStringLiteral("Lettrane.ini"))).toStdString(),
            TPrincipaleForm::showErrorBox, {"127.0.0.1", serveur.port()});
        // Empty until the first paint, which keeps "not painted yet" apart from "painted with no
        // reply sent".
        std::optional<std::size_t> reponsesAuPremierAffichage;
        // Installed before show(), or the first paint could pass unseen.
        PaintWatcher affichage(form,
                               [&] { reponsesAuPremierAffichage = serveur.reponsesEnvoyees(); });
        auto* notice = form.findChild<QLabel*>(QStringLiteral("lblVersion"));
        auto* edit = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* memo = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        form.show();

        QVERIFY(QTest::qWaitFor([&] { return reponsesAuPremierAffichage.has_value(); }, 15000));
        QCOMPARE(*reponsesAuPremierAffichage, std::size_t{0});
        // Once the request has arrived the check is truly under way, so what follows happens while
        // the reply is held.
        QVERIFY(QTest::qWaitFor([&] { return serveur.requetes().size() == 1; }, 15000));
        QVERIFY(QTest::qWaitFor([memo] { return memo->toPlainText() == u"zéro"; }));
        QTest::keyClicks(edit, QStringLiteral("7"));
        QCOMPARE(memo->toPlainText(), u"sept");
        // Read after the conversion: a count still at zero proves that the digit was converted
        // without waiting for the server.
        QCOMPARE(serveur.reponsesEnvoyees(), std::size_t{0});
        QVERIFY(!notice->isVisible());

        QVERIFY(QTest::qWaitFor([notice] { return notice->isVisible(); }, 15000));
        QCOMPARE(serveur.reponsesEnvoyees(), std::size_t{1});
        QCOMPARE(notice->text(), u"Une nouvelle version est disponible. Cliquez ici !");
        QCOMPARE(memo->toPlainText(), u"sept");
    }

    // The program closed while its checks are at each stage: it ends at once
    // and cleanly, and no callback runs on the destroyed window.
    void closing_data() {
        QTest::addColumn<QString>("etape");
        for (const char* etape : {"handoff", "fetch", "notify", "free", "several"})
            QTest::newRow(etape) << QString::fromLatin1(etape);
    }

    // Each stage runs in a separate process, because what is tested is the end of a whole program:
    // its exit code, its duration and what it writes on the error stream. The stage name is its
    // only argument.
    void closing() {
        QFETCH(QString, etape);
        QProcess programme;
        QElapsedTimer duree;
        duree.start();
        programme.start(QStringLiteral(FERMETURE_VERIFICATION), {etape});
        QVERIFY(programme.waitForFinished(20000));
        const QString erreurs = QString::fromLocal8Bit(programme.readAllStandardError());
        // Both are needed, since the exit code means nothing after a crash.
        QVERIFY2(programme.exitStatus() == QProcess::NormalExit && programme.exitCode() == 0,
                 qPrintable(erreurs));
        // Qt only prints a warning for some thread mistakes, and the program may still exit with
        // 0, so the error stream is searched as well.
        QVERIFY2(!erreurs.contains(u"QThread") && !erreurs.contains(u"destroyed"),
                 qPrintable(erreurs));
        QVERIFY2(!erreurs.contains(u"callback"), qPrintable(erreurs));
        // Closed while a slow server holds its reply, the program leaves
        // without it (fermeture_verification checks that none was sent).
        const qint64 limite = etape == u"fetch" ? kAttenteServeurLent : 5000;
        QVERIFY2(duree.elapsed() < limite, qPrintable(QString::number(duree.elapsed())));
    }
};

QTEST_MAIN(TestVerification)
#include "test_verification.moc"
