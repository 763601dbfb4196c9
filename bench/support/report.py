#!/usr/bin/env python3
"""Prints every speed and memory figure beside its goal, one table per corpus size.

report.py FOLDER WORDS...  reads FOLDER/WORDS/NAME.json, the JSON output of each benchmark run at that size (the
benchmarks whose work does not depend on the corpus are read from FOLDER/fixed/NAME.json for every table).

Goals stated in passes are computed from the pass measured in the same run: one count over as many 32-bit ids as
the corpus has words, or over ten million where the goal holds whatever the corpus's size. The load's goals grow
linearly with the size; the others are for a fixed amount of work and are the same at every size.
"""

import json
import re
import sys
from pathlib import Path

FULL_SIZE = 10_000_000
SECONDS = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}


def case_name(run):
    """The case's name without what the library adds for fixed iterations or manual time."""
    parts = [p for p in run["name"].split("/") if not re.fullmatch(r"iterations:\d+|manual_time|real_time", p)]
    return "/".join(parts)


def read_runs(path):
    try:
        text = path.read_text()
        document = json.loads(text[text.index("{"):])
    except (OSError, ValueError):
        return None
    runs = {}
    for run in document.get("benchmarks", []):
        if run.get("run_type", "iteration") == "iteration":
            runs[case_name(run)] = run
    return runs


class Measures:
    """The runs of one size, by benchmark and case."""

    def __init__(self, folder, words):
        self.words = words
        self.programs = {}
        for sub in (folder / "fixed", folder / str(words)):
            for path in sorted(sub.glob("*.json")) if sub.is_dir() else []:
                self.programs[path.stem] = read_runs(path)

    def run(self, program, case):
        runs = self.programs.get(program)
        if runs is None:
            raise LookupError(f"{program} gave no output")
        if case not in runs:
            raise LookupError(f"no case {case}")
        run = runs[case]
        if run.get("error_occurred"):
            raise LookupError(run.get("error_message", "failed"))
        return run

    def seconds(self, program, case):
        run = self.run(program, case)
        return run["real_time"] * SECONDS[run.get("time_unit", "ns")]

    def counter(self, program, case, name):
        run = self.run(program, case)
        if name not in run:
            raise LookupError(f"{case} has no {name}")
        return float(run[name])

    def has_real(self):
        """Whether the real-shape benchmark had a real corpus: without one it runs no case."""
        runs = self.programs.get(REAL)
        return runs is None or bool(runs)

    def pass_seconds(self, ids):
        return self.seconds("trelk_benchmark", f"Pass/{ids}")


def seconds_of(program, case, scale=1.0):
    return lambda m: m.seconds(program, case) * scale


def beyond(program, case, later_case):
    """What the first case costs beyond the second."""
    return lambda m: m.seconds(program, case) - m.seconds(program, later_case)


def counter_of(program, case, name):
    return lambda m: m.counter(program, case, name)


def per_second(program, case, key):
    return lambda m: float(m.run(program, case)[key])


def passes(count, whatever_size=False):
    def goal(m):
        return count * m.pass_seconds(FULL_SIZE if whatever_size else m.words)

    return goal


def fixed(value):
    return lambda m: value


def linear(value):
    return lambda m: value * m.words / FULL_SIZE


def morvane_case(m, share):
    return f"Morvane/{m.words * share // 4}"


def added_million_seconds(low, high):
    """Morvane's seconds per million words added between two of its runs: linear growth keeps this within the
    goal's rate, whatever the fixed cost of a start and of the lexicon."""

    def measured(m):
        low_seconds = m.seconds("morvane_benchmarks", morvane_case(m, low))
        high_seconds = m.seconds("morvane_benchmarks", morvane_case(m, high))
        return (high_seconds - low_seconds) / (m.words * (high - low) / 4 / 1e6)

    return measured


REAL = "trelk_real_benchmark"

