#include "FormPrincipale.h"

#include "ClassConfiguration.h"
#include "Constantes.h"
#include "Conversion.h"
#include "MainThread.h"
#include "ServeurWeb.h"
#include "Texte.h"
#include "ThreadCompareVersion.h"
#include "Windows1252.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <array>
#include <utility>

namespace lettrane {

namespace {

using namespace lettrane::windows1252::literals;

const char* const kSpellingItemText = "Orthographe rectifiée (1990)"_w1252;
const char* const kVersionCheckItemText = "Vérification de nouvelle version au démarrage"_w1252;
const char* const kNewVersionText = "Une nouvelle version est disponible. Cliquez ici !"_w1252;

const std::array<const char*, 3> kTabCaptions = {
    "Nombre entier"_w1252,
    "Valeur monétaire (euro)"_w1252,
    "Valeur monétaire (franc)"_w1252,
};

// The pictures are PNG files of the program's own. Naming the format, and
// nothing else, keeps Qt from loading every image plugin to ask about it.
QPixmap picture(const char* nom) {
    QImageReader lecteur(QStringLiteral(":/images/") + QLatin1String(nom), "png");
    lecteur.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(lecteur.read());
}

QIcon mainIcon() {
    QIcon icone;
    for (const char* nom : {"mainicon16.png", "mainicon32.png", "mainicon48.png"})
        icone.addPixmap(picture(nom));
    return icone;
}

// The user's decimal separator, when the locale gives one character that the
// program's texts can hold; "." otherwise.
QChar systemDecimalSeparator() {
    const char octet = lettrane::decimalSeparatorOf(QLocale::system().decimalPoint().toStdString());
    return fromWindows1252(std::string_view(&octet, 1)).at(0);
}

// Web pages open in the user's browser; whether one opened is not our concern.
void openWebPage(const std::string& adresse) {
    QDesktopServices::openUrl(QUrl(fromWindows1252(adresse)));
}

// An error box's text ends with a full stop unless it already ends with one
// or with a character of lower code.
std::string withFinalStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace

void TPrincipaleForm::showErrorBox(QWidget* parent, const QString& message) {
    QMessageBox::critical(parent, fromWindows1252(kApplicationName), message, QMessageBox::Ok);
}

TPrincipaleForm::TPrincipaleForm(QWidget* parent)
    : TPrincipaleForm([] { return std::make_unique<TConfiguration>(); }, showErrorBox,
                      lettrane::ServeurWeb(), parent) {}

TPrincipaleForm::TPrincipaleForm(const std::string& cheminConfiguration, ErrorBox errorBox,
                                 lettrane::TServeurWeb serveurVersion, QWidget* parent)
    : TPrincipaleForm(
          [cheminConfiguration] { return std::make_unique<TConfiguration>(cheminConfiguration); },
          std::move(errorBox), std::move(serveurVersion), parent) {}

TPrincipaleForm::TPrincipaleForm(const ConfigurationFactory& creerConfiguration, ErrorBox errorBox,
                                 lettrane::TServeurWeb serveurVersion, QWidget* parent)
    : QWidget(parent), errorBox_(std::move(errorBox)), serveurVersion_(std::move(serveurVersion)),
      decimalSeparator_(systemDecimalSeparator()) {
    // Fonts go by pixel height, as laid out: the system's sans-serif at 11, 13
    // and 16 pixels. The form can hold point sizes only, and a style sheet
    // costs more memory at start-up than the whole rest of the window. The
    // window's font is set before the controls exist, so that none of them
    // lays out its text in another size first.
    QFont police = font();
    police.setPixelSize(11);
    setFont(police);
    ui.setupUi(this);
    police.setPixelSize(13);
    ui.Edit1->setFont(police);
    police.setPixelSize(16);
    ui.Memo1->setFont(police);

    // A fixed frame: minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(mainIcon());
    ui.Image1->setPixmap(picture("logo.png"));
    ui.BitBtn1->setIcon(QIcon(picture("copier.png")));

    // The group box's caption sits on its frame line, as the layout places
    // Edit1 16 pixels below the box's top; the Fusion style would draw the
    // frame lower, across Edit1. The classic style draws it in the palette's
    // colours, and only for this box.
    if (QStyle* classique = QStyleFactory::create(QStringLiteral("Windows"))) {
        classique->setParent(this);
        ui.GroupBox1->setStyle(classique);
    }
    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());

