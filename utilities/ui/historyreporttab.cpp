// The Vertoon/Druk (Display) tab of the history page: the report of the marked athletes, its
// fields, order and dates, and printing it.
#include "utilities/ui/historypage.h"
#include "utilities/ui/historycells.h"

#include "common/core/numbers.h"
#include "common/ui/captions.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"
#include "utilities/domain/utilitydata.h"

#include <QDir>
#include <QGridLayout>

namespace dovrin::utilities {

using namespace historycells;

// Builds the report tab and turns the marked athletes' results into lines that can be edited,
// reordered, filtered and printed. The lines live in m_report and the field choices in m_fields,
// while the two grids hold the copy the user edits. Work on the lines therefore reads the grid
// back, changes m_report and shows it again; the fields go through readFields and showFields in
// the same way. Printing reads both grids first, so it uses what is on screen.
void HistoryPage::buildReportPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    m_lines = sizedGrid(page, "flxDruk", {110, 100, 170, 45, 80, 80, 80, 50, 120, 60});
    for (int c = 0; c < m_lines->cols(); ++c)
        m_lines->setColumnEditable(c, true);
    // These columns stay in the grid although hidden, because readReport and showReport carry all
    // ten values of a line through it.
    for (int c : {5, 6, 8})
        m_lines->setColHidden(c, true);
    grid->addWidget(m_lines, 0, 0, 6, 1);

    m_fieldList = ui::named<ui::Grid>(u"flxVeld"_qs, page);
    m_fieldList->setCols(4);
    m_fieldList->setColWidth(kFieldName, 110);
    m_fieldList->setColWidth(kFieldUse, 60);
    m_fieldList->setColWidth(kFieldPosition, 60);
    m_fieldList->setColumnEditable(kFieldUse, true);
    m_fieldList->setColumnEditable(kFieldPosition, true);
    m_fieldList->setColHidden(kFieldKind, true);
    // One heading row and ten fields; the loops over rows 1 to 10 in this file rely on it.
    m_fieldList->setRows(11);
    m_fieldList->setMinimumWidth(fullWidth(m_fieldList));
    grid->addWidget(m_fieldList, 0, 1);

    auto *buttons = buttonGrid(this, page,
                               {{&m_read, "cmdDlees", 0, 0, [this] { buildHistoryReport(); }},
                                {&m_sortFields, "cmdSort", 0, 1, [this] { sortFields(); }},
                                {&m_itemOrder, "cmdIItem", 1, 0, [this] { reportItemOrder(); }},
                                {&m_dateOrder, "cmdIDatum", 1, 1, [this] { reportDateOrder(); }},
                                {&m_removeAthlete, "cmdVSkraap", 2, 0, [this] { removeReportAthlete(); }},
                                {&m_removeLine, "cmdVVerwyder", 2, 1, [this] { removeReportLine(); }},
                                {&m_print, "cmdVVertoon", 3, 0, [this] { printAthleteHistory(); }}});
    grid->addLayout(buttons, 1, 1);

