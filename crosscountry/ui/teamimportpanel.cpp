/*
 * Lets a team workbook be picked from folder lists, previews it and imports it into the open race.
 * A change of folder refills the lists through showFolder, a change of file runs readWorkbook, and
 * importTeam stores what that left in m_book. The import button is enabled exactly while m_book
 * holds a workbook, so code that changes one must change the other. clearPreview is the common way
 * back to the empty state, and hidePanel the common way out for both Cancel and a finished import.
 */
#include "crosscountry/ui/teamimportpanel.h"

#include "crosscountry/ui/genderlist.h"
#include "crosscountry/ui/raceform.h"

#include "common/db/error.h"
#include "common/ui/busycursor.h"
#include "common/ui/grid.h"
#include "common/ui/formkeys.h"
#include "common/ui/messages.h"
#include "common/ui/panelkeys.h"
#include "common/ui/workbooklists.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <algorithm>

namespace dovrin::crosscountry {

namespace {

// A read-only grid without row numbers. It starts with no rows, so callers set the row count
// before they fill cells.
QTableWidget *makeGrid(QWidget *parent, int columns)
{
    auto *g = new ui::PlainGrid(0, columns, parent);
    g->verticalHeader()->setVisible(false);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab moves on to the next control; arrows move between the cells.
    g->setTabKeyNavigation(false);
    return g;
}

// Twips become pixels at 15 to one, as on a 96 dpi screen: 1350 gives 90. The headings must
// already be in place, because each column is also measured against its own.
void fitWidths(QTableWidget *g, const QList<int> &twips)
{
    // The old widths, widened where this font's heading would not fit.
    for (int c = 0; c < twips.size(); ++c)
        g->setColumnWidth(c, std::max(twips[c] / 15, g->horizontalHeader()->sectionSizeHint(c)));
}

// Fills a row that must already exist; the table owns the new items and deletes those they
// replace.
void setRow(QTableWidget *g, int row, const QStringList &cells)
{
    for (int c = 0; c < cells.size(); ++c)
        g->setItem(row, c, new QTableWidgetItem(cells[c]));
}

} // namespace

TeamImportPanel::TeamImportPanel(std::shared_ptr<RaceState> state, Language language, QWidget *parent)
    : QGroupBox(parent), m_state(std::move(state)), m_lang(language), m_texts(language)
{
    setObjectName(u"fraInvoer"_qs);
    m_drives = new QComboBox(this);
    m_folders = new QListWidget(this);
    m_files = new QListWidget(this);
    m_data = makeGrid(this, 5);
    m_texts.headings(m_data,
                     {{u"Data Naam", u"Data Name"},
                      {u"Span", u"Team"},
                      {u"Afkort", u"Abr"},
                      {u"Manlik", u"Male"},
                      {u"Vroulik", u"Female"}});
    // One row only: the summary of the chosen file.
    m_data->setRowCount(1);
    // Exactly the heading, one row and the frame above and below, so the summary leaves the spare
    // height to the preview.
    m_data->setFixedHeight(m_data->horizontalHeader()->sizeHint().height() + m_data->rowHeight(0)
                           + 2 * m_data->frameWidth());
    m_preview = makeGrid(this, 5);
    m_texts.headings(
        m_preview,
        {{u"Nommer", u"Number"}, {u"Ges", u"Gen"}, {u"Oud", u"Age"}, {u"Naam", u"Name"}, {u"Van", u"Surname"}});
    m_texts.accessibleName(m_data, {u"Data vir die span", u"Data for the team"});
    m_texts.accessibleName(m_preview, {u"Atlete in die werkboek", u"Athletes in the workbook"});
    m_texts.accessibleName(m_drives, {u"Dryf", u"Drive"});
    m_texts.accessibleName(m_folders, {u"Lêergids", u"Folder"});
    m_texts.accessibleName(m_files, {u"Lêers", u"Files"});
    // Some headings differ in length between the languages, so the widths are worked out again for
    // each.
    m_texts.add([this](Language l) {
        fitWidths(m_data, {1350, 1470, 735, 585, l == Language::English ? 660 : 585});
        fitWidths(m_preview, {690, l == Language::English ? 390 : 405, 465, 1245, 1635});
    });
    // Stays hidden until a workbook with athletes has been read.
    m_preview->hide();
    m_import = m_texts.text(new QPushButton(this), {u"Invoe&r", u"I&mport"});
    m_import->setObjectName(u"cmdInvoer"_qs);
    // The tab's Invoer that opens the panel stands beside it.
    m_texts.accessibleName(m_import, {u"Invoer van die span", u"Import the team"});
    // Nothing can be imported before readWorkbook has filled m_book.
    m_import->setEnabled(false);
    auto *cancel = m_texts.text(new QPushButton(this), {u"K&anselleer", u"&Cancel"});
    cancel->setObjectName(u"cmdInKans"_qs);

    auto *l = new QGridLayout(this);
    l->addWidget(m_drives, 0, 0, 1, 2);
    l->addWidget(m_folders, 1, 0);
    l->addWidget(m_files, 1, 1);
    l->addWidget(m_data, 2, 0, 1, 2);
    l->addWidget(m_preview, 3, 0, 1, 2);
    l->addWidget(m_import, 4, 0);
    l->addWidget(cancel, 4, 1);
    l->setRowStretch(3, 1);

    // The folders are passed as functions so that each choice sees their values at that moment,
    // not those at construction.
    ui::followFolderChoices(
        this, m_drives, m_folders, [this] { return m_folder; }, [this] { return m_state->programFolder; },
        [this](const QString &folder) { showFolder(folder); });
    // The current file is read, whether it moved by mouse, keys or a screen reader; Enter reads it again.
    connect(m_files, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row is -1 when the list has no current file, for instance after it is emptied.
        if (row >= 0)
            readWorkbook(QDir(m_folder).filePath(m_files->item(row)->text()));
    });
    connect(m_files, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { readWorkbook(QDir(m_folder).filePath(item->text())); });
    connect(m_import, &QPushButton::clicked, this, &TeamImportPanel::importTeam);
    connect(cancel, &QPushButton::clicked, this, &TeamImportPanel::hidePanel);
    ui::holdKeys(this, {.cancel = cancel, .first = m_files});
    // Fills the three lists, so it comes after they are made and connected.
    showFolder(m_state->programFolder);
    hide();
}

