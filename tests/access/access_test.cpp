// Every program's main form, each of its tabs and the panels its buttons open, in both languages:
// a screen reader can name every input and grid, and every caption is spelt right.

#include "tests/access/wordlists.h"
#include "tests/layout/programforms.h"

#include "common/testing/captions.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

// Run straight from the build folder (outside CTest), the test takes the laptop's screen itself.
const bool laptopScreenUnlessNamed = [] {
    const QByteArray named = qgetenv("QT_QPA_PLATFORM");
    if (named.isEmpty() || named == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ACCESS_SCREEN_FILE);
    return true;
}();

/// The part of a compound control a screen reader names as a whole (a combo box's line edit, a
/// spin box's) is not an input of its own.
bool insideControl(const QWidget *w)
{
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
            return true;
    return false;
}

bool isInput(const QWidget *w)
{
    if (insideControl(w) || qobject_cast<const QHeaderView *>(w))
        return false;
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w))
            && b->text().remove(u'&').trimmed().isEmpty();
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QTextEdit *>(w)
        || qobject_cast<const QPlainTextEdit *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

/// What a screen reader says the input is. A combo box's own text is its value on every platform,
/// so it counts only its accessible name or the caption that labels it.
QString spokenName(QWidget *w)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    if (!iface)
        return {};
    if (!qobject_cast<QComboBox *>(w))
        return iface->text(QAccessible::Name).trimmed();
    if (!w->accessibleName().trimmed().isEmpty())
        return w->accessibleName().trimmed();
    for (const auto &[label, relation] : iface->relations(QAccessible::Label))
        if (label && !label->text(QAccessible::Name).trimmed().isEmpty())
            return label->text(QAccessible::Name).trimmed();
    return {};
}

class FormWalk : public ::testing::TestWithParam<test::ProgramForm> {
protected:
    FormWalk()
    {
        test::app();
        auto meeting = m_folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting, {.teams = 4, .athletes = 40, .entries = 80, .items = 12, .records = 6});
        test::addMeetingResults(*meeting);
    }

    /// Runs `check` on the form as it opens, on every tab and after each panel's button.
    void walk(Language language, const std::function<void(QWidget *, const QString &)> &check)
    {
        std::unique_ptr<QWidget> form(
            GetParam().open(ui::ModuleStart{m_folder.path(), language, u"Hoërskool Noord"_qs}));
        form->show();
        test::settle();
        const QString name =
            QString::fromLatin1(GetParam().name) + (language == Language::Afrikaans ? u" af"_qs : u" en"_qs);
        test::eachTab(form.get(), name, [&](const QString &where) { check(form.get(), where); });
        auto *tabs = form->findChild<QTabWidget *>();
        for (const auto &[tab, button] : GetParam().panels) {
            if (tabs)
                tabs->setCurrentIndex(tab);
            test::settle();
            auto *press = form->findChild<QAbstractButton *>(QString::fromLatin1(button));
            if (press)
                test::showPagesOf(press);
            // A renamed or unreachable button would drop its panel's checks unseen.
            if (!press || !press->isVisibleTo(form.get()) || !press->isEnabled()) {
                ADD_FAILURE() << name.toStdString() << ": the panel button " << button
                              << (!press                    ? " is missing"
                                      : !press->isEnabled() ? " is disabled"
                                                            : " is hidden");
                continue;
            }
            press->click();
            test::settle();
            check(form.get(), QStringLiteral("%1 after %2").arg(name, QString::fromLatin1(button)));
        }
    }

    test::TempProgramFolder m_folder;
    test::ModalCloser m_closer;
};

