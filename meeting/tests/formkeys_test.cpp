// The meeting form from the keyboard and a screen reader: where it starts, what each control is
// called, and an Alt+letter or a shown shortcut for every button and page.
#include "meeting/tests/formfixture.h"

#include "meeting/ui/controls.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/screenreader.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/windowfit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace dovrin::meeting::testing {
namespace {

class FormKeysTest : public FormFixture {
protected:
    std::unique_ptr<MeetingForm> shown(Language l)
    {
        auto f = form(l, {1300, 700});
        f->show();
        QApplication::setActiveWindow(f.get());
        QApplication::processEvents();
        return f;
    }
    void click(QWidget *f, const char *name) { find<QPushButton>(f, name)->click(); }
};

/// What a screen reader announces for a control.
QString spokenName(QWidget *w)
{
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name).trimmed() : QString();
}

/// The grids and inputs shown on `form` now that a screen reader could not name.
QStringList unnamed(QWidget *form)
{
    QStringList out;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        const bool input = (qobject_cast<QAbstractItemView *>(w) && !qobject_cast<QHeaderView *>(w))
            || qobject_cast<QComboBox *>(w)
            || (qobject_cast<QLineEdit *>(w) && !qobject_cast<QAbstractItemView *>(w->parentWidget()->parentWidget())
                && !qobject_cast<QComboBox *>(w->parentWidget()));
        if (input && w->isVisibleTo(form) && spokenName(w).isEmpty())
            out << w->objectName() + u" ("_qs + QString::fromLatin1(w->metaObject()->className()) + u')';
    }
    return out;
}

/// Every command and option button shown on `form` needs an Alt+letter, or else a key of its own that
/// its tooltip shows; so does every page tab, whose letter counts against the buttons of every page.
QStringList keyProblems(QWidget *form, QTabWidget *tabs)
{
    QStringList out = test::mnemonicProblems(form);
    QMap<QString, QStringList> letters;
    QMap<QString, QString> shortcuts;
    for (const QShortcut *s : form->findChildren<QShortcut *>())
        if (s->isEnabled() && s->context() != Qt::WidgetShortcut)
            shortcuts[s->key().toString(QKeySequence::NativeText)] = u"form"_qs;
    for (const QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(form) || b->text().isEmpty() || qobject_cast<const QCheckBox *>(b))
            continue;
        const QString m = test::mnemonicOf(b->text());
        if (!m.isEmpty()) {
            letters[m] << b->objectName();
            continue;
        }
        const QString keys = b->shortcut().toString(QKeySequence::NativeText);
        if (keys.isEmpty() || !b->toolTip().contains(keys))
            out << u"no key: "_qs + b->objectName() + u" \""_qs + b->text() + u'"';
        else if (shortcuts.contains(keys))
            out << keys + u" twice: "_qs + shortcuts[keys] + u", "_qs + b->objectName();
        else
            shortcuts[keys] = b->objectName();
    }
    // A button with a key of its own shown in its tip needs no letter.
    out.removeIf([&](const QString &p) {
        return std::any_of(shortcuts.cbegin(), shortcuts.cend(),
                           [&](const QString &name) { return p.startsWith(u"no mnemonic: "_qs + name + u' '); });
    });
    // The backup folder's "..." is reached by its caption's key.
    out.removeIf([](const QString &p) { return p.contains(u"drvRug \"...\""_qs); });
    for (int i = 0; i < tabs->count(); ++i) {
        const QString m = test::mnemonicOf(tabs->tabText(i));
        bool keyShown = false;
        for (auto it = shortcuts.cbegin(); it != shortcuts.cend(); ++it)
            keyShown = keyShown || (it.value() == u"form" && tabs->tabToolTip(i).contains(it.key()));
        if (m.isEmpty() && !keyShown)
            out << u"no key: tab \""_qs + tabs->tabText(i) + u'"';
        else if (m.isEmpty())
            continue;
        else if (letters.contains(m))
            out << u"Alt+"_qs + m + u" of tab \""_qs + tabs->tabText(i) + u"\" also on "_qs + letters[m].join(u", "_qs);
        else
            letters[m] << tabs->tabText(i);
    }
    return out;
}

