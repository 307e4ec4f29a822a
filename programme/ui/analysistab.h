#pragma once

#include "programme/domain/analysis.h"
#include "programme/domain/programmedata.h"
#include "programme/ui/pageparts.h"
#include "common/ui/formfwd.h"

#include <functional>
#include <vector>

namespace dovrin::programme {

/// The columns of the analysis grid, in the order of `analysisCells`.
enum AnalysisColumn {
    AnNumber = 0,
    AnEvent,
    AnLevel,
    AnTime,
    AnGenderAge,
    AnEntries,
    AnRecord,
    AnHolder,
    AnYear,
    kAnalCols
};

class CompileTab;
class RecordsTab;

/// The "Analiseer" / "Analyze" tab: entries per item of the programme with the records of the set
/// shown, and the totals.
class AnalysisTab : public ProgrammePage {
    Q_OBJECT
public:
    AnalysisTab(ProgrammeData &data, std::function<Language()> language, CompileTab &compile, RecordsTab &records,
                QWidget *parent = nullptr);
    void retranslate();
    const Analysis &analysis() const { return m_analysis; }

    /// The read button.
    void readAnalysisData();

private:
    void fillAnalysisGrid();
    void showAnalysis();

    CompileTab &m_compile;
    RecordsTab &m_records;
    Analysis m_analysis;

    ui::Grid *m_anal = nullptr; // object name "flxAnal"
    QPushButton *m_read = nullptr; // object name "cmdLees"
    std::vector<QRadioButton *> m_analOrders;
    std::vector<QLabel *> m_analCaptions, m_analValues;
};

} // namespace dovrin::programme
