/*
 * Builds two pages of the meeting program: one draws the qualifiers of the loaded round into the
 * next round, the other shows team standings and copies the meeting's database to a backup. The
 * draw page keeps its data in m_next: the grids and count boxes show it, and what the user types
 * goes back into it. Its steps build on one another: results are read, then placed into slots,
 * perhaps corrected by hand, and after that stored, written to a card or printed. The standings
 * page works out its rows from the database, and its print takes them from the grid on screen.
 * Both pages hold a reference to the same capture session, which must outlive them.
 */
#include "meeting/ui/roundpages.h"

#include "meeting/ui/controls.h"

#include "common/core/filewrite.h"
#include "common/core/paths.h"
#include "common/db/backuptarget.h"
#include "common/db/filecopy.h"
#include "common/cards/cardlayout.h"
#include "common/docs/logo.h"
#include "meeting/domain/drawsheet.h"
#include "meeting/domain/excelcard.h"
#include "common/ui/backuprefusal.h"
#include "common/ui/busycursor.h"
#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/filedialogs.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/lineup.h"
#include "common/ui/messagebox.h"
#include "common/ui/messages.h"
#include "common/ui/numberbox.h"
#include "common/ui/preview/previewform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QListWidget>
#include <QMessageBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QStackedLayout>
#include <QTableWidgetItem>
#include <QVBoxLayout>

