#include "historypage.h"

#include "core/numbers.h"
#include "points/performancetext.h"
#include "ui/messages.h"
#include "ui/preview/frmpp.h"
#include "ui/windowfit.h"
#include "utilities/domain/utilitydata.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShortcut>
#include <QVBoxLayout>

namespace dovrin::utilities {

namespace {
constexpr int kAthleteMark = 3;
constexpr int kAthleteRef = 4;
constexpr int kImportMark = 2;
constexpr int kImportNumber = 4;
const QString kX = u"x"_qs;

int twips(int t) { return t * 128 / 1440; }

/// Wide enough to show every visible column beside a scroll bar.
int fullWidth(const ui::Grid *g)
{
    int width = 28;
    for (int c = 0; c < g->cols(); ++c)
        if (!g->isColumnHidden(c))
            width += g->columnWidth(c);
    return width;
}

template <typename F> QPushButton *addButton(QObject *owner, QWidget *page, QGridLayout *layout, const char *name, int r, int c, F slot)
{
    auto *b = new QPushButton(page);
    b->setObjectName(QLatin1String(name));
    QObject::connect(b, &QPushButton::clicked, owner, slot);
    layout->addWidget(b, r, c);
    return b;
}

void toggle(ui::Grid *g, int row, int col)
{
    if (row >= 1 && row < g->rows())
        g->setTextMatrix(row, col, g->textMatrix(row, col) == kX ? QString() : kX);
}
} // namespace

HistoryPage::HistoryPage(const UtilityData &data, std::function<Language()> language, std::function<ui::FrmPP *()> preview,
                         QWidget *parent)
    : QWidget(parent), m_data(data), m_language(std::move(language)), m_preview(std::move(preview))
{
    m_fields = defaultReportFields(m_language());
    m_unsaved = new ui::UnsavedWork(this, m_language);
    m_unsaved->setSave([this] { return SaveHistoryAthlete(); });
    m_unsaved->setSubject([this] { return m_current->text(); });
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"tabGesk"_qs);
    auto *athletes = new QWidget;
    buildAthletesPage(athletes);
    auto *import = new QWidget;
    buildImportPage(import);
    auto *report = new QWidget;
    buildReportPage(report);
    m_tabs->addTab(athletes, QString());
    m_tabs->addTab(import, QString());
    m_tabs->addTab(report, QString());
    layout->addWidget(m_tabs);
}

void HistoryPage::buildAthletesPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    m_athletes = new ui::Grid(page);
    m_athletes->setObjectName(u"flxAtleet"_qs);
    m_athletes->setCols(5);
    const int aw[] = {1050, 885, 960, 210, 525};
    for (int c = 0; c < 5; ++c)
        m_athletes->setColWidth(c, twips(aw[c]) + (c < 3 ? 30 : 0));
    for (int c : {0, 1, 2})
        m_athletes->setColumnEditable(c, true);
    m_athletes->setColHidden(kAthleteRef, true);
    m_athletes->setMinimumWidth(fullWidth(m_athletes));
    grid->addWidget(m_athletes, 0, 0, 3, 1);

    m_current = new QLabel(page);
    m_current->setObjectName(u"lblHuidig"_qs);
    QFont bold = m_current->font();
    bold.setBold(true);
    m_current->setFont(bold);
    grid->addWidget(m_current, 0, 1);

    m_items = new ui::Grid(page);
    m_items->setObjectName(u"flxItems"_qs);
    m_items->setCols(9);
    const int iw[] = {1185, 810, 420, 885, 990, 960, 960, 585, 600};
    for (int c = 0; c < 9; ++c)
        m_items->setColWidth(c, twips(iw[c]) + 30);
    m_items->setColWidth(0, 200);
    for (int c : {1, 2, 3, 4, 7, 8})
        m_items->setColumnEditable(c, true);
    m_items->setColHidden(5, true);
    m_items->setColHidden(6, true);
    grid->addWidget(m_items, 1, 1);

    auto *buttons = new QGridLayout;
    const auto button = [&](const char *name, int r, int c, auto slot) { return addButton(this, page, buttons, name, r, c, slot); };
    m_new = button("cmdNuut", 0, 0, [this] { newAthlete(); });
    m_delete = button("cmdSkraap", 0, 1, [this] { deleteAthlete(); });
    m_join = button("cmdVoegSaam", 0, 2, [this] { JoinHistoryNames(); });
    m_mark = button("cmdMerk1", 0, 3, [this] { markAll(); });
    m_addItem = button("cmdVoegBy", 1, 0, [this] { addResult(); });
    m_removeItem = button("cmdVerwyder", 1, 1, [this] { removeResult(); });
    m_save = button("cmdStoor", 1, 2, [this] { SaveHistoryAthlete(); });
    m_display = button("cmdVertoon", 1, 3, [this] {
        showAllFields();
        BuildHistoryReport();
    });
    auto *fraCom = new QWidget(page);
    fraCom->setObjectName(u"fraCom"_qs);
    fraCom->setLayout(buttons);
    grid->addWidget(fraCom, 2, 1);
    auto *shortcut = new QShortcut(QKeySequence::Save, page, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(shortcut, &QShortcut::activated, this, [this] {
        m_save->setFocus(Qt::ShortcutFocusReason);
        m_save->click();
    });

    m_eventFrame = new QGroupBox(page);
    m_eventFrame->setObjectName(u"fraVoeg"_qs);
    auto *fl = new QGridLayout(m_eventFrame);
    m_genderCaption = new QLabel(m_eventFrame);
    m_ageCaption = new QLabel(m_eventFrame);
    m_itemCaption = new QLabel(m_eventFrame);
    m_gender = new QComboBox(m_eventFrame);
    m_gender->setObjectName(u"cmbGeslag"_qs);
    m_age = new QComboBox(m_eventFrame);
    m_age->setObjectName(u"cmbOud"_qs);
    m_item = new QComboBox(m_eventFrame);
    m_item->setObjectName(u"cmbItem"_qs);
    m_item->setMinimumContentsLength(24);
    m_genderCaption->setBuddy(m_gender);
    m_ageCaption->setBuddy(m_age);
    m_itemCaption->setBuddy(m_item);
    fl->addWidget(m_genderCaption, 0, 0);
    fl->addWidget(m_gender, 1, 0);
    fl->addWidget(m_ageCaption, 0, 1);
    fl->addWidget(m_age, 1, 1);
    fl->addWidget(m_itemCaption, 0, 2);
    fl->addWidget(m_item, 1, 2);
    grid->addWidget(m_eventFrame, 3, 1);
    m_eventFrame->setVisible(false);
    grid->setColumnStretch(1, 1);

    m_unsaved->guard(m_athletes);
    connect(m_athletes, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (!m_filling)
            ShowHistoryResults(row);
    });
    ui::tickOnClick(m_athletes, [this](int row, int) { toggle(m_athletes, row, kAthleteMark); }, kAthleteMark);
    connect(m_athletes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        // Typing the names of the athlete shown is part of its save; marks are not.
        if (!m_filling && item->column() < kAthleteMark && m_athletes->rowKey(item->row() + 1) == m_shown.value_or(-1)) {
            showAthleteCaption(item->row() + 1);
            m_unsaved->setDirty();
        }
    });
    connect(m_items, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            m_unsaved->setDirty();
    });
    connect(m_items, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (m_filling)
            return;
        m_resultRow = row;
        m_eventFrame->setVisible(false);
    });
    connect(m_items, &QTableWidget::cellClicked, this, [this](int r, int) {
        m_resultRow = r + 1;
        m_eventFrame->setVisible(false);
        m_items->setCurrentCell(r, 1);
    });
    connect(m_gender, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            FillHistoryEventList();
    });
    connect(m_age, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            FillHistoryEventList();
    });
    // A choice by the user (mouse or keys) writes the event; refilling the list does not.
    connect(m_item, &QComboBox::activated, this, [this](int index) { chooseEvent(index); });
}

