#include "utilities/tests/formfixture.h"

#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/overlaps.h"
#include "common/testing/widgetapp.h"
#include "common/ui/preview/previewform.h"
#include "utilities/ui/utilitiesform.h"

#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/meet/entryrow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <tuple>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

using test::MessageAnswer;

using Form = UtilitiesFormTest;

} // namespace

TEST_F(Form, TestsMarksRepairsAndTestsAgain)
{
    build()
        .settings(u"Opm"_qs, u"Interskole"_qs)
        .settings(u"Plek"_qs, u"Stadion"_qs)
        .settings(u"Datum"_qs, u"14/03/2024"_qs);
    build().team(1, u"Alfa"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    auto form = open();
    EXPECT_EQ(form->findChild<QLabel *>(u"lblMeet"_qs)->text(), u"Interskole, Stadion - 14/03/2024"_qs);
    EXPECT_EQ(form->findChild<QLabel *>(u"lblOwner"_qs)->text(), u"Eienaar"_qs);
    EXPECT_TRUE(form->findChild<QLabel *>(u"lblData"_qs)->text().startsWith(u"Data getoets: "_qs));
    ui::Grid *checks = grid(form.get(), "flxFout");
    EXPECT_EQ(checks->textMatrix(13, 4), QString()); // no preset mark on the Afrikaans form
    EXPECT_FALSE(button(form.get(), "cmdWys")->isEnabled());

    form->runDataTests();
    EXPECT_EQ(checks->textMatrix(1, 1), u"1"_qs);
    EXPECT_EQ(checks->textMatrix(2, 1), u"0"_qs);
    EXPECT_EQ(checks->textMatrix(2, 4), QString());
    EXPECT_EQ(checks->textMatrix(3, 1), u"NVT"_qs);
    EXPECT_EQ(checks->textMatrix(11, 1), u"NVT"_qs);
    EXPECT_EQ(checks->textMatrix(13, 1), u"Reg"_qs);
    EXPECT_EQ(checks->textMatrix(16, 1), u"?"_qs);
    EXPECT_EQ(checks->textMatrix(18, 1), u"1"_qs);
    EXPECT_TRUE(button(form.get(), "cmdHerstel")->isEnabled());

    checks->setCurrentDataRow(2, 0);
    form->showTestErrors();
    EXPECT_TRUE(form->findChild<QWidget *>(u"fraWys"_qs)->isHidden()) << "a check without errors has none to show";
    checks->setCurrentDataRow(1, 0);
    form->showTestErrors();
    EXPECT_TRUE(form->findChild<QWidget *>(u"fraWys"_qs)->isVisible() || !form->isVisible());
    EXPECT_EQ(grid(form.get(), "flxWys")->textMatrix(1, 0), u"Bravo"_qs);

    // A click in the mark column toggles; other columns do nothing.
    emit checks->cellClicked(4, 3);
    EXPECT_EQ(checks->textMatrix(5, 4), QString());
    emit checks->cellClicked(4, 4);
    EXPECT_EQ(checks->textMatrix(5, 4), u"x"_qs);
    emit checks->cellClicked(4, 4);
    EXPECT_EQ(checks->textMatrix(5, 4), QString());

    {
        test::MessageAnswers yes({QMessageBox::Yes});
        form->repairMarkedErrors();
        EXPECT_EQ(yes.texts.size(), 1) << "the deletion of Bravo is asked for";
    }
    EXPECT_EQ(checks->textMatrix(1, 1), u"0"_qs);
    EXPECT_EQ(checks->textMatrix(1, 4), QString());
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), QStringList{u"Alfa"_qs});

    // The language switch re-renders the results without testing again.
    form->switchLanguage();
    EXPECT_EQ(checks->textMatrix(3, 1), u"NA"_qs);
    EXPECT_EQ(checks->textMatrix(0, 0), u"Type of Error"_qs);
    EXPECT_TRUE(checks->isRowHiddenAt(16));
    // One language per form: no Afrikaans text is left in the English grid, shown or not.
    for (int row = 1; row <= 17; ++row)
        for (int col : {0, 2, 3}) {
            const auto &texts = DataTest::rowTexts(row);
            const char16_t *af = col == 0 ? texts.check[0] : col == 2 ? texts.effect[0] : texts.repair[0];
            EXPECT_NE(checks->textMatrix(row, col), QString::fromUtf16(af)) << row << " " << col;
        }
}

