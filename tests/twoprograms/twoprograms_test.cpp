// Two programs on one meeting file, and programs killed in the middle of a write: the entries
// program's batch draw while the meeting program saves results, two capture screens saving one item,
// and a process killed at random points of a batch draw and of a whole meeting saved in one write.
// After each, the file is whole and every write is there whole or not at all.
#include "common/db/database.h"
#include "entries/domain/draw.h"
#include "entries/domain/meetdata.h"
#include "meeting/domain/capture.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <functional>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace dovrin {
namespace {

constexpr Language Af = Language::Afrikaans;

/// A small generated meeting: enough items and entrants that a batch draw and a whole-meeting save
/// take a while, few enough for a test.
class TwoPrograms : public ::testing::Test {
protected:
    TwoPrograms()
    {
        auto db = m_folder.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*db, {.teams = 12, .athletes = 600, .entries = 2400, .items = 60, .records = 20});
    }

    QString file() const { return m_folder.file(u"Kvd00.mdb"_qs); }
    /// The entry rows as "row|event|level|athlete|heat|lane|performance|place|place points".
    static QStringList entryRows(const QString &file)
    {
        return test::dumpTable(file, u"AtlD37"_qs,
                               {u"rowid"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Nommer"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs,
                                u"Plek"_qs, u"Pnt"_qs});
    }
    static QString integrity(const QString &file)
    {
        auto db = db::Database::open(file);
        return db->scalar(u"PRAGMA integrity_check"_qs).toString();
    }

    test::TempProgramFolder m_folder;
};

// ------------------------------------------------------------------ the two programs' steps

struct DrawRun {
    std::vector<entries::BatchItemOutcome> outcomes;
    std::optional<db::Error> error;
};

/// The entries program's "Loot en Stoor items" over every item but those `skip` names, with a fixed
/// sequence of random numbers.
DrawRun drawEveryItem(const QString &folder, const QStringList &skip = {})
{
    entries::MeetData data;
    data.openMeetData(folder);
    data.loadEventDefinitions();
    data.loadEventTypes();
    data.loadProgrammeItems();
    data.loadMeetSettings(QDate(2025, 3, 14));
    auto items = entries::loadDrawItems(data, Af);
    entries::markAllItems(items, true);
    for (auto &item : items)
        if (skip.contains(item.number))
            item.marked = false;
    unsigned seed = 7;
    const entries::RandomSource random = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 10000) / 10000.0;
    };
    DrawRun run;
    try {
        db::Database &db = data.meeting();
        run.outcomes = entries::drawAndStoreMarkedItems(db, items, entries::readLaneCounts(db),
                                                        entries::loadTeamOrder(db), {}, random);
    } catch (const db::Error &e) {
        run.error = e;
    }
    return run;
}

/// The result the meeting program types for an athlete at an item: different for every athlete and
/// item, the same in every run.
QString typedResult(long long athlete, int itemRow)
{
    return QString::number(11 + double((athlete * 37 + itemRow * 7) % 300) / 100.0, 'f', 2);
}

/// Types every entrant's result of the item (`who` picks the entrants typed), places and saves;
/// with `load`, loads the item first.
meeting::WriteResult captureItem(meeting::CaptureSession &s, int row,
                                 const std::function<bool(long long athlete)> &who = {}, bool load = true)
{
    if (load)
        s.loadItemForCapture(row);
    s.enterAllAvailable();
    for (int r = 1; r <= int(s.entrants.size()); ++r) {
        const long long athlete = s.entrants[size_t(r - 1)].number;
        if (who && !who(athlete))
            continue;
        s.typePerformance(r - 1, typedResult(athlete, row));
    }
    s.placeEntrants();
    return s.saveItemResults();
}

/// The list row (from 1) of the first item of athletes (not relay teams) with six entrants or more.
int athletesItemRow(meeting::CaptureSession &s)
{
    for (int row = 1; row <= int(s.items.size()); ++row) {
        s.loadItemForCapture(row);
        s.enterAllAvailable();
        if (int(s.entrants.size()) >= 6 && s.entrants[size_t(0)].number >= 1000)
            return row;
    }
    return 0;
}

// ------------------------------------------------------------------ two programs at once

