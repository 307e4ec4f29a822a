#pragma once

#include "programme/domain/exchange.h"
#include "programme/domain/programmedata.h"
#include "common/ui/formfwd.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace dovrin::programme {

/// The page "Invoer/Uitvoer" of the programme program: the exchange grid filled from a
/// workbook, the programme or a record set, and written to the programme, a record set or a workbook.
class ExchangeTab : public QWidget {
    Q_OBJECT
public:
    /// What the page needs of its form.
    struct Host {
        std::function<Language()> language;
        std::function<ProgrammeRows()> programmeRows;
        /// Puts rows in place of the programme grid, kept as unsaved edits, and shows that page.
        std::function<void(const ProgrammeRows &)> replaceProgramme;
        std::function<void()> showCompilePage;
        /// Says in the form's status line what a step did, in both languages.
        std::function<void(const BiText &)> showStatus;
    };
    ExchangeTab(ProgrammeData &data, Host host, QWidget *parent = nullptr);

    /// The form's activation: the lists back at the import folder, the record sets read afresh.
    void activate();
    void retranslate();

    ExchangeRows rows() const { return m_rows; }
    QString currentFolder() const { return m_folder; }
    /// Shows `folder` in the folder and file lists.
    void showFolder(const QString &folder);

    // Commands, as the buttons run them (public for the form tests).
    void readSpreadsheet(const QString &fileName);
    void openWorkbookInExcel();
    void readProgrammeForExport();
    void writeImportToProgramme();
    void readRecordsForExport();
    void writeImportToRecords();
    void exportWorkbook();

private:
    Language language() const { return m_host.language(); }
    QString t(const char16_t *af, const char16_t *en) const;
    void showRows();
    int chosenSet() const;
    /// The chosen set, or -1 after saying that none is chosen.
    int chosenSetOrSay();
    QString selectedFile() const;

    /// Marks the page's own message boxes, whose closing activates the form again: that activation
    /// leaves the folder and the chosen set as the user had them.
    struct OwnDialog {
        explicit OwnDialog(ExchangeTab *tab);
        ~OwnDialog();
        ExchangeTab *tab;
    };
    int m_ownDialogs = 0; // open, or closed with their activation still to come

    ProgrammeData &m_data;
    Host m_host;
    ExchangeRows m_rows;
    QString m_folder; // SpreadsheetFolder while browsing: the file list's folder
    std::vector<int> m_setNumbers;

    QGroupBox *m_frame = nullptr;
    QComboBox *m_drives = nullptr;
    QLabel *m_folderLabel = nullptr;
    QListWidget *m_folders = nullptr;
    QListWidget *m_files = nullptr; // object name "filRug"
    ui::Grid *m_grid = nullptr; // object name "flxBeide"
    QProgressBar *m_bar = nullptr;
    QPushButton *m_edit = nullptr, *m_progRead = nullptr, *m_progWrite = nullptr, *m_recRead = nullptr,
                *m_recWrite = nullptr, *m_export = nullptr;
    QLabel *m_setLabel = nullptr, *m_exportLabel = nullptr;
    QLabel *m_driveLabel = nullptr, *m_foldersLabel = nullptr, *m_filesLabel = nullptr;
    QComboBox *m_sets = nullptr; // object name "cmbIRek"
    QLineEdit *m_exportName = nullptr; // object name "txtUit"
};

} // namespace dovrin::programme