    for (const char* onglet : kTabCaptions)
        ui.TabControl1->addTab(fromWindows1252(onglet));
    ui.Image1->setToolTip(fromWindows1252("Allez sur le site " + AdressePageAccueil()));
    ui.Image1->installEventFilter(this);
    ui.lblVersion->installEventFilter(this);
    // Tabs change only when the user picks one, never on a stray scroll.
    ui.TabControl1->installEventFilter(this);

    // The window's own menu: right-click on its free area, the Menu key or
    // Shift+F10. Its items come in the order they are added.
    menu_ = new QMenu(this);
    for (const QKeySequence& touche :
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        connect(new QShortcut(touche, this), &QShortcut::activated, this, [this] {
            const QWidget* cible = focusWidget() ? focusWidget() : this;
            showMenu(cible->mapToGlobal(cible->rect().center()));
        });

    // Memo1 reads as part of the window: its background is the dialog colour.
    ui.Memo1->viewport()->setBackgroundRole(QPalette::Window);
    QTextOption option = ui.Memo1->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    ui.Memo1->document()->setDefaultTextOption(option);

    connect(ui.TabControl1, &QTabBar::currentChanged, this, &TPrincipaleForm::TabControl1Change);
    connect(ui.Edit1, &QLineEdit::textChanged, this, &TPrincipaleForm::edit1Changed);
    ui.Edit1->installEventFilter(this);
    ui.Edit1->setLimit(lettrane::kMaxInputLength);
    connect(ui.Edit1, &lettrane::BoundedLineEdit::insertionRefused, this,
            &TPrincipaleForm::insertionTooLong);
    connect(ui.chkFeminin, &QCheckBox::toggled, this, &TPrincipaleForm::chkFemininClick);
    connect(ui.chk70, &QCheckBox::toggled, this, &TPrincipaleForm::chk70Click);
    connect(ui.chk80, &QCheckBox::toggled, this, &TPrincipaleForm::chk80Click);
    connect(ui.chk80S, &QCheckBox::toggled, this, &TPrincipaleForm::chk80SClick);
    connect(ui.chk90, &QCheckBox::toggled, this, &TPrincipaleForm::chk90Click);
    connect(ui.BitBtn1, &QPushButton::clicked, this, &TPrincipaleForm::BitBtn1Click);

    FormCreate(creerConfiguration);
}

TPrincipaleForm::~TPrincipaleForm() {
    ui.Edit1->removeEventFilter(this);
    ui.TabControl1->removeEventFilter(this);
    ui.Image1->removeEventFilter(this);
    ui.lblVersion->removeEventFilter(this);
    FormDestroy();
}

// ---------------------------------------------------------------------------
// Failures of the event handlers

// A handler's failure ends it and is shown once, in the error box. A handler
// that runs inside another one (a tick changed by code) leaves its failure to
// the outer handler, which stops at that point too (see setTick).
void TPrincipaleForm::runHandler(const std::function<void()>& corps) {
    ++handlersRunning_;
    try {
        corps();
    } catch (...) {
        failure_ = std::current_exception();
    }
    --handlersRunning_;
    if (handlersRunning_ == 0 && failure_)
        showFailure(std::exchange(failure_, nullptr));
}

void TPrincipaleForm::showFailure(const std::exception_ptr& echec) {
    std::string message;
    try {
        std::rethrow_exception(echec);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
        message = "Erreur inconnue";
    }
    lettrane::assertMainThread("showFailure");
    errorBox_(this, fromWindows1252(withFinalStop(std::move(message))));
}

// Changing a tick runs the box's handler at once, inside the caller's.
void TPrincipaleForm::setTick(QCheckBox* boite, bool coche) {
    boite->setChecked(coche);
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

// ---------------------------------------------------------------------------
// Creation, activation and destruction

void TPrincipaleForm::FormCreate(const ConfigurationFactory& creerConfiguration) {
    runHandler([&] {
        Configuration = openConfiguration(creerConfiguration);
        setWindowTitle(fromWindows1252(TitreApplication()));
        AjouterMenuSysteme();
        if (Configuration->CheckVersion())
            VerifierNouvelleVersion();
    });
}

// A settings file that exists but cannot be read is reported, then left
// alone: the run goes on with the defaults, and its changes go to a stand-in
// file in a private temporary folder, so that the unread file is never
// overwritten and no further error box follows. Any failure counts, so that
// the window never runs without a configuration.
std::unique_ptr<TConfiguration>
TPrincipaleForm::openConfiguration(const ConfigurationFactory& creer) {
    try {
        return creer();
    } catch (...) {
        showFailure(std::current_exception());
    }
    fallbackFolder_ = std::make_unique<QTemporaryDir>();
    const QString chemin = fallbackFolder_->filePath(QStringLiteral("Lettrane.ini"));
    return std::make_unique<TConfiguration>(QFile::encodeName(chemin).toStdString());
}

void TPrincipaleForm::FormDestroy() {
    Configuration.reset();
}

bool TPrincipaleForm::event(QEvent* e) {
    const bool traite = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate)
        activateOnce();
    return traite;
}

// A window manager that prevents focus stealing may never activate the
// window; the state is then restored right after the first show all the same.
void TPrincipaleForm::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!activated_)
        QTimer::singleShot(0, this, &TPrincipaleForm::activateOnce);
}