namespace dovrin::meeting {

// ---------------------------------------------------------------- draw page

DrawPage::DrawPage(CaptureSession &session, QWidget *parent) : QWidget(parent), m_session(session), m_next(session)
{
    m_stack = new QStackedLayout(this);
    m_none = ui::named<QLabel>(u"FraNiks"_qs, this);
    m_none->setAlignment(Qt::AlignCenter);
    auto *work = ui::named<QWidget>(u"fraLoot"_qs, this);
    // The notice goes in first and so has index 0, and the work area has index 1. itemLoaded()
    // picks the work area by that number, so the order of these two calls matters.
    m_stack->addWidget(m_none);
    m_stack->addWidget(work);

    auto *v = new QVBoxLayout(work);
    m_heading = ui::named<QLabel>(u"lblHitem3"_qs, work);
    v->addWidget(m_heading);
    auto *levels = new QHBoxLayout;
    m_nowCaption = new QLabel(work);
    m_now = ui::named<QLabel>(u"lblNou"_qs, work);
    m_nextCaption = new QLabel(work);
    m_nextLevel = ui::named<QLabel>(u"lblVolg"_qs, work);
    for (QLabel *l : {m_nowCaption, m_now, m_nextCaption, m_nextLevel})
        levels->addWidget(l);
    levels->addStretch();
    v->addLayout(levels);

    m_options = new QGroupBox(work);
    auto *opts = new QGridLayout(m_options);
    // The four boxes stand in the order lanes, heats, places per heat, next best. The captions,
    // the tips, showCounts() and the array of count pointers below use the same index, so a change
    // of order must be made in all of them.
    for (int i = 0; i < 4; ++i) {
        m_countLabels[size_t(i)] = new QLabel(m_options);
        m_counts[size_t(i)] = ui::named<QLineEdit>(u"txtLopies%1"_qs.arg(i), m_options);
        m_counts[size_t(i)]->setMaximumWidth(60);
        m_countLabels[size_t(i)]->setBuddy(m_counts[size_t(i)]);
    }
    opts->addWidget(m_countLabels[0], 0, 0);
    opts->addWidget(m_counts[0], 0, 1);
    opts->addWidget(m_countLabels[1], 1, 0);
    opts->addWidget(m_counts[1], 1, 1);
    for (int i = 0; i < 3; ++i) {
        // The three buttons exclude one another because they share the parent m_options; Qt treats
        // sibling radio buttons as one group.
        m_methods[size_t(i)] = ui::named<QRadioButton>(u"optMetode%1"_qs.arg(i), m_options);
        opts->addWidget(m_methods[size_t(i)], i, 2);
    }
    // Checked before the toggled signals are connected, so this does not touch m_next.method. The
    // call of showMethod() at the end of the constructor brings the panels in line with the method
    // m_next holds.
    m_methods[0]->setChecked(true);
    m_std = ui::named<QWidget>(u"fraStd"_qs, m_options);
    auto *std = new QGridLayout(m_std);
    // Adding the last two count boxes to this layout also makes them children of m_std. They are
    // therefore hidden together with the panel when another method is chosen, and
    // refuseUnreadCount() then passes over them.
    std->addWidget(m_countLabels[2], 0, 0);
    std->addWidget(m_counts[2], 0, 1);
    std->addWidget(m_countLabels[3], 1, 0);
    std->addWidget(m_counts[3], 1, 1);
    m_results = ui::named<QWidget>(u"fraLTyd"_qs, m_options);
    m_resultsNote = new QLabel(m_results);
    (new QVBoxLayout(m_results))->addWidget(m_resultsNote);
    m_quotas = ui::named<QWidget>(u"fraPlk"_qs, m_options);
    auto *q = new QGridLayout(m_quotas);
    m_quotaHeat = new QLabel(m_quotas);
    m_quotaCount = new QLabel(m_quotas);
    q->addWidget(m_quotaHeat, 0, 0);
    q->addWidget(m_quotaCount, 1, 0);
    // Boxes for the largest number of heats are made once, and showCounts() shows as many as the
    // round needs. Column 0 holds the captions, so the box of heat 1 (i = 0) stands in column 1.
    for (int i = 0; i < NextRound::kMaxHeats; ++i) {
        m_quotaLabels[size_t(i)] = ui::named<QLabel>(u"lblLLp%1"_qs.arg(i), m_quotas);
        m_quotaLabels[size_t(i)]->setText(QString::number(i + 1));
        m_quotaBoxes[size_t(i)] = ui::named<QLineEdit>(u"txtLLp%1"_qs.arg(i), m_quotas);
        m_quotaBoxes[size_t(i)]->setMaximumWidth(40);
        q->addWidget(m_quotaLabels[size_t(i)], 0, i + 1);
        q->addWidget(m_quotaBoxes[size_t(i)], 1, i + 1);
    }
    // The three panels share one grid cell, column 3 over three rows. That works because
    // showMethod() leaves one of them visible at a time.
    opts->addWidget(m_std, 0, 3, 3, 1);
    opts->addWidget(m_results, 0, 3, 3, 1);
    opts->addWidget(m_quotas, 0, 3, 3, 1);
    // What the cards carry.
    const auto check = [this](const QString &name, bool on) {
        auto *c = ui::named<QCheckBox>(name, m_options);
        c->setChecked(on);
        return c;
    };
    m_logo = check(u"chkLogo"_qs, true);
    m_addResults = check(u"chkResult"_qs, true);
    m_resultArea = check(u"chkUitslag"_qs, true);
    m_certify = check(u"chkOnder"_qs, true);
    m_lapCounter = check(u"chkRondte"_qs, false);
    m_windCard = check(u"chkWind"_qs, false);
    const QCheckBox *const boxes[] = {m_logo, m_addResults, m_resultArea, m_certify, m_lapCounter, m_windCard};
    // Fills two columns of three from the top down. The fifth box (i = 4, the lap counter) lands
    // in row 1, column 5. The cast is needed because the array holds pointers to const while the
    // layout takes a plain one.
    for (int i = 0; i < 6; ++i)
        opts->addWidget(const_cast<QCheckBox *>(boxes[i]), i % 3, 4 + i / 3);
    v->addWidget(m_options);

    auto *buttons = new QHBoxLayout;
    const QList<QPushButton *> row = ui::addCommands(work, nullptr,
                                                     {{&m_read, u"cmdLLees"},
                                                      {&m_place, u"cmdLPlaas"},
                                                      {&m_move, u"cmdLSkuif"},
                                                      {&m_sort, u"cmdLSort"},
                                                      {&m_store, u"cmdLStoor"},
                                                      {&m_card, u"cmdExcKaart"}});
    m_display = ui::named<QPushButton>(u"cmdLDruk"_qs, work);
    m_font = ui::named<QComboBox>(u"cmbFont"_qs, work);
    m_font->setEditable(true);
    m_font->addItems(cards::cardFontSizes());
    // Starts on the ninth size of the list. The box can also be typed in, so printDrawSheet()
    // reads its text and not its index.
    m_font->setCurrentIndex(8);
    m_fontLabel = new QLabel(work);
    m_fontLabel->setBuddy(m_font);
    for (QPushButton *b : row)
        buttons->addWidget(b);
    ui::lineUp(buttons, {ui::kStretch, m_fontLabel, m_font, m_display});
    v->addLayout(buttons);

    auto *grids = new QGridLayout;
    m_inCaption = new QLabel(work);
    m_outCaption = new QLabel(work);
    m_in = rowGrid(work, u"flxLIn"_qs, kRoundResultColumns);
    m_out = rowGrid(work, u"flxLUit"_qs, kDrawColumns);
    // What stays visible is athlete, team, performance, place, heat and lane. The hidden columns
    // are still filled by resultCells(), so the cell order there has to follow these column
    // numbers.
    for (int c :
         {resultEvent, resultFirstName, resultSurname, resultVest, resultValue, resultAthleteNumber, resultTablePoints})
        m_in->setColHidden(c, true);
    for (int c : {drawAthlete, drawEvent, drawVest, drawValue, drawAthleteNumber, drawTablePoints})
        m_out->setColHidden(c, true);
    // The five columns that can be edited are the five left visible, and they are the ones
    // drawCellTyped() knows how to write back. A column made editable here needs a case there too,
    // or what is typed would show in the grid and not reach the draw.
    for (int c : {drawTeam, drawFirstName, drawSurname, drawHeat, drawLane})
        m_out->setColumnEditable(c, true);
    grids->addWidget(m_inCaption, 0, 0);
    grids->addWidget(m_outCaption, 0, 1);
    grids->addWidget(m_in, 1, 0);
    grids->addWidget(m_out, 1, 1);
    v->addLayout(grids, 1);

    // Every key typed stays in its box; a count takes only a whole number. What cannot be read leaves the
    // count as it was and is refused aloud when the box is left, and by the buttons that read it.
    int *const counts[] = {&m_next.counts.lanes, &m_next.counts.heats, &m_next.counts.placesPerHeat,
                           &m_next.counts.nextBest};
    for (int i = 0; i < 4; ++i) {
        connect(m_counts[size_t(i)], &QLineEdit::textEdited, this, [this, i, count = counts[i]] {
            // The box is marked as typed before its text is read, so even unreadable text counts
            // as typed. readData() relies on this: it checks the box then, and does not let the
            // read go ahead over a typing error.
            if (i < 2)
                (i == 0 ? m_next.lanesTyped : m_next.heatsTyped) = true;
            const auto typed = countIn(m_counts[size_t(i)]);
            if (!typed)
                return;
            *count = *typed;
            // Places per heat and next best are end values and are taken as they stand. Only the
            // first two boxes go on to the recalculation.
            if (i > 1)
                return;
            // The lanes and heats set the other counts.
            m_next.countsChanged();
            // The box in use is passed along so that it is left as typed. Setting its text would
            // send the cursor to the end in the middle of an edit. The other boxes take the
            // recalculated counts. setText() does not raise textEdited, so this does not set off
            // the handlers again.
            showCounts(m_counts[size_t(i)]);
        });
        connect(m_counts[size_t(i)], &QLineEdit::editingFinished, this,
                [this, i] { refuseUnreadCount(m_counts[size_t(i)]); });
    }
    for (int i = 0; i < NextRound::kMaxHeats; ++i) {
        // A quota goes straight into m_next and changes no other count. Text that cannot be read
        // leaves the earlier quota in place until placeAthletes() checks the box.
        connect(m_quotaBoxes[size_t(i)], &QLineEdit::textEdited, this, [this, i] {
            if (const auto typed = countIn(m_quotaBoxes[size_t(i)]))
                m_next.heatQuotas[size_t(i)] = *typed;
        });
        connect(m_quotaBoxes[size_t(i)], &QLineEdit::editingFinished, this,
                [this, i] { refuseUnreadCount(m_quotaBoxes[size_t(i)]); });
    }
    for (int i = 0; i < 3; ++i)
        connect(m_methods[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of method raises toggled twice, once for the button that goes off and once
            // for the one that comes on. Acting on the second alone sets the method once.
            if (!on)
                return;
            // The index is cast to the enum, so the buttons must stand in the order of the
            // DrawMethod values.
            m_next.method = DrawMethod(i);
            showMethod();
        });
    connect(m_out, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // itemChanged is raised for cells set by code as well. While showGrids() fills the grid,
        // m_filling keeps the displayed text from being written back into the draw it came from.
        if (!m_filling)
            drawCellTyped(item->row(), item->column(), item->text());
    });
    connect(m_read, &QPushButton::clicked, this, [this] { readData(); });
    connect(m_place, &QPushButton::clicked, this, [this] { placeAthletes(); });
    connect(m_move, &QPushButton::clicked, this, [this] { replace(); });
    connect(m_sort, &QPushButton::clicked, this, [this] {
        if (m_next.draw.empty()) {
            say({u"Sorteer: die loting is leeg; druk eers \"Plaas Atlete\""_qs,
                 u"Sort: the draw is empty; press \"Place Athletes\" first"_qs});
            return;
        }
        // Sorting works on the draw and not on the grid, so that row numbers and slot numbers
        // still agree afterwards. The grid must be filled again before the first row is selected.
        m_next.sortDraw();
        showGrids();
        m_out->setCurrentDataRow(1, 0);
        say({u"Die loting is volgens lopie en baan gesorteer"_qs, u"The draw is sorted by heat and lane"_qs});
    });
    connect(m_store, &QPushButton::clicked, this, [this] { store(); });
    connect(m_card, &QPushButton::clicked, this, [this] { writeCard(); });
    connect(m_display, &QPushButton::clicked, this, [this] { printDrawSheet(); });
    // Needed once here, as checking the first button earlier ran no handler. The page then stays
    // on the notice until itemLoaded() finds a next round.
    showMethod();
    m_stack->setCurrentWidget(m_none);
}

QString DrawPage::t(const char16_t *af, const char16_t *en) const
{
    // Afrikaans is the fallback: a language other than English gets the first text. The result
    // depends on m_language, so retranslate() sets that before it asks for texts.
    return QString::fromUtf16(m_language == Language::English ? en : af);
}

void DrawPage::itemLoaded(const QString &heading)
{
    // The heading is set in both cases, but the work area is shown only when m_next reports a next
    // round. Otherwise the notice covers it and m_next is not prepared for the item.
    m_heading->setText(heading);
    if (!m_next.available()) {
        m_stack->setCurrentWidget(m_none);
        return;
    }
    // Must come before the calls below, which merely show what m_next holds. retranslate() is
    // among them because the names of the present and the next round depend on the item as well as
    // on the language. The count boxes are not refreshed here; readData() does that.
    m_next.prepareForItem();
    showGrids();
    showMethod();
    retranslate(m_language);
    m_stack->setCurrentIndex(1);
}

