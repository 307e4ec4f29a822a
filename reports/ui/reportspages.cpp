// The eleven pages of the main report form and their controls, each named as the reports and
// tests find it ("chkGes(0)", "lstTeams(2)", "fraOSpan").
#include "reportsform.h"

#include "reports/domain/eventgroups.h"
#include "reports/domain/mega.h"
#include "ui/grid.h"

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

namespace dovrin::reports {

namespace {

QString indexed(const char *name, int i) { return QLatin1String(name) + u'(' + QString::number(i) + u')'; }

void addTo(QWidget *parent, QWidget *w)
{
    if (parent && parent->layout())
        parent->layout()->addWidget(w);
}

QWidget *column(QHBoxLayout *row)
{
    auto *w = new QWidget;
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(0, 0, 0, 0);
    row->addWidget(w, 0, Qt::AlignTop);
    return w;
}

void finishColumn(QWidget *col) { static_cast<QVBoxLayout *>(col->layout())->addStretch(1); }

} // namespace

QCheckBox *ReportsForm::check(const QString &name, QWidget *parent, const char16_t *af, const char16_t *en,
                              const char16_t *tipAf)
{
    auto *box = new QCheckBox(t(af, en));
    box->setObjectName(name);
    // The English form shows a single blank where the Afrikaans one explains.
    if (tipAf)
        box->setToolTip(language() == Language::Afrikaans ? QString::fromUtf16(tipAf) : u" "_qs);
    addTo(parent, box);
    m_checks.insert(name, box);
    return box;
}

QButtonGroup *ReportsForm::options(const QString &name, QWidget *parent,
                                   std::initializer_list<std::pair<const char16_t *, const char16_t *>> captions,
                                   bool vertical)
{
    auto *group = new QButtonGroup(this);
    group->setObjectName(name);
    QWidget *holder = parent;
    if (!vertical) {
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
    group->button(0)->setChecked(true);
    m_groups.insert(name, group);
    return group;
}

QLineEdit *ReportsForm::textBox(const QString &name, QWidget *parent, const char16_t *af, const char16_t *en)
{
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setMaximumWidth(60);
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

namespace {

QGroupBox *frame(QWidget *parent, const QString &caption, const QString &name = {})
{
    auto *g = new QGroupBox(caption);
    if (!name.isEmpty())
        g->setObjectName(name);
    new QVBoxLayout(g);
    addTo(parent, g);
    return g;
}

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

QWidget *ReportsForm::eventBlock(int base, QWidget *parent, int columns, const char *markButton)
{
    auto *holder = new QWidget;
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(1);
    const int perColumn = kEventGroups / columns;
    for (int k = 0; k < kEventGroups; ++k) {
        auto *box = new QCheckBox(eventGroupCaption(base, k, language()));
        box->setObjectName(indexed("chkitm", base + k));
        grid->addWidget(box, k % perColumn, k / perColumn);
        m_chkitm[size_t(base + k)] = box;
    }
    addTo(parent, holder);
    if (markButton) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(markButton));
        b->setToolTip(QString::fromUtf16(base == 60 ? u"Merk/Verwyder alle Spanne" : u"Merk/Verwyder alle items"));
        addTo(parent, b);
        m_markButtons.insert(QLatin1String(markButton), b);
        connect(b, &QPushButton::clicked, this, [this, name = QString::fromLatin1(markButton)] { markAllClick(name); });
    }
    return holder;
}

QListWidget *ReportsForm::teamList(int index, QWidget *parent, const char *markButton)
{
    auto *list = new QListWidget;
    list->setObjectName(indexed("lstTeams", index));
    list->setAccessibleName(t(u"Spanne", u"Teams"));
    list->setMinimumHeight(180);
    addTo(parent, list);
    m_lstTeams[size_t(index)] = list;
    auto *b = new QPushButton;
    b->setObjectName(QLatin1String(markButton));
    b->setToolTip(t(u"Merk/Verwyder alle Spanne", u" "));
    addTo(parent, b);
    m_markButtons.insert(QLatin1String(markButton), b);
    connect(b, &QPushButton::clicked, this, [this, name = QString::fromLatin1(markButton)] { markAllClick(name); });
    return list;
}

QListWidget *ReportsForm::programmeList(int index, QWidget *parent, const char *markButton)
{
    auto *list = new QListWidget;
    list->setObjectName(indexed("lstProg", index));
    list->setAccessibleName(t(u"Program Items", u"Program Events"));
    list->setMinimumHeight(180);
    addTo(parent, list);
    m_lstProg[size_t(index)] = list;
    if (markButton) {
        auto *b = new QPushButton;
        b->setObjectName(QLatin1String(markButton));
        b->setToolTip(t(u"Merk/Verwyder alle items", u" "));
        addTo(parent, b);
        m_markButtons.insert(QLatin1String(markButton), b);
        connect(b, &QPushButton::clicked, this, [this, name = QString::fromLatin1(markButton)] { markAllClick(name); });
    }
    return list;
}

QWidget *ReportsForm::pageButtons(int index, QWidget *parent)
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
    m_cmdStel[size_t(index)] = stel;
    m_cmdVertoon[size_t(index)] = show;
    connect(stel, &QPushButton::clicked, this, [this, index] { cmdStelClick(index); });
    connect(show, &QPushButton::clicked, this, [this, index] { cmdVertoonClick(index); });
    return row;
}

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
        {u"Veelkamp uitslae", u"Muti Event results."},
        {u"Herdruk die uislae van items op die byeenkoms", u"Reprint of meeting results."},
        {u"Bepaling van die Victor en/of Victrix lodorum", u"Victor and/or Victrix lodorum of the meeting."},
        {u"Beste prestasies van die byeenkoms", u"Best performances of the meeting."},
        {u"Byeenkomsstatistiek", u"Meeting statistics."},
        {u"Mega kompetisie reëls uitslag", u"Mega cup Competition rules."},
    };
    for (int i = 0; i < 10; ++i)
        m_chkVerslag[size_t(i)] = check(indexed("chkVerslag", i), hoof, families[i].first, families[i].second);
    auto *buttons = new QWidget;
    auto *h = new QHBoxLayout(buttons);
    h->setContentsMargins(0, 0, 0, 0);
    m_cmdDisplay = new QPushButton(t(u"&Vertoon", u"&Display"));
    m_cmdDisplay->setObjectName(u"cmdDisplay"_qs);
    m_cmdDisplay->setToolTip(t(u"Vertoon geselketeerde verslae", u"Display the report for printing"));
    m_cmdWord = new QPushButton(t(u"&Redigeer", u"&Edit"));
    m_cmdWord->setObjectName(u"cmdWord"_qs);
    m_cmdWord->setToolTip(t(u"Aktiveer u woordverwerker met die laaste verslag", u"Edit the last displayed report"));
    h->addWidget(m_cmdDisplay);
    h->addWidget(m_cmdWord);
    h->addStretch(1);
    addTo(hoof, buttons);
    connect(m_cmdDisplay, &QPushButton::clicked, this, &ReportsForm::cmdDisplayClick);
    connect(m_cmdWord, &QPushButton::clicked, this, &ReportsForm::cmdWordClick);
    auto *label13 = new QLabel(t(u"Om enkele verslae aan te vra, gebruik die verslag bladsy, stel die nodige opsies en gebruik dan "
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
        u"report executed by using the 'Dislay' option on a page will also mark the report on this page.)"));
    label1->setObjectName(u"Label1"_qs);
    label1->setWordWrap(true);
    label1->setStyleSheet(u"background: #c0ffc0"_qs);
    addTo(hoof, label1);

    QGroupBox *verslag = frame(page, t(u" Verslae aangevra ", u" Requested Reports "), u"fraVerslag"_qs);
    m_frames.insert(u"fraVerslag"_qs, verslag);
    m_lstVer = new QListWidget;
    m_lstVer->setObjectName(u"lstVer"_qs);
    m_lstVer->setAccessibleName(t(u"Verslae aangevra", u"Requested Reports"));
    addTo(verslag, m_lstVer);
    addTo(verslag, new QLabel(t(u"Huidige verslag", u"Current report")));
    m_pbNou = new QProgressBar;
    m_pbNou->setObjectName(u"pbNou"_qs);
    addTo(verslag, m_pbNou);
    addTo(verslag, new QLabel(t(u"Alle verslae", u"All Reports")));
    m_pbReports = new QProgressBar;
    m_pbReports->setObjectName(u"pbReports"_qs);
    addTo(verslag, m_pbReports);
    m_lblAntV = new QLabel;
    m_lblAntV->setObjectName(u"lblAntV"_qs);
    addTo(verslag, m_lblAntV);
    auto *label24 = new QLabel(t(u"Verslae word geskep.... Waar groepe betrokke is kan daar meer as 1 deurloop van die "
                                 u"huidige verslag wees.",
                                 u"Reports are generated.... If groups were requested, the current report can have more "
                                 u"than one cycle."));
    label24->setWordWrap(true);
    addTo(verslag, label24);
    verslag->hide();
    v->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildTeamsPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    QWidget *left = column(row);
    QGroupBox *general = frame(left, t(u" Algemeen ", u" General "), u"Frame3"_qs);
    check(u"chkSSpanne"_qs, general, u"Alle spanne", u"All Teams");
    check(u"chkUitdun"_qs, general, u"Sluit uitdunne in", u"Include Heats");
    check(u"chkNul"_qs, general, u"Sluit atlete wat nie geplaas is nie in", u"Include unplaced Athletes");
    check(u"chkSPlek"_qs, general, u"Alle plekke behaal", u"All placings");
    QWidget *splek = plainFrame(general, u"fraSplek"_qs);
    m_frames.insert(u"fraSplek"_qs, splek);
    textBox(u"txtSPlek"_qs, splek, u"Tot en met", u"Up to");
    addTo(splek, new QLabel(t(u"de plek", u"th place")));
    QGroupBox *genders = frame(left, t(u" Geslagte ", u" Genders "), u"Frame4"_qs);
    check(u"chkSSges(0)"_qs, genders, u"Manlik", u"Male");
    check(u"chkSSges(1)"_qs, genders, u"Vroulik", u"Female");
    check(u"chkSSges(2)"_qs, genders, u"Beide", u"Both");
    pageButtons(0, left);
    finishColumn(left);
    QWidget *middle = column(row);
    QGroupBox *order = frame(middle, t(u" Volgorde ", u" Order "), u"Frame5"_qs);
    options(u"optSvolg"_qs, order,
            {{u"Prestasie", u"Performance"},
             {u"Geslag Prestasie", u"Gender performance"},
             {u"Alfabeties", u"Alphabetical"},
             {u"Geslag Alfabeties", u"Gender Alphabetical"},
             {u"Geslag Ouderdom alfabeties", u"Gender Age Alphabetical"},
             {u"Program orde", u"Program order"}});
    QGroupBox *include = frame(middle, t(u" Sluit in: ", u" Include: "), u"Frame10"_qs);
    check(u"chkSIn(0)"_qs, include, u"ASA Punte", u"ASA Points");
    check(u"chkSIn(1)"_qs, include, u"IAAF Punte", u"IAAF Points");
    finishColumn(middle);
    QWidget *right = column(row);
    QGroupBox *team = frame(right, t(u"Spanne ", u"Teams"), u"fraTeam"_qs);
    m_frames.insert(u"fraTeam"_qs, team);
    teamList(0, team, "cmdMarkT");
    finishColumn(right);
    row->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildScoresPage()
{
    // The three selection frames stand at prescribed left positions, so this page places by hand.
    auto *page = new QWidget;
    auto *left = new QWidget(page);
    auto *row = new QHBoxLayout(left);
    row->setContentsMargins(6, 6, 6, 6);
    QWidget *c1 = column(row);
    QGroupBox *general = frame(c1, t(u" Algemeen ", u" General "), u"fraOpsies"_qs);
    check(u"chkSpan"_qs, general, u"Alle Spanne", u"All Teams", u"Sluit alle spanne in");
    check(u"chkGem"_qs, general, u"Gemideldes", u"Show Averages");
    check(u"chkVoorgee"_qs, general, u"Voorgee", u"Use ratios");
    check(u"chkPBkomp"_qs, general, u"B Kompetiese", u"B competion add");
    options(u"optBK"_qs, general, {{u"Saam", u"Together"}, {u"Afsonderlik", u"Seperate"}}, false);
    check(u"chkItem"_qs, general, u"Selektiewe Items", u"Selective Events", u"Sluit alle items in");
    check(u"chkGroep"_qs, general, u"Itemgroepe", u"Event groups", u"Sluit alle items in");
    check(u"chkOntleed"_qs, general, u"Ontledings", u"Analysis");
    QGroupBox *basis = frame(c1, t(u" Punte ingesluit ", u" Points included "), u"Frame6"_qs);
    check(u"chkBasis(0)"_qs, basis, u"ASA", u"ASA");
    check(u"chkBasis(1)"_qs, basis, u"IAAF", u"IAAF");
    check(u"chkBasis(2)"_qs, basis, u"Punte stelsel", u"Point scoresl");
    pageButtons(1, c1);
    finishColumn(c1);
    QWidget *c2 = column(row);
    QGroupBox *genders = frame(c2, t(u" Geslagte ", u" Genders "), u"Frame7"_qs);
    check(u"chkGes(0)"_qs, genders, u"Manlik", u"Male");
    check(u"chkGes(1)"_qs, genders, u"Vroulik", u"Female");
    check(u"chkGes(2)"_qs, genders, u"Beide", u"Both");
    QGroupBox *groups = frame(c2, t(u" Groepe", u" Groups"), u"Frame8"_qs);
    check(u"chkOud(0)"_qs, groups, u"Alle ouderdomme", u"All Ages", u"Sluit alle ouderdomme in");
    check(u"chkOud(1)"_qs, groups, u"Groepverdelings ", u"Group sections", u"Verslag vir elke ouderdomsgroep afsonderlik");
    QGroupBox *limits = frame(c2, t(u"Punte grense ", u"Point limits "), u"Frame9"_qs);
    check(u"chkPres"_qs, limits, u"Alle plekke", u"All places", u"Gebruik alle uitslae");
    check(u"chkAflos"_qs, limits, u"Sluit Aflosse in", u"Include relays", u"Gebruik aflospunte in die uitslag");
    check(u"chkAfl2"_qs, limits, u"Deel van bestes", u"Part of best",
          u"Gebruik aflosse as 'n item in die puntesamestelling");
    QWidget *beste = plainFrame(limits, u"fraBeste"_qs);
    m_frames.insert(u"fraBeste"_qs, beste);
    textBox(u"txtSPres"_qs, beste, u"Mans", u"Men");
    textBox(u"txtMPres"_qs, beste, u"Vroue", u"Women");
    textBox(u"txtGPres"_qs, beste, u"Totaal", u"Total");
    QGroupBox *sort = frame(c2, t(u" Sorteer Orde ", u" Sort Order  "), u"Frame13"_qs);
    options(u"optPSort"_qs, sort, {{u"TVW", u"TVW"}, {u"Puntestelsel", u"Point system"}});
    finishColumn(c2);
    left->adjustSize();
    // Twips left positions count from the end of the option columns, which are wider here.
    m_scoresOrigin = left->width() + 8;

    const int top = 6;
    QGroupBox *pGroep = new QGroupBox(t(u"  Item Groepe", u" Event Groups "), page);
    pGroep->setObjectName(u"fraPGroep"_qs);
    new QVBoxLayout(pGroep);
    eventBlock(80, pGroep, 1, "cmdMerkPP");
    pGroep->adjustSize();
    pGroep->move(m_scoresOrigin, top);
    QGroupBox *pSpan = new QGroupBox(t(u"Spanne ", u"Teams"), page);
    pSpan->setObjectName(u"fraPSpan"_qs);
    new QVBoxLayout(pSpan);
    teamList(1, pSpan, "cmdMerkP");
    pSpan->resize(200, 320);
    pSpan->move(m_scoresOrigin, top);
    QGroupBox *pProg = new QGroupBox(t(u" Program Items ", u" Program Events "), page);
    pProg->setObjectName(u"fraPProg"_qs);
    new QVBoxLayout(pProg);
    programmeList(1, pProg, "cmdMerkPL");
    pProg->resize(300, 320);
    pProg->move(m_scoresOrigin + 210, top);
    auto *hidden = new QListWidget(page);
    hidden->setObjectName(u"lstProg(4)"_qs);
    hidden->hide();
    m_lstProg[4] = hidden;
    for (QWidget *w : {static_cast<QWidget *>(pGroep), static_cast<QWidget *>(pSpan), static_cast<QWidget *>(pProg)}) {
        m_frames.insert(w->objectName(), w);
        w->hide();
    }
    page->setMinimumSize(m_scoresOrigin + 520, std::max(left->height(), 420));
    return page;
}

