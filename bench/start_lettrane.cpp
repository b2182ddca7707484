// The program's start-up, as in ui/main.cpp, ending at the first paint of the
// window once its first activation has filled Memo1. Run by bench_demarrage.
#include "Demarrage.h"
#include "FirstPaint.h"
#include "FormPrincipale.h"

#include <QCoreApplication>
#include <QFile>
#include <QPlainTextEdit>

using namespace lettrane;

int main(int /*argc*/, char* argv[]) {
    const auto application = CreerApplication(argv);
    // The settings beside the executable, as a copy that is not installed
    // keeps them; the start-up update check stays on this machine, where
    // nothing should listen on the discard port: it is refused at once.
    const QString reglages = QCoreApplication::applicationDirPath() + "/Lettrane.ini";
    TPrincipaleForm PrincipaleForm(QFile::encodeName(reglages).toStdString(),
                                   TPrincipaleForm::showErrorBox, {"127.0.0.1", 9});
    const auto* memo = PrincipaleForm.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    FirstPaint premierAffichage(PrincipaleForm, [memo] { return memo->toPlainText() != u"Memo1"; });
    PrincipaleForm.show();
    return QApplication::exec();
}
