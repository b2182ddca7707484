// An empty window started the way Lettrane starts its own, ending at its
// first paint: the baseline of bench_demarrage.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    int argcQt = argc > 0 ? 1 : 0;
    QApplication application(argcQt, argv);
    QApplication::setApplicationName(QStringLiteral("Lettrane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lettrane"));

    QWidget fenetre;
    fenetre.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    fenetre.setFixedSize(592, 216);
    fenetre.setWindowTitle(QStringLiteral("Lettrane v.1.0.0.7 - Brevanne"));
    FirstPaint premierAffichage(fenetre, [] { return true; });
    fenetre.show();
    return QApplication::exec();
}
