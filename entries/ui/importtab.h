#pragma once

#include "common/sheets/reader.h"
#include "common/core/language.h"
#include "entries/domain/workbook.h"
#include "entries/ui/formcontext.h"
#include "common/ui/formfwd.h"

#include <QWidget>

#include <functional>
#include <utility>
#include <memory>
#include <optional>

namespace dovrin::entries {

/// Reads a workbook file into cells; none with the reason (for a message's details) and the reader's
/// error when it cannot.
using WorkbookOpener =
    std::function<std::unique_ptr<WorkbookCells>(const QString &path, QString *error, sheets::Reader::Error *code)>;

/// The team chosen in the team grids, which the export writes.
struct ChosenTeam {
    int Nommer = 0;
    QString Naam, Afkort;
};

/// The "Invoer" / "Import" tab: a browser of team workbooks with the summary of the one picked, its
/// entry test, its import into the meeting, the export of a team and the spreadsheet program on it.
class ImportTab : public QWidget, protected FormContext {
    Q_OBJECT
public:
    ImportTab(MeetData &data, std::function<Language()> language, QWidget *parent = nullptr);
    void retranslate();

    void setOpener(WorkbookOpener opener) { m_opener = std::move(opener); }
    void setTeamSource(std::function<std::optional<ChosenTeam>()> team) { m_team = std::move(team); }
    /// Called after an import has written the meeting, to show the teams afresh.
    void setAfterImport(std::function<void()> after) { m_afterImport = std::move(after); }

    /// Points the lists at a folder (the import folder when the form loads).
    void showFolder(const QString &folder);
    QString folder() const { return m_folder; }

    // Handlers, also driven by tests.
    void previewTeamWorkbook();
    void importTeamWorkbook();
    void testWorkbookEntries();
    void closeEntryTest();
    void openWorkbookInExcel();
    void exportTeamWorkbook();

private:
    QString chosenPath() const;
    void fillSummary();
    void setAccepted(bool accepted);
    /// The previewed workbook read whole again; a message when it cannot be read.
    std::optional<TeamWorkbook> readChosen();

    WorkbookOpener m_opener;
    std::function<std::optional<ChosenTeam>()> m_team;
    std::function<void()> m_afterImport;
    QString m_folder;
    std::optional<WorkbookSummary> m_summary;
    QString m_previewed; ///< the workbook the summary is of, which import and test read
    /// Why the file picked last could not be read as a workbook; None when it was, or when it was
    /// read but is not laid out as a team workbook.
    sheets::Reader::Error m_readProblem = sheets::Reader::Error::None;
    void showFormatInfo();
    /// What a workbook listed past its last row read; empty when it did not.
    QString notReadText(int boys, int girls) const;
    QLabel *m_notRead = nullptr; // under the summary
    QLabel *m_testNotRead = nullptr; // above the entry test
    std::pair<int, int> m_testNotReadCount; ///< boys, girls of the workbook tested
    void showTestNotRead();

    QComboBox *m_drives = nullptr; // object name "drvGids"
    QListWidget *m_folders = nullptr; // object name "dirGids"
    QListWidget *m_files = nullptr; // object name "filGids"
    QLabel *m_driveLabel = nullptr, *m_folderLabel = nullptr, *m_filesLabel = nullptr, *m_path = nullptr;
    QLineEdit *m_fileName = nullptr; // object name "txtFileIO"
    QLabel *m_fileNameLabel = nullptr;
    ui::Grid *m_summaryGrid = nullptr; // object name "flxSpnImp"
    QLabel *m_formatInfo = nullptr; // object name "lblSInfo"
    QRadioButton *m_replace = nullptr; // object name "optImpOv1"
    QRadioButton *m_add = nullptr; // object name "optImpOv0"
    QPushButton *m_import = nullptr, *m_test = nullptr, *m_edit = nullptr, *m_export = nullptr;

    QStackedLayout *m_stack = nullptr; // the browser, or the entry test over it
    QFrame *m_testFrame = nullptr; // object name "fraToets"
    QLabel *m_testCaption = nullptr;
    ui::Grid *m_testGrid = nullptr; // object name "flxInToets"
    QPushButton *m_testEnd = nullptr;
    std::vector<EntryTestRow> m_testRows;

    QFrame *m_progressFrame = nullptr; // object name "fraImport"
    QLabel *m_inOut = nullptr, *m_workbookName = nullptr, *m_teamCaption = nullptr, *m_team_ = nullptr,
           *m_methodCaption = nullptr, *m_method = nullptr, *m_progressCaption = nullptr;
    QLabel *m_barCaptions[3] = {};
    QProgressBar *m_bars[3] = {};
    QPushButton *m_stop = nullptr;
    bool m_stopAsked = false;
};

} // namespace dovrin::entries
