/*
 * Lets the user type a sticker's measurements into a grid and draws the result beside it. Every
 * typed value takes one path: the grid's texts are corrected, written back and turned into the
 * boxes of the sketch. `m_correcting` marks writes made by the panel itself, so they do not start
 * that path again. `m_stored` is the layout as last read from the database; unsaved edits are
 * judged against it, discarding returns to it, and saving renews it.
 */
#include "common/ui/stickerlayoutpanel.h"

#include "common/db/schema/names.h"
#include "common/ui/conflictquestion.h"
#include "common/ui/grid.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"

#include "common/db/error.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace dovrin::ui {

StickerSketch::StickerSketch(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(273, 190);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

void StickerSketch::setBoxes(const std::array<meet::PreviewBox, 6> &boxes)
{
    m_boxes = boxes;
    update();
}

void StickerSketch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The boxes are drawn in a space of 4095 by 2850 that is stretched to the widget. At the
    // minimum size of 273 by 190 both factors are 1/15, so the pen of 15 comes out one pixel wide.
    p.scale(width() / 4095.0, height() / 2850.0);
    p.setPen(QPen(Qt::darkGreen, 15));
    p.setBrush(QColor(0, 170, 0));
    for (const meet::PreviewBox &b : m_boxes)
        if (b.visible)
            p.drawRect(b.geometry);
}

// Number and Position are hidden but remain columns of each row, so code can keep values there.
// The click handler holds its own copy of `toggle`, and Tab leaves the grid instead of moving
// through its cells.
Grid *newStickerAthleteGrid(QWidget *parent, const std::function<void(int row)> &toggle)
{
    enum { Name = 0, GenderAge = 1, Mark = 2, Number = 3, Position = 4 };
    auto *g = named<Grid>(u"stickerAthletes"_qs, parent);
    g->setCols(5);
    g->setColHidden(Number, true);
    g->setColHidden(Position, true);
    g->setColWidth(GenderAge, 60);
    g->setColWidth(Mark, 24);
    g->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setTabKeyNavigation(false);
    tickOnClick(g, [toggle](int row, int) { toggle(row); });
    return g;
}

namespace {
// The grid's columns: what a row sets, its unit and the value typed.
constexpr int kCaption = 0;
constexpr int kUnit = 1;
constexpr int kValue = 2;
} // namespace

StickerLayoutPanel::StickerLayoutPanel(std::function<Language()> language, QWidget *parent)
    : QWidget(parent), m_language(std::move(language))
{
    m_grid = named<Grid>(u"stickerLayout"_qs, this);
    m_grid->setCols(3);
    m_grid->setRows(1 + meet::LayoutRowCount);
    for (int c : {0, 1})
        m_grid->setColumnEditable(c, false);
    m_grid->setColumnEditable(kValue, true);
    m_grid->setColWidth(kUnit, 50);
    m_grid->setColWidth(kValue, 60);
    m_grid->horizontalHeader()->setSectionResizeMode(kCaption, QHeaderView::Stretch);
    m_grid->setTabKeyNavigation(false);
    m_grid->setMinimumWidth(260);
    // A typed value takes effect when it is committed, and at the latest when its cell is left.
    connect(m_grid, &QTableWidget::cellChanged, this, [this](int, int col) {
        // Writing a cell from code raises cellChanged too. Without the flag, the first cell that
        // setTexts writes would start another correction while the rows below still hold their old
        // texts.
        if (col == kValue && !m_correcting)
            layoutStickerGrid();
    });
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int) {
        // The previous row is -1 when no cell was current before, so there is no value to take
        // over.
        if (previousRow >= 0)
            layoutStickerGrid();
    });

    m_frame = named<QGroupBox>(u"FraPlUitleg"_qs, this);
    m_sketch = named<StickerSketch>(u"picS"_qs, m_frame);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_sketch);

    m_buttons = new QHBoxLayout;
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_grid, 1);
    column->addLayout(m_buttons);
    column->addWidget(m_frame);
}

