// The eleven pages of the main report form and their controls, each named as the reports and
// tests find it ("chkGes(0)", "lstTeams(2)", "fraOSpan").
#include "reports/ui/reportsform.h"
#include "reports/ui/pagepart.h"

#include "reports/domain/eventgroups.h"
#include "reports/ui/megagrids.h"
#include "common/ui/grid.h"
#include "common/ui/namedwidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <string_view>

namespace dovrin::reports {

using namespace parts;

namespace {

/// The English of the pages' Afrikaans tooltips.
QString tip(const char16_t *afrikaans, Language language)
{
    // Lookup is by the full Afrikaans text, so this table and the pages must spell a tip alike,
    // letter for letter. One tip may serve several controls: "Sluit alle items in" stands on boxes
    // of both the Scores and the Performance page, and changing its English here changes it on
    // both.
    static const std::pair<std::u16string_view, const char16_t *> english[] = {
        {u"Sluit alle spanne in", u"Include all teams"},
        {u"Sluit alle items in", u"Include all events"},
        {u"Sluit alle ouderdomme in", u"Include all ages"},
        {u"Sluit alle plekke in", u"Include all places"},
        {u"Gebruik alle uitslae", u"Use all results"},
        {u"Gebruik alle spanne", u"Use all teams"},
        {u"Gebruik alle items", u"Use all events"},
        {u"Gebruik alle ouderdomme", u"Use all ages"},
        {u"Gebruik ouderdomsgroepe", u"Use age groups"},
        {u"Gebruik ouderdomsgroepe afsonderlik", u"Use each age group separately"},
        {u"Verslag vir elke ouderdomsgroep afsonderlik", u"A report for each age group separately"},
        {u"Gebruik aflospunte in die uitslag", u"Use relay points in the result"},
        {u"Gebruik aflosse as 'n item in die puntesamestelling", u"Count relays as an event in the points total"},
        {u"Genereer Gemiddeldes van elke uitslag", u"Generate averages of every result"},
        {u"Aantal spanne betrokke by elke item", u"Number of teams taking part in each event"},
        {u"Aantal atlete wat per item deelgeneem het", u"Number of athletes who took part in each event"},
        {u"Bonuspunte vir rekords verbeter/ewenaar", u"Bonus points for records broken/equalled"},
        {u"Genereer beste prestasie lys", u"Generate the best performances list"},
        {u"Merk/Verwyder alle Spanne", u"Mark/Unmark all teams"},
        {u"Merk/Verwyder alle items", u"Mark/Unmark all events"},
    };
    // The Afrikaans form needs no lookup, as the key is itself the text to show.
    if (language == Language::Afrikaans)
        return QString::fromUtf16(afrikaans);
    // The key is a string view, so == compares the characters and not the addresses of two
    // literals. With plain pointers on both sides the match would depend on whether the compiler
    // merged equal literals.
    for (const auto &[af, en] : english)
        if (af == afrikaans)
            return QString::fromUtf16(en);
    // A tip without an entry falls back to its Afrikaans text, so an entry left out shows up as an
    // Afrikaans tooltip on the English form and not as an empty one.
    return QString::fromUtf16(afrikaans);
}

// Builds the name of one member of a numbered set: "txtPlek" and 7 give "txtPlek(7)". The number
// is zero-based and becomes part of the key under which text and check boxes are registered, so a
// change of this format must be followed wherever such a name is written out, as in "chkSIn(0)".
QString indexed(const char *name, int i) { return QLatin1String(name) + u'(' + QString::number(i) + u')'; }

// Appends a control to its parent's layout, which also makes the parent its owner. The order of
// the calls is therefore the order on the page.
void addTo(QWidget *parent, QWidget *w)
{
    // A parent without a layout is passed over silently: the control would then have no owner and
    // not appear on the page. Whatever is handed to the builders as a parent must have its layout
    // first, which is why the helpers below install one as soon as they make a container.
    if (parent && parent->layout())
        parent->layout()->addWidget(w);
}

// Makes an empty column at the right end of the row, aligned to the top so that a short column
// doesn't float in the middle beside a taller one. Its layout is a QVBoxLayout, and addColumns
// relies on exactly that type when it casts.
QWidget *addColumn(QHBoxLayout *row)
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    row->addWidget(w, 0, Qt::AlignTop);
    return w;
}

// The layout is installed before the box is returned, so that addTo can fill it at once. The box
// is not entered in m_frames here; buildParts does that for the frames in a page's table, and
// pages that call this directly do it themselves.
QGroupBox *groupBox(QWidget *parent, const QString &caption, const QString &name = {})
{
    auto *g = new QGroupBox(caption);
    if (!name.isEmpty())
        g->setObjectName(name);
    new QVBoxLayout(g);
    addTo(parent, g);
    return g;
}

// A list of teams or programme items to choose from, as several pages offer one.
QListWidget *choiceList(QWidget *parent, const QString &name, const QString &accessibleName)
{
    // The list has no label of its own as a text box does, so its accessible name tells a screen
    // reader what it holds. It is left empty here; the pages are built without any meeting data.
    auto *list = ui::named<QListWidget>(name);
    list->setAccessibleName(accessibleName);
    list->setMinimumHeight(180);
    addTo(parent, list);
    return list;
}

// A frame without border or caption. It has no margins, so its contents line up with the controls
// around it, while the name still lets the whole group be addressed as one widget, as with
// "fraSplek", which holds a text box and the words after it.
QWidget *plainFrame(QWidget *parent, const QString &name)
{
    auto *w = new QWidget;
    w->setObjectName(name);
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    addTo(parent, w);
    return w;
}

} // namespace

