#include "generatortab.h"
#include "pageparts.h"

#include "core/numbers.h"
#include "programme/domain/programmesave.h"
#include "ui/captions.h"
#include "ui/grid.h"
#include "ui/gridrows.h"
#include "ui/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace dovrin::programme {

using namespace pages;

namespace {

ui::Grid *smallGrid(const char *name, const QStringList &headings, const std::vector<QStringList> &rows)
{
    auto *g = named<ui::Grid>(name);
    g->setCols(int(headings.size()));
    g->setHeadings(headings);
    ui::fillRows(g, rows, [](const QStringList &r) { return r; });
    g->resizeColumnsToContents();
    return g;
}

} // namespace

GeneratorTab::GeneratorTab(ProgrammeData &data, std::function<Language()> language, std::function<void()> transferred,
                           QWidget *parent)
    : ProgrammePage(data, std::move(language), parent), m_transferred(std::move(transferred))
{
    setObjectName(u"tabSkep"_qs);
    auto *buttons = new QVBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto *b = button("cmdNProg");
        b->setObjectName(u"cmdNProg"_qs + QString::number(i));
        m_genButtons.push_back(b);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { CreateProgramme(i); });
    }
    m_startTime = lineEdit("txtBeg");
    m_startTime->setText(u"08:00"_qs);
    m_startLabel = buddyLabel(m_startTime);
    buttons->addWidget(m_startLabel);
    buttons->addWidget(m_startTime);
    auto *bands = new QButtonGroup(this);
    const char *bandTexts[] = {"6-13", "14-19", "6-19", "19 +"};
    for (int i = 0; i < 4; ++i) {
        auto *o = new QRadioButton(QString::fromLatin1(bandTexts[i]));
        o->setObjectName(u"optNoud"_qs + QString::number(i));
        bands->addButton(o);
        m_bands.push_back(o);
        buttons->addWidget(o);
    }
    m_bands[2]->setChecked(true);
    m_trackMinutes = lineEdit("txtBaanMinute");
    m_fieldBlock = lineEdit("txtVeldBlok");
    m_blocks = lineEdit("txtBlokke");
    m_trackLabel = buddyLabel(m_trackMinutes);
    m_blockLabel = buddyLabel(m_fieldBlock);
    m_blocksLabel = buddyLabel(m_blocks);
    for (auto [label, edit] : {std::pair{m_trackLabel, m_trackMinutes}, std::pair{m_blockLabel, m_fieldBlock},
                               std::pair{m_blocksLabel, m_blocks}}) {
        buttons->addWidget(label);
        buttons->addWidget(edit);
    }
    // The field block and the number of blocks may be set by hand before "Skep Program".
    m_trackMinutes->setReadOnly(true);
    buttons->addStretch();

    QStringList headings = {u"Ges"_qs, u"Oud"_qs, u"60-100"_qs, u"80-200"_qs, u"400"_qs, u"800"_qs, u"12/1500"_qs,
                            u"3/5000"_qs, u"Stap"_qs, u"Hind"_qs, u"VS"_qs, u"DS"_qs, u"HS"_qs, u"PS"_qs, u"GS"_qs,
                            u"DG"_qs, u"SG"_qs, u"HG"_qs};
    m_template = smallGrid("flxNitems", headings, {});
    m_items = smallGrid("flxItemList", {u"Ges"_qs, u"Oud"_qs, u"Item"_qs, u"Aantal"_qs, u"Minute"_qs, u"Tyd"_qs,
                                        u"Orde"_qs, u"Renne"_qs, u"Tnom"_qs, u"Besk"_qs, u"Tipe"_qs},
                        {});
    for (int c : {8, 9, 10})
        m_items->setColHidden(c, true);
    auto *lists = new QStackedWidget;
    lists->addWidget(m_template);
    lists->addWidget(m_items);
    lists->setObjectName(u"stkItems"_qs);
    m_relayNote = named<QLabel>("lblAflosse");
    m_relayNote->setWordWrap(true);
    auto *middle = new QVBoxLayout;
    middle->addWidget(m_relayNote);
    middle->addWidget(lists, 1);
    m_template->setProperty("stack", QVariant::fromValue<QObject *>(lists));

    m_heatSizes = smallGrid("flxNBane", {u"Item"_qs, u"Aantal"_qs},
                            {{u"Tot 100m"_qs, u"10"_qs}, {u"150m-200m"_qs, u"8"_qs}, {u"300m-400m"_qs, u"8"_qs},
                             {u"Middel"_qs, u"16"_qs}, {u"Tot 110mH"_qs, u"10"_qs}, {u"150m-200mH"_qs, u"8"_qs},
                             {u"300m-400mH"_qs, u"8"_qs}});
    m_heatSizes->setColumnEditable(1, true);
    m_order1 = smallGrid("flxBorde1", {u"Tipe item"_qs, u"Orde"_qs},
                         {{u"Stap "_qs, u"1"_qs}, {u"Hekkies"_qs, u"2"_qs}, {u"Lang naellope"_qs, u"3"_qs},
                          {u"1200/1500m"_qs, u"4"_qs}, {u"Kort naellope"_qs, u"5"_qs}, {u"400m"_qs, u"6"_qs}});
    m_order0 = smallGrid("flxBorde0", {u"Tipe item"_qs, u"Volgorde"_qs},
                         {{u"Stap "_qs, u"1"_qs}, {u"3000m"_qs, u"2"_qs}, {u"Kort hekkies"_qs, u"3"_qs},
                          {u"200m"_qs, u"4"_qs}, {u"800m"_qs, u"5"_qs}, {u"Lang hekkies"_qs, u"6"_qs},
                          {u"100m"_qs, u"7"_qs}, {u"1500m"_qs, u"8"_qs}, {u"400m"_qs, u"9"_qs}});
    m_fieldPoints = smallGrid("flxNPunte", {u"Item"_qs, u"Punte"_qs},
                              {{u"Gewigstoot"_qs, u"2"_qs}, {u"Hoogspring"_qs, u"2"_qs}, {u"Verspring"_qs, u"1"_qs},
                               {u"Driesprong"_qs, u"0"_qs}, {u"VS/DS"_qs, u"1"_qs}, {u"Spiesgooi"_qs, u"1"_qs},
                               {u"Diskusgooi"_qs, u"1"_qs}, {u"Hammergooi"_qs, u"1"_qs}, {u"Paalspring"_qs, u"1"_qs}});
    m_order1Label = new QLabel(u"6 tot 13 jariges"_qs);
    m_order0Label = new QLabel(u"14 tot 19 jariges"_qs);
    auto *tables = new QVBoxLayout;
    tables->addWidget(m_heatSizes);
    tables->addWidget(m_order1Label);
    tables->addWidget(m_order1);
    tables->addWidget(m_order0Label);
    tables->addWidget(m_order0);
    tables->addWidget(m_fieldPoints);
    const char *options[] = {"Kombineer stap", "Komb Hindernis", "Kombineer Gooie (Spies, Diskus en Hammer)",
                             "Veld net 3 pogings", "Slegs finale"};
    for (int i = 0; i < 5; ++i) {
        auto *c = new QCheckBox(QString::fromLatin1(options[i]));
        c->setObjectName(u"chkNProg"_qs + QString::number(i));
        c->setChecked(i != 3);
        m_genOptions.push_back(c);
        tables->addWidget(c);
    }
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(buttons);
    layout->addLayout(middle, 3);
    layout->addLayout(tables, 1);
    showTemplate();
}

