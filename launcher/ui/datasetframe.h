#pragma once

#include "common/core/language.h"
#include "launcher/domain/activedata.h"

#include <QFrame>

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace dovrin::launcher::ui {

class DriveList;
class FileList;
class FolderList;

/// The data-set frame: a folder and a file name, the check of the named file, backup of the
/// base meeting file, restore into it, switching the active meeting file and back, and conversion of
/// files of the old layout.
class DataSetFrame : public QFrame {
    Q_OBJECT
public:
    DataSetFrame(const QString &programFolder, Language language, QWidget *parent = nullptr);

    void setLanguage(Language language);

    // What the main form's activation hands over.
    void setFormReady(bool ready) { m_formReady = ready; }
    void setDefaultBackupFolder(const QString &folder) { m_defaultBackupFolder = folder; }
    /// Points the lists at a folder and puts a name into the name box.
    void showChosen(const QString &folder, const QString &name);
    /// Backup and restore are offered in the base area only.
    void setWorkArea(WorkArea area);

    /// OpenDataSetFrame: the lists at the backup folder, the active meeting's summary copied in.
    void open(const QString &date, const QString &meeting, const QString &venue);

    // The frame's actions.
    void checkChosenBackup();
    void ensureMdbExtension();
    void makeBackup();
    void activateDataSet();
    void returnToBaseData();
    void restoreBackup();
    void cancel();

    QString chosenFolder() const;

signals:
    /// The meeting-file pointer was changed; `afterRestore` when the restore did it.
    void activeDataChanged(const dovrin::launcher::ActiveData &active, bool afterRestore);
    void closed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class CheckShown { Nothing, Summary, NotMeetingData };

    QString m_programFolder;
    Language m_language;
    bool m_formReady = false;
    QString m_defaultBackupFolder;
    CheckShown m_checkShown = CheckShown::Nothing;
    QString m_checkSummary;

    DriveList *m_drive;
    FolderList *m_folders;
    FileList *m_files;
    QLineEdit *m_name;
    QLabel *m_nameLabel;
    QGroupBox *m_switchFrame;
    QPushButton *m_activate, *m_base;
    QLabel *m_activateNote, *m_baseNote, *m_noBackupNote;
    QGroupBox *m_normal;
    QPushButton *m_backup, *m_restore;
    QLabel *m_backupNote, *m_restoreNote;
    QProgressBar *m_tables, *m_rows;
    QPushButton *m_cancel;
    QLabel *m_currentLabel, *m_h1, *m_h2, *m_h3, *m_useNote, *m_checkLabel, *m_temporaryNote;

    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language, af, en); }
    void retranslate();
    void showCheck();
    void hideFrame();
    void browseTo(const QString &folder);
    /// The outcome of a file that failed the format check: the conversion question and its messages.
    void offerConversion(const QString &source, int state, bool forRestore);
    /// Refuses, with a message, a name that the backup would refuse too; true when the name may be used.
    bool nameAccepted(const QString &folder, const QString &name, bool forRestore);
    void announce(const ActiveData &active, bool afterRestore);
    /// Asks before a restore overwrites the base file, naming both files and their meeting dates.
    bool confirmRestore(const QString &source);
};

} // namespace dovrin::launcher::ui
