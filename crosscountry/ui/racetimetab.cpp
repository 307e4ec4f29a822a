// The Tyd Invoer (Time Capture) tab of the race form: the clocks, the group starts and the places taken.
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
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/docs/logo.h"
#include "common/ui/messages.h"
#include "common/ui/savefocus.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/numberbox.h"
#include "common/ui/stickerlayoutpanel.h"
#include "common/ui/unsavedwork.h"
#include "common/ui/columnfit.h"
#include "common/ui/preview/previewform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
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

QWidget *RaceForm::buildTimeTab()
{
    auto *w = new QWidget(this);
    auto *l = new QGridLayout(w);
    // More than a display: tickClocks() writes the time of day into this label, and startGroup()
    // and startAll() read their start stamp back from it.
    m_timeLabel = new QLabel(t(u"Tyd nou", u"Time now"), w);
    m_masterClockBox = new QLineEdit(u"00:00:00"_qs, w);
    // Read-only because registerPlace() and groupIn() copy this text as the finish time.
    m_masterClockBox->setReadOnly(true);
    m_stepBox = new QLineEdit(u"1"_qs, w);
    // The signs with the unit they step: the caption then holds a letter for Alt.
    auto *plus = m_texts.text(new QPushButton(w), {u"+ &Sek", u"+ &Sec"});
    auto *minus = m_texts.text(new QPushButton(w), {u"- Se&k", u"- Se&c"});
    plus->setObjectName(u"cmdPlus"_qs);
    minus->setObjectName(u"cmdMinus"_qs);
    // Tooltips are set through a function of the language, so they change along with the captions
    // when the form switches.
    m_texts.add([plus, minus](Language l) {
        plus->setToolTip(
            dovrin::tr(l, u"Sit die klok die getal sekondes vorentoe", u"Puts the clock forward by the seconds"));
        minus->setToolTip(
            dovrin::tr(l, u"Sit die klok die getal sekondes terug", u"Puts the clock back by the seconds"));
    });
    m_texts.accessibleName(m_masterClockBox, {u"Wedloopklok", u"Race clock"});
    m_texts.accessibleName(m_stepBox, {u"Sekondes om die klok te stel", u"Seconds to set the clock by"});
    for (QWidget *x : {static_cast<QWidget *>(m_timeLabel), static_cast<QWidget *>(m_masterClockBox),
                       static_cast<QWidget *>(m_stepBox), static_cast<QWidget *>(plus), static_cast<QWidget *>(minus)})
        x->setFont(bold(18));
    connect(plus, &QPushButton::clicked, this, [this] { adjustClock(1); });
    connect(minus, &QPushButton::clicked, this, [this] { adjustClock(-1); });

    m_groupBox = new QComboBox(w);
    m_groupBox->setObjectName(u"cmbGroep"_qs);
    m_texts.accessibleName(m_groupBox, {u"Groep", u"Group"});
    m_texts.text(ui::unseenCaption(m_groupBox, u"lblGroep"_qs), {u"Groep", u"Group"});
    auto *startGroup = button(w, u"&Begin Groep", u"Start &Group", &RaceForm::startGroup);
    auto *startAll = button(w, u"Begin Al&mal", u"Start &All", &RaceForm::startAll);
    startGroup->setObjectName(u"cmdBegin(0)"_qs);
    startAll->setObjectName(u"cmdBegin(1)"_qs);
    auto *set = button(w, u"S&tel", u"S&et", &RaceForm::setStartTimes);
    m_clockGrid = makeGrid(w, {QString(), QString(), QString(), u"Secs1"_qs, u"Secs2"_qs, u"Nom"_qs},
                           {ClockBeginSecs, ClockElapsedSecs, ClockNom});
    m_texts.headings(m_clockGrid, {{u"Groep", u"Group"}, {u"Tyd Begin", u"Start Time"}, {u"Verstreke", u"Race Time"}});

    m_texts.accessibleName(m_clockGrid, {u"Groepe se begintye", u"Start times of the groups"});
    m_placeGrid = makeGrid(w, {QString(), QString(), QString(), u"Secs"_qs}, {PlaceSecs});
    m_texts.accessibleName(m_placeGrid, {u"Plekke", u"Places"});
    m_texts.headings(m_placeGrid, {{u"Plek", u"Place"}, {u"Tyd in", u"Time in"}, {u"Opmerking", u"Remark"}});
    ui::setSampleRow(m_clockGrid, {u"10"_qs, u"10:00:00"_qs, u"01:23:45"_qs});
    ui::setSampleRow(m_placeGrid, {u"1000"_qs, u"01:23:45"_qs, u"DNF"_qs});
    // Places change only through the buttons, which keep m_placesChangedFrom up to date. A cell
    // typed over directly would not be noticed by the check below and might never be saved.
    m_placeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_placesWork = new ui::UnsavedWork(this, [this] { return language(); });
    // Worked out from the state instead of marked. A differing row count shows places added or
    // taken back; the second test catches a changed row when the counts agree. With 10 saved,
    // deleting one and taking another gives 10 rows again, but m_placesChangedFrom is 9, so the
    // work is unsaved. kNoChange is the largest int and never passes that test.
    m_placesWork->setDirtyCheck([this] {
        return m_placeGrid->rowCount() != m_state->savedUpTo || m_placesChangedFrom < m_placeGrid->rowCount();
    });
    m_placesWork->setSave([this] { return savePlaces(); });
    m_placesWork->setSubject([this] { return t(u"Tyd Invoer", u"Time Capture"); });
    auto *reg = button(w, u"&Registreer", u"&Register", &RaceForm::registerPlace);
    reg->setFont(bold(13.5));
    reg->setMinimumHeight(40);
    auto *grpIn = button(w, u"&Groep in", u"Gr&oup In", &RaceForm::groupIn);
    m_groupInCountBox = new QLineEdit(u"10"_qs, w);
    m_texts.accessibleName(m_groupInCountBox, {u"Aantal in die groep", u"Number in the group"});
    auto *rem = button(w, u"O&pmerking", u"Re&mark", &RaceForm::remark);
    m_remarkBox = new QLineEdit(w);
    m_texts.accessibleName(m_remarkBox, {u"Opmerking", u"Remark"});
    auto *save = button(w, u"Stoor t&ye", u"Save &Data", [this] { keepingTheFocus([this] { savePlaces(true); }); });
    ui::BilingualForm::addSaveShortcut(w, save);
    ui::returnFocusAfter(save);
    auto *delLast = button(w, u"Skraap &Laaste", u"Delete &Last", &RaceForm::deleteLastPlace);
    auto *delAll =
        button(w, u"&Verwyder tye", u"Dele&te All", [this] { keepingTheFocus([this] { deleteAllPlaces(); }); });

    m_savedLabel = new QLabel(u"0"_qs, w);
    m_inLabel = new QLabel(u"0"_qs, w);
    m_savedLabel->setFont(bold(18));
    m_inLabel->setFont(bold(18));
    m_printFromBox = new QLineEdit(u"1"_qs, w);
    m_printToBox = new QLineEdit(u"0"_qs, w);
    // textEdited reports typing but not setText(), so code that fills this box has to set
    // m_printTo itself, as showCounters() and printTimesList() do.
    connect(m_printToBox, &QLineEdit::textEdited, this, [this](const QString &s) { m_printTo = leadingNumber(s); });
    auto *print = button(w, u"&Druk", u"&Print", &RaceForm::printTimesList);
    // Counts and seconds: whole numbers, never signed (the sign buttons say which way the clock goes).
    ui::acceptNumbers(m_stepBox, 0, 3600);
    // Zero lies within the range of this box and of the seconds box, so groupIn() and
    // adjustClock() each refuse it themselves.
    ui::acceptNumbers(m_groupInCountBox, 0, 999);
    for (QLineEdit *box : {m_printFromBox, m_printToBox})
        ui::acceptNumbers(box, 0, 99999);

    l->addWidget(m_timeLabel, 0, 0);
    l->addWidget(m_masterClockBox, 0, 1);
    l->addWidget(m_stepBox, 0, 2);
    l->addWidget(plus, 0, 3);
    l->addWidget(minus, 0, 4);
    l->addWidget(m_groupBox, 1, 0);
    l->addWidget(startGroup, 1, 1);
    l->addWidget(startAll, 1, 2);
    l->addWidget(set, 1, 3, 1, 2);
    l->addWidget(m_clockGrid, 2, 0, 1, 5);
    auto *cap = new QGridLayout;
    cap->addWidget(reg, 0, 0, 1, 2);
    cap->addWidget(grpIn, 1, 0);
    cap->addWidget(m_groupInCountBox, 1, 1);
    cap->addWidget(rem, 2, 0);
    cap->addWidget(m_remarkBox, 2, 1);
    cap->addWidget(save, 3, 0);
    cap->addWidget(delLast, 3, 1);
    cap->addWidget(delAll, 4, 0);
    cap->addWidget(m_texts.text(new QLabel(w), {u"Gestoor tot:", u"Saved up to:"}), 5, 0);
    cap->addWidget(m_savedLabel, 5, 1);
    cap->addWidget(m_texts.text(new QLabel(w), {u"Reeds in:", u"Already in:"}), 6, 0);
    cap->addWidget(m_inLabel, 6, 1);
    auto *range = new QHBoxLayout;
    auto *fromLabel = m_texts.text(new QLabel(w), {u"Begin", u"Start"});
    auto *toLabel = m_texts.text(new QLabel(w), {u"Tot", u"To"});
    fromLabel->setBuddy(m_printFromBox);
    toLabel->setBuddy(m_printToBox);
    range->addWidget(fromLabel);
    range->addWidget(m_printFromBox);
    range->addWidget(toLabel);
    range->addWidget(m_printToBox);
    cap->addLayout(range, 7, 0, 1, 2);
    cap->addWidget(print, 8, 0);
    l->addWidget(m_placeGrid, 0, 5, 4, 1);
    l->addLayout(cap, 0, 6, 4, 1);
    m_timeStatus = new QLabel(w);
    m_timeStatus->setObjectName(u"lblTydStatus"_qs);
    ui::makeStatusLine(m_timeStatus);
    l->addWidget(m_timeStatus, 4, 0, 1, 7);
    return w;
}

