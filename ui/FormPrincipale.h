// The main window: three input modes, the live conversion and the options.
//
// Every change of Edit1 goes through the conversion layer (Conversion), which
// reads it and has the engine word it, and its words or message are shown in
// Memo1. The tab and the five option
// boxes are written to the window's TConfiguration at each change and brought
// back once, when the window is first activated. Update checks
// (ThreadCompareVersion) report to ResultatCompareVersion, which shows the
// notice; the context menu switches the 1990 spelling and the start-up check.
#pragma once

#include "ui_FormPrincipale.h"

#include <QChar>
#include <QString>
#include <QWidget>

#include "CompareVersions.h"
#include "ServeurWeb.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

class QAction;
class QCheckBox;
class QInputMethodEvent;
class QKeyEvent;
class QMenu;
class QTemporaryDir;

namespace lettrane {

class TConfiguration;
enum class Mode;
enum class TOrthographe;

class TPrincipaleForm : public QWidget {
    Q_OBJECT

public:
    // The program's name: the error box's caption and the application name.
    static constexpr char kApplicationName[] = "Lettrane";

    // Where the window reports a failure, given the final message.
    using ErrorBox = std::function<void(QWidget* parent, const QString& message)>;
    // The program's error box: the message, the error icon and OK.
    static void showErrorBox(QWidget* parent, const QString& message);

    // The settings are Lettrane.ini where this copy keeps it: beside the
    // executable, or in the user's configuration folder for an installed copy.
    explicit TPrincipaleForm(QWidget* parent = nullptr);
    // The settings are the given file, failures go to `errorBox` and update
    // checks ask `serveurVersion` (a test records the failures instead of
    // waiting on a dialog, and runs its own server).
    explicit TPrincipaleForm(const std::string& cheminConfiguration,
                             ErrorBox errorBox = showErrorBox,
                             lettrane::TServeurWeb serveurVersion = lettrane::ServeurWeb(),
                             QWidget* parent = nullptr);
    ~TPrincipaleForm() override;

    // The decimal separator that the money modes type and read. It comes from
    // the system's locale when the window is created.
    QChar decimalSeparator() const { return decimalSeparator_; }
    void setDecimalSeparator(QChar separateur) { decimalSeparator_ = separateur; }

    // Starts one update check, which reports to ResultatCompareVersion.
    void VerifierNouvelleVersion();
    // An update check's result: rvNouvelle shows the notice, the rest nothing.
    void ResultatCompareVersion(lettrane::TResultatVersion resultat);

protected:
    bool event(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    using ConfigurationFactory = std::function<std::unique_ptr<lettrane::TConfiguration>()>;
    using ChangeHandler = void (TPrincipaleForm::*)();
    using KeyFilter = void (TPrincipaleForm::*)(QChar& touche);

    TPrincipaleForm(const ConfigurationFactory& creerConfiguration, ErrorBox errorBox,
                    lettrane::TServeurWeb serveurVersion, QWidget* parent);

    // Creation, activation and the user's events.
    void FormCreate(const ConfigurationFactory& creerConfiguration);
    void FormActivate();
    void FormDestroy();
    void TabControl1Change();
    void chkFemininClick();
    void chk70Click();
    void chk80Click();
    void chk80SClick();
    void chk90Click();
    void BitBtn1Click();
    void Image1Click();

    // The context menu's items: the 1990 spelling and the start-up update check.
    void AjouterMenuSysteme();
    void ActualiserMenuSysteme();
    void toggleSpelling();
    void BasculerVerificationVersion();
    void showMenu(const QPoint& position);

    // The new-version notice.
    void AfficherNouvelleVersion();
    void OuvrirPageTelechargement();
    void placeNotice();

    // Input modes and the live conversion.
    void SetMode(int nouveauMode);
    void ConvertirEntier();
    void ConvertirEuros();
    void ConvertirFrancs();
    void FiltrerEntier(QChar& touche);
    void FiltrerMonetaire(QChar& touche);
    std::string LireSaisie() const; // UTF-8, as typed
    void AfficherResultat(const std::string& texte);

    void convertIn(lettrane::Mode mode);
    lettrane::TOrthographe spelling() const;
    void edit1Changed();
    void insertionTooLong();
    void rerunConversion();
    bool filterKeystroke(const QKeyEvent& frappe);
    bool filterCommit(const QInputMethodEvent& saisie);
    QString filterText(const QString& texte, bool& change);
    void activateOnce();
    void selectTab(int index);
    void setTick(QCheckBox* boite, bool coche);
    void tickExclusive(QCheckBox* boite, QCheckBox* autre,
                       void (lettrane::TConfiguration::*ecrire)(bool));
    void tickOption(QCheckBox* boite, void (lettrane::TConfiguration::*ecrire)(bool));
    void runHandler(const std::function<void()>& corps);
    void showFailure(const std::exception_ptr& echec);
    std::unique_ptr<lettrane::TConfiguration> openConfiguration(const ConfigurationFactory& creer);

    Ui::PrincipaleForm ui;
    ErrorBox errorBox_;
    lettrane::TServeurWeb serveurVersion_;
    std::unique_ptr<QTemporaryDir> fallbackFolder_; // holds the stand-in settings, see FormCreate
    std::unique_ptr<lettrane::TConfiguration> Configuration;

    // What SetMode attached to Edit1: none until the first call.
    ChangeHandler edit1Handler_ = nullptr;
    KeyFilter edit1Filter_ = nullptr;

    QMenu* menu_ = nullptr;
    QAction* spellingItem_ = nullptr;
    QAction* versionCheckItem_ = nullptr;
    // What a click on lblVersion does: nothing until the notice is shown.
    void (TPrincipaleForm::*noticeClick_)() = nullptr;

    QChar decimalSeparator_;
    bool activated_ = false;
    int handlersRunning_ = 0;
    std::exception_ptr failure_; // a failure not yet shown, see runHandler
};

} // namespace lettrane
