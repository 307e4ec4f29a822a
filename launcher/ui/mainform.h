#pragma once

#include "launcher/domain/activedata.h"
#include "launcher/domain/modulestart.h"
#include "launcher/domain/programlist.h"
#include "common/ui/bilingualform.h"

#include <array>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace dovrin::launcher::ui {

class DataSetFrame;
class HelpWindow;
class OwnDataFrame;

/// The launcher's main form: the module buttons, the other-sport buttons, the
/// owner's name and logo, the summary of the active meeting data, and the own-data and data-set frames.
class MainForm : public dovrin::ui::BilingualForm {
    Q_OBJECT
public:
    MainForm(const QString &programFolder, Language language, const QString &ownerName, QWidget *parent = nullptr);
    ~MainForm() override;

    /// Replaces the process start (for tests).
    void setProcessStarter(ProcessStarter starter) { m_starter = std::move(starter); }

    /// mainFormActivate: re-reads everything the form shows. Runs at the first showing, after a
    /// language switch and on the return from the help window.
    void activate();

    void startModule(int index);
    void startOtherSport(int index);
    void openOwnData(); ///< answers "cmdHelp"
    void openDataSetFrame();
    void hideMainPanelUnder(QWidget *frame); ///< answers "cmdAktiveer"
    void switchLanguageAndActivate(); ///< answers "cmdAE"
    void showHelp(); ///< answers "cmdHlp"
    void showLogoMessage(); ///< click on imgOwn

    const QString &ownerName() const { return m_ownerName; }
    DataSetFrame *dataSetFrame() const { return m_dataSets; }
    HelpWindow *helpWindow() const { return m_help; }

protected:
    void retranslate() override;
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_programFolder;
    QString m_ownerName;
    ProcessStarter m_starter = startWatchedProcess;
    ProgramList m_programs;
    bool m_programsRead = false;
    ActiveData m_active;
    std::optional<MeetingSummary> m_summary;
    SummaryFault m_summaryFault = SummaryFault::None;
    std::optional<int> m_programsFault; ///< db::ErrorKind of a Kvd03.mdb that could not be read
    int m_staleRemoved = 0; ///< temporary backup files removed at start
    WorkArea m_area = WorkArea::Base;
    QString m_temporaryShown;
    bool m_temporaryWritten = false;
    bool m_returnFromHelp = false;

    QLabel *m_owner;
    QPushButton *m_end;
    QFrame *m_main;
    QWidget *m_modules, *m_sports;
    std::array<QPushButton *, 8> m_moduleButtons{};
    QPushButton *m_ownDataButton, *m_languageButton, *m_activateButton;
    std::array<QPushButton *, kSportButtons> m_sportButtons{};
    QGroupBox *m_summaryFrame;
    std::array<QLabel *, 5> m_info{};
    QLabel *m_dateCaption, *m_meetingCaption, *m_venueCaption, *m_work;
    QLabel *m_fault; ///< why the active meeting file cannot be opened
    QLabel *m_status; ///< the status line
    QLabel *m_logo, *m_picture, *m_smallPicture, *m_version, *m_edition;
    QPushButton *m_helpButton;
    OwnDataFrame *m_ownData;
    DataSetFrame *m_dataSets;
    HelpWindow *m_help;

    void renderState();
    void loadLogo();
    void readProgramList();
    void readSummary(const QString &path);
    void removeStaleBackupFiles();
    void enableProgramButtons();
    void runStart(const QString &storedName, int languageCode);
    void showActiveData(const ActiveData &active, bool afterRestore);
    /// A started program may have changed the meeting settings: the summary is read again.
    void programEnded();
    void showMainPanel();
};

} // namespace dovrin::launcher::ui
