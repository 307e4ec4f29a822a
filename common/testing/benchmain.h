#pragma once

#include "common/testing/smokerun.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <unistd.h>

namespace dovrin::test {

/// Passes every run on to the reporter the command line asked for and remembers whether any run
/// failed its check (the library reports a failed check as a skipped run and exits 0).
class CheckedReporter : public benchmark::BenchmarkReporter {
public:
    explicit CheckedReporter(std::unique_ptr<benchmark::BenchmarkReporter> shown) : m_shown(std::move(shown)) { }

    bool ReportContext(const Context &context) override { return m_shown->ReportContext(context); }
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.error_occurred)
                m_failed.push_back(run.benchmark_name() + ": " + run.error_message);
        m_shown->ReportRuns(runs);
    }
    void Finalize() override { m_shown->Finalize(); }

    const std::vector<std::string> &failed() const { return m_failed; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> m_shown;
    std::vector<std::string> m_failed;
};

/// The reporter of --benchmark_format (console or json).
inline std::unique_ptr<benchmark::BenchmarkReporter> reporterAskedFor(int argc, char **argv)
{
    std::string format = "console";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0)
            format = argv[i] + 19;
    if (format == "json")
        return std::make_unique<benchmark::JSONReporter>();
    return std::make_unique<benchmark::ConsoleReporter>(
        isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular : benchmark::ConsoleReporter::OO_Tabular);
}

/// The argument quoted for the shell.
inline std::string shellQuoted(const std::string &arg)
{
    std::string quoted = "'";
    for (char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// The option that runs each benchmark of the selection alone, in a process of its own, so that no
/// check holds only on the state a benchmark before it left.
inline constexpr const char *kEachAlone = "--dovrin_each_alone";

/// Starts the executable once for each benchmark (family of arguments) the other options select, with
/// those options. Returns 1 when one of them failed or none was selected.
inline int runEachAlone(int argc, char **argv)
{
    std::string self = shellQuoted(argv[0]), passed, filter;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == kEachAlone)
            continue;
        if (arg.rfind("--benchmark_filter=", 0) == 0)
            filter = " " + shellQuoted(arg);
        else
            passed += " " + shellQuoted(arg);
    }
    std::vector<std::string> families;
    if (FILE *list = popen((self + filter + " --benchmark_list_tests=true").c_str(), "r")) {
        char line[1024];
        while (std::fgets(line, sizeof line, list)) {
            std::string name(line);
            name = name.substr(0, name.find_first_of("/\n"));
            if (!name.empty() && (families.empty() || families.back() != name))
                families.push_back(name);
        }
        pclose(list);
    }
    int failed = 0;
    for (const std::string &family : families) {
        const int status =
            std::system((self + passed + " " + shellQuoted("--benchmark_filter=^" + family + "(/|$)")).c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::fprintf(stderr, "FAILED %s run alone\n", family.c_str());
            ++failed;
        }
    }
    if (families.empty())
        std::fprintf(stderr, "FAILED no benchmark matched the filter\n");
    return families.empty() || failed > 0 ? 1 : 0;
}

/// Runs the benchmarks the command line selects. Returns 1 when one failed its check or none ran, so
/// that a wrong result turns a run (and CI) red.
inline int runBenchmarks(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], kEachAlone) == 0)
            return runEachAlone(argc, argv);
    std::vector<char *> args(argv, argv + argc);
    // One turn of each in a smoke run, unless the command line asks otherwise.
    static char oneTurn[] = "--benchmark_min_time=0";
    if (smokeRun())
        args.insert(args.begin() + 1, oneTurn);
    int count = int(args.size());
    args.push_back(nullptr);
    // Read before the library takes its flags out of the arguments.
    CheckedReporter reporter(reporterAskedFor(count, args.data()));
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const std::string &f : reporter.failed())
        std::fprintf(stderr, "FAILED %s\n", f.c_str());
    if (ran == 0)
        std::fprintf(stderr, "FAILED no benchmark matched the filter\n");
    return ran == 0 || !reporter.failed().empty() ? 1 : 0;
}

} // namespace dovrin::test

/// main() of a benchmark executable whose failed checks fail the run.
#define DOVRIN_BENCHMARK_MAIN()                                                                                        \
    int main(int argc, char **argv) { return dovrin::test::runBenchmarks(argc, argv); }