// At the program's start the pages after the first are built, and the files read and checked, once
// the window has painted, the pages off until then.
TEST_F(Form, AtTheStartTheFilesAreReadOnceTheWindowHasPainted)
{
    build().settings(u"Opm"_qs, u"Interskole"_qs).settings(u"Plek"_qs, u"Stadion"_qs);
    UtilitiesForm form(ui::ModuleStart{m_folder.path(), Language::Afrikaans, u"Eienaar"_qs}, nullptr,
                       ui::Opening::AfterFirstPaint);
    auto *tabs = form.findChild<QTabWidget *>(u"tabNuts"_qs);
    EXPECT_FALSE(tabs->isEnabled());
    EXPECT_FALSE(form.data().isOpen());
    QStringList named;
    for (int i = 0; i < tabs->count(); ++i)
        named << tabs->tabText(i);
    EXPECT_EQ(named.size(), 6);
    EXPECT_EQ(QString(named.value(3)).remove(u'&'), u"Geskiedenis"_qs);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->isEnabled(); }));
    EXPECT_TRUE(form.data().isOpen());
    EXPECT_TRUE(form.findChild<QLabel *>(u"lblMeet"_qs)->text().startsWith(u"Interskole, Stadion"_qs));
    // The pages built once it painted stand in their tabs' places, named and read.
    ASSERT_EQ(tabs->count(), 6);
    EXPECT_EQ(tabs->widget(1), form.officialsPage());
    EXPECT_EQ(tabs->widget(2), form.teamSelectPage());
    EXPECT_EQ(tabs->widget(3), form.historyPage());
    EXPECT_EQ(tabs->widget(5), form.transferPage());
    for (int i = 0; i < tabs->count(); ++i)
        EXPECT_EQ(tabs->tabText(i).remove(u'&'), QString(named.value(i)).remove(u'&'));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(form.transferPage()->dataLabel()->text().contains(form.data().activeDataPath()));
}

// The age panel opened by its key from the checks grid stands over the grid and its buttons: Space
// and Alt+H reach neither the marks nor Herstel unseen, and Escape brings the focus back to the row.
TEST_F(Form, KeysOnTheAgePanelReachNothingItCovers)
{
    build().team(1, u"Alfa"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    auto form = open();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->runDataTests();
    ui::Grid *checks = grid(form.get(), "flxFout");
    ASSERT_EQ(checks->textMatrix(1, 1), u"1"_qs) << "the team without athletes";
    if (!checks->textMatrix(1, 4).isEmpty())
        emit checks->cellClicked(0, 4); // unmarked: a stray Space would mark it for Herstel
    ASSERT_EQ(checks->textMatrix(1, 4), QString());
    checks->setFocus();
    checks->setCurrentDataRow(1, 0);
    const auto press = [](int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        QTest::qWait(200); // a mnemonic clicks a moment later
    };
    press(Qt::Key_O, Qt::AltModifier); // Verhoog ouderdomme
    auto *panel = form->findChild<QWidget *>(u"fraOud"_qs);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->isAncestorOf(QApplication::focusWidget()));
    {
        test::MessageAnswers answers({QMessageBox::Yes});
        press(Qt::Key_Space);
        press(Qt::Key_H, Qt::AltModifier);
    }
    EXPECT_EQ(checks->textMatrix(1, 4), QString()) << "the hidden row's mark is untouched";
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), (QStringList{u"Alfa"_qs, u"Bravo"_qs})) << "nothing was repaired";
    // Space began typing in the panel's age map: the first Escape ends that, the next closes it.
    press(Qt::Key_Escape);
    press(Qt::Key_Escape);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), checks);
    EXPECT_EQ(checks->currentDataRow(), 1);
}

namespace {

/// Answers each question box that opens with the next key, as an official would, and keeps what
/// each asked and which button Enter would press.
class KeyAnswers {
public:
    explicit KeyAnswers(std::deque<int> keys) : m_keys(std::move(keys))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_answered || m_keys.empty())
                return;
            m_answered = box;
            texts << (box->informativeText().isEmpty() ? box->text() : box->text() + u'\n' + box->informativeText());
            defaults << (box->defaultButton() ? box->defaultButton()->text() : QString());
            QTest::keyClick(box, Qt::Key(m_keys.front()));
            m_keys.pop_front();
        });
        m_timer.start();
    }
    QStringList texts, defaults;

private:
    std::deque<int> m_keys;
    QPointer<QMessageBox> m_answered;
    QTimer m_timer;
};

} // namespace

