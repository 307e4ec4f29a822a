/*
 * Runs the settings window: a paths tab and a meeting settings tab over a shared bottom row, with
 * one help window for both. When first shown and at later activations it reopens the two data
 * files and refills the pages, so changes made elsewhere appear; meeting edits not yet saved hold
 * back their own reload. A save goes from the page's values through a check and a store that
 * detects conflicts, with m_loaded as the records to compare against. Failures are remembered per
 * file, because closing a message activates the window again and would otherwise repeat it.
 */
#include "setup/ui/settingsform.h"

#include "setup/ui/controlpage.h"
#include "setup/ui/helpform.h"
#include "setup/ui/pathspage.h"
#include "setup/ui/widgets.h"

#include "common/db/database.h"
#include "setup/domain/meetingdata.h"
#include "setup/domain/settingspage.h"
#include "common/ui/boldtext.h"
#include "common/ui/conflictquestion.h"
#include "common/ui/formkeys.h"
#include "common/ui/tabkeys.h"
#include "common/ui/busycursor.h"
#include "common/ui/messages.h"
#include "common/ui/savefocus.h"
#include "common/ui/unsavedwork.h"

#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace dovrin::setup {

// The program folder is kept because both files are opened from it again at later activations, not
// just once here.
SettingsForm::SettingsForm(const ui::ModuleStart &start, QWidget *parent)
    : BilingualForm(start.language, parent), m_programFolder(start.programFolder), m_owner(start.owner)
{
    setObjectName(u"frmInstel"_qs);
    auto *layout = new QVBoxLayout(this);
    m_tabs = named(new QTabWidget(this), u"tabInstel"_qs);
    m_pathsPage = named(new PathsPage(m_programFolder, start.language, m_tabs), u"Gidse"_qs);
    m_control = named(new ControlPage(m_tabs), u"Programbeheer"_qs);
    m_tabs->addTab(m_pathsPage, QString());
    m_tabs->addTab(m_control, QString());
    layout->addWidget(m_tabs, 1);
    ui::switchTabsByKeys(m_tabs);

    auto *bottom = new QHBoxLayout;
    m_meetingLabel = named(new QLabel(this), u"lblMeet"_qs);
    m_ownerLabel = named(new QLabel(this), u"lblOwner"_qs);
    ui::setBold({m_meetingLabel, m_ownerLabel});
    m_languageButton = named(new QPushButton(this), u"cmdAE"_qs);
    m_exitButton = named(new QPushButton(this), u"cmdEinde"_qs);
    auto *captions = new QVBoxLayout;
    captions->addWidget(m_meetingLabel);
    captions->addWidget(m_ownerLabel);
    bottom->addLayout(captions, 1);
    bottom->addWidget(m_languageButton);
    bottom->addWidget(m_exitButton);
    layout->addLayout(bottom);

    m_help = new HelpForm(this);
    // Only success is announced here; saveSettings itself tells the user about refused values and
    // failed writes. The save made through UnsavedWork below skips this message.
    connect(m_control, &ControlPage::saveRequested, this, [this] {
        if (saveSettings())
            ui::inform(this, language(), savedText());
    });
    ui::returnFocusAfter(m_control->saveButton());
    connect(m_control, &ControlPage::helpRequested, this, &SettingsForm::toggleHelp);
    connect(m_pathsPage, &PathsPage::helpRequested, this, &SettingsForm::toggleHelp);
    connect(m_languageButton, &QPushButton::clicked, this, &SettingsForm::switchLanguage);
    connect(m_exitButton, &QPushButton::clicked, this, &ui::BilingualForm::requestEnd);
    auto *unsaved = new ui::UnsavedWork(this, [this] { return language(); });
    // Path edits count only if a save button can write them, which are the same edits saveEdits
    // handles, so the question and the save agree.
    unsaved->setDirtyCheck([this] { return m_control->hasUnsavedEdits() || m_pathsPage->hasSavableEdits(); });
    // The meeting goes first, and a refusal there stops before the paths are touched. False means
    // that something is still unsaved.
    unsaved->setSave([this] {
        if (m_control->hasUnsavedEdits() && !saveSettings())
            return false;
        return m_pathsPage->saveEdits();
    });
    setUnsavedWork(unsaved);
    // Index 1 is the settings tab, by the order of the addTab calls above; retranslate relies on
    // the same order.
    m_tabs->setCurrentIndex(1);
    resize(1100, 640);
    // Comes last because it uses both pages, the buttons and the help window, and gives the tabs
    // their captions, which were added empty.
    retranslate();
}

SettingsForm::~SettingsForm() = default;