void TPrincipaleForm::activateOnce() {
    if (activated_)
        return;
    activated_ = true;
    FormActivate();
}

void TPrincipaleForm::FormActivate() {
    runHandler([this] {
        const int32_t onglet = Configuration->Onglet();
        if (onglet >= 0 && onglet < ui.TabControl1->count()) {
            SetMode(onglet);
            selectTab(onglet);
        } else {
            selectTab(0);
            SetMode(0);
        }
        // Each restored tick runs its box's handler, which writes it back.
        setTick(ui.chkFeminin, Configuration->Feminin());
        setTick(ui.chk70, Configuration->V70());
        setTick(ui.chk80, Configuration->V80());
        setTick(ui.chk80S, Configuration->V80S());
        setTick(ui.chk90, Configuration->V90());
    });
}

// Selecting a tab from code is no user's choice: TabControl1Change stays out.
void TPrincipaleForm::selectTab(int index) {
    const QSignalBlocker silence(ui.TabControl1);
    ui.TabControl1->setCurrentIndex(index);
}

// ---------------------------------------------------------------------------
// The user's events

void TPrincipaleForm::TabControl1Change() {
    runHandler([this] {
        const int onglet = ui.TabControl1->currentIndex();
        SetMode(onglet);
        Configuration->SetOnglet(onglet);
    });
}

// Every option converts again before it writes, so a failed write leaves the
// words right for the ticks on screen.
void TPrincipaleForm::tickOption(QCheckBox* boite, void (TConfiguration::*ecrire)(bool)) {
    runHandler([=, this] {
        rerunConversion();
        ((*Configuration).*ecrire)(boite->isChecked());
    });
}

// Octante and Huitante exclude each other: ticking one unticks the other,
// whose own handler converts and writes its setting first.
void TPrincipaleForm::tickExclusive(QCheckBox* boite, QCheckBox* autre,
                                    void (TConfiguration::*ecrire)(bool)) {
    runHandler([=, this] {
        if (autre->isChecked() && boite->isChecked())
            setTick(autre, false);
        rerunConversion();
        ((*Configuration).*ecrire)(boite->isChecked());
    });
}

void TPrincipaleForm::chkFemininClick() {
    tickOption(ui.chkFeminin, &TConfiguration::SetFeminin);
}
void TPrincipaleForm::chk70Click() {
    tickOption(ui.chk70, &TConfiguration::SetV70);
}
void TPrincipaleForm::chk90Click() {
    tickOption(ui.chk90, &TConfiguration::SetV90);
}