// Walks the table in order and makes one control or group for each entry, calling itself for the
// contents of a frame. The add functions it calls register what they make in the form's name maps
// or numbered arrays, so the table's names and numbers are the keys by which the rest of the form
// reaches the controls. A name used twice would replace the earlier entry in its map, leaving the
// first control on the page but out of reach by name.
void ReportsForm::buildParts(QWidget *parent, const std::vector<PagePart> &parts)
{
    for (const PagePart &p : parts) {
        const QString name = QLatin1String(p.name);
        switch (p.kind) {
        case Kind::Column: break; // only a row of columns holds columns
        case Kind::Frame:
        case Kind::Plain: {
            // A bordered frame may come without a caption: "fraTTab" on the Performance page
            // passes null for it, and null must not reach the translation.
            QWidget *f = p.kind == Kind::Frame ? groupBox(parent, p.af ? t(p.af, p.en) : QString(), name)
                                               : plainFrame(parent, name);
            // Frames are registered at whatever depth they stand, so a nested one such as
            // "fraItReeks" inside "Frame16" is found in the same flat map as its parent.
            m_frames.insert(name, f);
            buildParts(f, p.parts);
            break;
        }
        case Kind::Check: {
            QCheckBox *box = addCheck(name, parent, p.af, p.en, p.tipAf);
            // Set after addCheck has run, so if an entry had both kinds of tip, this one would
            // replace the other.
            if (p.sameTip)
                box->setToolTip(tip(p.sameTip, language()));
            break;
        }
        // The table says whether the choices run across, while addOptions asks whether they run
        // down, hence the negation.
        case Kind::Options: addOptions(name, parent, p.captions, !p.across); break;
        case Kind::Text: {
            QLineEdit *edit = addTextBox(name, parent, p.af, p.en);
            if (p.sameTip)
                edit->setToolTip(tip(p.sameTip, language()));
            // The caption label is reached through the row that addTextBox made: the edit's parent
            // is that row, and the label is its first item. This holds only for a text box with a
            // caption; without one the first item is the edit itself, which would lose its own
            // name to the label's.
            if (p.labelName)
                edit->parentWidget()->layout()->itemAt(0)->widget()->setObjectName(QLatin1String(p.labelName));
            break;
        }
        case Kind::Label:
        case Kind::Note: {
            auto *label = new QLabel(t(p.af, p.en));
            // Note and Label differ in this alone: a note wraps, so a long sentence doesn't force
            // its column wide.
            label->setWordWrap(p.kind == Kind::Note);
            addTo(parent, label);
            break;
        }
        case Kind::Teams: addTeamList(p.number, parent, p.markButton); break;
        case Kind::Programme: addProgrammeList(p.number, parent, p.markButton); break;
        case Kind::EventGroups: addEventGroups(p.number, parent, p.columns, p.markButton); break;
        // The number in the name carries the meaning: 0 is male, 1 female and 2 both, so "chkGes"
        // gives "chkGes(0)" to "chkGes(2)". These are independent check boxes, unlike the radio
        // buttons that some pages use for the same question. The Victor page spells out its own
        // two boxes and has no third.
        case Kind::Genders: {
            const std::pair<const char16_t *, const char16_t *> genders[] = {
                {u"Manlik", u"Male"}, {u"Vroulik", u"Female"}, {u"Beide", u"Both"}};
            for (int i = 0; i < 3; ++i)
                addCheck(indexed(p.name, i), parent, genders[i].first, genders[i].second);
            break;
        }
        case Kind::Buttons: addPageButtons(p.number, parent); break;
        case Kind::Weights: addPlaceWeights(parent); break;
        }
    }
}

// Takes just the contents of each column entry; the column itself becomes a plain widget in the
// row. A Column entry met inside buildParts is ignored, so columns can't be nested through the
// table.
void ReportsForm::addColumns(QHBoxLayout *row, const std::vector<PagePart> &columns)
{
    for (const PagePart &c : columns) {
        QWidget *col = addColumn(row);
        buildParts(col, c.parts);
        // The stretch must follow the column's contents: it takes up the spare height below them
        // and keeps the frames packed at the top. The cast is valid because addColumn gave the
        // widget this very layout.
        static_cast<QVBoxLayout *>(col->layout())->addStretch(1);
    }
}

// The layout used by the pages that consist of nothing but columns. The closing stretch takes the
// spare width, so the columns stay at the left at their own widths when the form is widened.
QWidget *ReportsForm::columnsPage(const std::vector<PagePart> &columns)
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    addColumns(row, columns);
    row->addStretch(1);
    return page;
}

// Registers the box in m_checks under the same text as its object name. Lookup is case-sensitive
// and some names lie close together, such as "chkSSges" on the Teams page and "chkSges" on the
// Statistics page, so a slip in a name would reach another page's box.
QCheckBox *ReportsForm::addCheck(const QString &name, QWidget *parent, const char16_t *af, const char16_t *en,
                                 const char16_t *tipAf)
{
    auto *box = new QCheckBox(t(af, en));
    box->setObjectName(name);
    // The tip is given in Afrikaans only and looked up for the form's language; a box without one
    // keeps an empty tooltip.
    if (tipAf)
        box->setToolTip(tip(tipAf, language()));
    addTo(parent, box);
    m_checks.insert(name, box);
    return box;
}

// Each choice gets its position in the captions as its id in the group and as the number in its
// name: in "optSvolg", the sixth caption, "Program orde", has id 5 and the name "optSvolg(5)".
// Reordering or inserting captions therefore changes what a checked id means to the code that
// reads it.
QButtonGroup *ReportsForm::addOptions(const QString &name, QWidget *parent,
                                      const std::vector<std::pair<const char16_t *, const char16_t *>> &captions,
                                      bool vertical)
{
    // The group is no widget and no layout takes it over, so the form is its parent and deletes
    // it. The radio buttons themselves belong to the widget they stand in. Membership of the group
    // is what makes them exclusive, so choices placed next to other options don't disturb those.
    auto *group = new QButtonGroup(this);
    group->setObjectName(name);
    QWidget *holder = parent;
    if (!vertical) {
        // Choices that run across need a row of their own, because the parent's layout would stack
        // them. That row is a single item in the parent.
        holder = new QWidget;
        auto *h = new QHBoxLayout(holder);
        h->setContentsMargins(0, 0, 0, 0);
        addTo(parent, holder);
    }
    int i = 0;
    for (const auto &[af, en] : captions) {
        auto *b = new QRadioButton(t(af, en));
        b->setObjectName(name + u'(' + QString::number(i) + u')');
        group->addButton(b, i++);
        addTo(holder, b);
    }
    // One choice is ticked from the start, so a reader of the group doesn't find the id of an
    // empty choice, which is -1. This requires at least one caption; with an empty list button(0)
    // would be null.
    group->button(0)->setChecked(true);
    m_groups.insert(name, group);
    return group;
}

// Puts the caption and the edit side by side in a row of their own. The order inside that row
// matters: buildParts names the label by taking the row's first item. The box is registered in
// m_texts under its object name; no validator or start value is set here.
QLineEdit *ReportsForm::addTextBox(const QString &name, QWidget *parent, const char16_t *af, const char16_t *en)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(60);
    // The caption is optional. Its buddy link ties the label to the edit, for the keyboard and for
    // assistive tools.
    if (af) {
        auto *label = new QLabel(t(af, en));
        label->setBuddy(edit);
        h->addWidget(label);
    }
    h->addWidget(edit);
    h->addStretch(1);
    addTo(parent, row);
    m_texts.insert(name, edit);
    return edit;
}

