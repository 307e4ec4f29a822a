/*
 * Builds the two inner pages of the settings screen and moves their contents to and from
 * SettingsPageValues. The constructor creates the widgets, then connects the edit watchers, then
 * sets the texts; the watchers search for widgets that already exist, and the translated lists
 * need their entries before fill can select by index. fill and values are each other's reverse.
 * The numbers of scoring places and report groups are kept in two members, which choosePlaces and
 * chooseGroups update together with the boxes they show. User edits set m_edited, and fill clears
 * it.
 */
#include "setup/ui/controlpage.h"

#include "setup/ui/widgets.h"

#include "common/core/ages.h"
#include "common/db/schema/names.h"
#include "common/db/schema/schema.h"
#include "common/ui/bilingualform.h"
#include "common/ui/boldtext.h"
#include "common/ui/formkeys.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/numberbox.h"
#include "common/ui/tabkeys.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dovrin::setup {

namespace {

// Both month lists are in calendar order and matched by index; values() takes the chosen index
// plus one as the month number.
const char16_t *const kMonthsAf[] = {u"Januarie", u"Februarie", u"Maart",     u"April",   u"Mei",      u"Junie",
                                     u"Julie",    u"Augustus",  u"September", u"Oktober", u"November", u"Desember"};
const char16_t *const kMonthsEn[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                     u"July",    u"August",   u"September", u"October", u"November", u"December"};

/// The 34 age classes of the age lists, entry i standing for age code i + 5.
QStringList ageEntries(Language l)
{
    // The position of an entry is its meaning, as the page exchanges indexes and not texts. Both
    // languages must therefore give the same number of entries in the same order.
    QStringList out;
    for (int age = kLowestAgeCode; age < kOpenAgeCode; ++age) {
        QString af, en;
        if (age == kLowestAgeCode) {
            af = u"VSkool 5 Jaar"_qs;
            en = u"PSchool 5 Years"_qs;
        } else {
            // The class word changes after kLastPrimaryAge and again after kLastYouthAge; an age
            // equal to a limit still belongs to the younger class.
            const char16_t *afClass = age <= kLastPrimaryAge ? u"SJeug" : age <= kLastYouthAge ? u"Jeug" : u"Junior";
            const char16_t *enClass = age <= kLastPrimaryAge ? u"SYouth" : age <= kLastYouthAge ? u"Youth" : u"Junior";
            af = QString::fromUtf16(afClass) + u' ' + QString::number(age) + u" Jaar"_qs;
            en = QString::fromUtf16(enClass) + u' ' + QString::number(age) + u" Years"_qs;
        }
        out << (l == Language::Afrikaans ? af : en);
    }
    out << pick(l, u"Mans/Vroue", u"Men/Women");
    // Masters entries go up by five years while the age code goes up by one. Entry i stays code i
    // + 5 only as long as ageForCode rises by five for each code past the open class.
    for (int years = ageForCode(kOpenAgeCode + 1); years <= ageForCode(kHighestAgeCode); years += 5)
        out << (l == Language::Afrikaans ? u"Meesters %1 Jr"_qs : u"Masters %1 Yrs"_qs).arg(years);
    return out;
}

// Gives twelve entries: below 1000m, ten bands from 1000m to 1099m up to 1900m to 1999m, and the
// top one. Entry 11 is thus the last, and the index is what travels as hoogteEntry.
QStringList altitudeEntries(Language l)
{
    QStringList out{pick(l, u"Onder 1000m", u"Less than 1000m")};
    for (int m = 1000; m <= 1900; m += 100)
        out << (l == Language::Afrikaans ? u"%1m tot %2m"_qs : u"%1m to %2m"_qs).arg(m).arg(m + 99);
    out << pick(l, u"Bokant 2000m", u"Above 2000m");
    return out;
}

// Both ends are included, so numbers(1, 31) gives 31 entries with entry i standing for i + 1. The
// list is empty when from is above to.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

// The label is made without text, which retranslate or the caller sets later. The buddy lets a
// shortcut letter in the caption move the focus to the control.
QLabel *captionFor(QWidget *parent, QWidget *buddy, const QString &name)
{
    auto *label = named(new QLabel(parent), name);
    label->setBuddy(buddy);
    return label;
}

/// A titled frame of a page and the grid that lays out its controls.
QGridLayout *framedGrid(QGroupBox *&frame, QWidget *page)
{
    // frame is a reference to the caller's member, so the member is set here as well; the new grid
    // is installed on the frame and belongs to it.
    frame = new QGroupBox(page);
    return new QGridLayout(frame);
}

// The index tells apart boxes that share a name, as the rows of points and groups do; a box with a
// name of its own leaves it at -1.
QLineEdit *numberBox(QWidget *parent, const QString &name, int index = -1)
{
    auto *box = named(new QLineEdit(parent), name, index);
    box->setMaximumWidth(56);
    keepPlaceWhenHidden(box); // rows of hidden boxes keep their height: the option buttons stay in line
    return box;
}

/// The characters a text field of the meeting file keeps; the box's own limit for an open field.
int storedWidth(db::StoredName table, db::StoredName field)
{
    // An unknown table, an unknown field and a field without a size all end at the open limit. A
    // wrong name here raises no error; the box merely takes more text than the field.
    const schema::Table *t = schema::meetingFile().table(table);
    const schema::Field *f = t ? t->field(field) : nullptr;
    constexpr int openBox = 32767; // a line edit's own limit
    return f && f->size > 0 ? f->size : openBox;
}

} // namespace