TEST_F(FormKeysTest, TheFormOpensOnTheItemListAndAClickOnANumberLoadsThatItem)
{
    enter(1001, m_100m, 1, 4);
    auto f = shown(Language::Afrikaans);
    auto *items = find<ui::Grid>(f.get(), "flxILys");
    EXPECT_EQ(QApplication::focusWidget(), items);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(f->language(), Language::Afrikaans);

    // A click on the number, on the list and on its copy beside the capture grids, as the jump box does.
    const auto clickNumber = [](ui::Grid *grid, int row) {
        grid->scrollTo(grid->model()->index(row - 1, 1));
        const QRect cell = grid->visualRect(grid->model()->index(row - 1, 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    };
    clickNumber(items, 3);
    EXPECT_EQ(f->session().currentItemRow, 3);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    tabs->setCurrentIndex(1);
    clickNumber(find<ui::Grid>(f.get(), "flxLys2"), 2);
    EXPECT_EQ(f->session().currentItemRow, 2);
    EXPECT_EQ(items->currentDataRow(), 2);
}

// Times typed down the grid with Enter: the label above the grid names the athlete of the row the
// keys stand on, the last row too, where Enter stays and the grid is filled again.
TEST_F(FormKeysTest, TheAthleteLabelFollowsTheRowTheKeysStandOn)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    enter(1002, m_100m, 1, 6);
    auto f = shown(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    click(f.get(), "cmdLeesAlmal");
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    ASSERT_EQ(entries->rows(), 4);
    auto *label = find<QLabel>(f.get(), "lblHitem2");
    entries->setFocus();
    entries->setCurrentDataRow(1, entryColumn::Performance);
    // Each key goes where the focus is, a cell's editor once typing has opened it.
    for (const char *time : {"12.34", "12.01", "12.5"}) {
        for (const char *c = time; *c; ++c)
            QTest::keyClick(QApplication::focusWidget(), *c);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }
    EXPECT_EQ(entries->textMatrix(1, entryColumn::Performance), u"12.34"_qs);
    EXPECT_EQ(entries->textMatrix(2, entryColumn::Performance), u"12.01"_qs);
    EXPECT_EQ(entries->textMatrix(3, entryColumn::Performance), u"12.50"_qs);
    const int row = entries->currentDataRow();
    ASSERT_EQ(row, 3) << "Enter moves down the grid and stays on its last row";
    EXPECT_EQ(label->text(), entries->textMatrix(row, 0));
    EXPECT_NE(label->text(), entries->textMatrix(1, 0));
}

// Two heats typed one after the other from the keyboard: the rows of the other heat, hidden between
// this heat's, are never where a key lands, and each save stores the heat shown.
TEST_F(FormKeysTest, HeatAfterHeatTheKeysStayOnTheRowsOfTheHeatShown)
{
    const std::map<long long, const char *> times{{1001, "12.1"}, {1002, "12.2"}, {2001, "12.3"}, {2002, "12.4"}};
    enter(1001, m_100m, 1, 1);
    enter(1002, m_100m, 1, 2);
    enter(2001, m_100m, 2, 1);
    enter(2002, m_100m, 2, 2);
    auto f = shown(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    QApplication::processEvents();
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    const auto key = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        QApplication::processEvents();
    };
    // Alt+letter: the button of that mnemonic clicks once its press has been shown.
    const auto alt = [&](int k) {
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *b : f->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->shortcut() == QKeySequence(Qt::ALT | Qt::Key(k)))
                pressed = b;
        ASSERT_NE(pressed, nullptr) << "no button on Alt+" << QKeySequence(k).toString().toStdString();
        key(k, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([pressed] { return !pressed->isDown(); }));
        QApplication::processEvents();
    };
    const auto currentShown = [&] {
        const int row = entries->currentDataRow();
        return row >= 1 && !entries->isRowHiddenAt(row);
    };
    // A screen reader hears each save's line.
    static QStringList heard;
    heard.clear();
    const ui::StatusListener before = ui::listenToStatusLines([](QAccessibleEvent *e) {
        if (e->type() == QAccessible::ValueChanged)
            heard << static_cast<QAccessibleValueChangeEvent *>(e)->value().toString();
    });
    for (int heat = 1; heat <= 2; ++heat) {
        SCOPED_TRACE(heat);
        alt(Qt::Key_0 + heat);
        alt(Qt::Key_M);
        ASSERT_EQ(QApplication::focusWidget(), entries);
        EXPECT_EQ(entries->currentDataRow(), shownRowNear(entries, 1)) << "the times start on the heat's first row";
        // The rows of heat 1 stand between heat 2's (the grid is ordered by lane): every key that moves
        // stays on the heat shown.
        for (const auto &[k, m] :
             std::vector<std::pair<int, Qt::KeyboardModifiers>>{{Qt::Key_Down, {}},
                                                                {Qt::Key_Up, {}},
                                                                {Qt::Key_Home, Qt::ControlModifier},
                                                                {Qt::Key_End, Qt::ControlModifier},
                                                                {Qt::Key_Home, {}},
                                                                {Qt::Key_PageUp, {}}}) {
            key(k, m);
            EXPECT_TRUE(currentShown()) << "key " << k << " landed on row " << entries->currentDataRow();
        }
        entries->setCurrentDataRow(shownRowNear(entries, 1), entryColumn::Performance);
        ASSERT_TRUE(currentShown()) << "the first row of the heat";
        for (int typed = 0; typed < 2; ++typed) {
            const int row = entries->currentDataRow();
            ASSERT_TRUE(currentShown()) << "time " << typed << " would go to row " << row;
            for (const char *c = times.at(entries->textMatrix(row, entryColumn::Number).toLongLong()); *c; ++c)
                key(*c);
            key(Qt::Key_Return);
        }
        alt(Qt::Key_P);
        EXPECT_EQ(f->statusText(), u"2 atlete geplaas (nog nie gestoor nie)") << "the placed of the heat shown";
        alt(Qt::Key_S);
        EXPECT_EQ(f->statusText(), u"2 uitslae van item 1 gestoor");
        EXPECT_EQ(heard.count(u"2 uitslae van item 1 gestoor"_qs), heat);
    }
    ui::listenToStatusLines(before);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Pres"_qs}),
              (QStringList{u"1001|1|12.1"_qs, u"1002|1|12.2"_qs, u"2001|2|12.3"_qs, u"2002|2|12.4"_qs}));

    // Another item loaded: the line names no save of item 1.
    find<QPushButton>(f.get(), "cmdVolgende")->click();
    EXPECT_EQ(f->session().currentItemRow, 2);
    EXPECT_EQ(f->statusText(), u"");
}