    m_allResults = ui::named<QCheckBox>(u"chkDatums"_qs, page);
    // Set before the toggled handlers are connected, so no handler runs during building. That is
    // why the date frame is hidden by hand below.
    m_allResults->setChecked(true);
    m_pages = ui::named<QCheckBox>(u"chkBladsye"_qs, page);
    m_repeat = ui::named<QCheckBox>(u"chkHerhaal"_qs, page);
    m_repeat->setChecked(true);
    grid->addWidget(m_allResults, 2, 1);
    m_dates = ui::named<QGroupBox>(u"fraDatums"_qs, page);
    auto *dl = new QGridLayout(m_dates);
    m_beginCaption = new QLabel(m_dates);
    m_endCaption = new QLabel(m_dates);
    m_begin = ui::named<QLineEdit>(u"txtBegin"_qs, m_dates);
    m_end = ui::named<QLineEdit>(u"txtEinde"_qs, m_dates);
    m_beginCaption->setBuddy(m_begin);
    m_endCaption->setBuddy(m_end);
    m_apply = ui::named<QPushButton>(u"cmdDatum"_qs, m_dates);
    dl->addWidget(m_beginCaption, 0, 0);
    dl->addWidget(m_begin, 0, 1);
    dl->addWidget(m_endCaption, 1, 0);
    dl->addWidget(m_end, 1, 1);
    dl->addWidget(m_apply, 2, 1);
    m_dates->setVisible(false);
    grid->addWidget(m_dates, 3, 1);
    grid->addWidget(m_pages, 4, 1);
    grid->addWidget(m_repeat, 5, 1);
    grid->setColumnStretch(0, 1);
    connect(m_apply, &QPushButton::clicked, this, [this] { applyDates(); });
    // Ticking the box only hides or shows the frame; the lines change when applyDates runs.
    connect(m_allResults, &QCheckBox::toggled, this, [this](bool on) { m_dates->setVisible(!on); });
    connect(m_pages, &QCheckBox::toggled, this, [this](bool on) { separatePages(on); });
    connect(m_repeat, &QCheckBox::toggled, this, [this](bool on) { repeatNames(on); });
}

// Texts of the tab in the current language. On the first call the kind column is still empty, so
// the field list is not read back: that would overwrite the default fields with blank uses and
// zero positions.
void HistoryPage::retranslateReportPage()
{
    m_lines->setHeadings({t(u"Van", u"Surname"), t(u"Naam", u"Name"), t(u"Item", u"Event"), t(u"Plek", u"Place"),
                          t(u"Prestasie", u"Performance"), u"GebDatum"_qs, u"ItmDatum"_qs, t(u"Tabel", u"Table"),
                          u"Baan"_qs, t(u"Span", u"Team")});
    m_lines->setAccessibleName(t(u"Verslag", u"Report"));
    m_fieldList->setHeadings({t(u"Veld", u"Field"), t(u"Gebruik", u"Use"), t(u"Posisie", u"Position"), u"Orde"_qs});
    m_fieldList->setAccessibleName(t(u"Velde", u"Fields"));
    m_fieldList->setColumnCombo(1, {t(u"Ja", u"Yes"), t(u"Nee", u"No")});
    {
        // The choices follow the language; what the user set in the list stays.
        if (!m_fieldList->textMatrix(1, kFieldKind).isEmpty())
            readFields();
        ++m_filling;
        const QString yes = t(u"Ja", u"Yes"), no = t(u"Nee", u"No");
        // Puts the stored choice into the new language: "Nee" becomes "No" in English and "No"
        // becomes "Nee" in Afrikaans. Any other text, an empty one included, counts as yes.
        for (ReportField &f : m_fields)
            f.use = (f.use == u"Nee"_qs || f.use == u"No"_qs) ? no : yes;
        --m_filling;
        showFields();
    }
    ui::setCaptions(language(),
                    {
                        {m_read, u"&Lees", u"&Read"},
                        {m_sortFields, u"S&orteer Velde", u"S&ort fields"},
                        {m_itemOrder, u"I&tem orde", u"&Event order"},
                        {m_dateOrder, u"&Datum orde", u"&Date order"},
                        {m_removeAthlete, u"&Skraap Atleet", u"De&lete Athlete"},
                        {m_removeLine, u"Verwyder &Inskrywing", u"Re&move entry"},
                        {m_print, u"&Vertoon", u"Dis&play"},
                        {m_allResults, u"&Alle uitslae", u"&All results"},
                        {m_pages, u"Afsonderlike &bladsye", u"Separate pa&ges"},
                        {m_repeat, u"&Herhaal naam op elke lyn", u"Repeat &names"},
                        {m_beginCaption, u"Vanaf", u"From"},
                        {m_endCaption, u"Tot", u"To"},
                        {m_apply, u"&Pas toe", u"Appl&y"},
                    });
}