void SettingsForm::retranslate()
{
    const Language l = language();
    setWindowTitle(t(u"Dovrin Sport - Instellings", u"Dovrin Sport - Settings"));
    m_tabs->setTabText(0, t(u"Gidse", u"Paths"));
    m_tabs->setTabText(1, t(u"Programbeheer", u"Program Control"));
    ui::showTabKeys(m_tabs);
    // The caption is in the language the button switches to, not the current one.
    m_languageButton->setText(t(u"En&gels", u"&Afrikaans"));
    m_languageButton->setToolTip(l == Language::Afrikaans ? u"Skakel oor na die Engelse weergawe"_qs : QString());
    m_exitButton->setText(t(u"E&inde", u"E&xit"));
    m_exitButton->setToolTip(l == Language::Afrikaans ? u"Sluit af"_qs : QString());
    m_control->retranslate(l);
    m_pathsPage->retranslate(l);
    m_help->retranslate(l);
}

// Activations before the first show are ignored; showEvent does that first load. The event still
// goes on to the base class.
bool SettingsForm::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate && m_shownOnce)
        activate();
    return BilingualForm::event(event);
}

void SettingsForm::showEvent(QShowEvent *event)
{
    BilingualForm::showEvent(event);
    if (!m_shownOnce) {
        m_shownOnce = true;
        activate();
    }
}

void SettingsForm::activate()
{
    // A message shown from here activates the form again when it closes.
    if (m_activating)
        return;
    m_activating = true;
    m_ownerLabel->setText(m_owner);
    // Each of the two calls catches its own db::Error, so an unreadable paths file does not keep
    // the meeting from loading.
    openPaths();
    openMeeting();
    m_activating = false;
}

void SettingsForm::openPaths()
{
    try {
        auto paths = openPathsFile(m_programFolder);
        const meet::FolderPaths stored = meet::readFolderPaths(*paths, m_programFolder, meet::PathDefaults::None);
        // The page gets the new file before m_paths takes it over, since that assignment closes
        // the previous one and the page holds a plain pointer. Moving the owner leaves the pointer
        // valid.
        m_pathsPage->load(paths.get(), stored);
        m_paths = std::move(paths);
        m_lastPathsError.clear();
    } catch (const db::Error &e) {
        // The page lets go of its pointer before the file behind it is destroyed.
        m_pathsPage->setPathsFile(nullptr);
        m_paths.reset();
        report(e, m_lastPathsError);
    }
}

// Edits hold back the reload only while a file is open; with m_meeting empty, the load goes ahead
// and fills the page.
void SettingsForm::openMeeting()
{
    // Unsaved edits stay, and so does the file they were made for.
    if (m_meeting && m_control->hasUnsavedEdits())
        return;
    try {
        auto meeting = openMeetData(m_programFolder);
        const StoredSettings stored = loadStoredSettings(*meeting, today());
        if (stored.records.settingsRowId <= 0) {
            // Defaults and today's date would look like a meeting that is not there.
            m_meeting.reset();
            m_control->setSavable(false);
            m_control->setEnabled(false);
            m_meetingLabel->clear();
            const QString text = t(u"Die lêer %1 hou geen byeenkoms se instellings nie. "
                                   u"Die instellings kan nie gewys of gestoor word nie.",
                                   u"The file %1 holds no meeting settings. "
                                   u"The settings cannot be shown or saved.")
                                     .arg(QDir::toNativeSeparators(meeting->path()));
            const QString details = t(u"Tabel: AtlD00 het geen rekord nie.", u"Table: AtlD00 has no record.");
            // Closing the message activates the form again: it is said once, not at every activation.
            if (text != m_lastMeetingError) {
                m_lastMeetingError = text;
                // Runs from the event loop, after activate has cleared m_activating. The
                // remembered text, not that flag, is what stops a repeat.
                QTimer::singleShot(0, this,
                                   [this, text, details] { ui::warnWithDetails(this, language(), text, details); });
            }
            return;
        }
        m_control->setEnabled(true);
        // Picked before m_settings is overwritten: unless the stored dates were reset, the day 4
        // date already held here survives the reload. saveSettings later hands it to
        // settingsFromPage.
        const QDate day4 = stored.meet.datesReset() ? stored.meet.settings.Day4Date : m_settings.Day4Date;
        m_settings = stored.meet.settings;
        m_settings.Day4Date = day4;
        // The baseline for the next save, which passes these records to storeSettings.
        m_loaded = stored.records;
        if (stored.meet.complete)
            m_meetingLabel->setText(m_settings.caption());
        m_control->fill(pageFromStored(stored, day4, today()), today());
        m_meeting = std::move(meeting);
        m_control->setSavable(true);
        // Forgetting the last error after a good load lets the same failure be reported again if
        // it returns.
        m_lastMeetingError.clear();
    } catch (const db::Error &e) {
        m_meeting.reset();
        m_control->setSavable(false);
        report(e, m_lastMeetingError);
    }
}