// A school's second team runs the relay alone: its entry, stored as the entries program stores one,
// carries its time, place and points. Toets and Herstel by their keys: the empty team and the athlete
// of no team are named and asked for, Enter and Escape keep them, Ja deletes them with the athlete's
// entry; the relay team and its result stay. The empty team, typed with a space after its name and no
// abbreviation, is named by what it holds.
TEST_F(Form, TheDataTestKeepsARelayTeamAndAsksBeforeItDeletes)
{
    addSmallCatalogue();
    const int relay = 900, sprint = event(12, false);
    build().team(1, u"Hoërskool A"_qs, u"HSA"_qs).team(2, u"Hoërskool B"_qs, u"HSB"_qs).team(3, u"Leeg "_qs, QString());
    const long long jan = build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const long long piet = build().athlete(9, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    build().entry(jan, sprint, 0, 12.5, 1).entry(piet, sprint, 0, 12.9, 2);
    build().item(1, sprint).item(2, relay);
    {
        db::Recordset rs(meeting(), db::Query(db::table::AtlD28));
        for (const auto &[team, time, place, points] : {std::tuple(1, 51.2, 2, 3), std::tuple(2, 50.4, 1, 5)}) {
            meet::addNewEntryRow(rs, false);
            rs.setValue(db::col::Nommer, team);
            rs.setValue(db::col::Tnom, relay);
            rs.setValue(db::col::Uvlak, 0);
            rs.setValue(db::col::Pres, time);
            rs.setValue(db::col::Plek, place);
            rs.setValue(db::col::Pnt, points);
            rs.update();
        }
    }
    const QStringList relays{u"1|51.2|2|3.0"_qs, u"2|50.4|1|5.0"_qs};
    const auto relayRows = [this] { return dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs, u"Pnt"_qs}); };
    ASSERT_EQ(relayRows(), relays);

    auto form = open();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    const int width = form->width();
    ui::Grid *checks = grid(form.get(), "flxFout");
    checks->setFocus();
    const auto press = [&form](int key) {
        // The offscreen platform leaves no window active once a box closes, where a desktop gives the
        // form its focus back.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form.get(), Qt::Key(key), Qt::AltModifier);
        QTest::qWait(200); // a mnemonic clicks a moment later
    };
    const QString file = QDir::toNativeSeparators(m_folder.file(u"Kvd00.mdb"_qs));
    press(Qt::Key_T);
    EXPECT_EQ(checks->textMatrix(1, 1), u"1"_qs) << "only Leeg: Hoërskool B has its relay";
    EXPECT_EQ(checks->textMatrix(2, 1), u"1"_qs);
    ASSERT_EQ(checks->textMatrix(1, 4), u"x"_qs);
    ASSERT_EQ(checks->textMatrix(2, 4), u"x"_qs);

    {
        KeyAnswers keep({Qt::Key_Return, Qt::Key_Escape});
        press(Qt::Key_H);
        ASSERT_EQ(keep.texts.size(), 2) << keep.texts.join(u" | "_qs).toStdString();
        EXPECT_EQ(
            keep.texts[0],
            u"Spanne sonder Atlete: die herstel skrap 1 span (AtlD20) uit %1:\n\nLeeg\n\nMoet dit geskrap word?"_qs.arg(
                file));
        EXPECT_TRUE(keep.texts[1].startsWith(
            u"Atlete wat nie aan 'n Span behoort nie: die herstel skrap 1 atleet (AtlD30) en 1 inskrywing (AtlD37)"_qs))
            << keep.texts[1].toStdString();
        EXPECT_TRUE(keep.texts[1].contains(u"Piet, Nel, S, 12"_qs)) << keep.texts[1].toStdString();
        EXPECT_EQ(keep.defaults, (QStringList{u"&Nee"_qs, u"&Nee"_qs}));
    }
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}).size(), 3);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}).size(), 2);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}).size(), 2);
    EXPECT_EQ(checks->textMatrix(1, 4), u"x"_qs) << "a check not repaired keeps its mark";
    EXPECT_EQ(form->statusText(),
              u"Herstel in %1: Spanne sonder Atlete: nie herstel nie; Atlete wat nie aan 'n Span "
              u"behoort nie: nie herstel nie."_qs.arg(file));

    press(Qt::Key_T);
    {
        KeyAnswers yes({Qt::Key_J, Qt::Key_J});
        press(Qt::Key_H);
        QTest::qWait(300); // Ja clicks a moment later, as a mnemonic does
        EXPECT_EQ(yes.texts.size(), 2);
    }
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), (QStringList{u"Hoërskool A"_qs, u"Hoërskool B"_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Jan"_qs});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{QString::number(jan)}) << "no entry without its athlete";
    EXPECT_EQ(relayRows(), relays);
    EXPECT_EQ(checks->textMatrix(1, 4), QString()) << "a repaired check loses its mark";
    EXPECT_EQ(checks->textMatrix(2, 4), QString());
    // The pass goes through every check up to 12, marked or not, and 13 and 14 only when marked.
    EXPECT_EQ(checks->currentDataRow(), 12);
    EXPECT_EQ(form->statusText(),
              u"Herstel in %1: Spanne sonder Atlete: 1 span (AtlD20) geskrap; Atlete wat nie aan 'n Span behoort nie: "
              u"1 atleet (AtlD30) en 1 inskrywing (AtlD37) geskrap."_qs.arg(file));
    // The long account wraps on the status line: the window keeps its width and every line shows.
    QCoreApplication::processEvents();
    EXPECT_EQ(form->width(), width);
    auto *status = form->findChild<QLabel *>(u"lblStatus"_qs);
    const QRect wrapped =
        status->fontMetrics().boundingRect(QRect(0, 0, status->width(), 10000), Qt::TextWordWrap, status->text());
    EXPECT_LE(wrapped.height(), status->height());
}

// The owner, Afrikaans/English and Einde stand in a line above the pages; the meeting's name and the
// status line share the line below them, the name on the left.
TEST_F(Form, TheOwnerAndButtonsStandAboveThePagesAndTheMeetingAndStatusBelow)
{
    build().settings(u"Opm"_qs, u"Interskole"_qs);
    auto form = open();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    form->runDataTests(); // a status to show
    const auto placed = [&form](const char *name) {
        QWidget *w = test::child<QWidget>(form.get(), QLatin1String(name));
        return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size());
    };
    const QRect pages = placed("tabNuts"), meet = placed("lblMeet"), status = placed("lblStatus");
    const QRect owner = placed("lblOwner"), language = placed("cmdAE"), exit = placed("cmdExit");
    for (const QRect &above : {owner, language, exit}) {
        EXPECT_LT(above.bottom(), pages.top());
        EXPECT_TRUE(above.intersects(QRect(0, exit.top(), form->width(), exit.height())));
    }
    EXPECT_LT(owner.right(), language.left());
    EXPECT_LT(language.right(), exit.left());
    EXPECT_GT(meet.top(), pages.bottom());
    EXPECT_GT(status.top(), pages.bottom());
    EXPECT_LT(meet.right(), status.left());
    EXPECT_TRUE(meet.intersects(QRect(0, status.top(), form->width(), status.height())));
    EXPECT_LE(meet.bottom(), form->height());
}