// Replaces the stored lines with the grid's cells, so that edits typed into the grid are kept.
// Grid row r becomes line r - 1.
void HistoryPage::readReport()
{
    m_report.lines.clear();
    for (int r = 1; r < m_lines->rows(); ++r) {
        ReportLine line;
        for (int c = 0; c < 10; ++c)
            line[size_t(c)] = m_lines->textMatrix(r, c);
        m_report.lines.push_back(line);
    }
}

void HistoryPage::showReport()
{
    ui::Grid::Batch batch(m_lines);
    m_lines->setRows(int(m_report.lines.size()) + 1);
    for (int r = 1; r < m_lines->rows(); ++r) {
        for (int c = 0; c < 10; ++c)
            m_lines->setTextMatrix(r, c, m_report.lines[size_t(r - 1)][size_t(c)]);
        m_lines->setCellAlignment(r, kLinePerformance, Qt::AlignRight | Qt::AlignVCenter);
    }
}

// Copies use, position and visibility back by row number; the kind column is not read. Row r must
// therefore still show m_fields[r - 1], so a change to the order of m_fields has to be followed by
// showFields before this runs again.
void HistoryPage::readFields()
{
    for (int r = 1; r <= 10; ++r) {
        ReportField &f = m_fields[size_t(r - 1)];
        f.use = m_fieldList->textMatrix(r, kFieldUse);
        // The cell is free text, so its leading number is taken and cut to a whole number.
        f.position = int(leadingNumber(m_fieldList->textMatrix(r, kFieldPosition)));
        f.visible = !m_fieldList->isRowHiddenAt(r);
    }
}

// Writes m_fields to the grid. The kind it puts in the hidden column also tells
// retranslateReportPage that the list has been filled.
void HistoryPage::showFields()
{
    ui::Grid::Batch batch(m_fieldList);
    for (int r = 1; r <= 10; ++r) {
        const ReportField &f = m_fields[size_t(r - 1)];
        m_fieldList->setTextMatrix(r, kFieldName, reportFieldName(f.k, language()));
        m_fieldList->setTextMatrix(r, kFieldUse, f.use);
        m_fieldList->setTextMatrix(r, kFieldPosition, QString::number(f.position));
        m_fieldList->setTextMatrix(r, kFieldKind, QString::number(f.k));
        m_fieldList->setCellAlignment(r, kFieldPosition, Qt::AlignCenter);
        m_fieldList->setRowHiddenAt(r, !f.visible);
    }
}

// Runs a change on the report between reading the grid and showing the result. Without the read,
// edits made in the cells would be lost; without the show, the row counts that callers take
// afterwards would be the old ones.
template <typename F> void HistoryPage::onLines(F &&work)
{
    readReport();
    work();
    showReport();
}

// Gathers the marked athletes by showing each one's results in turn and copying them from the
// results grid, then builds new lines from them. Lines already in the report are replaced,
// including edits made to them.
void HistoryPage::buildHistoryReport()
{
    // Listing each marked athlete replaces the results in view: their edits are saved or dropped first.
    if (!m_unsaved->resolve())
        return;
    std::vector<ReportAthlete> athletes;
    int last = -1;
    for (int r = 1; r < m_athletes->rows(); ++r) {
        if (m_athletes->textMatrix(r, kAthleteMark) != kX)
            continue;
        // Fills m_items for this athlete; the loop below reads that grid, so the call has to come
        // first.
        showHistoryResults(r);
        ReportAthlete a{m_athletes->textMatrix(r, kAthleteSurname),
                        m_athletes->textMatrix(r, kAthleteName),
                        m_athletes->textMatrix(r, kAthleteBorn),
                        {}};
        // The results list: event, performance, place, date, meeting, two hidden keys, table points, team.
        for (int i = 1; i < m_items->rows(); ++i) {
            const auto cell = [&](int c) { return m_items->textMatrix(i, c); };
            // Cells 5 and 6 are the hidden keys and are left out; the values go in by position, so
            // their order matters.
            a.results.push_back({cell(0), cell(1), cell(2), cell(3), cell(4), cell(7), cell(8)});
        }
        athletes.push_back(a);
        last = r;
    }
    // The results grid still shows the last marked athlete, so the selection is moved to match:
    // with rows 2 and 5 marked, row 5. m_filling stops the move from counting as a choice by the
    // user.
    if (last > 0) {
        ++m_filling;
        m_athletes->setCurrentDataRow(last);
        --m_filling;
    }
    QString begin, end;
    m_report.buildHistoryReport(athletes, QDate::currentDate(), &begin, &end);
    // The lines are new but the flag was already off. Switching it on and off again applies the
    // off state to these lines too.
    if (!m_report.repeatNames()) {
        m_report.setRepeatNames(true);
        m_report.setRepeatNames(false);
    }
    m_begin->setText(begin);
    m_end->setText(end);
    showReport();
    m_tabs->setCurrentIndex(2);
    // With no athlete marked the tab is still opened, showing an empty report, and the reason is
    // given after that.
    if (athletes.empty()) {
        tellNothingToReport();
        return;
    }
    const int lines = int(m_report.lines.size());
    emit status({u"Die verslag is gelees: %1 lyne van %2 gemerkte atlete."_qs.arg(lines).arg(athletes.size()),
                 u"The report was read: %1 lines of %2 marked athletes."_qs.arg(lines).arg(athletes.size())});
}

