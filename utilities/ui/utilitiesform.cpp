/*
 * Runs checks over the open meeting data, lists and repairs what they find, and hosts the other
 * utility pages as tabs around one shared data object. build() makes the test page and empty tabs,
 * buildPages() fills those tabs, retranslate() then sets the captions, and activate() opens the
 * data and passes it to the pages, so it needs the pages to exist. A test pass stores its results
 * per row; the listing, the total and a change of language read them from there, while a repair
 * goes by the marks in the grid and tests each repaired row again. Long work runs between
 * startPass() and endPass().
 */
#include "utilities/ui/utilitiesform.h"

#include "common/core/numbers.h"
#include "common/docs/render.h"
#include "common/ui/firstpaint.h"
#include "common/ui/boldtext.h"
#include "common/ui/formkeys.h"
#include "common/ui/panelkeys.h"
#include "common/ui/gridmarks.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/tabkeys.h"
#include "utilities/domain/ageadjust.h"
#include "utilities/domain/listingdoc.h"
#include "utilities/ui/helpform.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPrinter>
#include <QPrinterInfo>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace dovrin::utilities {

namespace {
// The columns of the check grid and of the age map.
constexpr int kCheckCol = 0, kCountCol = 1, kEffectCol = 2, kRepairCol = 3, kMarkCol = 4;
constexpr int kAgeFromCol = 0, kAgeToCol = 1;
constexpr int kCheckRows = 17;
// Row 0 holds the headings and rows 1 to 17 the checks, so the total stands in row 18 and the grid
// needs 19 rows.
constexpr int kTotalRow = 18;
// The two rows without steps stand on the Afrikaans grid only.
bool afrikaansOnly(int row) { return row == 16 || row == 17; }

/// A write that failed was rolled back whole: say what failed and that nothing changed.
void writeFailed(QWidget *parent, Language l, const db::Error &e)
{
    ui::warn(parent, l, ui::describe(e, l) + u"\n\n"_qs + tr(l, u"Niks is verander nie.", u"Nothing was changed."));
}

/// "3 inskrywings (AtlD37) en 1 poging (AtlD31)": the rows a repair deletes, by what they hold.
QString deletedRows(const std::vector<Deletion> &deleted, Language l)
{
    struct Noun {
        db::StoredName table;
        const char16_t *af[2], *en[2]; // one, several
    };
    // Maps a table to the word for what its rows hold. A table without an entry here is still
    // reported, with the general word for rows.
    static const Noun kNouns[] = {
        {db::table::AtlD20, {u"span", u"spanne"}, {u"team", u"teams"}},
        {db::table::AtlD30, {u"atleet", u"atlete"}, {u"athlete", u"athletes"}},
        {db::table::AtlD37, {u"inskrywing", u"inskrywings"}, {u"entry", u"entries"}},
        {db::table::AtlD31, {u"poging", u"pogings"}, {u"attempt", u"attempts"}},
        {db::table::AtlD40, {u"item", u"items"}, {u"event", u"events"}},
    };
    QStringList parts;
    for (const Deletion &d : deleted) {
        QString noun = tr(l, u"rye", u"rows");
        // The comparison ignores case, and the number picks the form: 1 row of AtlD30 gives
        // "athlete", and 0 or 4 rows give "athletes".
        for (const Noun &n : kNouns)
            if (d.table.compare(n.table, Qt::CaseInsensitive) == 0)
                noun = QString::fromUtf16(l == Language::Afrikaans ? n.af[d.rows == 1 ? 0 : 1]
                                                                   : n.en[d.rows == 1 ? 0 : 1]);
        parts << u"%1 %2 (%3)"_qs.arg(d.rows).arg(noun, d.table);
    }
    // The last part is taken off and joined with "and", the others with commas: three parts become
    // "2 teams (AtlD20), 5 athletes (AtlD30) and 9 entries (AtlD37)".
    if (parts.size() > 1) {
        const QString last = parts.takeLast();
        return parts.join(u", "_qs) + tr(l, u" en ", u" and ") + last;
    }
    // One part is returned as it is. For an empty list value(0) gives an empty string where an
    // index would be out of range.
    return parts.value(0);
}

/// What one repair did, named by its check: the rows it deleted or changed, or the items it added.
BiText repairDone(int check, const RepairReport &report, const EventTables &events)
{
    // The report is read in a fixed order: deletions first, then a plain count of changed rows if
    // nothing was added, and last the added items. A report with deletions therefore names those
    // alone. Both languages are built here because the status line can be shown again after a
    // switch.
    const auto &texts = DataTest::rowTexts(check);
    BiText out{QString::fromUtf16(texts.check[0]) + u": "_qs, QString::fromUtf16(texts.check[1]) + u": "_qs};
    if (!report.deleted.empty()) {
        out.af += deletedRows(report.deleted, Language::Afrikaans) + u" geskrap"_qs;
        out.en += deletedRows(report.deleted, Language::English) + u" deleted"_qs;
        return out;
    }
    if (report.added.empty()) {
        out.af += (report.rows == 1 ? u"1 ry verander"_qs : u"%1 rye verander"_qs.arg(report.rows));
        out.en += (report.rows == 1 ? u"1 row changed"_qs : u"%1 rows changed"_qs.arg(report.rows));
        return out;
    }
    QStringList af, en;
    for (const AddedItem &item : report.added) {
        // An item whose event has no text is still listed by its number, since value_or() supplies
        // an empty string.
        const QString number = QString::number(item.Nommer);
        af << number + u' ' + events.eventText((long long)item.TabVerw, false).value_or(QString());
        en << number + u' ' + events.eventText((long long)item.TabVerw, true).value_or(QString());
    }
    const bool one = report.added.size() == 1;
    // The single form has one place marker, for the list. The plural form takes the count first,
    // so the arg() that follows fills the next marker with the list: two items numbered 41 and 42
    // give "2 final events added (41 ..., 42 ...)".
    out.af += (one ? u"1 finale item bygevoeg (%1)"_qs : u"%1 finale items bygevoeg (%2)"_qs.arg(report.added.size()))
                  .arg(af.join(u", "_qs));
    out.en += (one ? u"1 final event added (%1)"_qs : u"%1 final events added (%2)"_qs.arg(report.added.size()))
                  .arg(en.join(u", "_qs));
    return out;
}

/// A frame that lies over the tests page's first `rows` rows while it is open, hidden until a command
/// shows it; gives the grid of its controls.
QGridLayout *overlayFrame(QGroupBox *&frame, const QString &name, QWidget *page, QGridLayout *pageGrid, int rows)
{
    // The caller's pointer is set through the reference, so the member is valid as soon as this
    // returns.
    frame = ui::named<QGroupBox>(name, page);
    // It paints its own background so nothing of the page shows through.
    frame->setAutoFillBackground(true);
    // The frame shares the cells of the page's own controls, starting at row 0 and spanning all
    // five columns. With 1 row it covers the check grid alone; with 4 it also covers the progress
    // area, the warning and the buttons.
    pageGrid->addWidget(frame, 0, 0, rows, 5);
    frame->setVisible(false);
    return new QGridLayout(frame);
}
} // namespace

