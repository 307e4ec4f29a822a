#pragma once

#include "reports/domain/catalogue.h"
#include "common/docs/document.h"
#include "common/docs/printcontrol.h"
#include "reports/domain/eventgroups.h"
#include "reports/domain/pageoptions.h"
#include "reports/domain/reportdata.h"

#include <QImage>

#include <functional>
#include <map>
#include <vector>

namespace dovrin::reports {

/// The run state the generators read. A value a slot leaves unset keeps what it held.
struct RunState {
    int FilterBase = 0;
    QChar ReportSex = u' ';
    int AgeMode = 2;
    int MegaReportMode = 1;
    int VictorBasis = 0;
    int DocumentStarted = 0; ///< 0 only until the first report begins
    int ReturnPage = 0; ///< page shown again after the run; 0 leaves page 0 in front
    EventGroupFilter filter;
    // The section being printed by a per-age-group report.
    int AgeFrom = 0;
    int AgeTo = 0;
    int AgeGroupIndex = 0;
    int Slot = 0; ///< the slot being run; 0 when a generator is called on its own
};

/// What a generator works with: the data, its page's options, the run state and the document.
struct ReportContext {
    ReportData &data;
    const ReportOptions &options;
    RunState &state;
    docs::PrintControl &printer;
    Language language = Language::Afrikaans;
    QImage builtInLogo; ///< the suite's logo
    std::function<void(int value, int maximum)> progress; ///< the current report's progress; may be empty

    void setProgress(int value, int maximum) const
    {
        if (progress)
            progress(value, maximum);
    }
    /// Applies the event-group filter of the block from `base` with this form's captions.
    void applyFilter(int base);
};

/// The header of every page a report begins: the owner's logo (left out when there is none), the
/// suite's logo, then empty lines.
void drawDocumentHeader(ReportContext &ctx, int emptyLines = 2);
/// The start of every report: a new page with the header unless the report is the document's
/// first; then `DocumentStarted` = 1.
void startReportSection(ReportContext &ctx);
/// A report's title as given (its line ends included) in 14 point bold; the text after it in
/// `bodySize` point, not bold.
void printReportTitle(docs::PrintControl &printer, const QString &title, int bodySize);

/// A report generator: writes its report into ctx.printer, reads ctx.options and ctx.state. It does
/// not start or end the document nor touch the export file. It may throw db::Error: the run
/// names the slot and goes on with the next.
using GeneratorFn = std::function<void(ReportContext &)>;

/// The generators built so far, by the generator a slot names. A slot whose generator is missing
/// prints nothing.
class GeneratorTable {
public:
    void set(Generator g, GeneratorFn fn) { m_fns[g] = std::move(fn); }
    bool has(Generator g) const { return m_fns.count(g) > 0; }
    const GeneratorFn *find(Generator g) const;
    /// Every generator of the program.
    static GeneratorTable builtIn();

private:
    std::map<Generator, GeneratorFn> m_fns;
};

/// The run list: flagged slots of ticked families, families in box order, slots ascending.
std::vector<int> runList(const ReportCatalogue &catalogue, const std::array<bool, 10> &families);
/// The run's count: "2 van 5" / "2 of 5".
QString countLabel(int position, int count, Language l);

struct RunObserver {
    /// Before each slot: the index into the run list and its length.
    std::function<void(int position, int count)> step;
    /// After each report: the entry at `position` is done.
    std::function<void(int position)> done;
};

struct RunFailure {
    int slot = 0;
    QString detail;
};

struct RunResult {
    std::vector<int> listed; ///< run-list order
    std::vector<int> ran; ///< slots whose generator ran, in run order
    std::vector<RunFailure> failures;
    docs::ExportResult exported;
    bool badDocumentName = false; ///< Rep is no plain file name: nothing was saved
    bool pathsUnread = false; ///< the folder paths could not be read: nothing was saved
    bool heldText = false; ///< the document holds text, not only logos; without any nothing was saved
    bool started() const { return !listed.empty(); }
};

/// `runSelectedReports`: writes every listed slot, in slot order, into one document exported to
/// the report document file when it holds text. Returns at once, with nothing started, when the
/// list is empty.
/// Removes what a report write cut off before its rename left beside `documentFile`: its complete
/// temporary copy, named the file's name, a dot and six letters, holding a word-processor document.
/// No other file is touched. Returns how many went.
int removeReportLeftovers(const QString &documentFile);

/// Whether a document holds text: a page of logos alone tells the user nothing.
bool holdsText(const docs::Document *doc);

RunResult runSelectedReports(ReportContext &ctx, const ReportCatalogue &catalogue, const GeneratorTable &generators,
                             const RunObserver &observer = {});

} // namespace dovrin::reports
