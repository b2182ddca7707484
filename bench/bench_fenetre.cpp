// From a key pressed in Edit1 to Memo1 holding the new words, on the offscreen
// platform:
//
//   build/bench/bench_fenetre
//
// Each iteration sends Shift+Left, which selects the last digit, then a digit
// that replaces it, alternately 6 and 7: one conversion per iteration. The
// "AndPaint" runs also let the window repaint before the next key.
#include "DataModuleCompareVersion.h"
#include "FormPrincipale.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTemporaryDir>

#include <memory>

using namespace lettrane;

namespace {

void sendKey(QWidget* controle, Qt::Key touche, Qt::KeyboardModifiers modifieurs,
             const QString& texte) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent evenement(type, touche, modifieurs, texte);
        QCoreApplication::sendEvent(controle, &evenement);
    }
}

// mode 0: a whole number of 19 digits; mode 1: the largest whole number of
// euros with two decimals that fits in Edit1.
void Frappe(benchmark::State& state, int mode, bool repeindre) {
    QTemporaryDir dossier;
    // The start-up update check stays on this machine, where nothing should
    // listen on the discard port: it is refused at once.
    TPrincipaleForm fenetre(dossier.filePath(QStringLiteral("Lettrane.ini")).toStdString(),
                            TPrincipaleForm::showErrorBox, {"127.0.0.1", 9});
    fenetre.setDecimalSeparator(u',');
    auto* edit = fenetre.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* memo = fenetre.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    fenetre.show();
    while (memo->toPlainText() == u"Memo1")
        QCoreApplication::processEvents();
    fenetre.findChild<QTabBar*>(QStringLiteral("TabControl1"))->setCurrentIndex(mode);

    edit->setText(mode == 0 ? QStringLiteral("9223372036854775806")
                            : QStringLiteral("922337203685477,56"));
    edit->end(false);
    QCoreApplication::processEvents();

    const QString chiffres[] = {QStringLiteral("7"), QStringLiteral("6")};
    const Qt::Key touches[] = {Qt::Key_7, Qt::Key_6};
    std::size_t i = 0;
    for (auto _ : state) {
        sendKey(edit, Qt::Key_Left, Qt::ShiftModifier, {});
        sendKey(edit, touches[i & 1], Qt::NoModifier, chiffres[i & 1]);
        ++i;
        if (repeindre)
            QCoreApplication::processEvents();
    }
    if (memo->toPlainText().startsWith(u"Ceci"))
        state.SkipWithError("the input did not convert");
}

BENCHMARK_CAPTURE(Frappe, WholeNumber19Digits, 0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frappe, Euros, 1, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frappe, WholeNumber19DigitsAndPaint, 0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frappe, EurosAndPaint, 1, true)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // This benchmark measures the window alone, never a display's round trips.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    QApplication application(argcQt, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
