// What a screen reader on Linux hears, read from the accessibility bus itself: the program's forms
// on the xcb platform with the bridge on, and gdbus as the reader. CTest runs it inside its own
// session bus and X server (see CMakeLists.txt).

#include "tests/layout/programforms.h"

#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"
#include "utilities/ui/meetingchooser.h"

#include <QAccessible>
#include <QComboBox>
#include <QEventLoop>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dovrin;

namespace {

// The relation type number as it stands in a GetRelationSet reply; Reader::spoken() compares it
// with the number it reads out of the text.
constexpr unsigned kLabelledBy = 2; // ATSPI_RELATION_LABELLED_BY

/// Runs gdbus while this process keeps answering the bus; returns its output, empty on failure.
QString gdbus(const QStringList &args)
{
    // gdbus asks questions that this same process must answer, so the wait is a nested event loop:
    // blocking in waitForFinished() would leave the bridge unable to reply until the time ran out.
    // errorOccurred is connected as well because a process that fails to start never emits
    // finished.
    QProcess p;
    QEventLoop loop;
    QObject::connect(&p, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&p, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    // Ten seconds is the limit for one call. The loop is the timer's context object, so a timer
    // still pending when this function returns dies with the loop.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    p.start(u"gdbus"_qs, args);
    loop.exec();
    // Still running here means that the timer ended the loop. The process is killed and reaped
    // before its QProcess is destroyed, and the caller gets the same empty string as for a failed
    // call.
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()).trimmed() : QString();
}

/// The accessibility bus as a reader meets it: its address and this program's name on it.
class Reader {
public:
    // Must succeed before the other queries, as it fills in the bus address and the program's name
    // that they use. Returns an empty string on success, otherwise the reason, ready for an
    // assertion message.
    QString open()
    {
        // The session bus is asked just for the address of the separate accessibility bus. The
        // reply prints as a tuple around a quoted string, and the pattern takes what stands
        // between the first pair of single quotes.
        const QString address =
            gdbus({u"call"_qs, u"--session"_qs, u"--dest"_qs, u"org.a11y.Bus"_qs, u"--object-path"_qs,
                   u"/org/a11y/bus"_qs, u"--method"_qs, u"org.a11y.Bus.GetAddress"_qs});
        const auto a = QRegularExpression(u"'([^']+)'"_qs).match(address);
        if (!a.hasMatch())
            return u"no accessibility bus on the session bus (is at-spi2-core installed?)"_qs;
        m_address = a.captured(1);
        // The bridge registers the program with the registry once the event loop has run.
        for (int tries = 0; tries < 50 && m_app.isEmpty(); ++tries) {
            // Running an event loop for 100 ms, rather than sleeping, lets the bridge do its part
            // of the registration. Fifty tries give it at least five seconds before open() gives
            // up.
            QEventLoop wait;
            QTimer::singleShot(100, &wait, &QEventLoop::quit);
            wait.exec();
            const QString apps = call(u"org.a11y.atspi.Registry"_qs, u"/org/a11y/atspi/accessible/root"_qs,
                                      {u"--method"_qs, u"org.a11y.atspi.Accessible.GetChildren"_qs});
            // The registry's children are pairs of bus name and object path. From a reply
            // beginning [(':1.5', ... this takes ":1.5", the first child's name, so it relies on
            // this program being the first one registered on that bus.
            const auto m = QRegularExpression(u"\\('(:[0-9.]+)'"_qs).match(apps);
            if (m.hasMatch())
                m_app = m.captured(1);
        }
        return m_app.isEmpty() ? u"the program never appeared on the accessibility bus"_qs : QString();
    }

    // Builds the widget's object path on the bus from its accessible id. The id is looked up
    // inside this process, which works because the forms and the reader share it; a separate
    // reader would have to walk the tree.
    static QString pathOf(QWidget *w)
    {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
        return u"/org/a11y/atspi/accessible/"_qs + QString::number(QAccessible::uniqueId(iface));
    }

    QString nameAt(const QString &path) const
    {
        // A property comes back wrapped in a variant, such as (<'Groep'>,), and the pattern takes
        // the text inside. A failed call and an object without a name both give an empty string.
        const QString out = call(
            m_app, path,
            {u"--method"_qs, u"org.freedesktop.DBus.Properties.Get"_qs, u"org.a11y.atspi.Accessible"_qs, u"Name"_qs});
        const auto m = QRegularExpression(u"<'(.*)'>"_qs).match(out);
        return m.hasMatch() ? m.captured(1) : QString();
    }