// Reads the stored places again while keeping unsaved capture work. With 12 rows, 10 of them saved
// and the remark on row index 8 changed, keepFrom is 8: rows 0 to 7 come from the file, and rows 8
// to 11 are put back behind them as they stood in the grid.
void RaceForm::relistStoredPlaces()
{
    // Rows changed or taken since the last capture Save stay as they are, so that Save still writes them.
    const int keepFrom = std::min({m_placesChangedFrom, m_state->savedUpTo, m_placeGrid->rowCount()});
    // The place number is left at 0 because kept rows are numbered again below. If the file now
    // has fewer rows than keepFrom, they move up and still follow on without a gap.
    QVector<Place> kept;
    for (int r = keepFrom; r < m_placeGrid->rowCount(); ++r)
        kept.push_back({0,
                        cell(m_placeGrid, r, PlaceTyd),
                        cell(m_placeGrid, r, PlaceOpm),
                        {},
                        leadingNumber(cell(m_placeGrid, r, PlaceSecs))});
    m_placeGrid->setUpdatesEnabled(false);
    m_placeGrid->setRowCount(0);
    const QVector<Place> places = m_state->file->places();
    for (int r = 0; r < keepFrom && r < places.size(); ++r)
        appendRow(m_placeGrid, {num(places[r].plek), places[r].tyd, places[r].opm, num(places[r].secs)});
    // This is the number of rows in the file, not the number copied into the grid, because
    // savePlaces() hands it to the file as the point up to which places are stored.
    m_state->savedUpTo = int(places.size());
    for (const Place &p : kept)
        appendRow(m_placeGrid, {QString::number(m_placeGrid->rowCount() + 1), p.tyd, p.opm, num(p.secs)});
    // An earlier change mark must survive, or the kept rows would no longer be rewritten by the
    // next save. It is lowered when the grid became shorter, and kNoChange stays so that a plain
    // relist does not make the page unsaved.
    if (m_placesChangedFrom != kNoChange)
        m_placesChangedFrom = std::min(keepFrom, m_placeGrid->rowCount());
    m_placeGrid->setUpdatesEnabled(true);
    showCounters();
}

