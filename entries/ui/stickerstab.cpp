/*
 * Shows one team's athletes beside the sticker layout and turns the marked rows into a sheet of
 * stickers. showTeam reads the athletes and fills the grid, keying each row by the athlete's
 * rowId, and the marks are later read back from the grid itself. printStickers reads the athletes
 * afresh, keeps the marked rows that still exist and passes their lines, with the panel's layout,
 * to the preview. The team grid and the preview are supplied from outside after construction.
 */
#include "entries/ui/stickerstab.h"

#include "common/core/numbers.h"
#include "entries/ui/documentedit.h"
#include "entries/domain/meetdata.h"
#include "entries/domain/teams.h"
#include "common/ui/bilingualform.h"
#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/conflictquestion.h"
#include "common/ui/grid.h"
#include "common/ui/gridmarks.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/stickerlayoutpanel.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace dovrin::entries {

namespace {

// This order is also that of the headings in retranslate and of the row texts in showTeam, so the
// three must change together. An empty Mark cell means unmarked, which is the test printStickers
// makes. Position holds the zero-based place in m_listed, so grid row 1 holds 0.
enum AthleteColumn { AthleteName = 0, GenderAge = 1, Mark = 2, Number = 3, Position = 4 };
constexpr int kValue = 2; // the layout grid's value column

} // namespace

StickersTab::StickersTab(MeetData &data, std::function<Language()> language, QWidget *parent)
    : QWidget(parent), FormContext(data, std::move(language))
{
    m_teamPlace = new QWidget(this);
    auto *teamLayout = new QVBoxLayout(m_teamPlace);
    teamLayout->setContentsMargins(0, 0, 0, 0);

    m_athletes = ui::newStickerAthleteGrid(this, [this](int row) { toggleStickerMark(row); });

    m_layout = new ui::StickerLayoutPanel(m_language, this);

    m_withId = ui::named<QCheckBox>(u"chkID"_qs, this);
    m_withTimes = ui::named<QCheckBox>(u"chkTyd"_qs, this);
    // Fills the five button members through their addresses, so it has to run before the layouts,
    // the save shortcut and retranslate use those pointers.
    ui::addCommands(this, this,
                    {{&m_save, u"cmdPsave", [this] { saveStickerLayout(); }},
                     {&m_mark, u"cmdPMerk", [this] { markAllStickerAthletes(); }},
                     {&m_print, u"cmdPDruk", [this] { printStickers(); }},
                     {&m_edit, u"cmdWord", [this] { openStickerDocument(); }},
                     {&m_test, u"cmdPToets", [this] { printStickerTestPage(); }}});
    m_progress = ui::named<QProgressBar>(u"pbarPlak"_qs, this);
    // Stays hidden until printStickers has read its data; both the database error path and the
    // normal end of that method hide it again.
    m_progress->hide();

    auto *athletesColumn = new QVBoxLayout;
    athletesColumn->addWidget(m_athletes, 1);
    athletesColumn->addWidget(m_mark);
    athletesColumn->addWidget(m_withId);
    athletesColumn->addWidget(m_withTimes);
    athletesColumn->addWidget(m_print);
    athletesColumn->addWidget(m_edit);
    athletesColumn->addWidget(m_progress);
    m_layout->addButton(m_save);
    m_layout->addButton(m_test);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_teamPlace, 3);
    layout->addLayout(athletesColumn, 3);
    layout->addWidget(m_layout, 3);
    ui::BilingualForm::addSaveShortcut(this, m_save);
    retranslate();
}

// Adding the grid to the layout makes it a child of m_teamPlace. This must come before the tab
// order is set, because Qt links only widgets that share a window.
void StickersTab::setTeamGrid(ui::Grid *grid)
{
    m_teams = grid;
    m_teamPlace->layout()->addWidget(grid);
    // Tab goes down each column in turn, as the page is laid out.
    QWidget *previous = grid;
    // Each pass links the previous widget to the next, so the list is the whole walk from the team
    // grid to m_test. A new control needs its place in it.
    for (QWidget *next : std::initializer_list<QWidget *>{m_athletes, m_mark, m_withId, m_withTimes, m_print, m_edit,
                                                          m_layout->grid(), m_save, m_test}) {
        setTabOrder(previous, next);
        previous = next;
    }
}

