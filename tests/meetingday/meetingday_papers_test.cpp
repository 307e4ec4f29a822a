// Papers of a meeting day printed through the programs' forms: the Mega summary after its preview was
// closed and the window activated again, and the officials' cards of a two-day meeting's second day.
#include "tests/meetingday/meetingday.h"

#include <QTableWidget>

namespace dovrin::meetingday {

namespace {

/// The date printed on each card heading, in order, with the item number under it.
std::vector<std::pair<QString, QString>> cardDates(const QString &document)
{
    std::vector<std::pair<QString, QString>> out;
    static const QRegularExpression date(u"^DATUM:\\s*\\|\\s*([^|\\s]*)"_qs),
        item(u"^ITEM NO:\\s*\\|\\s*([^|\\s]*)"_qs);
    QString lastDate;
    for (const QString &line : document.split(u'\n')) {
        if (const auto m = date.match(line); m.hasMatch())
            lastDate = m.captured(1);
        else if (const auto n = item.match(line); n.hasMatch())
            out.emplace_back(n.captured(1), lastDate);
    }
    return out;
}

} // namespace

class MeetingDayPapers : public MeetingDay {
protected:
    /// Two days, 13 and 14 March 2027, chosen on the settings form.
    void twoDaysStep()
    {
        SCOPED_TRACE("two days");
        auto *form = start<setup::SettingsForm>(1);
        ASSERT_TRUE(form);
        auto *days = child<QComboBox>(form, u"cmbDae"_qs);
        days->setCurrentIndex(days->findText(u"2"_qs));
        emit days->activated(days->currentIndex());
        for (int k : {0, 1}) {
            child<QComboBox>(form, u"cmbDag(%1)"_qs.arg(k))->setCurrentIndex(12 + k);
            child<QComboBox>(form, u"cmbMaand(%1)"_qs.arg(k))->setCurrentIndex(2);
            auto *year = child<QComboBox>(form, u"cmbJaar(%1)"_qs.arg(k));
            year->setCurrentIndex(year->findText(u"2027"_qs));
        }
        test::MessageAnswers answers;
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(value(u"SELECT Dae || '|' || Datum || '|' || Datum2 FROM AtlD00"_qs), u"2|13/03/2027|14/03/2027"_qs)
            << answers.texts.join(u" / "_qs).toStdString();
        endModule();
    }
};

// The Mega competition scored on the day's results: after the summary's preview is closed and
// the window comes back, the summary still prints the totals of the results that count.
TEST_F(MeetingDayPapers, TheMegaSummaryAfterItsPreviewClosedPrintsTheTotalsOfItsResults)
{
    openLauncher(Language::Afrikaans);
    prepare();
    ASSERT_FALSE(HasFatalFailure());
    batchDrawStep(Language::Afrikaans);
    ASSERT_FALSE(HasFatalFailure());
    roundsStep();
    ASSERT_FALSE(HasFatalFailure());
    longJumpStep();
    ASSERT_FALSE(HasFatalFailure());

    // Each team's table points of its finals, as the one group of every event counts them.
    QStringList expected{u"Plek | Span | Afkort | Punt"_qs};
    {
        struct Total {
            QString name, abbreviation;
            double points;
        };
        std::vector<Total> totals;
        for (const QString &row : rows(u"SELECT t.Naam, t.Afkort, (SELECT IFNULL(SUM(e.Tpnt), 0) FROM AtlD37 e WHERE "
                                       u"CAST(e.Nommer / 1000 AS INTEGER) = t.Nommer AND e.Uvlak < 2 AND e.Tpnt > 0) + "
                                       u"(SELECT IFNULL(SUM(r.Tpnt), 0) FROM AtlD28 r WHERE r.Nommer = t.Nommer AND "
                                       u"r.Uvlak < 2 AND r.Tpnt > 0) FROM AtlD20 t"_qs))
            totals.push_back({row.section(u'|', 0, 0), row.section(u'|', 1, 1), row.section(u'|', 2, 2).toDouble()});
        std::stable_sort(totals.begin(), totals.end(), [](const Total &a, const Total &b) {
            return a.points != b.points ? a.points > b.points : a.name < b.name;
        });
        ASSERT_EQ(totals.size(), 3u);
        ASSERT_GT(totals.back().points, 0) << "every team has a long jump result with points";
        for (size_t i = 0; i < totals.size(); ++i)
            expected
                << u"%1 | %2 | %3 | %4"_qs.arg(i + 1).arg(totals[i].name, totals[i].abbreviation).arg(totals[i].points);
    }

    auto *form = start<reports::ReportsForm>(5);
    ASSERT_TRUE(form);
    QApplication::setActiveWindow(form);
    auto *tabs = child<QTabWidget>(form, u"tabVerslag"_qs);
    tabs->setCurrentIndex(tabs->count() - 1);
    settle();
    test::MessageAnswers answers;
    // One group holding every event, counting up to twenty results of each team.
    auto *count = child<QLineEdit>(form, u"txtGroep"_qs);
    count->setText(u"1"_qs);
    emit count->editingFinished();
    auto *perTeam = child<QLineEdit>(form, u"txtAantal"_qs);
    perTeam->setText(u"20"_qs);
    auto *groups = child<QTableWidget>(form, u"flxGroep"_qs);
    ASSERT_EQ(groups->rowCount(), 1);
    groups->item(0, 1)->setText(u"0"_qs);
    groups->item(0, 2)->setText(u"20"_qs);
    for (int c = 3; c < groups->columnCount(); ++c)
        groups->item(0, c)->setText(u"x"_qs);
    const auto click = [&](const char *name) {
        QTest::mouseClick(child<QPushButton>(form, QString::fromLatin1(name)), Qt::LeftButton);
        settle();
    };
    click("cmdStoor");
    ui::PreviewForm &preview = form->program().framePreview();
    const auto summary = [&] {
        const auto document = preview.document();
        return document ? document->dump() : QString();
    };
    click("cmdVerslag");
    click("cmdGenereer");
    click("cmdMOpsom");
    ASSERT_TRUE(preview.isVisible());
    EXPECT_TRUE(summary().contains(expected.join(u'\n'))) << summary().toStdString();

    // The preview closed, the reports window clicked again: it reloads, and the summary stands.
    QApplication::setActiveWindow(&preview);
    settle();
    preview.close();
    QApplication::setActiveWindow(form);
    settle();
    click("cmdVerslag");
    click("cmdMOpsom");
    EXPECT_TRUE(summary().contains(expected.join(u'\n'))) << summary().toStdString();
    preview.hide();
    endModule();
}

// A two-day meeting: the long jump, the relay and the 100m final on day 2. The draw tab's cards of
// every marked item and the meeting program's cards of the next round each carry their item's day.
TEST_F(MeetingDayPapers, TheCardsOfTheSecondDayCarryItsDate)
{
    openLauncher(Language::Afrikaans);
    prepare();
    ASSERT_FALSE(HasFatalFailure());
    twoDaysStep();
    ASSERT_FALSE(HasFatalFailure());
    home.open(u"Kvd00.mdb"_qs)
        ->exec(u"UPDATE AtlD40 SET Draws = CASE WHEN Nommer IN (%1, %2, %3) THEN 2 ELSE 1 END"_qs.arg(m_jumpItem)
                   .arg(m_relayItem)
                   .arg(m_final));
    batchDrawStep(Language::Afrikaans);
    ASSERT_FALSE(HasFatalFailure());
    const auto dayOf = [&](const QString &item) {
        const int n = item.toInt();
        return n == m_jumpItem || n == m_relayItem || n == m_final ? u"14/03/2027"_qs : u"13/03/2027"_qs;
    };
    {
        SCOPED_TRACE("draw tab cards");
        auto *form = start<entries::EntriesForm>(3);
        ASSERT_TRUE(form);
        child<QTabWidget>(form, u"tabVoor"_qs)->setCurrentWidget(form->drawTab());
        settle();
        entries::DrawTab *tab = form->drawTab();
        QTest::mouseClick(child<QPushButton>(tab, u"cmdMerk"_qs), Qt::LeftButton);
        const auto cards = cardDates(previewedText(form, tab, u"cmdDruk"_qs));
        std::set<QString> items;
        for (const auto &[item, date] : cards) {
            items.insert(item);
            EXPECT_EQ(date, dayOf(item)) << "item " << item.toStdString();
        }
        // The heats' cards, the long jump's with its wind gauge card, the relay's.
        EXPECT_TRUE(items.count(QString::number(m_heats)) && items.count(QString::number(m_jumpItem))
                    && items.count(QString::number(m_relayItem)))
            << cards.size();
        endModule();
    }
    {
        SCOPED_TRACE("next round cards");
        auto *form = start<meeting::MeetingForm>(4);
        ASSERT_TRUE(form);
        const auto nextRoundCards = [&] {
            QTest::mouseClick(child<QPushButton>(form, u"cmdLDruk"_qs), Qt::LeftButton);
            const auto document = form->preview() ? form->preview()->document() : nullptr;
            const QString text = document ? document->dump() : QString();
            if (form->preview())
                form->preview()->hide();
            return cardDates(text);
        };
        {
            test::MessageAnswers answers;
            capture(form, m_heats, interleavedTimes(4));
        }
        ASSERT_FALSE(HasFatalFailure());
        drawNextRound(form, 4);
        ASSERT_FALSE(HasFatalFailure());
        const auto semi = nextRoundCards();
        ASSERT_FALSE(semi.empty());
        for (const auto &[item, date] : semi) {
            EXPECT_EQ(item, QString::number(m_semi));
            EXPECT_EQ(date, u"13/03/2027"_qs);
        }
        {
            test::MessageAnswers answers;
            capture(form, m_semi, interleavedTimes(2));
        }
        ASSERT_FALSE(HasFatalFailure());
        drawNextRound(form, 2);
        ASSERT_FALSE(HasFatalFailure());
        const auto final = nextRoundCards();
        ASSERT_FALSE(final.empty());
        for (const auto &[item, date] : final) {
            EXPECT_EQ(item, QString::number(m_final));
            EXPECT_EQ(date, u"14/03/2027"_qs);
        }
        endModule();
    }
}

} // namespace dovrin::meetingday