// With heat 2 shown a screen reader reads heat 2's athletes only, in both grids, as the eye sees them.
TEST_F(FormKeysTest, AScreenReaderReadsOnlyTheRowsOfTheHeatShown)
{
    ASSERT_NO_FATAL_FAILURE(test::startScreenReader());
    enter(1001, m_100m, 1, 1);
    enter(2001, m_100m, 2, 2);
    enter(1002, m_100m, 1, 3);
    enter(2002, m_100m, 2, 4);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = shown(l);
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        find<QRadioButton>(f.get(), "optGrp1")->setChecked(true);
        click(f.get(), "cmdLeesAlmal");
        find<QRadioButton>(f.get(), "optGrp2")->setChecked(true);
        auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
        auto *available = find<ui::Grid>(f.get(), "flxBesk");
        const auto heatOf = [&](long long number) {
            return m_meeting->scalar(u"SELECT Been FROM AtlD37 WHERE Nommer = ?"_qs, {number}).toInt();
        };
        // The athletes of each grid a reader hears in its first column, and those the grid shows.
        const auto heard = [](ui::Grid *g) {
            QStringList out;
            QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(g)->tableInterface();
            for (int r = 0; r < table->rowCount(); ++r)
                out << table->cellAt(r, 0)->text(QAccessible::Name);
            return out;
        };
        const auto seen = [](ui::Grid *g) {
            QStringList out;
            for (int r = 1; r < g->rows(); ++r)
                if (!g->isRowHiddenAt(r))
                    out << g->textMatrix(r, 0);
            return out;
        };
        ASSERT_EQ(entries->rows(), 3) << "heat 1 read";
        EXPECT_EQ(heard(entries), QStringList{}) << "heat 1's rows are hidden";
        EXPECT_EQ(seen(available).size(), 2);
        EXPECT_EQ(heard(available), seen(available));
        click(f.get(), "cmdLeesAlmal");
        ASSERT_EQ(entries->rows(), 5);
        const QStringList shownEntries = seen(entries);
        ASSERT_EQ(shownEntries.size(), 2);
        EXPECT_EQ(heard(entries), shownEntries);
        for (const Entrant &e : f->session().entrants)
            EXPECT_EQ(e.hidden, heatOf(e.number) != 2) << e.number;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(available)->tableInterface()->rowCount(), 0);
    }
}

// Enter in the available athletes moves the current one into the entries and goes on to the next of
// the heat shown, never to one of another heat hidden between them.
TEST_F(FormKeysTest, EnterInTheAvailableAthletesTakesOnlyTheHeatShown)
{
    // In name order Anna (heat 1), Ben (heat 2), Carl (heat 1), Dirk (heat 2).
    enter(1001, m_100m, 1, 1);
    enter(1002, m_100m, 2, 1);
    enter(2001, m_100m, 1, 2);
    enter(2002, m_100m, 2, 2);
    auto f = shown(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    auto *available = find<ui::Grid>(f.get(), "flxBesk");
    available->setFocus();
    available->setCurrentDataRow(shownRowNear(available, 1), 0);
    for (int n = 0; n < 3; ++n) {
        QTest::keyClick(available, Qt::Key_Return);
        QApplication::processEvents();
    }
    std::vector<long long> entered;
    for (const Entrant &e : f->session().entrants)
        entered.push_back(e.number);
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (std::vector<long long>{1001, 2001}));
}

TEST_F(FormKeysTest, TheHeatFilterSaysItFiltersTheAvailableAthletesToo)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 2, 4);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = shown(l);
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        auto *heats = find<QGroupBox>(f.get(), "fraLopie");
        ASSERT_TRUE(heats->isVisibleTo(f.get()));
        EXPECT_TRUE(
            heats->title().contains(l == Language::Afrikaans ? u"beskikbare atlete"_qs : u"available athletes"_qs))
            << heats->title().toStdString();
    }
}

TEST_F(FormKeysTest, EveryGridAndInputHasAnAccessibleNameInTheFormsLanguage)
{
    enter(1001, m_longJump, 1, 1);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 5.5"_qs);
    auto f = shown(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    for (Language l : {Language::Afrikaans, Language::English}) {
        f->setLanguage(l);
        ASSERT_TRUE(f->goToItem(2));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            EXPECT_EQ(unnamed(f.get()).join(u", "_qs).toStdString(), "") << "tab " << tab;
        }
        tabs->setCurrentIndex(1);
        for (const char *panel : {"cmdETyd", "cmdAdA"}) {
            click(f.get(), panel);
            EXPECT_EQ(unnamed(f.get()).join(u", "_qs).toStdString(), "") << panel;
        }
        // The add panel's Nuwe Atleet and Stoor beside the page's own: a screen reader tells each apart.
        QStringList names, twice;
        for (QPushButton *b : tabs->currentWidget()->findChildren<QPushButton *>())
            if (b->isVisible()) {
                const QString name = spokenName(b);
                if (names.contains(name))
                    twice << name;
                names << name;
            }
        EXPECT_EQ(twice.join(u", "_qs).toStdString(), "") << int(l);
        click(f.get(), "cmdEtydT");
        click(f.get(), "cmdAddS3");
        find<QCheckBox>(f.get(), "chkDet")->setChecked(true);
        find<ui::Grid>(f.get(), "flxInvoer")->setCurrentDataRow(1, 0);
        click(f.get(), "cmdDet");
        EXPECT_EQ(unnamed(f.get()).join(u", "_qs).toStdString(), "") << "attempts";
        find<QCheckBox>(f.get(), "chkDet")->setChecked(false);
    }
    // The names follow the language, as the headings do.
    EXPECT_EQ(spokenName(find<ui::Grid>(f.get(), "flxBesk")), u"Available athletes");
    f->setLanguage(Language::Afrikaans);
    EXPECT_EQ(spokenName(find<ui::Grid>(f.get(), "flxBesk")), u"Beskikbare atlete");
    EXPECT_EQ(spokenName(find<ui::Grid>(f.get(), "flxInvoer")), u"Inskrywings en uitslae");
}