void HistoryPage::buildImportPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    m_teamLabel = new QLabel(page);
    m_teamLabel->setObjectName(u"lblHSpan"_qs);
    ui::showsData(m_teamLabel);
    m_athleteLabel = new QLabel(page);
    m_athleteLabel->setObjectName(u"lblHAtleet"_qs);
    m_teams = new ui::Grid(page);
    m_teams->setObjectName(u"flxSpan"_qs);
    m_teams->setCols(2);
    m_teams->setColWidth(0, twips(1485) + 40);
    m_teams->setColHidden(1, true);
    m_meetAthletes = new ui::Grid(page);
    m_meetAthletes->setObjectName(u"flxBAtleet"_qs);
    m_meetAthletes->setCols(5);
    const int aw[] = {1485, 1275, 285, 540, 615};
    for (int c = 0; c < 5; ++c)
        m_meetAthletes->setColWidth(c, twips(aw[c]) + 20);
    m_meetAthletes->setColHidden(kImportNumber, true);
    m_meetAthletes->setMinimumWidth(fullWidth(m_meetAthletes));
    m_meetItems = new ui::Grid(page);
    m_meetItems->setObjectName(u"flxBItems"_qs);
    m_meetItems->setCols(5);
    const int iw[] = {1380, 1215, 255, 735, 975};
    for (int c = 0; c < 5; ++c)
        m_meetItems->setColWidth(c, twips(iw[c]) + 30);
    m_meetItems->setColWidth(0, 170);
    m_meetItems->setColHidden(3, true);
    m_meetItems->setColHidden(4, true);
    grid->addWidget(m_teamLabel, 0, 0);
    grid->addWidget(m_athleteLabel, 0, 1);
    grid->addWidget(m_teams, 1, 0, 2, 1);
    grid->addWidget(m_meetAthletes, 1, 1);
    grid->addWidget(m_meetItems, 1, 2);
    auto *buttons = new QGridLayout;
    const auto button = [&](const char *name, int r, int c, auto slot) { return addButton(this, page, buttons, name, r, c, slot); };
    m_link = button("cmdKoppel", 0, 0, [this] { LinkToHistoryAthlete(); });
    m_register = button("cmdRegistreer", 0, 1, [this] { RegisterHistoryAthletes(); });
    m_markFinals = button("cmdMerk", 1, 0, [this] { markImportable(); });
    m_unmark = button("cmdOnMerk", 1, 1, [this] { clearImportMarks(); });
    m_search = button("cmdSoek", 2, 0, [this] { FindHistoryName(); });
    grid->addLayout(buttons, 2, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    connect(m_teams, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (!m_filling)
            ShowTeamAthletesForHistory(row);
    });
    connect(m_meetAthletes, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (!m_filling)
            ShowMeetingAthleteResults(row);
    });
    ui::tickOnClick(m_meetAthletes, [this](int row, int) { toggle(m_meetAthletes, row, kImportMark); }, kImportMark);
}