void TPrincipaleForm::chk80Click() {
    tickExclusive(ui.chk80, ui.chk80S, &TConfiguration::SetV80);
}

void TPrincipaleForm::chk80SClick() {
    tickExclusive(ui.chk80S, ui.chk80, &TConfiguration::SetV80S);
}

void TPrincipaleForm::BitBtn1Click() {
    QGuiApplication::clipboard()->setText(ui.Memo1->toPlainText());
}

void TPrincipaleForm::Image1Click() {
    openWebPage(AdressePageAccueil());
}

// ---------------------------------------------------------------------------
// The menu items of the 1990 spelling and of the start-up update check

// The spelling is a wording choice, as the option boxes are; the separator
// keeps it apart from the update check, which stays the menu's last item.
void TPrincipaleForm::AjouterMenuSysteme() {
    spellingItem_ = menu_->addAction(fromWindows1252(kSpellingItemText));
    spellingItem_->setCheckable(true);
    connect(spellingItem_, &QAction::triggered, this, &TPrincipaleForm::toggleSpelling);
    menu_->addSeparator();
    versionCheckItem_ = menu_->addAction(fromWindows1252(kVersionCheckItemText));
    versionCheckItem_->setCheckable(true);
    connect(versionCheckItem_, &QAction::triggered, this, [this] {
        // The mark follows the setting alone: undo the toggle of the click,
        // so that a failed write leaves it as it was.
        versionCheckItem_->setChecked(!versionCheckItem_->isChecked());
        BasculerVerificationVersion();
    });
    ActualiserMenuSysteme();
}

void TPrincipaleForm::ActualiserMenuSysteme() {
    spellingItem_->setChecked(Configuration->Orthographe1990());
    versionCheckItem_->setChecked(Configuration->CheckVersion());
}

// The item behaves as an option box: its mark has already changed, the words
// follow at once, then the setting is written. A failed write leaves the mark,
// the words and the setting in memory all on the new choice.
void TPrincipaleForm::toggleSpelling() {
    runHandler([this] {
        rerunConversion();
        Configuration->SetOrthographe1990(spellingItem_->isChecked());
    });
}

void TPrincipaleForm::BasculerVerificationVersion() {
    runHandler([this] {
        Configuration->SetCheckVersion(!Configuration->CheckVersion());
        ActualiserMenuSysteme();
        if (Configuration->CheckVersion())
            VerifierNouvelleVersion();
    });
}

void TPrincipaleForm::contextMenuEvent(QContextMenuEvent* e) {
    showMenu(e->globalPos());
}

void TPrincipaleForm::showMenu(const QPoint& position) {
    if (!menu_->isEmpty())
        menu_->popup(position);
}

// ---------------------------------------------------------------------------
// The update check and its notice

void TPrincipaleForm::VerifierNouvelleVersion() {
    lettrane::assertMainThread("VerifierNouvelleVersion");
    LancerCompareVersion(
        VersionNumerique(), serveurVersion_,
        {this, [this](TResultatVersion resultat) { ResultatCompareVersion(resultat); }});
}

void TPrincipaleForm::ResultatCompareVersion(TResultatVersion resultat) {
    lettrane::assertMainThread("ResultatCompareVersion");
    if (resultat == rvNouvelle)
        AfficherNouvelleVersion();
}

void TPrincipaleForm::AfficherNouvelleVersion() {
    lettrane::assertMainThread("AfficherNouvelleVersion");
    ui.lblVersion->setVisible(true);
    ui.lblVersion->setText(fromWindows1252(kNewVersionText));
    noticeClick_ = &TPrincipaleForm::OuvrirPageTelechargement;
    placeNotice();
}

void TPrincipaleForm::OuvrirPageTelechargement() {
    openWebPage(AdressePageTelechargement());
}

