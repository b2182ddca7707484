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
class TConfiguration;
namespace lettrane {
enum class Mode;
enum class TOrthographe;
} // namespace lettrane

class TPrincipaleForm : public QWidget {
    Q_OBJECT

public:
    // The program's name: the error box's caption and the application name.
    static constexpr char NomApplication[] = "Lettrane";

    // The settings are Lettrane.ini beside the executable.
    explicit TPrincipaleForm(QWidget* parent = nullptr);
    // The settings are the given file.
    explicit TPrincipaleForm(const std::string& cheminConfiguration, QWidget* parent = nullptr);
    ~TPrincipaleForm() override;

    // The decimal separator that the money modes type and read. It comes from
    // the system's locale when the window is created.
    QChar SeparateurDecimal() const { return separateurDecimal; }
    void SetSeparateurDecimal(QChar separateur) { separateurDecimal = separateur; }

    // The program's error box, given the final message. Replaceable, so that
    // a test can record the messages instead of waiting on a dialog.
    static std::function<void(QWidget* parent, const QString& message)> AfficherErreur;

    // Starts one update check, which reports to ResultatCompareVersion.
    void VerifierNouvelleVersion();
    // An update check's result: rvNouvelle shows the notice, the rest nothing.
    void ResultatCompareVersion(TResultatVersion resultat);

protected:
    bool event(QEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    using CreateurConfiguration = std::function<std::unique_ptr<TConfiguration>()>;
    using GestionnaireChangement = void (TPrincipaleForm::*)();
    using FiltreTouche = void (TPrincipaleForm::*)(QChar& touche);

    TPrincipaleForm(const CreateurConfiguration& creerConfiguration, QWidget* parent);

    // Creation, activation and the user's events.
    void FormCreate(const CreateurConfiguration& creerConfiguration);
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
    void BasculerOrthographe1990();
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
    void tickExclusive(QCheckBox* boite, QCheckBox* autre, void (TConfiguration::*ecrire)(bool),
                       void (TConfiguration::*ecrireAutre)(bool));
    void tickOption(QCheckBox* boite, void (TConfiguration::*ecrire)(bool));
    void runHandler(const std::function<void()>& corps);
    void showFailure(const std::exception_ptr& echec);
    std::unique_ptr<TConfiguration> openConfiguration(const CreateurConfiguration& creer);

    Ui::PrincipaleForm ui;
    std::unique_ptr<QTemporaryDir> dossierSecours; // holds the stand-in settings, see FormCreate
    std::unique_ptr<TConfiguration> Configuration;

    // What SetMode attached to Edit1: none until the first call.
    GestionnaireChangement changementEdit1 = nullptr;
    FiltreTouche filtreEdit1 = nullptr;

    QMenu* MenuSysteme = nullptr;
    QAction* itemOrthographe1990 = nullptr;
    QAction* itemVerificationVersion = nullptr;
    // What a click on lblVersion does: nothing until the notice is shown.
    void (TPrincipaleForm::*lblVersionClick)() = nullptr;

    QChar separateurDecimal;
    bool activationFaite = false;
    int handlersRunning = 0;
    std::exception_ptr failure; // a failure not yet shown, see runHandler
};