// With AtOnce everything is built here, but the data is not opened. Otherwise the window first
// appears with the test page and named but empty tabs, and the pages and the data follow after the
// first paint.
UtilitiesForm::UtilitiesForm(const ui::ModuleStart &start, QWidget *parent, ui::Opening opening)
    : BilingualForm(start.language, parent), m_start(start)
{
    build();
    if (opening == ui::Opening::AtOnce) {
        buildPages();
        retranslate();
        return;
    }
    retranslate();
    // The tabs stay disabled until the real pages are in, so the user cannot work in an empty
    // place or start a test before the data is open.
    m_tabs->setEnabled(false);
    ui::afterFirstPaint(this, [this] {
        // The new pages have no captions yet and putting them in clears the tab texts, so
        // retranslate() must run a second time. activate() comes after both because it writes into
        // labels and pages that buildPages() makes.
        buildPages();
        retranslate();
        m_tabs->setEnabled(true);
        if (activate())
            return;
        // A failed opening must leave a problem in m_data, because it is read here without a test.
        // The program then ends with exit code 1.
        ui::showError(this, language(), *m_data.problem());
        QCoreApplication::exit(1);
    });
}

void UtilitiesForm::build()
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    m_owner = ui::named<QLabel>(u"lblOwner"_qs, this);
    ui::setBold({m_owner});
    top->addWidget(m_owner, 1);
    m_language = ui::named<QPushButton>(u"cmdAE"_qs, this);
    m_exit = ui::named<QPushButton>(u"cmdExit"_qs, this);
    top->addWidget(m_language);
    top->addWidget(m_exit);
    layout->addLayout(top);

    m_tabs = ui::named<QTabWidget>(u"tabNuts"_qs, this);
    auto *testPage = new QWidget;
    buildTestPage(testPage);
    m_tabs->addTab(testPage, QString());
    // The other pages' places, their tabs named from the first frame (buildPages puts them in).
    for (int i = 1; i < 6; ++i)
        m_tabs->addTab(new QWidget, QString());
    layout->addWidget(m_tabs, 1);

    m_meet = ui::named<QLabel>(u"lblMeet"_qs, this);
    m_status = ui::named<QLabel>(u"lblStatus"_qs, this);
    ui::makeStatusLine(m_status);
    m_status->setWordWrap(true);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_meet, 1);
    bottom->addWidget(m_status, 2);
    layout->addLayout(bottom);
    connect(m_language, &QPushButton::clicked, this, [this] { switchLanguage(); });
    connect(m_exit, &QPushButton::clicked, this, [this] { requestEnd(); });
    resize(900, 640);
}

// Must run once, after build(), and be followed by retranslate(), because the tabs go in without
// text. retranslate() takes a set m_officials as the sign that all these pages exist.
void UtilitiesForm::buildPages()
{
    // Removing a tab does not delete its widget, so the empty one is fetched beforehand and
    // deleted by hand. The page goes in at the same index, which keeps the tab order that the
    // captions in retranslate() rely on.
    const auto place = [this](int index, QWidget *page) {
        QWidget *empty = m_tabs->widget(index);
        m_tabs->removeTab(index);
        m_tabs->insertTab(index, page, QString());
        delete empty;
    };
    // The pages get a function and not a value, so they read the form's current language at each
    // call and follow a switch without being told the new one.
    const auto lang = [this] { return language(); };
    // The preview is passed as a function too, so the window is not created until a page first
    // asks for it.
    m_officials = new OfficialsPage(m_data, lang, [this] { return preview(); });
    m_history = new HistoryPage(m_data, lang, [this] { return preview(); });
    place(1, m_officials);
    m_teamSelect = new TeamSelectPage(lang);
    place(2, m_teamSelect);
    place(3, m_history);
    m_combineTabs = new QTabWidget;
    m_combineTabs->setObjectName(u"tabKombi"_qs);
    m_combine = new CombinePage(m_data, lang);
    m_combineTabs->addTab(m_combine, QString());
    m_split = new SplitPage(m_data, lang, m_start.programFolder);
    m_combineTabs->addTab(m_split, QString());
    place(4, m_combineTabs);
    // Einde and closing ask for the edits of both pages that keep work.
    m_unsaved = new ui::UnsavedWork(this, lang);
    // Edits count as unsaved if the officials, the history, the event choice or the team mail
    // panel holds any. changeEvent() asks the same question before it opens the data anew.
    m_unsaved->setDirtyCheck([this] {
        return m_officials->unsaved().isDirty() || m_history->unsaved().isDirty() || m_teamSelect->unsaved().isDirty()
            || m_teamSelect->mailPanel()->unsaved().isDirty();
    });
    m_unsaved->setSave([this] {
        // saveEventChoice() returns nothing, so it stands apart from the chain below, whose result
        // tells whether the saving succeeded.
        if (m_teamSelect->unsaved().isDirty())
            m_teamSelect->saveEventChoice();
        // A page without edits counts as saved. The chain stops at the first save that fails: if
        // the officials cannot be stored, neither the history nor the team contacts are tried and
        // the result is false.
        return (!m_officials->unsaved().isDirty() || m_officials->saveOfficials())
            && (!m_history->unsaved().isDirty() || m_history->saveHistoryAthlete())
            && (!m_teamSelect->mailPanel()->unsaved().isDirty() || m_teamSelect->mailPanel()->onSaveTeamContacts());
    });
    setUnsavedWork(m_unsaved);
    // Comes after the Combine page, because the transfer page is given a pointer to it.
    m_transfer = new TransferPage(m_combine, m_start.programFolder, lang);
    // The label belongs to the transfer page. The form keeps a second pointer to it and writes the
    // path of the tested data there in activate() and retranslate().
    m_data_ = m_transfer->dataLabel();
    place(5, m_transfer);
    connect(m_history, &HistoryPage::status, this, &UtilitiesForm::showStatus);
    connect(m_teamSelect, &TeamSelectPage::status, this, &UtilitiesForm::showStatus);
}

