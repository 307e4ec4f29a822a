/*
 * Edits the Mega groups held in memory and writes them to Kvd04.mdb. setMegaGroupCount and
 * deleteMegaGroup change a MegaPage only, and both leave groupCount equal to the number of groups.
 * saveMegaGroups is the one step that touches the file: it refuses a page marked unreadable, then
 * runs checkMegaGroups, then writes the groups in one transaction. Its outcome, good or bad, comes
 * back as text for the page instead of a db::Error.
 */
#include "reports/domain/megaeditor.h"

#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/error.h"
#include "common/db/meetingfile.h"
#include "common/db/stores/megastore.h"
#include "reports/domain/numbertext.h"

#include <algorithm>

namespace dovrin::reports {

QString megaEditPrompt(Language l)
{
    return tr(l, u"Wysig die groepe en stoor indien nodig", u"Modify the groups and save");
}

QString megaUnreadableMessage(const db::Error &e, Language l)
{
    QString text = tr(l, u"Die Mega-reëls lêer %1 kan nie gelees word nie", u"The Mega rules file %1 cannot be read")
                       .arg(e.file());
    // Each arg call fills its own piece before the pieces are joined, so a %1 inside the file name
    // cannot be taken for the table's place.
    if (!e.table().isEmpty())
        text += tr(l, u" (tabel %1)", u" (table %1)").arg(e.table());
    return text
        + tr(l, u": die groepe word nie gewys, gestoor of getel nie; niks is verander nie.",
             u": the groups are not shown, saved or scored; nothing was changed.");
}

void setMegaGroupCount(MegaPage &page, const QString &text)
{
    const double value = leadingNumber(text);
    // The cap comes before the cast, since a double too large for int has no defined conversion:
    // 12.7 gives 12, 0.5 gives 1 and 5000 gives 1000.
    page.groupCount = value >= 1 ? int(std::min(value, 1000.0)) : 1;
    page.groups.resize(size_t(page.groupCount));
}

bool deleteMegaGroup(MegaPage &page, int row)
{
    // The last remaining group cannot go. Row 2 of 3 erases index 1, and the old group 3 becomes
    // group 2.
    if (page.groups.size() < 2 || row < 1 || row > int(page.groups.size()))
        return false;
    page.groups.erase(page.groups.begin() + (row - 1));
    page.groupCount = int(page.groups.size());
    return true;
}

MegaCheck checkMegaGroups(const MegaPage &page)
{
    // Neither loop stops at its first hit, so a later one overwrites it: with groups 2 and 5
    // empty, emptyGroup is 5.
    MegaCheck c;
    for (size_t g = 0; g < page.groups.size(); ++g)
        if (std::none_of(page.groups[g].events.begin(), page.groups[g].events.end(), [](bool on) { return on; }))
            c.emptyGroup = int(g) + 1;
    for (int item = 1; item <= kMegaEvents; ++item) {
        int groups = 0;
        for (const MegaGroup &group : page.groups)
            groups += group.events[size_t(item - 1)] ? 1 : 0;
        if (groups > 1)
            c.sharedItem = item;
    }
    return c;
}

QString megaCheckMessage(const MegaCheck &check, Language l)
{
    if (check.emptyGroup)
        return tr(l, u"Groep nommer ", u"Group number ") + signedText(check.emptyGroup)
            + tr(l, u" is leeg!!!", u" is empty!!!");
    if (check.sharedItem)
        return tr(l, u"Item kolom ", u"Event column ") + signedText(check.sharedItem)
            + tr(l, u" word in meer as 1 groep gebruik!!!", u" is used in more than 1 group!!!");
    return {};
}

MegaSave saveMegaGroups(const QString &programFolder, const MegaPage &page, const QString &itemsPerTeamText, Language l)
{
    MegaSave out;
    // What the page shows of a file it could not read is no edit of that file.
    if (page.unreadable) {
        out.message = megaUnreadableMessage(*page.unreadable, l);
        out.detail = page.unreadable->detail();
        return out;
    }
    const MegaCheck check = checkMegaGroups(page);
    if (!check.ok()) {
        out.message = megaCheckMessage(check, l);
        return out;
    }
    try {
        std::unique_ptr<db::Database> file = db::openInFolder(programFolder, u"Kvd04.mdb"_qs);
        db::Transaction tx(*file);
        std::vector<db::mega::GroupRow> groups;
        for (size_t g = 0; g < page.groups.size(); ++g) {
            const MegaGroup &group = page.groups[g];
            // Groups are numbered by position, so the stored numbers run from 1 without gaps even
            // after a deletion. A blank limit is stored as 0.
            db::mega::GroupRow row{int(g) + 1, {}, group.min.value_or(0), group.max.value_or(0)};
            for (int item = 1; item <= kMegaEvents; ++item)
                if (group.events[size_t(item - 1)])
                    row.items.push_back(item);
            groups.push_back(std::move(row));
        }
        // The count the grid holds, so the next activation shows the groups that were stored.
        db::mega::writeGroups(*file, page.groupCount, leadingNumber(itemsPerTeamText), groups);
        // Reached only when the writes above went through; a db::Error thrown earlier, on opening
        // the file included, skips the commit and ends in the message below.
        tx.commit();
    } catch (const db::Error &e) {
        out.message =
            tr(l, u"Die Mega-groepe is nie in die Mega-reëls lêer Kvd04.mdb gestoor nie; niks is verander nie.",
               u"The Mega groups were not saved in the Mega rules file Kvd04.mdb; nothing was changed.");
        // The tables belong to the details, with the engine's text.
        out.detail = u"AtlD44, AtlD45, AtlD46: "_qs + e.detail();
        return out;
    }
    out.saved = true;
    out.message = tr(l, u"Laaste wysigings is suksesvol gestoor.", u"Last modification was saved.");
    return out;
}

} // namespace dovrin::reports
