#include "Demarrage.h"

#include "Constantes.h"
#include "FormPrincipale.h"
#include "Texte.h"

std::unique_ptr<QApplication> CreerApplication(char* argv[]) {
    // The version identity is read before anything else exists.
    lettrane::TitreApplication();

    // QApplication keeps a reference to its argument count.
    static int argcQt = argv[0] != nullptr ? 1 : 0;
    auto application = std::make_unique<QApplication>(argcQt, argv);
    QApplication::setApplicationName(fromWindows1252(TPrincipaleForm::kApplicationName));
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.brevanne.lettrane"));
    return application;
}