ControlPage::ControlPage(QWidget *parent) : QWidget(parent)
{
    build();
    watchEdits();
    retranslate(m_language);
}

void ControlPage::build()
{
    auto *layout = new QVBoxLayout(this);
    m_innerTabs = named(new QTabWidget(this), u"tabIns"_qs);
    // The titles stay empty until retranslate sets them. retranslate addresses the tabs by number,
    // so date and control must stay tab 0 and the meeting page tab 1.
    m_innerTabs->addTab(buildDatePage(), QString());
    m_innerTabs->addTab(buildMeetingPage(), QString());
    layout->addWidget(m_innerTabs);
    ui::reachTabsByNumber(m_innerTabs, Qt::AltModifier);

    auto *row = new QHBoxLayout;
    row->addStretch();
    m_save = named(new QPushButton(this), u"cmdInsStoor"_qs);
    m_save->setMinimumWidth(110);
    row->addWidget(m_save);
    layout->addLayout(row);
    // The page stores nothing itself: a click is passed on as saveRequested, and values() gives
    // the contents to be saved.
    connect(m_save, &QPushButton::clicked, this, &ControlPage::saveRequested);
    ui::BilingualForm::addSaveShortcut(this, m_save);
}

QWidget *ControlPage::buildDatePage()
{
    // Made without a parent; addTab in build() takes it over. The same goes for the page of
    // buildMeetingPage.
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);

    // Date and place
    auto *place = framedGrid(m_placeFrame, page);
    m_trackBox = named(new QLineEdit(m_placeFrame), u"txtPlek"_qs);
    m_meetingNameBox = named(new QLineEdit(m_placeFrame), u"txtOpm"_qs);
    // A box takes no more than its field keeps, so what is typed is what is stored and shown after.
    m_trackBox->setMaxLength(storedWidth(db::table::AtlD00, db::col::Plek));
    m_meetingNameBox->setMaxLength(storedWidth(db::table::AtlD00, db::col::Opm));
    m_daysBox = named(new QComboBox(m_placeFrame), u"cmbDae"_qs);
    // Entry i means i + 1 days. The entry and not the count is what fill and values exchange as
    // daysEntry.
    m_daysBox->addItems(numbers(1, 4));
    m_trackLabel = captionFor(m_placeFrame, m_trackBox, u"lblPlek"_qs);
    m_meetingNameLabel = captionFor(m_placeFrame, m_meetingNameBox, u"lblOpm"_qs);
    m_dayCountLabel = captionFor(m_placeFrame, m_daysBox, u"lblDae"_qs);
    place->addWidget(m_trackLabel, 0, 0);
    place->addWidget(m_trackBox, 0, 1, 1, 3);
    place->addWidget(m_meetingNameLabel, 1, 0);
    place->addWidget(m_meetingNameBox, 1, 1, 1, 3);
    place->addWidget(m_dayCountLabel, 2, 0);
    place->addWidget(m_daysBox, 2, 1);
    m_datesLabel = named(new QLabel(m_placeFrame), u"lblDatum"_qs);
    place->addWidget(m_datesLabel, 3, 1, 1, 3);
    // Each day is one widget holding its label and three lists, so showDateRows can hide a whole
    // row with a single call.
    for (int k = 0; k < kDateRows; ++k) {
        m_dateRows[k] = named(new QWidget(m_placeFrame), u"fraDag"_qs, k);
        auto *row = new QHBoxLayout(m_dateRows[k]);
        row->setContentsMargins(0, 0, 0, 0);
        m_dayBoxes[k] = named(new QComboBox(m_dateRows[k]), u"cmbDag"_qs, k);
        // The list runs to 31 whatever the month, so a date such as 31 February can be picked;
        // settingsFromPage refuses it when that day is in use.
        m_dayBoxes[k]->addItems(numbers(1, 31));
        // Month and year lists are left empty here. The months depend on the language and come
        // from retranslate; the years depend on today and on the stored date and come from
        // fillDateLists.
        m_monthBoxes[k] = named(new QComboBox(m_dateRows[k]), u"cmbMaand"_qs, k);
        m_yearBoxes[k] = named(new QComboBox(m_dateRows[k]), u"cmbJaar"_qs, k);
        m_dayLabels[k] = captionFor(m_dateRows[k], m_dayBoxes[k], u"lblDag(%1)"_qs.arg(k));
        m_dayLabels[k]->setMinimumWidth(50);
        // These two captions are not put in the row. They carry the text that retranslate also
        // gives the lists as accessible names.
        m_monthLabels[k] = ui::unseenCaption(m_monthBoxes[k], u"lblMaand"_qs + QString::number(k));
        m_yearLabels[k] = ui::unseenCaption(m_yearBoxes[k], u"lblJaar"_qs + QString::number(k));
        row->addWidget(m_dayLabels[k]);
        row->addWidget(m_dayBoxes[k]);
        row->addWidget(m_monthBoxes[k], 1);
        row->addWidget(m_yearBoxes[k]);
        place->addWidget(m_dateRows[k], 4 + k, 0, 1, 4);
    }
    // The date rows take grid rows 4 to 7, so the empty row 8 takes up the spare height and keeps
    // them together at the top.
    place->setRowStretch(8, 1);
    place->setColumnStretch(3, 1);
    // activated is sent when the user chooses and not on setCurrentIndex, so fill() has to call
    // showDateRows itself.
    connect(m_daysBox, &QComboBox::activated, this, &ControlPage::showDateRows);

    // Control information
    auto *control = framedGrid(m_controlFrame, page);
    // The next free grid row. The helpers below hold it by reference and move it on, so the order
    // of their calls is the order on the screen.
    int r = 0;
    auto addRow = [&](QLabel *&label, QWidget *input, const QString &labelName) {
        label = captionFor(m_controlFrame, input, labelName);
        label->setWordWrap(true);
        control->addWidget(label, r, 0);
        control->addWidget(input, r, 1, 1, 2);
        ++r;
    };
    // Puts two option buttons in a group and a container of their own, so they fill one grid row
    // and do not switch off the other pair. The index is the meaning: 0 is ASA or electronic, 1 is
    // standard or hand.
    auto pair = [&](QLabel *&label, std::array<QRadioButton *, 2> &options, const QString &name,
                    const QString &labelName) {
        auto *box = new QWidget(m_controlFrame);
        auto *h = new QHBoxLayout(box);
        h->setContentsMargins(0, 0, 0, 0);
        auto *group = new QButtonGroup(box);
        for (int i = 0; i < 2; ++i) {
            options[i] = named(new QRadioButton(box), name, i);
            group->addButton(options[i], i);
            h->addWidget(options[i]);
        }
        h->addStretch();
        addRow(label, box, labelName);
        // addRow made the container the buddy, but a plain widget takes no focus, so the first
        // option takes its place.
        label->setBuddy(options[0]);
    };
    pair(m_resultFormatLabel, m_resultFormatOptions, u"optResult"_qs, u"lblResult"_qs);
    // A list and its caption are named after one field: cmbPlaas and lblPlaas.
    auto list = [&](QLabel *&label, QComboBox *&combo, const QString &field) {
        combo = named(new QComboBox(m_controlFrame), u"cmb"_qs + field);
        addRow(label, combo, u"lbl"_qs + field);
    };
    list(m_minAgeLabel, m_minAgeBox, u"MinGrens"_qs);
    list(m_maxAgeLabel, m_maxAgeBox, u"MaxGrens"_qs);
    list(m_placementLabel, m_placementBox, u"Plaas"_qs);
    list(m_altitudeLabel, m_altitudeBox, u"Hoogte"_qs);
    list(m_scoringLabel, m_scoringBox, u"TabPnt"_qs);
    list(m_athleteNumbersLabel, m_athleteNumbersBox, u"Nommers"_qs);
    list(m_bestPerformanceLabel, m_bestPerformanceBox, u"BP"_qs);
    m_eventsPerAthleteBox = numberBox(m_controlFrame, u"txtAtItems"_qs);
    ui::acceptNumbers(m_eventsPerAthleteBox, 0, kMostEventsPerAthlete, 2); // AtlD00.AtItems holds a fraction too
    m_eventsPerAthleteLabel = captionFor(m_controlFrame, m_eventsPerAthleteBox, u"lblAtItems"_qs);
    m_eventsPerAthleteNote = named(new QLabel(m_controlFrame), u"lblAtNote"_qs);
    // Box and note share this row, where addRow would stretch the input over both columns. The row
    // is therefore laid out, and r moved on, by hand.
    control->addWidget(m_eventsPerAthleteLabel, r, 0);
    control->addWidget(m_eventsPerAthleteBox, r, 1);
    control->addWidget(m_eventsPerAthleteNote, r, 2);
    ++r;
    pair(m_timingLabel, m_timingOptions, u"OptHE"_qs, u"lblHE"_qs);
    m_updateRecordsBox = named(new QCheckBox(m_controlFrame), u"chkRUpdate"_qs);
    control->addWidget(m_updateRecordsBox, r++, 0, 1, 3);
    // r now lies one past the last row used, so the spare height goes to an empty row and the
    // controls stay at the top.
    control->setRowStretch(r, 1);
    control->setColumnStretch(2, 1);

    // The two page builders each fill one entry of m_help. Both must have run before retranslate,
    // which goes through the whole array.
    layout->addLayout(withHelpBelow(this, page, m_placeFrame, m_help[0], 1), 4);
    layout->addWidget(m_controlFrame, 5);
    return page;
}

