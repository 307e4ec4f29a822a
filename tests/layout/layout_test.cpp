// Every program's main form, each of its tabs and the windows it owns, opened on the screen the
// run was given (a laptop's 1366x728 or a desktop's 1920x1080): the window fits the screen, no
// control lies outside it, no button lies over another beside it, each grid shows its key columns
// without a sideways scroll, and a very long text in a grid leaves the window as wide as it was.

#include "tests/layout/programforms.h"

#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"
#include "common/ui/bilingualform.h"
#include "common/ui/columnfit.h"
#include "common/ui/windowfit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <utility>
#include <vector>

using namespace dovrin;
using test::eachTab;
using test::settle;

namespace {

// Run straight from the build folder (outside CTest, which names a screen for each run), the test
// takes the laptop's screen itself.
const bool laptopScreenUnlessNamed = [] {
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (named.isEmpty() || named == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" LAYOUT_SCREENS_DIR "/screen-1366x728.json");
    return true;
}();

QRect room() { return QGuiApplication::primaryScreen()->availableGeometry(); }

QString screenName() { return QStringLiteral("%1x%2").arg(room().width()).arg(room().height()); }

/// Inside an item view or a scroll area the contents scroll: they may lie beyond the window.
bool scrolls(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p->parentWidget()); area && area->viewport() == p)
            return true;
    return false;
}

/// Fills an empty grid with its sample row, as a load would give it rows.
void addSampleRow(QTableView *view)
{
    QAbstractItemModel *model = view->model();
    const QStringList sample = ui::sampleRow(view);
    if (!model || model->rowCount() > 0 || sample.isEmpty() || !model->insertRows(0, 1))
        return;
    for (int c = 0; c < sample.size() && c < model->columnCount(); ++c)
        model->setData(model->index(0, c), sample[c]);
}

QStringList columnProblems(QTableView *view, const QString &where)
{
    QStringList out;
    view->horizontalScrollBar()->setValue(0);
    const int viewport = view->viewport()->width();
    for (int c : ui::keyColumns(view)) {
        if (view->isColumnHidden(c) || !view->model() || c >= view->model()->columnCount())
            continue;
        const int x = view->columnViewportPosition(c);
        const QString heading = view->model()->headerData(c, Qt::Horizontal).toString();
        if (x < 0 || x + view->columnWidth(c) > viewport)
            out << QStringLiteral("%1: column %2 \"%3\" lies outside the grid's view (%4+%5 > %6)")
                       .arg(where)
                       .arg(c)
                       .arg(heading)
                       .arg(x)
                       .arg(view->columnWidth(c))
                       .arg(viewport);
        else if (!view->horizontalHeader()->isHidden()
                 && view->columnWidth(c) < view->horizontalHeader()->sectionSizeHint(c))
            out << QStringLiteral("%1: heading \"%2\" is cut").arg(where, heading);
    }
    return out;
}

QList<QTableView *> shownGrids(QWidget *window)
{
    QList<QTableView *> out;
    for (QTableView *v : window->findChildren<QTableView *>())
        if (v->isVisibleTo(window) && v->viewport()->width() > 0)
            out << v;
    return out;
}

/// The chain of controls that holds the window's minimum size up, for the message.
QString whatHoldsUp(QWidget *window, bool wide)
{
    QStringList chain;
    const auto extent = [wide](QWidget *w) {
        const QSize least = w->minimumSizeHint().expandedTo(w->minimumSize());
        return wide ? least.width() : least.height();
    };
    for (QWidget *at = window; at;) {
        QWidget *next = nullptr;
        for (QWidget *child : at->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->isHidden() && (!next || extent(child) > extent(next)))
                next = child;
        if (next)
            chain << QStringLiteral("%1 %2").arg(test::widgetPath(next).section(u'/', -1)).arg(extent(next));
        at = next;
    }
    return chain.join(u" > "_qs);
}