void RaceForm::printTimesList()
{
    // The lower end is read from its box, the upper end from m_printTo, which follows both typing
    // and the count of places.
    const TimesRange range{leadingNumber(m_printFromBox->text()), m_printTo};
    // With 10 places in and a start of 11 the range runs from 11 to 10 and is empty, so the
    // official is told why no list appears.
    if (range.to < range.from) {
        tellTime(t(u"Geen plek is ingeneem ná die laaste lys nie: tik die plekke by \"Begin\" en \"Tot\" om "
                   u"weer te druk.",
                   u"No place was taken since the last list: type the places at \"Start\" and \"To\" to print "
                   u"again."));
        return;
    }
    // The grid, not the file: places not saved yet are listed too.
    QVector<LinkPlaceRow> places;
    places.reserve(m_placeGrid->rowCount());
    for (int r = 0; r < m_placeGrid->rowCount(); ++r)
        places.append({cell(m_placeGrid, r, PlacePlek),
                       cell(m_placeGrid, r, PlaceTyd),
                       cell(m_placeGrid, r, PlaceOpm),
                       {},
                       cell(m_placeGrid, r, PlaceSecs)});
    const RaceTitle title = titleOf(m_headerGrid);
    ui::PreviewForm *pp = ensurePreview();
    const QImage logo = language() == Language::Afrikaans ? docs::suiteLogo(Language::Afrikaans) : QImage();
    // The namespace is written out because the member function of the same name would otherwise be
    // found first. The range it returns becomes the proposal for the next list.
    const TimesRange next = crosscountry::printTimesList(
        pp->printControl(), places, range, title, m_state->programFolder, QDate::currentDate(), language(), logo);
    // setText() below does not reach the textEdited handler, so the value behind the box is set
    // here too.
    m_printTo = next.to;
    m_printFromBox->setText(num(next.from));
    m_printToBox->setText(num(next.to));
    pp->showPreview();
}

