// The program's start-up, as in ui/main.cpp, ending at the first paint of the
// window once its first activation has filled Memo1. Run by bench_demarrage.
#include "Demarrage.h"
#include "FirstPaint.h"
#include "FormPrincipale.h"

#include <QPlainTextEdit>

int main(int /*argc*/, char* argv[]) {
    const auto application = CreerApplication(argv);
    TPrincipaleForm PrincipaleForm;
    const auto* memo = PrincipaleForm.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    FirstPaint premierAffichage(PrincipaleForm, [memo] { return memo->toPlainText() != u"Memo1"; });
    PrincipaleForm.show();
    return QApplication::exec();
}
