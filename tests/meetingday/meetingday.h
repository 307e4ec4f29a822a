// The meeting-day fixture: a launcher whose module buttons make the programs' real forms, keys
// typed where the focus is, and the steps of a meeting day, each checked with plain SQL.

#pragma once

#include "entries/ui/drawtab.h"
#include "entries/ui/entriesform.h"
#include "entries/ui/entrygrid.h"
#include "entries/ui/importtab.h"
#include "launcher/ui/datasetframe.h"
#include "launcher/domain/modulestart.h"
#include "launcher/ui/mainform.h"
#include "meeting/domain/capture.h"
#include "meeting/domain/nextround.h"
#include "meeting/ui/controls.h"
#include "meeting/ui/roundpages.h"
#include "meeting/ui/meetingform.h"
#include "programme/ui/programmeform.h"
#include "reports/ui/reportsform.h"
#include "setup/ui/settingsform.h"
#include "utilities/ui/utilitiesform.h"

#include "testing/fixtures.h"
#include "testing/gridkeys.h"
#include "testing/messageanswers.h"
#include "testing/namedchild.h"
#include "testing/printto.h"
#include "testing/widgetapp.h"
#include "core/paths.h"
#include "db/meetingfile.h"
#include "meet/teamworkbook.h"
#include "docs/document.h"
#include "ui/preview/previewform.h"
#include "ui/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <map>
#include <set>