QWidget *ControlPage::buildMeetingPage()
{
    auto *page = new QWidget;
    auto *layout = new QHBoxLayout(page);

    // Place points: two columns of eight places.
    auto *points = framedGrid(m_pointsFrame, page);
    m_placesLabel = named(new QLabel(m_pointsFrame), u"lblPlekke"_qs);
    m_pointValuesLabel = named(new QLabel(m_pointsFrame), u"lblPunte"_qs);
    // The right-hand column of places repeats both headings; retranslate gives each pair the same
    // text.
    m_placesLabel2 = new QLabel(m_pointsFrame);
    m_pointValuesLabel2 = new QLabel(m_pointsFrame);
    for (QLabel *l : {m_placesLabel, m_pointValuesLabel, m_placesLabel2, m_pointValuesLabel2})
        l->setWordWrap(true);
    points->addWidget(m_placesLabel, 0, 0, 1, 2);
    points->addWidget(m_pointValuesLabel, 0, 2);
    points->addWidget(m_placesLabel2, 0, 4, 1, 2);
    points->addWidget(m_pointValuesLabel2, 0, 6);
    // The button ids are the row indexes, so id k stands for k + 1 scoring places.
    m_places = new QButtonGroup(this);
    for (int k = 0; k < kPointRows; ++k) {
        m_placeCountOptions[k] = named(new QRadioButton(m_pointsFrame), u"optPlek"_qs, k);
        m_placePointBoxes[k] = numberBox(m_pointsFrame, u"txtPunt"_qs, k);
        ui::acceptNumbers(m_placePointBoxes[k], 0, 9999, 2); // AtlD15.Punt: points, halves and the like
        m_placeLabels[k] = captionFor(m_pointsFrame, m_placePointBoxes[k], u"lblScrPos(%1)"_qs.arg(k));
        m_placeLabels[k]->setText(QString::number(k + 1));
        m_places->addButton(m_placeCountOptions[k], k);
        // Places 1 to 8 take grid columns 0 to 2 and places 9 to 16 columns 4 to 6, with column 3
        // as the gap. For k = 10, place 11, this gives column 4 and row 3.
        const int column = k < 8 ? 0 : 4, row = 1 + k % 8;
        points->addWidget(m_placeLabels[k], row, column, Qt::AlignRight);
        points->addWidget(m_placeCountOptions[k], row, column + 1);
        points->addWidget(m_placePointBoxes[k], row, column + 2);
    }
    // One or two scoring places cannot be chosen. This matches pageFromStored, which raises a
    // stored count of 1 to three.
    m_placeCountOptions[0]->setEnabled(false);
    m_placeCountOptions[1]->setEnabled(false);
    points->setColumnMinimumWidth(3, 24);
    points->setColumnStretch(7, 1);
    points->setRowStretch(9, 1);
    ui::oneTabStop(m_places);
    // The signal comes both for the button that goes off and for the one that comes on, and only
    // the second carries the new choice. It is also sent for setChecked, so fill() sets it off
    // too.
    connect(m_places, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            choosePlaces(id);
    });

    // Lanes
    auto *lanes = framedGrid(m_lanesFrame, page);
    m_trackEventsLabel = named(new QLabel(m_lanesFrame), u"lblBaanItems"_qs);
    m_hurdlesLabel = named(new QLabel(m_lanesFrame), u"lblHekkies"_qs);
    ui::setBold({m_trackEventsLabel, m_hurdlesLabel});
    lanes->addWidget(m_trackEventsLabel, 0, 0, 1, 2);
    lanes->addWidget(m_hurdlesLabel, 0, 2, 1, 2);
    for (int i = 0; i < kLaneBoxes; ++i) {
        // Box i is named after field i of kLaneFields, and fill and values copy by the same index,
        // so the order of that list ties box, caption and stored field together.
        m_laneBoxes[i] = numberBox(m_lanesFrame, u"txt"_qs + QString(kLaneFields[i]));
        // Typing is held to 0 to 99 for every box. The tighter range of each event is applied in
        // settingsFromPage, so 20 in the first box can be typed but is stored as 12.
        ui::acceptNumbers(m_laneBoxes[i], 0, 99); // AtlD95: athletes per heat, a whole number
        m_laneLabels[i] = captionFor(m_lanesFrame, m_laneBoxes[i], u"lbl"_qs + QString(kLaneFields[i]));
        // Boxes 0 to 3 stand under the track heading and 4 to 7 under the hurdles, so box 5 goes
        // to row 2, column 2. Boxes 8 and 9 follow in rows 5 and 6 across the width, as their
        // captions are long.
        if (i < 8) {
            const int column = i < 4 ? 0 : 2;
            lanes->addWidget(m_laneLabels[i], 1 + i % 4, column);
            lanes->addWidget(m_laneBoxes[i], 1 + i % 4, column + 1);
        } else {
            lanes->addWidget(m_laneLabels[i], 5 + (i - 8), 0, 1, 3);
            lanes->addWidget(m_laneBoxes[i], 5 + (i - 8), 3);
        }
    }
    m_laneNote = named(new QLabel(m_lanesFrame), u"lblBaanNota"_qs);
    m_laneNote->setWordWrap(true);
    lanes->addWidget(m_laneNote, 7, 0, 1, 4);
    lanes->setColumnStretch(0, 1);
    lanes->setColumnStretch(2, 1);

    // Report groups
    auto *groups = framedGrid(m_groupsFrame, page);
    m_groupCountLabel = named(new QLabel(m_groupsFrame), u"lblGroepe"_qs);
    m_groupMinLabel = named(new QLabel(m_groupsFrame), u"lblGrpMin"_qs);
    m_groupMaxLabel = named(new QLabel(m_groupsFrame), u"lblGrpMax"_qs);
    for (QLabel *l : {m_groupCountLabel, m_groupMinLabel, m_groupMaxLabel})
        l->setWordWrap(true);
    groups->addWidget(m_groupCountLabel, 0, 0);
    groups->addWidget(m_groupMinLabel, 0, 1);
    groups->addWidget(m_groupMaxLabel, 0, 2);
    m_groups = new QButtonGroup(this);
    for (int k = 0; k < kGroupRows; ++k) {
        // The caption is a bare number, the same in both languages, so it is set once here and not
        // in retranslate.
        m_groupCountOptions[k] = named(new QRadioButton(QString::number(k + 1), m_groupsFrame), u"optGroep"_qs, k);
        m_groupMinBoxes[k] = numberBox(m_groupsFrame, u"txtGrpMin"_qs, k);
        m_groupMaxBoxes[k] = numberBox(m_groupsFrame, u"txtGrpMax"_qs, k);
        for (QLineEdit *box : {m_groupMinBoxes[k], m_groupMaxBoxes[k]})
            ui::acceptNumbers(box, 0, 99); // AtlD14: ages in years
        m_groups->addButton(m_groupCountOptions[k], k);
        groups->addWidget(m_groupCountOptions[k], 1 + k, 0);
        groups->addWidget(m_groupMinBoxes[k], 1 + k, 1);
        groups->addWidget(m_groupMaxBoxes[k], 1 + k, 2);
    }
    groups->setRowStretch(9, 1);
    groups->setColumnStretch(3, 1);
    ui::oneTabStop(m_groups);
    // Works as for the places: the button that comes on gives the index, and its row and those
    // above it are shown.
    connect(m_groups, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            chooseGroups(id);
    });

    // Lanes and groups side by side, so the page fits a laptop's height.
    layout->addLayout(withHelpBelow(this, page, m_pointsFrame, m_help[1], 2), 1);
    layout->addWidget(m_lanesFrame, 1, Qt::AlignTop);
    layout->addWidget(m_groupsFrame, 1);
    return page;
}

