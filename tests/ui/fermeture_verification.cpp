// The program with its update checks, closed at one stage of them (the
// argument): before the main thread takes the result ("handoff"), while a
// slow server holds its reply ("fetch"), from the callback ("notify"), right
// after it ("free"), or with several checks at different stages
// ("several"). Run by test_verification, which expects a quiet, quick and
// clean end.
#include "DataModuleCompareVersion.h"
#include "Demarrage.h"
#include "FormPrincipale.h"
#include "ServeurHttpLocal.h"
#include "ThreadCompareVersion.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>

using namespace lettrane;

namespace {

bool fenetreVivante = true;

TResultatVersionEvent callback(TPrincipaleForm& form, void (*ensuite)(TPrincipaleForm&)) {
    return {&form, [&form, ensuite](TResultatVersion resultat) {
                if (!fenetreVivante)
                    std::fputs("callback on a destroyed window\n", stderr);
                form.ResultatCompareVersion(resultat);
                ensuite(form);
            }};
}

// The program itself, up to the end of its application object.
int run(const char* etape, char* argv[], uint16_t port) {
    const auto application = CreerApplication(argv);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("Lettrane.ini"));
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly) ||
        fichier.write("[GENERAL]\r\nCHECK_VERSION=0\r\n") < 0)
        return 3;
    fichier.close();

    const TServeurWeb serveur{"127.0.0.1", port};
    TPrincipaleForm form(QFile::encodeName(chemin).toStdString(), TPrincipaleForm::showErrorBox,
                         serveur);
    QObject::connect(&form, &QObject::destroyed, [] { fenetreVivante = false; });
    const auto rien = [](TPrincipaleForm&) {};
    const auto fermer = [](TPrincipaleForm& f) { f.close(); };
    const auto fermerEnsuite = [](TPrincipaleForm& f) {
        QTimer::singleShot(0, &f, &QWidget::close);
    };

    if (std::strcmp(etape, "handoff") == 0) {
        for (int i = 0; i < 3; ++i)
            LancerCompareVersion("1.0.0.7", serveur, callback(form, rien));
        return 0;
    }
    form.show();
    if (std::strcmp(etape, "fetch") == 0) {
        LancerCompareVersion("1.0.0.7", serveur, callback(form, rien));
        QTimer::singleShot(50, &form, &QWidget::close);
    } else if (std::strcmp(etape, "notify") == 0) {
        for (int i = 0; i < 3; ++i)
            LancerCompareVersion("1.0.0.7", serveur, callback(form, fermer));
    } else if (std::strcmp(etape, "free") == 0) {
        for (int i = 0; i < 3; ++i)
            LancerCompareVersion("1.0.0.7", serveur, callback(form, fermerEnsuite));
    } else if (std::strcmp(etape, "several") == 0) {
        for (int i = 0; i < 6; ++i)
            LancerCompareVersion("1.0.0.7", serveur, callback(form, rien));
        QTimer::singleShot(40, &form, &QWidget::close);
    } else {
        return 2;
    }
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return 2;
    const char* etape = argv[1];
    const bool lent = std::strcmp(etape, "fetch") == 0;
    const int attente = lent ? kAttenteServeurLent : std::strcmp(etape, "several") == 0 ? 30 : 0;
    ServeurHttpLocal serveur(
        {"HTTP/1.1 200 OK\r\nContent-Length: 7\r\n\r\n1.0.0.8", false, attente});
    const int fin = run(etape, argv, serveur.port());
    if (lent && serveur.reponsesEnvoyees() != 0) {
        std::fputs("the program waited for the server's reply\n", stderr);
        return 4;
    }
    return fin;
}
