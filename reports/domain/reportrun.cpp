/*
 * Runs the ticked reports one after another into a single document and saves that document when it
 * holds text. runList picks the slots; for each, slotRule supplies run state and names the
 * generator, GeneratorTable finds its function, and the function prints through the shared
 * ReportContext. RunState carries the filter, slot and page state between these steps, so its
 * values must be set before the generator is called. The remaining functions draw the headers and
 * titles of reports and clear away temporary copies of an earlier save.
 */
#include "reports/domain/reportrun.h"

#include "common/docs/logo.h"
#include "common/docs/units.h"
#include "reports/domain/bestperformances.h"
#include "reports/domain/eventstatistics.h"
#include "reports/domain/medalstandings.h"
#include "reports/domain/multievent.h"
#include "reports/domain/participation.h"
#include "reports/domain/reprints.h"
#include "reports/domain/teamreport.h"
#include "reports/domain/teamstandings.h"
#include "reports/domain/victor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace dovrin::reports {

void ReportContext::applyFilter(int base)
{
    state.FilterBase = base;
    QStringList captions;
    for (int k = 0; k < kEventGroups; ++k)
        captions << eventGroupCaption(base, k, language);
    applyEventGroupFilter(state.filter, options.block(base), captions);
}

void drawDocumentHeader(ReportContext &ctx, int emptyLines)
{
    using docs::cm;
    const QString own = docs::ownLogoFile(ctx.data.programFolder());
    if (!own.isEmpty())
        ctx.printer.drawPicture(own, QRectF(cm(4.0), cm(0.1), cm(3.0), cm(3.0)));
    ctx.printer.drawPicture(ctx.builtInLogo, QRectF(cm(12.0), cm(0.1), cm(3.0), cm(3.0)));
    for (int i = 0; i < emptyLines; ++i)
        ctx.printer.paragraph(u"\n"_qs);
}

void startReportSection(ReportContext &ctx)
{
    // runSelectedReports has already drawn the header of page one, so the first report starts
    // right below it; the second finds 1 here and gets a new page with its own header.
    if (ctx.state.DocumentStarted > 0) {
        ctx.printer.newPage();
        drawDocumentHeader(ctx);
    }
    ctx.state.DocumentStarted = 1;
}

void printReportTitle(docs::PrintControl &printer, const QString &title, int bodySize)
{
    printer.setFontSize(14);
    printer.setBold(true);
    printer.text(title);
    printer.setFontSize(bodySize);
    printer.setBold(false);
}

const GeneratorFn *GeneratorTable::find(Generator g) const
{
    const auto it = m_fns.find(g);
    return it == m_fns.end() ? nullptr : &it->second;
}

GeneratorTable GeneratorTable::builtIn()
{
    // A generator left out here makes find() return null, and the run then skips its slots without
    // recording a failure.
    GeneratorTable t;
    t.set(Generator::Participation, printParticipationAnalysis);
    t.set(Generator::MultiEvent, printMultiEventStandings);
    t.set(Generator::VictorLudorum, printVictorLudorumByAgeGroup);
    t.set(Generator::BestPerformances, printBestPerformancesByAgeGroup);
    t.set(Generator::ReprintList, reprintEventList);
    t.set(Generator::ReprintGroups, reprintEventGroups);
    t.set(Generator::ReprintImprovedRecords, reprintImprovedRecords);
    t.set(Generator::EventAverages, printEventAverages);
    t.set(Generator::AthletesPerEvent, printAthletesPerEvent);
    t.set(Generator::TeamsPerEvent, printTeamsPerEvent);
    t.set(Generator::MedalStandings, printMedalStandings);
    t.set(Generator::TeamReport, printTeamReport);
    t.set(Generator::TeamStandings, printTeamStandingsByAgeGroup);
    return t;
}

std::vector<int> runList(const ReportCatalogue &catalogue, const std::array<bool, 10> &ticked)
{
    std::vector<int> list;
    for (int i = 0; i < kFamilyCount; ++i) {
        if (!ticked[size_t(i)])
            continue;
        const Family &f = families()[size_t(i)];
        // Both ends are included. Family ranges must not overlap, or a slot would be listed twice
        // and the count would be too high.
        for (int slot = f.first; slot <= f.last; ++slot)
            if (catalogue.flagged(slot))
                list.push_back(slot);
    }
    return list;
}

QString countLabel(int position, int count, Language l)
{
    return QString::number(position + 1) + tr(l, u" van ", u" of ") + QString::number(count);
}