void TeamImportPanel::showFolder(const QString &folder)
{
    // Keeps the folder that was really shown, which may not be the one asked for; the file names
    // in the list are joined to this path.
    m_folder = ui::showWorkbookFolder(folder, m_state->programFolder, m_drives, m_folders, m_files);
}

// raise() puts the panel above its sibling widgets, and the focus goes to the files so that the
// arrow keys can choose at once.
void TeamImportPanel::open()
{
    show();
    raise();
    m_files->setFocus();
}

// Leaves m_book alone: after Cancel a previewed workbook can still be imported when the panel is
// opened again.
void TeamImportPanel::hidePanel()
{
    hide();
    emit closed();
}

// Drops the workbook, empties the preview and writes a summary row that names the file but no
// team. m_noTeam records that this row holds translated words, which setLanguage must write again.
void TeamImportPanel::clearPreview(const QString &fileName)
{
    m_book.reset();
    m_import->setEnabled(false);
    m_preview->setRowCount(0);
    m_preview->hide();
    m_noTeam = true;
    const QString none = t(u"NVT", u"NA");
    setRow(m_data, 0, {fileName, t(u"Geen", u"None"), none, none, none});
}

void TeamImportPanel::setLanguage(Language language)
{
    m_lang = language;
    m_texts.apply(language);
    // The words for "none" are plain cells that m_texts does not know, so the row is rebuilt
    // around the file name it already shows. m_lang must be set by then.
    if (m_noTeam)
        clearPreview(m_data->item(0, 0) ? m_data->item(0, 0)->text() : QString());
    // Column 1 is the gender column of the preview.
    reshowGenders(m_preview, 1, language);
}