void DrawPage::showMethod()
{
    m_std->setVisible(m_next.method == DrawMethod::Standard);
    m_results->setVisible(m_next.method == DrawMethod::Results);
    m_quotas->setVisible(m_next.method == DrawMethod::Placings);
}

// Copies the counts from m_next to the boxes, apart from the box the user is typing in. The quota
// boxes are all rewritten, so m_next.heatQuotas must be up to date before the call.
void DrawPage::showCounts(const QLineEdit *typing)
{
    const DrawCounts &c = m_next.counts;
    const int counts[] = {c.lanes, c.heats, c.placesPerHeat, c.nextBest};
    for (int i = 0; i < 4; ++i)
        if (m_counts[size_t(i)] != typing)
            m_counts[size_t(i)]->setText(QString::number(counts[i]));
    for (int i = 0; i < NextRound::kMaxHeats; ++i) {
        // With quotasShown at 3, the boxes of heats 1 to 3 are filled and shown, and the rest are
        // emptied and hidden. A hidden box is not reported by refuseUnreadCount(), although its
        // empty text is no count.
        const bool shown = i < m_next.quotasShown;
        m_quotaBoxes[size_t(i)]->setText(shown ? QString::number(m_next.heatQuotas[size_t(i)]) : QString());
        m_quotaBoxes[size_t(i)]->setVisible(shown);
        m_quotaLabels[size_t(i)]->setVisible(shown);
    }
}

namespace {

// An unset number gives an empty cell and not a 0. In the draw the difference matters, because
// lane 0 marks a slot that may be given to another athlete.
QString wholeNumberText(std::optional<int> n) { return n ? QString::number(*n) : QString(); }

// Thirteen cells in the order of the result columns. The headings in retranslate() and the hidden
// columns in the constructor follow the same order, so a new field has to be added in all three
// places.
QStringList resultCells(const RoundResult &r)
{
    return {r.athlete,
            r.team,
            r.performance,
            QString::number(r.place),
            QString::number(r.event),
            r.firstName,
            r.surname,
            QString::number(r.heat),
            r.vest,
            numberText(r.performanceValue),
            wholeNumberText(r.lane),
            QString::number(r.athleteNumber),
            numberText(r.tablePoints)};
}

// A slot nobody took shows only what was typed into it.
QStringList slotCells(const DrawSlot &s)
{
    // Event, performance value and athlete number are plain numbers and would put a figure in the
    // row of an empty slot. Heat and lane can be unset themselves and need no such test, and they
    // stay visible because the user may fill them in for an empty slot.
    const bool taken = !s.empty();
    return {s.athlete,
            s.team,
            taken ? QString::number(s.event) : QString(),
            s.firstName,
            s.surname,
            wholeNumberText(s.heat),
            s.vest,
            taken ? numberText(s.performanceValue) : QString(),
            wholeNumberText(s.lane),
            taken ? QString::number(s.athleteNumber) : QString(),
            numberText(s.tablePoints)};
}

void fillFitted(ui::Grid *grid, const auto &rows, const auto &cells)
{
    // Keeps the grid silent while its cells are replaced, so that no listener acts on a
    // half-filled grid. The block ends when the function returns, after the columns have been
    // fitted to the new text.
    const QSignalBlocker block(grid);
    ui::fillRows(grid, rows, cells);
    grid->resizeColumnsToContents();
}

} // namespace

void DrawPage::showGrids()
{
    // The grids are a picture of m_next. Code that changes the results or the draw has to call
    // this afterwards, as reading, placing, sorting and replacing do. Typing in a cell needs no
    // refresh, since the cell already shows the new text.
    m_filling = true;
    fillFitted(m_in, m_next.results, resultCells);
    fillFitted(m_out, m_next.draw, slotCells);
    m_filling = false;
}

void DrawPage::drawCellTyped(int row, int column, const QString &text)
{
    // The grid is filled in the order of the draw, so a row number is also the index of its slot.
    // The check keeps a row outside the draw from reaching the vector, for example when the draw
    // is empty.
    if (row < 0 || row >= int(m_next.draw.size()))
        return;
    DrawSlot &slot = m_next.draw[size_t(row)];
    switch (column) {
    case drawTeam: slot.team = text; break;
    case drawFirstName: slot.firstName = text; break;
    case drawSurname: slot.surname = text; break;
    // Heat and lane are stored as numbers, and the new value counts at once for sorting, replacing
    // and storing. Typing 0 as the lane is how the user releases a slot for the athlete picked in
    // the other grid.
    case drawHeat: slot.heat = typedWholeNumber(text); break;
    case drawLane: slot.lane = typedWholeNumber(text); break;
    default: break;
    }
}

bool DrawPage::nextRoundOnProgramme()
{
    // The gate for reading, placing and storing. It is asked again at each of these steps, and a
    // true result is what lets store() use nextRoundItem() without a null check of its own.
    if (m_next.nextRoundItem())
        return true;
    ui::warn(
        this, m_language,
        t(u"Die program het geen latere ronde van hierdie item nie. Voeg dit eers in die program by; niks is geloot nie.",
          u"The programme has no later round of this event. Add it to the programme first; nothing was drawn."));
    return false;
}

namespace {

/// The most a count box takes: more lanes, heats or athletes than any draw needs.
constexpr int kMostCount = 999;
/// The captions of the four count boxes.
constexpr const char16_t *kCountCaptionsAf[] = {u"Aantal Bane", u"Aantal Lopies", u"Volgens Plek/Lopie",
                                                u"Volgende Beste Tye"};
// Both caption lists follow the order of m_counts. They serve as labels on the page and as box
// names in the refusal of unreadCount(), so the user finds the same words in both.
constexpr const char16_t *kCountCaptionsEn[] = {u"No of tracks", u"No of heats", u"Order by Place/Leg",
                                                u"Next Best Times"};

} // namespace

int DrawPage::leastCount(const QLineEdit *box) const
{
    // Lanes and heats of the next round are at least one; the next best may stand below none, as it is
    // worked out when the places per heat take more than the slots.
    if (box == m_counts[0] || box == m_counts[1])
        return 1;
    // Next best may go down to -999. Places per heat and the quota boxes match none of the tests
    // above and start at 0, which lets a heat send nobody through on placings.
    return box == m_counts[3] ? -kMostCount : 0;
}

std::optional<int> DrawPage::countIn(const QLineEdit *box) const
{
    // Text that is no whole number or lies out of range gives nothing, not 0, so a caller can tell
    // a typing error from a real zero. A 0 is refused for lanes and heats but accepted for places
    // per heat.
    const auto n = ui::readNumber(box->text(), leastCount(box), kMostCount);
    return n ? std::optional<int>(int(*n)) : std::nullopt;
}