// Lays out the page in four grid rows: the checks, the progress area, the warning and the buttons.
// The two overlay frames come last and are placed over those rows by number, so moving a row means
// changing the spans given to overlayFrame().
void UtilitiesForm::buildTestPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    m_checks = ui::named<ui::Grid>(u"flxFout"_qs, page);
    m_checks->setCols(kMarkCol + 1);
    m_checks->setRows(kTotalRow + 1);
    // A question mark stands for a check that has not run yet, which differs from a count of 0.
    for (int row = 1; row <= kCheckRows; ++row) {
        m_checks->setTextMatrix(row, kCountCol, u"?"_qs);
        const auto &texts = DataTest::rowTexts(row);
        // The first marks depend on the language the program started in. retranslate() leaves this
        // column alone, so a switch of language keeps the marks the user has set.
        m_checks->setTextMatrix(row, kMarkCol,
                                (m_start.language == Language::Afrikaans ? texts.markAf : texts.markEn) ? u"x"_qs
                                                                                                        : QString());
        m_checks->setCellAlignment(row, kCountCol, Qt::AlignCenter);
        m_checks->setCellAlignment(row, kMarkCol, Qt::AlignCenter);
    }
    m_checks->setTextMatrix(kTotalRow, kCountCol, u"?"_qs);
    m_checks->setCellAlignment(kTotalRow, kCountCol, Qt::AlignCenter);
    m_checks->setCellAlignment(kTotalRow, kCheckCol, Qt::AlignRight | Qt::AlignVCenter);
    m_checks->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_checks->setSelectionMode(QAbstractItemView::SingleSelection);
    // The widths are scaled in whole numbers below: 4200 becomes 373 pixels and 735 becomes 65,
    // the fractions being dropped.
    const int widths[] = {4200, 700, 1700, 2040, 735};
    for (int c = 0; c < 5; ++c)
        m_checks->setColWidth(c, widths[c] * 128 / 1440);
    m_checks->horizontalHeader()->setStretchLastSection(false);
    // The table's signal counts from the first data row as 0, while toggleMark() counts the
    // heading as row 0, hence the 1 added.
    connect(m_checks, &QTableWidget::cellClicked, this, [this](int r, int c) { toggleMark(r + 1, c); });
    // The shortcut works only while the grid itself has the focus, so Space still presses a button
    // that has it. currentDataRow() already counts in the grid's own way and needs no correction.
    auto *space = new QShortcut(QKeySequence(Qt::Key_Space), m_checks, nullptr, nullptr, Qt::WidgetShortcut);
    connect(space, &QShortcut::activated, this, [this] { toggleMark(m_checks->currentDataRow(), kMarkCol); });
    grid->addWidget(m_checks, 0, 0, 1, 5);

    // The progress of a pass stands in a status area under the grid.
    auto *status = new QHBoxLayout;
    m_action = ui::named<QLabel>(u"lblAksie"_qs, page);
    ui::setBold({m_action});
    m_barTotal = ui::named<QProgressBar>(u"pbarTot"_qs, page);
    m_barCheck = ui::named<QProgressBar>(u"pbarFout"_qs, page);
    status->addWidget(m_action, 2);
    status->addWidget(m_barTotal, 1);
    status->addWidget(m_barCheck, 1);
    grid->addLayout(status, 1, 0, 1, 5);
    // Hidden until startPass() shows them; endPass() hides them again.
    for (QWidget *w :
         {static_cast<QWidget *>(m_action), static_cast<QWidget *>(m_barTotal), static_cast<QWidget *>(m_barCheck)})
        w->setVisible(false);

    m_warning = ui::named<QLabel>(u"lblInfo2_0"_qs, page);
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(u"color: red"_qs);
    m_warning->setVisible(false);
    grid->addWidget(m_warning, 2, 0, 1, 5);

    // Places one button in row 3 and connects it to a slot of the form. The object names are given
    // as plain characters and must be Latin-1.
    const auto button = [&](const char *name, int col, void (UtilitiesForm::*slot)()) {
        auto *b = new QPushButton(page);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        grid->addWidget(b, 3, col);
        return b;
    };
    m_test = button("cmdToets", 0, &UtilitiesForm::runDataTests);
    m_show = button("cmdWys", 1, &UtilitiesForm::showTestErrors);
    m_repair = button("cmdHerstel", 2, &UtilitiesForm::repairMarkedErrors);
    m_results_ = button("cmdUitslae", 3, &UtilitiesForm::onRemoveAllResults);
    m_ages = button("cmdVerhoog", 4, &UtilitiesForm::showAgeAdjustment);
    // Nothing has been tested yet, so there is nothing to show or repair. runDataTests() enables
    // both once it has found errors.
    m_show->setEnabled(false);
    m_repair->setEnabled(false);

    // This frame covers the check grid alone, so the buttons below it stay visible and usable
    // while the errors are listed.
    auto *dl = overlayFrame(m_details, u"fraWys"_qs, page, grid, 1);
    m_errorTypeCaption = new QLabel(m_details);
    m_errorType = ui::named<QLabel>(u"lblFout"_qs, m_details);
    m_countCaption = new QLabel(m_details);
    m_count = new QLabel(u"0"_qs, m_details);
    m_count->setObjectName(u"lblAantal"_qs);
    dl->addWidget(m_errorTypeCaption, 0, 0);
    dl->addWidget(m_errorType, 0, 1, 1, 3);
    dl->addWidget(m_countCaption, 1, 0);
    dl->addWidget(m_count, 1, 1, 1, 3);
    m_detailGrid = ui::named<ui::Grid>(u"flxWys"_qs, m_details);
    dl->addWidget(m_detailGrid, 2, 0, 1, 4);
    m_detailsCancel = ui::named<QPushButton>(u"cmdWysKans"_qs, m_details);
    m_print = ui::named<QPushButton>(u"Command3"_qs, m_details);
    dl->addWidget(m_print, 3, 2);
    dl->addWidget(m_detailsCancel, 3, 3);
    connect(m_detailsCancel, &QPushButton::clicked, m_details, &QWidget::hide);
    // The grid is the one control behind this frame, so it is the one named as covered.
    ui::holdKeys(m_details, {.cancel = m_detailsCancel, .covered = {m_checks}});
    connect(m_print, &QPushButton::clicked, this, &UtilitiesForm::printDetails);

    auto *al = overlayFrame(m_ageFrame, u"fraOud"_qs, page, grid, 4);
    m_ageMap = ui::named<ui::Grid>(u"flxOm"_qs, m_ageFrame);
    m_ageMap->setCols(2);
    m_ageMap->setColumnEditable(kAgeFromCol, true);
    m_ageMap->setColumnEditable(kAgeToCol, true);
    // The map is filled once, here. What the user types into it stays when the frame is closed and
    // opened again.
    for (const AgeMapRow &r : defaultAgeMap())
        m_ageMap->addRow({r.from, r.to});
    m_ageMap->setMaximumWidth(220);
    al->addWidget(m_ageMap, 0, 0, 9, 1);
    // The labels count from 1 to match the texts in retranslate(); the object name ending in 0
    // belongs to the page's own warning. Label i stands in grid row i - 1, which leaves rows 7 and
    // 8 for the bar and the buttons.
    for (int i = 1; i <= 7; ++i) {
        m_ageInfo[size_t(i)] = new QLabel(m_ageFrame);
        m_ageInfo[size_t(i)]->setObjectName(u"lblInfo2_"_qs + QString::number(i));
        m_ageInfo[size_t(i)]->setWordWrap(true);
        al->addWidget(m_ageInfo[size_t(i)], i - 1, 1, 1, 2);
    }
    // The first text warns that the change cannot be undone, so it gets the same red as the page's
    // warning.
    m_ageInfo[1]->setStyleSheet(u"color: red"_qs);
    m_ageBar = ui::named<QProgressBar>(u"pBarOp"_qs, m_ageFrame);
    m_ageBar->setVisible(false);
    al->addWidget(m_ageBar, 7, 1, 1, 2);
    m_ageGo = ui::named<QPushButton>(u"cmdOudOp"_qs, m_ageFrame);
    m_ageCancel = ui::named<QPushButton>(u"Command4"_qs, m_ageFrame);
    al->addWidget(m_ageGo, 8, 1);
    al->addWidget(m_ageCancel, 8, 2);
    connect(m_ageGo, &QPushButton::clicked, this, &UtilitiesForm::applyAgeAdjustment);
    connect(m_ageCancel, &QPushButton::clicked, m_ageFrame, &QWidget::hide);
    // It stands over the checks and their buttons: Space or Herstel must not reach them unseen.
    ui::holdKeys(m_ageFrame,
                 {.cancel = m_ageCancel, .covered = {m_checks, m_test, m_show, m_repair, m_results_, m_ages}});
}