// Clears first, so that every early return leaves an empty preview and a disabled import button. A
// file that cannot be read brings a warning; one that reads well but holds no team just keeps the
// cleared summary.
void TeamImportPanel::readWorkbook(const QString &path)
{
    clearPreview(QFileInfo(path).fileName());
    QString error;
    sheets::Reader::Error code = sheets::Reader::Error::None;
    std::optional<TeamWorkbook> book;
    {
        // The block ends the busy cursor before a warning can appear.
        const ui::BusyCursor busy;
        book = readTeamWorkbook(path, &error, &code);
    }
    if (!book) {
        QString text = t(u"Die sigblad %1 kan nie as 'n spansigblad gelees word nie. Die voorskou is leeg gemaak.",
                         u"The workbook %1 cannot be read as a team workbook. The preview was cleared.")
                           .arg(QDir::toNativeSeparators(path));
        if (const QString why = ui::workbookProblem(code, m_lang); !why.isEmpty())
            text += u"\n\n"_qs + why;
        ui::warnWithDetails(this, m_lang, text, error);
        return;
    }
    if (!book->hasTeam)
        return;
    m_noTeam = false;
    setRow(m_data, 0,
           {QFileInfo(path).fileName(), book->naam, book->afkort, QString::number(book->males),
            QString::number(book->females)});
    // Painting is held back while the rows are filled, and must resume before the return for a
    // team without athletes below.
    m_preview->setUpdatesEnabled(false);
    m_preview->setRowCount(int(book->athletes.size()));
    for (int r = 0; r < book->athletes.size(); ++r) {
        const WorkbookAthlete &a = book->athletes[r];
        // Only the shown gender is translated; the workbook kept for the import holds the value as
        // read.
        setRow(m_preview, r, {a.nommer, shownGender(a.ges, m_lang), a.oud, a.naam, a.van});
    }
    m_preview->setUpdatesEnabled(true);
    // A team without athletes cannot be imported.
    if (book->athletes.isEmpty())
        return;
    m_preview->show();
    // Moved last, because the lines above still read from `book`.
    m_book = std::move(book);
    m_import->setEnabled(true);
}

// Stores m_book in the race file, after a question if that would replace athletes. A refusal or a
// database error returns false with the workbook and the button untouched, so the import can be
// tried again.
bool TeamImportPanel::importTeam()
{
    if (!m_book || !m_state->file)
        return false;
    TeamImport done;
    try {
        // A team imported before loses its athletes, with their times and groups: ask first.
        const StoredTeam stored = storedTeamFor(*m_state->file, m_book->afkort);
        // Words a count with or without the article: (1, false) gives "1 athlete" and (12, true)
        // gives "the 12 athletes".
        const auto athletes = [this](int n, bool the) {
            if (n == 1)
                return the ? t(u"die 1 atleet", u"the 1 athlete") : t(u"1 atleet", u"1 athlete");
            return (the ? t(u"die %1 atlete", u"the %1 athletes") : t(u"%1 atlete", u"%1 athletes")).arg(n);
        };
        // A team already on file but without athletes loses none, so it is imported without a
        // question.
        if (stored.found && stored.athletes > 0
            && !ui::askYesNo(
                this, m_lang,
                t(u"Die span \"%1\" het reeds %2. Die span se atlete word met hul tye en groepe "
                  u"verwyder en deur %3 van die werkboek vervang. Gaan voort?",
                  u"The team \"%1\" already has %2. The team's athletes are removed with their times "
                  u"and groups and replaced by %3 of the workbook. Continue?")
                    .arg(stored.naam, athletes(stored.athletes, false), athletes(int(m_book->athletes.size()), true)),
                t(u"Span invoer", u"Team import"), false))
            return false;
        done = importTeamAthletes(*m_state->file, *m_book);
    } catch (const db::Error &e) {
        ui::showError(this, m_lang, e);
        return false;
    }
    // Built before m_book is reset, as the message below still needs the names.
    const QString team = m_book->naam + u" ("_qs + m_book->afkort + u')';
    m_book.reset();
    m_import->setEnabled(false);
    hidePanel();
    // Listeners hear of the import before the message is shown.
    emit imported(done.team);
    const QString file = QDir::toNativeSeparators(m_state->file->database().path());
    // Markers are replaced by name because the singular text has no %2: chained arg() calls fill
    // the lowest marker left, so the count would land in %3, the place of the file.
    ui::inform(this, m_lang,
               (done.athletes == 1
                    ? t(u"1 atleet van %1 is ingevoer in %3.", u"1 athlete of %1 was imported into %3.")
                    : t(u"%2 atlete van %1 is ingevoer in %3.", u"%2 athletes of %1 were imported into %3."))
                   .replace(u"%1"_qs, team)
                   .replace(u"%2"_qs, QString::number(done.athletes))
                   .replace(u"%3"_qs, file),
               t(u"Span invoer", u"Team import"));
    return true;
}

} // namespace dovrin::crosscountry