namespace dovrin::meetingday {

using test::child;

// Catalogue events (Besk of AtlD10) for boys of 14.
constexpr int k100m = 3, kRelay = 19, kLongJump = 42;

struct Athlete {
    int team;
    QString name, surname;
    bool longJump;
};
// Six boys of 14 in each team, all in the 100m; the first two of each also in the long jump.
inline const QList<Athlete> kAthletes = {
    {1, u"Adam"_qs, u"Nel"_qs, true},     {1, u"Bennie"_qs, u"Nel"_qs, true},  {1, u"Charl"_qs, u"Nel"_qs, false},
    {1, u"Daan"_qs, u"Nel"_qs, false},    {1, u"Eben"_qs, u"Nel"_qs, false},   {1, u"Frik"_qs, u"Nel"_qs, false},
    {2, u"Gert"_qs, u"Smit"_qs, true},    {2, u"Hannes"_qs, u"Smit"_qs, true}, {2, u"Izak"_qs, u"Smit"_qs, false},
    {2, u"Jaco"_qs, u"Smit"_qs, false},   {2, u"Koos"_qs, u"Smit"_qs, false},  {2, u"Louw"_qs, u"Smit"_qs, false},
};

// A third team's workbook: two boys of 14 in the long jump (table column 17 of the workbook).
inline const QList<Athlete> kImported = {{3, u"Mias"_qs, u"Venter"_qs, true}, {3, u"Nico"_qs, u"Venter"_qs, true}};
constexpr int kLongJumpColumn = 17;

/// The first data row of a grid whose cell in `col` reads `text` (blanks around it aside), or -1.
inline int rowWith(const ui::Grid *grid, int col, const QString &text)
{
    for (int r = 1; r < grid->rows(); ++r)
        if (grid->textMatrix(r, col).trimmed() == text)
            return r;
    return -1;
}

/// The text of the document the entries program's preview shows after `button` is clicked, the
/// preview then closed; empty, with the messages said, when no document was shown.
inline QString previewedText(entries::EntriesForm *form, QWidget *within, const QString &button)
{
    test::MessageAnswers answers;
    QTest::mouseClick(child<QPushButton>(within, button), Qt::LeftButton);
    const auto document = form->preview() ? form->preview()->document() : nullptr;
    EXPECT_TRUE(document) << button.toStdString() << " showed nothing: " << answers.texts.join(u" / "_qs).toStdString();
    if (!document)
        return {};
    const QString text = document->dump();
    form->preview()->hide();
    return text;
}

inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

class MeetingDay : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::app();
        for (int n = 1; n <= 7; ++n) {
            QFile program(home.path() + u"ZAV"_qs + QString::number(n));
            ASSERT_TRUE(program.open(QIODevice::WriteOnly));
        }
    }
    void TearDown() override
    {
        module.reset();
        launcher.reset();
    }

    // The launcher, whose module buttons make the module's main form here as its main.cpp makes it,
    // with the language and owner the launcher handed over in Opsies.
    void openLauncher(Language l)
    {
        launcher = std::make_unique<launcher::ui::MainForm>(home.path(), l, u"Hoërskool Noord"_qs);
        launcher->setProcessStarter([this](const QString &program, const QString &, const launcher::ProgramEnded &ended) {
            m_ended = ended;
            const db::Options o = db::readOptions(home.path());
            const ui::ModuleStart start{home.path(), o.language(), o.owner};
            const QString name = QFileInfo(program).fileName();
            module.reset();
            if (name == u"ZAV1"_qs)
                module = std::make_unique<setup::SettingsForm>(start);
            else if (name == u"ZAV2"_qs)
                module = std::make_unique<programme::ProgrammeForm>(start);
            else if (name == u"ZAV3"_qs)
                module = std::make_unique<entries::EntriesForm>(start);
            else if (name == u"ZAV4"_qs)
                module = std::make_unique<meeting::MeetingForm>(start);
            else if (name == u"ZAV5"_qs) {
                auto form = std::make_unique<reports::ReportsForm>(start, start.language);
                form->program().openDocument = [](const QString &, const QString &) { return true; };
                module = std::move(form);
            } else if (name == u"ZAV6"_qs) {
                auto form = std::make_unique<utilities::UtilitiesForm>(start);
                if (!form->activate())
                    return false;
                module = std::move(form);
            }
            else
                return false;
            return true;
        });
        launcher->show();
        launcher->activate();
    }
    /// Presses the launcher's button of a module and gives the module's form, shown and active.
    template <class Form> Form *start(int button)
    {
        QTest::mouseClick(child<QPushButton>(launcher.get(), u"cmdTaal(%1)"_qs.arg(button)), Qt::LeftButton);
        auto *form = dynamic_cast<Form *>(module.get());
        EXPECT_NE(form, nullptr) << "button " << button << " started no form";
        if (!form)
            return nullptr;
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        settle();
        return form;
    }
    /// The module's program ends: its window goes and the launcher hears of it.
    void endModule()
    {
        module.reset();
        if (const launcher::ProgramEnded ended = std::exchange(m_ended, {}))
            ended();
        launcher->activateWindow();
        settle();
    }

    QStringList rows(const QString &sql) const { return test::queryRows(home.file(u"Kvd00.mdb"_qs), sql); }
    QString value(const QString &sql) const { return rows(sql).value(0); }
    int definition(int besk) const
    {
        return test::queryRows(home.file(u"Kvd11.mdb"_qs),
                               u"SELECT Nommer FROM AtlD10 WHERE Besk = '%1' AND SM = 'S' AND Oud = 14"_qs.arg(besk))
            .value(0)
            .toInt();
    }

    // Keys where the focus is, as a user at the keyboard.
    QWidget *focus() const
    {
        QWidget *w = QApplication::focusWidget();
        return w ? w : module.get();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const
    {
        QTest::keyClick(focus(), k, m);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void type(const QString &text) const { test::typeAtFocus(module.get(), text); }
    /// Alt+letter: the button of that mnemonic clicks once its press has been shown.
    void alt(Qt::Key k) const
    {
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *b : module->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->shortcut() == QKeySequence(Qt::ALT | k))
                pressed = b;
        ASSERT_NE(pressed, nullptr) << "no button on Alt+" << QKeySequence(k).toString().toStdString();
        key(k, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([pressed] { return !pressed->isDown(); }));
        settle();
    }

    // The steps of the day, each checked against what it typed.
    /// Settings, teams and athletes, and the programme.
    void prepare()
    {
        settingsStep();
        ASSERT_FALSE(HasFatalFailure());
        teamsAndAthletesStep();
        ASSERT_FALSE(HasFatalFailure());
        workbookStep();
        ASSERT_FALSE(HasFatalFailure());
        programmeStep();
    }
    void settingsStep();
    /// Each athlete's events are ticked by counting Down from the line a new athlete's events open on.
    void teamsAndAthletesStep();
    void workbookStep();
    void programmeStep();
    void batchDrawStep(Language l);
    void roundsStep();
    void longJumpStep();
    /// The team standings and the records update, on the meeting program's pages.
    void standingsAndRecords(meeting::MeetingForm *form);
    void teamListStep();
    void reportStep();
    void dataTestStep();
    void backupStep();

    // Capture in the meeting program.
    /// Opens the programme item `number` from the item list and reads all its athletes into the capture grid.
    ui::Grid *openForCapture(meeting::MeetingForm *form, int number);
    /// The athlete number (team * 1000 + running) of a capture row, found by the first name it shows.
    long long athleteOf(ui::Grid *entries, int row) const;
    /// Types each athlete's time, heat by heat, places and stores; `beforeStore` sees the placed grid.
    void capture(meeting::MeetingForm *form, int number, const std::map<long long, QString> &times,
                 const std::function<void(ui::Grid *)> &beforeStore = {});
    /// Draws the next round of the item shown (of round `fromLevel`) from its results, and stores it.
    void drawNextRound(meeting::MeetingForm *form, int fromLevel);
    /// Times for a round whose heats are read from the file: the k-th runner of heat h (by athlete
    /// number) runs 11.50 + 0.20 k + 0.10 (h - 1) with two heats, so the fastest n overall are
    /// always the qualifiers whatever the qualifying rule per heat.
    std::map<long long, QString> interleavedTimes(int level) const;

    test::TempProgramFolder home;
    std::unique_ptr<launcher::ui::MainForm> launcher;
    std::unique_ptr<QWidget> module;
    launcher::ProgramEnded m_ended;
    int m_100m = 0, m_relay = 0, m_longJump = 0;
    // Programme items made by the day: the generator's finals, then those added with "New Event".
    int m_final = 0, m_jumpItem = 0, m_heats = 0, m_semi = 0, m_relayItem = 0;
    // What the finals give, from the times and marks typed: place points by athlete, the 100m winner.
    std::map<long long, double> m_placePoints;
    long long m_winner = 0;
};

} // namespace dovrin::meetingday
