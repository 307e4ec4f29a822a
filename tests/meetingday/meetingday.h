// The meeting-day fixture: a launcher whose module buttons make the programs' real forms, keys
// typed where the focus is, and the steps of a meeting day, each checked with plain SQL.

#pragma once

#include "tests/meetingday/launcherday.h"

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

#include "common/testing/fixtures.h"
#include "common/testing/gridkeys.h"
#include "common/testing/messageanswers.h"
#include "common/testing/namedchild.h"
#include "common/testing/printto.h"
#include "common/testing/widgetapp.h"
#include "common/core/paths.h"
#include "common/db/meetingfile.h"
#include "common/meet/teamworkbook.h"
#include "common/docs/document.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/grid.h"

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
using test::openForCapture;
using test::rowWith;
using test::settle;

// Catalogue events (Besk of AtlD10) for boys of 14.
constexpr int k100m = 3, kRelay = 19, kLongJump = 42;

struct Athlete {
    int team;
    QString name, surname;
    bool longJump;
};
// Six boys of 14 in each team, all in the 100m; the first two of each also in the long jump.
inline const QList<Athlete> kAthletes = {
    {1, u"Adam"_qs, u"Nel"_qs, true},   {1, u"Bennie"_qs, u"Nel"_qs, true},  {1, u"Charl"_qs, u"Nel"_qs, false},
    {1, u"Daan"_qs, u"Nel"_qs, false},  {1, u"Eben"_qs, u"Nel"_qs, false},   {1, u"Frik"_qs, u"Nel"_qs, false},
    {2, u"Gert"_qs, u"Smit"_qs, true},  {2, u"Hannes"_qs, u"Smit"_qs, true}, {2, u"Izak"_qs, u"Smit"_qs, false},
    {2, u"Jaco"_qs, u"Smit"_qs, false}, {2, u"Koos"_qs, u"Smit"_qs, false},  {2, u"Louw"_qs, u"Smit"_qs, false},
};

// A third team's workbook: two boys of 14 in the long jump (table column 17 of the workbook).
inline const QList<Athlete> kImported = {{3, u"Mias"_qs, u"Venter"_qs, true}, {3, u"Nico"_qs, u"Venter"_qs, true}};
constexpr int kLongJumpColumn = 17;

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

class MeetingDay : public test::LauncherDay {
protected:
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

    int m_100m = 0, m_relay = 0, m_longJump = 0;
    // Programme items made by the day: the generator's finals, then those added with "New Event".
    int m_final = 0, m_jumpItem = 0, m_heats = 0, m_semi = 0, m_relayItem = 0;
    // What the finals give, from the times and marks typed: place points by athlete, the 100m winner.
    std::map<long long, double> m_placePoints;
    long long m_winner = 0;
};

} // namespace dovrin::meetingday