QWidget *ReportsForm::buildAnalysisPage()
{
    auto *page = new QWidget;
    auto *outer = new QVBoxLayout(page);
    auto *l49 = new QLabel(t(u"Hierdie verslag gee 'n ontleding van die aantal altete per span wat:",
                             u"Use this report to display the number of athletes per team that:"));
    l49->setObjectName(u"Label49"_qs);
    l49->setStyleSheet(u"color: blue"_qs);
    outer->addWidget(l49);
    auto *l50 = new QLabel(t(u"Ingeskryf was.\nNie geplaas was nie,\nGeplaas was in 'n uitdun,\nGeplaas was in 'n finaal en "
                             u"medalje wenners.",
                             u"Was etered.\nWas not placed,\nWas placed in a heat,\nWas placed in a final and medal winners."));
    l50->setObjectName(u"Label50"_qs);
    l50->setStyleSheet(u"color: blue"_qs);
    outer->addWidget(l50);
    auto *row = new QHBoxLayout;
    outer->addLayout(row);
    QWidget *left = column(row);
    QGroupBox *general = frame(left, t(u" Algemeen", u" General"), u"fraOntleed"_qs);
    check(u"chkOntSpan"_qs, general, u"Alle spanne", u"All Teams");
    check(u"chkOntOud"_qs, general, u"Alle ouderdomme", u"All Ages");
    QWidget *ages = plainFrame(general, u"fraOntOud"_qs);
    m_frames.insert(u"fraOntOud"_qs, ages);
    textBox(u"txtVanaf"_qs, ages, u"Vanaf", u"From");
    textBox(u"txtNa"_qs, ages, u"Tot", u"To");
    QGroupBox *genders = frame(left, t(u" Geslagte ", u" Genders "), u"Frame12"_qs);
    options(u"optOntSM"_qs, genders,
            {{u"Manlik", u"Male"}, {u"Vroulik", u"Female"}, {u"Albei afsonderlik", u"Both Separate"},
             {u"Albei gesamentlik", u"Both Combined"}});
    pageButtons(2, left);
    finishColumn(left);
    QWidget *right = column(row);
    QGroupBox *teams = frame(right, t(u"Spanne ", u" Teams "), u"fraOSpan"_qs);
    m_frames.insert(u"fraOSpan"_qs, teams);
    teamList(2, teams, "cmdMerkO");
    finishColumn(right);
    row->addStretch(1);
    outer->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildMedalsPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    QWidget *left = column(row);
    QGroupBox *general = frame(left, t(u" Algemeen ", u" General "), u"fraMed"_qs);
    textBox(u"txtMedP"_qs, general, u"Aantal plekke", u"Number of places");
    check(u"chkMedSpan"_qs, general, u"Alle spanne", u"All Teams");
    options(u"optMedItms"_qs, general,
            {{u"Alle items", u"All events"}, {u"Spesefieke items", u"Specific events"}, {u"Groepe items", u"Group events"}});
    addTo(general, new QLabel(t(u"Gewigwaardes", u"Weight values")));
    addTo(general, new QLabel(t(u" Plek Gewig   Plek Gewig", u"Place Weight  Place Weight")));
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
        m_texts.insert(edit->objectName(), edit);
    }
    addTo(general, weights);
    check(u"chkMedDeel"_qs, general, u"Deel deur aantal atlete", u"Divide by no of Athletes");
    pageButtons(3, left);
    finishColumn(left);
    QWidget *c2 = column(row);
    QGroupBox *teams = frame(c2, t(u"Spanne ", u"Teams "), u"fraMSpan"_qs);
    m_frames.insert(u"fraMSpan"_qs, teams);
    teamList(3, teams, "cmdMerkM");
    QGroupBox *prog = frame(c2, t(u" Program Items ", u" Program Events "), u"fraMProg"_qs);
    m_frames.insert(u"fraMProg"_qs, prog);
    programmeList(2, prog, "cmdMerkML");
    finishColumn(c2);
    QWidget *c3 = column(row);
    QGroupBox *groups = frame(c3, t(u"  Item Groepe", u"  Event Groups"), u"fraMGroep"_qs);
    m_frames.insert(u"fraMGroep"_qs, groups);
    eventBlock(0, groups, 2, nullptr);
    finishColumn(c3);
    row->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildMultiPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *l51 = new QLabel(t(u"Op enige stadium gee hierdie verslag die stand van atlete in die veelkamp kompetiesies.  Voltooide "
                             u"items se uitslae word vertoon met die totale tabelpunte tot op daardie stadium bekend.",
                             u"This report show the curren available results in the multi-event competitions. All results "
                             u"and the totals are shown for each competitor."));
    l51->setObjectName(u"Label51"_qs);
    l51->setWordWrap(true);
    l51->setFrameShape(QFrame::Box);
    l51->setStyleSheet(u"background: #c0ffc0"_qs);
    v->addWidget(l51);
    QGroupBox *genders = frame(page, t(u" Geslagte ", u" Genders "), u"fraVeel"_qs);
    options(u"optVeelG"_qs, genders, {{u"Manlik", u"Male"}, {u"Vroulik", u"Female"}, {u"Beide", u"Both"}});
    QGroupBox *basis = frame(page, t(u" Punte Basis ", u" Point System "), u"Frame33"_qs);
    options(u"optVKBasis"_qs, basis, {{u"ASA", u"ASA"}, {u"IAAF", u"IAAF"}});
    pageButtons(4, page);
    v->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildReprintPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    QWidget *left = column(row);
    QGroupBox *choice = frame(left, t(u" Item keuse ", u" Event Selection "), u"Frame16"_qs);
    options(u"optHitm"_qs, choice,
            {{u"Alle items", u"All events"},
             {u"Reeks", u"Series"},
             {u"Selektief", u"Selective"},
             {u"Groepe", u"Groups"},
             {u"Rekords Verbeter", u"Records improved"}});
    QWidget *range = plainFrame(choice, u"fraItReeks"_qs);
    m_frames.insert(u"fraItReeks"_qs, range);
    textBox(u"txtRks1"_qs, range, u"Van", u"From");
    textBox(u"txtRks2"_qs, range, u"tot", u"to");
    QWidget *recs = plainFrame(choice, u"fraItRecs"_qs);
    m_frames.insert(u"fraItRecs"_qs, recs);
    options(u"optItRec"_qs, recs, {{u"Volle item", u"Full event"}, {u"Slegs 1e plek", u"1st place only"}});
    QGroupBox *places = frame(left, t(u" Plekke/Item ", u" Places/Event "), u"fraHer"_qs);
    check(u"chkHplk"_qs, places, u"Alle plekke", u"All places", u"Sluit alle plekke in");
    QWidget *placeRange = plainFrame(places, u"fraPlkReeks"_qs);
    m_frames.insert(u"fraPlkReeks"_qs, placeRange);
    textBox(u"txtPvan"_qs, placeRange, u"Van", u"From");
    textBox(u"txtPtot"_qs, placeRange, u"tot", u"to");
    QGroupBox *type = frame(left, t(u" Uitslag Tipe ", u" Result Type "), u"Frame17"_qs);
    options(u"optHerTipe"_qs, type, {{u"Finale", u"Finals"}, {u"Uitdunne", u"Heats"}, {u"Alle uitslae", u"All results"}});
    check(u"chkHerVeel"_qs, type, u"Sluit veelkamp in", u"Include Multi Events");
    pageButtons(5, left);
    finishColumn(left);
    QWidget *c2 = column(row);
    QGroupBox *ages = frame(c2, t(u" Ouderdomme ", u" Ages "), u"Frame1"_qs);
    check(u"chkHoud"_qs, ages, u"Alle", u"All", u"Sluit alle ouderdomme in");
    QWidget *ageRange = plainFrame(ages, u"fraOudReeks"_qs);
    m_frames.insert(u"fraOudReeks"_qs, ageRange);
    textBox(u"txtOvan"_qs, ageRange, u"Van", u"From");
    textBox(u"txtOtot"_qs, ageRange, u"tot", u"to");
    QGroupBox *include = frame(c2, t(u" Sluit in: ", u" Include: "), u"Frame11"_qs);
    check(u"chkHIn(0)"_qs, include, u"ASA Punte", u"ASA points");
    check(u"chkHIn(1)"_qs, include, u"IAAF Punte", u"IAAF Points");
    finishColumn(c2);
    QWidget *c3 = column(row);
    QGroupBox *groups = frame(c3, t(u"  Item Groepe", u"  Item Groups"), u"fraHGroep"_qs);
    m_frames.insert(u"fraHGroep"_qs, groups);
    eventBlock(20, groups, 2, "cmdMerkGr");
    auto *note = new QLabel(t(u"Gemerkte groepe sonder items/atlete sal nie in die verslag gewys word nie.",
                              u"Marked events without any entries will not be reflected in the report."));
    note->setWordWrap(true);
    addTo(groups, note);
    QGroupBox *prog = frame(c3, t(u" Program Items ", u" Program Events "), u"fraHProg"_qs);
    m_frames.insert(u"fraHProg"_qs, prog);
    programmeList(0, prog, "cmdMerkHL");
    finishColumn(c3);
    row->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildStatisticsPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    QWidget *left = column(row);
    QGroupBox *general = frame(left, t(u" Algemeen", u" General "), u"fraStat"_qs);
    check(u"chkSSpan"_qs, general, u"Alle Spanne ", u"All Teams", u"Gebruik alle spanne");
    check(u"chkSItem"_qs, general, u"Alle Items", u"All Events", u"Gebruik alle items");
    QGroupBox *genders = frame(left, t(u" Geslagte ", u" Genders "), u"Frame19"_qs);
    check(u"chkSges(0)"_qs, genders, u"Manlik", u"Male");
    check(u"chkSges(1)"_qs, genders, u"Vroulik", u"Female");
    check(u"chkSges(2)"_qs, genders, u"Beide", u"Both");
    QGroupBox *ages = frame(left, t(u" Ouderdomme ", u" Ages "), u"Frame20"_qs);
    check(u"chkSOud(0)"_qs, ages, u"Alle atlete gesamentlik", u"All athletes combined", u"Gebruik alle ouderdomme");
    check(u"chkSOud(1)"_qs, ages, u"Groepe volgens grense", u"Group divisions", u"Gebruik ouderdomsgroepe afsonderlik");
    pageButtons(6, left);
    finishColumn(left);
    QWidget *c2 = column(row);
    QGroupBox *type = frame(c2, t(u" Tipe Verslag data ", u" Type of Report data "), u"Frame21"_qs);
    check(u"chkSGem"_qs, type, u"Gemideldes", u"Averages", u"Genereer Gemiddeldes van elke uitslag");
    check(u"chkSOntl"_qs, type, u"Span ontleding", u"Team Analysis", u"Aantal spanne betrokke by elke item");
    check(u"chkSAitm"_qs, type, u"Atlete/Item", u"Athletes/Event", u"Aantal atlete wat per item deelgeneem het");
    QGroupBox *places = frame(c2, t(u" Plekke/Item ", u" Places/Event "), u"Frame22"_qs);
    check(u"chkSPItm"_qs, places, u"Alle plekke", u"All places", u"Gebruik alle uitslae");
    QWidget *pItem = plainFrame(places, u"fraPItem"_qs);
    m_frames.insert(u"fraPItem"_qs, pItem);
    textBox(u"txtVan"_qs, pItem, u"Van", u"From");
    textBox(u"txtTot"_qs, pItem, u"tot", u"to");
    finishColumn(c2);
    QWidget *c3 = column(row);
    QGroupBox *teams = frame(c3, t(u"Spanne ", u"Teams"), u"fraStSpan"_qs);
    m_frames.insert(u"fraStSpan"_qs, teams);
    teamList(6, teams, "cmdMerkSt");
    QGroupBox *prog = frame(c3, t(u" Program Items ", u" Program Events "), u"fraStProg"_qs);
    m_frames.insert(u"fraStProg"_qs, prog);
    programmeList(3, prog, "cmdMerkStL");
    finishColumn(c3);
    row->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildVictorPage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    QWidget *left = column(row);
    QGroupBox *general = frame(left, t(u" Algemeen ", u" General "), u"fraVV"_qs);
    check(u"chkVSpan"_qs, general, u"Alle Spanne ingesluit", u"All Teams included", u"Sluit alle spanne in");
    check(u"chkVItem"_qs, general, u"Alle items word gebruik", u"All Events are used", u"Gebruik alle items");
    textBox(u"txtItm"_qs, general, u"Aantal Items/Atleet", u"No of Events/Athlete");
    textBox(u"txtVVatl"_qs, general, u"Aantal atlete in verslag", u"No of Athletes in Report");
    check(u"chkBkomp"_qs, general, u"Sluit B Kompetiesie in", u"Include B Competition")->setToolTip(u"Gebruik alle items"_qs);
    QGroupBox *method = frame(left, t(u" Punte metode ", u" Scoring method "), u"Frame23"_qs);
    options(u"optVVTab"_qs, method, {{u"ASA", u"ASA"}, {u"Punte", u"Points"}, {u"IAAF", u"IAAF"}});
    QWidget *bonus = plainFrame(method, u"fraBonus"_qs);
    m_frames.insert(u"fraBonus"_qs, bonus);
    textBox(u"txtBonus"_qs, bonus, u"Rekord bonus", u"Record bonus")->setToolTip(u"Bonuspunte vir rekords verbeter/ewenaar"_qs);
    pageButtons(7, left);
    finishColumn(left);
    QWidget *c2 = column(row);
    QGroupBox *ages = frame(c2, t(u" Ouderdom Verdeling ", u" Age group distribution "), u"Frame24"_qs);
    check(u"chkVOud(0)"_qs, ages, u"Alle Atlete", u"All Athletes", u"Gebruik alle ouderdomme");
    check(u"chkVOud(1)"_qs, ages, u"Groepe", u"Groups", u"Gebruik ouderdomsgroepe");
    QGroupBox *genders = frame(c2, t(u" Geslagte ", u" Genders "), u"Frame25"_qs);
    check(u"chkVGes(0)"_qs, genders, u"Manlik", u"Male", u"Gebruik alle ouderdomme");
    check(u"chkVGes(1)"_qs, genders, u"Vroulik", u"Female", u"Gebruik alle ouderdomme");
    finishColumn(c2);
    QWidget *c3 = column(row);
    QGroupBox *teams = frame(c3, t(u"Spanne ", u"Teams"), u"fraVSpan"_qs);
    m_frames.insert(u"fraVSpan"_qs, teams);
    teamList(4, teams, "cmdMerkV");
    QGroupBox *groups = frame(c3, t(u"  Item Groepe", u" Event Groups "), u"fraVGroep"_qs);
    m_frames.insert(u"fraVGroep"_qs, groups);
    eventBlock(40, groups, 1, nullptr);
    finishColumn(c3);
    row->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildPerformancePage()
{
    auto *page = new QWidget;
    auto *row = new QHBoxLayout(page);
    QWidget *left = column(row);
    QGroupBox *general = frame(left, t(u" Algemeen ", u" General "), u"fraAOpsies"_qs);
    check(u"chkASpan"_qs, general, u"Alle Spanne ingesluit", u"All Teams included", u"Sluit alle spanne in");
    check(u"chkAItem"_qs, general, u"Alle item word gebruik", u"All events used", u"Sluit alle items in");
    check(u"chkBest"_qs, general, u"Beste prestasies (Slegs beste item van 'n atleet)",
          u"Best performances (Only 1 event/athlete)", u"Genereer beste prestasie lys");
    QGroupBox *genders = frame(left, t(u" Geslagte", u" Genders"), u"Frame28"_qs);
    check(u"chkAGes(0)"_qs, genders, u"Manlik", u"Male");
    check(u"chkAGes(1)"_qs, genders, u"Vroulik", u"Female");
    check(u"chkAGes(2)"_qs, genders, u"Beide", u"Both");
    QGroupBox *ages = frame(left, t(u" Ouderdomme ", u" Ages "), u"Frame29"_qs);
    check(u"chkAOud(0)"_qs, ages, u"Alle", u"All", u"Sluit alle ouderdomme in");
    check(u"chkAOud(1)"_qs, ages, u"Groepe", u"Groups", u"Gebruik ouderdomsgroepe afsonderlik");
    QGroupBox *method = frame(left, t(u" Seleksie metode ", u" Selection method "), u"Frame30"_qs);
    options(u"optATabPnt"_qs, method, {{u"Aantal atlete", u"No of athletes"}, {u"Beter as", u"Better than"}});
    QLineEdit *atl = textBox(u"txtAtl"_qs, method, u"Aantal Atlete", u"No of Athletes");
    m_lblMetode = qobject_cast<QLabel *>(atl->parentWidget()->layout()->itemAt(0)->widget());
    m_lblMetode->setObjectName(u"lblMetode"_qs);
    QGroupBox *tTab = frame(method, QString(), u"fraTTab"_qs);
    m_frames.insert(u"fraTTab"_qs, tTab);
    options(u"optTTab"_qs, tTab, {{u"ASA", u"ASA"}, {u"IAAF", u"IAAF"}}, false);
    pageButtons(8, left);
    finishColumn(left);
    QWidget *c2 = column(row);
    QGroupBox *teams = frame(c2, t(u"Spanne ", u"Teams"), u"fraPrSpan"_qs);
    m_frames.insert(u"fraPrSpan"_qs, teams);
    teamList(5, teams, "cmdMerkPr");
    finishColumn(c2);
    QWidget *c3 = column(row);
    QGroupBox *groups = frame(c3, t(u"  Item Groepe", u"  Event Groups"), u"fraPrGroep"_qs);
    m_frames.insert(u"fraPrGroep"_qs, groups);
    eventBlock(60, groups, 1, "cmdMerkIG");
    finishColumn(c3);
    row->addStretch(1);
    return page;
}

