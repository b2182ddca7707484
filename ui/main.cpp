// Lettrane: French words for numbers, live as you type.
#include "Demarrage.h"
#include "FormPrincipale.h"

int main(int /*argc*/, char* argv[]) {
    const auto application = lettrane::CreerApplication(argv);
    lettrane::TPrincipaleForm PrincipaleForm;
    PrincipaleForm.show();
    return QApplication::exec();
}
