// The main window driven through its controls: typing, pasting, tabs, option
// boxes and "Copier", with its settings file in a temporary folder and its
// error box replaced by a recorder.
#include "DataModuleCompareVersion.h"
#include "FormPrincipale.h"
#include "ServeurHttpLocal.h"
#include "ServeurWeb.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace lettrane;

namespace {

// The tests compare these texts whole with what the window shows, down to the accents and the
// three closing dots. A change of wording in the program has to be made here as well.
const QString MessageEntier = QStringLiteral("Ceci n'est pas un nombre entier correct...");
const QString MessageMonetaire = QStringLiteral("Ceci n'est pas une valeur monétaire correcte...");
// The limit counts characters, not digits: a sign or a separator uses up one of the 19. This
// message stands for an insertion refused whole, while typing at the limit stops without it.
const QString MessageTropLong =
    QStringLiteral("Ce texte dépasse les 19 caractères que la saisie accepte...");
const QString InviteEntier = QStringLiteral("Entrez un nombre entier");
const QString InviteEuros = QStringLiteral("Entrez une valeur monétaire en euros");
const QString InviteFrancs = QStringLiteral("Entrez une valeur monétaire en francs");
// Besides being compared, this text is the key by which itemOrthographe() finds the item, so
// another wording in the menu makes that search return null.
const QString TexteOrthographe = QStringLiteral("Orthographe rectifiée (1990)");
const QString TexteVerification = QStringLiteral("Vérification de nouvelle version au démarrage");

// The option boxes in the order of the settings: Féminin, Septante, Octante,
// Huitante, Nonante. Their ticks read as a string such as "01000".
enum Option { Feminin, Septante, Octante, Huitante, Nonante };

// The ways text gets into the input box besides typing.
enum Insertion { CtrlV, ShiftInsert, MenuColler, Depot, MethodeSaisie };

// What stands in the settings file's place when it cannot be read.
enum FichierIllisible { Dossier, Fifo, LienDevZero, TropGros };

// The window and its controls, found by their names.
struct Fenetre {
    // Owns the window. The plain pointers below are children found inside it, so they are valid
    // for as long as this one holds the window and are not deleted here.
    std::unique_ptr<TPrincipaleForm> form;
    QTabBar* onglets = nullptr;
    QGroupBox* groupe = nullptr;
    QLineEdit* edit = nullptr;
    QPlainTextEdit* memo = nullptr;
    // Indexed by the values of Option: cliquer() looks a box up by its enumerator and coches()
    // reads the boxes in this order.
    std::array<QCheckBox*, 5> options{};
    QPushButton* copier = nullptr;

    // Builds the window without showing it. Several tests need the gap between this and montrer():
    // the settings are already known here, but they are put into the controls at the first
    // activation, so a test can remove the settings' folder in between.
    Fenetre(const QString& cheminConfiguration, QChar separateur, TPrincipaleForm::ErrorBox erreurs,
            const TServeurWeb& serveurVersion)
        : form(std::make_unique<TPrincipaleForm>(
              QFile::encodeName(cheminConfiguration).toStdString(), std::move(erreurs),
              serveurVersion)) {
        // Set before the window is shown, so that the amounts typed and expected in the tests do
        // not hang on the separator of the machine's locale.
        form->setDecimalSeparator(separateur);
        onglets = trouver<QTabBar>("TabControl1");
        groupe = trouver<QGroupBox>("GroupBox1");
        edit = trouver<QLineEdit>("Edit1");
        memo = trouver<QPlainTextEdit>("Memo1");
        // The order has to follow Option, not the look of the names: chk80 is Octante and chk80S
        // is Huitante. With these two exchanged, cliquer(Octante) would click the wrong box and
        // "00100" would mean the other one.
        options = {trouver<QCheckBox>("chkFeminin"), trouver<QCheckBox>("chk70"),
                   trouver<QCheckBox>("chk80"), trouver<QCheckBox>("chk80S"),
                   trouver<QCheckBox>("chk90")};
        copier = trouver<QPushButton>("BitBtn1");
    }

    // Finds a control by class and name together, so a control that keeps its name but changes its
    // class counts as absent too. An absent control ends the test program with its name in the
    // message, rather than handing a null pointer to the tests.
    template <typename T> T* trouver(const char* nom) const {
        T* controle = form->findChild<T*>(QString::fromLatin1(nom));
        if (!controle)
            qFatal("no control %s", nom);
        return controle;
    }

    // Shows the window and waits until its first activation has put the
    // remembered mode in place of the design-time content.
    bool montrer() {
        form->show();
        // The design-time text "Memo1" is the sign that nothing has been restored yet. If the
        // window were built with another text there, this wait would end at once and the tests
        // would look at controls that are not set up. It returns false when the text is still
        // there at the end of the wait.
        return QTest::qWaitFor([this] { return memo->toPlainText() != u"Memo1"; });
    }

    // One character for each box in the order of Option, "1" for ticked. With Septante and Nonante
    // ticked it gives "01001". Hidden boxes are read as well, which is how the tests see that
    // Féminin keeps its tick in the euro and franc modes.
    QString coches() const {
        QString texte;
        for (const QCheckBox* boite : options)
            texte += boite->isChecked() ? u'1' : u'0';
        return texte;
    }

    void cliquer(Option option) {
        QCheckBox* boite = options[option];
        // The click lands near the left edge, on the square itself. A check box can be wider than
        // its square and label, and a click in the empty part to the right does not tick it, so
        // the centre would not do.
        QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(6, boite->height() / 2));
    }

    // Uses a real click, so the tab bar's own handling is tested too. A click on the tab that is
    // already current changes nothing, which lets tests pass 0 right after the start.
    void choisirOnglet(int index) {
        QTest::mouseClick(onglets, Qt::LeftButton, {}, onglets->tabRect(index).center());
    }

    // The keys act on the selection as they would for a user. The window opens, and each change of
    // mode ends, with "0" selected, so typing "21" next gives "21" and not "021".
    void taper(const QString& texte) { QTest::keyClicks(edit, texte); }