// Ten boxes in two blocks of five rows, each block taking one grid column for the labels and one
// for the edits. The label counts from 1 and the name from 0: for i = 7 the label reads "8", the
// box is "txtPlek(7)", and they stand in row 2, columns 2 and 3.
void ReportsForm::addPlaceWeights(QWidget *parent)
{
    auto *weights = new QWidget;
    auto *grid = new QGridLayout(weights);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 10; ++i) {
        auto *label = new QLabel(QString::number(i + 1));
        auto *edit = new QLineEdit;
        edit->setObjectName(indexed("txtPlek", i));
        edit->setMaximumWidth(40);
        label->setBuddy(edit);
        grid->addWidget(label, i % 5, (i / 5) * 2);
        grid->addWidget(edit, i % 5, (i / 5) * 2 + 1);
        // Entered by hand because these boxes don't pass through addTextBox; without this they
        // would be on the page but missing from the map of text boxes.
        m_texts.insert(edit->objectName(), edit);
    }
    addTo(parent, weights);
}

// The button is made without a caption, so the tooltip is all the text it has at this point. Its
// name goes along with the click, and markAllClick has to tell from that name which list or set of
// boxes is meant; a renamed button must be renamed there too.
void ReportsForm::addMarkButton(QWidget *parent, const char *name, const QString &tip)
{
    auto *b = new QPushButton;
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    addTo(parent, b);
    m_markButtons.insert(QLatin1String(name), b);
    // The name is copied into a QString for the handler, so the click doesn't depend on how long
    // the caller's characters live.
    connect(b, &QPushButton::clicked, this, [this, button = QString::fromLatin1(name)] { markAllClick(button); });
}

// Lays out one page's block of event group boxes. The blocks share a single array, and base is
// where a page's block starts: Medals has 0, Reprint 20, Victor 40, Performance 60 and Scores 80.
// Box 5 of the Reprint page is thus "chkitm(25)" in slot 25. The blocks must not overlap, and the
// last one must end within kEventGroupBoxes.
void ReportsForm::addEventGroups(int base, QWidget *parent, int columns, const char *markButton)
{
    auto *holder = new QWidget;
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    // The boxes fill downwards first, then to the right: k % perColumn is the row and k /
    // perColumn the column. The division drops a remainder, so kEventGroups should be a multiple
    // of the number of columns, or the boxes left over start a further column.
    const int perColumn = kEventGroups / columns;
    for (int k = 0; k < kEventGroups; ++k) {
        auto *box = new QCheckBox(eventGroupCaption(base, k, language()));
        box->setObjectName(indexed("chkitm", base + k));
        grid->addWidget(box, k % perColumn, k / perColumn);
        // These boxes are reached by number through this array and are not in m_checks, so a
        // lookup by name there doesn't find them.
        m_eventGroupBoxes[size_t(base + k)] = box;
    }
    addTo(parent, holder);
    // Medals and Victor pass null and so get their groups without a mark button.
    if (markButton)
        addMarkButton(parent, markButton,
                      tip(base == 60 ? u"Merk/Verwyder alle Spanne" : u"Merk/Verwyder alle items", language()));
}

// The index selects the slot in m_teamLists and the number in the name. Each of the seven pages
// with teams has its own: Teams 0, Scores 1, Analysis 2, Medals 3, Victor 4, Performance 5 and
// Statistics 6. Unlike for programme lists, a mark button is made without asking, so its name must
// be given.
void ReportsForm::addTeamList(int index, QWidget *parent, const char *markButton)
{
    m_teamLists[size_t(index)] = choiceList(parent, indexed("lstTeams", index), t(u"Spanne", u"Teams"));
    addMarkButton(parent, markButton, tip(u"Merk/Verwyder alle Spanne", language()));
}

// The lists are numbered apart from the team lists and the pages: Reprint has 0, Scores 1, Medals
// 2 and Statistics 3. Slot 4 is filled by hand on the Scores page.
void ReportsForm::addProgrammeList(int index, QWidget *parent, const char *markButton)
{
    m_programmeLists[size_t(index)] =
        choiceList(parent, indexed("lstProg", index), t(u"Program Items", u"Program Events"));
    if (markButton)
        addMarkButton(parent, markButton, tip(u"Merk/Verwyder alle items", language()));
}

// Gives a page its two buttons and passes the page's index to their handlers. The index is the tab
// position less one, as the overview has no such pair: Teams is tab 1 and index 0, Performance tab
// 9 and index 8. The Mega page has buttons of its own, which is why nine slots are enough.
void ReportsForm::addPageButtons(int index, QWidget *parent)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto *stel = new QPushButton(t(u"&Stel", u"&Set"));
    stel->setObjectName(indexed("cmdStel", index));
    stel->setToolTip(t(u"Stel opsies vir totale gebruik", u"Set the report fort total printing"));
    auto *show = new QPushButton(t(u"&Vertoon", u"&Display"));
    show->setObjectName(indexed("cmdVertoon", index));
    show->setToolTip(t(u"Vertoon hierdie verslag nou en stel dit in die totaal",
                       u"Display the current report and set it for total printing"));
    h->addWidget(stel);
    h->addWidget(show);
    h->addStretch(1);
    addTo(parent, row);
    m_acceptButtons[size_t(index)] = stel;
    m_pageDisplayButtons[size_t(index)] = show;
    // The index is captured by value; the handler runs long after this function has returned.
    connect(stel, &QPushButton::clicked, this, [this, index] { acceptPageSettings(index); });
    connect(show, &QPushButton::clicked, this, [this, index] { showPageReports(index); });
}

// The order of these calls fixes the tab positions, and the overview has to stay first as page 0.
// A page put in between would shift the later ones against the indexes given to their page
// buttons. Each builder also fills the form's maps and arrays, so the controls can be relied on
// only after this has run.
void ReportsForm::buildPages()
{
    m_tabs->addTab(buildOverviewPage(), t(u"Totaal", u"Total"));
    m_tabs->addTab(buildTeamsPage(), t(u"Spanne", u"Teams"));
    m_tabs->addTab(buildScoresPage(), t(u"Punte", u"Scores"));
    m_tabs->addTab(buildAnalysisPage(), t(u"Ontleed", u"Analyze"));
    m_tabs->addTab(buildMedalsPage(), t(u"Medaljes", u"Medals"));
    m_tabs->addTab(buildMultiPage(), t(u"Veelkamp", u"Multi"));
    m_tabs->addTab(buildReprintPage(), t(u"Herdruk", u"Reprint"));
    m_tabs->addTab(buildStatisticsPage(), t(u"Statistiek", u"Statistics"));
    m_tabs->addTab(buildVictorPage(), u"Vict."_qs);
    m_tabs->addTab(buildPerformancePage(), t(u"Prestasie", u"Performance"));
    m_tabs->addTab(buildMegaPage(), u"Mega"_qs);
}