void HistoryPage::retranslate()
{
    const Language l = language();
    m_tabs->setTabText(0, t(u"Atlete", u"Athletes"));
    m_tabs->setTabText(1, t(u"Invoer van Data", u"Import Data"));
    m_tabs->setTabText(2, t(u"Vertoon/Druk", u"Display"));
    m_display->setText(t(u"Ver&toon Atlete", u"Dis&play Athletes"));
    m_lines->setHeadings({t(u"Van", u"Surname"), t(u"Naam", u"Name"), t(u"Item", u"Event"), t(u"Plek", u"Place"),
                          t(u"Prestasie", u"Performance"), u"GebDatum"_qs, u"ItmDatum"_qs, t(u"Tabel", u"Table"), u"Baan"_qs,
                          t(u"Span", u"Team")});
    m_lines->setAccessibleName(t(u"Verslag", u"Report"));
    m_fieldList->setHeadings({t(u"Veld", u"Field"), t(u"Gebruik", u"Use"), t(u"Posisie", u"Position"), u"Orde"_qs});
    m_fieldList->setAccessibleName(t(u"Velde", u"Fields"));
    m_fieldList->setColumnCombo(1, {t(u"Ja", u"Yes"), t(u"Nee", u"No")});
    {
        // The choices follow the language; what the user set in the list stays.
        if (!m_fieldList->textMatrix(1, 3).isEmpty())
            readFields();
        ++m_filling;
        const QString yes = t(u"Ja", u"Yes"), no = t(u"Nee", u"No");
        for (ReportField &f : m_fields)
            f.use = (f.use == u"Nee"_qs || f.use == u"No"_qs) ? no : yes;
        --m_filling;
        showFields();
    }
    m_read->setText(t(u"&Lees", u"&Read"));
    m_sortFields->setText(t(u"S&orteer Velde", u"S&ort fields"));
    m_itemOrder->setText(t(u"I&tem orde", u"&Event order"));
    m_dateOrder->setText(t(u"&Datum orde", u"&Date order"));
    m_removeAthlete->setText(t(u"&Skraap Atleet", u"De&lete Athlete"));
    m_removeLine->setText(t(u"Verwyder &Inskrywing", u"Re&move entry"));
    m_print->setText(t(u"&Vertoon", u"Dis&play"));
    m_allResults->setText(t(u"&Alle uitslae", u"&All results"));
    m_pages->setText(t(u"Afsonderlike &bladsye", u"Separate pa&ges"));
    m_repeat->setText(t(u"&Herhaal naam op elke lyn", u"Repeat &names"));
    m_beginCaption->setText(t(u"Vanaf", u"From"));
    m_endCaption->setText(t(u"Tot", u"To"));
    m_apply->setText(t(u"&Pas toe", u"Appl&y"));
    m_athletes->setHeadings({t(u"Van", u"Surname"), t(u"Naam", u"Name"), t(u"Geb Dat", u"Date OB"), QString(), u"Verw"_qs});
    m_athletes->setAccessibleName(t(u"Atlete", u"Athletes"));
    m_items->setHeadings({t(u"Item", u"Event"), t(u"Prestasie", u"Perform."), t(u"Plek", u"Plc"), t(u"Datum", u"Date"),
                          t(u"Byeenkoms", u"Meeting"), u"ItVerw"_qs, u"AtVerw"_qs, t(u"Tabel", u"Table"), t(u"Span", u"Team")});
    m_items->setAccessibleName(t(u"Uitslae", u"Results"));
    {
        // The event names carry the language's gender letters: shown afresh, edits and all kept.
        ++m_filling;
        for (int r = 1; r < m_items->rows(); ++r) {
            bool known = false;
            const long long itVerw = m_items->textMatrix(r, 5).toLongLong(&known);
            if (known)
                if (const auto name = historyEventName(m_data.events(), itVerw, l))
                    m_items->setTextMatrix(r, 0, *name);
        }
        --m_filling;
    }
    m_new->setText(t(u"N&uut", u"&New"));
    m_delete->setText(t(u"Skr&aap", u"&Delete"));
    m_join->setText(t(u"&Koppel name", u"&Link names"));
    m_mark->setText(t(u"&Merk/Onmerk", u"&Mark/Unmark"));
    m_addItem->setText(t(u"&Voeg Item By", u"&Add event"));
    m_removeItem->setText(t(u"Verwyder &Item", u"Delete &event"));
    m_save->setText(t(u"&Stoor Data", u"&Save"));
    m_eventFrame->setTitle(t(u" Nuwe Item ", u" New Event "));
    m_genderCaption->setText(t(u"Geslag", u"Gender"));
    m_ageCaption->setText(t(u"Ouderdom", u"Age"));
    m_itemCaption->setText(t(u"Item", u"Event"));
    {
        // The lists follow the language; the positions chosen stay.
        ++m_filling;
        const int g = std::max(0, m_gender->currentIndex());
        const int a = std::max(0, m_age->currentIndex());
        m_gender->clear();
        m_gender->addItems({t(u"Manlik", u"Male"), t(u"Vroulik", u"Female")});
        m_age->clear();
        for (int age = 6; age <= 24; ++age)
            m_age->addItem(QString::number(age) + t(u" Jr", u" Yr"));
        m_age->addItem(u"Senior"_qs);
        m_gender->setCurrentIndex(g);
        m_age->setCurrentIndex(a);
        --m_filling;
    }
    m_teams->setHeadings({t(u"Span", u"Team"), u"Nommer"_qs});
    m_teams->setAccessibleName(t(u"Spanne", u"Teams"));
    m_meetAthletes->setHeadings({t(u"Van", u"Surname"), t(u"Naam", u"Name"), QString(), t(u"G-O", u"G-A"), u"Nommer"_qs});
    m_meetAthletes->setAccessibleName(t(u"Atlete van die byeenkoms", u"Athletes of the meeting"));
    m_meetItems->setHeadings({t(u"Item", u"Event"), t(u"Prestasie", u"Performance"), QString(), u"Nommer"_qs, u"Prestasie"_qs});
    m_meetItems->setAccessibleName(t(u"Uitslae van die byeenkoms", u"Results of the meeting"));
    m_link->setText(t(u"&Koppel aan gemerkte atleet", u"&Link to marked athlete"));
    m_register->setText(t(u"&Registreer as nuwe data", u"&Register as new data"));
    m_markFinals->setText(t(u"&Merk almal met plek in 'n finaal", u"&Mark all with final placings"));
    m_unmark->setText(t(u"&Verwyder merke", u"&Unmark"));
    m_search->setText(t(u"&Soek naam", u"&Search"));
    Q_UNUSED(l);
}