// Can be called at any time after build(), also before the other pages exist and before data is
// open. It sets captions and writes stored results again in the new language, without running a
// check or changing a mark.
void UtilitiesForm::retranslate()
{
    const Language l = language();
    setWindowTitle(t(u"Dovrin Sport - Nutsfunksies", u"Dovrin Sport - Utilities"));
    m_owner->setText(m_start.owner);
    m_language->setText(t(u"E&ngels", u"A&frikaans"));
    m_language->setToolTip(t(u"Verander na Engels", u"Change to Afrikaans"));
    m_exit->setText(t(u"&Einde", u"E&xit"));
    m_exit->setToolTip(t(u"Sluit af", u"Close"));
    const char16_t *tabs[6][2] = {{u"Toetse", u"Test"},          {u"Beamptes", u"Officials"},
                                  {u"Spankies", u"Team Select"}, {u"Geskiedenis", u"History"},
                                  {u"Kombinasies", u"Combine"},  {u"Oordrag", u"Data"}};
    for (int i = 0; i < 6; ++i)
        m_tabs->setTabText(i, t(tabs[i][0], tabs[i][1]));
    // On a deferred opening the first call comes before buildPages(), when none of these pointers
    // is set.
    if (m_officials) {
        m_officials->retranslate();
        m_history->retranslate();
        m_teamSelect->retranslate();
        m_combineTabs->setTabText(0, t(u"Kombineer", u"Combine"));
        m_combineTabs->setTabText(1, t(u"Verdeel", u"Split"));
        m_combine->retranslate();
        m_split->retranslate();
        m_transfer->retranslate();
        if (m_data.isOpen())
            m_data_->setText(t(u"Data getoets: ", u"Data tested: ") + m_data.activeDataPath());
    }
    // The last message is kept in both languages, so it can be shown again in the new one.
    ui::showStatus(m_status, m_statusText.in(l));

    m_checks->setHeadings({t(u"Tipe Fout", u"Type of Error"), t(u"Foute", u"Errors"), t(u"Effek", u"Effect"),
                           t(u"Herstel metode", u"Repair option"), t(u"Herstel", u"Repair")});
    m_checks->setAccessibleName(t(u"Toetse", u"Tests"));
    const int idx = l == Language::Afrikaans ? 0 : 1;
    for (int row = 1; row <= kCheckRows; ++row) {
        const auto &texts = DataTest::rowTexts(row);
        m_checks->setTextMatrix(row, kCheckCol, QString::fromUtf16(texts.check[idx]));
        m_checks->setTextMatrix(row, kEffectCol, QString::fromUtf16(texts.effect[idx]));
        m_checks->setTextMatrix(row, kRepairCol, QString::fromUtf16(texts.repair[idx]));
        // Hiding keeps the row numbers as they are, so row n is the same check in both languages.
        m_checks->setRowHiddenAt(row, afrikaansOnly(row) && l == Language::English);
        // Rows that have not been tested keep their question mark. The bound comes first because
        // the grid has rows beyond the checks that store a result.
        if (row <= DataTest::kChecks && m_results[size_t(row)])
            m_checks->setTextMatrix(row, kCountCol, m_results[size_t(row)]->text(l));
    }
    m_checks->setTextMatrix(kTotalRow, kCheckCol, t(u"Totale aantal foute ", u"Total number of errors"));

    m_test->setText(t(u"&Toets", u"&Test"));
    m_show->setText(t(u"&Wys", u"S&how"));
    m_repair->setText(t(u"&Herstel", u"&Repair"));
    m_results_->setText(t(u"&Verwyder alle uitslae", u"Remove &all current results"));
    m_results_->setToolTip(
        t(u"Alle uitslae reeds toegevoer word verwyder", u"All results will be removed and cannot be recovered"));
    m_ages->setText(t(u"Verhoog &ouderdomme", u"&Increase Ages"));
    m_ages->setToolTip(t(u"Tel 1 jaar by elke ouderdom", u"Add 1 to all ages. This is not reversible."));
    m_warning->setText(t(
        u"Hierdie aksie kan nie weer omgekeer word nie. Maak seker dat 'n rugsteun gemaak is indien die data later weer herwin moet word.",
        u"This action can not be reversed. Make a backup to ensure that the original data can be recovered."));

    m_details->setTitle(t(u" Foute opgespoor ", u" Errors found "));
    m_errorTypeCaption->setText(t(u"Tipe fout:", u"Error Type:"));
    m_countCaption->setText(t(u"Aantal:", u"Number:"));
    m_detailsCancel->setText(t(u"&Kanselleer", u"&Cancel"));
    m_print->setText(t(u"&Druk data", u"&Print data"));
    m_detailGrid->setAccessibleName(t(u"Foute", u"Errors"));

    m_ageFrame->setTitle(t(u" Ouderdom aanpassings ", u" Age Adjustment "));
    m_ageMap->setHeadings({t(u"Van", u"From"), t(u"Na", u"To")});
    m_ageMap->setAccessibleName(t(u"Ouderdomme", u"Ages"));
    // Entry 0 is empty so that the index of a text equals the index of its label.
    const char16_t *info[8][2] = {
        {nullptr, nullptr},
        {u"Hierdie aksie kan nie weer omgekeer word nie. Maak eers 'n rugsteun om die data te kan herwin.",
         u"This action can not be reversed. Ensure that a backup is available for recovery."},
        {u"Waar moontlik word items aangepas maar dit moet nagegaan word. Alle uitslae word ook verwyder. Indien 'n aanpassing nie gemaak kan word nie word die item geskraap.",
         u"An attempt is made to select the corresponding events in the new age. If an event is not known the entry is deleted. You must check the converted data for correct events."},
        {u"Om slegs een ouderdom te verander, maak Van en Na dieselfde vir al die ander ouderdomme.",
         u"To change one age group only, make From and To the same for all other age groups."},
        {u"Dubbel aanpassings kan ook gemaak word soos Van 17 Na 19.",
         u"Double shifts can be done such as From 17 To 19."},
        {u"Om die atlete van 'n spesifieke ouderdom te skraap, maak die Na = 0.",
         u"To delete a group of athletes, use a To value of 0."},
        {u"LW Hierdie aksie word toegepas op alle atlete van alle spanne. Om enkel atlete aan te pas, gebruik die Spanne/Atlete program.",
         u"NB This action will be applied to all athletes in all teams. For selective changes use the Team/Athletes program."},
        {u"Indien 'n ouderdom nie bestaan nie, kan daar enige syfer vir Na gebruik word.",
         u"If an age is not present in the data, the To value is not used."},
    };
    for (int i = 1; i <= 7; ++i)
        m_ageInfo[size_t(i)]->setText(t(info[i][0], info[i][1]));
    m_ageGo->setText(t(u"&Gaan Voort", u"C&ontinue"));
    m_ageGo->setToolTip(t(u"Pas ouderdomme aan soos gemerk", u"Continue"));
    m_ageCancel->setText(t(u"Kanse&lleer", u"Ca&ncel"));
    m_ageCancel->setToolTip(t(u"Kanselleer sonder aanpassing", u"Cancel"));

    // The tabs' keys last, once every caption of their pages is set.
    // Every tab is reached by Ctrl (Alt for an inner tab bar) and its position, a tab with a free letter by it too.
    const QString top = ui::mnemonicOf(m_language->text()) + ui::mnemonicOf(m_exit->text());
    const QString outer = ui::giveTabLetters(m_tabs, top);
    ui::switchTabsByKeys(m_tabs);
    ui::showTabKeys(m_tabs);
    for (int i = 0; i < m_tabs->count(); ++i) {
        QWidget *page = m_tabs->widget(i);
        // findChildren() returns descendants but not the page itself. The Combine tab is itself a
        // tab widget, so it is added by hand or its inner tabs would get no keys.
        QList<QTabWidget *> inner = page->findChildren<QTabWidget *>();
        if (auto *tabs = qobject_cast<QTabWidget *>(page))
            inner.prepend(tabs);
        for (QTabWidget *tabs : inner) {
            // Inner tabs must avoid the top buttons' letters, those given to the outer tabs and
            // those already used on their own page.
            ui::giveTabLetters(tabs, top + outer + ui::mnemonicLetters(page));
            ui::reachTabsByNumber(tabs, Qt::AltModifier);
            ui::showTabKeys(tabs);
        }
    }
}