// Builds two areas: "fraHoof" with the family boxes and the buttons, and "fraVerslag" with the
// list of requested reports and the progress bars. Both are registered by hand, since they don't
// come from a page table.
QWidget *ReportsForm::buildOverviewPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    QWidget *hoof = plainFrame(page, u"fraHoof"_qs);
    m_frames.insert(u"fraHoof"_qs, hoof);
    static const std::pair<const char16_t *, const char16_t *> families[10] = {
        {u"Span ontledings en bestuurders verslag.", u"Team details and Managers Report."},
        {u"Puntestand verslag", u"Team scores report."},
        {u"Item ontleding van die byeenkoms", u"Analysis of event details."},
        {u"Stand van medaljes", u"Medal Standings."},
        {u"Veelkamp uitslae", u"Multi Event results."},
        {u"Herdruk die uitslae van items op die byeenkoms", u"Reprint of meeting results."},
        {u"Bepaling van die Victor en/of Victrix ludorum", u"Victor and/or Victrix ludorum of the meeting."},
        {u"Beste prestasies van die byeenkoms", u"Best performances of the meeting."},
        {u"Byeenkomsstatistiek", u"Meeting statistics."},
        {u"Mega kompetisie reëls uitslag", u"Mega cup Competition rules."},
    };
    // The box number is the report family and doesn't always match the index of the page that sets
    // its options. Families 0 to 5 agree with page indexes 0 to 5, but Victor is family 6 and page
    // index 7, best performances family 7 and page index 8, and meeting statistics family 8 and
    // page index 6. Code that goes from one to the other has to translate.
    for (int i = 0; i < 10; ++i) {
        QCheckBox *box = addCheck(indexed("chkVerslag", i), hoof, families[i].first, families[i].second);
        // The tip is completed with the box's own caption, so it must be set after the caption.
        // The same text serves as the accessible description, for those who don't see a tooltip.
        box->setToolTip(familyBoxTip().arg(box->text()));
        box->setAccessibleDescription(box->toolTip());
        // Kept by number as well as by name, so the families can be run through in order without
        // building names.
        m_reportFamilyBoxes[size_t(i)] = box;
    }
    auto *buttons = new QWidget;
    auto *h = new QHBoxLayout(buttons);
    h->setContentsMargins(0, 0, 0, 0);
    m_displayButton = new QPushButton(t(u"&Vertoon", u"&Display"));
    m_displayButton->setObjectName(u"cmdDisplay"_qs);
    m_displayButton->setToolTip(t(u"Vertoon geselekteerde verslae", u"Display the report for printing"));
    m_wordButton = new QPushButton(t(u"&Redigeer", u"&Edit"));
    m_wordButton->setObjectName(u"cmdWord"_qs);
    m_wordButton->setToolTip(t(u"Aktiveer u woordverwerker met die laaste verslag", u"Edit the last displayed report"));
    h->addWidget(m_displayButton);
    h->addWidget(m_wordButton);
    h->addStretch(1);
    addTo(hoof, buttons);
    connect(m_displayButton, &QPushButton::clicked, this, &ReportsForm::showReports);
    connect(m_wordButton, &QPushButton::clicked, this, &ReportsForm::openInWordProcessor);
    auto *label13 =
        new QLabel(t(u"Om enkele verslae aan te vra, gebruik die verslag bladsy, stel die nodige opsies en gebruik dan "
                     u"die vertoon opsie op daardie bladsy.",
                     u"To request a single report, set the required option on the specific page and then use the "
                     u"'Display' option."));
    label13->setObjectName(u"Label13"_qs);
    label13->setWordWrap(true);
    label13->setFrameShape(QFrame::Box);
    label13->setStyleSheet(u"background: #c0ffc0"_qs);
    addTo(hoof, label13);
    auto *label1 = new QLabel(t(
        u"Om 'n groep verslae aan te vra, kontroleer die opsies op die verskillende bladsye en 'Stel' die opsies. Dit sal die "
        u"verslae benodig op hierdie bladsy merk. Gebruik daarna die vertoon opsie op hierdie bladsye. (As 'n verslag op 'n "
        u"bladsy aangevra word, word dit ook hier gemerk vir groep aanvraag.)",
        u"To request a group of reports, check the options on the specific pages and click on the 'Set' option. This will "
        u"mark the request on this page. Use the 'Display' option on this page to generate all requested reports. (Any "
        u"report executed by using the 'Display' option on a page will also mark the report on this page.)"));
    label1->setObjectName(u"Label1"_qs);
    label1->setWordWrap(true);
    label1->setStyleSheet(u"background: #c0ffc0"_qs);
    addTo(hoof, label1);

    QGroupBox *verslag = groupBox(page, t(u" Verslae aangevra ", u" Requested Reports "), u"fraVerslag"_qs);
    m_frames.insert(u"fraVerslag"_qs, verslag);
    m_reportList = ui::named<QListWidget>(u"lstVer"_qs);
    m_reportList->setAccessibleName(t(u"Verslae aangevra", u"Requested Reports"));
    addTo(verslag, m_reportList);
    addTo(verslag, new QLabel(t(u"Huidige verslag", u"Current report")));
    m_reportProgress = ui::named<QProgressBar>(u"pbNou"_qs);
    addTo(verslag, m_reportProgress);
    addTo(verslag, new QLabel(t(u"Alle verslae", u"All Reports")));
    m_allReportsProgress = ui::named<QProgressBar>(u"pbReports"_qs);
    addTo(verslag, m_allReportsProgress);
    m_countLabel = ui::named<QLabel>(u"lblAntV"_qs);
    addTo(verslag, m_countLabel);
    auto *label24 =
        new QLabel(t(u"Verslae word geskep.... Waar groepe betrokke is kan daar meer as 1 deurloop van die "
                     u"huidige verslag wees.",
                     u"Reports are generated.... If groups were requested, the current report can have more "
                     u"than one cycle."));
    label24->setWordWrap(true);
    addTo(verslag, label24);
    // The progress area starts hidden. As it is hidden explicitly, opening the tab doesn't bring
    // it up; it has to be shown on purpose.
    verslag->hide();
    v->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildTeamsPage()
{
    return columnsPage({
        column({frame("Frame3", u" Algemeen ", u" General ",
                      {check("chkSSpanne", u"Alle spanne", u"All Teams"),
                       check("chkUitdun", u"Sluit uitdunne in", u"Include Heats"),
                       check("chkNul", u"Sluit atlete wat nie geplaas is nie in", u"Include unplaced Athletes"),
                       check("chkSPlek", u"Alle plekke behaal", u"All placings"),
                       plain("fraSplek", {text("txtSPlek", u"Tot en met", u"Up to"), label(u"de plek", u"th place")})}),
                frame("Frame4", u" Geslagte ", u" Genders ", {genderChecks("chkSSges")}), pageButtons(0)}),
        column({frame("Frame5", u" Volgorde ", u" Order ",
                      {options("optSvolg",
                               {{u"Prestasie", u"Performance"},
                                {u"Geslag Prestasie", u"Gender performance"},
                                {u"Alfabeties", u"Alphabetical"},
                                {u"Geslag Alfabeties", u"Gender Alphabetical"},
                                {u"Geslag Ouderdom alfabeties", u"Gender Age Alphabetical"},
                                {u"Program orde", u"Program order"}})}),
                frame("Frame10", u" Sluit in: ", u" Include: ",
                      {check("chkSIn(0)", u"ASA Punte", u"ASA Points"),
                       check("chkSIn(1)", u"IAAF Punte", u"IAAF Points")})}),
        column({frame("fraTeam", u"Spanne ", u"Teams", {teamList(0, "cmdMarkT")})}),
    });
}

