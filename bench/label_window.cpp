// empty_window with one word in it, at the window's 11 pixels: what showing
// any text at all costs at start-up (the font database, the font engine and
// the glyphs). A reference for bench_demarrage.
#include "FirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    int argcQt = argc > 0 ? 1 : 0;
    QApplication application(argcQt, argv);
    QApplication::setApplicationName(QStringLiteral("Lettrane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lettrane"));

    QWidget fenetre;
    QFont police = fenetre.font();
    police.setPixelSize(11);
    fenetre.setFont(police);
    fenetre.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    fenetre.setFixedSize(592, 216);
    fenetre.setWindowTitle(QStringLiteral("Lettrane v.1.0.0.7 - Brevanne"));
    QLabel mot(QStringLiteral("zéro"), &fenetre);
    mot.move(8, 8);
    FirstPaint premierAffichage(fenetre, [] { return true; });
    fenetre.show();
    return QApplication::exec();
}
