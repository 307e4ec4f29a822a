#include "stickerstab.h"

#include "core/numbers.h"
#include "documentedit.h"
#include "entries/domain/meetdata.h"
#include "entries/domain/teams.h"
#include "ui/bilingualform.h"
#include "ui/conflictquestion.h"
#include "ui/grid.h"
#include "ui/messages.h"
#include "ui/preview/frmpp.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dovrin::entries {

/// The schematic of six stickers on the layout's own scale.
class StickerLayoutPreview : public QWidget {
public:
    explicit StickerLayoutPreview(QWidget *parent) : QWidget(parent)
    {
        setMinimumSize(273, 190);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }
    void setBoxes(const std::array<PreviewBox, 6> &boxes)
    {
        m_boxes = boxes;
        update();
    }
    const std::array<PreviewBox, 6> &boxes() const { return m_boxes; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.scale(width() / 4095.0, height() / 2850.0);
        p.setPen(QPen(Qt::darkGreen, 15));
        p.setBrush(QColor(0, 170, 0));
        for (const PreviewBox &b : m_boxes)
            if (b.visible)
                p.drawRect(b.geometry);
    }

private:
    std::array<PreviewBox, 6> m_boxes{};
};

namespace {

enum AthleteColumn { AthleteName = 0, GenderAge = 1, Mark = 2, Number = 3, Position = 4 };
constexpr int kValue = 2; // the layout grid's value column

} // namespace

StickersTab::StickersTab(MeetData &data, std::function<Language()> language, QWidget *parent)
    : QWidget(parent), m_data(data), m_language(std::move(language))
{
    m_teamPlace = new QWidget(this);
    auto *teamLayout = new QVBoxLayout(m_teamPlace);
    teamLayout->setContentsMargins(0, 0, 0, 0);

    m_athletes = new ui::Grid(this);
    m_athletes->setObjectName(u"flxAplk"_qs);
    m_athletes->setCols(5);
    m_athletes->setColHidden(Number, true);
    m_athletes->setColHidden(Position, true);
    m_athletes->setColWidth(GenderAge, 60);
    m_athletes->setColWidth(Mark, 24);
    m_athletes->horizontalHeader()->setSectionResizeMode(AthleteName, QHeaderView::Stretch);
    m_athletes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_athletes->setTabKeyNavigation(false);
    m_athletes->setSpaceTicks(true);
    connect(m_athletes, &QTableWidget::cellClicked, this, [this](int row, int) { ToggleStickerMark(row + 1); });
    connect(m_athletes, &ui::Grid::tickRequested, this, [this](int row, int) { ToggleStickerMark(row); });

    m_layout = new ui::Grid(this);
    m_layout->setObjectName(u"flxPlak"_qs);
    m_layout->setCols(3);
    m_layout->setRows(1 + meet::LayoutRowCount);
    for (int c : {0, 1})
        m_layout->setColumnEditable(c, false);
    m_layout->setColumnEditable(kValue, true);
    m_layout->setColWidth(1, 50);
    m_layout->setColWidth(kValue, 60);
    m_layout->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_layout->setTabKeyNavigation(false);
    m_layout->setMinimumWidth(260);
    // A typed value takes effect in the schematic when its cell is left.
    connect(m_layout, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int) {
        if (previousRow >= 0)
            DrawStickerPreview();
    });

    m_previewBox = new QGroupBox(this);
    m_previewBox->setObjectName(u"FraPlUitleg"_qs);
    m_schematic = new StickerLayoutPreview(m_previewBox);
    m_schematic->setObjectName(u"picS"_qs);
    auto *previewLayout = new QVBoxLayout(m_previewBox);
    previewLayout->addWidget(m_schematic);

    m_withId = new QCheckBox(this);
    m_withId->setObjectName(u"chkID"_qs);
    m_withTimes = new QCheckBox(this);
    m_withTimes->setObjectName(u"chkTyd"_qs);
    auto button = [this](const QString &name) {
        auto *b = new QPushButton(this);
        b->setObjectName(name);
        return b;
    };
    m_save = button(u"cmdPsave"_qs);
    m_mark = button(u"cmdPMerk"_qs);
    m_print = button(u"cmdPDruk"_qs);
    m_edit = button(u"cmdWord"_qs);
    m_test = button(u"cmdPToets"_qs);
    connect(m_save, &QPushButton::clicked, this, [this] { SaveStickerLayout(); });
    connect(m_mark, &QPushButton::clicked, this, [this] { MarkAllStickerAthletes(); });
    connect(m_print, &QPushButton::clicked, this, [this] { PrintStickers(); });
    connect(m_edit, &QPushButton::clicked, this, [this] { OpenStickerDocument(); });
    connect(m_test, &QPushButton::clicked, this, [this] { PrintStickerTestPage(); });
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"pbarPlak"_qs);
    m_progress->hide();

    auto *athletesColumn = new QVBoxLayout;
    athletesColumn->addWidget(m_athletes, 1);
    athletesColumn->addWidget(m_mark);
    athletesColumn->addWidget(m_withId);
    athletesColumn->addWidget(m_withTimes);
    athletesColumn->addWidget(m_print);
    athletesColumn->addWidget(m_edit);
    athletesColumn->addWidget(m_progress);
    auto *layoutColumn = new QVBoxLayout;
    layoutColumn->addWidget(m_layout, 1);
    auto *layoutButtons = new QHBoxLayout;
    layoutButtons->addWidget(m_save);
    layoutButtons->addWidget(m_test);
    layoutColumn->addLayout(layoutButtons);
    layoutColumn->addWidget(m_previewBox);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_teamPlace, 3);
    layout->addLayout(athletesColumn, 3);
    layout->addLayout(layoutColumn, 3);
    ui::BilingualForm::addSaveShortcut(this, m_save);
    retranslate();
}