// Must run after build(), since findChildren returns the widgets that exist at that moment; a
// control added later would not mark the page as edited.
void ControlPage::watchEdits()
{
    // Toggles count whether clicked, keyed or set by a screen reader; fill() resets the flag after itself.
    auto edited = [this] { m_edited = true; };
    // textEdited and activated come from the user's own input and not from setText or
    // setCurrentIndex. toggled, used for the buttons below, is also sent when code checks a
    // button.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        connect(e, &QLineEdit::textEdited, this, edited);
    for (QComboBox *c : findChildren<QComboBox *>())
        connect(c, &QComboBox::activated, this, edited);
    // Buttons that cannot be checked, such as Save, are left out, since pressing them changes no
    // setting.
    for (QAbstractButton *b : findChildren<QAbstractButton *>())
        if (b->isCheckable())
            connect(b, &QAbstractButton::toggled, this, edited);
}

// Sets every text for one language. Choices are held as indexes, so each list must offer the same
// entries in the same order in both languages, or a choice would change its meaning with the
// language.
void ControlPage::retranslate(Language l)
{
    m_language = l;
    auto t = [l](const char16_t *af, const char16_t *en) { return pick(l, af, en); };
    const bool af = l == Language::Afrikaans;
    m_innerTabs->setTabText(0, t(u"Datum en Beheer", u"Date and Control"));
    m_innerTabs->setTabText(1, t(u"Byeenkoms Inligting", u"Meeting information"));
    ui::showTabKeys(m_innerTabs);
    m_save->setText(t(u"&Stoor", u"&Save"));
    m_save->setToolTip(t(u"Stoor alle instelling wysigings", u"Save all changes"));
    // The tooltip adds the shortcut in the platform's own notation, taken from the button so that
    // the two cannot differ.
    for (QAbstractButton *b : m_help) {
        b->setAccessibleName(t(u"Hulp", u"Help"));
        b->setToolTip(b->accessibleName() + u" ("_qs + b->shortcut().toString(QKeySequence::NativeText) + u')');
    }

    m_placeFrame->setTitle(t(u" Datum en Plek ", u" Date and Track "));
    m_trackLabel->setText(t(u"Baan", u"Track"));
    m_trackBox->setToolTip(t(u"Baan waarop die byeenkoms plaasvind", u"Track used for the meeting"));
    m_meetingNameLabel->setText(t(u"Byeenkoms", u"Meeting"));
    m_meetingNameBox->setToolTip(t(u"Naam van die byeenkoms of Borg data", u"Name of the meeting or sponsor"));
    m_dayCountLabel->setText(t(u"Aantal Dae:", u"Number of days"));
    m_datesLabel->setText(t(u"Datum(s)", u"Date(s)"));
    // These arrays are indexed by date row, so they need an entry for each of the kDateRows rows.
    const char16_t *dayAf[] = {u"Dag 1", u"Dag 2", u"Dag 3", u"Dag 4"};
    const char16_t *dayEn[] = {u"Day 1", u"Day 2", u"Day 3", u"Day 4"};
    QStringList months;
    for (int m = 0; m < 12; ++m)
        months << t(kMonthsAf[m], kMonthsEn[m]);
    for (int k = 0; k < kDateRows; ++k) {
        m_dayLabels[k]->setText(t(dayAf[k], dayEn[k]));
        setEntries(m_monthBoxes[k], months);
        // Built from the day label, which must have its new text by now. Day 2 - Month tells a
        // screen reader which of the four month lists it is on.
        m_monthLabels[k]->setText(m_dayLabels[k]->text() + u" - "_qs + t(u"Maand", u"Month"));
        m_yearLabels[k]->setText(m_dayLabels[k]->text() + u" - "_qs + t(u"Jaar", u"Year"));
        m_monthBoxes[k]->setAccessibleName(m_monthLabels[k]->text());
        m_yearBoxes[k]->setAccessibleName(m_yearLabels[k]->text());
    }

    m_controlFrame->setTitle(t(u" Beheer inligting ", u" Control Information "));
    m_resultFormatLabel->setText(t(u"Uitslag formaat", u"Result format"));
    m_resultFormatOptions[0]->setText(u"ASA"_qs);
    m_resultFormatOptions[1]->setText(t(u"Standaard", u"Standard"));
    // These hints exist in Afrikaans only; the empty string removes them again on a change to
    // English.
    m_resultFormatOptions[0]->setToolTip(af ? u"Eers uitslag dan name"_qs : QString());
    m_resultFormatOptions[1]->setToolTip(af ? u"Eers name dan uitslag"_qs : QString());
    m_minAgeLabel->setText(t(u"Minimum Ouderdom", u"Minimum Age"));
    m_minAgeBox->setToolTip(t(u"Laagste ouderdom van atlete in die byeenkoms", u"Minimum age of athletes"));
    setEntries(m_minAgeBox, ageEntries(l));
    m_maxAgeLabel->setText(t(u"Maksimum Ouderdom", u"Maximum Age"));
    m_maxAgeBox->setToolTip(t(u"Hoogste ouderdom van atlete in die byeenkoms", u"Maximum age of athletes"));
    setEntries(m_maxAgeBox, ageEntries(l));
    m_placementLabel->setText(
        t(u"Plasing metode van atlete van uitdunne na volgende rondte", u"Placement method for heats to final"));
    m_placementBox->setToolTip(t(u"Kan tydens die byeenkoms verander word", u"This can be changed during the meeting"));
    // The order is fixed by the stored number: the index is handed on as plaasEntry, and entry 3
    // is stored as 3 in Plaas.
    setEntries(m_placementBox,
               {t(u"Geen - Net finale", u"None - All Finals"), t(u"Standaard ASA", u"Standard ASA"),
                t(u"Net Plekke", u"Placings Only"), t(u"Net Prestasie", u"Performance")});
    m_altitudeLabel->setText(t(u"Hoogte bo seevlak", u"Height above sea level"));
    m_altitudeBox->setToolTip(
        t(u"Nodig vir korrekte tabelpunte (baan items)", u"For correct table values (Track events)"));
    setEntries(m_altitudeBox, altitudeEntries(l));
    m_scoringLabel->setText(t(u"Puntehouding", u"Scoring method"));
    m_scoringBox->setToolTip(t(u"As u nie seker is nie, gebruik PUNTE. Tabel is altyd beskikbaar.",
                               u"If in doubt, use POINTS as Tables are always available"));
    // The order is tied to the letters in TabPnt: entries 0 to 3 are stored as T, P, A and N.
    setEntries(m_scoringBox,
               {t(u"TVW Tabel", u"TVW Table"), t(u"Puntestelsel", u"Point system"), t(u"IAAF Tabel", u"IAAF Table"),
                t(u"Geen punte nie", u"No points")});
    m_athleteNumbersLabel->setText(t(u"Word atleetnommers gebruik", u"Are athlete numbers used"));
    m_athleteNumbersBox->setToolTip(
        t(u"Geborgde byeenkoms met deelname nommers op die klere.", u"Large meetings with vest numbers"));
    setEntries(m_athleteNumbersBox, {t(u"Nee", u"No"), t(u"Ja", u"Yes")});
    m_bestPerformanceLabel->setText(t(u"Gebruik Beste Prestasies (BP)", u"Use Best Performance (BP)"));
    m_bestPerformanceBox->setToolTip(
        t(u"Net van toepassing op loting en registrasie van atlete.", u"Only used during seedings and registration"));
    // Yes comes first here, unlike in the athlete numbers list above, so bpEntry 1 means no. It is
    // stored as 1 in Metode, whereas nommersEntry 1 means yes and is stored as Y.
    setEntries(m_bestPerformanceBox, {t(u"Ja", u"Yes"), t(u"Nee", u"No")});
    m_eventsPerAthleteLabel->setText(t(u"Maksimum items per atleet", u"Maximum events per athlete"));
    m_eventsPerAthleteNote->setText(t(u"(Word net as waarskuwing gebruik)", u"(Used as a warning only)"));
    m_eventsPerAthleteBox->setToolTip(t(u"Slegs vir toets doeleindes", u"Only a warning during athlete registration"));
    m_timingLabel->setText(t(u"Metode van tydhouding", u"Timing method"));
    m_timingOptions[0]->setText(t(u"Elektronies", u"Electronic"));
    m_timingOptions[1]->setText(u"Hand"_qs);
    m_updateRecordsBox->setText(t(u"Dateer rekords op tydens byeenkoms ", u"Updating records during the meeting"));
    m_updateRecordsBox->setToolTip(t(u"Normaalweg slegs na afloop van die byeenkoms",
                                     u"Normally only marked after the meeting for record updating"));

    m_pointsFrame->setTitle(t(u" Punte toekenning ", u" Point system values "));
    for (QLabel *label : {m_placesLabel, m_placesLabel2})
        label->setText(t(u"Aantal puntplekke", u"Number of scoring positions"));
    for (QLabel *label : {m_pointValuesLabel, m_pointValuesLabel2})
        label->setText(t(u"Puntwaardes", u"Score values"));
    // The option buttons show no text of their own, so their accessible name is the heading with
    // the place number.
    for (int k = 0; k < kPointRows; ++k)
        m_placeCountOptions[k]->setAccessibleName(m_placesLabel->text() + u' ' + QString::number(k + 1));

    m_lanesFrame->setTitle(t(u" Aantal Bane vir Loting ", u" Tracks used for Draw sheets "));
    m_trackEventsLabel->setText(t(u"Baan Items", u"Track events"));
    m_hurdlesLabel->setText(t(u"Hekkies", u"Hurdles"));
    // Must follow the order of kLaneFields. Some texts occur twice, once for the track events and
    // once for the hurdles, and the headings above tell them apart.
    const QString laneCaptions[] = {
        t(u"Tot op 100m", u"Up to 100m"),
        t(u"120m tot 200m", u"120m to 200m"),
        u"300m"_qs,
        u"400m"_qs,
        t(u"tot 110m", u"to 110m"),
        t(u"120m tot 200m", u"120m to 200m"),
        u"300m"_qs,
        u"400m"_qs,
        t(u"Middel afstande, Stap en Hindernis ", u"Middle distances, Walk and Steeple Chase "),
        t(u"Veld Items", u"Field events")};
    for (int i = 0; i < kLaneBoxes; ++i)
        m_laneLabels[i]->setText(laneCaptions[i]);
    m_laneNote->setText(t(u"Onafhanklik van hierdie waardes is die maksimum atlete per bladsy 24.  ",
                          u"If these values are set above 16, the maximum number of names per sheet will be 24.  "));

    m_groupsFrame->setTitle(t(u" Groepe vir Verslae ", u" Groups used in Final Reports "));
    m_groupCountLabel->setText(t(u"Aantal groepe", u"Number of Groups"));
    m_groupMinLabel->setText(t(u"Minimum Ouderdom", u"Minimum Age"));
    m_groupMaxLabel->setText(t(u"Maksimum Ouderdom", u"Maximum Age"));
    for (int k = 0; k < kGroupRows; ++k) {
        m_groupMinBoxes[k]->setToolTip(af ? u"Ondergrens van die groep"_qs : QString());
        m_groupMaxBoxes[k]->setToolTip(af ? u"Bogrens van die groep"_qs : QString());
        // Taken from the headings, so these lines have to come after the headings get their new
        // text.
        m_groupMinBoxes[k]->setAccessibleName(m_groupMinLabel->text() + u' ' + QString::number(k + 1));
        m_groupMaxBoxes[k]->setAccessibleName(m_groupMaxLabel->text() + u' ' + QString::number(k + 1));
    }
}