void RaceForm::showCounters()
{
    const int in = m_placeGrid->rowCount();
    m_savedLabel->setText(QString::number(m_state->savedUpTo));
    m_inLabel->setText(QString::number(in));
    // The print range moves only when the number of places changes. A save or a relist that leaves
    // the count alone therefore does not overwrite a range the official typed.
    if (in == m_rangeFollows)
        return;
    // "Tot" follows the places in; places taken back and taken again are listed again.
    m_rangeFollows = in;
    m_printTo = in;
    m_printToBox->setText(num(in));
    // After places are taken back the start may lie beyond the next place to come. With a start of
    // 11 and 7 places left it becomes 8, so the next place taken falls inside the range.
    if (leadingNumber(m_printFromBox->text()) > in + 1)
        m_printFromBox->setText(num(in + 1));
}

// Runs on every timer tick, and is also called directly after a start, a set or an adjustment so
// that the new times show without waiting for the timer.
void RaceForm::tickClocks()
{
    const QTime now = m_state->now();
    m_timeLabel->setText(now.toString(u"HH:mm:ss"_qs));
    RaceClocks &c = m_state->clocks;
    // The seconds come from the label's text, not from `now`, so the clocks count in the same
    // whole seconds that the official sees and that the start stamps use.
    c.tick(clockTextSeconds(m_timeLabel->text()));
    if (c.running(0))
        m_masterClockBox->setText(elapsedClockText(c.elapsed(0)));
    // Slot 0 is the master clock shown above the grid; groups begin at slot 1 and row 0. Both
    // limits are needed, since there can be more groups than slots or more slots than rows.
    for (int g = 1; g < RaceClocks::kSlots && g <= m_clockGrid->rowCount(); ++g) {
        // A group that is not running keeps whatever its cells show.
        if (!c.running(g))
            continue;
        setCell(m_clockGrid, g - 1, ClockElapsed, elapsedClockText(c.elapsed(g)));
        setCell(m_clockGrid, g - 1, ClockElapsedSecs, num(c.elapsed(g)));
    }
}