// Created on first use and then shared by the pages that print. The form is its parent and deletes
// it.
ui::PreviewForm *UtilitiesForm::preview()
{
    if (!m_preview)
        m_preview = new ui::PreviewForm(
            ui::PreviewProgram::ZAV6, [this] { return language(); }, this);
    return m_preview;
}

// Opens the data and refreshes the pages from it, at the start and again after a return from the
// preview or help window. It returns false if the data could not be opened, leaving the pages
// disabled and the meeting labels empty. buildPages() must have run.
bool UtilitiesForm::activate()
{
    m_owner->setText(m_start.owner);
    // The pages stay where the user left them: a return from the preview lands on the page printed from.
    const bool ok = m_data.activate(m_start.programFolder);
    // Done on both outcomes, so pages disabled by a failed opening come back when a later one
    // succeeds.
    setPagesEnabled(ok);
    if (ok) {
        m_officials->activate();
        m_history->activate();
        m_meet->setText(m_data.settings().caption());
        m_teamSelect->activate(m_data);
        m_combine->activate();
        m_split->activate();
        m_data_->setText(t(u"Data getoets: ", u"Data tested: ") + m_data.activeDataPath());
    } else {
        m_meet->clear();
        m_data_->clear();
    }
    // Show and Repair stay off after each opening until a new test pass finds errors in the data
    // now open.
    m_show->setEnabled(false);
    m_repair->setEnabled(false);
    return ok;
}