TEST_F(TwoPrograms, ABatchDrawWhileTheMeetingProgramSavesAnotherItem)
{
    meeting::CaptureSession capture;
    ASSERT_TRUE(capture.open(m_folder.path()));
    const int row = athletesItemRow(capture);
    ASSERT_GT(row, 0);
    const int event = capture.items[size_t(row - 1)].Verw, level = capture.items[size_t(row - 1)].UVlak;
    // The draw leaves alone every item listed for the captured event and round: they share its rows.
    QStringList captured;
    for (const meeting::ItemListRow &item : capture.items)
        if (item.Verw == event && item.UVlak == level)
            captured << item.number;

    // What the draw alone stores, on a copy of the file.
    test::TempProgramFolder alone;
    QFile::remove(alone.file(u"Kvd00.mdb"_qs));
    ASSERT_TRUE(QFile::copy(file(), alone.file(u"Kvd00.mdb"_qs)));
    const DrawRun expected = drawEveryItem(alone.path(), captured);
    ASSERT_FALSE(expected.error) << expected.error->detail().toStdString();
    const QStringList drawnAlone = entryRows(alone.file(u"Kvd00.mdb"_qs));

    std::atomic<bool> drawing{true};
    DrawRun drawn;
    std::thread draw([&] {
        drawn = drawEveryItem(m_folder.path(), captured);
        drawing = false;
    });
    // The meeting program saves its item again and again while the draw runs; a save that finds the
    // file held too long is refused whole and typed again, as the user would.
    int saves = 0, refused = 0;
    do {
        const meeting::WriteResult r = captureItem(capture, row);
        if (r.ok())
            ++saves;
        else if (r.error && r.error->kind() == db::ErrorKind::Locked)
            ++refused;
        else
            ADD_FAILURE() << "the save failed: " << int(r.status)
                          << (r.error ? r.error->detail().toStdString() : std::string());
    } while (drawing);
    draw.join();
    if (saves == 0) {
        ASSERT_TRUE(captureItem(capture, row).ok());
    }

    ASSERT_FALSE(drawn.error) << drawn.error->detail().toStdString();
    ASSERT_EQ(drawn.outcomes.size(), expected.outcomes.size());
    for (size_t i = 0; i < drawn.outcomes.size(); ++i)
        EXPECT_EQ(drawn.outcomes[i].result, expected.outcomes[i].result) << i;
    EXPECT_EQ(integrity(file()), u"ok"_qs);
    // Every row holds the draw's heat and lane as the draw alone stores them, and the captured item's
    // rows the results the meeting program typed.
    const QStringList rows = entryRows(file());
    ASSERT_EQ(rows.size(), drawnAlone.size());
    int typed = 0;
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList now = rows[i].split(u'|'), alone = drawnAlone[i].split(u'|');
        EXPECT_EQ(now.mid(0, 6), alone.mid(0, 6)) << "the heat and lane the draw stored";
        if (now[1].toInt() == event && now[2].toInt() == level) {
            EXPECT_EQ(now[6].toDouble(), typedResult(now[3].toLongLong(), row).toDouble()) << rows[i].toStdString();
            ++typed;
        } else {
            EXPECT_EQ(now.mid(6), alone.mid(6)) << "a row of another item keeps its results";
        }
    }
    EXPECT_GE(typed, 6);
    RecordProperty("saves", saves);
    RecordProperty("refused", refused);
}

TEST_F(TwoPrograms, TwoCaptureScreensSaveDifferentEntrantsOfOneItem)
{
    meeting::CaptureSession first, second;
    ASSERT_TRUE(first.open(m_folder.path()));
    ASSERT_TRUE(second.open(m_folder.path()));
    const int row = athletesItemRow(first);
    ASSERT_GT(row, 0);
    // Both screens load the item before either saves; each types half of the entrants.
    first.loadItemForCapture(row);
    second.loadItemForCapture(row);
    const auto odd = [](long long athlete) { return athlete % 2 == 1; };
    const auto even = [](long long athlete) { return athlete % 2 == 0; };
    ASSERT_TRUE(captureItem(first, row, odd, false).ok());
    const meeting::WriteResult later = captureItem(second, row, even, false);
    ASSERT_TRUE(later.ok() || later.status == meeting::WriteResult::Status::Conflicts) << int(later.status);
    EXPECT_EQ(integrity(file()), u"ok"_qs);

    const int event = first.items[size_t(row - 1)].Verw, level = first.items[size_t(row - 1)].UVlak;
    int odds = 0, evens = 0;
    for (const QString &line : entryRows(file())) {
        const QStringList f = line.split(u'|');
        if (f[1].toInt() != event || f[2].toInt() != level)
            continue;
        const long long athlete = f[3].toLongLong();
        if (odd(athlete)) {
            // The first save stays whole whatever the second did.
            EXPECT_EQ(f[6].toDouble(), typedResult(athlete, row).toDouble()) << line.toStdString();
            ++odds;
        } else if (later.ok()) {
            EXPECT_EQ(f[6].toDouble(), typedResult(athlete, row).toDouble()) << line.toStdString();
            ++evens;
        }
    }
    EXPECT_GT(odds, 0);
    EXPECT_TRUE(!later.ok() || evens > 0);
}