void ControlPage::fillDateLists(const QDate &today, const std::array<DateRow, 4> &rows)
{
    for (int k = 0; k < kDateRows; ++k) {
        // Days and months count from 1 and list entries from 0. A day or month of 0 gives index
        // -1, which leaves the list without a choice.
        m_dayBoxes[k]->setCurrentIndex(rows[k].day - 1);
        m_monthBoxes[k]->setCurrentIndex(rows[k].month - 1);
        // The years are rebuilt on each fill, as they depend on today and on the row's own year.
        // yearList adds a year outside its usual span, so findData finds it: with today in 2026, a
        // stored 2020 stands before 2024.
        m_yearBoxes[k]->clear();
        for (int year : yearList(today.year(), rows[k].year))
            m_yearBoxes[k]->addItem(QString::number(year), year);
        m_yearBoxes[k]->setCurrentIndex(m_yearBoxes[k]->findData(rows[k].year));
    }
}

// Expects counts as pageFromStored gives them: scoringPlaceCount and reportGroupCount must be at
// least 1 and no higher than the number of option rows, because both are used minus one as array
// indexes.
void ControlPage::fill(const SettingsPageValues &v, const QDate &today)
{
    m_daysBox->setCurrentIndex(v.daysEntry);
    fillDateLists(today, v.dates);
    // Needed because setting the list's index from code does not send activated.
    showDateRows(v.daysEntry);
    m_trackBox->setText(v.plek);
    m_meetingNameBox->setText(v.opm);
    m_minAgeBox->setCurrentIndex(v.minEntry);
    m_maxAgeBox->setCurrentIndex(v.maxEntry);
    m_placementBox->setCurrentIndex(v.plaasEntry);
    m_altitudeBox->setCurrentIndex(v.hoogteEntry);
    m_scoringBox->setCurrentIndex(v.tabPntEntry);
    m_athleteNumbersBox->setCurrentIndex(v.nommersEntry);
    m_bestPerformanceBox->setCurrentIndex(v.bpEntry);
    m_updateRecordsBox->setChecked(v.recordsUpdate);
    m_timingOptions[v.handTiming ? 1 : 0]->setChecked(true);
    for (int i = 0; i < kLaneBoxes; ++i)
        m_laneBoxes[i]->setText(v.lanes[i]);
    m_placeCountOptions[v.scoringPlaceCount - 1]->setChecked(true);
    // setChecked sends nothing when that button is already on, so the count and the visible boxes
    // are set directly as well. The groups below are handled the same way.
    choosePlaces(v.scoringPlaceCount - 1);
    m_eventsPerAthleteBox->setText(v.atItems);
    m_groupCountOptions[v.reportGroupCount - 1]->setChecked(true);
    chooseGroups(v.reportGroupCount - 1);
    // groupMin decides how many rows are filled. groupMax may be shorter, as value(k) gives an
    // empty string beyond its end.
    for (int k = 0; k < v.groupMin.size() && k < kGroupRows; ++k) {
        m_groupMinBoxes[k]->setText(v.groupMin[k]);
        m_groupMaxBoxes[k]->setText(v.groupMax.value(k));
    }
    for (int k = 0; k < v.points.size() && k < kPointRows; ++k)
        m_placePointBoxes[k]->setText(v.points[k]);
    m_resultFormatOptions[v.asaFormat ? 0 : 1]->setChecked(true);
    m_edited = false;
}