// The option columns go into a widget of their own, while the three selection frames are placed
// over the page by coordinates. The page has no layout, so nothing moves those frames or sizes the
// page by itself: positions and minimum size have to be worked out here, in that order.
QWidget *ReportsForm::buildScoresPage()
{
    // The three selection frames stand at prescribed left positions, so this page places by hand.
    auto *page = new QWidget;
    // Made with the page as parent directly, since there is no page layout to hand it over to.
    auto *left = new QWidget(page);
    auto *row = new QHBoxLayout(left);
    row->setContentsMargins(6, 6, 6, 6);
    addColumns(
        row,
        {column(
             {frame("fraOpsies", u" Algemeen ", u" General ",
                    {check("chkSpan", u"Alle Spanne", u"All Teams", u"Sluit alle spanne in"),
                     check("chkGem", u"Gemiddeldes", u"Show Averages"), check("chkVoorgee", u"Voorgee", u"Use ratios"),
                     check("chkPBkomp", u"B Kompetisie", u"B competition add"),
                     options("optBK", {{u"Saam", u"Together"}, {u"Afsonderlik", u"Separate"}}, Across),
                     check("chkItem", u"Selektiewe Items", u"Selective Events", u"Sluit alle items in"),
                     check("chkGroep", u"Itemgroepe", u"Event groups", u"Sluit alle items in"),
                     check("chkOntleed", u"Ontledings", u"Analysis")}),
              frame("Frame6", u" Punte ingesluit ", u" Points included ",
                    {check("chkBasis(0)", u"ASA", u"ASA"), check("chkBasis(1)", u"IAAF", u"IAAF"),
                     check("chkBasis(2)", u"Punte stelsel", u"Point scores")}),
              pageButtons(1)}),
         column({frame("Frame7", u" Geslagte ", u" Genders ", {genderChecks("chkGes")}),
                 frame("Frame8", u" Groepe", u" Groups",
                       {check("chkOud(0)", u"Alle ouderdomme", u"All Ages", u"Sluit alle ouderdomme in"),
                        check("chkOud(1)", u"Groepverdelings ", u"Group sections",
                              u"Verslag vir elke ouderdomsgroep afsonderlik")}),
                 frame("Frame9", u"Punte grense ", u"Point limits ",
                       {check("chkPres", u"Alle plekke", u"All places", u"Gebruik alle uitslae"),
                        check("chkAflos", u"Sluit Aflosse in", u"Include relays", u"Gebruik aflospunte in die uitslag"),
                        check("chkAfl2", u"Deel van bestes", u"Part of best",
                              u"Gebruik aflosse as 'n item in die puntesamestelling"),
                        plain("fraBeste",
                              {text("txtSPres", u"Mans", u"Men"), text("txtMPres", u"Vroue", u"Women"),
                               text("txtGPres", u"Totaal", u"Total")})}),
                 frame("Frame13", u" Sorteer Orde ", u" Sort Order  ",
                       {options("optPSort", {{u"TVW", u"TVW"}, {u"Puntestelsel", u"Point system"}})})})});
    // Must come after the columns are filled and before the width is read: a widget that was not
    // yet shown or sized has only a default width, and the selection frames would then be placed
    // by that.
    left->adjustSize();
    // Twips left positions count from the end of the option columns, which are wider here.
    m_scoresOrigin = left->width() + 8;

    // The left argument is a distance in pixels from the origin, not in twips. At 15 twips to the
    // pixel the 210 used for the programme frame equals 3150 twips, so scoresLeft(7450) gives the
    // same place: origin + (7450 - 4300) / 15 = origin + 210. The layout is installed at once
    // because the lists are added through addTo.
    const auto selectionFrame = [&](const char16_t *af, const char16_t *en, const QString &name, int left) {
        auto *frame = new QGroupBox(t(af, en), page);
        frame->setObjectName(name);
        new QVBoxLayout(frame);
        frame->move(m_scoresOrigin + left, 6);
        return frame;
    };
    // Event groups and teams both start at offset 0 and would cover each other if shown together
    // there. The teams frame is the one that is moved when the groups are on view.
    QGroupBox *pGroep = selectionFrame(u"  Item Groepe", u" Event Groups ", u"fraPGroep"_qs, 0);
    addEventGroups(80, pGroep, 1, "cmdMerkPP");
    pGroep->adjustSize();
    QGroupBox *pSpan = selectionFrame(u"Spanne ", u"Teams", u"fraPSpan"_qs, 0);
    addTeamList(1, pSpan, "cmdMerkP");
    pSpan->resize(200, 320);
    QGroupBox *pProg = selectionFrame(u" Program Items ", u" Program Events ", u"fraPProg"_qs, 210);
    addProgrammeList(1, pProg, "cmdMerkPL");
    pProg->resize(300, 320);
    // A fifth programme list that is never laid out or given a mark button. It fills slot 4, so
    // code that runs over the whole array finds a real list there, and it belongs to the page,
    // which deletes it.
    auto *hidden = new QListWidget(page);
    hidden->setObjectName(u"lstProg(4)"_qs);
    hidden->hide();
    m_programmeLists[4] = hidden;
    // Registered by object name so that the option handlers can show and hide them by that name.
    // They start hidden, and stay so when the tab is opened.
    for (QWidget *w : {static_cast<QWidget *>(pGroep), static_cast<QWidget *>(pSpan), static_cast<QWidget *>(pProg)}) {
        m_frames.insert(w->objectName(), w);
        w->hide();
    }
    // Room for the widest arrangement: the programme frame begins at origin + 210 and is 300 wide,
    // so it ends at 510, and 520 leaves a margin of 10. The height covers the option columns or at
    // least 420, below the bottom of the 320 high lists at 326. If a frame is moved or widened,
    // this must follow.
    page->setMinimumSize(m_scoresOrigin + 520, std::max(left->height(), 420));
    return page;
}

