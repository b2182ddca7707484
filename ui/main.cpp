// Lettrane: French words for numbers, live as you type.
#include "Constantes.h"
#include "FormPrincipale.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The version identity is read before anything else exists.
    TitreApplication();

    // The program reads no command line: the toolkit sees the program's name alone.
    int argcQt = argc > 0 ? 1 : 0;
    QApplication application(argcQt, argv);
    QApplication::setApplicationName(QString::fromLatin1(TPrincipaleForm::NomApplication));
    QGuiApplication::setDesktopFileName(QStringLiteral("lettrane"));

    TPrincipaleForm PrincipaleForm;
    PrincipaleForm.show();
    return QApplication::exec();
}