void StickersTab::setTeamGrid(ui::Grid *grid)
{
    m_teams = grid;
    m_teamPlace->layout()->addWidget(grid);
}

void StickersTab::retranslate()
{
    const Language l = m_language();
    m_athletes->setHeadings({t(u"Atleet", u"Athlete"), t(u"G - O", u"G - A"), QString(), t(u"Atleet", u"Athlete"),
                             u"Abs"_qs});
    m_athletes->setAccessibleName(t(u"Atlete vir plakkers", u"Athletes for stickers"));
    for (int r = 1; r < m_athletes->rows() && r <= int(m_listed.size()); ++r)
        m_athletes->setTextMatrix(r, GenderAge, stickerGenderAge(m_listed[size_t(r - 1)], l));
    m_layout->setHeadings({t(u"Uitleg", u"Layout"), QString(), t(u"Waarde", u"Value")});
    m_layout->setAccessibleName(t(u"Plakker uitleg", u"Sticker structure"));
    const char16_t *captions[meet::LayoutRowCount][4] = {
        {u"Aantal/lyn", u"Number/line", u"", u""},
        {u"Spasie links", u"Space left", u"(cm)", u"(cm)"},
        {u"Wydte", u"Width", u"(cm)", u"(cm)"},
        {u"Spasie regs", u"Space right", u"(cm)", u"(cm)"},
        {u"Spasie bokant", u"Space above", u"(cm)", u"(cm)"},
        {u"Hoogte", u"Height", u"lyne", u"lines"},
        {u"Lyne tussen rye", u"Between rows", u"lyne", u"lines"},
        {u"Aantal/Bladsy", u"Number/Page", u"", u""},
        {u"Font grootte", u"Font Size", u"8-12", u"8-12"},
    };
    for (int r = 0; r < meet::LayoutRowCount; ++r) {
        m_layout->setTextMatrix(r + 1, 0, QString::fromUtf16(captions[r][l == Language::Afrikaans ? 0 : 1]));
        m_layout->setTextMatrix(r + 1, 1, QString::fromUtf16(captions[r][l == Language::Afrikaans ? 2 : 3]));
    }
    m_previewBox->setTitle(t(u" Plakker uitleg ", u" Sticker Structure "));
    m_withId->setText(t(u"I&D Nommer", u"&ID Nommer"));
    m_withTimes->setText(t(u"Voeg item tye &by", u"&Add event times"));
    m_withTimes->setToolTip(t(u"Voeg tyd op die program by", u"Add the program time to the event"));
    m_save->setText(t(u"&Stoor Uitleg", u"&Save Structure"));
    m_save->setToolTip(t(u"Stoor die plakker instellings", u"Save the settings for future use"));
    m_mark->setText(m_marking ? t(u"Ver&wyder Merke", u"&Unmark all") : t(u"&Merk Atlete", u"&Mark Athletes"));
    m_mark->setToolTip(t(u"Merk atlete", u"Mark/Unmark athletes"));
    m_print->setText(t(u"&Vertoon Plakkers", u"&Display Stickers"));
    m_print->setToolTip(t(u"Vertoon die drukstuk van die plakkers", u"Display stickers for the marked athletes"));
    m_edit->setText(t(u"&Redigeer Data", u"&Edit Data"));
    m_edit->setToolTip(t(u"Maak die verslag oop met u Woordverwerker", u"Edit the dilsplayed stickers"));
    m_test->setText(t(u"&Toets Uitleg", u"&Test Structure"));
    m_test->setToolTip(t(u"Toets die plakker instellings ", u"Test the settings above"));
}