void GeneratorTab::retranslate()
{
    ui::setCaptions(language(),
                    {
                        {m_genButtons[0], u"&Lees Items"},
                        {m_genButtons[1], u"S&kraap Item"},
                        {m_genButtons[2], u"Skep &Program"},
                        {m_genButtons[3], u"&Dra oor"},
                        {m_genButtons[4], u"&Begin skoon"},
                        {m_startLabel, u"Byeenkoms begin tyd"},
                        {m_trackLabel, u"Baan minute", u"Track minutes"},
                        {m_blockLabel, u"Veldblok (minute)", u"Field block (minutes)"},
                        {m_blocksLabel, u"Blokke", u"Blocks"},
                        {m_relayNote,
                         u"Aflosse word nie hier geskep nie: voeg hulle op die Saamstel-blad by met \"Nuwe Item\".",
                         u"Relays are not created here: add them on the Compile tab with \"New Event\"."},
                    });
    m_items->setAccessibleName(t(u"Items", u"Events"));
    m_template->setAccessibleName(t(u"Items per groep", u"Events per group"));
    m_heatSizes->setAccessibleName(t(u"Aantal per reeks", u"Number per heat"));
    m_order1->setAccessibleName(t(u"Orde vir 6 tot 13 jariges", u"Order for 6 to 13 year olds"));
    m_order0->setAccessibleName(t(u"Volgorde vir 14 tot 19 jariges", u"Order for 14 to 19 year olds"));
    m_fieldPoints->setAccessibleName(t(u"Veldpunte", u"Field points"));
}