    // Through the clipboard and Ctrl+V, as a user pastes.
    void coller(const QString& texte) {
        QGuiApplication::clipboard()->setText(texte);
        // With everything selected the pasted text takes the place of the whole content, whatever
        // stood there. Pasting an empty text therefore clears the box, which the "empty" row of
        // copyButton relies on.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }

    // Puts the text in at the cursor, over the selection, in one of the ways
    // other than typing. False when a drop was refused.
    bool inserer(Insertion voie, const QString& texte) {
        // The clipboard is filled whichever way is chosen, but the last two ways do not read it: a
        // drop and an input method carry the text in their own events.
        QGuiApplication::clipboard()->setText(texte);
        switch (voie) {
        case CtrlV:
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            break;
        case ShiftInsert:
            QTest::keyClick(edit, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case MenuColler: {
            // The line edit opens its menu without waiting for a choice, so sendEvent() comes back
            // while the menu is up and it can be picked up at once as the active popup.
            QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(5, 5),
                                   edit->mapToGlobal(QPoint(5, 5)));
            QCoreApplication::sendEvent(edit, &clic);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                qFatal("no context menu");
            const QList<QAction*> items = menu->actions();
            // Compares the start of the text only, because Qt adds the shortcut after the name.
            // The name is Qt's untranslated English one, so the tests have to run without a Qt
            // translation loaded.
            const auto item = std::find_if(items.begin(), items.end(), [](const QAction* a) {
                return a->text().startsWith(QStringLiteral("&Paste"));
            });
            if (item == items.end())
                qFatal("no Paste item");
            (*item)->trigger();
            // trigger() runs the action without a click in the menu, so the menu does not close by
            // itself. Left open, it would take the keys and clicks that the test sends next.
            menu->close();
            break;
        }
        case Depot: {
            QMimeData donnees;
            donnees.setText(texte);
            // Dropped on the cursor's place, as the cursor follows the drag.
            const QPoint ici = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            // The enter event has to come before the drop, as in a real drag. It also moves the
            // cursor and so loses the selection, which is why insertionTooLong does not check the
            // selected text for this way.
            QDragEnterEvent entree(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &entree);
            QDropEvent depot(ici, Qt::CopyAction, &donnees, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(edit, &depot);
            // A refusal can show in either of two ways, the event left unaccepted or its action
            // set to IgnoreAction, so both are looked at.
            return depot.isAccepted() && depot.dropAction() != Qt::IgnoreAction;
        }
        case MethodeSaisie: {
            QInputMethodEvent saisie;
            // A commit without any composition text before it, as when an input method delivers
            // finished characters. Like typing, it replaces the selection and goes through the key
            // filter.
            saisie.setCommitString(texte);
            QCoreApplication::sendEvent(edit, &saisie);
            break;
        }
        }
        // True means only that the text was delivered, not that the box took it. For a paste that
        // the length limit refuses this is still true, and insertionTooLong expects exactly that.
        return true;
    }
};

// A key pressed and released with the text that X11 gives it: "\x7f" for
// Delete, "\b" for Backspace.
class ToucheAvecTexte : public QTestEvent {
public:
    ToucheAvecTexte(Qt::Key touche, QString texte) : touche(touche), texte(std::move(texte)) {}

    // Sends the press and the release straight to the control with the chosen text attached. A
    // filter that judges keys by their text sees 0x7F for Delete and 0x08 for Backspace and must
    // let them through. With Qt::Key_unknown the same class delivers characters that have no key
    // of their own.
    void simulate(QWidget* controle) override {
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent evenement(type, touche, Qt::NoModifier, texte);
            QCoreApplication::sendEvent(controle, &evenement);
        }
    }
    // QTestEventList copies its events through this when a list is copied, as happens when
    // typing_data() stores one in a data column. The list deletes its own events, so each copy
    // needs new objects.
    QTestEvent* clone() const override { return new ToucheAvecTexte(*this); }

private:
    Qt::Key touche;
    QString texte;
};

// Counts the files put in the place of one file, that is, its rewrites: each
// write puts a new copy in place by a rename.
class Remplacements {
public:
    // Watches the folder rather than the file. A rewrite renames a new file over the old one, and
    // a watch on the file itself would stay with the old file and miss the later rewrites. The
    // descriptor does not block, so that compter() can read until nothing is left.
    explicit Remplacements(const QString& cheminFichier)
        : nom(QFileInfo(cheminFichier).fileName().toStdString()),
          inotify(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // The temporary names moved from keep the system from merging two
        // moves onto the same name into one event.
        ::inotify_add_watch(inotify, QFile::encodeName(QFileInfo(cheminFichier).path()).constData(),
                            IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~Remplacements() { ::close(inotify); }
    // The destructor closes the descriptor, so a copy would close the same one twice.
    Remplacements(const Remplacements&) = delete;
    Remplacements& operator=(const Remplacements&) = delete;

    // The rewrites since the last call.
    int compter() {
        int nombre = 0;
        // The records are read in place through a cast pointer, so the buffer has to be aligned as
        // inotify_event is. It is also far larger than one record, as read() fails when the next
        // record does not fit.
        alignas(inotify_event) char tampon[4096];
        // Reads until the queue is empty, when the non-blocking read() returns -1. Emptying it
        // here is what makes the next call count from zero again.
        for (ssize_t n; (n = ::read(inotify, tampon, sizeof tampon)) > 0;) {
            for (ssize_t i = 0; i < n;) {
                const auto* evenement = reinterpret_cast<const inotify_event*>(tampon + i);
                // Counts arrivals under the watched name alone: the temporary names that are moved
                // from, and other files of the folder, are passed over. The kernel pads the name
                // with null bytes, so it is compared as a C string, which stops at the first of
                // them.
                if ((evenement->mask & IN_MOVED_TO) && evenement->len > 0 && nom == evenement->name)
                    ++nombre;
                // Records vary in length: a fixed part of 16 bytes, then len bytes of name with
                // its padding. "Lettrane.ini" needs 13 bytes with its null and is padded to 16, so
                // the next record starts 32 bytes further on.
                i += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
            }
        }
        return nombre;
    }

private:
    std::string nom;
    int inotify;
};

// Stands in for the user's browser: keeps the addresses it is asked to open.
class Navigateur : public QObject {
    Q_OBJECT

public:
    // In the order asked, repeats included, so that a test can tell two openings of the same
    // address from one.
    QList<QUrl> adresses;

public slots:
    // Has to stay a slot under this name: QDesktopServices calls it by the string "ouvrir" given
    // to setUrlHandler(), so a new name would still compile but no address would arrive.
    void ouvrir(const QUrl& adresse) { adresses << adresse; }
};

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data. init() comes before every row, so rows share neither the folder nor the messages. A
// test usually writes a settings file, opens a window on it, works the controls, then compares the
// controls, the file and the recorded messages.
class TestPrincipaleForm : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier;
    // Filled by the recorder from enregistreur() and emptied by init(). Its size tells how many
    // error boxes a user would have had to close.
    QStringList messages;
    TServeurWeb serveurVersion; // where the windows' update checks go

    // A path in the current row's folder. The file need not exist: a test that writes nothing
    // there starts the window without settings.
    QString chemin() const { return dossier->filePath(QStringLiteral("Lettrane.ini")); }

    // Replaces the whole content, as opening for writing empties the file first. A failed check
    // returns from this helper alone: it marks the test as failed, and the caller goes on.
    void ecrireFichier(const QString& cheminFichier, const QByteArray& contenu) {
        QFile fichier(cheminFichier);
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        QCOMPARE(fichier.write(contenu), contenu.size());
    }

    QByteArray lireFichier(const QString& cheminFichier = {}) const {
        QFile fichier(cheminFichier.isEmpty() ? chemin() : cheminFichier);
        // A missing file and an empty one both compare equal to an empty array here. Tests for
        // which the difference matters ask QFileInfo::exists() as well.
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }

    // The window's error box: records the messages instead of showing them.
    TPrincipaleForm::ErrorBox enregistreur() {
        return [this](QWidget*, const QString& message) { messages << message; };
    }

    // Gives a window that is shown, activated and restored from chemin(). Tests that must disturb
    // the settings between creation and activation build a Fenetre themselves. The caller owns the
    // result, which goes away at the end of the test, before init() replaces the folder.
    std::unique_ptr<Fenetre> ouvrir(QChar separateur = u',') {
        auto fenetre =
            std::make_unique<Fenetre>(chemin(), separateur, enregistreur(), serveurVersion);
        if (!fenetre->montrer())
            qWarning("the window was never activated");
        return fenetre;
    }

    // The window's menu, once the given action has opened it.
    template <typename Action> static QMenu* ouvrirMenu(Fenetre& f, Action ouvrirLeMenu) {
        auto* menu = f.form->findChild<QMenu*>();
        f.form->activateWindow();
        // The window has to be active before the menu is asked for. A null result can mean that
        // the activation never came or that the menu never showed, and callers treat both as a
        // failure.
        if (!QTest::qWaitFor([&f] { return QApplication::activeWindow() == f.form.get(); }))
            return nullptr;
        // This works because the window opens its menu without waiting for a choice. If it waited,
        // the call would not come back and the wait below would never be reached.
        ouvrirLeMenu();
        const bool visible = QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000);
        // Visibility is noted before closing, as it is lost afterwards. The menu is closed so that
        // it does not take later input. The pointer stays good, because the window keeps the menu
        // and its actions.
        menu->close();
        return visible ? menu : nullptr;
    }

    // A right-click on the window's free area.
    static void clicDroit(Fenetre& f) {
        // The point is in the window's coordinates and falls inside its fixed 592 by 216 pixels.
        // The event goes to the window itself, so the controls' own context menus play no part.
        QContextMenuEvent clic(QContextMenuEvent::Mouse, QPoint(300, 200),
                               f.form->mapToGlobal(QPoint(300, 200)));
        QCoreApplication::sendEvent(f.form.get(), &clic);
    }

    // Searches by text, so it does not depend on the item's place, which spellingItemPlaceAndMark
    // checks by itself. Returns null when no item has the text.
    static QAction* itemOrthographe(Fenetre& f) {
        for (QAction* item : f.form->findChild<QMenu*>()->actions())
            if (item->text() == TexteOrthographe)
                return item;
        return nullptr;
    }

    // Opens the menu with a right-click and clicks the spelling's item in it,
    // as a user does; false when the menu never showed or stayed open.
    static bool choisirOrthographe(Fenetre& f) {
        auto* menu = f.form->findChild<QMenu*>();
        QAction* item = itemOrthographe(f);
        f.form->activateWindow();
        if (!item ||
            !QTest::qWaitFor([&f] { return QApplication::activeWindow() == f.form.get(); }))
            return false;
        clicDroit(f);
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000))
            return false;
        // A click on the item's own rectangle goes through the menu's mouse handling, which
        // triggers the action and closes the menu. The wait for the closing is therefore also the
        // proof that the click was taken.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        return QTest::qWaitFor([menu] { return !menu->isVisible(); }, 2000);
    }

    // Only the fixed start of the message. The system's reason follows it, and the tests check no
    // more of that than its final full stop.
    static QString erreurCreation(const QString& cheminFichier) {
        return QStringLiteral("Impossible de créer le fichier \"%1\". ").arg(cheminFichier);
    }