TEST_P(FormWalk, AScreenReaderNamesEveryInputAndTellsTheGridsApart)
{
    for (Language language : {Language::Afrikaans, Language::English}) {
        QStringList found;
        walk(language, [&](QWidget *form, const QString &where) {
            QMap<QString, QString> grids;
            for (QWidget *w : form->findChildren<QWidget *>()) {
                if (w->window() != form || !w->isVisibleTo(form) || !w->isEnabled() || !isInput(w))
                    continue;
                const QString spoken = spokenName(w);
                if (spoken.isEmpty()) {
                    found << QStringLiteral("%1: %2 has no name").arg(where, test::widgetPath(w));
                    continue;
                }
                if (qobject_cast<QAbstractItemView *>(w)) {
                    if (grids.contains(spoken))
                        found << QStringLiteral("%1: %2 and %3 are both \"%4\"")
                                     .arg(where, grids[spoken], test::widgetPath(w), spoken);
                    grids.insert(spoken, test::widgetPath(w));
                }
            }
        });
        found.removeDuplicates();
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

TEST_P(FormWalk, EveryCaptionIsSpeltRight)
{
    const QRegularExpression word(u"\\p{L}+"_qs);
    const QRegularExpression markup(u"<[^>]*>"_qs);
    const QSet<QString> known = test::readWordLists(QStringLiteral(ACCESS_WORDS_DIR));
    for (Language language : {Language::Afrikaans, Language::English}) {
        QMap<QString, QString> unknown;
        walk(language, [&](QWidget *form, const QString &where) {
            QList<QWidget *> widgets = form->findChildren<QWidget *>();
            widgets.prepend(form);
            for (QWidget *w : widgets) {
                if (qobject_cast<QComboBox *>(w->parentWidget()) || w->windowType() == Qt::Popup)
                    continue;
                for (QString text : test::captionsOf(w)) {
                    // The temporary program folder is the run's, not a caption.
                    text.replace(markup, u" "_qs).remove(QDir::cleanPath(m_folder.path())).remove(u'&');
                    for (auto it = word.globalMatch(text); it.hasNext();) {
                        const QString found = it.next().captured().toLower();
                        if (found.size() > 1 && !known.contains(found) && !unknown.contains(found))
                            unknown.insert(found,
                                           QStringLiteral("%1: %2 \"%3\"")
                                               .arg(where, test::widgetPath(w), text.simplified().left(80)));
                    }
                }
            }
        });
        QStringList lines;
        for (auto it = unknown.cbegin(); it != unknown.cend(); ++it)
            lines << it.key() + u"  ("_qs + it.value() + u")"_qs;
        EXPECT_TRUE(unknown.isEmpty()) << "words in no list:\n" << lines.join(u'\n').toStdString();
    }
}

/// The columns a user sees: hidden ones and those drawn zero wide are out of sight.
QList<int> columnsInSight(const QTableView *view)
{
    QList<int> out;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        if (!view->isColumnHidden(c) && view->columnWidth(c) > 0)
            out << c;
    return out;
}

TEST_P(FormWalk, AReaderMeetsEachGridByTheColumnsInSightHeadedInTheFormsLanguage)
{
    const QRegularExpression word(u"\\p{L}+"_qs);
    const QSet<QString> afrikaans = test::readWordLists(QStringLiteral(ACCESS_WORDS_DIR), {"words-af.txt"});
    const QSet<QString> english = test::readWordLists(QStringLiteral(ACCESS_WORDS_DIR), {"words-en.txt"});
    const QSet<QString> names = test::readWordLists(QStringLiteral(ACCESS_WORDS_DIR), {"names.txt"});
    for (Language language : {Language::Afrikaans, Language::English}) {
        QStringList found;
        walk(language, [&](QWidget *form, const QString &where) {
            for (QTableView *view : form->findChildren<QTableView *>()) {
                if (view->window() != form || !view->isVisibleTo(form))
                    continue;
                const QString at = where + u": "_qs + test::widgetPath(view);
                QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(view);
                QAccessibleTableInterface *table = iface ? iface->tableInterface() : nullptr;
                if (!table) {
                    found << at + u" is no table to a reader"_qs;
                    continue;
                }
                const QList<int> shown = columnsInSight(view);
                QStringList seen, heard;
                // A grid without a heading row (a form of captions and values) has none to say.
                for (int c : shown)
                    seen << (view->horizontalHeader()->isHidden()
                                 ? QString()
                                 : view->model()->headerData(c, Qt::Horizontal).toString());
                for (int c = 0; c < table->columnCount(); ++c)
                    heard << table->columnDescription(c);
                if (heard != seen)
                    found << at + u" is heard as \""_qs + heard.join(u" | "_qs) + u"\", shows \""_qs
                            + seen.join(u" | "_qs) + u"\""_qs;
                if (view->model()->rowCount() > 0 && !shown.isEmpty()) {
                    QAccessibleInterface *last = table->cellAt(0, table->columnCount() - 1);
                    const QString text = view->model()->index(0, shown.last()).data().toString();
                    if (!last || last->text(QAccessible::Name) != text)
                        found << at + u": the first row's last cell in sight is not heard as \""_qs + text + u"\""_qs;
                }
                // Both word lists hold words of both languages ("Van"), so only the English form's
                // headings are checked: there the hidden columns' Afrikaans names would be heard.
                // The card grids' number column and the team selection's count say the same word on
                // both forms.
                static const QSet<QString> sameOnBoth = {u"flxExcLoot/Nommer"_qs, u"flxExcByvoeg/Nommer"_qs,
                                                         u"flxAtl/Aantal"_qs};
                for (const QString &heading : language == Language::English ? heard : QStringList())
                    if (!sameOnBoth.contains(view->objectName() + u'/' + heading))
                        for (auto it = word.globalMatch(heading); it.hasNext();) {
                            const QString w = it.next().captured().toLower();
                            if (afrikaans.contains(w) && !english.contains(w) && !names.contains(w))
                                found << at + u": the heading \""_qs + heading + u"\" speaks the other language"_qs;
                        }
            }
        });
        found.removeDuplicates();
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
    }
}

/// What a user reads on each widget of the window, by where the widget stands.
QStringList windowCaptions(QWidget *window)
{
    QStringList out;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        QStringList texts = test::captionsOf(w);
        // Numbers and times (a clock) are data, not captions.
        texts.removeIf([](const QString &text) { return !text.contains(QRegularExpression(u"\\p{L}"_qs)); });
        if (w->window() == window && !texts.isEmpty())
            out << test::widgetPath(w) + u": "_qs + texts.join(u" | "_qs);
    }
    out.sort(); // raising a frame reorders the children, not the captions
    return out;
}

/// The program's window shown now: the form itself, or the twin it handed over to.
QWidget *shownWindow(QWidget *form)
{
    if (form->isVisible())
        return form;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<ui::BilingualForm *>(w))
            return w;
    return form;
}