// The caller passes the memory for its own file, so a paths failure does not silence a meeting
// failure. The text is compared as translated, so a language switch can make the same error show
// once more.
void SettingsForm::report(const db::Error &error, QString &lastReported)
{
    // Closing the message activates the form again: the same failure is shown once, not at every activation.
    const QString text = ui::describe(error, language());
    if (text == lastReported)
        return;
    lastReported = text;
    // The error is captured by copy, because the caller's catch block has ended by the time this
    // runs.
    QTimer::singleShot(0, this, [this, error] { ui::showError(this, language(), error); });
}

// True means the store went through, even if nothing differed; false leaves the page's edits
// marked as unsaved.
bool SettingsForm::saveSettings()
{
    if (!m_meeting)
        return false;
    const SaveCheck check = settingsFromPage(m_control->values(), m_settings.Day4Date);
    const Language l = language();
    switch (check.refusal) {
    case SaveRefusal::InvalidDate:
        // dateRow counts from 0 and the message from 1: row 2 is reported as day 3.
        ui::warn(this, l,
                 pick(l, u"Die datum van dag %1 bestaan nie. Kies 'n dag wat in die maand val. Niks is gestoor nie.",
                      u"The date of day %1 does not exist. Choose a day that the month has. Nothing was saved.")
                     .arg(check.dateRow + 1));
        return false;
    case SaveRefusal::AtItemsNotNumber:
        ui::warn(this, l,
                 pick(l, u"Tik 'n getal van 0 tot %1 by \"Maksimum items per atleet\". Niks is gestoor nie.",
                      u"Type a number from 0 to %1 at \"Maximum events per athlete\". Nothing was saved.")
                     .arg(kMostEventsPerAthlete));
        return false;
    case SaveRefusal::None: break;
    }
    bool keptTheirs = false;
    try {
        // The write may wait on a file another program holds; no wait cursor while the user is asked.
        StoreOutcome outcome = [&] {
            ui::BusyCursor busy;
            return storeSettings(*m_meeting, check.values, m_loaded);
        }();
        if (!outcome.saved) {
            const ui::ConflictAnswer answer =
                ui::askConflicts(this, l, m_meeting->path(), outcome.tables.join(u", "_qs), outcome.conflicts);
            // Cancelling keeps m_loaded as it was, so a later attempt is compared with the same
            // baseline.
            if (answer == ui::ConflictAnswer::Cancel)
                return false;
            keptTheirs = answer == ui::ConflictAnswer::KeepTheirs;
            ui::BusyCursor busy;
            outcome = storeSettings(*m_meeting, check.values, m_loaded,
                                    keptTheirs ? db::OnConflict::KeepTheirs : db::OnConflict::Overwrite);
        }
        m_lastStore = outcome;
        // Read again after the write, since the old records predate it and would no longer match
        // the file at the next save.
        m_loaded = loadRecords(*m_meeting);
    } catch (const db::Error &e) {
        ui::showError(this, l, e);
        return false;
    }
    m_settings = check.values.settings;
    m_meetingLabel->setText(m_settings.caption());
    // Must precede the reload below: openMeeting returns at once while the page has unsaved edits.
    m_control->markSaved();
    // The page shows what is on file, their values included.
    if (keptTheirs)
        openMeeting();
    return true;
}

// Describes m_lastStore, so it belongs directly after a successful saveSettings, and it needs the
// meeting to be open.
QString SettingsForm::savedText() const
{
    const QString file = QDir::toNativeSeparators(m_meeting->path());
    QStringList parts;
    if (m_lastStore.settingsWritten)
        parts << t(u"die byeenkoms se instellings", u"the meeting's settings");
    if (m_lastStore.lanesWritten)
        parts << t(u"die aantal bane", u"the lanes for the draws");
    if (m_lastStore.groupsWritten)
        parts << t(u"die groepe vir verslae", u"the groups for the reports");
    if (m_lastStore.pointsWritten)
        parts << t(u"die punte per plek", u"the points per place");
    if (parts.isEmpty())
        return t(u"Niks is verander nie: die instellings in %1 is soos hulle was.",
                 u"Nothing changed: the settings in %1 are as they were.")
            .arg(file);
    // The last part is joined with "and", the rest with commas: settings, lanes and points give
    // "The meeting's settings, the lanes for the draws and the points per place". A single part
    // stands alone.
    QString list = parts.takeLast();
    if (!parts.isEmpty())
        list = parts.join(u", "_qs) + t(u" en ", u" and ") + list;
    // The list has at least one character here, because the empty case returned above.
    list[0] = list[0].toUpper();
    // Both values go in with one arg call, so a percent sign in the file path is not taken for a
    // placeholder.
    return t(u"%1 is gestoor in %2.", u"%1 were saved in %2.").arg(list, file);
}

// A request while help is open closes it whatever the topic, so moving to another topic takes a
// second request.
void SettingsForm::toggleHelp(int topic)
{
    if (m_help->isVisible()) {
        m_help->hide();
        return;
    }
    m_help->showTopic(topic);
}

} // namespace dovrin::setup