void StickersTab::retranslate()
{
    const Language l = m_language();
    m_athletes->setHeadings(
        {t(u"Atleet", u"Athlete"), t(u"G - O", u"G - A"), QString(), t(u"Atleet", u"Athlete"), u"Abs"_qs});
    m_athletes->setAccessibleName(t(u"Atlete vir plakkers", u"Athletes for stickers"));
    // Of the cells, only the gender and age text is built from the language, so names, marks and
    // row keys are left alone. Row r shows m_listed[r - 1], and the second bound keeps that index
    // inside the list: two athletes use rows 1 and 2 for entries 0 and 1. When the constructor
    // calls this the list is still empty and nothing is rewritten.
    for (int r = 1; r < m_athletes->rows() && r <= int(m_listed.size()); ++r)
        m_athletes->setTextMatrix(r, GenderAge, stickerGenderAge(m_listed[size_t(r - 1)], l));
    static constexpr ui::StickerLayoutPanel::Captions captions{{
        {u"Aantal/lyn", u"Number/line", u"", u""},
        {u"Spasie links", u"Space left", u"(cm)", u"(cm)"},
        {u"Wydte", u"Width", u"(cm)", u"(cm)"},
        {u"Spasie regs", u"Space right", u"(cm)", u"(cm)"},
        {u"Spasie bokant", u"Space above", u"(cm)", u"(cm)"},
        {u"Hoogte", u"Height", u"lyne", u"lines"},
        {u"Lyne tussen rye", u"Between rows", u"lyne", u"lines"},
        {u"Aantal/Bladsy", u"Number/Page", u"", u""},
        {u"Font grootte", u"Font Size", u"8-12", u"8-12"},
    }};
    m_layout->retranslate(captions, t(u" Plakker uitleg ", u" Sticker Structure "),
                          t(u"Plakker uitleg", u"Sticker structure"));
    ui::setCaptions(l,
                    {{m_withId, u"I&D Nommer", u"&ID Nommer"},
                     {m_withTimes, u"Voeg item tye &by", u"&Add event times", u"Voeg tyd op die program by",
                      u"Add the program time to the event"},
                     {m_save, u"&Stoor Uitleg", u"&Save Structure", u"Stoor die plakker instellings",
                      u"Save the settings for future use"},
                     {m_print, u"&Vertoon Plakkers", u"&Display Stickers", u"Vertoon die drukstuk van die plakkers",
                      u"Display stickers for the marked athletes"},
                     {m_edit, u"&Redigeer Data", u"&Edit Data", u"Maak die verslag oop met u Woordverwerker",
                      u"Edit the displayed stickers"},
                     {m_test, u"&Toets Uitleg", u"&Test Structure", u"Toets die plakker instellings ",
                      u"Test the settings above"}});
    // Set apart from the captions above because it depends on m_marking as well as the language:
    // it names what the next press will do.
    m_mark->setText(m_marking ? t(u"Ver&wyder Merke", u"&Unmark all") : t(u"&Merk Atlete", u"&Mark Athletes"));
    m_mark->setToolTip(t(u"Merk atlete", u"Mark/Unmark athletes"));
}

ui::Grid *StickersTab::layoutGrid() const { return m_layout->grid(); }

meet::LayoutTexts StickersTab::layoutTexts() const { return m_layout->texts(); }

void StickersTab::load() { m_layout->load(m_data.stickerLayoutFile()); }

void StickersTab::drawStickerPreview() { m_layout->layoutStickerGrid(); }

bool StickersTab::layoutDirty() const { return m_layout->dirty(); }

void StickersTab::discardLayoutEdits() { m_layout->discardEdits(); }

bool StickersTab::saveStickerLayout()
{
    // The status callback is optional; without one the save goes ahead and only the message is
    // dropped.
    const auto tell = [this](const BiText &done) {
        if (m_showStatus)
            m_showStatus(done);
    };
    db::Database *file = m_data.stickerLayoutFile();
    if (!file) {
        tell({u"Kvd10.mdb kon nie oopgemaak word nie: die plakker uitleg is nie gestoor nie."_qs,
              u"Kvd10.mdb could not be opened: the sticker structure was not saved."_qs});
        return false;
    }
    // A save that the panel turns down returns false without a status text from here, unlike a
    // layout file that cannot be opened.
    if (!m_layout->save(file))
        return false;
    const QString name = QFileInfo(file->path()).fileName();
    tell(
        {u"Die plakker uitleg is in %1 gestoor."_qs.arg(name), u"The sticker structure was saved in %1."_qs.arg(name)});
    return true;
}