BiText DrawPage::unreadCount(const QLineEdit *box) const
{
    // Expects one of the count boxes or one of the quota boxes. A box not found among the four
    // counts is taken for a quota box and named by its heat: the third one becomes "Number of heat
    // 3". The text is made in both languages at once, because the status line takes a pair.
    const auto at = std::find(m_counts.begin(), m_counts.end(), box);
    const int least = leastCount(box);
    const auto caption = [&](Language l) {
        if (at != m_counts.end()) {
            const size_t i = size_t(at - m_counts.begin());
            return dovrin::tr(l, kCountCaptionsAf[i], kCountCaptionsEn[i]);
        }
        const auto quota = std::find(m_quotaBoxes.begin(), m_quotaBoxes.end(), box);
        const int heat = int(quota - m_quotaBoxes.begin()) + 1;
        return dovrin::tr(l, u"Aantal van lopie %1", u"Number of heat %1").arg(heat);
    };
    return {u"\"%1\" by \"%2\" is nie 'n heelgetal van %3 tot %4 nie"_qs
                .arg(box->text().trimmed(), caption(Language::Afrikaans))
                .arg(least)
                .arg(kMostCount),
            u"\"%1\" at \"%2\" is not a whole number from %3 to %4"_qs
                .arg(box->text().trimmed(), caption(Language::English))
                .arg(least)
                .arg(kMostCount)};
}

void DrawPage::refuseUnreadCount(const QLineEdit *box)
{
    // isVisibleTo() tells whether the box is in use on this page, even when the page itself is not
    // on screen. Boxes of another method or of unused heats are passed over. The refusal goes to
    // the status line and does not pull the focus back, so the user can still leave the box.
    if (box->isVisibleTo(this) && !countIn(box))
        say(unreadCount(box));
}

bool DrawPage::countsRead(const BiText &action, std::initializer_list<const QLineEdit *> boxes)
{
    // Stops at the first box that cannot be read, so the user gets one message and one box to
    // mend. That box gets the focus with its text selected, and typing then replaces the wrong
    // entry. An empty list of boxes passes.
    for (const QLineEdit *box : boxes) {
        if (countIn(box))
            continue;
        const BiText why = unreadCount(box);
        say({action.af + u": "_qs + why.af + u"; niks is geloot nie"_qs,
             action.en + u": "_qs + why.en + u"; nothing was drawn"_qs});
        auto *edit = const_cast<QLineEdit *>(box);
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        return false;
    }
    return true;
}

void DrawPage::readData()
{
    if (!nextRoundOnProgramme())
        return;
    // The lanes and heats typed stay for the round read: they must be numbers. A box not typed in is
    // filled by the read, whatever it shows before.
    const BiText reading{u"Lees Data"_qs, u"Read Data"_qs};
    // The lanes are tested before the heats, and a refusal of the lanes ends the test. Nothing in
    // m_next has been changed at this point, so the results and the draw on screen stay as they
    // were.
    if ((m_next.lanesTyped && !countsRead(reading, {m_counts[0]}))
        || (m_next.heatsTyped && !countsRead(reading, {m_counts[1]})))
        return;
    // The read may set counts and it replaces the results, so both show calls have to come after
    // it.
    m_next.readRoundResults();
    showCounts();
    showGrids();
    const auto read = m_next.results.size();
    say(read == 0 ? BiText{u"Lees Data: geen atleet van hierdie ronde het op Invoer 'n plek nie; plaas en stoor eers "
                           u"elke lopie"_qs,
                           u"Read Data: no athlete of this round has a place on Capture; place and save each heat "
                           u"first"_qs}
                  : BiText{u"%1 atlete met 'n plek uit %2 lopie(s) gelees"_qs.arg(read).arg(m_session.heatCount),
                           u"%1 placed athletes read from %2 heat(s)"_qs.arg(read).arg(m_session.heatCount)});
}

void DrawPage::say(const BiText &text)
{
    // The status function is optional. Without one the message is dropped and the page works on as
    // before.
    if (m_status)
        m_status(text);
}

void DrawPage::placeAthletes()
{
    if (!nextRoundOnProgramme())
        return;
    // Drawing works on the results read earlier and does not fetch them itself. An empty list is
    // refused here, before the counts are checked, so that the user hears first about the step
    // that was left out.
    if (m_next.results.empty()) {
        say({u"Plaas Atlete: niemand is gelees nie; druk eers \"Lees Data\"; niks is geloot nie"_qs,
             u"Place Athletes: nobody is read; press \"Read Data\" first; nothing was drawn"_qs});
        return;
    }
    // The boxes the method reads.
    std::vector<const QLineEdit *> read{m_counts[0], m_counts[1]};
    // Lanes and heats are needed by all three methods. The standard method also reads places per
    // heat and next best, and the method by results adds nothing, so a typing error in a box it
    // does not use does not stop the draw.
    if (m_next.method == DrawMethod::Standard)
        read.insert(read.end(), {m_counts[2], m_counts[3]});
    // Takes the smaller of the quotas shown and the heats of this round. With eight boxes shown
    // and five heats, the first five are checked. The limit also keeps the range inside the boxes
    // on screen.
    if (m_next.method == DrawMethod::Placings)
        read.insert(read.end(), m_quotaBoxes.begin(),
                    m_quotaBoxes.begin() + std::min(m_next.quotasShown, m_session.heatCount));
    // The boxes are passed one at a time because countsRead() takes a fixed list while the number
    // of boxes is known only at run time.
    for (const QLineEdit *box : read)
        if (!countsRead({u"Plaas Atlete"_qs, u"Place Athletes"_qs}, {box}))
            return;
    int leftOut = 0;
    {
        // The inner block ends the busy cursor before a tie may have to be put to the user.
        const ui::BusyCursor busy;
        leftOut = m_next.qualifyAndDraw();
    }
    // A tie for the last places cannot be settled by the draw itself. chooseTied() leaves the
    // official's choice in m_next.tieChoice, and the second run of qualifyAndDraw() starts over
    // with it and replaces the first count of athletes left out.
    if (m_next.tie) {
        if (!chooseTied()) {
            // On a cancel the draw is emptied, but the results stay, so the user can press the
            // button again without a new read.
            m_next.draw.clear(); // nobody undecided goes into the draw
            showGrids();
            return;
        }
        const ui::BusyCursor busy;
        leftOut = m_next.qualifyAndDraw();
    }
    showGrids();
    int placed = 0;
    // Counts the filled slots and not the qualifiers, since some of those may have found no place.
    // The draw may also hold slots nobody took.
    for (const DrawSlot &slot : m_next.draw)
        placed += slot.empty() ? 0 : 1;
    say({u"%1 atlete in %2 lopie(s) van die volgende ronde geplaas (nog nie gestoor nie)"_qs.arg(placed).arg(
             m_next.nextHeatCount),
         u"%1 athletes placed in %2 heat(s) of the next round (not saved yet)"_qs.arg(placed).arg(
             m_next.nextHeatCount)});
    if (leftOut > 0)
        ui::inform(this, m_language,
                   t(u"%1 atlete het nie plek in die loting nie; hulle bly in die lys van beskikbare atlete.",
                     u"%1 qualifiers found no place in the draw; they stay in the list of available athletes.")
                       .arg(leftOut));
}

