#include "common/ui/columnfit.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace dovrin::ui {

namespace {

constexpr char KeyColumnsProperty[] = "dovrinKeyColumns";
constexpr char SampleRowProperty[] = "dovrinSampleRow";

// Rows measured at a fit; a longer list keeps the widths its first rows give, as the header's own
// fit to contents does.
constexpr int MeasuredRows = 1000;
// A change of at most this many cells widens the columns it touches without a full measure.
constexpr int SmallChange = 64;

int cellPadding(const QTableView *view)
{
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    return 2 * margin + 6;
}

// Measures cells of one view; what is the same for every cell is looked up once.
class CellMeasure {
public:
    explicit CellMeasure(const QTableView *view)
        : m_fm(view->font()), m_padding(cellPadding(view)),
          m_tick(view->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, view) + 6)
    { }

    /// The cell's width, or a smaller one when it cannot be wider than `atLeast`.
    int width(const QModelIndex &index, int atLeast = 0) const
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        int width = 0;
        if (!text.isEmpty()) {
            const QVariant font = index.data(Qt::FontRole);
            if (font.isValid()) {
                width = QFontMetrics(font.value<QFont>()).horizontalAdvance(text) + m_padding;
            } else if (qsizetype(m_fm.maxWidth()) * text.size() + m_padding > atLeast || !latin1(text)) {
                // Laying out the text is the cost of a long list: a text too short to pass the
                // widest so far is not laid out, and a text the list repeats is laid out once.
                // Other scripts may come from a wider fallback font.
                auto known = m_advance.constFind(text);
                if (known == m_advance.cend())
                    known = m_advance.insert(text, m_fm.horizontalAdvance(text));
                width = *known + m_padding;
            }
        }
        if (index.data(Qt::CheckStateRole).isValid())
            width += m_tick;
        return width;
    }

private:
    static bool latin1(const QString &text)
    {
        return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch.unicode() < 0x100; });
    }

    QFontMetrics m_fm;
    int m_padding;
    int m_tick;
    mutable QHash<QString, int> m_advance; ///< texts laid out in the view's font
};

int textWidth(const QTableView *view, const QModelIndex &index) { return CellMeasure(view).width(index); }

} // namespace

ColumnFit *ColumnFit::of(QTableView *view)
{
    if (auto *fit = view->findChild<ColumnFit *>(QString(), Qt::FindDirectChildrenOnly))
        return fit;
    return new ColumnFit(view);
}

ColumnFit::ColumnFit(QTableView *view) : QObject(view), m_view(view)
{
    QHeaderView *header = view->horizontalHeader();
    // The columns a form let stretch are the ones that take a wider view's room.
    for (int c = 0; c < header->count(); ++c)
        if (header->sectionResizeMode(c) == QHeaderView::Stretch)
            m_stretch << c;
    if (m_stretch.isEmpty() && header->stretchLastSection() && header->count() > 0)
        m_stretch << header->count() - 1;
    header->setStretchLastSection(false);
    header->setSectionResizeMode(QHeaderView::Interactive);
    view->setTextElideMode(Qt::ElideRight);
    view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    connect(header, &QHeaderView::sectionResized, this, [this](int col, int oldWidth, int) {
        // A width the user drags stays; widths set by code are fitted again.
        if (!m_spreading && (QApplication::mouseButtons() & Qt::LeftButton) && col < m_manual.size())
            m_manual[col] = true;
        // A column shown again after it was hidden.
        if (oldWidth == 0 && col < m_measured.size() && !m_measured[col])
            schedule();
    });
    watchModel();
    schedule();
}

