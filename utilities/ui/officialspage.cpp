/*
 * Edits the list of officials in one grid per tab and saves, reloads, clears or prints it. Rows
 * read from a table are split over the tabs by fill(), and gridRows() gathers them again for
 * saving. Reload reads the stored table, while Clear reads the template table into the grids and
 * leaves the stored one alone until Save. Two pieces of state tie this together: m_filling, raised
 * while code writes to cells, and m_unsaved, which records whether the grids hold changes that are
 * not stored.
 */
#include "utilities/ui/officialspage.h"

#include "common/db/schema/names.h"
#include "common/ui/columnfit.h"
#include "common/ui/formkeys.h"
#include "common/ui/guardedwrite.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"
#include "utilities/domain/utilitydata.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QShortcut>
#include <QVBoxLayout>

namespace dovrin::utilities {

namespace {
// The columns of each page's grid hold the stored Pos, Posisie and Naam, under each page's own headings.
enum OfficialColumn { ColPos, ColPosisie, ColNaam, OfficialColumns };
} // namespace

OfficialsPage::OfficialsPage(const UtilityData &data, std::function<Language()> language,
                             std::function<ui::PreviewForm *()> preview, QWidget *parent)
    : QWidget(parent), m_data(data), m_language(std::move(language)), m_preview(std::move(preview))
{
    m_unsaved = new ui::UnsavedWork(this, m_language);
    // This takes the same path as the Save button, and its result tells whether the rows were
    // really written.
    m_unsaved->setSave([this] { return saveOfficials(); });
    auto *layout = new QVBoxLayout(this);
    m_tabs = ui::named<QTabWidget>(u"tabBeam"_qs, this);
    QFont narrow(u"Arial Narrow"_qs);
    for (int k = 0; k < kOfficialPages; ++k) {
        auto *g = new ui::Grid;
        g->setObjectName(u"flxBeam_"_qs + QString::number(k));
        g->setCols(OfficialColumns);
        const int widths[] = {1755, 1665, 1815};
        for (int c = 0; c < OfficialColumns; ++c) {
            g->setColumnEditable(c, true);
            // Integer division drops the fraction: the three widths become 156, 148 and 161.
            g->setColWidth(c, widths[c] * 128 / 1440);
        }
        g->setFont(narrow);
        // Sized for names and remarks even while the blank template's cells are empty.
        ui::setSampleRow(g, {u"Hoofbeampte"_qs, u"Verantwoordelikheid"_qs, u"Mnr. J. van der Merwe"_qs});
        connect(g, &QTableWidget::itemChanged, this, [this, g](QTableWidgetItem *item) {
            // Cells written by code also emit itemChanged. While the counter is above zero such
            // changes neither get cut here nor mark the page as unsaved.
            if (m_filling)
                return;
            // The file holds what a cell shows: longer texts are cut where they are typed.
            if (item->text().size() > kOfficialTextWidth) {
                // setText() emits itemChanged again from inside this handler; the raised counter
                // makes that nested call return at once. A counter, unlike a flag, stays correct
                // when such sections nest.
                ++m_filling;
                item->setText(item->text().left(kOfficialTextWidth));
                --m_filling;
            }
            Q_UNUSED(g);
            m_unsaved->setDirty();
        });
        m_grids[size_t(k)] = g;
        // The tab is added without a caption, and the buttons below are made without text too:
        // retranslate() supplies both and has to be called after construction. Tabs are added in
        // grid order, so a tab's index is also its index in m_grids.
        m_tabs->addTab(g, QString());
    }
    layout->addWidget(m_tabs, 1);
    auto *buttons = new QHBoxLayout;
    // Buttons appear from left to right in the order of these calls.
    const auto button = [&](const char *name, auto slot) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    m_print = button("cmdBDruk", [this] { printOfficials(); });
    m_clear = button("cmdBSkoon", [this] { loadOfficialsTemplate(); });
    m_reload = button("cmdBHerlees", [this] { reloadOfficialsSaying(); });
    m_new = button("cmdBNuut", [this] { newRow(); });
    m_delete = button("cmdBSkraap", [this] { deleteRow(); });
    m_save = button("cmdBStoor", [this] { saveOfficials(); });
    buttons->addStretch();
    layout->addLayout(buttons);
    m_status = ui::named<QLabel>(u"lblBStatus"_qs, this);
    m_status->setWordWrap(true);
    ui::makeStatusLine(m_status);
    layout->addWidget(m_status);
    // Ctrl+S saves the page that holds the focus (the history page has its own).
    auto *save = new QShortcut(QKeySequence::Save, this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(save, &QShortcut::activated, this, [this] {
        // Moving the focus first takes it out of the grid. An open Qt cell editor commits its text
        // when it loses focus, so the click saves what was just typed as well.
        m_save->setFocus(Qt::ShortcutFocusReason);
        m_save->click();
    });
}

void OfficialsPage::retranslate()
{
    const Language l = language();
    // Indexed by page number, so it needs an entry for each of the kOfficialPages pages.
    const char16_t *captions[4][2] = {
        {u"Bestuur", u"Management"}, {u"Ondersteun", u"Support"}, {u"Beheer", u"Control"}, {u"Byeenkoms", u"Meeting"}};
    for (int k = 0; k < kOfficialPages; ++k) {
        m_tabs->setTabText(k, dovrin::tr(l, captions[k][0], captions[k][1]));
        // The first page uses the same three stored columns differently: Posisie is headed as the
        // name and Naam as the remarks. Only the headings differ; reading and saving treat the
        // pages alike.
        if (k == 0)
            m_grids[0]->setHeadings({dovrin::tr(l, u"Tipe", u"Type"), dovrin::tr(l, u"Naam", u"Name"),
                                     dovrin::tr(l, u"Opmerking", u"Remarks")});
        else
            m_grids[size_t(k)]->setHeadings({dovrin::tr(l, u"Tipe", u"Type"),
                                             dovrin::tr(l, u"Verantwoordelikheid", u"Responsibility"),
                                             dovrin::tr(l, u"Naam", u"Name")});
        m_grids[size_t(k)]->setAccessibleName(dovrin::tr(l, captions[k][0], captions[k][1]));
    }
    m_print->setText(dovrin::tr(l, u"&Vertoon", u"&Display"));
    m_clear->setText(dovrin::tr(l, u"S&koon", u"&Clear"));
    m_reload->setText(dovrin::tr(l, u"&Herlees", u"&Reload"));
    m_new->setText(dovrin::tr(l, u"N&uut", u"&New"));
    m_delete->setText(dovrin::tr(l, u"Sk&raap", u"De&lete"));
    m_save->setText(dovrin::tr(l, u"&Stoor", u"&Save"));
}

// Replaces the rows of each grid without touching the unsaved mark, which is left to the caller: a
// reload clears it and the template sets it. Texts are cut to the same width as typed ones.
void OfficialsPage::fill(const std::vector<OfficialRow> &rows)
{
    const OfficialPages pages = officialPages(rows);
    ++m_filling;
    for (int k = 0; k < kOfficialPages; ++k) {
        ui::Grid *g = m_grids[size_t(k)];
        ui::Grid::Batch batch(g);
        g->clearRows();
        for (const OfficialRow &r : pages[size_t(k)])
            g->addRow(
                {r.Pos.left(kOfficialTextWidth), r.Posisie.left(kOfficialTextWidth), r.Naam.left(kOfficialTextWidth)});
    }
    --m_filling;
}

void OfficialsPage::activate() { reloadOfficials(); }

bool OfficialsPage::fillFrom(const QString &table)
{
    if (!m_data.isOpen())
        return false;
    try {
        // The table is read completely before fill() clears a grid, so a failed read leaves the
        // shown rows as they were.
        fill(readOfficials(m_data.officials(), table));
        return true;
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
        return false;
    }
}

// An ampersand in a tab caption marks a shortcut key, so it is dropped before messages quote the
// name.
QString OfficialsPage::pageName() const { return m_tabs->tabText(m_tabs->currentIndex()).remove(u'&'); }

void OfficialsPage::tell(const QString &text) { ui::showStatus(m_status, text, ui::Announce::Again); }

// rows() counts the header as well, so each grid gives one less. Grids reporting 5, 3 and 1 add 4
// + 2 + 0 = 6.
static int officialRows(const std::array<ui::Grid *, kOfficialPages> &grids)
{
    int n = 0;
    for (const ui::Grid *g : grids)
        n += g->rows() - 1;
    return n;
}

void OfficialsPage::reloadOfficials()
{
    // The mark is cleared only after a successful fill; when the read fails, the edits are still
    // in the grids and still count as unsaved.
    if (fillFrom(db::table::AtlD80))
        m_unsaved->clear();
}

void OfficialsPage::reloadOfficialsSaying()
{
    if (!fillFrom(db::table::AtlD80))
        return;
    m_unsaved->clear();
    tell(dovrin::tr(language(), u"Die gestoorde lys (%1 rye) uit %2 wys weer.",
                    u"The stored list (%1 rows) from %2 is shown again.")
             .arg(QString::number(officialRows(m_grids)), QDir::toNativeSeparators(m_data.officials().path())));
}

void OfficialsPage::loadOfficialsTemplate()
{
    // Typed names are asked about first: the template would replace them.
    if (m_unsaved->isDirty() && !m_unsaved->resolve()) {
        tell(dovrin::tr(language(), u"Skoon is gekanselleer: die lys bly soos dit is.",
                        u"Clear was cancelled: the list stays as it is."));
        return;
    }
    // The template replaces the list only in the grids: the stored list changes with Stoor.
    if (fillFrom(db::table::AtlD81)) {
        // fill() suppresses the change handler, so the mark is set by hand: the grids now differ
        // from the stored list.
        m_unsaved->setDirty();
        tell(dovrin::tr(language(), u"Die leë lys (%1 rye) wys nou; Stoor vervang die gestoorde lys daarmee.",
                        u"The blank list (%1 rows) is shown; Save replaces the stored list with it.")
                 .arg(QString::number(officialRows(m_grids))));
    }
}

// Runs an edit on the current data row of the visible tab. Data rows count from 1, so a lower
// number means that no row is chosen; the edit is then skipped and the status line says so. The
// unsaved mark is set here because edits may run with m_filling raised, or remove a row without
// changing a cell.
void OfficialsPage::editAtCurrentRow(const std::function<void(ui::Grid *, int)> &edit)
{
    ui::Grid *g = m_grids[size_t(m_tabs->currentIndex())];
    const int row = g->currentDataRow();
    if (row < 1) {
        tell(dovrin::tr(language(), u"Kies eers 'n ry op \"%1\": niks is verander nie.",
                        u"Choose a row on \"%1\" first: nothing was changed.")
                 .arg(pageName()));
        return;
    }
    edit(g, row);
    m_unsaved->setDirty();
}

void OfficialsPage::newRow()
{
    editAtCurrentRow([this](ui::Grid *g, int row) {
        ++m_filling;
        // insertRow() takes an index from 0 and the text matrix counts data rows from 1. With data
        // row 2 current, inserting at index 2 makes the new row data row 3, which is the row + 1
        // emptied below.
        g->insertRow(row); // below the current row (rows count from 1 past the header)
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(row + 1, c, QString());
        --m_filling;
        // The row that was current stays current, so another press of New inserts directly below
        // it again.
        g->setCurrentDataRow(row);
        tell(dovrin::tr(language(), u"'n Leë ry is onder ry %1 op \"%2\" ingevoeg.",
                        u"An empty row was inserted below row %1 on \"%2\".")
                 .arg(QString::number(row), pageName()));
    });
}

void OfficialsPage::deleteRow()
{
    // A count of 1 is the header alone. This is tested first, so that an empty list gets its own
    // message instead of a request to choose a row.
    if (m_grids[size_t(m_tabs->currentIndex())]->rows() <= 1) {
        tell(dovrin::tr(language(), u"Die lys op \"%1\" is leeg: daar is niks om te skraap nie.",
                        u"The list on \"%1\" is empty: there is nothing to delete.")
                 .arg(pageName()));
        return;
    }
    editAtCurrentRow([this](ui::Grid *g, int row) {
        // Taken before the removal, because the message quotes it afterwards.
        const QString what = g->textMatrix(row, ColPos);
        g->removeRowAt(row);
        // The arguments go into one arg() call, which replaces the markers in a single pass; a
        // typed text containing "%3" is therefore shown literally. Chained calls would substitute
        // into it.
        tell(dovrin::tr(language(), u"Ry %1 (\"%2\") op \"%3\" is geskrap; Stoor hou die lys so.",
                        u"Row %1 (\"%2\") on \"%3\" was deleted; Save keeps the list so.")
                 .arg(QString::number(row), what, pageName()));
    });
}

// The reverse of fill(): starts at 1 to skip the header, keeps the order on screen and stamps each
// row with its page index, by which the rows can be split again. Rows left empty are included.
OfficialPages OfficialsPage::gridRows() const
{
    OfficialPages pages;
    for (int k = 0; k < kOfficialPages; ++k) {
        const ui::Grid *g = m_grids[size_t(k)];
        for (int r = 1; r < g->rows(); ++r)
            pages[size_t(k)].push_back(
                {g->textMatrix(r, ColPos), g->textMatrix(r, ColPosisie), g->textMatrix(r, ColNaam), k});
    }
    return pages;
}

bool OfficialsPage::saveOfficials()
{
    if (!m_data.isOpen())
        return false;
    // The rows are collected inside the guarded call. The namespace must be written out, since the
    // member of the same name would otherwise hide the free function.
    if (!ui::guardedWrite(this, language(), [this] { utilities::saveOfficials(m_data.officials(), gridRows()); }))
        return false;
    // Reached only after a successful write; a failed one leaves the page marked as unsaved.
    m_unsaved->clear();
    tell(dovrin::tr(language(), u"Die lys van %1 rye is gestoor in %2.", u"The list of %1 rows was saved in %2.")
             .arg(QString::number(officialRows(m_grids)), QDir::toNativeSeparators(m_data.officials().path())));
    return true;
}

void OfficialsPage::printOfficials()
{
    // The form is asked for at each print, and a null one ends the call quietly.
    ui::PreviewForm *preview = m_preview();
    if (!preview || !m_data.isOpen())
        return;
    try {
        // The stored list is printed, not the grids: edits not saved stay in the grids.
        utilities::printOfficials(preview->printControl(), readOfficials(m_data.officials(), db::table::AtlD80),
                                  m_data.dataFolder(), m_data.programFolder(), language());
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
        return;
    }
    // Shown last, so a database error while reading or building the pages gives a message instead
    // of a preview.
    preview->showPreview();
}

} // namespace dovrin::utilities
