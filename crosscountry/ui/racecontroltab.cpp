// The Beheer (Control) tab of the race form: the race header and its age groups.
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/racecells.h"

#include "crosscountry/ui/backupframe.h"
#include "crosscountry/ui/genderlist.h"
#include "crosscountry/ui/stickerpanel.h"
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/reportstab.h"
#include "crosscountry/ui/teamimportpanel.h"

#include "crosscountry/domain/athletelist.h"
#include "crosscountry/domain/timeslist.h"

#include "common/core/numbers.h"
#include "common/db/error.h"
#include "common/ui/grid.h"
#include "common/docs/logo.h"
#include "common/ui/messages.h"
#include "common/ui/numberbox.h"
#include "common/ui/savefocus.h"
#include "common/ui/stickerlayoutpanel.h"
#include "common/ui/unsavedwork.h"
#include "common/ui/columnfit.h"
#include "common/ui/preview/previewform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dovrin::crosscountry {

using namespace racecells;

namespace {

/// The most groups the table takes, as many as anyone types for one race.
constexpr int kMostGroups = 200;

// The four-iterator std::equal gives false when the lists differ in length, so a row added or
// dropped counts as a change. Order counts too, because the groups are compared pair by pair.
bool sameGroups(const QVector<AgeGroup> &a, const QVector<AgeGroup> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const AgeGroup &x, const AgeGroup &y) {
        return x.min == y.min && x.maks == y.maks && x.ges == y.ges && x.punte == y.punte && x.nom == y.nom
            && x.afstand == y.afstand;
    });
}

} // namespace

// Makes the widgets and wires them up but loads no race: the group rows come later from
// fillGroups. That method also writes m_clockGrid and m_groupBox, which are not made here, so
// those must exist before it runs.
QWidget *RaceForm::buildControlTab()
{
    auto *w = new QWidget(this);
    auto *l = new QVBoxLayout(w);
    // A form of three fields: the captions are read only, the values are typed down the second
    // column, Enter going on to the next one.
    auto *header = new ui::Grid(w);
    m_headerGrid = header;
    m_texts.accessibleName(m_headerGrid, {u"Byeenkoms", u"Meeting"});
    m_headerGrid->horizontalHeader()->setVisible(false);
    m_headerGrid->setColumnCount(2);
    m_headerGrid->setRowCount(HeaderRows);
    const BiText captions[HeaderRows] = {{u"Datum", u"Date"}, {u"Byeenkoms", u"Meeting"}, {u"Plek", u"Place"}};
    // Every header cell gets its item here. The language callback below uses the caption items
    // without a null check, so they must exist before it can run.
    for (int r = 0; r < HeaderRows; ++r) {
        auto *caption = new QTableWidgetItem;
        caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
        m_headerGrid->setItem(r, HeaderCaption, caption);
        m_headerGrid->setItem(r, HeaderValue, new QTableWidgetItem);
    }
    header->setColumnEditable(HeaderValue, true);
    m_headerGrid->setCurrentCell(HeaderDatum, HeaderValue);
    // The captions are captured by value because the callback is kept for later language changes,
    // when the local array is gone.
    m_texts.add([this, captions](Language lang) {
        // The rollback puts m_filling back to its former value on leaving, so a fill inside
        // another fill does not lower the flag too early.
        const QScopedValueRollback filling(m_filling, true);
        for (int r = 0; r < HeaderRows; ++r)
            m_headerGrid->item(r, HeaderCaption)->setText(captions[r].in(lang));
    });
    m_headerGrid->horizontalHeader()->setStretchLastSection(true);
    m_headerGrid->setMaximumHeight(110);
    l->addWidget(m_headerGrid);

    auto *frame = new QGroupBox(w);
    auto *fl = new QGridLayout(frame);
    // The number of headings sets the number of columns, and their order must follow GroupColumn.
    // The blank ones get their text per language from the headings call below.
    m_groupGrid = makeGrid(frame, {QString(), QString(), QString(), QString(), u"Nom"_qs, QString()}, {GroupNom});
    m_texts.accessibleName(m_groupGrid, {u"Ouderdomsgroepe", u"Age groups"});
    m_texts.headings(m_groupGrid,
                     {{u"Min O", u"Min A"},
                      {u"Maks O", u"Max A"},
                      {u"Ges", u"Gen"},
                      {u"Punte", u"Points"},
                      {u"Nom", u"Nom"},
                      {u"Afstand", u"Distance"}});
    offerGenders(m_groupGrid, GroupGes, [this] { return language(); });
    auto *lbl = m_texts.text(new QLabel(frame), {u"&Aantal groepe", u"N&umber of groups"});
    m_groupCountBox = new QLineEdit(frame);
    lbl->setBuddy(m_groupCountBox);
    auto *save = button(frame, u"&Stoor", u"&Save", [this] { saveSetup(true); });
    ui::BilingualForm::addSaveShortcut(frame, save);
    ui::returnFocusAfter(save);
    // The header and the groups typed are not dropped without the question.
    m_setupWork = gridWork(
        {m_headerGrid, m_groupGrid}, [this] { return saveSetup(); }, u"Beheer", u"Control");
    // The count box is not one of the two grids watched above, so it marks the work itself.
    // textEdited comes only from typing, not from setText, so filling the box from code leaves the
    // mark alone.
    connect(m_groupCountBox, &QLineEdit::textEdited, this, [this] { m_setupWork->setDirty(); });
    // Once the count is typed (the box left, or Enter) the table follows it: rows are added or cut
    // back to it. Every key typed stays in the box: a count that is no whole number is refused
    // aloud, and the count goes back to the rows of the table.
    connect(m_groupCountBox, &QLineEdit::editingFinished, this, [this] {
        // A copy is taken because the box is overwritten before the message quotes what was typed.
        const QString typed = m_groupCountBox->text();
        if (const auto n = ui::readNumber(typed, 0, kMostGroups)) {
            // Rows are added or cut at the bottom: with 3 rows, 5 adds two without items and 2
            // drops the last with its text. A row without items reads as empty text through
            // cell(), so saveSetup skips it until something is typed.
            m_groupGrid->setRowCount(int(*n));
            return;
        }
        // The valid number goes back before the message opens. Opening it can take the focus from
        // the box and end the editing a second time, and that pass then finds a number it accepts.
        m_groupCountBox->setText(QString::number(m_groupGrid->rowCount()));
        ui::warn(this, language(),
                 t(u"\"%1\" by \"Aantal groepe\" is nie 'n heelgetal van 0 tot %2 nie: die getal bly %3.",
                   u"\"%1\" at \"Number of groups\" is not a whole number from 0 to %2: the number stays %3.")
                     .arg(typed.trimmed())
                     .arg(kMostGroups)
                     .arg(m_groupGrid->rowCount()),
                 windowTitle());
        m_groupCountBox->setFocus(Qt::OtherFocusReason);
        m_groupCountBox->selectAll();
    });
    fl->addWidget(m_groupGrid, 0, 0, 1, 3);
    fl->addWidget(lbl, 1, 0);
    fl->addWidget(m_groupCountBox, 1, 1);
    fl->addWidget(save, 1, 2);
    auto *row = new QHBoxLayout;
    row->addWidget(frame, 1);
    row->addWidget(buildMaintenance(w));
    l->addLayout(row, 1);
    return w;
}