bool DrawPage::chooseTied()
{
    // A copy, so the names and the questions rest on one fixed tie while the dialogs are open. Its
    // athletes are indexes into m_next.results, which must not be read anew or sorted before the
    // function ends.
    const QualifyingTie tie = *m_next.tie;
    std::vector<size_t> left = tie.athletes;
    std::vector<long long> chosen;
    // Where the attempts decide equal marks, the official sees the ones compared: nothing left to choose by.
    QStringList names;
    // The list of names is made once and shown with each question. attempts runs parallel to
    // athletes: entry i of one belongs to entry i of the other. Marks of 0 or less are left out,
    // and a mark of 6.5 is shown as 6.50.
    for (size_t i = 0; i < tie.athletes.size(); ++i) {
        const RoundResult &a = m_next.results[tie.athletes[i]];
        QString compared;
        if (tie.byAttempts) {
            QStringList marks;
            for (double m : tie.attempts[i])
                if (m > 0)
                    marks << QString::number(m, 'f', 2);
            compared = marks.isEmpty() ? t(u"; geen pogings op lêer nie", u"; no attempts on file")
                                       : t(u"; pogings ", u"; attempts ") + marks.join(u", "_qs);
        }
        names << a.athlete.trimmed() + u" ("_qs + t(u"lopie", u"heat") + u' ' + QString::number(a.heat) + u", "_qs
                + a.performance.trimmed() + compared + u')';
    }
    const QString undecided = tie.byAttempts ? t(u"\n\nHulle pogings, die beste eerste, beslis dit nie.",
                                                 u"\n\nTheir attempts, best first, do not decide it.")
                                             : QString();
    // Asks one question for each open place. With three equal athletes and two places, the first
    // question offers three buttons and the second the two that remain, while the text above them
    // goes on naming all three.
    for (int slot = 0; slot < tie.places; ++slot) {
        const QString text =
            t(u"Hierdie atlete is gelyk vir die laaste %1 plek(ke) in die volgende rondte:\n\n%2%3\n\nWie gaan deur? Kies een (%4 van %5).",
              u"These athletes are equal for the last %1 place(s) in the next round:\n\n%2%3\n\nWho goes through? Choose one (%4 of %5).")
                .arg(QString::number(tie.places), names.join(u'\n'), undecided, QString::number(slot + 1),
                     QString::number(tie.places));
        QMessageBox box(QMessageBox::Question, ui::suiteTitle(), text, QMessageBox::NoButton, this);
        box.setObjectName(u"tieQuestion"_qs);
        std::vector<std::pair<QAbstractButton *, long long>> buttons;
        // Each button is paired with the athlete's number and not with the caption, so two
        // athletes of the same name can still be told apart.
        for (size_t r : left) {
            const RoundResult &a = m_next.results[r];
            QPushButton *b = box.addButton(a.athlete.trimmed(), QMessageBox::AcceptRole);
            b->setObjectName(u"tied%1"_qs.arg(a.athleteNumber));
            buttons.emplace_back(b, a.athleteNumber);
        }
        QPushButton *cancel = box.addButton(t(u"Kanselleer", u"Cancel"), QMessageBox::RejectRole);
        cancel->setObjectName(u"cancel"_qs);
        // Cancel is both the default and the escape button, so a hasty Enter or Esc sends nobody
        // through.
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        ui::execBox(box, m_language);
        const auto picked =
            std::find_if(buttons.begin(), buttons.end(), [&](const auto &b) { return b.first == box.clickedButton(); });
        // Cancel is not in the list of athletes' buttons, so it ends up here. Choices made in
        // earlier questions are lost with it, because m_next.tieChoice is not set until the last
        // place has been filled.
        if (picked == buttons.end())
            return false;
        chosen.push_back(picked->second);
        std::erase_if(left, [&](size_t r) { return m_next.results[r].athleteNumber == picked->second; });
    }
    m_next.tieChoice = std::move(chosen);
    return true;
}

void DrawPage::replace()
{
    // Offers the athlete selected in the left grid for a slot whose lane the user set to 0. Just
    // the successful case changes the draw and refreshes the grids; the others explain why nothing
    // moved. There is no default, so a new result value needs its own case to be heard.
    switch (m_next.replaceLaneZero(m_in->currentRow())) {
    case NextRound::ReplaceResult::Done: showGrids(); return;
    case NextRound::ReplaceResult::NoneSelected:
        ui::inform(this, m_language, t(u"Geen atleet gekies vir plasing nie.", u"No athlete selected for placement."));
        return;
    case NextRound::ReplaceResult::AlreadyPlaced:
        ui::inform(this, m_language, t(u"Hierdie atleet is reeds geplaas!", u"This athlete is already placed!"));
        return;
    case NextRound::ReplaceResult::NoRoom:
        ui::inform(
            this, m_language,
            t(u"Daar is nie plek vir die atleet nie.\nVerander die baan van die atleet wat vervang moet word na 0.",
              u"The move is not possible.\nCreate space by numbering the required track as 0."));
        return;
    }
}

void DrawPage::store()
{
    // Put in one variable because it may be asked at two points: before the save, when results are
    // already known, and after it, when the save itself comes upon them.
    const QString question =
        t(u"Die volgende vlak van hierdie item het reeds uitslae. Die stoor vervang hulle. Gaan voort?",
          u"The next level of this event already has results. Saving replaces them. Continue?");
    if (!nextRoundOnProgramme())
        return;
    if (!m_next.hasPlacedAthletes()) {
        ui::inform(this, m_language,
                   t(u"Niemand is nog in die loting geplaas nie: druk eers \"Plaas Atlete\". Niks is gestoor nie.",
                     u"Nobody is placed in the draw yet: press \"Place Athletes\" first. Nothing was saved."));
        return;
    }
    // Stays false unless the user has agreed, so the first save cannot replace results that
    // appeared after the check.
    bool replaceResults = false;
    if (m_next.nextLevelHasResults()) {
        if (!ui::askYesNo(this, m_language, question, {}, false))
            return;
        replaceResults = true;
    }
    // What the store writes, counted before it: the draw's filled slots and their heats.
    int athletes = 0;
    QSet<long long> heats;
    for (const DrawSlot &slot : m_next.draw) {
        if (slot.empty())
            continue;
        ++athletes;
        // A set counts the different heats: sixteen athletes in heats 1 and 2 give 16 and 2 in the
        // message. A slot without a heat counts under heat 0.
        heats.insert(slot.heat.value_or(0));
    }
    // Kept as a copy before the save, so the closing message does not depend on looking up the
    // programme item again.
    const QString number = m_next.nextRoundItem()->number;
    const ui::BusyCursor busy;
    WriteResult r = m_next.saveNextRound(replaceResults);
    // A refusal means that nothing was replaced without consent. The same question is asked again,
    // and the second call carries the consent. Its result takes the place of the first, so the
    // error and success messages below speak of the last attempt.
    if (r.status == WriteResult::Status::Refused) { // captured meanwhile by another program
        if (!ui::askYesNo(this, m_language, question, {}, false))
            return;
        r = m_next.saveNextRound(true);
    }
    if (r.status == WriteResult::Status::Failed && r.error)
        ui::showError(this, m_language, *r.error, t(u"Die loting is nie gestoor nie.", u"The draw was not saved."));
    if (r.ok() && m_status)
        m_status({u"%1 atlete in %2 lopie(s) van item %3 gestoor"_qs.arg(athletes).arg(heats.size()).arg(number),
                  u"%1 athletes in %2 heat(s) of event %3 stored"_qs.arg(athletes).arg(heats.size()).arg(number)});
}

