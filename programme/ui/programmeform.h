#pragma once

#include "programme/domain/analysis.h"
#include "programme/domain/generator.h"
#include "programme/domain/programmedata.h"
#include "programme/domain/programmegrid.h"
#include "common/ui/bilingualform.h"
#include "common/ui/firstpaint.h"
#include "common/ui/formfwd.h"
#include "common/ui/moduleapp.h"
#include "common/ui/statusline.h"

#include <memory>

namespace dovrin::programme {

class AnalysisTab;
class CompileTab;
class ExchangeTab;
class GeneratorTab;
class PrintTab;
class RecordsTab;

/// The main form of the programme program: it composes the tabs (Compile, Print,
/// Analyze, Records, Import/Export, Create Program) and holds what they share: the open files, the
/// status line and the question before unsaved edits are left.
class ProgrammeForm : public ui::BilingualForm {
    Q_OBJECT
public:
    explicit ProgrammeForm(const ui::ModuleStart &start, QWidget *parent = nullptr,
                           ui::Opening opening = ui::Opening::AtOnce);
    ~ProgrammeForm() override;

    const ProgrammeData &data() const { return m_data; }
    bool programmeChanged() const;
    int editorMode() const;
    ProgrammeRows gridRows() const;
    const ItemList &itemList() const;

    // Commands, as the buttons run them (public for the form tests).
    bool saveProgramme();
    void reloadProgramme();
    void mainFormActivate();
    /// The question before unsaved edits are left; true when the program may end.
    bool mayEnd();
    void displaySelectedDocument();
    void openDocumentInEditor();
    void readAnalysisData();
    ui::PreviewForm *preview() const { return m_preview; }
    const Analysis &analysis() const;
    ExchangeTab *exchangeTab() const { return m_exchange; }
    /// Puts rows in place of the programme grid as unsaved edits and shows the Compile page.
    void replaceProgrammeRows(const ProgrammeRows &rows);

protected:
    void retranslate() override;
    void changeEvent(QEvent *event) override;

private:
    /// Opens the meeting and its files and fills the pages (the pages stay off without a meeting).
    void openMeeting();
    /// Saves whatever holds edits: the programme, the record-set list, the records grid.
    bool saveAll();

    ui::ModuleStart m_start;
    ProgrammeData m_data;
    Language m_shownLanguage;

    ui::UnsavedWork *m_unsaved = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_meet = nullptr;
    QLabel *m_owner = nullptr;
    std::unique_ptr<ui::StatusLine> m_status;
    QPushButton *m_language = nullptr;
    QPushButton *m_exit = nullptr;
    ui::PreviewForm *m_preview = nullptr;

    CompileTab *m_compile = nullptr;
    PrintTab *m_print = nullptr;
    AnalysisTab *m_analysis = nullptr;
    RecordsTab *m_records = nullptr; // object name "tabRekords"
    ExchangeTab *m_exchange = nullptr; // the Import/Export page
    GeneratorTab *m_generator = nullptr;
};

} // namespace dovrin::programme
