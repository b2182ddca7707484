#include "Demarrage.h"

#include "Constantes.h"
#include "DataModuleCompareVersion.h"
#include "FormPrincipale.h"

std::unique_ptr<QApplication> CreerApplication(char* argv[]) {
    // The version identity is read before anything else exists.
    TitreApplication();
    // libcurl is set up once, before the toolkit or any check starts a thread.
    TCompareVersionDataModule::InitialiserHttp();

    // QApplication keeps a reference to its argument count.
    static int argcQt = argv[0] != nullptr ? 1 : 0;
    auto application = std::make_unique<QApplication>(argcQt, argv);
    QApplication::setApplicationName(QString::fromLatin1(TPrincipaleForm::NomApplication));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.brevanne.lettrane"));
    return application;
}
