#include "FormPrincipale.h"

#include "ClassConfiguration.h"
#include "Constantes.h"
#include "OutilsNombresEnLettres.h"
#include "Saisie.h"
#include "Texte.h"

#include <QClipboard>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include <array>
#include <utility>

namespace {

// The maker's home page, which the logo names and opens.
constexpr char AdressePageAccueil[] = "http://www.brevanne.fr/";

const std::string MessageEntierIncorrect = "Ceci n'est pas un nombre entier correct...";
const std::string MessageMonetaireIncorrect = "Ceci n'est pas une valeur mon\xE9taire correcte...";

constexpr std::array<const char*, 3> Onglets = {
    "Nombre entier",
    "Valeur monétaire (euro)",
    "Valeur monétaire (franc)",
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
    const QString separateur = QLocale::system().decimalPoint();
    if (separateur.size() == 1 && toWindows1252(separateur) != "?")
        return separateur.at(0);
    return u'.';
}

// An error box's text ends with a full stop unless it already ends with one
// or with a character of lower code.
std::string withFinalStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace

std::function<void(QWidget*, const QString&)> TPrincipaleForm::AfficherErreur =
    [](QWidget* parent, const QString& message) {
        QMessageBox::critical(parent, QString::fromLatin1(NomApplication), message,
                              QMessageBox::Ok);
    };

TPrincipaleForm::TPrincipaleForm(QWidget* parent)
    : TPrincipaleForm([] { return std::make_unique<TConfiguration>(); }, parent) {}

TPrincipaleForm::TPrincipaleForm(const std::string& cheminConfiguration, QWidget* parent)
    : TPrincipaleForm(
          [cheminConfiguration] { return std::make_unique<TConfiguration>(cheminConfiguration); },
          parent) {}

TPrincipaleForm::TPrincipaleForm(const CreateurConfiguration& creerConfiguration, QWidget* parent)
    : QWidget(parent), separateurDecimal(systemDecimalSeparator()) {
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

    for (const char* onglet : Onglets)
        ui.TabControl1->addTab(QString::fromUtf8(onglet));
    ui.Image1->setToolTip(QStringLiteral("Allez sur le site ") +
                          QString::fromLatin1(AdressePageAccueil));

    // Memo1 reads as part of the window: its background is the dialog colour.
    ui.Memo1->viewport()->setBackgroundRole(QPalette::Window);
    QTextOption option = ui.Memo1->document()->defaultTextOption();
    option.setAlignment(Qt::AlignHCenter);
    ui.Memo1->document()->setDefaultTextOption(option);

    connect(ui.TabControl1, &QTabBar::currentChanged, this, &TPrincipaleForm::TabControl1Change);
    connect(ui.Edit1, &QLineEdit::textChanged, this, &TPrincipaleForm::edit1Changed);
    ui.Edit1->installEventFilter(this);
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
    FormDestroy();
}

// ---------------------------------------------------------------------------
// Failures of the event handlers

// A handler's failure ends it and is shown once, in the error box. A handler
// that runs inside another one (a tick changed by code) leaves its failure to
// the outer handler, which stops at that point too (see setTick).
void TPrincipaleForm::runHandler(const std::function<void()>& corps) {
    ++handlersRunning;
    try {
        corps();
    } catch (...) {
        failure = std::current_exception();
    }
    --handlersRunning;
    if (handlersRunning == 0 && failure)
        showFailure(std::exchange(failure, nullptr));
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
    AfficherErreur(this, fromWindows1252(withFinalStop(std::move(message))));
}

// Changing a tick runs the box's handler at once, inside the caller's.
void TPrincipaleForm::setTick(QCheckBox* boite, bool coche) {
    boite->setChecked(coche);
    if (failure)
        std::rethrow_exception(std::exchange(failure, nullptr));
}

// ---------------------------------------------------------------------------
// Creation, activation and destruction

void TPrincipaleForm::FormCreate(const CreateurConfiguration& creerConfiguration) {
    runHandler([&] {
        Configuration = openConfiguration(creerConfiguration);
        setWindowTitle(fromWindows1252(TitreApplication()));
        // To come here: the system-menu item that switches the start-up update check.
        // To come here: the start-up update check, when Configuration->CheckVersion().
    });
}

// A settings file that exists but cannot be read is reported, then left
// alone: the run goes on with the defaults, and its changes go to a stand-in
// file in a private temporary folder, so that the unread file is never
// overwritten and no further error box follows. Any failure counts, so that
// the window never runs without a configuration.
std::unique_ptr<TConfiguration>
TPrincipaleForm::openConfiguration(const CreateurConfiguration& creer) {
    try {
        return creer();
    } catch (...) {
        showFailure(std::current_exception());
    }
    dossierSecours = std::make_unique<QTemporaryDir>();
    const QString chemin = dossierSecours->filePath(QStringLiteral("Lettrane.ini"));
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
    if (!activationFaite)
        QTimer::singleShot(0, this, &TPrincipaleForm::activateOnce);
}

void TPrincipaleForm::activateOnce() {
    if (activationFaite)
        return;
    activationFaite = true;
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
// whose own handler converts and writes first.
void TPrincipaleForm::tickExclusive(QCheckBox* boite, QCheckBox* autre,
                                    void (TConfiguration::*ecrire)(bool),
                                    void (TConfiguration::*ecrireAutre)(bool)) {
    runHandler([=, this] {
        if (autre->isChecked() && boite->isChecked()) {
            setTick(autre, false);
            ((*Configuration).*ecrireAutre)(autre->isChecked());
        }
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
    tickExclusive(ui.chk80, ui.chk80S, &TConfiguration::SetV80, &TConfiguration::SetV80S);
}

void TPrincipaleForm::chk80SClick() {
    tickExclusive(ui.chk80S, ui.chk80, &TConfiguration::SetV80S, &TConfiguration::SetV80);
}

void TPrincipaleForm::BitBtn1Click() {
    QGuiApplication::clipboard()->setText(ui.Memo1->toPlainText());
}

// ---------------------------------------------------------------------------
// Input modes and the live conversion

void TPrincipaleForm::SetMode(int nouveauMode) {
    struct DescriptionMode {
        const char* invite;
        bool feminin;
        GestionnaireChangement conversion;
        FiltreTouche filtre;
    };
    static constexpr std::array<DescriptionMode, 3> Modes = {{
        {"Entrez un nombre entier", true, &TPrincipaleForm::ConvertirEntier,
         &TPrincipaleForm::FiltrerEntier},
        {"Entrez une valeur monétaire en euros", false, &TPrincipaleForm::ConvertirEuros,
         &TPrincipaleForm::FiltrerMonetaire},
        {"Entrez une valeur monétaire en francs", false, &TPrincipaleForm::ConvertirFrancs,
         &TPrincipaleForm::FiltrerMonetaire},
    }};

    Mode = nouveauMode;
    if (nouveauMode < 0 || nouveauMode >= static_cast<int>(Modes.size()))
        return;
    const DescriptionMode& mode = Modes[static_cast<std::size_t>(nouveauMode)];
    ui.chkFeminin->setVisible(mode.feminin);
    ui.GroupBox1->setTitle(QString::fromUtf8(mode.invite));
    changementEdit1 = mode.conversion;
    filtreEdit1 = mode.filtre;
    ui.Edit1->setText(QStringLiteral("0"));
    (this->*changementEdit1)();
    ui.Edit1->setFocus();
    ui.Edit1->selectAll();
}

void TPrincipaleForm::edit1Changed() {
    if (changementEdit1)
        (this->*changementEdit1)();
}

void TPrincipaleForm::rerunConversion() {
    edit1Changed();
}

std::string TPrincipaleForm::LireSaisie() const {
    return NettoyerSaisie(toWindows1252(ui.Edit1->text()));
}

void TPrincipaleForm::AfficherResultat(const std::string& texte) {
    ui.Memo1->setPlainText(fromWindows1252(texte));
}

void TPrincipaleForm::ConvertirEntier() {
    const std::string saisie = LireSaisie();
    if (saisie.empty()) {
        AfficherResultat({});
        return;
    }
    try {
        const int64_t valeur = LireEntier(saisie);
        const TOptionsLettres options{ui.chkFeminin->isChecked(), ui.chk70->isChecked(),
                                      ui.chk80->isChecked(), ui.chk80S->isChecked(),
                                      ui.chk90->isChecked()};
        AfficherResultat(NombreEnLettres(valeur, options));
    } catch (const std::exception&) {
        AfficherResultat(MessageEntierIncorrect);
    }
}

void TPrincipaleForm::ConvertirEuros() {
    convertAmount("euro", "euros");
}
void TPrincipaleForm::ConvertirFrancs() {
    convertAmount("franc", "francs");
}

void TPrincipaleForm::convertAmount(const char* uniteSingulier, const char* unitePluriel) {
    const std::string saisie = LireSaisie();
    if (saisie.empty()) {
        AfficherResultat({});
        return;
    }
    try {
        const int64_t montant = LireMontant(saisie, toWindows1252(QString(separateurDecimal))[0]);
        AfficherResultat(MontantEnLettres(montant, false, false, ui.chk70->isChecked(),
                                          ui.chk80->isChecked(), ui.chk80S->isChecked(),
                                          ui.chk90->isChecked(), uniteSingulier, unitePluriel,
                                          "centime", "centimes"));
    } catch (const std::exception&) {
        AfficherResultat(MessageMonetaireIncorrect);
    }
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
    touche = (touche == u'.' || touche == u',') ? separateurDecimal : QChar();
}

bool TPrincipaleForm::eventFilter(QObject* objet, QEvent* e) {
    if (objet == ui.Edit1 && e->type() == QEvent::KeyPress && filtreEdit1)
        return filterKeystroke(*static_cast<QKeyEvent*>(e));
    return QWidget::eventFilter(objet, e);
}

// Only a key that the edit would type as text reaches the filter: printable
// text without Ctrl. Navigation, Delete and shortcuts such as Ctrl+V go to the
// edit untouched. A changed character is inserted in place of the key, through
// the edit, so that the selection and the length limit still hold.
bool TPrincipaleForm::filterKeystroke(const QKeyEvent& frappe) {
    const QString texte = frappe.text();
    const auto modifieurs = frappe.modifiers() & ~Qt::KeypadModifier;
    if (texte.isEmpty() || !texte.at(0).isPrint() || modifieurs == Qt::ControlModifier ||
        modifieurs == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;

    QString admis;
    bool change = false;
    for (const QChar caractere : texte) {
        QChar touche = caractere;
        (this->*filtreEdit1)(touche);
        change = change || touche != caractere;
        if (!touche.isNull())
            admis += touche;
    }
    if (!change)
        return false;
    if (!admis.isEmpty())
        ui.Edit1->insert(admis);
    return true;
}