// The notice keeps the right edge and the top of its place, and is only as
// wide as its text, so that it leaves the tabs free. When the text does not
// fit beside the last tab, it wraps onto more lines.
void TPrincipaleForm::placeNotice() {
    QLabel* notice = ui.lblVersion;
    const QRect place = notice->geometry();
    const int droite = place.x() + place.width();
    const QRect dernierOnglet = ui.TabControl1->tabRect(ui.TabControl1->count() - 1);
    const int ecart = notice->fontMetrics().averageCharWidth();
    const int finOnglets =
        ui.TabControl1->mapTo(notice->parentWidget(), dernierOnglet.topRight()).x() + 1 + ecart;
    const int largeurTexte =
        notice->fontMetrics().horizontalAdvance(notice->text()) + 2 * notice->margin() + 1;
    const int largeur = std::min(largeurTexte, droite - finOnglets);
    notice->setWordWrap(largeur < largeurTexte);
    const int hauteur = std::max(place.height(), notice->heightForWidth(largeur));
    notice->setGeometry(droite - largeur, place.y(), largeur, hauteur);
}

// ---------------------------------------------------------------------------
// Input modes and the live conversion

void TPrincipaleForm::SetMode(int nouveauMode) {
    struct ModeDescription {
        const char* invite;
        bool feminin;
        ChangeHandler conversion;
        KeyFilter filtre;
    };
    static constexpr std::array<ModeDescription, 3> kModes = {{
        {"Entrez un nombre entier"_w1252, true, &TPrincipaleForm::ConvertirEntier,
         &TPrincipaleForm::FiltrerEntier},
        {"Entrez une valeur monétaire en euros"_w1252, false, &TPrincipaleForm::ConvertirEuros,
         &TPrincipaleForm::FiltrerMonetaire},
        {"Entrez une valeur monétaire en francs"_w1252, false, &TPrincipaleForm::ConvertirFrancs,
         &TPrincipaleForm::FiltrerMonetaire},
    }};

    if (nouveauMode < 0 || nouveauMode >= static_cast<int>(kModes.size()))
        return;
    const ModeDescription& mode = kModes[static_cast<std::size_t>(nouveauMode)];
    ui.chkFeminin->setVisible(mode.feminin);
    ui.GroupBox1->setTitle(fromWindows1252(mode.invite));
    edit1Handler_ = mode.conversion;
    edit1Filter_ = mode.filtre;
    ui.Edit1->setText(QStringLiteral("0"));
    (this->*edit1Handler_)();
    ui.Edit1->setFocus();
    ui.Edit1->selectAll();
}

// A failure other than unreadable input, such as running out of memory, goes
// to the error box like any handler's.
void TPrincipaleForm::edit1Changed() {
    runHandler([this] { rerunConversion(); });
}

void TPrincipaleForm::rerunConversion() {
    if (edit1Handler_)
        (this->*edit1Handler_)();
}

std::string TPrincipaleForm::LireSaisie() const {
    return ui.Edit1->text().toStdString();
}

// The menu item's mark is the live choice, as the boxes' ticks are for the
// other wording options; before the menu exists, the traditional spelling.
lettrane::TOrthographe TPrincipaleForm::spelling() const {
    using lettrane::TOrthographe;
    return spellingItem_ && spellingItem_->isChecked() ? TOrthographe::Rectifiee1990
                                                       : TOrthographe::Traditionnelle;
}

void TPrincipaleForm::AfficherResultat(const std::string& texte) {
    ui.Memo1->setPlainText(fromWindows1252(texte));
}

void TPrincipaleForm::ConvertirEntier() {
    convertIn(lettrane::Mode::Entier);
}
void TPrincipaleForm::ConvertirEuros() {
    convertIn(lettrane::Mode::Euros);
}
void TPrincipaleForm::ConvertirFrancs() {
    convertIn(lettrane::Mode::Francs);
}

