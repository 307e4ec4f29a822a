// The entries program on a meeting day built through the programs' own forms: best performances
// typed into an athlete's events and saved, and the team list before the draw, each checked with
// plain SQL or against the document shown.

#include "tests/meetingday/meetingday.h"

#include "common/testing/gridkeys.h"

namespace dovrin::meetingday {

// A double click on the best performance edits it: the 100m stays entered, and the long jump typed
// beside it is entered by its best performance; "Stoor" writes both and leaves the rest alone.
TEST_F(MeetingDay, ABestPerformanceTypedByDoubleClickKeepsOrTicksItsEvent)
{
    openLauncher(Language::Afrikaans);
    settingsStep();
    ASSERT_FALSE(HasFatalFailure());
    teamsAndAthletesStep();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList others = rows(u"SELECT Nommer || '|' || Tnom || '|' || PB2 FROM AtlD37 WHERE Nommer <> 1003 "
                                    u"ORDER BY 1"_qs);

    auto *form = start<entries::EntriesForm>(3);
    ASSERT_TRUE(form);
    child<QTabWidget>(form, u"tabVoor"_qs)->setCurrentIndex(1);
    settle();
    auto *athletes = child<ui::Grid>(form, u"flxAtleet"_qs);
    const int charl = rowWith(athletes, 0, u"Charl"_qs); // the 100m only
    ASSERT_GT(charl, 0);
    athletes->setFocus();
    athletes->setCurrentDataRow(charl, 0);
    settle();
    auto *events = child<entries::EntryGrid>(form, u"flxItems0"_qs);
    const int sprint = rowWith(events, 12, QString::number(m_100m)),
              jump = rowWith(events, 12, QString::number(m_longJump));
    ASSERT_GT(sprint, 0);
    ASSERT_GT(jump, 0);
    ASSERT_EQ(events->textMatrix(sprint, 16), u"x"_qs);
    ASSERT_EQ(events->textMatrix(jump, 16), QString());

    const auto typeBest = [&](int row, const QString &text) {
        test::doubleClickCell(events, row, 0);
        QLineEdit *editor = test::shownCellEditor(events);
        ASSERT_NE(editor, nullptr) << "a double click opened no editor on line " << row;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        key(Qt::Key_Return);
    };
    typeBest(sprint, u"12.80"_qs);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(events->textMatrix(sprint, 16), u"x"_qs) << "the double click unticked the 100m";
    typeBest(jump, u"5.10"_qs);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(events->textMatrix(jump, 16), u"x"_qs);
    // No programme yet: the long jump ticks without counting.
    EXPECT_EQ(child<QLabel>(form, u"lblItm"_qs)->text(), u"Items: 1"_qs);

    test::MessageAnswers none;
    QTest::mouseClick(child<QPushButton>(form, u"cmdStoor0"_qs), Qt::LeftButton);
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    QStringList expected{u"%1|12.80|12.8|0"_qs.arg(m_100m), u"%1|5.10|5.1|0"_qs.arg(m_longJump)};
    expected.sort();
    EXPECT_EQ(rows(u"SELECT Tnom || '|' || PB1 || '|' || PB2 || '|' || Uvlak FROM AtlD37 WHERE Nommer = 1003 "
                   u"ORDER BY 1"_qs),
              expected);
    EXPECT_EQ(rows(u"SELECT Nommer || '|' || Tnom || '|' || PB2 FROM AtlD37 WHERE Nommer <> 1003 ORDER BY 1"_qs),
              others);
    endModule();
}

// Before the draw the 100m runners are listed under the heats they will be drawn into, though the
// generator's final has the lower number; the long jump, one round, under its own item.
TEST_F(MeetingDay, TheTeamListNamesTheRoundAnEntryWillBeDrawnInto)
{
    openLauncher(Language::Afrikaans);
    prepare();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GT(m_heats, m_final);
    ASSERT_EQ(value(u"SELECT count(*) FROM AtlD37 WHERE Been > 0 OR Baan > 0"_qs), u"0"_qs);

    auto *form = start<entries::EntriesForm>(3);
    ASSERT_TRUE(form);
    QTest::mouseClick(child<QPushButton>(form, u"cmdSpanlys"_qs), Qt::LeftButton);
    child<QCheckBox>(form, u"chkSSpanne"_qs)->setChecked(true); // all teams
    const QString text = previewedText(form, form, u"cmdSlys1"_qs);
    const auto rowsOf = [&](int item, const QString &event) {
        return int(text.count(
            QRegularExpression(u"(^|[ |])%1 - %2"_qs.arg(item).arg(event), QRegularExpression::MultilineOption)));
    };
    EXPECT_EQ(rowsOf(m_heats, u"100m"_qs), 12) << text.left(3000).toStdString();
    EXPECT_EQ(rowsOf(m_final, u"100m"_qs), 0);
    EXPECT_EQ(rowsOf(m_jumpItem, u"VS"_qs), 6); // four of the typed teams, two imported
    endModule();
}

} // namespace dovrin::meetingday
