// Every program's main form with the keyboard alone, in both languages: where it starts, how its
// tabs and its Tab order are reached, what Escape closes, and what a screen reader calls its buttons.

#include "tests/layout/programforms.h"

#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"
#include "common/ui/firstpaint.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/formkeys.h"
#include "common/ui/panelkeys.h"
#include "common/ui/tabkeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QButtonGroup>
#include <QCheckBox>
#include <QMessageBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

// Run straight from the build folder (outside CTest), the test takes the laptop's screen itself.
const bool laptopScreenUnlessNamed = [] {
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (named.isEmpty() || named == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" KEYBOARD_SCREEN_FILE);
    return true;
}();

/// The control a focus stop belongs to: a combo or spin box for its text field, a grid for a cell's editor.
QWidget *controlOf(QWidget *w)
{
    QWidget *control = w;
    for (QWidget *p = w ? w->parentWidget() : nullptr; p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p) || qobject_cast<QAbstractItemView *>(p))
            control = p;
    return control;
}

bool isInput(const QWidget *w)
{
    return (qobject_cast<const QAbstractItemView *>(w) && !qobject_cast<const QHeaderView *>(w))
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w);
}

/// A widget a user works with; anything else that takes the focus is an unnamed panel to a screen reader.
bool isControl(const QWidget *w)
{
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->isCheckable();
    return isInput(w) || qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QTabBar *>(w)
        || qobject_cast<const QAbstractSlider *>(w);
}

bool shownAndEnabled(const QWidget *w, const QWidget *form)
{
    return w->window() == form && w->isVisibleTo(form) && w->isEnabled();
}

bool takesTab(const QWidget *w) { return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus; }

/// The controls Tab must reach on the form as shown now, in the order Qt holds them.
QList<QWidget *> tabStops(QWidget *form)
{
    QList<QWidget *> stops;
    for (QWidget *w : form->findChildren<QWidget *>())
        if (shownAndEnabled(w, form) && takesTab(w) && controlOf(w) == w && isControl(w))
            stops << w;
    return stops;
}

QString nameOf(QWidget *w)
{
    QString name = test::widgetPath(w);
    if (auto *iface = QAccessible::queryAccessibleInterface(w); iface && !iface->text(QAccessible::Name).isEmpty())
        name += u" \""_qs + iface->text(QAccessible::Name) + u'"';
    return name;
}

void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *at = QApplication::focusWidget();
    if (!at)
        at = QApplication::activeWindow();
    if (at)
        QTest::keyClick(at, Qt::Key(key), modifiers);
    test::settle();
}

/// The option buttons that Tab treats as one stop with `w`: an exclusive group is entered on its
/// checked button and left with Tab, its other buttons reached by the arrows.
QList<QWidget *> tabStopGroup(QWidget *w)
{
    auto *radio = qobject_cast<QRadioButton *>(w);
    if (!radio || !radio->autoExclusive())
        return {w};
    QList<QWidget *> group;
    if (QButtonGroup *buttons = radio->group()) {
        for (QAbstractButton *b : buttons->buttons())
            group << b;
        return group;
    }
    for (QRadioButton *r : radio->parentWidget()->findChildren<QRadioButton *>(Qt::FindDirectChildrenOnly))
        if (r->autoExclusive() && !r->group())
            group << r;
    return group;
}

/// What is wrong with Tab on the form as shown now: a control it never reaches, a panel it stops
/// on, a control it cannot leave.
QStringList tabCycleProblems(QWidget *form)
{
    QStringList problems;
    const QList<QWidget *> stops = tabStops(form);
    if (stops.size() < 2)
        return problems;
    // A panel's button may have opened a window of its own; Tab is walked on the form.
    QApplication::setActiveWindow(form);
    stops.first()->setFocus(Qt::TabFocusReason);
    test::settle();
    QWidget *const start = controlOf(QApplication::focusWidget());
    QSet<QWidget *> reached{start};
    QWidget *previous = start;
    int stays = 0;
    for (int i = 0; i < 3 * stops.size() + 10; ++i) {
        press(Qt::Key_Tab);
        QWidget *now = controlOf(QApplication::focusWidget());
        if (!now || now->window() != form) {
            problems << u"Tab left the window after "_qs + nameOf(previous);
            break;
        }
        if (now == previous) {
            if (++stays >= 2) {
                problems << u"Tab cannot leave "_qs + nameOf(now);
                break;
            }
            continue;
        }
        stays = 0;
        if (!isControl(now))
            problems << u"Tab stops on a panel: "_qs + nameOf(now);
        for (QWidget *w : tabStopGroup(now))
            reached.insert(w);
        previous = now;
        if (now == start)
            break;
    }
    for (QWidget *w : stops)
        if (!reached.contains(w))
            problems << u"Tab never reaches "_qs + nameOf(w);
    return problems;
}

/// Buttons on the form as shown now that a screen reader names alike.
QStringList sharedNames(QWidget *form)
{
    QStringList problems;
    QMap<QString, QStringList> byName;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (b->window() != form || !b->isVisibleTo(form) || qobject_cast<QTabBar *>(b->parentWidget()))
            continue;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(b);
        const QString name = iface ? iface->text(QAccessible::Name).trimmed().toLower() : QString();
        if (!name.isEmpty())
            byName[name] << test::widgetPath(b);
    }
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        if (it.value().size() > 1)
            problems << u"\""_qs + it.key() + u"\" names "_qs + it.value().join(u", "_qs);
    return problems;
}

/// Enabled command buttons on the form's own window that no key reaches: neither an Alt+letter in
/// their caption, nor a caption label's, nor a shortcut of their own (a picture without a caption
/// takes an Alt+letter as its shortcut, one no caption uses). Each key a screen reader speaks too.
QStringList buttonsWithoutKeys(QWidget *form)
{
    QStringList problems;
    QString letters;
    QSet<const QWidget *> labelled;
    for (const QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->window() == form && b->isVisibleTo(form))
            letters += test::mnemonicOf(b->text());
    for (const QLabel *l : form->findChildren<QLabel *>())
        if (l->window() == form && l->isVisibleTo(form) && l->buddy() && !test::mnemonicOf(l->text()).isEmpty()) {
            letters += test::mnemonicOf(l->text());
            labelled.insert(l->buddy());
        }
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (b->window() != form || !b->isVisibleTo(form) || !b->isEnabled()
            || !(qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b))
            || qobject_cast<QTabBar *>(b->parentWidget()) || b->focusPolicy() == Qt::NoFocus)
            continue;
        if (!test::mnemonicOf(b->text()).isEmpty() || labelled.contains(b))
            continue;
        if (b->shortcut().isEmpty()) {
            problems << u"no key: "_qs + nameOf(b);
            continue;
        }
        const QKeyCombination key = b->shortcut()[0];
        const QString letter = QKeySequence(key.key()).toString().toLower();
        if (b->text().isEmpty() && key.keyboardModifiers() == Qt::AltModifier && letter.size() == 1) {
            if (letters.contains(letter))
                problems << u"Alt+"_qs + letter + u" twice: "_qs + nameOf(b);
            letters += letter;
        }
    }
    return problems;
}

/// Alt+letters that two controls taking keys now share in one window (a panel's own or the form's),
/// captions of inputs and tabs included: the letter would only move the focus between them and never
/// press the button. Controls a panel covers are off and take none.
QStringList sharedLetters(QWidget *form)
{
    QMap<std::pair<const QWidget *, QString>, QStringList> byLetter;
    const auto take = [&](const QWidget *w, const QString &caption, const QString &name) {
        if (const QString m = test::mnemonicOf(caption); !m.isEmpty())
            byLetter[{w->window(), m}] << name + u" \""_qs + caption + u'"';
    };
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (b->isVisibleTo(form) && b->isEnabled() && !qobject_cast<QTabBar *>(b->parentWidget()))
            take(b, b->text(), nameOf(b));
    for (QLabel *l : form->findChildren<QLabel *>())
        if (l->isVisibleTo(form) && l->buddy() && l->buddy()->isVisibleTo(form) && l->buddy()->isEnabled())
            take(l, l->text(), u"caption of "_qs + nameOf(l->buddy()));
    for (QTabBar *bar : form->findChildren<QTabBar *>())
        if (bar->isVisibleTo(form) && bar->isEnabled())
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabEnabled(i))
                    take(bar, bar->tabText(i), u"tab"_qs);
    QStringList problems;
    for (auto it = byLetter.cbegin(); it != byLetter.cend(); ++it)
        if (it.value().size() > 1)
            problems << u"Alt+"_qs + it.key().second + u" twice: "_qs + it.value().join(u", "_qs);
    return problems;
}