void StickerLayoutPanel::retranslate(const Captions &rows, const QString &frameTitle, const QString &accessibleName)
{
    const bool af = m_language() == Language::Afrikaans;
    // The earlier state is put back at the end, not simply false, so a call made inside another
    // guarded step does not lift that step's guard.
    const bool was = m_correcting;
    m_correcting = true;
    m_grid->setHeadings({af ? u"Uitleg"_qs : u"Layout"_qs, QString(), af ? u"Waarde"_qs : u"Value"_qs});
    m_grid->setAccessibleName(accessibleName);
    for (int r = 0; r < meet::LayoutRowCount; ++r) {
        const RowCaption &c = rows[size_t(r)];
        // Row 0 of the grid is its heading, so layout row r stands in grid row r + 1, here and
        // wherever the values are read or written.
        m_grid->setTextMatrix(r + 1, kCaption, QString::fromUtf16(af ? c.af : c.en));
        m_grid->setTextMatrix(r + 1, kUnit, QString::fromUtf16(af ? c.unitAf : c.unitEn));
    }
    m_correcting = was;
    m_frame->setTitle(frameTitle);
}

void StickerLayoutPanel::addButton(QPushButton *button) { m_buttons->addWidget(button); }

meet::LayoutTexts StickerLayoutPanel::texts() const
{
    meet::LayoutTexts texts;
    for (int r = 0; r < meet::LayoutRowCount; ++r)
        texts[size_t(r)] = m_grid->textMatrix(r + 1, kValue);
    return texts;
}

void StickerLayoutPanel::setTexts(const meet::LayoutTexts &texts)
{
    const bool was = m_correcting;
    m_correcting = true;
    for (int r = 0; r < meet::LayoutRowCount; ++r)
        if (m_grid->textMatrix(r + 1, kValue) != texts[size_t(r)])
            m_grid->setTextMatrix(r + 1, kValue, texts[size_t(r)]);
    m_correcting = was;
}

// Without a database, or when reading fails, the panel shows the texts of an empty layout and
// counts as not loaded, so dirty() reports no edits. The sketch is redrawn in each case.
void StickerLayoutPanel::load(db::Database *kvd10)
{
    m_loaded = kvd10 != nullptr;
    m_stored = {};
    if (kvd10) {
        try {
            m_stored = meet::readLabelLayout(*kvd10);
        } catch (const db::Error &e) {
            m_loaded = false;
            showError(this, m_language(), e);
        }
    }
    setTexts(m_stored.texts);
    layoutStickerGrid();
}

void StickerLayoutPanel::layoutStickerGrid()
{
    const meet::LayoutTexts corrected = meet::correctLayout(texts());
    setTexts(corrected);
    m_sketch->setBoxes(meet::stickerPreviewBoxes(meet::layoutValues(corrected)));
}

// Corrects the grid before reading it, so the values returned are the ones the user sees, even if
// a cell was not yet taken over.
meet::LabelLayout StickerLayoutPanel::layout()
{
    layoutStickerGrid();
    return meet::layoutValues(texts());
}

// Both sides are corrected and compared as values, not as texts: a stored value that the
// correction itself changes does not count as an edit by the user.
bool StickerLayoutPanel::dirty() const
{
    if (!m_loaded)
        return false;
    return meet::layoutValues(meet::correctLayout(texts())).v
        != meet::layoutValues(meet::correctLayout(m_stored.texts)).v;
}

void StickerLayoutPanel::discardEdits()
{
    setTexts(m_stored.texts);
    layoutStickerGrid();
}

bool StickerLayoutPanel::save(db::Database *kvd10)
{
    const Language l = m_language();
    if (!kvd10)
        return false;
    // The corrections hold for what is stored too: a value out of range never reaches the file.
    const meet::LabelLayout values = layout();
    try {
        // A row id of 0 means no row has been read yet. One is added and read back, because the
        // save below needs its id and its loaded fields.
        if (m_stored.rowId == 0) {
            meet::addLabelLayout(*kvd10, values);
            m_stored = meet::readLabelLayout(*kvd10);
        }
        // When this returns false, `m_stored` is not renewed, so the typed values still count
        // against the layout read before.
        if (!saveRowAsking(this, l, *kvd10, db::table::Measure, m_stored.rowId, m_stored.loaded,
                           meet::layoutFields(values)))
            return false;
        // Read again after the save, so that the next save and dirty() start from what the
        // database now holds.
        m_stored = meet::readLabelLayout(*kvd10);
        m_loaded = true;
        return true;
    } catch (const db::Error &e) {
        showError(this, l, e);
        return false;
    }
}

} // namespace dovrin::ui