// Both languages are stored before one is shown, so retranslate() can repeat the message after a
// switch.
void UtilitiesForm::showStatus(const BiText &done)
{
    m_statusText = done;
    ui::showStatus(m_status, done.in(language()), ui::Announce::Again);
}

QString UtilitiesForm::statusText() const { return m_status->text(); }

// Opens the data anew when the user comes back from the preview or help window. Losing activation
// only notes which window took over; the work is done when the form becomes active again.
void UtilitiesForm::changeEvent(QEvent *event)
{
    ui::BilingualForm::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    if (!isActiveWindow()) {
        // Only a return from the program's own preview or help window opens the data anew; a
        // message box, or another application, does not.
        QWidget *now = QApplication::activeWindow();
        // With another application in front activeWindow() is null, both casts give null, and the
        // flag becomes false.
        m_returning = qobject_cast<ui::PreviewForm *>(now) || qobject_cast<HelpForm *>(now);
        return;
    }
    if (!m_returning)
        return;
    // Cleared before the test for edits, so one visit to the preview leads to one attempt at most.
    // Without m_unsaved the pages are not built yet, and activate() could not run.
    m_returning = false;
    // Edits not yet stored are kept: the data is opened anew at the next return without them.
    if (!m_unsaved || m_unsaved->isDirty())
        return;
    // The opening waits until the event has been handled, so files are not read and pages not
    // refilled in the middle of a window change.
    QTimer::singleShot(0, this, [this] { activate(); });
}

// Disables the contents of the tabs but not the tab bar, so the user can still switch between
// pages when no data is open.
void UtilitiesForm::setPagesEnabled(bool on)
{
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setEnabled(on);
}

// Clicks in other columns do nothing, and the limit of 17 keeps a mark out of the total row.
void UtilitiesForm::toggleMark(int row, int col)
{
    if (col == kMarkCol && row <= kCheckRows)
        ui::toggleMark(m_checks, row, kMarkCol);
}

// The maximum is kept at 1 or more, because a Qt progress bar with a range of 0 to 0 shows a busy
// animation. The value is held within it: progress(7, 5) shows 5 of 5, and progress(5, 0) shows 1
// of 1.
void UtilitiesForm::progress(int done, int total)
{
    m_barCheck->setMaximum(std::max(total, 1));
    m_barCheck->setValue(std::min(done, std::max(total, 1)));
}