// Rebuilds the group table, the group choice and the clock table together, so that index i means
// the same group in all three and in m_groups. The clock rows come back without times and the
// chosen group is lost, so a caller that needs the times must read them first.
void RaceForm::fillGroups(const QVector<AgeGroup> &groups)
{
    const QScopedValueRollback filling(m_filling, true);
    m_groups = groups;
    m_groupGrid->setRowCount(0);
    m_clockGrid->setRowCount(0);
    m_groupBox->clear();
    for (const AgeGroup &g : groups) {
        appendRow(
            m_groupGrid,
            {num(g.min), num(g.maks), shownGender(g.ges, language()), num(g.punte), QString::number(g.nom), g.afstand});
        const QString label = groupLabel(g, language());
        m_groupBox->addItem(label);
        // The four blanks are the start and elapsed times and their stored seconds, in the order
        // of ClockColumn.
        appendRow(m_clockGrid, {label, {}, {}, {}, {}, QString::number(g.nom)});
    }
}

// Changes texts in place instead of calling fillGroups, which would wipe the clock times and the
// choice. It reads m_groups, so values typed but not yet saved do not reach the labels.
void RaceForm::relabelGroups()
{
    // The labels name the groups as stored; the clocks' rows and the chosen group stay.
    for (int i = 0; i < m_groups.size(); ++i) {
        const QString label = groupLabel(m_groups[i], language());
        // The choice and the clock table are each checked for length, so a list shorter than
        // m_groups is relabelled as far as it goes.
        if (i < m_groupBox->count())
            m_groupBox->setItemText(i, label);
        if (i < m_clockGrid->rowCount())
            setCell(m_clockGrid, i, ClockGroup, label);
    }
}

