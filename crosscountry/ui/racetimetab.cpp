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
    m_timeLabel = new QLabel(t(u"Tyd nou", u"Time now"), w);
    m_masterClockBox = new QLineEdit(u"00:00:00"_qs, w);
    m_masterClockBox->setReadOnly(true);
    m_stepBox = new QLineEdit(u"1"_qs, w);
    // The signs with the unit they step: the caption then holds a letter for Alt.
    auto *plus = m_texts.text(new QPushButton(w), {u"+ &Sek", u"+ &Sec"});
    auto *minus = m_texts.text(new QPushButton(w), {u"- Se&k", u"- Se&c"});
    plus->setObjectName(u"cmdPlus"_qs);
    minus->setObjectName(u"cmdMinus"_qs);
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
    m_placeGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_placesWork = new ui::UnsavedWork(this, [this] { return language(); });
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
    auto *save = button(w, u"Stoor t&ye", u"Save &Data", [this] { savePlaces(true); });
    ui::BilingualForm::addSaveShortcut(w, save);
    ui::returnFocusAfter(save);
    auto *delLast = button(w, u"Skraap &Laaste", u"Delete &Last", &RaceForm::deleteLastPlace);
    auto *delAll = button(w, u"&Verwyder tye", u"Dele&te All", &RaceForm::deleteAllPlaces);

    m_savedLabel = new QLabel(u"0"_qs, w);
    m_inLabel = new QLabel(u"0"_qs, w);
    m_savedLabel->setFont(bold(18));
    m_inLabel->setFont(bold(18));
    m_printFromBox = new QLineEdit(u"1"_qs, w);
    m_printToBox = new QLineEdit(u"0"_qs, w);
    connect(m_printToBox, &QLineEdit::textEdited, this, [this](const QString &s) { m_printTo = leadingNumber(s); });
    auto *print = button(w, u"&Druk", u"&Print", &RaceForm::printTimesList);
    // Counts and seconds: whole numbers, never signed (the sign buttons say which way the clock goes).
    ui::acceptNumbers(m_stepBox, 0, 3600);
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
    return w;
}

void RaceForm::relistStoredPlaces()
{
    // Rows changed or taken since the last capture Save stay as they are, so that Save still writes them.
    const int keepFrom = std::min({m_placesChangedFrom, m_state->savedUpTo, m_placeGrid->rowCount()});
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
    m_state->savedUpTo = int(places.size());
    for (const Place &p : kept)
        appendRow(m_placeGrid, {QString::number(m_placeGrid->rowCount() + 1), p.tyd, p.opm, num(p.secs)});
    if (m_placesChangedFrom != kNoChange)
        m_placesChangedFrom = std::min(keepFrom, m_placeGrid->rowCount());
    m_placeGrid->setUpdatesEnabled(true);
    showCounters();
}

void RaceForm::printTimesList()
{
    const TimesRange range{leadingNumber(m_printFromBox->text()), m_printTo};
    if (range.to < range.from)
        return;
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
    const TimesRange next = crosscountry::printTimesList(
        pp->printControl(), places, range, title, m_state->programFolder, QDate::currentDate(), language(), logo);
    m_printTo = next.to;
    m_printFromBox->setText(num(next.from));
    m_printToBox->setText(num(next.to));
    pp->showPreview();
}

void RaceForm::showCounters()
{
    m_savedLabel->setText(QString::number(m_state->savedUpTo));
    m_inLabel->setText(QString::number(m_placeGrid->rowCount()));
}

void RaceForm::tickClocks()
{
    const QTime now = m_state->now();
    m_timeLabel->setText(now.toString(u"HH:mm:ss"_qs));
    RaceClocks &c = m_state->clocks;
    c.tick(clockTextSeconds(m_timeLabel->text()));
    if (c.running(0))
        m_masterClockBox->setText(elapsedClockText(c.elapsed(0)));
    for (int g = 1; g < RaceClocks::kSlots && g <= m_clockGrid->rowCount(); ++g) {
        if (!c.running(g))
            continue;
        setCell(m_clockGrid, g - 1, ClockElapsed, elapsedClockText(c.elapsed(g)));
        setCell(m_clockGrid, g - 1, ClockElapsedSecs, num(c.elapsed(g)));
    }
}

void RaceForm::storeStart(int slot, double secs, const QString &begin)
{
    guard([&] { m_state->file->storeStart(slot, secs, begin); });
}

void RaceForm::startGroup()
{
    const QString stamp = m_timeLabel->text().left(8);
    const double now = clockTextSeconds(stamp);
    const int g = m_groupBox->currentIndex() + 1;
    if (g <= 0)
        return;
    RaceClocks &c = m_state->clocks;
    if (c.startIfNew(0, now))
        storeStart(0, now, {});
    if (c.startIfNew(g, now))
        storeStart(g, now, stamp);
    if (g <= m_clockGrid->rowCount()) {
        setCell(m_clockGrid, g - 1, ClockBegin, stamp);
        setCell(m_clockGrid, g - 1, ClockBeginSecs, num(now));
    }
    tickClocks();
}

