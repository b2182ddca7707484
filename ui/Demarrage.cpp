#include "Demarrage.h"

#include "Constantes.h"
#include "DataModuleCompareVersion.h"
#include "FormPrincipale.h"
#include "Texte.h"

namespace lettrane {

std::unique_ptr<QApplication> CreerApplication(char* argv[]) {
    // The version identity is read before anything else exists.
    lettrane::TitreApplication();
    // libcurl is set up once, before the toolkit or any check starts a thread.
    lettrane::TCompareVersionDataModule::InitialiserHttp();

    // QApplication keeps a reference to its argument count.
    static int argcQt = argv[0] != nullptr ? 1 : 0;
    auto application = std::make_unique<QApplication>(argcQt, argv);
    QApplication::setApplicationName(fromWindows1252(TPrincipaleForm::kApplicationName));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.brevanne.lettrane"));
    return application;
}

} // namespace lettrane