TEST_F(Form, MnemonicsAreUniqueInBothLanguages)
{
    auto form = open();
    // Two buttons can be reached together unless they sit on different pages of one tab control.
    auto pages = [](QWidget *w) {
        QMap<QTabWidget *, QWidget *> chain;
        for (QWidget *child = w; child->parentWidget(); child = child->parentWidget())
            if (auto *tabs =
                    qobject_cast<QTabWidget *>(child->parentWidget() ? child->parentWidget()->parentWidget() : nullptr);
                tabs && tabs->indexOf(child) >= 0)
                chain.insert(tabs, child);
        return chain;
    };
    auto together = [](const QMap<QTabWidget *, QWidget *> &a, const QMap<QTabWidget *, QWidget *> &b) {
        for (auto it = a.begin(); it != a.end(); ++it)
            if (b.contains(it.key()) && b.value(it.key()) != it.value())
                return false;
        return true;
    };
    const auto buttons = form->findChildren<QPushButton *>();
    for (Language l : {Language::Afrikaans, Language::English}) {
        form->setLanguage(l);
        for (int i = 0; i < buttons.size(); ++i) {
            // The officials and history pages are checked page by page (below).
            if (form->officialsPage()->isAncestorOf(buttons[i]) || form->historyPage()->isAncestorOf(buttons[i]))
                continue;
            const QString text = buttons[i]->text();
            const int amp = text.indexOf(u'&');
            ASSERT_GE(amp, 0) << text.toStdString();
            for (int j = 0; j < i; ++j) {
                const QString other = buttons[j]->text();
                const int at = other.indexOf(u'&');
                if (at >= 0 && other.at(at + 1).toLower() == text.at(amp + 1).toLower()) {
                    EXPECT_FALSE(together(pages(buttons[i]), pages(buttons[j])))
                        << text.toStdString() << " and " << other.toStdString();
                }
            }
        }
    }
    form->show();
    auto *tabs = form->findChild<QTabWidget *>(u"tabNuts"_qs);
    auto *history = form->findChild<QTabWidget *>(u"tabGesk"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        form->setLanguage(l);
        tabs->setCurrentWidget(form->officialsPage());
        EXPECT_EQ(test::mnemonicProblems(form.get()), QStringList());
        tabs->setCurrentWidget(form->historyPage());
        for (int page = 0; page < history->count(); ++page) {
            history->setCurrentIndex(page);
            EXPECT_EQ(test::mnemonicProblems(form.get()), QStringList()) << page;
        }
    }
}

TEST_F(Form, EveryPageAndTabHasItsOwnAltLetters)
{
    auto form = open();
    auto *tabs = form->findChild<QTabWidget *>(u"tabNuts"_qs);
    QStringList problems;
    for (Language l : {Language::Afrikaans, Language::English}) {
        form->setLanguage(l);
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QList<QTabWidget *> inner = tabs->widget(page)->findChildren<QTabWidget *>();
            if (auto *self = qobject_cast<QTabWidget *>(tabs->widget(page)))
                inner.prepend(self);
            const auto check = [&](const QString &where) {
                for (const QString &p : mnemonicProblemsWithTabs(form.get()))
                    problems << where + u": "_qs + p;
            };
            if (inner.isEmpty())
                check(tabs->tabText(page));
            for (QTabWidget *sub : inner)
                for (int i = 0; i < sub->count(); ++i) {
                    sub->setCurrentIndex(i);
                    check(tabs->tabText(page) + u" / "_qs + sub->tabText(i));
                }
        }
    }
    EXPECT_EQ(problems.join(u'\n').toStdString(), "");

    // Where letters run out, Ctrl (Alt within a page) and the tab's position reach it, as its tool tip says.
    form->show();
    QApplication::setActiveWindow(form.get());
    EXPECT_EQ(tabs->tabToolTip(3),
              u"History ("_qs + QKeySequence(Qt::CTRL | Qt::Key_4).toString(QKeySequence::NativeText) + u')');
    QTest::keyClick(form.get(), Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 3);
    auto *history = form->findChild<QTabWidget *>(u"tabGesk"_qs);
    QTest::keyClick(form.get(), Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(history->currentIndex(), 2);
}

