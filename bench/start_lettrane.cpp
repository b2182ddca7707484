// The program's start-up, as in ui/main.cpp, ending at the first paint of the
// window once its first activation has filled Memo1. Run by bench_demarrage.
#include "Constantes.h"
#include "FirstPaint.h"
#include "FormPrincipale.h"

#include <QApplication>
#include <QPlainTextEdit>

int main(int argc, char* argv[]) {
    TitreApplication();
    int argcQt = argc > 0 ? 1 : 0;
    QApplication application(argcQt, argv);
    QApplication::setApplicationName(QString::fromLatin1(TPrincipaleForm::NomApplication));
    QGuiApplication::setDesktopFileName(QStringLiteral("lettrane"));

    TPrincipaleForm PrincipaleForm;
    const auto* memo = PrincipaleForm.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    FirstPaint premierAffichage(PrincipaleForm, [memo] { return memo->toPlainText() != u"Memo1"; });
    PrincipaleForm.show();
    return QApplication::exec();
}