// Callers put the start into m_state->clocks first. The result of guard() is not passed on, so a
// failed write leaves the clock running in memory without a stored start.
void RaceForm::storeStart(int slot, double secs, const QString &begin)
{
    guard([&] { m_state->file->storeStart(slot, secs, begin); });
}

void RaceForm::startGroup()
{
    // Read once, so that the cell, the clock and the stored row all hold the same second; the
    // first 8 characters are the HH:mm:ss part.
    const QString stamp = m_timeLabel->text().left(8);
    const double now = clockTextSeconds(stamp);
    // A combo box without a choice has index -1, which gives 0 here. That is the master's slot, so
    // it is refused below instead of being started as a group.
    const int g = m_groupBox->currentIndex() + 1;
    if (g <= 0) {
        tellTime(t(u"Kies eers die groep wat begin: geen klok is begin nie.",
                   u"Choose the group that starts first: no clock was started."));
        return;
    }
    const QString group = m_groupBox->currentText().trimmed();
    if (!RaceClocks::isSlot(g)) {
        tellTime(t(u"Groep %1 het geen klok nie: net die eerste 20 groepe het een.",
                   u"Group %1 has no clock: only the first 20 groups have one.")
                     .arg(group));
        return;
    }
    RaceClocks &c = m_state->clocks;
    // The first group to start also starts the master clock; for later groups startIfNew() leaves
    // it alone. The master has no row in the grid, so it is stored without a start text.
    if (c.startIfNew(0, now))
        storeStart(0, now, {});
    const bool started = c.startIfNew(g, now);
    if (started)
        storeStart(g, now, stamp);
    // The cells are written even when the group was running already, but its clock keeps the old
    // start. A group started at 10:00:00 and pressed again at 10:05:00 shows 10:05:00 and still
    // counts from 10:00:00 until setStartTimes() takes the cell over.
    if (g <= m_clockGrid->rowCount()) {
        setCell(m_clockGrid, g - 1, ClockBegin, stamp);
        setCell(m_clockGrid, g - 1, ClockBeginSecs, num(now));
    }
    tickClocks();
    tellTime(started ? t(u"Groep %1 het om %2 begin.", u"Group %1 started at %2.").arg(group, stamp)
                     : t(u"Groep %1 loop reeds; sy begintyd lees nou %2 (\"Stel\" maak dit sy begin).",
                         u"Group %1 is running already; its start time now reads %2 (\"Set\" makes it its start).")
                           .arg(group, stamp));
}

void RaceForm::startAll()
{
    const QString stamp = m_timeLabel->text().left(8);
    const double now = clockTextSeconds(stamp);
    RaceClocks &c = m_state->clocks;
    // The group count comes from the box in the setup, so it is capped at the highest slot. With a
    // count of 0 the loop below reaches only the master clock.
    const int last = std::min(leadingInt(m_groupCountBox->text()), RaceClocks::kSlots - 1);
    int started = 0;
    for (int g = 0; g <= last; ++g) {
        // A group already running keeps its start and its cells: links made before and after this press
        // must read the same start. Stored as Start Group stores them, so a restart runs these clocks again.
        if (!c.startIfNew(g, now))
            continue;
        // Slot 0 is the master clock and must not appear in the number of groups reported.
        if (g > 0)
            ++started;
        storeStart(g, now, g > 0 ? stamp : QString());
        if (g > 0 && g <= m_clockGrid->rowCount()) {
            setCell(m_clockGrid, g - 1, ClockBegin, stamp);
            setCell(m_clockGrid, g - 1, ClockBeginSecs, num(now));
        }
    }
    tickClocks();
    if (started == 0)
        tellTime(last < 1 ? t(u"Daar is geen groepe om te begin nie.", u"There are no groups to start.")
                          : t(u"Al die groepe loop reeds: geen klok is weer begin nie.",
                              u"Every group is running already: no clock was started again."));
    else
        tellTime((started == 1 ? t(u"1 groep het om %2 begin.", u"1 group started at %2.")
                               : t(u"%1 groepe het om %2 begin.", u"%1 groups started at %2.").arg(started))
                     .replace(u"%2"_qs, stamp));
}

