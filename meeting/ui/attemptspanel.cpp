/*
 * Lets an official type a field athlete's attempts into a grid that mirrors the FieldAttempts
 * object. Loading settles unsaved typing first, then reads the chosen entry row and refills the
 * grid. From there each typed cell goes through itemChanged into cellTyped(), which writes it to
 * its attempt, and an accepted one marks the panel dirty. Saving, cancelling or closing clears
 * that mark and hides the panel. The m_filling flag is shared by these paths and keeps the code's
 * own cell changes from counting as typing.
 */
#include "meeting/ui/attemptspanel.h"

#include "meeting/ui/controls.h"

#include "common/ui/boldtext.h"
#include "common/ui/captions.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/unsavedwork.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTimer>

namespace dovrin::meeting {

namespace {
// The editor keeps a typed mark and remark within what the table holds.
class WidthDelegate : public QStyledItemDelegate {
public:
    WidthDelegate(int width, QObject *parent) : QStyledItemDelegate(parent), m_width(width) { }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
        // Only a line edit has a maximum length; another kind of editor, or none, is returned as
        // the base class made it.
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setMaxLength(m_width);
        return w;
    }

private:
    int m_width;
};

// A wind cell takes the keys of a number only, as the number grids do; what reads as no wind reading
// (a mark such as 6.20) is refused once the cell is left.
class WindDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            // The pattern has to admit unfinished text such as "-" or "1,", because a number grows
            // key by key; typeWind() judges the whole text later. The validator belongs to the
            // editor and goes with it.
            edit->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"^\\s*[+-]?\\d*([.,]\\d*)?\\s*$"_qs), edit));
            edit->setMaxLength(8);
        }
        return w;
    }
};
} // namespace

AttemptsPanel::AttemptsPanel(CaptureSession &session, QWidget *parent)
    : QGroupBox(parent), m_session(session), m_attempts(session)
{
    setObjectName(u"fraDet"_qs);
    auto *l = new QGridLayout(this);
    m_athlete = new QLabel(this);
    m_athlete->setObjectName(u"lblAtl"_qs);
    ui::setBold({m_athlete});
    l->addWidget(m_athlete, 0, 0, 1, 2);
    m_grid = new ui::Grid(this);
    m_grid->setObjectName(u"flxDet"_qs);
    m_grid->setCols(kAttemptColumns);
    // Hidden columns are still filled by show(), so each row carries the keys of its attempt.
    for (int c : {attemptEvent, attemptLevel, attemptAthlete})
        m_grid->setColHidden(c, true);
    for (int c : {attemptMark, attemptWind, attemptRemark})
        m_grid->setColumnEditable(c, true);
    // A view does not own its delegates, so the grid is made their parent to have them deleted
    // with it.
    m_grid->setItemDelegateForColumn(attemptMark, new WidthDelegate(kAttemptMarkWidth, m_grid));
    m_grid->setItemDelegateForColumn(attemptRemark, new WidthDelegate(kAttemptRemarkWidth, m_grid));
    m_grid->setItemDelegateForColumn(attemptWind, new WindDelegate(m_grid));
    m_grid->verticalHeader()->hide();
    m_grid->setMinimumHeight(m_grid->fontMetrics().height() * 10);
    l->addWidget(m_grid, 1, 0, 1, 2);
    auto *buttons = new QVBoxLayout;
    const auto button = [this, buttons](const char *name) {
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        buttons->addWidget(b);
        return b;
    };
    m_save = button("cmdDStoor");
    m_print = button("cmdDVertoon");
    m_all = new QRadioButton(this);
    m_all->setObjectName(u"optDet0"_qs);
    m_single = new QRadioButton(this);
    m_single->setObjectName(u"optDet1"_qs);
    m_all->setChecked(true);
    buttons->addWidget(m_all);
    buttons->addWidget(m_single);
    m_cancel = button("cmdDKans");
    buttons->addStretch();
    l->addLayout(buttons, 1, 2);
    // The panel stays out of sight until load() has something to show.
    QGroupBox::hide();

    // itemChanged also fires when code sets a text, hence the m_filling test. A refused cell
    // leaves m_dirty as it was, so earlier typing still counts as unsaved.
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling)
            return;
        if (cellTyped(item->row(), item->column(), item->text()))
            m_dirty = true;
    });
    connect(m_save, &QPushButton::clicked, this, &AttemptsPanel::save);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        m_attempts.cancel();
        m_dirty = false;
        QGroupBox::hide();
    });
    connect(m_print, &QPushButton::clicked, this, [this] { emit printRequested(printAll()); });
}

bool AttemptsPanel::printAll() const { return m_all->isChecked(); }

