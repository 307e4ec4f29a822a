#pragma once

#include "programme/domain/programmedata.h"
#include "programme/ui/pageparts.h"
#include "common/ui/formfwd.h"

#include <functional>
#include <vector>

namespace dovrin::programme {

class AnalysisTab;
class CompileTab;
class RecordsTab;

/// The "Vertoon" / "Print" tab: the programme (standard or gate), the records report ("Rekords.doc")
/// and the analysis ("Analyze.doc") to the preview or the word processor.
class PrintTab : public ProgrammePage {
    Q_OBJECT
public:
    /// The documents are made of what the other tabs show: the programme grid, the records grid of
    /// the set shown and the analysis read last.
    PrintTab(ProgrammeData &data, std::function<Language()> language, QString programFolder, ui::PreviewForm *preview,
             CompileTab &compile, RecordsTab &records, AnalysisTab &analysis, QWidget *parent = nullptr);
    void retranslate();
    /// The form's activation: the programme document again, 12 pt, all days.
    void reset();

    // Commands, as the buttons run them.
    void displaySelectedDocument();
    void openDocumentInEditor();

private:
    void chooseDocument(int index);
    void showDayChoice();
    void showNameForms();

    QString m_programFolder;
    ui::PreviewForm *m_preview;
    CompileTab &m_compile;
    RecordsTab &m_records;
    AnalysisTab &m_analysis;

    std::vector<QRadioButton *> m_documents;
    QWidget *m_recordFields = nullptr; // object name "fraRAction"
    QLabel *m_recordFieldsNote = nullptr;
    std::vector<QCheckBox *> m_fieldBoxes;
    QLabel *m_analysisSteps = nullptr; // object name "fraAnal"
    QGroupBox *m_programmeOptions = nullptr; // object name "fraPAction"
    std::vector<QRadioButton *> m_printKinds;
    QGroupBox *m_gate = nullptr; // object name "fraGate"
    QCheckBox *m_alternativeLanguage = nullptr;
    std::vector<QCheckBox *> m_nameBoxes;
    QGroupBox *m_nameForm = nullptr; // object name "fraVoor"
    std::vector<QRadioButton *> m_nameForms;
    QLabel *m_placesLabel = nullptr;
    std::vector<QRadioButton *> m_places;
    QLabel *m_recordsLabel = nullptr;
    std::vector<QRadioButton *> m_recordOptions;
    QGroupBox *m_recordDateFrame = nullptr; // object name "fraRDat"
    std::vector<QRadioButton *> m_recordDates;
    QGroupBox *m_days = nullptr; // object name "fraDae"
    QCheckBox *m_allDays = nullptr; // object name "chkDDae"
    QComboBox *m_dayChoice = nullptr; // object name "cmbDDae"
    QLabel *m_dayChoiceLabel = nullptr; // object name "lblDDag"
    QGroupBox *m_printOrder = nullptr;
    std::vector<QRadioButton *> m_printOrders;
    QLabel *m_fontLabel = nullptr;
    QComboBox *m_font = nullptr;
    QPushButton *m_view = nullptr, *m_edit = nullptr;
    QProgressBar *m_printBar = nullptr; // proBar
};

} // namespace dovrin::programme