// The list is emptied first, so that with no meeting, or after a failed read, the grid shrinks to
// its heading row instead of showing the former team's athletes under the new team number.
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
    // Row 0 is the heading, so 12 athletes need 13 rows and athlete i goes in row i + 1.
    m_athletes->setRows(1 + int(m_listed.size()));
    for (size_t i = 0; i < m_listed.size(); ++i) {
        const Athlete &a = m_listed[i];
        m_athletes->setRowTexts(int(i) + 1,
                                {a.Naam + u' ' + a.Van, stickerGenderAge(a, m_language()), QString(),
                                 QString::number(a.number()), QString::number(i)});
        // The key identifies the stored record and not the position, which lets printStickers find
        // the same athlete after records were added or removed.
        m_athletes->setRowKey(int(i) + 1, a.rowId);
    }
    // The rows were just written with empty marks and m_marking is false, so the caption has to
    // offer marking again.
    m_mark->setText(t(u"&Merk Atlete", u"&Mark Athletes"));
}

void StickersTab::markAllStickerAthletes()
{
    if (m_athletes->rows() < 2)
        return;
    // The flag flips on each press and does not follow marks set by hand. With two of five rows
    // marked by hand on a fresh team, the first press marks all five and the second clears all
    // five.
    m_marking = !m_marking;
    ui::setMarks(m_athletes, Mark, [this](int) { return m_marking; });
    retranslate();
}

void StickersTab::toggleStickerMark(int row) { ui::toggleMark(m_athletes, row, Mark); }

void StickersTab::printStickers()
{
    // A grid of one row has only its heading. Without athletes, a preview or a meeting the method
    // ends silently, but with athletes and no marks it goes on with an empty sticker list.
    if (m_athletes->rows() < 2 || !m_preview || !m_data.hasMeeting())
        return;
    const Language l = m_language();
    const meet::LabelLayout layout = m_layout->layout();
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
        const std::vector<Athlete> now = readStickerAthletes(m_data.meeting(), m_team);
        // With three athletes the grid has four rows and the range is 0 to 3, matching r from 1 to
        // 3. Unmarked rows advance the bar too.
        m_progress->setRange(0, m_athletes->rows() - 1);
        m_progress->show();
        for (int r = 1; r < m_athletes->rows(); ++r) {
            m_progress->setValue(r);
            if (m_athletes->textMatrix(r, Mark).isEmpty())
                continue;
            // Looks the row up by key in the fresh list, so edited details reach the sticker, and
            // an athlete deleted since the grid was filled is skipped even if marked.
            const auto a = std::find_if(now.begin(), now.end(),
                                        [&](const Athlete &s) { return s.rowId == m_athletes->rowKey(r); });
            if (a != now.end())
                stickers.push_back(
                    stickerLines(*a, teamLine, data, m_data, m_withId->isChecked(), m_withTimes->isChecked(), l));
        }
    } catch (const db::Error &e) {
        m_progress->hide();
        ui::showError(this, l, e);
        return;
    }
    // Reached only when the reads succeeded, so a database error never leaves a partly built sheet
    // in the preview. The path given here is the one openStickerDocument opens.
    meet::printStickers(m_preview->printControl(), stickers, layout, stickerDocumentPath(m_data.folderPaths()));
    m_progress->hide();
    m_preview->showPreview();
}

void StickersTab::openStickerDocument()
{
    editSavedDocument(this, m_language(), m_data.folderPaths(), stickerDocumentPath(m_data.folderPaths()),
                      t(u"U Woordverwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel.",
                        u"Please set the path to your word/spreadsheet processor."));
}

void StickersTab::printStickerTestPage()
{
    if (!m_preview)
        return;
    // The namespace is needed because the member of the same name hides the free function. Only a
    // preview is required: no meeting, athletes or marks are consulted.
    entries::printStickerTestPage(m_preview->printControl(), m_layout->layout(), m_language());
    m_preview->showPreview();
}

} // namespace dovrin::entries