private slots:
    // Runs once, before the first test, and init() does not set the server again. A test that
    // cares where the checks go sets serveurVersion itself, before it opens its window, since the
    // window receives it when created.
    void initTestCase() {
        // The start-up checks of these windows find nothing listening.
        serveurVersion = {"127.0.0.1", ServeurHttpLocal::portFerme()};
    }

    void init() {
        // Replacing the pointer deletes the previous row's folder with what is in it, so no
        // settings file carries over from one row to the next.
        dossier = std::make_unique<QTemporaryDir>();
        QVERIFY(dossier->isValid());
        messages.clear();
    }

    void startUp_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("invite");
        QTest::addColumn<bool>("femininVisible");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("coches");
        QTest::addColumn<QByteArray>("fichierApres");

        // Without the closing empty line, any rewrite would show.
        const QByteArray franc = "[GENERAL]\r\nONGLET=2\r\n";
        // In both file columns a null array stands for no file at all, not for an empty one:
        // startUp() then writes nothing before, and expects nothing to exist after.
        QTest::newRow("no file: first tab, nothing written")
            << QByteArray() << 0 << InviteEntier << true << "zéro"
            << "00000" << QByteArray();
        QTest::newRow("ONGLET=2: franc mode, Féminin hidden")
            << franc << 2 << InviteFrancs << false << "zéro franc et zéro centime"
            << "00000" << franc;
        // The tabs go from 0 to 2, so 3 is just past the last, -1 just before the first, and "abc"
        // is no number. Each falls back to the first tab without the file being corrected.
        for (const char* valeur : {"3", "-1", "abc"}) {
            const QByteArray fichier = QByteArray("[GENERAL]\r\nONGLET=") + valeur + "\r\n";
            QTest::addRow("ONGLET=%s: first tab, value kept", valeur)
                << fichier << 0 << InviteEntier << true << "zéro"
                << "00000" << fichier;
        }
        // The boxes are restored one after the other. Octante is ticked first, then ticking
        // Huitante unticks it, and the untick writes V80=0. The file therefore changes although
        // the user did nothing.
        QTest::newRow("V80 and V80S: Huitante wins, V80 written false")
            << QByteArray("[GENERAL]\r\nV80=1\r\nV80S=1\r\n\r\n") << 0 << InviteEntier << true
            << "zéro"
            << "00010" << QByteArray("[GENERAL]\r\nV80=0\r\nV80S=1\r\n\r\n");
        // Restoring a tick writes the file even though the value is the same. The rewrite shows in
        // the lost comment line and in the closing empty line, neither of which survives or
        // appears without one.
        QTest::newRow("only V70: ticked and the file rewritten")
            << QByteArray("; written by hand\r\n[GENERAL]\r\nV70=1\r\n") << 0 << InviteEntier
            << true << "zéro"
            << "01000" << QByteArray("[GENERAL]\r\nV70=1\r\n\r\n");
        QTest::newRow("euro tab: hidden Féminin restored too")
            << QByteArray("[GENERAL]\r\nFEMININ=1\r\nV90=1\r\nONGLET=1\r\n") << 1 << InviteEuros
            << false << "zéro euro et zéro centime"
            << "10001" << QByteArray("[GENERAL]\r\nFEMININ=1\r\nV90=1\r\nONGLET=1\r\n\r\n");
    }

    void startUp() {
        QFETCH(QByteArray, fichier);
        if (!fichier.isNull())
            ecrireFichier(chemin(), fichier);

        const auto f = ouvrir();
        QTEST(f->onglets->currentIndex(), "onglet");
        QTEST(f->groupe->title(), "invite");
        QTEST(f->options[Feminin]->isVisible(), "femininVisible");
        QCOMPARE(f->edit->text(), u"0");
        QCOMPARE(f->edit->selectedText(), u"0");
        QVERIFY(f->edit->hasFocus());
        QTEST(f->memo->toPlainText(), "memo");
        QTEST(f->coches(), "coches");
        QFETCH(QByteArray, fichierApres);
        // Asked apart from the content, because lireFichier() cannot tell a missing file from an
        // empty one: without this line, an empty file left behind by the start would pass.
        QCOMPARE(QFileInfo::exists(chemin()), !fichierApres.isNull());
        QCOMPARE(lireFichier(), fichierApres);
        QCOMPARE(messages, QStringList());
    }

    // Coming back to the window is no first activation: the input stays.
    void reactivationKeepsInput() {
        const auto f = ouvrir();
        f->taper(QStringLiteral("21"));
        // The events are sent directly, in the order that leaving and coming back gives, so no
        // second window is needed. If the window restored its mode at each activation, the box
        // would be back to "0" and the memo to "zéro".
        QEvent desactivation(QEvent::WindowDeactivate);
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(f->form.get(), &desactivation);
        QCoreApplication::sendEvent(f->form.get(), &activation);
        QCOMPARE(f->edit->text(), u"21");
        QCOMPARE(f->memo->toPlainText(), u"vingt et un");
    }

    void typing_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("separateur");
        QTest::addColumn<QTestEventList>("frappes");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("memo");

        const auto touches = [](const char* texte) {
            QTestEventList liste;
            liste.addKeyClicks(QString::fromUtf8(texte));
            return liste;
        };
        // Types 123, goes to the start and deletes one character, which leaves "23". The list
        // takes ownership of the event appended to it.
        QTestEventList suppression = touches("123");
        suppression.addKeyClick(Qt::Key_Home);
        suppression.append(new ToucheAvecTexte(Qt::Key_Delete, QStringLiteral("\x7f")));
        // Two digits and two erasures leave an empty box, not a zero, and the memo has to be empty
        // too rather than show a message.
        QTestEventList effacement = touches("21");
        effacement.append(new ToucheAvecTexte(Qt::Key_Backspace, QStringLiteral("\b")));
        effacement.append(new ToucheAvecTexte(Qt::Key_Backspace, QStringLiteral("\b")));

        QTest::newRow("whole: 21") << 0 << "," << touches("21") << "21"
                                   << "vingt et un";
        QTest::newRow("whole: letters, space, signs and separators swallowed")
            << 0 << "," << touches("1a b-2.3,4+e") << "1234"
            << "mille deux cent trente-quatre";
        QTest::newRow("whole: Home and Delete pass") << 0 << "," << suppression << "23"
                                                     << "vingt-trois";
        QTest::newRow("whole: erasing everything empties the memo") << 0 << "," << effacement << ""
                                                                    << "";
        // Twenty digits are typed and the box stops at 19, dropping the last 9. What is left,
        // 9223372036854775808, is one more than the greatest signed 64-bit number, so the length
        // is accepted but the value is not.
        QTest::newRow("whole: 19 digits at most, 2^63 refused")
            << 0 << "," << touches("92233720368547758089") << "9223372036854775808"
            << MessageEntier;
        QTest::newRow("euro: a point becomes the comma") << 1 << "," << touches("1.5") << "1,5"
                                                         << "un euro et cinquante centimes";
        // The selected "0" is replaced, so the separator stands alone in the box. It reads as
        // zero, not as an error, since it is the natural first key of an amount such as ",5".
        QTest::newRow("euro: the separator replaces the selected 0")
            << 1 << "," << touches(",") << ","
            << "zéro euro et zéro centime";
        QTest::newRow("euro: a comma becomes the point") << 1 << "." << touches("2,25") << "2.25"
                                                         << "deux euros et vingt-cinq centimes";
        QTest::newRow("euro: signs, exponent and space swallowed")
            << 1 << "," << touches("-1e2 +") << "12"
            << "douze euros et zéro centime";
        // The box is full after 19 digits, so the point is dropped. The memo shows the message for
        // amounts and not the one for length: typing past the limit simply stops.
        QTest::newRow("euro: a separator past 19 characters is dropped")
            << 1 << "," << touches("1234567890123456789.") << "1234567890123456789"
            << MessageMonetaire;
        // The key filter looks at characters one by one and does not count separators. "1.2.3"
        // therefore becomes "1,2,3", and it is the conversion of the whole text that refuses it.
        QTest::newRow("franc: a second separator gets in, then the message")
            << 2 << "," << touches("1.2.3") << "1,2,3" << MessageMonetaire;
        QTest::newRow("franc: 2000000,5") << 2 << "," << touches("2000000.5") << "2000000,5"
                                          << "deux millions de francs et cinquante centimes";
    }

    void typing() {
        QFETCH(int, onglet);
        QFETCH(QString, separateur);
        QFETCH(QTestEventList, frappes);

        const auto f = ouvrir(separateur.at(0));
        // The first tab is current from the start and is not clicked, so those rows type into the
        // box exactly as the start left it.
        if (onglet != 0)
            f->choisirOnglet(onglet);
        frappes.simulate(f->edit);
        QTEST(f->edit->text(), "texte");
        QTEST(f->memo->toPlainText(), "memo");
    }

    void pasting_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("memo");

        QTest::newRow("whole: spaces around and inside") << 0 << " 1 000 "
                                                         << "mille";
        QTest::newRow("whole: $FF") << 0 << "$FF"
                                    << "deux cent cinquante-cinq";
        QTest::newRow("whole: 0x10") << 0 << "0x10"
                                     << "seize";
        QTest::newRow("whole: x1F") << 0 << "x1F"
                                    << "trente et un";
        QTest::newRow("whole: +12") << 0 << "+12"
                                    << "douze";
        QTest::newRow("whole: -0") << 0 << "-0"
                                   << "zéro";
        QTest::newRow("whole: -5") << 0 << "-5"
                                   << "moins cinq";
        // Sixteen hexadecimal digits fill the 64 bits, and the value is read as signed: with every
        // bit set it is -1. With its dollar sign the text has 17 characters and fits the box.
        QTest::newRow("whole: sign bit set") << 0 << "$FFFFFFFFFFFFFFFF"
                                             << "moins un";
        QTest::newRow("whole: 12a") << 0 << "12a" << MessageEntier;
        QTest::newRow("whole: 1,5") << 0 << "1,5" << MessageEntier;
        QTest::newRow("whole: 1 2a") << 0 << "1 2a" << MessageEntier;
        QTest::newRow("whole: non-breaking space between groups") << 0 << "1\u00A0000"
                                                                  << "mille";
        // The typographic forms: U+2212 for the minus sign and U+202F between the groups. The text
        // reads as -1971.
        QTest::newRow("whole: narrow no-break space and minus sign")
            << 0 << "\u22121\u202F971"
            << "moins mille neuf cent soixante et onze";
        // Unlike a typed point, a pasted one is not turned into the comma: pasted text goes in as
        // it is, and the conversion judges it.
        QTest::newRow("euro: 1.5 with the comma as separator") << 1 << "1.5" << MessageMonetaire;
        QTest::newRow("euro: the separator alone") << 1 << ","
                                                   << "zéro euro et zéro centime";
        // This row and the next belong together. Cutting after two decimals would give no centime
        // for 1,00999, and rounding the written decimals half up would give one centime for 1,005.
        // The two expected results rule out both.
        QTest::newRow("euro: 1,005") << 1 << "1,005"
                                     << "un euro et zéro centime";
        QTest::newRow("euro: 1,00999") << 1 << "1,00999"
                                       << "un euro et un centime";
        // An exponent is accepted when pasted, 2,5 times a thousand being 2500, although the key
        // filter swallows a typed "e".
        QTest::newRow("euro: 2,5e3") << 1 << "2,5e3"
                                     << "deux mille cinq cents euros et zéro centime";
        QTest::newRow("euro: 1,2,3") << 1 << "1,2,3" << MessageMonetaire;
        QTest::newRow("euro: -1,5") << 1 << "-1,5"
                                    << "moins un euro et cinquante centimes";
        QTest::newRow("euro: euro sign") << 1 << "1€" << MessageMonetaire;
        QTest::newRow("euro: beyond Windows-1252") << 1 << "1,5\u4E00" << MessageMonetaire;
        QTest::newRow("franc: 2000000,5") << 2 << "2000000,5"
                                          << "deux millions de francs et cinquante centimes";
    }

    void pasting() {
        QFETCH(int, onglet);
        QFETCH(QString, colle);

        const auto f = ouvrir(u',');
        if (onglet != 0)
            f->choisirOnglet(onglet);
        f->coller(colle);
        // The text has to be in the box unchanged, even when the memo shows a message: a paste is
        // taken whole, without the filtering that typed characters go through.
        QCOMPARE(f->edit->text(), colle);
        QTEST(f->memo->toPlainText(), "memo");
    }

    // A text that would make the box longer than 19 characters goes in
    // whole or not at all: never cut into another number.
    void insertionTooLong_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<int>("voie");
        QTest::addColumn<QString>("texte");

        // 20 characters. An input method's commit is typed text: the key
        // filter takes its sign out first.
        const QString min64 = QStringLiteral("-9223372036854775808");
        // Without its sign the other text would have 19 digits and fit. This one has 20 characters
        // that the filter lets through, so it is still too long when the limit is applied.
        const QString chiffres = QStringLiteral("12345678901234567890");
        for (const int onglet : {0, 1, 2})
            QTest::addRow("tab %d: Ctrl+V", onglet) << onglet << int(CtrlV) << min64;
        QTest::newRow("Shift+Insert") << 0 << int(ShiftInsert) << min64;
        QTest::newRow("the context menu's Paste") << 0 << int(MenuColler) << min64;
        QTest::newRow("drop") << 1 << int(Depot) << min64;
        QTest::newRow("input method") << 2 << int(MethodeSaisie) << chiffres;
    }

    void insertionTooLong() {
        QFETCH(int, onglet);
        QFETCH(int, voie);
        QFETCH(QString, texte);

        const auto f = ouvrir();
        f->choisirOnglet(onglet);
        f->taper(QStringLiteral("12"));
        // Kept to show at the end that the message was not there before, so it has to come from
        // the insertion.
        const QString avant = f->memo->toPlainText();
        // Even with the whole content selected, and so about to be replaced, 20 characters do not
        // fit. The refusal must leave the old text as it was, not an empty box.
        f->edit->selectAll();
        QCOMPARE(f->inserer(Insertion(voie), texte), voie != Depot);
        QCOMPARE(f->edit->text(), u"12");
        // A drag moves the cursor to where it would drop, as it enters.
        if (voie != Depot)
            QCOMPARE(f->edit->selectedText(), u"12");
        QCOMPARE(f->memo->toPlainText(), MessageTropLong);
        // The next change converts again.
        QTest::keyClick(f->edit, Qt::Key_End);
        // The next accepted key goes in after "12" and the memo goes back to converting, so the
        // message does not outlast the refusal.
        f->taper(QStringLiteral("3"));
        QCOMPARE(f->edit->text(), u"123");
        QVERIFY(f->memo->toPlainText() != MessageTropLong);
        QVERIFY(avant != MessageTropLong);
    }

    // Beside what the box holds, a text that makes exactly 19 characters goes
    // in and is converted; one character more is refused.
    void insertionFitsExactly() {
        const auto f = ouvrir();
        f->taper(QStringLiteral("21"));
        QTest::keyClick(f->edit, Qt::Key_Home);
        // Seventeen zeros before the two digits make exactly 19 characters. As they stand in
        // front, the value is still 21, so the words prove that the long text was converted.
        QVERIFY(f->inserer(CtrlV, QStringLiteral("00000000000000000")));
        QCOMPARE(f->edit->text(), u"0000000000000000021");
        QCOMPARE(f->memo->toPlainText(), u"vingt et un");

        QTest::keyClick(f->edit, Qt::Key_Home);
        QVERIFY(f->inserer(MethodeSaisie, QStringLiteral("0")));
        QCOMPARE(f->edit->text(), u"0000000000000000021");
        QCOMPARE(f->memo->toPlainText(), MessageTropLong);
        // Typing at the limit still simply stops.
        f->taper(QStringLiteral("5"));
        // A typed digit that does not fit changes neither the text nor the memo, which still shows
        // the message from the refused commit just before.
        QCOMPARE(f->edit->text(), u"0000000000000000021");
        QCOMPARE(f->memo->toPlainText(), MessageTropLong);
    }

    // A refused paste leaves no step in the undo history.
    void undoAfterRefusedPaste() {
        const auto f = ouvrir();
        f->coller(QStringLiteral("21"));
        QCOMPARE(f->memo->toPlainText(), u"vingt et un");
        f->coller(QStringLiteral("-9223372036854775808"));
        QCOMPARE(f->edit->text(), u"21");
        QCOMPARE(f->memo->toPlainText(), MessageTropLong);

        // One undo has to lead from "21" straight back to "0". If the refused paste had left a
        // step of its own, this first undo would use it up and the box would still show "21".
        QTest::keyClick(f->edit, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(f->edit->text(), u"0");
        QCOMPARE(f->memo->toPlainText(), u"zéro");
        QTest::keyClick(f->edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f->edit->text(), u"21");
        QCOMPARE(f->memo->toPlainText(), u"vingt et un");
    }

    void modeSwitch_data() {
        QTest::addColumn<QList<int>>("parcours");
        QTest::addColumn<QString>("invite");
        QTest::addColumn<bool>("femininVisible");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("memoDeUn");

        QTest::newRow("to euro") << QList<int>{1} << InviteEuros << false
                                 << "zéro euro et zéro centime"
                                 << "un euro et zéro centime";
        QTest::newRow("to franc") << QList<int>{2} << InviteFrancs << false
                                  << "zéro franc et zéro centime"
                                  << "un franc et zéro centime";
        // Coming back to the first tab gives "une" for 1, not "un": the tick on Féminin is kept
        // while the box is hidden and counts again when it is shown.
        QTest::newRow("to euro and back") << QList<int>{1, 0} << InviteEntier << true << "zéro"
                                          << "une";
    }

    // Féminin is ticked and "1" typed before the switches.
    void modeSwitch() {
        QFETCH(QList<int>, parcours);

        const auto f = ouvrir();
        f->cliquer(Feminin);
        f->taper(QStringLiteral("1"));
        QCOMPARE(f->memo->toPlainText(), u"une");
        for (const int onglet : parcours)
            f->choisirOnglet(onglet);

        QCOMPARE(f->onglets->currentIndex(), parcours.last());
        QTEST(f->groupe->title(), "invite");
        QTEST(f->options[Feminin]->isVisible(), "femininVisible");
        QVERIFY(f->options[Feminin]->isChecked());
        QCOMPARE(f->edit->text(), u"0");
        QCOMPARE(f->edit->selectedText(), u"0");
        QTEST(f->memo->toPlainText(), "memo");
        // The key of the first write comes first, and a second change of tab updates ONGLET in its
        // place. For the path 1 then 0 the file ends with ONGLET=0 and holds no second line for
        // it.
        QCOMPARE(lireFichier(), "[GENERAL]\r\nFEMININ=1\r\nONGLET=" +
                                    QByteArray::number(parcours.last()) + "\r\n\r\n");
        f->taper(QStringLiteral("1"));
        QTEST(f->memo->toPlainText(), "memoDeUn");
    }

    void optionTicks_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("sans");
        QTest::addColumn<QString>("avec");
        QTest::addColumn<QByteArray>("fichier");

        // The "%" in the expected file stands for the setting's value. optionTicks() puts 1 there
        // after the first click and 0 after the second.
        QTest::newRow("Féminin") << 0 << "1" << int(Feminin) << "un"
                                 << "une" << QByteArray("[GENERAL]\r\nFEMININ=%\r\n\r\n");
        QTest::newRow("Septante") << 0 << "71" << int(Septante) << "soixante et onze"
                                  << "septante et un" << QByteArray("[GENERAL]\r\nV70=%\r\n\r\n");
        QTest::newRow("Octante") << 0 << "80" << int(Octante) << "quatre-vingts"
                                 << "octante" << QByteArray("[GENERAL]\r\nV80=%\r\n\r\n");
        QTest::newRow("Huitante") << 0 << "80" << int(Huitante) << "quatre-vingts"
                                  << "huitante" << QByteArray("[GENERAL]\r\nV80S=%\r\n\r\n");
        QTest::newRow("Nonante") << 0 << "91" << int(Nonante) << "quatre-vingt-onze"
                                 << "nonante et un" << QByteArray("[GENERAL]\r\nV90=%\r\n\r\n");
        // ONGLET stands before V70 because the tab is clicked before the box: new keys are added
        // in the order they are first written.
        QTest::newRow("Septante in euros")
            << 1 << "71" << int(Septante) << "soixante et onze euros et zéro centime"
            << "septante et un euros et zéro centime"
            << QByteArray("[GENERAL]\r\nONGLET=1\r\nV70=%\r\n\r\n");
    }

    // Ticking converts again at once and writes the file; unticking too.
    void optionTicks() {
        QFETCH(int, onglet);
        QFETCH(QString, saisie);
        QFETCH(int, option);
        QFETCH(QString, sans);
        QFETCH(QString, avec);
        QFETCH(QByteArray, fichier);

        const auto f = ouvrir();
        if (onglet != 0)
            f->choisirOnglet(onglet);
        f->taper(saisie);
        QCOMPARE(f->memo->toPlainText(), sans);
        f->cliquer(Option(option));
        QCOMPARE(f->memo->toPlainText(), avec);
        QCOMPARE(lireFichier(), QByteArray(fichier).replace('%', '1'));
        // The second click on the same box must undo the words, but the key stays in the file with
        // the value 0 rather than being taken out.
        f->cliquer(Option(option));
        QCOMPARE(f->memo->toPlainText(), sans);
        QCOMPARE(lireFichier(), QByteArray(fichier).replace('%', '0'));
        QCOMPARE(messages, QStringList());
    }

    void octanteHuitanteExclusion() {
        const auto f = ouvrir();
        f->taper(QStringLiteral("80"));
        f->cliquer(Huitante);
        QCOMPARE(f->coches(), u"00010");
        QCOMPARE(lireFichier(), "[GENERAL]\r\nV80S=1\r\n\r\n");

        // Ticking Octante unticks Huitante, and both settings are written. V80S keeps the first
        // place in the file because it was written there before.
        f->cliquer(Octante);
        QCOMPARE(f->coches(), u"00100");
        QCOMPARE(f->memo->toPlainText(), u"octante");
        QCOMPARE(lireFichier(), "[GENERAL]\r\nV80S=0\r\nV80=1\r\n\r\n");

        // Unticking works on one box alone: it must not bring the other one back, so both settings
        // end at 0.
        f->cliquer(Octante);
        QCOMPARE(f->coches(), u"00000");
        QCOMPARE(f->memo->toPlainText(), u"quatre-vingts");
        QCOMPARE(lireFichier(), "[GENERAL]\r\nV80S=0\r\nV80=0\r\n\r\n");

        f->cliquer(Huitante);
        f->cliquer(Huitante);
        QCOMPARE(f->coches(), u"00000");
        QCOMPARE(lireFichier(), "[GENERAL]\r\nV80S=0\r\nV80=0\r\n\r\n");
    }

    // The box that is unticked writes its setting once, then the ticked box
    // its own: two rewrites of the whole file, not three.
    void exclusiveTickRewritesTwice() {
        const auto f = ouvrir();
        f->cliquer(Huitante);
        // Made after the first click, so that the write from that click is not counted. The count
        // below covers the click on Octante alone.
        Remplacements remplacements(chemin());
        f->cliquer(Octante);
        QCOMPARE(remplacements.compter(), 2);
        QCOMPARE(lireFichier(), "[GENERAL]\r\nV80S=0\r\nV80=1\r\n\r\n");
        f->cliquer(Huitante);
        // The counter was emptied by the previous call, so this is again the count of one click,
        // this time with the boxes' parts exchanged.
        QCOMPARE(remplacements.compter(), 2);
        QCOMPARE(lireFichier(), "[GENERAL]\r\nV80S=1\r\nV80=0\r\n\r\n");
        QCOMPARE(messages, QStringList());
    }

    // The settings' folder disappears between the window's creation and its
    // activation, so every write fails, even for root.
    void restorationStopsAtFailedWrite_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("coches");

        // Féminin comes first: its box is ticked, then its write fails and the restoration ends.
        // V70 and V90 are set in the file, yet their boxes stay empty, hence "10000".
        QTest::newRow("tab restored, options stop at the first write")
            << QByteArray("[GENERAL]\r\nONGLET=1\r\nFEMININ=1\r\nV70=1\r\nV90=1\r\n") << 1
            << "10000";
        // Octante is ticked and its write fails before Huitante's turn comes. The end is therefore
        // the opposite of startUp's row with the same two settings, where Huitante wins.
        QTest::newRow("V80 and V80S: stops at V80")
            << QByteArray("[GENERAL]\r\nV80=1\r\nV80S=1\r\n") << 0 << "00100";
    }

    void restorationStopsAtFailedWrite() {
        QFETCH(QByteArray, fichier);
        const QString sousDossier = dossier->filePath(QStringLiteral("parti"));
        const QString cheminFichier = sousDossier + QStringLiteral("/Lettrane.ini");
        QVERIFY(QDir().mkpath(sousDossier));
        ecrireFichier(cheminFichier, fichier);

        // Built directly instead of through ouvrir(), because the folder has to vanish after the
        // settings are read and before the window is activated.
        Fenetre f(cheminFichier, u',', enregistreur(), serveurVersion);
        QVERIFY(QDir(sousDossier).removeRecursively());
        QVERIFY(f.montrer());

        QTEST(f.onglets->currentIndex(), "onglet");
        QTEST(f.coches(), "coches");
        // A single message although further settings were waiting: the restoration gives up at the
        // first failure instead of reporting each one.
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(erreurCreation(cheminFichier)), qPrintable(messages[0]));
        QVERIFY(messages[0].endsWith(u'.'));
    }

    // A failed write keeps the tick and the words; a failure inside the
    // exclusion stops the outer handler too, with one error box.
    void failedWritesAfterClicks() {
        const QString sousDossier = dossier->filePath(QStringLiteral("parti"));
        QVERIFY(QDir().mkpath(sousDossier));
        Fenetre f(sousDossier + QStringLiteral("/Lettrane.ini"), u',', enregistreur(),
                  serveurVersion);
        QVERIFY(f.montrer());
        // Removed after the start this time, so that the start itself brings no message and the
        // counts below belong to the clicks.
        QVERIFY(QDir(sousDossier).removeRecursively());

        f.taper(QStringLiteral("80"));
        f.cliquer(Huitante);
        QCOMPARE(f.coches(), u"00010");
        QCOMPARE(f.memo->toPlainText(), u"huitante");
        QCOMPARE(messages.size(), 1);

        f.cliquer(Octante);
        QCOMPARE(f.coches(), u"00100");
        QCOMPARE(f.memo->toPlainText(), u"octante");
        // One more message, not two. The click unticks Huitante, whose write fails, and the write
        // of Octante's own setting is then not tried.
        QCOMPARE(messages.size(), 2);

        f.choisirOnglet(2);
        QCOMPARE(f.groupe->title(), InviteFrancs);
        QCOMPARE(f.memo->toPlainText(), u"zéro franc et zéro centime");
        // A change of tab writes ONGLET, so it brings its own message, but the mode has changed
        // all the same. The last check shows that failing writes do not make the folder again.
        QCOMPARE(messages.size(), 3);
        QVERIFY(!QFileInfo::exists(sousDossier));
    }

    // A settings file that cannot be read (a folder, a FIFO that would block,
    // a device that never ends, a file far too big for one): one message,
    // then the defaults, and the file is left as it was.
    void unreadableSettingsFile_data() {
        QTest::addColumn<int>("sorte");
        QTest::addColumn<QString>("raison");
        QTest::newRow("folder") << int(Dossier) << QStringLiteral("Is a directory.");
        QTest::newRow("FIFO") << int(Fifo) << QStringLiteral("Not a regular file.");
        QTest::newRow("link to /dev/zero")
            << int(LienDevZero) << QStringLiteral("Not a regular file.");
        QTest::newRow("over 1 MiB") << int(TropGros) << QStringLiteral("File too large.");
    }

    void unreadableSettingsFile() {
        QFETCH(int, sorte);
        const QByteArray nom = QFile::encodeName(chemin());
        switch (sorte) {
        case Dossier:
            QVERIFY(QDir().mkpath(chemin()));
            break;
        case Fifo:
            // Nobody has the FIFO open for writing, so a plain open for reading would wait for
            // ever. The window has to see that it is no regular file without getting stuck.
            QCOMPARE(::mkfifo(nom.constData(), 0644), 0);
            break;
        case LienDevZero:
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), chemin()));
            break;
        case TropGros:
            // Eighteen bytes of settings and then 1 MiB of semicolons, 1048594 bytes in all. The
            // start is valid on purpose: if part of the file were used, Septante would be ticked
            // and the check for "00000" below would fail.
            ecrireFichier(chemin(), "[GENERAL]\r\nV70=1\r\n" + QByteArray(1024 * 1024, ';'));
            break;
        }
        struct stat avant {};
        // lstat() looks at the link itself rather than at the device behind it. The comparison at
        // the end would then show a link replaced by a regular file.
        QCOMPARE(::lstat(nom.constData(), &avant), 0);

        const auto f = ouvrir();
        QCOMPARE(messages.size(), 1);
        QFETCH(QString, raison);
        QCOMPARE(messages[0],
                 QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(chemin(), raison));

        QCOMPARE(f->form->windowTitle(), u"Lettrane v.1.0.0.7 - Brevanne");
        QCOMPARE(f->onglets->currentIndex(), 0);
        QCOMPARE(f->coches(), u"00000");
        QCOMPARE(f->memo->toPlainText(), u"zéro");
        f->taper(QStringLiteral("71"));
        f->cliquer(Septante);
        f->choisirOnglet(1);
        QCOMPARE(f->memo->toPlainText(), u"zéro euro et zéro centime");
        // The tick and the change of tab would each write the setting of a readable file. Here
        // they bring no second message, and the checks below show that they did not touch what
        // stands at the path.
        QCOMPARE(messages.size(), 1);

        struct stat apres {};
        QCOMPARE(::lstat(nom.constData(), &apres), 0);
        // The mode holds the kind of file as well as its permissions, so this also fails if the
        // folder, FIFO or link was replaced by a regular file.
        QCOMPARE(apres.st_mode, avant.st_mode);
        QCOMPARE(apres.st_size, avant.st_size);
        if (sorte == Dossier)
            QVERIFY(QDir(chemin()).isEmpty());
    }

    void copyButton_data() {
        QTest::addColumn<QString>("colle");
        QTest::addColumn<QString>("attendu");

        QTest::newRow("the words") << "21"
                                   << "vingt et un";
        QTest::newRow("the message") << "12a" << MessageEntier;
        QTest::newRow("empty") << ""
                               << "";
    }

    void copyButton() {
        QFETCH(QString, colle);
        QFETCH(QString, attendu);

        const auto f = ouvrir();
        f->coller(colle);
        // A marker, so that a button that does nothing is noticed: coller() has itself just put a
        // text on the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::mouseClick(f->copier, Qt::LeftButton);

        const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
        // The words have to be offered as plain text alone, with no rich format that would bring
        // the memo's font into the program they are pasted into.
        QCOMPARE(donnees->formats(), QStringList{QStringLiteral("text/plain")});
        QCOMPARE(donnees->text(), attendu);
        QCOMPARE(f->memo->toPlainText(), attendu);
    }

    void windowFrame() {
        const auto f = ouvrir();
        TPrincipaleForm& form = *f->form;
        QCOMPARE(form.windowTitle(), u"Lettrane v.1.0.0.7 - Brevanne");
        // Equal minimum and maximum sizes are what makes the window's size fixed.
        QCOMPARE(form.minimumSize(), QSize(592, 216));
        QCOMPARE(form.maximumSize(), QSize(592, 216));
        QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));

        QCOMPARE(form.font().pixelSize(), 11);
        QCOMPARE(f->edit->font().pixelSize(), 13);
        QCOMPARE(f->memo->font().pixelSize(), 16);

        const auto* version = f->trouver<QLabel>("lblVersion");
        QVERIFY(!version->isVisible());
        QVERIFY(version->font().underline());
        QCOMPARE(version->font().pixelSize(), 11);
        QCOMPARE(version->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(version->toolTip(), u"Cliquez ici pour accéder à la page de téléchargement.");
        QCOMPARE(f->copier->toolTip(), u"Copie le résultat dans le presse-papier");
        QCOMPARE(f->trouver<QLabel>("Image1")->toolTip(),
                 QStringLiteral("Allez sur le site ") +
                     QString::fromStdString(AdressePageAccueil()));

        QStringList ordre;
        // Follows the focus chain from the input box and notes the controls that Tab can reach.
        // The chain is a ring, so with fewer than eight such controls the names would start over
        // and the comparison would fail, not the loop run on. The expected order differs from that
        // of Option: Nonante comes before Huitante and Octante.
        for (QWidget* w = f->edit; ordre.size() < 8; w = w->nextInFocusChain())
            if (w->focusPolicy() & Qt::TabFocus)
                ordre << w->objectName();
        QCOMPARE(ordre, (QStringList{"Edit1", "Memo1", "BitBtn1", "chkFeminin", "chk70", "chk90",
                                     "chk80S", "chk80"}));
    }

    // -----------------------------------------------------------------------
    // The update check's notice, the logo and the menu item

    void noticeShownAndClicked() {
        ServeurHttpLocal serveur({"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n1.0.0.8\r\n"});
        serveurVersion = {"127.0.0.1", serveur.port()};
        Navigateur navigateur;
        // While this handler is set, http addresses go to the recorder instead of a real browser.
        // It refers to a local object, so it is taken off again before that object goes.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &navigateur, "ouvrir");

        const auto f = ouvrir();
        auto* notice = f->trouver<QLabel>("lblVersion");
        // Taken while the notice is still hidden. When shown, it may grow to the left for its
        // text, but its right edge and its top have to stay where they are here.
        const QRect place = notice->geometry();
        // Until a check finds a newer version, a click there does nothing.
        QTest::mouseClick(f->form.get(), Qt::LeftButton, {},
                          notice->mapTo(f->form.get(), QPoint(200, 8)));
        QVERIFY(navigateur.adresses.isEmpty());

        QVERIFY(QTest::qWaitFor([notice] { return notice->isVisible(); }));
        QCOMPARE(notice->text(), u"Une nouvelle version est disponible. Cliquez ici !");
        QCOMPARE(notice->toolTip(), u"Cliquez ici pour accéder à la page de téléchargement.");
        QCOMPARE(notice->geometry().right(), place.right());
        QCOMPARE(notice->y(), place.y());
        // The whole text shows, and no tab lies under it.
        QVERIFY(notice->height() >= notice->heightForWidth(notice->width()));
        // A text on one line has to fit in the width. One that wraps is covered by the height
        // check just above.
        QVERIFY(notice->width() >= notice->fontMetrics().horizontalAdvance(notice->text()) ||
                notice->wordWrap());
        // Each widget gives its geometry in coordinates of its own, so the notice and the tabs are
        // both brought into the window's before they are compared.
        const QRect noticeFenetre(notice->mapTo(f->form.get(), QPoint()), notice->size());
        for (int i = 0; i < f->onglets->count(); ++i) {
            const QRect onglet = f->onglets->tabRect(i);
            QVERIFY(!noticeFenetre.intersects(
                QRect(f->onglets->mapTo(f->form.get(), onglet.topLeft()), onglet.size())));
        }
        QVERIFY(noticeFenetre.bottom() < f->groupe->mapTo(f->form.get(), QPoint()).y());

        // Two clicks and two openings: the notice stays usable after the first one.
        QTest::mouseClick(notice, Qt::LeftButton, {}, notice->rect().center());
        QTest::mouseClick(notice, Qt::LeftButton, {}, notice->rect().center());
        const QUrl telechargement(QString::fromStdString(AdressePageTelechargement()));
        QCOMPARE(navigateur.adresses, (QList<QUrl>{telechargement, telechargement}));
        QCOMPARE(telechargement.path(), u"/index.php");
        QCOMPARE(telechargement.query(), u"option=content&task=view&id=32&Itemid=41");

        // The last tab stays whole and takes its clicks.
        f->choisirOnglet(2);
        QCOMPARE(f->groupe->title(), InviteFrancs);

        // A second newer result changes nothing more.
        const QRect montree = notice->geometry();
        f->form->VerifierNouvelleVersion();
        f->form->VerifierNouvelleVersion();
        // One request from the start and two from the calls above. This shows that the requests
        // have arrived, not that the window has handled the replies, hence the short wait that
        // follows.
        QVERIFY(QTest::qWaitFor([&] { return serveur.requetes().size() == 3; }));
        QTest::qWait(100);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->geometry(), montree);
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void logoOpensHomePage() {
        Navigateur navigateur;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &navigateur, "ouvrir");
        const auto f = ouvrir();
        QTest::mouseClick(f->trouver<QLabel>("Image1"), Qt::LeftButton);
        // Taken off before the comparisons, because a failing comparison leaves the test at once.
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(navigateur.adresses,
                 QList<QUrl>{QUrl(QString::fromStdString(AdressePageAccueil()))});
        QCOMPARE(navigateur.adresses[0].path(), u"/");
        QCOMPARE(f->memo->toPlainText(), u"zéro");
    }

    // The item is the menu's last, after a separator; its mark is the
    // setting, and switching it on starts a check.
    void menuItemSwitchesTheCheck() {
        // A reply without a version, so no notice appears. The test does not look at results, only
        // at the number of requests, which tells whether a check was started.
        ServeurHttpLocal serveur({"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"});
        serveurVersion = {"127.0.0.1", serveur.port()};
        ecrireFichier(chemin(), "[GENERAL]\r\nCHECK_VERSION=1\r\n");
        const auto f = ouvrir();
        QVERIFY(QTest::qWaitFor([&] { return serveur.requetes().size() == 1; }));

        QMenu* menu = ouvrirMenu(*f, [&] { clicDroit(*f); });
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        QVERIFY(items.size() >= 2);
        QVERIFY(items[items.size() - 2]->isSeparator());
        QAction* item = items.last();
        QCOMPARE(item->text(), u"Vérification de nouvelle version au démarrage");
        QVERIFY(item->isCheckable());
        QVERIFY(item->isChecked());

        // Triggering a checkable action flips its mark and tells the window, as a choice in the
        // menu would, without opening the menu.
        item->trigger();
        QVERIFY(!item->isChecked());
        QVERIFY(lireFichier().contains("CHECK_VERSION=0\r\n"));
        // That no check starts cannot be waited for, so the test gives a wrong one 100 ms to reach
        // the server and then counts again.
        QTest::qWait(100);
        QCOMPARE(serveur.requetes().size(), std::size_t{1});

        item->trigger();
        QVERIFY(item->isChecked());
        QVERIFY(lireFichier().contains("CHECK_VERSION=1\r\n"));
        QVERIFY(QTest::qWaitFor([&] { return serveur.requetes().size() == 2; }));
        QVERIFY(messages.isEmpty());

        // From the keyboard too.
        QVERIFY(ouvrirMenu(*f, [&] { QTest::keyClick(f->edit, Qt::Key_Menu); }));
        // The keys go to the input box, which has a context menu of its own. ouvrirMenu() looks at
        // the window's menu, so it is that one which has to open.
        QVERIFY(ouvrirMenu(*f, [&] { QTest::keyClick(f->edit, Qt::Key_F10, Qt::ShiftModifier); }));
    }

    void noFileMarkedAndChecked() {
        ServeurHttpLocal serveur({"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"});
        serveurVersion = {"127.0.0.1", serveur.port()};
        const auto f = ouvrir();
        QVERIFY(f->form->findChild<QMenu*>()->actions().last()->isChecked());
        QVERIFY(QTest::qWaitFor([&] { return serveur.requetes().size() == 1; }));
        // Without a file the check counts as switched on, and neither that default nor the check
        // itself is written down.
        QVERIFY(!QFileInfo::exists(chemin()));
    }

    // A failed write: the error box, the mark as it was, no check.
    void menuItemFailedWrite() {
        ServeurHttpLocal serveur({"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"});
        serveurVersion = {"127.0.0.1", serveur.port()};
        const QString sousDossier = dossier->filePath(QStringLiteral("parti"));
        QVERIFY(QDir().mkpath(sousDossier));
        const QString cheminFichier = sousDossier + QStringLiteral("/Lettrane.ini");
        // Starts switched off, so the start sends no request and the empty list at the end speaks
        // of the click alone.
        ecrireFichier(cheminFichier, "[GENERAL]\r\nCHECK_VERSION=0\r\n");
        Fenetre f(cheminFichier, u',', enregistreur(), serveurVersion);
        QVERIFY(f.montrer());
        QVERIFY(QDir(sousDossier).removeRecursively());
        QAction* item = f.form->findChild<QMenu*>()->actions().last();
        QVERIFY(!item->isChecked());

        item->trigger();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(erreurCreation(cheminFichier)), qPrintable(messages[0]));
        // The mark goes back to what the file last held. The spelling's item does the opposite
        // after a failed write and keeps the new choice, as spellingItemFailedWrite shows.
        QVERIFY(!item->isChecked());
        QTest::qWait(100);
        QVERIFY(serveur.requetes().empty());
    }

    // -----------------------------------------------------------------------
    // The 1990 spelling's menu item

    void spellingItemPlaceAndMark_data() {
        QTest::addColumn<QByteArray>("fichier");
        QTest::addColumn<bool>("marque");
        QTest::addColumn<QString>("memo");

        // Without the closing empty line, any rewrite would show.
        QTest::newRow("no file: unmarked") << QByteArray() << false << "vingt et un";
        QTest::newRow("ORTHOGRAPHE_1990=1: marked")
            << QByteArray("[GENERAL]\r\nORTHOGRAPHE_1990=1\r\n") << true << "vingt-et-un";
        // Section and key are found whatever their case, and 2 counts as switched on just as 1
        // does.
        QTest::newRow("orthographe_1990=2: marked")
            << QByteArray("[general]\r\northographe_1990=2\r\n") << true << "vingt-et-un";
        QTest::newRow("ORTHOGRAPHE_1990=0: unmarked")
            << QByteArray("[GENERAL]\r\nORTHOGRAPHE_1990=0\r\n") << false << "vingt et un";
        QTest::newRow("ORTHOGRAPHE_1990=oui: the default, unmarked")
            << QByteArray("[GENERAL]\r\nORTHOGRAPHE_1990=oui\r\n") << false << "vingt et un";
    }

    // The item stands above the separator and the update check's item; its
    // mark comes from the file, which start-up leaves as it was.
    void spellingItemPlaceAndMark() {
        QFETCH(QByteArray, fichier);
        QFETCH(bool, marque);
        if (!fichier.isNull())
            ecrireFichier(chemin(), fichier);

        const auto f = ouvrir();
        QMenu* menu = ouvrirMenu(*f, [&] { clicDroit(*f); });
        QVERIFY(menu);
        const QList<QAction*> items = menu->actions();
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->text(), TexteOrthographe);
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->text(), TexteVerification);
        QVERIFY(items[0]->isCheckable());
        QCOMPARE(items[0]->isChecked(), marque);

        f->taper(QStringLiteral("21"));
        QTEST(f->memo->toPlainText(), "memo");
        // A row without a file passes here too, because a missing file reads as an empty array and
        // that equals the row's null one.
        QCOMPARE(lireFichier(), fichier);
        QCOMPARE(messages, QStringList());
    }

    void spellingItemConvertsAtOnce_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QList<int>>("cocher");
        QTest::addColumn<QString>("saisie");
        QTest::addColumn<QString>("sans");
        QTest::addColumn<QString>("avec");
        QTest::addColumn<QByteArray>("fichier");

        // As for the option boxes, "%" in the expected file is replaced by 1 after the first
        // choice and by 0 after the second.
        QTest::newRow("whole number") << 0 << QList<int>{} << "1971"
                                      << "mille neuf cent soixante et onze"
                                      << "mille-neuf-cent-soixante-et-onze"
                                      << QByteArray("[GENERAL]\r\nORTHOGRAPHE_1990=%\r\n\r\n");
        QTest::newRow("whole number: millions stay apart")
            << 0 << QList<int>{} << "8143051"
            << "huit millions cent quarante-trois mille cinquante et un"
            << "huit millions cent-quarante-trois-mille-cinquante-et-un"
            << QByteArray("[GENERAL]\r\nORTHOGRAPHE_1990=%\r\n\r\n");
        QTest::newRow("whole number with Féminin and Septante")
            << 0 << QList<int>{Feminin, Septante} << "71021"
            << "septante et un mille vingt et une"
            << "septante-et-un-mille-vingt-et-une"
            << QByteArray("[GENERAL]\r\nFEMININ=1\r\nV70=1\r\nORTHOGRAPHE_1990=%\r\n\r\n");
        QTest::newRow("euros") << 1 << QList<int>{} << "2300,51"
                               << "deux mille trois cents euros et cinquante et un centimes"
                               << "deux-mille-trois-cents euros et cinquante-et-un centimes"
                               << QByteArray("[GENERAL]\r\nONGLET=1\r\nORTHOGRAPHE_1990=%\r\n\r\n");
        // ONGLET, V90 and ORTHOGRAPHE_1990 stand in the order in which the test sets them: the
        // tab, then the boxes, then the menu's item. A change in the order of those steps changes
        // this text.
        QTest::newRow("francs with Nonante, whole millions")
            << 2 << QList<int>{Nonante} << "2000000,91"
            << "deux millions de francs et nonante et un centimes"
            << "deux millions de francs et nonante-et-un centimes"
            << QByteArray("[GENERAL]\r\nONGLET=2\r\nV90=1\r\nORTHOGRAPHE_1990=%\r\n\r\n");
    }

    // Choosing the item converts again at once and writes the file, as an
    // option box does; choosing it again undoes both.
    void spellingItemConvertsAtOnce() {
        QFETCH(int, onglet);
        QFETCH(QList<int>, cocher);
        QFETCH(QString, saisie);
        QFETCH(QString, sans);
        QFETCH(QString, avec);
        QFETCH(QByteArray, fichier);

        const auto f = ouvrir();
        if (onglet != 0)
            f->choisirOnglet(onglet);
        for (const int option : cocher)
            f->cliquer(Option(option));
        f->taper(saisie);
        QCOMPARE(f->memo->toPlainText(), sans);

        // Done with a right-click and a click in the open menu, so the path from the mouse to the
        // file is covered, not just the action's effect.
        QVERIFY(choisirOrthographe(*f));
        QVERIFY(itemOrthographe(*f)->isChecked());
        QCOMPARE(f->memo->toPlainText(), avec);
        QCOMPARE(lireFichier(), QByteArray(fichier).replace('%', '1'));

        QVERIFY(choisirOrthographe(*f));
        QVERIFY(!itemOrthographe(*f)->isChecked());
        QCOMPARE(f->memo->toPlainText(), sans);
        QCOMPARE(lireFichier(), QByteArray(fichier).replace('%', '0'));
        QCOMPARE(messages, QStringList());
    }

    // With the item marked, every later conversion keeps the spelling: typing,
    // an option ticked, another tab.
    void spellingHoldsForEveryConversion() {
        ecrireFichier(chemin(), "[GENERAL]\r\nORTHOGRAPHE_1990=1\r\n");
        const auto f = ouvrir();
        f->taper(QStringLiteral("71"));
        QCOMPARE(f->memo->toPlainText(), u"soixante-et-onze");
        f->cliquer(Septante);
        QCOMPARE(f->memo->toPlainText(), u"septante-et-un");
        f->choisirOnglet(2);
        // The change of tab has put a selected "0" back in the box, so these digits replace it and
        // the earlier 71 plays no part.
        f->taper(QStringLiteral("1200"));
        QCOMPARE(f->memo->toPlainText(), u"mille-deux-cents francs et zéro centime");
        QVERIFY(itemOrthographe(*f)->isChecked());
    }

    // A failed write, as for an option box: the error box, and the mark, the
    // words and the setting in memory all on the new choice, which the next
    // successful write stores.
    void spellingItemFailedWrite() {
        const QString sousDossier = dossier->filePath(QStringLiteral("parti"));
        QVERIFY(QDir().mkpath(sousDossier));
        const QString cheminFichier = sousDossier + QStringLiteral("/Lettrane.ini");
        Fenetre f(cheminFichier, u',', enregistreur(), serveurVersion);
        QVERIFY(f.montrer());
        QVERIFY(QDir(sousDossier).removeRecursively());
        f.taper(QStringLiteral("21"));

        QVERIFY(choisirOrthographe(f));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(erreurCreation(cheminFichier)), qPrintable(messages[0]));
        QVERIFY(messages[0].endsWith(u'.'));
        QVERIFY(itemOrthographe(f)->isChecked());
        QCOMPARE(f.memo->toPlainText(), u"vingt-et-un");

        // With the folder back, the next write can succeed. Ticking Septante writes the settings
        // held in memory, so the file also gets ORTHOGRAPHE_1990=1, whose own write had failed.
        QVERIFY(QDir().mkpath(sousDossier));
        f.cliquer(Septante);
        QCOMPARE(lireFichier(cheminFichier), "[GENERAL]\r\nORTHOGRAPHE_1990=1\r\nV70=1\r\n\r\n");
        // Still the one message from the failed write: storing the choice later is silent.
        QCOMPARE(messages.size(), 1);

        QVERIFY(choisirOrthographe(f));
        QVERIFY(!itemOrthographe(f)->isChecked());
        QCOMPARE(f.memo->toPlainText(), u"vingt et un");
        QCOMPARE(lireFichier(cheminFichier), "[GENERAL]\r\nORTHOGRAPHE_1990=0\r\nV70=1\r\n\r\n");
        QCOMPARE(messages.size(), 1);
    }

    // -----------------------------------------------------------------------
    // Regressions

    // A scroll over the tabs used to switch them, resetting the input and
    // rewriting the file.
    void wheelOverTabsChangesNothing() {
        const auto f = ouvrir();
        f->taper(QStringLiteral("42"));
        // One notch down, one up, one down. Were the tabs to follow the wheel, they would go to 1,
        // back to 0 and to 1 again, so the odd number of steps keeps a switch from cancelling
        // itself out before the checks.
        for (const int sens : {-120, 120, -120}) {
            QWheelEvent roulette(QPointF(f->onglets->tabRect(1).center()),
                                 f->onglets->mapToGlobal(QPointF(f->onglets->tabRect(1).center())),
                                 QPoint(), QPoint(0, sens), Qt::NoButton, Qt::NoModifier,
                                 Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(f->onglets, &roulette);
        }
        QCOMPARE(f->onglets->currentIndex(), 0);
        QCOMPARE(f->edit->text(), u"42");
        // There was no settings file at the start, and a change of tab would have created one to
        // hold ONGLET.
        QVERIFY(!QFileInfo::exists(chemin()));
    }

    void filterTypedCharacters_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("attendu");

        const QString soft = QString(QChar(0x00AD));
        const QString zwnj = QString(QChar(0x200C));
        // A character outside the first 65536, so it reaches the box as two code units. The filter
        // has to refuse both halves, not leave one behind.
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        const QString prive = QString(QChar(0xE000));
        for (const int onglet : {0, 1}) {
            const char* mode = onglet == 0 ? "whole number" : "euro";
            QTest::addRow("%s: soft hyphen", mode) << onglet << soft << "0";
            QTest::addRow("%s: zero-width non-joiner", mode) << onglet << zwnj << "0";
            QTest::addRow("%s: emoji", mode) << onglet << emoji << "0";
            QTest::addRow("%s: private use", mode) << onglet << prive << "0";
        }
    }

    // Every typed character but the editing codes goes through the mode's
    // filter, whether it comes from a key or from an input method.
    void filterTypedCharacters() {
        QFETCH(int, onglet);
        QFETCH(QString, texte);
        QFETCH(QString, attendu);

        const auto f = ouvrir();
        f->choisirOnglet(onglet);
        // Takes the selection off the "0" and puts the cursor behind it, so a character that slips
        // through would show as an addition to "0".
        f->edit->end(false);
        QTestEventList touches;
        // The key code says nothing here, so the filter has only the text to go by.
        touches.append(new ToucheAvecTexte(Qt::Key_unknown, texte));
        touches.simulate(f->edit);
        QCOMPARE(f->edit->text(), attendu);

        QInputMethodEvent saisie;
        saisie.setCommitString(texte);
        QCoreApplication::sendEvent(f->edit, &saisie);
        QCOMPARE(f->edit->text(), attendu);
    }

    void filterInputMethodCommits_data() {
        QTest::addColumn<int>("onglet");
        QTest::addColumn<QString>("commit");
        QTest::addColumn<QString>("attendu");

        QTest::newRow("euro: a composed point becomes the separator") << 1 << "."
                                                                      << "0,";
        // The filter works on the characters of a commit one by one: the "a" is dropped, the "1"
        // and the "2" go in after the "0".
        QTest::newRow("euro: digits and letters") << 1 << "1a2"
                                                  << "012";
        QTest::newRow("whole number: digits pass") << 0 << "75"
                                                   << "075";
        QTest::newRow("whole number: point swallowed") << 0 << "."
                                                       << "0";
    }

    void filterInputMethodCommits() {
        QFETCH(int, onglet);
        QFETCH(QString, commit);
        QFETCH(QString, attendu);

        const auto f = ouvrir();
        f->choisirOnglet(onglet);
        f->edit->end(false);
        QInputMethodEvent saisie;
        saisie.setCommitString(commit);
        QCoreApplication::sendEvent(f->edit, &saisie);
        QCOMPARE(f->edit->text(), attendu);
        // Editing keys still pass.
        QTest::keyClick(f->edit, Qt::Key_Backspace);
        // Backspace takes off one character: "0," becomes "0", and a lone "0" becomes an empty
        // box. This shows that the filter for commits leaves the editing keys alone.
        QCOMPARE(f->edit->text(), attendu.chopped(1));
    }
};

// Makes the application object and runs the private slots of the class. The .moc file has to be
// included after it, because classes with Q_OBJECT are defined in this source file and not in a
// header.
QTEST_MAIN(TestPrincipaleForm)
#include "test_fenetre.moc"