/// The tab widgets of the form itself, not those within a page.
QList<QTabWidget *> formTabs(QWidget *form)
{
    QList<QTabWidget *> out;
    for (QTabWidget *tabs : form->findChildren<QTabWidget *>()) {
        bool inner = false;
        for (QWidget *p = tabs->parentWidget(); p && p != form; p = p->parentWidget())
            inner = inner || qobject_cast<QTabWidget *>(p);
        if (!inner && tabs->isVisibleTo(form))
            out << tabs;
    }
    return out;
}

/// A control on the current page of `tabs` to press keys on: a grid where there is one, as grids
/// keep keys for themselves.
QWidget *controlOnPage(QTabWidget *tabs, QWidget *form)
{
    QWidget *page = tabs->currentWidget();
    QWidget *first = nullptr;
    for (QWidget *w : tabStops(form)) {
        if (!page->isAncestorOf(w))
            continue;
        if (qobject_cast<QAbstractItemView *>(w))
            return w;
        if (!first)
            first = w;
    }
    return first ? first : tabs->tabBar();
}

/// The inputs on the current page of `tabs`, in Tab order.
QList<QWidget *> inputsOnPage(QTabWidget *tabs, QWidget *form)
{
    QWidget *page = tabs->currentWidget();
    QList<QWidget *> out;
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain())
        if (page->isAncestorOf(w) && shownAndEnabled(w, form) && takesTab(w) && controlOf(w) == w && isInput(w)
            && !out.contains(w))
            out << w;
    return out;
}

const test::ProgramForm &programNamed(const char *name)
{
    const auto &forms = test::programForms();
    const auto it = std::find_if(forms.begin(), forms.end(),
                                 [&](const test::ProgramForm &f) { return qstrcmp(f.name, name) == 0; });
    EXPECT_NE(it, forms.end()) << name;
    return *it;
}

/// A meeting with results on a temporary program folder, and a program's form opened on it, shown and active.
class ProgramOnMeeting {
protected:
    ProgramOnMeeting()
    {
        auto meeting = m_folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting, {.teams = 4, .athletes = 40, .entries = 80, .items = 12, .records = 6});
        // A field item after the generated ones, so that the attempts panel has athletes to open for.
        const int shot = m_folder.open(u"Kvd11.mdb"_qs)
                             ->scalar(u"SELECT Nommer FROM AtlD10 WHERE Besk = '46' AND SM = 'S' AND Oud = 14"_qs)
                             .toInt();
        test::MeetingBuilder b(*meeting);
        b.item(13, shot);
        for (long long athlete : {1001, 2001, 3001})
            b.entry(athlete, shot, 0);
        b.commit();
        test::addMeetingResults(*meeting);
    }

    std::unique_ptr<QWidget> openForm(const test::ProgramForm &program, Language language, int tab = 0)
    {
        std::unique_ptr<QWidget> form(program.open(ui::ModuleStart{m_folder.path(), language, u"Hoërskool Noord"_qs}));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        if (auto *tabs = form->findChild<QTabWidget *>(); tabs && tab)
            tabs->setCurrentIndex(tab);
        test::settle();
        return form;
    }

    QApplication &m_app = test::app(); // before the closer's timer
    test::TempProgramFolder m_folder;
    test::ModalCloser m_closer;
};

class KeyboardWalk : public ::testing::TestWithParam<test::ProgramForm>, protected ProgramOnMeeting {
protected:
    std::unique_ptr<QWidget> open(Language language) { return openForm(GetParam(), language); }

    QString where(Language language) const
    {
        return QString::fromLatin1(GetParam().name) + (language == Language::Afrikaans ? u" af"_qs : u" en"_qs);
    }

    /// Runs `check` on every tab and after each panel's button.
    void walk(QWidget *form, const QString &name, const std::function<void(const QString &)> &check)
    {
        test::eachTab(form, name, check);
        auto *tabs = form->findChild<QTabWidget *>();
        for (const auto &[tab, button] : GetParam().panels) {
            if (tabs)
                tabs->setCurrentIndex(tab);
            test::settle();
            auto *opener = form->findChild<QAbstractButton *>(QString::fromLatin1(button));
            if (opener)
                test::showPagesOf(opener);
            // A renamed or unreachable button would drop its panel's checks unseen.
            if (!opener || !opener->isVisibleTo(form) || !opener->isEnabled()) {
                ADD_FAILURE() << name.toStdString() << ": the panel button " << button
                              << (!opener                    ? " is missing"
                                      : !opener->isEnabled() ? " is disabled"
                                                             : " is hidden");
                continue;
            }
            opener->click();
            test::settle();
            check(QStringLiteral("%1 after %2").arg(name, QString::fromLatin1(button)));
        }
    }
};

TEST_P(KeyboardWalk, StartsOnTheFirstControlOfItsWork)
{
    const QStringList notWork = {u"engels"_qs, u"english"_qs, u"afrikaans"_qs, u"hulp"_qs,
                                 u"help"_qs,   u"einde"_qs,   u"exit"_qs};
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        QWidget *focus = controlOf(QApplication::focusWidget());
        ASSERT_NE(focus, nullptr) << where(language).toStdString() << ": nothing has the focus";
        bool pageHasInput = false;
        for (QWidget *w : tabStops(form.get()))
            pageHasInput = pageHasInput || isInput(w);
        const QString name = nameOf(focus);
        EXPECT_TRUE(isControl(focus)) << where(language).toStdString() << " starts on a panel: " << name.toStdString();
        if (pageHasInput) {
            EXPECT_TRUE(isInput(focus)) << where(language).toStdString() << " starts on " << name.toStdString()
                                        << ", not on an input";
        }
        if (auto *b = qobject_cast<QAbstractButton *>(focus)) {
            EXPECT_FALSE(notWork.contains(b->text().remove(u'&').trimmed().toLower()))
                << where(language).toStdString() << " starts on " << name.toStdString();
        }
    }
}

TEST_P(KeyboardWalk, CtrlNumberAndCtrlTabReachEveryTabFromAnyControl)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        QStringList problems;
        for (QTabWidget *tabs : formTabs(form.get())) {
            QList<int> enabled;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i))
                    enabled << i;
            for (int k = 0; k < enabled.size(); ++k) {
                const int i = enabled[k];
                const QString tip = tabs->tabToolTip(i);
                const QKeySequence key = ui::tabKey(Qt::ControlModifier, i);
                if (!tip.contains(key.toString(QKeySequence::NativeText)))
                    problems << u"tooltip of \""_qs + tabs->tabText(i) + u"\" does not name "_qs + key.toString();
                const auto from = [&](int tab) {
                    tabs->setCurrentIndex(tab);
                    test::settle();
                    QWidget *control = controlOnPage(tabs, form.get());
                    control->setFocus(Qt::TabFocusReason);
                    test::settle();
                    return nameOf(control);
                };
                // Ctrl+number from the tab before, after work on a later input of the page, which Qt
                // would give the page back: the page starts on its first input all the same.
                tabs->setCurrentIndex(i);
                test::settle();
                const QList<QWidget *> inputs = inputsOnPage(tabs, form.get());
                if (!inputs.isEmpty())
                    inputs.last()->setFocus(Qt::TabFocusReason);
                QString at = from(enabled[(k + enabled.size() - 1) % enabled.size()]);
                press(Qt::Key_1 + (i < 9 ? i : -1), Qt::ControlModifier);
                if (i < 10 && tabs->currentIndex() != i)
                    problems << key.toString() + u" from "_qs + at + u" stays on "_qs
                            + tabs->tabText(tabs->currentIndex());
                else if (i < 10 && !inputs.isEmpty() && controlOf(QApplication::focusWidget()) != inputs.first())
                    problems << key.toString() + u" from "_qs + at + u" starts \""_qs + tabs->tabText(i) + u"\" on "_qs
                            + nameOf(QApplication::focusWidget()) + u", not on "_qs + nameOf(inputs.first());
                if (enabled.size() < 2)
                    continue;
                at = from(i);
                press(Qt::Key_Tab, Qt::ControlModifier);
                if (tabs->currentIndex() != enabled[(k + 1) % enabled.size()])
                    problems << u"Ctrl+Tab from "_qs + at + u" on \""_qs + tabs->tabText(i) + u"\" goes to \""_qs
                            + tabs->tabText(tabs->currentIndex()) + u'"';
                at = from(i);
                press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                if (tabs->currentIndex() != enabled[(k + enabled.size() - 1) % enabled.size()])
                    problems << u"Ctrl+Shift+Tab from "_qs + at + u" on \""_qs + tabs->tabText(i) + u"\" goes to \""_qs
                            + tabs->tabText(tabs->currentIndex()) + u'"';
            }
        }
        problems.removeDuplicates();
        EXPECT_TRUE(problems.isEmpty()) << where(language).toStdString() << ":\n" << problems.join(u'\n').toStdString();
    }
}

