/*
 * Turns one event's draw into an Excel card and saves it. The event type chooses a card kind, the
 * kind chooses the columns through layoutOf, and writeDrawCardSheet puts heading, entrants and
 * team list into those cells with a Writer made for that one call. A1 holds the kind and A2 the
 * row after the closing marker, which lets the card be read back without other knowledge of its
 * shape.
 */
#include "common/sheets/drawcard.h"

#include "common/sheets/writer.h"

#include "common/core/ages.h"
#include "common/core/eventkinds.h"

namespace dovrin::sheets {

DrawCardKind drawCardKind(int besk, EventKind kind)
{
    if (besk == kLongJumpType || besk == kTripleJumpType)
        return {kHorizontalJumpsCard, u"Veld2"_qs};
    if (besk == kHighJumpType || besk == kPoleVaultType)
        return {kVerticalJumpsCard, u"Veld3"_qs};
    // The first test is a range, so types 47 and 48 count as throws though no constant names them.
    if ((besk >= kShotPutType && besk <= kHammerThrowType) || besk == kWeightThrowType || besk == kBallThrowType)
        return {kThrowsCard, u"Veld1"_qs};
    return {kTrackCard, kind == EventKind::Sprint || kind == EventKind::Hurdles ? u"Baan1"_qs : u"Baan2"_qs};
}

QString cardGenderCaption(const QString &gender, int age)
{
    // Any other code, an empty one included, falls through to the female captions.
    const bool male = gender == u"S"_qs || gender == u"B"_qs;
    if (male)
        return age < kSeniorAge ? u"Seuns / Boys"_qs : u"Mans / Men"_qs;
    return age < kSeniorAge ? u"Dogters / Girls"_qs : u"Vroue / Women"_qs;
}

namespace {

enum Col { A = 1, D = 4, E = 5, F = 6, G = 7, H = 8 };

/// Columns of the heading cells and the team list by kind (the throws and track cards share a layout).
struct Layout {
    int eventName, time, itemText, round, age, records, teamAbbreviation, teamName;
};
Layout layoutOf(int kind)
{
    switch (kind) {
    case kHorizontalJumpsCard: return {19, 11, 17, 23, 11, 19, 31, 32}; // S, K, Q, W, K, S, AE, AF
    case kVerticalJumpsCard: return {30, 12, 26, 39, 12, 30, 48, 49}; // AD, L, Z, AM, L, AD, AV, AW
    default: return {14, 10, 13, 17, 10, 14, 24, 25}; // N, J, M, Q, J, N, X, Y
    }
}

constexpr int kFirstEntrantRow = 13;
constexpr int kMaxTeams = 201;

} // namespace

bool writeDrawCardSheet(const QString &path, const DrawCardSheet &card, QString *error, WriteFailure *failure)
{
    Writer w(path);
    const Layout l = layoutOf(card.kind);
    w.setNumber(1, A, card.kind);
    const DrawCardHeading &h = card.heading;
    w.setText(5, D, h.meetingLine);
    w.setText(5, l.eventName, h.eventName);
    w.setText(7, G, h.date);
    w.setText(7, l.time, h.time);
    w.setText(7, l.itemText, h.itemText);
    w.setText(7, l.round, h.roundText);
    w.setText(9, G, h.genderCaption);
    w.setText(9, l.age, h.age);
    w.setText(9, l.records, h.records);
    // Labels of the entrant columns, above the first line.
    const CellStyle bold{true, false, 0};
    w.setText(12, A, u"Nommer / Number"_qs, bold);
    w.setText(12, D, u"Udn / Heat"_qs, bold);
    w.setText(12, E, u"Baan / Lane"_qs, bold);
    w.setText(12, G, u"Naam / Name"_qs, bold);
    w.setText(12, H, u"Span / Team"_qs, bold);
    w.setText(4, l.teamAbbreviation, u"Spanne / Teams"_qs, bold);
    int row = kFirstEntrantRow;
    for (const DrawCardRow &e : card.rows) {
        w.setNumber(row, A, e.nommer);
        w.setNumber(row, D, e.heat);
        w.setNumber(row, E, e.lane);
        if (!e.vest.isEmpty())
            w.setText(row, F, e.vest);
        w.setText(row, G, e.name);
        w.setText(row, H, e.team);
        ++row;
    }
    // row now stands just past the entrants: three of them fill rows 13 to 15, the marker goes to
    // row 16 and A2 gets 17. Without entrants these are 13 and 14.
    w.setText(row, G, u"Voeg onder by/Add new below"_qs, {false, true, 3});
    w.setNumber(2, A, row + 1);
    // The list starts under its label in row 4 and stops after 201 teams, at row 205; teams beyond
    // that are left out without an error.
    for (int i = 0; i < int(card.teams.size()) && i < kMaxTeams; ++i) {
        w.setText(5 + i, l.teamAbbreviation, card.teams[size_t(i)].first);
        w.setText(5 + i, l.teamName, card.teams[size_t(i)].second);
    }
    w.setColumnWidth(G, 28);
    const bool ok = w.save();
    // The caller's error and failure are left untouched on success.
    if (!ok && error)
        *error = w.error();
    if (!ok && failure)
        *failure = w.failure();
    return ok;
}

} // namespace dovrin::sheets