HeatSizes GeneratorTab::heatSizes() const
{
    HeatSizes sizes{};
    for (int i = 0; i < 7; ++i)
        sizes[size_t(i)] = leadingInt(m_heatSizes->textMatrix(i + 1, 1));
    return sizes;
}

void GeneratorTab::showTemplate()
{
    AgeBand band = AgeBand::SixToNineteen;
    for (int i = 0; i < 4; ++i)
        if (m_bands[size_t(i)]->isChecked())
            band = static_cast<AgeBand>(i);
    m_template->clearRows();
    ui::fillRows(m_template, FillAgeTemplate(band),
                 [](const TemplateRow &row) -> QStringList { return {row.gender, QString::number(row.age), u"x"_qs, u"x"_qs}; });
    qobject_cast<QStackedWidget *>(m_template->property("stack").value<QObject *>())->setCurrentWidget(m_template);
}

void GeneratorTab::showItemList()
{
    m_items->setUpdatesEnabled(false);
    m_items->clearRows();
    ui::fillRows(m_items, m_itemList.items, [](const GeneratorItem &i) -> QStringList {
        const auto number = [&](double v) { return i.timed ? QString::number(v) : QString(); };
        return {i.gender, i.age, i.name, QString::number(i.entrants), number(i.minutes), i.time,
                i.order > 0 ? QString::number(i.order) : QString(), number(i.heats), QString::number(i.tnom),
                i.typeCode, i.kindText};
    });
    m_items->resizeColumnsToContents();
    m_items->setUpdatesEnabled(true);
    if (m_items->rows() > 1)
        m_items->setCurrentDataRow(1);
    m_trackMinutes->setText(QString::number(m_itemList.trackMinutes));
    m_fieldBlock->setText(QString::number(m_itemList.fieldBlock));
    m_blocks->setText(QString::number(m_itemList.blocks));
    qobject_cast<QStackedWidget *>(m_template->property("stack").value<QObject *>())->setCurrentWidget(m_items);
}

void GeneratorTab::CreateProgramme(int index)
{
    switch (index) {
    case 0: { // Lees Items
        std::vector<int> events;
        if (!guarded([&] { events = readEntryEvents(m_data.meeting()); }))
            return;
        m_itemList = ReadEntryItems(events, m_data.catalogue(), heatSizes());
        if (m_itemList.items.empty())
            showTemplate();
        else
            showItemList();
        return;
    }
    case 1: // Skraap Item
        DeleteItem(m_itemList, m_items->currentDataRow() - 1);
        showItemList();
        return;
    case 2: // Skep Program
        m_itemList.fieldBlock = leadingNumber(m_fieldBlock->text());
        m_itemList.blocks = leadingInt(m_blocks->text());
        ScheduleItems(m_itemList, m_startTime->text());
        showItemList();
        return;
    case 3: { // Dra oor
        int stored = 0, results = 0;
        if (!guarded([&] {
                stored = storedProgrammeCount(m_data.meeting());
                results = programmeResultCount(m_data.meeting());
            }))
            return;
        if (stored > 0) {
            QString question = t(u"Die huidige program van ", u"The current programme of ") + QString::number(stored)
                + t(u" items in AtlD40 word vervang.", u" events in AtlD40 will be replaced.");
            if (results > 0)
                question += t(u" Let wel: ", u" Note: ") + QString::number(results)
                    + t(u" items het reeds uitslae.", u" events already hold results.");
            if (!ui::askYesNo(this, language(), question + t(u" Gaan voort?", u" Continue?"), t(u"Dra oor", u"Transfer"),
                              false))
                return;
        }
        if (!guarded([&] { TransferToProgramme(m_data.meeting(), m_itemList); }))
            return;
        // The Compile tab shows what was carried over, not the former programme.
        m_transferred();
        ui::inform(this, language(), t(u"Huidige data is gestoor.", u"Current data was saved."),
                   t(u"Stoor voltooid.", u"Save completed."));
        return;
    }
    case 4: // Begin skoon
        showTemplate();
        return;
    default:
        return;
    }
}

} // namespace dovrin::programme