/// What is wrong with the window as it stands now.
QStringList problems(QWidget *window, const QString &where)
{
    QStringList out;
    const QRect screen = room();
    const QRect frame = window->frameGeometry();
    if (!screen.contains(frame))
        out << QStringLiteral("%1: the window (%2x%3 at %4,%5) does not fit the screen")
                   .arg(where)
                   .arg(frame.width())
                   .arg(frame.height())
                   .arg(frame.x())
                   .arg(frame.y());
    // With room for a window system's title bar and borders.
    const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) + QSize(8, 32);
    if (least.width() > screen.width() || least.height() > screen.height())
        out << QStringLiteral("%1: the window cannot be made smaller than %2x%3 (%4)")
                   .arg(where)
                   .arg(least.width())
                   .arg(least.height())
                   .arg(whatHoldsUp(window, least.width() > screen.width()));
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->isWindow() || !w->isVisibleTo(window) || scrolls(w, window) || w->width() <= 0 || w->height() <= 0)
            continue;
        const QRect at(w->mapTo(window, QPoint()), w->size());
        if (!window->rect().contains(at))
            out << QStringLiteral("%1: %2 lies outside the window (%3,%4 %5x%6)")
                       .arg(where, test::widgetPath(w))
                       .arg(at.x())
                       .arg(at.y())
                       .arg(at.width())
                       .arg(at.height());
    }
    // A button laid over another beside it hides it, or takes its clicks (a panel raised over a page
    // covers the page's buttons on purpose: only buttons of one parent are compared).
    QList<QPair<QAbstractButton *, QRect>> buttons;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (b->window() != window || !b->isVisibleTo(window) || b->width() <= 0 || b->height() <= 0)
            continue;
        const QRect at(b->mapTo(window, QPoint()), b->size());
        for (const auto &[other, otherAt] : buttons)
            if (other->parentWidget() == b->parentWidget() && at.intersects(otherAt))
                out << QStringLiteral("%1: %2 lies over %3").arg(where, test::widgetPath(b), test::widgetPath(other));
        buttons.append({b, at});
    }
    for (QTableView *v : shownGrids(window)) {
        addSampleRow(v);
        settle();
        out << columnProblems(v, where + u": "_qs + test::widgetPath(v));
    }
    return out;
}

/// A 3,000-character text typed into each grid, on its current row, leaves the window as wide as it
/// opened and the grid's key columns in view.
QStringList longTextProblems(QWidget *window, int opened, const QString &where)
{
    QStringList out;
    const QString longText = QString(3000, u'W');
    const auto widthProblem = [&](const QString &at) {
        if (window->width() != opened || window->minimumSizeHint().width() > room().width())
            out << QStringLiteral("%1: a long text widens the window from %2 to %3 (at least %4: %5)")
                       .arg(at)
                       .arg(opened)
                       .arg(window->width())
                       .arg(window->minimumSizeHint().width())
                       .arg(whatHoldsUp(window, true));
    };
    widthProblem(where);
    for (QTableView *v : shownGrids(window)) {
        QAbstractItemModel *model = v->model();
        if (!model || model->rowCount() == 0 || model->columnCount() == 0)
            continue;
        // The widest column holds the names.
        int col = -1;
        for (int c = 0; c < model->columnCount(); ++c)
            if (!v->isColumnHidden(c) && (col < 0 || v->columnWidth(c) > v->columnWidth(col)))
                col = c;
        if (col < 0)
            continue;
        const QModelIndex index = model->index(0, col);
        const QVariant was = index.data(Qt::EditRole);
        if (!model->setData(index, longText))
            continue;
        v->setCurrentIndex(index);
        settle();
        const QString at = where + u": "_qs + test::widgetPath(v);
        widthProblem(at);
        out << columnProblems(v, at + u" with a long text"_qs);
        model->setData(index, was);
        settle();
    }
    return out;
}

void saveShot(QWidget *window, const QString &name)
{
    const QString folder = qEnvironmentVariable("DOVRIN_LAYOUT_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QString file = screenName() + u'-' + name;
    file.replace(QRegularExpression(u"[^A-Za-z0-9_.-]+"_qs), u"_"_qs);
    window->grab().save(QDir(folder).filePath(file + u".png"_qs));
}

class Layout : public ::testing::TestWithParam<test::ProgramForm> {
protected:
    Layout()
    {
        test::app();
        ui::installLayoutRules();
        auto meeting = m_folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting, {.teams = 12, .athletes = 240, .entries = 600, .items = 40, .records = 30});
        test::addMeetingResults(*meeting);
    }

    std::unique_ptr<QWidget> open(Language language)
    {
        std::unique_ptr<QWidget> form(
            GetParam().open(ui::ModuleStart{m_folder.path(), language, u"Hoërskool Noord"_qs}));
        form->show();
        settle();
        return form;
    }

    /// The windows the form owns (previews, dialogs), each shown and checked on its own.
    QStringList ownedWindowProblems(QWidget *form, const QString &where)
    {
        QStringList out;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (!w->isWindow() || qobject_cast<QMenu *>(w) || qobject_cast<QDialog *>(w) || w->windowType() == Qt::Popup
                || w->windowType() == Qt::ToolTip)
                continue;
            w->show();
            settle();
            const QString name = where + u" > "_qs
                + (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
            out << problems(w, name);
            saveShot(w, name);
            w->hide();
            settle();
        }
        return out;
    }

    test::TempProgramFolder m_folder;
    test::ModalCloser m_closer;
};