TEST_F(FormKeysTest, EveryButtonAndPageHasItsOwnKeyOnEveryPageAndPanelInBothLanguages)
{
    // A later round on the programme, so the draw page shows its buttons.
    semiFinalAdded();
    enter(1001, m_100m, 1, 4, 2);
    enter(2001, m_100m, 2, 4, 2);
    auto f = shown(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    const auto check = [&](const char *where) {
        EXPECT_EQ(keyProblems(f.get(), tabs).join(u'\n').toStdString(), "")
            << where << " " << int(f->language()) << " tab " << tabs->currentIndex();
    };
    for (Language l : {Language::Afrikaans, Language::English}) {
        f->setLanguage(l);
        ASSERT_TRUE(f->goToItem(5));
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            check("page");
        }
        tabs->setCurrentIndex(1);
        click(f.get(), "cmdHetNie");
        check("special results");
        click(f.get(), "cmdSpesKanseleer");
        click(f.get(), "cmdETyd");
        check("timing panel");
        click(f.get(), "cmdEtydT");
        click(f.get(), "cmdAdA");
        check("add-athletes panel");
        click(f.get(), "cmdAddS3");
    }
    // The keys work: a page by Ctrl+digit, all heats by the key in its tip, one heat by Alt+digit.
    QTest::keyClick(f.get(), Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 2);
    QTest::keyClick(f.get(), Qt::Key_2, Qt::ControlModifier);
    ASSERT_EQ(tabs->currentIndex(), 1);
    // A button's key presses it as a click does, a moment later.
    const auto heatAfter = [&](int key, Qt::KeyboardModifiers modifiers, int heat) {
        QTest::keyClick(f.get(), Qt::Key(key), modifiers);
        for (int i = 0; i < 100 && f->session().currentHeat != heat; ++i)
            QTest::qWait(10);
        return f->session().currentHeat;
    };
    EXPECT_EQ(heatAfter(Qt::Key_F10, Qt::NoModifier, 0), 0);
    EXPECT_EQ(heatAfter(Qt::Key_2, Qt::AltModifier, 2), 2);
}

TEST_F(FormKeysTest, WhateverItemIsLoadedTheFormShrinksToALaptopsWorkAreaWithItsFrame)
{
    // Heats, a wind reading, both record sets and the attempts: every frame beside the grids shown.
    for (long long a : {1001, 1002, 2001, 2002}) {
        enter(a, m_100m, 1 + a % 2, 4);
        enter(a, m_longJump, 1 + a % 2, 1);
    }
    m_meeting->exec(u"UPDATE AtlD37 SET Rk = 'M' WHERE Nommer = 1001"_qs);
    const QSize workArea(1366, 728), frame(8, 32);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = shown(l);
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        for (int item = 1; item <= 4; ++item) {
            ASSERT_TRUE(f->goToItem(item));
            QApplication::processEvents();
            const QSize least = f->minimumSizeHint().expandedTo(f->minimumSize()) + frame;
            EXPECT_LE(least.height(), workArea.height()) << "item " << item;
            EXPECT_LE(least.width(), workArea.width()) << "item " << item;
        }
    }
    // A meeting without a programme yet, as a fresh program folder has.
    m_meeting->exec(u"DELETE FROM AtlD40"_qs);
    auto f = shown(Language::Afrikaans);
    const QSize least = f->minimumSizeHint().expandedTo(f->minimumSize()) + frame;
    EXPECT_LE(least.height(), workArea.height()) << "no items";
    EXPECT_LE(least.width(), workArea.width()) << "no items";
}

/// The part of `w` its parents leave in view, in the window's coordinates.
QRect shownPart(const QWidget *w)
{
    QRect shown(w->mapTo(w->window(), QPoint()), w->size());
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        shown &= QRect(p->mapTo(p->window(), QPoint()), p->size());
    return shown & w->window()->rect();
}

/// The buttons shown under `page` that lie cut or out of view.
QStringList cutButtons(const QWidget *page)
{
    QStringList cut;
    for (const QAbstractButton *b : page->findChildren<QAbstractButton *>()) {
        if (!b->isVisible())
            continue;
        if (shownPart(b) != QRect(b->mapTo(b->window(), QPoint()), b->size()))
            cut << b->objectName() + u" \""_qs + b->text() + u'"';
    }
    return cut;
}

/// Pairs of shown buttons of `page` that lie over each other, one hiding part of the other.
QStringList overlappingButtons(const QWidget *page)
{
    QStringList over;
    std::vector<const QAbstractButton *> shown;
    for (const QAbstractButton *b : page->findChildren<QAbstractButton *>())
        if (b->isVisible())
            shown.push_back(b);
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const QRect a(shown[i]->mapTo(page, QPoint()), shown[i]->size());
            const QRect b(shown[j]->mapTo(page, QPoint()), shown[j]->size());
            if (a.intersects(b))
                over << shown[i]->objectName() + u"/"_qs + shown[j]->objectName();
        }
    return over;
}