// Every tab and every tab within a page is named in the form's language, after a switch as well.
TEST_F(Form, EveryTabIsNamedInTheFormsLanguage)
{
    auto form = open();
    auto *tabs = form->findChild<QTabWidget *>(u"tabNuts"_qs);
    // Each page's name, followed by the names of the tabs within it.
    const auto names = [&] {
        std::vector<QStringList> out;
        for (int page = 0; page < tabs->count(); ++page) {
            QStringList named{tabs->tabText(page).remove(u'&')};
            QList<QTabWidget *> subs = tabs->widget(page)->findChildren<QTabWidget *>();
            if (auto *self = qobject_cast<QTabWidget *>(tabs->widget(page)))
                subs.prepend(self);
            for (QTabWidget *sub : subs)
                for (int i = 0; i < sub->count(); ++i)
                    named << sub->tabText(i).remove(u'&');
            EXPECT_FALSE(named.contains(QString())) << named.join(u", ").toStdString() << ": a tab without a name";
            out.push_back(named);
        }
        return out;
    };
    form->setLanguage(Language::English);
    const auto english = names();
    ASSERT_EQ(english.size(), 6u);
    EXPECT_EQ(english[4], (QStringList{u"Combine"_qs, u"Combine"_qs, u"Split"_qs}));
    EXPECT_EQ(english[3].first(), u"History"_qs);
    form->setLanguage(Language::Afrikaans);
    const auto afrikaans = names();
    ASSERT_EQ(afrikaans.size(), 6u);
    EXPECT_EQ(afrikaans[4], (QStringList{u"Kombinasies"_qs, u"Kombineer"_qs, u"Verdeel"_qs}));
    EXPECT_EQ(afrikaans[3].first(), u"Geskiedenis"_qs);
}

// Every control of each page and tab has a place of its own, in either language.
TEST_F(Form, NoControlLiesOverAnother)
{
    auto form = open();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    auto *tabs = form->findChild<QTabWidget *>(u"tabNuts"_qs);
    QStringList problems;
    for (Language l : {Language::Afrikaans, Language::English}) {
        form->setLanguage(l);
        const auto check = [&](const QString &where) {
            QCoreApplication::processEvents();
            for (const QString &p : test::overlappingControls(form.get()))
                problems << where + u": "_qs + p;
        };
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            check(tabs->tabText(page));
            for (QTabWidget *sub : tabs->widget(page)->findChildren<QTabWidget *>())
                for (int i = 0; i < sub->count(); ++i) {
                    sub->setCurrentIndex(i);
                    check(tabs->tabText(page) + u" / "_qs + sub->tabText(i));
                }
        }
    }
    EXPECT_EQ(problems.join(u'\n').toStdString(), "");
}

TEST_F(Form, AgeAdjustmentRunsFromTheFrameMap)
{
    addType(10, u"Hoogspring"_qs, u"High Jump"_qs);
    addDefinition(1210, 10, u"S"_qs, 12);
    addDefinition(1310, 10, u"S"_qs, 13);
    build().team(1, u"Alfa"_qs, u"A"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    build().entry(1001, 1210, 0, 1.5, 1);
    auto form = open(Language::English);
    form->showAgeAdjustment();
    // Cancel changes nothing, whatever was typed.
    grid(form.get(), "flxOm")->setTextMatrix(7, 1, u"0"_qs);
    button(form.get(), "Command4")->click();
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Oud"_qs}), QStringList{u"12"_qs});
    grid(form.get(), "flxOm")->setTextMatrix(7, 1, u"13"_qs);
    form->showAgeAdjustment();
    button(form.get(), "cmdOudOp")->click();
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Oud"_qs}), QStringList{u"13"_qs});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Pres"_qs}), QStringList{u"1310|0.0"_qs});
}

TEST_F(Form, AFailedRepairKeepsItsMarkAndSaysSo)
{
    build().team(1, u"Alfa"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs);
    build().athlete(9, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    exec(u"CREATE TRIGGER forced BEFORE DELETE ON AtlD20 BEGIN SELECT RAISE(ABORT, 'forced'); END"_qs);
    auto form = open(Language::English);
    ui::Grid *checks = grid(form.get(), "flxFout");
    form->runDataTests();
    test::MessageAnswers answer({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Ok});
    form->repairMarkedErrors();
    EXPECT_EQ(checks->textMatrix(1, 1), u"2"_qs);
    EXPECT_EQ(checks->textMatrix(1, 4), u"x"_qs);
    EXPECT_EQ(checks->textMatrix(2, 1), u"NA"_qs); // its own repair worked: no athlete is left
    ASSERT_EQ(answer.texts.size(), 3); // the two deletions asked for, then the failure
    EXPECT_TRUE(answer.texts[2].contains(u"Teams with no Athletes"_qs));
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}).size(), 2);
}