# (figure, unit, measured, goal, at most?) where measured and goal take the size's Measures and give a number.
FIGURES = [
    ("Reading records, Shift_JIS", "rec/s", per_second("record_bench", "BM_ReadRecords/0", "items_per_second"),
     fixed(150_000), False),
    ("Reading records, UTF-8", "rec/s", per_second("record_bench", "BM_ReadRecords/1", "items_per_second"),
     fixed(150_000), False),
    ("Writing records read, Shift_JIS", "rec/s", per_second("record_bench", "BM_WriteRecords/0/1", "items_per_second"),
     fixed(150_000), False),
    ("Writing records read, UTF-8", "rec/s", per_second("record_bench", "BM_WriteRecords/1/1", "items_per_second"),
     fixed(150_000), False),
    ("Writing records made, Shift_JIS", "rec/s", per_second("record_bench", "BM_WriteRecords/0/2", "items_per_second"),
     fixed(150_000), False),
    ("Writing records made, UTF-8", "rec/s", per_second("record_bench", "BM_WriteRecords/1/2", "items_per_second"),
     fixed(150_000), False),
    ("Bytes held per word, Shift_JIS", "B", counter_of("record_bench", "BM_BytesPerWord/0", "bytes_per_word"),
     fixed(40), True),
    ("Bytes held per word, UTF-8", "B", counter_of("record_bench", "BM_BytesPerWord/1", "bytes_per_word"),
     fixed(40), True),
    ("Sort by the right context", "s", seconds_of("record_bench", "BM_SortByRightContext"), fixed(0.15), True),
    ("Console from cat", "MB/s",
     lambda m: float(m.run("engine_link_bench", "ConsoleFromCat/64")["bytes_per_second"]) / 1e6, fixed(300), False),
    ("Morvane loads the corpus", "s", lambda m: m.seconds("morvane_benchmarks", morvane_case(m, 4)), linear(8), True),
    ("Morvane, per million added, 1/4 to 1/2", "s", added_million_seconds(1, 2), fixed(0.8), True),
    ("Morvane, per million added, 1/2 to all", "s", added_million_seconds(2, 4), fixed(0.8), True),
    ("Morvane's peak memory", "MB",
     lambda m: m.counter("morvane_benchmarks", morvane_case(m, 4), "peak_MB"), fixed(400), True),
    ("Inserts alone", "s", lambda m: m.seconds("morvane_benchmarks", f"Inserts/{m.words}"), linear(5), True),
    ("Trelk: first query, load included", "s", seconds_of("trelk_benchmark", "FirstQuery/Cold"), passes(330), True),
    # A first query is held to two passes over ten million ids at any size, since the connection that O makes takes
    # as long for a small corpus. The one here is a string search, itself several passes: what it costs beyond the
    # same search later is held to that.
    ("Trelk: first query beyond a later one, image mapped", "s",
     beyond("trelk_benchmark", "FirstQuery/Warm", "Query/RareWord"), passes(2, True), True),
    ("Trelk: a rare word", "s", seconds_of("trelk_benchmark", "Query/TagRareWord"), passes(0.04), True),
    ("Trelk: one Z", "s", seconds_of("trelk_benchmark", "Query/OneZ"), passes(0.04), True),
    ("Trelk: a frequent word", "s", seconds_of("trelk_benchmark", "Query/TagFrequentWord"), passes(1), True),
    ("Trelk: three columns, gap, pos pattern", "s",
     seconds_of("trelk_benchmark", "Query/TagThreeColumnsGapAndPosPattern"), passes(4), True),
    ("Trelk: regular expression on surfaces", "s", seconds_of("trelk_benchmark", "Query/RegularExpressionOnSurfaces"),
     passes(10), True),
    ("Trelk: two linked phrases", "s", seconds_of("trelk_benchmark", "Query/TwoLinkedPhrases"), passes(15), True),
    ("Trelk: a literal string", "s", seconds_of("trelk_benchmark", "Query/LiteralString"), passes(30), True),
    # A word's surface looked for as a string is a literal string: it may stand inside other words or across them.
    ("Trelk: a literal string, a rare surface", "s", seconds_of("trelk_benchmark", "Query/RareWord"), passes(30), True),
    ("Trelk: a literal string, the most frequent surface", "s", seconds_of("trelk_benchmark", "Query/FrequentWord"),
     passes(30), True),
    ("Trelk: L over every word", "s", seconds_of("trelk_benchmark", "Query/WordCountOfEveryWord"), passes(30), True),
    ("Trelk: sending 100,000 records", "s", seconds_of("trelk_benchmark", "Query/HundredThousandRecords"),
     passes(130), True),
    ("Trelk: O then Q", "s", seconds_of("trelk_benchmark", "OpenAndSentence"), passes(17, True), True),
    ("Trelk: O then g", "s", seconds_of("trelk_benchmark", "OpenAnd/Span"), passes(17, True), True),
    ("Trelk: O then f", "s", seconds_of("trelk_benchmark", "OpenAnd/Candidates"), passes(17, True), True),
    ("Trelk: O then u", "s", seconds_of("trelk_benchmark", "OpenAndStore/Words"), passes(17, True), True),
    ("Trelk: O then v", "s", seconds_of("trelk_benchmark", "OpenAndStore/Tree"), passes(17, True), True),
    ("Trelk's peak memory, UTF-8", "MB", counter_of("trelk_benchmark", "EngineMemory/Utf8", "peak_MB"), fixed(250),
     True),
    ("Trelk's peak memory, Shift_JIS", "MB", counter_of("trelk_benchmark", "EngineMemory/ShiftJis", "peak_MB"),
     fixed(250), True),
    ("Trelk's peak memory, EUC_JP", "MB", counter_of("trelk_benchmark", "EngineMemory/EucJp", "peak_MB"), fixed(250),
     True),
    # On the real corpus that TAVIK_BENCH_REAL names, repeated to the size: real shapes, goals in the same passes.
    ("Real: first query, load included", "s", seconds_of(REAL, "Real/FirstQuery/Cold"), passes(330), True),
    ("Real: first query, corpus image mapped", "s", seconds_of(REAL, "Real/FirstQuery/Warm"), passes(2, True), True),
    ("Real: の, a word of several entries", "s", seconds_of(REAL, "Real/FrequentWord"), passes(1), True),
    ("Real: a noun, then を", "s", seconds_of(REAL, "Real/NounThenWo"), passes(4), True),
    ("Real: を, then a verb within four", "s", seconds_of(REAL, "Real/WoThenVerbWithinFour"), passes(4), True),
    ("Real: two linked phrases", "s", seconds_of(REAL, "Real/TwoLinkedPhrases"), passes(15), True),
    ("Real: a noun's phrase, then a verb's", "s", seconds_of(REAL, "Real/NounPhraseThenVerbPhrase"), passes(15),
     True),
    ("Real: a tag's regular expression .*する", "s", seconds_of(REAL, "Real/TagRegularExpressionOnSurfaces"),
     passes(1), True),
    ("Real: a string's regular expression .*する", "s", seconds_of(REAL, "Real/RegularExpressionOnSurfaces"),
     passes(10), True),
    ("Real: K export, Plain", "s", seconds_of(REAL, "Real/Export/Plain"), fixed(0.1), True),
    ("Real: K export, CaboCha", "s", seconds_of(REAL, "Real/Export/CaboCha"), fixed(0.1), True),
    ("Real: K export, XML", "s", seconds_of(REAL, "Real/Export/XML"), fixed(0.1), True),
    ("Real: Trelk's peak memory", "MB", counter_of(REAL, "Real/EngineMemory", "peak_MB"), fixed(150), True),
    # A string search keeps the running text besides, as large again as the word ids.
    ("Real: that memory after a string search", "MB", counter_of(REAL, "Real/EngineMemory", "peak_with_text_MB"),
     fixed(250), True),
    # Engines on one corpus share the pages of its image: three hold little more than one.
    ("Real: one engine's proportional set size", "MB", counter_of(REAL, "Real/SharedMemory", "one_engine_MB"),
     fixed(150), True),
    ("Real: three engines' proportional set sizes", "MB", counter_of(REAL, "Real/SharedMemory", "three_engines_MB"),
     lambda m: 2 * m.counter(REAL, "Real/SharedMemory", "one_engine_MB"), True),
    ("Tavik's window appears", "s", seconds_of("tavik_bench", "Window"), fixed(0.5), True),
    ("Tavik: first rows after F5", "s", seconds_of("tavik_bench", "FirstRows"), fixed(0.1), True),
    ("Tavik: 100,000 hits in the list", "s", seconds_of("tavik_bench", "HundredThousandRows"), fixed(1.5), True),
    ("Tavik: memory for those hits", "MB", counter_of("tavik_bench", "HundredThousandRows", "peak_growth_MB"),
     fixed(250), True),
    ("Tavik: longest stall while they arrive", "s",
     counter_of("tavik_bench", "HundredThousandRows", "longest_stall_s"), fixed(0.1), True),
    ("Tavik: a page of rows painted", "s", seconds_of("tavik_bench", "PaintPage"), fixed(0.016), True),
    ("Tavik: Abort", "s", seconds_of("tavik_bench", "Abort"), fixed(0.1), True),
    ("Raw frequency, 100,000 hits", "s", seconds_of("zenko_collocation_bench", "Counter/RawFrequency"), fixed(0.5),
     True),
    ("N-grams right, 100,000 hits", "s", seconds_of("zenko_collocation_bench", "Counter/NgramRight"), fixed(0.5),
     True),
    ("N-grams left, 100,000 hits", "s", seconds_of("zenko_collocation_bench", "Counter/NgramLeft"), fixed(0.5), True),
    ("Association scores, 20,000 collocates", "s", seconds_of("zenko_collocation_bench", "AssociationScores"),
     fixed(3), True),
    ("Mining 10,000 hits", "s", seconds_of("zenko_collocation_bench", "SequenceMining"), fixed(5), True),
    ("Mining's heap peak", "MB", counter_of("zenko_collocation_bench", "SequenceMining", "heap_peak_MB"), fixed(500),
     True),
    ("Mining Abort, every sequence", "s", seconds_of("zenko_collocation_bench", "MiningAbort/EverySequence"),
     fixed(0.2), True),
    ("Mining Abort, adjacent", "s", seconds_of("zenko_collocation_bench", "MiningAbort/Adjacent"), fixed(0.2), True),
    ("Mining Abort, frequent", "s", seconds_of("zenko_collocation_bench", "MiningAbort/Frequent"), fixed(0.2), True),
    ("A 200,000-row count shown", "s", seconds_of("zenko_collocation_bench", "ShowCount"), fixed(1), True),
    ("That count regrouped (each of two)", "s", seconds_of("zenko_collocation_bench", "RegroupCount", 0.5), fixed(1),
     True),
    ("100,000 hits to CSV", "s", seconds_of("zenko_exports_bench", "BM_CsvExport"), fixed(1), True),
    ("100,000 hits to a workbook", "s", seconds_of("zenko_exports_bench", "BM_WorkbookExport"), fixed(5), True),
    ("Memory for the CSV", "MB", counter_of("zenko_exports_bench", "BM_CsvExport", "peak_growth_mb"), fixed(100),
     True),
    ("Memory for the workbook", "MB", counter_of("zenko_exports_bench", "BM_WorkbookExport", "peak_growth_mb"),
     fixed(100), True),
    ("Borvo shows its sentence", "s", seconds_of("tree_bench", "BorvoShowsItsSentence"), fixed(0.5), True),
    ("Tavik's tree follows the row", "s", seconds_of("tree_bench", "TavikTreeFollowsTheRow"), fixed(0.05), True),
    ("Lunet shows its sentence", "s", seconds_of("lunet_benchmark", "BM_StartToSentence"), fixed(0.5), True),
    ("Lunet: a word's candidates", "s", seconds_of("lunet_benchmark", "BM_Candidates"), fixed(0.05), True),
    ("Lunet stores 1,000 places", "s", seconds_of("lunet_benchmark", "BM_Store1000Places"), fixed(2), True),
]