// Returns nothing, so the void callers can send the message and leave in one return statement.
void HistoryPage::tellNoReportLines()
{
    emit status({u"Die verslag het geen lyne nie: merk atlete op die Atlete-blad en druk \"Lees\"."_qs,
                 u"The report has no lines: mark athletes on the Athletes tab and press \"Read\"."_qs});
}

// An athletes grid with just its heading row means an empty register; otherwise the message asks
// about marks. The result is false in both cases, so a caller could return it directly.
bool HistoryPage::tellNothingToReport()
{
    const QString file = QDir::toNativeSeparators(m_data.history().path());
    if (m_athletes->rows() <= 1)
        ui::inform(this, language(),
                   t(u"Die geskiedenisregister (%1) het nog geen atlete nie: daar is niks om te vertoon nie.",
                     u"The history register (%1) holds no athletes yet: there is nothing to display.")
                       .arg(file));
    else
        ui::inform(this, language(),
                   t(u"Geen atleet is op die Atlete-blad gemerk nie: die verslag het geen lyne nie.",
                     u"No athlete is marked on the Athletes tab: the report has no lines."));
    return false;
}

// Unhides the rows in the grid only; m_fields takes this over at the next readFields.
void HistoryPage::showAllFields()
{
    for (int r = 1; r <= 10; ++r)
        m_fieldList->setRowHiddenAt(r, false);
}

// The grid is read first so that positions just typed decide the order, and is then rewritten
// because the rows have moved.
void HistoryPage::sortFields()
{
    readFields();
    sortReportFields(m_fields, language());
    showFields();
    emit status({u"Die velde is volgens hul posisie gesorteer; die verslag druk die velde met \"Ja\"."_qs,
                 u"The fields were sorted by their position; the report prints the fields set to \"Yes\"."_qs});
}

void HistoryPage::reportItemOrder()
{
    if (m_lines->rows() <= 1)
        return tellNoReportLines();
    // The count below is taken from the grid after onLines has shown the sorted lines.
    onLines([this] { m_report.itemOrder(); });
    const int lines = m_lines->rows() - 1;
    emit status({u"Die %1 lyne van die verslag staan in item-orde."_qs.arg(lines),
                 u"The %1 lines of the report are in event order."_qs.arg(lines)});
}
void HistoryPage::reportDateOrder()
{
    if (m_lines->rows() <= 1)
        return tellNoReportLines();
    onLines([this] { m_report.dateOrder(); });
    const int lines = m_lines->rows() - 1;
    emit status({u"Die %1 lyne van die verslag staan in datum-orde."_qs.arg(lines),
                 u"The %1 lines of the report are in date order."_qs.arg(lines)});
}
void HistoryPage::applyDates()
{
    if (m_lines->rows() <= 1)
        return tellNoReportLines();
    // Taken before the filter runs, since showing the result resizes the grid: 20 lines of which
    // 14 remain give "14 of 20".
    const int before = m_lines->rows() - 1;
    onLines([this] { m_report.applyDates(m_begin->text(), m_end->text()); });
    const int lines = m_lines->rows() - 1;
    emit status({u"Die datums %1 tot %2 is toegepas: %3 van %4 lyne bly oor."_qs.arg(m_begin->text(), m_end->text())
                     .arg(lines)
                     .arg(before),
                 u"The dates %1 to %2 were applied: %3 of %4 lines are left."_qs.arg(m_begin->text(), m_end->text())
                     .arg(lines)
                     .arg(before)});
}