QString join(const QStringList &list) { return list.join(u'\n'); }

TEST_P(Layout, EveryTabFitsTheScreenWithItsControlsAndKeyColumnsInView)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        ASSERT_TRUE(form);
        const QString name =
            QString::fromLatin1(GetParam().name) + (language == Language::Afrikaans ? u" af"_qs : u" en"_qs);
        QStringList found;
        eachTab(form.get(), name, [&](const QString &where) {
            found << problems(form.get(), where);
            saveShot(form.get(), where);
        });
        found << ownedWindowProblems(form.get(), name);
        EXPECT_TRUE(found.isEmpty()) << join(found).toStdString();
    }
}

/// The programs that open panels inside their forms.
class PanelLayout : public Layout { };

TEST_P(PanelLayout, APanelOpenedInsideTheFormFitsTheWindowAsItIs)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        auto *tabs = form->findChild<QTabWidget *>();
        const QSize opened = form->size();
        QStringList found;
        for (const auto &[tab, name] : GetParam().panels) {
            if (tabs)
                tabs->setCurrentIndex(tab);
            settle();
            auto *button = form->findChild<QAbstractButton *>(QString::fromLatin1(name));
            if (button)
                test::showPagesOf(button);
            if (!button || !button->isVisibleTo(form.get()) || !button->isEnabled()) {
                found << QStringLiteral("%1 is not there to press").arg(QString::fromLatin1(name));
                continue;
            }
            button->click();
            settle();
            const QString where =
                QStringLiteral("%1 after %2").arg(QString::fromLatin1(GetParam().name), QString::fromLatin1(name));
            found << problems(form.get(), where);
            saveShot(form.get(), where);
            if (form->size() != opened)
                found << QStringLiteral("%1: the window went from %2x%3 to %4x%5")
                             .arg(where)
                             .arg(opened.width())
                             .arg(opened.height())
                             .arg(form->width())
                             .arg(form->height());
        }
        EXPECT_TRUE(found.isEmpty()) << join(found).toStdString();
    }
}

TEST_P(Layout, ALongNameReadOrTypedLeavesTheWindowAsWideAsItOpened)
{
    // Names read from a workbook are stored whole, however long.
    const QString longName = QString(3000, u'M');
    auto meeting = m_folder.open(u"Kvd00.mdb"_qs);
    meeting->exec(u"UPDATE AtlD30 SET Naam = ?, Van = ? WHERE Nommer = (SELECT MIN(Nommer) FROM AtlD30)"_qs,
                  {longName, longName});
    meeting->exec(u"UPDATE AtlD20 SET Naam = ? WHERE Nommer = 1"_qs, {longName});
    meeting.reset();
    auto form = open(Language::English);
    const int opened = form->width();
    QStringList found;
    eachTab(form.get(), QString::fromLatin1(GetParam().name),
            [&](const QString &where) { found << longTextProblems(form.get(), opened, where); });
    EXPECT_TRUE(found.isEmpty()) << join(found).toStdString();
}

TEST(WindowFit, AWindowOpensWithinTheScreenAndGrowsOnALargerOne)
{
    struct Case {
        QSize design, minimum, available, expected;
    };
    const Case cases[] = {
        // A design too tall for a laptop is cut to the screen, never below its minimum.
        {{1060, 795}, {700, 500}, {1366, 728}, {1289, 728}},
        // A minimum beyond the screen still gives a window the screen's size.
        {{900, 900}, {900, 900}, {1366, 728}, {1249, 728}},
        // On a large screen the window takes part of the room beyond its design.
        {{1000, 600}, {600, 400}, {1920, 1080}, {1690, 960}},
        // A design below its minimum opens at the minimum.
        {{300, 200}, {640, 480}, {640, 480}, {640, 480}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ui::openingSize(c.design, c.minimum, c.available), c.expected)
            << c.design.width() << "x" << c.design.height();
}

INSTANTIATE_TEST_SUITE_P(Programs, Layout, ::testing::ValuesIn(test::programForms()),
                         [](const ::testing::TestParamInfo<test::ProgramForm> &info) {
                             return std::string(info.param.name);
                         });

std::vector<test::ProgramForm> withPanels()
{
    std::vector<test::ProgramForm> out;
    for (const test::ProgramForm &p : test::programForms())
        if (!p.panels.empty())
            out.push_back(p);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Programs, PanelLayout, ::testing::ValuesIn(withPanels()),
                         [](const ::testing::TestParamInfo<test::ProgramForm> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
