// The program's start-up, as in ui/main.cpp, ending at the first paint of the
// window once its first activation has filled Memo1. Run by bench_demarrage.
#include "DataModuleCompareVersion.h"
#include "Demarrage.h"
#include "FirstPaint.h"
#include "FormPrincipale.h"

#include <QPlainTextEdit>

using namespace lettrane;

int main(int /*argc*/, char* argv[]) {
    const auto application = CreerApplication(argv);
    // The start-up update check stays on this machine, where nothing should
    // listen on the discard port: it is refused at once.
    TCompareVersionDataModule::ServeurVersion() = {"127.0.0.1", 9};
    TPrincipaleForm PrincipaleForm;
    const auto* memo = PrincipaleForm.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    FirstPaint premierAffichage(PrincipaleForm, [memo] { return memo->toPlainText() != u"Memo1"; });
    PrincipaleForm.show();
    return QApplication::exec();
}