// Makes the start cells count: each group already started takes the time its cell shows, and the
// master clock takes the earliest of them. The new starts are stored as well, so load() restores
// the corrected ones.
void RaceForm::setStartTimes()
{
    RaceClocks &c = m_state->clocks;
    double earliest = 0;
    int set = 0;
    for (int g = 1; g < RaceClocks::kSlots && g <= m_clockGrid->rowCount(); ++g) {
        // A group without a start is skipped, so that text in its cell cannot set its clock going.
        if (c.start(g) <= 0)
            continue;
        const QString begin = cell(m_clockGrid, g - 1, ClockBegin);
        const double s = clockTextSeconds(begin);
        ++set;
        c.setStart(g, s);
        // Zero means that no start was found yet. Starts of 10:00:00, 10:05:00 and 09:58:00 leave
        // 10:00:00 after the first two and 09:58:00 after the third; a cell that reads as 0 never
        // displaces a real start.
        if (earliest == 0)
            earliest = s;
        else if (s > 0 && s < earliest)
            earliest = s;
        storeStart(g, s, begin);
    }
    c.setStart(0, earliest);
    storeStart(0, earliest, {});
    tickClocks();
    if (set == 0)
        tellTime(t(u"Geen groep het nog begin nie: daar is geen begintyd om te stel nie.",
                   u"No group has started yet: there is no start time to set."));
    else
        tellTime((set == 1 ? t(u"Die begintyd van 1 groep is gestel; die hoofklok tel van %2.",
                               u"The start time of 1 group was set; the master clock counts from %2.")
                           : t(u"Die begintye van %1 groepe is gestel; die hoofklok tel van %2.",
                               u"The start times of %1 groups were set; the master clock counts from %2.")
                                 .arg(set))
                     .replace(u"%2"_qs, elapsedClockText(earliest)));
}

void RaceForm::adjustClock(int sign)
{
    const double step = leadingNumber(m_stepBox->text());
    if (step <= 0) {
        tellTime(t(u"Tik eers die getal sekondes om die klokke mee te stel: hulle is nie verstel nie.",
                   u"Type the number of seconds to set the clocks by first: they were not changed."));
        return;
    }
    // The box holds an unsigned number and the button supplies the direction: with 5 typed, plus
    // passes 5 and minus passes -5. Only the clocks in memory are adjusted; no start cell or
    // stored start changes here.
    m_state->clocks.adjust(sign * step);
    tickClocks();
    const QString correction = QString::number(m_state->clocks.correction());
    const QString seconds = step == 1 ? t(u"1 sekonde", u"1 second") : t(u"%1 sekondes", u"%1 seconds").arg(num(step));
    tellTime(sign > 0
                 ? t(u"Die klokke is %1 vorentoe gesit (altesaam %2 s).",
                     u"The clocks were put forward by %1 (%2 s in all).")
                       .arg(seconds, correction)
                 : t(u"Die klokke is %1 teruggesit (altesaam %2 s).", u"The clocks were put back by %1 (%2 s in all).")
                       .arg(seconds, correction));
}

// Appends one row, numbered by its position, with its seconds worked out from the same text as the
// time shown. The cursor and the counters are left to the caller, so that groupIn() can add many
// rows and refresh once.
void RaceForm::takePlace(const QString &time)
{
    const int n = m_placeGrid->rowCount() + 1;
    appendRow(m_placeGrid, {QString::number(n), time, {}, num(clockTextSeconds(time))});
}