void ColumnFit::watchModel()
{
    QAbstractItemModel *model = m_view->model();
    if (model == m_model)
        return;
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    m_natural.clear();
    if (!model)
        return;
    const auto all = [this] {
        m_natural.clear();
        schedule();
    };
    connect(model, &QAbstractItemModel::modelReset, this, all);
    connect(model, &QAbstractItemModel::layoutChanged, this, all);
    connect(model, &QAbstractItemModel::rowsInserted, this, all);
    connect(model, &QAbstractItemModel::rowsRemoved, this, all);
    connect(model, &QAbstractItemModel::columnsInserted, this, all);
    connect(model, &QAbstractItemModel::columnsRemoved, this, all);
    connect(model, &QAbstractItemModel::headerDataChanged, this, all);
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        const int cells = (to.row() - from.row() + 1) * (to.column() - from.column() + 1);
        if (m_natural.isEmpty() || cells > SmallChange || to.column() >= m_natural.size()) {
            m_natural.clear();
        } else {
            // A typed cell only widens its column: the others keep their measure.
            const CellMeasure cell(m_view);
            for (int r = from.row(); r <= to.row(); ++r)
                for (int c = from.column(); c <= to.column(); ++c)
                    m_natural[c] = std::max(m_natural[c], cell.width(m_model->index(r, c), m_natural[c]));
        }
        schedule();
    });
}

void ColumnFit::schedule()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        // A hidden view (a tab not shown) is fitted when it shows.
        if (m_view->isVisible())
            refit();
    });
}

void ColumnFit::refit()
{
    watchModel();
    bool unmeasured = false;
    for (int c = 0; c < m_measured.size(); ++c)
        unmeasured = unmeasured || (!m_measured[c] && !m_view->isColumnHidden(c));
    if (unmeasured || m_natural.isEmpty() || !m_model || m_natural.size() != m_model->columnCount())
        measure();
    spread();
}

void ColumnFit::measure()
{
    const int cols = m_model ? m_model->columnCount() : 0;
    const int rows = m_model ? std::min(m_model->rowCount(), MeasuredRows) : 0;
    QHeaderView *header = m_view->horizontalHeader();
    const QStringList sample = sampleRow(m_view);
    const QFontMetrics fm(m_view->font());
    const CellMeasure cell(m_view);
    const int small = fm.horizontalAdvance(u"000"_qs) + cellPadding(m_view);
    m_natural = QVector<int>(cols, 0);
    m_floor = QVector<int>(cols, 0);
    m_measured = QVector<bool>(cols, false);
    m_manual.resize(cols);
    for (int c = 0; c < cols; ++c) {
        // A hidden column is measured when it shows.
        if (m_view->isColumnHidden(c))
            continue;
        const int heading = header->isHidden() ? small : std::max(small, header->sectionSizeHint(c));
        int widest = heading;
        if (c < sample.size() && !sample[c].isEmpty())
            widest = std::max(widest, fm.horizontalAdvance(sample[c]) + cellPadding(m_view));
        for (int r = 0; r < rows; ++r)
            widest = std::max(widest, cell.width(m_model->index(r, c), widest));
        m_natural[c] = widest;
        m_floor[c] = heading;
        m_measured[c] = true;
    }
}