// Returns true when the setup is stored or already matched the file, and false when the count is
// refused or storing fails. The flag only governs the messages on success: a refused count and
// groups without a clock are reported either way.
bool RaceForm::saveSetup(bool tell)
{
    // ZAV00.Groepe holds a whole number: a text that is none is refused, not stored as 0 groups.
    const auto count = ui::readNumber(m_groupCountBox->text(), 0, kMostGroups);
    if (!count) {
        ui::warn(
            this, language(),
            t(u"Tik die getal groepe as 'n heelgetal van 0 tot %1 by \"Aantal groepe\". Niks is gestoor nie.",
              u"Type the number of groups as a whole number from 0 to %1 at \"Number of groups\". Nothing was saved.")
                .arg(kMostGroups),
            windowTitle());
        m_groupCountBox->setFocus(Qt::OtherFocusReason);
        m_groupCountBox->selectAll();
        return false;
    }
    // Only the rows the table holds are stored: a count above them adds no invented groups, and a
    // row left empty is no group.
    const int rows = int(std::clamp(*count, 0.0, double(m_groupGrid->rowCount())));
    QVector<AgeGroup> groups;
    for (int r = 0; r < rows; ++r) {
        // The hidden GroupNom column is left out of the test: fillGroups writes a number there, so
        // a row whose visible cells were all cleared would otherwise still count as a group.
        const bool empty =
            std::ranges::all_of(std::initializer_list<int>{GroupMin, GroupMaks, GroupGes, GroupPunte, GroupAfstand},
                                [&](int c) { return cell(m_groupGrid, r, c).trimmed().isEmpty(); });
        // Numbers are given afresh without gaps: if rows 1 and 3 are filled and row 2 is empty,
        // they are stored as groups 1 and 2.
        if (!empty)
            groups.push_back(
                {leadingNumber(cell(m_groupGrid, r, GroupMin)), leadingNumber(cell(m_groupGrid, r, GroupMaks)),
                 storedGender(cell(m_groupGrid, r, GroupGes)), leadingNumber(cell(m_groupGrid, r, GroupPunte)),
                 int(groups.size()) + 1, cell(m_groupGrid, r, GroupAfstand)});
    }
    const int groepe = int(groups.size());
    const RaceHeader before = m_state->file->header();
    // The comparison is with the file, not with m_groups. The row count and the box must agree as
    // well, so a leftover empty row takes the full path below, where the table and the box are set
    // again to what is stored.
    const bool unchanged = before.datum == cell(m_headerGrid, HeaderDatum, HeaderValue)
        && before.baan == cell(m_headerGrid, HeaderBaan, HeaderValue)
        && before.plek == cell(m_headerGrid, HeaderPlek, HeaderValue) && before.groepe == groepe
        && sameGroups(m_state->file->groups(), groups) && m_groupGrid->rowCount() == groepe
        && m_groupCountBox->text().trimmed() == QString::number(groepe);
    if (unchanged) {
        // Typing a value and then putting the old one back marks the work as unsaved, so the mark
        // is cleared here although nothing is written.
        m_setupWork->clear();
        if (tell)
            ui::inform(this, language(),
                       t(u"Niks is verander nie: die wedloop se opskrif en ouderdomsgroepe in %1 is soos hulle was.",
                         u"Nothing changed: the race header and age groups in %1 are as they were.")
                           .arg(QDir::toNativeSeparators(m_state->file->database().path())),
                       windowTitle());
        return true;
    }
    // On failure the method leaves before the tables or the unsaved mark are touched, so what was
    // typed is still there for another try.
    if (!guard([&] {
            m_state->file->saveSetup(cell(m_headerGrid, HeaderDatum, HeaderValue),
                                     cell(m_headerGrid, HeaderBaan, HeaderValue),
                                     cell(m_headerGrid, HeaderPlek, HeaderValue), groepe, groups);
        }))
        return false;
    // The groups' clocks run on: their start times stay on the rows.
    const GroupStarts starts = groupStarts();
    // Filled from the file's own groups, so the table shows them as stored, without the empty rows
    // and with the new numbers.
    fillGroups(m_state->file->groups());
    m_groupCountBox->setText(QString::number(groepe));
    m_setupWork->clear();
    // Rows count from 0 and group numbers from 1, so row 0 takes the start of group 1.
    for (int r = 0; r < m_clockGrid->rowCount(); ++r)
        setCell(m_clockGrid, r, ClockBegin, starts.of(r + 1));
    // The text below spells out 20 by itself, so a change to kSlots must be carried into it.
    const bool unclocked = groepe > RaceClocks::kSlots - 1;
    const QString clocks = t(u"Net die eerste 20 groepe het 'n horlosie: die ander groepe kan nie begin word nie.",
                             u"Only the first 20 groups have a clock: the other groups cannot be started.");
    if (!tell) {
        if (unclocked)
            ui::warn(this, language(), clocks, windowTitle());
        return true;
    }
    const QString file = QDir::toNativeSeparators(m_state->file->database().path());
    // The number is filled in only in the plural text, which also serves 0 groups. QString::arg
    // replaces the lowest placeholder left, so the later arg(file) fills %2 in both texts.
    const QString saved = groepe == 1 ? t(u"Die wedloop se opskrif en 1 ouderdomsgroep is gestoor in %2.",
                                          u"The race header and 1 age group were saved in %2.")
                                      : t(u"Die wedloop se opskrif en %1 ouderdomsgroepe is gestoor in %2.",
                                          u"The race header and %1 age groups were saved in %2.")
                                            .arg(groepe);
    // One box says both: what was saved, and which groups have no clock.
    if (unclocked)
        ui::warn(this, language(), saved.arg(file) + u"\n\n"_qs + clocks, windowTitle());
    else
        ui::inform(this, language(), saved.arg(file), windowTitle());
    return true;
}

} // namespace dovrin::crosscountry