void RaceForm::registerPlace()
{
    // The time is the text on the race clock at this moment, so the place gets exactly what the
    // official saw. No mark for unsaved work is needed, because the check on the capture page
    // compares the row count with the saved count.
    takePlace(m_masterClockBox->text());
    m_placeGrid->setCurrentCell(m_placeGrid->rowCount() - 1,
                                0); // the place just taken is the row a screen reader reads
    m_placeGrid->scrollToBottom();
    showCounters();
    tellTime(t(u"Plek %1 is ingeneem om %2.", u"Place %1 was taken at %2.")
                 .arg(m_placeGrid->rowCount())
                 .arg(m_masterClockBox->text()));
}

void RaceForm::groupIn()
{
    const double k = leadingNumber(m_groupInCountBox->text());
    // Read once before the loop, so that every place of the group gets the same time. With 7
    // places in and a count of 3, places 8, 9 and 10 share it.
    const QString time = m_masterClockBox->text();
    if (k < 1) {
        tellTime(t(u"Tik eers hoeveel plekke \"Groep in\" inneem: geen plek is ingeneem nie.",
                   u"Type how many places \"Group In\" takes first: no place was taken."));
        return;
    }
    // Noted before rows are added, because the message names the first and the last place taken.
    const int first = m_placeGrid->rowCount() + 1;
    m_placeGrid->setUpdatesEnabled(false);
    // The count is a floating-point number, so a fraction is dropped by the comparison: 2.5 would
    // give two places. The second limit bounds the loop whatever text the box holds.
    for (int j = 1; j <= k && j <= 10000; ++j)
        takePlace(time);
    m_placeGrid->setUpdatesEnabled(true);
    if (m_placeGrid->rowCount() > 0)
        m_placeGrid->setCurrentCell(m_placeGrid->rowCount() - 1, 0);
    m_placeGrid->scrollToBottom();
    showCounters();
    tellTime(t(u"Plekke %1 tot %2 is ingeneem om %3.", u"Places %1 to %2 were taken at %3.")
                 .arg(first)
                 .arg(m_placeGrid->rowCount())
                 .arg(time));
}

void RaceForm::remark()
{
    // With no place yet there is nothing to put the remark on.
    if (m_placeGrid->rowCount() == 0) {
        tellTime(t(u"Daar is nog geen plek om die opmerking by te sit nie.",
                   u"There is no place yet to put the remark on."));
        return;
    }
    const QString text = m_remarkBox->text();
    // The remark goes on the last place and replaces any remark already there; an empty box
    // therefore clears it.
    setCell(m_placeGrid, m_placeGrid->rowCount() - 1, PlaceOpm, text);
    // The place may already be in the file. With 12 places, all saved, the mark becomes 11, which
    // makes the page unsaved and tells savePlaces() to rewrite from that row.
    m_placesChangedFrom = std::min(m_placesChangedFrom, m_placeGrid->rowCount() - 1);
    m_remarkBox->clear();
    tellTime((text.isEmpty() ? t(u"Die opmerking by plek %1 is skoongemaak.", u"The remark on place %1 was cleared.")
                             : t(u"Die opmerking is by plek %1 gesit.", u"The remark was put on place %1."))
                 .arg(m_placeGrid->rowCount()));
}