TEST_F(Form, ResultsGoOnlyAfterYes)
{
    build().team(1, u"Alfa"_qs, u"A"_qs).entry(1001, 5, 0, 11.3, 1);
    auto form = open();
    {
        MessageAnswer no(QMessageBox::No);
        form->onRemoveAllResults();
        EXPECT_EQ(no.texts, QStringList{u"Maak seker van rugsteun! Moet die uitslae verwyder word?"_qs});
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Plek"_qs}), QStringList{u"1"_qs});
    EXPECT_FALSE(form->findChild<QLabel *>(u"lblInfo2_0"_qs)->isVisible());
    MessageAnswer yes(QMessageBox::Yes);
    form->onRemoveAllResults();
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Plek"_qs}), QStringList{u"0"_qs});
}

TEST_F(Form, ReturningFromThePreviewOrHelpOpensTheDataAnew)
{
    build().settings(u"Opm"_qs, u"Voor"_qs);
    auto form = open();
    form->show();
    QApplication::setActiveWindow(form.get());
    QLabel *meet = form->findChild<QLabel *>(u"lblMeet"_qs);
    // Each step's window events are handled before the next, as a person's clicks are.
    const auto away = [&](QWidget *other) {
        if (other)
            other->show();
        QApplication::processEvents();
        QApplication::setActiveWindow(other);
        QApplication::processEvents();
        if (other)
            other->hide();
        QApplication::processEvents();
        QApplication::setActiveWindow(form.get());
        QApplication::processEvents();
    };
    ASSERT_TRUE(meet->text().startsWith(u"Voor"_qs)) << meet->text().toStdString();

    // The user stays on the page printed from, sub-tab included.
    auto *tabs = form->findChild<QTabWidget *>(u"tabNuts"_qs);
    auto *history = form->findChild<QTabWidget *>(u"tabGesk"_qs);
    tabs->setCurrentWidget(form->historyPage());
    history->setCurrentIndex(2);
    exec(u"UPDATE AtlD00 SET Opm = 'Na die voorskou'"_qs);
    away(form->preview());
    EXPECT_TRUE(meet->text().startsWith(u"Na die voorskou"_qs)) << meet->text().toStdString();
    EXPECT_EQ(tabs->currentWidget(), form->historyPage());
    EXPECT_EQ(history->currentIndex(), 2);

    exec(u"UPDATE AtlD00 SET Opm = 'Na die hulp'"_qs);
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->teamSelectPage());
    button(form.get(), "cmdHelp5")->click();
    QWidget *help = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("dovrin::utilities::HelpForm"))
            help = w;
    ASSERT_NE(help, nullptr);
    away(help);
    EXPECT_TRUE(meet->text().startsWith(u"Na die hulp"_qs)) << meet->text().toStdString();

    // Another application, or edits not yet stored, leave the form as it is.
    exec(u"UPDATE AtlD00 SET Opm = 'Later'"_qs);
    away(nullptr);
    EXPECT_TRUE(meet->text().startsWith(u"Na die hulp"_qs)) << meet->text().toStdString();
    button(form.get(), "cmdBSkoon")->click(); // the blank template, in the grids only
    ASSERT_TRUE(form->officialsPage()->unsaved().isDirty());
    const int rows = grid(form.get(), "flxBeam_0")->rows();
    away(form->preview());
    EXPECT_TRUE(meet->text().startsWith(u"Na die hulp"_qs)) << meet->text().toStdString();
    EXPECT_EQ(grid(form.get(), "flxBeam_0")->rows(), rows);
}

TEST_F(Form, RepairsRemovalsAndAgeAdjustmentSayWhatTheyDid)
{
    build().team(1, u"Alfa"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    build().entry(1001, 5, 0, 11.3, 1).entry(1001, 6, 0, 12.1, 2);
    addSmallCatalogue();
    build().item(3, event(13, false), 0, u"09:00"_qs).item(7, event(14, false), 4, u"10:00"_qs);
    auto form = open(Language::English);
    const QString file = QDir::toNativeSeparators(m_folder.file(u"Kvd00.mdb"_qs));
    form->runDataTests();
    // The test's findings stand in the grid: the status line says it is done and their total.
    EXPECT_TRUE(form->statusText().startsWith(u"Test of %1 finished: "_qs.arg(file)))
        << form->statusText().toStdString();
    EXPECT_TRUE(form->statusText().endsWith(u" errors in all."_qs)) << form->statusText().toStdString();
    EXPECT_EQ(grid(form.get(), "flxFout")->textMatrix(12, 4), QString()) << "adding items is never preset";
    emit grid(form.get(), "flxFout")->cellClicked(11, 4);
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        form->repairMarkedErrors(); // the team without athletes goes; the heats get their final
    }
    EXPECT_EQ(form->statusText(),
              u"Repaired in %1: Teams with no Athletes: 1 team (AtlD20) deleted; Heats with no final: 1 final event "
              u"added (8 100m o14)."_qs.arg(file));
    form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(form->statusText(),
              u"Herstel in %1: Spanne sonder Atlete: 1 span (AtlD20) geskrap; Uitdunne sonder 'n finale item: 1 finale "
              u"item bygevoeg (8 100m o14)."_qs.arg(file));
    form->setLanguage(Language::English);
    {
        MessageAnswer yes(QMessageBox::Yes);
        form->onRemoveAllResults();
    }
    EXPECT_TRUE(form->statusText().startsWith(u"All results removed: "_qs)) << form->statusText().toStdString();
    form->setLanguage(Language::Afrikaans);
    EXPECT_TRUE(form->statusText().startsWith(u"Alle uitslae verwyder: "_qs)) << form->statusText().toStdString();
    form->showAgeAdjustment();
    button(form.get(), "cmdOudOp")->click();
    EXPECT_TRUE(form->statusText().startsWith(u"Ouderdomme aangepas: "_qs)) << form->statusText().toStdString();
}