// Must be paired with one endPass() on each way out, because Qt stacks override cursors and a
// missed restore would leave the wait cursor standing. Show and Repair go off here and endPass()
// does not switch them on again.
void UtilitiesForm::startPass(int rows)
{
    m_show->setEnabled(false);
    m_repair->setEnabled(false);
    m_barTotal->setRange(0, rows);
    m_barTotal->setValue(0);
    m_barCheck->setRange(0, 1);
    for (QWidget *w :
         {static_cast<QWidget *>(m_action), static_cast<QWidget *>(m_barTotal), static_cast<QWidget *>(m_barCheck)})
        w->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void UtilitiesForm::endPass()
{
    QApplication::restoreOverrideCursor();
    for (QWidget *w :
         {static_cast<QWidget *>(m_action), static_cast<QWidget *>(m_barTotal), static_cast<QWidget *>(m_barCheck)})
        w->setVisible(false);
}

// Stores the result before showing it, so that the total, the listing and a change of language
// work from the same value.
void UtilitiesForm::showResult(int row, const CheckResult &r)
{
    m_results[size_t(row)] = r;
    m_checks->setTextMatrix(row, kCountCol, r.text(language()));
    // A check that found nothing loses its mark, so a repair passes it by. A check that failed to
    // run keeps it, because its total of 0 does not mean there are no errors.
    if (r.total() == 0 && r.kind != CheckResult::Kind::Failed)
        m_checks->setTextMatrix(row, kMarkCol, QString());
}

// Adds up the stored results and skips checks that have not run. It is called after each check, so
// the total grows during the pass.
void UtilitiesForm::writeTotal()
{
    int total = 0;
    for (const auto &r : m_results)
        if (r)
            total += r->total();
    m_total = total;
    m_checks->setTextMatrix(kTotalRow, kCountCol, QString::number(total));
}

void UtilitiesForm::runDataTests()
{
    if (!m_data.isOpen())
        return;
    // The range is the number of rows the user sees: 17 in Afrikaans and 15 in English, where rows
    // 16 and 17 are hidden.
    startPass(language() == Language::Afrikaans ? 17 : 15);
    DataTest test(m_data.meeting(), m_data.events());
    for (int n = 1; n <= DataTest::kChecks; ++n) {
        m_checks->setCurrentDataRow(n, kCheckCol);
        m_barTotal->setValue(n);
        m_action->setText(m_checks->textMatrix(n, kCheckCol));
        // The loop does not return to the event loop, so the label is painted at once and the name
        // of the check shows while it runs.
        m_action->repaint();
        showResult(n, test.test(n, [this](int d, int t) { progress(d, t); }));
        writeTotal();
    }
    endPass();
    // The total has been written inside the loop, so it holds a value by now.
    m_show->setEnabled(*m_total > 0);
    m_repair->setEnabled(*m_total > 0);
    // The results stand in the grid only: the status line says the test is done and what it found.
    const QString file = QDir::toNativeSeparators(m_data.activeDataPath());
    showStatus({u"Toets van %1 voltooi: %2 foute altesaam."_qs.arg(file).arg(*m_total),
                u"Test of %1 finished: %2 errors in all."_qs.arg(file).arg(*m_total)});
}

void UtilitiesForm::showTestErrors()
{
    const int r = m_checks->currentDataRow();
    if (r < 1)
        return;
    // The row can lie beyond the stored results, as the total row may, so the bound is tested
    // before the index. A result that is not a count, such as a failed check, has no errors to
    // list.
    const bool found = r < int(m_results.size()) && m_results[size_t(r)]
        && m_results[size_t(r)]->kind == CheckResult::Kind::Count && m_results[size_t(r)]->count > 0;
    // The record set check is the exception: its listing opens even with no errors counted or
    // before a test has run.
    if (!found && r != DataTest::kRecordSets)
        return;
    m_errorType->setText(m_checks->textMatrix(r, kCheckCol));
    m_count->setText(m_checks->textMatrix(r, kCountCol));
    m_detailGrid->clearRows();
    // Emptied first, so a check without a listing shows an empty grid and not the rows of the one
    // before. printDetails() prints from this member.
    m_listing = {};
    if (r <= DataTest::kRepairable && m_data.isOpen()) {
        try {
            // The rows are read from the data now, not taken from the test pass, so they can
            // differ from the count shown if the data has changed since.
            m_listing = DataTest(m_data.meeting(), m_data.events()).list(r, language());
        } catch (const db::Error &e) {
            ui::showError(this, language(), e);
            return;
        }
    }
    m_detailGrid->setCols(int(m_listing.headings.size()));
    m_detailGrid->setHeadings(m_listing.headings);
    // Widths are scaled in whole numbers: 1500 becomes 100 pixels.
    for (int c = 0; c < int(m_listing.widths.size()); ++c)
        m_detailGrid->setColWidth(c, m_listing.widths[size_t(c)] * 96 / 1440);
    // Painting is held back while the rows go in, so a long listing is drawn once and not row by
    // row.
    m_detailGrid->setUpdatesEnabled(false);
    for (const QStringList &row : m_listing.rows)
        m_detailGrid->addRow(row);
    m_detailGrid->setUpdatesEnabled(true);
    m_details->setVisible(true);
    // The frame lies in the same cell as the check grid and must be brought to the front to cover
    // it.
    m_details->raise();
}

// Works through the marked checks in order. Each one is agreed to if it deletes rows, repaired,
// and tested again. An error in one repair is noted and the next one still runs, and the messages
// are gathered until the pass has ended.
void UtilitiesForm::repairMarkedErrors()
{
    if (!m_data.isOpen())
        return;
    startPass(15);
    DataTest test(m_data.meeting(), m_data.events());
    QStringList failed, notRepaired;
    QStringList doneAf, doneEn; // what each repair did, for the status line
    for (int n = 1; n <= DataTest::kRepairable; ++n) {
        const bool marked = !m_checks->textMatrix(n, kMarkCol).isEmpty();
        // The first 12 checks move the bar whether marked or not; the later ones do so when
        // marked. An unmarked check then goes no further than the test below.
        if (n <= 12 || marked) {
            m_checks->setCurrentDataRow(n, kCheckCol);
            m_barTotal->setValue(n);
            m_action->setText(m_checks->textMatrix(n, kCheckCol));
            m_action->repaint();
        }
        if (!marked)
            continue;
        try {
            // Inside the try block because finding out what would be deleted reads the data too. A
            // refused repair leaves the loop step here, so its mark stays, the row is not tested
            // again, and the status line names it as not repaired.
            if (!deletionAgreed(test, n)) {
                const auto &texts = DataTest::rowTexts(n);
                doneAf << QString::fromUtf16(texts.check[0]) + u": nie herstel nie"_qs;
                doneEn << QString::fromUtf16(texts.check[1]) + u": not repaired"_qs;
                continue;
            }
            const RepairReport report = test.repair(n, [this](int d, int t) { progress(d, t); });
            notRepaired += report.notRepaired;
            const BiText done = repairDone(n, report, m_data.events());
            doneAf << done.af;
            doneEn << done.en;
            // Reached after a repair that threw no error. After a failure the mark stays, unless
            // the new test finds nothing wrong.
            m_checks->setTextMatrix(n, kMarkCol, QString());
        } catch (const db::Error &) {
            failed << m_checks->textMatrix(n, kCheckCol);
        }
        // What the repair left, not what it meant to do.
        showResult(n, test.test(n));
    }
    // The total now mixes the rows just tested again with older results for the rest. Show and
    // Repair stay disabled, so a further repair needs a new test pass first.
    writeTotal();
    endPass();
    const QString file = QDir::toNativeSeparators(m_data.activeDataPath());
    if (doneAf.isEmpty())
        showStatus({u"Herstel: geen toets is gemerk nie."_qs, u"Repair: no check is marked."_qs});
    else
        showStatus({u"Herstel in %1: "_qs.arg(file) + doneAf.join(u"; "_qs) + u'.',
                    u"Repaired in %1: "_qs.arg(file) + doneEn.join(u"; "_qs) + u'.'});
    // The messages from here on come after endPass(), so the wait cursor is gone when they open.
    // This one is given when the format check is still marked and its stored result says the
    // format is old.
    if (!m_checks->textMatrix(DataTest::kFormat, kMarkCol).isEmpty() && m_results[DataTest::kFormat]
        && m_results[DataTest::kFormat]->kind == CheckResult::Kind::Old)
        ui::inform(this, language(),
                   t(u"Die data is van die ou formaat. Omskakel dit in die hoofprogram met \"Aktiveer\".",
                     u"The data is of the old format. Convert it in the main program with \"Activate\"."));
    if (!notRepaired.isEmpty())
        ui::warnAbout(this, language(),
                      t(u"Geen vrye nommer onder 1000 in die span nie; nie herstel nie:",
                        u"No free number below 1000 in the team; not repaired:"),
                      notRepaired);
    if (!failed.isEmpty())
        ui::warnAbout(this, language(),
                      t(u"Hierdie herstelwerk het misluk en niks daarvan is gestoor nie (",
                        u"These repairs failed and nothing of them was stored (")
                          + m_data.activeDataPath() + u"):"_qs,
                      failed);
}

// Asks before a repair deletes rows and returns whether it may go on. A repair that deletes
// nothing is agreed to without a question. It must be called during a pass, because it lifts the
// pass's wait cursor and puts it back.
bool UtilitiesForm::deletionAgreed(const DataTest &test, int check)
{
    const std::vector<Deletion> deleted = test.deletions(check);
    if (deleted.empty())
        return true;
    const Language l = language();
    QStringList rows;
    // Each row to be deleted becomes one line of its filled cells, trimmed and joined: "12", a
    // blank cell and " A " give "12, A".
    for (const QStringList &cells : test.list(check, l).rows) {
        QStringList shown;
        for (const QString &cell : cells)
            if (!cell.trimmed().isEmpty())
                shown << cell.trimmed();
        rows << shown.join(u", "_qs);
    }
    const QString file = QDir::toNativeSeparators(m_data.activeDataPath());
    const QString lead = m_checks->textMatrix(check, kCheckCol) + u": "_qs
        + t(u"die herstel skrap %1 uit %2:", u"the repair deletes %1 from %2:").arg(deletedRows(deleted, l), file);
    // The wait cursor of the pass does not stand over a question.
    QApplication::restoreOverrideCursor();
    const bool yes =
        ui::askYesNoAbout(this, l, lead, rows, t(u"Moet dit geskrap word?", u"Should they be deleted?"), false);
    // Puts back the cursor taken off above, so the restore in endPass() still has its match.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return yes;
}

// Removes the results after one question, with the red warning visible while it stands. Each way
// out after that hides the warning again.
void UtilitiesForm::onRemoveAllResults()
{
    if (!m_data.isOpen())
        return;
    m_warning->setVisible(true);
    if (ui::askYesNo(this, language(),
                     t(u"Maak seker van rugsteun! Moet die uitslae verwyder word?",
                       u"Ensure that a backup was made! Should the results be removed?"),
                     {}, false)) {
        startPass(1);
        int rows = 0;
        try {
            rows = removeAllResults(m_data.meeting(), [this](int d, int t) { progress(d, t); });
        } catch (const db::Error &e) {
            // The pass ends before the error is shown, so the message does not stand under a wait
            // cursor with the bars still visible.
            endPass();
            m_warning->setVisible(false);
            writeFailed(this, language(), e);
            return;
        }
        endPass();
        const QString file = QDir::toNativeSeparators(m_data.activeDataPath());
        showStatus({u"Alle uitslae verwyder: %1 inskrywings skoongemaak in %2."_qs.arg(rows).arg(file),
                    u"All results removed: %1 entries cleared in %2."_qs.arg(rows).arg(file)});
    }
    m_warning->setVisible(false);
}

void UtilitiesForm::showAgeAdjustment()
{
    // The frame opens with the map as it was last left. Nothing changes in the data until
    // applyAgeAdjustment() runs.
    m_ageFrame->setVisible(true);
    m_ageFrame->raise();
}

// Reads the map from the grid, applies it to the whole meeting and reports what moved and what was
// deleted. It uses the frame's own bar, not startPass(), because the frame covers the bars of the
// page.
void UtilitiesForm::applyAgeAdjustment()
{
    if (!m_data.isOpen())
        return;
    std::vector<AgeMapRow> map;
    // Starts at 1 to pass over the headings. Each row goes on as the text typed, from and to,
    // without being checked here.
    for (int r = 1; r < m_ageMap->rows(); ++r)
        map.push_back({m_ageMap->textMatrix(r, kAgeFromCol), m_ageMap->textMatrix(r, kAgeToCol)});
    m_ageBar->setVisible(true);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AgeAdjustSummary sum;
    try {
        // The namespace is written out because the method of the same name would otherwise hide
        // the function that does the work.
        sum = utilities::applyAgeAdjustment(m_data.meeting(), m_data.events(), map, [this](int d, int t) {
            // As in progress(), a total of 0 must not turn the bar into a busy animation.
            m_ageBar->setMaximum(std::max(t, 1));
            m_ageBar->setValue(d);
        });
    } catch (const db::Error &e) {
        // On an error the frame stays open with the map as typed, so the user can change it and
        // try again. After success it is closed below.
        QApplication::restoreOverrideCursor();
        m_ageBar->setVisible(false);
        writeFailed(this, language(), e);
        return;
    }
    QApplication::restoreOverrideCursor();
    m_ageBar->setVisible(false);
    m_ageFrame->setVisible(false);
    const QString file = QDir::toNativeSeparators(m_data.activeDataPath());
    // The four counts are filled in first and the path last, so a percent sign in the path cannot
    // be taken for a marker by a later arg().
    showStatus(
        {u"Ouderdomme aangepas: %1 atlete verskuif en %2 geskrap, %3 inskrywings verskuif en %4 geskrap in %5."_qs
             .arg(sum.athletesMoved)
             .arg(sum.athletesDeleted)
             .arg(sum.entriesMoved)
             .arg(sum.entriesDeleted)
             .arg(file),
         u"Ages adjusted: %1 athletes moved and %2 deleted, %3 entries moved and %4 deleted in %5."_qs
             .arg(sum.athletesMoved)
             .arg(sum.athletesDeleted)
             .arg(sum.entriesMoved)
             .arg(sum.entriesDeleted)
             .arg(file)});
}

// Prints the listing that showTestErrors() last filled, straight to the default printer without a
// dialog.
void UtilitiesForm::printDetails()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        ui::inform(this, language(), t(u"Daar is geen drukker nie.", u"There is no printer."));
        return;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    // Coordinates then start at the corner of the paper and not at the printable area, so the
    // margins are up to the document.
    printer.setFullPage(true);
    // A false result is reported as a printer that could not start, with its name so the user
    // knows which one was tried.
    if (!docs::paintDocument(*listingDocument(m_listing), printer))
        ui::warn(this, language(),
                 t(u"Die drukker kon nie begin nie: ", u"The printer could not start: ") + info.printerName());
}

} // namespace dovrin::utilities