// A cell being typed is heard by its column ("Van", "Tyd in"), never as a bare "text": on every tab,
// the first editable cell of each grid is opened and its editor's name read.
TEST_P(KeyboardWalk, CellEditorsAreNamedByTheirColumn)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        QStringList problems;
        int opened = 0;
        test::eachTab(form.get(), where(language), [&](const QString &at) {
            for (auto *view : form->findChildren<QAbstractItemView *>()) {
                if (qobject_cast<QHeaderView *>(view) || !shownAndEnabled(view, form.get()) || !view->model()
                    || view->editTriggers() == QAbstractItemView::NoEditTriggers)
                    continue;
                QModelIndex cell;
                const QAbstractItemModel *m = view->model();
                // What the official reads over the cell: its column's heading, or in a grid without a
                // heading row (a form of captions and values) the caption its row begins with.
                auto *table = qobject_cast<QTableView *>(view);
                const bool headed = !table || !table->horizontalHeader()->isHidden();
                const auto headingOf = [&](const QModelIndex &i) {
                    return (headed               ? m->headerData(i.column(), Qt::Horizontal).toString()
                                : i.column() > 0 ? i.siblingAtColumn(0).data().toString()
                                                 : QString())
                        .trimmed();
                };
                for (int r = 0; r < std::min(m->rowCount(), 3) && !cell.isValid(); ++r)
                    for (int c = 0; c < m->columnCount() && !cell.isValid(); ++c) {
                        const QModelIndex i = m->index(r, c);
                        if ((i.flags() & Qt::ItemIsEditable) && !(table && table->isColumnHidden(c))
                            && !headingOf(i).isEmpty())
                            cell = i;
                    }
                if (!cell.isValid())
                    continue;
                view->setFocus(Qt::TabFocusReason);
                view->setCurrentIndex(cell);
                view->edit(cell);
                test::settle();
                QWidget *editor = QApplication::focusWidget();
                if (!editor || editor == view || !view->isAncestorOf(editor))
                    continue; // the grid keeps this cell for its own keys
                ++opened;
                const QString heading = headingOf(cell);
                while (editor->parentWidget() != view->viewport())
                    editor = editor->parentWidget();
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(editor);
                QString name = iface ? iface->text(QAccessible::Name) : QString();
                // A combo box is named by the label it is labelled by, as a reader on Linux names it.
                if (iface && qobject_cast<QComboBox *>(editor))
                    for (const auto &[label, relation] : iface->relations(QAccessible::Label))
                        name = label->text(QAccessible::Name);
                if (name != heading)
                    problems << at + u": "_qs + test::widgetPath(view) + u" column \""_qs + heading
                            + u"\" is typed in an editor named \""_qs + name + u'"';
                press(Qt::Key_Escape);
            }
        });
        problems.removeDuplicates();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        RecordProperty("editors", opened);
    }
}

// A reader says every control the focus lands on, however briefly: Ctrl+number from a control of
// another page goes to the new page's first control (or its tab, on a page of buttons) only, never
// through a language or exit button, nor through a control of the page before its first.
TEST_P(KeyboardWalk, CtrlNumberPutsTheFocusOnThePagesFirstControlWithoutAStopOnTheWay)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        QStringList problems;
        for (QTabWidget *tabs : formTabs(form.get())) {
            for (int i = 0; i < tabs->count() && i < 10; ++i) {
                const int before = (i + tabs->count() - 1) % tabs->count();
                if (!tabs->isTabEnabled(i) || !tabs->isTabEnabled(before) || before == i)
                    continue;
                tabs->setCurrentIndex(before);
                test::settle();
                QWidget *from = controlOnPage(tabs, form.get());
                from->setFocus(Qt::TabFocusReason);
                test::settle();
                QStringList landed;
                QList<QPointer<QWidget>> stops;
                const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) {
                    if (now && !tabs->widget(i)->isAncestorOf(now) && now != tabs->tabBar())
                        landed << nameOf(now);
                    if (now)
                        stops << now;
                });
                press(Qt::Key_1 + (i < 9 ? i : -1), Qt::ControlModifier);
                QObject::disconnect(watch);
                for (const QPointer<QWidget> &stop : stops)
                    if (stop && stop != QApplication::focusWidget() && landed.indexOf(nameOf(stop)) < 0)
                        landed << nameOf(stop);
                if (!landed.isEmpty())
                    problems << u"Ctrl+"_qs + QString::number((i + 1) % 10) + u" from "_qs + nameOf(from)
                            + u" passes "_qs + landed.join(u", "_qs);
            }
        }
        EXPECT_TRUE(problems.isEmpty()) << where(language).toStdString() << ":\n" << problems.join(u'\n').toStdString();
    }
}

TEST_P(KeyboardWalk, TabReachesEveryControlOfEveryTabAndLeavesGrids)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        QStringList problems;
        walk(form.get(), where(language), [&](const QString &at) {
            for (const QString &p : tabCycleProblems(form.get()))
                problems << at + u": "_qs + p;
        });
        problems.removeDuplicates();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    }
}

TEST_P(KeyboardWalk, EveryButtonHasAMnemonicAndANameOfItsOwn)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        QStringList problems;
        walk(form.get(), where(language), [&](const QString &at) {
            for (const QString &p :
                 buttonsWithoutKeys(form.get()) + sharedNames(form.get()) + sharedLetters(form.get()))
                problems << at + u": "_qs + p;
        });
        problems.removeDuplicates();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    }
}

// A button whose caption changes with what it will do next ("Merk" / "Verwyder Merke") keeps a letter
// of its own in each caption.
TEST_P(KeyboardWalk, AButtonsOtherCaptionKeepsALetterOfItsOwn)
{
    static const QStringList toggles{u"cmdSMerk"_qs,  u"cmdPMerk"_qs,   u"cmdTeamMove"_qs, u"cmdAtlete"_qs,
                                     u"cmdMerk"_qs,   u"cmdRekMerk"_qs, u"cmdRItems"_qs,   u"cmdFilter"_qs,
                                     u"cmdSelect"_qs, u"cmdKFilter"_qs};
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        QStringList problems;
        walk(form.get(), where(language), [&](const QString &at) {
            for (QPushButton *b : form->findChildren<QPushButton *>()) {
                if (!toggles.contains(b->objectName()) || !b->isVisibleTo(form.get()) || !b->isEnabled())
                    continue;
                const QString before = b->text();
                b->click();
                test::settle();
                if (b->text() != before)
                    for (const QString &p : sharedLetters(form.get()))
                        problems << at + u" after "_qs + b->objectName() + u": "_qs + p;
                if (b->isVisibleTo(form.get()) && b->isEnabled() && b->text() != before) {
                    b->click();
                    test::settle();
                }
            }
        });
        problems.removeDuplicates();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    }
}

/// What a screen reader could not tell: a status line heard as plain text (its changes go
/// unannounced), the text field of an editable box without a name.
QStringList unheard(QWidget *form)
{
    QStringList out;
    for (QLabel *status : form->findChildren<QLabel *>(u"lblStatus"_qs)) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(status);
        if (!a || a->role() != QAccessible::StatusBar)
            out << u"status line not a status bar: "_qs + status->objectName();
    }
    for (QComboBox *box : form->findChildren<QComboBox *>()) {
        if (!box->isEditable() || !box->lineEdit() || !box->isVisibleTo(form))
            continue;
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(box->lineEdit());
        if (!a || a->text(QAccessible::Name).trimmed().isEmpty())
            out << u"unnamed text field of "_qs + box->objectName();
    }
    return out;
}