// On a laptop's 1366x768 every button of the capture page lies whole in view, also with a panel open
// below the grids: none is cut by the frames beside the grids scrolling.
TEST_F(FormKeysTest, OnALaptopScreenEveryButtonOfTheCapturePageShowsWholeWithEveryPanel)
{
    // The 100m run in ten heats, the most the heat choice shows; the long jump in two.
    const std::pair<long long, int> heats[] = {{1001, 1}, {1002, 4}, {2001, 7}, {2002, 10}};
    for (const auto &[athlete, heat] : heats) {
        enter(athlete, m_100m, heat, 4);
        enter(athlete, m_longJump, 1 + athlete % 2, 1);
    }
    m_meeting->exec(u"UPDATE AtlD37 SET Rk = 'M', Pres = 12 + Nommer / 10000.0"_qs);
    const QSize inside = QSize(1366, 728) - QSize(8, 32); // the work area less the window's frame
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto f = shown(l);
        f->resize(inside);
        auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
        tabs->setCurrentIndex(1);
        QWidget *page = tabs->currentWidget();
        for (int item : {1, 2}) {
            ASSERT_TRUE(f->goToItem(item));
            if (item == 1) {
                ASSERT_TRUE(find<QWidget>(f.get(), "optGrp10")->isVisible());
            }
            // Only the item's own heats are offered, not those of the item before.
            for (int heat = 1; heat <= 10; ++heat)
                EXPECT_EQ(find<QWidget>(f.get(), qPrintable(u"optGrp%1"_qs.arg(heat)))->isHidden(),
                          heat > (item == 1 ? 10 : 2))
                    << "heat " << heat << ", item " << item;
            const auto check = [&](const char *where) {
                QApplication::processEvents();
                ASSERT_EQ(f->size(), inside) << where;
                EXPECT_EQ(cutButtons(page).join(u", "_qs).toStdString(), "") << where << ", item " << item;
                EXPECT_EQ(overlappingButtons(page).join(u", "_qs).toStdString(), "") << where << ", item " << item;
            };
            check("no panel");
            click(f.get(), "cmdAdA");
            check("Nuwe atlete");
            click(f.get(), "cmdAddS3");
            click(f.get(), "cmdETyd");
            check("timing panel");
            click(f.get(), "cmdEtydT");
            click(f.get(), "cmdHetNie");
            check("special results");
            click(f.get(), "cmdSpesKanseleer");
            click(f.get(), "cmdExcelInvoer");
            ASSERT_TRUE(find<QWidget>(f.get(), "fraExcelIn")->isVisible());
            check("Excel cards");
            find<QWidget>(f.get(), "fraExcelIn")->hide();
        }
        // The long jump's attempts.
        find<QCheckBox>(f.get(), "chkDet")->setChecked(true);
        find<ui::Grid>(f.get(), "flxInvoer")->setCurrentDataRow(1, 0);
        click(f.get(), "cmdDet");
        ASSERT_TRUE(find<QWidget>(f.get(), "fraDet")->isVisible());
        QApplication::processEvents();
        EXPECT_EQ(cutButtons(page).join(u", "_qs).toStdString(), "") << "attempts";
        click(f.get(), "cmdDKans");
        find<QCheckBox>(f.get(), "chkDet")->setChecked(false);
    }
}

// The 100m's timing choice and its heat's wind stand side by side at the top of the column beside the
// grids, inside it, the timing first.
TEST_F(FormKeysTest, TheTimingAndTheHeatsWindStandSideBySideBesideTheGrids)
{
    enter(1001, m_100m, 1, 4);
    auto f = shown(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    ASSERT_TRUE(f->goToItem(1));
    QApplication::processEvents();
    auto *timing = find<QWidget>(f.get(), "fraTyd");
    auto *wind = find<QWidget>(f.get(), "fraWind");
    ASSERT_TRUE(timing->isVisible());
    ASSERT_TRUE(wind->isVisible());
    const QRect side = shownPart(find<QWidget>(f.get(), "sclKant"));
    const QRect t = shownPart(timing), w = shownPart(wind);
    EXPECT_TRUE(side.contains(t)) << "the timing";
    EXPECT_TRUE(side.contains(w)) << "the wind";
    // Both whole, not cut at the column's edge.
    EXPECT_EQ(t.size(), timing->size());
    EXPECT_EQ(w.size(), wind->size());
    EXPECT_EQ(t.top(), w.top());
    EXPECT_LT(t.right(), w.left());
}

// In a window made as short as it goes, with the panels below the grids open, the record update rises
// over the buttons above the grids and stands in front of them: none shows or takes a click through it.
TEST_F(FormKeysTest, TheRecordUpdateStandsInFrontOfWhatItCoversInAShortWindow)
{
    enter(1001, m_100m, 1, 4);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 11.2, Plek = 1, Rk = 'M' WHERE Nommer = 1001"_qs);
    auto f = shown(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    tabs->setCurrentIndex(1);
    QWidget *page = tabs->currentWidget();
    click(f.get(), "cmdAdA");
    click(f.get(), "cmdETyd");
    QApplication::processEvents();
    f->resize(1, 1);
    QApplication::processEvents();
    click(f.get(), "cmdRUpd");
    QApplication::processEvents();
    auto *holder = find<QWidget>(f.get(), "fraRekOp");
    ASSERT_TRUE(holder->isVisible());
    const QRect area = holder->geometry();
    ASSERT_LT(area.top(), find<QWidget>(f.get(), "flxInvoer")->geometry().top()) << "the window is not short";
    QStringList through;
    for (int y = area.top(); y <= area.bottom(); y += 4)
        for (int x = area.left(); x <= area.right(); x += 4) {
            QWidget *at = page->childAt(x, y);
            if (at && at != holder && !holder->isAncestorOf(at) && !through.contains(at->objectName()))
                through << at->objectName();
        }
    EXPECT_EQ(through.join(u", "_qs).toStdString(), "");
}

TEST_F(FormKeysTest, TheDrawPageSpeaksEnglishOnTheEnglishForm)
{
    auto f = shown(Language::English);
    for (const char *name : {"flxLIn", "flxLUit"}) {
        auto *grid = find<ui::Grid>(f.get(), name);
        for (int c = 0; c < grid->columnCount(); ++c)
            EXPECT_NE(grid->textMatrix(0, c), u"Atleet") << name << " column " << c;
    }
}

// Each count box of the draw page is labelled with its own caption in the form's language, as the
// keys to it and a refusal of what it holds name it.
TEST_F(FormKeysTest, EachCountBoxOfTheDrawPageIsLabelledInTheFormsLanguage)
{
    const char *boxes[] = {"txtLopies0", "txtLopies1", "txtLopies2", "txtLopies3"};
    const char16_t *af[] = {u"Aantal Bane", u"Aantal Lopies", u"Volgens Plek/Lopie", u"Volgende Beste Tye"};
    const char16_t *en[] = {u"No of tracks", u"No of heats", u"Order by Place/Leg", u"Next Best Times"};
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = shown(l);
        for (int i = 0; i < 4; ++i) {
            auto *box = find<QLineEdit>(f.get(), boxes[i]);
            QStringList labels;
            for (const QLabel *label : f->findChildren<QLabel *>())
                if (label->buddy() == box)
                    labels << label->text();
            EXPECT_EQ(labels, QStringList{QString::fromUtf16(l == Language::English ? en[i] : af[i])}) << boxes[i];
        }
    }
}

TEST_F(FormKeysTest, BothActiveRecordSetsShowTheirRecordAndNamesShowWholeOnAWideScreen)
{
    m_meeting->exec(
        u"UPDATE AtlD30 SET Naam = 'Annemarie-Christelle Johanna', Van = 'Van der Westhuizen-Vermaak' WHERE Spanno = 1 AND Nommer = 1"_qs);
    for (long long a : {1001, 1002, 2001, 2002})
        enter(a, m_100m, 1, 4);
    // Two with results in the entry grid, the long name among those still to run.
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.5, Plek = 1, Tpnt = 700, Pnt = 5 WHERE Nommer > 2000"_qs);
    ui::installLayoutRules(); // every grid fits its columns as in the program
    auto f = shown(Language::Afrikaans);
    f->resize(1900, 1000);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    auto *records = find<ui::Grid>(f.get(), "flxRekords");
    ASSERT_EQ(records->rows(), 3);
    for (int r = 1; r <= 2; ++r) {
        const QRect cell = records->visualRect(records->model()->index(r - 1, 2));
        EXPECT_TRUE(records->viewport()->rect().contains(cell)) << "record set " << r;
    }
    EXPECT_EQ(records->textMatrix(1, 2).trimmed(), u"11.50");
    EXPECT_EQ(records->textMatrix(2, 2).trimmed(), u"11.00");

    auto *available = find<ui::Grid>(f.get(), "flxBesk");
    int longest = 0;
    for (int r = 1; r < available->rows(); ++r)
        longest = std::max(longest, available->fontMetrics().horizontalAdvance(available->textMatrix(r, 0)));
    EXPECT_GE(available->columnWidth(0), longest) << "the names are cut";
    for (int c = 0; c < available->columnCount(); ++c) {
        if (available->isColumnHidden(c))
            continue;
        EXPECT_LE(available->columnViewportPosition(c) + available->columnWidth(c), available->viewport()->width())
            << "column " << c << " lies out of view";
    }
}

/// A key pressed where the focus is; a button's Alt+letter or key clicks a moment later.
void pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    QTest::qWait(200);
}

