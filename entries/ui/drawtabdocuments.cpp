// The draw tab's documents: the draw summary, the officials' cards, the wind gauge and timekeeper
// sheets, the Excel draw cards, and opening the last of them in the word processor.
#include "entries/ui/drawtab.h"

#include "entries/ui/drawcardoptions.h"
#include "entries/ui/workprogress.h"
#include "common/core/numbers.h"
#include "entries/domain/drawcards.h"
#include "entries/domain/meetdata.h"
#include "common/ui/busycursor.h"
#include "common/ui/documentopener.h"
#include "common/ui/messages.h"
#include "common/ui/preview/previewform.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>

namespace dovrin::entries {

namespace {

/// The status line's words for items with nobody drawn in their round: `none` when no item is left
/// to print, `noneLeft` then says what is not shown; else `leftOut` says what was left out.
BiText nobodyDrawn(const QStringList &numbers, bool none, const BiText &noneLeft, const BiText &leftOut)
{
    // Chooses between "event 12" and "events 12, 14": one number leaves out the plural s, two or
    // more add it. Callers come here only with at least one number, since an empty list would
    // leave a gap in the sentence.
    const bool one = numbers.size() == 1;
    const BiText &what = none ? noneLeft : leftOut;
    return {
        u"Niemand is nog in item%1 %2 geloot nie: %3."_qs.arg(one ? u""_qs : u"s"_qs, numbers.join(u", "_qs), what.af),
        u"Nobody is drawn in event%1 %2 yet: %3."_qs.arg(one ? u""_qs : u"s"_qs, numbers.join(u", "_qs), what.en)};
}

} // namespace

// Fills `out` in programme order. After false it may already hold the items read before the
// failure or the cancel, so callers drop it and return at once; the user has been told by then,
// and they add no message of their own.
bool DrawTab::loadStoredDraws(const std::function<bool(const DrawProgrammeItem &)> &which, const BiText &what,
                              std::vector<DrawnItem> &out)
{
    // The count runs over the whole programme, not only over the items `which` picks, because the
    // loop steps once for each item before it asks `which`. The total must stay m_items.size() for
    // the steps to fit it.
    WorkProgress progress(this, m_language(), what, int(m_items.size()), true);
    try {
        // The stored draw, not what the draw list shows unsaved; each item with the rows of its own
        // round only, so a final does not list the runners of its heats.
        const EntrantNames names = loadEntrantNames(m_data.meeting());
        // The names are read once before this loop and shared by every loadItemEntrants call in
        // it.
        for (int i = 0; i < int(m_items.size()); ++i) {
            if (!progress.step(i)) {
                tell({u"Gekanselleer: niks is gemaak nie."_qs, u"Cancelled: nothing was made."_qs});
                return false;
            }
            const DrawProgrammeItem &item = m_items[size_t(i)];
            if (which(item))
                out.push_back({item,
                               loadItemEntrants(m_data.meeting(), names, item.event, item.kind, item.level, false,
                                                m_language())});
        }
        return true;
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        return false;
    }
}

// Works in the order marks, stored draws, empty items, document. Every refusal comes before the
// print call, because that call writes to the path all the tab's documents share and would replace
// the last one.
void DrawTab::printDrawSummary()
{
    if (m_items.empty() || !m_data.hasMeeting() || !m_preview)
        return;
    if (noItemMarked()) {
        tell(
            {u"Geen item is gemerk nie: merk eers die items vir die opsomming (klik in die eerste kolom, of Merk alle items)."_qs,
             u"No event is marked: mark the events for the summary first (click in the first column, or Mark all Events)."_qs});
        return;
    }
    std::vector<DrawnItem> drawn;
    if (!loadStoredDraws([](const DrawProgrammeItem &item) { return item.marked; }, {u"Opsomming"_qs, u"Summary"_qs},
                         drawn))
        return;
    // An item with nobody drawn in its round has no lines: it is named, and an empty summary is never
    // made in place of the last document.
    QStringList nobody;
    // The predicate does two jobs: it drops the item and notes its number for the status line.
    // erase_if applies it exactly once to each element, so no number is listed twice.
    std::erase_if(drawn, [&](const DrawnItem &d) {
        if (inDrawSummary(d))
            return false;
        nobody << d.item.number;
        return true;
    });
    // With some items left this is only a notice and the summary still follows; with none left the
    // same call says there is nothing to display, and the method stops.
    if (!nobody.isEmpty()) {
        const bool one = nobody.size() == 1;
        tell(nobodyDrawn(nobody, drawn.empty(),
                         {u"daar is geen opsomming om te vertoon nie", u"there is no summary to display"},
                         one ? BiText{u"dit is uit die opsomming gelaat", u"it is left out of the summary"}
                             : BiText{u"hulle is uit die opsomming gelaat", u"they are left out of the summary"}));
        if (drawn.empty())
            return;
    }
    // The `entries::` is needed: inside the class the plain name finds this member, which hides
    // the free function of the same name. printWindGaugeSheet and printTimekeeperSheet qualify
    // their calls for the same reason.
    entries::printDrawSummary(m_preview->printControl(), drawn, m_data.programFolder(), drawDocumentPath(),
                              m_language(), QDateTime::currentDateTime(), m_cardOptions->fontSize(),
                              m_cardOptions->ownLogo());
    m_preview->showPreview();
}

// Plans first, then asks, then writes. The plan gives each card its path, so existing files can be
// counted and the user asked once for the whole batch before the first file is touched. It needs
// no preview, so unlike the printed documents it does not test for one.
void DrawTab::writeExcelDrawCards()
{
    if (m_items.empty() || !m_data.hasMeeting())
        return;
    std::vector<PlannedCard> cards;
    try {
        // The cursor object lives only inside the try block, so it is gone before the error
        // message or the question below appears. The writing loop has its own block for the same
        // reason.
        ui::BusyCursor cursor;
        cards = planDrawCards(m_data, m_items, m_data.folderPaths().drawCardFolder(), m_blankCards->isChecked());
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        return;
    }
    int existing = 0;
    for (const PlannedCard &c : cards)
        existing += QFileInfo::exists(c.path) ? 1 : 0;
    // Stays true when no planned file exists, so the question is skipped and every card is
    // written.
    bool replace = true;
    if (existing > 0)
        replace = ui::askYesNo(this, m_language(),
                               t(u"%1 van die kaarte bestaan reeds in %2. Vervang hulle?\n(Nee skryf net die nuwes.)",
                                 u"%1 of the sheets exist already in %2. Replace them?\n(No writes the new ones only.)")
                                   .arg(existing)
                                   .arg(QDir::toNativeSeparators(m_data.folderPaths().drawCardFolder())),
                               {}, false);
    QStringList failed;
    int written = 0;
    {
        ui::BusyCursor cursor;
        for (const PlannedCard &c : cards) {
            // After No, existence is tested again for each card just before writing, so a file
            // that has appeared since the count is kept too. With 10 cards planned and 3 on disk,
            // No writes 7 and Yes writes 10.
            if (!replace && QFileInfo::exists(c.path))
                continue;
            QString why;
            WriteFailure failure;
            // A failed card does not stop the batch: its path and reason are collected and the
            // loop goes on. A full disk gets its reason in the user's language; other failures use
            // the text returned in `why`.
            if (writeDrawCard(c.path, c.card, &why, &failure))
                ++written;
            else
                failed << QDir::toNativeSeparators(c.path) + u": "_qs
                        + (failure.diskFull ? failure.reason(m_language()) : why);
        }
    }
    // One message closes the batch: the list of failures if there are any, else the count. After
    // No the count covers the new files only, so it can be 0 when every card was already there.
    if (!failed.isEmpty())
        ui::warnAbout(this, m_language(),
                      t(u"Hierdie kaarte kon nie geskryf word nie:", u"These sheets could not be written:"), failed);
    else
        ui::inform(this, m_language(),
                   t(u"%1 kaarte is geskryf in %2.", u"%1 sheets were written in %2.")
                       .arg(written)
                       .arg(QDir::toNativeSeparators(m_data.folderPaths().drawCardFolder())));
}

// Picks its items through onWindGaugeSheet, so there is no check for marks first. The draws come
// from loadStoredDraws, so changes in the draw list that are not yet stored do not reach this
// sheet.
void DrawTab::printWindGaugeSheet()
{
    if (m_items.empty() || !m_data.hasMeeting() || !m_preview)
        return;
    std::vector<DrawnItem> sprints;
    if (!loadStoredDraws(onWindGaugeSheet, {u"Windkaart"_qs, u"Wind sheet"_qs}, sprints))
        return;
    entries::printWindGaugeSheet(m_preview->printControl(), sprints, m_data.settings(), m_data.programFolder(),
                                 drawDocumentPath(), m_language(), QDateTime::currentDateTime(),
                                 m_cardOptions->fontSize(), m_cardOptions->ownLogo());
    m_preview->showPreview();
}

// Gathers what the cards need about the meeting as a whole. On failure the message has been shown
// and `out` may be partly filled, so the callers give up without using it.
bool DrawTab::cardMeeting(CardMeeting &out)
{
    try {
        out.settings = m_data.settings();
        out.sets = m_data.activeRecordSets();
        out.records = loadRecordTable(m_data.meeting());
        return true;
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        return false;
    }
}

bool DrawTab::cardItems(const std::function<bool(const DrawProgrammeItem &)> &which, std::vector<CardItem> &out,
                        WorkProgress &progress)
{
    // The box and the typed lane count are read once, before the loop, so all items of one run are
    // worked out with the same values.
    const bool forced = m_forceLanes->isChecked();
    const int typed = leadingInt(m_lanes->text());
    try {
        const EntrantNames names = loadEntrantNames(m_data.meeting());
        for (int i = 0; i < int(m_items.size()); ++i) {
            const DrawProgrammeItem &item = m_items[size_t(i)];
            // Only reading so far: a cancel leaves nothing behind.
            if (!progress.step(i)) {
                tell({u"Gekanselleer: geen kaarte is gemaak nie."_qs, u"Cancelled: no sheets were made."_qs});
                return false;
            }
            if (!which(item))
                continue;
            CardItem c;
            c.item = item;
            // The item's own lane count from the loaded table; it is used below wherever the typed
            // number is not forced.
            const int own = meet::laneCount(m_laneCounts, item.kind, item.text);
            // The item on screen prints as the list shows it; the others as stored. Neither the list
            // nor the current item changes. Each prints the rows of its own round only.
            const bool current = i == m_currentItem;
            if (current) {
                std::copy_if(m_entrants.begin(), m_entrants.end(), std::back_inserter(c.entrants),
                             [&](const DrawEntrant &e) { return e.level == item.level; });
                // The current item takes the typed number whether or not the force box is ticked.
                // The other items take it only when forced, and otherwise their own count.
                c.laneLines = typed;
            } else {
                c.entrants =
                    loadItemEntrants(m_data.meeting(), names, item.event, item.kind, item.level, false, m_language());
                c.laneLines = forced ? typed : own;
            }
            // This count comes from the number of entrants and the lanes, and is only a lower
            // limit. The loop below raises it to the highest heat an entrant stands in: if it
            // comes to 2 but someone is in heat 3, it becomes 3. It is never lowered, so no drawn
            // heat falls outside the count.
            c.heatCount = heatCount(int(c.entrants.size()), current ? drawLanes() : forced ? typed : own);
            for (const DrawEntrant &e : c.entrants)
                c.heatCount = std::max(c.heatCount, e.heat);
            c.positions = forced ? typed : own;
            c.marked = item.marked;
            out.push_back(std::move(c));
        }
        return true;
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
        return false;
    }
}

void DrawTab::showItemCards(bool allMarked)
{
    if (m_items.empty() || !m_data.hasMeeting() || !m_preview || m_currentItem < 0)
        return;
    if (allMarked && noItemMarked()) {
        tell({u"Geen item is gemerk nie: merk eers die items wie se kaarte u wil sien (klik in die eerste kolom, of "
              u"Merk alle items), of gebruik Vertoon by Alle/Enkel vir die huidige item."_qs,
              u"No event is marked: mark the events whose sheets you want first (click in the first column, or Mark "
              u"all Events), or use Display under All/Single for the current event."_qs});
        return;
    }
    std::vector<CardItem> items;
    const int current = m_currentItem;
    // The single item is recognised by its address, not by its number. This works because
    // cardItems passes references to the elements of m_items themselves; handing `which` a copy
    // would make it match nothing.
    const auto which = [&](const DrawProgrammeItem &item) {
        return allMarked ? item.marked : &item == &m_items[size_t(current)];
    };
    CardMeeting meeting;
    const int count = int(m_items.size());
    // The bar has two halves: reading fills 0 to `count`, printing fills `count` to 2 * count.
    // cardItems steps by the item's index and so stays in the first half.
    WorkProgress progress(this, m_language(), {u"Kaarte"_qs, u"Sheets"_qs}, 2 * count, true);
    if (!cardMeeting(meeting) || !cardItems(which, items, progress))
        return;
    // front() needs an item here: the current index was checked above and `which` matches just
    // that one, so after a successful read the list holds exactly one.
    if (!allMarked)
        items.front().marked = false; // the current item keeps its heats with blank cards
    // An item with nobody in its round would print nothing: it is named, and an empty document is
    // never made in place of the last one.
    const OfficialCardOptions options = m_cardOptions->cardOptions(m_language(), m_data.programFolder());
    // The options must be settled before the filter, because hasOfficialCards decides by them
    // whether an item has anything to print.
    QStringList nobody;
    std::erase_if(items, [&](const CardItem &c) {
        if (hasOfficialCards(c, options))
            return false;
        nobody << c.item.number;
        return true;
    });
    if (!nobody.isEmpty()) {
        const bool one = nobody.size() == 1;
        tell(nobodyDrawn(nobody, items.empty(),
                         one ? BiText{u"daar is geen kaart om te vertoon nie", u"there is no sheet to display"}
                             : BiText{u"daar is geen kaarte om te vertoon nie", u"there are no sheets to display"},
                         one ? BiText{u"sy kaart is weggelaat", u"its sheet is left out"}
                             : BiText{u"hul kaarte is weggelaat", u"their sheets are left out"}));
        if (items.empty())
            return;
    }
    // The document replaces the last one: once it is begun it is finished.
    progress.noLongerCancellable();
    const int shown = int(items.size());
    // Spreads the printed items over the second half of the bar: with 40 programme items and 10
    // shown, index 5 gives 40 + 200 / 10 = 60 of 80. Multiplying before dividing keeps the
    // whole-number division from rounding the share down to 0, and max(1, shown) rules out a
    // division by zero.
    printOfficialCards(m_preview->printControl(), items, meeting, options, drawDocumentPath(),
                       [&](int i) { progress.step(count + (count * i) / std::max(1, shown)); });
    // Index 9 in that example reaches only 76 of 80, so the bar is brought to its end here.
    progress.step(2 * count);
    m_preview->showPreview();
}

// Shares cardItems with the officials' cards, so the current item appears as the draw list holds
// it, stored or not, and the others as stored. Marks play no part in the choice.
void DrawTab::printTimekeeperSheet()
{
    if (m_items.empty() || !m_data.hasMeeting() || !m_preview)
        return;
    std::vector<CardItem> items;
    CardMeeting meeting;
    // The total is one step for each programme item, without a second half, because the print call
    // below reports no progress.
    WorkProgress progress(this, m_language(), {u"Tydkaart"_qs, u"Time sheet"_qs}, int(m_items.size()), true);
    if (!cardMeeting(meeting)
        || !cardItems([](const DrawProgrammeItem &item) { return !item.isField(); }, items, progress))
        return;
    // Must come after cardItems, whose steps are where a cancel is noticed; from here on the
    // shared document is being replaced.
    progress.noLongerCancellable();
    entries::printTimekeeperSheet(m_preview->printControl(), items, meeting,
                                  m_cardOptions->timekeeperOptions(m_language(), m_data.programFolder()),
                                  drawDocumentPath(), QDateTime::currentDateTime());
    m_preview->showPreview();
}

// The one path for the summary, the cards, the wind sheet and the time sheet, so each replaces the
// one before and editDrawDocument opens whichever was made last. A name that is empty or only
// spaces falls back to "Draw".
QString DrawTab::drawDocumentPath() const
{
    const meet::FolderPaths &paths = m_data.folderPaths();
    return paths.documentPath(paths.Draw.trimmed().isEmpty() ? u"Draw"_qs : paths.Draw);
}

// Looks for the word processor first and the document second, each with its own message, so
// openDocument is reached only with both found.
void DrawTab::editDrawDocument()
{
    const meet::FolderPaths &paths = m_data.folderPaths();
    const ui::WordProcessor wp = ui::findWordProcessor(paths.Word, paths.WP);
    if (wp.kind == ui::WordProcessor::Kind::Missing) {
        ui::inform(this, m_language(),
                   t(u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                     u"Please set the path to your word/spreadsheet processor."));
        return;
    }
    const QString document = drawDocumentPath();
    if (!QFileInfo::exists(document)) {
        ui::inform(this, m_language(),
                   t(u"Daar is nog geen dokument %1 nie: vertoon eers 'n lys.",
                     u"There is no document %1 yet: display a sheet first.")
                       .arg(QDir::toNativeSeparators(document)));
        return;
    }
    if (!ui::openDocument(wp, document))
        ui::warn(this, m_language(),
                 t(u"Die dokument %1 kon nie oopgemaak word nie.", u"The document %1 could not be opened.")
                     .arg(QDir::toNativeSeparators(document)));
}
} // namespace dovrin::entries