TEST_P(KeyboardWalk, StatusLinesAreAnnouncedAndTextFieldsNamed)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = open(language);
        QStringList problems;
        walk(form.get(), where(language), [&](const QString &at) {
            for (const QString &p : unheard(form.get()))
                problems << at + u": "_qs + p;
        });
        problems.removeDuplicates();
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    }
}

// A caption "All events" reads with the same capitals on all pages of one English form.
TEST_P(KeyboardWalk, AllEventsIsSpelledOneWayOnAForm)
{
    auto form = open(Language::English);
    QSet<QString> spellings;
    const auto take = [&](QString text) {
        text.remove(u'&');
        if (text.trimmed().startsWith(u"all events"_qs, Qt::CaseInsensitive))
            spellings.insert(text.trimmed().left(10));
    };
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        take(b->text());
    for (QLabel *l : form->findChildren<QLabel *>())
        take(l->text());
    for (QGroupBox *g : form->findChildren<QGroupBox *>())
        take(g->title());
    EXPECT_LE(spellings.size(), 1) << GetParam().name << ": "
                                   << QStringList(spellings.values()).join(u", "_qs).toStdString();
}

/// The controls Tab reaches from `start`, in turn, until it comes back or `presses` run out.
QStringList tabSequence(QWidget *start, int presses)
{
    start->setFocus(Qt::TabFocusReason);
    test::settle();
    QStringList names{controlOf(QApplication::focusWidget())->objectName()};
    for (int i = 0; i < presses; ++i) {
        press(Qt::Key_Tab);
        QWidget *now = controlOf(QApplication::focusWidget());
        if (!now || now == start)
            break;
        names << now->objectName();
    }
    return names;
}

class TabOrder : public ::testing::Test, protected ProgramOnMeeting {
protected:
    std::unique_ptr<QWidget> open(const char *program, int tab)
    {
        return openForm(programNamed(program), Language::Afrikaans, tab);
    }
};

// Every button of the utilities' history page, pressed by its key on a meeting without history, says
// something in the form's language: on the status line, or by a message.
TEST_F(TabOrder, EveryHistoryButtonPressedByItsKeySaysSomething)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = openForm(programNamed("ZAV6"), language, 3);
        auto *history = form->findChild<QTabWidget *>(u"tabGesk"_qs);
        auto *status = form->findChild<QLabel *>(u"lblStatus"_qs);
        ASSERT_TRUE(history && status);
        // The dates' own button shows once a report is not of all results.
        form->findChild<QCheckBox *>(u"chkDatums"_qs)->setChecked(false);
        QStringList boxes; // the text of each message box shown
        struct BoxWatch : QObject {
            QStringList *texts;
            bool eventFilter(QObject *o, QEvent *e) override
            {
                if (auto *box = qobject_cast<QMessageBox *>(o); box && e->type() == QEvent::Show)
                    *texts << box->text();
                return false;
            }
        } watch;
        watch.texts = &boxes;
        qApp->installEventFilter(&watch);
        QStringList silent;
        int pressed = 0;
        for (int page = 0; page < history->count(); ++page) {
            history->setCurrentIndex(page);
            test::settle();
            QList<QPushButton *> buttons = history->widget(page)->findChildren<QPushButton *>();
            // A new athlete row last: it would give the other buttons an athlete to work on.
            std::stable_partition(buttons.begin(), buttons.end(),
                                  [](QPushButton *b) { return b->objectName() != u"cmdNuut"_qs; });
            for (QPushButton *b : buttons) {
                history->setCurrentIndex(page); // a report shown moved to its own tab
                test::settle();
                if (!b->isVisibleTo(form.get()))
                    continue;
                const QString key = test::mnemonicOf(b->text());
                ASSERT_FALSE(key.isEmpty()) << nameOf(b).toStdString();
                status->clear();
                boxes.clear();
                form->activateWindow();
                ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
                QWidget *focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : form.get(), Qt::Key(QKeySequence::fromString(key)[0].key()),
                                Qt::AltModifier);
                QTest::qWait(200); // a mnemonic clicks a moment later
                test::settle();
                ++pressed;
                if (status->text().isEmpty() && boxes.isEmpty())
                    silent << nameOf(b) + u" \""_qs + b->text() + u'"';
            }
        }
        qApp->removeEventFilter(&watch);
        EXPECT_EQ(pressed, 21);
        EXPECT_TRUE(silent.isEmpty()) << (language == Language::Afrikaans ? "af: " : "en: ")
                                      << silent.join(u", "_qs).toStdString();
    }
}

TEST_F(TabOrder, TeamsGoOnToTheirDetailsBeforeTheRelaysAndTabLeavesTheRelays)
{
    auto form = open("ZAV3", 0);
    const QStringList order = tabSequence(test::child(form.get(), u"flxSpan1"_qs), 60);
    const qsizetype relays = order.indexOf(u"flxItems1"_qs);
    ASSERT_GE(relays, 0) << order.join(u", "_qs).toStdString();
    for (const char *before : {"cmdNSpan", "cmdSStoor", "txtKleure", "txtEpos", "txtFax", "cmdVgee1"}) {
        const qsizetype at = order.indexOf(QString::fromLatin1(before));
        EXPECT_TRUE(at > 0 && at < relays) << before << " in " << order.join(u", "_qs).toStdString();
    }
    ASSERT_LT(relays + 1, order.size());
    EXPECT_NE(order[relays + 1], u"flxItems1"_qs);
}

TEST_F(TabOrder, StickersGoDownEachColumnInTurn)
{
    auto form = open("ZAV3", 5);
    ASSERT_EQ(form->findChild<QTabWidget *>()->currentWidget()->objectName(), u"tabPlakkers"_qs);
    QStringList order = tabSequence(test::child(form.get(), u"flxSpan2"_qs), 30);
    // The form's own buttons below the pages come after the page.
    order = order.mid(0, order.indexOf(u"cmdPToets"_qs) + 1);
    EXPECT_EQ(order.join(u", "_qs).toStdString(),
              "flxSpan2, stickerAthletes, cmdPMerk, chkID, chkTyd, cmdPDruk, "
              "cmdWord, stickerLayout, cmdPsave, cmdPToets");
}

TEST_F(TabOrder, CaptureGoesAlongTheTopRowBeforeTheItemListBelowAndLeavesTheAthleteGrid)
{
    auto form = open("ZAV4", 1);
    const QStringList order = tabSequence(test::child(form.get(), u"cmdVorige"_qs), 80);
    const qsizetype allItems = order.indexOf(u"OptItems0"_qs);
    const qsizetype athletes = order.indexOf(u"flxInvoer"_qs);
    ASSERT_GE(allItems, 0) << order.join(u", "_qs).toStdString();
    ASSERT_GE(athletes, 0) << order.join(u", "_qs).toStdString();
    for (const char *before : {"cmdVolgende", "txtAan", "chkULogo", "cmdLeesAlmal", "cmdAdA"}) {
        const qsizetype at = order.indexOf(QString::fromLatin1(before));
        EXPECT_TRUE(at > 0 && at < allItems) << before << " in " << order.join(u", "_qs).toStdString();
    }
    ASSERT_LT(athletes + 1, order.size());
    EXPECT_NE(order[athletes + 1], u"flxInvoer"_qs);
}