void RaceForm::startAll()
{
    const QString stamp = m_timeLabel->text().left(8);
    const double now = clockTextSeconds(stamp);
    RaceClocks &c = m_state->clocks;
    const int last = std::min(leadingInt(m_groupCountBox->text()), RaceClocks::kSlots - 1);
    for (int g = 0; g <= last; ++g) {
        // A group already running keeps its start and its cells: links made before and after this press
        // must read the same start. Stored as Start Group stores them, so a restart runs these clocks again.
        if (!c.startIfNew(g, now))
            continue;
        storeStart(g, now, g > 0 ? stamp : QString());
        if (g > 0 && g <= m_clockGrid->rowCount()) {
            setCell(m_clockGrid, g - 1, ClockBegin, stamp);
            setCell(m_clockGrid, g - 1, ClockBeginSecs, num(now));
        }
    }
    tickClocks();
}

void RaceForm::setStartTimes()
{
    RaceClocks &c = m_state->clocks;
    double earliest = 0;
    for (int g = 1; g < RaceClocks::kSlots && g <= m_clockGrid->rowCount(); ++g) {
        if (c.start(g) <= 0)
            continue;
        const QString begin = cell(m_clockGrid, g - 1, ClockBegin);
        const double s = clockTextSeconds(begin);
        c.setStart(g, s);
        if (earliest == 0)
            earliest = s;
        else if (s > 0 && s < earliest)
            earliest = s;
        storeStart(g, s, begin);
    }
    c.setStart(0, earliest);
    storeStart(0, earliest, {});
    tickClocks();
}

void RaceForm::adjustClock(int sign)
{
    m_state->clocks.adjust(sign * leadingNumber(m_stepBox->text()));
    tickClocks();
}

void RaceForm::takePlace(const QString &time)
{
    const int n = m_placeGrid->rowCount() + 1;
    appendRow(m_placeGrid, {QString::number(n), time, {}, num(clockTextSeconds(time))});
}

void RaceForm::registerPlace()
{
    takePlace(m_masterClockBox->text());
    m_placeGrid->setCurrentCell(m_placeGrid->rowCount() - 1,
                                0); // the place just taken is the row a screen reader reads
    m_placeGrid->scrollToBottom();
    m_printTo += 1;
    m_printToBox->setText(num(m_printTo));
    showCounters();
}

void RaceForm::groupIn()
{
    const double k = leadingNumber(m_groupInCountBox->text());
    const QString time = m_masterClockBox->text();
    m_placeGrid->setUpdatesEnabled(false);
    for (int j = 1; j <= k && j <= 10000; ++j)
        takePlace(time);
    m_placeGrid->setUpdatesEnabled(true);
    if (m_placeGrid->rowCount() > 0)
        m_placeGrid->setCurrentCell(m_placeGrid->rowCount() - 1, 0);
    m_placeGrid->scrollToBottom();
    m_printTo += k;
    m_printToBox->setText(num(m_printTo));
    showCounters();
}

void RaceForm::remark()
{
    // With no place yet there is nothing to put the remark on.
    if (m_placeGrid->rowCount() == 0)
        return;
    setCell(m_placeGrid, m_placeGrid->rowCount() - 1, PlaceOpm, m_remarkBox->text());
    m_placesChangedFrom = std::min(m_placesChangedFrom, m_placeGrid->rowCount() - 1);
    m_remarkBox->clear();
}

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
    const int changedFrom = m_placesChangedFrom == kNoChange ? -1 : m_placesChangedFrom;
    const bool nothing = from == int(grid.size()) && changedFrom < 0;
    const bool stored = nothing || guard([&] { m_state->file->savePlaces(grid, from, changedFrom); });
    if (stored && !nothing) {
        m_state->savedUpTo = int(grid.size());
        m_placesChangedFrom = kNoChange;
        m_link->placesStored(m_state->file->places(), from);
    }
    showCounters();
    // The places rewritten from the first one changed, and those added since the last save.
    if (stored && tell) {
        const int size = int(grid.size());
        const int written = nothing ? 0 : std::max(0, size - std::min(from, changedFrom < 0 ? from : changedFrom));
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

void RaceForm::deleteLastPlace()
{
    if (m_placeGrid->rowCount() == 0)
        return;
    m_placeGrid->removeRow(m_placeGrid->rowCount() - 1);
    m_placesChangedFrom = std::min(m_placesChangedFrom, m_placeGrid->rowCount());
    showCounters();
}

void RaceForm::deleteAllPlaces()
{
    if (!ui::askYesNo(this, language(),
                      t(u"Is u seker dat all die bestaande tye geskraap moet word?",
                        u"Are you sure that all the current times must be deleted?"),
                      windowTitle(), false))
        return;
    if (!guard([&] { m_state->file->deleteAllPlaces(); }))
        return;
    m_placeGrid->setRowCount(0);
    m_state->savedUpTo = 0;
    m_placesChangedFrom = kNoChange;
    m_link->placesStored({}, 0);
    showCounters();
}

} // namespace dovrin::crosscountry