void DrawPage::writeCard()
{
    using Status = CardWriteResult::Status;
    // Works from the draw on screen, whether or not it has been stored. Without a filled slot no
    // file is touched.
    if (!m_next.hasPlacedAthletes()) {
        ui::inform(
            this, m_language,
            t(u"Niemand is nog in die loting geplaas nie: druk eers \"Plaas Atlete\". Geen kaart is geskryf nie.",
              u"Nobody is placed in the draw yet: press \"Place Athletes\" first. No card was written."));
        return;
    }
    CardWriteResult r;
    {
        const ui::BusyCursor busy;
        r = writeExcelDrawCard(m_session, m_next.draw, m_language, false);
    }
    const QString file = QDir::toNativeSeparators(r.path);
    // The first call may not overwrite, so an existing card comes back as a status and its file is
    // left alone. The second call, after a yes, does the same work with permission to replace.
    if (r.status == Status::Exists) {
        if (!ui::askYesNo(this, m_language,
                          t(u"Die kaart %1 bestaan reeds en mag die beamptes se uitslae bevat. Vervang dit?",
                            u"The card %1 exists already and may hold the officials' results. Replace it?")
                              .arg(file),
                          {}, false))
            return;
        const ui::BusyCursor busy;
        r = writeExcelDrawCard(m_session, m_next.draw, m_language, true);
    }
    switch (r.status) {
    case Status::Written:
    case Status::Exists:
    case Status::TooFewRows: break;
    case Status::NoNextItem:
        ui::warn(this, m_language,
                 t(u"Hierdie item het geen volgende ronde op die program nie. Geen kaart is geskryf nie.",
                   u"This event has no next round in the programme. No card was written."));
        break;
    // A folder that cannot be written to and a failed write get the same message, with the cause
    // in the details. A full disk is added to the text itself, as that is something the user can
    // act on.
    case Status::FolderNotWritable:
    case Status::Failed: {
        ui::warnWithDetails(this, m_language,
                            t(u"Die kaart %1 kon nie geskryf word nie. Geen kaart is geskryf nie.",
                              u"The card %1 could not be written. No card was written.")
                                    .arg(file)
                                + (r.diskFull ? u' ' + diskFullText(m_language) : QString()),
                            r.detail);
        break;
    }
    }
}

void DrawPage::printDrawSheet()
{
    // The preview comes from a function that may be unset or may give no form, and then nothing is
    // printed. The print function further down is called with its namespace because this method
    // has the same name and would hide it.
    ui::PreviewForm *preview = m_preview ? m_preview() : nullptr;
    if (!preview || !m_session.currentItem())
        return;
    DrawSheetOptions o;
    o.language = m_language;
    o.ownLogo = m_logo->isChecked() ? docs::ownLogoFile(m_session.data.programFolder()) : QString();
    // Takes the text of the box, because a size may have been typed that is not in the list.
    o.fontSize = cards::cardFontSize(m_font->currentText());
    o.results = m_addResults->isChecked();
    o.resultArea = m_resultArea->isChecked();
    o.certify = m_certify->isChecked();
    o.lapCounter = m_lapCounter->isChecked();
    o.wind = m_windCard->isChecked();
    // The preview reports a document that could not be saved, and still shows it.
    meeting::printDrawSheet(
        preview->printControl(), m_session, m_next, o,
        drawSheetPath(m_session.data.FolderPaths, drawSheetCaption(m_session, m_language), m_language));
    preview->showPreview();
}

void DrawPage::retranslate(Language l)
{
    // Set before anything else: t() reads it for the texts further down, and the draw card and
    // sheet later take their language from it.
    m_language = l;
    ui::setCaptions(
        l,
        {
            {m_none, u"Daar is geen opvolg loting vir hierdie item nie!", u"No follow-on event for this data!"},
            {m_options, u" Opsies vir Volgende Vlak ", u" Next Level Options "},
            {m_countLabels[0], kCountCaptionsAf[0], kCountCaptionsEn[0]},
            {m_countLabels[1], kCountCaptionsAf[1], kCountCaptionsEn[1]},
            {m_countLabels[2], kCountCaptionsAf[2], kCountCaptionsEn[2]},
            {m_countLabels[3], kCountCaptionsAf[3], kCountCaptionsEn[3]},
            {m_methods[0], u"Stan&daard", u"S&tandard", u"Gebruik ASA/IAAF metode", u"Use ASA/IAAF placing"},
            {m_methods[1], u"P&restasies", u"Res&ults", u"Gebruik slegs prestasies", u"Use results only"},
            {m_methods[2], u"Slegs Ple&kke", u"Placi&ngs", u"Gebruik slegs plekke", u"Use placings only"},
            {m_resultsNote, u"Alle atlete word geplaas volgens prestasie data.",
             u"all athletes are placed using performance data"},
            {m_quotaHeat, u"Lopie", u"Heat"},
            {m_quotaCount, u"Aantal", u"Number"},
            {m_nowCaption, u"Huidige", u"Now"},
            {m_nextCaption, u"Volgende", u"Next"},
            {m_inCaption, u"Beskikbare atlete", u"Available athletes"},
            {m_outCaption, u"Geplaasde atlete", u"Placed athletes"},
            {m_logo, u"Logo", nullptr, u"Gebruik eie logo op kaarte", u"Use own logo on the draw sheet"},
            {m_addResults, u"Voeg uitslae by", u"Add results"},
            {m_resultArea, u"Uitslag area", u"Result area", u"Sluit uitslag area in", u"Include a result area"},
            {m_certify, u"Sertifisering", u"Certification", u"Voeg sertifisering by", u"Include certification"},
            {m_lapCounter, u"Rondte teller kaart", u"Lap counter sheets", u"Druk rondeteller vir middelafstande",
             u"Print lap counter sheet for middle distances"},
            {m_windCard, u"Windkaart", u"Wind Sheet", u"Druk windkaart vir veld items",
             u"Print wind sheet for field events"},
            {m_fontLabel, u"Font"},
            {m_display, u"&Vertoon", u"&Display", u"Vertoon die lotingskaart vir druk opsies",
             u"Display the draw sheet"},
            {m_read, u"&Lees Data", u"&Read Data", u"Lees die oorspronklike data van die uitslag",
             u"Read the current results"},
            {m_place, u"&Plaas Atlete", u"&Place Athletes", u"Plaas die atlete volgens die opsies wat gestel is",
             u"Place athletes according to the options"},
            {m_move, u"----&>", nullptr, u"Vervang die atleet in baan 0 met die gemerkte ongeplaasde atleet",
             u"Move an athlete to the final area"},
            {m_sort, u"S&orteer", u"S&ort", u"Sorteer die geplaasde atlete na hand wysigings",
             u"Sort athletes after manual changes"},
            {m_card, u"E&xcel kaart", u"Exc&el sheet", u"Skryf nuwe Excel lotingskaart", u"Write new Excel draw sheet"},
            {m_store, u"&Stoor", u"&Save", u"Stoor die plasing vir die item", u"Save the draw results"},
        });
    // The count boxes carry the tips; their captions stand beside them.
    const char16_t *tipsAf[] = {u"Aantal bane in volgende rondte", u"Aantal lopies in volgende rondte",
                                u"Aantal atlete volgens plekke", u"Aantal volgende beste tye"};
    const char16_t *tipsEn[] = {u"Number of tracks next round", u"Number of heats next round",
                                u"Number of athletes on placings", u"Number on next best times"};
    for (int i = 0; i < 4; ++i)
        m_counts[size_t(i)]->setToolTip(t(tipsAf[i], tipsEn[i]));
    // These two names change with the loaded item too, which is why itemLoaded() ends by calling
    // this method.
    m_now->setText(roundName(m_session.currentLevel, l));
    // Null when the programme has no later round. The page then says so here, while the buttons
    // that need the round refuse through nextRoundOnProgramme().
    const ItemListRow *next = m_next.nextRoundItem();
    m_nextLevel->setText(next ? roundName(levelOf(next->UVlak), l) + t(u" (item %1)", u" (event %1)").arg(next->number)
                              : t(u"geen op die program nie", u"none on the programme"));
    // Thirteen headings in the order of resultCells(). Some belong to hidden columns but must
    // still be given, or the headings after them would shift to the wrong column.
    m_in->setHeadings({t(u"Atleet", u"Athlete"), t(u"Span", u"Team"), t(u"Prestasie", u"Results"), t(u"Plek", u"Place"),
                       u"Verw"_qs, u"Naam"_qs, u"Van"_qs, t(u"Lp", u"Lg"), u"Bnom"_qs, u"volWrde"_qs, t(u"Bn", u"Tr"),
                       u"Averw"_qs, u"Tabel"_qs});
    // Takes over the caption's text, so it has to come after setCaptions() has put the caption in
    // the new language.
    m_in->setAccessibleName(m_inCaption->text());
    ui::nameTextField(m_font, t(u"Fontgrootte", u"Font size"));
    m_out->setAccessibleName(m_outCaption->text());
    // Eleven headings in the order of slotCells(), again with the hidden columns included.
    m_out->setHeadings({t(u"Atleet", u"Athlete"), t(u"Span", u"Team"), u"Verw"_qs, t(u"Naam", u"Name"),
                        t(u"Van", u"Surname"), t(u"Lopie", u"Lg"), u"Bnom"_qs, u"volWrde"_qs, t(u"Bn", u"Tr"),
                        u"Averw"_qs, t(u"Tabel", u"Table")});
}