// The reports program, page by page by keys: Ctrl+number, "Stel", "Vertoon", Escape on the
// preview. The run hides the page meanwhile and the return reloads the form: the focus comes back
// to where it was, never to the language button that one Space would press.
TEST_F(TabOrder, AReportPreviewClosedGivesTheFocusBackWhereItWas)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        auto form = openForm(programNamed("ZAV5"), language);
        auto *reports = dynamic_cast<reports::ReportsForm *>(form.get());
        ASSERT_NE(reports, nullptr);
        ui::PreviewForm &preview = reports->program().framePreview();
        // The meeting is read once the window has painted.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return test::child<QAbstractButton>(form.get(), u"cmdVertoon(0)"_qs)->isEnabled(); }, 5000));
        const bool af = language == Language::Afrikaans;
        QStringList problems;
        // Escape on the preview; the focus the form has once it is active again.
        const auto escapeFromPreview = [&] {
            QTest::keyClick(&preview, Qt::Key_Escape);
            test::settle();
            // The offscreen platform leaves no window active once the preview hides; a desktop
            // activates the form again, which reloads it.
            QApplication::setActiveWindow(form.get());
            (void)QTest::qWaitFor([&] { return !preview.isVisible() && QApplication::focusWidget(); }, 1000);
            test::settle();
            return QApplication::focusWidget();
        };
        // Spanne, Punte, Ontleed, Medaljes, Veelkamp, Herdruk.
        for (int tab = 1; tab <= 6 && reports->isVisible(); ++tab) {
            const QString at = (af ? u"af Ctrl+"_qs : u"en Ctrl+"_qs) + QString::number(tab + 1);
            QApplication::setActiveWindow(form.get());
            test::settle();
            press(Qt::Key_1 + tab, Qt::ControlModifier);
            // A mnemonic presses its button without moving the focus: the focus was here.
            QWidget *was = QApplication::focusWidget();
            // A mnemonic clicks once its press has been shown.
            press(Qt::Key_S, Qt::AltModifier);
            (void)QTest::qWaitFor(
                [&] { return !test::child<QAbstractButton>(form.get(), u"cmdStel(%1)"_qs.arg(tab - 1))->isDown(); });
            press(af ? Qt::Key_V : Qt::Key_D, Qt::AltModifier);
            (void)QTest::qWaitFor([&] { return preview.isVisible(); }, 1000);
            if (!preview.isVisible()) {
                problems << at + u": no preview"_qs;
                continue;
            }
            QWidget *focus = escapeFromPreview();
            if (!was || focus != was)
                problems << at + u": the focus was on "_qs + (was ? nameOf(was) : u"nothing"_qs) + u", now on "_qs
                        + (focus ? nameOf(focus) : u"nothing"_qs);
            // One Space now never switches the form's language.
            press(Qt::Key_Space);
            if (!reports->isVisible() || reports->language() != language)
                problems << at + u": Space after the return switched the language"_qs;
        }
        // The Mega summary: the reload puts the page back on its group editor, so the focus goes to
        // the button that opens the report frame again.
        auto *tabs = form->findChild<QTabWidget *>(u"tabVerslag"_qs);
        tabs->setCurrentIndex(tabs->count() - 1);
        test::settle();
        auto *report = test::child<QAbstractButton>(form.get(), u"cmdVerslag"_qs);
        report->click();
        test::child<QAbstractButton>(form.get(), u"cmdMOpsom"_qs)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        if (preview.isVisible()) {
            if (QWidget *focus = escapeFromPreview(); focus != report)
                problems << u"Mega summary: the focus is on "_qs + (focus ? nameOf(focus) : u"nothing"_qs);
        } else {
            problems << u"Mega summary: no preview"_qs;
        }
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
    }
}

// The programme, entries, meeting, reports, utilities and points-table programs read the meeting once
// their window has painted, their pages off until then: once read, the focus stands on the work, not
// on the language button that was the only control on when the window showed.
class StartAfterReading : public ::testing::TestWithParam<test::ProgramForm>, protected ProgramOnMeeting { };

TEST_P(StartAfterReading, StartsOnTheWorkOnceTheMeetingIsRead)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        std::unique_ptr<QWidget> form(
            GetParam().open(ui::ModuleStart{m_folder.path(), language, u"Hoërskool Noord"_qs}));
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        const auto onWork = [] {
            QWidget *focus = controlOf(QApplication::focusWidget());
            return focus && (isInput(focus) || qobject_cast<QCheckBox *>(focus));
        };
        const bool reached = QTest::qWaitFor(onWork, 5000);
        QWidget *focus = controlOf(QApplication::focusWidget());
        EXPECT_TRUE(reached) << GetParam().name << (language == Language::Afrikaans ? " af" : " en") << " starts on "
                             << (focus ? nameOf(focus).toStdString() : std::string("nothing"));
    }
}

// The window's first frame is the program's page as it stands once read, not a page that changes
// under the official's eyes when the meeting comes in.
TEST_P(StartAfterReading, ShowsItsPageFromTheFirstFrame)
{
    struct FirstFrame : QObject {
        QWidget *window = nullptr;
        int controls = -1;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (controls < 0 && event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget *>(watched)->window() == window)
                controls = ui::controlsOnScreen(window);
            return false;
        }
    } first;
    std::unique_ptr<QWidget> form(
        GetParam().open(ui::ModuleStart{m_folder.path(), Language::Afrikaans, u"Eienaar"_qs}));
    first.window = form.get();
    qApp->installEventFilter(&first);
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    const bool read = QTest::qWaitFor([&] {
        QWidget *focus = controlOf(QApplication::focusWidget());
        return focus && (isInput(focus) || qobject_cast<QCheckBox *>(focus));
    });
    qApp->removeEventFilter(&first);
    ASSERT_TRUE(read);
    EXPECT_GT(first.controls, 0);
    EXPECT_EQ(first.controls, ui::controlsOnScreen(form.get()));
}

INSTANTIATE_TEST_SUITE_P(
    Programs, StartAfterReading,
    ::testing::Values(
        test::ProgramForm{"ZAV2",
                          [](const ui::ModuleStart &s) -> QWidget * {
                              return new programme::ProgrammeForm(s, nullptr, ui::Opening::AfterFirstPaint);
                          }},
        test::ProgramForm{"ZAV3",
                          [](const ui::ModuleStart &s) -> QWidget * {
                              return new entries::EntriesForm(s, nullptr, ui::Opening::AfterFirstPaint);
                          }},
        test::ProgramForm{"ZAV4",
                          [](const ui::ModuleStart &s) -> QWidget * {
                              return new meeting::MeetingForm(s, nullptr, ui::Opening::AfterFirstPaint);
                          }},
        test::ProgramForm{
            "ZAV5", [](const ui::ModuleStart &s) -> QWidget * { return new reports::ReportsForm(s, s.language); }},
        test::ProgramForm{
            "ZAV6",
            [](const ui::ModuleStart &s)
                -> QWidget * { return new utilities::UtilitiesForm(s, nullptr, ui::Opening::AfterFirstPaint); }},
        test::ProgramForm{"ZAV7",
                          [](const ui::ModuleStart &s)
                              -> QWidget * { return tables::TablesForm::create(s, ui::Opening::AfterFirstPaint); }}),
    [](const ::testing::TestParamInfo<test::ProgramForm> &info) { return std::string(info.param.name); });

struct Panel {
    const char *program;
    int tab;
    const char *opener; ///< the button that opens it
    const char *panel;
    /// What the official does first so that the button is there and on (a check run, a field item).
    std::function<void(QWidget *form)> prepare = {};
    /// Where the focus must be once the panel closed, where that is the work rather than the opener.
    const char *backTo = nullptr;
};

void PrintTo(const Panel &p, std::ostream *os) { *os << p.program << ' ' << p.panel; }

/// Enabled controls outside `panel` that stand under it on its window: keys must not reach them.
QStringList coveredControls(QWidget *panel)
{
    QStringList out;
    if (panel->isWindow())
        return out;
    QWidget *window = panel->window();
    const QRect area(panel->mapTo(window, QPoint(0, 0)), panel->size());
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w == panel || panel->isAncestorOf(w) || w->isAncestorOf(panel) || !w->isVisible() || !w->isEnabled()
            || !takesTab(w) || controlOf(w) != w || !isControl(w))
            continue;
        // What a scroll area or a frame clips away stands nowhere.
        QRect shown(w->mapTo(window, QPoint(0, 0)), w->size());
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            shown &= QRect(p->mapTo(window, QPoint(0, 0)), p->size());
        if (shown.intersects(area))
            out << nameOf(w);
    }
    return out;
}

class PanelFocus : public ::testing::TestWithParam<Panel>, protected ProgramOnMeeting { };