# Where a figure was taken on less work than its goal names, the table says on how much.
NOTES = {
    "Tavik: 100,000 hits in the list": lambda m: f"{m.counter('tavik_bench', 'HundredThousandRows', 'rows'):,.0f} rows",
    "Raw frequency, 100,000 hits": lambda m: f"{m.counter('zenko_collocation_bench', 'Counter/RawFrequency', 'hits'):,.0f} hits",
    "N-grams right, 100,000 hits": lambda m: f"{m.counter('zenko_collocation_bench', 'Counter/NgramRight', 'hits'):,.0f} hits",
    "N-grams left, 100,000 hits": lambda m: f"{m.counter('zenko_collocation_bench', 'Counter/NgramLeft', 'hits'):,.0f} hits",
    "Association scores, 20,000 collocates":
        lambda m: f"{m.counter('zenko_collocation_bench', 'AssociationScores', 'collocates'):,.0f} collocates",
    "Mining 10,000 hits": lambda m: f"{m.counter('zenko_collocation_bench', 'SequenceMining', 'hits'):,.0f} hits",
}


def real_hits(case):
    return lambda m: f"{m.counter(REAL, f'Real/{case}', 'hits'):,.0f} hits"


def real_export(format_name):
    case = f"Real/Export/{format_name}"
    return lambda m: f"{m.counter(REAL, case, 'sentences'):,.0f} sentences, {m.counter(REAL, case, 'words'):,.0f} words"