QWidget *ReportsForm::buildMegaPage()
{
    auto *page = new QWidget;
    auto *v = new QVBoxLayout(page);
    auto *top = new QWidget;
    auto *h = new QHBoxLayout(top);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(new QLabel(t(u"Puntebasis:", u"Point system:")));
    options(u"optMega"_qs, top, {{u"ABSA", u"ASA"}, {u"IAAF", u"IAAF"}}, false);
    m_cmdGroep = new QPushButton(t(u"&Groepe", u"&Groups"));
    m_cmdGroep->setObjectName(u"cmdGroep"_qs);
    m_cmdVerslag = new QPushButton(t(u"&Verslag", u"&Report"));
    m_cmdVerslag->setObjectName(u"cmdVerslag"_qs);
    h->addWidget(m_cmdGroep);
    h->addWidget(m_cmdVerslag);
    h->addStretch(1);
    v->addWidget(top);

    QGroupBox *groep = frame(page, t(u" Groep samestelling ", u" Groups  "), u"fraGroep"_qs);
    m_frames.insert(u"fraGroep"_qs, groep);
    m_txtGroep = textBox(u"txtGroep"_qs, groep, u"Aantal groepe", u"Number of Groups");
    m_txtAantal = textBox(u"txtAantal"_qs, groep, u"Aantal items wat tel vir die span", u"No of event to be used per team");
    m_flxGroep = new QTableWidget(0, kMegaGridColumns);
    m_flxGroep->setObjectName(u"flxGroep"_qs);
    m_flxGroep->setAccessibleName(t(u"Groepe", u"Groups"));
    m_flxGroep->setHorizontalHeaderLabels(megaGroupHeadings(language()));
    m_flxGroep->verticalHeader()->hide();
    m_flxGroep->horizontalHeader()->setDefaultSectionSize(52);
    addTo(groep, m_flxGroep);
    m_lblMes = new QLabel;
    m_lblMes->setObjectName(u"lblMes"_qs);
    m_lblMes->setStyleSheet(u"color: red"_qs);
    addTo(groep, m_lblMes);
    auto *editButtons = new QWidget;
    auto *eh = new QHBoxLayout(editButtons);
    eh->setContentsMargins(0, 0, 0, 0);
    for (auto [name, af, en] : {std::tuple{"cmdSkraap", u"&Skraap", u"De&lete"}, std::tuple{"cmdStoor", u"S&toor", u"Sa&ve"}}) {
        auto *b = new QPushButton(t(af, en));
        b->setObjectName(QLatin1String(name));
        eh->addWidget(b);
    }
    eh->addStretch(1);
    addTo(groep, editButtons);

    QGroupBox *report = frame(page, t(u" Verslag ", u" Report "), u"fraMVerslag"_qs);
    m_frames.insert(u"fraMVerslag"_qs, report);
    m_flxSpan = new ui::Grid;
    m_flxSpan->setColumnCount(5);
    m_flxSpan->setObjectName(u"flxSpan"_qs);
    m_flxSpan->setAccessibleName(t(u"Spanne", u"Teams"));
    m_flxSpan->setHorizontalHeaderLabels(megaTeamHeadings(language()));
    m_flxSpan->verticalHeader()->hide();
    m_flxSpan->setEditTriggers(QAbstractItemView::NoEditTriggers);
    addTo(report, m_flxSpan);
    auto *reportButtons = new QWidget;
    auto *rh = new QHBoxLayout(reportButtons);
    rh->setContentsMargins(0, 0, 0, 0);
    for (auto [name, af, en] : {std::tuple{"cmdGenereer", u"Ge&nereer", u"Ge&nerate"},
                                std::tuple{"cmdMOpsom", u"&Opsomming", u"S&ummary"},
                                std::tuple{"cmdVol", u"Vo&lle verslag", u"&Full Report"}}) {
        auto *b = new QPushButton(t(af, en));
        b->setObjectName(QLatin1String(name));
        rh->addWidget(b);
    }
    rh->addStretch(1);
    addTo(report, reportButtons);
    report->hide();
    connect(m_cmdGroep, &QPushButton::clicked, this, [this] {
        m_frames[u"fraGroep"_qs]->show();
        m_frames[u"fraMVerslag"_qs]->hide();
        m_cmdGroep->setEnabled(false);
        m_cmdVerslag->setEnabled(true);
    });
    connect(m_cmdVerslag, &QPushButton::clicked, this, [this] {
        m_frames[u"fraMVerslag"_qs]->show();
        m_frames[u"fraGroep"_qs]->hide();
        m_cmdVerslag->setEnabled(false);
        m_cmdGroep->setEnabled(true);
    });
    wireMegaEditor();
    return page;
}

} // namespace dovrin::reports