// Each panel opened with the keys: it takes the focus, no control it covers takes keys, Escape
// closes it and the focus comes back to the work, never to the language or exit button.
TEST_P(PanelFocus, TakesTheFocusAndGivesItBackOnEscape)
{
    const Panel &p = GetParam();
    const QStringList notWork = {u"engels"_qs, u"english"_qs, u"afrikaans"_qs, u"einde"_qs, u"exit"_qs};
    for (Language language : {Language::Afrikaans, Language::English}) {
        const std::string at = std::string(p.program) + (language == Language::Afrikaans ? " af " : " en ") + p.panel;
        auto form = openForm(programNamed(p.program), language, p.tab);
        if (p.prepare)
            p.prepare(form.get());
        test::settle();
        auto *panel = test::child(form.get(), QString::fromLatin1(p.panel));
        auto *opener = test::child<QAbstractButton>(form.get(), QString::fromLatin1(p.opener));
        ASSERT_TRUE(panel && opener) << at;
        test::showPagesOf(opener);
        ASSERT_TRUE(opener->isVisible() && opener->isEnabled()) << at << ": " << p.opener << " is not there to press";
        QApplication::setActiveWindow(form.get());
        opener->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        ASSERT_TRUE(panel->isVisible()) << at << " does not open";
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && (focus == panel || panel->isAncestorOf(focus)))
            << at << " leaves the focus on " << (focus ? nameOf(focus).toStdString() : std::string("nothing"));
        const QStringList covered = coveredControls(panel);
        EXPECT_TRUE(covered.isEmpty()) << at
                                       << " covers controls that take keys: " << covered.join(u", "_qs).toStdString();
        press(Qt::Key_Escape);
        // A button's own key clicks a moment later; a window gives the focus back once its form is active again.
        (void)QTest::qWaitFor([&] { return !panel->isVisible() && QApplication::focusWidget(); }, 1000);
        test::settle();
        EXPECT_FALSE(panel->isVisible()) << at << " stays open after Escape";
        // A window of the form's own: the offscreen platform leaves no window active once it hides,
        // where a desktop activates the form again on the control it keeps.
        focus = panel->isWindow() && !QApplication::activeWindow() ? form->focusWidget() : QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << at << ": nothing has the focus after Escape";
        EXPECT_TRUE(focus->window() == form.get() && (focus == opener || isInput(controlOf(focus))))
            << at << " gives the focus to " << nameOf(focus).toStdString();
        if (auto *b = qobject_cast<QAbstractButton *>(focus)) {
            EXPECT_FALSE(notWork.contains(b->text().remove(u'&').trimmed().toLower()))
                << at << " gives the focus to " << nameOf(b).toStdString();
        }
        if (p.backTo) {
            EXPECT_EQ(focus->objectName(), QString::fromLatin1(p.backTo))
                << at << " gives the focus to " << nameOf(focus).toStdString();
        }
    }
}