    /// What a reader says an input is: the names of the labels it is labelled by, else its own.
    QString spoken(QWidget *w) const
    {
        // Works in two passes over the printed reply. From (uint32 2, [(':1.5',
        // '/org/a11y/atspi/accessible/7')]) the first pattern takes the type 2 and the target
        // list, the second takes the path from that list, and nameAt() then asks the bus for the
        // name there. Relations of another type are skipped.
        const QString relations =
            call(m_app, pathOf(w), {u"--method"_qs, u"org.a11y.atspi.Accessible.GetRelationSet"_qs});
        QStringList labels;
        static const QRegularExpression relation(u"\\(uint32 (\\d+), \\[([^\\]]*)\\]\\)"_qs);
        static const QRegularExpression target(u"'(/org/a11y/atspi/accessible/[^']+)'"_qs);
        for (auto r = relation.globalMatch(relations); r.hasNext();) {
            const auto m = r.next();
            if (m.captured(1).toUInt() != kLabelledBy)
                continue;
            for (auto t = target.globalMatch(m.captured(2)); t.hasNext();)
                labels << nameAt(t.next().captured(1));
        }
        // Several labels are joined with a space, in the order of the reply. The input's own name
        // counts just when no label was found.
        return labels.isEmpty() ? nameAt(pathOf(w)) : labels.join(u' ');
    }

    /// The column headings a reader hears of a table, in its order.
    QStringList headings(QWidget *table) const
    {
        // The column count arrives as a variant, such as (<3>,), which leads to calls for columns
        // 0, 1 and 2. When the count cannot be read the loop does not run and the list is empty.
        const QString count = call(
            m_app, pathOf(table),
            {u"--method"_qs, u"org.freedesktop.DBus.Properties.Get"_qs, u"org.a11y.atspi.Table"_qs, u"NColumns"_qs});
        const auto n = QRegularExpression(u"<(\\d+)>"_qs).match(count);
        QStringList out;
        for (int c = 0; n.hasMatch() && c < n.captured(1).toInt(); ++c) {
            const QString heading =
                call(m_app, pathOf(table),
                     {u"--method"_qs, u"org.a11y.atspi.Table.GetColumnDescription"_qs, QString::number(c)});
            // A reply that does not fit the pattern is kept as it came, so the list still has one
            // entry per column and the odd reply shows up in the failed comparison.
            const auto m = QRegularExpression(u"\\('(.*)',\\)"_qs).match(heading);
            out << (m.hasMatch() ? m.captured(1) : heading);
        }
        return out;
    }

private:
    // Passes --address in place of --session, so the call goes to the accessibility bus that
    // open() found. `method` carries the --method option, the method's name and its arguments.
    QString call(const QString &dest, const QString &path, const QStringList &method) const
    {
        return gdbus(QStringList{u"call"_qs, u"--address"_qs, m_address, u"--dest"_qs, dest, u"--object-path"_qs, path}
                     + method);
    }

    // Both stay empty until open() has run. m_app is the connection's unique name, such as ":1.5",
    // and it stays valid for as long as this process keeps its connection.
    QString m_address, m_app;
};

// Throws for an unknown name, since there is no form to refer to; the exception ends the test as a
// failure.
const test::ProgramForm &program(const char *name)
{
    for (const test::ProgramForm &p : test::programForms())
        if (QString::fromLatin1(p.name) == QString::fromLatin1(name))
            return p;
    throw std::runtime_error("no such program");
}

// Records a failure but lets the test go on, so callers must be ready for null.
template <typename W> W *child(QWidget *form, const char *name)
{
    W *w = form->findChild<W *>(QString::fromLatin1(name));
    if (!w)
        ADD_FAILURE() << "no " << name;
    return w;
}

} // namespace