// The two explanatory labels have to stand above the columns, so this page nests the row in a
// vertical layout and doesn't use columnsPage. For the same reason it adds the closing stretches
// itself, one to the right of the columns and one below them.
QWidget *ReportsForm::buildAnalysisPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    auto *l49 = new QLabel(t(u"Hierdie verslag gee 'n ontleding van die aantal atlete per span wat:",
                             u"Use this report to display the number of athletes per team that:"));
    l49->setObjectName(u"Label49"_qs);
    l49->setStyleSheet(u"color: blue"_qs);
    outer->addWidget(l49);
    auto *l50 = new QLabel(
        t(u"Ingeskryf was.\nNie geplaas was nie,\nGeplaas was in 'n uitdun,\nGeplaas was in 'n finaal en "
          u"medalje wenners.",
          u"Was entered.\nWas not placed,\nWas placed in a heat,\nWas placed in a final and medal winners."));
    l50->setObjectName(u"Label50"_qs);
    l50->setStyleSheet(u"color: blue"_qs);
    outer->addWidget(l50);
    auto *row = new QHBoxLayout;
    outer->addLayout(row);
    // The gender choice here is a radio group with four ids: 0 male, 1 female, 2 both in separate
    // reports and 3 both combined. It must not be read like the three gender check boxes of other
    // pages, where 2 means both.
    addColumns(
        row,
        {column({frame("fraOntleed", u" Algemeen", u" General",
                       {check("chkOntSpan", u"Alle spanne", u"All Teams"),
                        check("chkOntOud", u"Alle ouderdomme", u"All Ages"),
                        plain("fraOntOud", {text("txtVanaf", u"Vanaf", u"From"), text("txtNa", u"Tot", u"To")})}),
                 frame("Frame12", u" Geslagte ", u" Genders ",
                       {options("optOntSM",
                                {{u"Manlik", u"Male"},
                                 {u"Vroulik", u"Female"},
                                 {u"Albei afsonderlik", u"Both Separate"},
                                 {u"Albei gesamentlik", u"Both Combined"}})}),
                 pageButtons(2)}),
         column({frame("fraOSpan", u"Spanne ", u" Teams ", {teamList(2, "cmdMerkO")})})});
    row->addStretch(1);
    outer->addStretch(1);
    return page;
}

// The choice "optMedItms" has ids 0 for all events, 1 for specific ones and 2 for groups, which
// correspond to the programme list in "fraMProg" and the group boxes in "fraMGroep". The event
// groups use the block from 0 in two columns.
QWidget *ReportsForm::buildMedalsPage()
{
    return columnsPage({
        column({frame("fraMed", u" Algemeen ", u" General ",
                      {text("txtMedP", u"Aantal plekke", u"Number of places"),
                       check("chkMedSpan", u"Alle spanne", u"All Teams"),
                       options("optMedItms",
                               {{u"Alle items", u"All events"},
                                {u"Spesifieke items", u"Specific events"},
                                {u"Groepe items", u"Group events"}}),
                       label(u"Gewigwaardes", u"Weight values"),
                       label(u" Plek Gewig   Plek Gewig", u"Place Weight  Place Weight"), placeWeights(),
                       check("chkMedDeel", u"Deel deur aantal atlete", u"Divide by no of Athletes")}),
                pageButtons(3)}),
        column({frame("fraMSpan", u"Spanne ", u"Teams ", {teamList(3, "cmdMerkM")}),
                frame("fraMProg", u" Program Items ", u" Program Events ", {programmeList(2, "cmdMerkML")})}),
        column({frame("fraMGroep", u"  Item Groepe", u"  Event Groups", {eventGroups(0, 2, nullptr)})}),
    });
}

// The frames are stacked in the page's own layout below the explanation, so the table goes
// straight to buildParts without columns. The layout must already exist at that point, as it is
// what buildParts adds to.
QWidget *ReportsForm::buildMultiPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *l51 = new QLabel(
        t(u"Op enige stadium gee hierdie verslag die stand van atlete in die veelkamp kompetisies.  Voltooide "
          u"items se uitslae word vertoon met die totale tabelpunte tot op daardie stadium bekend.",
          u"This report shows the currently available results in the multi-event competitions. All results "
          u"and the totals are shown for each competitor."));
    l51->setObjectName(u"Label51"_qs);
    l51->setWordWrap(true);
    l51->setFrameShape(QFrame::Box);
    l51->setStyleSheet(u"background: #c0ffc0"_qs);
    v->addWidget(l51);
    buildParts(page,
               {frame("fraVeel", u" Geslagte ", u" Genders ",
                      {options("optVeelG", {{u"Manlik", u"Male"}, {u"Vroulik", u"Female"}, {u"Beide", u"Both"}})}),
                frame("Frame33", u" Punte Basis ", u" Point System ",
                      {options("optVKBasis", {{u"ASA", u"ASA"}, {u"IAAF", u"IAAF"}})}),
                pageButtons(4)});
    v->addStretch(1);
    return page;
}

// Each range of two text boxes sits in a plain frame with a name of its own, "fraItReeks",
// "fraPlkReeks" and "fraOudReeks", so a range can be handled as one piece next to the choice it
// belongs to. The ids of "optHitm" run from 0 for all events to 4 for improved records.
QWidget *ReportsForm::buildReprintPage()
{
    return columnsPage({
        column({frame("Frame16", u" Item keuse ", u" Event Selection ",
                      {options("optHitm",
                               {{u"Alle items", u"All events"},
                                {u"Reeks", u"Series"},
                                {u"Selektief", u"Selective"},
                                {u"Groepe", u"Groups"},
                                {u"Rekords Verbeter", u"Records improved"}}),
                       plain("fraItReeks", {text("txtRks1", u"Van", u"From"), text("txtRks2", u"tot", u"to")}),
                       plain("fraItRecs",
                             {options("optItRec",
                                      {{u"Volle item", u"Full event"}, {u"Slegs 1e plek", u"1st place only"}})})}),
                frame("fraHer", u" Plekke/Item ", u" Places/Event ",
                      {check("chkHplk", u"Alle plekke", u"All places", u"Sluit alle plekke in"),
                       plain("fraPlkReeks", {text("txtPvan", u"Van", u"From"), text("txtPtot", u"tot", u"to")})}),
                frame("Frame17", u" Uitslag Tipe ", u" Result Type ",
                      {options("optHerTipe",
                               {{u"Finale", u"Finals"}, {u"Uitdunne", u"Heats"}, {u"Alle uitslae", u"All results"}}),
                       check("chkHerVeel", u"Sluit veelkamp in", u"Include Multi Events")}),
                pageButtons(5)}),
        column({frame("Frame1", u" Ouderdomme ", u" Ages ",
                      {check("chkHoud", u"Alle", u"All", u"Sluit alle ouderdomme in"),
                       plain("fraOudReeks", {text("txtOvan", u"Van", u"From"), text("txtOtot", u"tot", u"to")})}),
                frame("Frame11", u" Sluit in: ", u" Include: ",
                      {check("chkHIn(0)", u"ASA Punte", u"ASA points"),
                       check("chkHIn(1)", u"IAAF Punte", u"IAAF Points")})}),
        column({frame("fraHGroep", u"  Item Groepe", u"  Item Groups",
                      {eventGroups(20, 2, "cmdMerkGr"),
                       note(u"Gemerkte groepe sonder items/atlete sal nie in die verslag gewys word nie.",
                            u"Marked events without any entries will not be reflected in the report.")}),
                frame("fraHProg", u" Program Items ", u" Program Events ", {programmeList(0, "cmdMerkHL")})}),
    });
}