void AttemptsPanel::retranslate(Language l)
{
    m_language = l;
    m_grid->setHeadings(
        l == Language::English
            ? QStringList{u"Round"_qs, u"Performance"_qs, u"Wind"_qs, u"Remark"_qs, u"Tab"_qs, u"Vlak"_qs, u"ANom"_qs}
            : QStringList{u"Poging"_qs, u"Prestasie"_qs, u"Wind"_qs, u"Opm"_qs, u"Tab"_qs, u"Vlak"_qs, u"ANom"_qs});
    m_grid->setAccessibleName(dovrin::tr(l, u"Pogings", u"Attempts"));
    ui::setCaptions(l,
                    {
                        {m_save, u"Stoo&r", u"Sa&ve", u"Stoor die data", u"Save detail results"},
                        {m_print, u"V&ertoon", u"Displa&y", u"Vertoon vir druk", u"Display for printing"},
                        {m_all, u"Alle", u"All"},
                        {m_single, u"Enkel", u"Single"},
                        {m_cancel, u"K&anselleer", u"Ca&ncel", u"Sluit hierdie inligting", u"Cancel without saving"},
                    });
}

// Redefines the name of QWidget::show(): it refills the grid from m_attempts and lets
// m_attempts.shown decide whether the panel appears.
void AttemptsPanel::show()
{
    m_filling = true;
    m_athlete->setText(m_attempts.athleteShown);
    {
        // The blocker silences the grid for the refill only. Setting the current cell afterwards
        // does send signals, so m_filling stays true until that is done.
        const QSignalBlocker block(m_grid);
        int number = 0;
        ui::fillRows(m_grid, m_attempts.attempts, [&number](const Attempt &a) {
            return QStringList{QString::number(++number),
                               a.mark,
                               a.windText,
                               a.remark,
                               QString::number(a.item),
                               QString::number(a.level),
                               QString::number(a.athlete)};
        });
    }
    // Every athlete's attempts are typed from the first mark on, wherever the last athlete's typing stopped.
    if (m_attempts.shown) {
        m_grid->setCurrentDataRow(1, attemptMark);
        m_grid->scrollToTop();
    }
    m_filling = false;
    m_dirty = false;
    // Calls setVisible() because show() would be this method again.
    setVisible(m_attempts.shown);
    if (m_attempts.shown)
        raise();
}

bool AttemptsPanel::cellTyped(int row, int column, const QString &text)
{
    if (row < 0 || row >= kAttemptCount)
        return false;
    Attempt &a = m_attempts.attempts[size_t(row)];
    switch (column) {
    case attemptMark: a.mark = text; break;
    case attemptWind:
        // A refused reading leaves a.windText alone, and the cell gets that text back. Writing it
        // fires itemChanged again, so m_filling is raised around it; otherwise the restored text
        // would run through here as if typed.
        if (!a.typeWind(text)) {
            m_filling = true;
            m_grid->setTextMatrix(row + 1, attemptWind, a.windText);
            m_filling = false;
            // The reading is typed again where it was refused, not in the next attempt's cell.
            QTimer::singleShot(0, m_grid, [grid = m_grid, row] { grid->setCurrentDataRow(row + 1, attemptWind); });
            emit windRefused(row + 1, text.trimmed());
            return false;
        }
        break;
    case attemptRemark: a.remark = text; break;
    default: return false;
    }
    return true;
}

bool AttemptsPanel::settle()
{
    // isDirty() is also false for a hidden panel, so attempts that are out of sight raise no
    // question.
    if (!isDirty())
        return true;
    // Save lets the caller go on only when the write succeeded. Don't Save clears the mark but
    // leaves the typed values in m_attempts.
    switch (ui::askToSave(this, m_language, m_attempts.athleteShown)) {
    case ui::SaveChoice::Save: return save();
    case ui::SaveChoice::DontSave: m_dirty = false; return true;
    case ui::SaveChoice::Cancel: return false;
    }
    return false;
}

bool AttemptsPanel::load(int entryRow)
{
    if (!m_attempts.isFieldItem())
        return true;
    if (!settle())
        return false;
    // A failed read is reported but still returns true: false is kept for an official who chose to
    // stay, and MeetingForm moves its row back on it.
    if (const auto error = m_attempts.loadAttempts(entryRow))
        ui::showError(this, m_language, *error);
    show();
    return true;
}

bool AttemptsPanel::save()
{
    const WriteResult r = m_attempts.saveAttempts();
    // On failure the panel stays open and dirty, so the typing is still there for another try.
    if (r.error) {
        ui::showError(this, m_language, *r.error);
        return false;
    }
    m_dirty = false;
    QGroupBox::hide();
    return true;
}

// Drops typed attempts without asking; a caller that wants the question calls settle() before
// this.
void AttemptsPanel::closePanel()
{
    m_attempts.cancel();
    m_dirty = false;
    QGroupBox::hide();
}

} // namespace dovrin::meeting