TEST(AccessibilityBus, CombosAndListsAreHeardByWhatTheyHoldNotTheirValue)
{
    test::app();
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs) << "run through CTest: it starts the X server and bus";
    test::TempProgramFolder folder;
    {
        auto meeting = folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*meeting, {.teams = 4, .athletes = 40, .entries = 80, .items = 12, .records = 6});
    }
    test::ModalCloser closer;
    Reader reader;
    // The reader connects once, after the first forms are shown, and the address and name it found
    // serve the second language too.
    bool opened = false;
    for (Language l : {Language::Afrikaans, Language::English}) {
        const bool af = l == Language::Afrikaans;
        SCOPED_TRACE(af ? "af" : "en");
        const ui::ModuleStart start{folder.path(), l, u"Hoërskool Noord"_qs};
        struct Heard {
            QWidget *input;
            QString name;
        };
        // Owns the forms for the whole turn of one language. `expected` holds bare pointers to
        // their inputs, so a form must not be closed before the checks below are done.
        std::vector<std::unique_ptr<QWidget>> forms;
        std::vector<Heard> expected;
        const auto open = [&](const char *name) {
            forms.emplace_back(program(name).open(start));
            forms.back()->show();
            return forms.back().get();
        };

        QWidget *settings = open("ZAV1");
        expected.push_back({child<QComboBox>(settings, "cmbMaand(0)"), af ? u"Dag 1 - Maand"_qs : u"Day 1 - Month"_qs});
        expected.push_back({child<QComboBox>(settings, "cmbJaar(0)"), af ? u"Dag 1 - Jaar"_qs : u"Day 1 - Year"_qs});
        // The control index counts from 0 and the spoken day from 1, so index 3 is heard as day 4.
        expected.push_back({child<QComboBox>(settings, "cmbMaand(3)"), af ? u"Dag 4 - Maand"_qs : u"Day 4 - Month"_qs});

        QWidget *utilities = open("ZAV6");
        const auto choosers = utilities->findChildren<utilities::MeetingChooser *>();
        EXPECT_GE(choosers.size(), 4); // Combine's two, Split, Transfer
        // Here the expected name comes from the widget itself, so the check is that the bus passes
        // it on unchanged. The test for an empty name further down keeps a nameless box from
        // passing as "" equal to "".
        for (utilities::MeetingChooser *c : choosers)
            expected.push_back({c->drives(), c->drives()->accessibleName()});

        QWidget *race = open("ZAV8");
        expected.push_back({child<QComboBox>(race, "cmbGroep"), af ? u"Groep"_qs : u"Group"_qs});
        expected.push_back({child<QComboBox>(race, "drvRug"), af ? u"Skyf"_qs : u"Drive"_qs});
        expected.push_back({child<QListWidget>(race, "filRug"), af ? u"Lêers"_qs : u"Files"_qs});
        test::settle();

        if (!opened) {
            const QString why = reader.open();
            ASSERT_TRUE(why.isEmpty()) << why.toStdString();
            opened = true;
        }
        for (const Heard &h : expected) {
            // child() has already recorded the failure for this one.
            if (!h.input)
                continue;
            SCOPED_TRACE(test::widgetPath(h.input).toStdString());
            EXPECT_FALSE(h.name.trimmed().isEmpty());
            const QString spoken = reader.spoken(h.input);
            EXPECT_EQ(spoken.toStdString(), h.name.toStdString());
            // Needed besides the comparison above: a chooser whose accessible name was merely its
            // current value would match its own expected name.
            if (auto *combo = qobject_cast<QComboBox *>(h.input); combo && !combo->currentText().isEmpty()) {
                EXPECT_NE(spoken.toStdString(), combo->currentText().toStdString());
            }
        }
    }
}

TEST(AccessibilityBus, TheTablesItemChoiceIsHeardByWhatItChooses)
{
    test::app();
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs) << "run through CTest: it starts the X server and bus";
    test::TempProgramFolder folder;
    Reader reader;
    bool opened = false;
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(l == Language::Afrikaans ? "af" : "en");
        std::unique_ptr<QWidget> tables(program("ZAV7").open(ui::ModuleStart{folder.path(), l, u"Hoërskool Noord"_qs}));
        tables->show();
        test::settle();
        if (!opened) {
            const QString why = reader.open();
            ASSERT_TRUE(why.isEmpty()) << why.toStdString();
            opened = true;
        }
        // Asserted, unlike in the test above, because spoken() would be handed the pointer at
        // once.
        auto *items = child<QComboBox>(tables.get(), "cmbItems");
        ASSERT_TRUE(items);
        EXPECT_EQ(reader.spoken(items).toStdString(), l == Language::Afrikaans ? "Items" : "Events");
    }
}

TEST(AccessibilityBus, TheRaceGridsAreHeardByTheColumnsInSightInTheFormsLanguage)
{
    test::app();
    ASSERT_EQ(QGuiApplication::platformName(), u"xcb"_qs) << "run through CTest: it starts the X server and bus";
    test::TempProgramFolder folder;
    test::ModalCloser closer;
    Reader reader;
    bool opened = false;
    for (Language l : {Language::Afrikaans, Language::English}) {
        const bool af = l == Language::Afrikaans;
        SCOPED_TRACE(af ? "af" : "en");
        std::unique_ptr<QWidget> form(program("ZAV8").open(ui::ModuleStart{folder.path(), l, u"Hoërskool Noord"_qs}));
        form->show();
        test::settle();
        if (!opened) {
            const QString why = reader.open();
            ASSERT_TRUE(why.isEmpty()) << why.toStdString();
            opened = true;
        }
        // The grids are reached through the form's own accessors, so the cast must succeed before
        // any heading is read.
        auto *race = qobject_cast<crosscountry::RaceForm *>(form.get());
        ASSERT_TRUE(race);
        // The stored seconds and group numbers stay out of sight, and out of hearing.
        EXPECT_EQ(reader.headings(race->placeGrid()).join(u" | "_qs).toStdString(),
                  af ? "Plek | Tyd in | Opmerking" : "Place | Time in | Remark");
        // Comparing the joined string checks number, order and wording together: a hidden column
        // that was still heard would add a fourth part to these three.
        EXPECT_EQ(reader.headings(race->clockGrid()).join(u" | "_qs).toStdString(),
                  af ? "Groep | Tyd Begin | Verstreke" : "Group | Start Time | Race Time");
        EXPECT_EQ(reader.headings(race->teamGrid()).join(u" | "_qs).toStdString(), af ? "Span | Afkort" : "Team | Abr");
    }
}