meet::LayoutTexts StickersTab::layoutTexts() const
{
    meet::LayoutTexts texts;
    for (int r = 0; r < meet::LayoutRowCount; ++r)
        texts[size_t(r)] = m_layout->textMatrix(r + 1, kValue);
    return texts;
}

void StickersTab::setLayoutTexts(const meet::LayoutTexts &texts)
{
    for (int r = 0; r < meet::LayoutRowCount; ++r)
        if (m_layout->textMatrix(r + 1, kValue) != texts[size_t(r)])
            m_layout->setTextMatrix(r + 1, kValue, texts[size_t(r)]);
}

void StickersTab::load()
{
    db::Database *kvd10 = m_data.stickerLayoutFile();
    if (kvd10) {
        try {
            m_stored = meet::readLabelLayout(*kvd10);
        } catch (const db::Error &e) {
            ui::showError(this, m_language(), e);
        }
    }
    setLayoutTexts(m_stored.texts);
    DrawStickerPreview();
}

void StickersTab::DrawStickerPreview()
{
    const meet::LayoutTexts corrected = meet::correctLayout(layoutTexts());
    setLayoutTexts(corrected);
    m_schematic->setBoxes(stickerPreviewBoxes(meet::layoutValues(corrected)));
}

bool StickersTab::layoutDirty() const
{
    if (!m_data.stickerLayoutFile())
        return false;
    return meet::layoutValues(meet::correctLayout(layoutTexts())).v !=
           meet::layoutValues(meet::correctLayout(m_stored.texts)).v;
}

void StickersTab::discardLayoutEdits()
{
    setLayoutTexts(m_stored.texts);
    DrawStickerPreview();
}

bool StickersTab::SaveStickerLayout()
{
    const Language l = m_language();
    db::Database *kvd10 = m_data.stickerLayoutFile();
    if (!kvd10)
        return false;
    // The corrections hold for what is stored too: a value out of range never reaches the file.
    DrawStickerPreview();
    const meet::LabelLayout layout = meet::layoutValues(layoutTexts());
    try {
        if (m_stored.rowId == 0) {
            meet::addLabelLayout(*kvd10, layout);
            m_stored = meet::readLabelLayout(*kvd10);
        }
        if (!ui::saveRowAsking(this, l, *kvd10, u"Measure"_qs, m_stored.rowId, m_stored.loaded,
                               meet::layoutFields(layout)))
            return false;
        m_stored = meet::readLabelLayout(*kvd10);
        return true;
    } catch (const db::Error &e) {
        ui::showError(this, l, e);
        return false;
    }
}