/// The button that switches the form shown now to `to`, or null.
QAbstractButton *languageButton(QWidget *form, Language to)
{
    const QString caption = to == Language::English ? u"English"_qs : u"Afrikaans"_qs;
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        if (QString text = b->text().remove(u'&');
            b->window() == form && (text == caption || (to == Language::English && text == u"Engels"_qs)))
            return b;
    return nullptr;
}

TEST_P(FormWalk, TheLanguageButtonShowsEveryCaptionAsAFormOpenedInThatLanguage)
{
    const auto opened = [&](Language language) {
        std::unique_ptr<QWidget> form(
            GetParam().open(ui::ModuleStart{m_folder.path(), language, u"Hoërskool Noord"_qs}));
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        test::settle();
        test::eachTab(form.get(), {}, [](const QString &) {});
        return form;
    };
    std::unique_ptr<QWidget> form = opened(Language::Afrikaans);
    const QStringList captions[2] = {windowCaptions(opened(Language::Afrikaans).get()),
                                     windowCaptions(opened(Language::English).get())};
    QWidget *shown = form.get();
    for (Language to : {Language::English, Language::Afrikaans}) {
        QAbstractButton *button = languageButton(shown, to);
        if (!button)
            GTEST_SKIP() << "no language button";
        button->click();
        test::settle();
        shown = shownWindow(form.get());
        test::eachTab(shown, {}, [](const QString &) {});
        EXPECT_EQ(windowCaptions(shown).join(u'\n').toStdString(),
                  captions[int(to == Language::English)].join(u'\n').toStdString())
            << "switched to " << (to == Language::English ? "English" : "Afrikaans");
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, FormWalk, ::testing::ValuesIn(test::programForms()),
                         [](const ::testing::TestParamInfo<test::ProgramForm> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
