#pragma once

#include "programme/domain/analysis.h"
#include "programme/domain/programmedata.h"

#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QRadioButton;

namespace dovrin::ui {
class Grid;
}

namespace dovrin::programme {

class CompileTab;
class RecordsTab;

/// The "Analiseer" / "Analyze" tab: entries per item of the programme with the records of the set
/// shown, and the totals.
class AnalysisTab : public QWidget {
    Q_OBJECT
public:
    AnalysisTab(ProgrammeData &data, std::function<Language()> language, CompileTab &compile, RecordsTab &records,
                QWidget *parent = nullptr);
    void retranslate();
    const Analysis &analysis() const { return m_analysis; }

    /// The button cmdLees.
    void ReadAnalysisData();

private:
    Language language() const { return m_language(); }
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language(), af, en); }
    void FillAnalysisGrid();
    void showAnalysis();

    ProgrammeData &m_data;
    std::function<Language()> m_language;
    CompileTab &m_compile;
    RecordsTab &m_records;
    Analysis m_analysis;

    ui::Grid *m_anal = nullptr;               // flxAnal
    QPushButton *m_read = nullptr;            // cmdLees
    std::vector<QRadioButton *> m_analOrders; // optAOrde
    std::vector<QLabel *> m_analCaptions, m_analValues;
};

} // namespace dovrin::programme