// Herstel says when it had nothing to do, which athletes found no free number, and that old data is
// converted elsewhere.
TEST_F(Form, RepairSaysWhatItCouldNotDo)
{
    addSmallCatalogue();
    const auto mark = [](ui::Grid *checks, int check) {
        if (checks->textMatrix(check, 4).isEmpty())
            emit checks->cellClicked(check - 1, 4);
        ASSERT_EQ(checks->textMatrix(check, 4), u"x"_qs);
    };
    {
        auto form = open();
        form->runDataTests();
        ui::Grid *checks = grid(form.get(), "flxFout");
        for (int n = 1; n < checks->rows(); ++n)
            if (!checks->textMatrix(n, 4).isEmpty())
                emit checks->cellClicked(n - 1, 4);
        test::MessageAnswers none;
        form->repairMarkedErrors();
        EXPECT_TRUE(none.texts.isEmpty());
        EXPECT_EQ(form->statusText(), u"Herstel: geen toets is gemerk nie."_qs);
        form->setLanguage(Language::English);
        EXPECT_EQ(form->statusText(), u"Repair: no check is marked."_qs);
    }

    // Every number below 1000 of the team is taken: Zed, a second athlete numbered 5, keeps his number.
    build().team(1, u"Alfa"_qs, u"A"_qs);
    exec(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 999) "
         u"INSERT INTO AtlD30 (Spanno, Nommer, Naam, Van, SM, Oud) SELECT 1, i, 'X', 'Y', 'S', 12 FROM n"_qs);
    build().athlete(1, 5, u"Zed"_qs, u"Zulu"_qs, u"S"_qs, 13);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->runDataTests();
        ui::Grid *checks = grid(form.get(), "flxFout");
        mark(checks, 14);
        test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
        form->repairMarkedErrors();
        ASSERT_FALSE(answers.texts.isEmpty());
        EXPECT_TRUE(answers.texts.last().startsWith(
            l == Language::Afrikaans ? u"Geen vrye nommer onder 1000 in die span nie; nie herstel nie:"_qs
                                     : u"No free number below 1000 in the team; not repaired:"_qs))
            << answers.texts.last().toStdString();
        EXPECT_TRUE(answers.texts.last().contains(u"Zed, Zulu (S-13)"_qs)) << answers.texts.last().toStdString();
        EXPECT_FALSE(answers.texts.last().contains(u"X, Y"_qs));
        EXPECT_EQ(checks->textMatrix(14, 1), u"1"_qs);
        EXPECT_EQ(checks->textMatrix(14, 4), QString()) << "a check repaired loses its mark, errors left or not";
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}).count(u"5"_qs), 2);

    // Data of the old format: the form points to the main program.
    exec(u"DELETE FROM AtlD30"_qs);
    exec(u"DROP TABLE AtlD31"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->runDataTests();
        mark(grid(form.get(), "flxFout"), 15);
        test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
        form->repairMarkedErrors();
        EXPECT_TRUE(answers.texts.contains(
            l == Language::Afrikaans
                ? u"Die data is van die ou formaat. Omskakel dit in die hoofprogram met \"Aktiveer\"."_qs
                : u"The data is of the old format. Convert it in the main program with \"Activate\"."_qs))
            << answers.texts.join(u" | "_qs).toStdString();
    }
}

// The age map keeps to its column: the notes on the adjustment stand right beside it.
TEST_F(Form, TheAgeMapStandsBesideItsNotes)
{
    auto form = open();
    form->resize(1000, 700);
    form->show();
    form->showAgeAdjustment();
    QApplication::processEvents();
    ui::Grid *map = grid(form.get(), "flxOm");
    for (int i = 1; i <= 7; ++i) {
        auto *note = form->findChild<QLabel *>(u"lblInfo2_"_qs + QString::number(i));
        ASSERT_TRUE(note && note->isVisible()) << i;
        // Next to it: no column of empty room between them.
        EXPECT_LT(map->geometry().right(), note->geometry().left()) << i;
        EXPECT_LT(note->geometry().left() - map->geometry().right(), 20) << i;
    }
}