RunResult runSelectedReports(ReportContext &ctx, const ReportCatalogue &catalogue, const GeneratorTable &generators,
                             const RunObserver &observer)
{
    RunResult result;
    result.listed = runList(catalogue, ctx.options.families);
    if (result.listed.empty())
        return result;
    const int count = int(result.listed.size());

    const ReportPaths &paths = ctx.data.folderPaths();
    result.badDocumentName = !paths.documentNameSafe();
    result.pathsUnread = !ctx.data.pathsRead();
    // The file is written once the run shows it holds something: nothing to print keeps the last one.
    ctx.printer.setExportFile({});
    ctx.printer.startDocument();
    drawDocumentHeader(ctx);
    // Cleared after the header is drawn, so that the first report uses this page instead of
    // opening a second one.
    ctx.state.DocumentStarted = 0;

    auto run = [&](int slot) {
        const SlotRule rule = slotRule(slot);
        if (rule.reportSex)
            ctx.state.ReportSex = *rule.reportSex;
        if (rule.ageMode)
            ctx.state.AgeMode = *rule.ageMode;
        if (rule.victorBasis)
            ctx.state.VictorBasis = *rule.victorBasis;
        if (rule.megaReportMode)
            ctx.state.MegaReportMode = *rule.megaReportMode;
        // The state is set by now, so a slot without a generator still passes its values on to
        // later slots.
        const GeneratorFn *fn = generators.find(rule.generator);
        if (!fn)
            return;
        ctx.state.Slot = slot;
        // A throwing report is recorded and the loop goes on; what it had printed by then is not
        // taken back here.
        try {
            (*fn)(ctx);
            result.ran.push_back(slot);
        } catch (const db::Error &e) {
            result.failures.push_back({slot, e.detail()});
        } catch (const std::exception &e) {
            result.failures.push_back({slot, QString::fromLocal8Bit(e.what())});
        }
    };

    int position = 0;
    for (int slot = 1; slot <= 100; ++slot) {
        if (observer.step)
            observer.step(position, count);
        if (std::find(result.listed.begin(), result.listed.end(), slot) == result.listed.end())
            continue;
        // Each listed slot steps through the filters of the blocks and runs right after its own.
        // Slot 17 gets 80, then 0, runs, and then gets 20, 40 and 60; slot 25 gets 80 and 20,
        // runs, then gets 40 and 60. What one slot applied therefore does not reach the next.
        ctx.applyFilter(80);
        if (slot <= 18) {
            if (slot == 17)
                ctx.applyFilter(0);
            run(slot);
        }
        ctx.applyFilter(20);
        if (slot >= 19 && slot <= 59)
            run(slot);
        ctx.applyFilter(40);
        if (slot >= 60 && slot <= 71)
            run(slot);
        ctx.applyFilter(60);
        if (slot >= 72 && slot <= 85)
            run(slot);
        if (observer.done)
            observer.done(position);
        // Leaves at the last listed slot, so step is not called with position equal to count: with
        // 3 listed, the loop ends at position 2.
        if (position == count - 1)
            break;
        ++position;
    }

    result.exported = ctx.printer.endDocument();
    result.heldText = holdsText(ctx.printer.document().get());
    // Folders that could not be read name no place for the file: the defaults are nobody's choice.
    if (result.heldText && !result.pathsUnread) {
        ctx.printer.setExportFile(paths.documentFile());
        result.exported = ctx.printer.exportDocument();
        ctx.printer.setExportFile({});
    }
    return result;
}

int removeReportLeftovers(const QString &documentFile)
{
    if (documentFile.isEmpty())
        return 0;
    const QFileInfo target(documentFile);
    // The atomic write's own temporary name: the target's name and six random letters.
    const QRegularExpression own(u"^"_qs + QRegularExpression::escape(target.fileName()) + u"\\.[A-Za-z]{6}$"_qs);
    int removed = 0;
    const QDir folder = target.absoluteDir();
    // The name pattern takes six characters of any kind; own narrows them to letters, so
    // Report.doc.123456 is left alone.
    for (const QFileInfo &f : folder.entryInfoList({target.fileName() + u".??????"_qs}, QDir::Files | QDir::Hidden)) {
        if (!own.match(f.fileName()).hasMatch() || f.isSymLink())
            continue;
        QFile file(f.absoluteFilePath());
        // The content must agree too: a file that cannot be read or does not begin with the five
        // characters of an RTF header stays.
        if (!file.open(QIODevice::ReadOnly) || !file.read(5).startsWith("{\\rtf"))
            continue;
        file.close();
        if (file.remove())
            ++removed;
    }
    return removed;
}

bool holdsText(const docs::Document *doc)
{
    // A null document fails the loop condition and yields false. Trimming matters because the page
    // header writes line ends, which alone do not count as text.
    for (int p = 0; doc && p < doc->pageCount(); ++p)
        if (!doc->pageText(p).trimmed().isEmpty())
            return true;
    return false;
}

} // namespace dovrin::reports