NOTES.update({
    "Real: の, a word of several entries": real_hits("FrequentWord"),
    "Real: a noun, then を": real_hits("NounThenWo"),
    "Real: を, then a verb within four": real_hits("WoThenVerbWithinFour"),
    "Real: two linked phrases": real_hits("TwoLinkedPhrases"),
    "Real: a noun's phrase, then a verb's": real_hits("NounPhraseThenVerbPhrase"),
    "Real: a tag's regular expression .*する": real_hits("TagRegularExpressionOnSurfaces"),
    "Real: a string's regular expression .*する": real_hits("RegularExpressionOnSurfaces"),
    "Real: K export, Plain": real_export("Plain"),
    "Real: K export, CaboCha": real_export("CaboCha"),
    "Real: K export, XML": real_export("XML"),
})


def show(value, unit):
    if unit == "s":
        if value < 1e-3:
            return f"{value * 1e6:.1f} µs"
        return f"{value * 1e3:.1f} ms" if value < 1 else f"{value:.2f} s"
    if unit == "rec/s":
        return f"{value / 1e3:,.1f}k/s"
    return f"{value:,.1f} {unit}"


def table(measures):
    rows = []
    met = failed = missing = 0
    skipped = 0
    for name, unit, measured, goal, at_most in FIGURES:
        if name.startswith("Real: ") and not measures.has_real():
            rows.append((name, "—", "", "skipped: TAVIK_BENCH_REAL names no real corpus"))
            skipped += 1
            continue
        try:
            value = measured(measures)
            target = goal(measures)
        except (LookupError, KeyError, ZeroDivisionError) as reason:
            rows.append((name, "—", "", f"not measured: {reason}"))
            missing += 1
            continue
        ok = value <= target if at_most else value >= target
        met += ok
        failed += not ok
        verdict = "met" if ok else f"SHORT by {abs(value / target - 1) * 100:.0f}%"
        note = NOTES.get(name)
        if note:
            try:
                verdict += f" (on {note(measures)})"
            except LookupError:
                pass
        rows.append((name, show(value, unit), ("≤ " if at_most else "≥ ") + show(target, unit), verdict))
    width = [max(len(row[i]) for row in rows + [("figure", "measured", "goal", "")]) for i in range(3)]
    print(f"\n{measures.words:,} words")
    print(f"{'figure':<{width[0]}}  {'measured':>{width[1]}}  {'goal':>{width[2]}}  verdict")
    for row in rows:
        print(f"{row[0]:<{width[0]}}  {row[1]:>{width[1]}}  {row[2]:>{width[2]}}  {row[3]}")
    try:
        print(f"one pass over {measures.words:,} ids: {show(measures.pass_seconds(measures.words), 's')}; "
              f"over {FULL_SIZE:,}: {show(measures.pass_seconds(FULL_SIZE), 's')}")
    except LookupError:
        pass
    print(f"{met} met, {failed} short, {missing} not measured" + (f", {skipped} skipped" if skipped else ""))
    return failed + missing


def main():
    folder = Path(sys.argv[1])
    problems = sum(table(Measures(folder, int(words))) for words in sys.argv[2:])
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