// Reads the page as it stands and judges nothing; clamping and refusing are left to
// settingsFromPage.
SettingsPageValues ControlPage::values() const
{
    // The number boxes take a decimal comma as a point, as the stored number has it.
    const auto number = [](const QLineEdit *box) { return QString(box->text()).replace(u',', u'.'); };
    SettingsPageValues v;
    v.plek = m_trackBox->text();
    v.opm = m_meetingNameBox->text();
    v.daysEntry = m_daysBox->currentIndex();
    // A list without a choice has index -1 and so gives day or month 0, and an empty year text
    // gives 0. Neither makes a valid date.
    for (int k = 0; k < kDateRows; ++k)
        v.dates[k] = {m_dayBoxes[k]->currentIndex() + 1, m_monthBoxes[k]->currentIndex() + 1,
                      m_yearBoxes[k]->currentText().toInt()};
    v.asaFormat = m_resultFormatOptions[0]->isChecked();
    v.minEntry = m_minAgeBox->currentIndex();
    v.maxEntry = m_maxAgeBox->currentIndex();
    v.plaasEntry = m_placementBox->currentIndex();
    v.hoogteEntry = m_altitudeBox->currentIndex();
    v.tabPntEntry = m_scoringBox->currentIndex();
    v.nommersEntry = m_athleteNumbersBox->currentIndex();
    v.bpEntry = m_bestPerformanceBox->currentIndex();
    v.atItems = number(m_eventsPerAthleteBox);
    v.handTiming = m_timingOptions[1]->isChecked();
    v.recordsUpdate = m_updateRecordsBox->isChecked();
    for (int i = 0; i < kLaneBoxes; ++i)
        v.lanes[i] = number(m_laneBoxes[i]);
    // The count comes from the member and not from the buttons; chooseGroups keeps it in step with
    // the rows shown, as choosePlaces does for the places.
    v.reportGroupCount = m_reportGroupCount;
    // Hidden rows are read too, so both lists have kGroupRows entries, and reportGroupCount says
    // how many of them count. The points below follow the same rule with scoringPlaceCount.
    for (int k = 0; k < kGroupRows; ++k) {
        v.groupMin << number(m_groupMinBoxes[k]);
        v.groupMax << number(m_groupMaxBoxes[k]);
    }
    v.scoringPlaceCount = m_scoringPlaceCount;
    for (int k = 0; k < kPointRows; ++k)
        v.points << number(m_placePointBoxes[k]);
    return v;
}

void ControlPage::setSavable(bool savable) { m_save->setEnabled(savable); }

// Takes the list entry and not the number of days: entry 2 means three days and shows rows 0 to 2.
// The loop starts at 1 because the first day is shown in any case.
void ControlPage::showDateRows(int daysEntry)
{
    for (int k = 1; k < kDateRows; ++k)
        m_dateRows[k]->setVisible(daysEntry >= k);
}

// Index 4 means five places: the count becomes 5 and boxes 0 to 4 are shown. Hidden boxes keep
// their text, so going down and up again brings the points back.
void ControlPage::choosePlaces(int index)
{
    m_scoringPlaceCount = index + 1;
    for (int k = 0; k < kPointRows; ++k)
        m_placePointBoxes[k]->setVisible(k <= index);
}

// Hides both bounds of the rows beyond the choice but leaves their option buttons in view, so that
// a larger number can still be chosen.
void ControlPage::chooseGroups(int index)
{
    m_reportGroupCount = index + 1;
    for (int k = 0; k < kGroupRows; ++k) {
        m_groupMinBoxes[k]->setVisible(k <= index);
        m_groupMaxBoxes[k]->setVisible(k <= index);
    }
}

} // namespace dovrin::setup