QString focusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() + u" ("_qs + QString::fromLatin1(w->metaObject()->className()) + u')' : u"nothing"_qs;
}

bool inPanel(QWidget *f, const char *panel)
{
    QWidget *w = QApplication::focusWidget();
    return w && test::child<QWidget>(f, QString::fromLatin1(panel))->isAncestorOf(w);
}

// The official works down the entry grid with the keys: after every action and panel of the page the
// focus is on the grid row it was on, never on the language button, where one Space switches the language.
TEST_F(FormKeysTest, AfterEveryActionAndPanelTheFocusIsBackOnTheRowOfTheEntryGrid)
{
    enter(1001, m_shot, 1, 1);
    enter(2001, m_shot, 1, 2);
    enter(1002, m_shot, 1, 3);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 9 + rowid / 10.0"_qs);
    auto f = shown(Language::Afrikaans);
    ASSERT_TRUE(f->goToItem(4));
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    tabs->setCurrentIndex(1);
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    ASSERT_EQ(entries->rows(), 4);
    entries->setFocus();
    entries->setCurrentDataRow(2, 0);
    const auto onRow2 = [&](const char *after) {
        EXPECT_EQ(QApplication::focusWidget(), entries) << after << ": the focus is on " << focusName().toStdString();
        EXPECT_EQ(entries->currentDataRow(), 2) << after;
    };
    const long long second = f->session().entrants.at(1).number;

    pressKey(Qt::Key_H, Qt::AltModifier); // Het Nie..
    EXPECT_TRUE(inPanel(f.get(), "fraSpesiaal")) << focusName().toStdString();
    pressKey(Qt::Key_Escape);
    onRow2("Het Nie.. closed by Escape");
    pressKey(Qt::Key_H, Qt::AltModifier);
    pressKey(Qt::Key_F, Qt::AltModifier); // DNF
    onRow2("a special result");
    EXPECT_EQ(entries->textMatrix(2, entryColumn::Performance), u"DNF"_qs);
    EXPECT_EQ(f->session().entrants.at(1).number, second) << "the code went to the row the keys stood on";

    pressKey(Qt::Key_B, Qt::AltModifier); // Bereken
    onRow2("Bereken");
    pressKey(Qt::Key_W, Qt::AltModifier); // Nuwe atlete
    EXPECT_TRUE(inPanel(f.get(), "fraAdA")) << focusName().toStdString();
    pressKey(Qt::Key_Escape);
    onRow2("Nuwe atlete closed by Escape");

    // Detail by its key, then Voldata opens the attempts with the focus in their grid.
    pressKey(Qt::Key_D, Qt::ControlModifier);
    ASSERT_TRUE(find<QCheckBox>(f.get(), "chkDet")->isChecked());
    pressKey(Qt::Key_V, Qt::AltModifier); // Voldata
    ASSERT_TRUE(find<QWidget>(f.get(), "fraDet")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), find<ui::Grid>(f.get(), "flxDet")) << focusName().toStdString();
    pressKey(Qt::Key_R, Qt::AltModifier); // Stoor of the attempts
    EXPECT_FALSE(find<QWidget>(f.get(), "fraDet")->isVisible());
    onRow2("the attempts saved");
    EXPECT_EQ(dump(u"AtlD31"_qs, {u"Nommer"_qs}).size(), 6);

    // An item chosen by its number and Enter (Detail off, which shows the box again): its athletes
    // are worked on next.
    pressKey(Qt::Key_D, Qt::ControlModifier);
    auto *jumpBox = find<QLineEdit>(f.get(), "txtAan");
    ASSERT_TRUE(jumpBox->isVisible());
    jumpBox->setFocus();
    jumpBox->setText(f->session().items.at(1).number);
    {
        test::MessageAnswers answers({QMessageBox::Discard}); // the results typed above stay unsaved
        pressKey(Qt::Key_Return);
    }
    QApplication::setActiveWindow(f.get()); // as the desktop does once the question is answered
    EXPECT_EQ(f->session().currentItemRow, 2);
    EXPECT_EQ(QApplication::focusWidget(), entries) << "after a jump: " << focusName().toStdString();

    // Another page by its number: the keys go to a control shown on it (its tab bar where the page
    // has none for this item), never to a button, a bare frame or the capture page left behind.
    for (const char *from : {"flxILys", "cmdHelp0", "flxInvoer", "cmdBereken", "cmdHelp1"}) {
        tabs->setCurrentIndex(QByteArrayView(from) == "flxILys" || QByteArrayView(from) == "cmdHelp0" ? 0 : 1);
        find<QWidget>(f.get(), from)->setFocus();
        pressKey(Qt::Key_3, Qt::ControlModifier);
        ASSERT_EQ(tabs->currentIndex(), 2);
        QWidget *focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        const bool control = qobject_cast<QTabBar *>(focus) || qobject_cast<QAbstractItemView *>(focus)
            || qobject_cast<QLineEdit *>(focus) || qobject_cast<QAbstractButton *>(focus);
        EXPECT_TRUE(focus->isVisible() && control && !qobject_cast<QPushButton *>(focus)
                    && (tabs->currentWidget()->isAncestorOf(focus) || focus == tabs->tabBar()))
            << "from " << from << ": " << focusName().toStdString();
    }
}