/// Loads the first field item with entrants on the capture page, its first entry row current, and
/// shows its attempts button (Detail).
void onAFieldItem(QWidget *form)
{
    auto *meeting = dynamic_cast<meeting::MeetingForm *>(form);
    ASSERT_NE(meeting, nullptr);
    bool found = false;
    for (int row = 1; row <= int(meeting->session().items.size()) && !found; ++row)
        found = meeting->goToItem(row) && isFieldKind(meeting->session().itemType);
    ASSERT_TRUE(found) << "the meeting has no field item";
    test::settle();
    test::child<QAbstractButton>(form, u"cmdLeesAlmal"_qs)->click();
    test::child<QCheckBox>(form, u"chkDet"_qs)->setChecked(true);
    auto *entries = test::child<QAbstractItemView>(form, u"flxInvoer"_qs);
    ASSERT_GT(entries->model()->rowCount(), 0) << "the field item has no entrants";
    entries->setCurrentIndex(entries->model()->index(0, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelFocus,
    ::testing::Values(
        Panel{"ZAV", 0, "cmdAktiveer", "fraAktief"}, Panel{"ZAV", 0, "cmdHelp", "fraEie"},
        Panel{"ZAV2", 0, "cmdRenum", "fraHerN", {}, "flxProg"}, Panel{"ZAV2", 0, "cmdAdd", "fraData", {}, "flxProg"},
        Panel{"ZAV3", 0, "cmdEpos", "fraEposA"}, Panel{"ZAV3", 0, "cmdSpanlys", "fraSLys"},
        Panel{"ZAV4", 1, "cmdHetNie", "fraSpesiaal"}, Panel{"ZAV4", 1, "cmdAdA", "fraAdA"},
        Panel{"ZAV4", 1, "cmdETyd", "fraETyd"}, Panel{"ZAV4", 1, "cmdExcelInvoer", "fraExcelIn"},
        Panel{"ZAV4", 1, "cmdDet", "fraDet", onAFieldItem},
        Panel{"ZAV6", 0, "cmdWys", "fraWys",
              [](QWidget *form) {
                  test::child<QAbstractButton>(form, u"cmdToets"_qs)->click();
                  // The record sets' row lists its sets, errors or none.
                  test::child<ui::Grid>(form, u"flxFout"_qs)->setCurrentDataRow(utilities::DataTest::kRecordSets, 0);
              }},
        Panel{"ZAV6", 0, "cmdVerhoog", "fraOud"}, Panel{"ZAV6", 2, "cmdEMteams", "fraEpos"},
        Panel{"ZAV7", 0, "cmdFilter", "fraFilter"}, Panel{"ZAV8", 1, "cmdSpan3", "fraInvoer"},
        Panel{"ZAV8", 0, "cmdDataOpsie0", "fraRug"}, Panel{"ZAV8", 0, "cmdDataOpsie4", "fraRug"},
        Panel{"ZAV8", 1, "cmdSpan4", "fraPlak"}),
    [](const ::testing::TestParamInfo<Panel> &info) {
        return std::string(info.param.program) + "_" + info.param.panel + "_" + std::to_string(info.index);
    });

INSTANTIATE_TEST_SUITE_P(Programs, KeyboardWalk, ::testing::ValuesIn(test::programForms()),
                         [](const ::testing::TestParamInfo<test::ProgramForm> &info) {
                             return std::string(info.param.name);
                         });

} // namespace

namespace {

/// Presses a button by its Alt+letter from wherever the focus is, as an official does.
void pressByMnemonic(QAbstractButton *button)
{
    const QString text = button->text();
    const qsizetype amp = text.indexOf(u'&');
    ASSERT_GE(amp, 0) << button->objectName().toStdString() << " has no mnemonic";
    const QChar letter = text.at(amp + 1).toLower();
    QWidget *at = QApplication::focusWidget() ? QApplication::focusWidget() : button->window();
    QTest::keyClick(at, Qt::Key(Qt::Key_A + (letter.unicode() - u'a')), Qt::AltModifier);
}

/// One step of the official: go to a grid's row (by its key column's text, or a row number), or press a
/// button by its Alt+letter.
struct Step {
    const char *control;
    int row = 0; ///< for a grid: the data row to go to
};

struct TeamQuestion {
    const char *name;
    int tab;
    std::vector<Step> steps; ///< the last one asks the question
    std::deque<QMessageBox::StandardButton> answers; ///< one for each box, in turn
    const char *grid; ///< where the focus belongs afterwards: the grid the official was in
    bool english = true; ///< the English form has the button too
};

void PrintTo(const TeamQuestion &q, std::ostream *os) { *os << q.name; }

// No closer here: every box gets the answer the case gives.
class TeamQuestions : public ::testing::TestWithParam<TeamQuestion> {
protected:
    /// A meeting of its own for each run, as the answers change it.
    void freshMeeting()
    {
        m_folder = std::make_unique<test::TempProgramFolder>();
        auto meeting = m_folder->open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting, {.teams = 4, .athletes = 40, .entries = 80, .items = 12, .records = 6});
        // A team listed first whose athletes can be combined (1 and 2) and linked (1 and 3).
        test::MeetingBuilder b(*meeting);
        b.team(9, u"Aaa Eerste"_qs, u"AAA"_qs);
        b.athlete(9, 1, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 12);
        b.athlete(9, 2, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 12);
        b.athlete(9, 3, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 13);
        b.athlete(9, 4, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.commit();
    }
    std::unique_ptr<QWidget> openForm(Language language, int tab)
    {
        std::unique_ptr<QWidget> form(
            programNamed("ZAV3").open(ui::ModuleStart{m_folder->path(), language, u"Hoërskool Noord"_qs}));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        form->findChild<QTabWidget *>()->setCurrentIndex(tab);
        test::settle();
        return form;
    }

    QApplication &m_app = test::app();
    std::unique_ptr<test::TempProgramFolder> m_folder;
};

// Every answer of each question of the teams and athletes tabs leaves the focus where the official
// was working: the grid and its row, not another grid of the form.
TEST_P(TeamQuestions, EveryAnswerLeavesTheFocusInTheGridItWasIn)
{
    const TeamQuestion &q = GetParam();
    for (const auto &[language, byMouse] : {std::pair{Language::Afrikaans, false},
                                            {Language::English, false},
                                            {Language::Afrikaans, true},
                                            {Language::English, true}}) {
        if (language == Language::English && !q.english)
            continue;
        const std::string at = std::string(q.name) + (language == Language::Afrikaans ? " af" : " en")
            + (byMouse ? " by the mouse" : " by its key");
        freshMeeting();
        auto form = openForm(language, q.tab);
        test::MessageAnswers answers(q.answers);
        for (const Step &step : q.steps) {
            QWidget *control = test::child(form.get(), QString::fromLatin1(step.control));
            ASSERT_TRUE(control) << at << ": " << step.control;
            if (auto *grid = qobject_cast<ui::Grid *>(control)) {
                ASSERT_GT(grid->rows(), step.row) << at << ": " << step.control;
                grid->setFocus(Qt::TabFocusReason);
                grid->setCurrentDataRow(step.row, 0);
            } else {
                auto *button = qobject_cast<QAbstractButton *>(control);
                ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << at << ": " << step.control;
                if (byMouse)
                    QTest::mouseClick(button, Qt::LeftButton);
                else
                    pressByMnemonic(button);
                // A button's own key clicks a moment later.
                if (&step != &q.steps.back())
                    QTest::qWait(200);
            }
            test::settle();
            // A desktop activates the form again once a box closes; the offscreen platform does not.
            if (&step != &q.steps.back() && !QApplication::activeWindow()) {
                form->activateWindow();
                (void)QTest::qWaitForWindowActive(form.get());
            }
        }
        (void)QTest::qWaitFor(
            [&] { return std::size_t(answers.texts.size()) >= q.answers.size() && !QApplication::activeModalWidget(); },
            2000);
        QTest::qWait(q.answers.empty() ? 200 : 0);
        test::settle();
        ASSERT_EQ(answers.texts.size(), q.answers.size()) << at << ": " << answers.texts.join(u" | "_qs).toStdString();
        // The offscreen platform leaves no window active once a box closes, where a desktop activates
        // the form again on the control it keeps.
        QWidget *focus = controlOf(QApplication::activeWindow() ? QApplication::focusWidget() : form->focusWidget());
        EXPECT_EQ(focus, test::child(form.get(), QString::fromLatin1(q.grid)))
            << at << " (" << answers.texts.join(u" | "_qs).toStdString() << ") gives the focus to "
            << (focus ? nameOf(focus).toStdString() : std::string("nothing"));
    }
}

constexpr auto Yes = QMessageBox::Yes, No = QMessageBox::No, Cancel = QMessageBox::Cancel, Ok = QMessageBox::Ok;
const std::vector<Step> allTeamRelays{{"flxSpan1", 1}, {"cmdSMerk"}, {"flxItems1", 1}, {"cmdRegAfl"}};
const std::vector<Step> combine{{"flxSpan0", 1}, {"flxAtleet", 1}, {"cmdKomb"}, {"flxAtleet", 2}, {"cmdKVoltooi"}};
const std::vector<Step> link{{"flxSpan0", 1}, {"flxAtleet", 1}, {"cmdKomb"}, {"flxAtleet", 3}, {"cmdKVoltooi"}};
const std::vector<Step> move{{"flxSpan0", 1}, {"flxAtleet", 4}, {"cmdTeamMove"}};
const std::vector<Step> moveOn{{"flxSpan0", 1}, {"flxAtleet", 4}, {"cmdTeamMove"}, {"flxSpan0", 2}, {"cmdTeamMove"}};

INSTANTIATE_TEST_SUITE_P(
    Entries, TeamQuestions,
    ::testing::Values(TeamQuestion{"DeleteTeamNo", 0, {{"flxSpan1", 2}, {"cmdSSkraap"}}, {No}, "flxSpan1"},
                      TeamQuestion{"DeleteTeamYes", 0, {{"flxSpan1", 2}, {"cmdSSkraap"}}, {Yes}, "flxSpan1"},
                      TeamQuestion{"RegisterRelaysNo", 0, {{"flxItems1", 1}, {"cmdAflos"}}, {No}, "flxItems1"},
                      TeamQuestion{"RegisterRelaysYes", 0, {{"flxItems1", 1}, {"cmdAflos"}}, {Yes}, "flxItems1"},
                      TeamQuestion{"AllTeamRelaysNo", 0, allTeamRelays, {No}, "flxItems1", false},
                      TeamQuestion{"AllTeamRelaysYes", 0, allTeamRelays, {Yes}, "flxItems1", false},
                      TeamQuestion{"DeleteAthleteNo", 1, {{"flxAtleet", 2}, {"cmdSkraap0"}}, {No}, "flxAtleet"},
                      TeamQuestion{"DeleteAthleteYes", 1, {{"flxAtleet", 2}, {"cmdSkraap0"}}, {Yes}, "flxAtleet"},
                      TeamQuestion{"MoveNo", 1, move, {No}, "flxAtleet"},
                      TeamQuestion{"MoveYes", 1, moveOn, {Yes}, "flxSpan0"},
                      TeamQuestion{"Combine", 1, combine, {}, "flxAtleet"},
                      TeamQuestion{"LinkNo", 1, link, {Ok, No}, "flxAtleet"},
                      TeamQuestion{"LinkYes", 1, link, {Ok, Yes, Ok}, "flxAtleet"}),
    [](const ::testing::TestParamInfo<TeamQuestion> &info) { return std::string(info.param.name); });

} // namespace

namespace {

/// ZAV8 on a program folder of its own, opened as the launcher opens it; no closer: each box gets its answer.
class RaceTimeKeys : public ::testing::Test {
protected:
    std::unique_ptr<QWidget> openRace(Language language)
    {
        std::unique_ptr<QWidget> form(
            programNamed("ZAV8").open(ui::ModuleStart{m_folder.path(), language, u"Hoërskool Noord"_qs}));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        test::settle();
        return form;
    }
    /// Presses an Alt+letter where the focus is, waits for its click and for the form to be active again.
    static void alt(QWidget *form, int key)
    {
        press(key, Qt::AltModifier);
        QTest::qWait(250);
        test::settle();
        // A desktop activates the form again once a box closes; the offscreen platform does not.
        if (!QApplication::activeWindow()) {
            form->activateWindow();
            (void)QTest::qWaitForWindowActive(form);
        }
        test::settle();
    }

    /// A desktop may leave the form without a control of its own while a box is up; on its next
    /// activation Qt then gives the focus to the form's first control, the race clock.
    static void forgetTheFocus(QMessageBox *box)
    {
        if (QWidget *form = box->parentWidget() ? box->parentWidget()->window() : nullptr)
            if (QWidget *had = form->focusWidget())
                had->clearFocus();
    }

    QApplication &m_app = test::app();
    test::TempProgramFolder m_folder;
};

// Places taken, then saved or all deleted with the keys: the official goes on in the places grid,
// on the row they were on, with the next Down.
TEST_F(RaceTimeKeys, SaveAndDeleteAllGiveTheFocusBackToThePlaceItWasOn)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        const bool af = language == Language::Afrikaans;
        const std::string at = af ? "af" : "en";
        auto form = openRace(language);
        press(Qt::Key_3, Qt::ControlModifier);
        auto *race = dynamic_cast<crosscountry::RaceForm *>(form.get());
        ASSERT_NE(race, nullptr);
        QTableWidget *places = race->placeGrid();
        for (int i = 0; i < 3; ++i)
            alt(form.get(), Qt::Key_R); // "&Registreer", "&Register"
        ASSERT_EQ(places->rowCount(), 3) << at;
        QTest::mouseClick(places->viewport(), Qt::LeftButton, {},
                          places->visualRect(places->model()->index(0, 0)).center());
        test::settle();
        ASSERT_EQ(QApplication::focusWidget(), places) << at;
        {
            test::MessageAnswers ok;
            ok.seen = forgetTheFocus;
            alt(form.get(), af ? Qt::Key_Y : Qt::Key_D); // "Stoor t&ye", "Save &Data"
            EXPECT_EQ(ok.texts.size(), 1) << at;
        }
        EXPECT_EQ(QApplication::focusWidget(), places)
            << at << ": " << nameOf(QApplication::focusWidget()).toStdString();
        press(Qt::Key_Down);
        EXPECT_EQ(places->currentRow(), 1) << at;
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            const std::string which = at + (answer == QMessageBox::Yes ? " yes" : " no");
            {
                test::MessageAnswers asked({answer});
                asked.seen = forgetTheFocus;
                alt(form.get(), af ? Qt::Key_V : Qt::Key_T); // "&Verwyder tye", "Dele&te All"
                EXPECT_GE(asked.texts.size(), 1) << which;
            }
            EXPECT_EQ(QApplication::focusWidget(), places)
                << which << ": " << nameOf(QApplication::focusWidget()).toStdString();
            EXPECT_EQ(places->rowCount(), answer == QMessageBox::Yes ? 0 : 3) << which;
        }
    }
}

} // namespace