// Its page buttons and its team list both have number 6, while its programme list has 3: the three
// numberings are independent of each other. The names begin with "chkS" as on the Teams page, so
// "chkSSpan" here and "chkSSpanne" there are different boxes.
QWidget *ReportsForm::buildStatisticsPage()
{
    return columnsPage({
        column({frame("fraStat", u" Algemeen", u" General ",
                      {check("chkSSpan", u"Alle Spanne ", u"All Teams", u"Gebruik alle spanne"),
                       check("chkSItem", u"Alle items", u"All events", u"Gebruik alle items")}),
                frame("Frame19", u" Geslagte ", u" Genders ", {genderChecks("chkSges")}),
                frame("Frame20", u" Ouderdomme ", u" Ages ",
                      {check("chkSOud(0)", u"Alle atlete gesamentlik", u"All athletes combined",
                             u"Gebruik alle ouderdomme"),
                       check("chkSOud(1)", u"Groepe volgens grense", u"Group divisions",
                             u"Gebruik ouderdomsgroepe afsonderlik")}),
                pageButtons(6)}),
        column({frame("Frame21", u" Tipe Verslag data ", u" Type of Report data ",
                      {check("chkSGem", u"Gemiddeldes", u"Averages", u"Genereer Gemiddeldes van elke uitslag"),
                       check("chkSOntl", u"Span ontleding", u"Team Analysis", u"Aantal spanne betrokke by elke item"),
                       check("chkSAitm", u"Atlete/Item", u"Athletes/Event",
                             u"Aantal atlete wat per item deelgeneem het")}),
                frame("Frame22", u" Plekke/Item ", u" Places/Event ",
                      {check("chkSPItm", u"Alle plekke", u"All places", u"Gebruik alle uitslae"),
                       plain("fraPItem", {text("txtVan", u"Van", u"From"), text("txtTot", u"tot", u"to")})})}),
        column({frame("fraStSpan", u"Spanne ", u"Teams", {teamList(6, "cmdMerkSt")}),
                frame("fraStProg", u" Program Items ", u" Program Events ", {programmeList(3, "cmdMerkStL")})}),
    });
}

// The scoring choice "optVVTab" runs 0 for ASA, 1 for points and 2 for IAAF. That differs from
// "optVeelG" style pairs and from "optTTab" on the Performance page, where IAAF is 1, so an id
// can't be carried from one group to another.
QWidget *ReportsForm::buildVictorPage()
{
    return columnsPage({
        column({frame("fraVV", u" Algemeen ", u" General ",
                      {check("chkVSpan", u"Alle Spanne ingesluit", u"All Teams included", u"Sluit alle spanne in"),
                       check("chkVItem", u"Alle items word gebruik", u"All events are used", u"Gebruik alle items"),
                       text("txtItm", u"Aantal Items/Atleet", u"No of Events/Athlete"),
                       text("txtVVatl", u"Aantal atlete in verslag", u"No of Athletes in Report"),
                       sameTip(check("chkBkomp", u"Sluit B Kompetisie in", u"Include B Competition"),
                               u"Gebruik alle items")}),
                frame("Frame23", u" Punte metode ", u" Scoring method ",
                      {options("optVVTab", {{u"ASA", u"ASA"}, {u"Punte", u"Points"}, {u"IAAF", u"IAAF"}}),
                       plain("fraBonus",
                             {sameTip(text("txtBonus", u"Rekord bonus", u"Record bonus"),
                                      u"Bonuspunte vir rekords verbeter/ewenaar")})}),
                pageButtons(7)}),
        column({frame("Frame24", u" Ouderdom Verdeling ", u" Age group distribution ",
                      {check("chkVOud(0)", u"Alle Atlete", u"All Athletes", u"Gebruik alle ouderdomme"),
                       check("chkVOud(1)", u"Groepe", u"Groups", u"Gebruik ouderdomsgroepe")}),
                frame("Frame25", u" Geslagte ", u" Genders ",
                      {check("chkVGes(0)", u"Manlik", u"Male", u"Gebruik alle ouderdomme"),
                       check("chkVGes(1)", u"Vroulik", u"Female", u"Gebruik alle ouderdomme")})}),
        column({frame("fraVSpan", u"Spanne ", u"Teams", {teamList(4, "cmdMerkV")}),
                frame("fraVGroep", u"  Item Groepe", u" Event Groups ", {eventGroups(40, 1, nullptr)})}),
    });
}