void ColumnFit::spread()
{
    const int room = m_view->viewport()->width();
    const int cols = int(m_natural.size());
    if (room <= 0 || cols == 0)
        return;
    QList<int> shown;
    int fixed = 0;
    for (int c = 0; c < cols; ++c) {
        if (m_view->isColumnHidden(c))
            continue;
        if (m_manual[c])
            fixed += m_view->columnWidth(c);
        else
            shown << c;
    }
    QVector<int> width(cols, 0);
    for (int c : shown)
        width[c] = m_natural[c];
    const auto total = [&] {
        int sum = fixed;
        for (int c : shown)
            sum += width[c];
        return sum;
    };
    const int free = room - fixed;
    if (total() > room) {
        // Narrows the widest of `cols` to one common width within `budget`, never below their headings.
        const auto narrow = [&](const QList<int> &cols, int budget) {
            int low = 0, high = 0;
            for (int c : cols)
                high = std::max(high, m_natural[c]);
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                int sum = 0;
                for (int c : cols)
                    sum += std::max(m_floor[c], std::min(m_natural[c], mid));
                if (sum <= budget)
                    low = mid;
                else
                    high = mid - 1;
            }
            for (int c : cols)
                width[c] = std::max(m_floor[c], std::min(m_natural[c], low));
        };
        // The key columns keep their room while the others can give way.
        const QList<int> keys = keyColumns(m_view);
        QList<int> key, other;
        for (int c : shown)
            (keys.contains(c) ? key : other) << c;
        if (key.isEmpty() || other.isEmpty()) {
            narrow(shown, free);
        } else {
            int keyNeeds = 0;
            for (int c : key)
                keyNeeds += m_natural[c];
            narrow(other, free - keyNeeds);
            int othersTake = 0;
            for (int c : other)
                othersTake += width[c];
            narrow(key, free - othersTake);
        }
    } else if (!shown.isEmpty()) {
        // The room left goes to the columns the form lets stretch, else to the widest.
        QList<int> takers;
        for (int c : m_stretch)
            if (shown.contains(c))
                takers << c;
        if (takers.isEmpty())
            takers << *std::max_element(shown.begin(), shown.end(),
                                        [&](int a, int b) { return m_natural[a] < m_natural[b]; });
        const int extra = room - total();
        for (int i = 0; i < takers.size(); ++i)
            width[takers[i]] += extra / int(takers.size()) + (i < extra % int(takers.size()) ? 1 : 0);
    }
    m_spreading = true;
    for (int c : shown)
        if (m_view->columnWidth(c) != width[c])
            m_view->setColumnWidth(c, width[c]);
    m_spreading = false;
    m_spreadWidth = room;
    if (m_view->horizontalScrollBar()->value() != 0 && total() <= room)
        m_view->horizontalScrollBar()->setValue(0);
}

bool ColumnFit::showWholeText(QEvent *event)
{
    auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = m_view->indexAt(help->pos());
    if (!index.isValid() || index.data(Qt::ToolTipRole).isValid())
        return false;
    const QString text = index.data(Qt::DisplayRole).toString();
    const QRect cell = m_view->visualRect(index);
    if (text.isEmpty() || textWidth(m_view, index) <= cell.width()) {
        QToolTip::hideText();
        return true;
    }
    // As rich text the tip wraps, so a long name stays on the screen.
    QToolTip::showText(help->globalPos(), u"<p>"_qs + text.toHtmlEscaped() + u"</p>"_qs, m_view->viewport(), cell);
    return true;
}

bool ColumnFit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport()) {
        if (event->type() == QEvent::Resize && m_view->viewport()->width() != m_spreadWidth && !m_natural.isEmpty())
            spread();
        else if (event->type() == QEvent::ToolTip)
            return showWholeText(event);
        return false;
    }
    switch (event->type()) {
    case QEvent::Show: refit(); break;
    case QEvent::FontChange:
    case QEvent::StyleChange:
        m_natural.clear();
        schedule();
        break;
    default: break;
    }
    return false;
}

void setKeyColumns(QTableView *view, const QList<int> &columns)
{
    QVariantList list;
    for (int c : columns)
        list << c;
    view->setProperty(KeyColumnsProperty, list);
}

QList<int> keyColumns(const QTableView *view)
{
    const QVariant stored = view->property(KeyColumnsProperty);
    QList<int> out;
    if (stored.isValid()) {
        for (const QVariant &c : stored.toList())
            out << c.toInt();
        return out;
    }
    const int cols = view->model() ? view->model()->columnCount() : 0;
    for (int c = 0; c < cols; ++c)
        out << c;
    return out;
}

void setSampleRow(QTableView *view, const QStringList &texts) { view->setProperty(SampleRowProperty, texts); }

QStringList sampleRow(const QTableView *view) { return view->property(SampleRowProperty).toStringList(); }

} // namespace dovrin::ui