namespace {

/// What the readers were told: the name each rename or status line announced.
QStringList &heard()
{
    static QStringList h;
    return h;
}

void hear(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::NameChanged && event->type() != QAccessible::Focus)
        return;
    QAccessibleInterface *iface = event->accessibleInterface();
    heard() << (iface ? iface->text(QAccessible::Name) : QString());
}

class LauncherKeys : public ::testing::Test, protected ProgramOnMeeting {
protected:
    LauncherKeys() : m_before(ui::listenToStatusLines(hear)) { heard().clear(); }
    ~LauncherKeys() override { ui::listenToStatusLines(m_before); }
    ui::StatusListener m_before;
};

// "Ander Sport" swaps the module buttons for the sports: the focus goes on among them and the status
// line says what happened; the last sport button brings the modules and the focus back.
TEST_F(LauncherKeys, OtherSportPutsTheFocusOnItsFirstButtonAndSaysSo)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        const std::string at = language == Language::Afrikaans ? "af" : "en";
        auto form = openForm(programNamed("ZAV"), language);
        auto *other = test::child<QAbstractButton>(form.get(), u"cmdTaal(0)"_qs);
        auto *sports = test::child(form.get(), u"fraIns2"_qs);
        ASSERT_TRUE(other && sports) << at;
        other->setFocus(Qt::TabFocusReason);
        heard().clear();
        press(Qt::Key_Space);
        ASSERT_TRUE(sports->isVisible()) << at;
        QWidget *focus = QApplication::focusWidget();
        EXPECT_TRUE(focus && sports->isAncestorOf(focus) && focus == ui::firstControlOf(sports))
            << at << ": " << (focus ? nameOf(focus).toStdString() : "nothing");
        EXPECT_TRUE(
            heard().join(u' ').contains(language == Language::Afrikaans ? u"ander sporte"_qs : u"other sports"_qs))
            << at << ": " << heard().join(u" | "_qs).toStdString();
        auto *back = test::child<QAbstractButton>(form.get(), u"cmdASport(11)"_qs);
        back->setFocus(Qt::TabFocusReason);
        heard().clear();
        press(Qt::Key_Space);
        EXPECT_FALSE(sports->isVisible()) << at;
        EXPECT_EQ(QApplication::focusWidget(), other) << at;
        EXPECT_TRUE(heard().join(u' ').contains(language == Language::Afrikaans ? u"atletiek"_qs : u"athletics"_qs))
            << at << ": " << heard().join(u" | "_qs).toStdString();
    }
}

// The splash's language button renames the button the focus is on: a reader hears the new name.
TEST_F(LauncherKeys, TheSplashsLanguageSwitchIsHeardOnTheFocusedButton)
{
    auto form = openForm(programNamed("ZAV_splash"), Language::Afrikaans);
    auto *switchButton = test::child<QAbstractButton>(form.get(), u"cmdAE"_qs);
    auto *go = test::child<QAbstractButton>(form.get(), u"cmdStart"_qs);
    ASSERT_TRUE(switchButton && go);
    const struct {
        QAbstractButton *on;
        const char16_t *named; ///< what the focused button says after the switch
    } cases[] = {{switchButton, u"Afrikaans"}, {go, u"Gaan Voort"}};
    for (const auto &c : cases) {
        c.on->setFocus(Qt::TabFocusReason);
        test::settle();
        heard().clear();
        switchButton->click();
        test::settle();
        EXPECT_TRUE(heard().contains(QString::fromUtf16(c.named))) << heard().join(u" | "_qs).toStdString();
    }
}

} // namespace

namespace {

/// A question whose yes removes data, and how the official comes to it.
struct RemovingQuestion {
    const char *name;
    const char *program;
    int tab;
    std::function<void(QWidget *form)> ask;
};

void PrintTo(const RemovingQuestion &q, std::ostream *os) { *os << q.name; }

/// Goes to row `row` of grid `grid`, then presses `button` by its Alt+letter.
std::function<void(QWidget *)> onRowPress(const char *grid, int row, const char *button)
{
    return [=](QWidget *form) {
        auto *g = test::child<ui::Grid>(form, QString::fromLatin1(grid));
        ASSERT_TRUE(g && g->rows() > row) << grid;
        g->setFocus(Qt::TabFocusReason);
        g->setCurrentDataRow(row, 0);
        pressByMnemonic(test::child<QAbstractButton>(form, QString::fromLatin1(button)));
        QTest::qWait(200); // a button's own key clicks a moment later
    };
}

// No closer here: the answers below take every box.
class RemovingQuestions : public ::testing::TestWithParam<RemovingQuestion> {
protected:
    RemovingQuestions()
    {
        auto meeting = m_folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting, {.teams = 4, .athletes = 40, .entries = 80, .items = 12, .records = 6});
    }
    std::unique_ptr<QWidget> openForm(const test::ProgramForm &program, Language language, int tab)
    {
        std::unique_ptr<QWidget> form(program.open(ui::ModuleStart{m_folder.path(), language, u"Hoërskool Noord"_qs}));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        if (auto *tabs = form->findChild<QTabWidget *>())
            tabs->setCurrentIndex(tab);
        test::settle();
        return form;
    }

    QApplication &m_app = test::app();
    test::TempProgramFolder m_folder;
};

// Enter on a question whose yes deletes or overwrites presses No: nothing goes by a key pressed once too often.
TEST_P(RemovingQuestions, DefaultToNo)
{
    const RemovingQuestion &q = GetParam();
    for (Language language : {Language::Afrikaans, Language::English}) {
        const std::string at = std::string(q.name) + (language == Language::Afrikaans ? " af" : " en");
        auto form = openForm(programNamed(q.program), language, q.tab);
        test::MessageAnswers answers({QMessageBox::No});
        q.ask(form.get());
        (void)QTest::qWaitFor([&] { return !answers.texts.isEmpty(); }, 1000);
        ASSERT_FALSE(answers.texts.isEmpty()) << at << ": no question was asked";
        EXPECT_EQ(answers.defaults.front().toStdString(), language == Language::Afrikaans ? "&Nee" : "&No")
            << at << ": " << answers.texts.front().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Questions, RemovingQuestions,
    ::testing::Values(RemovingQuestion{"DeleteTeamAndItsAthletes", "ZAV3", 0, onRowPress("flxSpan1", 2, "cmdSSkraap")},
                      RemovingQuestion{"DeleteAthlete", "ZAV3", 1, onRowPress("flxAtleet", 2, "cmdSkraap0")},
                      RemovingQuestion{"DeleteAllRaceTimes", "ZAV8", 2,
                                       [](QWidget *form) {
                                           auto *race = dynamic_cast<crosscountry::RaceForm *>(form);
                                           ASSERT_NE(race, nullptr);
                                           race->registerPlace();
                                           race->deleteAllPlaces();
                                       }}),
    [](const ::testing::TestParamInfo<RemovingQuestion> &info) { return std::string(info.param.name); });

} // namespace