// ---------------------------------------------------------------- standings page

StandingsPage::StandingsPage(CaptureSession &session, std::function<ui::PreviewForm *()> preview, QWidget *parent)
    : QWidget(parent), m_session(session), m_preview(std::move(preview))
{
    auto *page = new QHBoxLayout(this);
    auto *v = new QVBoxLayout;
    page->addLayout(v, 3);
    auto *opts = new QHBoxLayout;
    // The five ticks are, in order, place points, table points, top scores only, handicap and
    // medals. options() and compute() reach them by these numbers.
    for (int i = 0; i < 5; ++i) {
        m_ticks[size_t(i)] = ui::named<QCheckBox>(u"chkPunte%1"_qs.arg(i), this);
        opts->addWidget(m_ticks[size_t(i)]);
    }
    m_ticks[0]->setChecked(true);
    m_ticks[1]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        m_table[size_t(i)] = ui::named<QRadioButton>(u"optAbsa%1"_qs.arg(i), this);
        opts->addWidget(m_table[size_t(i)]);
    }
    m_table[0]->setChecked(true);
    m_top = ui::named<QWidget>(u"fraTop"_qs, this);
    auto *top = new QHBoxLayout(m_top);
    m_topLabel = new QLabel(m_top);
    m_topCount = ui::named<QLineEdit>(u"txtBpk"_qs, m_top);
    m_topCount->setMaximumWidth(50);
    m_topLabel->setBuddy(m_topCount);
    top->addWidget(m_topLabel);
    top->addWidget(m_topCount);
    // Hidden to match its tick, which starts off. From then on the toggled signal of that tick
    // shows and hides the panel, so the two stay in step.
    m_top->hide();
    opts->addWidget(m_top);
    opts->addStretch();
    v->addLayout(opts);
    m_asAt = ui::named<QLabel>(u"lblPnt"_qs, this);
    m_moment = ui::named<QLabel>(u"lblPunte"_qs, this);
    m_compute = ui::named<QPushButton>(u"cmdPLees"_qs, this);
    m_print = ui::named<QPushButton>(u"cmdPDruk"_qs, this);
    v->addLayout(ui::lineUp(new QHBoxLayout, {m_asAt, m_moment, ui::kStretch, m_compute, m_print}));
    m_grid = meeting::rowGrid(this, u"flxPunte"_qs, 10);
    v->addWidget(m_grid, 1);
    m_relaysNote = ui::named<QLabel>(u"lblRelaysLeftOut"_qs, this);
    m_relaysNote->setWordWrap(true);
    v->addWidget(m_relaysNote);

    // The backup: a folder chooser and the folder's meeting files stand for the drive list.
    m_backupFrame = ui::named<QGroupBox>(u"fraAktief"_qs, this);
    auto *b = new QVBoxLayout(m_backupFrame);
    m_folderCaption = new QLabel(m_backupFrame);
    b->addWidget(m_folderCaption);
    auto *fl = new QHBoxLayout;
    m_folder = ui::named<QLineEdit>(u"dirRug"_qs, m_backupFrame);
    m_folder->setReadOnly(true);
    m_chooseFolder = ui::named<QPushButton>(u"drvRug"_qs, m_backupFrame);
    m_chooseFolder->setText(u"..."_qs);
    // The folder field is read-only, so the caption's key goes to the chooser.
    m_folderCaption->setBuddy(m_chooseFolder);
    fl->addWidget(m_folder, 1);
    fl->addWidget(m_chooseFolder);
    b->addLayout(fl);
    m_files = ui::named<QListWidget>(u"filRug"_qs, m_backupFrame);
    b->addWidget(m_files, 1);
    m_nameCaption = new QLabel(m_backupFrame);
    b->addWidget(m_nameCaption);
    m_name = ui::named<QLineEdit>(u"txtFile"_qs, m_backupFrame);
    m_nameCaption->setBuddy(m_name);
    b->addWidget(m_name);
    m_backup = ui::named<QPushButton>(u"cmdARug"_qs, m_backupFrame);
    b->addWidget(m_backup);
    page->addWidget(m_backupFrame, 1);
    // Starts in the working directory of the program. It has to come after the file list is made,
    // since it fills that list as well as the folder field.
    setBackupFolder(QDir::currentPath());

    connect(m_ticks[2], &QCheckBox::toggled, m_top, &QWidget::setVisible);
    connect(m_compute, &QPushButton::clicked, this, [this] { compute(); });
    connect(m_print, &QPushButton::clicked, this, [this] { print(); });
    connect(m_chooseFolder, &QPushButton::clicked, this, [this] {
        // An empty answer leaves the folder and the file list as they were.
        const QString folder = ui::chooseFolder(this, m_language, m_folderCaption->text(), m_folder->text());
        if (!folder.isEmpty())
            setBackupFolder(folder);
    });
    // The current row, however it moved, names the file.
    connect(m_files, &QListWidget::currentTextChanged, this, [this](const QString &name) {
        // An emptied list reports an empty text. Passing it on would wipe the name the user has
        // typed.
        if (!name.isEmpty())
            m_name->setText(name);
    });
    connect(m_backup, &QPushButton::clicked, this, [this] { backup(); });
}

void StandingsPage::setBackupFolder(const QString &folder)
{
    // The field shows an absolute path in the style of the platform. backup() turns it back with
    // fromNativeSeparators(), and listFiles() reads the folder from the field, so the text must be
    // set before the list is filled.
    m_folder->setText(QDir::toNativeSeparators(QDir(folder).absolutePath()));
    listFiles();
}