void HistoryPage::removeReportAthlete()
{
    // The row is read before the grid is rebuilt. Below 1 no line is selected, and row - 1 would
    // not be a valid index.
    const int row = m_lines->currentDataRow();
    if (m_lines->rows() <= 1)
        return tellNoReportLines();
    if (row < 1) {
        emit status({u"Kies eers 'n lyn van die atleet in die verslag: niks is geskrap nie."_qs,
                     u"Choose a line of the athlete in the report first: nothing was deleted."_qs});
        return;
    }
    const int before = m_lines->rows() - 1;
    onLines([&] { m_report.removeAthlete(row - 1); });
    // The number removed is the difference in rows: 20 lines before and 17 after give 3.
    const int gone = before - (m_lines->rows() - 1);
    emit status({u"Die atleet van lyn %1 is uit die verslag geskrap (%2 lyne)."_qs.arg(row).arg(gone),
                 u"The athlete of line %1 was deleted from the report (%2 lines)."_qs.arg(row).arg(gone)});
}

void HistoryPage::removeReportLine()
{
    const int row = m_lines->currentDataRow();
    if (m_lines->rows() <= 1)
        return tellNoReportLines();
    if (row < 1) {
        emit status({u"Kies eers 'n lyn in die verslag: niks is verwyder nie."_qs,
                     u"Choose a line in the report first: nothing was removed."_qs});
        return;
    }
    onLines([&] { m_report.removeLine(row - 1); });
    emit status(
        {u"Lyn %1 is uit die verslag verwyder."_qs.arg(row), u"Line %1 was removed from the report."_qs.arg(row)});
}

// Hides the first three rows of the field list when on and shows them again when off. The change
// reaches m_fields as the visible flag when readFields next runs, on sorting or printing.
void HistoryPage::separatePages(bool on)
{
    for (int r = 1; r <= 3; ++r)
        m_fieldList->setRowHiddenAt(r, on);
}

// Runs with an empty report as well: the flag is kept in m_report, and buildHistoryReport looks at
// it when lines are read later.
void HistoryPage::repeatNames(bool on)
{
    onLines([&] { m_report.setRepeatNames(on); });
}

void HistoryPage::printAthleteHistory()
{
    // Calling an empty std::function would throw, so a page made without a preview leaves here
    // quietly.
    ui::PreviewForm *preview = m_preview ? m_preview() : nullptr;
    if (!preview)
        return;
    // Lines and fields are both read back before the check for an empty report, so edits not yet
    // sorted or applied are printed too.
    readReport();
    readFields();
    if (m_report.lines.empty()) {
        tellNothingToReport();
        return;
    }
    // The namespace is spelled out because the plain name would find this member function. A false
    // result is reported as no field chosen, and the preview is then not shown.
    if (!utilities::printAthleteHistory(preview->printControl(), m_report.lines, m_fields, m_pages->isChecked(),
                                        language(), m_data.programFolder(), QDateTime::currentDateTime())) {
        ui::warn(this, language(),
                 t(u"Geen veld is gekies om te druk nie: stel \"Gebruik\" op \"Ja\" en druk \"Sorteer Velde\".",
                   u"No field is chosen to print: set \"Use\" to \"Yes\" and press \"Sort fields\"."));
        return;
    }
    preview->showPreview();
}

} // namespace dovrin::utilities