void TPrincipaleForm::convertIn(lettrane::Mode mode) {
    const std::string separateur = toWindows1252(QString(decimalSeparator_));
    lettrane::Request requete;
    requete.options = {ui.chkFeminin->isChecked(), ui.chk70->isChecked(), ui.chk80->isChecked(),
                       ui.chk80S->isChecked(), ui.chk90->isChecked()};
    requete.orthographe = spelling();
    requete.decimalSeparators = separateur;
    lettrane::applyMode(requete, mode);
    AfficherResultat(lettrane::convert(requete, LireSaisie()));
}

// A paste, drop or commit that would not fit has left Edit1 as it was, so
// that no cut text is ever converted; the words area says why. The message
// is the same in every mode.
void TPrincipaleForm::insertionTooLong() {
    AfficherResultat(
        lettrane::failureMessage(lettrane::Failure::TooLong, lettrane::Kind::WholeNumber));
}

// ---------------------------------------------------------------------------
// Key filters

void TPrincipaleForm::FiltrerEntier(QChar& touche) {
    if (touche.unicode() < 0x20 || (touche >= u'0' && touche <= u'9'))
        return;
    touche = QChar();
}

void TPrincipaleForm::FiltrerMonetaire(QChar& touche) {
    if (touche.unicode() < 0x20 || (touche >= u'0' && touche <= u'9'))
        return;
    touche = (touche == u'.' || touche == u',') ? decimalSeparator_ : QChar();
}

bool TPrincipaleForm::eventFilter(QObject* objet, QEvent* e) {
    if (objet == ui.Edit1 && edit1Filter_) {
        if (e->type() == QEvent::KeyPress)
            return filterKeystroke(*static_cast<QKeyEvent*>(e));
        if (e->type() == QEvent::InputMethod)
            return filterCommit(*static_cast<QInputMethodEvent*>(e));
    }
    if (objet == ui.TabControl1 && e->type() == QEvent::Wheel)
        return true;
    if (e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton &&
        static_cast<QWidget*>(objet)->rect().contains(
            static_cast<QMouseEvent*>(e)->position().toPoint())) {
        if (objet == ui.Image1)
            Image1Click();
        else if (objet == ui.lblVersion && noticeClick_)
            (this->*noticeClick_)();
    }
    return QWidget::eventFilter(objet, e);
}

// Codes below 0x20 and 0x7F are editing keys (Backspace, Delete, Enter), not
// characters: they pass as they are. Every other character goes through the
// mode's filter, surrogates and invisible characters included.
QString TPrincipaleForm::filterText(const QString& texte, bool& change) {
    QString admis;
    change = false;
    for (const QChar caractere : texte) {
        QChar touche = caractere;
        if (touche.unicode() >= 0x20 && touche.unicode() != 0x7F)
            (this->*edit1Filter_)(touche);
        change = change || touche != caractere;
        if (!touche.isNull())
            admis += touche;
    }
    return admis;
}

// Text that an input method commits (dead keys, compose, on-screen
// keyboards) is filtered as typed text is, and goes on in its filtered form.
bool TPrincipaleForm::filterCommit(const QInputMethodEvent& saisie) {
    bool change = false;
    const QString admis = filterText(saisie.commitString(), change);
    if (!change)
        return false;
    QInputMethodEvent filtre(saisie.preeditString(), saisie.attributes());
    filtre.setCommitString(admis, saisie.replacementStart(), saisie.replacementLength());
    QCoreApplication::sendEvent(ui.Edit1, &filtre);
    return true;
}

// Every key that carries text reaches the filter, except shortcuts with Ctrl
// such as Ctrl+V. Navigation keys carry none and go to the edit untouched. A
// changed character is inserted in place of the key, through the edit, so
// that the selection and the length limit still hold.
bool TPrincipaleForm::filterKeystroke(const QKeyEvent& frappe) {
    const QString texte = frappe.text();
    const auto modifieurs = frappe.modifiers() & ~Qt::KeypadModifier;
    if (texte.isEmpty() || modifieurs == Qt::ControlModifier ||
        modifieurs == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;

    bool change = false;
    const QString admis = filterText(texte, change);
    if (!change)
        return false;
    if (!admis.isEmpty())
        ui.Edit1->insert(admis);
    return true;
}

} // namespace lettrane
