#pragma once

#include "common/meet/meetsettings.h"
#include "setup/domain/meetingdata.h"
#include "setup/domain/settingspage.h"
#include "common/ui/bilingualform.h"
#include "common/ui/moduleapp.h"

#include <QDate>

#include <memory>

class QLabel;
class QPushButton;
class QTabWidget;

namespace dovrin::db {
class Database;
class Error;
} // namespace dovrin::db

namespace dovrin::setup {

class ControlPage;
class HelpForm;
class PathsPage;

/// The main form of the settings program: the paths page and the program-control page, the meeting
/// line, the owner, the language switch and the exit. Every activation opens the data afresh and shows
/// it, except on a page that holds unsaved edits: those are kept.
class SettingsForm : public ui::BilingualForm {
    Q_OBJECT
public:
    explicit SettingsForm(const ui::ModuleStart &start, QWidget *parent = nullptr);
    ~SettingsForm() override;

    /// Opens the meeting file through the pointer and Kvd07.mdb, and shows what they hold.
    void activate();
    /// Saves the program-control page into AtlD00, AtlD95, AtlD14 and AtlD15 at once.
    bool saveSettings();
    /// What the last save wrote, in words, with the file's name.
    QString savedText() const;
    void toggleHelp(int topic);

    /// Fixes "today" for the date lists and defaults (tests).
    void setToday(const QDate &today) { m_today = today; }
    const meet::MeetSettings &meetSettings() const { return m_settings; }
    ControlPage *controlPage() const { return m_control; }
    PathsPage *pathsPage() const { return m_pathsPage; }
    HelpForm *helpForm() const { return m_help; }

protected:
    void retranslate() override;
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void openMeeting();
    void openPaths();
    /// Shows a failure unless it is the one this source reported last.
    void report(const db::Error &error, QString &lastReported);
    QDate today() const { return m_today.isValid() ? m_today : QDate::currentDate(); }

    QString m_programFolder;
    QString m_owner;
    QDate m_today;
    std::unique_ptr<db::Database> m_meeting;
    std::unique_ptr<db::Database> m_paths;
    meet::MeetSettings m_settings;
    LoadedRecords m_loaded; ///< what the page was filled from, for a save of the changed fields only
    StoreOutcome m_lastStore; ///< what the last save wrote
    bool m_activating = false;
    bool m_shownOnce = false;
    QString m_lastPathsError;
    QString m_lastMeetingError;

    QTabWidget *m_tabs = nullptr;
    PathsPage *m_pathsPage = nullptr;
    ControlPage *m_control = nullptr;
    HelpForm *m_help = nullptr;
    QLabel *m_meetingLabel = nullptr;
    QLabel *m_ownerLabel = nullptr;
    QPushButton *m_languageButton = nullptr;
    QPushButton *m_exitButton = nullptr;
};

} // namespace dovrin::setup
