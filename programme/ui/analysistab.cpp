/*
 * Shows how many entries the programme's events have, next to the records of the set on display. A
 * reading joins the rows in the Compile grid, the record rows of the Records tab and the counts
 * from the meeting database into m_analysis. Sorting and showing work from that member alone, so a
 * change of order needs no new reading of the database.
 */
#include "programme/ui/analysistab.h"
#include "programme/ui/compiletab.h"
#include "programme/ui/pageparts.h"
#include "programme/ui/recordstab.h"

#include "common/db/database.h"
#include "common/ui/captions.h"
#include "common/ui/grid.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dovrin::programme {

using namespace pages;

AnalysisTab::AnalysisTab(ProgrammeData &data, std::function<Language()> language, CompileTab &compile,
                         RecordsTab &records, QWidget *parent)
    : ProgrammePage(data, std::move(language), parent), m_compile(compile), m_records(records)
{
    setObjectName(u"tabAnaliseer"_qs);
    m_anal = named<ui::Grid>("flxAnal");
    m_anal->setCols(kAnalCols);
    // One width for each column before kAnalCols, in the order of AnalysisColumn: a column added
    // there needs a width here, or the loop reads past the array.
    const int widths[] = {60, 200, 40, 55, 60, 55, 80, 160, 50};
    for (int c = 0; c < kAnalCols; ++c) {
        m_anal->setColWidth(c, widths[c]);
        m_anal->setColumnEditable(c, false);
    }
    m_read = named<QPushButton>("cmdLees");
    connect(m_read, &QPushButton::clicked, this, [this] { readAnalysisData(); });
    auto *orders = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto *o = new QRadioButton;
        o->setObjectName(u"optAOrde%1"_qs.arg(i));
        // A change of choice signals both buttons, one going off and one going on; acting on the
        // one going on fills the grid once.
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                fillAnalysisGrid();
        });
        m_analOrders.push_back(o);
        orders->addWidget(o);
    }
    auto *totals = new QGridLayout;
    const char *names[] = {"lblItms", "lblAtl", "lblDeel", "lblGem", "lblRek", "lblReks"};
    for (int i = 0; i < 6; ++i) {
        auto *caption = new QLabel;
        auto *value = named<QLabel>(names[i]);
        m_analCaptions.push_back(caption);
        m_analValues.push_back(value);
        totals->addWidget(caption, i, 0);
        totals->addWidget(value, i, 1);
    }
    // This signals at once and fills the grid, so it must follow the creation of the grid, both
    // order buttons and the six value labels that showAnalysis writes to.
    m_analOrders[0]->setChecked(true);
    auto *side = new QVBoxLayout;
    side->addWidget(m_read);
    side->addLayout(orders);
    side->addLayout(totals);
    side->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_anal, 1);
    layout->addLayout(side);
}

void AnalysisTab::retranslate()
{
    ui::setCaptions(language(),
                    {
                        {m_read, u"&Lees Data", u"&Read Data", u"Read the current data"},
                        {m_analOrders[0], u"I&tems", u"E&vents"},
                        {m_analOrders[1], u"&Nommer", u"&Number"},
                        {m_analCaptions[0], u"Items:", u"Events:"},
                        {m_analCaptions[1], u"Atlete:", u"Athletes:"},
                        {m_analCaptions[2], u"Deelnemers", u"Participants:"},
                        {m_analCaptions[3], u""},
                        {m_analCaptions[4], u"Items met rekords:", u"Events with records:"},
                        {m_analCaptions[5], u""},
                    });
    m_anal->setAccessibleName(t(u"Ontleding", u"Analysis"));
    m_anal->setHeadings(language() == Language::Afrikaans
                            ? QStringList{u"Nommer"_qs, u"Item"_qs, u"S/F"_qs, u"Tyd"_qs, u"G - O"_qs, u"Atlete"_qs,
                                          u"Rekord"_qs, u"Houer"_qs, u"Jaar"_qs}
                            : QStringList{u"Number"_qs, u"Event"_qs, u"H/F"_qs, u"Time"_qs, u"G - A"_qs, u"Athl's"_qs,
                                          u"Record"_qs, u"Holder"_qs, u"Year"_qs});
}

void AnalysisTab::readAnalysisData()
{
    // Taken from the grid, so edits not yet saved count in the analysis as well.
    const ProgrammeRows programme = m_compile.gridRows();
    EntryCounts counts;
    int athletes = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = guarded([&] {
        counts = readEntryCounts(m_data.meeting());
        athletes = readAthleteCount(m_data.meeting());
    });
    // Restored before the result is looked at, so the wait cursor goes away after a failed reading
    // too; the former analysis then stays on show.
    QApplication::restoreOverrideCursor();
    if (!ok)
        return;
    // No name and no symbol means no set is shown, and the title stays empty; either one is enough
    // for a title.
    const QString title = m_records.shownSetName().isEmpty() && m_records.shownSetSymbol().isEmpty()
        ? QString()
        : analysisSetTitle(m_records.shownSetName(), m_records.shownSetSymbol(), language());
    m_analysis =
        programme::readAnalysisData(programme, m_records.shownRecordRows(), counts, athletes, title, m_analysis);
    fillAnalysisGrid();
}

void AnalysisTab::fillAnalysisGrid()
{
    if (!m_anal)
        return;
    // Sorts the rows held in m_analysis, which showAnalysis then writes out in that order.
    programme::fillAnalysisGrid(m_analysis.rows,
                                m_analOrders[1]->isChecked() ? AnalysisOrder::Number : AnalysisOrder::Events);
    showAnalysis();
}

void AnalysisTab::showAnalysis()
{
    m_anal->setUpdatesEnabled(false);
    m_anal->clearRows();
    for (const AnalysisRow &row : m_analysis.rows) {
        const int r = m_anal->addRow(analysisCells(row));
        m_anal->setCellAlignment(r, AnEntries, Qt::AlignRight | Qt::AlignVCenter);
        m_anal->setCellAlignment(r, AnRecord, Qt::AlignRight | Qt::AlignVCenter);
    }
    m_anal->setUpdatesEnabled(true);
    // An empty analysis has no row 1 to select, but its totals are still written below.
    if (!m_analysis.rows.empty())
        m_anal->setCurrentDataRow(1);
    // Same order as the label names in the constructor and the captions in retranslate; the sixth
    // is the title of the record set.
    const QString values[] = {m_analysis.itemCount,  m_analysis.athleteCount, m_analysis.participantCount,
                              m_analysis.perAthlete, m_analysis.recordCount,  m_analysis.recordSetTitle};
    for (int i = 0; i < 6; ++i)
        m_analValues[size_t(i)]->setText(values[i]);
}

} // namespace dovrin::programme
