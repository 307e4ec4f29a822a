#pragma once

#include "common/core/language.h"
#include "common/ui/formtexts.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace dovrin::crosscountry {

/// The frame in which a backup of the race file is named, or the copy to restore is chosen: a drive
/// box, the folders and the .mdb files of the chosen folder, and the file name.
class BackupFrame : public QGroupBox {
    Q_OBJECT
public:
    enum Mode { Backup = 0, Restore = 1 };

    BackupFrame(Language language, const QString &programFolder, QWidget *parent = nullptr);

    /// Shows the frame for a backup (with the suggested name) or for a restore (the name kept).
    void openFor(Mode mode, const QString &suggestedName = {});
    Mode mode() const { return m_mode; }
    QString folder() const { return m_folder; }
    QLineEdit *nameBox() const { return m_name; }
    QListWidget *fileList() const { return m_files; }
    QLabel *caption() const { return m_caption; }
    void showFolder(const QString &folder);
    /// Texts in `language`; the lists and the name typed stay.
    void setLanguage(Language language);

signals:
    void continued();
    void cancelled();

private:
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_lang, af, en); }
    void showCaption();

    Language m_lang;
    ui::FormTexts m_texts;
    QString m_programFolder, m_folder;
    Mode m_mode = Backup;
    QLabel *m_caption;
    QComboBox *m_drives;
    QListWidget *m_folders, *m_files;
    QLineEdit *m_name;
};

} // namespace dovrin::crosscountry