bool HistoryPage::writeFailed(const db::Error &e)
{
    ui::showError(this, language(), e);
    return false;
}

void HistoryPage::addAthleteRow(const HistoryAthlete &a)
{
    m_athletes->addRow({a.Van, a.Naam, a.GDatum, QString(), QString::number(a.Verw)}, a.Verw);
}

void HistoryPage::activate()
{
    m_tabs->setCurrentIndex(0);
    if (!m_data.isOpen())
        return;
    try {
        ++m_filling;
        {
            ui::Grid::Batch batch(m_athletes);
            m_athletes->clearRows();
            for (const HistoryAthlete &a : HistoryRegister(m_data.history()).athletes())
                addAthleteRow(a);
        }
        m_items->clearRows();
        m_shown.reset();
        m_current->clear();
        m_gender->setCurrentIndex(0);
        m_age->setCurrentIndex(0);
        {
            ui::Grid::Batch batch(m_teams);
            m_teams->clearRows();
            for (const auto &[name, number] : MeetingHistorySource(m_data.meeting()).teams())
                m_teams->addRow({name, QString::number(number)});
        }
        --m_filling;
    } catch (const db::Error &e) {
        m_filling = 0;
        ui::showError(this, language(), e);
        return;
    }
    m_unsaved->clear();
    if (m_athletes->rows() > 1) {
        m_athletes->setCurrentDataRow(1);
        ShowHistoryResults(1);
    }
    m_meetAthletes->clearRows();
    m_meetItems->clearRows();
    m_report.lines.clear();
    showReport();
    m_teamLabel->clear();
    m_athleteLabel->clear();
    if (m_teams->rows() > 1) {
        m_teams->setCurrentDataRow(1);
        ShowTeamAthletesForHistory(1);
    }
}

void HistoryPage::showAthleteCaption(int row)
{
    const QDate born = readGridDate(m_athletes->textMatrix(row, 2));
    m_current->setText(m_athletes->textMatrix(row, 0) + u", "_qs + m_athletes->textMatrix(row, 1) + u" ("_qs +
                       (born.isValid() ? born.toString(u"yyyy/MM/dd"_qs) : m_athletes->textMatrix(row, 2)) + u")"_qs);
}