void StickersTab::showTeam(int team)
{
    m_team = team;
    m_listed.clear();
    m_marking = false;
    if (m_data.hasMeeting()) {
        try {
            m_listed = readStickerAthletes(m_data.meeting(), team);
        } catch (const db::Error &e) {
            ui::showError(this, m_language(), e);
        }
    }
    ui::Grid::Batch batch(m_athletes);
    m_athletes->setRows(1 + int(m_listed.size()));
    for (size_t i = 0; i < m_listed.size(); ++i) {
        const StickerAthlete &a = m_listed[i];
        m_athletes->setRowTexts(int(i) + 1, {a.Naam + u' ' + a.Van, stickerGenderAge(a, m_language()), QString(),
                                             QString::number(a.number), QString::number(i)});
        m_athletes->setRowKey(int(i) + 1, a.rowId);
    }
    m_mark->setText(t(u"&Merk Atlete", u"&Mark Athletes"));
}

void StickersTab::MarkAllStickerAthletes()
{
    if (m_athletes->rows() < 2)
        return;
    m_marking = !m_marking;
    ui::Grid::Batch batch(m_athletes);
    for (int r = 1; r < m_athletes->rows(); ++r)
        m_athletes->setTextMatrix(r, Mark, m_marking ? u"x"_qs : QString());
    retranslate();
}

void StickersTab::ToggleStickerMark(int row)
{
    if (row < 1 || row >= m_athletes->rows())
        return;
    m_athletes->setTextMatrix(row, Mark, m_athletes->textMatrix(row, Mark).isEmpty() ? u"x"_qs : QString());
}

void StickersTab::PrintStickers()
{
    if (m_athletes->rows() < 2 || !m_preview || !m_data.hasMeeting())
        return;
    const Language l = m_language();
    DrawStickerPreview();
    const meet::LabelLayout layout = meet::layoutValues(layoutTexts());
    std::vector<QStringList> stickers;
    try {
        const StickerData data = readStickerData(m_data.meeting());
        QString teamLine; // blank when the team is gone
        for (const Team &team : loadTeams(m_data.meeting()))
            if (team.Nommer == m_team) {
                teamLine = team.Naam + u" ("_qs + team.Afkort + u')';
                break;
            }
        // The athletes as stored now, by the rows that the grid lists.
        const std::vector<StickerAthlete> now = readStickerAthletes(m_data.meeting(), m_team);
        m_progress->setRange(0, m_athletes->rows() - 1);
        m_progress->show();
        for (int r = 1; r < m_athletes->rows(); ++r) {
            m_progress->setValue(r);
            if (m_athletes->textMatrix(r, Mark).isEmpty())
                continue;
            const auto a = std::find_if(now.begin(), now.end(),
                                        [&](const StickerAthlete &s) { return s.rowId == m_athletes->rowKey(r); });
            if (a != now.end())
                stickers.push_back(stickerLines(*a, teamLine, data, m_data, m_withId->isChecked(),
                                                m_withTimes->isChecked(), l));
        }
    } catch (const db::Error &e) {
        m_progress->hide();
        ui::showError(this, l, e);
        return;
    }
    entries::PrintStickers(m_preview->printControl(), stickers, layout, stickerDocumentPath(m_data.folderPaths()));
    m_progress->hide();
    m_preview->showPreview();
}

void StickersTab::OpenStickerDocument()
{
    editSavedDocument(this, m_language(), m_data.folderPaths(), stickerDocumentPath(m_data.folderPaths()),
                      t(u"U Woordverwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel.",
                        u"Please set the path to your word/spreadsheet processor."));
}

void StickersTab::PrintStickerTestPage()
{
    if (!m_preview)
        return;
    DrawStickerPreview();
    entries::PrintStickerTestPage(m_preview->printControl(), meet::layoutValues(layoutTexts()), m_language());
    m_preview->showPreview();
}

} // namespace dovrin::entries