// Ctrl+2 starts on the capture page's first input, as every page reached by its key does, from
// whatever control of the item list the official stood on and after work in the entry grid (which
// Qt would give the page back); its own key again leaves the focus where it is. The backup's file
// name is a Tab stop both ways.
TEST_F(FormKeysTest, CtrlTwoStartsOnTheCapturePagesFirstInputAndTabReachesTheBackupsFileName)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = shown(l);
        auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
        auto *first = find<QLineEdit>(f.get(), "txtAan");
        auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
        for (const char *from : {"flxILys", "flxUitslag", "cmdRuil"}) {
            tabs->setCurrentIndex(1);
            entries->setFocus(); // the official worked in the entry grid before
            tabs->setCurrentIndex(0);
            find<QWidget>(f.get(), from)->setFocus();
            pressKey(Qt::Key_2, Qt::ControlModifier);
            ASSERT_EQ(tabs->currentIndex(), 1);
            EXPECT_EQ(QApplication::focusWidget(), first) << "from " << from << ": " << focusName().toStdString();
        }
        entries->setFocus();
        pressKey(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(tabs->currentIndex(), 0);
        pressKey(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(tabs->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), first) << "by Ctrl+Tab: " << focusName().toStdString();
        entries->setFocus();
        pressKey(Qt::Key_2, Qt::ControlModifier);
        EXPECT_EQ(QApplication::focusWidget(), entries) << "the page's own key: " << focusName().toStdString();

        pressKey(Qt::Key_4, Qt::ControlModifier);
        ASSERT_EQ(tabs->currentIndex(), 3);
        auto *name = find<QLineEdit>(f.get(), "txtFile");
        find<QWidget>(f.get(), "filRug")->setFocus();
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), name) << focusName().toStdString();
        find<QWidget>(f.get(), "cmdARug")->setFocus();
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), name) << focusName().toStdString();
    }
}