// The English form presets the repairs the Afrikaans one does: an empty team, an athlete of no
// team and a heat without a place under its final (checks 1, 2 and 8).
TEST_F(Form, BothFormsPresetTheSameRepairs)
{
    addSmallCatalogue();
    build().team(1, u"Alfa"_qs, u"A"_qs).team(2, u"Leeg"_qs, u"L"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    build().athlete(99, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    const int e = event(12, false);
    build().item(1, e, 0, u"09:00"_qs).item(2, e, 4, u"08:00"_qs);
    build().entry(1001, e, 0, 12.4, 1).entry(1001, e, 4, 12.6, 0);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->runDataTests();
        ui::Grid *checks = grid(form.get(), "flxFout");
        QList<int> marked;
        for (int n = 1; n <= DataTest::kRepairable; ++n)
            if (!checks->textMatrix(n, 4).isEmpty())
                marked << n;
        EXPECT_EQ(marked, (QList<int>{1, 2, 8})) << int(l);
    }
}

TEST_F(Form, OnePassOfRepairsKeepsTheRowsNoMarkedCheckCounted)
{
    // An empty team, an athlete of a team that does not exist, and one entry row stored twice with an
    // empty level, beside a heat without a place under its final: checks 1, 2 and 8 find one each.
    addSmallCatalogue();
    build().team(1, u"Alfa"_qs, u"A"_qs).team(2, u"Leeg"_qs, u"L"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    build().athlete(99, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    const int e = event(12, false);
    build().item(1, e, 0, u"09:00"_qs).item(2, e, 4, u"08:00"_qs);
    build().entry(1001, e, 0, 12.4, 1).entry(1001, e, 4, 12.6, 0);
    exec(
        u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek) VALUES (99001, %1, NULL, 0, 0), (99001, %1, NULL, 0, 0)"_qs
            .arg(e));
    auto form = open();
    form->runDataTests();
    ui::Grid *checks = grid(form.get(), "flxFout");
    for (int check : {1, 2, 8})
        EXPECT_EQ(checks->textMatrix(check, 1), u"1"_qs) << check;
    emit checks->cellClicked(2, 4); // the duplicates marked too, which find none: rows with an empty level never repeat
    EXPECT_EQ(checks->textMatrix(3, 4), u"x"_qs);
    {
        test::MessageAnswers yes({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
        form->repairMarkedErrors();
        ASSERT_EQ(yes.texts.size(), 3) << "checks 1, 2 and 8 delete rows";
        EXPECT_TRUE(yes.texts[1].contains(u"1 atleet (AtlD30) en 2 inskrywings (AtlD37)"_qs))
            << yes.texts[1].toStdString();
    }
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), QStringList{u"Alfa"_qs});
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Jan"_qs});
    // The final without a place before it goes; the rows of the empty level, which no duplicate check
    // took, went with their athlete, as asked.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs}), QStringList{u"1001|4"_qs});
}

// Piet of a team that does not exist goes with his sprint, his long jump and its three attempts: the
// question and the status line name the three tables, each by how many rows it loses, in both
// languages. No keeps them all; Yes deletes them.
TEST_F(Form, ARepairThatDeletesFromThreeTablesNamesEachInTheFormsLanguage)
{
    addSmallCatalogue();
    build().team(1, u"Alfa"_qs, u"A"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const long long piet = build().athlete(9, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    const int lj12 = event(12, false, true);
    build().entry(piet, event(12, false), 0, 12.9, 2).entry(piet, lj12, 0, 5.10, 1);
    for (int poging : {1, 2, 3})
        exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 0, ?, ?, '5.00', 0, '')"_qs,
             {lj12, piet, poging});
    const QString file = QDir::toNativeSeparators(m_folder.file(u"Kvd00.mdb"_qs));
    auto form = open(Language::English);
    form->runDataTests();
    ui::Grid *checks = grid(form.get(), "flxFout");
    for (int n = 1; n <= DataTest::kRepairable; ++n)
        ASSERT_EQ(!checks->textMatrix(n, 4).isEmpty(), n == 2) << n;
    {
        test::MessageAnswers no({QMessageBox::No});
        form->repairMarkedErrors();
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_TRUE(no.texts[0].startsWith(
            u"Athletes not linked to a Team: the repair deletes 1 athlete (AtlD30), 2 entries (AtlD37) and 3 "
            u"attempts (AtlD31) from %1:"_qs.arg(file)))
            << no.texts[0].toStdString();
    }
    EXPECT_EQ(form->statusText(), u"Repaired in %1: Athletes not linked to a Team: not repaired."_qs.arg(file));
    EXPECT_EQ(dump(u"AtlD31"_qs, {u"Nommer"_qs}).size(), 3);

    form->setLanguage(Language::Afrikaans);
    // The question stands under the plain cursor; the repair it lets go on runs under the wait cursor.
    const auto cursor = [] {
        return QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1;
    };
    std::vector<int> asked, repairing;
    QObject::connect(test::child<QProgressBar>(form.get(), u"pbarFout"_qs), &QProgressBar::valueChanged, form.get(),
                     [&] {
                         if (!asked.empty())
                             repairing.push_back(cursor());
                     });
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        yes.seen = [&](QMessageBox *) { asked.push_back(cursor()); };
        form->repairMarkedErrors();
        ASSERT_EQ(yes.texts.size(), 1);
        EXPECT_EQ(asked, std::vector<int>{-1});
        ASSERT_FALSE(repairing.empty());
        EXPECT_EQ(repairing, std::vector<int>(repairing.size(), int(Qt::WaitCursor)));
        EXPECT_EQ(cursor(), -1) << "none left after the pass";
        EXPECT_TRUE(yes.texts[0].startsWith(
            u"Atlete wat nie aan 'n Span behoort nie: die herstel skrap 1 atleet (AtlD30), 2 inskrywings (AtlD37) en "
            u"3 pogings (AtlD31) uit %1:"_qs.arg(file)))
            << yes.texts[0].toStdString();
    }
    EXPECT_TRUE(dump(u"AtlD31"_qs, {u"Nommer"_qs}).isEmpty());
    EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Nommer"_qs}).isEmpty());
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Jan"_qs});
    EXPECT_EQ(form->statusText(),
              u"Herstel in %1: Atlete wat nie aan 'n Span behoort nie: 1 atleet (AtlD30), 2 inskrywings (AtlD37) en 3 "
              u"pogings (AtlD31) geskrap."_qs.arg(file));
    form->setLanguage(Language::English);
    EXPECT_EQ(form->statusText(),
              u"Repaired in %1: Athletes not linked to a Team: 1 athlete (AtlD30), 2 entries (AtlD37) and 3 attempts "
              u"(AtlD31) deleted."_qs.arg(file));
}
