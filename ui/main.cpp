// Lettrane: French words for numbers, live as you type.
#include "Demarrage.h"
#include "FormPrincipale.h"

int main(int /*argc*/, char* argv[]) {
    const auto application = CreerApplication(argv);
    TPrincipaleForm PrincipaleForm;
    PrincipaleForm.show();
    return QApplication::exec();
}