/// The option buttons Tab (Shift+Tab with `back`) stops on, once round from `start` until the focus
/// comes back to it.
QStringList optionStops(QWidget *start, bool back)
{
    start->setFocus(Qt::TabFocusReason);
    QStringList stops;
    for (int i = 0; i < 200; ++i) {
        QTest::keyClick(QApplication::focusWidget(), back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *w = QApplication::focusWidget();
        if (!w || w == start)
            break;
        if (qobject_cast<QRadioButton *>(w))
            stops << w->objectName();
    }
    stops.sort();
    return stops;
}

// Every option group of every page and panel is one Tab stop both ways, entered on its checked button
// (here the last one shown, chosen as code chooses a heat), never on another; the arrows move the choice.
TEST_F(FormKeysTest, TabEntersEveryOptionGroupOnItsCheckedButton)
{
    semiFinalAdded(); // a later round, so the draw page shows its options
    enter(1001, m_100m, 1, 4); // two heats, so the heat choice shows
    enter(2001, m_100m, 2, 4);
    enter(1002, m_100m, 1, 4, 2);
    enter(2002, m_100m, 2, 4, 2);
    enter(1001, m_shot, 1, 1);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 9.5 WHERE Tnom = %1"_qs.arg(m_shot)); // in the entry grid
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto f = shown(l);
        auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
        test::MessageAnswers answers; // whatever a choice might ask
        const auto check = [&](const std::string &where, QWidget *start) {
            // The last button shown of each group is chosen; those are the only ones Tab may stop on.
            std::map<QWidget *, QRadioButton *> last;
            for (QRadioButton *r : f->findChildren<QRadioButton *>())
                if (r->isVisible())
                    last[r->parentWidget()] = r;
            QStringList chosen;
            for (const auto &[parent, r] : last) {
                r->setChecked(true);
                chosen << r->objectName();
            }
            chosen.sort();
            ASSERT_FALSE(chosen.isEmpty()) << where;
            EXPECT_EQ(optionStops(start, false).join(u' ').toStdString(), chosen.join(u' ').toStdString())
                << where << ", Tab";
            EXPECT_EQ(optionStops(start, true).join(u' ').toStdString(), chosen.join(u' ').toStdString())
                << where << ", Shift+Tab";
        };
        tabs->setCurrentIndex(0);
        check("item list", find<QWidget>(f.get(), "flxILys"));
        find<QRadioButton>(f.get(), "OptHET0")->setChecked(true); // every item listed again
        tabs->setCurrentIndex(1);
        ASSERT_TRUE(f->goToItem(1));
        ASSERT_TRUE(find<QWidget>(f.get(), "optGrp2")->isVisible());
        check("capture page", find<QWidget>(f.get(), "flxInvoer"));
        click(f.get(), "cmdETyd");
        check("timing panel", find<QWidget>(f.get(), "optETyd0")->parentWidget()->findChild<QPushButton *>());
        click(f.get(), "cmdEtydT");
        ASSERT_TRUE(f->goToItem(4));
        find<QCheckBox>(f.get(), "chkDet")->setChecked(true);
        find<ui::Grid>(f.get(), "flxInvoer")->setCurrentDataRow(1, 0);
        click(f.get(), "cmdDet");
        ASSERT_TRUE(find<QWidget>(f.get(), "fraDet")->isVisible());
        check("attempts panel", find<QWidget>(f.get(), "flxDet"));
        click(f.get(), "cmdDKans");
        find<QCheckBox>(f.get(), "chkDet")->setChecked(false);
        ASSERT_TRUE(f->goToItem(5));
        for (int page = 2; page <= 4; ++page) {
            tabs->setCurrentIndex(page);
            check("page " + std::to_string(page), tabs->tabBar());
        }
        // The arrows move the choice, and Tab then enters the group on the new one.
        tabs->setCurrentIndex(3);
        auto *iaaf = find<QRadioButton>(f.get(), "optAbsa1");
        iaaf->setFocus(Qt::TabFocusReason);
        QTest::keyClick(iaaf, Qt::Key_Left);
        EXPECT_TRUE(find<QRadioButton>(f.get(), "optAbsa0")->isChecked());
        EXPECT_EQ(optionStops(tabs->tabBar(), false).join(u' ').toStdString(), "optAbsa0");
    }
}

// "Stoor" of the new athletes says what it wrote, and the label above their grid names the
// athlete it wrote, not the first of the list.
TEST_F(FormKeysTest, StoringANewAthleteSaysSoAndNamesThatAthlete)
{
    enter(1001, m_shot, 1, 1);
    auto f = shown(Language::Afrikaans);
    ASSERT_TRUE(f->goToItem(4));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    click(f.get(), "cmdAdA");
    auto *athletes = find<ui::Grid>(f.get(), "flxNAtleet");
    ASSERT_GE(athletes->rows(), 2) << "the team's athletes are listed";
    const QString first = athletes->textMatrix(1, 0);
    click(f.get(), "cmdAddS0"); // Nuwe Atleet
    const int row = athletes->currentDataRow();
    ASSERT_EQ(row, athletes->rows() - 1);
    athletes->setTextMatrix(row, 0, u"Eva"_qs);
    athletes->setTextMatrix(row, 1, u"Els"_qs);
    click(f.get(), "cmdAddS1"); // Stoor
    EXPECT_EQ(find<QLabel>(f.get(), "lblNAtleet")->text(), u"Eva, Els"_qs) << "not " << first.toStdString();
    EXPECT_EQ(athletes->currentDataRow(), row) << "the row named stays the current one";
    const QString status = find<QLabel>(f.get(), "lblStatus")->text();
    EXPECT_TRUE(status.contains(u"1 atleet by die atlete van "_qs) && status.contains(u"gestoor: Eva Els"_qs)
                && !status.contains(u"AtlD"_qs))
        << status.toStdString();
    EXPECT_EQ(
        m_meeting->scalar(u"SELECT COUNT(*) FROM AtlD30 WHERE Naam = 'Eva' AND Van = 'Els' AND SpanNo = 1"_qs).toInt(),
        1);
}

// One save of several new athletes counts them and names each, in the form's language.
TEST_F(FormKeysTest, StoringSeveralNewAthletesCountsThemInEitherLanguage)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = shown(l);
        ASSERT_TRUE(f->goToItem(4));
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        click(f.get(), "cmdAdA");
        auto *athletes = find<ui::Grid>(f.get(), "flxNAtleet");
        const QString surname = l == Language::Afrikaans ? u"Els"_qs : u"Gous"_qs;
        for (const QString &name : {u"Eva"_qs, u"Fia"_qs}) {
            click(f.get(), "cmdAddS0"); // Nuwe Atleet
            const int row = athletes->currentDataRow();
            athletes->setTextMatrix(row, 0, name);
            athletes->setTextMatrix(row, 1, surname);
        }
        click(f.get(), "cmdAddS1"); // Stoor
        const QString file = f->session().data.activeDataPath();
        EXPECT_EQ(find<QLabel>(f.get(), "lblStatus")->text(),
                  l == Language::Afrikaans
                      ? u"2 atlete by die atlete van %1 gestoor: Eva Els, Fia Els"_qs.arg(file)
                      : u"2 athletes stored with the athletes of %1: Eva Gous, Fia Gous"_qs.arg(file));
        EXPECT_EQ(m_meeting->scalar(u"SELECT COUNT(*) FROM AtlD30 WHERE Van = ? AND SpanNo = 1"_qs, {surname}).toInt(),
                  2);
    }
}

} // namespace
} // namespace dovrin::meeting::testing