void StandingsPage::listFiles()
{
    // While the list is emptied and filled again its current row may move. With the signals
    // blocked, that does not change the name in the file box.
    const QSignalBlocker block(m_files);
    m_files->clear();
    // Lists plain files ending in .mdb, sorted by name without regard to case. Subfolders are not
    // entered.
    m_files->addItems(QDir(m_folder->text()).entryList({u"*.mdb"_qs}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void StandingsPage::backup()
{
    if (!m_session.data.hasMeeting())
        return;
    const QString folder = QDir::fromNativeSeparators(m_folder->text());
    // The path of the meeting's own data is passed in so that a target which is that very file can
    // be refused. This check comes before the question about replacing, so the user is not asked
    // to agree to something that is then turned down.
    const db::BackupTarget target =
        db::checkBackupTarget(m_session.data.programFolder(), folder, m_name->text(), m_session.data.activeDataPath());
    if (ui::refuseBackupTarget(
            this, m_language, target, folder,
            BiText(
                u"Die rugsteun kan nie oor die byeenkoms se data self geskryf word nie. Kies 'n ander naam of gids.\n",
                u"The backup cannot be written over the meeting's data itself. Choose another name or folder.\n")))
        return;
    if (target.exists
        && !ui::askYesNo(
            this, m_language,
            t(u"Die rugsteun bestaan reeds, moet dit vervang word?", u"The backup exists, must it be replaced?"),
            t(u"Bestaande data", u"Current data"), false))
        return;
    try {
        // Declared inside the try block, so on an error the normal cursor is back before the
        // message is shown.
        const ui::BusyCursor busy;
        db::copyDatabase(m_session.data.meeting(), target.path);
    } catch (const db::Error &e) {
        ui::showError(this, m_language, e,
                      t(u"Die rugsteun kon nie gemaak word nie; 'n bestaande rugsteun is onveranderd.",
                        u"The backup could not be made; an existing backup is unchanged."));
        // The list is read again after a failure as well as after a success, so it shows what the
        // folder really holds.
        listFiles();
        return;
    }
    listFiles();
    const QString file = QDir::toNativeSeparators(target.path);
    ui::inform(this, m_language, t(u"Rugsteun was suksesvol: %1", u"Backup completed: %1").arg(file),
               t(u"Suksesvol", u"Completed"));
}

void StandingsPage::print()
{
    ui::PreviewForm *preview = m_preview();
    if (!preview)
        return;
    const StandingsOptions ticks = options();
    // Prints the figures in the grid and calculates nothing, so the sheet agrees with the screen
    // and carries the moment shown beside it. The database is not read here.
    std::vector<QStringList> rows;
    // Data rows count from 1 here, as in the call of setCurrentDataRow(1, 0) in compute().
    for (int r = 1; r < m_grid->rows(); ++r) {
        QStringList cells;
        // Columns hidden by compute() are left out, so the number of cells in a row varies. With
        // both kinds of points on and medals off, columns 7 to 9 drop out and seven of the ten are
        // printed.
        for (int c = 0; c < m_grid->cols(); ++c)
            if (!m_grid->isColumnHidden(c))
                cells << m_grid->textMatrix(r, c);
        rows.push_back(cells);
    }
    printStandings(preview->printControl(), ticks, rows, m_asAt->text() + u' ' + m_moment->text(),
                   m_session.data.FolderPaths.dataFolder(), m_session.data.programFolder(), m_language);
    preview->showPreview();
}

QString StandingsPage::t(const char16_t *af, const char16_t *en) const
{
    return QString::fromUtf16(m_language == Language::English ? en : af);
}

StandingsOptions StandingsPage::options() const
{
    StandingsOptions o;
    // The distance of a field from placePoints gives the number of its tick: placePoints takes
    // tick 0 and medals tick 4. The order of these fields and the order of the ticks therefore
    // belong together.
    for (bool *b : {&o.placePoints, &o.tablePoints, &o.topOnly, &o.handicap, &o.medals})
        *b = m_ticks[size_t(b - &o.placePoints)]->isChecked();
    o.iaaf = m_table[1]->isChecked();
    o.topCount = m_topCount->text();
    return o;
}

void StandingsPage::compute()
{
    if (!m_session.data.hasMeeting())
        return;
    const ui::BusyCursor busy;
    m_moment->setText(standingsMoment(QDateTime::currentDateTime(), m_language));
    // Not const, because computeTeamStandings() may change the options it is given. The handicap
    // tick below is set from the outcome, so the page shows what was used and not just what was
    // asked for.
    StandingsOptions o = options();
    std::vector<StandingsRow> rows;
    try {
        rows = computeTeamStandings(m_session.data.meeting(), o);
    } catch (const db::Error &e) {
        ui::showError(this, m_language, e);
        return;
    }
    m_ticks[3]->setChecked(o.handicap);
    // The numbers are positions in the headings of retranslate(): 1 is points, 2 table, 6 average
    // table, and 7 to 9 gold, silver and bronze. The columns are set after the calculation, so a
    // failed one leaves the old grid as it was.
    m_grid->setColHidden(1, !o.placePoints);
    m_grid->setColHidden(2, !o.tablePoints);
    m_grid->setColHidden(6, !o.tablePoints);
    for (int c : {7, 8, 9})
        m_grid->setColHidden(c, !o.medals);
    const QSignalBlocker block(m_grid);
    ui::fillRows(m_grid, rows, [](const StandingsRow &row) { return row.cells(); });
    m_grid->resizeColumnsToContents();
    // With no teams there is no first row to select.
    if (!rows.empty())
        m_grid->setCurrentDataRow(1, 0);
    // Reached only when the calculation succeeded; the early returns above leave the flag as it
    // was.
    m_computed = true;
}

void StandingsPage::retranslate(Language l)
{
    // Must be read before setCaptions() fills the label. The label is empty just for the first
    // call, so a later change of language does not overwrite a count the user has typed.
    const bool first = m_topLabel->text().isEmpty();
    m_language = l;
    ui::setCaptions(
        l,
        {
            {m_ticks[0], u"Puntewaardes", u"Point Values"},
            {m_ticks[1], u"Tabel Punte", u"Table Values"},
            {m_ticks[2], u"Slegs Top Items", u"Just Top Scores"},
            {m_ticks[3], u"Gebruik Voorgee", u"Use Ratios", u"Gebruik die berekende voorgee waarde", u""},
            {m_ticks[4], u"Medalje stand", u"Medal standing", u"Vertoon medalje stand", u""},
            {m_table[0], u"A&SA"},
            {m_table[1], u"IA&AF", u"&IAAF"},
            {m_topLabel, u"Aantal items", u"No of events"},
            {m_asAt, u"Puntestand soos bekend om", u"Scores as available at "},
            {m_compute, u"&Lees nuwe data", u"&Read new data", u"Lees huidige uitslae", u"Read new results"},
            {m_print, u"&Vertoon huidige stand", u"&Display current scores", u"Vertoon vir drukwerk",
             u"Display results for printing"},
            {m_backupFrame, u" Rugsteun ", u" Backup "},
            {m_folderCaption, u"Gi&ds", u"&Folder"},
            {m_nameCaption, u"Lêer&naam", u"File &name"},
            {m_backup, u"&Rugsteun", u"&Backup"},
        });
    m_relaysNote->setText(relaysLeftOutNote(l));
    if (first && l == Language::English)
        m_topCount->setText(u"10"_qs);
    // A tip only: the chooser's caption "..." reads the same in both languages.
    m_chooseFolder->setToolTip(t(u"Kies die gids vir die rugsteun", u"Choose the folder of the backup"));
    m_grid->setAccessibleName(t(u"Puntestand", u"Scores"));
    m_files->setAccessibleName(t(u"Rugsteun lêers", u"Backup files"));
    // Ten headings, one for each column made in the constructor. compute() hides columns by these
    // positions, so a heading that is moved or added changes the numbers needed there.
    m_grid->setHeadings({t(u"Span", u"Team"), t(u"Punte", u"Points"), t(u"Tabel", u"Table"), t(u"Atlete", u"Athlete"),
                         t(u"Items", u"Events"), t(u"Voltooi", u"Compl"), t(u"Gem Tab", u"Ave Tab"),
                         t(u"Goud", u"Gold"), t(u"Silwer", u"Silver"), t(u"Brons", u"Bronze")});
}

} // namespace dovrin::meeting