void HistoryPage::ShowHistoryResults(int row)
{
    if (row < 1 || row >= m_athletes->rows())
        return;
    const long long verw = m_athletes->rowKey(row);
    showAthleteCaption(row);
    std::vector<HistoryResult> results;
    try {
        results = HistoryRegister(m_data.history()).results(verw);
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
    }
    const EventTables &events = m_data.events();
    ++m_filling;
    {
        ui::Grid::Batch batch(m_items);
        m_items->clearRows();
        for (const HistoryResult &r : results) {
            const EventDefinition *d = events.definition(r.ItVerw);
            // An event gone from the catalogue still lists its result.
            const QString name = historyEventName(events, r.ItVerw, language()).value_or(u"? "_qs + QString::number(r.ItVerw));
            const int row = m_items->addRow({name, FormatPerformanceText(r.Pres, d ? d->Tipe : 1), QString::number(r.Plek),
                                             r.Datum.isValid() ? r.Datum.toString(u"yyyy/MM/dd"_qs) : QString(), r.Baan,
                                             QString::number(r.ItVerw), QString::number(verw), points::plainNumberText(r.Tabel), r.Span});
            m_items->setCellAlignment(row, 1, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    --m_filling;
    m_shown = verw;
    m_resultRow = -1;
    m_unsaved->clear();
}

void HistoryPage::FillHistoryEventList()
{
    const QString sm = m_gender->currentIndex() <= 0 ? u"S"_qs : u"M"_qs;
    const int age = std::max(0, m_age->currentIndex()) + 6;
    ++m_filling;
    m_item->clear();
    m_eventNumbers.clear();
    const EventTables &events = m_data.events();
    for (const EventDefinition &d : events.definitions()) {
        if (d.isRelay() || d.SM != sm || d.Oud != age || !events.type(d.Besk))
            continue;
        m_item->addItem(*historyEventName(events, d.Nommer, language()));
        m_eventNumbers.push_back(d.Nommer);
    }
    m_item->setCurrentIndex(m_eventNumbers.empty() ? -1 : 0);
    --m_filling;
}

long long HistoryPage::largestShownReference() const
{
    long long largest = 0;
    for (int r = 1; r < m_athletes->rows(); ++r)
        largest = std::max(largest, m_athletes->rowKey(r));
    return largest;
}

void HistoryPage::newAthlete()
{
    const int before = m_athletes->rows();
    long long verw = 0;
    try {
        // Past both the file and the list, so no number is handed out twice.
        verw = HistoryRegister(m_data.history()).nextReference(largestShownReference());
    } catch (const db::Error &e) {
        writeFailed(e);
        return;
    }
    const QString born = before > 2 ? m_athletes->textMatrix(before - 1, 2) : u"01/01/2000"_qs;
    ++m_filling;
    const int row = m_athletes->addRow({QString(), QString(), born, QString(), QString::number(verw)}, verw);
    --m_filling;
    m_athletes->scrollToItem(m_athletes->item(row - 1, 0));
}

void HistoryPage::deleteAthlete()
{
    const int row = m_athletes->currentDataRow();
    if (row < 1)
        return;
    const long long verw = m_athletes->rowKey(row);
    try {
        HistoryRegister(m_data.history()).deleteAthlete(verw);
    } catch (const db::Error &e) {
        writeFailed(e);
        return;
    }
    // The results in view belong to nobody now: a later save must not bring the athlete back.
    if (m_shown == verw) {
        ++m_filling;
        m_items->clearRows();
        --m_filling;
        m_current->clear();
        m_shown.reset();
        m_unsaved->clear();
    }
    ++m_filling;
    m_athletes->removeRowAt(row);
    --m_filling;
}

void HistoryPage::JoinHistoryNames()
{
    std::vector<int> marked;
    for (int r = 1; r < m_athletes->rows() && marked.size() < 2; ++r)
        if (m_athletes->textMatrix(r, kAthleteMark) == kX)
            marked.push_back(r);
    if (marked.size() < 2)
        return;
    const long long keeper = m_athletes->rowKey(marked[0]);
    const long long duplicate = m_athletes->rowKey(marked[1]);
    const QString keeperName = m_athletes->textMatrix(marked[0], 0) + u", "_qs + m_athletes->textMatrix(marked[0], 1);
    const QString duplicateName = m_athletes->textMatrix(marked[1], 0) + u", "_qs + m_athletes->textMatrix(marked[1], 1);
    try {
        HistoryRegister(m_data.history()).JoinHistoryNames(keeper, duplicate);
    } catch (const db::Error &e) {
        writeFailed(e);
        return;
    }
    emit status({u"Name gekoppel: die uitslae van %1 behoort nou aan %2."_qs.arg(duplicateName, keeperName),
                 u"Names linked: the results of %1 now belong to %2."_qs.arg(duplicateName, keeperName)});
    ++m_filling;
    m_athletes->removeRowAt(marked[1]);
    --m_filling;
    // The duplicate's results now belong to the keeper: show them there.
    if (m_shown == duplicate || m_shown == keeper)
        ShowHistoryResults(m_athletes->findRowByKey(keeper));
}

void HistoryPage::markAll()
{
    m_markToggle = !m_markToggle;
    // Marks are no edits: the batch's closing notice must not read as a typed name.
    ++m_filling;
    {
        ui::Grid::Batch batch(m_athletes);
        for (int r = 1; r < m_athletes->rows(); ++r)
            m_athletes->setTextMatrix(r, kAthleteMark, m_markToggle ? kX : QString());
    }
    --m_filling;
}

void HistoryPage::addResult()
{
    if (!m_shown)
        return;
    const int row = m_items->addRow({});
    m_resultRow = row;
    ++m_filling;
    if (row == 1) {
        m_items->setTextMatrix(row, 2, u"1"_qs);
        m_items->setTextMatrix(row, 3, m_data.settings().Datum.toString(u"yyyy/MM/dd"_qs));
        m_items->setTextMatrix(row, 4, m_data.settings().Opm);
    } else {
        for (int c : {2, 3, 4, 8})
            m_items->setTextMatrix(row, c, m_items->textMatrix(row - 1, c));
        // The list's preset comes from the suffix of the event above: " (S-13)", " (Mans)".
        const QString above = m_items->textMatrix(row - 1, 0);
        const QString tail = above.right(8);
        const qsizetype p = tail.indexOf(u'(');
        int gender = 1;
        int age = 0;
        if (p >= 0) {
            const QChar letter = p + 1 < tail.size() ? tail[p + 1] : QChar();
            const bool english = language() == Language::English;
            gender = (english ? (letter == u'B' || letter == u'M') : (letter == u'M' || letter == u'S')) ? 0 : 1;
            const int a = int(leadingNumber(tail.mid(p + 3)));
            age = a > 5 ? std::min(a - 6, m_age->count() - 1) : 0;
        }
        m_gender->setCurrentIndex(gender);
        m_age->setCurrentIndex(age);
    }
    --m_filling;
    m_items->setCellAlignment(row, 1, Qt::AlignRight | Qt::AlignVCenter);
    FillHistoryEventList();
    ++m_filling;
    m_items->setCurrentDataRow(row, 1);
    --m_filling;
    m_eventFrame->setVisible(true);
    m_gender->setFocus();
    m_unsaved->setDirty();
}

void HistoryPage::chooseEvent(int index)
{
    if (m_resultRow < 1 || m_resultRow >= m_items->rows() || !m_shown)
        return;
    const bool chosen = index >= 0 && index < int(m_eventNumbers.size());
    m_items->setTextMatrix(m_resultRow, 0, chosen ? m_item->itemText(index) : QString());
    m_items->setTextMatrix(m_resultRow, 5, chosen ? QString::number(m_eventNumbers[size_t(index)]) : QString());
    m_items->setTextMatrix(m_resultRow, 6, QString::number(*m_shown));
    m_items->setTextMatrix(m_resultRow, 7, u"0"_qs);
    m_unsaved->setDirty();
}

void HistoryPage::removeResult()
{
    const int row = m_items->currentDataRow();
    if (row < 1)
        return;
    m_items->removeRowAt(row);
    m_resultRow = -1;
    m_unsaved->setDirty();
}

bool HistoryPage::SaveHistoryAthlete()
{
    if (!m_shown || !m_data.isOpen())
        return true;
    // The athlete whose results are in view, whichever row is highlighted now.
    const int row = m_athletes->findRowByKey(*m_shown);
    if (row < 1)
        return true;
    HistoryAthlete a;
    a.Verw = *m_shown;
    a.Van = m_athletes->textMatrix(row, 0).trimmed();
    a.Naam = m_athletes->textMatrix(row, 1).trimmed();
    a.GDatum = registerDateText(readGridDate(m_athletes->textMatrix(row, 2)));
    std::vector<HistoryResult> results;
    for (int r = 1; r < m_items->rows(); ++r)
        results.push_back({(long long)leadingNumber(m_items->textMatrix(r, 5)), readGridDate(m_items->textMatrix(r, 3)),
                           (long long)leadingNumber(m_items->textMatrix(r, 2)), performanceFromText(m_items->textMatrix(r, 1)),
                           m_items->textMatrix(r, 4), m_items->textMatrix(r, 8), leadingNumber(m_items->textMatrix(r, 7))});
    try {
        HistoryRegister(m_data.history()).SaveHistoryAthlete(a, results);
    } catch (const db::Error &e) {
        return writeFailed(e);
    }
    ++m_filling;
    m_athletes->setTextMatrix(row, 0, a.Van);
    m_athletes->setTextMatrix(row, 1, a.Naam);
    --m_filling;
    m_unsaved->clear();
    return true;
}

void HistoryPage::listImportAthletes(long long team)
{
    m_importTeam = team;
    ++m_filling;
    {
        ui::Grid::Batch b1(m_meetAthletes);
        m_meetAthletes->clearRows();
        m_meetItems->clearRows();
        try {
            for (const MeetingAthlete &a : MeetingHistorySource(m_data.meeting()).athletes(team))
                m_meetAthletes->addRow({a.Van, a.Naam, QString(), a.SM + u'-' + QString::number(a.Oud), QString::number(a.Nommer)});
        } catch (const db::Error &e) {
            ui::showError(this, language(), e);
        }
    }
    --m_filling;
    m_athleteLabel->clear();
}

void HistoryPage::ShowTeamAthletesForHistory(int row)
{
    if (row < 1 || row >= m_teams->rows())
        return;
    m_teamLabel->setText(m_teams->textMatrix(row, 0));
    listImportAthletes((long long)leadingNumber(m_teams->textMatrix(row, 1)));
    if (m_meetAthletes->rows() > 1) {
        ++m_filling;
        m_meetAthletes->setCurrentDataRow(1);
        --m_filling;
        ShowMeetingAthleteResults(1);
    }
}

void HistoryPage::ShowMeetingAthleteResults(int row)
{
    if (row < 1 || row >= m_meetAthletes->rows())
        return;
    m_athleteLabel->setText(m_meetAthletes->textMatrix(row, 0) + u", "_qs + m_meetAthletes->textMatrix(row, 1));
    const long long number = (long long)leadingNumber(m_meetAthletes->textMatrix(row, kImportNumber));
    const EventTables &events = m_data.events();
    ++m_filling;
    ui::Grid::Batch batch(m_meetItems);
    m_meetItems->clearRows();
    try {
        for (const MeetingResult &r : MeetingHistorySource(m_data.meeting()).results(m_importTeam, number)) {
            const EventDefinition *d = events.definition(r.Tnom);
            const QString name = events.eventText(r.Tnom, language() == Language::English).value_or(u"? "_qs + QString::number(r.Tnom));
            const long long level = r.UVlak.toLongLong();
            const int added = m_meetItems->addRow({name, meetingResultText(r, d ? d->Tipe : 1), (level < 2 || level > 4) ? kX : QString(),
                                                   QString::number(r.Tnom), points::plainNumberText(r.Pres)});
            m_meetItems->setCellAlignment(added, 1, Qt::AlignRight | Qt::AlignVCenter);
        }
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
    }
    --m_filling;
}

void HistoryPage::FindHistoryName()
{
    const int row = m_athletes->currentDataRow();
    if (row < 1)
        return;
    const QString van = m_athletes->textMatrix(row, 0);
    const QString naam = m_athletes->textMatrix(row, 1);
    std::optional<std::pair<long long, MeetingAthlete>> found;
    try {
        found = MeetingHistorySource(m_data.meeting()).findAthlete(van, naam);
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
        return;
    }
    if (!found)
        return;
    const long long team = found->first;
    for (int r = 1; r < m_teams->rows(); ++r)
        if ((long long)leadingNumber(m_teams->textMatrix(r, 1)) == team) {
            m_teams->setCellBackground(r, 0, QColor(0, 0, 128));
            m_teams->item(r - 1, 0)->setForeground(Qt::white);
            m_teamLabel->setText(m_teams->textMatrix(r, 0));
            break;
        }
    listImportAthletes(team);
    int hit = -1;
    for (int r = 1; r < m_meetAthletes->rows(); ++r)
        if (m_meetAthletes->textMatrix(r, 0) == van && m_meetAthletes->textMatrix(r, 1) == naam)
            hit = r;
    if (hit < 1)
        return;
    m_meetAthletes->setTextMatrix(hit, kImportMark, kX);
    ++m_filling;
    m_meetAthletes->setCurrentDataRow(hit);
    --m_filling;
    m_meetAthletes->scrollToItem(m_meetAthletes->item(hit - 1, 0));
    ShowMeetingAthleteResults(hit);
}

void HistoryPage::LinkToHistoryAthlete()
{
    const int row = m_meetAthletes->currentDataRow();
    if (row < 1)
        return;
    std::vector<long long> marked;
    for (int r = 1; r < m_athletes->rows(); ++r)
        if (m_athletes->textMatrix(r, kAthleteMark) == kX)
            marked.push_back(m_athletes->rowKey(r));
    if (marked.size() != 1) {
        ui::warn(this, language(),
                 t(u"Merk een atleet op die bladsy \"Atlete\" met 'n \"x\" om die uitslae aan te koppel. Niks is gestoor nie.",
                   u"Mark one athlete with an \"x\" on the page \"Athletes\" to link the results to. Nothing was stored."));
        return;
    }
    const long long number = (long long)leadingNumber(m_meetAthletes->textMatrix(row, kImportNumber));
    size_t linked = 0;
    try {
        MeetingHistorySource source(m_data.meeting());
        const auto results = historyResultsFrom(source.results(m_importTeam, number), m_data.settings().Datum, m_data.settings().Opm,
                                                source.teamAbbreviation(m_importTeam));
        HistoryRegister(m_data.history()).addResults(marked.front(), results);
        linked = results.size();
    } catch (const db::Error &e) {
        writeFailed(e);
        return;
    }
    const int target = m_athletes->findRowByKey(marked.front());
    const QString name = target > 0 ? m_athletes->textMatrix(target, 0) + u", "_qs + m_athletes->textMatrix(target, 1) : QString();
    emit status({u"%1 uitslae van %2 aan %3 gekoppel."_qs.arg(linked).arg(m_meetAthletes->textMatrix(row, 0), name),
                 u"%1 results of %2 linked to %3."_qs.arg(linked).arg(m_meetAthletes->textMatrix(row, 0), name)});
    if (m_shown == marked.front() && !m_unsaved->isDirty())
        ShowHistoryResults(m_athletes->findRowByKey(marked.front()));
}

void HistoryPage::RegisterHistoryAthletes()
{
    int registered = 0;
    size_t stored = 0;
    const auto done = [&] {
        emit status({u"%1 atlete met %2 uitslae as nuwe data geregistreer."_qs.arg(registered).arg(stored),
                     u"%1 athletes with %2 results registered as new data."_qs.arg(registered).arg(stored)});
    };
    try {
        MeetingHistorySource source(m_data.meeting());
        HistoryRegister reg(m_data.history());
        const QString team = source.teamAbbreviation(m_importTeam);
        const auto athletes = source.athletes(m_importTeam);
        for (int r = 1; r < m_meetAthletes->rows(); ++r) {
            if (m_meetAthletes->textMatrix(r, kImportMark) != kX)
                continue;
            const long long number = (long long)leadingNumber(m_meetAthletes->textMatrix(r, kImportNumber));
            const auto a = std::find_if(athletes.begin(), athletes.end(), [&](const MeetingAthlete &x) { return x.Nommer == number; });
            if (a == athletes.end())
                continue; // gone from the meeting since it was listed
            const QDate date = m_data.settings().Datum;
            const auto results = historyResultsFrom(source.results(m_importTeam, number), date, m_data.settings().Opm, team);
            const QString born = importedBirthDate(date, a->Oud);
            const long long verw = reg.registerAthlete(a->Van, a->Naam, born, results, largestShownReference());
            ++registered;
            stored += results.size();
            ++m_filling;
            addAthleteRow({verw, a->Van.trimmed(), a->Naam.trimmed(), born});
            --m_filling;
        }
    } catch (const db::Error &e) {
        // Each athlete is stored on its own: those before the failure stay registered.
        done();
        writeFailed(e);
        return;
    }
    done();
}

void HistoryPage::markImportable()
{
    try {
        MeetingHistorySource source(m_data.meeting());
        ui::Grid::Batch batch(m_meetAthletes);
        for (int r = 1; r < m_meetAthletes->rows(); ++r) {
            const auto results = source.results(m_importTeam, (long long)leadingNumber(m_meetAthletes->textMatrix(r, kImportNumber)));
            const bool counts = std::any_of(results.begin(), results.end(), IsHistoryResult);
            m_meetAthletes->setTextMatrix(r, kImportMark, counts ? kX : QString());
        }
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
    }
}

void HistoryPage::clearImportMarks()
{
    ui::Grid::Batch batch(m_meetAthletes);
    for (int r = 1; r < m_meetAthletes->rows(); ++r)
        m_meetAthletes->setTextMatrix(r, kImportMark, QString());
}

void HistoryPage::buildReportPage(QWidget *page)
{
    auto *grid = new QGridLayout(page);
    m_lines = new ui::Grid(page);
    m_lines->setObjectName(u"flxDruk"_qs);
    m_lines->setCols(10);
    const int widths[] = {110, 100, 170, 45, 80, 80, 80, 50, 120, 60};
    for (int c = 0; c < 10; ++c) {
        m_lines->setColWidth(c, widths[c]);
        m_lines->setColumnEditable(c, true);
    }
    for (int c : {5, 6, 8})
        m_lines->setColHidden(c, true);
    grid->addWidget(m_lines, 0, 0, 6, 1);

    m_fieldList = new ui::Grid(page);
    m_fieldList->setObjectName(u"flxVeld"_qs);
    m_fieldList->setCols(4);
    m_fieldList->setColWidth(0, 110);
    m_fieldList->setColWidth(1, 60);
    m_fieldList->setColWidth(2, 60);
    m_fieldList->setColumnEditable(1, true);
    m_fieldList->setColumnEditable(2, true);
    m_fieldList->setColHidden(3, true);
    m_fieldList->setRows(11);
    m_fieldList->setMinimumWidth(fullWidth(m_fieldList));
    grid->addWidget(m_fieldList, 0, 1);

    auto *buttons = new QGridLayout;
    const auto button = [&](const char *name, int r, int c, auto slot) { return addButton(this, page, buttons, name, r, c, slot); };
    m_read = button("cmdDlees", 0, 0, [this] { BuildHistoryReport(); });
    m_sortFields = button("cmdSort", 0, 1, [this] { sortFields(); });
    m_itemOrder = button("cmdIItem", 1, 0, [this] { reportItemOrder(); });
    m_dateOrder = button("cmdIDatum", 1, 1, [this] { reportDateOrder(); });
    m_removeAthlete = button("cmdVSkraap", 2, 0, [this] { removeReportAthlete(); });
    m_removeLine = button("cmdVVerwyder", 2, 1, [this] { removeReportLine(); });
    m_print = button("cmdVVertoon", 3, 0, [this] { PrintAthleteHistory(); });
    grid->addLayout(buttons, 1, 1);

    m_allResults = new QCheckBox(page);
    m_allResults->setObjectName(u"chkDatums"_qs);
    m_allResults->setChecked(true);
    m_pages = new QCheckBox(page);
    m_pages->setObjectName(u"chkBladsye"_qs);
    m_repeat = new QCheckBox(page);
    m_repeat->setObjectName(u"chkHerhaal"_qs);
    m_repeat->setChecked(true);
    grid->addWidget(m_allResults, 2, 1);
    m_dates = new QGroupBox(page);
    m_dates->setObjectName(u"fraDatums"_qs);
    auto *dl = new QGridLayout(m_dates);
    m_beginCaption = new QLabel(m_dates);
    m_endCaption = new QLabel(m_dates);
    m_begin = new QLineEdit(m_dates);
    m_begin->setObjectName(u"txtBegin"_qs);
    m_end = new QLineEdit(m_dates);
    m_end->setObjectName(u"txtEinde"_qs);
    m_beginCaption->setBuddy(m_begin);
    m_endCaption->setBuddy(m_end);
    m_apply = new QPushButton(m_dates);
    m_apply->setObjectName(u"cmdDatum"_qs);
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
    connect(m_allResults, &QCheckBox::toggled, this, [this](bool on) { m_dates->setVisible(!on); });
    connect(m_pages, &QCheckBox::toggled, this, [this](bool on) { separatePages(on); });
    connect(m_repeat, &QCheckBox::toggled, this, [this](bool on) { repeatNames(on); });
}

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
        m_lines->setCellAlignment(r, 4, Qt::AlignRight | Qt::AlignVCenter);
    }
}

void HistoryPage::readFields()
{
    for (int r = 1; r <= 10; ++r) {
        ReportField &f = m_fields[size_t(r - 1)];
        f.use = m_fieldList->textMatrix(r, 1);
        f.position = int(leadingNumber(m_fieldList->textMatrix(r, 2)));
        f.visible = !m_fieldList->isRowHiddenAt(r);
    }
}

void HistoryPage::showFields()
{
    ui::Grid::Batch batch(m_fieldList);
    for (int r = 1; r <= 10; ++r) {
        const ReportField &f = m_fields[size_t(r - 1)];
        m_fieldList->setTextMatrix(r, 0, reportFieldName(f.k, language()));
        m_fieldList->setTextMatrix(r, 1, f.use);
        m_fieldList->setTextMatrix(r, 2, QString::number(f.position));
        m_fieldList->setTextMatrix(r, 3, QString::number(f.k));
        m_fieldList->setCellAlignment(r, 2, Qt::AlignCenter);
        m_fieldList->setRowHiddenAt(r, !f.visible);
    }
}

template <typename F> void HistoryPage::onLines(F &&work)
{
    readReport();
    work();
    showReport();
}

void HistoryPage::BuildHistoryReport()
{
    // Listing each marked athlete replaces the results in view: their edits are saved or dropped first.
    if (!m_unsaved->resolve())
        return;
    std::vector<ReportAthlete> athletes;
    int last = -1;
    for (int r = 1; r < m_athletes->rows(); ++r) {
        if (m_athletes->textMatrix(r, kAthleteMark) != kX)
            continue;
        ShowHistoryResults(r);
        ReportAthlete a{m_athletes->textMatrix(r, 0), m_athletes->textMatrix(r, 1), m_athletes->textMatrix(r, 2), {}};
        for (int i = 1; i < m_items->rows(); ++i) {
            QStringList cells;
            for (int c = 0; c < m_items->cols(); ++c)
                cells << m_items->textMatrix(i, c);
            a.results.push_back(cells);
        }
        athletes.push_back(a);
        last = r;
    }
    if (last > 0) {
        ++m_filling;
        m_athletes->setCurrentDataRow(last);
        --m_filling;
    }
    QString begin, end;
    m_report.BuildHistoryReport(athletes, QDate::currentDate(), &begin, &end);
    if (!m_report.repeatNames()) {
        m_report.setRepeatNames(true);
        m_report.setRepeatNames(false);
    }
    m_begin->setText(begin);
    m_end->setText(end);
    showReport();
    m_tabs->setCurrentIndex(2);
}

void HistoryPage::showAllFields()
{
    for (int r = 1; r <= 10; ++r)
        m_fieldList->setRowHiddenAt(r, false);
}

void HistoryPage::sortFields()
{
    readFields();
    sortReportFields(m_fields, language());
    showFields();
}

void HistoryPage::reportItemOrder() { onLines([this] { m_report.itemOrder(); }); }
void HistoryPage::reportDateOrder() { onLines([this] { m_report.dateOrder(); }); }
void HistoryPage::applyDates() { onLines([this] { m_report.applyDates(m_begin->text(), m_end->text()); }); }

void HistoryPage::removeReportAthlete()
{
    const int row = m_lines->currentDataRow();
    if (row >= 1)
        onLines([&] { m_report.removeAthlete(row - 1); });
}

void HistoryPage::removeReportLine()
{
    const int row = m_lines->currentDataRow();
    if (row >= 1)
        onLines([&] { m_report.removeLine(row - 1); });
}

void HistoryPage::separatePages(bool on)
{
    for (int r = 1; r <= 3; ++r)
        m_fieldList->setRowHiddenAt(r, on);
}

void HistoryPage::repeatNames(bool on)
{
    onLines([&] { m_report.setRepeatNames(on); });
}

void HistoryPage::PrintAthleteHistory()
{
    ui::FrmPP *preview = m_preview ? m_preview() : nullptr;
    if (!preview)
        return;
    readReport();
    readFields();
    if (!utilities::PrintAthleteHistory(preview->printControl(), m_report.lines, m_fields, m_pages->isChecked(), language(),
                                        m_data.programFolder(), QDateTime::currentDateTime())) {
        ui::warn(this, language(),
                 t(u"Geen veld is gekies om te druk nie: stel \"Gebruik\" op \"Ja\" en druk \"Sorteer Velde\".",
                   u"No field is chosen to print: set \"Use\" to \"Yes\" and press \"Sort fields\"."));
        return;
    }
    preview->showPreview();
}

} // namespace dovrin::utilities