// The caption of "txtAtl" gets a name because it is needed as a widget later, while other captions
// are made and left alone.
QWidget *ReportsForm::buildPerformancePage()
{
    QWidget *page = columnsPage({
        column({frame("fraAOpsies", u" Algemeen ", u" General ",
                      {check("chkASpan", u"Alle Spanne ingesluit", u"All Teams included", u"Sluit alle spanne in"),
                       check("chkAItem", u"Alle items word gebruik", u"All events used", u"Sluit alle items in"),
                       check("chkBest", u"Beste prestasies (Slegs beste item van 'n atleet)",
                             u"Best performances (Only 1 event/athlete)", u"Genereer beste prestasie lys")}),
                frame("Frame28", u" Geslagte", u" Genders", {genderChecks("chkAGes")}),
                frame("Frame29", u" Ouderdomme ", u" Ages ",
                      {check("chkAOud(0)", u"Alle", u"All", u"Sluit alle ouderdomme in"),
                       check("chkAOud(1)", u"Groepe", u"Groups", u"Gebruik ouderdomsgroepe afsonderlik")}),
                frame("Frame30", u" Seleksie metode ", u" Selection method ",
                      {options("optATabPnt", {{u"Aantal atlete", u"No of athletes"}, {u"Beter as", u"Better than"}}),
                       labelNamed(text("txtAtl", u"Aantal Atlete", u"No of Athletes"), "lblMetode"),
                       frame("fraTTab", nullptr, nullptr,
                             {options("optTTab", {{u"ASA", u"ASA"}, {u"IAAF", u"IAAF"}}, Across)})}),
                pageButtons(8)}),
        column({frame("fraPrSpan", u"Spanne ", u"Teams", {teamList(5, "cmdMerkPr")})}),
        column({frame("fraPrGroep", u"  Item Groepe", u"  Event Groups", {eventGroups(60, 1, "cmdMerkIG")})}),
    });
    // The search goes through all descendants and finds the label because the layouts have made it
    // a descendant of the page by now. The name must equal the one in the table above, or the
    // member would be null.
    m_methodLabel = page->findChild<QLabel *>(u"lblMetode"_qs);
    return page;
}

// Built by hand because of its grids and its own buttons. "fraGroep", where the groups are edited,
// and "fraMVerslag", with the teams and the report buttons, share the place below the top row and
// take turns being visible.
QWidget *ReportsForm::buildMegaPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *top = new QWidget;
    auto *h = new QHBoxLayout(top);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(t(u"Puntebasis:", u"Point system:")));
    // Adds itself to the top row through addTo, so it has to be called between the label and the
    // buttons to stand between them.
    addOptions(u"optMega"_qs, top, {{u"ABSA", u"ASA"}, {u"IAAF", u"IAAF"}}, false);
    m_groupsButton = new QPushButton(t(u"&Groepe", u"&Groups"));
    m_groupsButton->setObjectName(u"cmdGroep"_qs);
    m_reportButton = new QPushButton(t(u"&Verslag", u"&Report"));
    m_reportButton->setObjectName(u"cmdVerslag"_qs);
    h->addWidget(m_groupsButton);
    h->addWidget(m_reportButton);
    h->addStretch(1);
    v->addWidget(top);

    QGroupBox *groep = groupBox(page, t(u" Groep samestelling ", u" Groups  "), u"fraGroep"_qs);
    m_frames.insert(u"fraGroep"_qs, groep);
    m_groupCountBox = addTextBox(u"txtGroep"_qs, groep, u"Aantal groepe", u"Number of Groups");
    m_resultsPerTeamBox =
        addTextBox(u"txtAantal"_qs, groep, u"Aantal items wat tel vir die span", u"No of event to be used per team");
    // Starts without rows; the column count must agree with the number of headings given below.
    m_groupGrid = new ui::PlainGrid(0, kMegaGroupColumns);
    m_groupGrid->setObjectName(u"flxGroep"_qs);
    m_groupGrid->setAccessibleName(t(u"Groepe", u"Groups"));
    m_groupGrid->setHorizontalHeaderLabels(megaGroupHeadings(language()));
    m_groupGrid->verticalHeader()->hide();
    // Tab moves on to the next control; arrows move between the cells.
    m_groupGrid->setTabKeyNavigation(false);
    m_groupGrid->horizontalHeader()->setDefaultSectionSize(52);
    addTo(groep, m_groupGrid);
    m_megaMessage = ui::named<QLabel>(u"lblMes"_qs);
    m_megaMessage->setStyleSheet(u"color: red"_qs);
    addTo(groep, m_megaMessage);
    auto *editButtons = new QWidget;
    auto *eh = new QHBoxLayout(editButtons);
    eh->setContentsMargins(0, 0, 0, 0);
    // Both entries become tuples of pointers, so names and captions of different lengths still
    // form one list type. The buttons are not kept in members; their object names are the handle
    // by which handlers can find them.
    for (auto [name, af, en] :
         {std::tuple{"cmdSkraap", u"&Skraap", u"De&lete"}, std::tuple{"cmdStoor", u"S&toor", u"Sa&ve"}}) {
        auto *b = new QPushButton(t(af, en));
        b->setObjectName(QLatin1String(name));
        eh->addWidget(b);
    }
    eh->addStretch(1);
    addTo(groep, editButtons);

    QGroupBox *report = groupBox(page, t(u" Verslag ", u" Report "), u"fraMVerslag"_qs);
    m_frames.insert(u"fraMVerslag"_qs, report);
    m_teamGrid = new ui::Grid;
    m_teamGrid->setColumnCount(kMegaTeamColumns);
    m_teamGrid->setObjectName(u"flxSpan"_qs);
    m_teamGrid->setAccessibleName(t(u"Spanne", u"Teams"));
    m_teamGrid->setHorizontalHeaderLabels(megaTeamHeadings(language()));
    m_teamGrid->verticalHeader()->hide();
    // The user can't type into this grid; the groups grid above is left with its editing as it
    // comes.
    m_teamGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addTo(report, m_teamGrid);
    auto *reportButtons = new QWidget;
    auto *rh = new QHBoxLayout(reportButtons);
    rh->setContentsMargins(0, 0, 0, 0);
    for (auto [name, af, en] :
         {std::tuple{"cmdGenereer", u"Ge&nereer", u"Ge&nerate"}, std::tuple{"cmdMOpsom", u"&Opsomming", u"S&ummary"},
          std::tuple{"cmdVol", u"Vo&lle verslag", u"&Full Report"}}) {
        auto *b = new QPushButton(t(af, en));
        b->setObjectName(QLatin1String(name));
        rh->addWidget(b);
    }
    rh->addStretch(1);
    addTo(report, reportButtons);
    // The group editor is what the page opens with.
    report->hide();
    // Each of the two buttons shows its own frame, hides the other's, disables itself and enables
    // its counterpart, so after a click the disabled button tells which frame is in view. Both
    // frames were registered above; for a name not in the map, the [] would insert and return a
    // null pointer.
    connect(m_groupsButton, &QPushButton::clicked, this, [this] {
        m_frames[u"fraGroep"_qs]->show();
        m_frames[u"fraMVerslag"_qs]->hide();
        m_groupsButton->setEnabled(false);
        m_reportButton->setEnabled(true);
    });
    connect(m_reportButton, &QPushButton::clicked, this, [this] {
        m_frames[u"fraMVerslag"_qs]->show();
        m_frames[u"fraGroep"_qs]->hide();
        m_reportButton->setEnabled(false);
        m_groupsButton->setEnabled(true);
    });
    // Called last, when the count box, the grid, the message label and the edit buttons that the
    // group editor works on have been made.
    wireMegaEditor();
    return page;
}

} // namespace dovrin::reports