// Hands the whole grid to the file together with the saved count and the first changed row. When
// neither shows a difference it reports success without writing, so a question about unsaved work
// can go on.
bool RaceForm::savePlaces(bool tell)
{
    QVector<Place> grid;
    grid.reserve(m_placeGrid->rowCount());
    for (int r = 0; r < m_placeGrid->rowCount(); ++r)
        grid.push_back({leadingNumber(cell(m_placeGrid, r, PlacePlek)),
                        cell(m_placeGrid, r, PlaceTyd),
                        cell(m_placeGrid, r, PlaceOpm),
                        {},
                        leadingNumber(cell(m_placeGrid, r, PlaceSecs))});
    const int from = m_state->savedUpTo;
    // The file is given -1 for "no row changed"; kNoChange serves only the comparisons inside the
    // form.
    const int changedFrom = m_placesChangedFrom == kNoChange ? -1 : m_placesChangedFrom;
    const bool nothing = from == int(grid.size()) && changedFrom < 0;
    const bool stored = nothing || guard([&] { m_state->file->savePlaces(grid, from, changedFrom); });
    if (stored && !nothing) {
        // The marks move only after a successful write, so a failed save leaves the page unsaved
        // and can be tried again.
        m_state->savedUpTo = int(grid.size());
        m_placesChangedFrom = kNoChange;
        // The link tab receives the places as read back from the file, along with the count that
        // was saved before this write.
        m_link->placesStored(m_state->file->places(), from);
    }
    showCounters();
    // The places rewritten from the first one changed, and those added since the last save.
    if (stored && tell) {
        const int size = int(grid.size());
        // Counts from the lower of the two marks. With 12 rows, 10 saved earlier and a change at
        // row index 8, that is 12 - 8 = 4 places written.
        const int written = nothing ? 0 : std::max(0, size - std::min(from, changedFrom < 0 ? from : changedFrom));
        // Taking back the last 2 of 12 saved places leaves 10 rows and a mark of 10, so nothing
        // was written and 2 were removed; the message then speaks of deletion.
        if (const int removed = std::max(0, from - size); written == 0 && removed > 0)
            tellSaved(removed, {u"1 plek is uit %2 geskraap.", u"1 place was deleted from %2."},
                      {u"%1 plekke is uit %2 geskraap.", u"%1 places were deleted from %2."}, {});
        else
            tellSaved(written, {u"1 plek is gestoor in %2.", u"1 place was saved in %2."},
                      {u"%1 plekke is gestoor in %2.", u"%1 places were saved in %2."},
                      {u"Niks is verander nie: die plekke in %2 is soos hulle was.",
                       u"Nothing changed: the places in %2 are as they were."});
    }
    return stored;
}

// Takes the row out of the grid only. A place that was saved stays in the file until savePlaces()
// runs, and the message says so.
void RaceForm::deleteLastPlace()
{
    if (m_placeGrid->rowCount() == 0) {
        tellTime(t(u"Daar is geen plek om te skraap nie.", u"There is no place to delete."));
        return;
    }
    const int place = m_placeGrid->rowCount();
    m_placeGrid->removeRow(place - 1);
    // After the removal the row count equals the index of the row that went. Marking it makes a
    // place taken later on that same row replace the stored one, even though the number of rows is
    // then the same as before.
    m_placesChangedFrom = std::min(m_placesChangedFrom, m_placeGrid->rowCount());
    showCounters();
    tellTime(place <= m_state->savedUpTo ? t(u"Plek %1 is geskraap; \"Stoor tye\" haal dit ook uit die lêer.",
                                             u"Place %1 was deleted; \"Save Data\" takes it out of the file too.")
                                               .arg(place)
                                         : t(u"Plek %1 is geskraap.", u"Place %1 was deleted.").arg(place));
}

void RaceForm::keepingTheFocus(const std::function<void()> &action)
{
    // QPointer turns null if the widget is destroyed while the action runs. The checks below also
    // leave the focus alone when the control was hidden or disabled in the meantime.
    const QPointer<QWidget> was = ui::focusReturnPoint(focusWidget());
    action();
    if (was && was->isVisible() && was->isEnabled())
        was->setFocus(Qt::OtherFocusReason);
}

void RaceForm::tellTime(const QString &text) { ui::showStatus(m_timeStatus, text, ui::Announce::Again); }

void RaceForm::deleteAllPlaces()
{
    if (!ui::askYesNo(this, language(),
                      t(u"Is u seker dat al die bestaande tye geskraap moet word?",
                        u"Are you sure that all the current times must be deleted?"),
                      windowTitle(), false))
        return;
    // The file is cleared before the grid, so a failed write leaves the rows and both marks as
    // they were.
    if (!guard([&] { m_state->file->deleteAllPlaces(); }))
        return;
    m_placeGrid->setRowCount(0);
    m_state->savedUpTo = 0;
    m_placesChangedFrom = kNoChange;
    // The link tab is told that no stored places remain. The clocks are not touched, so a running
    // race goes on and the next place taken is number 1.
    m_link->placesStored({}, 0);
    showCounters();
}

} // namespace dovrin::crosscountry