// ------------------------------------------------------------------ kills

/// Runs `work` on the meeting file in a child process and kills it `afterMs` in (or lets it end when
/// negative); returns whether the child was killed before it ended.
bool runAndKill(const std::function<void()> &work, int afterMs)
{
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    if (afterMs >= 0) {
        usleep(useconds_t(afterMs) * 1000);
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

/// The file before the work, after the work run whole, and after it killed at points spread over
/// its run: every killed file is whole and holds the rows of before or of after, nothing between.
void killedAtRandomPoints(const QString &file, const std::function<void(const QString &folder)> &work, const char *what)
{
    const QString folder = QFileInfo(file).absolutePath();
    const QString pristine = folder + u"/pristine.mdb"_qs;
    ASSERT_TRUE(QFile::copy(file, pristine));
    const auto restore = [&] {
        for (const QString &extra : {u"-journal"_qs, u"-wal"_qs})
            QFile::remove(file + extra);
        QFile::remove(file);
        ASSERT_TRUE(QFile::copy(pristine, file));
    };
    const auto rows = [](const QString &f) {
        const QStringList fields{u"rowid"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Nommer"_qs, u"Been"_qs,
                                 u"Baan"_qs,  u"Pres"_qs, u"Plek"_qs,  u"Pnt"_qs};
        return test::dumpTable(f, u"AtlD37"_qs, fields) + test::dumpTable(f, u"AtlD28"_qs, fields);
    };
    const QStringList before = rows(file);
    QElapsedTimer clock;
    clock.start();
    ASSERT_FALSE(runAndKill([&] { work(folder); }, -1));
    const qint64 whole = std::max<qint64>(clock.elapsed(), 1);
    const QStringList after = rows(file);
    ASSERT_NE(after, before) << what << ": the work changed nothing";

    std::mt19937 random(20251214);
    int killed = 0;
    for (int run = 0; run < 12; ++run) {
        restore();
        const int at = int(std::uniform_int_distribution<qint64>(0, whole)(random));
        killed += runAndKill([&] { work(folder); }, at) ? 1 : 0;
        auto db = db::Database::open(file); // rolls a hot journal back
        EXPECT_EQ(db->scalar(u"PRAGMA integrity_check"_qs).toString(), u"ok"_qs)
            << what << " killed at " << at << " ms";
        db.reset();
        const QStringList now = rows(file);
        EXPECT_TRUE(now == before || now == after)
            << what << " killed at " << at << " ms of " << whole << ": the file holds part of the write";
    }
    EXPECT_GT(killed, 0) << what << ": no run was killed before it ended";
}

TEST_F(TwoPrograms, ABatchDrawKilledAtAnyPointLeavesAllOrNothing)
{
    killedAtRandomPoints(
        file(), [](const QString &folder) { drawEveryItem(folder); }, "the batch draw");
}

TEST_F(TwoPrograms, AWholeMeetingSaveKilledAtAnyPointLeavesAllOrNothing)
{
    killedAtRandomPoints(
        file(),
        [](const QString &folder) {
            meeting::CaptureSession s;
            if (!s.open(folder))
                return;
            db::Transaction tx(s.data.meeting());
            for (int row = 1; row <= int(s.items.size()); ++row)
                if (!captureItem(s, row).ok())
                    return; // nothing is committed
            tx.commit();
        },
        "the whole-meeting save");
}

} // namespace
} // namespace dovrin
