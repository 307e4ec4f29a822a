#pragma once

#include "common/core/language.h"
#include "common/meet/meetingsummary.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QListWidget;
class QTableWidget;

namespace dovrin::utilities {

/// A meeting-file chooser: drive, folder and file lists above a small grid with the chosen file's
/// date, meeting name and venue ("Ongeldig"/"Invalid" when it cannot be read as a meeting file).
/// Choosing a file (mouse, keys or a screen reader moving the file list) reads it at once and emits
/// `chosen`; the file is opened without create and never written here.
class MeetingChooser : public QWidget {
    Q_OBJECT
public:
    struct Options {
        QStringList patterns{QStringLiteral("*")}; ///< the file list's patterns; every file unless told
        bool fileNameRow = false; ///< a fourth row shows the chosen file's name
    };
    MeetingChooser(std::function<Language()> language, QString programFolder, Options options,
                   QWidget *parent = nullptr);

    void retranslate();

    /// Shows `folder` in the lists (the program folder when it cannot be shown).
    void showFolder(const QString &folder);
    QString folder() const { return m_folder; }

    /// Chooses a file of the shown folder by name, as a click on it does. False when it is not listed.
    bool chooseFile(const QString &name);

    /// Reads `path` and shows its summary (or "Ongeldig") without moving the lists; the activation
    /// shows the active meeting file this way. Returns whether it is a readable meeting file.
    bool showMeeting(const QString &path);
    /// Empties the value cells and forgets the choice.
    void clearValues();

    /// The file last shown successfully; empty after a failed choice (the page's "nothing chosen").
    QString chosenPath() const { return m_chosenPath; }
    QString chosenName() const;
    const std::optional<meet::MeetingSummary> &summary() const { return m_summary; }
    meet::SummaryFault fault() const { return m_fault; }
    /// The info grid's columns: each row's caption, then its value.
    enum InfoColumn { InfoLabel, InfoValue };
    /// The value cell of a row: 0 date, 1 meeting, 2 venue, 3 file name (with `fileNameRow`).
    QString value(int row) const;

    /// The lists alone, so a page can lay another frame over them while the grid stays in view.
    QWidget *lists() const { return m_lists; }
    QTableWidget *info() const { return m_info; }
    QComboBox *drives() const { return m_drives; }
    QListWidget *folders() const { return m_folders; }
    QListWidget *files() const { return m_files; }
    /// Names the drive, folder and file lists and the summary grid as the page knows them.
    void nameControls(const QString &drives, const QString &folders, const QString &files, const QString &info);
    /// What a screen reader calls the chooser's lists and grid; a page with two choosers tells them apart.
    void setSpokenTitle(BiText title);

signals:
    /// A file was chosen in the list: `path` is its full path; `valid` whether it is a meeting file.
    void chosen(const QString &path, bool valid);

private:
    void fileActivated(const QString &name);
    void setValues(const QStringList &values);

    std::function<Language()> m_language;
    QString m_programFolder;
    Options m_options;
    BiText m_spokenTitle{u"Byeenkoms", u"Meeting"};
    QString m_folder;
    QString m_chosenPath;
    std::optional<meet::MeetingSummary> m_summary;
    meet::SummaryFault m_fault = meet::SummaryFault::None;
    bool m_invalidShown = false;

    QWidget *m_lists = nullptr;
    QComboBox *m_drives = nullptr;
    QLabel *m_drivesCaption = nullptr;
    QListWidget *m_folders = nullptr;
    QListWidget *m_files = nullptr;
    QTableWidget *m_info = nullptr;
};

} // namespace dovrin::utilities
